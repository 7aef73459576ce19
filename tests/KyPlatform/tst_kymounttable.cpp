/*
 * Feeds text in the format of Linux's mountinfo to the mount table, first to the parser alone and
 * then through a file that stands in for the kernel's. The second test rewrites that file and
 * rescans after each change, so signals come from comparing one reading with the one before it.
 * What was found at start is the baseline and is not announced.
 */
#include "mounts/KyMountTable.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestKyMountTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void reportsArrivalsAndRemovals();
};

static QByteArray line(const QByteArray &point, const QByteArray &options = "rw,nosuid")
{
    // The mount point is the fifth field and its options the sixth. The options at the end of the
    // line stay "rw", so a row expecting read-only shows that the sixth field decides.
    return "36 35 8:17 / " + point + " " + options + " shared:1 - vfat /dev/sdb1 rw\n";
}

void TestKyMountTable::parse_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QList<bool>>("readOnly");

    // "/media" itself is no volume, and "/mediax/a" catches a prefix test that forgets the slash.
    QTest::newRow("system mounts are not removable")
        << (line("/") + line("/home") + line("/media") + line("/mediax/a") + line("/run/user/1000")) << QStringList{}
        << QList<bool>{};
    QTest::newRow("the three media folders")
        << (line("/media/t/STICK") + line("/run/media/t/CARD", "ro,relatime") + line("/mnt/usb1"))
        << QStringList{"/media/t/STICK", "/run/media/t/CARD", "/mnt/usb1"} << QList<bool>{false, true, false};
    // mountinfo writes a blank as the octal escape \040, which has to be decoded for the path to
    // be usable.
    QTest::newRow("escaped blank in the mount point")
        << line("/media/t/MY\\040STICK") << QStringList{"/media/t/MY STICK"} << QList<bool>{false};
    QTest::newRow("a later mount on the same point wins")
        << (line("/mnt/usb1") + line("/mnt/usb1", "ro")) << QStringList{"/mnt/usb1"} << QList<bool>{true};
    // Lines with too few fields are skipped instead of yielding a half-filled mount.
    QTest::newRow("short and empty lines") << QByteArray("\n36 35 8:17\n") << QStringList{} << QList<bool>{};
}

void TestKyMountTable::parse()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, roots);
    QFETCH(QList<bool>, readOnly);
    const QList<KyMount> mounts = KyMountTable::parse(table);
    QStringList gotRoots;
    QList<bool> gotReadOnly;
    for (const KyMount &m : mounts) {
        gotRoots << m.root;
        gotReadOnly << m.readOnly;
    }
    QCOMPARE(gotRoots, roots);
    QCOMPARE(gotReadOnly, readOnly);
}

void TestKyMountTable::reportsArrivalsAndRemovals()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mountinfo");
    auto write = [&](const QByteArray &text) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    write(line("/") + line("/media/t/OLD"));
    KyMountTable table(path, 60000);
    // The spies exist before start(), so a volume wrongly announced there would be counted.
    QSignalSpy added(&table, &KyMountTable::mountAdded);
    QSignalSpy removed(&table, &KyMountTable::mountRemoved);
    table.start();
    QCOMPARE(added.count(), 0); // present at start: known, not an arrival

    write(line("/") + line("/media/t/OLD") + line("/mnt/a", "ro") + line("/mnt/b"));
    // No event loop runs in this test; the changes are picked up by these direct calls.
    table.rescan();
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("/mnt/a"));
    QCOMPARE(added.at(1).at(0).toString(), QStringLiteral("/mnt/b"));
    QVERIFY(!table.isWritableMount("/mnt/a"));
    QVERIFY(table.isWritableMount("/mnt/b"));
    // Only the exact mount point matches; a trailing slash makes it another path.
    QVERIFY(!table.isWritableMount("/mnt/b/"));

    // OLD and b are gone, which gives two removals, while a stays and must cause no signal.
    write(line("/") + line("/mnt/a", "ro"));
    table.rescan();
    QCOMPARE(removed.count(), 2);
    QCOMPARE(added.count(), 2);

    QFile::remove(path); // an unreadable table: every volume is gone
    table.rescan();
    // The two earlier removals plus /mnt/a, the last volume still known.
    QCOMPARE(removed.count(), 3);
    QCOMPARE(removed.last().at(0).toString(), QStringLiteral("/mnt/a"));
}

QTEST_GUILESS_MAIN(TestKyMountTable)
#include "tst_kymounttable.moc"
