/*
 * Times 100,000 MQTT messages from the appliance's burst to a bare KyMqttConnection, without the
 * program in between. The subscription comes before the burst so that the first messages are not
 * missed, and a QEventLoop then runs so that messageReceived can count arrivals. A missing message
 * fails the run however fast the rest came.
 */
#include "KyBench.h"
#include "KyJourney.h"
#include "mqtt/KyMqttConnection.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUuid>

namespace {

constexpr int count = 100000;
constexpr int goalMs = 10000;

// How fast the classroom floods a panel: later figures send 100,000 notifications to the
// program, and the flood must not be what takes the time.
BenchResult classroomFlood()
{
    KyJourney::Appliance room(QStringLiteral("A"), QStringLiteral("10.77.0.21"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};

    KyMqttConnection mqtt;
    int received = 0;
    QObject::connect(&mqtt, &KyMqttConnection::messageReceived, &mqtt, [&] { ++received; });
    if (!KyBench::connectToBroker(mqtt, room.address()) || !mqtt.subscribe(QStringLiteral("kynvr/3588/notify")))
        return {{}, false, QStringLiteral("cannot reach the broker")};

    // Started before the burst is asked for, so the request's own time counts too.
    QElapsedTimer clock;
    clock.start();
    const QJsonObject message{{QStringLiteral("type"), QStringLiteral("status")},
        {QStringLiteral("cmd"), QStringLiteral("get")},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("cpu"), 12}}}};
    if (!room.control().burst(QStringLiteral("manager"), message, count))
        return {{}, false, QStringLiteral("the flood did not start")};
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
        // Looked at every 10 ms, so the time can come out about that much too long. After 60 s (6
        // × 10000 ms) the wait gives up with what has arrived.
        if (received >= count || clock.elapsed() > 6 * goalMs)
            wait.quit();
    });
    poll.start(10);
    wait.exec();
    const qint64 elapsedMs = clock.elapsed();
    if (received < count)
        return {{}, false, QStringLiteral("%1 of %2 arrived").arg(received).arg(count)};
    // 100,000 in 4000 ms gives 25,000 a second; qMax keeps a time of 0 from dividing.
    return {QStringLiteral("%1 notifications in %2 ms (%3 a second)")
                .arg(count)
                .arg(elapsedMs)
                .arg(qRound64(count * 1000.0 / qMax<qint64>(1, elapsedMs))),
        elapsedMs < goalMs, {}};
}

} // namespace

KY_BENCH_SCENARIO(classroomFlood, QStringLiteral("classroom-flood"), QStringLiteral("< 10000 ms"),
    QStringLiteral("100,000 notifications from the classroom to a panel"), classroomFlood)
