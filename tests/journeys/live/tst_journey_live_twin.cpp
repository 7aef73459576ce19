#include "LiveJourney.h"

#include <QtTest>

using namespace LiveJourney;

// Two control programs on one appliance: a preset recalled on one shows on the other, for a
// program that joins later as for one already on the live page.
class TestJourneyLiveTwin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void aSecondCopyShowsTheSamePreset();

private:
    KyClassroomClient &control() { return m_room->control(); }
    static bool checked(KyJourney::Program &program, int preset)
    {
        return program.find(QStringLiteral("btnSavePosition_%1").arg(preset)).value("checked").toBool();
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_first;
    KyJourney::Program m_second;
    QString m_language;
};

void TestJourneyLiveTwin::initTestCase()
{
    const QString failed = start(m_room, m_first, m_language);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void TestJourneyLiveTwin::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-live-twin-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_first.output().toUtf8() + "\n---- second\n" + m_second.output().toUtf8());
    m_second.stop();
    m_first.stop();
}

void TestJourneyLiveTwin::aSecondCopyShowsTheSamePreset()
{
    // Preset 3 stored and recalled on the first program.
    QVERIFY(tapAt(m_first, "comboBoxPosition", 0.5, 0.5));
    QVERIFY(m_first.key("Down"));
    QVERIFY(m_first.key("Down"));
    QVERIFY(m_first.key("Return"));
    QVERIFY(m_first.waitText("comboBoxPosition", "3", 3000));
    QVERIFY(m_first.tap("btnSavePosition"));
    QVERIFY(m_first.tap("btnSavePosition_3"));
    QTRY_COMPARE_WITH_TIMEOUT(
        control().state("tools").value("camera_control").toObject().value("callIndex").toInt(), 2, 5000);

    // The first program's window steps aside, so that the second one takes the taps.
    QCOMPARE(QProcess::execute("xdotool", {"getactivewindow", "windowminimize"}), 0);
    KyJourney::Program::Options options;
    options.language = m_language;
    QVERIFY2(m_second.start(options), qPrintable(m_second.output()));
    // The appliance shows the live page, and a program that joins follows it there.
    QVERIFY2(m_second.joinFirstDevice(60000, {QStringLiteral("pbLive"), QStringLiteral("KyPageLive")}),
        qPrintable(m_second.output()));
    // Only if it has not followed by itself: it may do so at the very moment of the tap, and the
    // button is gone.
    if (!m_second.waitVisible("KyPageLive", true, 3000))
        m_second.tap("pbLive");
    QVERIFY(m_second.waitVisible("KyPageLive", true, 8000));
    const bool shown = QTest::qWaitFor([this] { return checked(m_second, 3); }, 8000);
    if (!shown) {
        for (const QJsonValue &v : control().received({{"to", "tools"}, {"type", "cameraControl"}}))
            qWarning() << v.toObject().value("message").toObject().value("data").toObject();
        for (const QJsonValue &v : control().sent({{"type", "cameraControl"}}))
            qWarning() << "sent" << v.toObject().value("message").toObject();
    }
    QVERIFY(shown);
    QVERIFY(m_second.waitText("comboBoxPosition", "3", 3000));
    m_second.screenshot("journey-live-twin-preset3-" + m_language);

    // Recalled on the second, shown on the first.
    QVERIFY(m_second.tap("btnSavePosition_5"));
    QTRY_VERIFY_WITH_TIMEOUT(checked(m_first, 5), 5000);
    QVERIFY(!checked(m_first, 3));
    QVERIFY(checked(m_second, 5));
    QTRY_COMPARE_WITH_TIMEOUT(
        control().state("tools").value("camera_control").toObject().value("callIndex").toInt(), 4, 5000);
}

QTEST_GUILESS_MAIN(TestJourneyLiveTwin)
#include "tst_journey_live_twin.moc"
