#include "KyLogMask.h"
#include "link/KyControllerCore.h"
#include "link/KyControllerPrivate.h"
#include "link/KyMqttClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

namespace {

using T = KyController::MqttTarget;

// Requests without parameters: one row each, sent by one loop.
enum Request {
    Req_AIReportState,
    Req_ASRRole,
    Req_ASRType,
    Req_AllDirNames,
    Req_AutoTrashTime,
    Req_BindInfo,
    Req_DVDDevices,
    Req_DateTime,
    Req_FanState,
    Req_LocalLive,
    Req_Logo,
    Req_PrivateHost,
    Req_PublicLiveArgs,
    Req_Resource,
    Req_SchoolInfo,
    Req_SimState,
    Req_Status,
    Req_TenantId,
    Req_ThirdServiceData,
    Req_TimeZone,
    Req_Token,
    Req_WifiList,
    Req_WifiState,
    Req_NetworkConfig,
    Req_McuOnPower,
    Req_McuWol,
};

enum DataKind { NoData, EmptyObject };

struct RequestRow
{
    Request request;
    T target;
    const char *type;
    const char *cmd;
    bool appId;
    DataKind data;
};

constexpr RequestRow requestRows[] = {
    {Req_AIReportState, T::T_Manager, "ai_report", "get_state", true, NoData},
    {Req_ASRRole, T::T_Manager, "asr", "get_role", true, NoData},
    {Req_ASRType, T::T_Manager, "asr", "get_type", true, NoData},
    {Req_AllDirNames, T::T_Manager, "filesystem", "get_all_dir_names", true, NoData},
    {Req_AutoTrashTime, T::T_Manager, "recycle_bin", "get_auto_trash_time", true, NoData},
    {Req_BindInfo, T::T_Cloud, "bind_info", "get", true, NoData},
    {Req_DVDDevices, T::T_File, "dvd", "getDevices", true, NoData},
    {Req_DateTime, T::T_Tools, "datetime", "get", true, NoData},
    {Req_FanState, T::T_Tools, "fan", "get", true, NoData},
    {Req_LocalLive, T::T_Manager, "local_live", "get", true, NoData},
    {Req_Logo, T::T_Tools, "logo", "get", true, NoData},
    {Req_PrivateHost, T::T_Manager, "private_host", "get", true, NoData},
    {Req_PublicLiveArgs, T::T_Cloud, "public_live_args", "get", true, NoData},
    {Req_Resource, T::T_File, "resource", "get", true, NoData},
    {Req_SchoolInfo, T::T_Cloud, "school_info", "get", true, NoData},
    {Req_SimState, T::T_Tools, "sim", "stateRequest", false, EmptyObject},
    {Req_Status, T::T_Manager, "status", "get", true, NoData},
    {Req_TenantId, T::T_Cloud, "tenant_id", "get", true, NoData},
    {Req_ThirdServiceData, T::T_Cloud, "third_service_data", "get", true, NoData},
    {Req_TimeZone, T::T_Manager, "timezone", "get", true, NoData},
    {Req_Token, T::T_Cloud, "token", "get", true, NoData},
    {Req_WifiList, T::T_Tools, "wifi", "list", false, EmptyObject},
    {Req_WifiState, T::T_Tools, "wifi", "currentState", false, EmptyObject},
    {Req_NetworkConfig, T::T_Tools, "networkConfig", "get", false, EmptyObject},
    {Req_McuOnPower, T::T_Tools, "mcu", "get_on_power", false, NoData},
    {Req_McuWol, T::T_Tools, "mcu", "get_wol", false, NoData},
};

const RequestRow &rowOf(Request request)
{
    for (const RequestRow &row : requestRows) {
        if (row.request == request)
            return row;
    }
    Q_UNREACHABLE();
}

} // namespace

void KyController::sendCommand(
    MqttTarget target, const char *type, const char *cmd, bool withAppId, const QJsonValue &data)
{
    QJsonObject command{{"type", QLatin1String(type)}};
    if (cmd)
        command.insert("cmd", QLatin1String(cmd));
    if (withAppId)
        command.insert("appid", appId());
    if (!data.isUndefined())
        command.insert("data", data);
    publishTo(target, command);
}

#define KY_REQUEST(member, id)                                                                                         \
    void KyController::member()                                                                                        \
    {                                                                                                                  \
        const RequestRow &row = rowOf(id);                                                                             \
        sendCommand(row.target, row.type, row.cmd, row.appId,                                                          \
            row.data == EmptyObject ? QJsonValue(QJsonObject{}) : QJsonValue(QJsonValue::Undefined));                  \
    }

KY_REQUEST(getAIReportState, Req_AIReportState)
KY_REQUEST(getASRRole, Req_ASRRole)
KY_REQUEST(getASRType, Req_ASRType)
KY_REQUEST(getAllDirNames, Req_AllDirNames)
KY_REQUEST(getAutoTrashTime, Req_AutoTrashTime)
KY_REQUEST(getBindInfo, Req_BindInfo)
KY_REQUEST(getDVDDevices, Req_DVDDevices)
KY_REQUEST(getDateTime, Req_DateTime)
KY_REQUEST(getFanState, Req_FanState)
KY_REQUEST(getLocalLive, Req_LocalLive)
KY_REQUEST(getLogo, Req_Logo)
KY_REQUEST(getPrivateHost, Req_PrivateHost)
KY_REQUEST(getPublicLiveArgs, Req_PublicLiveArgs)
KY_REQUEST(getResource, Req_Resource)
KY_REQUEST(getSchoolInfo, Req_SchoolInfo)
KY_REQUEST(getSimState, Req_SimState)
KY_REQUEST(getStatus, Req_Status)
KY_REQUEST(getTenantId, Req_TenantId)
KY_REQUEST(getThirdServiceData, Req_ThirdServiceData)
KY_REQUEST(getTimeZone, Req_TimeZone)
KY_REQUEST(getToken, Req_Token)
KY_REQUEST(getWifiList, Req_WifiList)
KY_REQUEST(getWifiState, Req_WifiState)
KY_REQUEST(requestNetworkConfig, Req_NetworkConfig)

#undef KY_REQUEST

void KyController::getMCUConfig()
{
    for (Request id : {Req_McuOnPower, Req_McuWol}) {
        const RequestRow &row = rowOf(id);
        sendCommand(row.target, row.type, row.cmd, row.appId);
    }
}

void KyController::getCameraControl()
{
    sendCommand(T_Tools, "cameraControl", "request", false, QJsonObject{{"id", appId()}});
}

void KyController::checkOnlineUpdateSilent()
{
    sendCommand(T_Cloud, "update", "online", true, QJsonObject{{"func", "check_silent"}});
}

void KyController::cancelDeviceRemoteCtrl(const QString &cmd)
{
    sendCommand(T_Cloud, "device_remote_ctrl", "cancel", false, cmd);
}

void KyController::cancelLogin()
{
    sendCommand(T_Cloud, "user", "cancelLogin", false);
}

void KyController::cancelUpdate()
{
    sendCommand(T_Cloud, "update", "online", false, QJsonObject{{"func", "cancel"}});
}

void KyController::changeChannelName(KyCoreIPCDef::SourceType type, const QString &name)
{
    sendCommand(T_Manager, "channel", "set_name", false,
        QJsonObject{{"ch", KyControllerCore::channelKeyOfSource(type)}, {"name", name}});
}

void KyController::changePage(const PageType &page)
{
    qDebug() << "KyController::changePage last:" << KyControllerCore::curPageType() << "to:" << page;
    KyControllerCore::setLastPageType(KyControllerCore::curPageType());
    KyControllerCore::setCurPageType(page);
    sendCommand(T_ZUDudo, "page", "set", false, QJsonObject{{"type", int(page)}});
}

void KyController::checkUpdate(bool online)
{
    sendCommand(T_Cloud, "update", online ? "online" : "local", true, QJsonObject{{"func", "check"}});
}

void KyController::startUpdate(bool online)
{
    sendCommand(T_Cloud, "update", online ? "online" : "local", true, QJsonObject{{"func", "start"}});
}

void KyController::clearLocalBindInfo()
{
    sendCommand(T_Cloud, "bind_info", "clear_local", true);
}

void KyController::createLoginQRCode()
{
    sendCommand(T_Cloud, "user", "QRCode", false);
}

void KyController::deleteMaterialFiles(const QStringList &files)
{
    sendCommand(
        T_File, "file", "deleteMaterialFiles", false, QJsonObject{{"files", QJsonArray::fromStringList(files)}});
}

void KyController::enableMCUStartOnPower(bool on)
{
    sendCommand(T_Tools, "mcu", "set_on_power", false, QJsonObject{{"app", appId()}, {"on", on}});
}

void KyController::enableMCUWOL(bool on)
{
    sendCommand(T_Tools, "mcu", "set_wol", false, QJsonObject{{"app", appId()}, {"on", on}});
}

void KyController::login(const QString &account, const QString &passwd)
{
    sendCommand(T_Cloud, "user", "login", false, QJsonObject{{"account", account}, {"passwd", passwd}});
}

void KyController::logout()
{
    if (qApp->property("api_token_user").toString().isEmpty())
        return;
    sendCommand(T_Cloud, "user", "logout", false);
}

void KyController::restoreDefaultConfig(bool formatDisk, bool unbind)
{
    sendCommand(T_Tools, "restore_default_config", nullptr, false,
        QJsonObject{{"format_disk", formatDisk}, {"unbind", unbind}});
}

void KyController::sendPageName(const QJsonObject &data)
{
    sendCommand(T_Manager, "page_name", "update", false, data);
}

void KyController::setAIReportConfig(bool enable, bool live)
{
    sendCommand(
        T_Manager, "ai_report", "set_state", true, QJsonObject{{"enable", enable}, {"type", live ? "live" : "record"}});
}

void KyController::setASREnable(bool enable)
{
    publishTo(T_Tools, QJsonObject{{"type", "asr"}, {"cmd", "set"}, {"enable", enable}});
}

void KyController::setASROffline(bool offline)
{
    sendCommand(T_Manager, "asr", "set_type_offline", true, offline);
}

void KyController::setASRRoleEnable(bool enable)
{
    sendCommand(T_Manager, "asr", "set_role_enable", true, enable);
}

void KyController::setAutoTrashTime(int day)
{
    sendCommand(T_Manager, "recycle_bin", "set_auto_trash_time", true, day);
}

void KyController::setCameraControl(const int &sensitive, const int &setIndex, const int &callIndex, const bool &alt)
{
    // The flag travels as a number: other control surfaces read it as one, and a bool reads 0 there.
    sendCommand(T_Tools, "cameraControl", "set", false,
        QJsonObject{{"id", appId()}, {"sensitive", sensitive}, {"setIndex", setIndex}, {"callIndex", callIndex},
            {"alt", alt ? 1 : 0}});
}

void KyController::setDeviceCustomInfo(const QJsonObject &info)
{
    for (const char *key : {"modelHuman", "luboVersion", "customModel", "thirdService"}) {
        if (info.contains(QLatin1String(key)))
            d->device.deviceInfo.insert(QLatin1String(key), info.value(QLatin1String(key)));
    }
    sendCommand(T_Manager, "device_custom", "set", true, info);
    qDebug() << "KyController::setDeviceCustomInfo" << KyLogMask::text(info);
}

void KyController::setDeviceLanguage(const QString &language)
{
    sendCommand(T_Manager, "language", "set", false, language);
}

void KyController::setFanState(int value)
{
    sendCommand(T_Tools, "fan", "set", true, value);
}

void KyController::setLiveDelay(const QString &liveId, const int &duration)
{
    sendCommand(T_Cloud, "live", "delay", false, QJsonObject{{"duration", duration}, {"liveId", liveId}});
}

void KyController::setLocalLive(bool enable, const QJsonArray &info, bool enableCloud, bool autoStart)
{
    sendCommand(T_Manager, "local_live", "set", false,
        QJsonObject{{"enable", enable}, {"enable_cloud", enableCloud}, {"auto_start", autoStart}, {"info", info}});
}

void KyController::setPrivateHost(bool enable, const QString &host)
{
    sendCommand(T_Manager, "private_host", "set", false, QJsonObject{{"enable", enable}, {"host", host}});
}

void KyController::setPublicHostIndex(int index)
{
    sendCommand(T_Manager, "public_host", "set_index", false, index);
}

void KyController::setPublicLiveArg(const QString &resolution)
{
    sendCommand(T_Cloud, "public_live_args", "set", false, QJsonObject{{"resolution", resolution}});
}

void KyController::setSelectSourceType(const KyCoreIPCDef::SourceType &type, const PageType &page)
{
    sendCommand(T_Tools, "sourceType", "set", false,
        QJsonObject{{"id", appId()}, {"sourceType", int(type)}, {"pageType", int(page)}});
}

void KyController::setTimeZone(const QString &zone)
{
    publishTo(T_Manager, QJsonObject{{"type", "timezone"}, {"cmd", "set"}, {"current", zone}, {"appid", appId()}});
}

void KyController::enableAiAudio(bool on)
{
    qDebug() << "KyController::enableAiAudio" << on;
    d->tools.aiAudioEnable = on;
    if (on)
        d->tools.aiAudioSince = QDateTime::currentMSecsSinceEpoch();
}

void KyController::enableAudioPCM(bool on)
{
    qDebug() << "KyController::enableAudioPCM" << on;
    d->mqttClient->subscribePCM(on);
}

void KyController::configLanguage(QObject *object, const bool &chinese, const bool &canChange)
{
    if (!object)
        return;
    object->setProperty("defaultLanguage", chinese ? "zh_CN" : "en_US");
    object->setProperty("canChangeLanguage", canChange);
}
