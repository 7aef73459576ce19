/*
 * Starts video players on fixed places of the screen, reads the clock in their pictures back from
 * screen pixels, and judges our delay, picture rate, CPU and memory against mpv's. A scenario
 * first has the appliance draw clocks into the streams; measure() then launches a contender's
 * processes and hands sample() two callbacks, one giving the process ids and one ending them.
 * sample() does the timing for every contender, so all figures come from the same procedure. The
 * live-page scenario calls it directly for a program that is already running. Contenders share the
 * same screen area, so one must be stopped before the next starts.
 */
#include "KyBench.h"
#include "KyJourney.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/videodisplay/KyRepaintPacer.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"
#include "services/StreamCounter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <unistd.h>

// Our tiles, seven mpv and seven ffplay on one screen, one after the other, on the same
// seven streams: one 1080p programme and six 360p channels at 30 pictures a second. Every
// picture carries the appliance's steady clock as blocks, read back from the screen, so the
// delay is the whole way from the encoder's input to the screen.
namespace {

constexpr const char *host = "10.77.0.25";
// Counted from the moment all tiles are readable, so connecting and the first pictures stay out of
// the figures.
constexpr int warmUpMs = 3000;
constexpr int measureMs = 10000;
// Ours against mpv's: at most this share of its delay and of its CPU.
constexpr double delayGoal = 0.8;
// Above 1, so ours may cost more than mpv: if mpv uses 1.00 core, the limit is 1.30. The goal
// texts in sideBySide(), livePage() and the scenario registrations spell out 0.8 and 1.3, so
// change them together with these constants.
constexpr double cpuGoal = 1.3;

// One tile: rect.width() / pictureWidth is the scale at which the clock's blocks appear on the
// screen, 1440 / 1920 = 0.75 for the programme.
struct Place
{
    // The last part of the RTSP URL and also the key in the media server's state. It points at a
    // string literal, so copies of a Place stay valid.
    const char *stream;
    QRect rect;
    // Width of the encoded picture, not of the tile. It must match what the appliance sends, or
    // the blocks are looked for in the wrong places.
    int pictureWidth;
};

// The programme at three quarters of its size, the channels at three quarters of theirs.
const Place places[] = {
    {"mix_live", {0, 0, 1440, 810}, 1920},
    {"ch0_l", {1440, 0, 480, 270}, 640},
    {"ch1_l", {1440, 270, 480, 270}, 640},
    {"ch2_l", {1440, 540, 480, 270}, 640},
    {"ch3_l", {1440, 810, 480, 270}, 640},
    {"ch4_l", {0, 810, 480, 270}, 640},
    {"ch5_l", {480, 810, 480, 270}, 640},
};

QString urlOf(const Place &p)
{
    return QStringLiteral("rtsp://%1:8554/%2").arg(QLatin1String(host), QLatin1String(p.stream));
}

// Waits with the event loop running, so that timers and process events are still handled, which a
// plain sleep would hold up.
void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The two times are totals since the process started, so a load needs the difference of two
// readings. The memory is a momentary level.
struct Usage
{
    double cpuSeconds = 0;
    // Of those, the software rasterizer's threads ("llvmpipe-N"): the part that a machine with
    // a graphics card would not spend.
    double rasterSeconds = 0;
    // Proportional set size: a page shared by several processes is divided among them, so adding
    // up seven players does not count their common libraries seven times.
    double pssMiB = 0;
};

// utime + stime of a stat line, and the command name between its parentheses.
double cpuOf(const QByteArray &line, QByteArray *name = nullptr)
{
    // The last closing parenthesis is the one that ends the name, because a name may hold
    // parentheses itself: "12 (a) b) S" gives "a) b".
    const int open = line.indexOf('('), close = line.lastIndexOf(')');
    if (name && open >= 0 && close > open)
        *name = line.mid(open + 1, close - open - 1);
    // Fields after the command name, which may hold spaces.
    const QList<QByteArray> f = line.mid(close + 2).split(' ');
    // The list begins at the state, field 3 of the stat line, so utime (14) and stime (15) are at
    // 11 and 12. With 100 ticks a second, 250 + 50 ticks make 3.0 s. A line that is too short
    // counts as 0.
    return f.size() > 13 ? double(f[11].toLongLong() + f[12].toLongLong()) / double(sysconf(_SC_CLK_TCK)) : 0;
}

// A file under /proc that cannot be opened leaves its figure at 0, so a process that has gone adds
// nothing and raises no error.
Usage usageOf(qint64 pid)
{
    Usage u;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly))
        u.cpuSeconds = cpuOf(stat.readAll());
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    // The process's own stat already includes its threads. They are walked just to single out the
    // rasterizer's by name, so this sum is a part of cpuSeconds and must not be added to it.
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile thread(tasks + '/' + task + QStringLiteral("/stat"));
        QByteArray name;
        // A thread may end between the listing and this open; it is then skipped.
        if (thread.open(QIODevice::ReadOnly)) {
            const double seconds = cpuOf(thread.readAll(), &name);
            if (name.startsWith("llvmpipe-"))
                u.rasterSeconds += seconds;
        }
    }
    QFile smaps(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (smaps.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : smaps.readAll().split('\n')) {
            // The colon keeps out the more detailed lines such as "Pss_Anon:". "Pss: 20480 kB"
            // becomes 20 MiB.
            if (line.startsWith("Pss:"))
                u.pssMiB = line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return u;
}

// When `error` is set, the numbers were not measured and stay at 0, so callers look at it before
// comparing.
struct Figures
{
    QString name;
    QString error;
    // The slowest tile's rate, not the average, so one stuttering tile cannot hide behind six
    // smooth ones.
    double minFps = 0;
    QString slowest;    // the tile of minFps
    double delayMs = 0; // median over every new picture of every tile
    // Processor seconds per second of real time, summed over the contender's processes: 15 s used
    // in a 10 s window is 1.5.
    double cores = 0;
    double rasterCores = 0; // of `cores`
    double pssMiB = 0;
};

// `start` is not called until measure() runs, so building a Contender launches nothing. The
// returned list owns the processes.
struct Contender
{
    QString name;
    std::function<std::vector<std::unique_ptr<QProcess>>()> start;
};

using Places = std::vector<Place>;

// The clock of every tile as it is on the screen now, -1 where none is readable.
std::vector<int> readScreen(QScreen *screen, const Places &at)
{
    std::vector<int> values(at.size(), -1);
    for (size_t i = 0; i < at.size(); ++i) {
        const Place &p = at[i];
        const double scale = double(p.rect.width()) / p.pictureWidth;
        // The middle of the clock's row of blocks, away from edges that scaling blurs. A block
        // side of 32 picture pixels at scale 0.75 would put it 12 screen pixels below the tile's
        // top.
        const int row = p.rect.y() + int(StreamCounter::blockSide(p.pictureWidth) * scale / 2);
        // A strip one pixel high is enough to read the blocks and keeps the grab small, since this
        // runs for every tile in every pass.
        const QImage line = screen->grabWindow(0, p.rect.x(), row, p.rect.width(), 1).toImage();
        values[i] = StreamCounter::read(line, p.pictureWidth, scale);
    }
    return values;
}

// Pictures a second, delay, CPU and memory of the players whose processes `pids` gives, as
// they show the streams at `at`; `stopAll` ends them.
Figures sample(const QString &name, const Places &at, const std::function<std::vector<qint64>()> &pids,
    const std::function<void()> &stopAll)
{
    // Filled by position in the order of the fields, so a field inserted in the middle of Figures
    // shifts these values.
    Figures figures{name, {}, 0, {}, 0, 0, 0, 0};
    QScreen *screen = QGuiApplication::primaryScreen();
    QElapsedTimer clock;
    clock.start();
    // Goes on when all tiles are readable in the same pass. Otherwise a player that is slow to
    // open one stream would be measured with part of its load missing.
    for (;;) {
        const auto values = readScreen(screen, at);
        if (std::all_of(values.begin(), values.end(), [](int v) { return v >= 0; }))
            break;
        if (clock.elapsed() > 30000) {
            int missing = 0;
            for (int v : values)
                missing += v < 0;
            figures.error = QStringLiteral("%1 of the tiles never showed a readable clock").arg(missing);
            // Saved before stopAll(), while the players are still on the screen to show what went
            // wrong.
            screen->grabWindow(0).save(KyJourney::binaryDir() + "/screenshots/bench-side-by-side-" + name + ".png");
            stopAll();
            return figures;
        }
        pump(50);
    }
    pump(warmUpMs);

    // Asks for the process ids anew on both calls and adds up the usage of all of them, so one
    // process with seven tiles compares with seven processes of one tile.
    auto used = [&] {
        Usage total;
        for (const qint64 pid : pids()) {
            const Usage u = usageOf(pid);
            total.cpuSeconds += u.cpuSeconds;
            total.rasterSeconds += u.rasterSeconds;
            total.pssMiB += u.pssMiB;
        }
        return total;
    };
    const Usage before = used();
    std::vector<int> last(at.size(), -1);
    std::vector<int> changes(at.size(), 0);
    std::vector<double> delays;
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    // Keeps the time that really passed, which is a little over measureMs after the last pass, and
    // the rates below divide by that.
    while ((seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count())
        < measureMs / 1000.0) {
        const auto values = readScreen(screen, at);
        // Taken after the grabs, so the time they need is part of the delay, for every contender
        // alike.
        const quint32 now = StreamCounter::nowMs();
        for (size_t i = 0; i < at.size(); ++i) {
            const int v = values[i];
            if (v < 0 || v == last[i])
                continue;
            // A tile's first value sets the starting point and is not counted: its picture may
            // have been on the screen for some time, which would make the delay too long.
            if (last[i] >= 0) {
                ++changes[i];
                // The mask compares the clocks modulo 65536 ms, so a wrap does no harm: now =
                // 131082 and v = 65530 differ by 65552, which gives 16 ms. A delay beyond 65.5 s
                // could not be told from a short one.
                delays.push_back(double((now - quint32(v)) & 0xffffu));
            }
            last[i] = v;
        }
        // Short against the 33 ms that a picture lasts, so a new one is noticed soon after it
        // appears. The event loop does not run during the measurement.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Must come before stopAll(), as the /proc entries disappear with the processes.
    const Usage after = used();
    stopAll();
    // `at` must hold at least one tile, because the result is dereferenced. livePage() returns
    // early when none is readable.
    const auto least = std::min_element(changes.begin(), changes.end());
    // 290 changes in 10 s give 29.0 pictures a second.
    figures.minFps = *least / seconds;
    figures.slowest = QLatin1String(at[size_t(least - changes.begin())].stream);
    std::sort(delays.begin(), delays.end());
    // For an even count this is the upper of the two middle values. Without any new picture it is
    // 0, which meets a delay goal, but the picture rate is then 0 as well and fails the run.
    figures.delayMs = delays.empty() ? 0 : delays[delays.size() / 2];
    figures.cores = (after.cpuSeconds - before.cpuSeconds) / seconds;
    figures.rasterCores = (after.rasterSeconds - before.rasterSeconds) / seconds;
    figures.pssMiB = after.pssMiB;
    return figures;
}

Places defaultPlaces()
{
    return Places(std::begin(places), std::end(places));
}

// `processes` lives here and both callbacks refer to it, so sample() must not keep them beyond its
// return.
Figures measure(const Contender &contender, const Places &at = defaultPlaces())
{
    std::vector<std::unique_ptr<QProcess>> processes = contender.start();
    const auto pids = [&] {
        std::vector<qint64> list;
        for (auto &p : processes)
            list.push_back(p->processId());
        return list;
    };
    const auto stopAll = [&] {
        // All are asked to end before the first wait, so they shut down side by side; one that has
        // not ended after its 3 s is killed.
        for (auto &p : processes)
            p->terminate();
        for (auto &p : processes) {
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    };
    return sample(contender.name, at, pids, stopAll);
}

// Errors reach the bench's own output, normal output is dropped. A program that does not start
// shows up later in sample(), as tiles without a readable clock.
std::unique_ptr<QProcess> launch(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    process->waitForStarted(5000);
    return process;
}

// One process for all seven tiles, unlike the other players. The "url@x,y,w,h" arguments are
// parsed by KyBench::hostTiles(), and the order matters: the first place, the programme, paces the
// repaints there.
std::vector<std::unique_ptr<QProcess>> startOurs()
{
    QStringList arguments{QStringLiteral("tiles")};
    for (const Place &p : places)
        arguments << QStringLiteral("%1@%2,%3,%4,%5")
                         .arg(urlOf(p))
                         .arg(p.rect.x())
                         .arg(p.rect.y())
                         .arg(p.rect.width())
                         .arg(p.rect.height());
    std::vector<std::unique_ptr<QProcess>> list;
    // The bench runs its own executable again, so our tiles are measured in a separate process
    // without the cost of the sampling.
    list.push_back(launch(QCoreApplication::applicationFilePath(), arguments));
    return list;
}

// The places are a parameter because livePage() passes those of the program's page. --no-config
// keeps a user's settings out, and --keepaspect=no fills the rectangle exactly, without which bars
// would shift the clock's blocks. The geometry reads like 480x270+1440+0.
std::vector<std::unique_ptr<QProcess>> startMpv(const Places &at)
{
    std::vector<std::unique_ptr<QProcess>> list;
    for (const Place &p : at)
        list.push_back(launch(QStringLiteral("mpv"),
            {QStringLiteral("--profile=low-latency"), QStringLiteral("--untimed"), QStringLiteral("--no-config"),
                QStringLiteral("--no-audio"), QStringLiteral("--rtsp-transport=tcp"), QStringLiteral("--no-border"),
                QStringLiteral("--osc=no"), QStringLiteral("--keepaspect=no"), QStringLiteral("--really-quiet"),
                QStringLiteral("--geometry=%1x%2+%3+%4")
                    .arg(p.rect.width())
                    .arg(p.rect.height())
                    .arg(p.rect.x())
                    .arg(p.rect.y()),
                urlOf(p)}));
    return list;
}

// Set up like mpv where it matters for the comparison: TCP, no audio, no border and low-delay
// options.
std::vector<std::unique_ptr<QProcess>> startFfplay()
{
    std::vector<std::unique_ptr<QProcess>> list;
    for (const Place &p : places)
        list.push_back(launch(QStringLiteral("ffplay"),
            {QStringLiteral("-loglevel"), QStringLiteral("quiet"), QStringLiteral("-rtsp_transport"),
                QStringLiteral("tcp"), QStringLiteral("-fflags"), QStringLiteral("nobuffer"), QStringLiteral("-flags"),
                QStringLiteral("low_delay"), QStringLiteral("-framedrop"), QStringLiteral("-an"),
                QStringLiteral("-noborder"), QStringLiteral("-left"), QString::number(p.rect.x()),
                QStringLiteral("-top"), QString::number(p.rect.y()), QStringLiteral("-x"),
                QString::number(p.rect.width()), QStringLiteral("-y"), QString::number(p.rect.height()), urlOf(p)}));
    return list;
}

QString line(const Figures &f)
{
    if (!f.error.isEmpty())
        return QStringLiteral("%1: %2").arg(f.name, f.error);
    // arg() fills the lowest marker left, so the calls follow the marker numbers, not the order in
    // the text: %6, the slowest tile, comes after %5, the memory.
    return QStringLiteral("%1: %2 pictures/s on the slowest tile (%6), delay %3, %4 cores (rasterizer threads %7, the "
                          "rest %8), %5 MiB PSS")
        .arg(f.name)
        .arg(f.minFps, 0, 'f', 1)
        .arg(KyBench::ms(f.delayMs))
        .arg(f.cores, 0, 'f', 2)
        .arg(f.pssMiB, 0, 'f', 0)
        .arg(f.slowest)
        .arg(f.rasterCores, 0, 'f', 2)
        .arg(f.cores - f.rasterCores, 0, 'f', 2);
}

// The seven streams with the clock drawn in, the programme at 1920x1080.
void counterStreams(KyJourney::Appliance &room)
{
    QJsonObject streams;
    for (const Place &p : places) {
        QJsonObject s{{"counter", true}};
        // The channels get no size and so take the appliance's default, which must agree with the
        // pictureWidth of 640 in `places`.
        if (p.pictureWidth == 1920)
            s.insert("width", 1920), s.insert("height", 1080);
        streams.insert(QLatin1String(p.stream), s);
    }
    room.control().setState(QStringLiteral("mediaserver"), {{QStringLiteral("streams"), streams}});
}

BenchResult sideBySide()
{
    // Checked before anything starts, so a missing tool ends the run at once and not after a 30 s
    // wait for tiles.
    for (const char *tool : {"mpv", "ffplay"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return {{}, false, QStringLiteral("%1 is not installed (scripts/debian-packages.txt)").arg(tool)};
    }
    KyJourney::Appliance room(QStringLiteral("S"), QLatin1String(host));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    counterStreams(room);

    // Strictly one after the other: measure() has stopped its processes when it returns, which
    // leaves the screen and the processor to the next.
    const Figures ours = measure({QStringLiteral("ours"), startOurs});
    const Figures mpv = measure({QStringLiteral("mpv"), [] { return startMpv(defaultPlaces()); }});
    const Figures ffplay = measure({QStringLiteral("ffplay"), startFfplay});
    // An error of ffplay does not end the run, because no goal uses its figures; line() then
    // prints the error in their place.
    if (!ours.error.isEmpty() || !mpv.error.isEmpty())
        return {{}, false, line(ours) + "; " + line(mpv) + "; " + line(ffplay)};

    auto check = [](bool met) { return met ? QStringLiteral("met") : QStringLiteral("MISSED"); };
    // One below the streams' 30, so a few pictures missed by the sampling do not fail the run.
    const bool fps = ours.minFps >= 29;
    const bool delay = ours.delayMs <= delayGoal * mpv.delayMs;
    const bool cpu = ours.cores <= cpuGoal * mpv.cores;
    const bool memory = ours.pssMiB < mpv.pssMiB;
    // The goal for delay and CPU is printed as a computed limit: with mpv at 100 ms the text shows
    // 80 ms.
    const QString goals
        = QStringLiteral("\n  pictures/s %1 >= 29: %2\n  delay %3 <= 0.8 x mpv = %4: %5\n  cores %6 <= 1.3 x mpv = %7: "
                         "%8\n  PSS %9 MiB < mpv %10 MiB: %11")
              .arg(ours.minFps, 0, 'f', 1)
              .arg(check(fps))
              .arg(KyBench::ms(ours.delayMs), KyBench::ms(delayGoal * mpv.delayMs), check(delay))
              .arg(ours.cores, 0, 'f', 2)
              .arg(cpuGoal * mpv.cores, 0, 'f', 2)
              .arg(check(cpu))
              .arg(ours.pssMiB, 0, 'f', 0)
              .arg(mpv.pssMiB, 0, 'f', 0)
              .arg(check(memory));
    return {
        "\n  " + line(ours) + "\n  " + line(mpv) + "\n  " + line(ffplay) + goals, fps && delay && cpu && memory, {}};
}

// The program itself on its live page, joined to the appliance, against seven mpv at its
// tiles' places and sizes. A tile whose title or badge covers the clock is left out of both.
BenchResult livePage()
{
    if (QStandardPaths::findExecutable(QStringLiteral("mpv")).isEmpty())
        return {{}, false, QStringLiteral("mpv is not installed (scripts/debian-packages.txt)")};
    KyJourney::Appliance room(QStringLiteral("S"), QLatin1String(host));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    counterStreams(room);
    KyJourney::Program program;
    if (!program.start() || !program.joinFirstDevice() || !program.tap(QStringLiteral("pbLive"))
        || !program.waitVisible(QStringLiteral("KyPageLive"), true, 8000))
        return {{}, false, QStringLiteral("the program did not reach its live page")};
    const std::pair<const char *, const char *> frames[] = {{"mix_live", "KyPageLive/liveCanvas"},
        {"ch0_l", "KyPageLive/preview0"}, {"ch1_l", "KyPageLive/preview1"}, {"ch2_l", "KyPageLive/preview2"},
        {"ch3_l", "KyPageLive/preview3"}, {"ch4_l", "KyPageLive/preview4"}, {"ch5_l", "KyPageLive/preview5"}};
    Places all;
    for (const auto &[stream, frame] : frames) {
        // The widget's place is asked of the running program, so mpv gets the same rectangles even
        // if the page's layout changes.
        const QJsonObject w = program.find(QLatin1String(frame));
        const QRect r(w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt());
        // A widget that was not found has no numbers, which read as 0 and make an empty rectangle.
        if (r.isEmpty())
            return {{}, false, QStringLiteral("no frame %1 on the live page").arg(QLatin1String(frame))};
        all.push_back({stream, r, QLatin1String(stream) == QLatin1String("mix_live") ? 1920 : 640});
    }
    // Which tiles show a readable clock at all, once the pictures play.
    std::vector<bool> readable(all.size(), false);
    QElapsedTimer clock;
    clock.start();
    // Running out of time is no error here: tiles unreadable until then are left out of the
    // comparison.
    while (clock.elapsed() < 15000) {
        const auto values = readScreen(QGuiApplication::primaryScreen(), all);
        // One readable pass is enough for a tile to count from then on, so the tiles need not be
        // readable at the same moment.
        for (size_t i = 0; i < all.size(); ++i)
            readable[i] = readable[i] || values[i] >= 0;
        if (std::all_of(readable.begin(), readable.end(), [](bool r) { return r; }))
            break;
        pump(50);
    }
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        KyJourney::binaryDir() + QStringLiteral("/screenshots/bench-live-page.png"));
    Places at;
    QStringList left;
    // Both branches must be void for the conditional operator; push_back() is, the stream operator
    // needs the cast.
    for (size_t i = 0; i < all.size(); ++i)
        readable[i] ? at.push_back(all[i]) : void(left << QLatin1String(all[i].stream));
    if (at.empty())
        return {{}, false, QStringLiteral("no tile of the live page showed a readable clock")};
    // Ending the program is part of sample(), so its window is gone before mpv opens at the same
    // places.
    const Figures ours = sample(
        QStringLiteral("live page"), at, [&] { return std::vector<qint64>{program.pid()}; }, [&] { program.stop(); });
    // mpv plays all seven streams like the page does; only the readable tiles are read.
    const Figures mpv = measure({QStringLiteral("mpv"), [&] { return startMpv(all); }}, at);
    if (!ours.error.isEmpty() || !mpv.error.isEmpty())
        return {{}, false, line(ours) + "; " + line(mpv)};
    // The memory is printed but has no goal here, since this process is the whole program and not
    // just its tiles.
    const bool fps = ours.minFps >= 29;
    const bool delay = ours.delayMs <= delayGoal * mpv.delayMs;
    const bool cpu = ours.cores <= cpuGoal * mpv.cores;
    const QString tiles = left.isEmpty() ? QStringLiteral("all seven tiles")
                                         : QStringLiteral("%1 of 7 tiles (the clock is under the title shading of %2)")
                                               .arg(at.size())
                                               .arg(left.join(", "));
    return {QStringLiteral("%1\n  %2\n  %3\n  pictures/s >= 29: %4; delay <= 0.8 x mpv: %5; cores <= 1.3 x mpv: %6")
                .arg(tiles, line(ours), line(mpv), fps ? "met" : "MISSED", delay ? "met" : "MISSED",
                    cpu ? "met" : "MISSED"),
        fps && delay && cpu, {}};
}

} // namespace

// The tiles of the side-by-side run, in a process of their own like the other players:
// "url@x,y,w,h" each, the first being the programme that paces the repaints.
int KyBench::hostTiles(const QStringList &arguments)
{
    // Covers the whole primary screen without a frame, so a tile's position in the window is also
    // its position on a screen that begins at 0,0, where readScreen() looks for it.
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.setStyleSheet(QStringLiteral("background: black;"));
    std::vector<KyRtspPlay::KyRtspPlayerWidget *> tiles;
    for (const QString &argument : arguments) {
        const QStringList parts = argument.split('@');
        const QStringList r = parts.value(1).split(',');
        // An argument needs exactly one '@' and four numbers after it. A URL that holds an '@'
        // itself is refused as well.
        if (parts.size() != 2 || r.size() != 4)
            return 2;
        // The window is the parent and deletes the tile; the vector merely refers to it.
        auto *tile = new KyRtspPlay::KyRtspPlayerWidget(3, 0, &window);
        tile->setGeometry(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
        tile->setMute(true);
        // Has to come before push_back(), as the empty list is what marks the first tile.
        if (tiles.empty() && tile->renderer())
            KyRepaintPacer::instance()->setLead(tile->renderer()->displayWidget());
        tiles.push_back(tile);
        tile->show();
        tile->play(parts[0]);
    }
    window.show();
    // Runs until stopAll() in measure() ends the process.
    return QCoreApplication::exec();
}

KY_BENCH_SCENARIO(playerSideBySide, QStringLiteral("player-side-by-side"),
    QStringLiteral(">= 29/s, <= 0.8x delay, <= 1.3x CPU, less PSS than mpv"),
    QStringLiteral("seven tiles against seven mpv and seven ffplay, delay read from the screen"), sideBySide)
KY_BENCH_SCENARIO(playerLivePage, QStringLiteral("player-live-page"),
    QStringLiteral(">= 29/s, <= 0.8x delay, <= 1.3x CPU of mpv"),
    QStringLiteral("the same figures on the program's own live page, against mpv at its tiles"), livePage)
