#include "KyBench.h"
#include "KyJourney.h"

#include <QElapsedTimer>
#include <QJsonObject>

// The live page entered and left a hundred times on the running program, its seven streams
// starting and stopping each time: what the program holds must come back to where it was.
namespace {

using KyJourney::pause;

constexpr const char *host = "10.77.0.27";
constexpr int warmUp = 10;
constexpr int switches = 100;

// The C allocator's own account: memory handed out, and memory it keeps free in its pools.
QString heap(KyJourney::Program &program)
{
    const QJsonObject h = program.request({{QStringLiteral("cmd"), QStringLiteral("heap")}});
    return QStringLiteral("heap %1 MiB in use, %2 MiB free")
        .arg(h.value(QStringLiteral("inUseKiB")).toDouble() / 1024, 0, 'f', 1)
        .arg(h.value(QStringLiteral("freeKiB")).toDouble() / 1024, 0, 'f', 1);
}

QString oneSwitch(KyJourney::Program &program)
{
    if (!program.tap(QStringLiteral("pbLive")) || !program.waitVisible(QStringLiteral("KyPageLive"), true, 8000))
        return QStringLiteral("the live page did not open");
    pause(400); // long enough for the tiles to open their streams
    if (!program.tap(QStringLiteral("KyLiveTitleBar/btnBack"))
        || !program.waitVisible(QStringLiteral("pbLive"), true, 8000))
        return QStringLiteral("home did not come back");
    return {};
}

BenchResult pageSwitches()
{
    KyJourney::Appliance room(QStringLiteral("P"), QLatin1String(host));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyJourney::Program program;
    if (!program.start() || !program.joinFirstDevice())
        return {{}, false, QStringLiteral("the program did not join")};
    KyJourney::ProcessStats start;
    QString heapStart;
    QElapsedTimer clock;
    for (int i = 0; i < warmUp + switches; ++i) {
        const QString error = oneSwitch(program);
        if (!error.isEmpty()) {
            program.screenshot(QStringLiteral("bench-page-switches-failed"));
            return {{}, false, QStringLiteral("switch %1: %2").arg(i + 1).arg(error)};
        }
        if (i + 1 == warmUp) {
            pause(1500);
            start = KyJourney::processStats(program.pid());
            heapStart = heap(program);
            clock.start();
        }
    }
    pause(1500); // the last streams' threads have ended
    const KyJourney::ProcessStats end = KyJourney::processStats(program.pid());
    const QString heapEnd = heap(program);
    const double growthMiB = (end.rssKiB - start.rssKiB) / 1024.0;
    const int threads = end.threads - start.threads;
    const int descriptors = end.descriptors - start.descriptors;
    program.stop();
    return {QStringLiteral("after %1 switches to the live page and back (%2 s each): RSS %3 MiB (%4 MiB), threads "
                           "%5 (%6), descriptors %7 (%8); %9 before, %10 after")
                .arg(switches)
                .arg(clock.elapsed() / 1000.0 / switches, 0, 'f', 1)
                .arg(growthMiB, 0, 'f', 1)
                .arg(end.rssKiB / 1024.0, 0, 'f', 0)
                .arg(threads)
                .arg(end.threads)
                .arg(descriptors)
                .arg(end.descriptors)
                .arg(heapStart, heapEnd),
        growthMiB < 20 && threads <= 0 && descriptors <= 2, {}};
}

} // namespace

KY_BENCH_SCENARIO(playerPageSwitches, QStringLiteral("player-page-switches"),
    QStringLiteral("flat: RSS < +20 MiB, threads and descriptors"),
    QStringLiteral("the live page entered and left 100 times, seven streams each time"), pageSwitches)
