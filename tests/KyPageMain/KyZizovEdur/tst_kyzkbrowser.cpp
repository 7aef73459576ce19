/*
 * Exercises the device browser: its card and table lists, joining a device, which brings up the
 * hosted main window, and the floating button group that leads back. initTestCase() builds one
 * full-screen browser, feeds it five scanned records and replaces the link with callbacks that
 * note joins and count leaves. The tests after it share that browser, so each one that joins ends
 * by pressing home, and those that change the view or the language put it back. Several checks
 * depend on the screen size or read pixels that were really drawn.
 */
#include "KyTestSupport.h"
#include "KyZizovEdur/KyZKDevicesListDelegate.h"
#include "KyZizovEdur/KyZKDevicesMainWidget.h"
#include "KyZizovEdur/KyZKDevicesModel.h"
#include "KyZizovEdur/KyZKDevicesView.h"
#include "KyZizovEdur/KyZKDevicesViewForm.h"
#include "KyZizovEdur/KyZKToolButtonWidget.h"
#include "KyZizovEdur/KyZKToolButtonWidgetForm.h"
#include "KyZizovEdur/KyZizovEdurDevicesListWidget.h"
#include "KyZizovEdur/KyZizovEdurDevicesListWidgetForm.h"
#include "controls/KyPageBase.h"
#include "controls/KyZkTitleButtonWidget.h"

#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A page with content up to its right edge, laid out as the pages are: away from the strip
// that the host reserves.
class EdgePage : public KyPageBase
{
public:
    explicit EdgePage(QWidget *parent) : KyPageBase(parent), content(new QWidget(this)) { }
    QWidget *content;

protected:
    // The content ends where the reserved strip begins: on a page 1920 wide with 100 reserved it
    // becomes 1820 wide.
    void reservedRightChanged() override { content->setGeometry(0, 0, width() - reservedRight(), height()); }
};

// Builds one scan answer as compact JSON. The model name is derived from the device type, so type
// 3 gives KY-R3.
QByteArray record(const QString &sn, const QString &ip, const QString &room, int deviceType, const QString &version)
{
    return QJsonDocument(
        QJsonObject{{"sn", sn}, {"ip", ip}, {"version", version}, {"roomName", room},
            {"modelHuman", "KY-R" + QString::number(deviceType)}, {"deviceType", deviceType}, {"type", "nvr"}})
        .toJson(QJsonDocument::Compact);
}
// The columns of a painted table cell where its caption's bright pixels lie outside the
// blue button under it; empty when the caption is all on the button.
QString captionOutsideButton(const QImage &cell)
{
    // The start values are an empty range: any blue pixel pulls left down and right up. If right
    // is still -1 after the scan, the cell has no button.
    int left = cell.width(), right = -1;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QColor c = cell.pixelColor(x, y);
            // Counts as button colour: almost no red and nearly full blue.
            if (c.red() < 40 && c.blue() > 230) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    if (right < 0)
        return QStringLiteral("no button");
    // The second pass looks for bright pixels at or beyond the button's outermost columns. With a
    // button over columns 10 to 60, a bright pixel at 60 or at 5 is reported, one at 30 is not.
    // Only columns are compared, not rows.
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixelColor(x, y).red() > 160 && (x <= left || x >= right))
                return QStringLiteral("caption at x %1, button %2..%3").arg(x).arg(left).arg(right);
    return {};
}
// Goes into the screenshot names, for example 1366x768, so that runs on different screens do not
// overwrite each other's pictures.
QString screenTag()
{
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}
} // namespace

class TestBrowser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void scaleFitsScreen();
    void screenshots();
    void cardTapsUseTheTappedRecord();
    void tableTaps();
    void tableJoinButtonHoldsItsCaption();
    void joinAndReturn();
    void floatingButtonDragAndFold();
    void floatingGroupLeavesPagesFree();
    void foldedGroupShowsOnlyItsButton();

private:
    // Declared before m_browser and so destroyed after it: the directory still exists while the
    // browser shuts down.
    QTemporaryDir m_dir;
    std::unique_ptr<KyZKDevicesMainWidget> m_browser;
    QWidget *m_main = nullptr;
    // Addresses passed to the join callback, in order.
    QStringList m_joined;
    // Number of calls of the leave callback.
    int m_left = 0;
};

void TestBrowser::initTestCase()
{
    KyTest::useLanguage("en_US");
    qApp->setProperty("appScale", 1); // as start-up does
    // The device list is kept in a temporary directory, so the run neither reads nor changes a
    // list saved elsewhere.
    m_browser = std::make_unique<KyZKDevicesMainWidget>(nullptr, m_dir.filePath("devices.json"), 60000);
    m_main = new QWidget;
    m_main->setObjectName("mainWindowStandIn");
    // foldedGroupShowsOnlyItsButton() compares screen pixels with this very colour; change both
    // together.
    m_main->setStyleSheet("#mainWindowStandIn{background:#202B40;}");
    m_main->setFixedSize(1920, 1080); // as the appliance main window is
    m_browser->setMainWindow(m_main);
    // The first callback receives the address on a join, the second is called on leaving. No
    // device is contacted through them.
    m_browser->setLink({[this](const QString &ip) { m_joined << ip; }, [this] { ++m_left; }});
    QScreen *screen = QGuiApplication::primaryScreen();
    m_browser->setGeometry(screen->geometry());
    m_browser->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));

    KyZizovEdurDevicesListWidget *list = m_browser->devicesPage();
    const QList<QByteArray> found{record("KY2024000101", "10.77.0.21", "Room 101 Physics", 0, "2.4.1"),
        record("KY2024000102", "10.77.0.9", "Lecture Hall A", 2, "2.4.0"),
        record("KY2024000103", "10.77.0.102", "录播教室 3", 3, "2.3.9"),
        record("KY2024000104", "10.77.0.33", "Music room with a very long name that must be cut", 5, "2.4.1"),
        record("KY2024000105", "10.77.0.57", "Lab 2", 4, "2.2.0")};
    // The slot is invoked by name with the arguments a scan would deliver, so the records take the
    // normal way into the list.
    for (const QByteArray &r : found)
        QVERIFY(QMetaObject::invokeMethod(list, "onScanDeviceInfo", Q_ARG(QString, {}), Q_ARG(QByteArray, r)));
    // Marks the second record as saved, which gives the card test one saved and one unsaved
    // device.
    Q_EMIT list->form().searchView->sigAddChanged("KY2024000102", true);
    QVERIFY(QMetaObject::invokeMethod(
        list, "onDeviceStatusChanged", Q_ARG(QString, {}), Q_ARG(QString, "KY2024000105"), Q_ARG(bool, false)));
    QVERIFY(QMetaObject::invokeMethod(list, "onScanEnd"));
}

void TestBrowser::scaleFitsScreen()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The window system applies the full-screen size some time after the request, so the
    // comparison is retried.
    QTRY_COMPARE(m_browser->size(), screen);
    const double scale = qApp->property("appScale").toDouble();
    if (screen == QSize(1366, 768)) {
        // The tighter direction sets the scale: 768 / 1080 is about 0.7111, while 1366 / 1920 is
        // about 0.7115. Using the larger one would make the height overflow the screen.
        QVERIFY(qAbs(scale - 768.0 / 1080.0) < 1e-9);
        QCOMPARE(QApplication::font().pixelSize(), 12);
    } else {
        // With the size checks below, this branch expects a screen of 1920x1080.
        QCOMPARE(scale, 1.0);
    }
    // The hosted window follows the scale, so the whole interface fits the screen.
    QVERIFY(m_main->width() <= screen.width() && m_main->width() >= screen.width() - 2);
    QVERIFY(m_main->height() <= screen.height() && m_main->height() >= screen.height() - 2);
    KyZKToolButtonWidget *tool = m_browser->floatingButton();
    QCOMPARE(tool->x(), m_browser->width() - tool->width());
    // The group sits at the right edge, 20 pixels above the vertical middle.
    QCOMPARE(tool->y(), (m_browser->height() - tool->height()) / 2 - 20);
    const auto &ui = m_browser->devicesPage()->form();
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui.titleWidget, ui.listBtnWidget, ui.autoSearchButton, ui.widget, ui.saveDevicesButton}) {
        // The widgets have different parents, so each rectangle is mapped into the browser's
        // coordinates before it is compared.
        const QRect inWindow(w->mapTo(m_browser.get(), QPoint(0, 0)), w->size());
        QVERIFY2(m_browser->rect().contains(inWindow), qPrintable(w->objectName()));
    }
}

void TestBrowser::screenshots()
{
    auto &ui = m_browser->devicesPage()->form();
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        KyTest::useLanguage(language);
        // Texts set by the form are read again in the new language by a new page; the
        // lists' own painting follows the catalogue at once.
        KyZKDevicesMainWidget browser(nullptr, m_dir.filePath("shot.json"), 60000);
        browser.setGeometry(QGuiApplication::primaryScreen()->geometry());
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        KyZizovEdurDevicesListWidget *list = browser.devicesPage();
        // Copies the records of the shared browser, so both languages show the same devices
        // without a scan.
        for (int i = 0; i < m_browser->devicesPage()->foundModel()->rowCount(); ++i) {
            KyZKDeviceItem item = m_browser->devicesPage()->foundModel()->devices().at(i);
            list->foundModel()->addDevice(item);
        }
        QVERIFY(QMetaObject::invokeMethod(list, "onScanEnd"));
        const QString tag = language + "_" + screenTag();
        // Lets the event loop run briefly, so that pending layout and painting are done before the
        // picture is taken.
        QTest::qWait(50);
        KyTest::screenshot(&browser, "browser_cards_" + tag);
        list->form().listButton->click();
        QTest::qWait(50);
        KyTest::screenshot(&browser, "browser_list_" + tag);
        // This browser has its own file, shot.json, in which no device was saved, so the saved
        // list is pictured empty.
        list->form().saveDevicesButton->click();
        QTest::qWait(50);
        KyTest::screenshot(&browser, "browser_saved_empty_" + tag);
    }
    // Later tests work on the shared browser and expect English again.
    KyTest::useLanguage("en_US");
    Q_UNUSED(ui);
}

void TestBrowser::cardTapsUseTheTappedRecord()
{
    KyZizovEdurDevicesListWidget *list = m_browser->devicesPage();
    // Selects the found devices as cards, whatever view was left open before.
    list->form().deviceButton->click();
    list->form().thumbButton->click();
    auto *cards = list->form().searchView->form().iconView;
    QSignalSpy add(list->form().searchView, &KyZKDevicesView::sigAddChanged);
    QSignalSpy join(list, &KyZizovEdurDevicesListWidget::sigJoinDevice);
    // Sorted by address: 10.77.0.9 (saved: "Cancel Add") comes first, 10.77.0.21 next.
    for (int row : {0, 1}) {
        const QModelIndex index = cards->model()->index(row, 0);
        const auto item = index.data().value<KyZKDeviceItem>();
        const QRect card = cards->visualRect(index);
        // The delegate's own geometry function gives the button positions, so the taps follow the
        // painting. It is asked for a card at the origin, which is why card.topLeft() is added to
        // each point.
        const auto g = KyZKDevicesListDelegate::geometry(
            QRect(QPoint(0, 0), card.size()), item, cards->font(), qApp->property("appScale").toDouble());
        // The far left end of the Add button: inside it only for this card's own width.
        QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, card.topLeft() + g.add.topLeft() + QPoint(2, 2));
        QCOMPARE(add.size(), 1);
        QCOMPARE(add.at(0).at(0).toString(), item.sn);
        // The signal carries the wanted state, the opposite of the present one: false for the
        // saved device in row 0, true for the unsaved one in row 1.
        QCOMPARE(add.at(0).at(1).toBool(), !item.isAdd);
        add.clear();
        QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, card.topLeft() + g.join.center());
        QCOMPARE(join.size(), 1);
        QCOMPARE(join.at(0).at(1).toString(), item.ip);
        join.clear();
        // The picture is not a button, so a tap on it must emit neither signal; both spies were
        // emptied before.
        QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, card.topLeft() + g.picture.center());
        QCOMPARE(add.size() + join.size(), 0);
    }
    QCOMPARE(cards->model()->index(0, 0).data().value<KyZKDeviceItem>().ip, QStringLiteral("10.77.0.9"));
    m_browser->floatingButton()->form().homeButton->click(); // the join taps joined
}

void TestBrowser::tableTaps()
{
    KyZizovEdurDevicesListWidget *list = m_browser->devicesPage();
    list->form().listButton->click();
    auto *table = list->form().searchView->form().tableView;
    QSignalSpy add(list->form().searchView, &KyZKDevicesView::sigAddChanged);
    QSignalSpy join(list, &KyZizovEdurDevicesListWidget::sigJoinDevice);
    // visualRect() is relative to the viewport, so a column that is scrolled out has to be brought
    // in before its centre can be tapped. Column 7 joins, column 6 adds and column 1 does nothing.
    table->scrollTo(table->model()->index(0, 7));
    // The click is sent straight to the viewport, so the taps that follow still reach the table
    // although this one has joined.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 7)).center());
    QCOMPARE(join.size(), 1);
    table->scrollTo(table->model()->index(0, 6));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 6)).center());
    QCOMPARE(add.size(), 1);
    table->scrollTo(table->model()->index(0, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
    // The total is still one join and one add, so the tap on the plain column added nothing.
    QCOMPARE(add.size() + join.size(), 2);
    // Sorting by version from the header, then back.
    auto *header = table->horizontalHeader();
    // sectionViewportPosition() allows for the scrolling done above; half the section's width
    // keeps the click clear of the edges, where a drag resizes the column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(5) + header->sectionSize(5) / 2, header->height() / 2));
    // The first click sorts upwards, which brings the lowest version, 2.2.0, to the top row.
    QCOMPARE(table->model()->index(0, 0).data().value<KyZKDeviceItem>().version, QStringLiteral("2.2.0"));
    list->form().thumbButton->click();
    m_browser->floatingButton()->form().homeButton->click(); // the join tap joined
}

void TestBrowser::tableJoinButtonHoldsItsCaption()
{
    KyZizovEdurDevicesListWidget *list = m_browser->devicesPage();
    list->form().listButton->click();
    auto *table = list->form().searchView->form().tableView;
    const QModelIndex join = table->model()->index(0, 7);
    table->scrollTo(join);
    // The caption's length changes with the translation, so the button is measured in each
    // language that the test support lists.
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        // Renders just the area of this one cell to an image. The column was scrolled into view
        // before the loop, so its rectangle lies inside the viewport.
        const QImage cell = table->viewport()->grab(table->visualRect(join)).toImage();
        const QString outside = captionOutsideButton(cell);
        QVERIFY2(outside.isEmpty(), qPrintable(language + ": " + outside));
    }
    KyTest::useLanguage("en_US");
    list->form().thumbButton->click();
}

void TestBrowser::joinAndReturn()
{
    // The taps of the earlier tests have joined and left as well, so the notes start afresh.
    m_joined.clear();
    m_left = 0;
    // An empty address must be refused before anything happens: the main window is not shown and
    // the link is not called.
    QVERIFY(QMetaObject::invokeMethod(m_browser.get(), "onJoinDevice", Q_ARG(QString, "x"), Q_ARG(QString, "")));
    QVERIFY(!m_browser->hostShown());
    QVERIFY(m_joined.isEmpty());
    Q_EMIT m_browser->devicesPage()->sigJoinDevice("KY2024000101", "10.77.0.21");
    QVERIFY(m_browser->hostShown()); // at once, before any link is up
    // Comparing the whole list also shows that the refused join left no entry.
    QCOMPARE(m_joined, QStringList{"10.77.0.21"});
    QVERIFY(m_browser->floatingButton()->isVisible());
    QTest::qWait(50);
    KyTest::screenshot(m_browser.get(), "browser_joined_" + screenTag());
    m_browser->floatingButton()->form().homeButton->click();
    // One press of home calls the leave callback exactly once and hides both the main window and
    // the button group.
    QCOMPARE(m_left, 1);
    QVERIFY(!m_browser->hostShown());
    QVERIFY(!m_browser->floatingButton()->isVisible());
}

void TestBrowser::floatingButtonDragAndFold()
{
    Q_EMIT m_browser->devicesPage()->sigJoinDevice("KY2024000101", "10.77.0.21");
    KyZKToolButtonWidget *tool = m_browser->floatingButton();
    const auto &ui = tool->form();
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.backPage);
    QSignalSpy back(tool, &KyZKToolButtonWidget::sigReturnZK);
    // A drag that starts on the home button moves the group and is no click.
    QWidget *home = ui.homeButton;
    const QPoint start = home->rect().center();
    // The global point is taken before the group moves; afterwards the same local point would map
    // to another place on the screen.
    const QPoint globalStart = home->mapToGlobal(start);
    const int y0 = tool->y();
    QTest::mousePress(home, Qt::LeftButton, {}, start);
    for (int dy = 10; dy <= 60; dy += 10) {
        // The events are built by hand to set both positions exactly. As usual for a move during a
        // drag, no button is the cause of the event, while the left one is listed as held.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(0, -dy), globalStart + QPoint(0, -dy), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(home, &move);
    }
    QTest::mouseRelease(home, Qt::LeftButton, {}, start + QPoint(0, -60));
    // The release ends over the home button's drag, so it must not count as a press of home.
    QCOMPARE(back.size(), 0);
    // The pointer went up 60 pixels in six steps; the group has to follow upwards, but no further
    // than that.
    QVERIFY(tool->y() < y0);
    QVERIFY(tool->y() >= y0 - 60);
    ui.hideToolButton->click();
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.showPage);
    ui.showButton->click();
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.backPage);
    // Hiding and showing the group again must leave it unfolded, with the home button within
    // reach.
    tool->hide();
    tool->show();
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.backPage);
    // After the drag a plain click has to work again, so no drag state may be left over. It also
    // ends the join for the next test.
    QTest::mouseClick(home, Qt::LeftButton);
    QCOMPARE(back.size(), 1);
}

void TestBrowser::floatingGroupLeavesPagesFree()
{
    auto *page = new EdgePage(m_main);
    page->setGeometry(m_main->rect());
    page->setReservedRight(0);
    page->show();
    KyZKToolButtonWidget *tool = m_browser->floatingButton();
    // Before a join the group is hidden and reserves nothing, so the content has the full width.
    QVERIFY(!tool->isVisible());
    QCOMPARE(page->content->width(), page->width());
    Q_EMIT m_browser->devicesPage()->sigJoinDevice("KY2024000101", "10.77.0.21");
    QVERIFY(tool->isVisible());
    // Goes through global coordinates, because the floating group and the main window's page do
    // not lie in one line of parents.
    const auto onMain
        = [this](QWidget *w) { return QRect(m_main->mapFromGlobal(w->mapToGlobal(QPoint())), w->size()); };
    const QRect buttons = onMain(tool->form().bcakWidget);
    // The footprint is given in the group's own coordinates and must match the rectangle of the
    // visible buttons, since the pages are laid out around it.
    QCOMPARE(tool->footprint().translated(m_main->mapFromGlobal(tool->mapToGlobal(QPoint()))), buttons);
    QVERIFY2(!onMain(page->content).intersects(buttons), qPrintable(QString::number(page->reservedRight())));
    QVERIFY(page->reservedRight() <= m_main->width() / 10); // a strip, not half the page
    // The group's box is wider than its buttons; a tap on its empty part reaches the page.
    const QPoint emptyPart = tool->mapTo(m_browser.get(), QPoint(10, tool->height() / 2));
    // Makes sure that the chosen point really lies beside the buttons; otherwise the next check
    // would prove nothing.
    QVERIFY(!buttons.contains(m_main->mapFromGlobal(m_browser->mapToGlobal(emptyPart))));
    // childAt() follows the same path as a tap: the page must be found at the empty part, and the
    // home button 40 pixels above the footprint's centre.
    QCOMPARE(m_browser->childAt(emptyPart), page->content);
    QCOMPARE(m_browser->childAt(tool->mapTo(m_browser.get(), tool->footprint().center() - QPoint(0, 40))),
        tool->form().homeButton);
    // Folded and unfolded, the group keeps to its strip.
    tool->form().hideToolButton->click();
    QVERIFY(tool->footprint().width() <= buttons.width());
    tool->form().showButton->click();
    tool->form().homeButton->click();
    // Leaving gives the strip back, and the content grows to the page's full width again.
    QCOMPARE(page->reservedRight(), 0);
    QCOMPARE(page->content->width(), page->width());
    // The page belongs to the shared main window, whose bare background the next test has to see.
    delete page;
}

// On the screen, after a drag and a fold: where the unfolded buttons lay outside the folded
// one, the page beneath shows again.
void TestBrowser::foldedGroupShowsOnlyItsButton()
{
    Q_EMIT m_browser->devicesPage()->sigJoinDevice("KY2024000101", "10.77.0.21");
    KyZKToolButtonWidget *tool = m_browser->floatingButton();
    const auto &ui = tool->form();
    // The test reads pixels from the real screen, so the window must be exposed there first.
    QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));
    for (int i = 0; i < 6; ++i) { // a drag moves the group in steps, each one drawn
        tool->move(tool->x(), tool->y() + 10);
        // Draws each step at once; otherwise the six moves could merge into a single repaint.
        QCoreApplication::processEvents();
    }
    // Kept in screen coordinates before folding, because the check is about the place these
    // buttons have left.
    const QRect unfolded(ui.bcakWidget->mapToGlobal(QPoint()), ui.bcakWidget->size());
    const auto onScreen = [](const QPoint &global) {
        // Grabs a single pixel of the screen itself, so anything left behind there is seen, which
        // rendering the widget anew would not show.
        return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    const QColor page(0x202B40);
    // Both points lie 12 pixels inside the ends of the unfolded buttons: with a height of 200 they
    // are 88 pixels above and below the centre.
    const QPoint above = unfolded.center() - QPoint(0, unfolded.height() / 2 - 12);
    const QPoint below = unfolded.center() + QPoint(0, unfolded.height() / 2 - 12);
    // The buttons must cover the point first, or finding the page's colour there later would mean
    // nothing.
    QTRY_VERIFY(onScreen(above) != page);
    ui.hideToolButton->click();
    const QRect folded(ui.showButton->mapToGlobal(QPoint()), ui.showButton->size());
    // The folded button has to leave both points free, since it would cover the page there
    // rightly.
    QVERIFY(!folded.contains(above) && !folded.contains(below));
    // The screen changes a little after the click, so the pixel is read repeatedly until it shows
    // the page.
    QTRY_COMPARE(onScreen(above), page);
    QTRY_COMPARE(onScreen(below), page);
    // The folded button itself must still be drawn; the pixel is taken a quarter of its width left
    // of the centre.
    QVERIFY(onScreen(folded.center() - QPoint(folded.width() / 4, 0)) != page);
    ui.showButton->click();
    QTRY_VERIFY(onScreen(above) != page);
    ui.homeButton->click();
}

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(TestBrowser)
#include "tst_kyzkbrowser.moc"
