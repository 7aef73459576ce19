#include "KyFormat.h"
#include "KyIpv4.h"

#include <QTest>

class TestKyFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizes_data();
    void sizes();
    void durations_data();
    void durations();
    void clock_data();
    void clock();
    void ipv4_data();
    void ipv4();
};

void TestKyFormat::sizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << "0.00 KB";
    QTest::newRow("one and a half KB") << qint64(1536) << "1.50 KB";
    QTest::newRow("just under a MB rounds, stays KB") << qint64(1048575) << "1024.00 KB";
    QTest::newRow("one MB") << qint64(1048576) << "1.00 MB";
    QTest::newRow("one GB") << qint64(1073741824) << "1.00 GB";
    QTest::newRow("1.5 GB") << qint64(1610612736) << "1.50 GB";
    QTest::newRow("beyond 32 bits") << qint64(5) * 1024 * 1024 * 1024 * 1024 << "5120.00 GB";
}

void TestKyFormat::sizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(KyFormat::sizeText(bytes), text);
}

void TestKyFormat::durations_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    QTest::newRow("mixed") << qint64(3725) << "01:02:05";
    QTest::newRow("a day does not wrap") << qint64(86400) << "24:00:00";
    QTest::newRow("three-digit hours") << qint64(360000) << "100:00:00";
    QTest::newRow("negative") << qint64(-5) << "00:00:00";
}

void TestKyFormat::durations()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(KyFormat::durationText(seconds), text);
}

void TestKyFormat::clock_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    QTest::newRow("truncates to the second") << qint64(3725999) << "01:02:05";
    QTest::newRow("wraps after a day") << qint64(90061000) << "01:01:01";
    QTest::newRow("negative") << qint64(-1) << "00:00:00";
}

void TestKyFormat::clock()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(KyFormat::clockText(milliseconds), text);
}

void TestKyFormat::ipv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("address") << "192.168.1.10" << true;
    QTest::newRow("bounds") << "0.0.0.0" << true;
    QTest::newRow("broadcast") << "255.255.255.255" << true;
    QTest::newRow("leading zeros") << "192.168.001.010" << true;
    QTest::newRow("octet too big") << "192.168.1.256" << false;
    QTest::newRow("300") << "192.168.1.300" << false;
    QTest::newRow("three parts") << "192.168.1" << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false;
    QTest::newRow("empty octet") << "192.168..1" << false;
    QTest::newRow("blank around") << " 10.0.0.1" << false;
    QTest::newRow("line end") << "10.0.0.1\n" << false;
    QTest::newRow("letters") << "a.b.c.d" << false;
    QTest::newRow("empty") << "" << false;
}

void TestKyFormat::ipv4()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(KyIpv4::isValid(text), valid);
}

QTEST_GUILESS_MAIN(TestKyFormat)
#include "tst_kyformat.moc"
