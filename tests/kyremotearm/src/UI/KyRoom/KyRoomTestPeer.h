#pragma once

#include "KyTestBroker.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"
#include "mqtt/KyMqttConnection.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

// The room service's end of the bridge for room tests: a private broker, the program's bridge
// on it, and a listener that keeps every command the bridge sends, by number.
class KyRoomTestPeer
{
public:
    struct Sent
    {
        int command;
        QJsonObject payload;
    };

    bool start()
    {
        if (!m_broker.start())
            return false;
        QObject::connect(
            &m_listener, &KyMqttConnection::messageReceived, [this](const QString &topic, const QByteArray &message) {
                const QJsonObject envelope = QJsonDocument::fromJson(message).object();
                const QJsonObject payload
                    = QJsonDocument::fromJson(envelope.value("data").toString().toUtf8()).object();
                if (topic == Topic && payload.value("uuid").toString() != PeerName)
                    m_sent.append({envelope.value("type").toString().toInt(), payload});
            });
        KyMqttConnection::Options options;
        options.host = QStringLiteral("127.0.0.1");
        options.port = m_broker.port();
        m_listener.connectToHost(options);
        if (!KyTest::waitFor([&] { return m_listener.state() == KyMqttConnection::Connected; })
            || !m_listener.subscribe(Topic, 1))
            return false;
        qApp->setProperty("device_mqtt_host", "127.0.0.1");
        qApp->setProperty("device_mqtt_port", int(m_broker.port()));
        KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
        bridge->startClient(QStringLiteral("kyclient"));
        // Subscribed once a user count from here comes back through the broker.
        QSignalSpy counts(bridge, &KyBridgeSocket::userNums);
        return KyTest::waitFor([&] {
            send(101, {{"nums", 1}});
            return counts.wait(100);
        });
    }

    // A command of the room service to the program.
    void send(int command, QJsonObject payload)
    {
        payload.insert("uuid", PeerName);
        const QJsonObject envelope{{"id", "1"}, {"platform", "android"}, {"source", "box"},
            {"type", QString::number(command)}, {"action", ""}, {"sender", ""},
            {"data", QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact))}};
        m_listener.publish(Topic, QJsonDocument(envelope).toJson(QJsonDocument::Compact), 2);
    }

    int count(int command) const
    {
        int n = 0;
        for (const Sent &sent : m_sent)
            n += sent.command == command;
        return n;
    }
    // The payloads of one command, oldest first.
    QList<QJsonObject> all(int command) const
    {
        QList<QJsonObject> list;
        for (const Sent &sent : m_sent) {
            if (sent.command == command)
                list.append(sent.payload);
        }
        return list;
    }
    // Waits until `command` has been sent `n` times in all; its n-th payload.
    QJsonObject waitFor(int command, int n, int timeoutMs = 5000)
    {
        if (!KyTest::waitFor([&] { return count(command) >= n; }, timeoutMs))
            return {};
        return all(command).at(n - 1);
    }

    // Waits until everything the bridge sent before this call has arrived here.
    bool settle()
    {
        const int marker = ++m_marker;
        KyBridgeSocket::getInstance()->sendUserNums(marker);
        return KyTest::waitFor([&] {
            for (const Sent &sent : m_sent) {
                if (sent.command == 101 && sent.payload.value("nums").toInt() == marker)
                    return true;
            }
            return false;
        });
    }

    // Waits until everything sent to the bridge before this call has been handled there.
    bool delivered()
    {
        KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
        QSignalSpy counts(bridge, &KyBridgeSocket::userNums);
        const int marker = ++m_marker;
        send(101, {{"nums", marker}});
        const bool heard = KyTest::waitFor([&] {
            for (const QList<QVariant> &args : std::as_const(counts)) {
                if (args.at(0).toInt() == marker)
                    return true;
            }
            return false;
        });
        // Queued receivers of the earlier messages.
        QCoreApplication::processEvents();
        return heard;
    }

    static inline const QString Topic = QStringLiteral("/ky/remote/ipc");
    static inline const QString PeerName = QStringLiteral("room-service");

private:
    KyTestBroker m_broker;
    KyMqttConnection m_listener;
    QList<Sent> m_sent;
    int m_marker = 5000;
};
