#include "KyJourney.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

// The room's tool bar on the running program: recording and live through the appliance's
// main bus with the clocks following its status, and a second program on the same broker that
// shows what the first one chose.
class TestJourneyRoomToolBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void recordCountdownPauseResumeStop();
    void liveStartAndEnd();
    void twoProgramsShareTheRoomsChoices();
    void cleanupTestCase();

private:
    // Puts the appliance in a lesson whose room this classroom leads, and lets the program follow.
    void prepareRoom();
    bool enterRoom(KyJourney::Program &program);
    bool tapAt(KyJourney::Program &program, const QString &name, double fx, double fy);
    QJsonArray received(const char *to, const char *type, const char *cmd)
    {
        return m_room->control().received({{"to", to}, {"type", type}, {"cmd", cmd}});
    }
    QJsonArray waitReceived(const char *to, const char *type, const char *cmd, int count = 1, int timeoutMs = 8000)
    {
        return m_room->control().waitFor("received", {{"to", to}, {"type", type}, {"cmd", cmd}}, count, timeoutMs);
    }
    QString recordState() { return m_room->control().state("zududo").value("record").toString(); }
    // Room commands (311) the room service got, as "type/action".
    QStringList roomCommands();

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QJsonObject m_roomMap;
    QJsonArray m_users;
    QJsonArray m_videos;
};

void TestJourneyRoomToolBar::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.41");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    prepareRoom();
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(), qPrintable(m_program.output()));
    const bool entered = enterRoom(m_program);
    if (!entered) {
        m_program.screenshot("room-journey-failed-entry");
        for (const QFileInfo &f : QDir(m_program.folder() + "/logs").entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), KyJourney::binaryDir() + "/room-journey-" + f.fileName());
    }
    QVERIFY2(entered, "the room did not open; the program's log is copied beside the tests");
}

void TestJourneyRoomToolBar::cleanupTestCase()
{
    m_program.stop();
    if (m_room)
        m_room->stop();
}

void TestJourneyRoomToolBar::prepareRoom()
{
    const QJsonObject self{{"userId", "self-1"}, {"name", "Physics Lab 2"}, {"role", 1}, {"stage", true},
        {"audio", true}, {"video", true}, {"muteAudio", false}, {"muteVideo", false}, {"privilege", true}};
    const QJsonObject guest{{"userId", "guest-2"}, {"name", "Classroom 2"}, {"role", 2}, {"stage", true},
        {"audio", true}, {"video", true}, {"muteAudio", false}, {"muteVideo", false}, {"privilege", false}};
    m_roomMap = {{"roomid", "R1001"}, {"coursenumber", "200300400"}, {"roomname", "Physics"}, {"teachername", "Ms Lin"},
        {"begintime", QDateTime::currentMSecsSinceEpoch() - 600000},
        // A permanent room: no lesson end to watch while the tool bar is driven.
        {"isForever", true}, {"classroomName", "Physics Lab 2"}, {"lecturer", true}, {"isOps", false},
        {"coursestatus", 1}, {"interaction", false}, {"muteaudio", false}, {"autostage", false},
        {"pushstream", "rtmp://push.classroom.invalid/live/R1001"},
        {"lessondetail",
            QJsonObject{{"courseSectionId", "S1001"}, {"pushstream", "rtmp://push.classroom.invalid/live/R1001"}}},
        {"user", QString::fromUtf8(QJsonDocument(self).toJson(QJsonDocument::Compact))}};
    const auto video = [](const QJsonObject &u) {
        return QJsonObject{{"userId", u.value("userId")}, {"name", u.value("name")}, {"muteVideo", false},
            {"video", true}, {"role", u.value("role")}};
    };
    m_users = {self, guest};
    m_videos = {video(self), video(guest)};
    QVERIFY(m_room->control().setState("room",
        {{"roomId", "R1001"}, {"room", m_roomMap}, {"selfId", "self-1"}, {"users", m_users}, {"videos", m_videos}}));
}

bool TestJourneyRoomToolBar::enterRoom(KyJourney::Program &program)
{
    // From the remote-interaction page, the room answers a join of this classroom (as when
    // another surface of it joined): the program opens the room.
    if (!program.waitVisible("KyPageMain", true, 10000) || !program.tap("pbActivity")
        || !program.waitVisible("btnRemoteList", true, 5000))
        return false;
    const QJsonArray pushes{
        QJsonObject{{"type", 4},
            {"data", QJsonObject{{"roomId", "R1001"}, {"result", true}, {"error", ""}, {"data", m_roomMap}}}},
        QJsonObject{{"type", 105}, {"data", QJsonObject{{"data", m_users}}}},
        QJsonObject{{"type", 204}, {"data", QJsonObject{{"data", m_videos}}}}};
    if (!m_room->control().setState("room", {{"push", pushes}}))
        return false;
    return program.waitVisible("toolBar/liveButton", true, 15000)
        && program.waitText("toolBar/liveButton", "Start Live", 5000);
}

bool TestJourneyRoomToolBar::tapAt(KyJourney::Program &program, const QString &name, double fx, double fy)
{
    const QJsonObject w = program.find(name);
    if (!w.value("found").toBool() || !w.value("visible").toBool())
        return false;
    const int x = w.value("x").toInt() + int(w.value("w").toInt() * fx);
    const int y = w.value("y").toInt() + int(w.value("h").toInt() * fy);
    return QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"})
        == 0;
}

QStringList TestJourneyRoomToolBar::roomCommands()
{
    QStringList list;
    for (const QJsonValue &entry : m_room->control().state("room").value("received").toArray()) {
        const QJsonObject e = entry.toObject();
        if (e.value("type").toInt() != 311)
            continue;
        const QJsonObject command = e.value("data").toObject().value("data").toObject();
        list << command.value("type").toString() + "/" + command.value("action").toString();
    }
    return list;
}

void TestJourneyRoomToolBar::recordCountdownPauseResumeStop()
{
    const int starts = received("zududo", "record", "start").size();
    QVERIFY(m_program.tap("toolBar/recordButton"));
    // Three, two, one, zero: then the appliance is asked.
    QVERIFY(
        m_program.waitText("toolBar/recordButton", "3", 2000) || m_program.waitText("toolBar/recordButton", "2", 1000));
    QCOMPARE(received("zududo", "record", "start").size(), starts);
    QVERIFY(!m_program.screenshot("room-record-countdown").isEmpty());
    QCOMPARE(waitReceived("zududo", "record", "start", starts + 1).size(), starts + 1);
    QTRY_COMPARE_WITH_TIMEOUT(recordState(), QString("start"), 5000);
    // The clock follows the appliance's status.
    QVERIFY(m_program.waitText("toolBar/recordButton", "00:00:02", 6000));

    QVERIFY(tapAt(m_program, "toolBar/recordButton", 0.25, 0.5));
    QCOMPARE(waitReceived("zududo", "record", "pause").size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(recordState(), QString("pause"), 5000);
    const QString frozen = m_program.text("toolBar/recordButton");
    QTest::qWait(1500);
    QCOMPARE(m_program.text("toolBar/recordButton"), frozen);

    QVERIFY(tapAt(m_program, "toolBar/recordButton", 0.25, 0.5));
    QCOMPARE(waitReceived("zududo", "record", "unpause").size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(recordState(), QString("unpause"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_program.text("toolBar/recordButton") != frozen, 4000);

    // Stop asks first; cancelling keeps recording.
    QVERIFY(tapAt(m_program, "toolBar/recordButton", 0.75, 0.5));
    QVERIFY(m_program.waitVisible("toolBarEndDialog", true, 3000));
    QCOMPARE(m_program.text("toolBarEndDialog/label"), QString("End the recording?"));
    QVERIFY(!m_program.screenshot("room-record-stop-question").isEmpty());
    QVERIFY(m_program.tap("toolBarEndDialog/cancelButton"));
    QVERIFY(m_program.waitVisible("toolBarEndDialog", false, 3000));
    QCOMPARE(received("zududo", "record", "stop").size(), 0);
    QVERIFY(tapAt(m_program, "toolBar/recordButton", 0.75, 0.5));
    QVERIFY(m_program.waitVisible("toolBarEndDialog", true, 3000));
    QVERIFY(m_program.tap("toolBarEndDialog/okButton"));
    QCOMPARE(waitReceived("zududo", "record", "stop").size(), 1);
    // Saving, then idle again.
    QVERIFY(m_program.waitText("toolBar/recordButton", "Saving", 5000));
    QVERIFY(m_program.waitText("toolBar/recordButton", "Start Recording", 8000));
    QCOMPARE(recordState(), QString("stop"));
    QVERIFY(m_program.find("toolBar/recordButton").value("enabled").toBool());
}

void TestJourneyRoomToolBar::liveStartAndEnd()
{
    QVERIFY2(m_program.waitVisible("toolBar/liveButton", true, 5000),
        qPrintable(QJsonDocument(m_program.find("toolBar/liveButton")).toJson()));
    QVERIFY(tapAt(m_program, "toolBar/liveButton", 0.5, 0.4));
    const QJsonArray starts = waitReceived("zududo", "live", "start");
    QCOMPARE(starts.size(), 1);
    QVERIFY(QJsonDocument(starts.at(0).toObject()).toJson().contains("rtmp://push.classroom.invalid/live/R1001"));
    QVERIFY(m_program.waitText("toolBar/liveButton", "00:00:02", 8000));
    QVERIFY(!m_program.screenshot("room-live-running").isEmpty());

    QVERIFY(tapAt(m_program, "toolBar/liveButton", 0.5, 0.6));
    QVERIFY(m_program.waitVisible("toolBarEndDialog", true, 3000));
    QCOMPARE(m_program.text("toolBarEndDialog/label"), QString("End the live broadcast?"));
    QVERIFY(m_program.tap("toolBarEndDialog/okButton"));
    QCOMPARE(waitReceived("zududo", "live", "stop").size(), 1);
    QVERIFY(m_program.waitText("toolBar/liveButton", "Start Live", 8000));
}

void TestJourneyRoomToolBar::twoProgramsShareTheRoomsChoices()
{
    // The first program's window steps aside, so that the second one takes the taps; the first
    // is read and driven through its test port.
    QCOMPARE(QProcess::execute("xdotool", {"getactivewindow", "windowminimize"}), 0);
    KyJourney::Program second;
    QVERIFY2(second.start(), qPrintable(second.output()));
    // A second program beside the first starts slowly, and may go straight into the room.
    QVERIFY2(second.joinFirstDevice(60000, {QStringLiteral("pbLive"), QStringLiteral("toolBar/liveButton")}),
        qPrintable(second.output()));
    // The appliance shows the room: joining in mid-lesson, the newcomer asks the room for its
    // state and opens it by itself.
    const bool entered = second.waitVisible("toolBar/liveButton", true, 15000);
    if (!entered)
        second.screenshot("room-journey-second-failed");
    QVERIFY(entered);
    QVERIFY(second.waitText("toolBar/liveButton", "Start Live", 5000));
    // The room shows before the join's answer has brought its data, and its controls wait for
    // them. The data show the room's number before they enable the controls, so a mute button
    // that takes taps means a number already there.
    const bool muteFirst = second.find("toolBar/muteButton").value("enabled").toBool();
    const QString numberThen = second.text("roomIdValue");
    QVERIFY(!second.screenshot("room-two-programs-joining").isEmpty());
    if (muteFirst)
        QCOMPARE(numberThen, m_roomMap.value("coursenumber").toString());
    QVERIFY(second.waitText("roomIdValue", m_roomMap.value("coursenumber").toString(), 10000));
    QVERIFY(second.find("toolBar/muteButton").value("enabled").toBool());
    const QStringList before = roomCommands();

    // The newest window is on top: the choices are made there.
    QVERIFY(second.tap("toolBar/muteButton/iconButton"));
    QVERIFY(second.waitText("toolBar/muteButton/textButton", "Unmute", 3000));
    QVERIFY(m_program.waitText("toolBar/muteButton/textButton", "Unmute", 5000));
    QVERIFY(second.tap("toolBar/6/iconButton"));
    QVERIFY(second.tap("toolBar/layoutButton/iconButton"));
    QVERIFY(second.waitVisible("layout1", true, 3000));
    QVERIFY(second.tap("layout1"));
    QTRY_VERIFY_WITH_TIMEOUT(roomCommands().size() >= before.size() + 3, 5000);
    // One command for each choice, and no echo from either program afterwards.
    QTest::qWait(1500);
    QCOMPARE(roomCommands().mid(before.size()), (QStringList{"roomaudio/open", "asr/open", "layout/select"}));
    QVERIFY(!second.screenshot("room-two-programs-second").isEmpty());

    // Unmuting on the other program comes back the same way.
    QVERIFY(m_program.request({{"cmd", "click"}, {"name", "toolBar/muteButton/iconButton"}}).value("ok").toBool());
    QVERIFY(second.waitText("toolBar/muteButton/textButton", "Mute all", 5000));
    second.stop();
}

QTEST_MAIN(TestJourneyRoomToolBar)
#include "tst_journey_room_toolbar.moc"
