/*
 * Drives a list delegate inside a real QListView and checks its size hints, the signal a mouse
 * click produces at a given point, and the pixels it paints. Before each test function and data
 * row, init() builds a new view, model and delegate; fill() then turns course records into model
 * rows. Click tests aim through rowRect() and the delegate's own rectangles and count emissions
 * with signal spies. Painting tests grab the viewport and look for bright pixels on the dark
 * background, or save a screenshot. Clicks and grabs wait until the window is exposed.
 */
#include "CTokenManager.h"
#include "KyCourseCalendarListDelegate.h"
#include "KyTestSupport.h"
#include "theme/KyScrollBarStyle.h"

#include <QApplication>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {
// The start day is an offset from today, so a case like "finished yesterday" (-1) holds on
// whatever day the test runs. deliverType 0 gets the permanent name and any other value the lesson
// name.
CourseListStruct course(int deliverType, int status, int startDays, bool lecturer)
{
    CourseListStruct r;
    r.deliverType = deliverType;
    r.status = status;
    r.isLecturer = lecturer;
    r.courseName = deliverType == 0 ? "Permanent hall" : "Physics, lesson 3";
    r.courseNumber = "200300400";
    r.teacherName = "Ms Lin";
    r.schoolName = "No. 1 Middle School";
    r.startTime = QDateTime(QDate::currentDate().addDays(startDays), QTime(8, 30));
    r.startTimeText = "08:30";
    r.lengthString = "40 min";
    return r;
}
} // namespace

// The painted course rows: their sizes, what a tap on each part emits, and how they look.
class TestKyCourseCalendarListDelegate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void sizes_data();
    void sizes();
    void taps_data();
    void taps();
    void dragsAndOtherButtonsEmitNothing();
    void headerShowsItsWholeTitle();
    void cardNameKeepsItsDescenders();
    void looks_data();
    void looks();

private:
    void fill(const QList<CourseListStruct> &rows);
    // In viewport coordinates, the same ones that the mouse events and the grabbed images use.
    QRect rowRect(int row) { return m_view->visualRect(m_model->index(row, 0)); }

    // Parent of the model and the delegate, so replacing the view deletes them too. The two raw
    // pointers below are valid only until the next init().
    std::unique_ptr<QListView> m_view;
    QStandardItemModel *m_model = nullptr;
    KyCourseCalendarListDelegate *m_delegate = nullptr;
};

void TestKyCourseCalendarListDelegate::init()
{
    // This singleton outlives the view and looks() may set it to 2, so every test starts from 1
    // again.
    CTokenManager::getInstance()->deviceVersion = 1;
    m_view = std::make_unique<QListView>();
    // The program's scroll bars come with its application object, which this test has not.
    if (!qobject_cast<KyScrollBarStyle *>(QApplication::style()))
        QApplication::setStyle(new KyScrollBarStyle);
    m_view->setStyleSheet("QListView{background:#242424;border:0px;}");
    // The spacing puts the first row away from the viewport's corner, so tests take positions from
    // rowRect() and not from (0, 0).
    m_view->setSpacing(5);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_model = new QStandardItemModel(m_view.get());
    m_delegate = new KyCourseCalendarListDelegate(m_view.get());
    m_view->setItemDelegate(m_delegate);
    m_view->setModel(m_model);
    m_view->resize(546, 707);
}

// Replaces the rows: clear() deletes the old items and appendRow() hands each new one to the
// model. The whole record travels as one variant under CourseRecordRole, with no display text set.
void TestKyCourseCalendarListDelegate::fill(const QList<CourseListStruct> &rows)
{
    m_model->clear();
    for (const CourseListStruct &r : rows) {
        auto *item = new QStandardItem;
        item->setData(CourseRecord::toVariant(r), CourseRecordRole);
        m_model->appendRow(item);
    }
}

void TestKyCourseCalendarListDelegate::sizes_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<int>("titleType");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("card") << false << 0 << 1.0 << QSize(526, 123);
    // Both sides scale and the height is rounded: 526 * 0.5 = 263, and 123 * 0.5 = 61.5 becomes
    // 62.
    QTest::newRow("card at half") << false << 0 << 0.5 << QSize(263, 62);
    // Headers differ in height by titleType: 35 for type 1 and 32 for type 0, at the same width as
    // a card.
    QTest::newRow("spacer header") << true << 1 << 1.0 << QSize(526, 35);
    QTest::newRow("title header") << true << 0 << 1.0 << QSize(526, 32);
}

void TestKyCourseCalendarListDelegate::sizes()
{
    QFETCH(bool, title);
    QFETCH(int, titleType);
    QFETCH(double, scale);
    QFETCH(QSize, size);
    CourseListStruct r = title ? CourseRecord::header("2024-05-01") : course(1, 1, 0, false);
    r.titleType = titleType;
    fill({r});
    m_delegate->setScale(scale);
    // The style option is default-constructed, so the expected size has to come from the record
    // and the scale, not from an option rectangle.
    QCOMPARE(m_delegate->sizeHint({}, m_model->index(0, 0)), size);
}

void TestKyCourseCalendarListDelegate::taps_data()
{
    // A column of this type needs CourseListStruct to be known to Qt's meta-type system, as does
    // reading it back from the spy in taps().
    QTest::addColumn<CourseListStruct>("item");
    QTest::addColumn<bool>("deleteMode");
    QTest::addColumn<QString>("where");   // action, delete, body
    QTest::addColumn<QString>("emitted"); // button, detail, delete, none
    QTest::newRow("running: action") << course(1, 1, 0, false) << false << "action"
                                     << "button";
    // Differs from the next row only in the start day: status 2 is ignored at -1 but emits at 0.
    QTest::newRow("finished yesterday: ignored") << course(1, 2, -1, false) << false << "action"
                                                 << "none";
    QTest::newRow("finished today: re-enter") << course(1, 2, 0, false) << false << "action"
                                              << "button";
    QTest::newRow("not started: still emits") << course(1, 3, 1, false) << false << "action"
                                              << "button";
    QTest::newRow("body opens the detail") << course(1, 1, 0, false) << false << "body"
                                           << "detail";
    QTest::newRow("delete icon") << course(0, 1, 0, false) << true << "delete"
                                 << "delete";
    // The tap lands where the icon would be. With no icon there for a lecturer, it counts as a tap
    // on the body and opens the detail, even in delete mode.
    QTest::newRow("no icon for the lecturer") << course(0, 1, 0, true) << true << "delete"
                                              << "detail";
    QTest::newRow("no icon for a scheduled course") << course(1, 1, 0, false) << true << "delete"
                                                    << "detail";
    QTest::newRow("header") << CourseRecord::header("2024-05-01") << false << "body"
                            << "none";
}

void TestKyCourseCalendarListDelegate::taps()
{
    QFETCH(CourseListStruct, item);
    QFETCH(bool, deleteMode);
    QFETCH(QString, where);
    QFETCH(QString, emitted);
    m_delegate->setDeleteVisible(deleteMode);
    fill({item});
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QSignalSpy button(m_delegate, &KyCourseCalendarListDelegate::signalButtonClicked);
    QSignalSpy detail(m_delegate, &KyCourseCalendarListDelegate::signalItemDetail);
    QSignalSpy removed(m_delegate, &KyCourseCalendarListDelegate::signalDeleteButtonClicked);
    const QRect row = rowRect(0);
    // Button and icon taps aim at the centre of the delegate's own rectangles, so they follow a
    // layout change. The body tap is a fixed offset, (200, 10) from the row's corner, and must
    // stay clear of both rectangles.
    const QPoint at = where == "action" ? m_delegate->actionRect(row).center()
        : where == "delete"             ? m_delegate->deleteRect(row).center()
                                        : row.topLeft() + QPoint(200, 10);
    // Guards the "none" cases: a point outside the row would also emit nothing and the test would
    // pass for the wrong reason.
    QVERIFY(row.contains(at));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, at);
    // All three counts are checked each time, so a tap that emits its expected signal plus another
    // one fails.
    QCOMPARE(button.size(), emitted == "button" ? 1 : 0);
    QCOMPARE(detail.size(), emitted == "detail" ? 1 : 0);
    QCOMPARE(removed.size(), emitted == "delete" ? 1 : 0);
    if (emitted == "button")
        QCOMPARE(button.at(0).at(0).value<CourseListStruct>(), item);
}

void TestKyCourseCalendarListDelegate::dragsAndOtherButtonsEmitNothing()
{
    fill({course(1, 1, 0, false)});
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QSignalSpy detail(m_delegate, &KyCourseCalendarListDelegate::signalItemDetail);
    const QPoint at = rowRect(0).topLeft() + QPoint(200, 10);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, at);
    // Press and release are 30 px apart, which makes this a drag and not a tap.
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, at + QPoint(0, 30));
    QTest::mouseClick(m_view->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(detail.size(), 0);
    // The press position was not consumed: a plain tap still works.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(detail.size(), 1);
}

void TestKyCourseCalendarListDelegate::looks_data()
{
    // Version 2 selects the meeting wording in looks(), so the last row covers that header
    // together with visible delete icons.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("deleteMode");
    QTest::newRow("en_US") << "en_US" << 1 << false;
    QTest::newRow("zh_CN") << "zh_CN" << 1 << false;
    QTest::newRow("it_IT meeting, delete mode") << "it_IT" << 2 << true;
}

// A header longer than its design width of 240 is drawn whole, as far as the card reaches.
void TestKyCourseCalendarListDelegate::headerShowsItsWholeTitle()
{
    const QString title = "Riunioni permanenti della scuola";
    fill({CourseRecord::header(title), course(0, 1, 0, false)});
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QFont font("Microsoft YaHei");
    font.setPixelSize(24);
    const int width = QFontMetrics(font).horizontalAdvance(title);
    // Keeps the check meaningful: the title must clearly exceed the 240 design width, yet fit the
    // row so that the card's edge does not cut it.
    QVERIFY(width > 260 && width < rowRect(0).width());
    const QImage shot = m_view->viewport()->grab().toImage();
    const QRect header = rowRect(0);
    // Finds the rightmost bright pixel of the header row. The background #242424 has a grey value
    // of 36, so anything above 160 is taken as text.
    int right = 0;
    for (int y = header.top(); y <= header.bottom(); ++y)
        for (int x = header.left(); x <= header.right(); ++x)
            if (qGray(shot.pixel(x, y)) > 160)
                right = qMax(right, x);
    // The 10 px slack allows for the last glyph's side bearing and for faint edge pixels that stay
    // under the threshold.
    QVERIFY2(right > header.left() + width - 10, qPrintable(QString("ink ends at %1 of %2").arg(right).arg(width)));
}

// The name's line is lower than its font: the tails of "y" and "g" were cut flat at its bottom.
void TestKyCourseCalendarListDelegate::cardNameKeepsItsDescenders()
{
    CourseListStruct r = course(0, 1, 0, false);
    // Every letter has a tail, so uncut text must leave ink below the line.
    r.courseName = "yyyy gggg";
    fill({r});
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    const QImage shot = m_view->viewport()->grab().toImage();
    const QRect card = rowRect(0);
    // Below the 20 px line that starts 15 px under the card's top, beside the poster.
    int ink = 0;
    // The name's line ends at 15 + 20 = 35, so the scan covers the 13 pixel rows from 35 to 47.
    // One bright pixel is enough.
    for (int y = card.top() + 35; y < card.top() + 48; ++y)
        for (int x = card.left() + 135; x < card.left() + 300; ++x)
            ink += qGray(shot.pixel(x, y)) > 160 ? 1 : 0;
    QVERIFY2(ink > 0, "no descenders below the name's line");
}

void TestKyCourseCalendarListDelegate::looks()
{
    QFETCH(QString, language);
    QFETCH(int, version);
    QFETCH(bool, deleteMode);
    // The language has to be set before the rows are built, because the header text is translated
    // at that moment and stored in the record.
    QVERIFY(KyTest::useLanguage(language));
    CTokenManager::getInstance()->deviceVersion = version;
    m_delegate->setDeleteVisible(deleteMode);
    // The list's own header text, as the list shows it.
    const char *permanent = version == 2 ? "Perpetual Meetings" : "Permanent Courses";
    // One view shows both headers and the card variants: permanent as participant and as lecturer,
    // then running, finished yesterday, finished today and not started.
    fill({CourseRecord::header(QCoreApplication::translate("KyCourseCalendarList", permanent)), course(0, 1, 0, false),
        course(0, 1, 0, true), CourseRecord::header(QDate::currentDate().toString("yyyy-MM-dd")), course(1, 1, 0, true),
        course(1, 2, -1, false), course(1, 2, 0, false), course(1, 3, 1, false)});
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Only the tag's first word goes into the file name: "it_IT meeting, delete mode" gives
    // "course_rows_it_IT".
    QVERIFY(!KyTest::screenshot(m_view.get(), "course_rows_" + QString(QTest::currentDataTag()).section(' ', 0, 0))
                 .isEmpty());
}

QTEST_MAIN(TestKyCourseCalendarListDelegate)
#include "tst_kycoursecalendarlistdelegate.moc"
