/*
 * Carries numbered commands over a single MQTT topic. An outgoing payload is stamped with this
 * bridge's endpoint name, wrapped in an envelope and published; an incoming message is unwrapped,
 * dropped if the stamp is the bridge's own, and otherwise handed to onRecvData. startClient or
 * startServer has to run first, because they set the endpoint used for the stamp as well as the
 * host and port that the retry timer reads again.
 */
#include "kybridgesocket.h"

#include "KyLogMask.h"
#include "MqttProtocol.h"
#include "MqttSession.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcBridge, "ky.remote.bridge")

namespace {

const QString IpcTopic = QStringLiteral("/ky/remote/ipc");
const int RetryIntervalMs = 5000;
const int PublishQos = MqttSession::QOS_HIGH;

KyBridgeSocket *instance = nullptr;

void deleteInstance()
{
    delete instance;
    instance = nullptr;
}

} // namespace

KyBridgeSocket *KyBridgeSocket::getInstance()
{
    // Created without a lock; the retry timer belongs to the thread that makes this first call.
    if (!instance) {
        instance = new KyBridgeSocket;
        // Runs while QCoreApplication is being destroyed, so the thread is ended before the
        // process leaves main.
        qAddPostRoutine(deleteInstance);
    }
    return instance;
}

KyBridgeSocket::KyBridgeSocket() : m_instanceUuid(QUuid::createUuid().toString())
{
    m_quietCommands.append(317);
    m_retryTimer.setInterval(RetryIntervalMs);
    // The timer repeats, so an attempt follows every 5 s until state 2 stops it. Host and port are
    // read at each firing, so a later start call redirects the retries.
    connect(&m_retryTimer, &QTimer::timeout, this,
        [this] { MqttSession::getInstance()->connectMqtt(m_host, m_port, QString(), QString(), QString()); });
    MqttSession *session = MqttSession::getInstance();
    // Queued, so both slots run from this object's event loop and not inside the session's emit.
    connect(session, &MqttSession::receiveMsg, this, &KyBridgeSocket::onDealMqttMsg, Qt::QueuedConnection);
    connect(session, &MqttSession::stateChanged, this, &KyBridgeSocket::onMqttStateChange, Qt::QueuedConnection);
    qCInfo(lcBridge) << "KyBridgeSocket::KyBridgeSocket"
                     << "KyBridgeSocketID:" << m_instanceUuid << QThread::currentThreadId();
}

KyBridgeSocket::~KyBridgeSocket()
{
    // The thread has to leave its event loop before the QThread base is destroyed, hence the quit
    // and the wait of up to one second.
    quit();
    wait(1000);
}

void KyBridgeSocket::startClient(const QString &name)
{
    MqttSession *session = MqttSession::getInstance();
    if (session->isConnected())
        session->disconnectMqtt();
    // The random part keeps two clients of the same name apart; without it each would drop the
    // other's commands as its own echo.
    m_endpoint = name + m_instanceUuid;
    m_host = QCoreApplication::instance()->property("device_mqtt_host").toString();
    m_port = QCoreApplication::instance()->property("device_mqtt_port").toInt();
    session->connectMqtt(m_host, m_port, QString(), QString(), QString());
    start();
}

void KyBridgeSocket::startServer(const QString &name)
{
    m_endpoint = name;
    m_host = QStringLiteral("127.0.0.1");
    m_port = 1883;
    MqttSession::getInstance()->connectMqtt(m_host, m_port, QString(), QString(), QString());
    start();
}

void KyBridgeSocket::onMqttStateChange(int state)
{
    if (state == 2) {
        qCInfo(lcBridge) << "ssssssubscribetopic" << IpcTopic;
        // A clean session forgets its subscriptions, so every connection subscribes again.
        MqttSession::getInstance()->subscribeTopic(IpcTopic);
        m_retryTimer.stop();
    } else if (state == 0) {
        qCInfo(lcBridge) << "mqtt disconnected!!!!!!!!! delay 5s retry...";
        m_retryTimer.start();
    }
}

void KyBridgeSocket::sendData(uint command, const QJsonObject &payload)
{
    // Stamps a copy; a uuid member already in the payload is overwritten.
    QJsonObject stamped = payload;
    stamped.insert(QStringLiteral("uuid"), m_endpoint);
    const MqttProtocol envelope(
        QString::number(command), QString(), QString(), QJsonDocument(stamped).toJson(QJsonDocument::Compact));
    MqttSession::getInstance()->pushMessage(IpcTopic, envelope.toString(), PublishQos, false);
}

void KyBridgeSocket::onDealMqttMsg(const QString &topic, const QByteArray &data)
{
    if (topic != IpcTopic)
        return;
    const MqttProtocol envelope = MqttProtocol::fromJson(QString::fromUtf8(data));
    // The broker hands this bridge its own publications back.
    const QJsonValue uuid = QJsonDocument::fromJson(envelope.data()).object().value(QLatin1String("uuid"));
    // A message without a text uuid is not taken for an echo and is passed on.
    if (uuid.isString() && uuid.toString() == m_endpoint)
        return;
    // Command 205 travels as the text "205" and is turned back here; text that is not a number
    // reads as 0.
    onRecvData(envelope.type().toUInt(), envelope.data());
}
