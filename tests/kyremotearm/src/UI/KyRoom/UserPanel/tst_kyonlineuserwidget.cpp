/*
 * Runs the online-user panel against a simulated appliance over the real bridge connection. A tap
 * becomes a request, the appliance logs it under "received" and answers, and the answer changes
 * the model that the list shows; the tests look at both ends. One appliance, one bridge and one
 * panel serve the whole run, so init() must leave the room, reset the panel and empty the log
 * before each test. Most tests then call join() first, because the panel needs a room and a role
 * before its taps mean anything.
 */
#include "Component/KyMemberManageWidget.h"
#include "Component/KyOnlineUserContentWidget.h"
#include "Component/KyOnlineUserTitleBar.h"
#include "Component/KyOnlineUserWidget.h"
#include "KyJourney.h"
#include "KyMessageDialog.h"
#include "KyRemoteButtons.h"
#include "KyTestSupport.h"
#include "OnlineUser/KyUserBaseModel.h"
#include "OnlineUser/KyUserListDelegate.h"
#include "OnlineUser/KyUserRemoteModel.h"
#include "kybridgesocket.h"

#include <QtTest>

// The online-user panel in a room of the simulated appliance: the list, its count and its
// icons change only when the room answers.
class TestKyOnlineUserWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void lecturerMutesStagesAndRemoves();
    void cancelledRemovalSendsNothing();
    void unmuteSwitchIsSharedOnce();
    void unmuteSwitchWaitsForTheRoom();
    void memberSeesNoManagement();
    void dragFollowsTheFingerOnce();
    void screenshots();

private:
    // Asks the appliance anew on each call, so it can be polled until a request has arrived.
    QJsonObject roomState() { return m_appliance->control().state(QStringLiteral("room")); }
    bool setRoom(const QJsonObject &values) { return m_appliance->control().setState(QStringLiteral("room"), values); }
    // The panels' requests the room received, of one command number.
    QList<QJsonObject> received(int type)
    {
        // The log keeps the order of arrival, so index 0 is the oldest request since init()
        // emptied it.
        QList<QJsonObject> list;
        for (const QJsonValue &entry : roomState().value("received").toArray())
            if (entry.toObject().value("type").toInt() == type)
                list << entry.toObject().value("data").toObject();
        return list;
    }
    // A member (role 2) with microphone and camera on and nothing muted, so a tap on an icon has a
    // known starting state.
    static QJsonObject guest(const QString &id, bool stage)
    {
        return {{"userId", id}, {"name", "Classroom " + id}, {"role", 2}, {"stage", stage}, {"audio", true},
            {"video", true}, {"muteAudio", false}, {"muteVideo", false}, {"headImg", ""}, {"deviceType", 0}};
    }
    // The same user serves as lecturer with role 1 and as member with role 2; only the lecturer
    // starts on stage.
    QVariantMap self(int role) const
    {
        return {{"userId", "self-1"}, {"role", role}, {"name", "Classroom A"}, {"audio", true}, {"video", true},
            {"muteAudio", false}, {"muteVideo", false}, {"stage", role == 1}};
    }
    // Joins room R1 as self-1 and waits until the panel lists everybody.
    bool join(int role, int users);
    QModelIndex row(const QString &userId) const;
    QVariant value(const QString &userId, int role) const { return row(userId).data(role); }
    void tap(const QString &userId, KyUserListDelegate::Area area);

    std::unique_ptr<KyJourney::Appliance> m_appliance;
    // Not owned: the bridge is a singleton, and m_panel below is a child of m_room. Members are
    // destroyed in reverse order, so the window and its panel go before the appliance.
    KyBridgeSocket *m_bridge = nullptr;
    std::unique_ptr<QWidget> m_room;
    KyOnlineUserWidget *m_panel = nullptr;
};

// The number of users includes self-1, so the two guests of init() make 3. The panel gets its room
// and user before the request goes out, so it is ready when the answers come in. The user travels
// as JSON text inside the request.
bool TestKyOnlineUserWidget::join(int role, int users)
{
    const QJsonObject user = QJsonObject::fromVariantMap(self(role));
    m_panel->setRoomData("R1", {});
    m_panel->setCurrentUserInfo(self(role));
    m_bridge->sendJoinRoomRQ("R1",
        {{"user", QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact))}, {"courseid", "S1"},
            {"lecturer", role == 1}});
    return KyTest::waitFor([&] { return m_panel->content()->model()->rowCount() == users; }, 5000);
}

// Looks the user up anew each time because rows move: g3 goes from row 2 to row 1 once it is on
// stage. An absent user gives an invalid index, whose data is an empty QVariant that reads as
// false, so presence has to be checked with isValid().
QModelIndex TestKyOnlineUserWidget::row(const QString &userId) const
{
    const KyUserRemoteModel *model = m_panel->content()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data(KyUserBaseModel::UserIdRole).toString() == userId)
            return model->index(r, 0);
    return {};
}

// Takes the icon's rectangle from the delegate itself, so the tap follows the layout the user
// sees. The events go to the viewport, because an item view receives its mouse input there and
// visualRect() uses its coordinates.
void TestKyOnlineUserWidget::tap(const QString &userId, KyUserListDelegate::Area area)
{
    QListView *list = m_panel->content()->listView();
    const QRect target = m_panel->content()->delegate()->hitArea(area, list->visualRect(row(userId)));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, target.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, target.center());
}

void TestKyOnlineUserWidget::initTestCase()
{
    // Comes before the panel is built, since its texts are set at construction and the tests
    // compare English ones.
    KyTest::useLanguage("en_US");
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.42");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    // The appliance's address and port are put on the application object before startClient(),
    // which is given no address of its own.
    QCoreApplication::instance()->setProperty("device_mqtt_host", m_appliance->address());
    QCoreApplication::instance()->setProperty("device_mqtt_port", 1883);
    m_bridge = KyBridgeSocket::getInstance();
    m_bridge->startClient("kyclient");
    QSignalSpy joins(m_bridge, &KyBridgeSocket::joinRoomRS);
    // The connection comes up in the background, so the join is repeated: each round sends one and
    // waits 300 ms for an answer, for up to 15 seconds. The first init() leaves this warm-up room
    // again.
    QVERIFY(KyTest::waitFor(
        [&] {
            m_bridge->sendJoinRoomRQ("warm-up", {{"user", R"({"userId":"self-1","role":1})"}});
            return joins.wait(300);
        },
        15000));
    m_room = std::make_unique<QWidget>();
    m_room->resize(1280, 900);
    m_room->setObjectName("room");
    m_room->setStyleSheet("#room{background:#181818;}");
    m_panel = new KyOnlineUserWidget(m_room.get());
    m_panel->setGeometry(800, 20, 466, 860);
    m_room->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_room.get()));
}

// The order matters. The room must have confirmed the leave before the panel is reset, or a late
// answer could fill the list again; the log is emptied last, so that nothing from the previous
// test is counted in the next.
void TestKyOnlineUserWidget::init()
{
    m_bridge->sendLeaveRoomRQ();
    QVERIFY(KyTest::waitFor([&] { return roomState().value("roomId").toString().isEmpty(); }));
    m_panel->resetRoom();
    QVERIFY(setRoom({{"received", QJsonArray{}}, {"guests", QJsonArray{guest("g2", false), guest("g3", false)}}}));
}

// Walks through three requests of the lecturer and checks for each that the panel waits for the
// answer. The final list of request types shows that no tap sent more than one.
void TestKyOnlineUserWidget::lecturerMutesStagesAndRemoves()
{
    QVERIFY(join(1, 3));
    QTRY_COMPARE(m_panel->titleBar()->countLabel()->text(), QString("Online (3)"));
    // The lecturer holds row 0, and the guests follow in the order init() gave them.
    QCOMPARE(row("g2").row(), 1);
    QCOMPARE(row("g3").row(), 2);

    tap("g2", KyUserListDelegate::Area::Mic);
    // Nothing changes before the room answers.
    QCOMPARE(value("g2", KyUserBaseModel::MuteAudioRole).toBool(), false);
    // Polling runs the event loop, which lets the answer in; the plain comparison before it ran
    // without the loop and so saw the old state.
    QTRY_COMPARE(value("g2", KyUserBaseModel::MuteAudioRole).toBool(), true);

    tap("g3", KyUserListDelegate::Area::Stage);
    // Still row 2, because no events have been handled since the tap. The move to row 1, above g2,
    // comes with the answer.
    QCOMPARE(row("g3").row(), 2);
    QTRY_COMPARE(value("g3", KyUserBaseModel::StageRole).toBool(), true);
    QCOMPARE(row("g3").row(), 1);

    // Manage, then remove g2 after confirming.
    m_panel->titleBar()->manageButton()->click();
    QVERIFY(m_panel->content()->delegate()->manageMode());
    tap("g2", KyUserListDelegate::Area::Remove);
    QPointer<KyMaskWidget> mask = m_panel->content()->removeMask();
    QVERIFY(mask && mask->isVisible());
    // The mask belongs to the room window and not to the panel, so it blocks the whole 1280 x 900
    // window while the question is open.
    QCOMPARE(mask->parentWidget(), m_room.get());
    QCOMPARE(mask->property("user").toString(), QString("messageDialogRemove"));
    QCOMPARE(mask->size(), m_room->size());
    KyTest::screenshot(m_room.get(), "room_remove_user_en_US");
    // Asking removes nobody: g2 stays in the list until OK is pressed and the room has answered.
    QVERIFY(row("g2").isValid());
    m_panel->content()->removeDialog()->form().okButton->click();
    // Two separate steps: the mask goes after the click, while the row and the count wait for the
    // room.
    QTRY_VERIFY(mask.isNull());
    QTRY_VERIFY(!row("g2").isValid());
    QTRY_COMPARE(m_panel->titleBar()->countLabel()->text(), QString("Online (2)"));

    // Command 109 carries the user requests, and its type tells them apart: 0 for the microphone,
    // 2 for the stage and 4 for the removal, in the order tapped.
    QList<int> types;
    for (const QJsonObject &request : received(109))
        types << request.value("type").toInt();
    QCOMPARE(types, (QList<int>{0, 2, 4}));
    // For another user's microphone "enabled" is the new mute state: g2 was not muted, so the
    // request says true and MuteAudioRole turns true.
    QCOMPARE(received(109).at(0).value("enabled").toBool(), true);
    QCOMPARE(received(109).at(0).value("userId").toString(), QString("g2"));
    QCOMPARE(received(109).at(2).value("userId").toString(), QString("g2"));
    // The dialog stays for the next removal.
    QVERIFY(m_panel->content()->removeDialog());
}

// A removal can end without a confirmation in two ways, by Cancel or by leaving the room, and
// neither may send type 4.
void TestKyOnlineUserWidget::cancelledRemovalSendsNothing()
{
    QVERIFY(join(1, 3));
    m_panel->titleBar()->manageButton()->click();
    tap("g3", KyUserListDelegate::Area::Remove);
    QVERIFY(m_panel->content()->removeMask());
    m_panel->content()->removeDialog()->form().cancelButton->click();
    // Checked without polling: after Cancel the panel must no longer hold a mask by the time
    // click() returns.
    QVERIFY(!m_panel->content()->removeMask());
    // Open again, then leave the room: the question goes without a removal.
    tap("g3", KyUserListDelegate::Area::Remove);
    QPointer<KyMaskWidget> mask = m_panel->content()->removeMask();
    QVERIFY(mask);
    // Has to take the open question with it at once and also end manage mode, or the next room
    // would start with the remove icons showing.
    m_panel->resetRoom();
    QVERIFY(mask.isNull());
    QVERIFY(!m_panel->content()->delegate()->manageMode());
    QVERIFY(!m_panel->titleBar()->manageButton()->isChecked());
    QCOMPARE(m_panel->content()->model()->rowCount(), 0);
    QCOMPARE(m_panel->titleBar()->countLabel()->text(), QString("Online (0)"));
    // A later request of the room is answered: the removal would have arrived before it.
    m_bridge->sendUpdateUserStatus(0, false, "self-1");
    QTRY_COMPARE(received(109).size(), 1);
    QCOMPARE(received(109).at(0).value("type").toInt(), 0);
}

void TestKyOnlineUserWidget::unmuteSwitchIsSharedOnce()
{
    QVERIFY(join(1, 3));
    KySuperButton *unmute = m_panel->content()->memberWidget()->unmuteSwitch();
    unmute->click();
    // Unlike the users' icons, the switch changes at once and does not wait for the room.
    QVERIFY(!unmute->isChecked());
    QTRY_COMPARE(received(311).size(), 1);
    const QJsonObject sent = received(311).at(0);
    QCOMPARE(sent.value("roomId").toString(), QString("R1"));
    const QJsonObject command = sent.value("data").toObject();
    QCOMPARE(command.value("type").toString(), QString("unmute"));
    QCOMPARE(command.value("action").toString(), QString("close"));
    // Parsed before comparing, so spacing in the JSON text does not matter.
    QCOMPARE(
        QJsonDocument::fromJson(command.value("data").toString().toUtf8()).object(), (QJsonObject{{"roomid", "R1"}}));
    // Another classroom opens it again: the switch follows and passes it on once.
    const QJsonObject open{{"type", "unmute"}, {"action", "open"}, {"data", R"({"roomid":"R1"})"}};
    // Makes the simulated room push command 312 to the panel. The command itself sits in a data
    // object inside the message's data.
    QVERIFY(setRoom({{"push", QJsonObject{{"type", 312}, {"data", QJsonObject{{"data", open}}}}}}));
    QTRY_VERIFY(unmute->isChecked());
    QTRY_COMPARE(received(311).size(), 2);
    QCOMPARE(received(311).at(1).value("data").toObject().value("action").toString(), QString("open"));
    // Passing on a received command could start an echo, each one causing the next. The pause
    // gives a third message time to show up before the count is checked again.
    QTest::qWait(300);
    QCOMPARE(received(311).size(), 2);
}

// Before the join's answer the panel has no room: a choice then goes nowhere, not to no room.
void TestKyOnlineUserWidget::unmuteSwitchWaitsForTheRoom()
{
    // Puts the panel in the state before a join is answered: it exists and can be tapped but has
    // no room id.
    m_panel->setRoomData(QString(), {});
    // Also a check: Qt Test fails the function if the announced warning never appears, so this
    // proves that the click was dropped.
    QTest::ignoreMessage(QtWarningMsg, "online users: no room yet, the unmute command is dropped");
    m_panel->content()->memberWidget()->unmuteSwitch()->click();
    QVERIFY(join(1, 3));
    m_panel->content()->memberWidget()->unmuteSwitch()->click();
    // Both would travel the same connection in turn: the first to arrive is the one with a room.
    QTRY_COMPARE(received(311).size(), 1);
    QCOMPARE(received(311).at(0).value("roomId").toString(), QString("R1"));
}

void TestKyOnlineUserWidget::memberSeesNoManagement()
{
    QVERIFY(join(2, 3));
    // isHidden() reads the widget's own flag, so the result does not depend on whether its parents
    // are on screen.
    QVERIFY(m_panel->titleBar()->manageArea()->isHidden());
    QVERIFY(m_panel->content()->memberWidget()->isHidden());
    // A member's tap on another's microphone sends nothing; its own does.
    tap("g2", KyUserListDelegate::Area::Mic);
    tap("self-1", KyUserListDelegate::Area::Mic);
    // For the user's own entry the tap switches the microphone itself, so MicRole changes and not
    // the mute role. Once this answer is in, an earlier request for g2 would be in the log too,
    // which makes the count of 1 conclusive.
    QTRY_COMPARE(value("self-1", KyUserBaseModel::MicRole).toBool(), false);
    QCOMPARE(received(109).size(), 1);
    QCOMPARE(received(109).at(0).value("userId").toString(), QString("self-1"));
    // The same user becomes lecturer without a new join, and the manage area must appear from the
    // role alone.
    m_panel->setCurrentUserInfo(self(1));
    QVERIFY(!m_panel->titleBar()->manageArea()->isHidden());
}

// Scrolling has to follow the distance from the last position. Adding up the distance from the
// press would move the list too far, and so would handling one movement twice.
void TestKyOnlineUserWidget::dragFollowsTheFingerOnce()
{
    // Fills the model directly, without a room, because only a list longer than its viewport is
    // needed.
    KyUserBaseModel *users = m_panel->content()->model()->baseModel();
    QVariantList many;
    for (int i = 0; i < 40; ++i)
        many << guest(QString("u%1").arg(i), false).toVariantMap();
    users->userList(many);
    QListView *list = m_panel->content()->listView();
    // The scroll range grows when the view lays out its rows, which may happen later than the
    // model change.
    QTRY_VERIFY(list->verticalScrollBar()->maximum() > 100);
    QScrollBar *bar = list->verticalScrollBar();
    // Starts away from the top, so that a movement in the wrong direction would show as well.
    bar->setValue(30);
    QWidget *viewport = list->viewport();
    // sendEvent() delivers at once, so the bar can be read right after each step. The held buttons
    // are passed separately because a release has none left.
    const auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // Up by 5, then by 10 in all: the list moves 10 pixels, not 15 or 30.
    send(QEvent::MouseButtonPress, {100, 300}, Qt::LeftButton);
    // From y 300 to 295 is 5 pixels up, so the bar goes from 30 to 35; the next step to 290 adds
    // another 5 and gives 40.
    send(QEvent::MouseMove, {100, 295}, Qt::LeftButton);
    QCOMPARE(bar->value(), 35);
    send(QEvent::MouseMove, {100, 290}, Qt::LeftButton);
    QCOMPARE(bar->value(), 40);
    send(QEvent::MouseButtonRelease, {100, 290}, Qt::NoButton);
    QCOMPARE(bar->value(), 40);

    // A finger does the same.
    QTouchDevice *device = QTest::createTouchDevice();
    // Each statement sends its event when the temporary sequence ends. The finger goes from 300 to
    // 280, so the bar moves from 40 to 60; counting both the touch and a mouse event made from it
    // would give 80 already.
    QTest::touchEvent(viewport, device).press(0, {100, 300}, viewport);
    QTest::touchEvent(viewport, device).move(0, {100, 280}, viewport);
    QCOMPARE(bar->value(), 60);
    QTest::touchEvent(viewport, device).move(0, {100, 260}, viewport);
    QCOMPARE(bar->value(), 80);
    QTest::touchEvent(viewport, device).release(0, {100, 260}, viewport);
    m_panel->resetRoom();
}

void TestKyOnlineUserWidget::screenshots()
{
    QVERIFY(join(1, 3));
    // English comes last, so the language set in initTestCase() is in place again after the loop.
    for (const QString &language : {QString("zh_CN"), QString("en_US")}) {
        KyTest::useLanguage(language);
        // Texts are set once at construction; a fresh panel shows the language.
        KyOnlineUserWidget panel(m_room.get());
        panel.setGeometry(0, 20, 466, 860);
        panel.setRoomData("R1", {});
        panel.setCurrentUserInfo(self(1));
        // This panel does not join by itself, so its list is filled by hand; g2 is on stage to
        // show that state in the picture.
        panel.content()->model()->baseModel()->userList(
            {self(1), guest("g2", true).toVariantMap(), guest("g3", false).toVariantMap()});
        // The count comes from the room service, as the list does.
        Q_EMIT KyBridgeSocket::getInstance()->userNums(3);
        panel.show();
        // Looks for the number alone, since the words around it change with the language.
        QTRY_VERIFY(panel.findChild<QLabel *>("onlineCountLabel")->text().contains("3"));
        KyTest::screenshot(&panel, "room_online_users_" + language);
    }
}

QTEST_MAIN(TestKyOnlineUserWidget)
#include "tst_kyonlineuserwidget.moc"
