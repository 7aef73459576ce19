/*
 * Shows the form for one network camera and sends the result through KySettingHTTP. Showing the
 * widget resets it to adding; a following editVideoDevice fills it and turns it into an edit.
 * m_uuid marks an edit whose delete is still to be sent, while m_deleted and m_deleteSent hold
 * what a Cancel must put back after that delete. The add's reply arrives in slotAddVideoDevice,
 * which closes the form on success and leaves it open on an error code.
 */
#include "video/KyAddDlg.h"

#include "data/KySettingHTTP.h"
#include "forms/KySettingForms.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include "KyLogMask.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {
// The panel's 626 px inside its margins, less a field and the gap before it.
constexpr int captionWidth = 184;
} // namespace

KyAddDlg::KyAddDlg(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setupUi();
    m_editAdd = new QTimer(this);
    m_editAdd->setSingleShot(true);
    m_editAdd->setInterval(editAddDelayMs);
    // The signal comes from a shared object, so replies to adds made elsewhere, such as in
    // KyCameraSearchDlg, arrive here too.
    connect(KySettingHTTP::instance(), &KySettingHTTP::sigAddVideoDevice, this, &KyAddDlg::slotAddVideoDevice);
    m_tip->hide();
}

void KyAddDlg::setupUi()
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyAddDlg"));
    setWindowTitle(QStringLiteral("KyAddDlg"));
    setFixedSize(706, 780);
    QWidget *back = nullptr, *title = nullptr;
    // Receives each caption's pointer in turn. Nothing reads it later, as the labels belong to the
    // panel.
    QLabel *unused = nullptr;
    QPushButton *cancel = nullptr;
    auto field = [](QLineEdit *&member, const char *name, const QString &placeholder) {
        make(member, name, Theme::TextField)->setPlaceholderText(placeholder);
        // A row fills the 626 px left by the side margins: 184 for the caption, 20 for the gap and
        // 422 for the field.
        member->setFixedSize(422, 60);
        return member;
    };
    // The captions take the whole room beside the fields; a longer one (Italian) goes on two lines.
    auto caption = [&unused](const char *name, const QString &text) {
        return fixedWidth(
            wrapped(Layout::label(unused, name, Theme::Body, text, Qt::AlignRight | Qt::AlignVCenter)), captionWidth);
    };
    KySettingForms::combo(m_protocol, "protocolCmb", {{tr("VISCA"), {}}, {tr("CAVISCA"), {}}});
    m_protocol->setEnabled(false);
    make(m_on, "openRb")->setText(tr("开启"));
    make(m_off, "closeRb")->setText(tr("关闭"));
    m_off->setChecked(true);
    Column{Margins{0},
        Layout::widget(back, "wdBack", Theme::DialogPanel,
            Column{Margins{0, 0, 0, 40}, Spacing{24},
                fixedHeight(
                    Layout::widget(title, "widget_2", Theme::None,
                        Row{Margins{30, 0, 30, 0}, Layout::label(unused, "label", Theme::Title, tr("新增设备"))}),
                    64),
                Column{Margins{40, 0, 40, 0}, Spacing{24},
                    Row{Spacing{20}, caption("label_2", tr("码流地址")), field(m_url, "urlLe", tr("请输入码流地址")),
                        Stretch{}},
                    Row{Space{captionWidth + 20}, Layout::label(m_tip, "tipLbl", Theme::None, tr("码流地址不可为空"))},
                    Row{Spacing{20}, caption("label_3", tr("账号")), field(m_user, "userNameLe", tr("请输入账号")),
                        Stretch{}},
                    Row{Spacing{20}, caption("label_4", tr("密码")), field(m_password, "passwordLe", tr("请输入密码")),
                        Stretch{}},
                    Row{Spacing{20}, caption("label_5", tr("端口编号")),
                        field(m_port, "camportLe", tr("请输入端口编号")), Stretch{}},
                    Row{Spacing{20}, caption("label_6", tr("端口协议")), fixed(m_protocol, 264, 60), Stretch{}},
                    Row{Spacing{20}, caption("label_7", tr("控制")), m_on, Space{40}, m_off, Stretch{}}},
                Stretch{},
                Row{Stretch{}, fixed(button(cancel, "cancelBtn", tr("取消"), Theme::GreyButton), 200, 60), Space{40},
                    fixed(button(m_ok, "okBtn", tr("确定"), Theme::BlueButton), 200, 60), Stretch{}}})}
        .attachTo(this);
    title->setStyleSheet(Theme::sheet(u"#widget_2{border:none;border-bottom:1px solid @DialogDivider;}"));
    m_tip->setStyleSheet(Theme::sheet(u"color:@Error;font-size:18px;"));
    m_password->setEchoMode(QLineEdit::Password);
    // The panel lies over the main window, outside the settings page's sheet.
    back->setStyleSheet(back->styleSheet() + KySettingForms::choicesSheet(QStringLiteral("#wdBack")));
    // setStyleSheet replaces the whole sheet, so the disabled look is appended to what the button
    // already has.
    m_ok->setStyleSheet(m_ok->styleSheet() + Theme::sheet(u"#okBtn:disabled{background:@Field;color:@TextDim;}"));
    QMetaObject::connectSlotsByName(this);
}

void KyAddDlg::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    for (QLineEdit *f : {m_url, m_user, m_password, m_port})
        f->clear();
    m_protocol->setCurrentIndex(0);
    m_on->setChecked(true);
    // A fresh opening is an add until editVideoDevice says otherwise; an old warning goes too.
    m_uuid.clear();
    m_deleted = {};
    m_deleteSent = false;
    m_tip->hide();
}

void KyAddDlg::editVideoDevice(const QJsonObject &device)
{
    // The record holds the password, so it goes through KyLogMask::safe before it is logged.
    qDebug() << "KyAddDlg::editVideoDevice" << KyLogMask::safe(device);
    m_url->setText(device.value(QStringLiteral("url")).toString());
    m_user->setText(device.value(QStringLiteral("username")).toString());
    m_password->setText(device.value(QStringLiteral("password")).toString());
    // toInt gives 0 for a missing port or one that is not a number; the field then stays empty
    // instead of showing 0.
    const int port = device.value(QStringLiteral("camport")).toInt();
    m_port->setText(port > 0 ? QString::number(port) : QString());
    m_protocol->setCurrentIndex(m_protocol->findText(device.value(QStringLiteral("camprotocol")).toString()));
    const bool enable = device.value(QStringLiteral("camenable")).toBool();
    // A checked radio button of an exclusive group ignores setChecked(false), so both are set: for
    // a disabled camera it is the second call that moves the mark.
    m_on->setChecked(enable);
    m_off->setChecked(!enable);
    m_uuid = device.value(QStringLiteral("uuid")).toString();
    // The whole entry is kept so that requestFrom can rebuild it. Until OK sends the delete,
    // m_deleteSent stays false and a Cancel sends nothing.
    m_deleted = device;
    m_deleteSent = false;
}

QJsonObject KyAddDlg::deviceRequest() const
{
    return {{QStringLiteral("url"), m_url->text()}, {QStringLiteral("username"), m_user->text()},
        {QStringLiteral("password"), m_password->text()}, {QStringLiteral("camport"), m_port->text()},
        {QStringLiteral("camprotocol"), m_protocol->currentText()},
        {QStringLiteral("camenable"), m_on->isChecked() ? QStringLiteral("true") : QStringLiteral("false")}};
}

// Uses the same keys as deviceRequest, and the two must change together, or a cancelled edit would
// put back an incomplete camera. A port of 1259 becomes "1259", and 0 becomes an empty text.
QJsonObject KyAddDlg::requestFrom(const QJsonObject &device)
{
    const int port = device.value(QStringLiteral("camport")).toInt();
    return {{QStringLiteral("url"), device.value(QStringLiteral("url")).toString()},
        {QStringLiteral("username"), device.value(QStringLiteral("username")).toString()},
        {QStringLiteral("password"), device.value(QStringLiteral("password")).toString()},
        {QStringLiteral("camport"), port > 0 ? QString::number(port) : QString()},
        {QStringLiteral("camprotocol"), device.value(QStringLiteral("camprotocol")).toString()},
        {QStringLiteral("camenable"),
            device.value(QStringLiteral("camenable")).toBool() ? QStringLiteral("true") : QStringLiteral("false")}};
}

void KyAddDlg::on_okBtn_clicked()
{
    if (m_url->text().isEmpty()) {
        m_tip->show();
        return;
    }
    m_ok->setEnabled(false);
    // Unlocks the button after 3 s if no reply has done so before. With the button as context, the
    // call is dropped if the button is destroyed first.
    QTimer::singleShot(okLockMs, m_ok, [ok = m_ok] { ok->setEnabled(true); });
    // Built at the press and captured by value below, so the delayed add sends these values even
    // if the fields change in the meantime.
    const QJsonObject request = deviceRequest();
    if (!m_uuid.isEmpty()) {
        KySettingHTTP::instance()->deleteVideoDevice({{QStringLiteral("uuid"), m_uuid}});
        // With the uuid gone, pressing OK again after a refused add sends just an add and not a
        // second delete.
        m_uuid.clear();
        m_deleteSent = true;
        // Drops the connection of an earlier edit; otherwise its old request would be sent again
        // along with the new one.
        m_editAdd->disconnect();
        connect(m_editAdd, &QTimer::timeout, this, [request] { KySettingHTTP::instance()->addVideoDevice(request); });
        m_editAdd->start();
    } else {
        KySettingHTTP::instance()->addVideoDevice(request);
    }
}

void KyAddDlg::on_cancelBtn_clicked()
{
    m_uuid.clear();
    // An edit deleted the camera and its replacement was not accepted: the original comes back.
    if (m_deleteSent) {
        // Within the 500 ms delay the replacement is still waiting; stopping the timer keeps it
        // from being added beside the original.
        m_editAdd->stop();
        KySettingHTTP::instance()->addVideoDevice(requestFrom(m_deleted));
    }
    m_deleted = {};
    m_deleteSent = false;
    hide();
    // Emitted on Cancel as well as on success, so a receiver cannot tell the two apart by this
    // signal.
    Q_EMIT sigAddComplete();
}

void KyAddDlg::slotAddVideoDevice(const QJsonObject &json)
{
    m_ok->setEnabled(true);
    // A reply without a code reads as 0 and counts as accepted. While the form is hidden, a reply
    // just enables OK again, which covers the one to the add that a Cancel sends. After an error
    // the edit state is kept, so a Cancel can still restore the camera.
    if (json.value(QStringLiteral("code")).toInt() == 0 && isVisible()) {
        m_deleted = {};
        m_deleteSent = false;
        hide();
        Q_EMIT sigAddComplete();
    }
}
