/*
 * Fills the system page and handles its update check and power options. The constructor builds the
 * form before it connects the controller's signals, since the handlers write to the form's
 * widgets. Clicks go to the controller through the on_ slots, and answers come back as signals. An
 * online check disables both update buttons; they come back through onCheckUpdateResult or, if no
 * answer arrives, through the timer's onUpdateCheckTimeout.
 */
#include "system/KySysSetting.h"

#include "core/KyCoreIPC.h"
#include "drives/KyDeviceManage.h"
#include "link/KyController.h"
#include "system/KySysSettingForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
KyController *ctl()
{
    return KyController::instance();
}
} // namespace

KySysSetting::KySysSetting(QWidget *parent) : QWidget(parent), ui(std::make_unique<KySysSettingForm>())
{
    ui->setupUi(this);
    ui->wdUSBCopy->hide();
    initConnect();
    initUpdateTimer();
    initAutoOffScreenList();
}

KySysSetting::~KySysSetting() = default;

void KySysSetting::initConnect()
{
    connect(ctl(), &KyController::sgnlDeviceTypeChanged, this, &KySysSetting::onDeviceTypeChanged);
    connect(ctl(), &KyController::sgnlCheckUpdateResult, this, &KySysSetting::onCheckUpdateResult);
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlDiskStateChanged, this, &KySysSetting::onDiskStateChanged);
}

void KySysSetting::initUpdateTimer()
{
    m_updateTimer = new QTimer(this);
    m_updateTimer->setSingleShot(true);
    m_updateTimer->setInterval(updateCheckTimeoutMs);
    // A coarse timer may give up on the check up to 5 % before its time.
    m_updateTimer->setTimerType(Qt::PreciseTimer);
    connect(m_updateTimer, &QTimer::timeout, this, &KySysSetting::onUpdateCheckTimeout);
}

void KySysSetting::initAutoOffScreenList()
{
    // The raw minutes travel as item data, which initData searches and the activated slot sends
    // back, so the translated label is never parsed. A value of 5 reads "5" plus the word for
    // minutes, and -1 reads as never.
    for (const int minutes : KyController::autoOffScreenTimeList()) {
        const QString text = minutes < 0 ? tr("never") : QString::number(minutes) + tr("Minute");
        ui->cbAutoOffScreen->addItem(text, minutes);
    }
}

// Loads the controller's values. setChecked and setCurrentIndex emit neither clicked nor
// activated, so loading does not send the values back as a user's choice.
void KySysSetting::initData()
{
    ui->pbStartOnPower->setChecked(ctl()->mcuStartOnPower());
    ui->pbWOL->setChecked(ctl()->mcuWOL());
    // findData gives -1 for a time that is not in the list; the selection then stays as it was.
    const int index = ui->cbAutoOffScreen->findData(ctl()->autoOffScreenTime());
    if (index >= 0)
        ui->cbAutoOffScreen->setCurrentIndex(index);
    ui->pbUSBCopy->setChecked(ctl()->usbCopyEnable());
}

void KySysSetting::on_cbAutoOffScreen_activated(int index)
{
    ctl()->setAutoOffScreenTime(ui->cbAutoOffScreen->itemData(index).toInt());
}

void KySysSetting::on_pbStartOnPower_clicked(bool checked)
{
    ctl()->enableMCUStartOnPower(checked);
}

void KySysSetting::on_pbWOL_clicked(bool checked)
{
    ctl()->enableMCUWOL(checked);
}

void KySysSetting::on_pbUSBCopy_clicked(bool checked)
{
    ctl()->setUsbCopyEnable(checked);
}

void KySysSetting::onDeviceTypeChanged(DeviceType type)
{
    // Type 2, for example, shows both power rows, while type 0 or 4 hides them.
    const bool power = type == 1 || type == 2 || type == 3 || type == 5;
    ui->wdStartOnPower->setVisible(power);
    ui->wdWOL->setVisible(power);
    ui->wdAutoOffScreen->setVisible(type == 0 || type == 1 || type == 3 || type == 5);
    ui->lbAutoOffScreen->setText(type == 3 ? tr("Auto Sleep") : tr("Auto Off"));
    // The controller keeps applying the chosen time; the row itself stays out of sight.
    ui->wdAutoOffScreen->hide();
}

void KySysSetting::resetUpdateButtons()
{
    ui->pbOnlineUpdate->setEnabled(true);
    ui->pbLocalUpdate->setEnabled(true);
}

void KySysSetting::on_pbOnlineUpdate_clicked()
{
    const QJsonObject bind = ctl()->bindInfo();
    // Going through a variant accepts an id sent as a number or as a text; a missing object or key
    // ends up as an empty string.
    const QString schoolId = bind.value("school").toObject().value("id").toVariant().toString();
    const QString roomId = bind.value("room").toObject().value("roomId").toVariant().toString();
    if (schoolId.isEmpty() || roomId.isEmpty()) {
        ctl()->showToast(tr("Please bind and then check for updates"), true);
        return;
    }
    ui->pbLocalUpdate->setEnabled(false);
    ui->pbOnlineUpdate->setEnabled(false);
    ui->pbOnlineUpdate->setText(tr("checking"));
    ctl()->checkUpdate(true);
    m_updateTimer->start();
}

// An online message other than check_result leaves the timer running and the buttons disabled,
// because the check is not finished yet.
void KySysSetting::onCheckUpdateResult(const QJsonObject &json)
{
    const QString cmd = json.value("cmd").toString();
    if (cmd == QLatin1String("local")) {
        m_updateTimer->stop();
        resetUpdateButtons();
        ui->pbLocalUpdate->setText(tr("local update"));
    } else if (cmd == QLatin1String("online")
        && json.value("data").toObject().value("func").toString() == QLatin1String("check_result")) {
        m_updateTimer->stop();
        resetUpdateButtons();
        ui->pbOnlineUpdate->setText(tr("online update"));
    }
}

void KySysSetting::on_pbLocalUpdate_clicked()
{
    if (KyDeviceManage::instance()->usbDiskCount() != 0)
        ctl()->startUpdate(false);
    else
        ctl()->showToast(tr("USB not detected"), false);
}
