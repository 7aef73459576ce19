#pragma once

#include "devices/KyZKDeviceItem.h"

#include <QList>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <mutex>
#include <utility>

// Writes devices.json off the GUI thread. Only the latest list matters: lists handed in
// while a write runs collapse into one more write.
class KyZKDevicesWriter
{
public:
    KyZKDevicesWriter();
    ~KyZKDevicesWriter(); // waits for the write in progress

    void save(const QString &path, const QList<KyZKDeviceItem> &devices);
    // Waits until every list handed in is on disk.
    void flush();
    // Files written so far, for tests and diagnostics.
    int writes() const { return m_writes; }

private:
    void writePending();

    QThreadPool m_pool;
    std::mutex m_lock;
    QString m_path;
    QList<KyZKDeviceItem> m_pending;
    bool m_hasPending = false;
    bool m_queued = false;
    std::atomic<int> m_writes{0};
};
