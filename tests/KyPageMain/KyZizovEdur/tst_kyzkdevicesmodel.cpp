/*
 * Tests the devices model and its sorting and filtering proxy on their own, with no page, file or
 * network. Items are built by device(), put into the model, and read back either by sn or, through
 * column(), in the order the proxy presents them. Signal spies check that a change is announced
 * when it should be and that an update without a difference stays silent.
 */
#include "KyZizovEdur/KyZKDevicesModel.h"
#include "KyZizovEdur/KyZKDevicesSortModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Fields not passed keep the item's defaults; isOnline starts as true, which the update test
// relies on when it sets it to false.
KyZKDeviceItem device(const QString &sn, const QString &ip, const QString &room = {}, const QString &version = {})
{
    KyZKDeviceItem item;
    item.sn = sn;
    item.ip = ip;
    item.roomName = room;
    item.version = version;
    return item;
}
// Column 0 returns the whole item under the default role, and the member pointer picks the field.
// Rows are read in the order of the model passed in, so a proxy yields its sorted order.
QStringList column(const QAbstractItemModel &model, QString KyZKDeviceItem::*field)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data().value<KyZKDeviceItem>().*field;
    return values;
}
} // namespace

class TestDevicesModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addUpdateRemove();
    void updateComparesEveryField_data();
    void updateComparesEveryField();
    void ipToInt_data();
    void ipToInt();
    void sortByAddressAndVersion();
    void search();
};

void TestDevicesModel::addUpdateRemove()
{
    KyZKDevicesModel model;
    QSignalSpy count(&model, &KyZKDevicesModel::sigCountChanged);
    model.addDevice(device("A", "10.0.0.1"));
    model.addDevice(device("A", "10.0.0.2")); // same sn: an update, no count change
    model.addDevice(device("B", ""));         // no address: ignored
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(count.size(), 1);
    QCOMPARE(model.deviceBySn("A").ip, QStringLiteral("10.0.0.2"));
    QCOMPARE(model.columnCount(), 8);
    QVERIFY(!model.index(0, 7).data(Qt::EditRole).isValid());
    QVERIFY(model.index(0, 7).data().canConvert<KyZKDeviceItem>());
    model.removeDevice(QStringLiteral("missing"));
    QCOMPARE(count.size(), 2); // reported even when nothing matched
    QCOMPARE(model.rowCount(), 1);
    // Removal goes by sn: the address given here is empty and does not match the stored one.
    model.removeDevice(device("A", ""));
    QCOMPARE(model.rowCount(), 0);
    // An unknown sn yields a default item, which counts as online. Callers must check the sn, not
    // isOnline, to learn whether the device exists.
    QCOMPARE(model.deviceBySn("A").sn, QString());
    QCOMPARE(model.deviceBySn("A").isOnline, true);
    model.addDevice(device("C", "10.0.0.3"));
    model.clearDevices();
    QCOMPARE(model.rowCount(), 0);
    // One signal for the first add, one for the removal that matched nothing, then one each for
    // removing A, adding C and clearing.
    QCOMPARE(count.size(), 5);
}

void TestDevicesModel::updateComparesEveryField_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("version") << "version"; // an upgraded appliance shows its new version
    QTest::newRow("type") << "type";
    QTest::newRow("online") << "isOnline";
    QTest::newRow("room") << "roomName";
}

void TestDevicesModel::updateComparesEveryField()
{
    QFETCH(QString, field);
    KyZKDevicesModel model;
    model.addDevice(device("A", "10.0.0.1", "R", "1.0"));
    // Attached after the add, so only updates are counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.updateDevice(device("A", "10.0.0.1", "R", "1.0"));
    QCOMPARE(changed.size(), 0); // nothing differs
    KyZKDeviceItem next = device("A", "10.0.0.1", "R", "1.0");
    // The last branch takes any other name as the room, so a new data row needs its own branch
    // here or it would test roomName again.
    if (field == "version")
        next.version = "2.0";
    else if (field == "type")
        next.type = "x";
    else if (field == "isOnline")
        next.isOnline = false;
    else
        next.roomName = "S";
    model.updateDevice(next);
    QCOMPARE(changed.size(), 1);
    QVERIFY(model.deviceBySn("A") == next);
}

void TestDevicesModel::ipToInt_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<quint32>("value");
    // The first octet is the highest byte: 192, 168, 1, 2 are C0, A8, 01, 02. Malformed addresses
    // give 0.
    QTest::newRow("plain") << "192.168.1.2" << quint32(0xC0A80102);
    QTest::newRow("top") << "255.255.255.255" << quint32(0xFFFFFFFF);
    QTest::newRow("three parts") << "10.0.1" << quint32(0);
    QTest::newRow("not numbers") << "a.b.c.d" << quint32(0);
    QTest::newRow("empty") << "" << quint32(0);
}

void TestDevicesModel::ipToInt()
{
    QFETCH(QString, ip);
    QTEST(KyZKDevicesSortModel::ipToInt(ip), "value");
}

void TestDevicesModel::sortByAddressAndVersion()
{
    KyZKDevicesModel model;
    KyZKDevicesSortModel proxy;
    proxy.setSourceModel(&model);
    model.addDevice(device("A", "192.168.1.2", "", "1.10"));
    model.addDevice(device("B", "10.0.0.1", "", "1.9"));
    model.addDevice(device("C", "9.0.0.1", "", "2.0"));
    model.addDevice(device("D", "10.0.1", "", "1.0"));
    QCOMPARE(column(proxy, &KyZKDeviceItem::ip), (QStringList{"10.0.1", "9.0.0.1", "10.0.0.1", "192.168.1.2"}));
    proxy.sort(5, Qt::AscendingOrder); // versions sort as text
    // As text "1.10" comes before "1.9", because '1' is less than '9' at the first difference.
    QCOMPARE(column(proxy, &KyZKDeviceItem::version), (QStringList{"1.0", "1.10", "1.9", "2.0"}));
    proxy.sort(2, Qt::DescendingOrder);
    // A to D is the address order from highest to lowest, with the malformed address now last.
    QCOMPARE(column(proxy, &KyZKDeviceItem::sn), (QStringList{"A", "B", "C", "D"}));
}

void TestDevicesModel::search()
{
    KyZKDevicesModel model;
    KyZKDevicesSortModel proxy;
    proxy.setSourceModel(&model);
    model.addDevice(device("SN192.168", "10.0.0.1", "lab"));
    model.addDevice(device("X", "192.168.0.4", "hall"));
    model.addDevice(device("Y", "10.0.0.2", "room 192.168"));
    model.addDevice(device("Z", "10.0.0.3", "other"));
    proxy.setSearchText("192.168");
    // One hit each by sn, address and room name; only Z contains the text nowhere.
    QCOMPARE(proxy.rowCount(), 3);
    proxy.setSearchText("Lab"); // case-sensitive
    QCOMPARE(proxy.rowCount(), 0);
    proxy.setSearchText("");
    QCOMPARE(proxy.rowCount(), 4);
}

QTEST_MAIN(TestDevicesModel)
#include "tst_kyzkdevicesmodel.moc"
