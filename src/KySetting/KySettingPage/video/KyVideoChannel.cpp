/*
 * Shows one input channel and passes the user's changes on to KySettingHTTP. setChannelIndex comes
 * first: it stores the index that later requests carry and asks for the channel's record, which
 * returns through a signal shared by the cards and ends in showRecord. The last record is kept in
 * m_record, so that Switch can hand its uuid to the dialog. Switch and Edit open dialogs over the
 * main window's mask layer, and their closing handlers take that layer down again.
 */
#include "video/KyVideoChannel.h"

#include "data/KySettingHTTP.h"
#include "link/KyController.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"
#include "video/KyChannelEditDlg.h"
#include "video/KySwitchCHDlg.h"

#include <QButtonGroup>
#include <QLocale>
#include <QRadioButton>
#include <QVariant>

namespace {
// Only marked for translation here; setChannelIndex runs tr() on the entry, so the language in
// force at that moment decides the text.
const char *const titles[]
    = {QT_TRANSLATE_NOOP("KyVideoChannel", "Channel One"), QT_TRANSLATE_NOOP("KyVideoChannel", "Channel Two"),
        QT_TRANSLATE_NOOP("KyVideoChannel", "Channel Three"), QT_TRANSLATE_NOOP("KyVideoChannel", "Channel Four"),
        QT_TRANSLATE_NOOP("KyVideoChannel", "Channel Five"), QT_TRANSLATE_NOOP("KyVideoChannel", "Channel Six")};

bool chineseLocale()
{
    return QLocale().language() == QLocale::Chinese;
}

// Works in the main window's own coordinates, so the widget has to be its direct child. An 800x600
// dialog in a 1920x1080 window lands at (560, 240). Without a main window the widget stays where
// it is.
void centreOnMainWindow(QWidget *w)
{
    if (QWidget *main = KyController::instance()->mainWidget()) {
        QRect r(QPoint(0, 0), w->size());
        r.moveCenter(main->rect().center());
        w->move(r.topLeft());
    }
}
} // namespace

KyVideoChannel::KyVideoChannel(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyVideoChannel"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(240);
    QLabel *icon = nullptr, *unused = nullptr;
    QWidget *nameStrip = nullptr;
    QPushButton *edit = nullptr, *sw = nullptr, *unbind = nullptr;
    make(m_on, "rbOn")->setText(tr("开"));
    make(m_off, "rbOff")->setText(tr("关"));
    auto *group = new QButtonGroup(this);
    group->addButton(m_on);
    group->addButton(m_off);
    // Set before the slots are connected below, so the starting state sends no enable request.
    m_on->setChecked(true);
    Column{Margins{20, 16, 20, 12}, Spacing{12},
        Row{Spacing{10}, fixed(Layout::label(icon, "label_3", Theme::None), 36, 36),
            Layout::label(m_title, "lbCName", Theme::None, tr("通道一")), Stretch{},
            fixedHeight(
                Layout::widget(nameStrip, "wdName", Theme::None,
                    Row{fixedHeight(Layout::label(m_name, "lbName", Theme::None, QString(), Qt::AlignCenter), 40),
                        fixed(button(edit, "pbEdit", QString(), Theme::None), 30, 30)}),
                50)},
        Row{Spacing{10}, Layout::label(unused, "label_4", Theme::None, tr("设备地址")),
            Stretched{Layout::label(m_path, "lbDevicePath", Theme::None), 1},
            fixed(button(unbind, "unbindingBtn", tr("解绑"), Theme::LinkButton), 80, 40)},
        Row{Spacing{20}, Layout::label(unused, "label_6", Theme::None, tr("是否开启")), m_on, m_off, Stretch{},
            fixedHeight(button(sw, "pbSwitch", tr("切换"), Theme::BlueButton), 44)},
        Row{Stretch{}, Layout::label(m_original, "lbOriginalName", Theme::None)}}
        .attachTo(this);
    icon->setPixmap(KySvg::pixmap(QStringLiteral(":/KySetting/images/video-channel.svg"), QSize(36, 36)));
    // The box shrinks with the screen; the picture follows it instead of being cut.
    icon->setScaledContents(true);
    edit->setIcon(QIcon(KySvg::pixmap(QStringLiteral(":/KySetting/images/edit.svg"), QSize(30, 30))));
    edit->setIconSize(QSize(30, 30));
    sw->setIcon(QIcon(KySvg::pixmap(QStringLiteral(":/KySetting/images/switch.svg"), QSize(24, 24))));
    sw->setIconSize(QSize(24, 24));
    // At least the usual width; a longer caption (Italian) widens the button instead of being cut.
    sw->setMinimumWidth(chineseLocale() ? 86 : 100);
    setStyleSheet(Theme::sheet(u"#KyVideoChannel{background:@SettingsGroup;border-radius:8px;}"
                               "#wdName{border:none;border-bottom:2px solid @Accent;}"
                               "#pbEdit{background:transparent;border:none;}"
                               "#lbDevicePath,#lbOriginalName,#label_4{font-size:18px;color:@TextDim;}"
                               "#unbindingBtn{font-size:20px;color:@Link;}"));
    // Finds the on_..._clicked and on_..._toggled targets by object name among the children, so it
    // has to follow attachTo, which puts the controls under this widget.
    QMetaObject::connectSlotsByName(this);
    connect(
        KySettingHTTP::instance(), &KySettingHTTP::sigGetVideoChanPara, this, &KyVideoChannel::slotGetVideoChanPara);
    connect(
        KySettingHTTP::instance(), &KySettingHTTP::sigSelectVideoDevice, this, &KyVideoChannel::slotSelectVideoDevice);
}

// The index is stored before the request goes out because slotGetVideoChanPara drops replies that
// do not match m_index. The clamp keeps the title lookup inside the six entries.
void KyVideoChannel::setChannelIndex(int index)
{
    m_index = index;
    m_title->setText(tr(titles[qBound(0, index, 5)]));
    setChannelName(index);
    KySettingHTTP::instance()->getVideoChanPara({{QStringLiteral("index"), index}});
}

// Searches the controller's list of index and name pairs. When the index is not listed, the label
// keeps its present text.
void KyVideoChannel::setChannelName(int index)
{
    const auto names = KyController::instance()->channelNameList();
    for (const auto &pair : names) {
        if (int(pair.first) == index) {
            m_name->setText(pair.second);
            return;
        }
    }
}

void KyVideoChannel::setOriginalName(const QString &name)
{
    m_original->setText(name);
}

void KyVideoChannel::showRecord(const QJsonObject &record, bool on)
{
    m_record = record;
    // Setting m_on from a received record would otherwise fire on_rbOn_toggled and send the same
    // state back as a new request.
    const QSignalBlocker blocker(m_on);
    m_path->setText(record.value(QStringLiteral("url")).toString());
    m_on->setChecked(on);
    // An exclusive group ignores unchecking its checked button, so switching to off really happens
    // here: checking m_off releases m_on, whose signals are still blocked.
    m_off->setChecked(!on);
}

// The cards listen to one signal, so each keeps what carries its own index. A record without an
// index reads as 0.
void KyVideoChannel::slotGetVideoChanPara(const QJsonObject &record)
{
    if (record.value(QStringLiteral("index")).toInt() == m_index)
        showRecord(record, record.value(QStringLiteral("enable")).toBool());
}

// Selecting a device counts as switching the channel on, so the record's own enable value is not
// consulted.
void KyVideoChannel::slotSelectVideoDevice(const QJsonObject &record)
{
    if (record.value(QStringLiteral("index")).toInt() == m_index)
        showRecord(record, true);
}

// Covers both radio buttons: choosing Off unchecks On, which arrives here with checked false. The
// state is sent as text, not as a JSON boolean.
void KyVideoChannel::on_rbOn_toggled(bool checked)
{
    KySettingHTTP::instance()->setVideoChanPara({{QStringLiteral("index"), m_index},
        {QStringLiteral("enable"), checked ? QStringLiteral("true") : QStringLiteral("false")}});
}

// Dropping the record along with the address means the next Switch opens with an empty uuid
// instead of the device just released.
void KyVideoChannel::on_unbindingBtn_clicked()
{
    m_record = {};
    m_path->clear();
    KySettingHTTP::instance()->clearVideoDevice({{QStringLiteral("index"), m_index}});
}

void KyVideoChannel::on_pbSwitch_clicked()
{
    QWidget *main = KyController::instance()->mainWidget();
    auto *dialog = new KySwitchCHDlg(main, m_index, m_record.value(QStringLiteral("uuid")).toString());
    // Built anew on every Switch, so each one goes when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    KyController::instance()->showMaskLayer({}, dialog, false);
    // Only an unbinding changes the card here. A newly chosen device shows up through
    // slotSelectVideoDevice, once KySettingHTTP reports it.
    connect(dialog, &KySwitchCHDlg::sigHide, this, [this](bool isUnbinding) {
        if (isUnbinding) {
            m_path->clear();
            m_record = {};
        }
        KyController::instance()->closeMaskLayer(false);
    });
    centreOnMainWindow(dialog);
    dialog->show();
    dialog->raise();
}

void KyVideoChannel::on_pbEdit_clicked()
{
    // Removes what is left of an earlier rename dialog. The QPointer reads null if that dialog is
    // already gone, and deleting null does nothing.
    delete m_editDialog.data();
    const QVariant scrolled = m_name->property("OrigenText");
    // The OrigenText property, set on an accepted rename, takes precedence over the label's
    // visible text as the name to start from.
    const QString start = scrolled.toString().isEmpty() ? m_name->text().trimmed() : scrolled.toString();
    m_editDialog = new KyChannelEditDlg(KyController::instance()->mainWidget(), start, m_index);
    KyScaling::apply(m_editDialog);
    KyController::instance()->showMaskLayer({}, m_editDialog, false);
    // The lambda holds its own QPointer copy, so it stays tied to this dialog even after
    // m_editDialog is reassigned, and the check below catches a dialog that was destroyed. An
    // accepted name is shown at once, without waiting for a reply.
    connect(m_editDialog, &QDialog::finished, this, [this, dialog = m_editDialog](int result) {
        qDebug() << "KyVideoChannel rename" << result;
        if (result == QDialog::Accepted && dialog) {
            const QString name = dialog->channelName();
            KySettingHTTP::instance()->changeChannelName(KyCoreIPCDef::SourceType(m_index), name);
            m_name->setText(name);
            m_name->setProperty("OrigenText", name);
            m_name->setProperty("OrigenIndex", 0);
        }
        KyController::instance()->closeMaskLayer(false);
    });
    centreOnMainWindow(m_editDialog);
    m_editDialog->show();
}
