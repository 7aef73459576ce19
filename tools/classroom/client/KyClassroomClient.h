#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <memory>

class QNetworkAccessManager;

// Synchronous client of a simulated appliance's control channel, for tests and the journey
// driver. Each call runs a local event loop until the answer or its time-out; a failed call
// returns an object with "ok" false and "error".
class KyClassroomClient
{
public:
    static constexpr quint16 defaultControlPort = 39999;

    explicit KyClassroomClient(const QString &address, quint16 controlPort = defaultControlPort);
    ~KyClassroomClient();

    QString address() const { return m_address; }

    QJsonObject get(const QString &path, int timeoutMs = 3000);
    QJsonObject post(const QString &path, const QJsonObject &body = {}, int timeoutMs = 3000);
    QJsonObject del(const QString &path, int timeoutMs = 3000);

    QJsonObject health() { return get(QStringLiteral("/health"), 1000); }
    // Until the appliance answers and its own bus client is connected.
    bool waitReady(int timeoutMs = 10000);

    // Publishes `message` as application `app` (on one panel's topic when `appid` is given).
    bool inject(const QString &app, const QJsonObject &message, const QString &appid = {});
    bool injectRaw(const QString &topic, const QByteArray &payload);
    // The same message `count` times, every `everyMs` (0: as fast as the broker takes them).
    // Returns the burst's id, or 0.
    int burst(const QString &app, const QJsonObject &message, int count, int everyMs = 0, const QString &appid = {});
    // Each burst with "count", "sent", "done" and "elapsedMs".
    QJsonArray bursts();
    // A command as if a panel had sent it.
    bool command(const QString &to, const QJsonObject &data);

    struct Fault
    {
        QString name;
        QString app;
        QString type;
        QString cmd;
        QString action; // "drop", "delay" or "refuse"
        int delayMs = 0;
        int count = -1;
    };
    bool addFault(const Fault &fault);
    bool removeFault(const QString &name);
    bool clearFaults();

    // "start", "start_late" (the appliance's own services 3 s after the broker), "stop",
    // "restart", "freeze" or "thaw".
    bool broker(const QString &action);

    // Journal entries ("received", "sent" or "connections") whose members equal `filter`.
    QJsonArray entries(const QString &kind, const QJsonObject &filter = {}, qint64 sinceSeq = 0);
    QJsonArray received(const QJsonObject &filter = {}) { return entries(QStringLiteral("received"), filter); }
    QJsonArray sent(const QJsonObject &filter = {}) { return entries(QStringLiteral("sent"), filter); }
    bool clear(const QString &kind);
    // Polls until at least `count` matching entries exist; returns them (maybe fewer).
    QJsonArray waitFor(const QString &kind, const QJsonObject &filter, int count = 1, int timeoutMs = 5000);

    QJsonObject state(const QString &service);
    bool setState(const QString &service, const QJsonObject &values);

    bool quit();

private:
    QJsonObject request(const QByteArray &verb, const QString &path, const QByteArray &body, int timeoutMs);

    QString m_address;
    quint16 m_port;
    std::unique_ptr<QNetworkAccessManager> m_nam;
};
