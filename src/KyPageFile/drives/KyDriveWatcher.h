#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <memory>

class KyMountTable;
class KyDriveWatcherPrivate;

// Posted to the watcher's receivers for each drive that arrives or goes.
class KyDriveChangeEvent : public QEvent
{
public:
    enum Action { Add = 0, Remove = 1 };

    KyDriveChangeEvent(int action, const QString &drive);
    static QEvent::Type eventType();

    int changeAction;
    QString drive;
};

// Tells when a removable volume of this computer is attached or detached. A new volume is
// reported once it is mounted writable, polled for a while when it is not yet.
class KyDriveWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultPollIntervalMs = 1000;
    // Ticks after the arrival at which a volume that is still not writable is given up.
    static constexpr int maxPollCount = 20;

    explicit KyDriveWatcher(QObject *parent = nullptr);
    ~KyDriveWatcher() override;

    void addEventReceiver(QObject *receiver);
    // Starts following the mount table; the source and poll interval may be injected.
    // Runs on the calling thread: the table and the poll timers belong to it.
    void start(KyMountTable *source = nullptr, int pollIntervalMs = defaultPollIntervalMs);
    // The drives being polled now.
    QStringList polledDrives() const;

Q_SIGNALS:
    void deviceAdded(QString dev);
    void deviceChanged(QString dev);
    void deviceRemoved(QString dev);

private:
    // Not parented: it stays on the creating thread when the watcher is moved.
    std::unique_ptr<KyDriveWatcherPrivate> d;
};
