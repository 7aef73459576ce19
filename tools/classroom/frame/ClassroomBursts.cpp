/*
 * Publishes repeated messages through the bus from timers on the event loop. start checks the
 * request, frees a slot if it can and gives the burst its own timer; tick then advances that burst
 * until its count is reached or stopAll ends it. An elapsedMs of -1 marks a burst as running; a
 * final time marks it finished and lets a later start discard it.
 */
#include "frame/ClassroomBursts.h"

#include "frame/ClassroomBus.h"

#include <QJsonObject>

namespace {

// At full speed, how many messages one turn of the event loop publishes.
constexpr int sliceSize = 200;

} // namespace

ClassroomBursts::ClassroomBursts(ClassroomBus &bus, QObject *parent) : QObject(parent), m_bus(bus) { }

ClassroomBursts::~ClassroomBursts() = default;

int ClassroomBursts::start(const QString &topic, const QByteArray &payload, int count, int everyMs, QString *error)
{
    if (count < 1 || count > maxCount || everyMs < 0 || everyMs > 60000) {
        *error = QStringLiteral("a burst has 1..%1 messages, every 0..60000 ms").arg(maxCount);
        return 0;
    }
    if (m_bursts.size() >= maxBursts) {
        // Make room by forgetting the oldest finished one.
        const auto done
            = std::find_if(m_bursts.begin(), m_bursts.end(), [](const auto &b) { return b->elapsedMs >= 0; });
        if (done == m_bursts.end()) {
            *error = QStringLiteral("too many bursts running");
            return 0;
        }
        m_bursts.erase(done);
    }
    auto burst = std::make_unique<Burst>();
    // The burst lives on the heap, so this reference, which the timer's lambda keeps, stays valid
    // when the vector grows or another burst is erased.
    Burst &b = *burst;
    b.id = m_nextId++;
    b.topic = topic;
    b.payload = payload;
    b.count = count;
    b.everyMs = everyMs;
    b.clock.start();
    b.timer.setInterval(everyMs);
    connect(&b.timer, &QTimer::timeout, this, [this, &b] { tick(b); });
    m_bursts.push_back(std::move(burst));
    b.timer.start();
    return b.id;
}

void ClassroomBursts::tick(Burst &b)
{
    // With count 450, everyMs 0 and nothing refused, successive turns send 200, 200 and 50.
    const int slice = b.everyMs > 0 ? 1 : sliceSize;
    for (int i = 0; i < slice && b.sent < b.count; ++i) {
        // A refusal leaves sent unchanged and the timer running, so the next timeout resumes at
        // the same message.
        if (!m_bus.publish(b.topic, b.payload, false))
            return;
        ++b.sent;
    }
    if (b.sent == b.count) {
        b.timer.stop();
        b.elapsedMs = b.clock.elapsed();
    }
}

void ClassroomBursts::stopAll()
{
    for (auto &b : m_bursts) {
        if (b->elapsedMs < 0) {
            b->timer.stop();
            b->elapsedMs = b->clock.elapsed();
        }
    }
}

QJsonArray ClassroomBursts::toJson() const
{
    QJsonArray out;
    for (const auto &b : m_bursts) {
        out.append(QJsonObject{{QStringLiteral("id"), b->id}, {QStringLiteral("topic"), b->topic},
            {QStringLiteral("count"), b->count}, {QStringLiteral("sent"), b->sent},
            {QStringLiteral("done"), b->elapsedMs >= 0}, {QStringLiteral("elapsedMs"), b->elapsedMs}});
    }
    return out;
}
