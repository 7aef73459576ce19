#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTimer;

// One mounted removable volume of this computer.
struct KyMount
{
    QString root; // the mount point, e.g. /media/teacher/STICK
    bool readOnly = false;

    bool operator==(const KyMount &o) const { return root == o.root && readOnly == o.readOnly; }
};

// The removable volumes of this computer, read from the kernel's mount table. Only mounts
// below the folders where desktops put removable media count (/media, /run/media, /mnt).
class KyMountTable : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultIntervalMs = 1000;

    // The table file and the poll interval are injectable so that tests can stage plugs.
    explicit KyMountTable(const QString &mountInfoPath = QStringLiteral("/proc/self/mountinfo"),
        int intervalMs = defaultIntervalMs, QObject *parent = nullptr);

    // Removable mounts of a mountinfo text, in the table's order, one entry a mount point.
    static QList<KyMount> parse(const QByteArray &mountInfo);

    // Reads the table now and reports what came and went since the last read. The first
    // read after construction only fills the table (volumes present at start are known,
    // not arrivals) unless `reportPresent` was set.
    void rescan();
    void start(bool reportPresent = false);

    QList<KyMount> mounts() const { return m_mounts; }
    // The table as it stands now, read without reporting anything.
    QList<KyMount> readNow() const;
    // The volume mounted at exactly this root (read now), writable; false when absent or read-only.
    bool isWritableMount(const QString &root) const;

Q_SIGNALS:
    void mountAdded(const QString &root);
    void mountRemoved(const QString &root);

private:
    QString m_path;
    QTimer *m_timer = nullptr;
    QList<KyMount> m_mounts;
    bool m_primed = false;
};
