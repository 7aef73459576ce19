/*
 * Maps the HTTP control routes onto the parts of the appliance. install registers a handler for
 * each route; the longer ones sit in free functions above it. Handlers take the request's JSON or
 * the captured parts of its path, call into the room and answer through ok or Reply::error, with
 * status 400 for bad input, 404 for an unknown name and 409 for a broker action that failed. They
 * hold a plain pointer to the room, which must live as long as the server can call them.
 */
#include "frame/ClassroomControl.h"

#include "frame/Classroom.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

using Reply = ClassroomHttpReply;
using Request = ClassroomHttpRequest;

// Sets "ok" last, so it replaces a member of that name in the body.
Reply ok(QJsonObject body = {})
{
    body.insert(QStringLiteral("ok"), true);
    return Reply::json(body);
}

// Broker and bus are reported apart because they can differ: the broker may be running while the
// bus still waits to reconnect.
QJsonObject health(Classroom &room)
{
    return {{QStringLiteral("ok"), true}, {QStringLiteral("name"), room.options().name},
        {QStringLiteral("address"), room.options().address}, {QStringLiteral("broker"), room.broker().stateName()},
        {QStringLiteral("bus"), room.bus().isConnected()}, {QStringLiteral("httpOpen"), room.openHttpConnections()},
        {QStringLiteral("services"), QJsonArray::fromStringList(room.serviceNames())}};
}

Reply inject(Classroom &room, const Request &req)
{
    const QJsonObject in = req.json();
    QString topic = in.value(QStringLiteral("topic")).toString();
    QByteArray payload;
    // A topic selects the bare form: "json" wins over "payload", and no envelope is added. Without
    // a topic, app and message are wrapped in the same {"from", "data"} shape that
    // ClassroomBus::notify builds.
    if (!topic.isEmpty()) {
        payload = in.contains(QStringLiteral("json"))
            ? QJsonDocument(in.value(QStringLiteral("json")).toObject()).toJson(QJsonDocument::Compact)
            : in.value(QStringLiteral("payload")).toString().toUtf8();
    } else {
        const QString app = in.value(QStringLiteral("app")).toString();
        if (app.isEmpty() || !in.value(QStringLiteral("message")).isObject())
            return Reply::error(400, QStringLiteral("inject needs \"app\" and \"message\", or \"topic\""));
        const QString appid = in.value(QStringLiteral("appid")).toString();
        // An appid of "a1" gives kynvr/3588/notify/app/a1.
        topic
            = appid.isEmpty() ? ClassroomBus::notifyTopic : ClassroomBus::notifyTopic + QStringLiteral("/app/") + appid;
        payload = QJsonDocument(
            QJsonObject{{QStringLiteral("from"), app}, {QStringLiteral("data"), in.value(QStringLiteral("message"))}})
                      .toJson(QJsonDocument::Compact);
    }
    // A missing count reads as 1 and takes the direct path, which is journalled. Other values go
    // to a burst, whose messages are not; there 0, negative or too large counts are turned down
    // and answered with 400.
    const int count = in.value(QStringLiteral("count")).toInt(1);
    if (count == 1) {
        room.bus().publish(topic, payload);
        return ok();
    }
    QString error;
    const int id = room.bursts().start(topic, payload, count, in.value(QStringLiteral("everyMs")).toInt(0), &error);
    // Burst ids begin at 1, which leaves 0 free to mean that the burst was not started.
    return id ? ok({{QStringLiteral("burst"), id}}) : Reply::error(400, error);
}

// Longer than a panel's reconnect interval, so that the panel is back first.
constexpr int lateServicesMs = 3000;

Reply brokerAction(Classroom &room, const QString &action)
{
    ClassroomBroker &b = room.broker();
    QString error;
    // stop returns nothing, so this initial value is what reports it as done.
    bool done = true;
    if (action == QLatin1String("start")) {
        done = b.start(&error);
    } else if (action == QLatin1String("start_late")) {
        // The broker back, and the appliance's own services a moment after the panels.
        room.bus().holdOff(lateServicesMs);
        // The hold has to be set before start, which waits until the broker listens: the bus
        // retries every 100 ms and could otherwise connect first. The time the start itself takes
        // counts towards the hold.
        done = b.start(&error);
    } else if (action == QLatin1String("stop")) {
        b.stop();
    } else if (action == QLatin1String("restart")) {
        done = b.restart(&error);
    } else if (action == QLatin1String("freeze")) {
        done = b.freeze();
    } else if (action == QLatin1String("thaw")) {
        done = b.thaw();
    } else {
        return Reply::error(404, QStringLiteral("unknown broker action"));
    }
    // freeze and thaw give no error text, so their failure is answered with the state the broker
    // is in.
    if (!done)
        return Reply::error(409, error.isEmpty() ? QStringLiteral("broker is %1").arg(b.stateName()) : error);
    return ok({{QStringLiteral("broker"), b.stateName()}});
}

// Finds the kind by its name, so a new kind needs no change here, but the route patterns in
// install list the accepted names and would need it. A name that matches none gives Received.
ClassroomJournal::Kind journalKind(const QString &name)
{
    for (int k = 0; k < ClassroomJournal::KindCount; ++k) {
        if (ClassroomJournal::kindName(ClassroomJournal::Kind(k)) == name)
            return ClassroomJournal::Kind(k);
    }
    return ClassroomJournal::Received;
}

Reply journal(Classroom &room, const Request &req)
{
    const auto kind = journalKind(req.captures.value(0));
    QJsonObject filter;
    qint64 since = 0;
    // Splits the query into a start point and a filter: ?since=40&cmd=open gives since 40 and the
    // filter {"cmd": "open"}. A since that is not a number reads as 0.
    for (auto it = req.query.begin(); it != req.query.end(); ++it) {
        if (it.key() == QLatin1String("since"))
            since = it.value().toLongLong();
        else
            filter.insert(it.key(), it.value());
    }
    return ok({{QStringLiteral("entries"), room.journal().list(kind, filter, since)},
        {QStringLiteral("lost"), room.journal().lost(kind)}});
}

} // namespace

void ClassroomControl::install(Classroom &room, ClassroomHttpServer &server)
{
    Classroom *r = &room;
    server.get(QStringLiteral("/health"), [r](const Request &) { return Reply::json(health(*r)); });
    server.post(QStringLiteral("/inject"), [r](const Request &req) { return inject(*r, req); });
    server.post(QStringLiteral("/command"), [r](const Request &req) {
        const QJsonObject in = req.json();
        const QString to = in.value(QStringLiteral("to")).toString();
        if (to.isEmpty() || !in.value(QStringLiteral("data")).isObject())
            return Reply::error(400, QStringLiteral("command needs \"to\" and \"data\""));
        r->command(to, in.value(QStringLiteral("data")).toObject());
        return ok();
    });

    server.get(QStringLiteral("/bursts"), [r](const Request &) {
        return ok({{QStringLiteral("bursts"), r->bursts().toJson()}});
    });
    // Stopped bursts stay in the list, so a later GET still reports how far each one got.
    server.del(QStringLiteral("/bursts"), [r](const Request &) {
        r->bursts().stopAll();
        return ok();
    });

    server.get(QStringLiteral("/faults"), [r](const Request &) {
        return ok({{QStringLiteral("faults"), r->faults().toJson()}});
    });
    server.post(QStringLiteral("/faults"), [r](const Request &req) {
        ClassroomFault fault;
        QString error;
        // The short circuit keeps a fault that failed to parse from being added; the step that
        // fails is the one that fills error.
        if (!ClassroomFault::fromJson(req.json(), &fault, &error) || !r->faults().add(fault, &error))
            return Reply::error(400, error);
        return ok();
    });
    server.del(QStringLiteral("/faults"), [r](const Request &) {
        r->faults().clear();
        return ok();
    });
    // The name runs to the end of the path, so it may itself contain slashes.
    server.del(QStringLiteral("/faults/(.+)"), [r](const Request &req) {
        return r->faults().remove(req.captures.value(0)) ? ok() : Reply::error(404, QStringLiteral("no such fault"));
    });

    server.get(QStringLiteral("/bodies"), [r](const Request &) { return ok(r->bodies().toJson()); });
    server.post(QStringLiteral("/bodies"), [r](const Request &req) {
        QString error;
        return r->bodies().add(req.json(), &error) ? ok() : Reply::error(400, error);
    });
    server.del(QStringLiteral("/bodies"), [r](const Request &) {
        r->bodies().clear();
        return ok();
    });

    server.get(QStringLiteral("/broker"), [r](const Request &) {
        return ok(
            {{QStringLiteral("broker"), r->broker().stateName()}, {QStringLiteral("bus"), r->bus().isConnected()}});
    });
    server.post(
        QStringLiteral("/broker/(\\w+)"), [r](const Request &req) { return brokerAction(*r, req.captures.value(0)); });

    // One pattern serves three lists; the captured word selects the kind, and the DELETE route
    // below uses the same lookup.
    server.get(QStringLiteral("/(received|sent|connections)"), [r](const Request &req) { return journal(*r, req); });
    server.del(QStringLiteral("/(received|sent|connections)"), [r](const Request &req) {
        r->journal().clear(journalKind(req.captures.value(0)));
        return ok();
    });

    server.get(QStringLiteral("/state"), [r](const Request &) {
        QJsonObject all;
        for (const QString &name : r->serviceNames())
            all.insert(name, r->service(name)->state());
        return ok({{QStringLiteral("state"), all}});
    });
    // The pattern takes letters, digits and underscores, so a service named with a hyphen, say,
    // would not be reachable here.
    server.get(QStringLiteral("/state/(\\w+)"), [r](const Request &req) {
        ClassroomService *s = r->service(req.captures.value(0));
        return s ? ok({{QStringLiteral("state"), s->state()}}) : Reply::error(404, QStringLiteral("no such service"));
    });
    server.post(QStringLiteral("/state/(\\w+)"), [r](const Request &req) {
        ClassroomService *s = r->service(req.captures.value(0));
        if (!s)
            return Reply::error(404, QStringLiteral("no such service"));
        s->setState(req.json());
        // The state is read back after the change, so the caller sees what the service made of the
        // request.
        return ok({{QStringLiteral("state"), s->state()}});
    });

    server.post(QStringLiteral("/quit"), [](const Request &) {
        // The reply is complete before the servers are stopped, so it still leaves.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return ok();
    });
}
