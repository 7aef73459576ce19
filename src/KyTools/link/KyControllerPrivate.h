#pragma once

#include "KyBuildSettings.h"
#include "link/KyController.h"
#include "settings/KyConfigManager.h"

#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

class QNetworkAccessManager;
class QTimer;

// The controller's state, one struct a theme. Each struct's reset() restores what a new join
// must not inherit; the fields named "kept" survive it.

struct KyLinkState
{
    bool online = false;
    // Bumped on every join and leave: a device-information answer of an older join is dropped.
    quint64 generation = 0;
    QPointer<QNetworkReply> deviceInfoReply;
    // Repeats "gui_online" until the appliance answers (kept).
    QTimer *announceTimer = nullptr;
    void reset() { online = false; }
};

struct KyClockState
{
    qint64 deviceEpoch = 0;
    qint64 deviceEpochArrival = 0;
    bool screenOff = false;
    bool useLocalLock = false;
    bool localLockEnable = false;
    QString localLockPasswd;
    QTimer *clockTimer = nullptr;         // kept
    QTimer *autoOffScreenTimer = nullptr; // kept
    void reset()
    {
        screenOff = false;
        useLocalLock = false;
        localLockEnable = false;
        localLockPasswd.clear();
    }
};

struct KyDeviceState
{
    DeviceType deviceType = Device_General;
    int audioType = -1;
    QJsonObject deviceInfo;
    int customModel = 0;
    int thirdService = 0; // kept
    QString lanIp;
    QString lanMac;
    int fanState = -1;
    bool mcuStartOnPower = false;
    bool mcuWol = false;
    QJsonArray networkCards;
    SourceNameTable channelNames;       // kept
    SourceNameTable trSourceNames;      // kept
    SourceNameTable trSourceNamesAlt;   // kept
    QTimer *wifiRefreshTimer = nullptr; // kept; the delayed Wi-Fi refresh of device type 3
    void reset()
    {
        deviceType = Device_General;
        audioType = -1;
        deviceInfo = {};
        customModel = 0;
        lanIp.clear();
        lanMac.clear();
        fanState = -1;
        mcuStartOnPower = false;
        mcuWol = false;
        networkCards = {};
    }
};

struct KyRoomState
{
    bool isLogin = false;
    QImage userIcon;
    QString userName;
    QJsonObject userInfo;
    QJsonObject roomInfo;
    KyCoreIPCDef::LiveState liveState = KyCoreIPCDef::Live_Stop;
    KyCoreIPCDef::RecordState recordState = KyCoreIPCDef::Record_Stop;
    QString adminPasswd = KyConfigManager::instance()->builtIn(KyConfig::AdminPassword);
    QString cloudLockPasswd;
    bool publicLive = false;
    bool asrEnable = false;
    QHash<int, QString> pageNames;
    void reset() { *this = KyRoomState{}; }
};

struct KyManagerState
{
    int liveMode = 1;
    QJsonArray localLiveInfo;
    bool localLiveAutoStart = false;
    QString privateHost;
    bool privateHostEnable = false;
    QStringList allDirNames;
    int autoTrashTime = 7;
    bool aiReportEnable = false;
    bool aiReportLive = true;
    bool asrOffline = true;
    bool asrRoleEnable = true;
    void reset() { *this = KyManagerState{}; }
};

struct KyCloudState
{
    QJsonArray gradeList;
    QJsonArray subjectList;
    QJsonObject bindInfo;
    QJsonArray publicLiveArgs;
    QHash<int, QJsonObject> thirdServiceData;
    void reset() { *this = KyCloudState{}; }
};

struct KyToolsState
{
    QJsonObject resourceInfo;
    bool aiAudioEnable = false;
    qint64 aiAudioSince = 0;
    bool aiAudioZQEnable = false;
    qint64 aiAudioZQSince = 0;
    void reset() { *this = KyToolsState{}; }
};

struct KyTransferState
{
    QStringList resourceQueue;
    int resourceDownloading = 0;
    // Downloads of an older join carry an older generation: they write nothing and do not
    // touch the count.
    quint64 resourceGeneration = 0;
    // In flight, so that leaving the appliance stops them instead of letting them reach it late.
    QList<QPointer<QNetworkReply>> resourceReplies;
    // Local paths this instance asked the manager to export to; only these are written.
    QSet<QString> pendingExports;
    void reset()
    {
        resourceQueue.clear();
        resourceDownloading = 0;
        ++resourceGeneration;
        // After the generation moved on: an aborted download ends as one of a former join.
        for (const QPointer<QNetworkReply> &reply : std::exchange(resourceReplies, {})) {
            if (reply)
                reply->abort();
        }
    }
};

struct KyOverlayState
{
    KyControllerUi *ui = nullptr;
    QWidget *mainWidget = nullptr;
};

struct KyControllerPrivate
{
    KyMqttClient *mqttClient = nullptr;
    KyOverlayState overlay;
    KyLinkState link;
    KyClockState clock;
    KyDeviceState device;
    KyRoomState room;
    KyManagerState manager;
    KyCloudState cloud;
    KyToolsState tools;
    KyTransferState transfer;

    void reset()
    {
        link.reset();
        clock.reset();
        device.reset();
        room.reset();
        manager.reset();
        cloud.reset();
        tools.reset();
        transfer.reset();
    }
};
