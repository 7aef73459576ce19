/*
 * Four scenarios drive the KyController singleton inside the bench process against one shared
 * appliance: joining, leaving, a flood of notifications and a large export. controller() and
 * appliance() set both up on first use and keep them for the scenarios that follow, so a scenario
 * has to undo what it changes in them and disconnects the device when its measurement ends.
 * Waiting goes through spin(), which runs the event loop that PauseMeter and the memory sampler
 * need for their timers. joinLeave() and notificationFlood() warm up before their first usage()
 * reading, so that one-time allocations do not look like growth.
 */
#include "KyBench.h"
#include "KyJourney.h"
#include "link/KyController.h"
#include "link/KyMqttClient.h"
#include "mqtt/KyMqttConnection.h"
#include "settings/KyConfigManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <algorithm>

namespace {

using Usage = KyBench::ProcessUse;

Usage usage()
{
    return KyBench::processUse();
}

QString usageText(const Usage &before, const Usage &after)
{
    return QStringLiteral("RSS %1 -> %2 MiB, fds %3 -> %4, threads %5 -> %6")
        .arg(before.rssKiB / 1024.0, 0, 'f', 1)
        .arg(after.rssKiB / 1024.0, 0, 'f', 1)
        .arg(before.fds)
        .arg(after.fds)
        .arg(before.threads)
        .arg(after.threads);
}

// Runs the event loop until done() holds or the time is up. done() is tested first, so a condition
// already met gives true at once. Some callers pass a done() that stays false, to let events run
// for a fixed time, and ignore the result.
bool spin(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // Without WaitForMoreEvents this returns at once when nothing is pending, so the loop
        // keeps polling and notices done() with little delay, at the cost of a busy core.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The longest gap between two 10 ms ticks while `work` runs: how long the event loop paused.
struct PauseMeter
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    PauseMeter()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            // With ticks at 10, 20 and 75 ms the gaps are 10, 10 and 55, so worst is 55. The
            // normal 10 ms are part of it, and a pause counts once the tick after it has come.
            worst = std::max(worst, now - last);
            last = now;
        });
        clock.start();
        timer.start();
    }
};

KyController *controller()
{
    static QTemporaryDir dir;
    static bool ready = false;
    // The settings file and the resource folder must be set before init(), which runs once in the
    // process. The directory is static so that both paths outlive the scenario that came first.
    if (!ready) {
        KyConfigManager::instance()->setConfigFile(dir.filePath(QStringLiteral("guiconfig.ini")));
        qApp->setProperty("p_path_resource", dir.filePath(QStringLiteral("resource")));
        KyController::instance()->init();
        ready = true;
    }
    return KyController::instance();
}

KyJourney::Appliance &appliance()
{
    static KyJourney::Appliance room(QStringLiteral("A"), QStringLiteral("10.77.0.31"),
        {QStringLiteral("--mqtt-user"), QStringLiteral("panel"), QStringLiteral("--mqtt-password"),
            QStringLiteral("bench")});
    // An appliance that has ended is started again by the next call. The result of start() is
    // dropped here, so callers test isRunning() themselves.
    if (!room.isRunning())
        room.start();
    return room;
}

BenchResult joinOnline()
{
    if (!appliance().isRunning())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyController *ctl = controller();
    std::vector<double> samples;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer clock;
        clock.start();
        ctl->setDeviceIP(appliance().address());
        if (!spin([ctl] { return ctl->isOnline(); }, 5000))
            return {{}, false, QStringLiteral("not online after join %1").arg(i)};
        samples.push_back(clock.nsecsElapsed() / 1e6);
        // Were the controller still online at the next pass, spin() would return at its first test
        // and the sample would time nothing.
        ctl->disconnectDevice();
    }
    // With 20 sorted samples the median is samples[10], the upper of the middle two, and the worst
    // is the last.
    std::sort(samples.begin(), samples.end());
    const double worst = samples.back();
    return {QStringLiteral("median %1, worst %2 over 20 joins")
                .arg(KyBench::ms(samples[samples.size() / 2]), KyBench::ms(worst)),
        worst < 250, {}};
}

BenchResult joinLeave()
{
    if (!appliance().isRunning())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyController *ctl = controller();
    auto cycle = [ctl](int count) {
        for (int i = 0; i < count; ++i) {
            ctl->setDeviceIP(appliance().address());
            if (!spin([ctl] { return ctl->isOnline(); }, 5000)) {
                // The two counts show how far the handshake got: whether gui_online reached the
                // appliance and whether it sent guitools_online.
                qWarning("join %d failed: connected %d, gui_online seen %d, answers %d", i,
                    int(ctl->mqttClient()->isConnected()),
                    int(appliance().control().received({{"cmd", "gui_online"}}).size()),
                    int(appliance().control().sent({{"cmd", "guitools_online"}}).size()));
                qWarning("%s", qPrintable(appliance().output().right(3000)));
                return false;
            }
            ctl->disconnectDevice();
            // Gives events queued by the leave a few milliseconds to run before the next join.
            spin([] { return false; }, 5);
        }
        return true;
    };
    if (!cycle(20))
        return {{}, false, QStringLiteral("warm-up join failed")};
    const Usage before = usage();
    if (!cycle(200))
        return {{}, false, QStringLiteral("a join failed")};
    const Usage after = usage();
    // rssKiB is in KiB, so 4096 is 4 MiB. Descriptors and threads may fall but not rise by one.
    const bool flat = after.rssKiB - before.rssKiB < 4096 && after.fds <= before.fds && after.threads <= before.threads;
    return {usageText(before, after) + QStringLiteral(" over 200 joins and leaves"), flat, {}};
}

BenchResult notificationFlood()
{
    if (!appliance().isRunning())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyController *ctl = controller();
    ctl->setDeviceIP(appliance().address());
    if (!spin([ctl] { return ctl->isOnline(); }, 5000))
        return {{}, false, QStringLiteral("not online")};

    KyMqttConnection sender;
    KyMqttConnection::Options o;
    o.host = appliance().address();
    o.user = QStringLiteral("panel");
    o.password = QStringLiteral("bench");
    // A broker drops the older of two connections with the same client id, so the sender takes one
    // of its own.
    o.clientId = QStringLiteral("KyBenchFlood_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    sender.connectToHost(o);
    if (!spin([&] { return sender.state() == KyMqttConnection::Connected; }, 5000))
        return {{}, false, QStringLiteral("cannot reach the broker")};

    const QByteArray statusMessage
        = QJsonDocument(QJsonObject{{"from", "manager"},
                            {"data",
                                QJsonObject{{"type", "status"},
                                    {"data",
                                        QJsonObject{{"record", QJsonObject{{"page", 1}, {"state", "start"}}},
                                            {"live", QJsonObject{{"page", 1}, {"state", "stop"}}}}}}}})
              .toJson(QJsonDocument::Compact);
    const QByteArray sysinfo = QJsonDocument(QJsonObject{{"battery", 80}, {"cpu", 12}, {"mem", "512:2048"},
                                                 {"disk", R"({"totalbytes":1099511627776,"freebytes":1})"}})
                                   .toJson(QJsonDocument::Compact);
    int received = 0;
    auto counter = QObject::connect(ctl, &KyController::sgnlCpuLoad, [&received] { ++received; });
    // Even i sends a system report and odd i a status, so 100,000 messages hold the 50,000 reports
    // waited for below.
    auto send = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (i % 2)
                sender.publish(QStringLiteral("kynvr/3588/notify"), statusMessage);
            else
                sender.publish(QStringLiteral("kynvr/3588/notify/sysinfo"), sysinfo);
            // While messages are being sent the meter's timer can tick only here, so the time to
            // publish 200 of them counts towards the pause.
            if (i % 200 == 0)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    };
    // A tenth of the load as a warm-up, then half a second to drain it, so that its reports do not
    // reach the counter after it is set back to 0.
    send(10000);
    spin([] { return false; }, 500);
    const Usage before = usage();
    PauseMeter meter;
    received = 0;
    send(100000);
    spin([&] { return received >= 50000; }, 30000);
    // Lets late messages and further ticks through, so that a pause at the very end is still
    // measured.
    spin([] { return false; }, 500);
    const Usage after = usage();
    // The controller outlives this function and the lambda holds a reference to received, so the
    // connection must not stay.
    QObject::disconnect(counter);
    ctl->disconnectDevice();
    const bool flat = after.rssKiB - before.rssKiB < 4096 && after.fds <= before.fds && after.threads <= before.threads;
    return {usageText(before, after)
            + QStringLiteral(", %1 of 50000 system reports arrived, longest pause %2 ms")
                  .arg(received)
                  .arg(meter.worst),
        flat && meter.worst < 100, {}};
}

BenchResult export200MB()
{
    if (!appliance().isRunning())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyController *ctl = controller();
    ctl->setDeviceIP(appliance().address());
    if (!spin([ctl] { return ctl->isOnline(); }, 5000))
        return {{}, false, QStringLiteral("not online")};
    appliance().control().setState(QStringLiteral("manager"), {{"export_bytes", 200 * 1024 * 1024}});
    QTemporaryDir dir;
    QString state;
    auto c = QObject::connect(ctl, &KyController::sgnlExportProgress, [&state](const QString &s) { state = s; });
    const Usage before = usage();
    qint64 peak = before.rssKiB;
    PauseMeter meter;
    QTimer sampler;
    // Memory is sampled during the export, because a single reading afterwards would miss what had
    // already been given back.
    QObject::connect(&sampler, &QTimer::timeout, [&peak] { peak = std::max(peak, usage().rssKiB); });
    sampler.start(20);
    ctl->doExport(KyController::Config_ToHttp, dir.filePath(QStringLiteral("config.tar.gz")));
    const bool done
        = spin([&state] { return state == QLatin1String("success") || state == QLatin1String("failed"); }, 120000);
    QObject::disconnect(c);
    // The appliance is shared, so the export goes back to a small size before the outcome is
    // looked at, on success and failure alike.
    appliance().control().setState(QStringLiteral("manager"), {{"export_bytes", 4096}});
    ctl->disconnectDevice();
    if (!done || state != QLatin1String("success"))
        return {{}, false, QStringLiteral("export ended with \"%1\"").arg(state)};
    // From 102400 KiB to a peak of 112640 KiB is 10 MiB. The limit of 20 MiB is a tenth of the
    // file, so a body held in memory as a whole would show.
    const double addedMiB = (peak - before.rssKiB) / 1024.0;
    return {QStringLiteral("peak +%1 MiB for a 200 MiB export, file %2 MiB, longest pause %3 ms")
                .arg(addedMiB, 0, 'f', 1)
                .arg(QFileInfo(dir.filePath(QStringLiteral("config.tar.gz"))).size() / 1048576.0, 0, 'f', 1)
                .arg(meter.worst),
        addedMiB < 20 && meter.worst < 100, {}};
}

} // namespace

// These texts repeat limits that the functions compare against, so the two have to be changed
// together.
KY_BENCH_SCENARIO(joinOnline, QStringLiteral("join-online"), QStringLiteral("worst < 250 ms"),
    QStringLiteral("from joining an appliance to the online handshake's end"), joinOnline)
KY_BENCH_SCENARIO(joinLeave, QStringLiteral("join-leave"), QStringLiteral("RSS +< 4 MiB, fds and threads flat"),
    QStringLiteral("200 joins and leaves of one appliance"), joinLeave)
KY_BENCH_SCENARIO(notificationFlood, QStringLiteral("notification-flood"),
    QStringLiteral("RSS +< 4 MiB, no pause of 100 ms"),
    QStringLiteral("100,000 status and system notifications through the controller"), notificationFlood)
KY_BENCH_SCENARIO(export200MB, QStringLiteral("export-200mb"), QStringLiteral("under 20 MiB added, no pause of 100 ms"),
    QStringLiteral("a 200 MiB configuration export downloaded to a local path"), export200MB)
