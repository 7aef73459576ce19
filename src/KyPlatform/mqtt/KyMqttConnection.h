#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// One MQTT 3.1.1 client connection (clean session) on the Qt event loop. It never blocks
// and never queues: a publish while not connected is dropped. There is no automatic
// reconnect; the owner decides when to try again.
class KyMqttConnection : public QObject
{
    Q_OBJECT
public:
    enum State { Disconnected = 0, Connecting = 1, Connected = 2 };
    Q_ENUM(State)

    struct Options
    {
        QString host; // a name or numeric address; names are resolved first
        quint16 port = 1883;
        QString user; // credentials are sent only when the user is not empty
        QString password;
        QString clientId; // a null text: the broker assigns none (clean session)
        int keepAliveSec = 30;
        int connectTimeoutMs = 5000;
    };

    explicit KyMqttConnection(QObject *parent = nullptr);
    ~KyMqttConnection() override;

    void connectToHost(const Options &options);
    // Complete when it returns: state is Disconnected and no signal of the old attempt follows.
    void disconnectFromHost();

    State state() const;
    // Returns false (and sends nothing) unless connected.
    bool publish(const QString &topic, const QByteArray &payload, int qos = 0, bool retain = false);
    bool subscribe(const QString &topic, int qos = 0);
    bool unsubscribe(const QString &topic);

    // Text of the last failure, for logs.
    QString lastError() const;

Q_SIGNALS:
    void stateChanged(KyMqttConnection::State state);
    void connected();
    // After a connected session ended, or an attempt failed.
    void disconnected();
    void errorOccurred(const QString &text);
    void messageReceived(const QString &topic, const QByteArray &payload);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
