#include "custom/KyCustomSetting.h"

#include "controls/KyElementSlider.h"
#include "custom/KyCustomSettingForm.h"
#include "link/KyController.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {
QString percent(int value)
{
    return QStringLiteral("%1%").arg(value);
}
} // namespace

KyCustomSetting::KyCustomSetting(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyCustomSettingForm>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(1263, 613);
    connect(ui->slFanSpeed, &KyElementSlider::sigSMoveValueChange, this,
        [this](int v) { ui->lbFanSpeed->setText(percent(v)); });
    connect(ui->slFanSpeed, &KyElementSlider::sigSReleaseValueChange, this, [this](int v) {
        KyController::instance()->setFanState(v);
        ui->lbFanSpeed->setText(percent(v));
    });
}

KyCustomSetting::~KyCustomSetting() = default;

void KyCustomSetting::initData()
{
    const QJsonObject info = KyController::instance()->deviceInfo();
    ui->leModel->setText(info.value("modelHuman").toString());
    ui->leModel->setProperty("default", info.value("model").toString());
    ui->leLubo->setText(info.value("luboVersion").toString());
    ui->leLubo->setProperty("default", QStringLiteral("V4.0"));
    m_reportedCustomModel = info.value("customModel").toInt();
    m_reportedThirdService = info.value("thirdService").toInt();
    ui->cbVovovodez->setChecked(m_reportedCustomModel == 1);
    ui->cbDalsen->setChecked(m_reportedThirdService == 1);
    const int fan = KyController::instance()->fanState();
    ui->slFanSpeed->setValue(fan);
    ui->wdFan->setVisible(fan > 0);
    ui->lbFanSpeed->setText(percent(fan));
}

int KyCustomSetting::editionValue(bool checked, int reported)
{
    if (checked == (reported == 1))
        return reported;
    return checked ? 1 : 0;
}

void KyCustomSetting::on_pbSave_clicked()
{
    const QJsonObject record{{"modelHuman", ui->leModel->text()}, {"luboVersion", ui->leLubo->text()},
        {"customModel", editionValue(ui->cbVovovodez->isChecked(), m_reportedCustomModel)},
        {"thirdService", editionValue(ui->cbDalsen->isChecked(), m_reportedThirdService)}};
    KyController::instance()->setDeviceCustomInfo(record);
    Q_EMIT sgnlTextChanged(ui->leModel->text(), ui->leLubo->text());
    close();
}

void KyCustomSetting::on_pbDefault_clicked()
{
    ui->leModel->setText(ui->leModel->property("default").toString());
    ui->leLubo->setText(ui->leLubo->property("default").toString());
    KyController::instance()->setFanState(defaultFanSpeed);
    ui->slFanSpeed->setValueUnlessPressed(defaultFanSpeed);
    ui->lbFanSpeed->setText(percent(defaultFanSpeed));
    setFocus();
}

void KyCustomSetting::on_pbClose_clicked()
{
    close();
}
