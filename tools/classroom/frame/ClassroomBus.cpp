/*
 * Keeps one MQTT client connected to the broker and records the traffic in the journal. A
 * disconnect arms the retry timer, which leads back to tryConnect; a successful connect subscribes
 * to the whole topic list, so topics added while offline are picked up then. Incoming messages are
 * journalled and then handed on by signal, while notify wraps a message in its envelope and sends
 * it through publish.
 */
#include "frame/ClassroomBus.h"

#include "frame/ClassroomJournal.h"
#include "mqtt/KyMqttConnection.h"

#include <QJsonDocument>

namespace {

constexpr int retryMs = 100;
constexpr int connectTimeoutMs = 2000;
// A JSON object of exactly 65536 bytes is still kept whole; with one byte more, just its topic,
// size and lifted members remain.
constexpr int maxKeptBytes = 64 * 1024;

QJsonObject describe(const QString &topic, const QByteArray &payload)
{
    QJsonObject entry{{QStringLiteral("topic"), topic}};
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(payload, &err);
    // A valid JSON array takes this branch too, since it has no envelope members to lift.
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        // Not JSON (raw audio, say): keep its size and a printable head.
        entry.insert(QStringLiteral("bytes"), payload.size());
        entry.insert(QStringLiteral("payload"), QString::fromUtf8(payload.left(256)));
        return entry;
    }
    const QJsonObject json = doc.object();
    // Empty when "data" is missing or not an object; the members looked up in it below are then
    // left out.
    const QJsonObject data = json.value(QStringLiteral("data")).toObject();
    entry.insert(QStringLiteral("bytes"), payload.size());
    // Envelope members at the top so that tests can filter on them.
    for (const char *key : {"from", "to"}) {
        if (json.contains(QLatin1String(key)))
            entry.insert(QLatin1String(key), json.value(QLatin1String(key)));
    }
    for (const char *key : {"type", "cmd", "appid"}) {
        if (data.contains(QLatin1String(key)))
            entry.insert(QLatin1String(key), data.value(QLatin1String(key)));
    }
    // The journal keeps thousands of entries: a large message (a picture, a file list) is
    // kept by its members above, not whole.
    if (payload.size() <= maxKeptBytes)
        entry.insert(QStringLiteral("message"), json);
    return entry;
}

} // namespace

ClassroomBus::ClassroomBus(const Config &config, ClassroomJournal &journal, QObject *parent)
    : QObject(parent), m_config(config), m_journal(journal), m_connection(new KyMqttConnection(this))
{
    m_topics.append(invokeTopic);
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryMs);
    connect(&m_retry, &QTimer::timeout, this, &ClassroomBus::tryConnect);
    connect(m_connection, &KyMqttConnection::connected, this, [this] {
        for (const QString &t : std::as_const(m_topics))
            m_connection->subscribe(t, 0);
        Q_EMIT connectedChanged(true);
    });
    connect(m_connection, &KyMqttConnection::disconnected, this, [this] {
        Q_EMIT connectedChanged(false);
        m_retry.start();
    });
    connect(m_connection, &KyMqttConnection::messageReceived, this,
        [this](const QString &topic, const QByteArray &payload) {
            // Recorded before the signal, so that anything a directly connected receiver sends in
            // reaction is journalled after it.
            m_journal.add(ClassroomJournal::Received, describe(topic, payload));
            Q_EMIT messageReceived(topic, payload);
        });
}

ClassroomBus::~ClassroomBus() = default;

void ClassroomBus::start()
{
    tryConnect();
}

bool ClassroomBus::isConnected() const
{
    return m_connection->state() == KyMqttConnection::Connected;
}

void ClassroomBus::subscribe(const QString &topic)
{
    if (m_topics.contains(topic))
        return;
    m_topics.append(topic);
    // While offline the list entry is enough: the connected handler subscribes to it later.
    if (isConnected())
        m_connection->subscribe(topic, 0);
}

void ClassroomBus::holdOff(int ms)
{
    // Does not close a connection that is already up; it only makes tryConnect wait.
    m_heldOff.setRemainingTime(ms);
}

void ClassroomBus::tryConnect()
{
    if (m_connection->state() != KyMqttConnection::Disconnected)
        return;
    if (!m_heldOff.hasExpired()) {
        // Starting the timer with an argument also changes its interval, hence the reset to
        // retryMs below once the hold is over. If 100 ms of a 3000 ms hold have passed, the timer
        // is set for about 2900.
        m_retry.start(int(m_heldOff.remainingTime()));
        return;
    }
    m_retry.setInterval(retryMs);
    KyMqttConnection::Options o;
    o.host = m_config.address;
    o.port = m_config.port;
    o.user = m_config.user;
    o.password = m_config.password;
    o.clientId = QStringLiteral("classroom_%1").arg(m_config.address);
    o.connectTimeoutMs = connectTimeoutMs;
    m_connection->connectToHost(o);
}

bool ClassroomBus::notify(const QString &app, const QJsonObject &message, const QString &appid)
{
    const QJsonObject envelope{{QStringLiteral("from"), app}, {QStringLiteral("data"), message}};
    const QString topic = appid.isEmpty() ? notifyTopic : notifyTopic + QStringLiteral("/app/") + appid;
    return publish(topic, QJsonDocument(envelope).toJson(QJsonDocument::Compact));
}

bool ClassroomBus::publish(const QString &topic, const QByteArray &payload, bool record)
{
    // Neither parses the payload nor adds a journal entry. While dropping it returns false, so a
    // burst keeps trying until dropping ends.
    if (!record)
        return !m_dropping && m_connection->publish(topic, payload, 0, false);
    QJsonObject entry = describe(topic, payload);
    bool sent = false;
    // "dropped" means held back by setDropping, "lost" means the connection refused it; an entry
    // with neither was accepted by the connection.
    if (m_dropping)
        entry.insert(QStringLiteral("dropped"), true);
    else if (!(sent = m_connection->publish(topic, payload, 0, false)))
        entry.insert(QStringLiteral("lost"), true);
    m_journal.add(ClassroomJournal::Sent, entry);
    return sent;
}
