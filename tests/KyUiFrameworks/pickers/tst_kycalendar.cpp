/*
 * Drives the rolling number wheel, the month calendar and the picker that joins them, using
 * synthetic mouse and wheel events. The wheel tests check the index on release and the value
 * signalled once its animation settles. The calendar and picker tests check dates against the
 * appliance's time zone, which the widgets take from the application property "app_timezone". That
 * property is global: it is set once at the start, and a test that changes it has to put Tokyo
 * back.
 */
#include "calendar/KyCalendar.h"
#include "calendar/KyCalendarWidget.h"
#include "calendar/RollingUI.h"

#include "KyTestSupport.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {
void release(QWidget *w, const QPoint &p)
{
    // A release without a press is enough for the calendar, which selects its day on release.
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}
} // namespace

class TestKyCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rollingStart_data();
    void rollingStart();
    void rollingRelease_data();
    void rollingRelease();
    void rollingEnds();
    void calendarCells();
    void calendarSelectsOtherMonth();
    void pickerReadsApplianceZone();
    void todayIsTheAppliancesDay();
    void screenshots();
};

void TestKyCalendar::initTestCase()
{
    // The appliance's zone differs from this computer's, as in a classroom abroad.
    qApp->setProperty("app_timezone", QStringLiteral("Asia/Tokyo"));
}

void TestKyCalendar::rollingStart_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    // A new list starts in the middle, at count / 2: 24 gives 12, 60 gives 30 and 1 gives 0.
    QTest::newRow("24") << 24 << 12;
    QTest::newRow("60") << 60 << 30;
    QTest::newRow("1") << 1 << 0;
}

void TestKyCalendar::rollingStart()
{
    QFETCH(int, count);
    QFETCH(int, index);
    RollingUI wheel;
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << i;
    wheel.setValueList(values);
    QCOMPARE(wheel.currentIndex(), index);
    // 1000 is not in any of the lists, so the selection must stay where it was.
    wheel.setCurrentValue(1000);
    QCOMPARE(wheel.currentIndex(), index);
}

// Eight rows of 40 pixels: half a cell is 20.
void TestKyCalendar::rollingRelease_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("index");
    QTest::newRow("short drag snaps back") << 10 << 10 << 12;
    // 21 is past the half of 20, so the index drops from 12 to 11 and the drawing shifts by one
    // cell: 21 - 40 = -19. The animation starts there, so nothing jumps on screen.
    QTest::newRow("past half takes the previous") << 21 << -19 << 11;
    // Only more than half a cell changes the entry; exactly 20 in either direction is meant to
    // stay below that limit, and -20 is the case tried here.
    QTest::newRow("exactly half back snaps back") << -20 << -20 << 12;
    // The same in the other direction: -25 + 40 = 15, and the index goes from 12 to 13.
    QTest::newRow("past half forward takes the next") << -25 << 15 << 13;
}

void TestKyCalendar::rollingRelease()
{
    QFETCH(int, distance);
    QFETCH(int, from);
    QFETCH(int, index);
    RollingUI wheel;
    wheel.setViewOptions(7, QString(), 0);
    wheel.resize(127, 320);
    QList<int> values;
    for (int i = 0; i < 24; ++i)
        values << i;
    wheel.setValueList(values);
    wheel.show();
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(60, 160));
    // The event is built by hand to carry the left button as held down; the button argument itself
    // is NoButton, as is usual for a move.
    QMouseEvent move(QEvent::MouseMove, QPoint(60, 160 + distance), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&wheel, &move);
    QCOMPARE(wheel.moveDist(), distance);
    QSignalSpy settled(&wheel, &RollingUI::sigValueChanged);
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(60, 160 + distance));
    // Checked straight after the release, before the event loop runs: the index has already
    // changed, while the signal comes only when the animation settles.
    QCOMPARE(wheel.animation()->startValue().toInt(), from);
    QCOMPARE(wheel.currentIndex(), index);
    QVERIFY(settled.wait(2000));
    // The values are 0 to 23 in order, so value and index are the same number.
    QCOMPARE(settled.first().at(0).toInt(), index);
}

void TestKyCalendar::rollingEnds()
{
    RollingUI wheel;
    wheel.setViewOptions(7, QString(), 0);
    wheel.setWheelEnabled(true);
    wheel.resize(127, 320);
    wheel.setValueList({0, 1, 2});
    wheel.setCurrentValue(0);
    wheel.show();
    // At the first entry a drag towards earlier values does not move the drawing.
    QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(60, 100));
    // This drag of 30 pixels is past half a cell, so it would choose an earlier entry if there
    // were one.
    QMouseEvent move(QEvent::MouseMove, QPoint(60, 130), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&wheel, &move);
    QCOMPARE(wheel.moveDist(), 0);
    QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(60, 130));
    // An angle of 120 is one notch of a standard mouse wheel.
    QWheelEvent up(QPointF(60, 100), QPointF(wheel.mapToGlobal(QPoint(60, 100))), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&wheel, &up);
    QCOMPARE(wheel.currentIndex(), 0);
    // A first interaction by wheel still reports the value when it settles.
    RollingUI fresh;
    // A second widget is needed because the first has already taken a press and a release, so it
    // can no longer show a first interaction.
    fresh.setViewOptions(7, QString(), 0);
    fresh.setWheelEnabled(true);
    fresh.resize(127, 320);
    fresh.setValueList({0, 1, 2});
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QSignalSpy settled(&fresh, &RollingUI::sigValueChanged);
    QWheelEvent down(QPointF(60, 100), QPointF(fresh.mapToGlobal(QPoint(60, 100))), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&fresh, &down);
    QVERIFY(settled.wait(2000));
    QCOMPARE(settled.first().at(0).toInt(), 1);
}

void TestKyCalendar::calendarCells()
{
    KyCalendar calendar;
    calendar.resize(420, 420);
    calendar.show();
    // The calendar opens on today's month, so the loop steps one month at a time, forwards or
    // backwards, until February 2027 is shown. The test therefore gives the same result whatever
    // the date it runs on.
    while (calendar.displayedDate() < QDate(2027, 2, 1) || calendar.displayedDate().month() != 2
        || calendar.displayedDate().year() != 2027) {
        if (calendar.displayedDate() < QDate(2027, 2, 1))
            calendar.nextMonth();
        else
            calendar.prevMonth();
    }
    const auto &cells = calendar.cells();
    // Six weeks of seven days are always laid out; here 28 days of February are followed by 14 of
    // March.
    QCOMPARE(cells.size(), 42);
    QCOMPARE(cells[0].second, QDate(2027, 2, 1)); // begins on a Monday: no leading days
    QCOMPARE(cells[27].second, QDate(2027, 2, 28));
    QCOMPARE(cells[28].second, QDate(2027, 3, 1));
    // 420 / 7 gives cells 60 wide. The first row of days starts at 60, which leaves a strip of one
    // row's height above it.
    QCOMPARE(cells[0].first, QRectF(0, 60, 60, 60));
}

void TestKyCalendar::calendarSelectsOtherMonth()
{
    KyCalendar calendar;
    calendar.resize(420, 420);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QSignalSpy changed(&calendar, &KyCalendar::dateChanged);
    const auto &cells = calendar.cells();
    // Copied, not referenced: the release below switches the month, and the cell list may then
    // hold other dates.
    const auto last = cells.last();
    // The last cell is in the next month whatever today is: at most 6 leading days and 31 days of
    // the month fill 37 of the 42 cells.
    QVERIFY(last.second.month() != calendar.displayedDate().month());
    release(&calendar, last.first.center().toPoint());
    QCOMPARE(calendar.selectedDate(), last.second);
    QCOMPARE(calendar.displayedDate().month(), last.second.month());
    // Selecting a day in another month changes both selection and page but may signal only once.
    QCOMPARE(changed.count(), 1);
}

// The picked wall time is the appliance's, not this computer's.
void TestKyCalendar::pickerReadsApplianceZone()
{
    KyCalendarWidget picker;
    const QTimeZone tokyo("Asia/Tokyo");
    picker.setDateTime(QDateTime(QDate(2031, 5, 20), QTime(10, 30), tokyo));
    // Sets the minute by value, so 10:30 becomes 10:07 while date and hour stay as given.
    picker.findChild<RollingUI *>(QStringLiteral("widgetMinute"))->setCurrentValue(7);
    QSignalSpy picked(&picker, &KyCalendarWidget::sigDateTimeSelected);
    picker.show();
    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    const QDateTime t = picked.first().at(0).toDateTime();
    QCOMPARE(t.toTimeZone(tokyo).date(), QDate(2031, 5, 20));
    QCOMPARE(t.toTimeZone(tokyo).time(), QTime(10, 7, 0, 0));
    // Tokyo is nine hours ahead of UTC all year, so 10:07 there is 01:07 UTC. A picker that used
    // this computer's zone would give another instant, unless that zone had the same offset.
    QCOMPARE(t.toUTC().time(), QTime(1, 7, 0, 0));
    QVERIFY(!picker.isVisible());
}

// The calendar opens on the appliance's day; of these two zones, 25 hours apart, at least one is on
// another day than this computer.
void TestKyCalendar::todayIsTheAppliancesDay()
{
    for (const char *name : {"Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        qApp->setProperty("app_timezone", QString::fromLatin1(name));
        const QTimeZone zone(name);
        // The day is read before and after the calendar is built, because midnight in that zone
        // may fall in between; either day is then accepted.
        const QDate before = QDateTime::currentDateTime().toTimeZone(zone).date();
        KyCalendar calendar;
        const QDate after = QDateTime::currentDateTime().toTimeZone(zone).date();
        QVERIFY2(calendar.selectedDate() == before || calendar.selectedDate() == after, name);
        QCOMPARE(calendar.displayedDate(), calendar.selectedDate());
    }
    qApp->setProperty("app_timezone", QStringLiteral("Asia/Tokyo"));
}

void TestKyCalendar::screenshots()
{
    for (const QString &lang : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        // The language is set before the picker is built, so its texts are made in that language.
        KyTest::useLanguage(lang);
        KyCalendarWidget picker;
        picker.setDateTime(QDateTime::currentDateTime());
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        // The picture is not compared with anything; the test itself only requires that the window
        // appears.
        KyTest::screenshot(&picker, QStringLiteral("live_calendar_%1").arg(lang));
    }
}

// Widgets need a full QApplication, so this is not the guiless variant.
QTEST_MAIN(TestKyCalendar)
#include "tst_kycalendar.moc"
