/*
 * Handles what the joined appliance reports about itself: updates, remote restart or shutdown,
 * disabling, battery level, and the progress of exports and imports. connectDevice builds the
 * lasting widgets and ties the controller's signals to the handlers, which answer with toasts or
 * with dialogs under the controller's mask. Dialogs run with exec() process events while they are
 * open, so other handlers can run in the meantime; the dialog pointers in d let those close them.
 * A mask that is opened has to be closed again once its dialog ends. Restart and shutdown requests
 * from the user meet in askPower.
 */
#include "KyBuildSettings.h"
#include "KyLogMask.h"
#include "crash/SentryReporter.h"
#include "dialogs/KyCountdownDialog.h"
#include "dialogs/KyDeviceBatteryTip.h"
#include "dialogs/KyPageBlockDialog.h"
#include "dialogs/KyUpdateDialog.h"
#include "dialogs/KyUpdateInfoDialog.h"
#include "dialogs/KyUpdateTipButton.h"
#include "home/KyPageMain.h"
#include "link/KyController.h"
#include "overlays/KyOverlayHost.h"
#include "shell/KyMainWidgetPrivate.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace {
// Turns an update error code into text in the current language: the table keeps the source
// strings, and tr() runs on each call. A code that is not listed, such as 42, falls back to the
// entry for -1, "unknown error".
QString updateError(int code)
{
    static const QHash<int, const char *> texts{{-1, QT_TRANSLATE_NOOP("QObject", "unknown error")},
        {1, QT_TRANSLATE_NOOP("QObject", "device is not bound")},
        {2, QT_TRANSLATE_NOOP("QObject", "network exception")}, {3, QT_TRANSLATE_NOOP("QObject", "service exception")},
        {4, QT_TRANSLATE_NOOP("QObject", "download failed")}, {5, QT_TRANSLATE_NOOP("QObject", "file is corrupted")},
        {6, QT_TRANSLATE_NOOP("QObject", "verification failed")},
        {7, QT_TRANSLATE_NOOP("QObject", "type does not match")},
        {8, QT_TRANSLATE_NOOP("QObject", "no updates available")}};
    return QObject::tr(texts.value(code, texts.value(-1)));
}

// A confirm dialog under the mask; only an explicit OK is a yes (a forced close is not).
bool confirm(QWidget *parent, const QString &text, const QString &cancel, const QString &ok, bool transparent = true)
{
    // The dialog lives on the stack and exec() blocks until it is answered, so the mask can be
    // taken down right after it and no pointer to the dialog has to be kept.
    KyPageBlockDialog dialog(parent);
    dialog.setText(text, QString());
    dialog.setButtonText(cancel, ok);
    KyController::instance()->showMaskLayer({}, &dialog, transparent);
    const int result = dialog.exec();
    KyController::instance()->closeMaskLayer(false);
    return result == QDialog::Accepted;
}

// Centres a dialog on the screen that holds the middle of the window. If that point lies on no
// screen, screenAt gives null and the window's own area is used. The dialog needs its final size
// beforehand, as only its position is changed.
void centreOnScreenOf(QWidget *window, QWidget *dialog)
{
    QScreen *screen = QGuiApplication::screenAt(window->geometry().center());
    const QRect area = screen ? screen->geometry() : window->geometry();
    QRect r = dialog->geometry();
    r.moveCenter(area.center());
    dialog->move(r.topLeft());
}
} // namespace

// Runs after the home page exists, because the update button is its child. The order inside counts
// as well: the widgets in d are created before the connections that use them.
void KyMainWidget::connectDevice()
{
    KyController *c = KyController::instance();
    d->updateDialog = new KyUpdateInfoDialog(d->stack);
    d->updateTip = new KyUpdateTipButton(d->home);
    d->updateTip->setObjectName(QStringLiteral("updateTipButton"));
    QRect tip = d->updateTip->geometry();
    // The right edge lies 30 pixels inside the 1920 wide window at scale 1. onCheckUpdateResult
    // places the button again from the real width and scale.
    tip.moveTopRight(QPoint(1890, 90));
    d->updateTip->move(tip.topLeft());
    d->updateTip->hide();
    connect(d->updateTip, &KyUpdateTipButton::check, c, [c] { c->checkUpdate(true); });
    connect(d->updateDialog, &KyUpdateInfoDialog::start, c, [c] { c->startUpdate(true); });
    connect(d->updateDialog, &KyUpdateInfoDialog::cancel, c, &KyController::cancelUpdate);
    // This dialog is opened with show() and not exec(), so no caller waits to remove the mask.
    // finished comes for accept, reject and done alike, which covers each of those endings.
    connect(d->updateDialog, &QDialog::finished, c, [c] { c->closeMaskLayer(false); });
    // An appliance without a room cannot keep the update button. Going through QVariant accepts an
    // id sent as a number or as a string, and a missing room or id reads as empty.
    connect(c, &KyController::sgnlBindInfoChanged, this, [this](const QJsonObject &json) {
        if (json.value(QLatin1String("room"))
                .toObject()
                .value(QLatin1String("roomId"))
                .toVariant()
                .toString()
                .isEmpty())
            d->updateTip->hide();
    });
    connect(c, &KyController::sgnlCheckUpdateResult, this, &KyMainWidget::onCheckUpdateResult);
    connect(c, &KyController::sgnlDeviceRemoteCtrl, this, &KyMainWidget::onDeviceRemoteCtrl);
    connect(c, &KyController::sgnlShowRebootDialog, this, &KyMainWidget::showRebootDialog);
    connect(c, &KyController::sgnlShowShutdownDialog, this, &KyMainWidget::showShutdownDialog);
    connect(c, &KyController::sigDisconnectDevice, this, &KyMainWidget::leaveForHome);
    // Queued, so the signal's sender finishes its own work before the page changes and dialogs are
    // forced shut. The disconnect above has no such delay within one thread.
    connect(c, &KyController::sgnlAboutToReboot, this, &KyMainWidget::leaveForHome, Qt::QueuedConnection);
    connect(c, &KyController::sgnlAboutToShudown, this, &KyMainWidget::leaveForHome, Qt::QueuedConnection);
    connect(c, &KyController::sgnlChanelBatteryInfo, this, &KyMainWidget::onBatteryInfo);
    // Only "start", "success" and "failed" count; other states leave the dialog as it is. Exports
    // and imports share the one dialog of showProgress, so the later text replaces the earlier
    // one.
    connect(c, &KyController::sgnlExportProgress, this, [this](const QString &state) {
        if (state == QLatin1String("start")) {
            showProgress(true, QObject::tr("Exporting"));
        } else if (state == QLatin1String("success") || state == QLatin1String("failed")) {
            showProgress(false, {});
            KyController::instance()->showToast(
                state == QLatin1String("success") ? QObject::tr("Export successfully") : QObject::tr("Export failed"));
        }
    });
    connect(c, &KyController::sgnlImportProgress, this, [this](const QString &state) {
        if (state == QLatin1String("start")) {
            showProgress(true, QObject::tr("Importing"));
        } else if (state == QLatin1String("success") || state == QLatin1String("failed")) {
            showProgress(false, {});
            KyController::instance()->showToast(state == QLatin1String("success")
                    ? QObject::tr("Import successful. It will restart automatically")
                    : QObject::tr("Import failed"));
        }
    });
    // Tested once, while connecting: if the reporter is started later, the device information does
    // not reach it through this connection.
    if (SentryReporter::instance()->isStarted())
        connect(c, &KyController::sgnlDeviceInfoChanged, this, [](const QJsonObject &json) {
            SentryReporter *reports = SentryReporter::instance();
            reports->setUser(json.value(QLatin1String("sn")).toString(),
                json.value(QLatin1String("modelHuman")).toString(), QStringLiteral("{{auto}}"));
            reports->setTag(QStringLiteral("ky.type"), json.value(QLatin1String("model")).toString());
            reports->setTag(QStringLiteral("ky.modelHuman"), json.value(QLatin1String("modelHuman")).toString());
            // Values that are not strings are left out. The entries about this program are added
            // after the loop, so they win over a device field of the same name.
            QMap<QString, QString> info;
            for (auto it = json.begin(); it != json.end(); ++it) {
                // Credentials in the device information stay out of the report.
                if (it.value().isString() && !KyLogMask::isSecretKey(it.key()))
                    info.insert(it.key(), it.value().toString());
            }
            info.insert(QStringLiteral("viverVersion"), QLatin1String(KyBuild::version));
            info.insert(QStringLiteral("viverProductType"), QSysInfo::productType());
            info.insert(QStringLiteral("viverProductName"), QSysInfo::prettyProductName());
            info.insert(QStringLiteral("viverCpuArch"), QSysInfo::currentCpuArchitecture());
            reports->setContext(QStringLiteral("deviceInfo"), info);
        });
    // The property is 2 from a "disable" until the message has been closed or an "enable" arrives,
    // and 0 otherwise. onDeviceRemoteCtrl reads it to see whether there is something to withdraw.
    setProperty("disable_ui_show", 0);
    // The message waits one second so that a quick "enable" can cancel it: "disable" followed by
    // "enable" after 400 ms shows only the toast. A repeated "disable" starts the second anew.
    d->disableTimer = new QTimer(this);
    d->disableTimer->setSingleShot(true);
    d->disableTimer->setInterval(1000);
    connect(d->disableTimer, &QTimer::timeout, this, [this] {
        KyPageBlockDialog dialog(this);
        dialog.setText(QObject::tr("The device is disabled and cannot start live streaming and recording"), QString());
        dialog.setButtonText(QString(), QObject::tr("ok"));
        // Published before exec(), because "enable" arrives while exec() is running and has to
        // reach the dialog from there.
        d->disabledDialog = &dialog;
        KyController::instance()->showMaskLayer({}, &dialog, true);
        dialog.exec();
        // Another dialog may have taken over the mask while this one was open. The mask is closed
        // only if it still belongs to this dialog, or the other one would lose it.
        if (KyOverlayHost::instance() && KyOverlayHost::instance()->maskDialog() == &dialog)
            KyController::instance()->closeMaskLayer(false);
        setProperty("disable_ui_show", 0);
    });
}

KyUpdateInfoDialog *KyMainWidget::updateDialog() const
{
    return d->updateDialog;
}

KyUpdateTipButton *KyMainWidget::updateTipButton() const
{
    return d->updateTip;
}

KyDeviceBatteryTip *KyMainWidget::batteryTip() const
{
    return d->batteryTip;
}

// Sorts update reports by "cmd": "local" concerns a package found on the appliance, "online" the
// update service, and anything else is only logged. A local update is confirmed in a blocking
// dialog and started with false. An online one is shown in the lasting d->updateDialog, whose
// start signal passes true.
void KyMainWidget::onCheckUpdateResult(const QJsonObject &json)
{
    qDebug().noquote() << "check update result:" << QJsonDocument(json).toJson(QJsonDocument::Compact);
    KyController *c = KyController::instance();
    const QString cmd = json.value(QLatin1String("cmd")).toString();
    const QJsonObject data = json.value(QLatin1String("data")).toObject();
    if (cmd == QLatin1String("local")) {
        const QString state = data.value(QLatin1String("state")).toString();
        if (state == QLatin1String("checked")) {
            if (!data.value(QLatin1String("has")).toBool()) {
                c->showToast(QObject::tr("No update package detected"));
            } else if (confirm(this, QObject::tr("Update detected"), QObject::tr("cancel"), QObject::tr("upgrade"))) {
                c->startUpdate(false);
            }
        } else if (state == QLatin1String("started")) {
            // The dialog has no close button and this method offers no way to cancel, so it stays
            // until something else ends it.
            KyUpdateDialog dialog(this);
            dialog.setTitle(QObject::tr("Device update (don't power down, reboot automatically)"));
            dialog.setCloseVisible(false);
            c->showMaskLayer({}, &dialog, true);
            dialog.exec();
            c->closeMaskLayer(false);
        }
        return;
    }
    if (cmd != QLatin1String("online"))
        return;
    const QString func = data.value(QLatin1String("func")).toString();
    // Both kinds of check end here, so the button also disappears when a later check finds
    // nothing. With a width of 1920 and a scale of 1 its right edge comes to 1890, as set in
    // connectDevice.
    auto placeTip = [this](int count) {
        d->updateTip->clearChecked();
        d->updateTip->setVisible(count > 0);
        if (count > 0) {
            const double s = qApp->property("appScale").toDouble();
            QRect r = d->updateTip->geometry();
            r.moveTopRight(QPoint(int(width() - 30 * s), int(90 * s)));
            d->updateTip->move(r.topLeft());
            d->updateTip->raise();
        }
    };
    // A silent check changes nothing but the button, with no toast and no dialog.
    if (func == QLatin1String("check_silent_result")) {
        placeTip(data.value(QLatin1String("count")).toInt());
    } else if (func == QLatin1String("check_error")) {
        // A report without a code is read as -1 and so gives the text for an unknown error.
        c->showToast(updateError(data.value(QLatin1String("code")).toInt(-1)), true);
    } else if (func == QLatin1String("check_result")) {
        const int count = data.value(QLatin1String("count")).toInt();
        placeTip(count);
        // A missing count reads as 0 and is reported as up to date, while a negative one hides the
        // button without a message.
        if (count > 0) {
            // If the dialog is already open, only its contents are renewed; a second pass would
            // move it and ask for the mask again.
            if (!d->updateDialog->isVisible()) {
                centreOnScreenOf(this, d->updateDialog);
                c->showMaskLayer({}, d->updateDialog, true);
                d->updateDialog->show();
            }
            d->updateDialog->parseUpdateInfo(data);
        } else if (count == 0) {
            c->showToast(QObject::tr("It is the latest version"));
        }
    } else if (func == QLatin1String("update_state")) {
        // The dialog receives each state, progress included. Only the three final states below add
        // a toast.
        d->updateDialog->parseUpdateInfo(data);
        const QString state = data.value(QLatin1String("state")).toString();
        if (state == QLatin1String("error"))
            c->showToast(updateError(data.value(QLatin1String("code")).toInt(-1)), true);
        else if (state == QLatin1String("cancel"))
            c->showToast(QObject::tr("Update has been cancelled"), true);
        else if (state == QLatin1String("success"))
            c->showToast(QObject::tr("Successful update about to reboot"));
    }
}

// Carries out commands sent to the appliance from elsewhere. Restart and shutdown show a countdown
// that the user can cancel; disable and enable work through the timer and the property set up in
// connectDevice.
void KyMainWidget::onDeviceRemoteCtrl(const QJsonObject &json)
{
    qDebug().noquote() << "KyMainWidget::onDeviceRemoteCtrl" << QJsonDocument(json).toJson(QJsonDocument::Compact);
    KyController *c = KyController::instance();
    const QString cmd = json.value(QLatin1String("cmd")).toString();
    if (cmd == QLatin1String("reboot") || cmd == QLatin1String("shutdown")) {
        const bool reboot = cmd == QLatin1String("reboot");
        KyCountdownDialog dialog(d->stack);
        dialog.setInfo(reboot ? QObject::tr("Remote Restart") : QObject::tr("Remote Shutdown"),
            reboot ? QObject::tr("Countdown ends auto restart") : QObject::tr("Countdown ends auto shutdown"),
            json.value(QLatin1String("timeout")).toInt());
        dialog.setCancelText(reboot ? QObject::tr("Cancel restart") : QObject::tr("Cancel shutdown"));
        dialog.start();
        // leaveForHome uses this pointer to end the countdown from inside exec(). ForcedClose
        // keeps that ending apart from Rejected, so no cancel is sent.
        d->remoteCountdown = &dialog;
        // Only the user's own cancel is reported; a count that ran out or a forced close is not.
        if (dialog.exec() == QDialog::Rejected)
            c->cancelDeviceRemoteCtrl(cmd);
    } else if (cmd == QLatin1String("disable")) {
        // Set at once, before the delay, so an "enable" within that second already finds something
        // to withdraw.
        setProperty("disable_ui_show", 2);
        d->disableTimer->start();
    } else if (cmd == QLatin1String("enable")) {
        // "enable" withdraws a pending report and closes only that dialog.
        if (property("disable_ui_show").toInt() == 2) {
            // Stopping the timer covers a message not yet shown, done() one that is on screen.
            // Which of the two applies is not known here, so both are handled.
            d->disableTimer->stop();
            if (d->disabledDialog)
                d->disabledDialog->done(KyOverlayHost::ForcedClose);
        }
        setProperty("disable_ui_show", 0);
        c->showToast(QObject::tr("The device is enabled normally"));
    }
}

// With ask false the question is skipped; with reboot false nothing is sent, even after a yes.
void KyMainWidget::showRebootDialog(bool ask, bool reboot)
{
    qDebug() << "KyMainWidget::showRebootDialog ask:" << ask << reboot;
    askPower(ask, reboot, true);
}

void KyMainWidget::showShutdownDialog(bool ask, bool shutdown)
{
    qDebug() << "KyMainWidget::showShutdownDialog ask:" << ask << shutdown;
    askPower(ask, shutdown, false);
}

// Shared by restart and shutdown; the last argument picks the wording and the command. ask and act
// are independent: (true, true) asks and then sends, (false, true) sends at once, as the low
// battery timeout does, and with act false the method ends without sending.
void KyMainWidget::askPower(bool ask, bool act, bool reboot)
{
    if (ask
        && !confirm(this, reboot ? QObject::tr("Confirm restart") : QObject::tr("Confirm shutdown"),
            QObject::tr("cancel"), reboot ? QObject::tr("reboot") : QObject::tr("shutdown")))
        return;
    if (!act)
        return;
    KyController *c = KyController::instance();
    // The device is marked offline before the command goes out, since it is about to stop
    // answering.
    c->deviceOnline(false);
    // At most once means MQTT does not acknowledge or repeat the message: a lost command is not
    // retried, and a restart cannot be delivered twice.
    c->sendMqtt(KyController::T_Tools,
        {{QStringLiteral("type"), QStringLiteral("mcu")},
            {QStringLiteral("cmd"), reboot ? QStringLiteral("reboot") : QStringLiteral("shutdown")}},
        KyController::AtMostOnce);
}

// Brings the window back to the home page when the appliance disconnects or is about to go down.
// Open dialogs are ended first, so that none stays over the home page. The page change uses sync
// false, which keeps it local: the controller is not asked to switch the page of an appliance that
// is leaving.
void KyMainWidget::leaveForHome()
{
    KyController *c = KyController::instance();
    c->closeMaskLayer(true);
    // Not under the mask, yet a cancel after leaving would reach the next appliance joined.
    if (d->remoteCountdown)
        d->remoteCountdown->done(KyOverlayHost::ForcedClose);
    changePage(Page_Home, {}, false);
    c->screenUnlock(false, true);
}

// Only valid readings for channel -1 lead to the tip. Other channels and invalid readings are
// dropped here.
void KyMainWidget::onBatteryInfo(const QString &, int channel, bool valid, int val, bool adapter)
{
    if (valid && channel == -1)
        showDeviceBatteryTip(val, adapter, false);
}

// Creates the tip under a mask when there is none, then passes it each new reading. bZQ counts
// only at creation; a later call with another value does not change an existing tip.
void KyMainWidget::showDeviceBatteryTip(int val, bool bAdapter, bool bZQ)
{
    if (!d->batteryTip) {
        d->batteryTip = new KyDeviceBatteryTip(this, bZQ);
        d->batteryTip->setObjectName(QStringLiteral("KyDeviceBatteryTip"));
        connect(d->batteryTip, &KyDeviceBatteryTip::sgnlShutdown, this, [this] {
            qDebug() << "low battery. timeout to shutdown.";
            // The tip's own timeout has already served as the warning, so the shutdown is sent
            // without a question.
            showShutdownDialog(false, true);
        });
        // The tip covers the whole window and gets its size before init() runs.
        d->batteryTip->setGeometry(rect());
        d->batteryTip->init();
        KyController::instance()->showMaskLayer({}, d->batteryTip, true);
    }
    d->batteryTip->setBatteryState(val, bAdapter);
    d->batteryTip->raise();
}

// Shows or hides the one progress dialog, which is built on the first call and then reused. Each
// start needs a matching call with show false, because the dialog offers no way to close it and
// the mask stays up until then.
void KyMainWidget::showProgress(bool show, const QString &text)
{
    if (!d->progress) {
        auto *dialog = new QDialog(d->stack, Qt::FramelessWindowHint);
        dialog->setObjectName(QStringLiteral("KyProgressDialog"));
        dialog->setAttribute(Qt::WA_TranslucentBackground);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->resize(900, 200);
        auto *back = new QWidget(dialog);
        back->setObjectName(QStringLiteral("wdBack"));
        back->setStyleSheet(Theme::sheet(QStringLiteral("#wdBack{background: @Field;border-radius: 4px;}"
                                                        "QLabel{color:@Text;font-size:20px;font-weight:400;}")));
        auto *outer = new QVBoxLayout(dialog);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(back);
        auto *column = new QVBoxLayout(back);
        column->setContentsMargins(20, 20, 20, 20);
        auto *tip = new QLabel(QObject::tr("Export log (do not unplug USB)"), back);
        tip->setObjectName(QStringLiteral("lbTip"));
        auto *bar = new QProgressBar(back);
        // A range from 0 to 0 makes QProgressBar show a busy animation, which suits reports that
        // carry no percentage.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        column->addWidget(tip);
        column->addWidget(bar);
        d->progress = dialog;
    }
    KyController *c = KyController::instance();
    if (!show) {
        d->progress->hide();
        c->closeMaskLayer(false);
        return;
    }
    // The label is found by the object name given above, so the two names have to stay the same.
    // The text it was built with is replaced before the dialog is first seen.
    d->progress->findChild<QLabel *>(QStringLiteral("lbTip"))->setText(text);
    if (!d->progress->isVisible()) {
        c->showMaskLayer({}, d->progress, true);
        // The dialog is a window of its own, so its position must be in screen coordinates. In a
        // 1920x1080 window the centre is (959, 539), which puts the top left corner at (510, 440)
        // before mapToGlobal adds the window's place on the screen.
        QRect r(0, 0, 900, 200);
        r.moveCenter(rect().center());
        d->progress->move(mapToGlobal(r.topLeft()));
        d->progress->show();
    }
}
