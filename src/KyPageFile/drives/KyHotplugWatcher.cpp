/*
 * Turns the arrival and removal signals of a drive watcher into JSON objects for the page, and
 * logs each with the current thread id. The constructor wires the watcher to the slots before
 * starting it, so that no report can come before its connection. Drive change events take a second
 * path: they come to this object as posted events, and event() logs and counts them.
 */
#include "drives/KyHotplugWatcher.h"

#include "drives/KyDriveWatcher.h"

#include <QDebug>

namespace {

QJsonObject localDrive(const QString &dev)
{
    return {{QStringLiteral("type"), QStringLiteral("local")}, {QStringLiteral("mountpath"), dev}};
}

quintptr threadId()
{
    return quintptr(QThread::currentThreadId());
}

} // namespace

KyHotplugWatcher::KyHotplugWatcher(QObject *parent, KyMountTable *source, int pollIntervalMs) : QThread(parent)
{
    qInfo().noquote() << QString::asprintf(
        "tid=%#llx %s", qulonglong(threadId()), "KyHotplugWatcher::KyHotplugWatcher");
    start(QThread::InheritPriority);
    // A QThread object belongs to the thread that created it; only after moving to itself does its
    // own event loop deliver the events posted to it.
    moveToThread(this);
    // Created without a parent, because Qt refuses to move an object that has one; the destructor
    // deletes it instead.
    m_deviceWatcher = new KyDriveWatcher;
    m_deviceWatcher->moveToThread(this);
    m_deviceWatcher->addEventReceiver(this);
    // Direct connections run the slots on whichever thread emits the signal, not on this one by
    // way of its queue.
    connect(
        m_deviceWatcher, &KyDriveWatcher::deviceAdded, this, &KyHotplugWatcher::slotDeviceAdded, Qt::DirectConnection);
    connect(m_deviceWatcher, &KyDriveWatcher::deviceChanged, this, &KyHotplugWatcher::slotDeviceChanged,
        Qt::DirectConnection);
    connect(m_deviceWatcher, &KyDriveWatcher::deviceRemoved, this, &KyHotplugWatcher::slotDeviceRemoved,
        Qt::DirectConnection);
    // On the creating thread, so the mount table and the poll timers live there.
    m_deviceWatcher->start(source, pollIntervalMs);
}

KyHotplugWatcher::~KyHotplugWatcher()
{
    // The page keeps it for good; tests end it here.
    quit();
    // The thread must have ended before the watcher that belongs to it is deleted.
    wait();
    delete m_deviceWatcher;
}

void KyHotplugWatcher::slotDeviceAdded(QString dev)
{
    qInfo().noquote() << QString::asprintf(
        "tid=%#llx %s: add %s", qulonglong(threadId()), "KyHotplugWatcher::slotDeviceAdded", qUtf8Printable(dev));
    emit deviceAdded(localDrive(dev));
}

void KyHotplugWatcher::slotDeviceRemoved(QString dev)
{
    qInfo().noquote() << QString::asprintf(
        "tid=%#llx %s: remove %s", qulonglong(threadId()), "KyHotplugWatcher::slotDeviceRemoved", qUtf8Printable(dev));
    emit deviceRemoved(localDrive(dev));
}

void KyHotplugWatcher::slotDeviceChanged(QString dev)
{
    qInfo().noquote() << QString::asprintf(
        "tid=%#llx %s: change %s", qulonglong(threadId()), "KyHotplugWatcher::slotDeviceChanged", qUtf8Printable(dev));
}

bool KyHotplugWatcher::event(QEvent *e)
{
    if (e->type() != KyDriveChangeEvent::eventType())
        return QThread::event(e);
    const auto *change = static_cast<KyDriveChangeEvent *>(e);
    const char *word = change->changeAction == KyDriveChangeEvent::Add ? "Add"
        : change->changeAction == KyDriveChangeEvent::Remove           ? "Remove"
                                                                       : "Change";
    qInfo().noquote() << QString::asprintf("tid=%#llx event=%d %s: %s %s", qulonglong(threadId()), int(e->type()),
        "KyHotplugWatcher::event", word, qUtf8Printable(change->drive));
    // The release pairs with the acquire load in eventCount(), which may be called from another
    // thread.
    m_events.fetchAndAddRelease(1);
    e->accept();
    return true;
}
