/*
 * Shows a row of large buttons, one per known drive, and keeps the mount path and type of the one
 * pressed. The constructor builds the widgets, subscribes to the drive signals and then lets
 * initUi add the drives already known, through the same slot that handles a drive plugged in
 * later. Each button carries its drive's data as dynamic properties, so a click needs no lookup in
 * the device list. A choice ends in accept(); cancelling or losing a drive ends in reject().
 */
#include "import/KyDeviceDialog.h"

#include "KyLogMask.h"
#include "core/KyCoreIPC.h"
#include "drives/KyDeviceManage.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

void KyDeviceDialogForm::setupUi(QDialog *dialog)
{
    using namespace Layout;
    dialog->setObjectName(QStringLiteral("KyDeviceDialog"));
    // Before scaling, the fixed parts take 52 for the title, 216 for the buttons, 60 for Cancel
    // and 20 for the bottom margin, 348 in all, which leaves 32 of the 380 for spacing and
    // stretch.
    dialog->resize(500, 380);
    label = new QLabel(tr("选择设备"));
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("font-size:20px;font-weight:500;color:%1;").arg(Theme::Color::Text));
    auto *title = new QWidget;
    title->setObjectName(QStringLiteral("widget_2"));
    title->setFixedHeight(52);
    Row{Margins{0}, label, Stretch{}}.attachTo(title);
    widget_3 = new QWidget;
    widget_3->setObjectName(QStringLiteral("widget_3"));
    widget_3->setFixedHeight(216);
    horizontalLayout_2 = new QHBoxLayout(widget_3);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_2->setSpacing(KyDeviceDialog::buttonSpacing);
    horizontalLayout_2->setAlignment(Qt::AlignLeft);
    cancelBtn = new QPushButton(tr("取消"));
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setFixedSize(200, 60);
    cancelBtn->setFocusPolicy(Qt::NoFocus);
    cancelBtn->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;border:none;border-radius:4px;font-size:20px;color:%2;}"
                       "QPushButton:pressed{background:%3;}")
            .arg(Theme::Color::Field, Theme::Color::Text, Theme::Color::AccentPressed));
    widget = new QWidget;
    widget->setObjectName(QStringLiteral("widget"));
    widget->setAttribute(Qt::WA_StyledBackground);
    // The #widget selector keeps the border and background on the panel itself; a bare rule would
    // be inherited by the labels and buttons inside it.
    widget->setStyleSheet(QStringLiteral("#widget{background:%1;border-radius:4px;border:1px solid %2;}")
                              .arg(Theme::Color::Panel, Theme::Color::PanelBorder));
    Column{Margins{20, 0, 20, 20}, Spacing{12}, title, widget_3, Stretch{}, Row{Stretch{}, cancelBtn, Stretch{}}}
        .attachTo(widget);
    Column{Margins{0}, widget}.attachTo(dialog);
    // Connects on_cancelBtn_clicked by matching the object name "cancelBtn", so the button must
    // already be in the dialog's tree. Renaming either one breaks Cancel without a compile error.
    QMetaObject::connectSlotsByName(dialog);
}

KyDeviceDialog::KyDeviceDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(std::make_unique<KyDeviceDialogForm>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    ui->setupUi(this);
    KyScaling::apply(this);
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlUdiskAdd, this, &KyDeviceDialog::slotUdiskAdd);
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlUdiskDelete, this, &KyDeviceDialog::slotUdiskDelete);
    initUi();
}

KyDeviceDialog::~KyDeviceDialog() = default;

void KyDeviceDialog::initUi()
{
    // The group must exist before the first slotUdiskAdd, which walks its buttons to find
    // duplicates.
    m_group = new QButtonGroup(this);
    connect(m_group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this, [this](QAbstractButton *b) {
        // Both values are stored before accept(), so they are ready when a waiting caller resumes.
        // If no button was pressed they stay empty.
        m_path = b->property("mountpath").toString();
        m_type = b->property("type").toString();
        qInfo() << "KyDeviceDialog chose" << m_path << m_type;
        accept();
    });
    const QMap<QString, QJsonObject> &devices = KyDeviceManage::instance()->devices();
    int count = 0;
    // QMap iterates in key order, so the first buttons stand in that order; drives plugged in
    // later are appended at the end.
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        qInfo() << "KyDeviceDialog device" << it.key() << KyLogMask::safe(it.value());
        slotUdiskAdd(it.value());
        // The starting width has room for one button, and each further drive adds 191 + 12. From a
        // width of 500, two drives give 703 and three give 906.
        if (++count > 1)
            setFixedWidth(width() + buttonWidth + buttonSpacing);
    }
}

void KyDeviceDialog::slotUdiskAdd(QJsonObject json)
{
    // The UUID identifies a drive here, so one that is announced again gets no second button. A
    // missing UUID reads as an empty string, so entries without one count as the same drive.
    const QString uuid = json.value(QStringLiteral("UUID")).toString();
    for (QAbstractButton *b : m_group->buttons()) {
        if (b->property("UUID").toString() == uuid)
            return;
    }
    qInfo() << "KyDeviceDialog::slotUdiskAdd" << KyLogMask::safe(json);
    auto *button = new QToolButton(this);
    button->setObjectName(QStringLiteral("device_") + uuid);
    button->setFixedSize(buttonWidth, 216);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Only "dvd" gets the disc icon and its size; other types, or a missing one, fall back to the
    // USB icon.
    const bool disc = json.value(QStringLiteral("type")).toString() == QLatin1String("dvd");
    button->setIcon(QIcon(disc ? QStringLiteral(":/icon/res/discIcon.svg") : QStringLiteral(":/icon/res/usbIcon.svg")));
    button->setIconSize(disc ? QSize(95, 94) : QSize(70, 104));
    button->setStyleSheet(QStringLiteral("QToolButton{background:%1;border:none;border-radius:4px;font-size:18px;"
                                         "font-weight:400;color:%2;padding-top:46px;}"
                                         "QToolButton:pressed{background:%3;}")
                              .arg(Theme::Color::Field, Theme::Color::TextDim, Theme::Color::AccentPressed));
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(json.value(QStringLiteral("label")).toString());
    // The click handler in initUi reads "type" and "mountpath", and the duplicate check above
    // reads "UUID"; the names must match in all three places.
    button->setProperty("type", json.value(QStringLiteral("type")).toString());
    button->setProperty("mountpath", json.value(QStringLiteral("mountpath")).toString());
    button->setProperty("UUID", uuid);
    ui->horizontalLayout_2->addWidget(button);
    m_group->addButton(button);
}

void KyDeviceDialog::slotUdiskDelete(QJsonObject)
{
    // The argument is ignored, so the removal of any drive closes the dialog. Buttons are not
    // taken out one by one, and closing keeps a mount path that is gone from being chosen.
    reject();
}

void KyDeviceDialog::on_cancelBtn_clicked()
{
    reject();
}
