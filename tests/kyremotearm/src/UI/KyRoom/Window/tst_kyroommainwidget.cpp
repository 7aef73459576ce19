/*
 * Drives the one room window of the process through its child widgets' signals and real clicks,
 * then checks two sides: the window's own state and the numbered messages a test peer receives.
 * initTestCase starts the peer before the first use of the window and then places the window in a
 * host; init puts each case into "room-1" by a reset followed by room data. Window and peer last
 * for the whole run, so cases compare message counts with a number taken just before the action. A
 * settle() precedes the checks that no command went out, since messages arrive with a delay.
 */
#include "../KyRoomTestPeer.h"
#include "Component/KyTitleBar.h"
#include "KyRoomMainWidget.h"
#include "KyRoomModel.h"
#include "ToolBar/KyBroadcastPopWidget.h"
#include "ToolBar/KyLayoutPopWidget.h"
#include "ToolBar/KyToolButton.h"
#include "Video/KyVideoArea.h"
#include "Video/KyVideoWidget.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {
// What a command 311 carries: the room, and its command map with "data" parsed.
struct Command
{
    QString roomId;
    QString type;
    QString action;
    QJsonObject data;
};
// The inner "data" is JSON text inside the JSON payload, hence the second parse. Missing keys give
// empty strings and unparsable text gives an empty object, so a malformed command fails a
// comparison instead of stopping the run.
Command command(const QJsonObject &payload)
{
    const QJsonObject map = payload.value("data").toObject();
    return {payload.value("roomId").toString(), map.value("type").toString(), map.value("action").toString(),
        QJsonDocument::fromJson(map.value("data").toString().toUtf8()).object()};
}
} // namespace

class TestKyRoomMainWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void toastsShareOneMaskRequest();
    void toastCodes_data();
    void toastCodes();
    void commonMaskCountsRequests();
    void toolActions_data();
    void toolActions();
    void roomControlsWaitForTheRoom_data();
    void roomControlsWaitForTheRoom();
    void layoutChoice();
    void maximiseIsSentAsMax();
    void fullScreen();
    void roomDataReachesModel_data();
    void roomDataReachesModel();
    void quitFlow();
    void qrCodeOverTheHost();
    void screenshots();

private:
    KyRoomMainWidget *window() { return KyRoomMainWidget::getInstance(); }
    KyRoomTestPeer m_peer;
    std::unique_ptr<QWidget> m_host;
};

void TestKyRoomMainWidget::initTestCase()
{
    // Set ahead of the first window() call, so whatever reads the scale while the window is being
    // built finds 1.0.
    qApp->setProperty("appScale", 1.0);
    // The window takes its texts when it is built, once a process: in Chinese here.
    QVERIFY(KyTest::useLanguage("zh_CN"));
    QVERIFY(m_peer.start());
    // Before any room, what the tool bar asks for has nowhere to go.
    QTest::ignoreMessage(QtWarningMsg, "no room yet, the command roomaudio/open is dropped");
    Q_EMIT window()->form().toolBar->sigToolButtonClick(Tool_Button_RoomAudio, true, true);
    QVERIFY(m_peer.settle());
    // Zero is an absolute count here: nothing ran before this. Later cases can't assume it and
    // compare with a count of their own.
    QCOMPARE(m_peer.count(311), 0);
    m_host = std::make_unique<QWidget>();
    m_host->setObjectName("host");
    m_host->setStyleSheet("#host{background:#3060A0;}");
    m_host->resize(1920, 1080);
    auto *layout = new QVBoxLayout(m_host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the window a child of the host and, with zero margins, gives it the host's
    // whole 1920x1080.
    layout->addWidget(window());
    window()->setMainWidget(m_host.get());
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestKyRoomMainWidget::cleanupTestCase()
{
    // The window is the process's own; it outlives the host borrowed here.
    window()->setParent(nullptr);
    // Only after the detach: a QWidget deletes its children, so resetting the host first would
    // destroy the window with it.
    m_host.reset();
}

void TestKyRoomMainWidget::init()
{
    // Reset first, so nothing the previous case left in the room carries over. The settle()
    // afterwards lets messages from these two calls arrive before the case takes its starting
    // count.
    window()->resetRoom();
    window()->setRoomData("room-1", {{"user", R"({"userId":"me","role":1})"}, {"roomname", "Physics"}});
    QVERIFY(m_peer.settle());
}

void TestKyRoomMainWidget::toastsShareOneMaskRequest()
{
    window()->showToast("first");
    window()->showToast("second");
    QCOMPARE(window()->form().tipLabel->text(), "second");
    // The second toast replaces the text but keeps the first one's mask request. With a request
    // for each toast the count would be 2, and a single expiry would leave the mask up at 1.
    QCOMPARE(window()->commonMaskCount(), 1);
    QVERIFY(window()->form().commonMask->isVisible());
    // Above everything, 100 px down.
    QCOMPARE(window()->form().tipLabel->y(), 100);
    // Nothing here hides the toast; it has to expire by itself, and its mask request has to go
    // with it.
    QTRY_VERIFY_WITH_TIMEOUT(!window()->form().tipLabel->isVisible(), 5000);
    QCOMPARE(window()->commonMaskCount(), 0);
    QVERIFY(!window()->form().commonMask->isVisible());
}

void TestKyRoomMainWidget::toastCodes_data()
{
    // An empty text marks a code that must show no toast; toastCodes branches on it.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("-1 invitation timed out") << -1 << "Timeout for inviting members to the stage";
    QTest::newRow("-2 stage full") << -2 << "Members on stage has reached its limit";
    QTest::newRow("0 nothing") << 0 << "";
    QTest::newRow("5 nothing") << 5 << "";
}

void TestKyRoomMainWidget::toastCodes()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // The window was built in Chinese, so an English toast shows that its text is looked up when
    // it is shown. The language stays English for the cases that follow.
    QVERIFY(KyTest::useLanguage("en_US"));
    // From the room service, queued as the bridge delivers it.
    m_peer.send(316, {{"data", code}});
    if (text.isEmpty()) {
        // Without this wait the checks below would pass simply because the message had not arrived
        // yet.
        QVERIFY(m_peer.delivered());
        QVERIFY(!window()->form().tipLabel->isVisible());
        QCOMPARE(window()->commonMaskCount(), 0);
        return;
    }
    QTRY_VERIFY(window()->form().tipLabel->isVisible());
    QCOMPARE(window()->form().tipLabel->text(), text);
    // Waits the toast out, so that the next row doesn't find this row's label still visible.
    QTRY_VERIFY_WITH_TIMEOUT(!window()->form().tipLabel->isVisible(), 5000);
}

void TestKyRoomMainWidget::commonMaskCountsRequests()
{
    QSignalSpy none(window(), &KyRoomMainWidget::sigQuitRoom);
    // The count goes 1, 2, then back to 1 on the first release, where the mask must still show;
    // the second release brings 0 and hides it.
    Q_EMIT window()->form().toolBar->sigCommonMaskWidgetVisible(true);
    Q_EMIT window()->form().toolBar->sigCommonMaskWidgetVisible(true);
    Q_EMIT window()->form().toolBar->sigCommonMaskWidgetVisible(false);
    QVERIFY(window()->form().commonMask->isVisible());
    Q_EMIT window()->form().toolBar->sigCommonMaskWidgetVisible(false);
    QVERIFY(!window()->form().commonMask->isVisible());
    // One release too many does not block the window for good.
    Q_EMIT window()->form().toolBar->sigCommonMaskWidgetVisible(false);
    QCOMPARE(window()->commonMaskCount(), 0);
    QVERIFY(!window()->form().commonMask->isVisible());
    // Shows that the count stopped at 0. Had the extra release taken it to -1, this request would
    // only bring it back to 0 and the mask would stay hidden.
    Q_EMIT window()->form().toolBar->sigCommonMaskWidgetVisible(true);
    QVERIFY(window()->form().commonMask->isVisible());
    Q_EMIT window()->form().toolBar->sigCommonMaskWidgetVisible(false);
}

void TestKyRoomMainWidget::toolActions_data()
{
    // Button types are plain numbers, so values without an action, 3 and 9, can go through the
    // same path. An empty word means that no command may be sent.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("send");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("autoMute"); // -1 not emitted
    QTest::addColumn<int>("asr");

    QTest::newRow("page up") << 0 << false << true << "page"
                             << "up" << -1 << -1;
    QTest::newRow("page down") << 1 << false << true << "page"
                               << "down" << -1 << -1;
    QTest::newRow("hide") << 2 << true << true << "hide"
                          << "open" << -1 << -1;
    QTest::newRow("show again") << 2 << false << true << "hide"
                                << "close" << -1 << -1;
    QTest::newRow("double") << 4 << true << true << "double"
                            << "start" << -1 << -1;
    QTest::newRow("room mute") << 5 << true << true << "roomaudio"
                               << "open" << 1 << -1;
    // Unlike speech recognition below, which still reports its new state when it isn't sent, room
    // mute with send off gives neither a command nor a signal.
    QTest::newRow("room mute mirrored does nothing") << 5 << true << false << ""
                                                     << "" << -1 << -1;
    QTest::newRow("asr") << 6 << true << true << "asr"
                         << "open" << -1 << 1;
    QTest::newRow("asr mirrored, not sent") << 6 << false << false << ""
                                            << "" << -1 << 0;
    QTest::newRow("3 is nothing") << 3 << true << true << ""
                                  << "" << -1 << -1;
    QTest::newRow("9 is nothing") << 9 << true << true << ""
                                  << "" << -1 << -1;
}

void TestKyRoomMainWidget::toolActions()
{
    QFETCH(int, type);
    QFETCH(bool, checked);
    QFETCH(bool, send);
    QFETCH(QString, word);
    QFETCH(int, autoMute);
    QFETCH(int, asr);
    QSignalSpy mutes(window(), &KyRoomMainWidget::signalSetRootAutoMute);
    QSignalSpy asrs(window(), &KyRoomMainWidget::asrEnableChanged);
    const int before = m_peer.count(311);
    Q_EMIT window()->form().toolBar->sigToolButtonClick(Tool_Button_Type(type), checked, send);
    QVERIFY(m_peer.settle());
    if (word.isEmpty()) {
        QCOMPARE(m_peer.count(311), before);
    } else {
        // Exactly one more: a command sent twice fails as well as one that is missing. It also
        // ensures that last() below is this row's command.
        QCOMPARE(m_peer.count(311), before + 1);
        const Command sent = command(m_peer.all(311).last());
        QCOMPARE(sent.roomId, "room-1");
        QCOMPARE(sent.type, word);
        QTEST(sent.action, "action");
        QCOMPARE(sent.data, (QJsonObject{{"roomid", "room-1"}}));
    }
    // Folds "not emitted" and the emitted bool into one number: no signal gives -1, false gives 0,
    // true gives 1. The row "asr mirrored, not sent" expects 0, so the signal must fire and carry
    // false.
    QCOMPARE(mutes.isEmpty() ? -1 : int(mutes.first().first().toBool()), autoMute);
    QCOMPARE(asrs.isEmpty() ? -1 : int(asrs.first().first().toBool()), asr);
}

void TestKyRoomMainWidget::roomControlsWaitForTheRoom_data()
{
    // The control is a key into the button map of the test body and must match an entry there; an
    // unknown key would give a null button. Type and action are what the peer must receive.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("action");
    QTest::newRow("mute") << "mute"
                          << "roomaudio"
                          << "open";
    QTest::newRow("speech recognition") << "asr"
                                        << "asr"
                                        << "open";
    QTest::newRow("double stream") << "double"
                                   << "double"
                                   << "start";
    QTest::newRow("full screen") << "full screen"
                                 << "fullscreen"
                                 << "open";
    QTest::newRow("layout, first choice") << "layout"
                                          << "layout"
                                          << "select";
    QTest::newRow("director, third mode") << "director"
                                          << "director"
                                          << "change";
}

// The same tap is made three times: after a reset with no room, in "room-2", and after another
// reset. Only the middle one may send, and it must name the new room, not "room-1".
void TestKyRoomMainWidget::roomControlsWaitForTheRoom()
{
    QFETCH(QString, control);
    KyToolBar *bar = window()->form().toolBar;
    const KyToolBarForm &ui = bar->form();
    // A user's tap on what shows; a popup's choice once the popup shows. (The page buttons are
    // hidden by a reset until the room's page answer shows them.)
    const auto tap = [&] {
        const QMap<QString, QPushButton *> buttons{{"mute", ui.muteButton->iconButton()},
            {"asr", ui.asrButton->iconButton()}, {"double", ui.doubleButton->iconButton()},
            {"full screen", ui.fullScreenButton->iconButton()}, {"layout", ui.layoutButton->iconButton()},
            {"director", ui.directorButton->iconButton()}};
        QPushButton *button = buttons.value(control);
        // A failure here returns from the lambda only; the test body goes on to its count checks.
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        // The popup may stay closed while there is no room, and then there is nothing to choose.
        // The command belongs to the choice, so opening the popup alone isn't enough for this row.
        if (control == "layout" && bar->layoutPopup()->isVisible())
            QTest::mouseClick(qobject_cast<QWidget *>(bar->layoutPopup()->group()->button(0)), Qt::LeftButton);
        if (control == "director" && bar->broadcastPopup()->isVisible())
            QTest::mouseClick(qobject_cast<QWidget *>(bar->broadcastPopup()->modeGroup()->button(3)), Qt::LeftButton);
    };
    const QVariantMap room{{"user", R"({"userId":"me","role":1})"}, {"roomname", "Physics"},
        {"directorSource", QVariantMap{{"0", "a"}, {"1", "b"}, {"2", "c"}, {"3", "d"}, {"4", "e"}, {"5", "f"}}}};
    // Shown, whatever a row before left.
    window()->setFullScreen(false, true);
    window()->setRoomData("room-1", room);

    // Left, and joining the next room: its window shows before the join's answer.
    window()->resetRoom();
    QVERIFY(m_peer.settle());
    // Taken after settle(), so commands caused by the setup are not counted against the tap.
    int before = m_peer.count(311);
    tap();
    QVERIFY(m_peer.settle());
    QCOMPARE(m_peer.count(311), before);

    window()->setRoomData("room-2", room);
    QVERIFY(m_peer.settle());
    before = m_peer.count(311);
    tap();
    // waitFor takes the total to reach, not the number of new messages: with 7 commands so far it
    // waits for the 8th.
    const Command sent = command(m_peer.waitFor(311, before + 1));
    QCOMPARE(sent.roomId, "room-2");
    QTEST(sent.type, "type");
    QTEST(sent.action, "action");
    // The room id travels twice, in the payload and inside the command's data, and both must have
    // moved on to the new room.
    QCOMPARE(sent.data.value("roomid").toString(), "room-2");
    // waitFor returns at the first new command; settling once more gives a second one time to show
    // up in the count.
    QVERIFY(m_peer.settle());
    QCOMPARE(m_peer.count(311), before + 1);
    // The full screen row has hidden the window. It is brought back without sending, or the next
    // tap would not find its button visible.
    window()->setFullScreen(false, true);

    // Left again: nothing goes out for the room that was.
    window()->resetRoom();
    QVERIFY(m_peer.settle());
    before = m_peer.count(311);
    tap();
    QVERIFY(m_peer.settle());
    QCOMPARE(m_peer.count(311), before);
    // An open popup would carry over into the next row, whose tap starts from the tool bar.
    bar->layoutPopup()->hide();
    bar->broadcastPopup()->hide();
}

void TestKyRoomMainWidget::layoutChoice()
{
    KyVideoWidget *video = window()->form().videoArea->videoWidget();
    const int before = m_peer.count(311);
    // The second argument decides about sending: true here, false in the mirrored choice below.
    // The layout is applied in both cases.
    Q_EMIT window()->form().toolBar->sigLayoutChecked(4, true, false);
    const Command sent = command(m_peer.waitFor(311, before + 1));
    QCOMPARE(sent.type, "layout");
    QCOMPARE(sent.action, "select");
    // Compared as JSON values, so the type has to be the number 4; the text "4" would not match.
    QCOMPARE(sent.data, (QJsonObject{{"roomid", "room-1"}, {"type", 4}}));
    QCOMPARE(video->layoutOrder(), 4);
    // Mirrored from another classroom: applied, not sent again.
    Q_EMIT window()->form().toolBar->sigLayoutChecked(1, false, true);
    QCOMPARE(video->layoutOrder(), 1);
    QVERIFY(m_peer.settle());
    QCOMPARE(m_peer.count(311), before + 1);
}

void TestKyRoomMainWidget::maximiseIsSentAsMax()
{
    const int before = m_peer.count(311);
    Q_EMIT window()->form().videoArea->sigShowMaxUser(true, "u7", false);
    const Command sent = command(m_peer.waitFor(311, before + 1));
    QCOMPARE(sent.type, "max");
    QCOMPARE(sent.action, "open");
    // Compared as raw text, unlike the other commands: this also fixes the key order and the
    // absence of spaces, which a comparison of parsed objects would miss.
    QCOMPARE(m_peer.all(311).last().value("data").toObject().value("data").toString(),
        R"({"roomid":"room-1","second":false,"userId":"u7"})");
}

void TestKyRoomMainWidget::fullScreen()
{
    // The full screen rectangle is twice the 1920x1080 host, the same factor of two as for the
    // normal area below.
    QCOMPARE(window()->getVideoAreaRect(true), QRect(0, 0, 3840, 2160));
    const QRect normal = window()->getVideoAreaRect(false);
    // The tiles' area, where the placements put the pictures, inside the video area's frame.
    const QWidget *tiles = window()->form().videoArea->videoWidget()->availableArea();
    const QRect area(tiles->mapTo(window(), QPoint(0, 0)), tiles->size());
    QVERIFY(area.width() > 0 && window()->form().videoArea->geometry().contains(area));
    // Position and size are both doubled: tiles at (10, 50) sized 1900x900 would give (20, 100,
    // 3800, 1800).
    QCOMPARE(normal, QRect(2 * area.x(), 2 * area.y(), 2 * area.width(), 2 * area.height()));

    QSignalSpy reports(window(), &KyRoomMainWidget::isFullScreen);
    const int commands = m_peer.count(311);
    const int layouts = m_peer.count(319);
    // Entered without sending: hidden, the local layout told, nothing for the room.
    window()->setFullScreen(true, true);
    QVERIFY(!window()->isVisible());
    QVERIFY(window()->isFullScreenMode());
    // The layout message is awaited first, so the change has taken effect before the command count
    // is checked for no increase.
    QVERIFY(m_peer.waitFor(319, layouts + 1).value("url").toString().contains("mainw=3840"));
    QVERIFY(m_peer.settle());
    QCOMPARE(m_peer.count(311), commands);
    // Left with sending: shown again and the room hears "close".
    window()->setFullScreen(false, false);
    QVERIFY(window()->isVisible());
    const Command sent = command(m_peer.waitFor(311, commands + 1));
    QCOMPARE(sent.type, "fullscreen");
    QCOMPARE(sent.action, "close");
    // Both direct calls to setFullScreen passed without this signal; it is expected only from the
    // tool bar's action that follows.
    QVERIFY(reports.isEmpty());

    // The tool bar's action reports the rectangle and sends.
    Q_EMIT window()->form().toolBar->sigToolButtonClick(Tool_Button_FullScreen, true, true);
    QCOMPARE(reports.last(), (QVariantList{true, QRect(0, 0, 3840, 2160)}));
    QVERIFY(!window()->isVisible());
    // Two above the starting count: the "close" was the first new command, this "open" is the
    // second.
    QCOMPARE(command(m_peer.waitFor(311, commands + 2)).action, "open");
    // A reset clears the mode but leaves the window's visibility to the host.
    window()->resetRoom();
    QVERIFY(!window()->isFullScreenMode());
    QVERIFY(!window()->isVisible());
    // The reset left the window hidden, so the test shows it again for the cases that follow.
    window()->show();
}

void TestKyRoomMainWidget::roomDataReachesModel_data()
{
    // A QVariant rather than a string, so that a row can hold no value at all and have the key
    // left out of the map, which differs from a text that doesn't parse.
    QTest::addColumn<QVariant>("user");
    QTest::addColumn<bool>("teacher");
    QTest::newRow("lecturer") << QVariant(R"({"userId":"me","role":1})") << true;
    QTest::newRow("member") << QVariant(R"({"userId":"me","role":2})") << false;
    QTest::newRow("not JSON") << QVariant("role=1") << false;
    QTest::newRow("missing") << QVariant() << false;
}

void TestKyRoomMainWidget::roomDataReachesModel()
{
    QFETCH(QVariant, user);
    QVariantMap map{{"roomname", "Physics"}, {"coursenumber", "123456"}};
    if (user.isValid())
        map.insert("user", user);
    // init made the user a lecturer just before, so the rows expecting false also show that
    // unreadable or missing user data clears the old role.
    window()->setRoomData("room-9", map);
    QTEST(KyRoomModel::getInstance()->isTeacher(), "teacher");
    QCOMPARE(window()->roomId(), "room-9");
    QCOMPARE(window()->roomMap(), map);
    // The title bar shows the course number, not the room id "room-9" that was passed along with
    // it.
    QCOMPARE(window()->form().titleBar->form().roomIdValue->text(), "123456");
}

void TestKyRoomMainWidget::quitFlow()
{
    QSignalSpy quits(window(), &KyRoomMainWidget::sigQuitRoom);
    Q_EMIT window()->form().toolBar->sigQuitRoom();
    // A QPointer turns null when its object is destroyed, which is how the test sees below that
    // the first overlay is really gone and not merely hidden.
    QPointer<KyMaskWidget> first = window()->loadingMask();
    QVERIFY(first);
    // No language is set in this case; the English text comes from the language toastCodes left
    // behind.
    QCOMPARE(window()->loadingDialog()->text(), "Exiting...");
    QCOMPARE(first->property("user").toString(), "loadingWithTextDialog");
    QVERIFY(window()->isQuitTimerActive());
    // Again: a new overlay takes the old one's place.
    Q_EMIT window()->form().toolBar->sigQuitRoom();
    // Polled, because the old overlay may be deleted only once the event loop runs again.
    QTRY_VERIFY(!first);
    QVERIFY(window()->loadingMask());
    // The facade left the room: no timer, no overlay.
    window()->resetRoom();
    QVERIFY(!window()->isQuitTimerActive());
    QTRY_VERIFY(!window()->loadingMask());

    // Nobody left the room in time: the window asks to quit and tells the room service.
    const int timeouts = m_peer.count(9);
    window()->startTimeoutQuitRoom();
    // The spy has been listening since the start, so a total of 1 also proves that the two quit
    // requests from the tool bar did not emit the window's signal themselves.
    QTRY_COMPARE_WITH_TIMEOUT(quits.size(), 1, 8000);
    QVERIFY(!window()->isQuitTimerActive());
    m_peer.waitFor(9, timeouts + 1);
    QCOMPARE(m_peer.count(9), timeouts + 1);

    // The room service's loading overlay.
    m_peer.send(315, {{"code", -1}, {"show", true}});
    QTRY_VERIFY(window()->loadingDialog());
    // Text and visibility both come from the message: code -1 picks this text, and the same code
    // with "show" false takes the overlay away.
    QCOMPARE(window()->loadingDialog()->text(), "Disconnected, reconnecting");
    m_peer.send(315, {{"code", -1}, {"show", false}});
    QTRY_VERIFY(!window()->loadingDialog());
}

void TestKyRoomMainWidget::qrCodeOverTheHost()
{
    // The dialog is created on the first click, so this holds only while no earlier case has
    // opened it.
    QVERIFY(!window()->qrCodeDialog());
    Q_EMIT window()->form().titleBar->sigQrCodeClicked();
    QPointer<KyQrCodeDialog> dialog = window()->qrCodeDialog();
    QVERIFY(dialog);
    // A child of the host, yet sized like the window it covers.
    QCOMPARE(dialog->parentWidget(), m_host.get());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->size(), window()->size());
    window()->resetRoom();
    QVERIFY(!dialog->isVisible());
    // Made once.
    Q_EMIT window()->form().titleBar->sigQrCodeClicked();
    // The reset only hid the dialog; the second click must bring back the same object, not build
    // another.
    QCOMPARE(window()->qrCodeDialog(), dialog.data());
    window()->resetRoom();
}

void TestKyRoomMainWidget::screenshots()
{
    for (const QString language : {"zh_CN"}) {
        QVERIFY(KyTest::useLanguage(language));
        // The texts that a reset puts back, in this language: earlier cases ran in English.
        window()->resetRoom();
        // The start time lies 65 seconds back, so the room has been running for just over a minute
        // when the picture is taken.
        window()->setRoomData("room-1",
            {{"user", R"({"userId":"me","role":1})"}, {"roomname", language == "zh_CN" ? "物理课" : "Physics"},
                {"coursenumber", "123456789"}, {"teachername", "Li"},
                {"begintime", QDateTime::currentMSecsSinceEpoch() - 65000}});
        // The bridge's signals are emitted directly, in place of messages from the room service,
        // to fill in the two participants.
        Q_EMIT KyBridgeSocket::getInstance()->videoList(
            {QVariantMap{{"userId", "me"}, {"name", "Li"}, {"video", true}, {"role", 1}},
                QVariantMap{{"userId", "b"}, {"name", "Room B"}, {"video", false}, {"role", 2}}});
        const QVariantList users{QVariantMap{{"userId", "me"}, {"name", "Li"}, {"role", 1}, {"stage", true}},
            QVariantMap{{"userId", "b"}, {"name", "Room B"}, {"role", 2}, {"stage", true}}};
        Q_EMIT KyBridgeSocket::getInstance()->userList(users);
        Q_EMIT KyBridgeSocket::getInstance()->userNums(users.size());
        // Waits until the user count has reached the label, so the picture doesn't catch the
        // window half updated.
        QTRY_VERIFY(window()->findChild<QLabel *>("onlineCountLabel")->text().contains("2"));
        // Shown last, because a toast disappears by itself and has to be still up when the picture
        // is taken.
        window()->showToast(
            language == "zh_CN" ? "主讲人已关闭你的麦克风" : "The speaker has disabled your microphone");
        QVERIFY(!KyTest::screenshot(m_host.get(), "kyroommainwidget_" + language).isEmpty());
        window()->resetRoom();
    }
}

// Widgets need a QApplication, which this macro creates. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestKyRoomMainWidget)
#include "tst_kyroommainwidget.moc"
