/*
 * Mounts a 1 MiB tmpfs over a folder, fills it with one growing file until writes fail, and
 * detaches it on destruction; check error() first, since fill() writes to m_path whether or not
 * the mount succeeded.
 */
#include "KyFullDisk.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace KyTest {

namespace {
const QString FillerName = QStringLiteral(".filler");
} // namespace

// m_path may read m_dir here, so m_dir must stay declared before it.
FullDisk::FullDisk(const QString &folder) : m_path(folder.isEmpty() ? m_dir.path() : folder)
{
    QDir().mkpath(m_path);
    const QByteArray path = QFile::encodeName(m_path);
    if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") != 0) {
        m_error
            = QStringLiteral("tmpfs not mounted (run in scripts/isolate): ") + QString::fromLocal8Bit(strerror(errno));
        return;
    }
    m_mounted = true;
}

FullDisk::~FullDisk()
{
    // Runs before m_dir is destroyed, so the folder is uncovered by the time it is removed;
    // MNT_DETACH works even with files still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

bool FullDisk::fill()
{
    const int fd = ::open(QFile::encodeName(filePath(FillerName)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return false;
    static const char block[4096] = {};
    ssize_t written = 0;
    do {
        written = ::write(fd, block, sizeof block);
    } while (written > 0 || (written < 0 && errno == EINTR));
    // Read before close(), which may change errno.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

void FullDisk::free()
{
    QFile::remove(filePath(FillerName));
}

} // namespace KyTest
