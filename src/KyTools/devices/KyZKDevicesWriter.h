#pragma once

#include "devices/KyZKDeviceItem.h"

#include <QList>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <mutex>
#include <utility>

// Writes devices.json off the GUI thread. Only the latest list matters: lists handed in
// while a write runs collapse into one more write. A list that could not be written (a full
// disk) is kept until retry() or a newer list lands it.
class KyZKDevicesWriter
{
public:
    KyZKDevicesWriter();
    ~KyZKDevicesWriter(); // waits for the write in progress

    void save(const QString &path, const QList<KyZKDeviceItem> &devices);
    // Writes the list that failed last time again, unless a newer one is on its way.
    void retry();
    // The latest list handed in is not on disk: its write failed and nothing newer landed.
    bool hasUnsaved() const { return m_unsaved; }
    // Waits until every list handed in has been tried.
    void flush();
    // Files written so far, for tests and diagnostics.
    int writes() const { return m_writes; }

private:
    void queue(); // m_lock held
    void writePending();

    QThreadPool m_pool;
    std::mutex m_lock;
    QString m_path;
    QList<KyZKDeviceItem> m_pending;
    bool m_hasPending = false;
    bool m_queued = false;
    QList<KyZKDeviceItem> m_failed; // the list of the failed write, for retry()
    std::atomic<bool> m_unsaved{false};
    std::atomic<int> m_writes{0};
};
