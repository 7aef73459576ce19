/*
 * Drives the course page through a window built anew for each test, with CoursePlatform answering
 * in place of the course service. Each test opens the create form through openCreate, then sets it
 * by clicks, by typed keys or by emitting a picker's signal, and reads the result back from the
 * form's own fields. The first test goes on through submission to the course list, while the
 * others stay with one picker each. The platform is started once and is reset before each test.
 */
#include "Component/KyCourseButton.h"
#include "Component/KyCourseLEComboBox.h"
#include "Component/KyCourseLineEdit.h"
#include "Component/KyCourseRollingUI.h"
#include "CoursePlatform.h"
#include "KyCourseAdd.h"
#include "KyCourseCalendar.h"
#include "KyCourseCalendarList.h"
#include "KyMessageDialog.h"
#include "KyRemoteControls.h"
#include "calendar/VqPopupCalendar.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Creating a course on the course page, as a teacher does it: the form, its pickers, the
// time-conflict question, and the course in the list afterwards.
class TestKyCourseCreateJourney : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void privateCourseThroughAConflict();
    void dayFromTheCalendar();
    void beginFromTheHourWheel();

private:
    KyCourseAdd *openCreate();
    // A drag on a wheel by `cells` rows (negative: upwards, to later values).
    void dragWheel(KyRemoteRollingUI *wheel, int cells);

    CoursePlatform m_platform;
    // Owns the whole widget tree. The two raw pointers below point into it, so they are valid only
    // between init and cleanup of the same test.
    std::unique_ptr<QWidget> m_main;
    QPushButton *m_listButton = nullptr;
    KyCourseCalendar *m_page = nullptr;
};

void TestKyCourseCreateJourney::initTestCase()
{
    QVERIFY(KyTest::useLanguage("en_US"));
    qApp->setProperty("info_device_name", "Room 41 device");
    qApp->setProperty("info_build_name", "North");
    qApp->setProperty("info_room_name", "Room 41");
    qApp->setProperty("info_device_sn", "SN-41");
    QVERIFY(m_platform.start());
}

void TestKyCourseCreateJourney::init()
{
    CoursePlatform::signIn();
    // Reset before the page is built, so courses and forced answers from one test don't reach the
    // next.
    m_platform.reset();
    m_main = std::make_unique<QWidget>();
    m_main->setObjectName("mainWidget");
    m_main->setStyleSheet("QWidget#mainWidget{background:#181818;}");
    m_main->resize(1600, 1000);
    m_listButton = new QPushButton("list", m_main.get());
    m_listButton->setGeometry(1300, 20, 200, 40);
    auto *container = new QWidget(m_main.get());
    // The page hangs below the container, which hangs below m_main, so deleting m_main in cleanup
    // deletes the page as well.
    m_page = new KyCourseCalendar(container);
    m_page->hide();
    m_page->setMainWidget(m_main.get());
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestKyCourseCreateJourney::cleanup()
{
    m_main.reset();
    // Runs the event loop once the window is gone, so events still queued from this test are
    // handled before the next init.
    QTest::qWait(50);
}

// Returns nullptr when no form appears or its window isn't exposed in time. A QVERIFY can't be
// used in a function that returns a value, so each caller has to check the pointer before using
// it.
KyCourseAdd *TestKyCourseCreateJourney::openCreate()
{
    m_page->slotPbCreateClicked(m_main.get());
    auto *dialog = m_main->findChild<KyCourseAdd *>();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

void TestKyCourseCreateJourney::dragWheel(KyRemoteRollingUI *wheel, int cells)
{
    // Eight rows show on the wheel's height.
    const int cell = wheel->height() / 8;
    // A little short of a third cell further, so the wheel has to settle back.
    const int distance = cells * cell + (cells < 0 ? -1 : 1) * cell / 3;
    // Starting in the middle leaves room to drag either way. On a wheel 400 high a row is 50, so
    // -2 cells give a distance of -100 - 16 = -116.
    const QPoint from(wheel->width() / 2, wheel->height() / 2);
    QTest::mousePress(wheel, Qt::LeftButton, {}, from);
    const int steps = 10;
    // Multiplying before dividing makes the tenth step land exactly on the full distance, the same
    // point where the button is released. With -116 the steps go -11, -23 and so on to -116.
    for (int i = 1; i <= steps; ++i) {
        // Built by hand so that each move carries the left button as held and reads as a drag.
        // sendEvent delivers it at once, which keeps the moves in order between press and release.
        QMouseEvent move(
            QEvent::MouseMove, from + QPoint(0, distance * i / steps), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wheel, &move);
    }
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, from + QPoint(0, distance));
}

void TestKyCourseCreateJourney::privateCourseThroughAConflict()
{
    KyCourseAdd *dialog = openCreate();
    QVERIFY(dialog);
    const KyCourseAddForm &ui = dialog->form();
    // Typed keys add to the text already there, so any title the form starts with has to go first.
    ui.leTitle->clear();
    QTest::keyClicks(ui.leTitle, "Evening optics");
    QTest::mouseClick(ui.cbMeetingMode, Qt::LeftButton, {}, QPoint(10, 15));
    // Nothing is typed into the password field in this test, so the text must come from the form
    // itself.
    QCOMPARE(ui.lePassword->text(), QString("8907"));
    // Tomorrow, so the time check passes whatever the hour.
    const QDate day = QDate::currentDate().addDays(1);
    QTest::mouseClick(ui.leOpenDate, Qt::LeftButton, {}, QPoint(40, 30));
    QTRY_VERIFY(dialog->calendar()->isVisible());
    // Emits the signal directly in place of a click on a day cell. dayFromTheCalendar covers the
    // clicking.
    Q_EMIT dialog->calendar()->sigClicked(day, 0);
    QCOMPARE(ui.leOpenDate->text(), day.toString("yyyy-MM-dd"));
    // A morning hour: the default start is now, and late in the evening its end would fall
    // after midnight, before the start on the form's one day.
    Q_EMIT dialog->beginPicker()->signalSubmit(10, 0);
    QCOMPARE(ui.cbBegin->text(), QString("10:00"));

    // Both spies have to exist before the form is submitted, or an early signal would be missed.
    QSignalSpy status(dialog, &KyCourseAdd::signalSubmitStatus);
    QSignalSpy created(dialog, &KyCourseAdd::createRemoteRoomResult);
    // Arranged before the click, since the conflict question comes from the platform's answer to
    // the submission.
    m_platform.force("2005", 1);
    QTest::mouseClick(ui.pbSubmit, Qt::LeftButton);
    QTRY_VERIFY(dialog->conflictQuestion()->isVisible());
    KyTest::screenshot(dialog->conflictQuestion(), "course-create-conflict-en_US");
    QTest::mouseClick(dialog->conflictQuestion()->form().okButton, Qt::LeftButton);
    QTRY_COMPARE(status.size(), 1);
    // As this is the first status reported, the conflict on the way was not announced as a failed
    // submission.
    QVERIFY(status.at(0).at(0).toBool());
    QTRY_COMPARE(created.size(), 1);
    QCOMPARE(created.at(0).at(0).toMap().value("courseName").toString(), QString("Evening optics"));

    // The list shows it under its day.
    m_page->slotRemoteListButtonClicked(m_listButton, m_main.get());
    KyCourseCalendarList *list = m_page->courseList();
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    int row = -1;
    // The lambda sets row as a side effect: when it returns true, row is the index of the course.
    // The records are fetched again on each try because the list may still be filling.
    QTRY_VERIFY([&] {
        const QList<CourseListStruct> &records = list->records();
        for (row = 0; row < records.size(); ++row)
            if (!records.at(row).isTitle && records.at(row).courseName == "Evening optics")
                return true;
        return false;
    }());
    const QList<CourseListStruct> &records = list->records();
    // Walks back from the course to the nearest title row. With a title at 0 and courses at 1 and
    // 2, row 2 leads to header 0. Without a title it ends at -1, which the check below catches
    // before the index is used.
    int header = row;
    while (header >= 0 && !records.at(header).isTitle)
        --header;
    QVERIFY(header >= 0);
    QCOMPARE(records.at(header).title, day.toString("yyyy-MM-dd"));
    QCOMPARE(records.at(row).startTime.date(), day);
    // Reads the form again after the course was created, so the dialog must still exist here.
    QCOMPARE(records.at(row).startTime.time(), QTime::fromString(ui.cbBegin->text(), "hh:mm"));
    KyTest::screenshot(list, "course-create-listed-en_US");
}

void TestKyCourseCreateJourney::dayFromTheCalendar()
{
    KyCourseAdd *dialog = openCreate();
    QVERIFY(dialog);
    const KyCourseAddForm &ui = dialog->form();
    const QString today = ui.leOpenDate->text();
    QTest::mouseClick(ui.leOpenDate->iconButton(), Qt::LeftButton);
    VqPopupCalendar *calendar = dialog->calendar();
    QTRY_VERIFY(calendar->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(calendar));
    QTest::mouseClick(calendar->form().btn_NextMonth, Qt::LeftButton);
    // Stepping the month leaves the field alone.
    QCOMPARE(ui.leOpenDate->text(), today);
    QVERIFY(calendar->isVisible());
    const QList<KyCalendarCell *> cells = calendar->findChildren<KyCalendarCell *>();
    // Six weeks of seven days, whatever the length of the month.
    QCOMPARE(cells.size(), 42);
    KyTest::screenshot(calendar, "course-create-calendar-en_US");
    // The grid starts on a Sunday: its first cell is the Sunday on or before the 1st.
    const QDate first = QDate::currentDate().addMonths(1).addDays(1 - QDate::currentDate().addMonths(1).day());
    // dayOfWeek gives 7 for Sunday, and the modulo turns that into no step back. From 31 January
    // 2026, addMonths gives 28 February, first is 1 February, a Sunday, and the last cell is 41
    // days on, 14 March.
    const QDate sunday = first.addDays(-(first.dayOfWeek() % 7));
    // A grey day of the month after: the last cell, taken on its own.
    KyCalendarCell *last = nullptr;
    // Finds the cell lowest down and then furthest right, by its place in the calendar, so the
    // test doesn't depend on the order of findChildren.
    for (KyCalendarCell *cell : cells)
        if (!last || cell->mapTo(calendar, QPoint()).y() > last->mapTo(calendar, QPoint()).y()
            || (cell->mapTo(calendar, QPoint()).y() == last->mapTo(calendar, QPoint()).y()
                && cell->mapTo(calendar, QPoint()).x() > last->mapTo(calendar, QPoint()).x()))
            last = cell;
    // At most 6 leading days plus 31 days of the month fill 37 cells, so the 42nd always belongs
    // to the month after.
    QTest::mouseClick(last, Qt::LeftButton);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(ui.leOpenDate->text(), sunday.addDays(41).toString("yyyy-MM-dd"));
}

void TestKyCourseCreateJourney::beginFromTheHourWheel()
{
    KyCourseAdd *dialog = openCreate();
    QVERIFY(dialog);
    const KyCourseAddForm &ui = dialog->form();
    // Tomorrow again, so that an early hour such as 0 doesn't lie in the past.
    ui.leOpenDate->setText(QDate::currentDate().addDays(1).toString("yyyy-MM-dd"));
    KyCourseRollingUI *picker = dialog->beginPicker();
    // Start hour, rows dragged, hour expected. Two rows up from 10 give 12. Four rows down from 1
    // would give -3 and stop at 0, and four rows up from 22 would give 26 and stop at 23.
    for (const auto &[startHour, cells, hour] : {std::tuple{10, -2, 12}, {1, 4, 0}, {22, -4, 23}}) {
        QTest::mouseClick(ui.cbBegin, Qt::LeftButton, {}, QPoint(40, 30));
        QTRY_VERIFY(picker->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(picker));
        // Set in each round, as the picker is shared and would otherwise start from the hour left
        // by the round before.
        picker->setHour(startHour);
        picker->setMinute(15);
        KyRemoteRollingUI *wheel = picker->hourWheel();
        QElapsedTimer settling;
        settling.start();
        dragWheel(wheel, cells);
        // Settles on a whole cell within half a second, and never past the ends.
        QTRY_VERIFY_WITH_TIMEOUT(wheel->moveDist() == 0, 1000);
        // The clock started before the drag, so the limit leaves room for the drag itself on top
        // of the half second.
        QVERIFY2(settling.elapsed() <= 750, qPrintable(QString::number(settling.elapsed())));
        QCOMPARE(wheel->currentValue(), hour);
        QTest::mouseClick(picker->submitButton(), Qt::LeftButton);
        QTRY_VERIFY(!picker->isVisible());
        const QString begin = QTime(hour, 15).toString("hh:mm");
        QCOMPARE(ui.cbBegin->text(), begin);
        // The end follows the begin by 2400 seconds, or 40 minutes: 12:15 gives 12:55, and 23:15
        // gives 23:55, still on the same day.
        QCOMPARE(ui.cbEnd->text(), QTime(hour, 15).addSecs(2400).toString("hh:mm"));
    }
}

QTEST_MAIN(TestKyCourseCreateJourney)
#include "tst_kycoursecreatejourney.moc"
