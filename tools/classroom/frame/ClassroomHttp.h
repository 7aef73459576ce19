#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace httplib {
class Server;
}

struct ClassroomHttpRequest
{
    QString method;
    QString path;
    QStringList captures; // the pattern's groups
    QMap<QString, QString> query;
    QByteArray body;
    // Parts of a multipart form, by field name: the file name it carried and its content.
    QMap<QString, QPair<QString, QByteArray>> files;
    QString peer;
    quint16 port = 0;

    // The body as a JSON object; an empty object when it is not one.
    QJsonObject json() const;
};

struct ClassroomHttpReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    int delayMs = 0; // the answer leaves this much later (a fault)

    static ClassroomHttpReply json(const QJsonObject &object, int status = 200);
    static ClassroomHttpReply error(int status, const QString &text);
};

// One HTTP port of the appliance. The server's own threads only accept and parse; every
// handler runs on the Qt thread that owns this object, so services touch their state from
// one thread only.
class ClassroomHttpServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<ClassroomHttpReply(const ClassroomHttpRequest &)>;
    // Runs before every handler; a reply from it is sent instead of the handler's.
    // `delayMs` set on a reply without a body delays the handler's own answer instead.
    using Gate = std::function<std::optional<ClassroomHttpReply>(const ClassroomHttpRequest &)>;

    ClassroomHttpServer(const QString &address, quint16 port, QObject *parent = nullptr);
    ~ClassroomHttpServer() override;

    // Patterns are regular expressions over the whole path ("/faults/(.+)").
    void get(const QString &pattern, Handler handler);
    void post(const QString &pattern, Handler handler);
    void del(const QString &pattern, Handler handler);

    void setGate(Gate gate) { *m_gate = std::move(gate); }

    // Binds (so a taken port fails here) and serves on a thread of its own.
    bool start(QString *error);
    quint16 port() const { return m_port; }
    // Connections accepted and not yet closed, also those still waiting for a thread.
    int openConnections() const { return m_open; }

private:
    void route(const QString &method, const QString &pattern, Handler handler);

    QString m_address;
    quint16 m_port;
    std::unique_ptr<httplib::Server> m_server;
    // Handler calls are posted to this object on the owner's thread. During shut-down the
    // owner's thread is joining the workers, so a waiting worker gives up when it sees the flag.
    std::unique_ptr<QObject> m_mailbox;
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
    std::shared_ptr<std::atomic_bool> m_stopping = std::make_shared<std::atomic_bool>(false);
    std::atomic_int m_open = 0;
    std::thread m_thread;
};
