/*
 * Fills the FTP form from the media-core mirror and saves it through the file service over MQTT.
 * Saving takes a snapshot of the form, sends it and returns; the mirror changes only when
 * slotMqttDataRecv() gets a positive answer. The same six keys are used in the mirror, the request
 * and the confirmed configuration, so a new field has to be added to initData(), formParams() and
 * paramsFrom() alike.
 */
#include "cloud/KyFileSetting.h"

#include "KyLogMask.h"
#include "cloud/KyFileSettingForm.h"
#include "core/KyCoreIPC.h"
#include "forms/KySettingForms.h"
#include "scaling/KyScaling.h"
#include "theme/KyTheme.h"

#include <QDebug>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {
// The two sheets differ in the text colour only. They are kept unscaled and go through KyScaling
// each time one is applied.
const QString filledSheet
    = Theme::sheet(u"QLineEdit{background:@Field;border-radius:4px;font-size:20px;color:@Text;padding-left:24px;}");
const QString emptySheet = Theme::sheet(
    u"QLineEdit{background:@Field;border-radius: 4px;font-size:20px;color:@TextMuted;padding-left:24px;}");
} // namespace

KyFileSetting::KyFileSetting(QWidget *parent) : QWidget(parent), ui(std::make_unique<KyFileSettingForm>())
{
    ui->setupUi(this);
    // Digits only, with the empty text allowed, so the port may be left blank.
    ui->portLe->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), ui->portLe));
    // The fields start empty and so get the muted colour; from the first textChanged on, the
    // lambda picks the sheet by whether there is text.
    for (QLineEdit *edit : {ui->addressLe, ui->nameLe, ui->passwordLe, ui->portLe, ui->dirLe}) {
        edit->setStyleSheet(Theme::sheet(
            u"QLineEdit{background:@Field;border-radius:4px;font-size:20px;color:@TextMuted;padding-left:24px;}"));
        connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
            edit->setStyleSheet(KyScaling::scaleStyleSheet(text.isEmpty() ? emptySheet : filledSheet));
        });
    }
    connect(KyController::instance(), &KyController::sgnlMqttDataRecv, this, &KyFileSetting::slotMqttDataRecv);
}

KyFileSetting::~KyFileSetting() = default;

void KyFileSetting::initData()
{
    const QJsonObject ftp = KyCoreIPC::instance()->ftpParam();
    // The parameters include the password, so they go through KyLogMask before reaching the log.
    qInfo() << "KyFileSetting::initData" << KyLogMask::text(ftp);
    ui->addressLe->setText(ftp.value("address").toString());
    ui->nameLe->setText(ftp.value("name").toString());
    ui->passwordLe->setText(ftp.value("password").toString());
    ui->dirLe->setText(ftp.value("uploadDir").toString());
    // The port travels as text: "21" is shown, while a JSON number would read as an empty string.
    ui->portLe->setText(ftp.value("port").toString());
    (ftp.value("turnon").toBool() ? ui->openUploadRb : ui->closeUploadRb)->setChecked(true);
}

QJsonObject KyFileSetting::formParams() const
{
    return {{"address", ui->addressLe->text()}, {"name", ui->nameLe->text()}, {"password", ui->passwordLe->text()},
        {"uploadDir", ui->dirLe->text()}, {"port", ui->portLe->text()}, {"turnon", ui->openUploadRb->isChecked()}};
}

// Reduces the service's configuration to the six known keys; a missing text becomes empty and a
// missing turnon becomes false.
QJsonObject KyFileSetting::paramsFrom(const QJsonObject &config)
{
    return {{"address", config.value("address").toString()}, {"name", config.value("name").toString()},
        {"password", config.value("password").toString()}, {"uploadDir", config.value("uploadDir").toString()},
        {"port", config.value("port").toString()}, {"turnon", config.value("turnon").toBool()}};
}

void KyFileSetting::on_saveFtpBtn_clicked()
{
    if (ui->addressLe->text().isEmpty()) {
        KyController::instance()->showToast(tr("The address cannot be empty"), false);
        return;
    }
    // Stored before sending, so the answer is matched with what was sent even if the user edits
    // the form meanwhile.
    m_outstanding = formParams();
    m_saveOutstanding = true;
    KyController::instance()->sendMqtt(KyController::T_File,
        QJsonObject{{"type", "ftp"}, {"cmd", "save"}, {"data", m_outstanding}}, KyController::AtMostOnce);
}

void KyFileSetting::slotMqttDataRecv(KyController::MqttTarget target, const QJsonObject &json)
{
    if (target != KyController::T_File || json.value("type").toString() != QLatin1String("ftp")
        || json.value("cmd").toString() != QLatin1String("save"))
        return;
    // A missing result counts as a failure too, and the mirror keeps its former values.
    if (!json.value("result").toBool()) {
        KyController::instance()->showToast(tr("The FTP information is incorrect"), false);
        return;
    }
    // What the service confirms wins; otherwise what this page sent, never the form as it is
    // now, nor another surface's blanks.
    const QJsonObject config = json.value("ftpConfig").toObject();
    // An answer without ftpConfig, when this page has no save waiting, leaves this empty; the
    // mirror is then untouched, though the saved message still appears.
    QJsonObject stored;
    if (!config.isEmpty())
        stored = paramsFrom(config);
    else if (m_saveOutstanding)
        stored = m_outstanding;
    m_saveOutstanding = false;
    m_outstanding = {};
    if (!stored.isEmpty())
        KyCoreIPC::instance()->setFtpParam(stored);
    KyController::instance()->showToast(KySettingForms::savedText(), false);
}
