/*
 * Tests the home page from the replies it receives to the pixels of its cards. JSON built by
 * todayClass() and todayReply() goes into the page's handlers, and the results are read from its
 * labels, stored class objects and list model. Other tests use InfoListView alone, tapping where
 * its delegate says the button and QR icon are, or searching a grabbed image for text in the wrong
 * place. The tests share the application's language, its properties and the settings object, so
 * initTestCase() sets these up and cleanup() puts the language back.
 */
#include "home/InfoListView.h"
#include "home/KyPageMain.h"
#include "home/KyPageMainForm.h"
#include "link/KyController.h"
#include "settings/KyConfigManager.h"
#include "statusbar/KyBatteryTipButton.h"
#include "statusbar/KyNetworkTipButton.h"
#include "statusbar/KyStatusBarLink.h"
#include "statusbar/KyStatusTipButtons.h"

#include "KyTestSupport.h"

#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The default times lie 90 minutes apart, which todayKeysAndFilters() finds again as "1hour
// 30min". The live link has no host, so a test can see whether the page put one in front.
QJsonObject todayClass(
    int type, const QString &name, const QString &start = "2026-03-01 08:00", const QString &end = "2026-03-01 09:30")
{
    return {{"type", type}, {"liveName", name}, {"courseName", name}, {"teacher", "Li Ming"}, {"startTime", start},
        {"endTime", end}, {"subjectName", "Physics"}, {"courseNumber", "801"}, {"liveLink", "/live/" + name},
        {"coursePassword", "s3cret"}};
}

// Code 1 marks a successful reply; replyDispatch() sends code 0 to see the data ignored. Ended and
// open classes travel in separate arrays and are filtered by different rules.
QJsonObject todayReply(const QJsonArray &ended, const QJsonArray &open)
{
    return {{"code", 1}, {"data", QJsonObject{{"endList", ended}, {"noEndList", open}}}};
}

// Taps a card's button or QR icon in the list, with an optional tremble before the release.
void tap(InfoListView *view, int row, bool qr, QPoint tremble = {})
{
    // Paints at once, so the rows have been drawn before the delegate is asked for their
    // rectangles.
    view->viewport()->repaint();
    const QRect r = qr ? view->itemDelegate()->qrRect(row) : view->itemDelegate()->buttonRect(row);
    // A row without such a rectangle fails here, instead of sending the tap to a meaningless
    // point.
    QVERIFY(!r.isEmpty());
    const QPoint at = r.center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    // Without a tremble no move is sent, and press and release fall on the same pixel.
    if (!tremble.isNull()) {
        QMouseEvent move(QEvent::MouseMove, at + tremble, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &move);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + tremble);
}
} // namespace

class TestKyPageMain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void duration_data();
    void duration();
    void todayKeysAndFilters();
    void replyDispatch();
    void foreverList();
    void rows();
    void taps_data();
    void taps();
    void cardsKeepTheirTextsClear_data();
    void cardsKeepTheirTextsClear();
    void listFadesWhileMoreBelow();
    void pageNames();
    void deviceType_data();
    void deviceType();
    void bindInfoClearsLists();
    void settingsMenu();
    void settingsMenuFitsItsLabels_data();
    void settingsMenuFitsItsLabels();
    void screenshots();

private:
    // Holds the settings file that the shared KyConfigManager is pointed to, so it has to last for
    // the whole run; the directory is deleted with the test object.
    QTemporaryDir m_dir;
};

void TestKyPageMain::initTestCase()
{
    QVERIFY(KyTest::useLanguage("en_US"));
    qApp->setProperty("appScale", 1);
    // The page puts this host before the relative links of classes; the link checks below rely on
    // the value.
    qApp->setProperty("api_host", "https://cloud.example.invalid");
    // A settings file of the test's own, and the status bar on an appliance clock, as at start-up.
    KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
    KyStatusBarLink::follow(KyController::instance());
    KyController::instance()->setDeviceDateTime(QDateTime::currentSecsSinceEpoch());
}

// A test that changed the language leaves the others in English.
void TestKyPageMain::cleanup()
{
    // Qt Test calls this after each data row too, so a row that stops halfway in another language
    // does not affect the next one.
    QVERIFY(KyTest::useLanguage("en_US"));
}

void TestKyPageMain::duration_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("text");
    // The stamps carry whole minutes. Equal stamps give "0 sec", one minute later gives "1 min",
    // and 08:00 to 09:30 is 90 minutes, split into 1 hour and 30 min.
    QTest::newRow("45 s") << "2026-03-01 08:00"
                          << "0 sec";
    QTest::newRow("1.5 min") << "2026-03-01 08:01"
                             << "1 min";
    QTest::newRow("90 min") << "2026-03-01 09:30"
                            << "1hour 30min";
}

void TestKyPageMain::duration()
{
    QFETCH(QString, end);
    QFETCH(QString, text);
    QCOMPARE(KyPageMain::formatDuration("2026-03-01 08:00", end), text);
}

void TestKyPageMain::todayKeysAndFilters()
{
    KyPageMain page;
    // Type 9 is dropped from the ended classes and type 4 from the open ones, though an ended type
    // 4 stays. That leaves 2 ended and 3 open classes, 5 in the count.
    page.onTodayList(todayReply({todayClass(1, "a"), todayClass(4, "other"), todayClass(9, "bad")},
        {todayClass(2, "b"), todayClass(1, "c"), todayClass(4, "dropped"), todayClass(3, "d")}));
    QCOMPARE(page.form()->lbCount->text(), QString("5"));
    // Keys run from 1 over the ended classes and then the open ones, and a dropped class uses up
    // no number: "b" is today_3 although "bad" stood before it.
    const QStringList names{"a", "other", "b", "c", "d"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(page.classObject(QString("today_%1").arg(i + 1)).value("liveName").toString(), names[i]);
    // An open interactive class links through the platform's host; the whole object passes on.
    QCOMPARE(page.classObject("today_5").value("liveLink").toString(), QString("https://cloud.example.invalid/live/d"));
    QCOMPARE(page.classObject("today_5").value("coursePassword").toString(), QString("s3cret"));
    ItemModel *model = page.listView()->itemModel();
    // The model orders them the other way round: 3 open cards, a heading, then 2 ended cards.
    QCOMPARE(model->rowCount(), 3 + 1 + 2);
    // Under Qt::UserRole a row tells its kind, 1 for the heading and 2 for a card of the day. The
    // heading's own data is the number of ended classes.
    QCOMPARE(model->index(3, 0).data(Qt::UserRole).toInt(), 1);
    QCOMPARE(model->index(3, 0).data().toInt(), 2);
    // Row 0 is an open class, hence state 1; its start keeps only the time of day.
    const YYInfo first = model->index(0, 0).data().value<YYInfo>();
    QCOMPARE(first.startTime, QString("08:00"));
    QCOMPARE(first.duration, QString("1hour 30min"));
    QCOMPARE(first.state, 1);
}

void TestKyPageMain::replyDispatch()
{
    KyPageMain page;
    page.onCloudReply("today_list", todayReply({}, {todayClass(1, "kept")}));
    QCOMPARE(page.form()->lbCount->text(), QString("1"));
    // A failed reply must leave the list as it was, not empty it.
    page.onCloudReply("today_list", {{"code", 0}, {"data", QJsonObject{}}});
    // This reply would bring the count to 0 if it were taken for a day list; its name keeps it
    // out.
    page.onCloudReply("other", todayReply({}, {}));
    QCOMPARE(page.form()->lbCount->text(), QString("1"));
    QCOMPARE(page.listView()->itemModel()->rowCount(), 1);
}

void TestKyPageMain::foreverList()
{
    KyPageMain page;
    // The flag comes once as the string "1" and once as the number 0; the page has to read both
    // forms.
    const QJsonArray list{QJsonObject{{"isCurrentRoom", "1"}, {"courseName", "Maths"}, {"liveLink", "/f/1"}},
        QJsonObject{{"isCurrentRoom", 0}, {"courseName", "Art"}}};
    page.onForeverList({{"code", 1}, {"data", list}});
    // Switches the view from the day's classes to the permanent ones. The rows counted below are
    // those of this mode.
    page.listView()->setListMode(1);
    const ItemModel *model = page.listView()->itemModel();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 0).data().value<YJInfo>().type, YJInfo::Speaker);
    QCOMPARE(model->index(1, 0).data().value<YJInfo>().type, YJInfo::Listener);
    // The page adds this mark itself; the reply did not contain it.
    QVERIFY(page.classObject("forever_1").value("isForever").toBool());
    QCOMPARE(page.classObject("forever_1").value("liveLink").toString(), QString("https://cloud.example.invalid/f/1"));
}

void TestKyPageMain::rows()
{
    InfoListView view;
    QVERIFY(view.itemModel()->isEmpty());
    YYInfo a;
    a.id = "today_1";
    a.state = 2;
    // Three ended classes make four rows, because a heading stands above them.
    view.setTodayList({a, a, a}, true);
    QCOMPARE(view.itemModel()->rowCount(), 4);
    QCOMPARE(view.itemModel()->index(0, 0).data(Qt::UserRole).toInt(), 1);
    // The two groups are set separately, so the ended one is emptied first; otherwise its rows
    // would still be counted below.
    view.setTodayList({}, true);
    a.state = 1;
    view.setTodayList({a, a}, false);
    // Open classes have no heading: two classes, two rows.
    QCOMPARE(view.itemModel()->rowCount(), 2);
    QCOMPARE(view.itemModel()->index(1, 0).data(Qt::UserRole).toInt(), 2);
}

void TestKyPageMain::taps_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("qr");
    QTest::addColumn<QPoint>("tremble");
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("codes");
    QTest::newRow("button") << 1 << false << QPoint() << 1 << 0;
    // A finger that shifts by a pixel between press and release still taps.
    QTest::newRow("button, trembling finger") << 1 << false << QPoint(1, 1) << 1 << 0;
    QTest::newRow("qr icon") << 1 << true << QPoint() << 0 << 1;
    QTest::newRow("qr icon, trembling finger") << 1 << true << QPoint(1, 0) << 0 << 1;
    // 40 px to the side ends outside the icon, so the release there must count neither as the icon
    // nor as the button.
    QTest::newRow("slid off the qr icon") << 1 << true << QPoint(40, 0) << 0 << 0;
    QTest::newRow("slid off the button") << 1 << false << QPoint(0, 60) << 0 << 0;
    // An ended class still has a button rectangle to tap, but the tap opens nothing.
    QTest::newRow("ended class") << 2 << false << QPoint() << 0 << 0;
}

void TestKyPageMain::taps()
{
    QFETCH(int, state);
    QFETCH(bool, qr);
    QFETCH(QPoint, tremble);
    QFETCH(int, opened);
    QFETCH(int, codes);
    InfoListView view;
    view.resize(700, 500);
    YYInfo info;
    info.id = "today_1";
    info.type = YYInfo::InfoLive;
    info.name = "Optics";
    info.state = state;
    view.setTodayList({info}, state == 2);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy open(&view, &InfoListView::infoClickedYY);
    QSignalSpy code(&view, &InfoListView::showQRCodeYY);
    // The heading takes row 0 of an ended list, so its only card is in row 1.
    tap(&view, state == 2 ? 1 : 0, qr, tremble);
    QCOMPARE(open.count(), opened);
    QCOMPARE(code.count(), codes);
}

void TestKyPageMain::cardsKeepTheirTextsClear_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("mode");
    for (const QString &language : KyTest::languages()) {
        QTest::addRow("%s, day", qPrintable(language)) << language << 0;
        QTest::addRow("%s, permanent", qPrintable(language)) << language << 1;
    }
}

// What a card draws: the ribbon's caption at a readable size, in the ribbon and clear of the QR
// icon; the name and detail rows end before the QR icon and the button instead of under them.
void TestKyPageMain::cardsKeepTheirTextsClear()
{
    QFETCH(QString, language);
    QFETCH(int, mode);
    QVERIFY(KyTest::useLanguage(language));
    InfoListView view;
    view.resize(560, 300);
    // 18 characters repeated 6 times make 108, far more than a card in a 560 px wide view can
    // hold, so the rows have to be cut somewhere.
    const QString longText = QString("Wang Fang Li Ming ").repeated(6);
    if (mode == 0) {
        YYInfo info;
        info.id = "today_1";
        info.type = YYInfo::InfoVK;
        info.state = 1;
        info.startTime = "13:00";
        info.name = longText;
        info.teacher = longText;
        info.duration = "45 min";
        info.subjectName = longText;
        view.setTodayList({info}, false);
    } else {
        YJInfo info;
        info.id = "forever_1";
        info.type = YJInfo::Listener;
        info.courseName = longText;
        info.schoolName = longText;
        info.courseNumber = longText;
        view.setForeverList({info});
        view.setListMode(1);
    }
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The image is read with the delegate's rectangles as pixel positions, which takes a device
    // pixel ratio of 1.
    const QImage shot = view.viewport()->grab().toImage();
    const QRect button = view.itemDelegate()->buttonRect(0);
    QVERIFY(!button.isEmpty());
    // Text is light. The ribbon's green has a gray value of 104 and so stays below the limit of
    // 180.
    auto isText = [&](int x, int y) { return qGray(shot.pixel(x, y)) > 180; };

    // The ribbon (green, the micro-lesson and listener colour) in the card's top right.
    const QColor ribbon("#07A872");
    // Starts as a null rectangle and grows by each matching pixel to the bounding box of the
    // ribbon. The colour must match exactly, so the caption and blended edges add nothing
    // themselves.
    QRect tag;
    for (int y = 0; y < button.top(); ++y)
        for (int x = button.left() - 80; x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)) == ribbon)
                tag |= QRect(x, y, 1, 1);
    QVERIFY(!tag.isEmpty());
    QVERIFY2(tag.bottom() < button.top(), qPrintable(language));
    if (mode == 0)
        QVERIFY2(view.itemDelegate()->qrRect(0).right() < tag.left(), qPrintable(language));
    // Its caption: the tallest run of rows with ink is a letter of a 16 px font, not of 8 px.
    int run = 0, tallest = 0;
    // Counts consecutive rows that hold at least one light pixel; a blank row sets the run back to
    // 0. Two lines of 7 px letters would therefore give 7, not 14.
    for (int y = tag.top(); y <= tag.bottom(); ++y) {
        bool ink = false;
        for (int x = tag.left(); x <= tag.right() && !ink; ++x)
            ink = isText(x, y);
        run = ink ? run + 1 : 0;
        tallest = qMax(tallest, run);
    }
    QVERIFY2(tallest >= 10, qPrintable(QString("%1: caption %2 px high").arg(language).arg(tallest)));

    // Nothing of the rows in the gap before the button, nor (first row) before the QR icon or ribbon.
    const int end = mode == 0 ? view.itemDelegate()->qrRect(0).left() : tag.left();
    // The four columns left of the button, over its full height. With names this long, a row that
    // ran under the button would leave light pixels here.
    for (int x = button.left() - 4; x < button.left(); ++x)
        for (int y = button.top(); y <= button.bottom(); ++y)
            QVERIFY2(!isText(x, y), qPrintable(QString("%1: text at %2,%3").arg(language).arg(x).arg(y)));
    // The same check higher up, before the QR icon on a day card or the ribbon on a permanent one.
    // It ends 10 px above the button, where the first row is over.
    for (int x = end - 4; x < end; ++x)
        for (int y = 0; y < button.top() - 10; ++y)
            QVERIFY2(!isText(x, y), qPrintable(QString("%1: title at %2,%3").arg(language).arg(x).arg(y)));
}

// A list that goes on below its edge fades into the panel there; scrolled to its end it does not.
void TestKyPageMain::listFadesWhileMoreBelow()
{
    InfoListView view;
    // The bottom edge cuts the second card through its picture.
    view.resize(560, 280);
    YYInfo info;
    info.id = "today_1";
    info.type = YYInfo::InfoLive;
    info.state = 1;
    info.name = "Optics";
    view.setTodayList({info, info, info}, false);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QColor panel("#242424");
    // 30 px into the card from its left edge, so the sampled column crosses the card and not the
    // space beside it.
    const int x = view.visualRect(view.model()->index(0, 0)).left() + 30;
    // Without anything to scroll to there would be no fade to look for.
    QVERIFY(view.verticalScrollBar()->maximum() > 0);
    QImage shot = view.viewport()->grab().toImage();
    // At the very edge the fade is complete: the pixel has exactly the panel's colour, though a
    // card lies there.
    QCOMPARE(QColor(shot.pixel(x, shot.height() - 1)), panel);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    shot = view.viewport()->grab().toImage();
    // Taken after scrolling, since visualRect() follows the scroll position. Three open classes
    // have no heading, so row 2 is the last card.
    const QRect last = view.visualRect(view.model()->index(2, 0));
    QVERIFY(last.bottom() < shot.height());
    // Just above its lower edge the last card shows its own colour, so nothing fades it any more.
    QVERIFY(QColor(shot.pixel(x, last.bottom() - 2)) != panel);
}

void TestKyPageMain::pageNames()
{
    KyPageMain page;
    // Keys are numbers written as strings; "3" and "5" carry the same name, so 12 entries do not
    // mean 12 different names.
    const QJsonObject names = page.pageNames();
    QCOMPARE(names.size(), 12);
    QCOMPARE(names.value("0").toString(), QString("Home Page"));
    QCOMPARE(names.value("5").toString(), names.value("3").toString());
    QCOMPARE(names.value("11").toString(), QString("File Manager"));
}

void TestKyPageMain::deviceType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<bool>("battery");
    // Type 0 alone has both icons, type 3 has Wi-Fi without a battery, and the other types listed
    // have neither.
    QTest::newRow("0") << 0 << true << true;
    QTest::newRow("1") << 1 << false << false;
    QTest::newRow("2") << 2 << false << false;
    QTest::newRow("3") << 3 << true << false;
    QTest::newRow("5") << 5 << false << false;
}

void TestKyPageMain::deviceType()
{
    QFETCH(int, type);
    QFETCH(bool, wifi);
    QFETCH(bool, battery);
    KyPageMain page;
    KyBatteryTipButton other; // a battery button of another title bar follows too
    page.show();
    page.onDeviceTypeChanged(DeviceType(type));
    // isHidden() reads the button's own state, independent of whether its window is on screen.
    QCOMPARE(!page.form()->pbWifi->isHidden(), wifi);
    QCOMPARE(!page.form()->pbBattery->isHidden(), battery);
    // This button is no part of the page and gets no call here, so it can follow only through
    // something the battery buttons share.
    QCOMPARE(!other.isHidden(), battery);
}

void TestKyPageMain::bindInfoClearsLists()
{
    KyPageMain page;
    page.onTodayList(todayReply({}, {todayClass(1, "x")}));
    // An empty room id means that no room is bound: the lists go, while the name is still shown.
    // Its tags must appear as typed, hence the plain text format.
    page.onBindInfoChanged({{"room", QJsonObject{{"roomName", "<b>Room 301</b>"}, {"roomId", ""}}}});
    QCOMPARE(page.form()->lbName->text(), QString("<b>Room 301</b>"));
    QCOMPARE(page.form()->lbName->textFormat(), Qt::PlainText);
    QCOMPARE(page.form()->lbCount->text(), QString("0"));
    QVERIFY(page.listView()->itemModel()->isEmpty());

    // A numeric id is an id: the lists stay.
    page.onTodayList(todayReply({}, {todayClass(1, "x")}));
    // The id is a JSON number here. QJsonValue::toString() gives an empty string for a number, so
    // reading it that way alone would look like an unbound room and clear the lists.
    page.onBindInfoChanged({{"room", QJsonObject{{"roomName", "Room 302"}, {"roomId", 302}}}});
    QCOMPARE(page.form()->lbName->text(), QString("Room 302"));
    QVERIFY(!page.listView()->itemModel()->isEmpty());

    // Five megabytes of name: the label shows both ends of it, and only a bounded part of it
    // was measured, as for a name of two thousand characters.
    const QString huge = "Start" + QString(5 * 1024 * 1024, 'm') + "End";
    // The name is 5 * 1024 * 1024 + 8 characters long, with a recognisable word at each end.
    page.onBindInfoChanged({{"room", QJsonObject{{"roomName", huge}, {"roomId", 302}}}});
    const QString shown = page.form()->lbName->text();
    QVERIFY(shown.startsWith("Startm") && shown.endsWith("mEnd"));
    // Shortened text, with a wide margin: the exact length depends on the font and the label's
    // width.
    QVERIFY(shown.size() < 100);
    // The first and last 1000 characters give the same label as the whole name, so what lies
    // between them has no influence on it.
    page.onBindInfoChanged({{"room", QJsonObject{{"roomName", huge.left(1000) + huge.right(1000)}, {"roomId", 302}}}});
    QCOMPARE(page.form()->lbName->text(), shown);
}

void TestKyPageMain::settingsMenu()
{
    KyPageMain page;
    // Asks for the menu's actions on each call, so entries added later are counted; separators are
    // left out.
    auto entries = [&] {
        int n = 0;
        for (QAction *a : page.settingMenu()->actions())
            n += a->isSeparator() ? 0 : 1;
        return n;
    };
    QCOMPARE(entries(), 4);
    page.enableWebBrowserMenu();
    QCOMPARE(entries(), 5);
    QSignalSpy change(&page, &KyPageMain::sgnlChangePage);
    // Triggers the action directly, without opening the menu; the first entry must lead to the
    // settings page.
    page.settingMenu()->actions().first()->trigger();
    QCOMPARE(change.last().at(0).value<PageType>(), Page_Setting);
}

void TestKyPageMain::settingsMenuFitsItsLabels_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"zh_CN", "en_US", "it_IT", "ja_JP", "ko_KR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The menu is as wide as its longest label ("ネットワーク診断", "Impostazioni") and keeps a
// margin on its right: the last pixels of every item are the menu's own colour, not words.
void TestKyPageMain::settingsMenuFitsItsLabels()
{
    QFETCH(QString, language);
    // Set before the page is built, so its menu is made with this language's labels.
    QVERIFY(KyTest::useLanguage(language));
    KyPageMain page;
    page.enableWebBrowserMenu();
    QMenu *menu = page.settingMenu();
    // popup() returns at once, where exec() would hold the test until the menu closed.
    menu->popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QImage shot = menu->grab().toImage();
    const int margin = 16;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QRect item = menu->actionGeometry(action);
        // The strip checked below is 16 px wide and has to lie within the item.
        QVERIFY(item.width() > margin);
        // Sampled in the item's top right corner, away from the line of text; the whole strip must
        // then match this one colour.
        const QColor background = shot.pixelColor(item.right() - 1, item.top() + 2);
        for (int x = item.right() - margin; x < item.right(); ++x) {
            for (int y = item.top(); y <= item.bottom(); ++y)
                QVERIFY2(shot.pixelColor(x, y) == background,
                    qPrintable(
                        QStringLiteral("\"%1\" reaches x %2 of %3").arg(action->text()).arg(x).arg(item.right())));
        }
    }
    menu->hide();
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

void TestKyPageMain::screenshots()
{
    for (const QString &language : {QStringLiteral("zh_CN"), QStringLiteral("en_US")}) {
        // The program starts in its settings file's language, which the title follows too.
        KyConfigManager::instance()->setValue(KyConfig::Language, language);
        QVERIFY(KyTest::useLanguage(language));
        KyPageMain page;
        page.resize(1920, 1080);
        page.onDeviceTypeChanged(Device_Tolmera);
        page.onBindInfoChanged(
            {{"room", QJsonObject{{"roomName", language == "en_US" ? "Room 301" : "301 教室"}, {"roomId", "r301"}}}});
        page.onTodayList(todayReply({todayClass(2, language == "en_US" ? "Morning reading" : "晨读")},
            {todayClass(1, language == "en_US" ? "Optics and light" : "光学与光"),
                todayClass(3, language == "en_US" ? "Shared chemistry" : "联校化学")}));
        // Ten updates give the chart a course to draw: participation climbs from 0.60 to 0.78,
        // activity repeats 0.30, 0.33, 0.36 and 0.39, and the head-up rate falls from 0.80 to
        // 0.71. The person count stays at 32, which is looked for below.
        for (int i = 0; i < 10; ++i)
            page.onBehaviorUpdate({{"participation_", QString::number(0.6 + 0.02 * i)},
                {"activity_", QString::number(0.3 + 0.03 * (i % 4))}, {"headuprate_", QString::number(0.8 - 0.01 * i)},
                {"personcount_", 32}, {"handraise_", 4}, {"stand_", 1}});
        // Battery level and network state are set on the classes, not on this page's buttons.
        KyBatteryTipButton::setBatteryLevel(76);
        KyNetworkTipButton::setEthConnected(true);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.form()->lbPersonCount->text().contains("32"));
        KyController::instance()->updateDateTime(); // the clock's tick, which a new page waits for
        KyTest::screenshot(&page, "KyPageMain_" + language);
        // The title in the page's language, and the appliance's day.
        QCOMPARE(page.form()->lbLogo->styleSheet().contains("en-logo"), language != QLatin1String("zh_CN"));
        QVERIFY2(!page.form()->btnDateTime->shownText().startsWith("1970"),
            qPrintable(page.form()->btnDateTime->shownText()));
    }
}

QTEST_MAIN(TestKyPageMain)
#include "tst_kypagemain.moc"
