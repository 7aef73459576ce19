/*
 * Checks that the device registry stores USB disks and DVDs in one map, and that its two signals
 * report whether a disk of each kind is present. The steps share one instance, so each builds on
 * the entries left by the one before.
 */
#include "drives/KyDeviceManage.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
QJsonObject disk(const QString &uuid, const QString &mount, const QString &label = {})
{
    return {{"UUID", uuid}, {"mountpath", mount}, {"label", label}};
}
} // namespace

class TstKyDeviceManage : public QObject
{
    Q_OBJECT
private slots:
    void registry()
    {
        auto *registry = KyDeviceManage::instance();
        QSignalSpy usb(registry, &KyDeviceManage::sigUsbDisk);
        QSignalSpy dvd(registry, &KyDeviceManage::sigDVDDisk);

        registry->addUsbDisk({});
        QCOMPARE(usb.takeLast().at(0).toBool(), false);

        // u1 has no mount path and is dropped. u2 comes twice and the later entry replaces the
        // first, so the count is 1 and the label "b".
        registry->addUsbDisk(
            {{"disks", QJsonArray{disk("u1", ""), disk("u2", "/m/2", "a"), disk("u2", "/m/2b", "b")}}});
        QCOMPARE(usb.takeLast().at(0).toBool(), true);
        QCOMPARE(registry->usbDiskCount(), 1);
        QCOMPARE(registry->devices().value("u2").value("label").toString(), QString("b"));

        registry->setDVDList({disk("d1", ""), disk("d2", "/dvd")});
        QCOMPARE(dvd.takeLast().at(0).toBool(), true);
        // Unlike u1, d1 is kept without a mount path.
        QCOMPARE(registry->devices().keys(), QStringList({"d1", "d2", "u2"}));

        registry->setDVDList({});
        QCOMPARE(dvd.takeLast().at(0).toBool(), false);
        QCOMPARE(registry->devices().keys(), QStringList({"u2"}));

        // An unknown UUID still emits the signal, with true because u2 remains.
        registry->deleteUsbDisk(disk("nope", ""));
        QCOMPARE(usb.takeLast().at(0).toBool(), true);
        registry->deleteUsbDisk(disk("u2", ""));
        QCOMPARE(usb.takeLast().at(0).toBool(), false);
        QVERIFY(registry->devices().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstKyDeviceManage)
#include "tst_kydevicemanage.moc"
