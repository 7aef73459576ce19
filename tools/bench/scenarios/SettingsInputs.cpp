/*
 * Holds two benchmarks that share a set-up, prepare(), which each calls before it builds its page.
 * One joins an appliance, clicks the input test's button and sets processor time against wall
 * time, then checks that blocks and timers cease after the stop. The other needs no appliance: it
 * feeds reports directly to the controller's parser and times each call. Its memory figure is read
 * from /proc, so it depends on Linux.
 */
#include "KyBench.h"
#include "KyJourney.h"
#include "audio/KyAudioSetting2.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "settings/KyConfigManager.h"
#include "shell/KyPageSetting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/resource.h>

// The audio input test's processor time and what it leaves behind, and how fast the settings
// page takes a status report with channel names (and whether memory stays flat over many).
namespace {

// User plus system time of all the process's threads, so work done off the GUI thread counts too.
// The callers use only the difference between two readings.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

// Resident memory from the kernel's status text: "VmRSS:   51200 kB" loses its six-character label
// and the padding, and the first word left gives 51200. The result is -1 when the file cannot be
// opened or has no such line.
qint64 rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// Tests the condition before the clock, so one that already holds succeeds even with a timeout of
// 0. Events are processed between tests, as a condition that depends on signals or sockets of this
// thread could not change otherwise.
bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The body runs once per process, whichever scenario comes first. The directory is static because
// the settings path must outlive that scenario; both paths are set before init() runs.
void prepare()
{
    static QTemporaryDir dir;
    static bool ready = false;
    if (ready)
        return;
    KyConfigManager::instance()->setConfigFile(dir.filePath(QStringLiteral("guiconfig.ini")));
    qApp->setProperty("p_path_resource", dir.filePath(QStringLiteral("resource")));
    KyController::instance()->init();
    ready = true;
}

BenchResult inputTest()
{
    prepare();
    KyJourney::Appliance room(QStringLiteral("A"), QStringLiteral("10.77.0.44"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    room.control().setState(QStringLiteral("audio_hardware"), {{QStringLiteral("tone"), true}});
    KyController::instance()->setDeviceIP(room.address());
    if (!spinUntil([] { return KyController::instance()->isOnline(); }, 15000))
        return {{}, false, QStringLiteral("not online")};
    KyAudioSetting2 page;
    page.resize(1720, 1011);
    page.show();
    int blocks = 0;
    QObject::connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlSoundInPCM, &page, [&blocks] { ++blocks; });
    page.findChild<QPushButton *>(QStringLiteral("pbTestIn"))->click();
    // One second to settle, so that starting the test is not charged to the measured share.
    KyJourney::pause(1000);
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    KyJourney::pause(5000);
    // Processor seconds over wall seconds: 0.6 s used in 5 s is 0.12 of a core. The measured wall
    // time is the divisor because a pause can overrun its 5000 ms.
    const double share = (cpuSeconds() - cpu0) / (wall.elapsed() / 1000.0);
    const int received = blocks;
    page.stopDetect();
    // Blocks already on their way get 300 ms to arrive before the counter is cleared; one counted
    // in the 700 ms after that means the stream still runs. The count for the report was copied
    // beforehand.
    KyJourney::pause(300);
    blocks = 0;
    KyJourney::pause(700);
    const bool quiet = blocks == 0 && !page.waveTimerActive() && !page.isDetecting();
    KyController::instance()->disconnectDevice();
    BenchResult r;
    r.figure = QStringLiteral("%1 of a core during the test (%2 blocks), after it: %3")
                   .arg(share, 0, 'f', 3)
                   .arg(received)
                   .arg(quiet ? QStringLiteral("no timer, no stream") : QStringLiteral("still running"));
    // Without received > 0, a test that never delivered sound would pass on its low processor
    // share.
    r.met = share < 0.25 && quiet && received > 0;
    return r;
}

// Successive reports always differ in their names, as n % 7 changes each time, yet only 42
// distinct names exist (7 rooms by 6 channels). Growing memory is therefore not explained by ever
// new texts.
QJsonObject namesReport(int n)
{
    QJsonObject channel;
    for (int i = 0; i < 6; ++i)
        channel.insert(QStringLiteral("Ch%1").arg(i), QStringLiteral("Room %1 cam %2").arg(n % 7).arg(i));
    return {{QStringLiteral("type"), QStringLiteral("status")},
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("channel"), channel}}}};
}

BenchResult channelNames()
{
    prepare();
    KyPageSetting page;
    page.resize(1920, 1011);
    page.show();
    KyJourney::pause(200);
    std::vector<double> samples;
    const int rounds = 1000;
    qint64 rssAfterWarmUp = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        KyController::instance()->parseManagerStatus(namesReport(i));
        samples.push_back(clock.nsecsElapsed() / 1e6);
        // Events run outside the timed part: what the page defers to the event loop is not in the
        // samples, but it cannot pile up for more than 20 reports.
        if (i % 20 == 0)
            QCoreApplication::processEvents();
        // The baseline comes after 101 reports, so that first-time allocations do not count as
        // growth.
        if (i == 100)
            rssAfterWarmUp = rssKiB();
    }
    QCoreApplication::processEvents();
    const qint64 rssEnd = rssKiB();
    std::sort(samples.begin(), samples.end());
    const double p95 = samples[size_t(samples.size() * 0.95)];
    const double worst = samples.back();
    const double growthMiB = (rssEnd - rssAfterWarmUp) / 1024.0;
    BenchResult r;
    r.figure = QStringLiteral("median %1, p95 %2, worst %3 over %4; RSS +%5 MiB after the first 100")
                   .arg(KyBench::ms(samples[samples.size() / 2]), KyBench::ms(p95), KyBench::ms(worst))
                   .arg(rounds)
                   .arg(growthMiB, 0, 'f', 2);
    // Only the slowest sample and the growth decide; the median and p95 are there to be read.
    r.met = worst < 20 && growthMiB < 2;
    return r;
}

} // namespace

KY_BENCH_SCENARIO(settings_input_test, QStringLiteral("settings-input-test"),
    QStringLiteral("< 0.25 core, nothing left after"),
    QStringLiteral("the audio tab's input test on a 16 kHz tone, then stopped"), inputTest)
KY_BENCH_SCENARIO(settings_channel_names, QStringLiteral("settings-channel-names"),
    QStringLiteral("each < 20 ms, RSS flat"),
    QStringLiteral("1,000 status reports with channel names into the whole settings page"), channelNames)
