// The connection's share of the event loop: socket notifiers and the housekeeping timer
// drive the library, and what the library reported is emitted once it has returned.
#include "mqtt/KyMqttConnectionPrivate.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <mosquitto.h>
#include <sys/ioctl.h>

namespace {

bool bytesWaiting(int fd)
{
    // A closing peer also shows as 0 bytes, so false means only that there is nothing to read at
    // once.
    int count = 0;
    return fd >= 0 && ::ioctl(fd, FIONREAD, &count) == 0 && count > 0;
}

struct Failure
{
    KyMqttConnection::Error code;
    QString text;
};

// Maps a library result to the public error and its text. sysErrno is the value saved when the
// close was recorded, since errno may have changed by the time dispatch() gets here.
Failure closeReason(int rc, int sysErrno)
{
    switch (rc) {
    case MOSQ_ERR_KEEPALIVE:
        return {KyMqttConnection::TimedOut, QStringLiteral("the broker stopped answering")};
    case MOSQ_ERR_PROTOCOL:
    case MOSQ_ERR_MALFORMED_PACKET:
        return {KyMqttConnection::ProtocolError, QString::fromUtf8(mosquitto_strerror(rc))};
    case MOSQ_ERR_ERRNO:
        return {KyMqttConnection::TransportError, QString::fromLocal8Bit(std::strerror(sysErrno))};
    case MOSQ_ERR_SUCCESS:
    case MOSQ_ERR_CONN_LOST:
    case MOSQ_ERR_NO_CONN:
        return {KyMqttConnection::TransportError, QStringLiteral("the broker closed the connection")};
    case MOSQ_ERR_NOMEM:
    default:
        return {KyMqttConnection::UnknownError, QString::fromUtf8(mosquitto_strerror(rc))};
    }
}

} // namespace

void KyMqttConnection::Private::push(Event event)
{
    if (event.kind == Event::Closed) {
        // The disconnect callback and afterCall() can both report the same end. The first report
        // wins, and teardown() resets the flag for the next attempt.
        if (closeSeen)
            return;
        closeSeen = true;
    } else if (event.kind == Event::Message && int(events.size()) >= MaxEvents) {
        // Logs the 1st, 101st and 201st drop and so on; the printed count already includes the
        // current one.
        if (droppedMessages++ % 100 == 0)
            qCWarning(lcKyMqtt).noquote()
                << logName << "receivers are behind, dropped" << droppedMessages << "messages";
        return;
    }
    events.push_back(std::move(event));
}

void KyMqttConnection::Private::onConnectCb(mosquitto *m, void *obj, int rc)
{
    auto *self = static_cast<Private *>(obj);
    if (m == self->mosq)
        self->push({Event::ConnAck, self->generation, rc, 0, {}, {}});
}

void KyMqttConnection::Private::onDisconnectCb(mosquitto *m, void *obj, int rc)
{
    // Saved first, before another call can overwrite it.
    const int sysErrno = errno;
    auto *self = static_cast<Private *>(obj);
    if (m == self->mosq)
        self->push({Event::Closed, self->generation, rc, sysErrno, {}, {}});
}

void KyMqttConnection::Private::onMessageCb(mosquitto *m, void *obj, const mosquitto_message *message)
{
    auto *self = static_cast<Private *>(obj);
    if (m != self->mosq || !message)
        return;
    // Topic and payload are copied because the library's message is valid only during the
    // callback.
    self->push({Event::Message, self->generation, 0, 0, QString::fromUtf8(message->topic),
        QByteArray(static_cast<const char *>(message->payload), message->payloadlen)});
}

void KyMqttConnection::Private::onPublishCb(mosquitto *m, void *obj, int mid)
{
    auto *self = static_cast<Private *>(obj);
    if (m != self->mosq)
        return;
    // An id not in unsent was reported before publish() could enter it; the list lets publish()
    // see that.
    if (self->unsent.contains(mid))
        self->unsentBytes -= self->unsent.take(mid);
    else
        self->sentDuringPublish.append(mid);
}

// The library reports a ping's answer only in its log.
void KyMqttConnection::Private::onLogCb(mosquitto *m, void *obj, int level, const char *text)
{
    auto *self = static_cast<Private *>(obj);
    // This depends on the wording of the library's debug text; without a match no pingResponse()
    // is emitted.
    if (m == self->mosq && level == MOSQ_LOG_DEBUG && text && std::strstr(text, "received PINGRESP"))
        self->push({Event::PingResponse, self->generation, 0, 0, {}, {}});
}

void KyMqttConnection::Private::onReadable()
{
    QPointer<KyMqttConnection> self(q);
    // While this is above 0, dropNotifiers() defers deletion, because afterCall() and dispatch()
    // may drop the very notifier whose handler is running. It is a counter because a slot with a
    // modal dialog can let handlers nest.
    ++notifierDepth;
    int rc = MOSQ_ERR_SUCCESS;
    // A few packets at a time, so a flood cannot hold the event loop.
    for (int i = 0; mosq && i < MaxPacketsPerRead; ++i) {
        rc = mosquitto_loop_read(mosq, 1);
        if (rc != MOSQ_ERR_SUCCESS || !bytesWaiting(fd))
            break;
    }
    // Comes before dispatch() so that a close noticed here is emitted in the same pass, after the
    // messages read before it.
    afterCall(rc);
    dispatch();
    // If a slot deleted the connection, the counter is gone with it.
    if (self)
        --notifierDepth;
}

void KyMqttConnection::Private::onWritable()
{
    QPointer<KyMqttConnection> self(q);
    ++notifierDepth;
    const int rc = mosq ? mosquitto_loop_write(mosq, 1) : MOSQ_ERR_SUCCESS;
    afterCall(rc);
    dispatch();
    if (self)
        --notifierDepth;
}

// Keep-alive pings and the detection of a broker that stopped answering.
void KyMqttConnection::Private::onMisc()
{
    if (!mosq)
        return;
    const int rc = mosquitto_loop_misc(mosq);
    afterCall(rc);
    dispatch();
}

// After every library call: follow the socket, and arm the write notifier only while
// the library has something to send, or the loop would spin.
void KyMqttConnection::Private::afterCall(int rc)
{
    if (mosq) {
        const int now = mosquitto_socket(mosq);
        // The library has closed or replaced its socket, so the old notifiers must not go on
        // watching that descriptor.
        if (now != fd)
            dropNotifiers();
        // Covers a socket lost without a recorded close. A result of MOSQ_ERR_SUCCESS would hide
        // the reason, so it becomes MOSQ_ERR_CONN_LOST.
        if (now < 0 && !closeSeen)
            push({Event::Closed, generation, rc == MOSQ_ERR_SUCCESS ? MOSQ_ERR_CONN_LOST : rc, errno, {}, {}});
        if (writeNotifier)
            writeNotifier->setEnabled(mosquitto_want_write(mosq));
    }
    // publish() and its siblings do not dispatch themselves, so their events depend on this queued
    // call.
    if (!events.empty())
        postDispatch();
}

void KyMqttConnection::Private::postDispatch()
{
    if (dispatchPosted)
        return;
    dispatchPosted = true;
    QMetaObject::invokeMethod(
        q,
        [this] {
            // Cleared before dispatching, so that events recorded while a slot runs can post a new
            // call.
            dispatchPosted = false;
            dispatch();
        },
        Qt::QueuedConnection);
}

// Emits the recorded events in order. A receiver may reconnect, disconnect or delete the
// connection; events of an ended attempt are then dropped.
void KyMqttConnection::Private::dispatch()
{
    QPointer<KyMqttConnection> self(q);
    while (self && !events.empty()) {
        // Taken off the queue before any signal, because a slot may clear the queue through
        // teardown() or run a nested dispatch().
        Event event = std::move(events.front());
        events.pop_front();
        if (event.generation != generation)
            continue;
        switch (event.kind) {
        case Event::ConnAck:
            if (state != Connecting)
                break;
            if (event.code != 0) {
                // Refusal codes 1 to 5 equal the Error values: 4 becomes BadUserNameOrPassword,
                // while 6 becomes UnknownError.
                const Error code = event.code >= 1 && event.code <= 5 ? Error(event.code) : UnknownError;
                fail(code, QString::fromUtf8(mosquitto_connack_string(event.code)));
                break;
            }
            deadline.stop();
            qCInfo(lcKyMqtt).noquote() << logName << "connected to" << options.host << options.port;
            setState(Connected);
            // A slot of stateChanged may have deleted, ended or restarted the connection;
            // connected() must not be emitted for a session that is over.
            if (self && state == Connected && event.generation == generation)
                Q_EMIT q->connected();
            break;
        case Event::Closed:
            if (state != Disconnected) {
                const Failure why = closeReason(event.code, event.sysErrno);
                fail(why.code, why.text);
            }
            break;
        case Event::Message:
            if (state == Connected)
                Q_EMIT q->messageReceived(event.topic, event.payload);
            break;
        case Event::PingResponse:
            if (state == Connected)
                Q_EMIT q->pingResponse();
            break;
        }
    }
}

void KyMqttConnection::Private::dropNotifiers()
{
    for (QSocketNotifier *notifier : {readNotifier, writeNotifier}) {
        if (!notifier)
            continue;
        // A notifier waiting for deleteLater() would otherwise keep firing on the old descriptor.
        notifier->setEnabled(false);
        QObject::disconnect(notifier, nullptr, q, nullptr);
        // Never delete a notifier from inside its own handler.
        if (notifierDepth > 0)
            notifier->deleteLater();
        else
            delete notifier;
    }
    readNotifier = nullptr;
    writeNotifier = nullptr;
    // With -1, bytesWaiting() returns false and the read loop in onReadable() stops.
    fd = -1;
}
