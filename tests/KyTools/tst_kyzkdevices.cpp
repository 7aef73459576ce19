/*
 * Exercises device records as JSON text, as objects and as a list stored on disk. Table rows feed
 * damaged text first to a single record, then to the file reader, and the tests pin which defaults
 * or record counts come out. The write tests go from a plain round trip, through a folder that
 * cannot be made, to a disk with no space, where the previous file must survive. Each test makes
 * its own temporary folder or disk, so they share no state and can run alone.
 */
#include "KyFullDisk.h"
#include "KyLogCapture.h"
#include "devices/KyZKDevicesFile.h"

#include <QTemporaryDir>
#include <QtTest>

class TestDevices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordFromJson_data();
    void recordFromJson();
    void toJsonKeepsOnlyStoredFields();
    void damagedFile_data();
    void damagedFile();
    void roundTrip();
    void writeFailureReported();
    void fullDiskKeepsOldFile();
};

void TestDevices::recordFromJson_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("deviceType");
    QTest::newRow("empty") << QByteArray() << QString() << QString() << 0;
    QTest::newRow("not an object") << QByteArray("[1,2]") << QString() << QString() << 0;
    // The length is given because the text starts with a zero byte; without it QByteArray would
    // stop there and this row would repeat the empty one.
    QTest::newRow("garbage") << QByteArray("\x00\xff{{", 4) << QString() << QString() << 0;
    // A number in quotes is not converted: "3" gives 0, while the valid ip beside it is still
    // taken, so one bad field does not discard the record.
    QTest::newRow("type as string") << QByteArray(R"({"ip":"10.0.0.2","deviceType":"3"})") << "10.0.0.2" << QString()
                                    << 0;
    QTest::newRow("full") << QByteArray(R"({"ip":"10.0.0.2","roomName":"R1","deviceType":3,"sn":"A"})") << "10.0.0.2"
                          << "R1" << 3;
    QTest::newRow("wrong kinds") << QByteArray(R"({"ip":12,"roomName":{"a":1},"deviceType":null})") << QString()
                                 << QString() << 0;
}

void TestDevices::recordFromJson()
{
    QFETCH(QByteArray, text);
    const KyZKDeviceItem item(text);
    QTEST(item.ip, "ip");
    QTEST(item.roomName, "room");
    QTEST(item.deviceType, "deviceType");
    // Neither flag comes from the text, so these two values must hold for every row, garbage
    // included.
    QCOMPARE(item.isAdd, false);
    QCOMPARE(item.isOnline, true);
}

void TestDevices::toJsonKeepsOnlyStoredFields()
{
    KyZKDeviceItem item(QByteArray(R"({"ip":"1.2.3.4","sn":"S","version":"2","type":"t","modelHuman":"M"})"));
    item.isAdd = true;
    item.isOnline = false;
    const QJsonObject json = item.toJson();
    // QJsonObject returns its keys sorted, hence the alphabetical list. roomName and deviceType
    // are written although the input lacked them; isAdd and isOnline must not appear.
    QCOMPARE(json.keys(), (QStringList{"deviceType", "ip", "modelHuman", "roomName", "sn", "type", "version"}));
    KyZKDeviceItem back;
    back.fromJson(json);
    // item.isOnline is false and back.isOnline is true, yet the two must count as equal:
    // sameStored leaves the online state out of the comparison.
    QVERIFY(back.sameStored(item));
    QCOMPARE(back.isOnline, true); // online until discovery says otherwise
}

void TestDevices::damagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("records");
    QTest::newRow("object, not a list") << QByteArray(R"({"ip":"1.1.1.1","sn":"a"})") << 0;
    // The first record is complete, but a list cut off later is not valid JSON, so nothing is
    // salvaged from it.
    QTest::newRow("truncated") << QByteArray(R"([{"ip":"1.1.1.1","sn":"a"},{"ip":"1.1)") << 0;
    // The explicit length keeps the three zero bytes at the end: 8 + 3 = 11.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // Elements that are not objects still count: one object and four others give 5 records.
    QTest::newRow("mixed elements") << QByteArray(R"([{"ip":"1.1.1.1","sn":"a"}, 5, "x", null, [1]])") << 5;
}

void TestDevices::damagedFile()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("devices.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the buffered bytes, so the reader sees the whole content.
    file.close();
    const QList<KyZKDeviceItem> devices = KyZKDevicesFile::read(path);
    // QTEST needs the same type as the column, and size() is not an int in every Qt version, hence
    // the cast.
    QTEST(int(devices.size()), "records");
    // Records that come from the file are marked as added, unlike those built from text, which
    // start with isAdd false.
    for (const KyZKDeviceItem &item : devices)
        QVERIFY(item.isAdd);
    QVERIFY(KyZKDevicesFile::read(dir.filePath("missing.json")).isEmpty());
}

void TestDevices::roundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("deep/config/devices.json"); // the folder is made on write
    KyZKDeviceItem a(QByteArray(R"({"ip":"10.0.0.2","sn":"A","roomName":"Room","version":"1.2","deviceType":2})"));
    KyZKDeviceItem b(QByteArray(R"({"ip":"10.0.0.3","sn":"B"})"));
    QVERIFY(KyZKDevicesFile::write(path, {a, b}));
    const QList<KyZKDeviceItem> back = KyZKDevicesFile::read(path);
    QCOMPARE(back.size(), 2);
    QVERIFY(back.at(0).sameStored(a));
    QVERIFY(back.at(1).sameStored(b));
    QVERIFY(back.at(0).isAdd);
    QVERIFY(QDir(dir.filePath("deep/config")).entryList(QDir::Files).size() == 1); // no temporary left behind
}

void TestDevices::writeFailureReported()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("config"));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    // The folder "config" cannot be made because a file has that name, so the write has to return
    // false even for an empty list.
    QVERIFY(!KyZKDevicesFile::write(dir.filePath("config/devices.json"), {}));
}

void TestDevices::fullDiskKeepsOldFile()
{
    KyTest::FullDisk disk;
    // A non-empty error text stops the test here and is printed as the reason.
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    const QString path = disk.filePath("config/devices.json");
    QList<KyZKDeviceItem> devices;
    for (const char *sn : {"A", "B", "C"})
        devices << KyZKDeviceItem(QJsonDocument(
            QJsonObject{{"sn", sn}, {"ip", "10.0.0.2"},
                {"roomName", "Room"}}).toJson(QJsonDocument::Compact));
    // This write must succeed while there is still space, since it makes the folder and the old
    // file that the rest of the test compares against.
    QVERIFY(KyZKDevicesFile::write(path, devices));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed so that the same QFile can be opened again below; opening an already open file fails.
    file.close();
    QVERIFY(disk.fill());
    // A changed name makes the new content differ from the old, so an overwritten file could not
    // pass for the kept one.
    devices[1].roomName = "Renamed";
    {
        KyLogCapture log;
        log.install();
        QVERIFY(!KyZKDevicesFile::write(path, devices));
        // The failure must be logged once, with the path and the system's own text for a full
        // disk.
        QCOMPARE(log.matching({path, "No space left on device"}).size(), 1);
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    // The failed attempt may not leave a partial or temporary file beside the old one.
    QCOMPARE(QDir(disk.filePath("config")).entryList(QDir::Files), QStringList{"devices.json"});
    disk.free();
    QVERIFY(KyZKDevicesFile::write(path, devices));
    // value(1) gives a default record if the list is too short, so a lost record fails the
    // comparison instead of reading past the end.
    QCOMPARE(KyZKDevicesFile::read(path).value(1).roomName, QStringLiteral("Renamed"));
}

// No widgets are used, so a QCoreApplication is enough. The moc include after it is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDevices)
#include "tst_kyzkdevices.moc"
