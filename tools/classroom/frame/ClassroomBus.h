#pragma once

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>

class KyMqttConnection;
class ClassroomJournal;

// The appliance's own client on its broker: it listens on the invoke topic (and any topic a
// service asks for) and publishes the services' notifications. It reconnects by itself
// whenever the broker comes back.
class ClassroomBus : public QObject
{
    Q_OBJECT
public:
    static inline const QString invokeTopic = QStringLiteral("kynvr/3588/invoke");
    static inline const QString notifyTopic = QStringLiteral("kynvr/3588/notify");

    struct Config
    {
        QString address;
        quint16 port = 1883;
        QString user;
        QString password;
    };

    ClassroomBus(const Config &config, ClassroomJournal &journal, QObject *parent = nullptr);
    ~ClassroomBus() override;

    void start();
    bool isConnected() const;
    // Takes effect now and after every reconnect.
    void subscribe(const QString &topic);

    // While set, publications are recorded as dropped and not sent (a "drop" fault).
    void setDropping(bool dropping) { m_dropping = dropping; }

    // {"from": app, "data": message} on the general notify topic, or on the topic of one
    // panel instance when `appid` is given.
    // Both return false when the message did not leave (broker down, or too much unsent).
    bool notify(const QString &app, const QJsonObject &message, const QString &appid = {});
    // Unrecorded publications are for floods, which report their own counts.
    bool publish(const QString &topic, const QByteArray &payload, bool record = true);
    // The appliance's own services stay off the broker for `ms`, so that a panel is back on a
    // restarted broker before them.
    void holdOff(int ms);

Q_SIGNALS:
    void connectedChanged(bool connected);
    void messageReceived(const QString &topic, const QByteArray &payload);

private:
    void tryConnect();

    Config m_config;
    ClassroomJournal &m_journal;
    KyMqttConnection *m_connection;
    QStringList m_topics;
    QTimer m_retry;
    QDeadlineTimer m_heldOff;
    bool m_dropping = false;
};
