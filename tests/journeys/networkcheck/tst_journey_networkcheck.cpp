#include "KyJourney.h"

#include <QtTest>
#include <algorithm>

// The network-check page of the running program against a simulated appliance that plays the
// checks' results: a whole run, and Back in the middle of a run.
class TestJourneyNetworkCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void runGoesOutInOrderAndCloses();
    void backInMidRunStopsEverything();

private:
    bool openPage();
    // The network-check commands received since the last clear: "cmd" and "status".
    QStringList commands();
    KyClassroomClient &control() { return m_room->control(); }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyNetworkCheck::initTestCase()
{
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    KyJourney::Program::Options options;
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(), qPrintable(m_program.output()));
}

void TestJourneyNetworkCheck::cleanupTestCase()
{
    m_program.stop();
}

bool TestJourneyNetworkCheck::openPage()
{
    // The settings menu's second entry.
    if (!m_program.tap("pbSetting"))
        return false;
    QTest::qWait(300); // the menu's own opening
    m_program.key("Down");
    m_program.key("Down");
    m_program.key("Return");
    return m_program.waitVisible("KyNetworkCheck", true, 8000);
}

QStringList TestJourneyNetworkCheck::commands()
{
    QStringList list;
    for (const QJsonValue &v : control().received({{"to", "tools"}})) {
        const QJsonObject data = v.toObject().value("message").toObject().value("data").toObject();
        if (data.value("type").toString() != QLatin1String("network_check"))
            continue;
        const QString status = data.value("data").toObject().value("status").toString();
        list << (status.isEmpty() ? data.value("cmd").toString() : data.value("cmd").toString() + " " + status);
    }
    return list;
}

void TestJourneyNetworkCheck::runGoesOutInOrderAndCloses()
{
    QVERIFY(openPage());
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("checkWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("networkCheck_close_all"), 60000);
    // The page's traffic meter starts when the page shows, which may be heard after the clear.
    QStringList sent = commands();
    sent.erase(std::remove_if(sent.begin(), sent.end(),
                   [](const QString &c) { return c.startsWith(QLatin1String("get_network_flow")); }),
        sent.end());
    // The run is announced first, the connectivity probes come before the stability series,
    // and the close ends it.
    QCOMPARE(sent.first(), QStringLiteral("networkCheck_start_all"));
    const int connect = sent.indexOf("ping_connect_server start");
    const int stability = sent.indexOf(QRegularExpression("ping_network_stabilize_.* start"));
    QVERIFY2(connect > 0 && stability > connect, qPrintable(sent.join(", ")));
    QCOMPARE(sent.last(), QStringLiteral("networkCheck_close_all"));
    m_program.screenshot("journey-networkcheck-done-" + m_language);
}

void TestJourneyNetworkCheck::backInMidRunStopsEverything()
{
    QVERIFY(control().setState("network_check", {{"stepMs", 200}}));
    // A page entered afresh.
    QVERIFY(m_program.tap("KyNetworkCheck/btnBack"));
    QVERIFY(m_program.waitVisible("pbLive", true, 5000));
    QVERIFY(openPage());
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("checkWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("ping_connect_server start"), 10000);
    QVERIFY(m_program.tap("KyNetworkCheck/btnBack"));
    QVERIFY(m_program.waitVisible("pbLive", true, 5000));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("networkCheck_close_all"), 5000);
    // Then nothing more goes out.
    const int count = commands().size();
    QTest::qWait(3000); // a quiet while is the point
    QCOMPARE(commands().size(), count);
    QVERIFY(control().setState("network_check", {{"stepMs", 30}}));
}

QTEST_GUILESS_MAIN(TestJourneyNetworkCheck)
#include "tst_journey_networkcheck.moc"
