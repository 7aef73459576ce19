#include "KyJourney.h"
#include "KyJourneyAudit.h"
#include "LiveJourney.h"
#include "services/StreamLook.h"

#include <QtTest>

// Recording, camera control and live streaming on the live page of the running program,
// against a simulated appliance: what the teacher taps, what reaches the appliance, and
// what the page shows of the appliance's answers.
class TestJourneyLive : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void joinWhileRecordingShowsTheTruth();
    void microphoneMutesTheRoom();
    void recordCountsDownPausesAndStops();
    void cameraMovesZoomsAndKeepsAPreset();
    void createLiveThenExtendIt();
    void liveListStartsATappedLive();

private:
    // A tap, or a press held for `holdMs`, at a point of a widget in its own coordinates.
    bool tapAt(const QString &name, double fx, double fy, int holdMs = 0);
    KyClassroomClient &control() { return m_room->control(); }
    // The "cmd" and "para1" of the camera requests received since the last clear.
    QStringList cameraCommands();
    QJsonArray received(const QString &to, const QString &type, const QString &cmd)
    {
        return control().received({{"to", to}, {"type", type}, {"cmd", cmd}});
    }
    QString recordState() { return control().state("zududo").value("record").toString(); }
    bool inputMuted() { return control().state("zududo").value("involume").toObject().value("mute").toBool(); }
    // Most of the lower half of a widget's rectangle, under the captions, on the screen as it
    // stands in the colour of a stream.
    bool showsStream(const QImage &screen, const QString &name, int stream);

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyLive::initTestCase()
{
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY(control().setState("studio", {{"save_ms", 500}}));
    KyJourney::Program::Options options;
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
}

void TestJourneyLive::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-live-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyLive::tapAt(const QString &name, double fx, double fy, int holdMs)
{
    const QJsonObject w = m_program.find(name);
    if (!w.value("found").toBool() || !w.value("visible").toBool()) {
        qWarning() << "tap" << name << "not shown:" << w;
        return false;
    }
    const QString px = QString::number(w.value("x").toInt() + int(fx * w.value("w").toInt()));
    const QString py = QString::number(w.value("y").toInt() + int(fy * w.value("h").toInt()));
    if (holdMs <= 0)
        return QProcess::execute("xdotool", {"mousemove", "--sync", px, py, "click", "1"}) == 0;
    if (QProcess::execute("xdotool", {"mousemove", "--sync", px, py, "mousedown", "1"}) != 0)
        return false;
    QTest::qWait(holdMs); // the length of the hold is what is being tested
    return QProcess::execute("xdotool", {"mouseup", "1"}) == 0;
}

QStringList TestJourneyLive::cameraCommands()
{
    QStringList list;
    for (const QJsonValue &v : received("zududo", "http", "post")) {
        const QJsonObject data
            = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
        if (data.value("api").toString() != QLatin1String("/action/actcamera"))
            continue;
        const QUrlQuery query(data.value("query").toString());
        const QString para = query.queryItemValue("para1");
        const QString cmd = query.queryItemValue("cmd");
        list << (cmd.endsWith("pos") ? cmd + " " + para : cmd);
    }
    return list;
}

// The appliance records before the program joins: the page shows the running recording.
void TestJourneyLive::joinWhileRecordingShowsTheTruth()
{
    QVERIFY(control().command(
        "zududo", {{"type", "record"}, {"cmd", "start"}, {"data", QJsonObject{{"page", 1}, {"dirName", ""}}}}));
    QTRY_COMPARE(recordState(), QStringLiteral("start"));
    QVERIFY2(m_program.joinFirstDevice(), qPrintable(m_program.output()));
    QVERIFY(m_program.tap("pbLive"));
    QVERIFY(m_program.waitVisible("KyPageLive", true, 8000));
    QVERIFY(m_program.waitVisible("lbRecording", true, 8000));
    m_program.screenshot("journey-live-joined-recording-" + m_language);
    QVERIFY(control().command("zududo", {{"type", "record"}, {"cmd", "stop"}}));
    QVERIFY(m_program.waitVisible("lbRecording", false, 8000));
}

// The tool bar's microphone mutes the room's input on the appliance, and a second tap brings
// it back.
void TestJourneyLive::microphoneMutesTheRoom()
{
    QVERIFY(!inputMuted());
    QVERIFY(tapAt("KyPageLive/volumeWidget", 0.85, 0.5));
    QTRY_VERIFY_WITH_TIMEOUT(inputMuted(), 5000);
    m_program.screenshot("journey-live-microphone-muted-" + m_language);
    QVERIFY(tapAt("KyPageLive/volumeWidget", 0.85, 0.5));
    QTRY_VERIFY_WITH_TIMEOUT(!inputMuted(), 5000);
}

void TestJourneyLive::recordCountsDownPausesAndStops()
{
    QVERIFY(control().clear("received"));
    QTRY_COMPARE(recordState(), QStringLiteral("stop"));
    QVERIFY(tapAt("btnRecord", 0.5, 0.5));
    QTRY_COMPARE_WITH_TIMEOUT(
        m_program.find("btnRecord").value("properties").toObject().value("recordStatus").toInt(), 2, 3000);
    m_program.screenshot("journey-live-countdown-" + m_language);
    // 3, 2, 1 and 0, then the start.
    QVERIFY(
        control().waitFor("received", {{"to", "zududo"}, {"type", "record"}, {"cmd", "start"}}, 1, 8000).size() == 1);
    QTRY_COMPARE(recordState(), QStringLiteral("start"));
    QVERIFY(m_program.waitVisible("lbRecording", true, 5000));
    m_program.screenshot("journey-live-recording-" + m_language);
    QVERIFY(tapAt("btnRecord", 0.25, 0.5));
    QTRY_COMPARE(recordState(), QStringLiteral("pause"));
    QVERIFY(tapAt("btnRecord", 0.25, 0.5));
    QTRY_COMPARE(recordState(), QStringLiteral("unpause"));
    QVERIFY(tapAt("btnRecord", 0.75, 0.5));
    QTRY_COMPARE_WITH_TIMEOUT(recordState(), QStringLiteral("stop"), 5000);
    QVERIFY(m_program.waitVisible("lbRecording", false, 5000));
    QCOMPARE(received("zududo", "record", "start").size(), 1);
}

void TestJourneyLive::cameraMovesZoomsAndKeepsAPreset()
{
    QVERIFY(control().clear("received"));
    // The up arrow of the rocker, held; then zoom in, held.
    QVERIFY(tapAt("widgetCtrlPane", 0.5, 0.2, 700));
    QVERIFY(tapAt("btnZoomIn", 0.5, 0.5, 700));
    QTRY_VERIFY_WITH_TIMEOUT(cameraCommands().contains("zoomstop"), 5000);
    // Preset 3: chosen in the list, saved, then recalled from its button.
    QVERIFY(tapAt("comboBoxPosition", 0.5, 0.5));
    QVERIFY(m_program.key("Down"));
    QVERIFY(m_program.key("Down"));
    QVERIFY(m_program.key("Return"));
    QVERIFY(m_program.waitText("comboBoxPosition", "3", 3000));
    QVERIFY(m_program.tap("btnSavePosition"));
    QVERIFY(m_program.tap("btnSavePosition_3"));
    QTRY_VERIFY_WITH_TIMEOUT(cameraCommands().contains("callpos 3"), 5000);
    QCOMPARE(cameraCommands(), (QStringList{"up", "ptzstop", "zoomin", "zoomstop", "setpos 3", "callpos 3"}));
    // The camera is back where preset 3 was stored, and other panels are told which preset shows.
    const QJsonObject camera = control().state("cameras").value("cameras").toArray().at(0).toObject();
    QCOMPARE(camera.value("tilt").toDouble(),
        camera.value("presets").toObject().value("3").toObject().value("tilt").toDouble());
    const QJsonObject shared = control().state("tools").value("camera_control").toObject();
    QCOMPARE(shared.value("callIndex").toInt(), 2);
    m_program.screenshot("journey-live-camera-" + m_language);
}

void TestJourneyLive::createLiveThenExtendIt()
{
    QVERIFY(control().clear("received"));
    QVERIFY(tapAt("btnLive", 0.5, 0.5));
    QVERIFY(m_program.waitVisible("KyCreateLiveDialog", true, 5000));
    // An empty name is refused.
    QVERIFY(tapAt("KyCreateLiveDialog/lineEdit", 0.5, 0.5));
    QVERIFY(m_program.key("ctrl+a"));
    QVERIFY(m_program.key("BackSpace"));
    QVERIFY(m_program.tap("KyCreateLiveDialog/btnCreate"));
    QVERIFY(m_program.waitText("KyCreateLiveDialog/label_4",
                m_language == "zh_CN" ? QStringLiteral("请输入直播名称") : QStringLiteral("please enter the live name"),
                3000)
        || m_program.isVisible("KyCreateLiveDialog"));
    QVERIFY(received("cloud", "http", "request").isEmpty());
    QVERIFY(m_program.type("KyCreateLiveDialog/lineEdit", "Optics"));
    // The error goes with the typed name.
    QVERIFY(m_program.waitText("KyCreateLiveDialog/label_4", QString(), 3000));
    m_program.screenshot("journey-live-create-" + m_language);
    QVERIFY(m_program.tap("KyCreateLiveDialog/btnCreate"));
    QVERIFY(
        control().waitFor("received", {{"to", "cloud"}, {"type", "http"}, {"cmd", "request"}}, 1, 5000).size() == 1);
    QVERIFY(control().waitFor("received", {{"to", "zududo"}, {"type", "live"}, {"cmd", "start"}}, 1, 8000).size() == 1);
    QTRY_COMPARE(control().state("zududo").value("live").toString(), QStringLiteral("start"));

    // The end question: 30 minutes more.
    QVERIFY(control().setState("studio", {{"ask", true}}));
    QVERIFY(m_program.waitVisible("KyPageLiveDurationDialog", true, 8000));
    m_program.screenshot("journey-live-extend-" + m_language);
    // Every word of the question in the screen's language.
    const QStringList chinese
        = KyJourney::unfinished(m_program, m_language).filter(QRegularExpression(QStringLiteral("^han ")));
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join('\n')));
    QVERIFY(m_program.tap("KyPageLiveDurationDialog/radio_10"));
    QVERIFY(m_program.tap("KyPageLiveDurationDialog/cancelBtn"));
    const QJsonArray delay
        = control().waitFor("received", {{"to", "cloud"}, {"type", "live"}, {"cmd", "delay"}}, 1, 5000);
    QCOMPARE(delay.size(), 1);
    const QJsonObject data
        = delay.at(0).toObject().value("message").toObject().value("data").toObject().value("data").toObject();
    QCOMPARE(data.value("duration").toInt(), 30);
    QVERIFY(m_program.waitVisible("KyPageLiveDurationDialog", false, 5000));
    // Stopped from the appliance, the button returns to its idle state.
    QVERIFY(control().command("zududo", {{"type", "live"}, {"cmd", "stop"}}));
    QTRY_COMPARE(control().state("zududo").value("live").toString(), QStringLiteral("stop"));
}

bool TestJourneyLive::showsStream(const QImage &screen, const QString &name, int stream)
{
    const QJsonObject w = m_program.find(name);
    const int h = w.value("h").toInt();
    const QRect r(w.value("x").toInt(), w.value("y").toInt() + h / 2, w.value("w").toInt(), h - h / 2);
    const QColor colour = QColor::fromRgba(StreamLook::colourOf(stream));
    return !screen.isNull() && !r.isEmpty() && LiveJourney::count(screen, r, colour, 60) * 2 > r.width() * r.height();
}

void TestJourneyLive::liveListStartsATappedLive()
{
    // From a page with no live running: the live of the step before ends first.
    QVERIFY(control().command("zududo", {{"type", "live"}, {"cmd", "stop"}}));
    QTRY_VERIFY_WITH_TIMEOUT(control().state("zududo").value("live").toString() == QLatin1String("stop"), 10000);
    // The live's start and end leave the pictures where the page lays them out: the programme
    // over the canvas, the first source in its tile.
    QImage screen;
    const bool pictures = QTest::qWaitFor(
        [&] {
            screen = QImage(m_program.screenshot("journey-live-ended-" + m_language, false));
            return showsStream(screen, "liveCanvas", 0) && showsStream(screen, "preview0", StreamLook::sourceStream(0));
        },
        10000);
    QVERIFY2(pictures, "the programme or the first source is not where the page lays it out");
    QVERIFY(control().clear("received"));
    QVERIFY(control().clear("sent"));
    QVERIFY(m_program.tap("btnLiveList"));
    QVERIFY(
        control().waitFor("received", {{"to", "cloud"}, {"type", "http"}, {"cmd", "request"}}, 1, 5000).size() == 1);
    QVERIFY(m_program.waitVisible("KyPageVKListWidget/listView", true, 8000));
    m_program.screenshot("journey-live-list-" + m_language);
    // A drag over the cards scrolls them and starts nothing.
    const QJsonObject days = m_program.find("KyPageVKListWidget/listWidget");
    const int dx = days.value("x").toInt() + 200;
    const int top = days.value("y").toInt();
    QStringList drag{"mousemove", "--sync", QString::number(dx), QString::number(top + 300), "mousedown", "1"};
    for (int step = 1; step <= 5; ++step)
        drag << "mousemove"
             << "--sync" << QString::number(dx) << QString::number(top + 300 - step * 30);
    drag << "mouseup"
         << "1";
    QCOMPARE(QProcess::execute("xdotool", drag), 0);
    QVERIFY(received("zududo", "live", "start").isEmpty());
    // Opened again, the list starts at its first day: the begin button of its first card lies
    // 466, 86 from the card's top left at design scale.
    QVERIFY(m_program.key("Escape"));
    QVERIFY(m_program.waitVisible("KyPageVKListWidget", false, 3000));
    QVERIFY(m_program.tap("btnLiveList"));
    QVERIFY(control().waitFor("sent", {{"from", "cloud"}, {"type", "http"}, {"cmd", "reply"}}, 2, 5000).size() == 2);
    // The days of the new answer replace those of the first, later in the event loop.
    QJsonObject list;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QJsonObject before = m_program.find("KyPageVKListWidget/listView");
            QTest::qWait(200);
            list = m_program.find("KyPageVKListWidget/listView");
            return list.value("visible").toBool() && list.value("y") == before.value("y");
        },
        8000));
    // A slow machine may still be laying the cards out: tap again where the button now lies
    // until one start arrives.
    bool started = false;
    for (int attempt = 0; attempt < 4 && !started; ++attempt) {
        list = m_program.find("KyPageVKListWidget/listView");
        const int x = list.value("x").toInt() + 466;
        const int y = list.value("y").toInt() + 86;
        QCOMPARE(
            QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"}),
            0);
        started = control().waitFor("received", {{"to", "zududo"}, {"type", "live"}, {"cmd", "start"}}, 1, 5000).size()
            == 1;
    }
    if (!started)
        m_program.screenshot("journey-live-list-missed-" + m_language);
    QVERIFY(started);
    QVERIFY(control().command("zududo", {{"type", "live"}, {"cmd", "stop"}}));
}

QTEST_GUILESS_MAIN(TestJourneyLive)
#include "tst_journey_live.moc"
