/*
 * Drives the room service of a simulated appliance through KyBridgeSocket and checks both the
 * signals the bridge raises and the state that the control channel reports. One appliance and one
 * bridge serve the whole run, so init() leaves the room and restores the join mode before each
 * case. Every case but joinModes() enters through joined(), which returns once the layout request
 * is in; spies made after it therefore do not count the join's own signals. setRoom() changes how
 * the service behaves or has it push messages, and roomState() reads back what the service holds.
 */
#include "KyJourney.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"

#include <QtTest>

// The simulated appliance's remote room, spoken to through the module's own bridge.
class TestClassroomRoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order they are declared: initTestCase() once, init() before
    // each case and each data row. The _data slots only supply rows.
    void initTestCase();
    void init();
    void joinAnswersWithRoomMembersAndVideos();
    void joinModes_data();
    void joinModes();
    void userStatusChangesTheRecord_data();
    void userStatusChangesTheRecord();
    void stageAndRemoval();
    void commandsAreSharedAndSynchronised();
    void leaveAndPushes();

private:
    // Goes round the bridge and asks the control channel at each call, so a lambda that polls it
    // can see the state change.
    QJsonObject roomState() { return m_appliance->control().state(QStringLiteral("room")); }
    bool setRoom(const QJsonObject &values) { return m_appliance->control().setState(QStringLiteral("room"), values); }
    // The payload of a join. The user record travels as JSON text inside the map, not as a nested
    // map, and carries the role as a string. Role 1 makes the user lecturer and puts it on stage;
    // with role 2, `lecturer` and `stage` are both false.
    static QVariantMap request(const QString &userId, int role)
    {
        const QJsonObject user{{"userId", userId}, {"role", QString::number(role)}, {"name", "Classroom A"},
            {"audio", true}, {"video", true}, {"muteAudio", false}, {"muteVideo", false}, {"stage", role == 1}};
        return {{"user", QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact))}, {"courseid", "S1001"},
            {"lecturer", role == 1}, {"coursestatus", 1}};
    }
    // Joins room `roomId` as `self` and waits for the delayed layout request.
    bool joined(const QString &roomId, int role = 1);

    // Owned here, while m_bridge below is a shared instance that this class does not delete.
    std::unique_ptr<KyJourney::Appliance> m_appliance;
    KyBridgeSocket *m_bridge = nullptr;
};

// The spy exists before the request goes out, so an early answer is not missed. wait() runs the
// event loop, so signals that come before the layout request are already in the caller's spies
// when this returns; joinAnswersWithRoomMembersAndVideos() relies on that and checks its counts
// without waiting again.
bool TestClassroomRoom::joined(const QString &roomId, int role)
{
    QSignalSpy layout(m_bridge, &KyBridgeSocket::updateVideoLayout);
    m_bridge->sendJoinRoomRQ(roomId, request("self-1", role));
    return layout.wait(5000);
}

void TestClassroomRoom::initTestCase()
{
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.32");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    // Host and port are set on the application object before the bridge is fetched and started, so
    // they are in place whichever of those steps reads them.
    QCoreApplication::instance()->setProperty("device_mqtt_host", m_appliance->address());
    QCoreApplication::instance()->setProperty("device_mqtt_port", 1883);
    m_bridge = KyBridgeSocket::getInstance();
    m_bridge->startClient("kyclient");
    // Until the bridge is subscribed: a join comes back.
    QSignalSpy joins(m_bridge, &KyBridgeSocket::joinRoomRS);
    // A join sent too early may get no answer, so each round sends a new one and gives it 300 ms,
    // which allows about 50 tries in the 15 s. The "warm-up" room this may leave behind is left
    // again by init().
    QVERIFY(KyTest::waitFor(
        [&] {
            m_bridge->sendJoinRoomRQ("warm-up", request("self-1", 1));
            return joins.wait(300);
        },
        15000));
}

// The leave is only sent here, not finished, so the empty room id has to be awaited before a case
// may join. The settings are restored last: joinModes() leaves "refuse" or "silent" behind, and
// `received` must be empty when the case starts, whatever the leave did.
void TestClassroomRoom::init()
{
    m_bridge->sendLeaveRoomRQ();
    QVERIFY(KyTest::waitFor([&] { return roomState().value("roomId").toString().isEmpty(); }));
    QVERIFY(setRoom({{"joinMode", "normal"}, {"received", QJsonArray{}}}));
}

void TestClassroomRoom::joinAnswersWithRoomMembersAndVideos()
{
    QSignalSpy joins(m_bridge, &KyBridgeSocket::joinRoomRS);
    QSignalSpy ready(m_bridge, &KyBridgeSocket::joinRoomReady);
    QSignalSpy users(m_bridge, &KyBridgeSocket::userList);
    QSignalSpy nums(m_bridge, &KyBridgeSocket::userNums);
    QSignalSpy videos(m_bridge, &KyBridgeSocket::videoList);
    QVERIFY(joined("S1001"));
    QCOMPARE(joins.size(), 1);
    // joinRoomRS carries the room id, a success flag, an error text and the room's map, in that
    // order; joinModes() reads the error text.
    QCOMPARE(joins.at(0).at(0).toString(), QStringLiteral("S1001"));
    QVERIFY(joins.at(0).at(1).toBool());
    const QVariantMap room = joins.at(0).at(3).toMap();
    QCOMPARE(room.value("courseid").toString(), QStringLiteral("S1001"));
    QVERIFY(room.contains("isOps"));
    QCOMPARE(ready.size(), 1);
    // This classroom and the two others of the lesson, each with its video.
    QCOMPARE(users.size(), 1);
    const QVariantList members = users.at(0).at(0).toList();
    QCOMPARE(members.size(), 3);
    QCOMPARE(members.at(0).toMap().value("userId").toString(), QStringLiteral("self-1"));
    // The role was sent as text. toInt() takes text or a number, so this fixes the value and not
    // its type.
    QCOMPARE(members.at(0).toMap().value("role").toInt(), 1);
    QCOMPARE(nums.at(0).at(0).toInt(), 3);
    QCOMPARE(videos.at(0).at(0).toList().size(), 3);
    // The flag is false in the answer to a join and true in the answer to a sync request, see
    // commandsAreSharedAndSynchronised().
    QCOMPARE(videos.at(0).at(1).toBool(), false);
}

void TestClassroomRoom::joinModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("refuse") << "refuse";
    QTest::newRow("silent") << "silent";
}

void TestClassroomRoom::joinModes()
{
    QFETCH(QString, mode);
    // The error text is set for both rows, but only "refuse" sends it back.
    QVERIFY(setRoom({{"joinMode", mode}, {"refuseError", "the room is full"}}));
    QSignalSpy joins(m_bridge, &KyBridgeSocket::joinRoomRS);
    QSignalSpy ready(m_bridge, &KyBridgeSocket::joinRoomReady);
    QSignalSpy left(m_bridge, &KyBridgeSocket::leaveRoomRS);
    m_bridge->sendJoinRoomRQ("S1002", request("self-1", 2));
    // The service answers in order: once the leave is answered, any join answer is in.
    m_bridge->sendLeaveRoomRQ();
    QTRY_COMPARE_WITH_TIMEOUT(left.size(), 1, 3000);
    if (mode == QLatin1String("refuse")) {
        QCOMPARE(joins.size(), 1);
        QCOMPARE(joins.at(0).at(1).toBool(), false);
        QCOMPARE(joins.at(0).at(2).toString(), QStringLiteral("the room is full"));
    } else {
        QCOMPARE(joins.size(), 0);
    }
    // However the join failed, the bridge must not call the room ready and the service must not
    // keep its id.
    QCOMPARE(ready.size(), 0);
    QVERIFY(roomState().value("roomId").toString().isEmpty());
}

// `enabled` is what the test sends; `key` and `value` are the field of the returned record to look
// at and what it must then hold. For this classroom false turns `audio` off, while for another one
// true turns `muteAudio` on, so the two senses are opposite.
void TestClassroomRoom::userStatusChangesTheRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("own microphone off") << 0 << "self-1"
                                        << "audio" << false << false;
    QTest::newRow("own camera off") << 1 << "self-1"
                                    << "video" << false << false;
    // For another classroom "enabled" sets the lecturer's mute.
    QTest::newRow("another muted") << 0 << "guest-2"
                                   << "muteAudio" << true << true;
    QTest::newRow("another's camera off") << 1 << "guest-3"
                                          << "muteVideo" << true << true;
    QTest::newRow("another unmuted") << 0 << "guest-2"
                                     << "muteAudio" << false << false;
}

void TestClassroomRoom::userStatusChangesTheRecord()
{
    QFETCH(int, type);
    QFETCH(QString, userId);
    QFETCH(QString, key);
    QFETCH(bool, value);
    QFETCH(bool, enabled);
    QVERIFY(joined("S1001"));
    QSignalSpy updates(m_bridge, &KyBridgeSocket::userUpdate);
    QSignalSpy videoUpdates(m_bridge, &KyBridgeSocket::videoUpdate);
    m_bridge->sendUpdateUserStatus(type, enabled, userId);
    QVERIFY(updates.wait(3000));
    const QVariantMap user = updates.at(0).at(0).toMap();
    // The whole record, which replaces the stored one.
    QCOMPARE(user.value("userId").toString(), userId);
    QCOMPARE(user.value(key).toBool(), value);
    // Fields that the request never mentioned have to come along, or replacing the stored record
    // would lose them.
    QVERIFY(user.contains("role") && user.contains("name") && user.contains("stage"));
    QTRY_COMPARE_WITH_TIMEOUT(videoUpdates.size(), 1, 3000);
    QCOMPARE(videoUpdates.at(0).at(0).toMap().value("userId").toString(), userId);
}

void TestClassroomRoom::stageAndRemoval()
{
    QVERIFY(setRoom({{"stageLimit", 3}}));
    // Role 2 joins off the stage, so this classroom has to ask for its place.
    QVERIFY(joined("S1001", 2));
    QSignalSpy stage(m_bridge, &KyBridgeSocket::sigUserStage);
    QSignalSpy added(m_bridge, &KyBridgeSocket::videoAdd);
    QSignalSpy tips(m_bridge, &KyBridgeSocket::msgTips);
    // Two guests on stage, a third place for this classroom, then the stage is full.
    m_bridge->sendUpdateUserStatus(2, true, "self-1");
    QVERIFY(stage.wait(3000));
    QCOMPARE(stage.at(0).at(0).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 3000);
    QCOMPARE(added.at(0).at(0).toMap().value("userId").toString(), QStringLiteral("self-1"));
    // Brings in a fourth member, off stage. With "guest-2", "guest-3" and "self-1" the limit of 3
    // is reached, so the request for "guest-4" must be turned down with tip -2.
    QVERIFY(setRoom({{"stageLimit", 3},
        {"push",
            QJsonObject{{"type", 102},
                {"data",
                    QJsonObject{{"userId", "guest-4"}, {"role", 2}, {"name", "Classroom 4"}, {"stage", false}}}}}}));
    m_bridge->sendUpdateUserStatus(2, true, "guest-4");
    QTRY_COMPARE_WITH_TIMEOUT(tips.size(), 1, 3000);
    QCOMPARE(tips.at(0).at(0).toInt(), -2);

    // Made only now, so that the count below belongs to the removal and not to the arrival of
    // "guest-4".
    QSignalSpy removed(m_bridge, &KyBridgeSocket::userRemove);
    QSignalSpy videoRemoved(m_bridge, &KyBridgeSocket::videoRemove);
    QSignalSpy nums(m_bridge, &KyBridgeSocket::userNums);
    m_bridge->sendUpdateUserStatus(4, true, "guest-2");
    // The new member count is the signal waited for; the two removals are then read without
    // another wait, so they must come before it.
    QTRY_COMPARE_WITH_TIMEOUT(nums.size(), 1, 3000);
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("guest-2"));
    QCOMPARE(videoRemoved.at(0).at(0).toString(), QStringLiteral("guest-2"));
    // Three after the join, one pushed in, one removed: 3 + 1 - 1 = 3.
    QCOMPARE(nums.at(0).at(0).toInt(), 3);
}

void TestClassroomRoom::commandsAreSharedAndSynchronised()
{
    QVERIFY(joined("S1001"));
    QSignalSpy commands(m_bridge, &KyBridgeSocket::commandRS);
    QSignalSpy seconds(m_bridge, &KyBridgeSocket::videoSecond);
    const QVariantMap layout{{"type", "layout"}, {"action", "2"}, {"data", "{\"roomid\":\"S1001\"}"}};
    m_bridge->sendCommandRQ("S1001", layout);
    m_bridge->sendCommandRQ("S1001", {{"type", "double"}, {"action", "start"}, {"data", "{}"}});
    m_bridge->sendHisiVideoUpdate({QVariantMap{{"x", 0}}});
    QVERIFY(KyTest::waitFor([&] { return roomState().value("last").toObject().contains("208"); }));
    // One snapshot, taken after entry 208 has shown up in `last`, serves both the layout command
    // and the sharer compared below.
    const QJsonObject state = roomState();
    QCOMPARE(
        state.value("commands").toObject().value("layout").toObject().value("action").toString(), QStringLiteral("2"));
    // The bridge drops its own commands when they come back; its own share is not announced.
    QCOMPARE(commands.size(), 0);
    QCOMPARE(seconds.size(), 0);
    QCOMPARE(state.value("sharer").toObject().value("userId").toString(), QStringLiteral("self-1"));

    // A second surface asks for the state: room, members, videos, then the commands.
    QSignalSpy joins(m_bridge, &KyBridgeSocket::joinRoomRS);
    QSignalSpy users(m_bridge, &KyBridgeSocket::userList);
    QSignalSpy videos(m_bridge, &KyBridgeSocket::videoList);
    m_bridge->sendSyncRequest();
    // The share is the signal waited for, and the checks after it read the other spies at once. If
    // the order of the answer changes, the signal to wait for here changes too.
    QVERIFY(KyTest::waitFor([&] { return seconds.size() == 1; }));
    QCOMPARE(joins.size(), 1);
    QCOMPARE(joins.at(0).at(0).toString(), QStringLiteral("S1001"));
    QCOMPARE(users.at(0).at(0).toList().size(), 3);
    QCOMPARE(videos.at(0).at(1).toBool(), true);
    QCOMPARE(seconds.at(0).at(1).toString(), QStringLiteral("self-1"));
    // Two commands were sent, but only the layout returns through commandRS. Unlike an echo, the
    // answer to a sync request does hand the bridge its own command.
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.at(0).at(1).toMap().value("type").toString(), QStringLiteral("layout"));
}

void TestClassroomRoom::leaveAndPushes()
{
    QVERIFY(joined("S1001"));
    QSignalSpy left(m_bridge, &KyBridgeSocket::leaveRoomRS);
    QSignalSpy commands(m_bridge, &KyBridgeSocket::commandRS);
    QSignalSpy seconds(m_bridge, &KyBridgeSocket::videoSecond);
    // Three pushes in one go: a share by "guest-2", a command, and an end of the room with code
    // -3. The end stands last, so once leaveRoomRS is in, the other two can be counted without
    // waiting.
    QVERIFY(setRoom({{"push",
        QJsonArray{QJsonObject{{"type", 209},
                       {"data", QJsonObject{{"type", 0}, {"userId", "guest-2"}, {"name", "Classroom 2"}}}},
            QJsonObject{{"type", 312},
                {"data", QJsonObject{{"data", QJsonObject{{"type", "max"}, {"action", "open"}, {"data", "{}"}}}}}},
            QJsonObject{{"type", 7}, {"data", QJsonObject{{"code", -3}}}}}}}));
    QTRY_COMPARE_WITH_TIMEOUT(left.size(), 1, 3000);
    QCOMPARE(left.at(0).at(0).toInt(), -3);
    QCOMPARE(seconds.size(), 1);
    QCOMPARE(commands.size(), 1);
    // The pushed command names no room; the id is that of the room joined.
    QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("S1001"));
    // A pushed share also changes the service's own record of who is sharing.
    QCOMPARE(roomState().value("sharer").toObject().value("userId").toString(), QStringLiteral("guest-2"));

    m_bridge->sendLeaveRoomEnd();
    m_bridge->sendLeaveRoomRQ();
    QTRY_COMPARE_WITH_TIMEOUT(left.size(), 2, 3000);
    // Entry 0 is the pushed end with -3; the leave that was asked for adds entry 1 with code 0.
    QCOMPARE(left.at(1).at(0).toInt(), 0);
    QVERIFY(roomState().value("roomId").toString().isEmpty());
    QCOMPARE(roomState().value("last").toObject().contains("8"), true);
}

QTEST_MAIN(TestClassroomRoom)
#include "tst_classroomroom.moc"
