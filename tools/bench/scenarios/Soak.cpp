#include "KyBench.h"
#include "KyJourneyFaults.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>

// The program kept busy for a long time: rounds of every page and question with each fault
// (broker, video, page switch from a second panel, leave and join), then a spell with the
// appliance gone. What it holds must stay flat after the first round.
namespace {

using namespace KyJourney::Faults;

// Slack beyond the first round's figures that still counts as flat.
constexpr qint64 rssSlackKiB = 20 * 1024;
constexpr int fdSlack = 4;
constexpr int threadSlack = 2;
constexpr int widgetSlack = 20;

int minutesFrom(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v >= 0 ? v : fallback;
}

struct Sample
{
    KyBench::ProcessUse use;
    int widgets = -1;
    // The C allocator's account, shown beside RSS to tell memory in use from memory kept free.
    double heapInUseMiB = -1;
    double heapFreeMiB = -1;
};

// The least of a few readings a second apart: streams and requests that are just closing hold
// descriptors and threads for a moment, and a leak raises the least reading too.
Sample sample(KyJourney::Program &program)
{
    constexpr int readings = 5;
    Sample s;
    for (int i = 0; i < readings; ++i) {
        if (i > 0)
            KyJourney::pause(1000);
        const KyBench::ProcessUse use = KyBench::processUse(program.pid());
        const int widgets = program.request({{QStringLiteral("cmd"), QStringLiteral("widgets")}})
                                .value(QStringLiteral("total"))
                                .toInt(-1);
        if (i == 0) {
            s = {use, widgets};
            continue;
        }
        s.use.rssKiB = qMin(s.use.rssKiB, use.rssKiB);
        s.use.fds = qMin(s.use.fds, use.fds);
        s.use.threads = qMin(s.use.threads, use.threads);
        s.widgets = qMin(s.widgets, widgets);
    }
    const QJsonObject heap = program.request({{QStringLiteral("cmd"), QStringLiteral("heap")}});
    s.heapInUseMiB = heap.value(QStringLiteral("inUseKiB")).toDouble(-1024) / 1024;
    s.heapFreeMiB = heap.value(QStringLiteral("freeKiB")).toDouble(-1024) / 1024;
    return s;
}

QString text(const Sample &s)
{
    return QStringLiteral("RSS %1 MiB, %2 fds, %3 threads, %4 widgets; heap %5 MiB in use, %6 MiB free")
        .arg(s.use.rssKiB / 1024.0, 0, 'f', 1)
        .arg(s.use.fds)
        .arg(s.use.threads)
        .arg(s.widgets)
        .arg(s.heapInUseMiB, 0, 'f', 1)
        .arg(s.heapFreeMiB, 0, 'f', 1);
}

// Empty when `now` is within the slack of `base`.
QString growth(const Sample &base, const Sample &now)
{
    QStringList grown;
    if (now.use.rssKiB > base.use.rssKiB + rssSlackKiB)
        grown << QStringLiteral("RSS +%1 MiB").arg((now.use.rssKiB - base.use.rssKiB) / 1024.0, 0, 'f', 1);
    if (now.use.fds > base.use.fds + fdSlack)
        grown << QStringLiteral("fds +%1").arg(now.use.fds - base.use.fds);
    if (now.use.threads > base.use.threads + threadSlack)
        grown << QStringLiteral("threads +%1").arg(now.use.threads - base.use.threads);
    if (now.widgets < 0 || now.widgets > base.widgets + widgetSlack)
        grown << QStringLiteral("widgets %1 -> %2").arg(base.widgets).arg(now.widgets);
    return grown.join(QStringLiteral(", "));
}

BenchResult soak()
{
    const int busyMinutes = minutesFrom("KY_SOAK_MINUTES", 20);
    const int absentMinutes = minutesFrom("KY_SOAK_ABSENT_MINUTES", 5);
    KyJourney::Appliance room(QStringLiteral("S"), QStringLiteral("10.77.0.29"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyJourney::Program program;
    if (!program.start())
        return {{}, false, QStringLiteral("the program did not start")};
    Walk walk(room, program);
    if (!walk.begin())
        return {{}, false, QStringLiteral("the program did not join")};

    QStringList faultsSeen;
    QElapsedTimer clock;
    clock.start();
    Sample base;
    int rounds = 0;
    // At least two rounds: the first one sets the baseline.
    while (rounds < 2 || clock.elapsed() < busyMinutes * 60000LL) {
        for (const Case &at : cases()) {
            for (const Fault fault : faults()) {
                const QString error = walk.run(at, fault);
                if (!program.isRunning())
                    return {{}, false, QStringLiteral("the program ended in round %1").arg(rounds + 1)};
                if (!error.isEmpty())
                    faultsSeen << QStringLiteral("%1/%2/%3: %4").arg(at.page, at.dialog, name(fault), error);
            }
        }
        ++rounds;
        const Sample now = sample(program);
        if (rounds == 1)
            base = now;
        std::printf("round %d after %lld s: %s\n", rounds, clock.elapsed() / 1000, qPrintable(text(now)));
        std::fflush(stdout);
    }
    const Sample busy = sample(program);
    const double busyMinutesSpent = clock.elapsed() / 60000.0;

    // The appliance gone: the program keeps looking for it.
    room.stop();
    const QDeadlineTimer absent(absentMinutes * 60000LL);
    while (!absent.hasExpired()) {
        KyJourney::pause(int(qMin<qint64>(30000, absent.remainingTime())));
        if (!program.isRunning())
            return {{}, false, QStringLiteral("the program ended while the appliance was gone")};
        std::printf("absent, %lld s: %s\n", clock.elapsed() / 1000, qPrintable(text(sample(program))));
        std::fflush(stdout);
    }
    const Sample away = sample(program);
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not come back")};
    const bool rejoined = walk.begin();
    const Sample back = sample(program);
    // An announcement left unanswered (lost on a broker just restarted) is repeated.
    const int announcedAgain = program.output().count(QStringLiteral("no answer yet, announcing again"));
    program.stop();

    QStringList problems;
    if (const QString g = growth(base, busy); !g.isEmpty())
        problems << QStringLiteral("busy: ") + g;
    if (const QString g = growth(base, away); !g.isEmpty())
        problems << QStringLiteral("absent: ") + g;
    if (!rejoined)
        problems << QStringLiteral("did not join again");
    for (const QString &f : std::as_const(faultsSeen))
        std::printf("fault case: %s\n", qPrintable(f));
    std::printf("announced again after an unanswered announcement: %d times\n", announcedAgain);
    return {QStringLiteral("%1 rounds in %2 min, then %3 min without the appliance; after round 1 %4; after the "
                           "rounds %5; absent %6; after joining again %7; %8 fault cases failed%9")
                .arg(rounds)
                .arg(busyMinutesSpent, 0, 'f', 1)
                .arg(absentMinutes)
                .arg(text(base), text(busy), text(away), text(back))
                .arg(faultsSeen.size())
                .arg(problems.isEmpty() ? QString() : QStringLiteral(" (") + problems.join(QStringLiteral("; ")) + ')'),
        problems.isEmpty() && faultsSeen.isEmpty(), {}};
}

} // namespace

KY_BENCH_SCENARIO(soak, QStringLiteral("soak"),
    QStringLiteral("flat after round 1: RSS +< 20 MiB, fds +< 5, threads +< 3, widgets +< 21"),
    QStringLiteral("20 min of every page, question and fault (KY_SOAK_MINUTES), then 5 min without the appliance "
                   "(KY_SOAK_ABSENT_MINUTES)"),
    soak)
