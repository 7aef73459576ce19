/*
 * Holds the working state behind the drive watcher: a volume broadcast is dispatched drive by
 * drive, and mount polling keeps its timers by drive.
 */
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class KyDriveWatcher;
class KyMountTable;
class QTimer;

class KyDriveWatcherPrivate : public QObject
{
    Q_OBJECT
public:
    explicit KyDriveWatcherPrivate(KyDriveWatcher *owner);

    void start(KyMountTable *source, int pollIntervalMs);
    // One volume broadcast: each drive is dispatched, then every receiver gets its events.
    void volumeChanged(const QStringList &drives, const QString &action);
    void dispatch(const QString &action, const QString &drive);
    bool isDriveMounted(const QString &drive) const;
    void startMountPoll(const QString &drive);
    void stopMountPoll(const QString &drive);

    // A guarded pointer turns null when its receiver is destroyed, so the list never holds a
    // dangling one.
    QList<QPointer<QObject>> eventReceivers;
    // Keyed by drive, so a drive has at most one timer here.
    QMap<QString, QTimer *> pollTimers;
    KyDriveWatcher *watcher;
    KyMountTable *source = nullptr;
    int pollIntervalMs = 1000;

public Q_SLOTS:
    void parseDeviceInfo() { }
    void onCheckTimeout();

private:
    void emitDevice(const char *signal, const QString &drive);
};
