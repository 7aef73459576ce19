/*
 * Measures how long a command takes to travel through an appliance's MQTT broker and be answered.
 * It starts the appliance, connects and subscribes, then sends one command at a time, each with
 * its own appid, and waits until the message handler has stored that appid in lastAppid. The
 * sorted times give the median and the p95, and the p95 alone decides whether the goal is met. A
 * failed start, connection or answer ends the run with an error instead of a figure.
 */
#include "KyBench.h"
#include "KyJourney.h"
#include "mqtt/KyMqttConnection.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>
#include <QUuid>
#include <algorithm>

namespace {

constexpr int rounds = 200;
constexpr double goalP95Ms = 20;
constexpr int answerTimeoutMs = 2000;

// From a panel's publish of "gui_online" to its "guitools_online" arriving back: the
// classroom's broker, bus, routing and tools service, end to end.
BenchResult brokerRoundTrip()
{
    KyJourney::Appliance room(QStringLiteral("A"), QStringLiteral("10.77.0.21"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};

    KyMqttConnection mqtt;
    QString lastAppid;
    // Other traffic on the topic falls through: a payload that is not JSON yields empty objects
    // and so an empty cmd.
    QObject::connect(&mqtt, &KyMqttConnection::messageReceived, &mqtt, [&](const QString &, const QByteArray &payload) {
        const QJsonObject data = QJsonDocument::fromJson(payload).object().value(QStringLiteral("data")).toObject();
        if (data.value(QStringLiteral("cmd")).toString() == QLatin1String("guitools_online"))
            lastAppid = data.value(QStringLiteral("data")).toObject().value(QStringLiteral("appid")).toString();
    });
    if (!KyBench::connectToBroker(mqtt, room.address()) || !mqtt.subscribe(QStringLiteral("kynvr/3588/notify")))
        return {{}, false, QStringLiteral("cannot reach the broker")};

    std::vector<double> samples;
    // Makes 201 passes for 200 samples, as pass 0 is not recorded.
    for (int i = 0; i <= rounds; ++i) {
        const QString appid = QStringLiteral("bench-%1").arg(i);
        const QJsonObject envelope{{QStringLiteral("from"), QStringLiteral("gui")},
            {QStringLiteral("to"), QStringLiteral("tools")},
            {QStringLiteral("data"),
                QJsonObject{{QStringLiteral("type"), QStringLiteral("device")},
                    {QStringLiteral("cmd"), QStringLiteral("gui_online")}, {QStringLiteral("appid"), appid}}}};
        QElapsedTimer clock;
        clock.start();
        mqtt.publish(QStringLiteral("kynvr/3588/invoke"), QJsonDocument(envelope).toJson(QJsonDocument::Compact));
        QEventLoop wait;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
            // Comparing with this round's appid keeps a repeated answer to an earlier round from
            // ending the wait.
            if (lastAppid == appid || clock.elapsed() > answerTimeoutMs)
                wait.quit();
        });
        // A zero-interval timer runs once per pass of the loop, right after each message.
        poll.start(0);
        wait.exec();
        // The loop also quits on timeout, so the appid tells which of the two happened.
        if (lastAppid != appid)
            return {{}, false, QStringLiteral("no answer to round %1").arg(i)};
        if (i > 0) // the first round warms the subscription up
            samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    // With 200 samples this is index 100, the upper of the two middle values; the p95 takes index
    // 190, the 191st smallest.
    const double median = samples[samples.size() / 2];
    const double p95 = samples[samples.size() * 95 / 100];
    return {QStringLiteral("median %1, p95 %2 over %3").arg(KyBench::ms(median), KyBench::ms(p95)).arg(rounds),
        p95 < goalP95Ms, {}};
}

} // namespace

// The goal text here is only for display; goalP95Ms decides whether it is met, so change both
// together.
KY_BENCH_SCENARIO(brokerRoundTrip, QStringLiteral("broker-round-trip"), QStringLiteral("p95 < 20 ms"),
    QStringLiteral("panel command to the classroom's answer, over its broker"), brokerRoundTrip)
