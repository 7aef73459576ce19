#include "KyFullDisk.h"
#include "KyJourney.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>
#include <algorithm>

// The saved appliances of the running program when the disk is full.
class TestJourneyFullDisk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fullDiskKeepsSavedAppliances();
};

// The folder of devices.json full to the last byte while an appliance answers with a new
// name: the saved list stays whole on disk, the log says why, and the change lands once
// there is room again, also for the next start.
void TestJourneyFullDisk::fullDiskKeepsSavedAppliances()
{
    KyJourney::Appliance a("A", "10.77.0.21");
    QVERIFY2(a.start(), qPrintable(a.output()));
    const QJsonObject found = a.control().get("/state/discovery").value("state").toObject();
    const QString sn = found.value("sn").toString();
    QVERIFY(!sn.isEmpty());
    const auto record = [](const QString &sn, const QString &ip, const QString &room) {
        return QJsonObject{{"sn", sn}, {"ip", ip}, {"version", "2.4.1"}, {"roomName", room}, {"modelHuman", "KY-R2"},
            {"deviceType", 0}, {"type", "nvr"}};
    };
    const QByteArray saved = QJsonDocument(
        QJsonArray{record(sn, "10.77.0.21", found.value("roomName").toString()),
            record("KY0000000098", "10.77.0.98", "Room 98"), record("KY0000000099", "10.77.0.99", "Room 99")})
                                 .toJson(QJsonDocument::Indented);
    KyJourney::Program program;
    // Where the program keeps its list, under the home folder that it is given.
    KyTest::FullDisk disk(QFileInfo(program.folder()).dir().filePath("home/.local/share/kaltoren/KyControlGui/config"));
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    const QString path = disk.filePath("devices.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(saved) == saved.size() && file.flush());
    file.close();
    KyJourney::Program::Options options;
    options.language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    QVERIFY2(program.start(options), qPrintable(program.output()));
    QVERIFY(program.waitVisible("devicesPage", true, 8000));
    QVERIFY(program.tap("saveDevicesButton"));
    QVERIFY(program.waitVisible("saveView", true, 8000));
    QTRY_VERIFY_WITH_TIMEOUT(program.text("saveView/iconView").contains("10.77.0.21"), 10000);
    const auto onDisk = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto logged = [&program](const QStringList &texts) {
        const QStringList lines = program.output().split('\n');
        return std::any_of(lines.cbegin(), lines.cend(), [&texts](const QString &line) {
            return std::all_of(texts.cbegin(), texts.cend(), [&line](const QString &t) { return line.contains(t); });
        });
    };

    QVERIFY(disk.fill());
    QVERIFY(a.control().setState("discovery", {{"roomName", "Physics Lab"}}));
    QVERIFY(program.tap("deviceButton"));
    QVERIFY(program.tap("autoSearchButton"));
    QTRY_VERIFY_WITH_TIMEOUT(logged({"file not saved", path, "No space left on device"}), 45000);
    QCOMPARE(onDisk(), saved);
    // Still answering: the saved list is there to open.
    QVERIFY(program.tap("saveDevicesButton"));
    QVERIFY(program.waitVisible("saveView", true, 5000));
    program.screenshot("journey-devices-full-disk-" + options.language);

    disk.free();
    QVERIFY(program.tap("deviceButton"));
    QVERIFY(program.tap("autoSearchButton"));
    QTRY_VERIFY_WITH_TIMEOUT(onDisk().contains("Physics Lab"), 45000);
    // The writer logs once the file is in place: the line may come a moment after it.
    QTRY_VERIFY_WITH_TIMEOUT(logged({"saved after an earlier failure", path}), 10000);
    QCOMPARE(QJsonDocument::fromJson(onDisk()).array().size(), 3);
    program.stop();

    QVERIFY2(program.start(options), qPrintable(program.output()));
    QVERIFY(program.waitVisible("devicesPage", true, 8000));
    QVERIFY(program.tap("saveDevicesButton"));
    QVERIFY(program.waitVisible("saveView", true, 8000));
    QCOMPARE(QJsonDocument::fromJson(onDisk()).array().size(), 3);
    program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyFullDisk)
#include "tst_journey_fulldisk.moc"
