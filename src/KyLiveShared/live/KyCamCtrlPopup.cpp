#include "live/KyCamCtrlPopup.h"

#include "core/KyCoreIPC.h"
#include "live/KyCamCtrlPopupForm.h"
#include "live/KyCamCtrlRockBar.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

KyCamCtrlPopup::KyCamCtrlPopup(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<KyCamCtrlPopupForm>()), m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    m_group->setExclusive(true);
    m_group->addButton(ui->pbMode1, 1);
    m_group->addButton(ui->pbMode2, 2);
    m_group->addButton(ui->pbMode3, 3);
    m_group->addButton(ui->pbMode4, 4);
    connect(ui->widget_5, &KyCamCtrlRockBar::sigCameraCtrl, this, &KyCamCtrlPopup::sigCameraCtrl);
    connect(KyCoreIPC::instance(), &KyCoreIPC::sourceInfoUpdate, this, &KyCamCtrlPopup::sltSourceInfoUpdate);
}

KyCamCtrlPopup::~KyCamCtrlPopup() = default;

void KyCamCtrlPopup::setBackVisible(const bool &visible)
{
    ui->rollBackBtn->setVisible(visible);
    ui->rollBackBtn1->setVisible(visible);
}

void KyCamCtrlPopup::setSourceType(const KyCoreIPCDef::SourceType &type)
{
    m_source = type;
    ui->autoNetRadioButton->setChecked(KyCoreIPC::instance()->wiredStatus(type));
    showSceneMode(KyCoreIPC::instance()->sourceImageConf(type));
}

void KyCamCtrlPopup::showSceneMode(int mode)
{
    QAbstractButton *button = nullptr;
    switch (mode) {
    case 0:
        button = ui->pbMode1;
        break;
    case 15:
        button = ui->pbMode2;
        break;
    case 16:
        button = ui->pbMode3;
        break;
    case 14:
        button = ui->pbMode4;
        break;
    default:
        break;
    }
    if (button) {
        m_group->setExclusive(true);
        button->setChecked(true);
        return;
    }
    // An unknown mode checks nothing; an exclusive group could not uncheck its last button.
    m_group->setExclusive(false);
    for (QAbstractButton *b : m_group->buttons())
        b->setChecked(false);
}

void KyCamCtrlPopup::sltSourceInfoUpdate(KyCoreIPCDef::SourceType st, KyCoreIPCDef::SourceDeviceInfo info)
{
    if (st != m_source)
        return;
    if (!m_wiredPending)
        ui->autoNetRadioButton->setChecked(info.wired);
    showSceneMode(info.imageConf);
}

void KyCamCtrlPopup::on_rollBackBtn_clicked()
{
    Q_EMIT sigGoBack();
    close();
}

void KyCamCtrlPopup::on_rollBackBtn1_clicked()
{
    on_rollBackBtn_clicked();
}

void KyCamCtrlPopup::on_ctrlMenuBtn_clicked()
{
    Q_EMIT sigCameraCtrl(1);
}

void KyCamCtrlPopup::on_ctrlRollBackBtn_clicked()
{
    Q_EMIT sigCameraCtrl(2);
}

void KyCamCtrlPopup::on_autoNetRadioButton_clicked(bool checked)
{
    KyCoreIPC::instance()->setWiredStatus(m_source, checked);
    m_wiredPending = true;
    if (!m_wiredTimer) {
        m_wiredTimer = new QTimer(this);
        m_wiredTimer->setSingleShot(true);
        connect(m_wiredTimer, &QTimer::timeout, this, [this] { m_wiredPending = false; });
    }
    m_wiredTimer->stop();
    m_wiredTimer->start(wiredHoldMs);
}

void KyCamCtrlPopup::modeClicked(int id, bool checked)
{
    m_group->setExclusive(true);
    if (auto *b = m_group->button(id); b && !b->isChecked())
        b->setChecked(true);
    if (checked || m_group->button(id)->isChecked())
        Q_EMIT idClicked(id);
}

void KyCamCtrlPopup::on_pbMode1_clicked(bool checked)
{
    modeClicked(1, checked);
}

void KyCamCtrlPopup::on_pbMode2_clicked(bool checked)
{
    modeClicked(2, checked);
}

void KyCamCtrlPopup::on_pbMode3_clicked(bool checked)
{
    modeClicked(3, checked);
}

void KyCamCtrlPopup::on_pbMode4_clicked(bool checked)
{
    modeClicked(4, checked);
}
