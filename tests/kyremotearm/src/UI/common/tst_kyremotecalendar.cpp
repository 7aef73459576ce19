/*
 * Drives four calendar widgets and their shared month grid through Qt Test, mostly with synthetic
 * mouse presses, and checks the dates, titles and class counts that come out. The grid arithmetic
 * is checked first on a bare calendar with no widgets, so a wrong date there is not mixed up with
 * painting or clicks. The widget tests set a date, find a cell by its date, press it and read the
 * emitted signal. Turning the page refills the cells, so a cell index holds only for the month
 * shown when it was looked up. Two further tests repeat the calendars in several languages, for
 * text and for pictures.
 */
#include "KyTestSupport.h"
#include "calendar/CVqCalendar.h"
#include "calendar/KyRemoteCalendar.h"
#include "calendar/VqPopupCalendar.h"
#include "calendar/VqRemoteCalendar.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {
// A plain base with 42 plain cells, to check the fill alone.
struct PlainCalendar : CVqCalendarI
{
    // Owns the cells, while the base's items list holds bare pointers to them. Each cell is
    // allocated on its own, so its address stays the same when the vector grows.
    std::vector<std::unique_ptr<CVqCalendarItemI>> cells;
    PlainCalendar()
    {
        // Six weeks of seven days, the grid that every month is laid out on.
        for (int i = 0; i < 42; ++i) {
            cells.push_back(std::make_unique<CVqCalendarItemI>());
            items.append(cells.back().get());
        }
    }
    QDate date(int i) const { return QDate(items[i]->year, items[i]->month, items[i]->day); }
    int selectedCount() const
    {
        int n = 0;
        for (auto *c : items)
            n += c->selected;
        return n;
    }
};

// Turns a cell index into a row and a column, so index 10 is row 1, column 3. The events go to the
// viewport because visualRect() answers in the viewport's coordinates. The view must already be
// laid out, or the rectangle is not the one on screen.
void pressCell(KyRemoteCalendar &calendar, int index)
{
    QTableView *view = calendar.tableView();
    const QRect rect = view->visualRect(view->model()->index(index / 7, index % 7));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, rect.center());
}

// Returns the cell showing the date, or -1 when the month in view does not include it. Callers use
// the result as an index at once, so they must ask for a date that is in view, grey days included.
int indexOf(const CVqCalendarI &calendar, const QDate &date)
{
    for (int i = 0; i < calendar.items.size(); ++i) {
        const auto *c = calendar.items.at(i);
        if (QDate(c->year, c->month, c->day) == date)
            return i;
    }
    return -1;
}
} // namespace

class TestKyRemoteCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fill_data();
    void fill();
    void selectionAndCounts();
    void tableCalendarGuardAndSteps();
    void tableCalendarCourseCounts();
    void widgetCalendarCountsAndGuard();
    void popupCalendarSteps();
    void lightCalendarYearsAndGreyDays();
    void titleAndCountInEachLanguage_data();
    void titleAndCountInEachLanguage();
    void screenshots();
};

void TestKyRemoteCalendar::fill_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QDate>("first");      // cell 0
    QTest::addColumn<int>("firstOfMonth"); // the cell of the 1st
    QTest::addColumn<QDate>("last");       // cell 41
    // A month starting on a Sunday gets a full week of the month before, so the 1st is cell 7 and
    // not cell 0. Counting from 24 September, cell 37 is 31 October and cell 41 is 4 November.
    QTest::newRow("October 2023 starts on a Sunday") << 2023 << 10 << QDate(2023, 9, 24) << 7 << QDate(2023, 11, 4);
    QTest::newRow("February 2015") << 2015 << 2 << QDate(2015, 1, 25) << 7 << QDate(2015, 3, 7);
    // 1 February 2024 is a Thursday, hence cell 4. The 29th lands on cell 32, which leaves nine
    // days of March up to cell 41.
    QTest::newRow("February 2024, leap") << 2024 << 2 << QDate(2024, 1, 28) << 4 << QDate(2024, 3, 9);
    QTest::newRow("January 2024 uses the year before") << 2024 << 1 << QDate(2023, 12, 31) << 1 << QDate(2024, 2, 10);
}

void TestKyRemoteCalendar::fill()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QDate, first);
    QFETCH(int, firstOfMonth);
    QFETCH(QDate, last);
    PlainCalendar calendar;
    calendar.initCalendarProperty();
    calendar.setCurrentDateTime(year, month, 1, false);
    QCOMPARE(calendar.date(0), first);
    QCOMPARE(calendar.date(firstOfMonth), QDate(year, month, 1));
    QCOMPARE(calendar.items[firstOfMonth]->monType, 0);
    // monType is -1 for the month before, 0 for the month shown and 1 for the month after. The
    // cell before the 1st exists in each row, as the smallest firstOfMonth is 1.
    QCOMPARE(calendar.items[firstOfMonth - 1]->monType, -1);
    QCOMPARE(calendar.date(41), last);
    QCOMPARE(calendar.items[41]->monType, 1);
    // Qt counts Monday as 1 and Sunday as 7. The remainder by 7 turns Sunday into 0, which is the
    // column in a week that starts on Sunday.
    QCOMPARE(CVqCalendarI::getDayOfWeek(year, month, 1), QDate(year, month, 1).dayOfWeek() % 7);
    QCOMPARE(CVqCalendarI::getDaysOfMonth(year, month), QDate(year, month, 1).daysInMonth());
}

void TestKyRemoteCalendar::selectionAndCounts()
{
    PlainCalendar calendar;
    // A day outside the month selects nothing. In particular 31 is not carried over to 1 December,
    // although that date has a grey cell in this view.
    for (int day : {-1, 31}) {
        calendar.initCalendarProperty();
        calendar.setCurrentDateTime(2023, 11, day, false); // November has 30 days
        QCOMPARE(calendar.selectedCount(), 0);
    }
    calendar.setClassTotal(2030, 1, 1, 5); // no cell shows it
    for (auto *c : calendar.items)
        QCOMPARE(c->classTotal, 0);
    // The last pass of the loop above left November 2023 in view, so this date has a cell.
    calendar.setClassTotal(2023, 11, 15, 2);
    QCOMPARE(calendar.items[indexOf(calendar, QDate(2023, 11, 15))]->classTotal, 2);
}

void TestKyRemoteCalendar::tableCalendarGuardAndSteps()
{
    KyRemoteCalendar calendar;
    // Plain widget flags replace those the calendar may have set for itself. They are set before
    // show(), because changing the flags of a visible widget hides it.
    calendar.setWindowFlags(Qt::Widget);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    calendar.setCurrentDateTime(2024, 3, 10, false);
    // Created after the date is set, so it records just what the presses below cause.
    QSignalSpy clicked(&calendar, &KyRemoteCalendar::sigClicked);
    // 28 February, a grey day of the March view.
    pressCell(calendar, indexOf(calendar, QDate(2024, 2, 28)));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toDate(), QDate(2024, 2, 28));
    // Pressing a grey day also turns the page to its month. The next lookup therefore searches
    // February's cells, where the 5th is cell 8.
    QCOMPARE(calendar.month, 2);
    // A second press at once is ignored; after the guard it works again.
    pressCell(calendar, indexOf(calendar, QDate(2024, 2, 5)));
    QCOMPARE(clicked.size(), 1);
    // Polls until the delegate accepts clicks again, so the test does not depend on a fixed delay.
    QTRY_VERIFY(calendar.delegate()->clickEnabled());
    pressCell(calendar, indexOf(calendar, QDate(2024, 2, 5)));
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.last().at(0).toDate(), QDate(2024, 2, 5));

    // Stepping back from January shows December of the year before, with the 1st.
    calendar.setCurrentDateTime(2024, 1, 20, false);
    // The press alone makes the step, with no release. form() hands out const pointers, and
    // sending an event needs a mutable one.
    QTest::mousePress(const_cast<QPushButton *>(calendar.form().btn_LastMonth), Qt::LeftButton);
    QCOMPARE(clicked.last().at(0).toDate(), QDate(2023, 12, 1));
    QCOMPARE(calendar.form().lab_YearMonthHint->text(), QStringLiteral("2023年12月"));
}

void TestKyRemoteCalendar::tableCalendarCourseCounts()
{
    KyRemoteCalendar calendar;
    calendar.setCurrentDateTime(2024, 3, 10, false);
    QSignalSpy clicked(&calendar, &KyRemoteCalendar::sigClicked);
    // After the first field come year, month, day and number of classes. The first two records
    // share a day on purpose, to show which one is kept.
    CalendarClassStruct first{0, 2024, 3, 12, 2};
    CalendarClassStruct second{0, 2024, 3, 12, 7};
    CalendarClassStruct grey{0, 2024, 4, 2, 1};
    calendar.loadCourseDate({first, second, grey});
    QCOMPARE(clicked.size(), 0); // nothing is emitted
    // Loading counts leaves the month in view and the chosen day as they were.
    QCOMPARE(calendar.month, 3);
    QCOMPARE(calendar.day, 10);
    QCOMPARE(calendar.items[indexOf(calendar, QDate(2024, 3, 12))]->classTotal, 2); // the first record wins
    QCOMPARE(calendar.items[indexOf(calendar, QDate(2024, 4, 2))]->classTotal, 1);  // also on grey days
    // 1 March 2024 is a Friday, cell 5, so the 12th is cell 16: row 2, column 2.
    const QModelIndex cell = calendar.tableView()->model()->index(
        indexOf(calendar, QDate(2024, 3, 12)) / 7, indexOf(calendar, QDate(2024, 3, 12)) % 7);
    QCOMPARE(cell.data(KyDayTableModel::ClassTotalRole).toInt(), 2);
    // The count travels under a role of its own. The display role stays empty, so ordinary item
    // painting has no text to draw.
    QVERIFY(!cell.data(Qt::DisplayRole).isValid());
}

void TestKyRemoteCalendar::widgetCalendarCountsAndGuard()
{
    VqRemoteCalendar calendar;
    calendar.setWindowFlags(Qt::Widget);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    calendar.setCurrentDateTime(2024, 3, 10, false);
    calendar.loadCourseDate({{0, 2024, 3, 12, 3}});
    // The base list knows just the cell interface. The unchecked cast relies on this calendar
    // filling the list with its own item type.
    auto *cell = static_cast<VqRemoteCalendarItem *>(calendar.items[indexOf(calendar, QDate(2024, 3, 12))]);
    QCOMPARE(cell->classLabel()->text(), QStringLiteral("3节"));
    QVERIFY(cell->classLabel()->isVisible());
    // An empty list clears the counts of the load before it, and a cell without classes hides its
    // label.
    calendar.loadCourseDate({});
    QVERIFY(!cell->classLabel()->isVisible());

    QSignalSpy clicked(&calendar, &VqRemoteCalendar::sigClicked);
    // Cell 40 of the March 2024 view is 5 April, a grey day. The cast goes through the item type
    // first, since the cell interface by itself is not a widget.
    auto *next = static_cast<QWidget *>(static_cast<VqRemoteCalendarItem *>(calendar.items[40]));
    const QDate nextDate(calendar.items[40]->year, calendar.items[40]->month, calendar.items[40]->day);
    QTest::mousePress(next, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toDate(), nextDate);
    QCOMPARE(calendar.month, 4);
    // This must follow the press above at once. A slow step between them would outlast the guard
    // and let the second click through.
    QTest::mousePress(static_cast<VqRemoteCalendarItem *>(calendar.items[20]), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1); // within 700 ms
}

// Walks the title from 2024-1 to 2023-12, 2024-12 and 2025-1 without a single signal. Loading
// courses then emits the current date, which is the 1st because each step resets the day.
void TestKyRemoteCalendar::popupCalendarSteps()
{
    VqPopupCalendar calendar;
    calendar.setCurrentDateTime(2024, 1, 15, true);
    QSignalSpy clicked(&calendar, &VqPopupCalendar::sigClicked);
    QTest::mousePress(const_cast<QPushButton *>(calendar.form().btn_LastMonth), Qt::LeftButton);
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(calendar.form().lab_YearMonthHint->text(), QStringLiteral("2023-12"));
    QCOMPARE(calendar.day, 1);
    QTest::mousePress(const_cast<QPushButton *>(calendar.form().btn_NextYear), Qt::LeftButton);
    QCOMPARE(calendar.form().lab_YearMonthHint->text(), QStringLiteral("2024-12"));
    QTest::mousePress(const_cast<QPushButton *>(calendar.form().btn_NextMonth), Qt::LeftButton);
    QCOMPARE(calendar.form().lab_YearMonthHint->text(), QStringLiteral("2025-1"));
    QCOMPARE(clicked.size(), 0);
    // This calendar takes pointers to the records, so the record must stay alive during the call.
    CalendarClassStruct course{0, 2025, 1, 3, 2};
    calendar.loadCourseDate({&course});
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toDate(), QDate(2025, 1, 1));
    QTest::mousePress(
        static_cast<VqPopupCalendarItem *>(calendar.items[indexOf(calendar, QDate(2025, 1, 9))]), Qt::LeftButton);
    QCOMPARE(clicked.last().at(0).toDate(), QDate(2025, 1, 9));
    // The calendar was not shown, so isVisible() would be false for any child. isVisibleTo() asks
    // whether the button would appear if the calendar did.
    QVERIFY(!calendar.todayButton()->isVisibleTo(&calendar));
}

void TestKyRemoteCalendar::lightCalendarYearsAndGreyDays()
{
    CVqCalendar calendar;
    calendar.setCurrentDateTime(2024, 3, 15, false);
    QSignalSpy clicked(&calendar, &CVqCalendar::sigClicked);
    QTest::mouseClick(const_cast<QPushButton *>(calendar.form().btn_NextYear), Qt::LeftButton);
    // Unlike the popup calendar, this one emits on a step, and the day falls back from the 15th to
    // the 1st.
    QCOMPARE(clicked.last().at(0).toDate(), QDate(2025, 3, 1));
    QCOMPARE(calendar.form().lab_YearMonthHint->text(), QStringLiteral("2025Y3M"));
    // 1 March 2025 is a Saturday, cell 6, so cell 0 is 23 February.
    QTest::mousePress(static_cast<CVqCalendarItem *>(calendar.items[0]), Qt::LeftButton);
    QCOMPARE(clicked.last().at(0).toDate().month(), 2);
    QCOMPARE(calendar.month, 2);
}

void TestKyRemoteCalendar::titleAndCountInEachLanguage_data()
{
    // The code selects both the translations and the default locale. Chinese and Japanese share a
    // title, so their rows differ in the count alone.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("count");
    QTest::newRow("zh_CN") << "zh_CN"
                           << "2026年12月"
                           << "3节";
    QTest::newRow("en_US") << "en_US"
                           << "December 2026"
                           << "3 cls";
    QTest::newRow("it_IT") << "it_IT"
                           << "dicembre 2026"
                           << "3 lez";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "2026年12月"
                           << "3コマ";
    QTest::newRow("ko_KR") << "ko_KR"
                           << "2026년 12월"
                           << "3강";
}

// The month and the day's classes as the screen's language writes them, with the month's name
// in the languages that name it, on a calendar of its design width.
void TestKyRemoteCalendar::titleAndCountInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, count);
    QVERIFY(KyTest::useLanguage(language));
    // A default-constructed locale copies the current default, so it must be taken before the next
    // line replaces it.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    KyRemoteCalendar table;
    table.setWindowFlags(Qt::Widget);
    table.setFixedSize(400, 620);
    table.setCurrentDateTime(2026, 12, 28, false);
    table.show();
    // The title label gets its real width from the layout, which the width check below depends on.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    VqRemoteCalendar cells;
    cells.setCurrentDateTime(2026, 12, 28, false);
    cells.loadCourseDate({{0, 2026, 12, 30, 3}});
    // Put back before the comparisons, because a failed one leaves the function at once and the
    // later tests would run in this row's locale.
    QLocale::setDefault(before);
    const QLabel *hint = table.form().lab_YearMonthHint;
    QCOMPARE(hint->text(), title);
    // The month's name fits its title, not cut at both ends.
    QVERIFY2(hint->fontMetrics().horizontalAdvance(title) <= hint->contentsRect().width(), qPrintable(title));
    auto *cell = static_cast<VqRemoteCalendarItem *>(cells.items[indexOf(cells, QDate(2026, 12, 30))]);
    QCOMPARE(cell->classLabel()->text(), count);
}

void TestKyRemoteCalendar::screenshots()
{
    for (const QString language : {"en_US", "zh_CN"}) {
        QVERIFY(KyTest::useLanguage(language));
        KyRemoteCalendar table;
        table.setWindowFlags(Qt::Widget);
        table.setCurrentDateTime(2026, 12, 28, false);
        // 1 December 2026 is a Tuesday, cell 2, so 2 January is the grey cell 34. The picture thus
        // shows a count on a grey day too.
        table.loadCourseDate({{0, 2026, 12, 29, 2}, {0, 2027, 1, 2, 1}});
        table.setFixedSize(400, 620);
        VqRemoteCalendar cells;
        cells.setWindowFlags(Qt::Widget);
        cells.setCurrentDateTime(2026, 12, 28, false);
        cells.loadCourseDate({{0, 2026, 12, 30, 3}});
        cells.resize(512, 480);
        VqPopupCalendar popup;
        popup.setWindowFlags(Qt::Widget);
        popup.setCurrentDateTime(2026, 12, 28, false);
        CVqCalendar light;
        light.setWindowFlags(Qt::Widget);
        light.setCurrentDateTime(2026, 12, 28, false);
        // The list type is spelled out because the four pointers have different types, from which
        // the loop could not deduce one.
        for (QWidget *w : std::initializer_list<QWidget *>{&table, &cells, &popup, &light}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(!KyTest::screenshot(w, w->objectName() + "_" + language).isEmpty());
        }
    }
}

QTEST_MAIN(TestKyRemoteCalendar)
#include "tst_kyremotecalendar.moc"
