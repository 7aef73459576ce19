#include "drives/KyDriveWatcher.h"

#include "drives/KyDriveWatcherPrivate.h"
#include "mounts/KyMountTable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

KyDriveChangeEvent::KyDriveChangeEvent(int action, const QString &drive)
    : QEvent(eventType()), changeAction(action), drive(drive)
{ }

QEvent::Type KyDriveChangeEvent::eventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

KyDriveWatcher::KyDriveWatcher(QObject *parent) : QObject(parent), d(std::make_unique<KyDriveWatcherPrivate>(this)) { }

KyDriveWatcher::~KyDriveWatcher() = default;

void KyDriveWatcher::addEventReceiver(QObject *receiver)
{
    d->eventReceivers.append(receiver);
}

void KyDriveWatcher::start(KyMountTable *source, int pollIntervalMs)
{
    d->start(source, pollIntervalMs);
}

QStringList KyDriveWatcher::polledDrives() const
{
    return d->pollTimers.keys();
}

KyDriveWatcherPrivate::KyDriveWatcherPrivate(KyDriveWatcher *owner) : watcher(owner) { }

void KyDriveWatcherPrivate::start(KyMountTable *table, int intervalMs)
{
    pollIntervalMs = intervalMs;
    source = table ? table
                   : new KyMountTable(QStringLiteral("/proc/self/mountinfo"), KyMountTable::defaultIntervalMs, this);
    connect(source, &KyMountTable::mountAdded, this,
        [this](const QString &root) { volumeChanged({root}, QStringLiteral("add")); });
    connect(source, &KyMountTable::mountRemoved, this,
        [this](const QString &root) { volumeChanged({root}, QStringLiteral("remove")); });
    if (!table)
        source->start();
}

void KyDriveWatcherPrivate::volumeChanged(const QStringList &drives, const QString &action)
{
    QList<QPair<int, QString>> events;
    const int kind = action == QLatin1String("remove") ? KyDriveChangeEvent::Remove : KyDriveChangeEvent::Add;
    for (const QString &drive : drives) {
        dispatch(action, drive);
        if (!eventReceivers.isEmpty())
            events.append({kind, drive});
    }
    for (const QPointer<QObject> &receiver : qAsConst(eventReceivers)) {
        if (!receiver)
            continue;
        for (const auto &[k, drive] : qAsConst(events))
            QCoreApplication::postEvent(receiver, new KyDriveChangeEvent(k, drive), Qt::HighEventPriority);
    }
}

void KyDriveWatcherPrivate::dispatch(const QString &action, const QString &drive)
{
    if (action.compare(QLatin1String("add"), Qt::CaseInsensitive) == 0) {
        if (isDriveMounted(drive))
            emitDevice("deviceAdded", drive);
        else
            startMountPoll(drive);
    } else if (action.compare(QLatin1String("remove"), Qt::CaseInsensitive) == 0) {
        stopMountPoll(drive);
        emitDevice("deviceRemoved", drive);
    } else if (action.compare(QLatin1String("change"), Qt::CaseInsensitive) == 0) {
        emitDevice("deviceChanged", drive);
    }
}

void KyDriveWatcherPrivate::emitDevice(const char *signal, const QString &drive)
{
    // By name and automatic connection: queued when the watcher lives on another thread.
    if (!QMetaObject::invokeMethod(watcher, signal, Qt::AutoConnection, Q_ARG(QString, drive)))
        qWarning() << "invoke" << signal << "failed";
}

bool KyDriveWatcherPrivate::isDriveMounted(const QString &drive) const
{
    return source && source->isWritableMount(drive);
}

void KyDriveWatcherPrivate::startMountPoll(const QString &drive)
{
    stopMountPoll(drive);
    auto *timer = new QTimer(this);
    timer->setProperty("dev", drive);
    timer->setProperty("count", 0);
    timer->setInterval(pollIntervalMs);
    connect(timer, &QTimer::timeout, this, &KyDriveWatcherPrivate::onCheckTimeout, Qt::QueuedConnection);
    pollTimers.insert(drive, timer);
    timer->start();
}

void KyDriveWatcherPrivate::stopMountPoll(const QString &drive)
{
    QTimer *timer = pollTimers.take(drive);
    if (!timer)
        return;
    timer->stop();
    timer->deleteLater();
}

void KyDriveWatcherPrivate::onCheckTimeout()
{
    auto *timer = qobject_cast<QTimer *>(sender());
    // A tick queued before its timer was stopped finds no timer for its drive.
    if (!timer || pollTimers.value(timer->property("dev").toString()) != timer)
        return;
    const QString drive = timer->property("dev").toString();
    const int count = timer->property("count").toInt();
    if (count < KyDriveWatcher::maxPollCount)
        timer->setProperty("count", count + 1);
    else
        stopMountPoll(drive);
    if (isDriveMounted(drive)) {
        stopMountPoll(drive);
        emitDevice("deviceAdded", drive);
    }
}
