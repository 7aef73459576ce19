/*
 * Dials the same address fifty times through the user interface and compares the program's memory,
 * threads and descriptors after the fifth call with those after the last. callRoundTrips() starts
 * the appliance, then the program, reaches the dial page through onDialPage() and hands the
 * program to oneCall() once a call. A helper that fails ends the scenario with its reason, so the
 * figures are judged only after fifty complete calls. oneCall() waits for KySipH323CallWidget
 * before it returns, because the next call starts from there.
 */
#include "KyBench.h"
#include "KyJourney.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtCore/qtestsupport_core.h>

// Calls one after another, each with a trip to full screen and back: what the program holds
// afterwards must not grow with the number of calls (tiles, timers, dialogs, threads).
namespace {

constexpr const char *host = "10.77.0.34";
constexpr int calls = 50;
constexpr int warmUpCalls = 5;

bool tapAt(int x, int y)
{
    // execute() blocks until xdotool has ended and gives its exit code, or a negative number if it
    // could not be started, so a missing xdotool also gives false.
    return QProcess::execute(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x), QString::number(y),
                   QStringLiteral("click"), QStringLiteral("1")})
        == 0;
}

// Joined to the appliance and on the dial page.
bool onDialPage(KyJourney::Program &program)
{
    if (!program.start() || !program.waitVisible(QStringLiteral("searchView"), true, 15000)
        || !program.waitText(QStringLiteral("autoSearchButton"), QStringLiteral("Auto Search"), 15000))
        return false;
    const QJsonObject cards = program.find(QStringLiteral("searchView/iconView"));
    // The tap lands 476 pixels right of and 260 below the view's origin: for a view at 100, 200
    // that is 576, 460. Its result is not looked at, as the wait below decides whether the page
    // was reached.
    tapAt(cards.value(QStringLiteral("x")).toInt() + 20 + 526 - 70,
        cards.value(QStringLiteral("y")).toInt() + 20 + 282 - 42);
    return QTest::qWaitFor(
        [&] {
            if (program.isVisible(QStringLiteral("KySipH323CallWidget")))
                return true;
            if (program.isVisible(QStringLiteral("KyLiveTitleBar/btnCall")))
                program.tap(QStringLiteral("KyLiveTitleBar/btnCall"));
            else if (program.isVisible(QStringLiteral("pbActivity")))
                program.tap(QStringLiteral("pbActivity"));
            // The check is also what taps, so this pause keeps it to about two taps a second and
            // gives the page time to react before the next look.
            QTest::qWait(500);
            return false;
        },
        30000);
}

// One call: dial, answered, full screen and back, hang up.
QString oneCall(KyJourney::Program &program)
{
    if (!program.tap(QStringLiteral("KySipH323CallWidget/btnCall")))
        return QStringLiteral("cannot dial");
    if (!program.waitVisible(QStringLiteral("KySipH323VideoWidget"), true, 10000))
        return QStringLiteral("the call did not open");
    // widget_18 is the sign for both directions: hidden means full screen, visible again means the
    // normal layout is back.
    if (!program.tap(QStringLiteral("btnFullScreen")) || !program.waitVisible(QStringLiteral("widget_18"), false, 5000))
        return QStringLiteral("no full screen");
    QTest::qWait(300); // the tiles follow after the layout's delay
    if (!program.tap(QStringLiteral("widgetVideo")) || !program.waitVisible(QStringLiteral("widget_18"), true, 5000))
        return QStringLiteral("full screen does not end");
    QTest::qWait(300);
    if (!program.tap(QStringLiteral("btnOver"))
        || !program.waitVisible(QStringLiteral("KySipH323CallWidget"), true, 8000))
        return QStringLiteral("no hang-up");
    return {};
}

BenchResult callRoundTrips()
{
    KyJourney::Appliance room(QStringLiteral("A"), QLatin1String(host));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    room.control().setState(QStringLiteral("call"), {{"farEnd", "answer"}, {"answerMs", 100}});
    KyJourney::Program program;
    if (!onDialPage(program))
        return {{}, false, QStringLiteral("could not reach the dial page")};
    // The address is typed once; oneCall() just taps the call button and relies on the field
    // keeping it.
    if (!program.type(QStringLiteral("KySipH323CallWidget/lineEdit"), QStringLiteral("10.77.0.88")))
        return {{}, false, QStringLiteral("cannot type the address")};
    KyJourney::ProcessStats start;
    QElapsedTimer clock;
    for (int i = 0; i < calls; ++i) {
        const QString error = oneCall(program);
        if (!error.isEmpty())
            return {{}, false, QStringLiteral("call %1: %2").arg(i + 1).arg(error)};
        // The first reading follows the fifth call, so what the first calls allocate once is not
        // counted as growth, and 45 calls are measured.
        if (i + 1 == warmUpCalls) {
            QTest::qWait(1000);
            start = KyJourney::processStats(program.pid());
            clock.start();
        }
    }
    // The same second of rest as before the first reading, so both see the program in a like
    // state. It falls within clock, adding about 22 ms (1000 / 45) to the time shown for a call.
    QTest::qWait(1000);
    const KyJourney::ProcessStats end = KyJourney::processStats(program.pid());
    const double growthMiB = (end.rssKiB - start.rssKiB) / 1024.0;
    const int threads = end.threads - start.threads;
    const int descriptors = end.descriptors - start.descriptors;
    const QString figure = QStringLiteral("after %1 more calls (%2 s each): RSS %3%4 MiB (%5 MiB), threads %6%7, "
                                          "descriptors %8%9")
                               .arg(calls - warmUpCalls)
                               .arg(clock.elapsed() / 1000.0 / (calls - warmUpCalls), 0, 'f', 1)
                               .arg(growthMiB >= 0 ? "+" : "")
                               .arg(growthMiB, 0, 'f', 1)
                               .arg(end.rssKiB / 1024.0, 0, 'f', 0)
                               .arg(threads >= 0 ? "+" : "")
                               .arg(threads)
                               .arg(descriptors >= 0 ? "+" : "")
                               .arg(descriptors);
    program.stop();
    // A fall passes as well as standing still. Two more descriptors are let through, but not one
    // more thread.
    return {figure, growthMiB < 20 && threads <= 0 && descriptors <= 2, {}};
}

} // namespace

KY_BENCH_SCENARIO(callRoundTrips, QStringLiteral("call-round-trips"),
    QStringLiteral("RSS growth < 20 MiB, threads and descriptors flat"),
    QStringLiteral("50 calls, each answered, taken to full screen and back, then hung up"), callRoundTrips)
