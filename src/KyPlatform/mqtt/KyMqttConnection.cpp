/*
 * Runs one MQTT session at a time through a mosquitto handle. connectToHost() ends the previous
 * attempt, enters Connecting and obtains a numeric address, directly or by an asynchronous lookup;
 * start() then creates the handle and watches its socket. teardown() raises the generation number,
 * by which late lookup results and queued calls recognise that their attempt is over. publish(),
 * subscribe() and unsubscribe() pass the library's result to afterCall(), which leaves signals to
 * the event loop, and failures of an attempt end in fail().
 */
#include "mqtt/KyMqttConnection.h"
#include "mqtt/KyMqttConnectionPrivate.h"

#include "KyLogMask.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSocketNotifier>
#include <QVariantMap>
#include <mosquitto.h>

Q_LOGGING_CATEGORY(lcKyMqtt, "ky.mqtt")

namespace {

void initLibraryOnce()
{
    // The static initialiser runs once per process, however many connections are created.
    static const int rc = mosquitto_lib_init();
    Q_UNUSED(rc)
}

// An IPv4 address first: the appliances speak IPv4, and a name may also resolve to IPv6.
QString pickAddress(const QList<QHostAddress> &addresses)
{
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return addresses.isEmpty() ? QString() : addresses.first().toString();
}

} // namespace

KyMqttConnection::Private::Private(KyMqttConnection *owner) : q(owner)
{
    // The library must be initialised before start() creates a handle.
    initLibraryOnce();
    miscTimer.setInterval(MiscIntervalMs);
    deadline.setSingleShot(true);
    QObject::connect(&miscTimer, &QTimer::timeout, q, [this] { onMisc(); });
    QObject::connect(&deadline, &QTimer::timeout, q, [this] {
        if (state == Connecting)
            fail(TimedOut,
                QStringLiteral("no answer from %1:%2 within %3 ms")
                    .arg(options.host)
                    .arg(options.port)
                    .arg(options.connectTimeoutMs));
    });
}

KyMqttConnection::Private::~Private()
{
    // Only an established session gets a DISCONNECT, on which the broker discards the will instead
    // of publishing it.
    teardown(state == Connected);
}

QString KyMqttConnection::Private::describe() const
{
    const QVariantMap map{{QStringLiteral("host"), options.host}, {QStringLiteral("port"), options.port},
        {QStringLiteral("clientId"), options.clientId}, {QStringLiteral("user"), options.user},
        {QStringLiteral("password"), options.password}, {QStringLiteral("keepAliveSec"), options.keepAliveSec},
        {QStringLiteral("willTopic"), options.willTopic}};
    return KyLogMask::text(map);
}

void KyMqttConnection::Private::setState(State next)
{
    // A reconnect during Connecting therefore emits no second stateChanged(Connecting).
    if (state == next)
        return;
    state = next;
    Q_EMIT q->stateChanged(next);
}

// Opens a fresh handle and starts the non-blocking connect to a numeric address.
void KyMqttConnection::Private::start(const QString &address)
{
    const QByteArray id = options.clientId.toUtf8();
    // A null id is accepted only together with a clean session, the true passed here. The last
    // argument comes back as obj in each callback, which casts it to Private.
    mosq = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), true, this);
    if (!mosq) {
        fail(UnknownError, QStringLiteral("cannot create a client handle"));
        // Nothing may be touched after fail(), since one of its receivers may have deleted the
        // connection.
        return;
    }
    mosquitto_int_option(mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    // Small messages go out at once: a second publish straight after a first would otherwise
    // wait for the broker's delayed acknowledgement of the first, some 40 ms.
    mosquitto_int_option(mosq, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_connect_callback_set(mosq, &Private::onConnectCb);
    mosquitto_disconnect_callback_set(mosq, &Private::onDisconnectCb);
    mosquitto_message_callback_set(mosq, &Private::onMessageCb);
    mosquitto_publish_callback_set(mosq, &Private::onPublishCb);
    mosquitto_log_callback_set(mosq, &Private::onLogCb);
    if (!options.user.isEmpty()) {
        const QByteArray user = options.user.toUtf8();
        const QByteArray password = options.password.toUtf8();
        mosquitto_username_pw_set(mosq, user.constData(), options.password.isEmpty() ? nullptr : password.constData());
    }
    if (!options.willTopic.isEmpty()) {
        const QByteArray topic = options.willTopic.toUtf8();
        // The will travels inside the CONNECT packet, so it has to be set before connecting. A
        // refusal is only logged, and the connection goes on without a will.
        const int rc = mosquitto_will_set(mosq, topic.constData(), int(options.willPayload.size()),
            options.willPayload.constData(), qBound(0, options.willQos, 2), options.willRetain);
        if (rc != MOSQ_ERR_SUCCESS)
            qCWarning(lcKyMqtt).noquote() << logName << "will not set:" << mosquitto_strerror(rc);
    }

    // In MQTT a keep-alive of 0 switches the pings off; here 0 becomes 5, so a silent broker is
    // still noticed.
    const int keepAlive = qMax(5, options.keepAliveSec);
    const int rc = mosquitto_connect_async(mosq, address.toUtf8().constData(), options.port, keepAlive);
    if (rc != MOSQ_ERR_SUCCESS) {
        // Reported like every other failure: from the event loop, not inside connectToHost.
        push({Event::Closed, generation, rc, errno, {}, {}});
        postDispatch();
        return;
    }
    fd = mosquitto_socket(mosq);
    readNotifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    writeNotifier = new QSocketNotifier(fd, QSocketNotifier::Write);
    QObject::connect(readNotifier, &QSocketNotifier::activated, q, [this] { onReadable(); });
    QObject::connect(writeNotifier, &QSocketNotifier::activated, q, [this] { onWritable(); });
    miscTimer.start();
    // A new notifier starts enabled; this call sets the write notifier to what the library wants
    // right now.
    afterCall(MOSQ_ERR_SUCCESS);
}

void KyMqttConnection::Private::fail(Error code, const QString &text)
{
    const bool wasConnected = state == Connected;
    // This raises the generation and empties the queue but leaves the state alone, which is set
    // below.
    teardown(false);
    error = code;
    lastError = text;
    qCWarning(lcKyMqtt).noquote() << logName << (wasConnected ? "connection lost:" : "connection failed:") << text;
    // Already Disconnected for every receiver; one that starts a new attempt ends the story.
    state = Disconnected;
    // Read after teardown() has raised it. If the failing attempt was 4, this is 5; a slot that
    // calls connectToHost() makes it 6, and the remaining signals are skipped. self is tested
    // first because generation is gone once the connection is deleted.
    const quint64 ended = generation;
    QPointer<KyMqttConnection> self(q);
    Q_EMIT q->stateChanged(Disconnected);
    if (!self || generation != ended)
        return;
    Q_EMIT q->errorOccurred(text);
    if (!self || generation != ended)
        return;
    Q_EMIT q->disconnected();
}

// Ends the attempt: nothing of it reaches a receiver afterwards.
void KyMqttConnection::Private::teardown(bool sayGoodbye)
{
    // The state is not changed here: callers pass whether it was Connected and then set the new
    // state themselves.
    ++generation;
    events.clear();
    closeSeen = false;
    if (lookupId >= 0) {
        QHostInfo::abortHostLookup(lookupId);
        lookupId = -1;
    }
    deadline.stop();
    miscTimer.stop();
    // The notifiers must go before the handle, because destroying it closes the socket they watch.
    dropNotifiers();
    unsent.clear();
    unsentBytes = 0;
    if (mosq) {
        // Callbacks made while closing find a different handle and are ignored.
        mosquitto *old = mosq;
        mosq = nullptr;
        // The DISCONNECT needs a live handle, so it comes before the destroy.
        if (sayGoodbye)
            mosquitto_disconnect(old);
        mosquitto_destroy(old);
    }
}

KyMqttConnection::KyMqttConnection(QObject *parent) : QObject(parent), d(std::make_unique<Private>(this))
{
    // For receivers that connect with queued connections.
    static const int stateType = qRegisterMetaType<KyMqttConnection::State>("KyMqttConnection::State");
    Q_UNUSED(stateType)
}

KyMqttConnection::~KyMqttConnection() = default;

void KyMqttConnection::setLogName(const QString &name)
{
    d->logName = name;
}

void KyMqttConnection::connectToHost(const Options &options)
{
    d->teardown(d->state == Connected);
    d->options = options;
    d->error = NoError;
    d->lastError.clear();
    qCInfo(lcKyMqtt).noquote() << d->logName << "connecting" << d->describe();

    QPointer<KyMqttConnection> self(this);
    d->setState(Connecting);
    // A slot of stateChanged may have deleted the connection or called disconnectFromHost(); no
    // deadline or lookup may start then.
    if (!self || d->state != Connecting)
        return;
    const quint64 generation = d->generation;
    // Started before the lookup, so one time limit covers name resolution, the TCP connect and the
    // broker's CONNACK. A timeout of 0 or less becomes 1 ms.
    d->deadline.start(qMax(1, options.connectTimeoutMs));

    const QHostAddress numeric(options.host);
    if (!numeric.isNull()) {
        d->start(numeric.toString());
        return;
    }
    if (options.host.isEmpty()) {
        // Queued, so that the failure arrives after connectToHost() has returned. The generation
        // test drops it if another attempt began in between, and the context object cancels it on
        // deletion.
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (d->generation == generation)
                    d->fail(HostNotFound, QStringLiteral("no broker address"));
            },
            Qt::QueuedConnection);
        return;
    }
    d->lookupId = QHostInfo::lookupHost(options.host, this, [this, generation](const QHostInfo &info) {
        if (d->generation != generation)
            return;
        // The lookup is finished, so a later teardown() must not try to abort it by this id.
        d->lookupId = -1;
        const QString address = pickAddress(info.addresses());
        if (info.error() != QHostInfo::NoError || address.isEmpty()) {
            d->fail(HostNotFound, QStringLiteral("cannot resolve %1: %2").arg(d->options.host, info.errorString()));
            return;
        }
        d->start(address);
    });
}

void KyMqttConnection::disconnectFromHost()
{
    if (d->state == Disconnected && !d->mosq)
        return;
    qCInfo(lcKyMqtt).noquote() << d->logName << "disconnecting from" << d->options.host;
    // The old attempt is fully gone before stateChanged is emitted. setState() comes last because
    // a slot may delete the connection.
    d->teardown(d->state == Connected);
    d->setState(Disconnected);
}

KyMqttConnection::State KyMqttConnection::state() const
{
    return d->state;
}

bool KyMqttConnection::publish(const QString &topic, const QByteArray &payload, int qos, bool retain)
{
    if (d->state != Connected || !d->mosq) {
        // Never kept for later: a value meant for now must not reach the appliance after a reconnect.
        qCDebug(lcKyMqtt).noquote() << d->logName << "not connected, dropped a message for" << topic;
        return false;
    }
    // Either limit refuses the message. With 16777000 bytes unsent, a payload of 216 bytes just
    // reaches the limit of 16777216 and passes, while 217 bytes are dropped.
    if (d->unsent.size() >= Private::MaxUnsent || d->unsentBytes + payload.size() > Private::MaxUnsentBytes) {
        qCWarning(lcKyMqtt).noquote() << d->logName << "too much unsent, dropped a message for" << topic;
        return false;
    }
    int mid = 0;
    // onPublishCb() adds ids it does not find in unsent; clearing first keeps those of earlier
    // calls from matching this one.
    d->sentDuringPublish.clear();
    const int rc = mosquitto_publish(
        d->mosq, &mid, topic.toUtf8().constData(), int(payload.size()), payload.constData(), qBound(0, qos, 2), retain);
    // The library may write the message, and report it sent, before mosquitto_publish returns.
    if (rc == MOSQ_ERR_SUCCESS && !d->sentDuringPublish.contains(mid)) {
        // Entered only while the report is still to come. An id already reported would not be
        // taken out again and would use up the limits until teardown().
        d->unsent.insert(mid, payload.size());
        d->unsentBytes += payload.size();
    } else if (rc != MOSQ_ERR_SUCCESS) {
        qCWarning(lcKyMqtt).noquote() << d->logName << "publish to" << topic << "failed:" << mosquitto_strerror(rc);
    }
    d->afterCall(rc);
    // True means that the library accepted the message, not that the broker has received it.
    return rc == MOSQ_ERR_SUCCESS;
}

bool KyMqttConnection::subscribe(const QString &topic, int qos)
{
    if (d->state != Connected || !d->mosq)
        return false;
    const int rc = mosquitto_subscribe(d->mosq, nullptr, topic.toUtf8().constData(), qBound(0, qos, 2));
    if (rc != MOSQ_ERR_SUCCESS)
        qCWarning(lcKyMqtt).noquote() << d->logName << "subscribe to" << topic << "failed:" << mosquitto_strerror(rc);
    // If the call lost the socket, this records the close; the signals follow from the event loop,
    // after the caller has its result.
    d->afterCall(rc);
    return rc == MOSQ_ERR_SUCCESS;
}

bool KyMqttConnection::unsubscribe(const QString &topic)
{
    if (d->state != Connected || !d->mosq)
        return false;
    const int rc = mosquitto_unsubscribe(d->mosq, nullptr, topic.toUtf8().constData());
    d->afterCall(rc);
    return rc == MOSQ_ERR_SUCCESS;
}

QString KyMqttConnection::lastError() const
{
    return d->lastError;
}

KyMqttConnection::Error KyMqttConnection::error() const
{
    return d->error;
}
