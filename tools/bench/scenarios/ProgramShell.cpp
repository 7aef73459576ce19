/*
 * Times the real program from outside, running it as a separate process and driving it through its
 * port and, for joining, the pointer. Each scenario starts its own Program; those that need the
 * home page go through joined(), which shares one appliance kept for the whole bench process.
 * Waiting is done by asking the port again and again, so figures polled this way include its round
 * trips. Processor use comes from the kernel's figures for the process, read before and after a
 * quiet spell.
 */
#include "KyBench.h"
#include "KyJourney.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <ctime>
#include <unistd.h>

// The running program, as a teacher meets it: its first window, page switches, a bus message
// reaching the screen, and what it costs when nobody touches it.
namespace {

// Milliseconds since boot, time in suspend included. The kernel gives a process's start time in
// /proc on the same base, so the two can be subtracted.
double bootMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Field `index` (1-based, as proc(5) counts) of /proc/PID/stat.
qint64 statField(qint64 pid, int index)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = file.readAll();
    // The command name may hold spaces; fields after it are counted from its closing bracket.
    const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // The list begins with field 3, so field 22 is element 19. An index past the end gives 0,
    // while a file that cannot be opened gives -1.
    return rest.value(index - 3).toLongLong();
}

// Takes a copy, so sorting leaves the caller's samples in measured order. It needs at least one
// sample; for an even number the median is the upper middle one, so of 20 samples the eleventh
// smallest.
QString stats(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return QStringLiteral("median %1, worst %2 over %3")
        .arg(KyBench::ms(samples[samples.size() / 2]), KyBench::ms(samples.back()))
        .arg(samples.size());
}

// The appliance is made on first use and kept, so later scenarios reuse it; one found stopped is
// started again. The result of start() is not passed on, so the caller checks isRunning().
KyJourney::Appliance &room()
{
    static KyJourney::Appliance appliance(QStringLiteral("A"), QStringLiteral("10.77.0.33"));
    if (!appliance.isRunning())
        appliance.start();
    return appliance;
}

void pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Until `name` is visible (or not), asking as fast as the port answers; the time it took.
double untilVisible(KyJourney::Program &program, const QString &name, bool visible, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The limit is looked at between requests, so a slow reply can overrun it. A reply without the
    // field reads as not visible; -1 means the wanted state was not seen in time.
    while (clock.elapsed() < timeoutMs) {
        const QJsonObject reply
            = program.request({{QStringLiteral("cmd"), QStringLiteral("visible")}, {QStringLiteral("name"), name}});
        if (reply.value(QStringLiteral("visible")).toBool() == visible)
            return clock.nsecsElapsed() / 1e6;
    }
    return -1;
}

// The program joined to the bench's appliance, on its home page.
bool joined(KyJourney::Program &program)
{
    if (!room().isRunning() || !program.start())
        return false;
    if (!program.waitVisible(QStringLiteral("searchView"), true, 10000))
        return false;
    // The tap lands 476 to the right of and 260 below the position the port reports for the card
    // view: a view at 100, 200 is tapped at 576, 460. A changed layout of the view needs new
    // offsets.
    const QJsonObject cards = program.find(QStringLiteral("searchView/iconView"));
    const int x = cards.value(QStringLiteral("x")).toInt() + 20 + 526 - 70;
    const int y = cards.value(QStringLiteral("y")).toInt() + 20 + 282 - 42;
    // The --sync option holds back the click until the pointer has moved. The exit code is not
    // looked at, as a failed tap shows in the home page not appearing below.
    QProcess::execute(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x), QString::number(y),
            QStringLiteral("click"), QStringLiteral("1")});
    return program.waitVisible(QStringLiteral("KyPageMain"), true, 10000);
}

BenchResult firstWindow()
{
    std::vector<double> samples;
    for (int i = 0; i < 5; ++i) {
        KyJourney::Program program;
        if (!program.start())
            return {{}, false, QStringLiteral("the program did not start")};
        // From the process's own start, so copying it into its folder does not count.
        const double started = statField(program.pid(), 22) * 1e3 / double(sysconf(_SC_CLK_TCK));
        if (untilVisible(program, QStringLiteral("devicesPage"), true, 10000) < 0)
            return {{}, false, QStringLiteral("no window")};
        // The start time is a whole number of clock ticks turned into milliseconds: at 100 ticks a
        // second, tick 123456 is 1234560 ms. That rounding limits the sample to steps of 10 ms.
        samples.push_back(bootMs() - started);
        program.stop();
    }
    const double worst = *std::max_element(samples.begin(), samples.end());
    return {stats(samples) + QStringLiteral(" (10 ms ticks)"), worst < 1000, {}};
}

// What building the settings page adds to the program's own start-up: the time between the
// log lines of the page built before it and of the settings page, read from the program.
BenchResult settingsPageStartup()
{
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d{8} (\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d{3})\\]"));
    // Time of day in milliseconds from the first stamped line that holds the marker, -1 if there
    // is none: 08:01:02.345 gives 28862345. The date is matched but left out.
    auto stampMs = [](const QString &output, const QString &marker) -> double {
        for (const QString &line : output.split(QLatin1Char('\n'))) {
            if (!line.contains(marker))
                continue;
            const QRegularExpressionMatch m = stamp.match(line);
            if (m.hasMatch())
                return ((m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 60 + m.captured(3).toInt()) * 1e3
                    + m.captured(4).toInt();
        }
        return -1;
    };
    std::vector<double> samples;
    for (int i = 0; i < 7; ++i) {
        KyJourney::Program program;
        if (!program.start())
            return {{}, false, QStringLiteral("the program did not start")};
        if (untilVisible(program, QStringLiteral("devicesPage"), true, 10000) < 0)
            return {{}, false, QStringLiteral("no window")};
        const QString output = program.output();
        const double before = stampMs(output, QStringLiteral("page file done."));
        const double after = stampMs(output, QStringLiteral("page setting done."));
        program.stop();
        // The second comparison also covers a missing settings line, since -1 is below any valid
        // stamp, and a start-up across midnight, where the later line has the smaller time.
        if (before < 0 || after < before)
            return {{}, false, QStringLiteral("the start-up log lacks the pages' lines")};
        samples.push_back(after - before);
    }
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    return {stats(samples) + QStringLiteral(" (1 ms stamps)"), sorted[sorted.size() / 2] < 300, {}};
}

BenchResult pageSwitch()
{
    KyJourney::Program program;
    if (!joined(program))
        return {{}, false, QStringLiteral("could not join the appliance")};
    // What one question to the port costs on its own, to tell it from the switch.
    std::vector<double> port;
    for (int i = 0; i < 10; ++i) {
        const double took = untilVisible(program, QStringLiteral("KyPageMain"), true, 5000);
        if (took < 0)
            return {{}, false, QStringLiteral("the home page is not visible")};
        port.push_back(took);
    }
    std::vector<double> samples, there, back;
    for (int i = 0; i < 10; ++i) {
        // Each round leaves the home page and comes back to it, so every round starts alike and
        // gives one sample for each way.
        for (const auto &[button, page] : {std::pair{"pbFile", "KyPageFile"}, std::pair{"closeBtn", "KyPageMain"}}) {
            QElapsedTimer clock;
            clock.start();
            // The port's own click: a spawned pointer tool would cost more than the switch.
            const QJsonObject clicked = program.request(
                {{QStringLiteral("cmd"), QStringLiteral("click")}, {QStringLiteral("name"), QLatin1String(button)}});
            if (!clicked.value(QStringLiteral("ok")).toBool())
                return {{}, false, QStringLiteral("cannot tap %1").arg(QLatin1String(button))};
            if (untilVisible(program, QLatin1String(page), true, 5000) < 0)
                return {{}, false, QStringLiteral("%1 did not show").arg(QLatin1String(page))};
            // The clock started before the click request, so a sample holds the click's round
            // trip, the switch and the visibility polling. The worst of both ways is judged with
            // these included.
            samples.push_back(clock.nsecsElapsed() / 1e6);
            (QLatin1String(page) == QLatin1String("KyPageMain") ? back : there).push_back(samples.back());
            // Gives work left over from this switch time to finish before the next one is timed.
            pause(200);
        }
    }
    const double worst = *std::max_element(samples.begin(), samples.end());
    return {QStringLiteral("to the file page %1; home %2; the port's round trips included (one alone: %3)")
                .arg(stats(there), stats(back), stats(port)),
        worst < 50, {}};
}

BenchResult busToScreen()
{
    KyJourney::Program program;
    if (!joined(program))
        return {{}, false, QStringLiteral("could not join the appliance")};
    std::vector<double> samples;
    for (int i = 0; i < 20; ++i) {
        // A new number each round, 100 to 119, so the label left from the round before cannot end
        // the wait early.
        const QString count = QString::number(100 + i);
        QElapsedTimer clock;
        clock.start();
        room().control().injectRaw(QStringLiteral("kynvr/3588/notify/detect"),
            QStringLiteral(R"({"personcount_":%1,"handraise_":1,"stand_":2})").arg(count).toUtf8());
        // The appliance's control request returns once the message is on its broker.
        const double published = clock.nsecsElapsed() / 1e6;
        while (!program.text(QStringLiteral("lbPersonCount")).contains(count) && clock.elapsed() < 5000) { }
        if (clock.elapsed() >= 5000)
            return {{}, false, QStringLiteral("the count never showed")};
        // With the publish done at 12 ms and the count seen at 30 ms, the sample is 18 ms.
        samples.push_back(clock.nsecsElapsed() / 1e6 - published);
    }
    const double worst = *std::max_element(samples.begin(), samples.end());
    return {stats(samples) + QStringLiteral(" from the broker, the port's polling included"), worst < 50, {}};
}

BenchResult idleCpu()
{
    KyJourney::Program program;
    if (!joined(program))
        return {{}, false, QStringLiteral("could not join the appliance")};
    pause(3000);
    const qint64 pid = program.pid();
    // Fields 14 and 15 are the ticks spent in user and in kernel mode; their sum is the process's
    // own processor time.
    const qint64 before = statField(pid, 14) + statField(pid, 15);
    const double t0 = bootMs();
    // The bench sleeps and asks the port nothing, because each question would wake the program and
    // count as its load.
    QThread::sleep(10);
    const qint64 after = statField(pid, 14) + statField(pid, 15);
    // Ticks become milliseconds and are divided by the measured span: 12 ticks at 100 a second are
    // 120 ms, and over 10000 ms that is 1.2 %.
    const double percent = (after - before) * 1e3 / double(sysconf(_SC_CLK_TCK)) / (bootMs() - t0) * 100;
    // A timer that serves a hidden widget wakes the program for nothing.
    const QJsonObject timers = program.request({{QStringLiteral("cmd"), QStringLiteral("timers")}});
    const QJsonArray hidden = timers.value(QStringLiteral("hidden")).toArray();
    QStringList owners;
    for (const QJsonValue &v : hidden) {
        const QJsonObject t = v.toObject();
        owners << QStringLiteral("%1 %2 (%3 ms)")
                      .arg(t.value(QStringLiteral("class")).toString(), t.value(QStringLiteral("widget")).toString())
                      .arg(t.value(QStringLiteral("intervalMs")).toInt());
    }
    // The verdict also asks for the running field, since a failed timers request leaves the hidden
    // list empty and would otherwise pass.
    return {QStringLiteral("%1 % of a core over 10 s on the home page; %2 timers running, %3 of hidden widgets%4")
                .arg(percent, 0, 'f', 2)
                .arg(timers.value(QStringLiteral("running")).toInt())
                .arg(hidden.size())
                .arg(owners.isEmpty() ? QString() : QStringLiteral(": ") + owners.join(QStringLiteral(", "))),
        percent < 2 && hidden.isEmpty() && timers.contains(QStringLiteral("running")), {}};
}

} // namespace

KY_BENCH_SCENARIO(firstWindow, QStringLiteral("start-first-window"), QStringLiteral("< 1000 ms"),
    QStringLiteral("process start to the device browser on screen, every page built"), firstWindow)
KY_BENCH_SCENARIO(settingsPageStartup, QStringLiteral("settings-page-startup"), QStringLiteral("median < 300 ms"),
    QStringLiteral("what building the settings page adds to the program's start-up, from its log"), settingsPageStartup)
KY_BENCH_SCENARIO(pageSwitch, QStringLiteral("page-switch"), QStringLiteral("< 50 ms"),
    QStringLiteral("a tap on the home page's File Manager and on its close button to the other page on screen"),
    pageSwitch)
KY_BENCH_SCENARIO(busToScreen, QStringLiteral("bus-to-screen"), QStringLiteral("< 50 ms"),
    QStringLiteral("a behaviour notification from the appliance to the home page's count"), busToScreen)
KY_BENCH_SCENARIO(idleCpu, QStringLiteral("idle-cpu"), QStringLiteral("< 2 % of a core, 0 hidden timers"),
    QStringLiteral("the joined program left alone on its home page, no timer of a hidden widget running"), idleCpu)
