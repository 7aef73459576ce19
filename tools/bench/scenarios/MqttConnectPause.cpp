#include "KyBench.h"
#include "mqtt/KyMqttConnection.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int attempts = 5;
constexpr int deadlineMs = 700;
constexpr double goalMs = 10;

// While the panel tries an appliance that is switched off (an address on the private network
// where nobody answers), the event loop must keep running: the longest gap between the
// passes of a 1 ms timer, over several attempts that each end by the connect deadline.
BenchResult mqttConnectPause()
{
    QElapsedTimer gap;
    qint64 longestNs = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestNs = std::max(longestNs, gap.nsecsElapsed());
        gap.restart();
    });

    KyMqttConnection mqtt;
    KyMqttConnection::Options options;
    options.host = QStringLiteral("10.77.0.99");
    options.connectTimeoutMs = deadlineMs;
    int failed = 0;
    for (int i = 0; i < attempts; ++i) {
        QEventLoop loop;
        QObject::connect(&mqtt, &KyMqttConnection::disconnected, &loop, [&] {
            ++failed;
            loop.quit();
        });
        QTimer::singleShot(deadlineMs * 3, &loop, &QEventLoop::quit);
        gap.start();
        probe.start(1);
        mqtt.connectToHost(options);
        loop.exec();
        probe.stop();
        QObject::disconnect(&mqtt, &KyMqttConnection::disconnected, &loop, nullptr);
    }
    if (failed != attempts)
        return {{}, false,
            QStringLiteral("%1 of %2 attempts did not end by the deadline").arg(attempts - failed).arg(attempts)};
    return {QStringLiteral("longest pause %1 over %2 attempts").arg(KyBench::ms(longestNs / 1e6)).arg(attempts),
        longestNs / 1e6 < goalMs, {}};
}

} // namespace

KY_BENCH_SCENARIO(mqttConnectPause, QStringLiteral("mqtt-connect-pause"), QStringLiteral("pause < 10 ms"),
    QStringLiteral("event loop while an MQTT connect to a dead address waits for its deadline"), mqttConnectPause)
