/*
 * Runs a controller in its own event loop and relays requests to it and reports from it.
 * instance() returns only after run() has connected both directions, with controllerReady as the
 * handshake.
 */
#include "update/KyZKControllerThread.h"

#include "update/KyZKController.h"

#include <QSemaphore>

namespace {
QSemaphore controllerReady;
}

KyZKControllerThread *KyZKControllerThread::instance()
{
    static KyZKControllerThread *thread = [] {
        auto *t = new KyZKControllerThread;
        t->start(QThread::InheritPriority);
        // Requests emitted before the connections exist would be lost; building the
        // controller waits for nothing.
        controllerReady.acquire();
        return t;
    }();
    return thread;
}

KyZKControllerThread::KyZKControllerThread() = default;

KyZKControllerThread::~KyZKControllerThread()
{
    // quit() makes exec() return, which destroys the controller in its own thread; without it
    // wait() would not end.
    quit();
    wait();
}

void KyZKControllerThread::run()
{
    // Created here and not as a member, so that it lives in this thread and requests from other
    // threads are queued to its event loop.
    KyZKController controller;
    connect(this, &KyZKControllerThread::sigCheckVersion, &controller, &KyZKController::checkVersion);
    connect(this, &KyZKControllerThread::sigChangeVersionAndRun, &controller, &KyZKController::changeVersionAndRun);
    connect(this, &KyZKControllerThread::sigRunUsbUpdate, &controller, &KyZKController::usbUpdate);
    connect(&controller, &KyZKController::sigChangeVersion, this, &KyZKControllerThread::sigChangeVersion);
    connect(&controller, &KyZKController::sigOldVersion, this, &KyZKControllerThread::sigOldVersion);
    connect(&controller, &KyZKController::sigUsbUpdate, this, &KyZKControllerThread::sigUsbUpdate);
    controllerReady.release();
    exec();
}

#include "moc_KyZKControllerThread.cpp"
