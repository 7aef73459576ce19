/*
 * Checks how the gateway, the DNS server and the other details of a network adapter are found. The
 * gateway and DNS checks are table-driven: a _data slot fills rows, and Qt Test runs the slot of
 * the same name once for each row. Their text is passed in as an argument, so these rows do not
 * depend on the machine. The last two slots ask the running system instead, and
 * privateNetworkAdapter() needs an interface that carries 10.77.0.10.
 */
#include "net/KyNetAdapters.h"

#include <QNetworkInterface>
#include <QtTest>

class TestNetAdapters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gateway_data();
    void gateway();
    void dns_data();
    void dns();
    void privateNetworkAdapter();
    void unknownAddress();
};

void TestNetAdapters::gateway_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("iface");
    QTest::addColumn<QString>("gateway");
    const QByteArray header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
    // 0x01004D0A is 10.77.0.1 in the kernel's little-endian hex.
    const QByteArray table = header + "eth0\t00000000\t01004D0A\t0003\t0\t0\t0\t00000000\n"
        + "eth0\t00004D0A\t00000000\t0001\t0\t0\t0\t00FFFFFF\n"
        + "wlan0\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n";
    QTest::newRow("default route") << table << "eth0"
                                   << "10.77.0.1";
    QTest::newRow("no default route") << table << "wlan0" << QString();
    QTest::newRow("other interface") << table << "eth1" << QString();
    // Flags 0003 means up (1) plus gateway (2). With 0001 the address in the gateway column must
    // not be reported, though it is the same one as in the first row.
    QTest::newRow("gateway flag missing") << header + "eth0\t00000000\t01004D0A\t0001\n"
                                          << "eth0" << QString();
    QTest::newRow("damaged") << QByteArray("garbage\nline\n\x01\x02\xff") << "eth0" << QString();
    QTest::newRow("empty") << QByteArray() << "eth0" << QString();
}

void TestNetAdapters::gateway()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, iface);
    QFETCH(QString, gateway);
    QCOMPARE(KyNetAdapters::gatewayFromRouteTable(table, iface), gateway);
}

void TestNetAdapters::dns_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QString>("dns");
    // ::1 stands first but is IPv6, so it is passed over, and the search ends before 8.8.8.8.
    QTest::newRow("first ipv4") << QByteArray(
        "# c\nsearch lan\nnameserver ::1\nnameserver 10.0.0.53\nnameserver 8.8.8.8\n")
                                << "10.0.0.53";
    QTest::newRow("none") << QByteArray("search lan\n") << QString();
    QTest::newRow("not an address") << QByteArray("nameserver dns.local\n") << QString();
}

void TestNetAdapters::dns()
{
    QFETCH(QByteArray, conf);
    QFETCH(QString, dns);
    QCOMPARE(KyNetAdapters::dnsFromResolvConf(conf), dns);
}

void TestNetAdapters::privateNetworkAdapter()
{
    // The private network gives the panel eth0 = 10.77.0.10/24 behind gateway 10.77.0.1.
    const QVariantMap info = KyNetAdapters::adapterInfo(QStringLiteral("10.77.0.10"));
    QCOMPARE(info.value("ip").toString(), QStringLiteral("10.77.0.10"));
    QCOMPARE(info.value("mask").toString(), QStringLiteral("255.255.255.0"));
    QCOMPARE(info.value("name").toString(), QStringLiteral("eth0"));
    QCOMPARE(info.value("gateway").toString(), QStringLiteral("10.77.0.1"));
    // Only the presence of these two keys is checked, since their values depend on the machine.
    QVERIFY(info.contains("dns"));
    QVERIFY(info.contains("des"));
}

void TestNetAdapters::unknownAddress()
{
    QVERIFY(KyNetAdapters::adapterInfo(QStringLiteral("10.77.0.99")).isEmpty());
    QVERIFY(KyNetAdapters::adapterInfo(QStringLiteral("127.0.0.1")).isEmpty()); // loopback is no adapter
    QVERIFY(KyNetAdapters::adapterInfo(QStringLiteral("not an ip")).isEmpty());
}

QTEST_GUILESS_MAIN(TestNetAdapters)
#include "tst_kynetadapters.moc"
