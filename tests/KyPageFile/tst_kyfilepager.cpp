/*
 * Checks the pager's buttons, jumps and page entry, and the breadcrumb bar's path handling and
 * fitting. The pager is never shown: shown() turns its buttons into one line of text, and
 * release() clicks them by object name. The breadcrumb bar is shown for real, since it treats a
 * path differently while hidden.
 */
#include "pager/BreadcrumbsWidget.h"
#include "pager/KyPageControl.h"

#include "KyTestSupport.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// The pager's visible buttons left to right, the current one in brackets.
QString shown(KyPageControl &pager)
{
    // The names are listed in screen order, so the joined text reads like the pager itself.
    QStringList parts;
    const QStringList names{"firstPageButton", "leftMoreButton", "pageButton0", "pageButton1", "pageButton2",
        "pageButton3", "pageButton4", "rightMoreButton", "lastPageButton"};
    for (const QString &name : names) {
        auto *b = pager.findChild<QPushButton *>(name);
        // isVisible() would be false for every button here, as the pager itself is not on screen;
        // isVisibleTo() asks only whether the button is hidden within the pager.
        if (!b->isVisibleTo(&pager))
            continue;
        const bool current = b->property("currentPage").toString() == QLatin1String("true");
        parts.append(current ? "[" + b->text() + "]" : b->text());
    }
    return parts.join(' ');
}

void release(KyPageControl &pager, const char *name)
{
    QTest::mouseClick(pager.findChild<QPushButton *>(name), Qt::LeftButton);
}
} // namespace

class TestKyFilePager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void smallCounts();
    void jumps();
    void goTo_data();
    void goTo();
    void wideNumbers();
    void breadcrumbs();
    void breadcrumbsCollapseWhatDoesNotFit();
};

// Near either end five numbers stand in a row, in the middle only the current page and its two
// neighbours: 16 of 20 still has 15 [16] 17, while 17 already reaches the end. Seven pages fit
// without dots.
void TestKyFilePager::layout_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("20 on 1") << 20 << 1 << "[1] 2 3 4 5 ... 20";
    QTest::newRow("20 on 5") << 20 << 5 << "1 ... 4 [5] 6 ... 20";
    QTest::newRow("20 on 16") << 20 << 16 << "1 ... 15 [16] 17 ... 20";
    QTest::newRow("20 on 17") << 20 << 17 << "1 ... 16 [17] 18 19 20";
    QTest::newRow("20 on 20") << 20 << 20 << "1 ... 16 17 18 19 [20]";
    QTest::newRow("7 on 4") << 7 << 4 << "1 2 3 [4] 5 6 7";
}

void TestKyFilePager::layout()
{
    QFETCH(int, pages);
    QFETCH(int, current);
    QFETCH(QString, buttons);
    KyPageControl pager;
    pager.setTotal(pages * 9, current, 9);

    QCOMPARE(pager.curPage(), current);
    QCOMPARE(shown(pager), buttons);
}

void TestKyFilePager::smallCounts()
{
    KyPageControl pager;
    pager.setTotal(0, 1, 9);
    QCOMPARE(pager.pageCount(), 0);
    pager.setTotal(9, 1, 9);
    QCOMPARE(shown(pager), QString("[1]"));
    QVERIFY(!pager.findChild<QPushButton *>("preButton")->isEnabled());
    QVERIFY(!pager.findChild<QPushButton *>("nextButton")->isEnabled());
    pager.setTotal(10, 1, 9);
    QCOMPARE(shown(pager), QString("[1] 2"));
    QVERIFY(pager.findChild<QPushButton *>("nextButton")->isEnabled());
    QCOMPARE(pager.totalCount(), 10);
}

// The left jump lands just before the numbers on show: page 5 shows 4 to 6 and goes to 3, page 17
// shows 16 to 20 and goes to 15. The right jump goes to 6 from page 1 and to 8 from page 5.
void TestKyFilePager::jumps()
{
    KyPageControl pager;
    QSignalSpy spy(&pager, &KyPageControl::pageChanged);
    pager.setTotal(180, 5, 9);
    release(pager, "leftMoreButton");
    QCOMPARE(spy.last().at(0).toInt(), 3);
    pager.setCurrentPage(5);
    release(pager, "rightMoreButton");
    QCOMPARE(spy.last().at(0).toInt(), 8);
    pager.setCurrentPage(1);
    release(pager, "rightMoreButton");
    QCOMPARE(spy.last().at(0).toInt(), 6);
    pager.setCurrentPage(17);
    release(pager, "leftMoreButton");
    QCOMPARE(spy.last().at(0).toInt(), 15);
    release(pager, "lastPageButton");
    QCOMPARE(pager.curPage(), 20);
    const int before = spy.count();
    release(pager, "nextButton"); // disabled on the last page
    QCOMPARE(spy.count(), before);
    release(pager, "preButton");
    QCOMPARE(pager.curPage(), 19);
    release(pager, "pageButton2");
    QCOMPARE(spy.last().at(0).toInt(), pager.curPage());
}

// A number outside 1 to 20 is refused, not clamped, so the pager stays on page 2, where goTo()
// starts it.
void TestKyFilePager::goTo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::newRow("in range") << "7" << 7;
    QTest::newRow("zero") << "0" << 2;
    QTest::newRow("beyond") << "21" << 2;
}

void TestKyFilePager::goTo()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    KyPageControl pager;
    pager.setTotal(180, 2, 9);
    auto *edit = pager.findChild<QLineEdit *>("goToEdit");
    edit->setText(typed); // the validator refuses a leading zero as input; set it as pasted text
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(pager.curPage(), page);
    QVERIFY(edit->text().isEmpty());
}

void TestKyFilePager::wideNumbers()
{
    KyPageControl pager;
    pager.setTotal(1000 * 9, 500, 9);
    auto *last = pager.findChild<QPushButton *>("lastPageButton");
    QCOMPARE(last->text(), QString("1000"));
    // Four digits make the button 12 pixels wider than the usual 60.
    QCOMPARE(last->width(), 60 + 12);
    QCOMPARE(pager.findChild<QPushButton *>("pageButton0")->width(), 60);
}

void TestKyFilePager::breadcrumbs()
{
    BreadcrumbsWidget bar;
    bar.setMinLevel(3);
    bar.resize(800, 64);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy spy(&bar, &BreadcrumbsWidget::pathChanged);
    bar.setPath("/a/b/c", false);
    // The leading slash gives an empty first segment, which counts as a level: /a/b/c has four,
    // one above the minimum of 3, so one step up is allowed.
    QCOMPARE(bar.model()->segments(), (QStringList{"", "a", "b", "c"}));
    QVERIFY(bar.levelUpButton()->isEnabled());
    QTest::mouseClick(bar.levelUpButton(), Qt::LeftButton);
    QCOMPARE(spy.last().at(0).toString(), QString("/a/b/"));
    QVERIFY(!bar.levelUpButton()->isEnabled()); // three segments: the floor
    // A hidden bar loads its path later.
    bar.hide();
    bar.setPath("/x/y", false);
    QCOMPARE(bar.model()->rowCount(), 3);
    QTRY_COMPARE(bar.model()->segments(), (QStringList{"", "x", "y"}));
    // Shown, then moved on before the hidden bar's path came: the later path stays.
    bar.hide();
    bar.setPath("/m/usb", false);
    bar.show();
    bar.setPath("/m/usb/Pictures", false);
    // A fixed wait, because the path is already right at this moment: the late load must get its
    // chance to run and do harm before the comparison.
    QTest::qWait(400);
    QCOMPARE(bar.model()->segments(), (QStringList{"", "m", "usb", "Pictures"}));
    QVERIFY(bar.levelUpButton()->isEnabled());
}

void TestKyFilePager::breadcrumbsCollapseWhatDoesNotFit()
{
    QListView view;
    view.resize(200, 40);
    PathItemDelegate delegate(&view);
    const QList<QSize> sizes{{80, 20}, {80, 20}, {80, 20}, {60, 20}};
    delegate.onSizeHintChanged(sizes);
    // Widths are added from the right, so the deepest folders stay in view: 60 + 80 = 140 fits,
    // 220 does not.
    QCOMPARE(delegate.firstFitted(), 2); // 60 + 80 fit in 200, one more does not
    view.resize(1000, 40);
    delegate.onSizeHintChanged(sizes);
    QCOMPARE(delegate.firstFitted(), 0);
}

QTEST_MAIN(TestKyFilePager)
#include "tst_kyfilepager.moc"
