#include "KyApplianceTime.h"
#include "link/KyControllerCore.h"
#include "link/KyControllerPrivate.h"
#include "settings/KyConfigManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <chrono>

namespace {
// Process-wide: the screen is off. False when the program starts.
bool screenOffFlag = false;
} // namespace

qint64 KyController::steadySeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

void KyController::resetClock()
{
    d->clock.deviceEpoch = QDateTime::currentSecsSinceEpoch();
    d->clock.deviceEpochArrival = steadySeconds();
    emit sgnlDatetimeUpdate(currentSecsSinceEpoch());
}

qint64 KyController::currentSecsSinceEpoch() const
{
    return d->clock.deviceEpoch + steadySeconds() - d->clock.deviceEpochArrival;
}

QDateTime KyController::currentDateTime() const
{
    return KyApplianceTime::fromSecsSinceEpoch(currentSecsSinceEpoch());
}

void KyController::setDeviceDateTime(const qint64 &secs)
{
    d->clock.deviceEpoch = secs;
    d->clock.deviceEpochArrival = steadySeconds();
    emit sgnlDatetimeUpdate(currentSecsSinceEpoch());
}

void KyController::updateDateTime()
{
    emit sgnlDatetimeUpdate(currentSecsSinceEpoch());
}

const QVector<int> &KyController::autoOffScreenTimeList()
{
    static const QVector<int> list{1, 5, 10, 15, 35, 45, 60, 120, -1};
    return list;
}

int KyController::autoOffScreenTime() const
{
    return KyConfigManager::instance()->value(KyConfig::AutoOffScreen).toInt();
}

void KyController::setAutoOffScreenTime(int minutes)
{
    qDebug() << "KyController::setAutoOffScreenTime" << minutes;
    KyConfigManager::instance()->setValue(KyConfig::AutoOffScreen, minutes);
    if (!d->clock.autoOffScreenTimer)
        return;
    if (d->clock.autoOffScreenTimer->isActive())
        d->clock.autoOffScreenTimer->stop();
    d->clock.autoOffScreenTimer->setInterval(minutes * 60000);
}

void KyController::checkAutoOffScreen()
{
    const auto live = d->room.liveState;
    const auto record = d->room.recordState;
    const PageType page = KyControllerCore::curPageType();
    const bool living = live != KyCoreIPCDef::Live_Stop;
    const bool recording = record != KyCoreIPCDef::Record_Stop;
    const bool busyPage = page == Page_Remote || page == Page_Call || page == Page_CallVideo;
    qDebug() << "KyController::checkAutoOffScreen" << live << record << page << living << recording << busyPage;
    if (living || recording || busyPage) {
        qDebug() << "No lock screen.";
        return;
    }
    switch (d->device.deviceType) {
    case Device_Morvel:
        kySleep();
        break;
    case Device_Varosek:
        break;
    default:
        if (!screenOffFlag)
            offScreen();
        break;
    }
}

void KyController::kySleep()
{
    d->clock.screenOff = true;
    KyControllerCore::enablePOE(0, false);
    sendCommand(T_Tools, "hdmi", "close", false);
}

void KyController::offScreen()
{
    const DeviceType type = d->device.deviceType;
    if (type == Device_Tolmera || type == Device_General || type == Device_Dabrune) {
        setScreenDisplay(false, true);
        screenLock(true);
    }
}

void KyController::setScreenDisplay(const bool &display, const bool &second)
{
    qDebug() << "KyController::setScreenDisplay" << display << second;
    screenOffFlag = !display;
    emit sigScreenDisplayChanged(display);
}

bool KyController::isScreenOff()
{
    return screenOffFlag;
}

void KyController::screenLock(const bool &send)
{
    if (send)
        sendMqtt(T_Tools, QJsonObject{{"type", "screen"}, {"cmd", "lock"}, {"appid", appId()}}, AtMostOnce);
    emit sgnlScreenLockChanged(true);
}

void KyController::screenUnlock(const bool &send, bool force)
{
    Q_UNUSED(force)
    emit sgnlScreenLockChanged(false);
    if (send)
        sendMqtt(T_Tools, QJsonObject{{"type", "screen"}, {"cmd", "unlock"}, {"appid", appId()}}, AtMostOnce);
}

QString KyController::lockPasswd() const
{
    return d->room.cloudLockPasswd;
}

void KyController::setBrightness(int value)
{
    sendCommand(T_Tools, "screen", "brightness", false, QJsonObject{{"value", value}});
}
