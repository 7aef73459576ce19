/*
 * Runs the discovery engine against test appliances at their own addresses on a 10.77.0.x network
 * and watches its signals. One engine and its appliances are made once and carried through the
 * tests, which Qt runs in declaration order, so watched addresses, serials and timer intervals
 * pass from one test to the next. Scans and add requests go out from the engine, while hand-made
 * datagrams are sent from an appliance by command. Because a dropped datagram leaves no trace, the
 * tests send a valid one behind it and wait for that. The last test gives up the engine and
 * repeats a scan through the thread singleton.
 */
#include "KyTestAppliance.h"
#include "discovery/KyZKDevicesScan.h"
#include "discovery/KyZKDevicesScanThread.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
int openDescriptors()
{
    // Links for sockets and pipes point to no real path, and QDir lists such entries only with the
    // System filter.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}
int threads()
{
    // Linux keeps one directory here for each thread of the process.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
QJsonObject dataOf(const QList<QVariant> &signal)
{
    // The scan, add and info signals carry the serial as argument 0 and the record as JSON text in
    // argument 1.
    return QJsonDocument::fromJson(signal.at(1).toByteArray()).object();
}
} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void selectsPrivateAdapter();
    void scanFindsEveryAppliance();
    void lateInfoIsWatchedNotReported();
    void addAnswer();
    void unaskedAnswersDropped();
    void keepAliveReportsSilence();
    void badDatagramsDropped_data();
    void badDatagramsDropped();
    void repeatedScansStayFlat();
    void threadSingletonRelays();

private:
    // Shared by the tests from initTestCase on, until threadSingletonRelays destroys it. A test
    // that changes an interval or the watch list changes the start of those after it.
    std::unique_ptr<KyZKDevicesScan> m_engine;
    std::vector<std::unique_ptr<KyTestAppliance>> m_appliances;
    std::unique_ptr<KyTestAppliance> m_stranger;
};

void TestDiscovery::initTestCase()
{
    // Three appliances; ".9" sorts before ".21" only by number.
    const QList<std::pair<QString, QString>> hosts{{"a", "10.77.0.21"}, {"b", "10.77.0.9"}, {"c", "10.77.0.102"}};
    for (const auto &[name, ip] : hosts) {
        m_appliances.push_back(std::make_unique<KyTestAppliance>(name, ip, QStringList{"version=2.4." + name}));
        // Waiting here keeps a slow start from looking like an appliance the scan did not find.
        QVERIFY(m_appliances.back()->waitReady());
    }
    // One more host that answers no scan: never watched, never asked.
    m_stranger = std::make_unique<KyTestAppliance>("d", "10.77.0.40", QStringList{});
    QVERIFY(m_stranger->waitReady());
    QVERIFY(m_stranger->command("silent"));
    m_engine = std::make_unique<KyZKDevicesScan>();
}

void TestDiscovery::selectsPrivateAdapter()
{
    QCOMPARE(m_engine->localAddresses(), QStringList{"10.77.0.10"});
}

void TestDiscovery::scanFindsEveryAppliance()
{
    // Both spies exist before the scan starts, so no early answer is missed.
    QSignalSpy found(m_engine.get(), &KyZKDevicesScan::sigScanDeviceInfo);
    QSignalSpy end(m_engine.get(), &KyZKDevicesScan::sigScanEnd);
    m_engine->setScanTimerInterval(1500);
    m_engine->startScan();
    QVERIFY(m_engine->scanWindowOpen());
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 3, 3000);
    QStringList ips;
    for (const auto &signal : found) {
        const QJsonObject data = dataOf(signal);
        QCOMPARE(signal.at(0).toString(), data.value("sn").toString());
        ips << data.value("ip").toString(); // sent empty: filled with the sender address
    }
    ips.sort();
    QCOMPARE(ips, (QStringList{"10.77.0.102", "10.77.0.21", "10.77.0.9"}));
    QTRY_COMPARE_WITH_TIMEOUT(end.size(), 1, 3000);
    // Counted again once the window has closed: an appliance reported twice would give 4 here.
    QCOMPARE(found.size(), 3);
    QCOMPARE(m_engine->serialOf("10.77.0.9"), QStringLiteral("SN-b"));
}

void TestDiscovery::lateInfoIsWatchedNotReported()
{
    // An "info" that arrives with the window closed: the appliance sends one unasked.
    QSignalSpy found(m_engine.get(), &KyZKDevicesScan::sigScanDeviceInfo);
    const QByteArray info = R"({"type":"info","data":{"ip":"10.77.0.21","sn":"SN-late"}})";
    // The payload travels as hex, so its quotes and braces cannot upset the text command.
    QVERIFY(m_appliances[0]->command("send 10.77.0.10 " + info.toHex()));
    // The new serial replaces the one from the scan, which also proves that the datagram was
    // handled before the count below is checked.
    QTRY_COMPARE(m_engine->serialOf("10.77.0.21"), QStringLiteral("SN-late"));
    QCOMPARE(found.size(), 0);
    QVERIFY(m_engine->watchList().contains("10.77.0.21"));
}

void TestDiscovery::addAnswer()
{
    m_engine->startScan(); // receivers exist only after a scan
    QSignalSpy added(m_engine.get(), &KyZKDevicesScan::sigAddDeviceInfo);
    m_engine->sendAddDevice("10.77.0.102");
    QTRY_COMPARE(added.size(), 1);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("SN-c"));
    QCOMPARE(dataOf(added.at(0)).value("ip").toString(), QStringLiteral("10.77.0.102"));
}

void TestDiscovery::unaskedAnswersDropped()
{
    // A window of a minute stays open for the whole test. The marker "info" datagrams are only
    // reported while it is open, as the late info test shows.
    m_engine->setScanTimerInterval(60000);
    m_engine->startScan();
    QSignalSpy added(m_engine.get(), &KyZKDevicesScan::sigAddDeviceInfo);
    QSignalSpy online(m_engine.get(), &KyZKDevicesScan::sigDeviceInfo);
    QSignalSpy found(m_engine.get(), &KyZKDevicesScan::sigScanDeviceInfo);
    auto send = [](KyTestAppliance &from, const char *type, const QString &sn) {
        const QByteArray datagram
            = QJsonDocument(QJsonObject{{"type", type}, {"data", QJsonObject{{"sn", sn}, {"ip", "10.77.3.1"}}}})
                  .toJson(QJsonDocument::Compact);
        return from.command("send 10.77.0.10 " + datagram.toHex());
    };
    // An "info" behind the others shows that they were read and passed over.
    auto settle = [&](KyTestAppliance &from, const QString &mark) {
        QVERIFY(send(from, "info", mark));
        // The marker comes from the same host as the datagrams before it, so once its serial is
        // the last one found, those have been read too.
        QTRY_VERIFY(!found.isEmpty() && found.last().at(0).toString() == mark);
    };
    QVERIFY(send(*m_stranger, "reAdd", "SN-u1"));    // never asked
    QVERIFY(send(*m_stranger, "reOnline", "SN-u2")); // not watched
    settle(*m_stranger, "SN-mark1");
    // One request allows one answer: the request made in addAnswer is used up, so this second
    // reAdd counts as unasked.
    QVERIFY(send(*m_appliances[2], "reAdd", "SN-u3")); // its one answer was taken in addAnswer
    settle(*m_appliances[2], "SN-mark2");
    QCOMPARE(added.size(), 0);
    QCOMPARE(online.size(), 0);
    QVERIFY(!m_engine->watchList().contains("10.77.0.40"));

    m_engine->sendAddDevice("10.77.0.102"); // asked again: its answer counts
    QTRY_COMPARE(added.size(), 1);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("SN-c"));
    // The engine is shared, so the short window is put back for later scans.
    m_engine->setScanTimerInterval(1500);
}

void TestDiscovery::keepAliveReportsSilence()
{
    QSignalSpy status(m_engine.get(), &KyZKDevicesScan::sigDeviceStatusChanged);
    m_engine->addDevice("10.77.0.77", "SN-none"); // nobody at this address
    // The answer window of 400 ms has to fit inside the 800 ms period.
    m_engine->setCheckTimerInterval(400);
    m_engine->setKeepTimerInterval(800);
    // Walks the reports from newest to oldest and gives 1 for online, 0 for silent and -1 when the
    // address has no report yet, so "no report" is not mistaken for "silent".
    auto lastStatus = [&](const QString &ip) -> int {
        for (qsizetype i = status.size() - 1; i >= 0; --i) {
            if (status.at(i).at(0).toString() == ip)
                return status.at(i).at(2).toBool() ? 1 : 0;
        }
        return -1;
    };
    m_engine->startKeepTimer(); // the first report comes after the answer window, not a whole period
    QTRY_VERIFY_WITH_TIMEOUT(lastStatus("10.77.0.9") == 1, 2000);
    QCOMPARE(lastStatus("10.77.0.77"), 0);
    QCOMPARE(lastStatus("10.77.0.102"), 1);
    QVERIFY(m_appliances[1]->command("silent"));
    // Old reports are removed so that only one made after the command can satisfy the wait; until
    // then lastStatus gives -1.
    status.clear();
    // 4000 ms leaves room for five periods of 800 ms, so the test does not depend on which round
    // notices the change.
    QTRY_VERIFY_WITH_TIMEOUT(lastStatus("10.77.0.9") == 0, 4000);
    QCOMPARE(lastStatus("10.77.0.102"), 1);
    QVERIFY(m_appliances[1]->command("speak"));
    status.clear();
    QTRY_VERIFY_WITH_TIMEOUT(lastStatus("10.77.0.9") == 1, 4000);
    // Left running, the timer would go on reporting during the tests that follow.
    m_engine->stopKeepTimer();
}

void TestDiscovery::badDatagramsDropped_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("reportedIp"); // empty: nothing reported
    QTest::newRow("random bytes") << QByteArray::fromHex("00ff13fe7b22747970") << QString();
    // Well-formed and with a serial, so its size of more than 5000 bytes is the only reason to
    // drop it.
    QTest::newRow("over-long") << QByteArray(R"({"type":"reOnline","data":{"sn":"SN-x","pad":")")
            + QByteArray(5000, 'a')
            + R"("}})" << QString();
    QTest::newRow("no serial") << QByteArray(R"({"type":"reOnline","data":{"ip":"10.77.0.21"}})") << QString();
    QTest::newRow("data not an object") << QByteArray(R"({"type":"reOnline","data":"x"})") << QString();
    QTest::newRow("unknown type") << QByteArray(R"({"type":"zap","data":{"sn":"SN-x"}})") << QString();
    QTest::newRow("address with a path") << QByteArray(R"({"type":"reOnline","data":{"sn":"SN-x","ip":"1.2.3.4/x@y"}})")
                                         << "10.77.0.21";
    QTest::newRow("address not a string")
        << QByteArray(R"({"type":"reOnline","data":{"sn":"SN-x","ip":[1]}})") << "10.77.0.21";
    // A well-formed address is kept even when it differs from the sender's.
    QTest::newRow("other dotted address")
        << QByteArray(R"({"type":"reOnline","data":{"sn":"SN-x","ip":"10.77.0.5"}})") << "10.77.0.5";
}

void TestDiscovery::badDatagramsDropped()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, reportedIp);
    QSignalSpy info(m_engine.get(), &KyZKDevicesScan::sigDeviceInfo);
    // The sender must be a watched appliance, since a reOnline from an unwatched one is dropped
    // whatever it contains.
    QVERIFY(m_appliances[0]->command("send 10.77.0.10 " + datagram.toHex()));
    // A valid answer behind it shows that the bad one was read and passed over.
    QVERIFY(m_appliances[0]->command(
        "send 10.77.0.10 " + QByteArray(R"({"type":"reOnline","data":{"sn":"SN-end"}})").toHex()));
    QTRY_VERIFY(!info.isEmpty() && info.last().at(0).toString() == QLatin1String("SN-end"));
    if (reportedIp.isEmpty()) {
        // One signal is the marker alone; two are the row's datagram followed by the marker.
        QCOMPARE(info.size(), 1);
    } else {
        QCOMPARE(info.size(), 2);
        QCOMPARE(dataOf(info.at(0)).value("ip").toString(), reportedIp);
    }
}

void TestDiscovery::repeatedScansStayFlat()
{
    m_engine->startScan();
    QTest::qWait(300); // the receiver has opened its socket
    // The baseline is taken with one receiver already running, so the counts below must come back
    // to exactly these numbers.
    const int fds = openDescriptors(), tasks = threads();
    for (int i = 0; i < 100; ++i)
        m_engine->startScan();
    QCOMPARE(m_engine->receiverCount(), 1);
    // Retried because a finished thread or closed socket may take a moment to leave /proc.
    QTRY_COMPARE(threads(), tasks);
    QTRY_COMPARE(openDescriptors(), fds);
}

void TestDiscovery::threadSingletonRelays()
{
    m_engine.reset(); // one engine at a time owns the receivers' address and port
    auto *discovery = KyZKDevicesScanThread::instance();
    QSignalSpy found(discovery, &KyZKDevicesScanThread::sigScanDeviceInfo);
    QSignalSpy end(discovery, &KyZKDevicesScanThread::sigScanEnd);
    // The singleton is a separate object, so the intervals set on the earlier engine do not carry
    // over.
    discovery->setScanTimerInterval(1000);
    discovery->startScan();
    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 3, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(end.size(), 1, 3000);
}

QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_kyzkdiscovery.moc"
