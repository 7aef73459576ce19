/*
 * Runs the link to one appliance at a time: start-up, joining, leaving and routing what arrives. A
 * join stores the host, clears the old state, asks for the device information over HTTP and then
 * connects to the broker, with or without a usable answer. Connected is not yet online: the panel
 * announces itself with gui_online and goes online when guitools_online comes back, which also
 * triggers the request for the full state. link.generation rises with each leave, so late replies
 * of an earlier join are recognised. Messages are routed by target first, then by type.
 */
#include "KyLogMask.h"
#include "link/KyControllerCore.h"
#include "link/KyControllerPrivate.h"
#include "link/KyMqttClient.h"
#include "settings/KyConfigManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUuid>

namespace {

// A panel on the bus that is not answered announces itself again this often.
constexpr int announceRepeatMs = 5000;

// The position is the MqttTarget value: targetOf() casts the index to the enum and targetName()
// goes the other way. A new name therefore has to stand where its enum value points.
constexpr const char *targetNames[] = {"zududo", "cloud", "file", "tools", "manager", "error"};

// Leaves target untouched when it returns false, so the caller must check the result before using
// it.
bool targetOf(const QString &name, KyController::MqttTarget &target)
{
    for (int i = 0; i < int(std::size(targetNames)); ++i) {
        if (name == QLatin1String(targetNames[i])) {
            target = KyController::MqttTarget(i);
            return true;
        }
    }
    return false;
}

// Keeps the setting, which init() reads at the next start, and the two properties used by the
// running program in step. Resource downloads take "device_ip", the broker connection
// "device_mqtt_host".
void storeHost(const QString &host)
{
    KyConfigManager::instance()->setValue(KyConfig::MqttHost, host);
    qApp->setProperty("device_mqtt_host", host);
    qApp->setProperty("device_ip", host);
}

} // namespace

// Built at the first call and not deleted here, so no destructor runs among the statics after the
// application object has gone.
KyController *KyController::instance()
{
    static KyController *controller = new KyController;
    return controller;
}

KyController::KyController() : d(std::make_unique<KyControllerPrivate>())
{
    // Registration lets these types travel through queued connections, where the arguments are
    // stored until delivery.
    qRegisterMetaType<KyController::MqttTarget>("KyController::MqttTarget");
    qRegisterMetaType<DeviceType>("DeviceType");
    qRegisterMetaType<WifiData>("WifiData");
    d->clock.clockTimer = new QTimer(this);
    d->clock.clockTimer->setInterval(1000);
    connect(d->clock.clockTimer, &QTimer::timeout, this, &KyController::updateDateTime);
    d->mqttClient = new KyMqttClient(this);
    // The announcement or its answer can be lost, e.g. when the panel is back on a restarted
    // broker before the appliance's own services are; without an answer it never goes online.
    d->link.announceTimer = new QTimer(this);
    d->link.announceTimer->setInterval(announceRepeatMs);
    connect(d->link.announceTimer, &QTimer::timeout, this, [this] {
        // The timer ends itself once there is nothing to repeat; onLinkStateChanged() starts it
        // again at the next connection.
        if (d->link.online || !d->mqttClient->isConnected()) {
            d->link.announceTimer->stop();
            return;
        }
        qDebug() << "KyController: no answer yet, announcing again";
        sendCommand(T_Tools, "device", "gui_online", true);
    });
}

// Meant to run once, after the application object exists: the side message connection is not a
// unique one, so a second call would deliver those messages twice.
void KyController::init()
{
    qApp->setProperty("app_timezone", QStringLiteral("Asia/Shanghai"));
    // A fresh id for each run. Commands carry it as "appid", and parseDevice() compares it to tell
    // answers to this panel from answers to others.
    qApp->setProperty("appgui_id", QUuid::createUuid().toString(QUuid::WithoutBraces));

    const QString host = KyConfigManager::instance()->value(KyConfig::MqttHost).toString();
    const int port = KyConfigManager::instance()->value(KyConfig::MqttPort).toInt();
    d->device.lanMac = KyConfigManager::instance()->value(KyConfig::Mac).toString();
    if (!d->device.lanMac.isEmpty())
        emit sgnlDeviceMacChanged(host, d->device.lanMac);

    qApp->setProperty("device_mqtt_host", host);
    qApp->setProperty("device_mqtt_port", port);
    qApp->setProperty("device_ip", host);

    d->mqttClient->init();
    connect(d->mqttClient, &KyMqttClient::dataRecv, this, &KyController::onMqttDataRecv, Qt::UniqueConnection);
    connect(
        d->mqttClient, &KyMqttClient::stateChanged, this,
        [this](KyMqttConnection::State state) { onLinkStateChanged(state); }, Qt::UniqueConnection);
    connect(d->mqttClient, &KyMqttClient::sideMessage, this,
        [this](KyMqttClient::SideTopic topic, const QJsonObject &json) { onSideMessage(topic, json); });
    connect(d->mqttClient, &KyMqttClient::pcmReceived, this, &KyControllerCore::soundInPCM);

    d->clock.clockTimer->start();
    emit sgnlPlayerInit();
    qDebug() << "KyController::init"
             << "app id:" << appId();
    resetClock();

    if (!d->clock.autoOffScreenTimer) {
        d->clock.autoOffScreenTimer = new QTimer(this);
        d->clock.autoOffScreenTimer->setSingleShot(true);
        connect(d->clock.autoOffScreenTimer, &QTimer::timeout, this, &KyController::checkAutoOffScreen);
    }
    qDebug() << "KyController::initAutoOffScreen" << autoOffScreenTime();
    // The setting is in minutes: 5 gives 5 * 60000 = 300000 ms. This sets the interval and does
    // not start the timer.
    d->clock.autoOffScreenTimer->setInterval(autoOffScreenTime() * 60000);

    KyControllerCore::init();
}

void KyController::resetState()
{
    d->reset();
    resetClock();
}

// Shared by setDeviceIP() and disconnectDevice(). It ends the connection, makes pending replies
// outdated and clears the state, in this order.
void KyController::leaveCurrent()
{
    // Always, connected or not: a reconnect timer or the credentials of the previous appliance
    // must not outlive it, and its late device information must not be applied.
    d->mqttClient->disconnectFromHost();
    // Raised before the abort below, so whatever finishes from here on, the aborted request
    // included, counts as part of an earlier join.
    ++d->link.generation;
    if (d->link.deviceInfoReply)
        d->link.deviceInfoReply->abort();
    // Read before the state is reset, while the signals go out after it, so their slots find the
    // cleared values. If the disconnect above was already reported through onLinkStateChanged(),
    // this is false and nothing is signalled twice.
    const bool wasOnline = d->link.online;
    resetState();
    if (wasOnline) {
        emit sgnlMqttStateChanged(false);
        emit sgnlDeviceOnlineChanged(false);
    }
}

// Naming the host that is already connected does nothing; the same host without a connection
// starts a complete new join.
void KyController::setDeviceIP(const QString &ip)
{
    qDebug() << "KyController::setDeviceIP" << ip;
    if (d->mqttClient->isConnected() && d->mqttClient->hostName() == ip) {
        qDebug() << "ip is same:" << ip;
        return;
    }
    storeHost(ip);
    leaveCurrent();
    // Taken after leaveCurrent() has raised the number. Taken earlier, this join's own reply would
    // look outdated and the connection would never be made.
    const quint64 generation = d->link.generation;

    auto *manager = new QNetworkAccessManager(this);
    manager->setTransferTimeout(deviceInfoTimeoutMs);
    QNetworkRequest request(QUrl(QStringLiteral("http://%1:%2/deviceinfo").arg(ip).arg(KyBuild::deviceInfoPort)));
    QNetworkReply *reply = manager->get(request);
    connect(reply, &QObject::destroyed, manager, &QObject::deleteLater);
    reply->setReadBufferSize(deviceInfoMaxBytes + 1); // a longer answer is not taken in whole
    // Either limit ends the request as a failure, and the join goes on without the answer.
    auto *deadline = new QTimer(reply);
    // The transfer timeout above starts anew whenever bytes arrive, so a slow trickle could go on
    // for long; this timer limits the request as a whole. The reply is its parent, so it goes with
    // it.
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [reply] {
        qWarning() << "KyController: device information not complete in time";
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    deadline->start(deviceInfoDeadlineMs);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // total is -1 while the length is unknown and passes here; the bytes received then decide.
        if (received <= deviceInfoMaxBytes && total <= deviceInfoMaxBytes)
            return;
        qWarning() << "KyController: device information too large:" << qMax(received, total);
        reply->abort();
    });
    d->link.deviceInfoReply = reply;
    // Queued because abort() emits finished before it returns. This way leaveCurrent() completes
    // its reset first and the handler runs later, from the event loop.
    connect(
        reply, &QNetworkReply::finished, this,
        [this, reply, ip, generation] { onDeviceInfoReply(reply, ip, generation); }, Qt::QueuedConnection);
}

// For the current join each outcome leads to connectToHost(): a good answer supplies the user and
// password first, and a bad one is logged.
void KyController::onDeviceInfoReply(QNetworkReply *reply, const QString &ip, quint64 generation)
{
    reply->deleteLater();
    if (generation != d->link.generation) {
        qDebug() << "KyController: device information of a former join dropped:" << ip;
        return;
    }
    d->link.deviceInfoReply = nullptr;
    // An answer that arrives whole at once is finished before any progress could stop it.
    const QByteArray text = reply->read(deviceInfoMaxBytes + 1);
    // The one byte read beyond the limit shows that there was more: with a limit of 1000, an
    // answer of 1000 bytes passes and one of 5000 yields 1001 and is refused.
    if (text.size() > deviceInfoMaxBytes) {
        qWarning() << "KyController: device information too large, not read";
    } else if (reply->error() == QNetworkReply::NoError) {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
        const QJsonObject body = doc.object();
        // A JSON array parses without an error but has no fields to read, so it is turned away
        // here as well.
        if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
            qWarning() << "KyController: device information is not JSON:" << parseError.errorString();
        } else if (body.value("code").toInt() == 0) {
            const QJsonObject data = body.value("data").toObject();
            qDebug() << "KyController: device information" << KyLogMask::text(data);
            // Has to precede connectToHost() below, so that the credentials are in place when the
            // connection is opened.
            d->mqttClient->setUserPassword(data.value("mqttUser").toString(), data.value("mqttPasswd").toString());
            emit sgnlCheckVersion(data, ip);
        } else {
            qWarning() << "KyController: device information code" << body.value("code").toInt();
        }
    } else {
        qWarning() << "KyController: device information failed:" << reply->errorString();
    }
    d->mqttClient->connectToHost(
        qApp->property("device_mqtt_host").toString(), qApp->property("device_mqtt_port").toInt());
    emit sgnlChangeMqtt();
}

void KyController::disconnectDevice()
{
    qDebug() << "KyController::disconnectDevice";
    // The loopback address replaces the former appliance in the settings, so the next start does
    // not read that host again.
    storeHost(QStringLiteral("127.0.0.1"));
    leaveCurrent();
    KyControllerCore::resetPageState();
    emit sigDisconnectDevice();
    emit sgnlChangeMqtt();
}

void KyController::onLinkStateChanged(int state)
{
    switch (KyMqttConnection::State(state)) {
    case KyMqttConnection::Connected:
        // The panel is not online yet. This announcement, repeated by the timer, has to be
        // answered before parseDevice() calls deviceOnline().
        sendCommand(T_Tools, "device", "gui_online", true);
        d->link.announceTimer->start();
        break;
    case KyMqttConnection::Disconnected:
        d->link.announceTimer->stop();
        // Every failed reconnect attempt ends here too; the offline signals go out once.
        if (!d->link.online)
            break;
        qDebug() << "KyController::deviceOnline" << false;
        // Cleared before the signals, so a slot that calls isOnline() gets the new state.
        d->link.online = false;
        emit sgnlMqttStateChanged(false);
        emit sgnlDeviceOnlineChanged(false);
        break;
    case KyMqttConnection::Connecting:
        break;
    }
}

// Runs for each accepted answer, so a repeated one asks for the full state again and sends the
// signals again. The requests go out before the flag is set.
void KyController::deviceOnline(bool online)
{
    qDebug() << "KyController::deviceOnline" << online;
    if (online) {
        d->link.announceTimer->stop();
        requestFullState();
    }
    d->link.online = online;
    emit sgnlMqttStateChanged(online);
    emit sgnlDeviceOnlineChanged(online);
    if (online)
        closeMaskLayer(true);
}

bool KyController::isOnline() const
{
    return d->link.online;
}

void KyController::requestFullState()
{
    getStatus();
    getResource();
    getDateTime();
    getBindInfo();
    getSchoolInfo();
    getLocalLive();
    getPrivateHost();
    getToken();
    getTenantId();
    getPublicLiveArgs();
    getAllDirNames();
    getThirdServiceData();
    getAutoTrashTime();
    getDVDDevices();
    getASRType();
    getASRRole();
    getAIReportState();
    getLogo();
    getTimeZone();
    getFanState();
    getMCUConfig();
    checkOnlineUpdateSilent();
    KyControllerCore::getAll();
}

// A value outside the table gives an empty string instead of reading past its end.
QString KyController::targetName(MqttTarget target)
{
    const int i = int(target);
    return i >= 0 && i < int(std::size(targetNames)) ? QString::fromLatin1(targetNames[i]) : QString();
}

void KyController::sendMqtt(const MqttTarget &target, const QJsonObject &json, const MqttQos &qos)
{
    d->mqttClient->publish(targetName(target), json, quint8(qos));
}

// Publishes with QoS 0, so a command lost on the way is not sent again; sendMqtt() lets the caller
// choose.
void KyController::publishTo(MqttTarget target, const QJsonObject &command)
{
    d->mqttClient->publish(targetName(target), command, 0);
}

KyMqttClient *KyController::mqttClient() const
{
    return d->mqttClient;
}

bool KyController::isLogin() const
{
    return d->room.isLogin;
}

QString KyController::appId() const
{
    return qApp->property("appgui_id").toString();
}

void KyController::onSideMessage(int topic, const QJsonObject &json)
{
    switch (KyMqttClient::SideTopic(topic)) {
    case KyMqttClient::Topic_AudioDb:
        KyControllerCore::inVolumeChanged(json.value("db").toInt());
        break;
    case KyMqttClient::Topic_Detect:
        KyControllerCore::behaviorUpdate(json);
        break;
    case KyMqttClient::Topic_Asr:
        parseAsr(json);
        break;
    case KyMqttClient::Topic_SysInfo:
        parseSysInfo(json);
        break;
    case KyMqttClient::Topic_CameraInfo:
        parseCameraInfo(json);
        break;
    case KyMqttClient::Topic_AsrZq:
        parseAsrZq(json);
        break;
    }
}

// A message from an unknown sender is dropped. The manager and the cloud have parsers of their
// own, the other targets use the table, and what no route takes is passed on as sgnlMqttDataRecv.
void KyController::onMqttDataRecv(const QString &from, const QJsonObject &json)
{
    MqttTarget target;
    if (!targetOf(from, target))
        return;
    if (target == T_Manager) {
        parseManager(json);
        return;
    }
    if (target == T_Cloud) {
        parseCloud(json);
        return;
    }

    using Parser = void (KyController::*)(const QJsonObject &);
    struct Route
    {
        MqttTarget target;
        const char *type;
        Parser parser;
    };
    static const Route routes[] = {
        {T_File, "resource", &KyController::parseResource},
        {T_Tools, "wifi", &KyController::parseWifi},
        {T_Tools, "sim", &KyController::parseSim},
        {T_Tools, "ym_audio", &KyController::parseYMAudio},
        {T_Tools, "mcu", &KyController::parseMCU},
        {T_Tools, "screen", &KyController::parseScreen},
        {T_Tools, "device", &KyController::parseDevice},
        {T_Tools, "cameraControl", &KyController::parseCameraControl},
        {T_Tools, "sourceType", &KyController::parseSelectSourceType},
        {T_Tools, "fan", &KyController::parseFan},
        {T_Tools, "logo", &KyController::parseLogo},
        {T_ZUDudo, "live_push_state", &KyController::parseLivePushToast},
    };
    const QString type = json.value("type").toString();
    // Target and type must both match, so "logo" from the file target does not reach parseLogo().
    // The first match ends the search.
    for (const Route &route : routes) {
        if (route.target == target && type == QLatin1String(route.type)) {
            (this->*route.parser)(json);
            return;
        }
    }
    if (target == T_ZUDudo && type == QLatin1String("extern")) {
        // Any "extern" message ends in this block, whatever its cmd, and is not passed on below.
        if (json.value("cmd").toString() == QLatin1String("live_start_ask"))
            emit sgnlAskExternLive(json.value("data").toObject());
        return;
    }
    emit sgnlMqttDataRecv(target, json);
}

// Completes the handshake begun with gui_online. An answer without an appid is taken as meant for
// everyone, one with another panel's id is ignored.
void KyController::parseDevice(const QJsonObject &json)
{
    if (json.value("cmd").toString() != QLatin1String("guitools_online"))
        return;
    const QString id = json.value("data").toObject().value("appid").toString();
    if (id.isEmpty() || id == appId())
        deviceOnline(true);
}

void KyController::parseFan(const QJsonObject &json)
{
    qDebug() << "KyController::parseFan" << KyLogMask::text(json);
    // Other commands leave the stored value alone. Data that is not a number is stored as 0.
    if (json.value("cmd").toString() == QLatin1String("get"))
        d->device.fanState = json.value("data").toInt();
}
