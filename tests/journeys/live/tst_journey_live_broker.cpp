#include "LiveJourney.h"

#include <QtTest>

using namespace LiveJourney;

// The appliance's broker lost while the live page records: what the appliance did meanwhile
// is what the page and the record button show once the program is back on the bus.
class TestJourneyLiveBroker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pausedWhileTheBrokerWasDown();
    void stoppedWhileTheBrokerWasFrozen();

private:
    KyClassroomClient &control() { return m_room->control(); }
    QString shot(const QString &name) { return m_program.screenshot(name + "-" + m_language); }
    QJsonObject recordButton() { return m_program.find("btnRecord").value("properties").toObject(); }
    QJsonObject appliance() { return control().state("manager").value("record").toObject(); }
    static QString clock(qint64 secs)
    {
        return QStringLiteral("%1:%2:%3")
            .arg(secs / 3600, 2, 10, QLatin1Char('0'))
            .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(secs % 60, 2, 10, QLatin1Char('0'));
    }
    // The panel is on the bus again once it has announced itself anew.
    bool rejoined(int before);

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyLiveBroker::initTestCase()
{
    Start how;
    how.prepare = [](KyClassroomClient &control) { return control.setState("studio", {{"save_ms", 500}}); };
    const QString failed = start(m_room, m_program, m_language, how);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void TestJourneyLiveBroker::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-live-broker-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyLiveBroker::rejoined(int before)
{
    return control()
               .waitFor("received", {{"to", "tools"}, {"type", "device"}, {"cmd", "gui_online"}}, before + 1, 20000)
               .size()
        > before;
}

void TestJourneyLiveBroker::pausedWhileTheBrokerWasDown()
{
    QVERIFY(m_program.tap("btnRecord"));
    QVERIFY(
        control().waitFor("received", {{"to", "zududo"}, {"type", "record"}, {"cmd", "start"}}, 1, 8000).size() == 1);
    QTRY_COMPARE_WITH_TIMEOUT(recordButton().value("recordStatus").toInt(), 3, 5000); // recording
    QVERIFY(m_program.waitVisible("lbRecording", true, 3000));

    const int joins = control().received({{"to", "tools"}, {"type", "device"}, {"cmd", "gui_online"}}).size();
    QVERIFY(control().broker("stop"));
    // Meanwhile the teacher pauses at the appliance's own panel; the news reaches nobody.
    QTRY_VERIFY_WITH_TIMEOUT(recordButton().value("elapsedText").toString() >= clock(2), 5000);
    QVERIFY(control().command("zududo", {{"type", "record"}, {"cmd", "pause"}}));
    const qint64 recorded = appliance().value("duration").toInt();
    QCOMPARE(appliance().value("state").toString(), QStringLiteral("pause"));
    QVERIFY(control().broker("start"));
    QVERIFY(rejoined(joins));
    // Paused, at the appliance's time, and the page's indicator with it.
    QTRY_COMPARE_WITH_TIMEOUT(recordButton().value("recordStatus").toInt(), 4, 8000);
    QTRY_COMPARE_WITH_TIMEOUT(recordButton().value("elapsedText").toString(), clock(recorded), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(m_program.text("lbRecording").endsWith(clock(recorded)), 3000);
    // The pictures come back by themselves.
    const QJsonObject canvas = m_program.find("liveCanvas");
    const QRect middle(canvas.value("x").toInt() + canvas.value("w").toInt() / 2, canvas.value("y").toInt() + 40,
        canvas.value("w").toInt() / 4, 20);
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage screen(shot("journey-live-broker-paused"));
            const int area = middle.width() * middle.height();
            return !screen.isNull() && count(screen, middle, Qt::black, 24) < area / 2
                && count(screen, middle, QColor("#242424"), 6) < area / 2;
        },
        20000));

    // Resumed from the program: the appliance counts on from where it paused.
    QVERIFY(tapAt(m_program, "btnRecord", 0.25, 0.5));
    QTRY_COMPARE_WITH_TIMEOUT(appliance().value("state").toString(), QStringLiteral("unpause"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(recordButton().value("recordStatus").toInt(), 3, 5000);
}

void TestJourneyLiveBroker::stoppedWhileTheBrokerWasFrozen()
{
    // A broker that hangs rather than goes: the program's connection stays open and silent.
    QVERIFY(control().broker("freeze"));
    QVERIFY(control().command("zududo", {{"type", "record"}, {"cmd", "stop"}}));
    QTRY_COMPARE_WITH_TIMEOUT(appliance().value("state").toString(), QStringLiteral("stop"), 5000);
    QVERIFY(control().broker("thaw"));
    // The stop was published before the thaw and is delivered now, or the program rejoins and
    // asks; either way the button ends idle and the indicator goes.
    QTRY_COMPARE_WITH_TIMEOUT(recordButton().value("recordStatus").toInt(), 0, 30000);
    QVERIFY(m_program.waitVisible("lbRecording", false, 3000));
    shot("journey-live-broker-stopped");
}

QTEST_GUILESS_MAIN(TestJourneyLiveBroker)
#include "tst_journey_live_broker.moc"
