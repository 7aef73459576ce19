#pragma once

#include <QJsonObject>
#include <QThread>

class KyDriveWatcher;
class KyMountTable;

// A thread of its own that follows the drive watcher and reports drives of this computer
// as {"type": "local", "mountpath": root}. Created once and kept for the life of the page.
class KyHotplugWatcher : public QThread
{
    Q_OBJECT
public:
    // Starts the thread and the watcher; the mount source and poll interval are for tests.
    explicit KyHotplugWatcher(QObject *parent = nullptr, KyMountTable *source = nullptr, int pollIntervalMs = 1000);
    ~KyHotplugWatcher() override;

    KyDriveWatcher *deviceWatcher() const { return m_deviceWatcher; }
    // Drive-change events seen by this thread, for tests.
    int eventCount() const { return m_events.loadAcquire(); }

    bool event(QEvent *e) override;

Q_SIGNALS:
    void deviceAdded(QJsonObject dev);
    void deviceRemoved(QJsonObject dev);

public Q_SLOTS:
    void slotDeviceAdded(QString dev);
    void slotDeviceRemoved(QString dev);
    void slotDeviceChanged(QString dev);

private:
    KyDriveWatcher *m_deviceWatcher = nullptr;
    QAtomicInt m_events;
};
