/*
 * Drives the live page and the VK page as their surroundings would: reports and cloud replies are
 * emitted on the shared KyController, layout actions are handed to KyCoreHttp, and taps are
 * simulated mouse clicks. The checks read the state of the record, live and layout buttons, the
 * tile grid and the rectangles announced through KyCoreIPC. Each test builds its own page and
 * calls resetData(false) before it checks anything. The singletons outlive the pages, so state put
 * into them carries over from one test to the next.
 */
#include "KyPageLive.h"
#include "KyPageVK.h"
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "live/KyCreateLiveDialog.h"
#include "live/KyLayoutButton.h"
#include "live/KyLiveButton.h"
#include "live/KyRecordButton.h"
#include "live/KyVideoPreview.h"
#include "live/KyVideoPreviewLayout.h"
#include "theme/KyTheme.h"

#include "KyTestSupport.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace KyCoreIPCDef;

// Qt Test calls initTestCase() first and then the other private slots in the order declared here.
class TestKyPageLive : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void enteredWhileRecording();
    void recordReportsOfOtherPagesIgnored();
    void failedLiveAddFreesTheButton();
    void lateLiveAddIsDropped();
    void pagesPublishTheirVideoAreas();
    void qrCodeCreatesOrJoins();
    void layoutPositionsAreEditedOnTheTiles();
    void userLayoutChoosesNoLayoutButton();
    void screenshots();
};

void TestKyPageLive::initTestCase()
{
    // Gives the shared controller the current time in seconds since the epoch once, before any
    // page exists.
    KyController::instance()->setDeviceDateTime(QDateTime::currentSecsSinceEpoch());
}

// Joining an appliance that is already recording: the page shows its state and time.
void TestKyPageLive::enteredWhileRecording()
{
    KyPageLive page;
    // The report comes before resetData(), so the page has to take it up as soon as it is
    // constructed and keep it through the reset. States sent are qualified with KyCoreIPCDef,
    // those the button holds with a plain ::, which keeps the two sets apart despite the using
    // directive.
    Q_EMIT KyController::instance()->sgnlRecordStateChanged(Page_Live, KyCoreIPCDef::Record_Start, 0, 90);
    page.resetData(false);
    QCOMPARE(page.recordButton()->recordStatus(), ::Record_Recording);
    // The report's last argument is in seconds: 90 is one minute and thirty seconds, shown as
    // 00:01:30.
    QCOMPARE(page.recordButton()->elapsedText(), QStringLiteral("00:01:30"));
    // Stopping has two steps: Record_WillStop puts the button into saving, and Record_Stop is what
    // makes it idle again.
    Q_EMIT KyController::instance()->sgnlRecordStateChanged(Page_Live, KyCoreIPCDef::Record_WillStop, 0, 95);
    QCOMPARE(page.recordButton()->recordStatus(), ::Record_Saving);
    Q_EMIT KyController::instance()->sgnlRecordStateChanged(Page_Live, KyCoreIPCDef::Record_Stop, 0, 0);
    QCOMPARE(page.recordButton()->recordStatus(), ::Record_Idle);
}

void TestKyPageLive::recordReportsOfOtherPagesIgnored()
{
    KyPageLive page;
    page.resetData(false);
    // The first argument says which page the recording belongs to. This one names Page_VK, so the
    // live page's button has to stay idle.
    Q_EMIT KyController::instance()->sgnlRecordStateChanged(Page_VK, KyCoreIPCDef::Record_Start, 0, 10);
    QCOMPARE(page.recordButton()->recordStatus(), ::Record_Idle);
    // A countdown that the user started is not undone by an idle report.
    QTest::mouseClick(page.recordButton(), Qt::LeftButton);
    QCOMPARE(page.recordButton()->recordStatus(), ::Record_Countdown);
    // This time the report does name the live page. The countdown exists just in the button so
    // far, so Record_Stop describes the appliance correctly and must still not cancel it.
    Q_EMIT KyController::instance()->sgnlRecordStateChanged(Page_Live, KyCoreIPCDef::Record_Stop, 0, 0);
    QCOMPARE(page.recordButton()->recordStatus(), ::Record_Countdown);
}

void TestKyPageLive::failedLiveAddFreesTheButton()
{
    KyPageLive page;
    page.show();
    page.resetData(false);
    QTest::mouseClick(page.liveButton(), Qt::LeftButton);
    KyCreateLiveDialog *dialog = nullptr;
    // The assignment inside the macro repeats the search while events are processed, until the
    // dialog exists. The search starts at page.window() because the dialog is found among the
    // children of the window.
    QTRY_VERIFY((dialog = page.window()->findChild<KyCreateLiveDialog *>()) != nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnCreate")), Qt::LeftButton);
    // Pressing Create leaves the button waiting until a live_add reply arrives, so a refusal has
    // to release it.
    QCOMPARE(page.liveButton()->liveStatus(), ::Live_Waiting);
    // A code of 0 is a refusal; the replies that carry a live use code 1. Without the return to
    // idle the user could not try again.
    Q_EMIT KyController::instance()->sgnlCloudHttpReply(QStringLiteral("live_add"), {{"code", 0}, {"msg", "quota"}});
    QCOMPARE(page.liveButton()->liveStatus(), ::Live_Idle);
}

void TestKyPageLive::lateLiveAddIsDropped()
{
    KyPageLive page;
    page.show();
    page.resetData(false);
    // No creation was asked for: a stray reply starts nothing.
    QSignalSpy rects(KyCoreIPC::instance(), &KyCoreIPC::sgnlSourceRectChanged);
    // The reply reports success and carries a live, yet no Create was pressed. The page must tell
    // the two cases apart by its own waiting state, not by the reply.
    Q_EMIT KyController::instance()->sgnlCloudHttpReply(QStringLiteral("live_add"),
        {{"code", 1}, {"data", QJsonObject{{"liveId", "7"}, {"pushUrl", "rtmp://push.invalid/7"}}}});
    QCOMPARE(page.liveButton()->liveStatus(), ::Live_Idle);
    QVERIFY(page.currentLive().isEmpty());
}

void TestKyPageLive::pagesPublishTheirVideoAreas()
{
    KyPageVK page;
    // The spy is connected before resetData() and show(), so rectangles announced during either
    // call are recorded too.
    QSignalSpy rects(KyCoreIPC::instance(), &KyCoreIPC::sgnlSourceRectChanged);
    page.resetData(false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_VERIFY(!rects.isEmpty());
    // Takes the newest announcement, since earlier ones can precede the final geometry. The list
    // is the signal's first argument.
    const auto list = rects.last().at(0).value<QList<SourceRect>>();
    // Order matters as well as number: Src_Pvs leads the seven entries and Src_View3 is the fifth.
    QCOMPARE(list.size(), 7);
    QCOMPARE(list.first().type, Src_Pvs);
    QCOMPARE(list.first().rect, QRect(23, 92, 1113, 627));
    QCOMPARE(list.at(4).type, Src_View3);
}

// Without a live the code opens the platform's creation page; with one, viewers join it.
void TestKyPageLive::qrCodeCreatesOrJoins()
{
    // The properties are set before the page is built and the code is asked for. The serial number
    // holds a space and an ampersand, which both have to be escaped in a URL query.
    qApp->setProperty("api_host", QStringLiteral("https://platform.invalid"));
    qApp->setProperty("api_device_sn", QStringLiteral("SN 1&2"));
    KyPageLive page;
    page.show();
    page.resetData(false);
    QTest::mouseClick(page.qrButton(), Qt::LeftButton);
    QWidget *popup = nullptr;
    QTRY_VERIFY((popup = page.findChild<QWidget *>(QStringLiteral("KyQRCodeWidget"))) && popup->isVisible());
    KyTest::screenshot(popup, QStringLiteral("live_qr_create"));
    popup->close();

    // Creating a live: the create dialog, then the platform's answer.
    QTest::mouseClick(page.liveButton(), Qt::LeftButton);
    KyCreateLiveDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = page.window()->findChild<KyCreateLiveDialog *>()) != nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnCreate")), Qt::LeftButton);
    // This reply is accepted because Create was pressed just before; the same kind of reply
    // without a request is dropped.
    Q_EMIT KyController::instance()->sgnlCloudHttpReply(QStringLiteral("live_add"),
        {{"code", 1},
            {"data",
                QJsonObject{
                    {"liveId", "7"}, {"pushUrl", "rtmp://push.invalid/7"}, {"liveLink", "https://live.invalid/7"}}}});
    // The data object of the reply becomes the page's current live, and its liveLink is there for
    // viewers to join.
    QCOMPARE(page.currentLive().value("liveLink").toString(), QStringLiteral("https://live.invalid/7"));
    bool joined = false;
    // The timer is queued before the click because the click returns only after the dialog is
    // closed. Its lambda therefore runs inside the dialog's own event loop; queued after the
    // click, it would come too late to press the button.
    QTimer::singleShot(0, [&] {
        QDialog *qr = nullptr;
        // The dialog is looked up among the top-level widgets by its class name, so the string
        // must match the name in the class's meta-object. A failing QVERIFY leaves just this
        // lambda, and joined then stays false.
        QVERIFY(KyTest::waitFor([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("KyPageQRDiaog") && w->isVisible())
                    qr = qobject_cast<QDialog *>(w);
            return qr != nullptr;
        }));
        joined = true;
        QTest::mouseClick(qr->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
    });
    QTest::mouseClick(page.qrButton(), Qt::LeftButton);
    QVERIFY(joined);
}

// The layout shown, tapped again, puts position badges on the tiles; a third tap applies.
void TestKyPageLive::layoutPositionsAreEditedOnTheTiles()
{
    KyTest::useLanguage(QStringLiteral("en_US"));
    // Over the player's container, as the program lays its pages.
    QWidget container;
    container.setObjectName(QStringLiteral("pContainerWidget"));
    container.setStyleSheet(Theme::sheet(u"#pContainerWidget{background:@Panel;}"));
    KyPageLive page(&container);
    container.resize(page.size());
    container.show();
    page.resetData(false);
    const MixLayout current = KyCoreIPC::instance()->getMixLayout();
    // Zero positions means that the current layout has nothing to place on the tiles, so the test
    // is skipped.
    if (KyPageLive::positionsOf(current) == 0)
        QSKIP("the mirror holds no standard layout");
    KyLayoutButton *shown = nullptr;
    KyLayoutButton *other = nullptr;
    // The conditional yields one of the two pointer variables, which is then assigned: the button
    // of the current layout goes to shown, and the last of the others to other.
    for (KyLayoutButton *b : page.layoutButtons())
        (b->mixLayout() == current ? shown : other) = b;
    QTest::mouseClick(shown, Qt::LeftButton);
    KyVideoPreviewLayout *grid = page.sourceGrid();
    // The grid holds the number of the layout being edited, and 0 while none is.
    QCOMPARE(grid->editingLayout(), int(current));
    QCOMPARE(grid->layoutSources().size(), KyPageLive::positionsOf(current));
    KyTest::screenshot(&container, QStringLiteral("page_live_layout_editing"));
    // Position 0 takes the source of tile 5 from its badge: the badge lies centred at width/(n+1).
    KyVideoPreview *tile = grid->tile(5);
    const int n = KyPageLive::positionsOf(current);
    // With two positions on a tile 300 pixels wide, the badge of position 0 is centred at 300 / 3
    // = 100. Vertically the tap lands 40 pixels above the tile's lower edge.
    const QPoint badge(tile->width() / (n + 1), tile->height() - 10 - 30);
    QTest::mousePress(tile, Qt::LeftButton, {}, badge);
    QTest::mouseRelease(tile, Qt::LeftButton, {}, badge);
    QCOMPARE(grid->layoutSources().value(0), Src_View5);
    QTest::mouseClick(shown, Qt::LeftButton);
    QCOMPARE(grid->editingLayout(), 0);
    // Another layout, or leaving the page, ends the editing without applying it.
    QTest::mouseClick(shown, Qt::LeftButton);
    QCOMPARE(grid->editingLayout(), int(current));
    // The tap after this call has to start a new edit, so the page must drop the old one when it
    // is hidden and not merely cover it.
    page.aboutToHide();
    QCOMPARE(grid->editingLayout(), 0);
    QTest::mouseClick(shown, Qt::LeftButton);
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(grid->editingLayout(), 0);
}

// The appliance's layout as the buttons show it; a user layout has no button of its own.
void TestKyPageLive::userLayoutChoosesNoLayoutButton()
{
    KyPageLive page;
    // The action sent below names no page, so the page type is set first.
    KyCoreHttp::instance()->setCurPageType(Page_Live);
    page.resetData(false);
    // Collects a list instead of one value, so that no checked button and several checked buttons
    // both show up in the comparison.
    const auto chosen = [&page] {
        QList<int> layouts;
        for (KyLayoutButton *b : page.layoutButtons())
            if (b->isChecked())
                layouts << int(b->mixLayout());
        return layouts;
    };
    const auto choose = [](const char *name) {
        KyCoreHttp::instance()->parse(QStringLiteral("/action/setlayout"),
            {{"mode", "record"}, {"name", QLatin1String(name)}, {"layout", QJsonArray{}}});
    };
    choose("two");
    QCOMPARE(chosen(), QList<int>{Mix_11});
    choose("USER1");
    QCOMPARE(chosen(), QList<int>{});
    // Going back to a standard layout after USER1 shows that a button can be checked again once
    // none was.
    choose("mux");
    QCOMPARE(chosen(), QList<int>{Mix_1});
}

void TestKyPageLive::screenshots()
{
    for (const QString &lang : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        // The language is switched before the pages are built, so they are constructed with its
        // texts.
        KyTest::useLanguage(lang);
        // In the program a page lies over the player's container, which shows through the page's
        // video areas while they have no picture; alone, the page would show the window's grey.
        QWidget player;
        player.setObjectName(QStringLiteral("pContainerWidget"));
        // The selector limits the background to the container. A rule without it would be
        // inherited by the page's widgets and hide what the picture is meant to show.
        player.setStyleSheet(QStringLiteral("#pContainerWidget{background:#242424;}"));
        player.resize(1920, 1080);
        auto *live = new KyPageLive(&player);
        live->setGeometry(player.rect());
        live->resetData(false);
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
        KyTest::screenshot(&player, QStringLiteral("page_live_%1").arg(lang));
        // The live page has to go before the next page is placed over the same container, or both
        // would be in the second picture.
        delete live;
        auto *vk = new KyPageVK(&player);
        vk->setGeometry(player.rect());
        vk->resetData(false);
        // A child added to a parent that is already visible stays hidden until it is shown itself;
        // the live page was there before player.show() and needed no call.
        vk->show();
        QTRY_VERIFY(vk->isVisible());
        KyTest::screenshot(&player, QStringLiteral("page_vk_%1").arg(lang));
        delete vk;
    }
}

QTEST_MAIN(TestKyPageLive)
#include "tst_kypagelive.moc"
