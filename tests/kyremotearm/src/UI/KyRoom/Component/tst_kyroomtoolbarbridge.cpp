// The tool bar against the room service's end of the bridge: what another classroom chooses
// shows here, and what is chosen here goes out once.
#include "../KyRoomTestPeer.h"
#include "Component/KyToolBar.h"
#include "ToolBar/KyBroadcastPopWidget.h"
#include "ToolBar/KyLayoutPopWidget.h"
#include "ToolBar/KyToolButton.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QTest>

Q_DECLARE_METATYPE(Tool_Button_Type)

namespace {
// Wraps a command the way it crosses the bridge: the inner data is a JSON string inside the outer
// object. The data is taken by value, so adding the room id leaves the caller's object alone.
QJsonObject roomCommand(const char *type, const char *action, QJsonObject data = {})
{
    data.insert("roomid", "r1");
    return {{"type", type}, {"action", action}, {"data", QString(QJsonDocument(data).toJson(QJsonDocument::Compact))}};
}
} // namespace

// The cases share one peer, one window and one bar, and they run in declared order, so each finds
// the state the earlier ones left. Counts of sent messages are therefore compared with a count
// taken at the start.
class TestKyRoomToolBarBridge : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void anotherClassroomsChoicesShowHere();
    void directorChoiceGoesOutOnce();
    void directorChoiceWithoutARoomStaysHere();
    void stageAndOwnUpdatesFromTheRoom();
    void confirmedEndLeavesASecondLater();

private:
    KyRoomTestPeer m_peer;
    QWidget m_window;
    // Belongs to m_window, which is declared after m_peer and so is destroyed before it, taking
    // the bar along.
    KyToolBar *m_bar = nullptr;
};

void TestKyRoomToolBarBridge::initTestCase()
{
    qRegisterMetaType<Tool_Button_Type>();
    // The peer has to be up before the bar is used. If this check fails, Qt Test skips all the
    // cases.
    QVERIFY(m_peer.start());
    m_window.resize(1900, 1000);
    m_bar = new KyToolBar(&m_window);
    m_bar->setGeometry(0, 840, 1900, 160);
    // The user joins as a member off stage, so the double stream button starts disabled, which the
    // stage case relies on.
    m_bar->setRoomData("r1",
        {{"user", R"({"role":2,"userId":"me","stage":false})"},
            {"directorSource", QVariantMap{{"0", "a"}, {"1", "b"}, {"2", "c"}, {"3", "d"}, {"4", "e"}, {"5", "f"}}}});
    m_window.show();
}

void TestKyRoomToolBarBridge::anotherClassroomsChoicesShowHere()
{
    QSignalSpy layouts(m_bar, &KyToolBar::sigLayoutChecked);
    QSignalSpy clicks(m_bar, &KyToolBar::sigToolButtonClick);
    m_peer.send(312,
        {{"roomId", "r1"}, {"sender", "{another-program}"}, {"data", roomCommand("layout", "select", {{"type", 1}})}});
    m_peer.send(312, {{"roomId", "r1"}, {"sender", "{another-program}"}, {"data", roomCommand("roomaudio", "open")}});
    m_peer.send(312, {{"roomId", "r1"}, {"sender", "{another-program}"}, {"data", roomCommand("asr", "open")}});
    // Another room's command and this program's own echo change nothing.
    m_peer.send(312, {{"roomId", "r9"}, {"sender", "{another-program}"}, {"data", roomCommand("asr", "close")}});
    m_peer.send(312,
        {{"roomId", "r1"}, {"sender", KyBridgeSocket::getInstance()->instanceUuid()},
            {"data", roomCommand("asr", "close")}});
    // Two clicks are expected, mute and asr. The layout choice has its own signal and was sent
    // before them.
    QTRY_COMPARE(clicks.count(), 2);
    QCOMPARE(layouts.count(), 1);
    QCOMPARE(layouts.at(0), (QVariantList{1, false, true}));
    QCOMPARE(m_bar->layoutPopup()->checkedId(), 0);
    QVERIFY(m_bar->form().muteButton->isChecked());
    QCOMPARE(m_bar->form().muteButton->text(), QString("unmute"));
    QVERIFY(m_bar->form().asrButton->isChecked());
    for (const QList<QVariant> &click : clicks)
        QCOMPARE(click.at(2).toBool(), false);
    // That something did not arrive can only be checked once the traffic under way is through. The
    // asr button is read again afterwards, because the two ignored close commands were sent last.
    QVERIFY(m_peer.settle());
    QCOMPARE(m_peer.count(311), 0); // nothing echoed back to the room
    QVERIFY(m_bar->form().asrButton->isChecked());
}

void TestKyRoomToolBarBridge::directorChoiceGoesOutOnce()
{
    // Message 311 carries commands out to the room and 312 brings them in, so only 311 is counted
    // here.
    const int before = m_peer.count(311);
    m_bar->broadcastPopup()->modeGroup()->button(3)->click();
    const QJsonObject sent = m_peer.waitFor(311, before + 1);
    QCOMPARE(sent.value("roomId").toString(), QString("r1"));
    const QJsonObject command = sent.value("data").toObject();
    QCOMPARE(command.value("type").toString(), QString("director"));
    QCOMPARE(command.value("action").toString(), QString("change"));
    // The data is compared as text. QJsonObject keeps its keys sorted, which makes the order in
    // the expected string fixed.
    QCOMPARE(
        command.value("data").toString(), QString(R"({"autoType":3,"compound":false,"roomid":"r1","videoType":0})"));
    QVERIFY(m_peer.settle());
    QCOMPARE(m_peer.count(311), before + 1);
}

void TestKyRoomToolBarBridge::directorChoiceWithoutARoomStaysHere()
{
    QWidget window;
    KyToolBar bar(&window);
    QSignalSpy director(&bar, &KyToolBar::directorChanged);
    const int before = m_peer.count(311);
    // The warning is required as well as silenced: Qt Test fails the case if this exact message
    // does not appear.
    QTest::ignoreMessage(QtWarningMsg, "room tool bar: no room yet, the director command is dropped");
    bar.broadcastPopup()->modeGroup()->button(3)->click();
    // The choice is still reported inside the program; only the command to the room is left out.
    QCOMPARE(director.count(), 1);
    QVERIFY(m_peer.settle());
    QCOMPARE(m_peer.count(311), before);
}

void TestKyRoomToolBarBridge::stageAndOwnUpdatesFromTheRoom()
{
    QVERIFY(!m_bar->form().doubleButton->isEnabled());
    // Message 110 reports the own user's place on the stage, and 104 a user's whole state.
    m_peer.send(110, {{"stage", true}});
    QTRY_VERIFY(m_bar->form().doubleButton->isEnabled());
    QSignalSpy toasts(m_bar, &KyToolBar::sigShowToast);
    // The first update sets the unmuted state to compare with; the second changes the microphone
    // and gives the one toast.
    m_peer.send(104, {{"userId", "me"}, {"stage", true}, {"muteAudio", false}, {"muteVideo", false}});
    m_peer.send(104, {{"userId", "me"}, {"stage", true}, {"muteAudio", true}, {"muteVideo", false}});
    QTRY_COMPARE(toasts.count(), 1);
    m_peer.send(110, {{"stage", false}});
    QTRY_VERIFY(!m_bar->form().doubleButton->isEnabled());
}

void TestKyRoomToolBarBridge::confirmedEndLeavesASecondLater()
{
    const int before = m_peer.count(6);
    QSignalSpy quit(m_bar, &KyToolBar::sigQuitRoom);
    QElapsedTimer clock;
    m_bar->slotQuit();
    clock.start();
    m_bar->endDialog()->accept();
    // The signal comes at once, while the leave request, message 6, follows about a second later.
    QCOMPARE(quit.count(), 1);
    QVERIFY(m_peer.settle());
    // Not at once (when the broker answered quickly enough to tell).
    if (clock.elapsed() < 900)
        QCOMPARE(m_peer.count(6), before);
    // The leave request carries no data: count it.
    QTRY_COMPARE_WITH_TIMEOUT(m_peer.count(6), before + 1, 5000);
    // The bound is 950 ms and not 1000 because Qt's coarse timers may fire up to 5% early: 1000 -
    // 50 = 950.
    QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(m_peer.settle());
    // Checked again after the traffic has settled, so a second leave request would be noticed.
    QCOMPARE(m_peer.count(6), before + 1);
}

QTEST_MAIN(TestKyRoomToolBarBridge)
#include "tst_kyroomtoolbarbridge.moc"
