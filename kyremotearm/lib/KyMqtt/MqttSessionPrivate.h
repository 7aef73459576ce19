#pragma once

#include "mqtt/KyMqttConnection.h"

#include <QObject>

class MqttSession;

class MqttSessionPrivate : public QObject
{
    Q_OBJECT
public:
    explicit MqttSessionPrivate(MqttSession *session);
    ~MqttSessionPrivate() override;

    KyMqttConnection *client;
    MqttSession *q;
    KyMqttConnection::Options options;
    bool connected = false;
    bool manualDisconnect = false;
    qint64 lastPingMs = 0;

private Q_SLOTS:
    void onErrorChange(int error);
    void onStateChange(int state);
    void onDisconnected();
    void onMessageReceive(const QByteArray &message, const QString &topic);
    void onPingResponse();
};
