/*
 * Drives a KyToolBar from its outer edges and checks button states and emitted signals. Answers
 * from the room enter through slotCommandRS, live and recording outcomes through setLiveResult and
 * setRecordResult, and the user's own choices as clicks on the widgets in form(). A request goes
 * out as a signal and the matching button settles only when the result comes back, so the cases
 * play both sides in turn. The signals carry flags that tell a choice made here from one mirrored
 * from the room. Room controls work only between setRoomData with a room id and resetRoom.
 */
#include "Component/KyToolBar.h"
#include "KyTestSupport.h"
#include "ToolBar/KyBroadcastPopWidget.h"
#include "ToolBar/KyLayoutPopWidget.h"
#include "ToolBar/KyRemoteLiveButton.h"
#include "ToolBar/KyRemoteRecordButton.h"
#include "ToolBar/KyToolButton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Lets the enum travel inside a QVariant, which is how QSignalSpy stores the arguments that the
// cases read back with value<Tool_Button_Type>().
Q_DECLARE_METATYPE(Tool_Button_Type)

namespace {
// Builds an answer in the shape the tool bar reads: "data" is compact JSON text, not a nested map.
// The room id is inserted last, so it is "r1" whatever extra holds.
QVariantMap command(const char *type, const char *action, const QJsonObject &extra = {})
{
    QJsonObject data = extra;
    data.insert("roomid", "r1");
    return {{"type", type}, {"action", action}, {"data", QJsonDocument(data).toJson(QJsonDocument::Compact)}};
}

// Describes the user who joins, as JSON text. The cases use role 1 for the lecturer and role 2 for
// a member, and "me" is the id by which the bar later knows its own user's updates.
QString userJson(int role, bool stage, const QString &id = "me")
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"role", role}, {"userId", id}, {"stage", stage}, {"privilege", false}})
            .toJson(QJsonDocument::Compact));
}

// Kept outside the case because a Qt message handler is a plain function and cannot capture a
// local list.
QStringList messages;
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages << text;
}

// The room window and its tool bar, joined to room "r1".
struct Room
{
    QWidget window;
    KyToolBar *bar = nullptr;
    // The defaults are a lecturer on stage, the user for whom every room control is open.
    explicit Room(int role = 1, bool stage = true, QVariantMap extra = {})
    {
        window.resize(1900, 1000);
        bar = new KyToolBar(&window);
        bar->setGeometry(0, 840, 1900, 160);
        QVariantMap map{{"user", userJson(role, stage)},
            {"directorSource", QVariantMap{{"0", "a"}, {"1", "b"}, {"2", "c"}, {"3", "d"}, {"4", "e"}, {"5", "f"}}}};
        // Runs after the defaults and insert() replaces an existing key, so a case can override
        // "user" or "directorSource" as well as add keys.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            map.insert(it.key(), it.value());
        bar->setRoomData("r1", map);
    }
};
} // namespace

class TestKyRoomToolBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before all other cases, so the spies already know the enum type when they record it.
    void initTestCase() { qRegisterMetaType<Tool_Button_Type>(); }
    void pageAnswersSetPageButtons_data();
    void pageAnswersSetPageButtons();
    void mirroredAnswersEmitWithoutSending_data();
    void mirroredAnswersEmitWithoutSending();
    void layoutAnswerOnlyOnChange();
    void liveRefusedLeavesStartAndNoStopOnEnd();
    void endRoomOrderAndCancel();
    void recordFlowAndInteraction();
    void ownUserUpdates();
    void memberDoubleStreamFollowsStageAndLecturer();
    void resetForgetsTheShare();
    void roomControlsWaitForTheRoom();
    void directorButtonVisibility();
    void pushAddressNotLogged();
    void screenshots();
};

// The up button shows when there is a page before the current one, the down button when there is
// one after it. Page 2 of 3 shows both and page 1 of 1 shows neither.
void TestKyRoomToolBar::pageAnswersSetPageButtons_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("upVisible");
    QTest::addColumn<bool>("downVisible");
    QTest::newRow("1 of 1") << 1 << 1 << false << false;
    QTest::newRow("2 of 3") << 2 << 3 << true << true;
    QTest::newRow("3 of 3") << 3 << 3 << true << false;
    QTest::newRow("1 of 2") << 1 << 2 << false << true;
}

void TestKyRoomToolBar::pageAnswersSetPageButtons()
{
    QFETCH(int, current);
    QFETCH(int, last);
    Room room;
    // The buttons are checked with isVisible(), which is false for all children of a hidden
    // window.
    room.window.show();
    room.bar->slotCommandRS("r1", command("page", "changed", {{"curpage", current}, {"maxpage", last}}), true);
    QTEST(room.bar->form().pageUpButton->isVisible(), "upVisible");
    QTEST(room.bar->form().pageDownButton->isVisible(), "downVisible");
    // Another room's answer changes nothing.
    room.bar->slotCommandRS("r2", command("page", "changed", {{"curpage", 1}, {"maxpage", 1}}), true);
    // Page 1 of 1 would have hidden the button in the rows where it shows. command() writes "r1"
    // into the data here too, so the answer is turned away by the room id in the first argument.
    QTEST(room.bar->form().pageDownButton->isVisible(), "downVisible");
}

// An answer emits only when it changes the button: "open" on a muted room or "stop" while no
// double stream runs stays silent. Silence is written as -1 in the emitted column.
void TestKyRoomToolBar::mirroredAnswersEmitWithoutSending_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<int>("emitted"); // -1: nothing
    QTest::addColumn<bool>("checkedAfter");
    QTest::newRow("mute open") << "roomaudio"
                               << "open" << false << int(Tool_Button_RoomAudio) << true;
    QTest::newRow("mute open again") << "roomaudio"
                                     << "open" << true << -1 << true;
    QTest::newRow("mute close") << "roomaudio"
                                << "close" << true << int(Tool_Button_RoomAudio) << false;
    QTest::newRow("double start") << "double"
                                  << "start" << false << int(Tool_Button_Double) << true;
    QTest::newRow("double stop while off") << "double"
                                           << "stop" << false << -1 << false;
    QTest::newRow("asr open") << "asr"
                              << "open" << false << int(Tool_Button_Asr) << true;
    QTest::newRow("hide open") << "hide"
                               << "open" << false << int(Tool_Button_HideVideo) << true;
    // Full screen works as a plain push: the answer is passed on, but the button does not stay
    // checked.
    QTest::newRow("full screen") << "fullscreen"
                                 << "open" << false << int(Tool_Button_FullScreen) << false;
    // Types are matched with their exact case, so this one is ignored like the unknown action
    // below.
    QTest::newRow("wrong case") << "RoomAudio"
                                << "open" << false << -1 << false;
    QTest::newRow("unknown action") << "roomaudio"
                                    << "toggle" << false << -1 << false;
}

void TestKyRoomToolBar::mirroredAnswersEmitWithoutSending()
{
    QFETCH(QString, type);
    QFETCH(QString, action);
    QFETCH(bool, checkedBefore);
    Room room;
    // "RoomAudio" is mapped as well, so the wrong case row has a real button to show that nothing
    // changed.
    const QMap<QString, KyToolButton *> buttons{{"roomaudio", room.bar->form().muteButton},
        {"RoomAudio", room.bar->form().muteButton}, {"double", room.bar->form().doubleButton},
        {"asr", room.bar->form().asrButton}, {"hide", room.bar->form().hideVideoButton},
        {"fullscreen", room.bar->form().fullScreenButton}};
    KyToolButton *button = buttons.value(type);
    {
        // Setting the starting state must not look like a click to the tool bar. The inner block
        // ends the blocking before the answer arrives, since the button's signals are needed again
        // from there on.
        const QSignalBlocker blocker(button);
        button->setChecked(checkedBefore);
    }
    QSignalSpy clicks(room.bar, &KyToolBar::sigToolButtonClick);
    // The Latin-1 arrays are temporaries behind the char pointers. They live until this statement
    // ends, which is long enough for command() to copy them.
    room.bar->slotCommandRS("r1", command(type.toLatin1(), action.toLatin1()), true);
    QFETCH(int, emitted);
    QFETCH(bool, checkedAfter);
    QCOMPARE(button->isChecked(), checkedAfter);
    // Returns here because the checks below read the first recorded signal, which does not exist
    // in these rows.
    if (emitted < 0) {
        QCOMPARE(clicks.count(), 0);
        return;
    }
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).value<Tool_Button_Type>(), Tool_Button_Type(emitted));
    QCOMPARE(clicks.at(0).at(2).toBool(), false); // an answer is never sent again
    // The caption names what the next press will do, so a muted room reads "unmute".
    if (type == "roomaudio")
        QCOMPARE(button->text(), checkedAfter ? QString("unmute") : QString("mute"));
}

void TestKyRoomToolBar::layoutAnswerOnlyOnChange()
{
    Room room;
    QSignalSpy layouts(room.bar, &KyToolBar::sigLayoutChecked);
    // A fresh bar is expected to stand on layout 3 already, so this answer is no change and must
    // stay silent.
    room.bar->slotCommandRS("r1", command("layout", "select", {{"type", 3}}), true);
    QCOMPARE(layouts.count(), 0);
    room.bar->slotCommandRS("r1", command("layout", "select", {{"type", 1}}), true);
    QCOMPARE(layouts.count(), 1);
    // The arguments are the layout number, whether to send it to the room, and whether it came
    // from there. A mirrored choice gives false and true, a local one true and false.
    QCOMPARE(layouts.at(0), (QVariantList{1, false, true}));
    // Layout numbers start at 1 and button ids at 0, so layout 1 is id 0 here and button 3 below
    // reports layout 4.
    QCOMPARE(room.bar->layoutPopup()->checkedId(), 0);
    // A choice made here goes to the room.
    room.bar->layoutPopup()->show();
    QTest::mouseClick(qobject_cast<QWidget *>(room.bar->layoutPopup()->group()->button(3)), Qt::LeftButton);
    QCOMPARE(layouts.count(), 2);
    QCOMPARE(layouts.at(1), (QVariantList{4, true, false}));
}

void TestKyRoomToolBar::liveRefusedLeavesStartAndNoStopOnEnd()
{
    Room room;
    QSignalSpy live(room.bar, &KyToolBar::liveStateChanged);
    QSignalSpy toasts(room.bar, &KyToolBar::sigShowToast);
    room.bar->form().liveButton->click();
    QCOMPARE(live.count(), 1);
    // The second argument is the state asked for: 1 starts the live and 2 stops it.
    QCOMPARE(live.at(0).at(1).toInt(), 1);
    // A refusal has to show its reason and put the button back to ready. The live never ran, so
    // ending the room below must not ask for a stop: the count stays at 1.
    room.bar->setLiveResult(false, 1, 0, "no push address");
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.at(0).at(0).toString(), QString("no push address"));
    QCOMPARE(room.bar->form().liveButton->status(), int(KyRemoteLiveButton::Live_Ready));
    room.bar->slotQuit();
    room.bar->endDialog()->accept();
    QCOMPARE(live.count(), 1);

    // A confirmed live runs its clock from the reported duration; stop asks first.
    room.bar->setLiveResult(true, 1, 3725, {});
    QCOMPARE(room.bar->form().liveButton->status(), int(KyRemoteLiveButton::Live_Living));
    // 3725 s is 3600 + 120 + 5, shown as 01:02:05.
    QCOMPARE(room.bar->form().liveButton->timeText(), QString("01:02:05"));
    room.bar->form().liveButton->click();
    QVERIFY(room.bar->endDialog()->isVisible());
    // The stop request goes out only on this answer. The button turns ready only when the result
    // for state 2 arrives, three lines further down.
    room.bar->endDialog()->accept();
    QCOMPARE(live.count(), 2);
    QCOMPARE(live.at(1).at(1).toInt(), 2);
    room.bar->setLiveResult(true, 2, 0, {});
    QCOMPARE(room.bar->form().liveButton->status(), int(KyRemoteLiveButton::Live_Ready));
}

void TestKyRoomToolBar::endRoomOrderAndCancel()
{
    Room room;
    room.window.show();
    // All four signals write into one list, because separate spies could not tell which signal
    // came first.
    QStringList order;
    connect(room.bar, &KyToolBar::quitButtonClicked, [&] { order << "quit button"; });
    connect(room.bar, &KyToolBar::liveStateChanged, [&](QVariantMap, int s) { order << QString("live %1").arg(s); });
    connect(room.bar, &KyToolBar::recordStateChanged, [&](int s) { order << QString("record %1").arg(s); });
    connect(room.bar, &KyToolBar::sigQuitRoom, [&] { order << "quit room"; });

    room.bar->slotQuit();
    QCOMPARE(room.bar->endDialog()->form().label->text(), QString("End remote interaction?"));
    // One dialog serves the questions about leaving, stopping the live and stopping the recording.
    // This property tells which of them is being asked.
    QCOMPARE(room.bar->endDialog()->property("user").toString(), QString("messageDialogQuit"));
    // After a refusal only the "quit button" entry remains: that signal comes with the press,
    // before the question is answered.
    room.bar->endDialog()->reject();
    QCOMPARE(order, QStringList{"quit button"});

    room.bar->form().liveButton->click(); // live 1
    room.bar->setLiveResult(true, 1, 0, {});
    room.bar->setRecordResult(true, 1, 0, {});
    // Drops the "live 1" entry of the start, so the list below holds only what leaving causes.
    order.clear();
    room.bar->slotQuit();
    room.bar->endDialog()->accept();
    // Live and recording are asked to stop before the room is left; the other way round the
    // requests would come from a room already gone.
    QCOMPARE(order, (QStringList{"quit button", "live 2", "record 4", "quit room"}));
    // Both flags fall without waiting for a result, since none has been delivered here.
    QVERIFY(!room.bar->isLiving());
    QVERIFY(!room.bar->isRecording());
}

void TestKyRoomToolBar::recordFlowAndInteraction()
{
    // With interaction on, the record button stays disabled. A recording result still updates its
    // status, but must not enable it.
    Room room(1, true, {{"interaction", true}});
    KyRemoteRecordButton *record = room.bar->form().recordButton;
    QVERIFY(!record->isEnabled());
    room.bar->setRecordResult(true, 1, 10, {});
    QVERIFY(!record->isEnabled());
    QCOMPARE(record->status(), int(KyRemoteRecordButton::Record_Recording));

    Room plain;
    record = plain.bar->form().recordButton;
    QSignalSpy states(plain.bar, &KyToolBar::recordStateChanged);
    plain.window.show();
    QTest::mouseClick(record, Qt::LeftButton);
    QCOMPARE(record->status(), int(KyRemoteRecordButton::Record_Countdown));
    // The countdown already counts as recording, although no start request has gone out yet.
    QVERIFY(plain.bar->isRecording());
    // Ticks the countdown by hand instead of waiting. After four ticks it must have run out and
    // asked for state 1 exactly once.
    for (int i = 0; i < 4; ++i)
        record->slotTimeout();
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).toInt(), 1);
    plain.bar->setRecordResult(true, 1, 0, {});
    // The click position matters while recording: x = 20 falls on the pause or continue half and x
    // = 200 on the stop half.
    QTest::mouseClick(record, Qt::LeftButton, {}, QPoint(20, 80)); // pause half
    QCOMPARE(states.last().at(0).toInt(), 2);
    plain.bar->setRecordResult(true, 2, 5, {});
    QCOMPARE(record->status(), int(KyRemoteRecordButton::Record_Paused));
    QTest::mouseClick(record, Qt::LeftButton, {}, QPoint(20, 80)); // continue
    QCOMPARE(states.last().at(0).toInt(), 3);
    plain.bar->setRecordResult(true, 3, 5, {});
    QTest::mouseClick(record, Qt::LeftButton, {}, QPoint(200, 80)); // stop asks first
    // Still the three requests for start, pause and continue: stop, state 4, is sent only once the
    // question is accepted.
    QCOMPARE(states.count(), 3);
    QCOMPARE(plain.bar->endDialog()->form().label->text(), QString("Do you want to end recording?"));
    plain.bar->endDialog()->accept();
    QCOMPARE(states.last().at(0).toInt(), 4);
    // State 5 says that the file is being saved. The button stays disabled so that no new
    // recording can start until state 4 reports the end.
    plain.bar->setRecordResult(true, 5, 0, {});
    QCOMPARE(record->status(), int(KyRemoteRecordButton::Record_Saving));
    QVERIFY(!record->isEnabled());
    plain.bar->setRecordResult(true, 4, 0, {});
    QCOMPARE(record->status(), int(KyRemoteRecordButton::Record_Idle));
    QVERIFY(record->isEnabled());
    QVERIFY(!plain.bar->isRecording());
}

void TestKyRoomToolBar::ownUserUpdates()
{
    Room room(2, true);
    QSignalSpy toasts(room.bar, &KyToolBar::sigShowToast);
    // This update would take the stage away and raise a toast if it were not for another user id.
    room.bar->slotUserUpdate({{"userId", "other"}, {"stage", false}, {"muteAudio", true}});
    QVERIFY(room.bar->form().doubleButton->isEnabled());
    QCOMPARE(toasts.count(), 0);
    const QVariantMap own{{"userId", "me"}, {"stage", true}, {"muteAudio", false}, {"muteVideo", false}};
    // The first own update only gives the state to compare with; nothing is muted, so nothing is
    // said.
    room.bar->slotUserUpdate(own);
    QCOMPARE(toasts.count(), 0);
    QVariantMap muted = own;
    muted["muteAudio"] = true;
    room.bar->slotUserUpdate(muted);
    // The same update twice gives one toast, because only the change from unmuted to muted is
    // reported.
    room.bar->slotUserUpdate(muted);
    QCOMPARE(toasts.count(), 1);
    QCOMPARE(toasts.at(0).at(0).toString(), QString("The speaker has disabled your microphone"));
    muted["muteVideo"] = true;
    room.bar->slotUserUpdate(muted);
    QCOMPARE(toasts.count(), 2);

    // The lecturer's own updates are not the tool bar's business.
    Room lecturer(1, true);
    QSignalSpy lecturerToasts(lecturer.bar, &KyToolBar::sigShowToast);
    // For a member this pair, unmuted and then muted, would raise a toast, as it did above.
    lecturer.bar->slotUserUpdate({{"userId", "me"}, {"muteAudio", false}});
    lecturer.bar->slotUserUpdate({{"userId", "me"}, {"muteAudio", true}});
    QCOMPARE(lecturerToasts.count(), 0);
}

void TestKyRoomToolBar::memberDoubleStreamFollowsStageAndLecturer()
{
    Room room(2, false);
    KyToolButton *twin = room.bar->form().doubleButton;
    QVERIFY(!twin->isEnabled());
    // isHidden() is used because the window is never shown here: it tells whether the button
    // itself was hidden, while isVisible() would be false for all of them.
    QVERIFY(room.bar->form().muteButton->isHidden());
    QVERIFY(room.bar->form().liveButton->isHidden());
    QVERIFY(room.bar->form().recordButton->isHidden());
    // The lecturer's arrival leaves an off-stage member without a second stream.
    room.bar->setMasterEnter(true);
    QVERIFY(!twin->isEnabled());
    QVERIFY(room.bar->form().fullScreenButton->isEnabled());
    // A member's second stream needs both the lecturer in the room and a place on the stage. Full
    // screen needs only the lecturer, which is why it was enabled one step earlier.
    room.bar->slotUserStage(true);
    QVERIFY(twin->isEnabled());
    room.bar->setMasterEnter(true);
    QVERIFY(twin->isEnabled());

    // Leaving the stage while sharing stops the share through the button's own request.
    QSignalSpy clicks(room.bar, &KyToolBar::sigToolButtonClick);
    twin->setChecked(true);
    QCOMPARE(clicks.count(), 1);
    room.bar->slotUserStage(false);
    QVERIFY(!twin->isChecked());
    QCOMPARE(clicks.count(), 2);
    // The last argument is true: the room has to be told that the share ended, unlike with a
    // mirrored answer.
    QCOMPARE(clicks.at(1), (QVariantList{QVariant::fromValue(Tool_Button_Double), false, true}));

    room.bar->setMasterEnter(false);
    QVERIFY(!twin->isEnabled());
    QVERIFY(!room.bar->form().fullScreenButton->isEnabled());

    // The next room, entered as its lecturer, has both again: nobody reports the lecturer's
    // arrival to the lecturer.
    room.bar->resetRoom();
    room.bar->setRoomData("r2", {{"user", userJson(1, true)}});
    QVERIFY(twin->isEnabled());
    QVERIFY(room.bar->form().fullScreenButton->isEnabled());
}

void TestKyRoomToolBar::resetForgetsTheShare()
{
    Room room;
    room.window.show();
    QSignalSpy clicks(room.bar, &KyToolBar::sigToolButtonClick);
    // Says that another room is sharing a second stream, named by the text. The layout choice is
    // then closed, and a share started here asks first instead of sending its request.
    room.bar->setSecondInfo(true, "Room 7 ");
    QVERIFY(!room.bar->form().layoutButton->isEnabled());
    room.bar->form().doubleButton->setChecked(true);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(room.bar->shareDialog());
    // The dialog may appear only after the event loop has turned, so its visibility is polled.
    QTRY_VERIFY(room.bar->shareDialog()->isVisible());
    QVERIFY(room.bar->shareDialog()->form().label->text().startsWith("Room 7 "));
    // Turning the question down has to uncheck the button, or it would show a share that never
    // began.
    room.bar->shareDialog()->reject();
    QVERIFY(!room.bar->form().doubleButton->isChecked());

    room.bar->resetRoom();
    QVERIFY(room.bar->form().pageUpButton->isHidden());
    room.bar->setRoomData("r2", {{"user", userJson(1, true)}});
    QVERIFY(room.bar->form().layoutButton->isEnabled());
    room.bar->form().doubleButton->setChecked(true);
    // The same press now goes straight out without a question, since resetRoom() dropped the other
    // room's share.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0), (QVariantList{QVariant::fromValue(Tool_Button_Double), true, true}));
    QVERIFY(!room.bar->shareDialog()->isVisible());
}

void TestKyRoomToolBar::roomControlsWaitForTheRoom()
{
    // The room window shows before the join's answer: a fresh tool bar has no room.
    QWidget window;
    window.resize(1900, 1000);
    auto *bar = new KyToolBar(&window);
    bar->setGeometry(0, 840, 1900, 160);
    window.show();
    const KyToolBarForm &ui = bar->form();
    const QList<QPushButton *> controls{ui.liveButton, ui.recordButton, ui.hideVideoButton, ui.directorButton,
        ui.layoutButton, ui.doubleButton, ui.muteButton, ui.fullScreenButton, ui.asrButton};
    // Reads the buttons anew at every call and names them in the order of the controls list. The
    // expected lists have to keep that order, because string lists compare by position.
    const auto enabledOnes = [&] {
        QStringList names;
        for (QPushButton *control : controls) {
            if (control->isEnabled())
                names << control->objectName();
        }
        return names;
    };
    // Some object names are digits: "4" is the double stream button, "7" full screen and "6" the
    // asr button.
    const QStringList all{
        "liveButton", "recordButton", "hideVideoButton", "directorButton", "layoutButton", "4", "muteButton", "7", "6"};
    QSignalSpy live(bar, &KyToolBar::liveStateChanged);
    QSignalSpy clicks(bar, &KyToolBar::sigToolButtonClick);
    QCOMPARE(enabledOnes(), QStringList());
    // The caption's colour is part of the state: grey while the button is disabled, white once the
    // room is there.
    QVERIFY(ui.muteButton->textButton()->styleSheet().contains("#9F9F9F"));
    QTest::mouseClick(ui.liveButton, Qt::LeftButton);
    QTest::mouseClick(ui.recordButton, Qt::LeftButton);
    QTest::mouseClick(ui.muteButton->iconButton(), Qt::LeftButton);
    QCOMPARE(live.count(), 0);
    QCOMPARE(ui.recordButton->status(), int(KyRemoteRecordButton::Record_Idle));
    QCOMPARE(clicks.count(), 0);
    // What the room's state allows, reported before its data, waits for them.
    bar->setMasterEnter(true);
    bar->setSecondInfo(false, {});
    bar->setRecordResult(true, 4, 0, {});
    QCOMPARE(enabledOnes(), QStringList());
    // An answer without a room id is no room.
    bar->setRoomData({}, {{"user", userJson(1, true)}});
    QCOMPARE(enabledOnes(), QStringList());

    // Leaving needs no room: a teacher is never kept in a room that never came.
    QVERIFY(ui.quitButton->isEnabled());
    QSignalSpy quits(bar, &KyToolBar::sigQuitRoom);
    // The click goes to the inner icon button, which is the part that takes the mouse in a tool
    // button.
    QTest::mouseClick(ui.quitButton->iconButton(), Qt::LeftButton);
    QVERIFY(bar->endDialog()->isVisible());
    bar->endDialog()->accept();
    QCOMPARE(quits.count(), 1);

    bar->setRoomData("r1", {{"user", userJson(1, true)}});
    QVERIFY(bar->hasRoom());
    // The reports made before the join now count, so all nine controls open at once.
    QCOMPARE(enabledOnes(), all);
    QVERIFY(ui.muteButton->textButton()->styleSheet().contains("#FFFFFF"));
    QTest::mouseClick(ui.liveButton, Qt::LeftButton);
    QCOMPARE(live.count(), 1);
    QTest::mouseClick(ui.muteButton->iconButton(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0), (QVariantList{QVariant::fromValue(Tool_Button_RoomAudio), true, true}));

    // Left: the next room's controls wait for its data, and then have their own states again.
    bar->resetRoom();
    QVERIFY(!bar->hasRoom());
    QCOMPARE(enabledOnes(), QStringList());
    clicks.clear();
    QTest::mouseClick(ui.muteButton->iconButton(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    // The record button is absent from the list below because this room is an interaction; the
    // other eight open as before.
    bar->setRoomData("r2", {{"user", userJson(1, true)}, {"interaction", true}});
    QCOMPARE(enabledOnes(),
        (QStringList{"liveButton", "hideVideoButton", "directorButton", "layoutButton", "4", "muteButton", "7", "6"}));
    // With its room, the room's state decides again.
    bar->setMasterEnter(false);
    // The lecturer's absence closes full screen only now that a room exists to apply it to.
    QVERIFY(!ui.fullScreenButton->isEnabled());
}

void TestKyRoomToolBar::directorButtonVisibility()
{
    Room room;
    room.window.show();
    QVERIFY(room.bar->form().directorButton->isVisible());
    room.bar->setRemoteType(1);
    QVERIFY(!room.bar->form().directorButton->isVisible());
    // Director data brings the button back after the remote type hid it. With compound set it is
    // expected to be visible but disabled, and autoType 3 checks the mode button with id 3.
    room.bar->setDirectorData({{"compound", true}, {"autoType", 3}, {"videoType", 2}},
        {{"0", "a"}, {"1", "b"}, {"2", "c"}, {"3", "d"}, {"4", "e"}, {"5", "f"}});
    QVERIFY(room.bar->form().directorButton->isVisible());
    QVERIFY(!room.bar->form().directorButton->isEnabled());
    QCOMPARE(room.bar->broadcastPopup()->modeGroup()->checkedId(), 3);
    // Without any sources there is nothing to direct, so the button goes away again.
    room.bar->setDirectorData({}, {});
    QVERIFY(!room.bar->form().directorButton->isVisible());

    // Another surface's director choice reaches the popup; a choice here is reported first.
    room.bar->slotCommandRS(
        "r1", command("director", "change", {{"autoType", 2}, {"videoType", 0}, {"compound", false}}), true);
    QCOMPARE(room.bar->broadcastPopup()->modeGroup()->checkedId(), 2);
    QSignalSpy director(room.bar, &KyToolBar::directorChanged);
    room.bar->broadcastPopup()->modeGroup()->button(1)->click();
    QCOMPARE(director.count(), 1);
    // The first argument is the id of the clicked mode, the same number that an answer carries as
    // autoType.
    QCOMPARE(director.at(0).at(0).toInt(), 1);
}

void TestKyRoomToolBar::pushAddressNotLogged()
{
    messages.clear();
    // From here on all messages go to the list and not to the console. The old handler is kept so
    // that the cases after this one log normally again.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    {
        // Each bar lives in its own block, so messages from its destruction are caught too, before
        // the old handler returns.
        Room room(1, true, {{"pushstream", "rtmp://push.example/live/stream?key=SECRET42"}});
    }
    {
        Room room(1, true);
    }
    qInstallMessageHandler(previous);
    const QString all = messages.join('\n');
    QVERIFY(!all.contains("SECRET42"));
    // The log may say whether an address was given, but must not hold any part of its key.
    QVERIFY(all.contains("pushstream set"));
    QVERIFY(all.contains("pushstream unset"));
}

void TestKyRoomToolBar::screenshots()
{
    for (const QString language : {"en_US", "zh_CN"}) {
        QVERIFY(KyTest::useLanguage(language));
        Room room;
        room.window.setStyleSheet("background:#181818;");
        room.window.show();
        room.bar->form().muteButton->setChecked(true);
        // Gives both clocks a figure to show: 3725 s is 01:02:05 for the recording, and 61 s is
        // one minute and one second for the live.
        room.bar->setRecordResult(true, 1, 3725, {});
        room.bar->setLiveResult(true, 1, 61, {});
        room.bar->setMasterEnter(true);
        KyTest::screenshot(room.bar, "room-toolbar-" + language);
        // A member off stage sees fewer buttons, so this view gets its own picture.
        Room member(2, false);
        member.window.show();
        KyTest::screenshot(member.bar, "room-toolbar-member-" + language);
        // Before the join's answer: only the end button is live.
        QWidget joining;
        joining.setStyleSheet("background:#181818;");
        joining.resize(1900, 1000);
        auto *waiting = new KyToolBar(&joining);
        waiting->setGeometry(0, 840, 1900, 160);
        joining.show();
        KyTest::screenshot(waiting, "room-toolbar-joining-" + language);
    }
}

QTEST_MAIN(TestKyRoomToolBar)
#include "tst_kyroomtoolbar.moc"
