/*
 * Drives a classroom server through its HTTP control port and turns the JSON answers into plain
 * values. The calls build a path and, where needed, a body, then pass through get(), post() or
 * del() into request(), which holds its caller in a nested event loop until an answer or a time
 * limit. A failure becomes an object with "ok" false, from which the callers derive false, 0 or an
 * empty container. Other events of the thread run meanwhile, so the caller's slots may fire before
 * a call returns.
 */
#include "KyClassroomClient.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

namespace {

constexpr int pollMs = 20;

QJsonObject failure(const QString &text)
{
    return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), text}};
}

// Booleans and numbers need their own branches because QJsonValue::toString() gives an empty
// string for them. Null, arrays and objects do come out empty.
QString queryText(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble())
        return QString::number(v.toDouble());
    return v.toString();
}

// A missing or non-boolean "ok" counts as false, so an empty object is a failure too.
bool isOk(const QJsonObject &o)
{
    return o.value(QStringLiteral("ok")).toBool();
}

// Waits without holding the caller's event loop, so a server in the same process still runs.
void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

KyClassroomClient::KyClassroomClient(const QString &address, quint16 controlPort)
    : m_address(address), m_port(controlPort), m_nam(std::make_unique<QNetworkAccessManager>())
{
    // Requests go straight to the address, whatever proxy the application has as its default.
    m_nam->setProxy(QNetworkProxy::NoProxy);
}

// Defined here, where QNetworkAccessManager is a complete type, as the unique_ptr needs to delete
// it.
KyClassroomClient::~KyClassroomClient() = default;

// Sends one request and waits for it. It does not throw or return an empty object: the result is
// the server's JSON or one made by failure().
QJsonObject KyClassroomClient::request(
    const QByteArray &verb, const QString &path, const QByteArray &body, int timeoutMs)
{
    QUrl url(QStringLiteral("http://%1:%2").arg(m_address).arg(m_port));
    // Split by hand, since setPath() would take a '?' as part of the path: "/bursts?app=x" becomes
    // the path "/bursts" and the query "app=x".
    const int q = path.indexOf(QLatin1Char('?'));
    url.setPath(q < 0 ? path : path.left(q));
    if (q >= 0)
        url.setQuery(path.mid(q + 1));
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    req.setTransferTimeout(timeoutMs);
    QBuffer *buffer = new QBuffer;
    buffer->setData(body);
    QNetworkReply *reply = m_nam->sendCustomRequest(req, verb, buffer);
    // The buffer has to live as long as the upload, so the reply owns it and deleting the reply
    // frees both.
    buffer->setParent(reply);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer timeout watches for a lack of progress, so a slowly trickling answer could
    // outlast it. This timer bounds the whole wait: a limit of 3000 ms gives up after 3500.
    QTimer::singleShot(timeoutMs + 500, &loop, &QEventLoop::quit);
    loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        reply->deleteLater();
        return failure(QStringLiteral("no answer from %1").arg(url.toString()));
    }
    // An aborted reply may already be closed, and reading a closed device only produces a warning.
    const QByteArray data = reply->isOpen() ? reply->readAll() : QByteArray();
    const auto error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();
    const QJsonObject json = QJsonDocument::fromJson(data).object();
    // A JSON body wins over a network error, so an answer with an HTTP error status keeps the
    // server's own explanation. The Qt error text is used only when there is no such body.
    if (!json.isEmpty())
        return json;
    return failure(error != QNetworkReply::NoError ? errorText : QStringLiteral("answer is not JSON"));
}

QJsonObject KyClassroomClient::get(const QString &path, int timeoutMs)
{
    return request("GET", path, {}, timeoutMs);
}

QJsonObject KyClassroomClient::post(const QString &path, const QJsonObject &body, int timeoutMs)
{
    return request("POST", path, QJsonDocument(body).toJson(QJsonDocument::Compact), timeoutMs);
}

QJsonObject KyClassroomClient::del(const QString &path, int timeoutMs)
{
    return request("DELETE", path, {}, timeoutMs);
}

// An answer with "bus" false keeps the polling going, at 100 ms between attempts. The deadline is
// tested only between requests, so a slow one can overrun it, and a timeout of 0 returns false
// without asking.
bool KyClassroomClient::waitReady(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QJsonObject h = health();
        if (isOk(h) && h.value(QStringLiteral("bus")).toBool())
            return true;
        pause(pollMs * 5);
    }
    return false;
}

bool KyClassroomClient::inject(const QString &app, const QJsonObject &message, const QString &appid)
{
    QJsonObject body{{QStringLiteral("app"), app}, {QStringLiteral("message"), message}};
    if (!appid.isEmpty())
        body.insert(QStringLiteral("appid"), appid);
    return isOk(post(QStringLiteral("/inject"), body));
}

// Uses the same path as inject(), with the count and spacing added to the body. Returns the number
// the server gives as "burst", or 0 when the request fails.
int KyClassroomClient::burst(
    const QString &app, const QJsonObject &message, int count, int everyMs, const QString &appid)
{
    QJsonObject body{{QStringLiteral("app"), app}, {QStringLiteral("message"), message},
        {QStringLiteral("count"), count}, {QStringLiteral("everyMs"), everyMs}};
    if (!appid.isEmpty())
        body.insert(QStringLiteral("appid"), appid);
    return post(QStringLiteral("/inject"), body).value(QStringLiteral("burst")).toInt();
}

QJsonArray KyClassroomClient::bursts()
{
    return get(QStringLiteral("/bursts")).value(QStringLiteral("bursts")).toArray();
}

// The payload travels as a JSON string, so it has to be UTF-8 text to arrive unchanged.
bool KyClassroomClient::injectRaw(const QString &topic, const QByteArray &payload)
{
    return isOk(post(QStringLiteral("/inject"),
        {{QStringLiteral("topic"), topic}, {QStringLiteral("payload"), QString::fromUtf8(payload)}}));
}

bool KyClassroomClient::command(const QString &to, const QJsonObject &data)
{
    return isOk(post(QStringLiteral("/command"), {{QStringLiteral("to"), to}, {QStringLiteral("data"), data}}));
}

bool KyClassroomClient::addFault(const Fault &f)
{
    return isOk(post(QStringLiteral("/faults"),
        {{QStringLiteral("name"), f.name}, {QStringLiteral("app"), f.app}, {QStringLiteral("type"), f.type},
            {QStringLiteral("cmd"), f.cmd}, {QStringLiteral("action"), f.action},
            {QStringLiteral("delayMs"), f.delayMs}, {QStringLiteral("count"), f.count}}));
}

bool KyClassroomClient::removeFault(const QString &name)
{
    return isOk(del(QStringLiteral("/faults/") + QString::fromLatin1(QUrl::toPercentEncoding(name))));
}

bool KyClassroomClient::clearFaults()
{
    return isOk(del(QStringLiteral("/faults")));
}

bool KyClassroomClient::broker(const QString &action)
{
    return isOk(post(QStringLiteral("/broker/") + action, {}, 10000));
}

// Turns the filter into a query: kind "bus" with {"app": "x"} and sinceSeq 5 asks for
// "/bus?app=x&since=5". A sinceSeq of 0 or less is left out. A failed request gives an empty
// array, just as no match does.
QJsonArray KyClassroomClient::entries(const QString &kind, const QJsonObject &filter, qint64 sinceSeq)
{
    QUrlQuery q;
    for (auto it = filter.begin(); it != filter.end(); ++it)
        q.addQueryItem(it.key(), queryText(it.value()));
    if (sinceSeq > 0)
        q.addQueryItem(QStringLiteral("since"), QString::number(sinceSeq));
    const QString query = q.isEmpty() ? QString() : QStringLiteral("?") + q.query(QUrl::FullyEncoded);
    return get(QStringLiteral("/") + kind + query).value(QStringLiteral("entries")).toArray();
}

bool KyClassroomClient::clear(const QString &kind)
{
    return isOk(del(QStringLiteral("/") + kind));
}

// Returns as soon as `count` entries are found, possibly with more, or with whatever was found
// when time runs out; the caller must check the size. One query is made even with a timeout of 0.
QJsonArray KyClassroomClient::waitFor(const QString &kind, const QJsonObject &filter, int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QJsonArray found = entries(kind, filter);
    // Later polls ask only for what is newer than the last match.
    auto lastSeq = [&found] {
        return found.isEmpty() ? qint64(0) : qint64(found.last().toObject().value(QStringLiteral("seq")).toDouble());
    };
    while (found.size() < count && !deadline.hasExpired()) {
        pause(pollMs);
        const qint64 since = lastSeq();
        // With 7 as the last "seq" found, the next poll asks for since=7 and appends the answer.
        // This relies on the server sending entries in rising order and leaving out number 7
        // itself; otherwise an entry would be counted twice.
        const QJsonArray more = since > 0 ? entries(kind, filter, since) : entries(kind, filter);
        for (const QJsonValue &e : more)
            found.append(e);
    }
    return found;
}

// A failed request also gives an empty object, so it cannot be told from a service without values.
QJsonObject KyClassroomClient::state(const QString &service)
{
    return get(QStringLiteral("/state/") + service).value(QStringLiteral("state")).toObject();
}

bool KyClassroomClient::setState(const QString &service, const QJsonObject &values)
{
    return isOk(post(QStringLiteral("/state/") + service, values));
}

bool KyClassroomClient::quit()
{
    return isOk(post(QStringLiteral("/quit")));
}
