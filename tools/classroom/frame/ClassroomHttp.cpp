/*
 * Serves HTTP on its own threads while the handlers run on the thread that owns the mailbox
 * object. route wraps each handler: the connection thread turns the library's request into Qt
 * types, queues a call to the mailbox and waits for the reply through a promise, up to a time
 * limit. A gate, if set, sees the request before the handler and can answer it, delay it or let it
 * pass. Stopping relies on a shared flag that the waiting loops poll.
 */
#include "frame/ClassroomHttp.h"

#include <QJsonDocument>
#include <QMetaObject>
#include <QUrlQuery>
#include <condition_variable>
#include <deque>
#include <future>
#include <httplib.h>
#include <mutex>
#include <vector>

namespace {

// A handler that does not get the Qt thread in this time answers 503 rather than hanging.
constexpr auto handlerTimeout = std::chrono::seconds(10);
constexpr size_t maxBodyBytes = 64 * 1024 * 1024;
constexpr size_t maxConnectionThreads = 64;

// A thread for each connection as it arrives, up to a bound. The library's fixed pool keeps a
// worker on every connection for the keep-alive second after its answer, so the rest of a
// burst of parallel connections (a panel fetching its pictures) was read, and recorded, a
// second after it had been sent.
class ConnectionThreads : public httplib::TaskQueue
{
public:
    explicit ConnectionThreads(std::atomic_int &open) : m_open(open) { }

    void enqueue(std::function<void()> fn) override
    {
        // Counted from arrival, so jobs still in the queue are included; work takes a job off the
        // count after running it.
        ++m_open;
        std::lock_guard lock(m_mutex);
        // Take one idle thread and two quick jobs: at the first, 1 > 1 is false and the thread is
        // woken; at the second, if the first is still queued, 2 > 1 starts another thread. Once 64
        // threads exist, further jobs wait in the queue until one is free.
        m_jobs.push_back(std::move(fn));
        // An idle thread counts as idle until it has taken a job.
        if (m_jobs.size() > m_idle && m_threads.size() < maxConnectionThreads)
            m_threads.emplace_back([this] { work(); });
        else
            m_wake.notify_one();
    }

    void shutdown() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
            --m_idle;
            // An empty queue here means shutdown. Jobs still queued at that point are run first,
            // so the open count comes back down.
            if (m_jobs.empty())
                return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Released while the job runs; otherwise enqueue would block and no other thread could
            // take a job.
            lock.unlock();
            job();
            --m_open;
            lock.lock();
        }
    }

    std::atomic_int &m_open;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    size_t m_idle = 0;
    bool m_stopping = false;
};

} // namespace

QJsonObject ClassroomHttpRequest::json() const
{
    // A body that is not a JSON object gives an empty one, so handlers see missing members, not a
    // parse error.
    return QJsonDocument::fromJson(body).object();
}

ClassroomHttpReply ClassroomHttpReply::json(const QJsonObject &object, int status)
{
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json"};
}

ClassroomHttpReply ClassroomHttpReply::error(int status, const QString &text)
{
    return json({{QStringLiteral("ok"), false}, {QStringLiteral("error"), text}}, status);
}

ClassroomHttpServer::ClassroomHttpServer(const QString &address, quint16 port, QObject *parent)
    : QObject(parent),
      m_address(address),
      m_port(port),
      m_server(std::make_unique<httplib::Server>()),
      m_mailbox(std::make_unique<QObject>())
{
    m_server->set_payload_max_length(maxBodyBytes);
    m_server->set_keep_alive_timeout(1);
    m_server->set_read_timeout(5, 0);
    // The queue refers to m_open, so the listening thread has to end before this object does; the
    // destructor's join sees to that.
    m_server->new_task_queue = [this] { return new ConnectionThreads(m_open); };
}

// The flag is set before the stop so that waiting requests give up within about 50 ms. Without it,
// a join on the mailbox's thread would block the event loop those requests wait for, until their
// 10 seconds ran out.
ClassroomHttpServer::~ClassroomHttpServer()
{
    *m_stopping = true;
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

void ClassroomHttpServer::get(const QString &pattern, Handler handler)
{
    route(QStringLiteral("GET"), pattern, std::move(handler));
}

void ClassroomHttpServer::post(const QString &pattern, Handler handler)
{
    route(QStringLiteral("POST"), pattern, std::move(handler));
}

void ClassroomHttpServer::del(const QString &pattern, Handler handler)
{
    route(QStringLiteral("DELETE"), pattern, std::move(handler));
}

void ClassroomHttpServer::route(const QString &method, const QString &pattern, Handler handler)
{
    QObject *mailbox = m_mailbox.get();
    auto stopping = m_stopping;
    // The pointer is captured and followed at each request, so a gate assigned through it after
    // the route was registered is seen too.
    auto gate = m_gate;
    const quint16 port = m_port;
    auto shared = std::make_shared<Handler>(std::move(handler));
    auto serve = [mailbox, stopping, gate, port, shared, method](const httplib::Request &in, httplib::Response &out) {
        ClassroomHttpRequest req;
        req.method = method;
        req.path = QString::fromStdString(in.path);
        // Match 0 is the whole path, so captures start at 1: for /state/(\w+), the path /state/abc
        // leaves just "abc".
        for (size_t i = 1; i < in.matches.size(); ++i)
            req.captures.append(QString::fromStdString(in.matches[i].str()));
        for (const auto &[key, value] : in.params)
            req.query.insert(QString::fromStdString(key), QString::fromStdString(value));
        req.body = QByteArray::fromStdString(in.body);
        for (const auto &[field, file] : in.files)
            req.files.insert(QString::fromStdString(field),
                {QString::fromStdString(file.filename), QByteArray::fromStdString(file.content)});
        req.peer = QString::fromStdString(in.remote_addr);
        req.port = port;

        // Shared with the queued call, which may run after this thread has given up waiting and
        // still needs a promise to write to.
        auto promise = std::make_shared<std::promise<ClassroomHttpReply>>();
        auto future = promise->get_future();
        QMetaObject::invokeMethod(
            mailbox,
            [promise, gate, shared, req]() {
                // No value lets the handler run as usual. An empty body with a delay runs the
                // handler and sends its reply late; any other gated reply stands in for the
                // handler, which is then not called.
                std::optional<ClassroomHttpReply> gated = *gate ? (*gate)(req) : std::nullopt;
                if (gated && gated->body.isEmpty() && gated->delayMs > 0) {
                    ClassroomHttpReply late = (*shared)(req);
                    late.delayMs = gated->delayMs;
                    gated = late;
                }
                promise->set_value(gated ? *gated : (*shared)(req));
            },
            Qt::QueuedConnection);
        ClassroomHttpReply reply = ClassroomHttpReply::error(503, QStringLiteral("appliance busy"));
        const auto deadline = std::chrono::steady_clock::now() + handlerTimeout;
        // Waits in short steps to notice a stop. If the loop ends without a reply, the 503
        // prepared above goes out.
        while (!*stopping && std::chrono::steady_clock::now() < deadline) {
            if (future.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready) {
                reply = future.get();
                break;
            }
        }
        // The delay is spent on the connection thread after the handler has run, so state changes
        // are already made and the Qt thread stays free. It does hold one of the 64 threads
        // meanwhile.
        const auto answerAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
        while (!*stopping && std::chrono::steady_clock::now() < answerAt)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // A whole body asked for by range is left to the server, which answers 206 with the part.
        if (reply.status != 200 || in.ranges.empty())
            out.status = reply.status;
        out.set_content(reply.body.toStdString(), reply.contentType.toStdString());
    };
    const std::string p = pattern.toStdString();
    if (method == QLatin1String("GET"))
        m_server->Get(p, serve);
    else if (method == QLatin1String("POST"))
        m_server->Post(p, serve);
    else
        m_server->Delete(p, serve);
}

bool ClassroomHttpServer::start(QString *error)
{
    // Binding is done on the caller's thread, so that a port already in use is reported by the
    // return value; only the accept loop moves to m_thread.
    if (!m_server->bind_to_port(m_address.toStdString(), m_port)) {
        *error = QStringLiteral("cannot listen on %1:%2").arg(m_address).arg(m_port);
        return false;
    }
    m_thread = std::thread([server = m_server.get()] { server->listen_after_bind(); });
    return true;
}
