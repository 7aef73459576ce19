/*
 * Checks which drives a watcher announces, polls and drops as the mount table changes. Each case
 * starts a watcher on the table of a StagedMounts, attaches its spies and then stages mounts:
 * plug() rewrites the file and rescans at once, while write() alone leaves the change for the
 * watcher's own poll to find. The poll interval is short where a tick has to come within the case,
 * and 60000 where none may interfere.
 */
#include "drives/KyDriveWatcher.h"
#include "drives/KyHotplugWatcher.h"
#include "mounts/KyMountTable.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Plugs are staged by rewriting a mount table file; the table is read when the test says.
class StagedMounts
{
public:
    StagedMounts() : table(dir.filePath("mountinfo"), 60000)
    {
        // The file must hold its root mount before start(), so that a drive staged later is an
        // arrival.
        write({});
        table.start();
    }

    void write(const QStringList &mounts)
    {
        // Closing f at the end of write() flushes it, so plug() may rescan only after write() has
        // returned.
        QFile f(dir.filePath("mountinfo"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
        for (const QString &m : mounts) {
            const QStringList parts = m.split(' '); // "root" or "root ro"
            // "/media/a" has no second part and gets "rw"; "/mnt/disc ro" gets "ro".
            const QByteArray options = parts.value(1, "rw").toUtf8();
            // Only the mount's own options vary; the file system's options at the end of the line
            // stay rw.
            f.write("40 22 8:17 / " + parts[0].toUtf8() + " " + options + " - vfat /dev/sdb1 rw\n");
        }
    }
    void plug(const QStringList &mounts)
    {
        write(mounts);
        table.rescan();
    }

    // Must stay above table: members are built in this order, and the table's path comes from dir.
    QTemporaryDir dir;
    KyMountTable table;
};

class TestKyDriveWatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writableDriveIsReportedAtOnce();
    void driveMountedLaterIsReportedOnItsTick();
    void readOnlyDriveIsGivenUp();
    void removalStopsThePoll();
    void twoDrivesInOrderAndOnePollEach();
    void hotplugWatcherReportsLocalDrives();
};

void TestKyDriveWatcher::writableDriveIsReportedAtOnce()
{
    StagedMounts mounts;
    KyDriveWatcher watcher;
    watcher.start(&mounts.table, 20);
    QSignalSpy added(&watcher, &KyDriveWatcher::deviceAdded);
    mounts.plug({"/media/t/STICK"});
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("/media/t/STICK"));
    QVERIFY(watcher.polledDrives().isEmpty());
}

void TestKyDriveWatcher::driveMountedLaterIsReportedOnItsTick()
{
    StagedMounts mounts;
    KyDriveWatcher watcher;
    watcher.start(&mounts.table, 20);
    QSignalSpy added(&watcher, &KyDriveWatcher::deviceAdded);
    mounts.plug({"/mnt/usb1 ro"});
    QCOMPARE(added.count(), 0);
    QCOMPARE(watcher.polledDrives(), QStringList{"/mnt/usb1"});
    mounts.write({"/mnt/usb1"}); // remounted writable: the poll finds it, not the table
    QTRY_COMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("/mnt/usb1"));
    QVERIFY(watcher.polledDrives().isEmpty());
}

void TestKyDriveWatcher::readOnlyDriveIsGivenUp()
{
    StagedMounts mounts;
    KyDriveWatcher watcher;
    // The short interval lets the poll give up within the five seconds QTRY_VERIFY waits.
    watcher.start(&mounts.table, 5);
    QSignalSpy added(&watcher, &KyDriveWatcher::deviceAdded);
    mounts.plug({"/mnt/disc ro"});
    QVERIFY(!watcher.polledDrives().isEmpty());
    QTRY_VERIFY(watcher.polledDrives().isEmpty());
    QCOMPARE(added.count(), 0);
}

void TestKyDriveWatcher::removalStopsThePoll()
{
    StagedMounts mounts;
    KyDriveWatcher watcher;
    // No tick comes within the case, so the emptied list is due to the removal and not to giving
    // up.
    watcher.start(&mounts.table, 60000);
    QSignalSpy removed(&watcher, &KyDriveWatcher::deviceRemoved);
    mounts.plug({"/mnt/usb1 ro"});
    QCOMPARE(watcher.polledDrives().size(), 1);
    mounts.plug({});
    QVERIFY(watcher.polledDrives().isEmpty());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("/mnt/usb1"));
}

void TestKyDriveWatcher::twoDrivesInOrderAndOnePollEach()
{
    StagedMounts mounts;
    KyDriveWatcher watcher;
    watcher.start(&mounts.table, 60000);
    QSignalSpy added(&watcher, &KyDriveWatcher::deviceAdded);
    mounts.plug({"/media/a", "/media/b"});
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("/media/a"));
    QCOMPARE(added.at(1).at(0).toString(), QStringLiteral("/media/b"));
    // A second arrival of a drive being polled restarts its one poll.
    mounts.plug({"/media/a", "/media/b", "/mnt/c ro"});
    mounts.plug({"/media/a", "/media/b"});
    mounts.plug({"/media/a", "/media/b", "/mnt/c ro"});
    // a and b were writable on arrival and are not polled; c appears once despite its two
    // arrivals.
    QCOMPARE(watcher.polledDrives(), QStringList{"/mnt/c"});
}

void TestKyDriveWatcher::hotplugWatcherReportsLocalDrives()
{
    StagedMounts mounts;
    // plug() still rescans in the test's thread, but the reports cross threads, so they are
    // awaited with QTRY_COMPARE.
    auto hotplug = std::make_unique<KyHotplugWatcher>(nullptr, &mounts.table, 20);
    // Received here, queued from the watcher's thread, as the page receives them.
    QObject page;
    QList<QJsonObject> added, removed;
    connect(hotplug.get(), &KyHotplugWatcher::deviceAdded, &page, [&](const QJsonObject &d) { added << d; });
    connect(hotplug.get(), &KyHotplugWatcher::deviceRemoved, &page, [&](const QJsonObject &d) { removed << d; });
    mounts.plug({"/media/t/E"});
    QTRY_COMPARE(added.count(), 1);
    const QJsonObject expected{{"type", "local"}, {"mountpath", "/media/t/E"}};
    QCOMPARE(added.at(0), expected);
    mounts.plug({});
    QTRY_COMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0), expected);
    QTRY_COMPARE(hotplug->eventCount(), 2);
    // The watcher is itself a thread object and lives in the thread it runs.
    QVERIFY(hotplug->thread() == hotplug.get());
}

QTEST_MAIN(TestKyDriveWatcher)
#include "tst_kydrivewatcher.moc"
