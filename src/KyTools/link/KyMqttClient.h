#pragma once

#include "mqtt/KyMqttConnection.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class QTimer;

// The program's one connection to the appliance's broker: reconnects every 2 s while a host
// is set, subscribes the notify topics on every connect, wraps commands in the bus envelope
// and sorts incoming messages by topic.
class KyMqttClient : public QObject
{
    Q_OBJECT
public:
    // Topics whose payload is a bare JSON object rather than an envelope.
    enum SideTopic { Topic_AudioDb, Topic_Detect, Topic_Asr, Topic_SysInfo, Topic_CameraInfo, Topic_AsrZq };
    Q_ENUM(SideTopic)

    static constexpr int reconnectIntervalMs = 2000;
    // Larger payloads are dropped unparsed; nothing the appliance sends comes near it.
    static constexpr qsizetype maxJsonPayload = 16 * 1024 * 1024;

    explicit KyMqttClient(QObject *parent = nullptr);
    ~KyMqttClient() override;

    void init();
    void connectToHost(const QString &host, const int &port);
    // Stops the reconnect timer and forgets host and credentials before disconnecting, so no
    // later attempt goes anywhere and no password is offered to another appliance.
    void disconnectFromHost();

    bool isConnected() const;
    KyMqttConnection::State state() const;
    QString hostName() const;
    QString clientId() const;
    bool isReconnecting() const;
    bool hasCredentials() const;

    // Sets both only when neither is empty; otherwise keeps what was set before.
    void setUserPassword(const QString &user, const QString &password);

    // Returns false when the message could not be handed to the broker (not connected).
    bool publish(const QString &to, const QJsonObject &data, const quint8 &qos = 0);
    void subscribePCM(bool on);
    void subscribeTopics();

    static QString topicName(SideTopic topic);

Q_SIGNALS:
    void dataRecv(QString from, QJsonObject json);
    void stateChanged(KyMqttConnection::State state);
    void sideMessage(KyMqttClient::SideTopic topic, QJsonObject json);
    void pcmReceived(QByteArray pcm);

private:
    void onStateChanged(KyMqttConnection::State state);
    void onReconnect();
    void messageReceived(const QString &topic, const QByteArray &payload);

    KyMqttConnection *m_connection = nullptr;
    QTimer *m_reconnectTimer = nullptr;
    QString m_host;
    QString m_user;
    QString m_password;
    QString m_clientId;
};
