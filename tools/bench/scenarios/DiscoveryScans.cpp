/*
 * Starts the scan engine a hundred times in this process and compares thread and descriptor counts
 * from /proc before and after. settle() runs the event loop between scans so that answers are
 * delivered and replaced receivers can go. One scan comes before the first count, so that what a
 * single scan leaves running is in both readings.
 */
#include "KyBench.h"
#include "KyJourney.h"
#include "discovery/KyZKDevicesScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr int scans = 100;

// /proc/self holds one entry a thread in task and one a descriptor in fd. QDir::System is needed
// for the latter, whose links to sockets and pipes lead to no file. Reading fd takes a descriptor
// itself, in both counts alike.
int count(const char *folder)
{
    return int(
        QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Sleeping keeps the wait from taking a whole core.
        QThread::msleep(5);
    }
}

// A hundred scans against two appliances: every scan replaces its per-address receiver, so
// threads and sockets must come back to where they were.
BenchResult discoveryScans()
{
    KyJourney::Appliance a(QStringLiteral("A"), QStringLiteral("10.77.0.21"));
    KyJourney::Appliance b(QStringLiteral("B"), QStringLiteral("10.77.0.22"));
    if (!a.start() || !b.start())
        return {{}, false, QStringLiteral("the appliances did not start")};
    KyZKDevicesScan engine;
    int answers = 0;
    QObject::connect(&engine, &KyZKDevicesScan::sigScanDeviceInfo, [&answers] { ++answers; });
    engine.startScan();
    settle(500);
    const int threads = count("/proc/self/task"), fds = count("/proc/self/fd");
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < scans; ++i) {
        engine.startScan();
        settle(20);
    }
    // The 20 ms of settle() are included, so the figure cannot go below that.
    const double perScanMs = clock.elapsed() / double(scans);
    settle(1000);
    const int threadsAfter = count("/proc/self/task"), fdsAfter = count("/proc/self/fd");
    // More than 100 answers, the first scan's included, are asked for, so that flat counts cannot
    // come from scans that nobody answered.
    return {QStringLiteral("threads %1 -> %2, descriptors %3 -> %4, %5 answers, %6 per scan")
                .arg(threads)
                .arg(threadsAfter)
                .arg(fds)
                .arg(fdsAfter)
                .arg(answers)
                .arg(KyBench::ms(perScanMs)),
        threadsAfter <= threads && fdsAfter <= fds && answers > scans, {}};
}

} // namespace

KY_BENCH_SCENARIO(discoveryScans, QStringLiteral("discovery-100-scans"), QStringLiteral("threads, fds flat"),
    QStringLiteral("100 LAN scans against two appliances"), discoveryScans)
