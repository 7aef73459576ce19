#include "KyJourney.h"

#include <QtTest>

// The appliance's own battery running down while a class goes on.
class TestJourneyBattery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lowBatteryWarnsThenCountsDown();

private:
    bool feed(int level, bool adapter)
    {
        return m_room->control().injectRaw("kynvr/3588/notify/sysinfo",
            QStringLiteral(R"({"battery":%1,"adapter":%2,"cpu":7})")
                .arg(level)
                .arg(adapter ? "true" : "false")
                .toUtf8());
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
};

void TestJourneyBattery::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.waitVisible("searchView", true, 10000));
    const QJsonObject cards = m_program.find("searchView/iconView");
    const int x = cards.value("x").toInt() + 20 + 526 - 70;
    const int y = cards.value("y").toInt() + 20 + 282 - 42;
    QCOMPARE(
        QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"}), 0);
    QVERIFY(m_program.waitVisible("KyPageMain", true, 10000));
}

void TestJourneyBattery::lowBatteryWarnsThenCountsDown()
{
    // 15 %: a notice, dismissed with OK.
    QVERIFY(feed(15, false));
    QVERIFY(m_program.waitVisible("KyDeviceBatteryTip/text_20", true, 5000));
    m_program.screenshot("journey-battery-low");
    QVERIFY(m_program.tap("KyDeviceBatteryTip/pushButton"));
    QVERIFY(m_program.waitVisible("KyDeviceBatteryTip", false, 3000));

    // 10 %: the shutdown countdown; OK folds it into the corner strip, and taps pass through.
    QVERIFY(feed(10, false));
    QVERIFY(m_program.waitVisible("KyDeviceBatteryTip/text_5_2", true, 5000));
    m_program.screenshot("journey-battery-critical");
    // The button sits where the first notice's was, under the pointer: a tap needs a move.
    QCOMPARE(QProcess::execute("xdotool", {"mousemove", "--sync", "10", "10"}), 0);
    QVERIFY(m_program.tap("KyDeviceBatteryTip/pushButton"));
    QVERIFY(m_program.waitVisible("KyDeviceBatteryTip/cornerSeconds", true, 3000));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.text("KyDeviceBatteryTip/cornerSeconds") != "120s", 5000);
    m_program.screenshot("journey-battery-corner");
    QVERIFY(m_program.tap("pbFile"));
    QVERIFY(m_program.waitVisible("KyPageFile", true, 5000));
    QVERIFY(m_program.tap("KyPageFile/closeBtn"));
    QVERIFY(m_program.waitVisible("KyPageMain", true, 5000));

    // The adapter: the countdown is gone, and nothing was shut down.
    QVERIFY(feed(10, true));
    QVERIFY(m_program.waitVisible("KyDeviceBatteryTip", false, 5000));
    QCOMPARE(m_room->control().received({{"type", "mcu"}, {"cmd", "shutdown"}}).size(), 0);
    m_program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyBattery)
#include "tst_journey_battery.moc"
