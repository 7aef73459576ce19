#include "KyBench.h"
#include "KyJourneyFaults.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

// On each page, and with each of its questions open, the broker killed, the video stalled, the
// page switched from a second panel and the appliance left, and on the live page the streams'
// first answers late: the program must come back by itself, leave no mask over a closed
// question, and answer no question "yes" unasked.
namespace {

using namespace KyJourney::Faults;

// KY_FAULTS_CASES picks cases, e.g. "live/-/broker,home/*/leave" (page/dialog/fault, "-" for
// no dialog, "*" for any); KY_FAULTS_ROUNDS repeats them, to catch a fault that comes rarely.
QList<QRegularExpression> patterns()
{
    QList<QRegularExpression> all;
    const QStringList given = qEnvironmentVariable("KY_FAULTS_CASES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &p : given)
        all.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(p.trimmed())));
    return all;
}

bool chosen(const QList<QRegularExpression> &patterns, const Case &at, Fault fault)
{
    const QString key
        = QStringLiteral("%1/%2/%3").arg(at.page, at.dialog.isEmpty() ? QStringLiteral("-") : at.dialog, name(fault));
    return patterns.isEmpty() || std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression &p) {
        return p.match(key).hasMatch();
    });
}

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
    const QList<QRegularExpression> picked = patterns();
    const int rounds = qMax(1, qEnvironmentVariableIntValue("KY_FAULTS_ROUNDS"));
    for (int round = 0; round < rounds; ++round) {
        for (const Case &at : cases()) {
            for (const Fault fault : faultsFor(at)) {
                if (!chosen(picked, at, fault))
                    continue;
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
    }
    // An announcement left unanswered (lost on a broker just restarted) is repeated.
    const int announcedAgain = program.output().count(QStringLiteral("no answer yet, announcing again"));
    QFile log(KyJourney::binaryDir() + QStringLiteral("/bench-faults-program.log"));
    if (log.open(QIODevice::WriteOnly))
        log.write(program.output().toUtf8());
    program.stop();
    std::printf("\n%s\nannounced again after an unanswered announcement: %d times\n", qPrintable(table(outcomes)),
        announcedAgain);
    return {QStringLiteral("%1 of %2 page × dialog × fault cases ok in %3 s")
                .arg(outcomes.size() - failed)
                .arg(outcomes.size())
                .arg(clock.elapsed() / 1000),
        failed == 0, {}};
}

} // namespace

KY_BENCH_SCENARIO(faults, QStringLiteral("faults"), QStringLiteral("every case ok"),
    QStringLiteral("broker, video, page switch and leave on every page and question, late stream answers on the "
                   "live page (KY_FAULTS_CASES, KY_FAULTS_ROUNDS)"),
    faultWalk)
