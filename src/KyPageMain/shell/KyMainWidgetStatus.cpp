/*
 * Holds the window's reactions to the lock state, the status icons and the login. The lock layer
 * is the second page of d->outer, and the index shown there is itself the lock state that isLocked
 * reads. Clicks on the icons open small dialogs or pass through the controller. Login runs through
 * one dialog kept in d->loginDialog, while its results arrive separately through the controller's
 * sgnlLoginInfo and are matched to whatever dialog is open at that time.
 */
#include "core/KyCoreIPC.h"
#include "dialogs/KyLanInfoWidget.h"
#include "dialogs/KyPageBlockDialog.h"
#include "dialogs/KyScreenLockLayer.h"
#include "home/KyPageMain.h"
#include "link/KyController.h"
#include "overlays/KyOverlayHost.h"
#include "scaling/KyScaling.h"
#include "shell/KyLoginDlg.h"
#include "shell/KyMainWidgetPrivate.h"
#include "shell/KyPageSetting.h"

#include <QApplication>
#include <QJsonArray>
#include <QScreen>
#include <QStackedWidget>
#include <QtDebug>

void KyMainWidget::connectScreenLock()
{
    KyController *c = KyController::instance();
    d->lock = new KyScreenLockLayer;
    // lockShown and isLocked both count on the layer having index 1, so d->outer has to hold
    // exactly one widget when this runs. The stack also becomes the layer's parent and owns it.
    d->outer->addWidget(d->lock);
    auto lockShown = [this](bool shown) { d->outer->setCurrentIndex(shown ? 1 : 0); };
    connect(c, &KyController::sgnlDeviceScreenLocked, this, lockShown);
    // A change of password moves the lock too: setting one locks the window, clearing it unlocks.
    connect(c, &KyController::sgnlLockPasswdChanged, this,
        [lockShown](const QString &passwd) { lockShown(!passwd.isEmpty()); });
    connect(c, &KyController::sgnlScreenLockChanged, this, [lockShown](bool isLock) {
        if (isLock) {
            // Without a password a lock request is ignored.
            if (!KyController::instance()->lockPasswd().isEmpty())
                lockShown(true);
            return;
        }
        // A mask still open from before the lock is closed before the normal pages come back.
        KyController::instance()->closeMaskLayer(false);
        lockShown(false);
    });
    connect(c, &KyController::sigScreenDisplayChanged, d->lock, &KyScreenLockLayer::clearInput);
    connect(c, &KyController::sgnlDeviceTypeChanged, this,
        [this](DeviceType type) { d->lock->setScreenOffVisible(type == Device_Tolmera || type == Device_General); });
    connect(d->lock, &KyScreenLockLayer::sigScreenOff, c, [c] { c->setScreenDisplay(false, true); });
    connect(d->lock, &KyScreenLockLayer::sigCheckPassword, this, &KyMainWidget::checkPin);
}

KyScreenLockLayer *KyMainWidget::screenLockLayer() const
{
    return d->lock;
}

bool KyMainWidget::isLocked() const
{
    return d->outer->currentIndex() == 1;
}

void KyMainWidget::checkPin(const QString &pin)
{
    KyController *c = KyController::instance();
    const QString passwd = c->lockPasswd();
    // With no password set, whatever was typed unlocks. The page is not switched here; it follows
    // the controller's signals connected in connectScreenLock.
    if (passwd.isEmpty() || passwd == pin) {
        c->screenUnlock(true, false);
        d->lock->clearInput();
    } else if (pin.size() == 6) {
        // A wrong entry is thrown away once it has six characters; a shorter one such as "12" is
        // left in place so that typing can go on.
        d->lock->clearInput();
        d->lock->resetTip();
    }
}

void KyMainWidget::onWifiClicked(QPoint)
{
    KyController::instance()->showWifiWidget();
}

void KyMainWidget::onSimClicked()
{
    KyController::instance()->showSimWidget(true);
}

void KyMainWidget::onUDiskClicked()
{
    Q_EMIT KyController::instance()->sgnlShowUDiskList();
}

void KyMainWidget::onUpdateList()
{
    KyController *c = KyController::instance();
    // The permanent list is requested for Ac_None alone, today's list in either case.
    if (KyCoreIPC::instance()->currentAcProtocol() == KyCoreIPCDef::Ac_None)
        c->cloudHttpRequest(QStringLiteral("forever_list"), {}, true);
    c->cloudHttpRequest(QStringLiteral("today_list"), {}, true);
}

void KyMainWidget::onEthClicked()
{
    QString ip;
    // Stops at the first card named eth0; when there is none the dialog gets an empty address.
    for (const QJsonValue &card : KyController::instance()->getNetworkCardInfo()) {
        if (card.toObject().value(QLatin1String("name")).toString() == QLatin1String("eth0")) {
            ip = card.toObject().value(QLatin1String("ip")).toString();
            break;
        }
    }
    auto *lan = new KyLanInfoWidget(this);
    lan->setIpAddress(ip);
    QScreen *screen = QGuiApplication::screenAt(geometry().center());
    QRect r = lan->geometry();
    // screenAt returns null when the window's centre lies on no screen, and the dialog is then
    // centred on the window.
    r.moveCenter(screen ? screen->geometry().center() : geometry().center());
    lan->move(r.topLeft());
    KyController::instance()->showMaskLayer({}, lan, true);
    lan->show();
    // The mask is tied to the dialog's destruction, so hiding the dialog does not lift it.
    connect(lan, &QObject::destroyed, this, [] { KyController::instance()->closeMaskLayer(false); });
    connect(lan, &KyLanInfoWidget::sigNetworkConfig, this, [this] {
        changePage(Page_Setting, {}, true);
        if (auto *setting = qobject_cast<KyPageSetting *>(page(Page_Setting)))
            setting->switchToAdvancePage(KyPageSetting::AP_Network);
    });
}

void KyMainWidget::onLoginClicked(QPoint pos)
{
    KyController *c = KyController::instance();
    if (c->isLogin()) {
        KyPageBlockDialog dialog(this);
        dialog.setText(QObject::tr("Are you sure you want to log out?"), QString());
        dialog.setButtonText(QObject::tr("cancel"), QObject::tr("yes"));
        if (KyMasked::confirmed(&dialog))
            c->logout();
        return;
    }
    const double s = qApp->property("appScale").toDouble();
    QRect r(0, 0, int(462 * s), int(485 * s));
    // The dialog's right edge is placed at the click and its top 12 below: at scale 1 a click at
    // 1800,40 gives a top left corner of 1339,52.
    r.moveTopRight(QPoint(pos.x(), pos.y() + 12));
    showLoginDialog(r.topLeft());
}

void KyMainWidget::showLoginDialog(QPoint globalTopLeft)
{
    KyController *c = KyController::instance();
    auto *dialog = new KyLoginDlg(d->stack);
    d->loginDialog = dialog;
    dialog->setModal(false);
    connect(dialog, &KyLoginDlg::loginResult, this, [](bool ok) {
        KyController *controller = KyController::instance();
        if (ok)
            controller->closeMaskLayer(false);
        controller->showToast(ok ? QObject::tr("login success") : QObject::tr("login failure"));
    });
    connect(dialog, &QDialog::rejected, c, [c] { c->closeMaskLayer(false); });
    // The controller outlives the dialogs, so it is connected once; a connection for each opened
    // dialog would run onLoginInfo several times per message.
    if (!d->loginReportsConnected) {
        d->loginReportsConnected = true;
        connect(c, &KyController::sgnlLoginInfo, this, &KyMainWidget::onLoginInfo);
    }
    c->showMaskLayer({}, dialog, false);
    dialog->move(globalTopLeft);
    dialog->show();
    dialog->raise();
}

void KyMainWidget::onLoginInfo(const QJsonObject &json)
{
    const QString cmd = json.value(QLatin1String("cmd")).toString();
    const QJsonObject data = json.value(QLatin1String("data")).toObject();
    if (cmd == QLatin1String("loginStatus")) {
        if (data.value(QLatin1String("result")).toBool()) {
            // The pointer is null once the dialog has been deleted, and a late success then passes
            // without effect. A failed login leaves the dialog open and shows the message it came
            // with.
            if (d->loginDialog) {
                Q_EMIT d->loginDialog->loginResult(true);
                d->loginDialog->close();
            }
        } else {
            KyController::instance()->showToast(data.value(QLatin1String("loginMsg")).toString());
        }
    } else if (cmd == QLatin1String("QRCode") && d->loginDialog) {
        d->loginDialog->showQRCode(data.value(QLatin1String("qrId")).toString());
    }
}
