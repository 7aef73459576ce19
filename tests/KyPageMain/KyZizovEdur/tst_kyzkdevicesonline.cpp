#include "KyTestAppliance.h"
#include "KyZizovEdur/KyZKDevicesModel.h"
#include "KyZizovEdur/KyZizovEdurDevicesListWidget.h"
#include "devices/KyZKDevicesFile.h"
#include "discovery/KyZKDevicesScanThread.h"

#include <QTemporaryDir>
#include <QtTest>

// The lists kept current by discovery, against appliances on the private LAN: a saved
// appliance that falls silent turns offline, and online again when it answers.
class TestDevicesOnline : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savedApplianceGoesOfflineAndBack();
    void unaskedAnswersAddNothing();
};

void TestDevicesOnline::savedApplianceGoesOfflineAndBack()
{
    KyTestAppliance a("a", "10.77.0.21", {});
    KyTestAppliance b("b", "10.77.0.9", {});
    QVERIFY(a.waitReady());
    QVERIFY(b.waitReady());
    QTemporaryDir dir;
    KyZKDeviceItem saved;
    saved.sn = "SN-a";
    saved.ip = "10.77.0.21";
    QVERIFY(KyZKDevicesFile::write(dir.filePath("devices.json"), {saved}));

    // The cycle as in the program, only shorter: probe, wait for answers, report.
    auto *discovery = KyZKDevicesScanThread::instance();
    discovery->setScanTimerInterval(1000);
    discovery->setCheckTimerInterval(400);
    discovery->setKeepTimerInterval(1000);
    KyZizovEdurDevicesListWidget list(nullptr, dir.filePath("devices.json"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(list.foundModel()->rowCount(), 2, 5000);
    QVERIFY(list.foundModel()->deviceBySn("SN-a").isAdd);
    QVERIFY(!list.foundModel()->deviceBySn("SN-b").isAdd);
    QTRY_VERIFY_WITH_TIMEOUT(list.savedModel()->deviceBySn("SN-a").roomName == "Room a", 5000);

    QVERIFY(a.command("silent"));
    QTRY_VERIFY_WITH_TIMEOUT(!list.savedModel()->deviceBySn("SN-a").isOnline, 5000);
    QVERIFY(!list.foundModel()->deviceBySn("SN-a").isOnline);
    QVERIFY(list.foundModel()->deviceBySn("SN-b").isOnline);
    QVERIFY(a.command("speak"));
    QTRY_VERIFY_WITH_TIMEOUT(list.savedModel()->deviceBySn("SN-a").isOnline, 5000);
}

void TestDevicesOnline::unaskedAnswersAddNothing()
{
    KyTestAppliance asked("b", "10.77.0.9", {});
    KyTestAppliance stranger("x", "10.77.0.50", {});
    QVERIFY(asked.waitReady());
    QVERIFY(stranger.waitReady());
    QVERIFY(stranger.command("silent")); // it answers no scan, so it is never watched
    QTemporaryDir dir;
    auto *discovery = KyZKDevicesScanThread::instance();
    discovery->setScanTimerInterval(1000);
    KyZizovEdurDevicesListWidget list(nullptr, dir.filePath("devices.json"), 0);
    QTRY_COMPARE_WITH_TIMEOUT(list.foundModel()->rowCount(), 1, 5000); // the receivers are up

    // Answers to an "add" and an "online" this program never sent, each for another appliance.
    for (int i = 0; i < 40; ++i) {
        const QString type = i % 2 ? "reOnline" : "reAdd";
        const QByteArray answer = QJsonDocument(
            QJsonObject{{"type", type},
                {"data", QJsonObject{{"sn", QString("FAKE-%1").arg(i)}, {"ip", QString("10.77.3.%1").arg(i)}}}})
                                      .toJson(QJsonDocument::Compact);
        QVERIFY(stranger.command("send 10.77.0.10 " + answer.toHex()));
    }
    // An asked add behind them still counts.
    discovery->sendAddDevice("10.77.0.9");
    QTRY_VERIFY_WITH_TIMEOUT(list.savedModel()->containsSn("SN-b"), 5000);
    QCOMPARE(list.savedModel()->rowCount(), 1);
    list.flushSave();
    const QList<KyZKDeviceItem> onDisk = KyZKDevicesFile::read(dir.filePath("devices.json"));
    QCOMPARE(onDisk.size(), 1);
    QCOMPARE(onDisk.value(0).sn, QStringLiteral("SN-b"));
}

QTEST_MAIN(TestDevicesOnline)
#include "tst_kyzkdevicesonline.moc"
