/*
 * Polls a mountinfo table and turns the difference between two reads into arrival and removal
 * signals. start() does the first read itself and then lets the timer call rescan(), which reads
 * through readNow() and parse(), stores the result and compares it by mount point with the
 * previous list. isWritableMount() reads the file afresh and leaves the stored list alone, so its
 * answer can be newer than the last signal.
 */
#include "mounts/KyMountTable.h"

#include <QFile>
#include <QTimer>

namespace {

// mountinfo escapes blanks, tabs, newlines and backslashes in paths as three octal digits.
QString unescape(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash; a shorter or non-octal tail is copied as it
        // stands. "MY\040STICK" gives code 32, a blank, and i skips the digits.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int code = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

bool isRemovableRoot(const QString &root)
{
    for (const char *base : {"/media/", "/run/media/", "/mnt/"}) {
        // The size test refuses the bare base folder, which names no volume.
        if (root.startsWith(QLatin1String(base)) && root.size() > int(qstrlen(base)))
            return true;
    }
    return false;
}

} // namespace

KyMountTable::KyMountTable(const QString &mountInfoPath, int intervalMs, QObject *parent)
    : QObject(parent), m_path(mountInfoPath), m_timer(new QTimer(this))
{
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &KyMountTable::rescan);
}

QList<KyMount> KyMountTable::parse(const QByteArray &mountInfo)
{
    QList<KyMount> mounts;
    for (const QByteArray &line : mountInfo.split('\n')) {
        // id parent major:minor root mount-point options [optional...] - fstype source super-options
        const QList<QByteArray> fields = line.split(' ');
        // The options sit at index 5; the empty piece after the last newline is skipped here too.
        if (fields.size() < 6)
            continue;
        const QString root = unescape(fields[4]);
        if (!isRemovableRoot(root))
            continue;
        // Whole options are compared, so "errors=remount-ro" does not count as read-only.
        const bool readOnly = fields[5].split(',').contains("ro");
        // A later mount on the same point hides the earlier one.
        for (int i = 0; i < mounts.size(); ++i) {
            if (mounts[i].root == root) {
                mounts.removeAt(i);
                break;
            }
        }
        mounts.append({root, readOnly});
    }
    return mounts;
}

void KyMountTable::start(bool reportPresent)
{
    m_primed = reportPresent;
    rescan();
    m_timer->start();
}

QList<KyMount> KyMountTable::readNow() const
{
    QFile file(m_path);
    // A table that cannot be read counts as empty: the volumes are gone as far as we can tell.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

void KyMountTable::rescan()
{
    const QList<KyMount> now = readNow();
    // The new list is stored before any signal, so a slot that calls mounts() sees the current
    // table, while the loops run over local copies.
    const QList<KyMount> before = m_mounts;
    m_mounts = now;
    if (!m_primed) {
        m_primed = true;
        return;
    }
    auto has = [](const QList<KyMount> &list, const QString &root) {
        return std::any_of(list.begin(), list.end(), [&](const KyMount &m) { return m.root == root; });
    };
    for (const KyMount &m : before) {
        if (!has(now, m.root))
            emit mountRemoved(m.root);
    }
    for (const KyMount &m : now) {
        if (!has(before, m.root))
            emit mountAdded(m.root);
    }
}

bool KyMountTable::isWritableMount(const QString &root) const
{
    const QList<KyMount> now = readNow();
    return std::any_of(now.begin(), now.end(), [&](const KyMount &m) { return m.root == root && !m.readOnly; });
}
