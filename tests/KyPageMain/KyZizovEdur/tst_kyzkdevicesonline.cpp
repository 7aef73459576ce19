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

QTEST_MAIN(TestDevicesOnline)
#include "tst_kyzkdevicesonline.moc"
