#include "KyJourney.h"

#include <QtTest>

// The appliance's own battery running down while a class goes on.
class TestJourneyBattery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lowBatteryWarnsThenCountsDown();
    void leftAloneShutsDownAfterTwoMinutes();

private:
    bool join(const QString &language);
    bool feed(int level, bool adapter)
    {
        return m_room->control().injectRaw("kynvr/3588/notify/sysinfo",
            QStringLiteral(R"({"battery":%1,"adapter":%2,"cpu":7})")
                .arg(level)
                .arg(adapter ? "true" : "false")
                .toUtf8());
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    std::unique_ptr<KyJourney::Program> m_program;
};

void TestJourneyBattery::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY(join("en_US"));
}

bool TestJourneyBattery::join(const QString &language)
{
    // A program of its own for each language: a restarted one keeps the language it saved.
    m_program = std::make_unique<KyJourney::Program>();
    KyJourney::Program::Options options;
    options.language = language;
    if (!m_program->start(options)) {
        qWarning() << m_program->output();
        return false;
    }
    return m_program->joinFirstDevice();
}

void TestJourneyBattery::lowBatteryWarnsThenCountsDown()
{
    // 15 %: a notice, dismissed with OK.
    QVERIFY(feed(15, false));
    QVERIFY(m_program->waitVisible("KyDeviceBatteryTip/text_20", true, 5000));
    m_program->screenshot("journey-battery-low");
    QVERIFY(m_program->tap("KyDeviceBatteryTip/pushButton"));
    QVERIFY(m_program->waitVisible("KyDeviceBatteryTip", false, 3000));

    // 10 %: the shutdown countdown; OK folds it into the corner strip, and taps pass through.
    QVERIFY(feed(10, false));
    QVERIFY(m_program->waitVisible("KyDeviceBatteryTip/text_5_2", true, 5000));
    m_program->screenshot("journey-battery-critical");
    // The button sits where the first notice's was, under the pointer: a tap needs a move.
    QCOMPARE(QProcess::execute("xdotool", {"mousemove", "--sync", "10", "10"}), 0);
    QVERIFY(m_program->tap("KyDeviceBatteryTip/pushButton"));
    QVERIFY(m_program->waitVisible("KyDeviceBatteryTip/cornerSeconds", true, 3000));
    QTRY_VERIFY_WITH_TIMEOUT(m_program->text("KyDeviceBatteryTip/cornerSeconds") != "120s", 5000);
    m_program->screenshot("journey-battery-corner");
    QVERIFY(m_program->tap("pbFile"));
    QVERIFY(m_program->waitVisible("KyPageFile", true, 5000));
    QVERIFY(m_program->tap("KyPageFile/closeBtn"));
    QVERIFY(m_program->waitVisible("KyPageMain", true, 5000));

    // The adapter: the countdown is gone, and nothing was shut down.
    QVERIFY(feed(10, true));
    QVERIFY(m_program->waitVisible("KyDeviceBatteryTip", false, 5000));
    QCOMPARE(m_room->control().received({{"type", "mcu"}, {"cmd", "shutdown"}}).size(), 0);
    m_program->stop();
}

// Nobody answers the critical notice: the appliance is shut down when the two minutes are up,
// and not a moment before. In Chinese, for the pictures.
void TestJourneyBattery::leftAloneShutsDownAfterTwoMinutes()
{
    QVERIFY(join("zh_CN"));
    m_room->control().clear("received");
    m_room->control().clear("sent");
    QVERIFY(feed(10, false));
    QVERIFY(m_program->waitVisible("KyDeviceBatteryTip/text_5_2", true, 5000));
    QTRY_VERIFY_WITH_TIMEOUT(m_program->text("KyDeviceBatteryTip/text_5_2") != "120s", 5000);
    m_program->screenshot("journey-battery-critical-zh_CN");
    const QJsonArray reports = m_room->control().sent({{"topic", "kynvr/3588/notify/sysinfo"}});
    QCOMPARE(reports.size(), 1);

    const QJsonArray orders
        = m_room->control().waitFor("received", {{"type", "mcu"}, {"cmd", "shutdown"}}, 1, 120000 + 15000);
    QCOMPARE(orders.size(), 1);
    // Both stamps are the appliance's steady clock: the report went out before the count began.
    const qint64 countedMs = qint64(orders.first().toObject().value("ms").toDouble())
        - qint64(reports.first().toObject().value("ms").toDouble());
    QVERIFY2(countedMs >= 120000, qPrintable(QString::number(countedMs)));
    QVERIFY(m_program->waitVisible("KyDeviceBatteryTip", false, 5000));
    m_program->stop();
}

QTEST_GUILESS_MAIN(TestJourneyBattery)
#include "tst_journey_battery.moc"
