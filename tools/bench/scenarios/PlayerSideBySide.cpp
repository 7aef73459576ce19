#include "KyBench.h"
#include "KyJourney.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/videodisplay/KyRepaintPacer.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"
#include "services/StreamCounter.h"

#include <QApplication>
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
constexpr int warmUpMs = 3000;
constexpr int measureMs = 10000;

struct Place
{
    const char *stream;
    QRect rect;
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
constexpr int tileCount = int(std::size(places));

QString urlOf(const Place &p)
{
    return QStringLiteral("rtsp://%1:8554/%2").arg(QLatin1String(host), QLatin1String(p.stream));
}

void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Usage
{
    double cpuSeconds = 0;
    double pssMiB = 0;
};

Usage usageOf(qint64 pid)
{
    Usage u;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // Fields after the command name, which may hold spaces.
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (f.size() > 13)
            u.cpuSeconds = double(f[11].toLongLong() + f[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }
    QFile smaps(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (smaps.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : smaps.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                u.pssMiB = line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return u;
}

struct Figures
{
    QString name;
    QString error;
    double minFps = 0;
    QString slowest;    // the tile of minFps
    double delayMs = 0; // median over every new picture of every tile
    double cores = 0;
    double pssMiB = 0;
};

struct Contender
{
    QString name;
    std::function<std::vector<std::unique_ptr<QProcess>>()> start;
};

// The clock of every tile as it is on the screen now, -1 where none is readable.
std::array<int, tileCount> readScreen(QScreen *screen)
{
    std::array<int, tileCount> values{};
    for (int i = 0; i < tileCount; ++i) {
        const Place &p = places[i];
        const double scale = double(p.rect.width()) / p.pictureWidth;
        const int row = p.rect.y() + int(StreamCounter::blockSide(p.pictureWidth) * scale / 2);
        const QImage line = screen->grabWindow(0, p.rect.x(), row, p.rect.width(), 1).toImage();
        values[size_t(i)] = StreamCounter::read(line, p.pictureWidth, scale);
    }
    return values;
}

Figures measure(const Contender &contender)
{
    Figures figures{contender.name, {}, 0, {}, 0, 0, 0};
    std::vector<std::unique_ptr<QProcess>> processes = contender.start();
    auto stopAll = [&] {
        for (auto &p : processes)
            p->terminate();
        for (auto &p : processes) {
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    };
    QScreen *screen = QGuiApplication::primaryScreen();
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const auto values = readScreen(screen);
        if (std::all_of(values.begin(), values.end(), [](int v) { return v >= 0; }))
            break;
        if (clock.elapsed() > 30000) {
            int missing = 0;
            for (int v : values)
                missing += v < 0;
            figures.error = QStringLiteral("%1 of the tiles never showed a readable clock").arg(missing);
            screen->grabWindow(0).save(
                KyJourney::binaryDir() + "/screenshots/bench-side-by-side-" + contender.name + ".png");
            stopAll();
            return figures;
        }
        pump(50);
    }
    pump(warmUpMs);

    auto used = [&] {
        Usage total;
        for (auto &p : processes) {
            const Usage u = usageOf(p->processId());
            total.cpuSeconds += u.cpuSeconds;
            total.pssMiB += u.pssMiB;
        }
        return total;
    };
    const Usage before = used();
    std::array<int, tileCount> last{};
    last.fill(-1);
    std::array<int, tileCount> changes{};
    std::vector<double> delays;
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    while ((seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count())
        < measureMs / 1000.0) {
        const auto values = readScreen(screen);
        const quint32 now = StreamCounter::nowMs();
        for (int i = 0; i < tileCount; ++i) {
            const int v = values[size_t(i)];
            if (v < 0 || v == last[size_t(i)])
                continue;
            if (last[size_t(i)] >= 0) {
                ++changes[size_t(i)];
                delays.push_back(double((now - quint32(v)) & 0xffffu));
            }
            last[size_t(i)] = v;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const Usage after = used();
    stopAll();
    const auto least = std::min_element(changes.begin(), changes.end());
    figures.minFps = *least / seconds;
    figures.slowest = QLatin1String(places[least - changes.begin()].stream);
    std::sort(delays.begin(), delays.end());
    figures.delayMs = delays.empty() ? 0 : delays[delays.size() / 2];
    figures.cores = (after.cpuSeconds - before.cpuSeconds) / seconds;
    figures.pssMiB = after.pssMiB;
    return figures;
}

std::unique_ptr<QProcess> launch(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    process->waitForStarted(5000);
    return process;
}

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
    list.push_back(launch(QCoreApplication::applicationFilePath(), arguments));
    return list;
}

std::vector<std::unique_ptr<QProcess>> startMpv()
{
    std::vector<std::unique_ptr<QProcess>> list;
    for (const Place &p : places)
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
    return QStringLiteral("%1: %2 pictures/s on the slowest tile (%6), delay %3, %4 cores, %5 MiB PSS")
        .arg(f.name)
        .arg(f.minFps, 0, 'f', 1)
        .arg(KyBench::ms(f.delayMs))
        .arg(f.cores, 0, 'f', 2)
        .arg(f.pssMiB, 0, 'f', 0)
        .arg(f.slowest);
}

BenchResult sideBySide()
{
    for (const char *tool : {"mpv", "ffplay"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return {{}, false, QStringLiteral("%1 is not installed (scripts/debian-packages.txt)").arg(tool)};
    }
    KyJourney::Appliance room(QStringLiteral("S"), QLatin1String(host));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    QJsonObject streams;
    for (const Place &p : places) {
        QJsonObject s{{"counter", true}};
        if (p.pictureWidth == 1920)
            s.insert("width", 1920), s.insert("height", 1080);
        streams.insert(QLatin1String(p.stream), s);
    }
    room.control().setState(QStringLiteral("mediaserver"), {{QStringLiteral("streams"), streams}});

    const Figures ours = measure({QStringLiteral("ours"), startOurs});
    const Figures mpv = measure({QStringLiteral("mpv"), startMpv});
    const Figures ffplay = measure({QStringLiteral("ffplay"), startFfplay});
    if (!ours.error.isEmpty() || !mpv.error.isEmpty())
        return {{}, false, line(ours) + "; " + line(mpv) + "; " + line(ffplay)};

    auto check = [](bool met) { return met ? QStringLiteral("met") : QStringLiteral("MISSED"); };
    const bool fps = ours.minFps >= 29;
    const bool delay = ours.delayMs <= 1.3 * mpv.delayMs;
    const bool cpu = ours.cores <= 1.7 * mpv.cores;
    const bool memory = ours.pssMiB < mpv.pssMiB;
    const QString goals
        = QStringLiteral("\n  pictures/s %1 >= 29: %2\n  delay %3 <= 1.3 x mpv = %4: %5\n  cores %6 <= 1.7 x mpv = %7: "
                         "%8\n  PSS %9 MiB < mpv %10 MiB: %11")
              .arg(ours.minFps, 0, 'f', 1)
              .arg(check(fps))
              .arg(KyBench::ms(ours.delayMs), KyBench::ms(1.3 * mpv.delayMs), check(delay))
              .arg(ours.cores, 0, 'f', 2)
              .arg(1.7 * mpv.cores, 0, 'f', 2)
              .arg(check(cpu))
              .arg(ours.pssMiB, 0, 'f', 0)
              .arg(mpv.pssMiB, 0, 'f', 0)
              .arg(check(memory));
    return {
        "\n  " + line(ours) + "\n  " + line(mpv) + "\n  " + line(ffplay) + goals, fps && delay && cpu && memory, {}};
}

} // namespace

// The tiles of the side-by-side run, in a process of their own like the other players:
// "url@x,y,w,h" each, the first being the programme that paces the repaints.
int KyBench::hostTiles(const QStringList &arguments)
{
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.setStyleSheet(QStringLiteral("background: black;"));
    std::vector<KyRtspPlay::KyRtspPlayerWidget *> tiles;
    for (const QString &argument : arguments) {
        const QStringList parts = argument.split('@');
        const QStringList r = parts.value(1).split(',');
        if (parts.size() != 2 || r.size() != 4)
            return 2;
        auto *tile = new KyRtspPlay::KyRtspPlayerWidget(3, 0, &window);
        tile->setGeometry(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
        tile->setMute(true);
        if (tiles.empty() && tile->renderer())
            KyRepaintPacer::instance()->setLead(tile->renderer()->displayWidget());
        tiles.push_back(tile);
        tile->show();
        tile->play(parts[0]);
    }
    window.show();
    return QCoreApplication::exec();
}

KY_BENCH_SCENARIO(playerSideBySide, QStringLiteral("player-side-by-side"),
    QStringLiteral(">= 29/s, <= 1.3x delay, <= 1.7x CPU, less PSS than mpv"),
    QStringLiteral("seven tiles against seven mpv and seven ffplay, delay read from the screen"), sideBySide)
