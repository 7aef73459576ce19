/*
 * Fills the course list popup with made-up courses and times its painting. listReply() builds the
 * answer that is handed straight to slotRemoteCourseList(), so no server or network time is in the
 * figures. repaint() paints before it returns, which is what lets a clock around it measure a
 * frame. The popup is shown and its first events are run before the timing starts, so opening the
 * window is not counted.
 */
#include "KyBench.h"
#include "KyCourseCalendarList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <algorithm>

namespace {

constexpr int courses = 1000;
constexpr double showGoalMs = 300;
constexpr double frameGoalMs = 16;

QJsonObject listReply()
{
    QJsonArray list;
    for (int i = 0; i < courses; ++i) {
        // One course in ten is permanent, and 40 courses in a row share a date, so 1,000 of them
        // cover 25 days. Start hours go from 08 to 17.
        const bool permanent = i % 10 == 0;
        list.append(QJsonObject{{"deliverId", QString::number(10000 + i)}, {"courseSectionId", QString("S%1").arg(i)},
            {"courseName", QString("Course %1, a lesson with a longer name").arg(i)},
            {"courseNumber", QString::number(200300000 + i)}, {"courseType", permanent ? 0 : 1},
            {"startDate", QDate(2026, 12, 1).addDays(i / 40).toString("yyyy-MM-dd")},
            {"startTime", QString("%1:00").arg(8 + i % 10, 2, 10, QLatin1Char('0'))}, {"endTime", "18:45"},
            {"courseSectionStatus", i % 3}, {"teacherName", QString("Teacher %1").arg(i % 17)},
            {"lengthString", "45 min"}, {"isLectureTea", i % 4 == 0 ? 1 : 0}, {"schoolName", "No. 1 School"}});
    }
    return {{"list", list}};
}

// The course list popup given 1,000 courses: the time from the answer to the first painted
// rows, then a scroll top to bottom a step at a time, one full repaint of the rows a step.
BenchResult courseListScroll()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {{}, false, QStringLiteral("needs a display")};
    qApp->setProperty("appScale", 1.0);
    QWidget main;
    main.resize(1920, 1080);
    main.show();
    // Declared after main so that it is destroyed first; main, as its parent, would otherwise
    // delete an object on the stack.
    KyCourseCalendarList popup(&main);
    popup.setFixedSize(566, 727);
    popup.show();
    QApplication::processEvents();
    const QJsonObject reply = listReply();
    QListView *view = popup.form().courseListView;

    QElapsedTimer shown;
    shown.start();
    popup.slotRemoteCourseList(true, {}, reply);
    view->viewport()->repaint();
    const double showMs = shown.nsecsElapsed() / 1e6;
    QApplication::processEvents();

    QScrollBar *bar = view->verticalScrollBar();
    std::vector<double> frames;
    // The steps of 60 need not meet the maximum: with 1000 the last position is 960. The bar is
    // moved before the clock starts, so only the repaint is timed.
    for (int value = 0; value <= bar->maximum(); value += 60) {
        bar->setValue(value);
        QElapsedTimer clock;
        clock.start();
        view->viewport()->repaint();
        frames.push_back(clock.nsecsElapsed() / 1e6);
    }
    // A filled model has rows besides the courses, so 1,000 rows or fewer mean that something is
    // missing.
    if (frames.empty() || popup.model()->rowCount() <= courses)
        return {{}, false, QStringLiteral("the list did not fill")};
    std::sort(frames.begin(), frames.end());
    // With 200 frames this is index 190 of the sorted times, so nine come after it.
    const double p95 = frames[size_t(frames.size() * 0.95)];
    return {QStringLiteral("shown in %1; frames median %2, p95 %3, worst %4 over %5")
                .arg(KyBench::ms(showMs), KyBench::ms(frames[frames.size() / 2]), KyBench::ms(p95),
                    KyBench::ms(frames.back()))
                .arg(frames.size()),
        showMs < showGoalMs && p95 < frameGoalMs, {}};
}

} // namespace

KY_BENCH_SCENARIO(courseListScroll, QStringLiteral("course-list-scroll"), QStringLiteral("show < 300 ms, p95 < 16 ms"),
    QStringLiteral("1,000 courses in the course list popup, shown and scrolled"), courseListScroll)
