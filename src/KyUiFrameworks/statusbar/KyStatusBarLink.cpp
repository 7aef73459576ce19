/*
 * Connects the controller's state signals to the static setters of the button classes. No
 * connection holds a pointer to a button, so buttons may come and go while the links stay.
 */
#include "statusbar/KyStatusBarLink.h"

#include "link/KyController.h"
#include "statusbar/KyBatteryTipButton.h"
#include "statusbar/KyNetworkTipButton.h"
#include "statusbar/KyStatusTipButtons.h"

namespace KyStatusBarLink {

// The controller is sender and context at once: the connections end with it, and the lambdas run
// in its thread, which must be the GUI thread because the setters touch widgets. A second call
// would connect everything again and run each setter twice per signal.
void follow(KyController *c)
{
    QObject::connect(c, &KyController::sgnlCpuLoad, c, [](int percent) { KyCpuTipButton::setCpuUsage(percent); });
    QObject::connect(c, &KyController::sgnlDiskInfo, c,
        [](bool ready, bool online, bool formatting, qint64 freeBytes, qint64 totalBytes) {
            KyDiskUseTipButton::setDiskInfo(ready, online, formatting, freeBytes, totalBytes);
        });
    QObject::connect(c, &KyController::sgnlBatteryState, c, [](int level, bool adapter) {
        KyBatteryTipButton::setBatteryLevel(level);
        KyBatteryTipButton::setAdapterConnected(adapter);
    });
    QObject::connect(
        c, &KyController::sgnlLanStateChanged, c, [](bool up) { KyNetworkTipButton::setEthConnected(up); });
    QObject::connect(
        c, &KyController::sgnlWlanStateChanged, c, [](int state) { KyNetworkTipButton::setWifiState(state); });
    QObject::connect(
        c, &KyController::sgnlWlanSignalLevel, c, [](int signal) { KyNetworkTipButton::setWifiSignal(signal); });
    QObject::connect(
        c, &KyController::sgnlSimStateChanged, c, [](int state) { KyNetworkTipButton::setSimState(state); });
    QObject::connect(
        c, &KyController::sgnlSimSignalLevel, c, [](int level) { KyNetworkTipButton::setSimLevel(level); });
    QObject::connect(
        c, &KyController::sgnlDatetimeUpdate, c, [](qlonglong secs) { KyDateTimeTipButton::setDateTime(secs); });
}

} // namespace KyStatusBarLink
