/*
 * Plays the answering side of the bridge by emitting its signals directly, then looks at three
 * places: the session's private state, the signals the host gets, and the commands that reach a
 * local broker. Signal effects are checked at once, while commands cross the network and have to
 * be waited for. The facade, the bridge, the token manager and the application properties live on
 * from test to test, so init() resets the session before each data row, and a test that switches
 * the broker host or full screen puts it back itself.
 */
#include "BusinessLogic/KyCourseEndDialog.h"
#include "BusinessLogic/KyExtendCourseObject.h"
#include "CTokenManager.h"
#include "KyBaseStyleWidget.h"
#include "KyGuiLib.h"
#include "KyGuiLibPrivate.h"
#include "KyMessageDialog.h"
#include "KyRoomMainWidget.h"
#include "KyRoomModel.h"
#include "KyTestBroker.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"
#include "mqtt/KyMqttConnection.h"

#include <QPushButton>
#include <QtTest>

namespace {
const QString Topic = QStringLiteral("/ky/remote/ipc");
}

// The module facade and its room session, driven through the bridge's signals; what it sends
// is read by a second client on the broker.
class TestKyGuiLib : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void failedJoinChangesNothing();
    void lessonDetailOfTheRoom_data();
    void lessonDetailOfTheRoom();
    void courseIdLosesVideoSuffix();
    void leaveEmptiesTheLessonAndTellsTheHost();
    void lessonOverCountsDownAndLeavesOnce();
    void anotherApplianceDropsTheRoomQuietly_data();
    void anotherApplianceDropsTheRoomQuietly();
    void courseEndWatcher_data();
    void courseEndWatcher();
    void fullScreenOverlay();
    void fullScreenBeforeTheAreaIsReported();
    void ownMicrophoneFollowsUserUpdates();
    void courseKeepAliveIsReadyButUnstarted();
    void smallSlots();

private:
    // Gives the tests the session behind the facade, so that they can call its timer slots by hand
    // instead of waiting for real time to pass.
    KyGuiLibPrivate *d() const { return m_lib->d(); }
    // The cast gives null if the session's watcher is missing or of another type, so
    // courseEndWatcher() checks it before use.
    KyExtendCourseObject *watcher() const { return qobject_cast<KyExtendCourseObject *>(d()->watcher()); }
    // Builds a join answer for a lesson that begins now with a duration of 45. With the default
    // status 1, isOps false and permanent false, the lecturer flag alone decides whether the
    // session watches for the end of the course.
    static QVariantMap lesson(bool lecturer, int status = 1, bool isOps = false, bool permanent = false)
    {
        return {{"lecturer", lecturer}, {"coursestatus", status}, {"isOps", isOps}, {"isForever", permanent},
            {"begintime", QDateTime::currentMSecsSinceEpoch()}, {"duration", 45}};
    }
    // Emits the bridge's answer for a successful join without sending a request first. The callers
    // check the session right after it, with no wait.
    void join(const QString &roomId, const QVariantMap &room = {})
    {
        Q_EMIT KyBridgeSocket::getInstance()->joinRoomRS(roomId, true, QString(), room);
    }
    // Bridge commands seen on the topic since the last clear, by number.
    QStringList sent() const { return m_sent; }
    // Until a command the bridge sends after this point comes back: the bridge is connected.
    bool bridgeUp();

    // Members are destroyed in reverse order, so the facade goes first and the broker it talks to
    // goes last.
    KyTestBroker m_broker;
    KyMqttConnection m_peer;
    // Holds command numbers as text, repeats included, so a test can count them. Both init() and
    // bridgeUp() empty it.
    QStringList m_sent;
    QHash<QString, QJsonObject> m_payloads; // the last of each command number
    // Built late, in initTestCase(), because the broker's port is not known until the broker has
    // started.
    std::unique_ptr<KyGuiLib> m_lib;
};

// Sends a harmless command again and again, for up to 15 seconds, giving each try 300 ms to come
// back as number 205. Each try empties m_sent first, so a stale 205 cannot pass for a new one;
// commands recorded before the call are lost with it.
bool TestKyGuiLib::bridgeUp()
{
    return KyTest::waitFor(
        [&] {
            m_sent.clear();
            KyBridgeSocket::getInstance()->sendVideoClear();
            return KyTest::waitFor([&] { return m_sent.contains("205"); }, 300);
        },
        15000);
}

void TestKyGuiLib::initTestCase()
{
    // The order of these steps matters: the broker's port goes into the properties before the
    // facade is built, and the second client is subscribed before the bridge's first command,
    // which it would otherwise miss.
    QVERIFY(m_broker.start());
    qApp->setProperty("device_mqtt_host", "127.0.0.1");
    qApp->setProperty("device_mqtt_port", m_broker.port());
    connect(&m_peer, &KyMqttConnection::messageReceived, this, [this](const QString &topic, const QByteArray &payload) {
        if (topic == Topic) {
            // The envelope's data member is itself JSON written as a string, so it takes a second
            // parse. Number and payload are stored in the same call, so a test that sees the
            // number in m_sent can read m_payloads straight away.
            const QJsonObject envelope = QJsonDocument::fromJson(payload).object();
            m_sent.append(envelope.value("type").toString());
            m_payloads.insert(envelope.value("type").toString(),
                QJsonDocument::fromJson(envelope.value("data").toString().toUtf8()).object());
        }
    });
    KyMqttConnection::Options options;
    options.host = QStringLiteral("127.0.0.1");
    options.port = m_broker.port();
    m_peer.connectToHost(options);
    QVERIFY(KyTest::waitFor([&] { return m_peer.state() == KyMqttConnection::Connected; }));
    QVERIFY(m_peer.subscribe(Topic, 1));
    m_lib = std::make_unique<KyGuiLib>();
    QVERIFY(bridgeUp());
}

// Runs before each data row too. The countdown is stopped before the leave, and the room id is
// cleared by hand so that the next join counts as the first one; the rows of
// lessonDetailOfTheRoom() without a first room depend on that.
void TestKyGuiLib::init()
{
    // Out of any room, as at start.
    d()->quitTimer.stop();
    Q_EMIT KyBridgeSocket::getInstance()->leaveRoomRS(0);
    d()->currentRoomId.clear();
    CTokenManager::getInstance()->lessonDetail.clear();
    m_sent.clear();
}

void TestKyGuiLib::failedJoinChangesNothing()
{
    // This answer has no lecturer flag, so the session starts as a listener. The refused answer
    // for R2 claims lecturer, which would show up below if any of it were taken over.
    join("R1", {{"lessondetail", QVariantMap{{"courseName", "Physics"}}}});
    QSignalSpy results(m_lib.get(), qOverload<bool, QString, QVariantMap>(&KyGuiLib::joinRemoteRoomResult));
    Q_EMIT KyBridgeSocket::getInstance()->joinRoomRS("R2", false, "room is full", {{"lecturer", true}});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(0).toBool(), false);
    QCOMPARE(results.at(0).at(1).toString(), QStringLiteral("room is full"));
    // The host gets an empty map with the refusal, although the answer carried a lecturer flag.
    QVERIFY(results.at(0).at(2).toMap().isEmpty());
    QCOMPARE(d()->currentRoomId, QStringLiteral("R1"));
    QVERIFY(d()->inRoom);
    QVERIFY(!d()->lecturer);
}

// Covers which lesson detail wins, the stored one or the answer's. The answer's is taken when
// nothing is stored, or when the room changes and the answer has one. With A stored for R1, an
// answer B for R1 leaves A, an answer B for R2 gives B, and an empty answer for R2 leaves A.
void TestKyGuiLib::lessonDetailOfTheRoom_data()
{
    QTest::addColumn<QString>("firstRoom");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QVariantMap>("answered");
    QTest::addColumn<QString>("reported");
    const QVariantMap a{{"courseName", "A"}};
    const QVariantMap b{{"courseName", "B"}};
    QTest::newRow("nothing stored: the answer's") << "" << QVariantMap() << "R1" << a << "A";
    QTest::newRow("the course pages' stays") << "" << b << "R1" << a << "B";
    QTest::newRow("same room again: kept") << "R1" << a << "R1" << b << "A";
    QTest::newRow("another room: the answer's") << "R1" << a << "R2" << b << "B";
    QTest::newRow("another room without one: kept") << "R1" << a << "R2" << QVariantMap() << "A";
}

void TestKyGuiLib::lessonDetailOfTheRoom()
{
    QFETCH(QString, firstRoom);
    QFETCH(QVariantMap, stored);
    QFETCH(QString, room);
    QFETCH(QVariantMap, answered);
    QFETCH(QString, reported);
    if (!firstRoom.isEmpty())
        join(firstRoom);
    // Written after the first join, so the row's value stands whatever that join did to the store.
    CTokenManager::getInstance()->lessonDetail = stored;
    QSignalSpy results(m_lib.get(), qOverload<bool, QString, QVariantMap>(&KyGuiLib::joinRemoteRoomResult));
    join(room, {{"lessondetail", answered}});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.at(0).at(2).toMap().value("courseName").toString(), reported);
    // The detail reported to the host and the one left in the store must be the same.
    QCOMPARE(CTokenManager::getInstance()->lessonDetail.value("courseName").toString(), reported);
}

// Both suffixes go, not just the last one: S12_video_video gives course S12. The room id keeps its
// full form.
void TestKyGuiLib::courseIdLosesVideoSuffix()
{
    join("S12_video_video");
    QCOMPARE(d()->currentCourseId, QStringLiteral("S12"));
    QCOMPARE(d()->currentRoomId, QStringLiteral("S12_video_video"));
}

void TestKyGuiLib::leaveEmptiesTheLessonAndTellsTheHost()
{
    join("R1", {{"lessondetail", QVariantMap{{"courseName", "A"}, {"coursePassword", "8907"}}}});
    QVERIFY(d()->inRoom);
    QSignalSpy left(m_lib.get(), &KyGuiLib::leaveRemoteRoom);
    Q_EMIT KyBridgeSocket::getInstance()->leaveRoomRS(0);
    QCOMPARE(left.size(), 1);
    QVERIFY(!d()->inRoom);
    QVERIFY(CTokenManager::getInstance()->lessonDetail.isEmpty());
}

// Code -3 opens a dialog with a countdown instead of leaving at once. The slot is called by hand:
// after 29 ticks of 30 the button shows 1s, and the thirtieth stops the timer and sends the leave
// request, number 6.
void TestKyGuiLib::lessonOverCountsDownAndLeavesOnce()
{
    join("R1");
    QSignalSpy left(m_lib.get(), &KyGuiLib::leaveRemoteRoom);
    Q_EMIT KyBridgeSocket::getInstance()->leaveRoomRS(-3);
    QVERIFY(d()->quitDialog);
    QPushButton *quit = d()->quitDialog->form().cancelButton;
    QCOMPARE(quit->text(), QStringLiteral("Quit(30s)"));
    for (int i = 0; i < 29; ++i)
        d()->slotQuitCourseTimeout();
    QCOMPARE(quit->text(), QStringLiteral("Quit(1s)"));
    // The room's own quit during the countdown changes nothing.
    d()->leaveRoom();
    QCOMPARE(left.size(), 0);
    QVERIFY(d()->inRoom);
    d()->slotQuitCourseTimeout();
    QVERIFY(!d()->quitTimer.isActive());
    QTRY_VERIFY(m_sent.contains("6"));
    QCOMPARE(m_sent.count("6"), 1);
    // The host is told to leave when the answer to the request arrives. Nobody on this broker
    // answers, so the signal stays out.
    QCOMPARE(left.size(), 0);
}

void TestKyGuiLib::anotherApplianceDropsTheRoomQuietly_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("same broker") << "127.0.0.1" << false;
    // The same broker under another name: what the bridge sends still reaches this test.
    QTest::newRow("another appliance") << "localhost" << true;
}

void TestKyGuiLib::anotherApplianceDropsTheRoomQuietly()
{
    QFETCH(QString, host);
    QFETCH(bool, dropped);
    join("R1", {{"lessondetail", QVariantMap{{"courseName", "A"}}}});
    // Starts the countdown, so that the switch has a running timer and an open dialog to clear
    // away besides the room itself.
    Q_EMIT KyBridgeSocket::getInstance()->leaveRoomRS(-3);
    QVERIFY(d()->quitTimer.isActive());
    QSignalSpy left(m_lib.get(), &KyGuiLib::leaveRemoteRoom);
    qApp->setProperty("device_mqtt_host", host);
    m_lib->changeMqtt();
    QVERIFY(bridgeUp());
    QCOMPARE(d()->inRoom, !dropped);
    QCOMPARE(d()->quitTimer.isActive(), !dropped);
    QCOMPARE(d()->currentRoomId.isEmpty(), dropped);
    QCOMPARE(CTokenManager::getInstance()->lessonDetail.isEmpty(), dropped);
    // Polled, since the dialog may go only once events have run.
    QTRY_COMPARE(bool(d()->quitDialog), !dropped);
    // Nothing is said to either appliance, and the host is not sent back to its page.
    QVERIFY(!m_sent.contains("6") && !m_sent.contains("8"));
    QCOMPARE(left.size(), 0);
    // Goes back to the first host name, which the following tests expect, and waits until the
    // bridge works there.
    qApp->setProperty("device_mqtt_host", "127.0.0.1");
    m_lib->changeMqtt();
    QVERIFY(bridgeUp());
}

// The watcher runs for a lecturer in a lesson of status 1 that is neither an operations nor a
// permanent one; each of the next rows breaks one of these conditions.
void TestKyGuiLib::courseEndWatcher_data()
{
    QTest::addColumn<QVariantMap>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("watching");
    QTest::newRow("lecturer") << lesson(true) << "" << true;
    QTest::newRow("lecturer, lesson status 2") << lesson(true, 2) << "" << false;
    QTest::newRow("lecturer, operations") << lesson(true, 1, true) << "" << false;
    QTest::newRow("lecturer, permanent room") << lesson(true, 1, false, true) << "" << false;
    QTest::newRow("listener") << lesson(false) << "" << false;
    // A former lecturer's watcher must not end the room it now listens in.
    QTest::newRow("lecturer, then a listener elsewhere") << lesson(true) << "listen elsewhere" << false;
    // The second answer for R1 says listener, yet the watcher goes on: joining the same room again
    // does not stop it.
    QTest::newRow("lecturer, then the same room again") << lesson(true) << "same room" << true;
    QTest::newRow("lecturer, then left") << lesson(true) << "leave" << false;
    QTest::newRow("lecturer, then another appliance") << lesson(true) << "appliance" << false;
}

void TestKyGuiLib::courseEndWatcher()
{
    QFETCH(QVariantMap, first);
    QFETCH(QString, then);
    QFETCH(bool, watching);
    QVERIFY(watcher());
    join("R1", first);
    if (then == QLatin1String("listen elsewhere"))
        join("R2", lesson(false));
    else if (then == QLatin1String("same room"))
        join("R1", lesson(false));
    else if (then == QLatin1String("leave"))
        Q_EMIT KyBridgeSocket::getInstance()->leaveRoomRS(0);
    if (then == QLatin1String("appliance")) {
        qApp->setProperty("device_mqtt_host", "localhost");
        m_lib->changeMqtt();
        QVERIFY(bridgeUp());
        qApp->setProperty("device_mqtt_host", "127.0.0.1");
        m_lib->changeMqtt();
        QVERIFY(bridgeUp());
    }
    QCOMPARE(watcher()->isWatching(), watching);
    // Rows that end with a running watcher must not pass it on to the next row.
    watcher()->stop();
}

void TestKyGuiLib::fullScreenOverlay()
{
    QWidget host;
    host.resize(960, 540);
    host.show();
    m_lib->initRemote(&host);
    QVERIFY(d()->m_pWidgetFullScreen);
    QSignalSpy full(m_lib.get(), &KyGuiLib::fullScreenChanged);
    // Leaving full screen without the overlay shown says nothing.
    d()->exitFullScreen();
    QCOMPARE(full.size(), 0);
    d()->onRoomFullScreen(true, {});
    QVERIFY(d()->m_pWidgetFullScreen->isVisibleTo(&host));
    QCOMPARE(d()->m_pWidgetFullScreen->geometry(), QRect(0, 0, 960, 540));
    d()->exitFullScreen();
    // The host learns it, and the room's own report of leaving full screen says the same.
    QVERIFY(!full.isEmpty());
    // The number of reports is left open; what counts is that there is at least one and that none
    // says full screen.
    for (const QList<QVariant> &report : std::as_const(full))
        QCOMPARE(report.at(0).toBool(), false);
    QVERIFY(!d()->m_pWidgetFullScreen->isVisibleTo(&host));
    // The host is a local widget, so the facade has to let go of it before it is destroyed.
    m_lib->initRemote(nullptr);
}

void TestKyGuiLib::fullScreenBeforeTheAreaIsReported()
{
    // Once the room window has laid itself out the host learns where its area lies; a room put
    // in full screen before that keeps the whole screen.
    for (const bool full : {false, true}) {
        QSignalSpy reports(m_lib.get(), &KyGuiLib::fullScreenChanged);
        join("S1001");
        if (full)
            KyRoomMainWidget::getInstance()->setFullScreen(true, true);
        bool later = false;
        // Proving that no report comes means waiting out the whole delay, here three times over.
        // The event loop runs meanwhile, so a due report would be delivered.
        QTimer::singleShot(3 * KyGuiLibPrivate::VideoAreaDelayMs, this, [&] { later = true; });
        QVERIFY(KyTest::waitFor([&] { return later; }));
        bool normalReported = false;
        for (const QList<QVariant> &report : std::as_const(reports))
            normalReported = normalReported || !report.at(0).toBool();
        QCOMPARE(normalReported, !full);
        // Undoes full screen and leaves the room, so that the second pass starts like the first.
        KyRoomMainWidget::getInstance()->setFullScreen(false, true);
        Q_EMIT KyBridgeSocket::getInstance()->leaveRoomRS(0);
    }
}

void TestKyGuiLib::ownMicrophoneFollowsUserUpdates()
{
    KyRoomModel::getInstance()->setCurrentUserInfo({{"userId", "me"}, {"role", 2}});
    // Set before the spy exists, so that a signal from this call is not counted.
    m_lib->setMicEnabled(true);
    QSignalSpy mic(m_lib.get(), &KyGuiLib::micEnableChanged);
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    Q_EMIT bridge->userUpdate({{"userId", "other"}, {"audio", false}});
    QCOMPARE(mic.size(), 0);
    QVERIFY(d()->micEnabled);
    // The microphone is on when audio is true and muteAudio is false. This update therefore turns
    // it off, and sending it twice must give one signal, as the second changes nothing.
    const QVariantMap muted{{"userId", "me"}, {"audio", true}, {"muteAudio", true}};
    Q_EMIT bridge->userUpdate(muted);
    Q_EMIT bridge->userUpdate(muted);
    QCOMPARE(mic.size(), 1);
    QCOMPARE(mic.at(0).at(0).toBool(), false);
    Q_EMIT bridge->userUpdate({{"userId", "me"}, {"audio", true}, {"muteAudio", false}});
    QCOMPARE(mic.size(), 2);
    QCOMPARE(mic.at(1).at(0).toBool(), true);
}

void TestKyGuiLib::courseKeepAliveIsReadyButUnstarted()
{
    qApp->setProperty("api_token_device", "device-token");
    qApp->setProperty("api_tenantid", "tenant-1");
    // Joining as lecturer does not start the timer, so the request below comes from the direct
    // call alone. Its section id is S7, the room id without its suffix.
    join("S7_video", {{"lecturer", true}});
    QVERIFY(!d()->courseFlushTimer.isActive());
    d()->flushCourse();
    QTRY_VERIFY(m_sent.contains("319"));
    const QJsonObject request = m_payloads.value("319");
    QVERIFY(request.value("url").toString().endsWith("/app/sgkt/deliver/class/flush/course"));
    QCOMPARE(request.value("body").toObject().value("courseSectionId").toString(), QStringLiteral("S7"));
    QCOMPARE(request.value("body").toObject().value("courseSourceType").toInt(), 4);
    // A successful join-course answer would start it; leaving stops it.
    d()->slotSetJoinCourse(true, {}, {});
    QVERIFY(d()->courseFlushTimer.isActive());
    QCOMPARE(d()->courseFlushTimer.interval(), KyGuiLibPrivate::FlushIntervalMs);
    QVERIFY(!d()->courseFlushTimer.isSingleShot());
    Q_EMIT KyBridgeSocket::getInstance()->leaveRoomRS(0);
    QVERIFY(!d()->courseFlushTimer.isActive());
}

void TestKyGuiLib::smallSlots()
{
    QVERIFY(m_lib->isLogin());
    // Two calls must give the same result.
    QCOMPARE(m_lib->joinInteract(), m_lib->joinInteract());
    QSignalSpy version(CTokenManager::getInstance(), &CTokenManager::deviceVersionChanged);
    // The stored version differs from the argument: type 2 is kept, and announced, as 1. In the
    // same way video type 2 below is stored as 0.
    m_lib->setDeviceType(2);
    QCOMPARE(CTokenManager::getInstance()->deviceVersion, 1);
    QCOMPARE(version.size(), 1);
    QCOMPARE(version.at(0).at(0).toInt(), 1);
    m_lib->setDirectorSetting(true, 2);
    QCOMPARE(d()->directorSettings.value("videoType").toInt(), 0);
    QCOMPARE(d()->directorSettings.value("compound").toBool(), true);
    m_lib->syncRemoteRoom();
    QTRY_VERIFY(m_sent.contains("313"));
}

QTEST_MAIN(TestKyGuiLib)
#include "tst_kyguilib.moc"
