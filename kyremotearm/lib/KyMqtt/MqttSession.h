#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class MqttSessionPrivate;

// The module's own MQTT session, apart from the appliance link's. One per process. It never
// reconnects by itself and never queues: its user retries, and a message published while
// the session is down is lost.
class MqttSession : public QObject
{
    Q_OBJECT
public:
    static const int QOS_LOW = 0;
    static const int QOS_MID = 1;
    static const int QOS_HIGH = 2;

    static MqttSession *getInstance();
    ~MqttSession() override;

    // Does nothing while a connection is up or being attempted. An empty client id lets the
    // broker assign one; an empty will topic registers no will.
    void connectMqtt(
        const QString &host, int port, const QString &clientId, const QString &willTopic, const QString &willMessage);
    // Emits stateChanged(0) but not connectBreak().
    void disconnectMqtt();
    // True from the start of an attempt until the client reports the disconnect.
    bool isConnected() const;
    void pushMessage(const QString &topic, const QByteArray &message, int qos, bool retain);
    void subscribeTopic(const QString &topic);
    void unsubscribeTopic(const QString &topic);

Q_SIGNALS:
    void receiveMsg(const QString &topic, const QByteArray &msg);
    // 0 disconnected, 1 connecting, 2 connected.
    void stateChanged(int state);
    void errorChanged(int error);
    void pingResponse();
    // Every drop that nobody asked for, a failed attempt included.
    void connectBreak();

private:
    explicit MqttSession(QObject *parent = nullptr);
    friend class MqttSessionPrivate;
    MqttSessionPrivate *d;
};
