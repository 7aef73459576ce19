#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// One MQTT 3.1.1 client connection (clean session) on the Qt event loop. It never blocks
// and never queues: a publish while not connected is dropped. There is no automatic
// reconnect; the owner decides when to try again.
//
// Signals are never emitted from inside the MQTT library, so a receiver may open a modal
// dialog, reconnect or delete the connection from any slot.
class KyMqttConnection : public QObject
{
    Q_OBJECT
public:
    enum State { Disconnected = 0, Connecting = 1, Connected = 2 };
    Q_ENUM(State)

    // 1 to 5 are the broker's refusal codes of MQTT 3.1.1.
    enum Error {
        NoError = 0,
        RefusedProtocolVersion = 1,
        RefusedClientId = 2,
        ServerUnavailable = 3,
        BadUserNameOrPassword = 4,
        NotAuthorized = 5,
        TransportError = 256, // refused, reset or closed by the peer
        ProtocolError = 257,
        HostNotFound = 258,
        TimedOut = 259, // no answer within the connect deadline, or a keep-alive without reply
        UnknownError = 260,
    };
    Q_ENUM(Error)

    struct Options
    {
        QString host; // a name or numeric address; names are resolved first
        quint16 port = 1883;
        QString user; // credentials are sent only when the user is not empty
        QString password;
        QString clientId;      // empty: the broker assigns one (clean session)
        int keepAliveSec = 30; // at least 5
        int connectTimeoutMs = 5000;
        QString willTopic; // empty: no will
        QByteArray willPayload;
        int willQos = 0;
        bool willRetain = false;
    };

    explicit KyMqttConnection(QObject *parent = nullptr);
    ~KyMqttConnection() override;

    // Prefix of this connection's log lines, e.g. the name of the class that owns it.
    void setLogName(const QString &name);

    // Ends any earlier attempt or session first (without signals of its own), then starts a
    // fresh one. The result arrives as connected() or disconnected().
    void connectToHost(const Options &options);
    // Complete when it returns: state is Disconnected and no signal of the old attempt follows.
    // Emits stateChanged(Disconnected) before returning when it ended something, but not
    // disconnected(), which stands for an end that nobody asked for.
    void disconnectFromHost();

    State state() const;
    // Returns false (and sends nothing) unless connected, or when too much is still unsent.
    bool publish(const QString &topic, const QByteArray &payload, int qos = 0, bool retain = false);
    bool subscribe(const QString &topic, int qos = 0);
    bool unsubscribe(const QString &topic);

    // Text of the last failure, for logs.
    QString lastError() const;
    Error error() const;

Q_SIGNALS:
    void stateChanged(KyMqttConnection::State state);
    void connected();
    // A connected session ended, or an attempt failed, without disconnectFromHost. Comes after
    // stateChanged(Disconnected) and errorOccurred, unless a receiver of those started a new attempt.
    void disconnected();
    void errorOccurred(const QString &text);
    void messageReceived(const QString &topic, const QByteArray &payload);
    // The broker answered a keep-alive ping.
    void pingResponse();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
