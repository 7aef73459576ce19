/*
 * Keeps one broker connection alive and translates between its raw messages and JSON signals.
 * init() builds the connection and the retry timer, connectToHost() starts an attempt, and the
 * state changes that follow drive the rest: Connected subscribes the topics, Disconnected starts
 * the timer. A non-empty m_host is the sign that a connection is wanted, so clearing it ends the
 * retries. Incoming messages are sorted by topic into audio bytes, bare objects and envelopes.
 */
#include "link/KyMqttClient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QTimer>
#include <QUuid>

namespace {

// Commands go out on the invoke topic; the notify topics are those this client listens to.
const QString invokeTopic = QStringLiteral("kynvr/3588/invoke");
const QString notifyTopic = QStringLiteral("kynvr/3588/notify");
const QString pcmTopic = QStringLiteral("kynvr/3588/notify/audio/pcm");

// One row ties a topic's enum value to its name. Subscribing, sorting and topicName() all walk the
// same table, so a new side topic needs its row here to be received.
struct SideTopicName
{
    KyMqttClient::SideTopic topic;
    const char *name;
};

// Subscription order after the two envelope topics.
constexpr SideTopicName sideTopics[] = {
    {KyMqttClient::Topic_AudioDb, "kynvr/3588/notify/audio/db"},
    {KyMqttClient::Topic_Asr, "kynvr/3588/notify/asr"},
    {KyMqttClient::Topic_Detect, "kynvr/3588/notify/detect"},
    {KyMqttClient::Topic_SysInfo, "kynvr/3588/notify/sysinfo"},
    {KyMqttClient::Topic_CameraInfo, "kynvr/3588/notify/camerainfo"},
    {KyMqttClient::Topic_AsrZq, "kynvr/3588/notify/asrzq"},
};

// A broker closes an existing session when a second client connects with the same id, so the
// random part keeps two running instances from pushing each other out.
QString newClientId()
{
    return QStringLiteral("%1_%2").arg(qAppName(), QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// An oversized payload, invalid JSON and a top-level array all give an empty object, so callers
// can't tell these from a real {}. A payload of exactly 16777216 bytes is still parsed.
QJsonObject parseObject(const QByteArray &payload)
{
    if (payload.size() > KyMqttClient::maxJsonPayload) {
        qWarning() << "KyMqttClient: payload too large, dropped:" << payload.size();
        return {};
    }
    return QJsonDocument::fromJson(payload).object();
}

// The id is read at each subscription, so the appgui_id property has to be set before the
// connection comes up.
QString appTopic()
{
    return QStringLiteral("kynvr/3588/notify/app/%1").arg(qApp->property("appgui_id").toString());
}

} // namespace

KyMqttClient::KyMqttClient(QObject *parent) : QObject(parent)
{
    // Registering the types by name lets these signals also be delivered through queued
    // connections.
    qRegisterMetaType<KyMqttConnection::State>("KyMqttConnection::State");
    qRegisterMetaType<KyMqttClient::SideTopic>("KyMqttClient::SideTopic");
}

KyMqttClient::~KyMqttClient() = default;

void KyMqttClient::init()
{
    // A second call changes nothing, so the signals are never connected twice.
    if (m_connection)
        return;
    m_clientId = newClientId();
    m_connection = new KyMqttConnection(this);
    connect(m_connection, &KyMqttConnection::stateChanged, this, &KyMqttClient::onStateChanged);
    connect(m_connection, &KyMqttConnection::messageReceived, this, &KyMqttClient::messageReceived);
    connect(m_connection, &KyMqttConnection::errorOccurred, this,
        [](const QString &text) { qWarning() << "KyMqttClient error:" << text; });
    m_reconnectTimer = new QTimer(this);
    // The timer is only prepared here; a lost connection starts it, and it then fires repeatedly
    // until stopped.
    m_reconnectTimer->setInterval(reconnectIntervalMs);
    connect(m_reconnectTimer, &QTimer::timeout, this, &KyMqttClient::onReconnect);
}

void KyMqttClient::connectToHost(const QString &host, const int &port)
{
    if (!m_connection)
        init();
    // Each attempt, a retry included, goes out under a new id, so clientId() changes with it.
    m_clientId = newClientId();
    qDebug() << "KyMqttClient::connectToHost" << host << port;
    // Stored before the attempt, so that a Disconnected caused by its failure already finds a host
    // and starts the timer.
    m_host = host;
    KyMqttConnection::Options options;
    options.host = host;
    options.port = quint16(port);
    options.user = m_user;
    options.password = m_password;
    options.clientId = m_clientId;
    options.keepAliveSec = 60;
    m_connection->connectToHost(options);
}

void KyMqttClient::disconnectFromHost()
{
    qDebug() << "KyMqttClient::disconnectFromHost";
    // Emptied before the disconnect because onStateChanged() would otherwise see a host and start
    // the timer again. The credentials must be set anew before the next connectToHost() that needs
    // them.
    m_host.clear();
    m_user.clear();
    m_password.clear();
    if (m_reconnectTimer)
        m_reconnectTimer->stop();
    if (m_connection)
        m_connection->disconnectFromHost();
}

bool KyMqttClient::isConnected() const
{
    return state() == KyMqttConnection::Connected;
}

KyMqttConnection::State KyMqttClient::state() const
{
    // Before init() there is no connection object, which counts as Disconnected.
    return m_connection ? m_connection->state() : KyMqttConnection::Disconnected;
}

QString KyMqttClient::hostName() const
{
    return m_host;
}

QString KyMqttClient::clientId() const
{
    return m_clientId;
}

bool KyMqttClient::isReconnecting() const
{
    return m_reconnectTimer && m_reconnectTimer->isActive();
}

bool KyMqttClient::hasCredentials() const
{
    // The user name alone is enough to test, since setUserPassword() stores either both texts or
    // neither.
    return !m_user.isEmpty();
}

void KyMqttClient::setUserPassword(const QString &user, const QString &password)
{
    if (user.isEmpty() || password.isEmpty())
        return;
    m_user = user;
    m_password = password;
}

bool KyMqttClient::publish(const QString &to, const QJsonObject &data, const quint8 &qos)
{
    // The bus envelope: to "mcu" with data {"cmd":"reboot"}, it becomes
    // {"from":"gui","to":"mcu","data":{"cmd":"reboot"}}. The recipient stands in the envelope, not
    // in the topic.
    const QJsonObject envelope{{"from", "gui"}, {"to", to}, {"data", data}};
    if (!m_connection)
        return false;
    return m_connection->publish(invokeTopic, QJsonDocument(envelope).toJson(QJsonDocument::Compact), qos, false);
}

void KyMqttClient::subscribePCM(bool on)
{
    qDebug() << "KyMqttClient::subscribePCM" << on;
    // The audio stream is not among the topics of subscribeTopics(), so it flows only when asked
    // for here.
    if (!m_connection)
        return;
    if (on)
        m_connection->subscribe(pcmTopic, 0);
    else
        m_connection->unsubscribe(pcmTopic);
}

void KyMqttClient::subscribeTopics()
{
    if (!m_connection)
        return;
    m_connection->subscribe(notifyTopic, 0);
    m_connection->subscribe(appTopic(), 0);
    for (const auto &side : sideTopics)
        m_connection->subscribe(QString::fromLatin1(side.name), 0);
}

QString KyMqttClient::topicName(SideTopic topic)
{
    for (const auto &side : sideTopics) {
        if (side.topic == topic)
            return QString::fromLatin1(side.name);
    }
    return {};
}

void KyMqttClient::onStateChanged(KyMqttConnection::State state)
{
    qDebug() << "KyMqttClient stateChanged:" << state;
    switch (state) {
    case KyMqttConnection::Connected:
        // The timer exists by now, because init() creates it before any attempt can start.
        m_reconnectTimer->stop();
        subscribeTopics();
        break;
    case KyMqttConnection::Disconnected:
        // Each failed attempt restarts the wait of 2000 ms. After disconnectFromHost() the host is
        // empty and the client stays offline.
        if (!m_host.isEmpty())
            m_reconnectTimer->start();
        break;
    case KyMqttConnection::Connecting:
        break;
    }
    // Sent after the client's own handling, so on Connected the topics have already been requested
    // when receivers hear of it.
    emit stateChanged(state);
}

void KyMqttClient::onReconnect()
{
    // The address comes from the application's properties rather than from m_host, so a retry
    // follows an address changed in the meantime. An empty host ends the retries.
    const QString host = qApp->property("device_mqtt_host").toString();
    const int port = qApp->property("device_mqtt_port").toInt();
    if (host.isEmpty()) {
        m_reconnectTimer->stop();
        return;
    }
    connectToHost(host, port);
}

void KyMqttClient::messageReceived(const QString &topic, const QByteArray &payload)
{
    // Audio is raw bytes and is passed on before any JSON parsing or size check.
    if (topic == pcmTopic) {
        emit pcmReceived(payload);
        return;
    }
    for (const auto &side : sideTopics) {
        if (topic == QLatin1String(side.name)) {
            emit sideMessage(side.topic, parseObject(payload));
            return;
        }
    }
    // Every remaining topic, the app's own included, is treated as an envelope. One that can't be
    // parsed still sends dataRecv, with an empty sender and an empty object.
    const QJsonObject envelope = parseObject(payload);
    emit dataRecv(envelope.value("from").toString(), envelope.value("data").toObject());
}
#include "moc_KyMqttClient.cpp"
