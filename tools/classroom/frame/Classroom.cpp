/*
 * Builds the simulated appliance and routes what reaches it. The constructor creates the broker,
 * the bus, the control channel and the services; start() then brings up the broker, the HTTP
 * servers and the bus in that order. Commands enter through onMessage() from the bus or through
 * command() from within the program, and both meet in onCommand(), which consults the faults
 * before dispatch() calls the services. Requests on the services' HTTP ports pass httpFault()
 * first. Both paths mark the newest received journal entry, so an entry must be added before its
 * fault is looked up.
 */
#include "frame/Classroom.h"

#include "frame/ClassroomControl.h"

#include <QJsonDocument>
#include <QTimer>

Classroom::Classroom(const ClassroomOptions &options, QObject *parent) : QObject(parent), m_options(options)
{
    ClassroomBroker::Config broker;
    broker.program = options.mosquitto;
    broker.address = options.address;
    broker.port = options.brokerPort;
    broker.user = options.mqttUser;
    broker.password = options.mqttPassword;
    m_broker = std::make_unique<ClassroomBroker>(broker);
    connect(m_broker.get(), &ClassroomBroker::clientEvent, this,
        [this](const QJsonObject &event) { m_journal.add(ClassroomJournal::Connections, event); });

    ClassroomBus::Config bus;
    bus.address = options.address;
    bus.port = options.brokerPort;
    bus.user = options.mqttUser;
    bus.password = options.mqttPassword;
    m_bus = std::make_unique<ClassroomBus>(bus, m_journal);
    connect(m_bus.get(), &ClassroomBus::messageReceived, this, &Classroom::onMessage);
    m_bursts = std::make_unique<ClassroomBursts>(*m_bus);

    ClassroomControl::install(*this, http(options.controlPort));
    // Each factory gets this object before its constructor has ended, so the broker, bus, bursts
    // and control server have to exist by now for listen(), http() and the accessors to work.
    for (const auto &factory : ClassroomServices::all()) {
        auto s = factory(*this);
        for (const QString &app : s->apps())
            m_byApp.insert(app, s.get());
        m_services.push_back(std::move(s));
    }
}

Classroom::~Classroom()
{
    m_http.clear();
}

bool Classroom::start(QString *error)
{
    if (!m_broker->start(error))
        return false;
    // The ports open only once the broker runs, and the bus starts last, when there is a broker to
    // connect to. The first failure ends the start, with the parts already started still up.
    for (auto &[port, server] : m_http) {
        if (!server->start(error))
            return false;
    }
    m_bus->start();
    return true;
}

// Creates the server on first use and returns the same one afterwards; the reference survives
// later insertions. The control port gets no gate, so faults set by a test cannot cut off the
// channel that removes them. start() only starts the servers that exist when it runs.
ClassroomHttpServer &Classroom::http(quint16 port)
{
    auto &slot = m_http[port];
    if (!slot) {
        slot = std::make_unique<ClassroomHttpServer>(m_options.address, port);
        if (port != m_options.controlPort)
            slot->setGate([this](const ClassroomHttpRequest &req) { return httpFault(req); });
    }
    return *slot;
}

int Classroom::openHttpConnections() const
{
    int open = 0;
    for (const auto &[port, server] : m_http) {
        if (port != m_options.controlPort)
            open += server->openConnections();
    }
    return open;
}

std::optional<ClassroomHttpReply> Classroom::httpFault(const ClassroomHttpRequest &req)
{
    m_journal.add(ClassroomJournal::Received,
        {{QStringLiteral("http"), req.port}, {QStringLiteral("method"), req.method}, {QStringLiteral("path"), req.path},
            {QStringLiteral("peer"), req.peer}});
    // A replacement body wins over a fault: the faults are not asked, so a matching one keeps its
    // count for a later request.
    if (auto damaged = m_bodies.take(req.port, req.path)) {
        m_journal.amendLast(ClassroomJournal::Received, QStringLiteral("replaced"), true);
        return damaged;
    }
    ClassroomFault fault;
    if (!m_faults.take(QStringLiteral("http"), QString::number(req.port), req.path, &fault))
        return std::nullopt;
    m_journal.amendLast(ClassroomJournal::Received, QStringLiteral("fault"), fault.name);
    ClassroomHttpReply reply;
    switch (fault.action) {
    case ClassroomFault::Refuse:
        return ClassroomHttpReply::error(503, QStringLiteral("refused"));
    case ClassroomFault::Drop:
        // Held until any panel has given up, then closed with a gateway time-out.
        reply = ClassroomHttpReply::error(504, QStringLiteral("dropped"));
        reply.delayMs = httpDropHoldMs;
        return reply;
    case ClassroomFault::Delay:
        reply.delayMs = fault.delayMs;
        return reply;
    }
    return std::nullopt;
}

ClassroomService *Classroom::service(const QString &name) const
{
    for (const auto &s : m_services) {
        if (s->name() == name)
            return s.get();
    }
    return nullptr;
}

QStringList Classroom::serviceNames() const
{
    QStringList names;
    for (const auto &s : m_services)
        names.append(s->name());
    return names;
}

void Classroom::listen(const QString &topic, ClassroomService *service)
{
    m_byTopic.insert(topic, service);
    m_bus->subscribe(topic);
}

void Classroom::onMessage(const QString &topic, const QByteArray &payload)
{
    if (topic != ClassroomBus::invokeTopic) {
        // values() returns a copy, so a service that calls listen() while handling the message
        // does not disturb this loop.
        const auto listeners = m_byTopic.values(topic);
        for (ClassroomService *s : listeners)
            s->topicMessage(topic, payload);
        return;
    }
    // A payload that is not a JSON object gives an empty envelope, hence an empty `to` and an
    // empty command, rather than an error.
    const QJsonObject envelope = QJsonDocument::fromJson(payload).object();
    const QString to = envelope.value(QStringLiteral("to")).toString();
    onCommand(to, envelope.value(QStringLiteral("data")).toObject());
}

void Classroom::command(const QString &to, const QJsonObject &cmd)
{
    const QJsonObject envelope{
        {QStringLiteral("from"), QStringLiteral("control")}, {QStringLiteral("to"), to}, {QStringLiteral("data"), cmd}};
    QJsonObject entry{{QStringLiteral("topic"), ClassroomBus::invokeTopic},
        {QStringLiteral("from"), QStringLiteral("control")}, {QStringLiteral("to"), to},
        {QStringLiteral("type"), cmd.value(QStringLiteral("type"))},
        {QStringLiteral("cmd"), cmd.value(QStringLiteral("cmd"))}, {QStringLiteral("message"), envelope}};
    // Recorded before onCommand() runs, because that marks the newest received entry with the
    // fault's name. The command does not pass through the broker.
    m_journal.add(ClassroomJournal::Received, entry);
    onCommand(to, cmd);
}

void Classroom::onCommand(const QString &to, const QJsonObject &cmd)
{
    ClassroomFault fault;
    if (!m_faults.take(
            to, cmd.value(QStringLiteral("type")).toString(), cmd.value(QStringLiteral("cmd")).toString(), &fault)) {
        dispatch(to, cmd, false);
        return;
    }
    // Marked now even for a delayed command: when its timer fires, other messages may have become
    // the newest entry.
    m_journal.amendLast(ClassroomJournal::Received, QStringLiteral("fault"), fault.name);
    switch (fault.action) {
    case ClassroomFault::Refuse:
        return;
    // Unlike a refused command, which no service sees, a dropped one is still carried out and
    // changes the services' state; only the replies are held back.
    case ClassroomFault::Drop:
        dispatch(to, cmd, true);
        return;
    case ClassroomFault::Delay:
        // Bounds the commands waiting on timers. With 1000 pending, the next one is marked
        // "overflow" as well as with its fault, and is discarded.
        if (m_delayed >= maxDelayedCommands) {
            m_journal.amendLast(ClassroomJournal::Received, QStringLiteral("overflow"), true);
            return;
        }
        ++m_delayed;
        // With `this` as context, the timer is cancelled if the appliance is destroyed first.
        // Commands with different delays can overtake each other.
        QTimer::singleShot(fault.delayMs, this, [this, to, cmd] {
            --m_delayed;
            dispatch(to, cmd, false);
        });
        return;
    }
}

void Classroom::dispatch(const QString &to, const QJsonObject &cmd, bool dropReplies)
{
    // An application without a service is ignored. Where several share one, QMultiHash lists the
    // latest inserted first, so they run in reverse order of creation.
    const QList<ClassroomService *> services = m_byApp.values(to);
    if (services.isEmpty())
        return;
    // The flag belongs to the whole bus, so it is raised only around these synchronous calls and
    // lowered before anything else publishes.
    m_bus->setDropping(dropReplies);
    for (ClassroomService *s : services) {
        s->setCurrentApp(to);
        s->handle(cmd);
    }
    m_bus->setDropping(false);
}
