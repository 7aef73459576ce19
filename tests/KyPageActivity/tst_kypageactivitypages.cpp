/*
 * Runs the dial page and the call video page inside one main window, with the appliance replaced
 * by messages that the test emits itself from the controller's MQTT client. The window, both pages
 * and the overlay host live through the whole run; init brings the shared state back before each
 * test. Dialling blocks in an event loop of its own, so whatever should happen meanwhile is
 * scheduled with a timer before the call. Results are read from the list models, the toast, the
 * mask, the pages' signals and the source rectangles.
 */
#include "KySipH323CallWidget.h"
#include "KySipH323VideoWidget.h"
#include "book/KyRecentCallListModel.h"
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "core/KyCoreMqtt.h"
#include "dialogs/KyCallAddWidget.h"
#include "dialogs/KyCallRequestWidget.h"
#include "dialogs/KyH323CallingDialog.h"
#include "link/KyController.h"
#include "link/KyMqttClient.h"
#include "overlays/KyOverlayHost.h"
#include "overlays/KyToast.h"
#include "settings/KyConfigManager.h"
#include "video/KyGuideSetPopup.h"
#include "video/KySipH323VideoAreaWidget.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace KyCoreIPCDef;

namespace {
KyController *ctl()
{
    return KyController::instance();
}
void inject(const QString &from, const QJsonObject &message)
{
    // Emits the client's own signal, so the message enters the program where a received one would,
    // without any connection. Many callers check the result on the next line, which needs the
    // receivers to react directly.
    Q_EMIT ctl()->mqttClient()->dataRecv(from, message);
}
// Wraps the fields in the envelope for the sip.event topic. type and stat are inserted last and
// win over the same keys in recv; a failure is sent by giving another stat such as "fail".
void callEvent(const QString &type, QJsonObject recv = {}, const QString &stat = "ok")
{
    recv.insert("type", type);
    recv.insert("stat", stat);
    inject(
        "zududo", {{"type", "mqtt"}, {"cmd", "event"}, {"data", QJsonObject{{"topic", "sip.event"}, {"recv", recv}}}});
}
QJsonArray book(const QStringList &pairs)
{
    QJsonArray out;
    for (const QString &p : pairs)
        out.append(QJsonObject{{"num", p.section(':', 0, 0)}, {"name", p.section(':', 1)}});
    return out;
}
// The stored contacts of both protocols, as the core answers a get.
void storedContacts(const QStringList &bookEntries, const QStringList &recent = {})
{
    inject("zududo",
        {{"type", "contacts"}, {"cmd", "get"},
            {"data",
                QJsonObject{{"sip", QJsonObject{{"book", book(bookEntries)}, {"recent", book(recent)}}},
                    {"h323", QJsonObject()}}}});
}
QStringList shown(const KyRecentCallListModel *m)
{
    QStringList out;
    for (const KyRecentCallInfo &i : m->items())
        out << i.num + ":" + i.name + (i.isCalling ? "*" : "");
    return out;
}
void record(const char *state)
{
    inject("manager", {{"type", "status"}, {"data", QJsonObject{{"record", QJsonObject{{"state", state}}}}}});
}
} // namespace

class TestKyPageActivityPages : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Owns the stack and, through it, both pages; the bare pointers below are only for access.
    // m_host is created with the test object as its parent instead.
    std::unique_ptr<QWidget> m_main;
    QStackedWidget *m_stack = nullptr;
    KyOverlayHost *m_host = nullptr;
    KySipH323CallWidget *m_dial = nullptr;
    KySipH323VideoWidget *m_video = nullptr;

    // Empty when no toast is visible, so comparing with "" asserts that nothing was announced.
    QString toast() const { return m_host->toast()->isVisible() ? m_host->toast()->text() : QString(); }
    void show(QWidget *page)
    {
        // Handles the events queued by the switch before a test goes on to click into the page.
        m_stack->setCurrentWidget(page);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void bookArrivingLaterIsShown();
    void bookChangedDuringDialIsKept();
    void dialogEnd_data();
    void dialogEnd();
    void resultCodes_data();
    void resultCodes();
    void incomingCall_data();
    void incomingCall();
    void bookEditing();
    void bookGivesWayToFloatingControl();
    void hangUpEndsTheCallOnce();
    void swapBeforeAnySyncedEntry();
    void otherSurfacesSwap_data();
    void otherSurfacesSwap();
    void leftInFullScreenComesBackWithBars();
    void contentSharing();
    void duration_data();
    void duration();
    void titleBarHoldsItsTexts();
    void screenshots();
};

void TestKyPageActivityPages::initTestCase()
{
    KyTest::useLanguage("en_US");
    // Set before init() runs, so that the run works on a configuration of its own in the temporary
    // directory.
    KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
    qApp->setProperty("p_path_resource", m_dir.filePath("resource"));
    ctl()->init();
    // The id under which this instance counts as itself: messages naming "panel-self" are its own
    // echo, while "panel-other" plays another surface.
    qApp->setProperty("appgui_id", "panel-self");
    KyCoreHttp::instance();
    KyCoreMqtt::instance();
    m_main = std::make_unique<QWidget>();
    m_main->setObjectName("main");
    m_main->setStyleSheet("#main{background:#101010;}");
    m_main->resize(1920, 1080);
    m_stack = new QStackedWidget(m_main.get());
    m_stack->setGeometry(m_main->rect());
    m_host = new KyOverlayHost(this);
    m_host->install(ctl());
    // Both the host and the controller get the stack as main widget, which is why tests look for
    // editors and confirmations under ctl()->mainWidget().
    m_host->setMainWidget(m_stack);
    ctl()->setMainWidget(m_stack);
    m_dial = new KySipH323CallWidget;
    m_video = new KySipH323VideoWidget;
    m_stack->addWidget(m_dial);
    m_stack->addWidget(m_video);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

// Runs before every test function and every data row. What a previous test left, such as a toast,
// a mask, a recording or contacts, is removed first; resetData comes last because it reads the
// stored contacts, which are empty by then.
void TestKyPageActivityPages::init()
{
    ctl()->closeMaskLayer(true);
    ctl()->closeToast();
    record("stop");
    inject("manager", {{"type", "status"}, {"data", QJsonObject{{"live", QJsonObject{{"state", "stop"}}}}}});
    KyCoreIPC::instance()->setH323AutoAnswer(false);
    storedContacts({});
    show(m_dial);
    m_dial->resetData(true);
}

void TestKyPageActivityPages::bookArrivingLaterIsShown()
{
    // Joined while the appliance shows the dial page: the book comes after the entry.
    storedContacts({"10.0.0.2:Bob", "10.0.0.3:alice"}, {"10.0.0.3:old name", "10.0.0.9:10.0.0.9"});
    QCOMPARE(shown(m_dial->bookModel()), (QStringList{"10.0.0.2:Bob", "10.0.0.3:alice"}));
    // A recent call that is in the book shows the book's name.
    QCOMPARE(shown(m_dial->recentModel()), (QStringList{"10.0.0.3:alice", "10.0.0.9:10.0.0.9"}));
    // An edit on another surface.
    inject("zududo",
        {{"type", "contacts"}, {"cmd", "set"},
            {"data",
                QJsonObject{{"appid", "panel-other"}, {"protocol", "sip"},
                    {"data", QJsonObject{{"book", book({"10.0.0.4:Carl"})}}}}}});
    // Only the book of one protocol is sent, and it replaces the old one as a whole, so Bob and
    // alice are gone. The differing appid marks it as a foreign change.
    QCOMPARE(shown(m_dial->bookModel()), QStringList{"10.0.0.4:Carl"});
}

void TestKyPageActivityPages::bookChangedDuringDialIsKept()
{
    storedContacts({"10.0.0.2:Bob"}, {"10.0.0.7:10.0.0.7"});
    QSignalSpy success(m_dial, &KySipH323CallWidget::sigCallSuccess);
    // slotCall does not return until the dial has ended, so the foreign change and the answer are
    // queued beforehand and arrive while the dialog is open. The change brings a recent list
    // without the dialled number, which the page has to put back.
    QTimer::singleShot(50, this, [] {
        inject("zududo",
            {{"type", "contacts"}, {"cmd", "set"},
                {"data",
                    QJsonObject{{"appid", "panel-other"}, {"protocol", "sip"},
                        {"data",
                            QJsonObject{{"book", book({"10.0.0.2:Bob", "10.0.0.5:Dora"})},
                                {"recent", book({"10.0.0.5:Dora"})}}}}}});
        callEvent("sendcall", {{"url", "10.0.0.2"}});
    });
    m_dial->slotCall("10.0.0.2");
    QCOMPARE(success.size(), 1);
    QCOMPARE(success.first().at(0).toString(), QStringLiteral("10.0.0.2"));
    QCOMPARE(shown(m_dial->bookModel()), (QStringList{"10.0.0.2:Bob", "10.0.0.5:Dora"}));
    // The number dialled is back on top, still marked while the call runs.
    QCOMPARE(shown(m_dial->recentModel()), (QStringList{"10.0.0.2:Bob*", "10.0.0.5:Dora"}));
    const QJsonObject saved = KyCoreIPC::instance()->h323Contacts();
    // What is stored holds both changes, the foreign one and this dial, but no calling mark: an
    // entry is just num and name.
    QCOMPARE(saved.value("book").toArray(), book({"10.0.0.2:Bob", "10.0.0.5:Dora"}));
    QCOMPARE(saved.value("recent").toArray(), book({"10.0.0.2:Bob", "10.0.0.5:Dora"}));
    QVERIFY(!ctl()->isMaskLayerVisible());
}

void TestKyPageActivityPages::dialogEnd_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("Cancel Calling") << true;
    QTest::newRow("closed by a page change") << false;
}

void TestKyPageActivityPages::dialogEnd()
{
    QFETCH(bool, cancelled);
    // The dialog exists only while slotCall runs, so the timer ends it from inside and the checks
    // follow after the return.
    QTimer::singleShot(50, this, [cancelled, this] {
        QVERIFY(m_dial->callingDialog());
        if (cancelled)
            QTest::mouseClick(m_dial->callingDialog()->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
        else
            ctl()->closeMaskLayer(true); // done(-100)
    });
    m_dial->slotCall("10.0.0.8");
    QCOMPARE(shown(m_dial->recentModel()), QStringList{cancelled ? "10.0.0.8:10.0.0.8" : "10.0.0.8:10.0.0.8*"});
    QVERIFY(!m_dial->callingDialog());
}

void TestKyPageActivityPages::resultCodes_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("stat");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cleared");
    // In these rows the status decides about the dialog: with "fail" it stays open whatever the
    // code, and with "ok" it closes except for -2. The code chooses the text: 0, -1, -2 and -3 are
    // silent here, and a code without a text of its own is shown as a number, as in "Call
    // error:-77".
    QTest::newRow("-2 changes nothing") << "connectdcallstop"
                                        << "ok" << -2 << "" << false;
    QTest::newRow("-4 hung up") << "connectdcallstop"
                                << "ok" << -4 << "The other party has hung up" << true;
    QTest::newRow("-19 on the line") << "connectdcallstop"
                                     << "ok" << -19 << "The opposite party is on the line, please try again later"
                                     << true;
    QTest::newRow("-1 quiet") << "connectdcallstop"
                              << "ok" << -1 << "" << true;
    QTest::newRow("failed send, busy") << "sendcall"
                                       << "fail" << -5 << "The host is busy, please try again later" << false;
    QTest::newRow("failed, 0 quiet") << "register"
                                     << "fail" << 0 << "" << false;
    QTest::newRow("-3 quiet") << "incomingcall"
                              << "fail" << -3 << "" << false;
    QTest::newRow("-22 unreachable") << "sendcall"
                                     << "fail" << -22
                                     << "The other endpoint can not be connected, please try again later" << false;
    QTest::newRow("other code") << "connectdcallstop"
                                << "ok" << -77 << "Call error:-77" << true;
}

void TestKyPageActivityPages::resultCodes()
{
    QFETCH(QString, event);
    QFETCH(QString, stat);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, cleared);
    bool dialogOpen = false;
    QTimer::singleShot(50, this, [&] {
        callEvent(event, {{"resultcode", code}}, stat);
        // Read before the click: a dialog still open here was left for the user, and the test has
        // to cancel it or slotCall would not return.
        dialogOpen = m_dial->callingDialog() && m_dial->callingDialog()->isVisible();
        if (dialogOpen)
            QTest::mouseClick(m_dial->callingDialog()->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    });
    QSignalSpy success(m_dial, &KySipH323CallWidget::sigCallSuccess);
    m_dial->slotCall("10.0.0.8");
    QCOMPARE(toast(), text);
    // A stopped call closes the dialog; a failure that is not "ok" leaves it for the user.
    QCOMPARE(dialogOpen, !cleared);
    QCOMPARE(success.size(), 0);
}

void TestKyPageActivityPages::incomingCall_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("autoAnswer");
    QTest::newRow("asks") << false << false;
    QTest::newRow("recording: refused") << true << false;
    QTest::newRow("answers by itself") << false << true;
}

void TestKyPageActivityPages::incomingCall()
{
    QFETCH(bool, recording);
    QFETCH(bool, autoAnswer);
    if (recording)
        record("start");
    KyCoreIPC::instance()->setH323AutoAnswer(autoAnswer);
    show(m_video); // offered whichever page is shown
    callEvent("incomingcall", {{"remote", "<i>10.0.0.6</i>"}});
    if (recording) {
        QCOMPARE(toast(), QStringLiteral("The call has been rejected. Please end the live or recording"));
        QVERIFY(!m_dial->requestWidget());
        return;
    }
    if (autoAnswer) {
        QVERIFY(!m_dial->requestWidget());
        QVERIFY(!ctl()->isMaskLayerVisible());
        return;
    }
    // QPointer turns null when the request is deleted after the answer, which the retrying check
    // below waits for.
    QPointer<KyCallRequestWidget> request = m_dial->requestWidget();
    QVERIFY(request);
    QVERIFY(request->isVisible());
    QCOMPARE(request->findChild<QLabel *>("label_2")->text(), QStringLiteral("<i>10.0.0.6</i>"));
    QVERIFY(ctl()->isMaskLayerVisible());
    callEvent("incomingcall", {{"remote", "10.0.0.7"}});
    QCOMPARE(m_dial->requestWidget(), request.data()); // a second call while asking is ignored
    QTest::mouseClick(request->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    QTRY_VERIFY(request.isNull());
    QVERIFY(!ctl()->isMaskLayerVisible());
    // The spy starts after the click: the success signal is expected from the connected event,
    // which brings the address.
    QSignalSpy success(m_dial, &KySipH323CallWidget::sigCallSuccess);
    callEvent("incomingcallconnectd", {{"remote", "10.0.0.6"}});
    QCOMPARE(success.size(), 1);
    QCOMPARE(success.first().at(0).toString(), QStringLiteral("10.0.0.6"));
}

void TestKyPageActivityPages::bookEditing()
{
    storedContacts({"10.0.0.2:Bob"}, {"10.0.0.2:Bob", "10.0.0.3:10.0.0.3"});
    // Looks the editor up anew each time, because each round opens another one and the last is
    // deleted.
    auto editor = [] { return ctl()->mainWidget()->findChild<KyCallAddWidget *>(); };
    auto fill = [&](const QString &name, const QString &address) {
        // One round through the editor: wait until it is open, fill in both fields, confirm, then
        // wait until it is gone. Starting the next round earlier could find the old editor.
        QTRY_VERIFY(editor() && editor()->isVisible());
        editor()->findChild<QLineEdit *>("lineEdit")->setText(name);
        editor()->findChild<QLineEdit *>("lineEdit_2")->setText(address);
        QTest::mouseClick(editor()->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
        QTRY_VERIFY(!editor());
        QVERIFY(!ctl()->isMaskLayerVisible());
    };
    // Adding a number that is already there changes the book not, the recent names yes.
    m_dial->slotAddCallBook();
    fill("Robert", "10.0.0.2");
    QCOMPARE(shown(m_dial->bookModel()), QStringList{"10.0.0.2:Bob"});
    QCOMPARE(shown(m_dial->recentModel()).first(), QStringLiteral("10.0.0.2:Robert"));
    m_dial->slotAddCallBook();
    fill("Cleo", "10.0.0.3");
    QCOMPARE(shown(m_dial->recentModel()).last(), QStringLiteral("10.0.0.3:Cleo"));
    m_dial->slotEditCallAddress("10.0.0.3");
    fill("Cleo", "10.0.0.4");
    QCOMPARE(shown(m_dial->bookModel()), (QStringList{"10.0.0.2:Bob", "10.0.0.4:Cleo"}));
    QCOMPARE(shown(m_dial->recentModel()).last(), QStringLiteral("10.0.0.4:Cleo"));
    // Delete the checked one: the recent entry shows its number again.
    m_dial->bookModel()->setData(m_dial->bookModel()->index(1), true, KyRecentCallListModel::CheckedRole);
    // The button follows the check marks: enabled with Cleo (row 1) checked, disabled once no
    // checked row is left.
    auto *remove = m_dial->findChild<QPushButton *>("btnDeleteCall");
    QVERIFY(remove->isEnabled());
    m_dial->slotDeleteCallBook();
    QWidget *confirm = nullptr;
    QTRY_VERIFY((confirm = ctl()->mainWidget()->findChild<QWidget *>("KyDeleteSelectCallBookWidget")));
    QTest::mouseClick(confirm->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
    QCOMPARE(shown(m_dial->bookModel()), QStringList{"10.0.0.2:Bob"});
    QCOMPARE(shown(m_dial->recentModel()).last(), QStringLiteral("10.0.0.4:10.0.0.4"));
    QVERIFY(!remove->isEnabled());
    QTRY_VERIFY(!ctl()->isMaskLayerVisible());
    // What was saved is what the next entry reads.
    m_dial->resetData(true);
    QCOMPARE(shown(m_dial->bookModel()), QStringList{"10.0.0.2:Bob"});
}

void TestKyPageActivityPages::hangUpEndsTheCallOnce()
{
    show(m_video);
    m_video->resetData(true);
    m_video->setPageData({{"num", "<b>10.0.0.2</b>"}});
    QVERIFY(m_video->inCall());
    auto *remote = m_video->findChild<QLabel *>("labelIp_2");
    QCOMPARE(remote->text(), QStringLiteral("<b>10.0.0.2</b>"));
    QCOMPARE(remote->textFormat(), Qt::PlainText); // the far end's address is never markup
    QSignalSpy over(m_video, &KySipH323VideoWidget::sigCallOver);
    callEvent("connectdcallstop", {{"resultcode", -2}});
    QCOMPARE(over.size(), 0);
    QTest::mouseClick(m_video->findChild<QPushButton *>("btnOver"), Qt::LeftButton);
    QCOMPARE(over.size(), 1);
    // inCall is false from here on, and the later stop must add no second signal: the count stays
    // at 1.
    QVERIFY(!m_video->inCall());
    // A later stop (a call refused during a recording) does not throw anyone to the dial page.
    callEvent("connectdcallstop", {{"resultcode", -3}});
    QCOMPARE(over.size(), 1);
    QCOMPARE(m_video->findChild<QLabel *>("labelTime_2")->text(), QStringLiteral("00:00:00"));
}

void TestKyPageActivityPages::swapBeforeAnySyncedEntry()
{
    // A local object although addWidget makes m_stack its parent: it is destroyed here, before
    // m_stack, and a QObject leaves its parent on destruction, so it is deleted once.
    KySipH323VideoWidget page; // a first entry with sync off: no stream order yet
    m_stack->addWidget(&page);
    show(&page);
    page.resetData(false);
    QVERIFY(page.streams().isEmpty());
    QSignalSpy rects(KyCoreIPC::instance(), &KyCoreIPC::sgnlSourceRectChanged);
    // Three tiles even though only two show: 0 is the large one, 1 the small one and 2 the content
    // tile, hidden until content is shared.
    const QList<QRect> tiles = page.videoArea()->videoRects();
    QCOMPARE(tiles.size(), 3);
    QTest::mouseDClick(page.videoArea(), Qt::LeftButton, {}, tiles[1].center());
    // The swap has to fill in the default order first, with remote ahead of local, and then
    // exchange the two; with an empty list there would be nothing to swap.
    QCOMPARE(page.streams().size(), 3);
    QCOMPARE(page.streams().at(0).type, int(KySipH323VideoWidget::Local));
    QCOMPARE(page.streams().at(1).type, int(KySipH323VideoWidget::Remote));
    QVERIFY(!rects.isEmpty());
    // One entry per visible tile, so two here; the content tile joins as a third while content is
    // shared.
    const auto list = rects.last().at(0).value<QList<SourceRect>>();
    QCOMPARE(list.size(), 2);
    QCOMPARE(int(list.at(0).type), 105); // the local picture now in the large tile
    QCOMPARE(int(list.at(1).type), -1);
    // The hidden content tile and the large tile do not react.
    QTest::mouseDClick(page.videoArea(), Qt::LeftButton, {}, tiles[2].center());
    QTest::mouseDClick(page.videoArea(), Qt::LeftButton, {}, tiles[0].center());
    QCOMPARE(page.streams().at(0).type, int(KySipH323VideoWidget::Local));
    m_stack->removeWidget(&page);
}

void TestKyPageActivityPages::otherSurfacesSwap_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<int>>("order");
    // The page starts in the order 1, 0, 2. Layout 2 exchanges the first and the third, giving 2,
    // 0, 1; layout 1 already has its stream in front and changes nothing. A message with the
    // page's own id is ignored, so layout 0 has no effect in the last row.
    QTest::newRow("other, content tile") << "panel-other" << 2 << QList<int>{2, 0, 1};
    QTest::newRow("other, no swap") << "panel-other" << 1 << QList<int>{1, 0, 2};
    QTest::newRow("own echo") << "panel-self" << 0 << QList<int>{1, 0, 2};
}

void TestKyPageActivityPages::otherSurfacesSwap()
{
    QFETCH(QString, id);
    QFETCH(int, layout);
    QFETCH(QList<int>, order);
    show(m_video);
    m_video->resetData(true);
    QSignalSpy rects(KyCoreIPC::instance(), &KyCoreIPC::sgnlSourceRectChanged);
    inject(
        "tools", {{"type", "h323sip"}, {"cmd", "switchvideo"}, {"data", QJsonObject{{"layout", layout}, {"id", id}}}});
    QList<int> now;
    for (const H323Layout &s : m_video->streams())
        now << s.type;
    QCOMPARE(now, order);
    // Another surface's message makes the page send its rectangles once even when the order stays;
    // its own echo sends none.
    QCOMPARE(rects.size(), id == "panel-self" ? 0 : 1);
}

void TestKyPageActivityPages::leftInFullScreenComesBackWithBars()
{
    // isVisible is true only if the whole chain of parents is visible, so the page has to be the
    // current one for the bar checks to mean anything.
    show(m_video);
    m_video->resetData(true);
    auto *top = m_video->findChild<QWidget *>("widget_12");
    auto *bottom = m_video->findChild<QWidget *>("widget_18");
    QTest::mouseClick(m_video->findChild<QPushButton *>("btnFullScreen"), Qt::LeftButton);
    QVERIFY(m_video->videoArea()->isFullMode());
    QVERIFY(!top->isVisible() && !bottom->isVisible());
    // A tap in full screen leaves it.
    QTest::mouseClick(m_video->videoArea(), Qt::LeftButton);
    QVERIFY(!m_video->videoArea()->isFullMode());
    QVERIFY(top->isVisible());
    // Full screen again, then the page is left and entered anew (a drop, another surface).
    inject("tools", {{"type", "h323sip"}, {"cmd", "showfull"}, {"data", QJsonObject{{"full", true}}}});
    QVERIFY(!bottom->isVisible());
    show(m_dial);
    show(m_video);
    // resetData must undo full mode by itself: bars, margins and the hang-up button all come back,
    // also with sync off. Full mode carried over would leave the user without a button to end the
    // call.
    m_video->resetData(false);
    QVERIFY(top->isVisible() && bottom->isVisible());
    QVERIFY(!m_video->videoArea()->isFullMode());
    QCOMPARE(m_video->videoArea()->parentWidget()->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    QVERIFY(m_video->findChild<QPushButton *>("btnOver")->isVisible());
}

void TestKyPageActivityPages::contentSharing()
{
    show(m_video);
    m_video->resetData(true);
    auto *share = m_video->findChild<QPushButton *>("btnDoubleStream");
    auto *caption = m_video->findChild<QLabel *>("label");
    QSignalSpy rects(KyCoreIPC::instance(), &KyCoreIPC::sgnlSourceRectChanged);
    // While the far end shares, the area has a third tile and this side cannot start sharing, so
    // button and caption are off.
    callEvent("bfcpplaystart");
    QVERIFY(m_video->videoArea()->isDualMode());
    QVERIFY(!share->isEnabled() && !caption->isEnabled());
    QCOMPARE(rects.last().at(0).value<QList<SourceRect>>().size(), 3);
    QCOMPARE(int(rects.last().at(0).value<QList<SourceRect>>().at(2).type), 106);
    callEvent("bfcpplaystop");
    QVERIFY(!m_video->videoArea()->isDualMode());
    QVERIFY(share->isEnabled() && caption->isEnabled());
    // Own sharing is confirmed by a response with on and self set. The button is then checked but
    // stays enabled, unlike during the far end's sharing.
    inject("tools", {{"type", "h323BFCP"}, {"cmd", "response"}, {"data", QJsonObject{{"on", true}, {"self", true}}}});
    QVERIFY(share->isChecked() && share->isEnabled());
    callEvent("bfcpsendstop");
    QVERIFY(!share->isChecked());
}

// The page's x positions of the pixels of one colour (within a small distance) in a widget's picture.
QList<int> columnsOf(QWidget *widget, QWidget *page, const QColor &colour)
{
    const QImage image = widget->grab().toImage();
    QList<int> xs;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The distance is the sum of the three channel differences. For #309CFF, which is (48,
            // 156, 255), a pixel (58, 166, 245) is 30 away and counts; (63, 171, 240) is 45 away
            // and does not.
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 40)
                xs << widget->mapTo(page, QPoint(x, y)).x();
        }
    // The pixels were gathered row by row; once sorted, first() is the leftmost and last() the
    // rightmost column, with repeats for columns hit several times. An empty list means the colour
    // was not drawn.
    std::sort(xs.begin(), xs.end());
    return xs;
}

void TestKyPageActivityPages::bookGivesWayToFloatingControl()
{
    storedContacts({"10.0.0.2:Bob", "10.0.0.3:alice"});
    auto *list = m_dial->findChild<QListView *>("listView_2");
    auto *controls = m_dial->findChild<QLabel *>("label_9");
    // The x just past a widget's right edge in the dial page's coordinates, so that widgets with
    // different parents can be compared.
    const auto right = [this](QWidget *w) { return w->mapTo(m_dial, QPoint(w->width(), 0)).x(); };
    QCOMPARE(right(list), m_dial->width() - 20);
    QCOMPARE(m_dial->findChild<QLabel *>("label_6")->width(), 278);
    const int reserved = 150;
    m_dial->setReservedRight(reserved);
    QTRY_VERIFY(right(list) <= m_dial->width() - reserved);
    QCoreApplication::processEvents();
    // What the rows draw: the "call" links lie clear of the strip, the "edit" links start
    // where the header over them starts its caption.
    const QList<int> calls = columnsOf(list->viewport(), m_dial, QColor("#309CFF"));
    const QList<int> edits = columnsOf(list->viewport(), m_dial, QColor("#E75454"));
    QVERIFY(!calls.isEmpty() && !edits.isEmpty());
    QVERIFY2(calls.last() < m_dial->width() - reserved, qPrintable(QString::number(calls.last())));
    const int header = controls->mapTo(m_dial, QPoint(0, 0)).x();
    QVERIFY2(edits.first() > header && edits.first() <= header + 26,
        qPrintable(QStringLiteral("%1 %2").arg(edits.first()).arg(header)));
    QVERIFY(right(m_dial->findChild<QLabel *>("label_8")) <= header);
    QVERIFY(right(controls) <= right(list));
    // A tap on the drawn link is a tap on its column: it dials that row.
    QSignalSpy dialled(m_dial->bookModel(), &KyRecentCallListModel::sigCallStateChanged);
    // The tap dials at once and the dialog holds up the click until it ends, so its cancelling is
    // queued first.
    QTimer::singleShot(50, this, [this] {
        QVERIFY(m_dial->callingDialog());
        QTest::mouseClick(m_dial->callingDialog()->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    });
    // x comes from a painted pixel of the call links, two columns in; y is the middle of the first
    // row, Bob's.
    const QPoint link(list->viewport()->mapFrom(m_dial, QPoint(calls.first() + 2, 0)).x(),
        list->visualRect(list->model()->index(0, 0)).center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, link);
    QCOMPARE(dialled.size(), 1);
    QCOMPARE(dialled.first().at(0).toString(), QStringLiteral("10.0.0.2"));
    QVERIFY(!m_dial->callingDialog());
    // Without the control the page is the design again.
    m_dial->setReservedRight(0);
    QTRY_COMPARE(right(list), m_dial->width() - 20);
    QCOMPARE(m_dial->findChild<QLabel *>("label_6")->width(), 278);
    // The four widths add up to 1052, the distance from the list's left edge to the caption in
    // label_9; 278 is the width of label_6 checked above.
    QCOMPARE(controls->mapTo(m_dial, QPoint(0, 0)).x() - list->mapTo(m_dial, QPoint(0, 0)).x(), 90 + 278 + 423 + 261);
}

void TestKyPageActivityPages::duration_data()
{
    QTest::addColumn<qint64>("secs");
    QTest::addColumn<QString>("text");
    QTest::newRow("59 s") << qint64(59) << "00:00:59";
    QTest::newRow("an hour and a bit") << qint64(3725) << "01:02:05";
    QTest::newRow("100 h") << qint64(360000) << "100:00:00";
}

void TestKyPageActivityPages::duration()
{
    QFETCH(qint64, secs);
    QFETCH(QString, text);
    // updateDuration counts one second further and writes the label, so starting from secs - 1
    // makes secs appear. 3725 is one hour, two minutes and five seconds; 360000 is 100 hours,
    // where the hour field grows instead of wrapping.
    m_video->setDurationSecs(secs - 1);
    m_video->updateDuration();
    QCOMPARE(m_video->findChild<QLabel *>("labelTime_2")->text(), text);
}

// The call bar's captions and values stand in boxes of their font's full height, in every
// language: Korean strokes were cut at the bottom.
void TestKyPageActivityPages::titleBarHoldsItsTexts()
{
    for (const QString &lang : KyTest::languages()) {
        KyTest::useLanguage(lang);
        // Built after the language switch, one page per language, so that its texts belong to that
        // language from the start.
        KySipH323VideoWidget video;
        m_stack->addWidget(&video);
        show(&video);
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        for (const char *name : {"labelTime_3", "labelTime_2", "label_10", "labelIp_2", "label_11", "labelIp_3"}) {
            auto *label = video.findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(label->height() >= label->fontMetrics().height(),
                qPrintable(lang + ' ' + name + ' ' + QString::number(label->height()) + " < "
                    + QString::number(label->fontMetrics().height())));
        }
        QVERIFY2(KyTest::clippedTexts(&video).isEmpty(), qPrintable(KyTest::clippedTexts(&video)));
        m_stack->removeWidget(&video);
    }
    // Other tests compare English texts, so the language is put back.
    KyTest::useLanguage("en_US");
}

void TestKyPageActivityPages::screenshots()
{
    for (const QString &lang : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        KyTest::useLanguage(lang);
        KySipH323CallWidget dial;
        m_stack->addWidget(&dial);
        show(&dial);
        // The second recent call has a long address as both number and name, to show how a row
        // copes with it.
        storedContacts({"10.0.0.2:Bob", "10.0.0.3:alice", "10.0.0.4:Carl"},
            {"10.0.0.3:alice",
                "someone.with.a.long.address.example.invalid:someone.with.a.long.address.example.invalid"});
        dial.resetData(false);
        dial.recentModel()->setCalling("10.0.0.3");
        KyTest::screenshot(m_main.get(), "call_dial_" + lang);
        dial.slotAddCallBook();
        QTRY_VERIFY(ctl()->mainWidget()->findChild<KyCallAddWidget *>());
        KyTest::screenshot(m_main.get(), "call_add_" + lang);
        ctl()->mainWidget()->findChild<KyCallAddWidget *>()->close();
        KyH323CallingDialog calling;
        calling.setCallInfo("10.0.0.2", "Bob");
        calling.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calling));
        KyTest::screenshot(&calling, "call_calling_" + lang);
        KyCallRequestWidget request;
        request.setRemote("10.0.0.6");
        request.show();
        QVERIFY(QTest::qWaitForWindowExposed(&request));
        KyTest::screenshot(&request, "call_request_" + lang);
        m_stack->removeWidget(&dial);

        KySipH323VideoWidget video;
        m_stack->addWidget(&video);
        show(&video);
        video.resetData(true);
        video.setPageData({{"num", "10.0.0.2"}});
        // Content sharing is switched on so that the picture shows all three tiles.
        callEvent("bfcpplaystart");
        // The title bar takes the address's width a few layout passes later.
        auto *titleBar = video.findChild<QWidget *>("widget_12");
        QTRY_VERIFY2(KyTest::clippedTexts(titleBar).isEmpty(), qPrintable(KyTest::clippedTexts(titleBar)));
        KyTest::screenshot(m_main.get(), "call_video_" + lang);
        video.slotShowGuidePopup();
        QTRY_VERIFY(video.guidePopup()->isVisible());
        KyTest::screenshot(video.guidePopup(), "call_guide_" + lang);
        video.guidePopup()->close();
        m_stack->removeWidget(&video);
    }
    KyTest::useLanguage("en_US");
}

QTEST_MAIN(TestKyPageActivityPages)
#include "tst_kypageactivitypages.moc"
