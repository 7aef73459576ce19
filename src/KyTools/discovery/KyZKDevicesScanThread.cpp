/*
 * Runs the discovery engine inside a worker thread and joins it to the rest of the program by
 * signals alone. The first call of instance() starts the thread and waits until run() has built
 * the engine and made its connections. After that a request signal travels into the worker's event
 * loop, and an engine report is emitted again by the thread object, so callers never hold a
 * pointer to the engine.
 */
#include "discovery/KyZKDevicesScanThread.h"

#include "discovery/KyZKDevicesScan.h"

#include <QSemaphore>

namespace {
// Starts at zero, so acquire() in instance() blocks until run() has released it once.
QSemaphore engineReady;
}

KyZKDevicesScanThread *KyZKDevicesScanThread::instance()
{
    // The language runs this initialiser once even when several threads call together; the others
    // wait here for its result.
    static KyZKDevicesScanThread *thread = [] {
        auto *t = new KyZKDevicesScanThread;
        t->start(QThread::InheritPriority);
        // Requests emitted before the engine's connections exist would be lost; setting up
        // the engine binds one socket and lists the interfaces, nothing that waits.
        engineReady.acquire();
        return t;
    }();
    return thread;
}

KyZKDevicesScanThread::KyZKDevicesScanThread() = default;

KyZKDevicesScanThread::~KyZKDevicesScanThread()
{
    quit();
    wait();
}

void KyZKDevicesScanThread::run()
{
    // Built on the worker's stack, so the engine belongs to this thread and its slots run here. It
    // is destroyed here too, once exec() has returned.
    KyZKDevicesScan engine;
    connect(this, &KyZKDevicesScanThread::sigStartScan, &engine, &KyZKDevicesScan::startScan);
    connect(this, &KyZKDevicesScanThread::sigStopScan, &engine, &KyZKDevicesScan::stopScan);
    connect(this, &KyZKDevicesScanThread::sigSendOnline, &engine, &KyZKDevicesScan::sendOnline);
    connect(this, &KyZKDevicesScanThread::sigSendAddDevice, &engine, &KyZKDevicesScan::sendAddDevice);
    connect(this, &KyZKDevicesScanThread::sigSetKeepTimerInterval, &engine, &KyZKDevicesScan::setKeepTimerInterval);
    connect(this, &KyZKDevicesScanThread::sigStartKeepTimer, &engine, &KyZKDevicesScan::startKeepTimer);
    connect(this, &KyZKDevicesScanThread::sigStopKeepTimer, &engine, &KyZKDevicesScan::stopKeepTimer);
    connect(this, &KyZKDevicesScanThread::sigAddDevice, &engine, &KyZKDevicesScan::addDevice);
    connect(this, &KyZKDevicesScanThread::sigSetScanTimerInterval, &engine, &KyZKDevicesScan::setScanTimerInterval);
    connect(this, &KyZKDevicesScanThread::sigSetCheckTimerInterval, &engine, &KyZKDevicesScan::setCheckTimerInterval);

    // The thread object lives in the thread that created it, not in the worker, so reports are
    // queued there and need an event loop in that thread.
    connect(&engine, &KyZKDevicesScan::sigDeviceStatusChanged, this, &KyZKDevicesScanThread::sigDeviceStatusChanged);
    connect(&engine, &KyZKDevicesScan::sigScanDeviceInfo, this, &KyZKDevicesScanThread::sigScanDeviceInfo);
    connect(&engine, &KyZKDevicesScan::sigDeviceInfo, this, &KyZKDevicesScanThread::sigDeviceInfo);
    connect(&engine, &KyZKDevicesScan::sigAddDeviceInfo, this, &KyZKDevicesScanThread::sigAddDeviceInfo);
    connect(&engine, &KyZKDevicesScan::sigScanEnd, this, &KyZKDevicesScanThread::sigScanEnd);
    engineReady.release();
    exec();
}

#include "moc_KyZKDevicesScanThread.cpp"
