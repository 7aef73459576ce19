#pragma once

#include "mqtt/KyMqttConnection.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <deque>

struct mosquitto;
struct mosquitto_message;
class QHostInfo;
class QSocketNotifier;

Q_DECLARE_LOGGING_CATEGORY(lcKyMqtt)

// The library's callbacks only record what happened; the events are emitted after the
// library call has returned, so that receivers are free to do anything.
struct KyMqttConnection::Private
{
    struct Event
    {
        enum Kind { ConnAck, Closed, Message, PingResponse };
        Kind kind;
        quint64 generation;
        int code = 0; // CONNACK code or library error
        int sysErrno = 0;
        QString topic;
        QByteArray payload;
    };

    // Messages beyond this wait in the socket, not here.
    static constexpr int MaxEvents = 1000;
    // Handed to the library but not yet on the wire or acknowledged.
    static constexpr int MaxUnsent = 1000;
    static constexpr qint64 MaxUnsentBytes = 16 * 1024 * 1024;
    static constexpr int MiscIntervalMs = 1000;
    static constexpr int MaxPacketsPerRead = 64;

    explicit Private(KyMqttConnection *owner);
    ~Private();

    // Life cycle.
    void start(const QString &address);
    void fail(Error code, const QString &text);
    void teardown(bool sayGoodbye);
    void setState(State next);
    QString describe() const;

    // The loop: notifier and timer handlers, then the events they produced.
    void onReadable();
    void onWritable();
    void onMisc();
    void afterCall(int rc);
    void dispatch();
    void postDispatch();
    void dropNotifiers();
    void push(Event event);

    static void onConnectCb(mosquitto *m, void *obj, int rc);
    static void onDisconnectCb(mosquitto *m, void *obj, int rc);
    static void onMessageCb(mosquitto *m, void *obj, const mosquitto_message *message);
    static void onPublishCb(mosquitto *m, void *obj, int mid);
    static void onLogCb(mosquitto *m, void *obj, int level, const char *text);

    KyMqttConnection *q;
    QString logName = QStringLiteral("KyMqttConnection");
    State state = Disconnected;
    Options options;
    QString lastError;
    Error error = NoError;

    // Everything below belongs to one attempt; the generation tells attempts apart.
    quint64 generation = 0;
    mosquitto *mosq = nullptr;
    int fd = -1;
    QSocketNotifier *readNotifier = nullptr;
    QSocketNotifier *writeNotifier = nullptr;
    int notifierDepth = 0; // inside a notifier's handler: notifiers go by deleteLater
    bool closeSeen = false;
    bool dispatchPosted = false;
    int lookupId = -1;
    QTimer miscTimer;
    QTimer deadline;
    std::deque<Event> events;
    int droppedMessages = 0;
    QHash<int, qint64> unsent; // message id -> payload bytes
    qint64 unsentBytes = 0;
    QList<int> sentDuringPublish; // ids reported sent inside the current mosquitto_publish call
};
