#include "KyBench.h"
#include "KyJourney.h"

#include <QElapsedTimer>
#include <QFile>
#include <unistd.h>

// The running program's processor time on the network-check page: during a run of all checks
// (wave, spinners and curves drawing), and with the page left (they must cost nothing).
namespace {

constexpr const char *host = "10.77.0.24";

using KyJourney::pause;

// User and system time of a process, in seconds, from /proc.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which may hold spaces, in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Share of one core used over `ms`.
double coreShare(qint64 pid, int ms)
{
    const double before = cpuSeconds(pid);
    QElapsedTimer clock;
    clock.start();
    pause(ms);
    return (cpuSeconds(pid) - before) / (double(clock.elapsed()) / 1000.0);
}

BenchResult networkCheckCpu()
{
    KyJourney::Appliance room(QStringLiteral("N"), QLatin1String(host));
    KyJourney::Program program;
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    if (!program.start() || !program.joinFirstDevice())
        return {{}, false, QStringLiteral("the program did not join")};
    // The settings menu's second entry.
    if (!program.tap(QStringLiteral("pbSetting")))
        return {{}, false, QStringLiteral("no settings button")};
    pause(500);
    program.key(QStringLiteral("Down"));
    program.key(QStringLiteral("Down"));
    program.key(QStringLiteral("Return"));
    if (!program.waitVisible(QStringLiteral("KyNetworkCheck"), true, 8000))
        return {{}, false, QStringLiteral("the network check did not open")};
    pause(1000);
    const double idle = coreShare(program.pid(), 3000);
    room.control().clear(QStringLiteral("received"));
    if (!program.tap(QStringLiteral("checkWidget")))
        return {{}, false, QStringLiteral("no check button")};
    if (room.control()
            .waitFor(QStringLiteral("received"), {{QStringLiteral("to"), QStringLiteral("tools")}}, 1, 5000)
            .isEmpty())
        return {{}, false, QStringLiteral("the run sent nothing")};
    const double running = coreShare(program.pid(), 8000);
    // Back home: the page's timers stop.
    program.tap(QStringLiteral("KyNetworkCheck/btnBack"));
    program.waitVisible(QStringLiteral("pbLive"), true, 5000);
    pause(1000);
    const double hidden = coreShare(program.pid(), 3000);
    program.stop();
    return {QStringLiteral("%1 of a core during a run, %2 on the page before it, %3 with the page left")
                .arg(running, 0, 'f', 3)
                .arg(idle, 0, 'f', 3)
                .arg(hidden, 0, 'f', 3),
        running < 0.2 && hidden <= idle + 0.02, {}};
}

} // namespace

KY_BENCH_SCENARIO(networkCheckCpu, QStringLiteral("network-check-cpu"), QStringLiteral("< 0.2 core in a run"),
    QStringLiteral("the program's processor time on the network-check page during a run, and after leaving it"),
    networkCheckCpu)
