/*
 * Handles formatting, log and configuration transfer and the factory reset. These start with a
 * dialog or a file picker, and a refusal or an empty path ends them with nothing sent. Formatting
 * runs on after the request: the button stays disabled until onDiskStateChanged reports the end or
 * an error. The timeout of the update check is handled here too, and it puts back the buttons that
 * on_pbOnlineUpdate_clicked disabled.
 */
#include "system/KySysSetting.h"

#include "controls/KyRingLoadingWgt.h"
#include "data/KySettingHTTP.h"
#include "dialogs/KyFilePicker.h"
#include "dialogs/KyPageBlockDialog.h"
#include "link/KyController.h"
#include "overlays/KyOverlayHost.h"
#include "system/KyRestoreDefaultDialog.h"
#include "system/KySysSettingForm.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

// The page's actions that leave the appliance changed: format, export, import, reset.

namespace {
KyController *ctl()
{
    return KyController::instance();
}
QString desktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
QString model()
{
    return qApp->property("device_model").toString();
}
} // namespace

// For example, 0x10003 is cut to 3, which onDiskStateChanged finds in its table; -5 becomes 0,
// which has no entry there.
int KySysSetting::diskErrorCode(int code)
{
    return code <= 0 ? 0 : (code & 0xFFFF);
}

// "A/B\C" becomes "A_B_C". A second pass changes nothing, so configExportPath may clean a model
// that its caller has already cleaned.
QString KySysSetting::fileSafeModel(const QString &model)
{
    QString safe = model;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    safe.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return safe;
}

// The two-argument arg fills both places in one pass, so a "%2" inside the folder name is not
// taken for a place marker.
QString KySysSetting::logExportPath(const QString &folder, const QString &time)
{
    return QStringLiteral("%1/log_%2.tar.gz").arg(folder, time);
}

// The file name is put together first and then inserted as one piece. A model "X/1" ends the name
// in ".X_1.bin".
QString KySysSetting::configExportPath(const QString &folder, const QString &time, const QString &model)
{
    // The model is the appliance's text: a "/" in it would point the file elsewhere.
    return QStringLiteral("%1/%2").arg(folder, QStringLiteral("config_%1.%2.bin").arg(time, fileSafeModel(model)));
}

void KySysSetting::on_formatBtn_clicked()
{
    KyPageBlockDialog dialog(this); // a window of its own would open behind a full-screen main window
    dialog.setText(tr("Whether it is formatted or not?"), QString());
    dialog.setButtonText(tr("cancel"), tr("OK"));
    // Under the mask, so that leaving the appliance or another panel's page switch closes it.
    if (!KyMasked::confirmed(&dialog))
        return;
    // The button changes before the request goes out, so a second click cannot send another format
    // and an early answer is not overwritten.
    ui->formatBtn->setEnabled(false);
    ui->formatBtn->setText(tr("Formatting"));
    KySettingHTTP::instance()->actHardDisk();
}

void KySysSetting::onDiskStateChanged(KyCoreIPCDef::DiskState state, int errorCode)
{
    switch (state) {
    case KyCoreIPCDef::Disk_FormatBegin:
        ctl()->showToast(tr("Start formatting"), false);
        break;
    case KyCoreIPCDef::Disk_FormatEnd:
        ui->formatBtn->setEnabled(true);
        ui->formatBtn->setText(tr("format"));
        ctl()->showToast(tr("Formatting complete"), false);
        break;
    case KyCoreIPCDef::Disk_FormatErr: {
        ui->formatBtn->setEnabled(true);
        ui->formatBtn->setText(tr("format"));
        // QT_TR_NOOP only marks the texts for translation. The table is static, so the lookup
        // waits for tr at the moment of showing and follows the language in use then.
        static const struct
        {
            int code;
            const char *text;
        } errors[] = {{1, QT_TR_NOOP("Formatting now")}, {3, QT_TR_NOOP("No Harddisk found")},
            {16, QT_TR_NOOP("Disk cannot be uninstalled")}, {17, QT_TR_NOOP("Recording now")},
            {18, QT_TR_NOOP("No proper zoning")}};
        // A code without an entry, such as 0 or 2, restores the button but shows no toast.
        const int code = diskErrorCode(errorCode);
        for (const auto &e : errors) {
            if (e.code == code)
                ctl()->showToast(tr(e.text), true);
        }
        break;
    }
    default:
        break;
    }
}

void KySysSetting::onUpdateCheckTimeout()
{
    ui->pbOnlineUpdate->setEnabled(true);
    ui->pbOnlineUpdate->setText(tr("online update"));
    ui->pbLocalUpdate->setEnabled(true);
    ui->pbLocalUpdate->setText(tr("local update"));
    // exec runs its own event loop, so other signals can arrive while the dialog is open; the
    // buttons are already restored by then. The mask has to be up before exec and is closed once
    // it returns, and deleteLater leaves events still queued for the dialog a valid target.
    auto *dialog = new KyPageBlockDialog(this);
    dialog->setText(tr("Check failed, try again later"), QString());
    dialog->setButtonText(tr("ok"), QString());
    ctl()->showMaskLayer({}, dialog);
    dialog->exec();
    ctl()->closeMaskLayer(false);
    dialog->deleteLater();
}

void KySysSetting::on_pbExportLog_clicked()
{
    // Taken before the picker opens, so the proposed name carries the time of the click and not of
    // the saving.
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString path = KyFilePicker::saveFile(this, tr("Please select the download directory"),
        logExportPath(desktop(), time), QStringLiteral("(*.tar.gz);;"), QStringLiteral("exportLogDialog"));
    if (!path.isEmpty())
        ctl()->doExport(KyController::Log_ToHttp, path);
}

void KySysSetting::on_pbExportConf_clicked()
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    // One cleaned model serves both the proposed name and the filter, which keeps them matching:
    // "X/1" gives the ending ".X_1.bin" in both. The import filter is built the same way.
    const QString safe = fileSafeModel(model());
    const QString path = KyFilePicker::saveFile(this, tr("Please select the download directory"),
        configExportPath(desktop(), time, safe), QStringLiteral("(*.%1.bin);;").arg(safe),
        QStringLiteral("exportConfDialog"));
    if (!path.isEmpty())
        ctl()->doExport(KyController::Config_ToHttp, path);
}

void KySysSetting::on_pbImportConf_clicked()
{
    const QString path = KyFilePicker::openFile(this, tr("Select File"), desktop(),
        QStringLiteral("(*.%1.bin);;").arg(fileSafeModel(model())), QStringLiteral("importConfDialog"));
    if (!path.isEmpty())
        ctl()->doImport(KyController::Config_FromHttp, path);
}

void KySysSetting::on_pbRestoreDefault_clicked()
{
    const QJsonObject bind = ctl()->bindInfo();
    // A school or a room alone is enough to count as bound here, whereas the online update check
    // asks for both.
    const bool bound = !bind.value("school").toObject().value("id").toVariant().toString().isEmpty()
        || !bind.value("room").toObject().value("roomId").toVariant().toString().isEmpty();
    KyRestoreDefaultDialog dialog(this);
    dialog.setUnbindVisible(bound);
    if (!KyMasked::confirmed(&dialog))
        return;
    bool formatDisk = false;
    bool unbind = false;
    dialog.getOptions(formatDisk, unbind);
    ctl()->restoreDefaultConfig(formatDisk, unbind);

    // Stays until the appliance is back: the controller closes the mask and what is on it.
    auto *ring = new KyRingLoadingWgt;
    ring->setObjectName(QStringLiteral("restoreRing"));
    // The ring has no parent at creation and no pointer to it is kept, so closing it is what frees
    // it.
    ring->setAttribute(Qt::WA_DeleteOnClose);
    KyRingLoadingStyle style;
    QWidget *main = ctl()->mainWidget();
    // Without a main window the ring falls back to 1920 by 1080.
    style.widgetWidth = main ? main->width() : 1920;
    style.widgetHeight = main ? main->height() : 1080;
    style.background = Theme::color(Theme::Color::RestoreBackdrop);
    style.ringWidth = 120;
    style.ringHeight = 120;
    style.penWidth = 16;
    style.trackColor = Theme::color(Theme::Color::RestoreTrack);
    style.arcColor = Qt::white;
    style.text = tr("Restore factory settings");
    style.textColor = Theme::color(Theme::Color::Text);
    style.textPixelSize = 24;
    ring->setLoadingStyle(style);
    ctl()->showMaskLayer({}, ring, true);
    ring->showMaximized();
}
