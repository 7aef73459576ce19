#include "MqttSession.h"
#include "MqttSessionPrivate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMqttSession, "ky.remote.mqtt")

namespace {

MqttSession *instance = nullptr;

void deleteInstance()
{
    delete instance;
    instance = nullptr;
}

} // namespace

MqttSessionPrivate::MqttSessionPrivate(MqttSession *session)
    : QObject(session), client(new KyMqttConnection(this)), q(session)
{
    client->setLogName(QStringLiteral("MqttSession"));
    connect(client, &KyMqttConnection::errorOccurred, this, [this] { onErrorChange(client->error()); });
    connect(
        client, &KyMqttConnection::stateChanged, this, [this](KyMqttConnection::State state) { onStateChange(state); });
    connect(client, &KyMqttConnection::disconnected, this, &MqttSessionPrivate::onDisconnected);
    connect(client, &KyMqttConnection::messageReceived, this,
        [this](const QString &topic, const QByteArray &payload) { onMessageReceive(payload, topic); });
    connect(client, &KyMqttConnection::pingResponse, this, &MqttSessionPrivate::onPingResponse);
}

MqttSessionPrivate::~MqttSessionPrivate()
{
    // The session is already half gone: nothing of this last disconnect is passed on.
    client->disconnect(this);
    if (client->state() != KyMqttConnection::Disconnected)
        client->disconnectFromHost();
}

void MqttSessionPrivate::onErrorChange(int error)
{
    Q_EMIT q->errorChanged(error);
}

void MqttSessionPrivate::onStateChange(int state)
{
    qCInfo(lcMqttSession) << "updateStateChange" << KyMqttConnection::State(state);
    // The connection reports no disconnected() for an end it was asked for, so the flag is
    // cleared here for both kinds of end.
    if (state == KyMqttConnection::Disconnected)
        connected = false;
    Q_EMIT q->stateChanged(state);
}

void MqttSessionPrivate::onDisconnected()
{
    connected = false;
    if (manualDisconnect)
        return;
    qCWarning(lcMqttSession) << "beBrokerDisconnected" << client->error() << lastPingMs
                             << QDateTime::currentMSecsSinceEpoch();
    Q_EMIT q->connectBreak();
}

void MqttSessionPrivate::onMessageReceive(const QByteArray &message, const QString &topic)
{
    Q_EMIT q->receiveMsg(topic, message);
}

void MqttSessionPrivate::onPingResponse()
{
    lastPingMs = QDateTime::currentMSecsSinceEpoch();
    Q_EMIT q->pingResponse();
}

MqttSession::MqttSession(QObject *parent) : QObject(parent), d(new MqttSessionPrivate(this)) { }

MqttSession::~MqttSession() = default;

MqttSession *MqttSession::getInstance()
{
    if (!instance) {
        instance = new MqttSession;
        // Ends the connection while the event loop's machinery still exists.
        qAddPostRoutine(deleteInstance);
    }
    return instance;
}

void MqttSession::connectMqtt(
    const QString &host, int port, const QString &clientId, const QString &willTopic, const QString &willMessage)
{
    if (d->connected) {
        qCInfo(lcMqttSession) << "mqtt already connected" << d->options.host;
        return;
    }
    // The will message is a notice to others, not a secret; it is logged as it stands.
    qCInfo(lcMqttSession) << "connectMqtt" << host << port << clientId << willTopic << willMessage;
    KyMqttConnection::Options options;
    options.host = host;
    options.port = quint16(port);
    options.clientId = clientId;
    options.keepAliveSec = 6;
    options.willQos = QOS_HIGH;
    options.willRetain = true;
    options.willTopic = willTopic;
    options.willPayload = willMessage.toUtf8();
    d->options = options;
    if (d->client->state() != KyMqttConnection::Disconnected)
        return;
    d->connected = true;
    d->manualDisconnect = false;
    d->client->connectToHost(options);
    qCInfo(lcMqttSession) << "start connect mqtt";
}

void MqttSession::disconnectMqtt()
{
    d->connected = false;
    d->manualDisconnect = true;
    if (d->client->state() != KyMqttConnection::Disconnected)
        d->client->disconnectFromHost();
}

bool MqttSession::isConnected() const
{
    return d->connected;
}

void MqttSession::pushMessage(const QString &topic, const QByteArray &message, int qos, bool retain)
{
    if (!d->client->publish(topic, message, qos, retain))
        qCWarning(lcMqttSession) << "publish error:" << d->client->error() << d->client->lastError();
}

void MqttSession::subscribeTopic(const QString &topic)
{
    if (!d->client->subscribe(topic, QOS_LOW))
        qCWarning(lcMqttSession) << "Could not subscribe. Is there a valid connection?";
}

void MqttSession::unsubscribeTopic(const QString &topic)
{
    d->client->unsubscribe(topic);
}
