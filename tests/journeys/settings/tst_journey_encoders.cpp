#include "KyJourney.h"

#include <QtTest>

// The advanced Rec/Live tab of the running program against a simulated appliance: the form
// shows the appliance's encoders, a bitrate out of range sends nothing, a valid save sends the
// record data, both live streams and the public-live preset, and after a restart the saved
// values come back from the appliance.
class TestJourneyEncoders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void encodersFollowTheAppliance();

private:
    bool openRecLive();
    bool setNumber(const QString &name, const QString &digits);
    qint64 mark()
    {
        const QJsonArray all = m_room->control().received();
        return all.isEmpty() ? 0 : qint64(all.last().toObject().value("seq").toDouble());
    }
    int requests(const QString &api, qint64 since)
    {
        int count = 0;
        for (const QJsonValue &e : m_room->control().entries("received", {{"type", "http"}}, since)) {
            const QJsonObject d = e.toObject().value("message").toObject().value("data").toObject();
            count += d.value("data").toObject().value("api").toString() == api ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    KyJourney::Program::Options m_options;
};

void TestJourneyEncoders::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QJsonObject setup = m_room->control().state("manager").value("setup").toObject();
    setup.insert("adminPass", "246810");
    QVERIFY(m_room->control().setState("manager", {{"setup", setup}}));
    m_options.language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    QVERIFY2(m_program.start(m_options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(30000), qPrintable(m_program.output()));
}

void TestJourneyEncoders::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-encoders-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyEncoders::openRecLive()
{
    // Another surface opens the settings page, and this one follows the appliance's page.
    if (!m_program.followToSettings(*m_room, {"pbSAdvanced", "pbALive"}, 10))
        return false;
    // The page may come back in its advanced column, which the PIN has already opened, and may
    // still be changing columns: act on what shows until the Rec/Live form does.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 40000) {
        if (m_program.isVisible("mainBitrateSb"))
            return true;
        if (m_program.isVisible("pbALive")) {
            if (m_program.tap("pbALive") && m_program.waitVisible("mainBitrateSb", true, 5000))
                return true;
        } else if (m_program.isVisible("pbSAdvanced")) {
            if (m_program.enterAdvanced("246810"))
                m_program.waitVisible("pbALive", true, 5000);
        } else {
            QTest::qWait(100);
        }
    }
    return false;
}

bool TestJourneyEncoders::setNumber(const QString &name, const QString &digits)
{
    if (!m_program.tap(name) || !m_program.key("ctrl+a"))
        return false;
    for (const QChar c : digits) {
        if (!m_program.key(QString(c)))
            return false;
    }
    return m_program.waitText(name, digits, 3000);
}

void TestJourneyEncoders::encodersFollowTheAppliance()
{
    QVERIFY(m_room->control().setState("encoder",
        {{"record_data",
            QJsonObject{{"avformat", "flv"}, {"bitrate", 8000}, {"enctype", "h264"}, {"fps", 30}, {"goplen", 60},
                {"autouse", false}, {"width", 1280}, {"height", 720}, {"main_avformat", "mp4"}, {"main_bitrate", 12000},
                {"main_enctype", "h265"}, {"main_fps", 25}, {"main_goplen", 50}, {"main_width", 1920},
                {"main_height", 1080}}}}));
    QVERIFY2(openRecLive(), qPrintable(m_program.screenshot("journey-encoders-opened")));
    QVERIFY(m_program.waitText("mainBitrateSb", "12000", 8000));
    QVERIFY(m_program.waitText("avformatCmb", "FLV"));
    QVERIFY(m_program.waitText("resCmb", "1280x720"));
    QVERIFY(m_program.waitText("mainEnctypeCmb", "H.265"));
    QVERIFY(m_program.waitText("liveBitrateSb", "4000"));
    m_program.screenshot("journey-encoders-" + m_options.language);

    // 999 is below the record range: a toast, and the appliance hears nothing.
    const qint64 refused = mark();
    QVERIFY(setNumber("bitrateSb", "999"));
    QVERIFY(m_program.tap("saveBtn"));
    QVERIFY(setNumber("bitrateSb", "9000"));
    QVERIFY(setNumber("liveBitrateSb", "3000"));
    const qint64 saved = mark();
    QVERIFY(m_program.tap("saveBtn"));
    QVERIFY(m_room->control().waitFor("received", {{"type", "public_live_args"}, {"cmd", "set"}}, 1, 5000).size());
    QTRY_COMPARE_WITH_TIMEOUT(requests("/action/setlive", saved), 2, 5000);
    QCOMPARE(requests("/action/setrecorddata", saved), 1);
    QCOMPARE(requests("/action/setrecorddata", refused), 1); // the refused save sent nothing

    // Restarted, the program reads back what the appliance now holds.
    m_program.stop();
    QVERIFY2(m_program.start(m_options), qPrintable(m_program.output()));
    // The appliance is still on the settings page, where the program may go straight away.
    QVERIFY2(m_program.joinFirstDevice(30000, {"pbLive", "pbSAdvanced", "pbALive"}), qPrintable(m_program.output()));
    QVERIFY(m_room->control().setState("manager", {{"page", QJsonObject{{"type", 0}, {"last_type", 9}}}}));
    QVERIFY2(openRecLive(), qPrintable(m_program.screenshot("journey-encoders-reopened")));
    QVERIFY(m_program.waitText("bitrateSb", "9000", 8000));
    QVERIFY(m_program.waitText("liveBitrateSb", "3000"));
    QVERIFY(m_program.waitText("avformatCmb", "FLV"));
}

QTEST_MAIN(TestJourneyEncoders)
#include "tst_journey_encoders.moc"
