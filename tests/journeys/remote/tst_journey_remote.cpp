#include "KyJourney.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"

#include <QtTest>

// The way into the remote classroom on the running program: the activity page's course list and
// join page, the room window in the main window once the appliance confirms a join, and the way
// out through the room's own quit back to the activity page and home.
class TestJourneyRemote : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wayInAndOut();

private:
    QJsonObject roomState() { return m_room->control().state(QStringLiteral("room")); }
    int received(int type)
    {
        int count = 0;
        for (const QJsonValue &entry : roomState().value("received").toArray())
            count += entry.toObject().value("type").toInt() == type ? 1 : 0;
        return count;
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
};

void TestJourneyRemote::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.joinFirstDevice());
    QVERIFY(m_program.waitVisible("KyPageMain", true, 10000));
}

void TestJourneyRemote::wayInAndOut()
{
    QVERIFY(m_program.tap("pbActivity"));
    QVERIFY(m_program.waitVisible("btnRemoteList", true, 5000));

    // The course list, loaded from the platform through the appliance.
    QVERIFY(m_program.tap("btnRemoteList"));
    QVERIFY(m_program.waitVisible("courseListView", true, 5000));
    const auto listed = [&] {
        for (const QJsonValue &r : m_room->control().state("remote").value("requests").toArray())
            if (r.toObject().value("url").toString().endsWith("/get/remote/courseList"))
                return true;
        return false;
    };
    QVERIFY(KyTest::waitFor(listed, 10000));
    m_program.screenshot("journey-remote-course-list");
    // The join page over the activity page, and the way back. The first press outside the
    // list only closes it.
    QVERIFY(m_program.tap("btnRemoteJoin"));
    QVERIFY(m_program.waitVisible("courseListView", false, 5000));
    if (!m_program.waitVisible("remoteJoinPane", true, 1000)) {
        // The pointer is already there: the port's click.
        QVERIFY(m_program.request({{"cmd", "click"}, {"name", "btnRemoteJoin"}}).value("ok").toBool());
    }
    QVERIFY(m_program.waitVisible("remoteJoinPane", true, 5000));
    m_program.screenshot("journey-remote-join-page");
    QVERIFY(m_program.tap("btnRemoteJoinBack"));
    QVERIFY(m_program.waitVisible("remoteJoinPane", false, 5000));

    // Another surface of this classroom joins the lesson: the appliance's answer reaches every
    // surface, and this one opens the room in its main window.
    qApp->setProperty("device_mqtt_host", m_room->address());
    qApp->setProperty("device_mqtt_port", 1883);
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    bridge->startClient("journey");
    const QJsonObject self{{"userId", "self-1"}, {"name", "Classroom A"}, {"role", "1"}, {"stage", true},
        {"audio", true}, {"video", true}, {"muteAudio", false}, {"muteVideo", false}};
    const QVariantMap join{{"courseid", "S1001"}, {"roomname", "Physics"}, {"lecturer", true}, {"coursestatus", 1},
        {"isForever", true}, {"user", QString::fromUtf8(QJsonDocument(self).toJson(QJsonDocument::Compact))}};
    QSignalSpy answers(bridge, &KyBridgeSocket::joinRoomRS);
    QVERIFY(KyTest::waitFor(
        [&] {
            bridge->sendJoinRoomRQ("S1001", join);
            return answers.wait(500);
        },
        15000));
    QVERIFY(m_program.waitVisible("videoArea", true, 10000));
    QVERIFY(m_program.waitVisible("toolBar/quitButton", true, 5000));
    QVERIFY(!m_program.isVisible("btnRemoteList"));
    m_program.screenshot("journey-remote-room");

    // Leaving: the room's quit, confirmed, sends one leave request; the answer brings back the
    // activity page.
    QVERIFY(m_room->control().setState("room", {{"received", QJsonArray{}}}));
    QVERIFY(m_program.tap("toolBar/quitButton"));
    QVERIFY(m_program.waitVisible("toolBarEndDialog", true, 5000));
    QVERIFY(m_program.tap("toolBarEndDialog/okButton"));
    QVERIFY(m_program.waitVisible("btnRemoteList", true, 10000));
    QVERIFY(!m_program.isVisible("videoArea"));
    QCOMPARE(received(6), 1);
    QVERIFY(roomState().value("roomId").toString().isEmpty());
    QVERIFY(m_program.tap("btnBack"));
    QVERIFY(m_program.waitVisible("KyPageMain", true, 5000));
}

QTEST_MAIN(TestJourneyRemote)
#include "tst_journey_remote.moc"
