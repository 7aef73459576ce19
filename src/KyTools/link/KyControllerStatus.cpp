#include "link/KyControllerCore.h"
#include "link/KyControllerPrivate.h"
#include "settings/KyConfigManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

namespace {

// Once a run: the first report with "setup" announces the lock password, and the first page
// report asks the media core to repeat its page.
bool firstLockPasswd = true;
bool firstPageReport = true;

struct TypeName
{
    const char *name;
    DeviceType type;
};
constexpr TypeName deviceTypes[] = {
    {"tolmera", Device_Tolmera},
    {"varosek", Device_Varosek},
    {"morvel", Device_Morvel},
    {"dabrune", Device_Dabrune},
    {"q52", Device_Q52},
};

DeviceType deviceTypeOf(const QString &text)
{
    for (const TypeName &row : deviceTypes) {
        if (text == QLatin1String(row.name))
            return row.type;
    }
    return Device_General;
}

KyCoreIPCDef::LiveState liveStateOf(const QString &text)
{
    static const QHash<QString, KyCoreIPCDef::LiveState> table{
        {"start", KyCoreIPCDef::Live_Start},
        {"stop", KyCoreIPCDef::Live_Stop},
        {"connect", KyCoreIPCDef::Live_Connect},
        {"disconnect", KyCoreIPCDef::Live_Disconnect},
    };
    return table.value(text, KyCoreIPCDef::Live_Stop);
}

KyCoreIPCDef::RecordState recordStateOf(const QString &text)
{
    static const QHash<QString, KyCoreIPCDef::RecordState> table{
        {"start", KyCoreIPCDef::Record_Start},
        {"pause", KyCoreIPCDef::Record_Pause},
        {"unpause", KyCoreIPCDef::Record_Unpause},
        {"willstop", KyCoreIPCDef::Record_WillStop},
        {"stop", KyCoreIPCDef::Record_Stop},
    };
    return table.value(text, KyCoreIPCDef::Record_Stop);
}

qlonglong toLongLong(const QJsonValue &value)
{
    return value.toVariant().toLongLong();
}

} // namespace

void KyController::setRoomInfo(const QJsonObject &room)
{
    d->room.roomInfo = room;
    emit sgnlRoomInfoChanged(room);
}

void KyController::parseManagerStatus(const QJsonObject &json)
{
    const QJsonObject data = json.value("data").toObject();
    if (data.contains("device"))
        parseStatusDevice(data.value("device").toObject());

    if (data.contains("device_network")) {
        const QJsonObject network = data.value("device_network").toObject();
        d->device.lanIp = network.value("ipLan").toString();
        d->device.lanMac = network.value("macLan").toString();
        KyConfigManager::instance()->setValue(KyConfig::Mac, d->device.lanMac);
        emit sgnlDeviceMacChanged(d->device.lanIp, d->device.lanMac);
    }

    if (data.contains("cloud_host")) {
        const QJsonObject host = data.value("cloud_host").toObject();
        qApp->setProperty("api_host", host.value("host_base").toString());
        qApp->setProperty("api_host_public", QVariant::fromValue(host.value("host_public").toArray()));
        qApp->setProperty("api_host_index", host.value("host_index").toInt());
        KyControllerCore::paramChanged(Page_Setting, KyCoreIPCDef::Param_PublicHost);
    }

    if (data.contains("room"))
        setRoomInfo(data.value("room").toObject());

    if (data.contains("setup")) {
        const QJsonObject setup = data.value("setup").toObject();
        d->room.adminPasswd = setup.value("adminPass").toString();
        if (d->room.adminPasswd.isEmpty())
            d->room.adminPasswd = KyConfigManager::instance()->builtIn(KyConfig::AdminPassword);
        d->room.cloudLockPasswd = setup.value("lockPass").toString();
        d->room.publicLive = setup.value("publicLive").toVariant().toInt() == 1;
        d->room.asrEnable = setup.value("aiStatus").toVariant().toInt() == 1;
        if (firstLockPasswd) {
            firstLockPasswd = false;
            emit sgnlLockPasswdChanged(d->room.cloudLockPasswd);
        }
        if (setup.contains("rec_list")) {
            QList<KyCoreIPCDef::SourceType> list;
            for (const QString &part : setup.value("rec_list").toString().split('|')) {
                KyCoreIPCDef::SourceType type;
                if (KyControllerCore::sourceOfViewName(part, type))
                    list.append(type);
            }
            emit sgnlDefaultRecordSourceChanged(list);
        }
    }

    if (data.contains("user")) {
        const QJsonObject user = data.value("user").toObject();
        if (user.contains("login")) {
            const bool login = user.value("login").toVariant().toBool();
            if (login) {
                qApp->setProperty("api_token_user", user.value("token").toString());
                d->room.isLogin = true;
                d->room.userInfo = user.value("info").toObject();
                d->room.userName = user.value("name").toString();
                if (d->room.userInfo.value("avatar").toString().isEmpty())
                    d->room.userIcon = QImage(QStringLiteral(":/images/neutral-avatar.png"));
                else
                    d->room.userIcon
                        = QImage::fromData(QByteArray::fromBase64(user.value("icon").toString().toLatin1()));
            } else {
                qApp->setProperty("api_token_user", QString());
                d->room.isLogin = false;
            }
            emit loginStateChanged(login);
        }
    }

    if (data.contains("page")) {
        const QJsonObject page = data.value("page").toObject();
        const auto type = PageType(page.value("type").toInt());
        KyControllerCore::setLastPageType(PageType(page.value("last_type").toInt()));
        emit sgnlCurrentPageChanged(type);
        if (type != KyControllerCore::curPageType()) {
            KyControllerCore::setCurPageType(type);
            emit sgnlPageChanged(type);
            if (firstPageReport)
                sendCommand(T_ZUDudo, "page", "repeat", false);
        }
        firstPageReport = false;
        emit sgnlCurPageName(d->room.pageNames[int(type)]);
    }

    if (data.contains("tab")) {
        const QJsonObject tab = data.value("tab").toObject();
        int index = tab.value("index").toInt();
        const QString app = tab.value("app").toString();
        const PageType page = KyControllerCore::curPageType();
        if (app.isEmpty() && (page == Page_VK || page == Page_VKActivityConf))
            index = 8;
        if (app != appId())
            KyControllerCore::paramTabChanged(page, index);
    }

    if (data.contains("class"))
        emit sgnlLiveInfoChanged(KyControllerCore::curPageType(), data.value("class").toObject());

    if (data.contains("live")) {
        const QJsonObject live = data.value("live").toObject();
        const auto page = PageType(live.value("page").toInt());
        if (live.contains("ask")) {
            if (live.value("ask").toString() == QLatin1String("show"))
                emit sgnlLiveDelayAsk(
                    page, true, toLongLong(live.value("askTime")), toLongLong(live.value("askDuration")));
            else
                emit sgnlLiveDelayAsk(page, false, 0, 0);
        } else {
            d->room.liveState = liveStateOf(live.value("state").toString());
            emit sgnlLiveStateChanged(page, d->room.liveState, toLongLong(live.value("startTime")));
        }
    }

    if (data.contains("record")) {
        const QJsonObject record = data.value("record").toObject();
        const auto page = PageType(record.value("page").toInt());
        d->room.recordState = recordStateOf(record.value("state").toString());
        emit sgnlRecordStateChanged(
            page, d->room.recordState, toLongLong(record.value("startTime")), toLongLong(record.value("duration")));
    }

    if (data.contains("channel")) {
        const QJsonObject channel = data.value("channel").toObject();
        for (int i = 0; i <= 5; ++i) {
            const QString key = QStringLiteral("Ch%1").arg(i);
            KyCoreIPCDef::SourceType type;
            if (channel.contains(key) && KyControllerCore::sourceOfChannelKey(key, type))
                d->device.channelNames[type] = channel.value(key).toString();
        }
        emit sgnlChannelNameChanged();
        QJsonObject names;
        for (auto it = d->device.channelNames.cbegin(); it != d->device.channelNames.cend(); ++it) {
            const QString key = KyControllerCore::channelKeyOfSource(it.key());
            if (!key.isEmpty())
                names.insert(key, it.value());
        }
        sendCommand(T_Manager, "channel", "translated_name", false, names);
    }

    if (data.contains("activity")) {
        const QJsonObject activity = data.value("activity").toObject();
        auto variantOf = [&activity](const char *key) { return activity.value(QLatin1String(key)).toVariant(); };
        qApp->setProperty("info_user_name", variantOf("UserName"));
        qApp->setProperty("info_user_id", activity.value("UserId").toString());
        qApp->setProperty("info_user_icon", activity.value("UserIcon").toString());
        qApp->setProperty("info_device_sn", variantOf("SN"));
        qApp->setProperty("info_device_name", variantOf("DeviceName"));
        qApp->setProperty("info_room_name", variantOf("RoomName"));
        qApp->setProperty("info_build_name", variantOf("BuildName"));
    }
}

void KyController::parseStatusDevice(const QJsonObject &device)
{
    d->device.deviceInfo = device;
    qApp->setProperty("api_device_sn", device.value("sn").toString());
    d->device.customModel = device.value("customModel").toInt();
    d->device.thirdService = device.value("thirdService").toInt();
    qApp->setProperty("device_model", device.value("model").toString());
    d->device.channelNames = d->device.trSourceNames;

    const DeviceType type = deviceTypeOf(device.value("type").toString());
    d->device.deviceType = type;
    switch (type) {
    case Device_Tolmera:
    case Device_Dabrune:
        ensureSimPopup();
        ensureWifiWidget();
        getSimState();
        getWifiState();
        getWifiList();
        getCameraControl();
        requestNetworkConfig();
        break;
    case Device_Morvel:
        d->device.channelNames = d->device.trSourceNamesAlt;
        ensureWifiWidget();
        if (!d->device.wifiRefreshTimer) {
            d->device.wifiRefreshTimer = new QTimer(this);
            d->device.wifiRefreshTimer->setSingleShot(true);
            d->device.wifiRefreshTimer->setInterval(2000);
            connect(d->device.wifiRefreshTimer, &QTimer::timeout, this, [this] {
                getWifiState();
                getWifiList();
            });
        }
        d->device.wifiRefreshTimer->start();
        break;
    default:
        break;
    }

    const int audio = device.value("audioType").toInt();
    d->device.audioType = (audio >= 1 && audio <= 3) ? audio : -1;
    emit sgnlDeviceTypeChanged(type);
    emit sgnlDeviceInfoChanged(device);
    emit sgnlDeviceScreenLocked(device.value("screenLock").toBool());
}
