/*
 * Holds the list of scenarios, which KY_BENCH_SCENARIO fills before main() runs, and the tools
 * they measure with. connectToBroker() and waitUntil() block their caller in a nested event loop,
 * so its other timers and signals are still served meanwhile. processUse() takes its figures from
 * /proc.
 */
#include "KyBench.h"
#include "mqtt/KyMqttConnection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUuid>

namespace KyBench {

static std::vector<BenchScenario> &registry()
{
    // Built on first use, because add() runs during the static initialisation of other source
    // files, whose order is not fixed.
    static std::vector<BenchScenario> scenarios;
    return scenarios;
}

int add(BenchScenario scenario)
{
    registry().push_back(std::move(scenario));
    return static_cast<int>(registry().size());
}

const std::vector<BenchScenario> &all()
{
    return registry();
}

bool connectToBroker(KyMqttConnection &mqtt, const QString &host, int timeoutMs)
{
    KyMqttConnection::Options o;
    o.host = host;
    o.clientId = QStringLiteral("KyBench_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    QEventLoop up;
    QObject::connect(&mqtt, &KyMqttConnection::connected, &up, &QEventLoop::quit);
    QObject::connect(&mqtt, &KyMqttConnection::disconnected, &up, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &up, &QEventLoop::quit);
    mqtt.connectToHost(o);
    // The signals may already have fired inside connectToHost(); a quit() before exec() has no
    // effect, and the loop would then run until the timeout.
    if (mqtt.state() != KyMqttConnection::Connected)
        up.exec();
    return mqtt.state() == KyMqttConnection::Connected;
}

ProcessUse processUse(qint64 pid)
{
    const QString proc = pid > 0 ? QStringLiteral("/proc/%1").arg(pid) : QStringLiteral("/proc/self");
    ProcessUse u;
    QFile status(proc + QStringLiteral("/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            // "VmRSS:   12345 kB" gives 12345; a status that cannot be opened leaves 0.
            if (line.startsWith("VmRSS:"))
                u.rssKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    // System is needed for the links to sockets and pipes, which QDir otherwise leaves out.
    u.fds = int(
        QDir(proc + QStringLiteral("/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
    u.threads = int(QDir(proc + QStringLiteral("/task")).entryList(QDir::NoDotAndDotDot | QDir::Dirs).size());
    return u;
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // A short timer rather than a bare processEvents loop, which would spin a core and skew
    // the CPU figures of the scenario that waits.
    while (!condition() && clock.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Tested once more, so a condition met just as the time ran out still counts.
    return condition();
}

QString ms(double milliseconds)
{
    // 4.567 gives "4.57 ms" and 23.4 gives "23 ms".
    return QStringLiteral("%1 ms").arg(milliseconds, 0, 'f', milliseconds < 10 ? 2 : 0);
}

} // namespace KyBench
