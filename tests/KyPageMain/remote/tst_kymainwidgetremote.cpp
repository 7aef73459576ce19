/*
 * Runs one KyMainWidget through page changes and remote room signals, and checks the entry
 * buttons, the current page and the director settings that result. All page tests share that
 * window and the KyCoreIPC singleton, which holds the current and the last page type. Tests either
 * go through enter(), which updates both types and switches the window, or set the types directly
 * to pose as being in the room. Since this state outlives a test, the page tests finish by going
 * back to the home page. The screenshots use a separate KyPageLive in a container of their own.
 */
#include "KyApp/KyApp.h"
#include "KyGuiLib.h"
#include "KyGuiLibPrivate.h"
#include "KyLiveRemoteEntry.h"
#include "KyLiveStudioPage.h"
#include "KyPageLive.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "overlays/KyOverlayHost.h"
#include "shell/KyMainWidget.h"
#include "theme/KyScrollBarStyle.h"
#include "theme/KyTheme.h"

#include "KyTestSupport.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

// The remote classroom inside the main window: the platform address it is given, the way in
// on the activity-conference pages, and the page it returns to.
class TestKyMainWidgetRemote : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void platformServer_data();
    void platformServer();
    void enterFollowsThePageData_data();
    void enterFollowsThePageData();
    void joinPageHasAWayBack();
    void leavingReturnsToTheActivityPage_data();
    void leavingReturnsToTheActivityPage();
    void directingReachesTheRoom_data();
    void directingReachesTheRoom();
    void screenshots();

private:
    // The cast gives null for a page that is not a KyLiveStudioPage, and callers use the result
    // unchecked, so pass only the two activity-conference types.
    KyLiveStudioPage *studio(PageType type) const { return qobject_cast<KyLiveStudioPage *>(m_window->page(type)); }
    void enter(PageType type, const QJsonObject &data)
    {
        // The last page must be saved before the current one is overwritten, or both would name
        // the new page. Going from Page_ActivityConf to Page_Home leaves last as Page_ActivityConf
        // and current as Page_Home.
        KyCoreIPC *core = KyCoreIPC::instance();
        core->setLastPageType(core->curPageType());
        core->setCurPageType(type);
        m_window->changePage(type, data, false);
    }

    KyOverlayHost *m_host = nullptr;
    KyMainWidget *m_window = nullptr;
};

void TestKyMainWidgetRemote::initTestCase()
{
    QVERIFY(KyTest::useLanguage("en_US"));
    qApp->setProperty("appScale", 1);
    m_host = new KyOverlayHost(this);
    m_host->install(KyController::instance());
    m_window = new KyMainWidget;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_window->guiLib());
}

void TestKyMainWidgetRemote::platformServer_data()
{
    QTest::addColumn<QString>("apiHost");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("https") << "https://course.example" << true << "https://course.example" << 443;
    QTest::newRow("http") << "http://course.example" << true << "http://course.example" << 80;
    QTest::newRow("with port") << "http://course.example:8080" << true << "http://course.example" << 8080;
    QTest::newRow("host and port, no scheme") << "course.example:8080" << true << "course.example:8080" << 80;
    QTest::newRow("no colon") << "course.example" << false << "" << 0;
}

void TestKyMainWidgetRemote::platformServer()
{
    QFETCH(QString, apiHost);
    QFETCH(bool, ok);
    QFETCH(QString, host);
    QFETCH(int, port);
    QString gotHost;
    int gotPort = 0;
    QCOMPARE(KyMainWidget::platformServer(apiHost, &gotHost, &gotPort), ok);
    // For a refused address the outputs are not compared, so the host and port in the "no colon"
    // row are only fillers.
    if (ok) {
        QCOMPARE(gotHost, host);
        QCOMPARE(gotPort, port);
    }
}

void TestKyMainWidgetRemote::enterFollowsThePageData_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("clearedBy");
    QTest::newRow("live, left room") << int(Page_ActivityConf) << "leave";
    QTest::newRow("live, course deleted") << int(Page_ActivityConf) << "delete";
    QTest::newRow("keying, left room") << int(Page_VKActivityConf) << "leave";
}

void TestKyMainWidgetRemote::enterFollowsThePageData()
{
    QFETCH(int, page);
    QFETCH(QString, clearedBy);
    const auto type = PageType(page);
    KyLiveRemoteEntry *entry = studio(type)->remoteEntry();
    enter(type, {});
    // isVisibleTo() asks whether the button would show along with the window, whatever the state
    // of the window itself.
    QVERIFY(entry->listButton()->isVisibleTo(m_window));
    QVERIFY(!entry->enterButton()->isEnabled());
    // A home card's class, or the course just created.
    const QJsonObject room{{"courseName", "Optics"}, {"deliverId", "1001"}};
    // Passing through the home page makes the next call a real page change, not a repeat of the
    // page already shown.
    enter(Page_Home, {});
    enter(type, room);
    QVERIFY(entry->enterButton()->isEnabled());
    QSignalSpy entered(entry, &KyLiveRemoteEntry::enterClicked);
    QTest::mouseClick(entry->enterButton(), Qt::LeftButton);
    QCOMPARE(entered.size(), 1);
    // The signal carries the whole object the page was given, not just the id.
    QCOMPARE(entered.at(0).at(0).toJsonObject(), room);
    // Both signals must clear the remembered room. The deletion names "1001", the deliverId of the
    // room entered above.
    if (clearedBy == QLatin1String("leave"))
        Q_EMIT m_window->guiLib()->leaveRemoteRoom();
    else
        Q_EMIT m_window->guiLib()->deleteRemoteRoomResult("1001");
    QVERIFY(!entry->enterButton()->isEnabled());
    enter(Page_Home, {});
}

void TestKyMainWidgetRemote::joinPageHasAWayBack()
{
    enter(Page_ActivityConf, {});
    KyLiveRemoteEntry *entry = studio(Page_ActivityConf)->remoteEntry();
    QTest::mouseClick(entry->joinButton(), Qt::LeftButton);
    QVERIFY(entry->joinPane()->isVisible());
    // The library's join widget is fetched once. The later check uses the same pointer to show
    // that it has moved from this page's pane to the other page's.
    QWidget *join = m_window->guiLib()->joinInteract();
    QVERIFY(entry->joinPane()->isAncestorOf(join));
    QTest::mouseClick(entry->joinPane()->findChild<QPushButton *>("btnRemoteJoinBack"), Qt::LeftButton);
    QVERIFY(!entry->joinPane()->isVisible());
    // The other page borrows the same join page.
    enter(Page_VKActivityConf, {});
    KyLiveRemoteEntry *other = studio(Page_VKActivityConf)->remoteEntry();
    QTest::mouseClick(other->joinButton(), Qt::LeftButton);
    QVERIFY(other->joinPane()->isAncestorOf(join));
    enter(Page_Home, {});
    QVERIFY(!other->joinPane()->isVisible());
}

void TestKyMainWidgetRemote::leavingReturnsToTheActivityPage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("live page") << int(Page_Live) << int(Page_ActivityConf);
    QTest::newRow("activity page") << int(Page_ActivityConf) << int(Page_ActivityConf);
    QTest::newRow("keying activity page") << int(Page_VKActivityConf) << int(Page_VKActivityConf);
}

void TestKyMainWidgetRemote::leavingReturnsToTheActivityPage()
{
    QFETCH(int, from);
    QFETCH(int, to);
    KyCoreIPC *core = KyCoreIPC::instance();
    // Only the page types are set and the window itself stays on the home page, which is enough to
    // pose as being in a room entered from the given page.
    core->setCurPageType(Page_Remote);
    core->setLastPageType(PageType(from));
    Q_EMIT m_window->guiLib()->leaveRemoteRoom();
    // The return page follows from the last page type: Page_Live leads to Page_ActivityConf, and
    // either activity page leads back to itself.
    QCOMPARE(m_window->pageStack()->currentWidget(), m_window->page(PageType(to)));
    // Starting each row from home ensures that the expected page is not already the current one,
    // so the check above cannot pass without a switch.
    enter(Page_Home, {});
}

void TestKyMainWidgetRemote::directingReachesTheRoom_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<bool>("passed");
    QTest::newRow("recording source") << int(KyCoreIPCDef::Param_RecordSource) << true;
    QTest::newRow("directing") << int(KyCoreIPCDef::Param_AutoSwitch) << true;
    QTest::newRow("layout") << int(KyCoreIPCDef::Param_Layout) << true;
    QTest::newRow("logo") << int(KyCoreIPCDef::Param_Logo) << false;
}

// In the room, a directing change of the activity page reaches the room's director settings.
void TestKyMainWidgetRemote::directingReachesTheRoom()
{
    QFETCH(int, param);
    QFETCH(bool, passed);
    KyCoreIPC *core = KyCoreIPC::instance();
    KyGuiLibPrivate *d = m_window->guiLib()->d();
    // Emptied first, so that finding "autoType" afterwards can only be due to the change signalled
    // below.
    d->directorSettings.clear();
    core->setLastPageType(Page_ActivityConf);
    core->setCurPageType(Page_Remote);
    // The signal names the activity page although the current page is the room: the change is made
    // for the page the room was entered from.
    Q_EMIT core->sgnlParamChanged(Page_ActivityConf, KyCoreIPCDef::Param(param));
    QCOMPARE(d->directorSettings.contains("autoType"), passed);
    // All three passed parameters store the same thing, the current auto-switch mode plus one, so
    // mode 0 is stored as 1.
    if (passed)
        QCOMPARE(d->directorSettings.value("autoType").toInt(), int(core->getAutoSwitchMode()) + 1);
    core->setCurPageType(Page_Home);
}

void TestKyMainWidgetRemote::screenshots()
{
    // The program's font and scroll bars, which its application object sets for every window.
    const QString style = QApplication::style()->objectName();
    const QFont before = QApplication::font();
    QFont font(KyApp::fontFamily());
    font.setPixelSize(18);
    QApplication::setFont(font);
    // The application takes ownership of the new style and deletes the one it replaces, so the old
    // style is remembered by name and not by pointer.
    QApplication::setStyle(new KyScrollBarStyle);
    // QVERIFY and QCOMPARE return from the function on failure. The guard restores style and font
    // on that way out as well.
    const auto restore = qScopeGuard([&style, &before] {
        QApplication::setStyle(style);
        QApplication::setFont(before);
    });
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        // A page of its own: texts are set when a page is built.
        QWidget player;
        KyTest::asPlayerContainer(&player, 1920, 1080);
        // Declared after its parent, the page is destroyed first and detaches itself, so the
        // parent does not try to delete an object on the stack.
        KyPageLive page(&player);
        page.setGeometry(player.rect());
        KyCoreIPC::instance()->setCurPageType(Page_ActivityConf);
        page.resetData(false);
        page.setPageData({{"courseName", "Optics"}});
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        KyTest::screenshot(&player, "remote_entries_" + language);
        // The main video area, with no picture yet, in the container's colour.
        QCOMPARE(player.grab().toImage().pixelColor(400, 400).name(), Theme::color(Theme::Color::Panel).name());
    }
    // Puts back the language that initTestCase() chose, as the loop ends in zh_CN.
    QVERIFY(KyTest::useLanguage("en_US"));
}

QTEST_MAIN(TestKyMainWidgetRemote)
#include "tst_kymainwidgetremote.moc"
