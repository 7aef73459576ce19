#include "KyBench.h"
#include "KyJourneyFaults.h"

#include <QElapsedTimer>
#include <cstdio>

// On each page, and with each of its questions open, the broker killed, the video stalled, the
// page switched from a second panel and the appliance left: the program must come back by
// itself, leave no mask over a closed question, and answer no question "yes" unasked.
namespace {

using namespace KyJourney::Faults;

BenchResult faultWalk()
{
    KyJourney::Appliance room(QStringLiteral("F"), QStringLiteral("10.77.0.28"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyJourney::Program program;
    if (!program.start())
        return {{}, false, QStringLiteral("the program did not start")};
    Walk walk(room, program);
    if (!walk.begin())
        return {{}, false, QStringLiteral("the program did not join")};
    QList<Outcome> outcomes;
    QElapsedTimer clock;
    clock.start();
    int failed = 0;
    for (const Case &at : cases()) {
        for (const Fault fault : faults()) {
            Outcome o{at, fault, walk.run(at, fault)};
            if (!program.isRunning()) {
                o.error += QStringLiteral(" (the program ended)");
                if (!program.start() || !walk.begin())
                    return {{}, false, QStringLiteral("the program did not come back after a crash")};
            }
            if (!o.error.isEmpty()) {
                ++failed;
                program.screenshot(QStringLiteral("bench-faults-%1-%2-%3").arg(at.page, at.dialog, name(fault)));
            }
            std::printf("%s", qPrintable(table({o}).section(QLatin1Char('\n'), 1)));
            std::fflush(stdout);
            outcomes.append(o);
        }
    }
    program.stop();
    std::printf("\n%s\n", qPrintable(table(outcomes)));
    return {QStringLiteral("%1 of %2 page × dialog × fault cases ok in %3 s")
                .arg(outcomes.size() - failed)
                .arg(outcomes.size())
                .arg(clock.elapsed() / 1000),
        failed == 0, {}};
}

} // namespace

KY_BENCH_SCENARIO(faults, QStringLiteral("faults"), QStringLiteral("every case ok"),
    QStringLiteral("broker, video, page switch and leave on every page and question"), faultWalk)
