#include "devices/KyZKDevicesWriter.h"

#include "devices/KyZKDevicesFile.h"

#include <QDebug>

KyZKDevicesWriter::KyZKDevicesWriter()
{
    m_pool.setMaxThreadCount(1);
}

KyZKDevicesWriter::~KyZKDevicesWriter()
{
    flush();
}

void KyZKDevicesWriter::save(const QString &path, const QList<KyZKDeviceItem> &devices)
{
    std::lock_guard lock(m_lock);
    m_path = path;
    m_pending = devices;
    m_hasPending = true;
    queue();
}

void KyZKDevicesWriter::retry()
{
    std::lock_guard lock(m_lock);
    if (!m_unsaved || m_hasPending)
        return;
    m_pending = m_failed;
    m_hasPending = true;
    queue();
}

void KyZKDevicesWriter::queue()
{
    if (m_queued)
        return;
    m_queued = true;
    m_pool.start([this] { writePending(); });
}

void KyZKDevicesWriter::flush()
{
    m_pool.waitForDone();
}

void KyZKDevicesWriter::writePending()
{
    for (;;) {
        QString path;
        QList<KyZKDeviceItem> devices;
        {
            std::lock_guard lock(m_lock);
            if (!m_hasPending) {
                m_queued = false;
                return;
            }
            path = m_path;
            devices = std::exchange(m_pending, {});
            m_hasPending = false;
        }
        const bool written = KyZKDevicesFile::write(path, devices);
        ++m_writes;
        std::lock_guard lock(m_lock);
        if (written && m_unsaved)
            qInfo().noquote() << "devices file saved after an earlier failure:" << path;
        if (!written)
            m_failed = devices;
        m_unsaved = !written;
    }
}
