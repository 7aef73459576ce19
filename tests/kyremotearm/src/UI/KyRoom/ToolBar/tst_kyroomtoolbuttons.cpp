/*
 * Exercises the room toolbar's live and record buttons, tool buttons and popups by driving real
 * widgets and reading back their state, signals and painted pixels. Most tests build their own
 * widgets, attach a QSignalSpy before acting, then compare the arguments of the last signal with
 * the expected state numbers. Clock ticks are mostly fed in by calling slotTimeout directly, so
 * just one test waits for real seconds. Tests that look at drawing grab a widget into an image and
 * scan it, with drawnShapes and strokeColour turning a picture into tile bounds and a main colour.
 * The application object is shared between tests, so the scale set on it has to be taken off
 * again.
 */
#include "KyRemoteButtons.h"
#include "KyTestSupport.h"
#include "ToolBar/KyAIPopWidget.h"
#include "ToolBar/KyBroadcastPopWidget.h"
#include "ToolBar/KyLayoutPopWidget.h"
#include "ToolBar/KyPopupTipsWidget.h"
#include "ToolBar/KyRemoteLiveButton.h"
#include "ToolBar/KyRemoteRecordButton.h"
#include "ToolBar/KyToolButton.h"
#include "Video/KyVideoLayouts.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>

namespace {
// The bounds of each separately drawn shape of a picture: runs of pixels that are not
// transparent, joined through their edges.
QList<QRect> drawnShapes(const QImage &picture)
{
    // A flood fill from the first unseen visible pixel of each shape, scanning row by row.
    // Converting to ARGB32 first gives the alpha test the same meaning whatever format the grab
    // had.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QVector<bool> seen(image.width() * image.height(), false);
    QList<QRect> shapes;
    for (int y0 = 0; y0 < image.height(); ++y0) {
        for (int x0 = 0; x0 < image.width(); ++x0) {
            // Alpha below 8 of 255 counts as transparent, so a nearly invisible antialiased fringe
            // neither starts a shape nor bridges two of them.
            if (seen[y0 * image.width() + x0] || qAlpha(image.pixel(x0, y0)) < 8)
                continue;
            QRect bounds(x0, y0, 1, 1);
            QList<QPoint> todo{{x0, y0}};
            // A pixel is marked when it is queued, not when it is taken out, so it can enter the
            // list once at most even though several neighbours reach it.
            seen[y0 * image.width() + x0] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                bounds |= QRect(p, QSize(1, 1));
                // Only the four edge neighbours are followed. Pixels at (0,0) and (1,1) that touch
                // just at a corner therefore come out as two shapes.
                for (const QPoint &d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // The bounds test must come first: for x = -1 the index would land on the
                    // previous row's last pixel, or before the start of the vector.
                    if (!image.rect().contains(q) || seen[q.y() * image.width() + q.x()] || qAlpha(image.pixel(q)) < 8)
                        continue;
                    seen[q.y() * image.width() + q.x()] = true;
                    todo.append(q);
                }
            }
            shapes.append(bounds);
        }
    }
    return shapes;
}

// The colour of most of the picture's opaque pixels: the colour of its strokes.
QRgb strokeColour(const QImage &picture)
{
    // Keys are colours with the alpha bits masked off. Half-transparent edge pixels are left out,
    // because antialiasing would scatter them over many shades.
    QHash<QRgb, int> counts;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y) & 0xFFFFFF];
    // counts.value(best) is 0 for a colour that was not counted, so the first entry always
    // replaces the starting value. A picture with no opaque pixel gives 0, which reads as black.
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return best;
}
} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, wherever it stands in the list, and
// that test then runs once per row.
class TestKyRoomToolButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clockTexts_data();
    void clockTexts();
    void liveButtonStates();
    void recordCountdownAndHalves();
    void recordCountdownInRealTime();
    void toolButtonToggleAndTip();
    void disabledToolTextFollowsScale();
    void toolTextKeepsItsEnds_data();
    void paintedCaptionsStayInside_data();
    void paintedCaptionsStayInside();
    void toolTextKeepsItsEnds();
    void directorPopup();
    void directorSourcesRenumber();
    void layoutChooser();
    void layoutPicturesDrawTheirLayouts();
    void aiPopupNeedsSixItems();
    void picturesExist();
    void screenshots();
};

void TestKyRoomToolButtons::clockTexts_data()
{
    // The two texts differ only past a day. 3725 s is 1 × 3600 + 2 × 60 + 5, so both give
    // 01:02:05, but 360000 s is 100 hours: the tick text goes on counting to 100:00:00, while the
    // duration text wraps at 24 hours and leaves 100 − 96 = 4.
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("tick");     // after one tick from seconds - 1
    QTest::addColumn<QString>("duration"); // set directly
    QTest::newRow("1h 2m 5s") << qint64(3725) << "01:02:05"
                              << "01:02:05";
    QTest::newRow("100 hours") << qint64(360000) << "100:00:00"
                               << "04:00:00";
    QTest::newRow("zero") << qint64(0) << "00:00:00"
                          << "00:00:00";
}

void TestKyRoomToolButtons::clockTexts()
{
    QFETCH(qint64, seconds);
    // QTEST compares with the named column of the current row, which is why the expected texts are
    // not fetched here.
    QTEST(kyRoomClockText(seconds), "tick");
    QTEST(kyRoomDurationText(seconds), "duration");
}

void TestKyRoomToolButtons::liveButtonStates()
{
    // Some values given to setStatus are requests rather than states to rest in: Live_StartClock
    // settles as Live_Living, and Live_StopClock settles as Live_NotCreated with the time back at
    // zero. A click reports the status held at that moment.
    KyRemoteLiveButton live;
    QCOMPARE(live.status(), 0);
    QSignalSpy clicks(&live, &KyRemoteLiveButton::sigClicked);
    live.setStatus(KyRemoteLiveButton::Live_Ready);
    live.click();
    QCOMPARE(clicks.last().at(0).toInt(), 1);
    live.setStatus(KyRemoteLiveButton::Live_StartClock);
    QCOMPARE(live.status(), int(KyRemoteLiveButton::Live_Living));
    live.setDuration(3725);
    QCOMPARE(live.timeText(), QString("01:02:05"));
    // Calling the slot by hand stands for one second passing: 3725 becomes 3726, shown as
    // 01:02:06.
    live.slotTimeout();
    QCOMPARE(live.timeText(), QString("01:02:06"));
    QCOMPARE(live.text(), QString("01:02:06")); // what a reader of the button hears
    live.setStatus(KyRemoteLiveButton::Live_StopClock);
    QCOMPARE(live.status(), int(KyRemoteLiveButton::Live_NotCreated));
    QCOMPARE(live.timeText(), QString("00:00:00"));
    // An unknown state is kept and still reported.
    live.setStatus(9);
    live.click();
    QCOMPARE(clicks.last().at(0).toInt(), 9);
}

void TestKyRoomToolButtons::recordCountdownAndHalves()
{
    // Walks the record button through idle, countdown, recording, pause, resume and reset. The
    // size matters, because the taps below are given in its coordinates: at 220 wide, x = 40 falls
    // in the left half and x = 200 in the right.
    KyRemoteRecordButton record;
    record.resize(220, 160);
    record.show();
    QSignalSpy clicks(&record, &KyRemoteRecordButton::sigClicked);
    QSignalSpy started(&record, &KyRemoteRecordButton::sigStartRecord);
    QTest::mouseClick(&record, Qt::LeftButton);
    QCOMPARE(clicks.last().at(0).toInt(), 0);

    record.setStatus(KyRemoteRecordButton::Record_StartCountdown);
    QCOMPARE(record.status(), int(KyRemoteRecordButton::Record_Countdown));
    QCOMPARE(record.text(), QString("3"));
    // Three ticks take the face from 3 to 0 without starting anything. The fourth tick, after 0
    // has been shown, emits sigStartRecord and moves the button to recording.
    QList<int> faces{record.countdown()};
    for (int i = 0; i < 3; ++i) {
        record.slotTimeout();
        faces << record.countdown();
    }
    QCOMPARE(faces, (QList<int>{3, 2, 1, 0}));
    QCOMPARE(started.count(), 0);
    record.slotTimeout();
    QCOMPARE(started.count(), 1);
    QCOMPARE(record.status(), int(KyRemoteRecordButton::Record_Recording));

    record.setDuration(10);
    // The left half pauses and reports 4. The clock stops at once, so a tick that still arrives
    // must leave the 10 seconds unchanged.
    QTest::mouseClick(&record, Qt::LeftButton, {}, QPoint(40, 80));
    QCOMPARE(clicks.last().at(0).toInt(), 4);
    QVERIFY(!record.isClockRunning());
    record.slotTimeout();
    QCOMPARE(record.elapsedSeconds(), qint64(10)); // frozen
    // The same half now reports 5, and the button waits in Record_Resume instead of going on by
    // itself. Recording continues once setStatus(Record_Resume) is called, as an answer to that
    // request.
    QTest::mouseClick(&record, Qt::LeftButton, {}, QPoint(40, 80));
    QCOMPARE(clicks.last().at(0).toInt(), 5);
    QCOMPARE(record.status(), int(KyRemoteRecordButton::Record_Resume));
    // While resuming is asked, any tap repeats the question.
    QTest::mouseClick(&record, Qt::LeftButton, {}, QPoint(200, 80));
    QCOMPARE(clicks.last().at(0).toInt(), 5);
    record.setStatus(KyRemoteRecordButton::Record_Resume);
    QCOMPARE(record.status(), int(KyRemoteRecordButton::Record_Recording));
    const int before = clicks.count();
    // The right half reports 6 but leaves the status at recording. The tap is a request, and the
    // button does not change state until it is told to.
    QTest::mouseClick(&record, Qt::LeftButton, {}, QPoint(200, 80));
    QCOMPARE(clicks.count(), before + 1);
    QCOMPARE(clicks.last().at(0).toInt(), 6);
    QCOMPARE(record.status(), int(KyRemoteRecordButton::Record_Recording));

    // A release outside the button reports nothing.
    QTest::mousePress(&record, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&record, Qt::LeftButton, {}, QPoint(400, 20));
    QCOMPARE(clicks.count(), before + 1);

    record.setStatus(KyRemoteRecordButton::Record_Reset);
    QCOMPARE(record.status(), int(KyRemoteRecordButton::Record_Idle));
    QVERIFY(!record.isClockRunning());
    QCOMPARE(record.timeText(), QString("00:00:00"));
}

void TestKyRoomToolButtons::recordCountdownInRealTime()
{
    // The same countdown on the button's own timer. Its four ticks, 3 to 2, 1, 0 and then the
    // start, take about 4 seconds. The 3900 ms floor leaves 100 ms for timer inaccuracy and would
    // still catch a start that came one tick early, while the 8000 ms wait bounds a countdown that
    // never ends.
    KyRemoteRecordButton record;
    QSignalSpy started(&record, &KyRemoteRecordButton::sigStartRecord);
    QElapsedTimer clock;
    clock.start();
    record.setStatus(KyRemoteRecordButton::Record_StartCountdown);
    QVERIFY(started.wait(8000));
    QVERIFY2(clock.elapsed() >= 3900, qPrintable(QString::number(clock.elapsed())));
}

void TestKyRoomToolButtons::toolButtonToggleAndTip()
{
    // The parts of a tool act differently: the picture toggles the tool, while the text and the
    // tip mark both emit tipButtonClicked and leave the checked state alone. That is why the
    // toggle count must still be 1 after the text is clicked.
    KyToolButton tool(":/images/double_stream");
    tool.setText("double stream");
    tool.setCheckable(true);
    tool.setTipVisible(true);
    tool.show();
    QSignalSpy toggles(&tool, &QPushButton::toggled);
    QSignalSpy tips(&tool, &KyToolButton::tipButtonClicked);
    QTest::mouseClick(tool.iconButton(), Qt::LeftButton);
    QVERIFY(tool.isChecked());
    QVERIFY(tool.iconButton()->isChecked());
    QCOMPARE(toggles.count(), 1);
    QTest::mouseClick(tool.textButton(), Qt::LeftButton);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(toggles.count(), 1);
    QTest::mouseClick(tool.tipButton(), Qt::LeftButton);
    QCOMPARE(tips.count(), 2);
    // The state is held by both the tool and its picture button, so a change made from code has to
    // reach the picture too.
    tool.setChecked(false);
    QVERIFY(!tool.iconButton()->isChecked());

    // A plain tool reports a click from its picture.
    KyToolButton plain(":/images/quit");
    plain.show();
    QSignalSpy clicks(&plain, &QPushButton::clicked);
    QTest::mouseClick(plain.iconButton(), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void TestKyRoomToolButtons::disabledToolTextFollowsScale()
{
    // The scale is read from a property of the application. With 1.5 the text is 27px, which is
    // 18px at scale 1. The text colour follows the enabled state as well, so both are looked for
    // in the style sheet.
    qApp->setProperty("appScale", 1.5);
    KyToolButton tool(":/images/layout");
    tool.setEnabled(false);
    QVERIFY(tool.textButton()->styleSheet().contains("font-size: 27px;"));
    QVERIFY(tool.textButton()->styleSheet().contains("#9F9F9F"));
    QVERIFY(!tool.iconButton()->isEnabled());
    tool.setEnabled(true);
    QVERIFY(tool.textButton()->styleSheet().contains("#FFFFFF"));
    // Setting an invalid QVariant removes a dynamic property, so tests that run later see no
    // scale.
    qApp->setProperty("appScale", QVariant());
}

void TestKyRoomToolButtons::toolTextKeepsItsEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("short") << "Layout" << false << true;
    QTest::newRow("long") << "layout settings" << false << true;
    QTest::newRow("long with its tip") << "double stream" << true << true;
    QTest::newRow("long, disabled") << "broadcast settings" << false << false;
}

void TestKyRoomToolButtons::toolTextKeepsItsEnds()
{
    QFETCH(QString, text);
    QFETCH(bool, tip);
    QFETCH(bool, enabled);
    // The tool sits in a wider parent so that it can grow with its text. Geometry is read after
    // the window is exposed, since layouts have not settled before that.
    QWidget bar;
    auto *tool = new KyToolButton(":/images/layout", &bar);
    tool->setText(text);
    tool->setTipVisible(tip);
    tool->setEnabled(enabled);
    bar.resize(400, 200);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The words as drawn, in the text button's font, lie wholly inside it and inside the tool.
    const QPushButton *words = tool->textButton();
    const int need = words->fontMetrics().horizontalAdvance(text);
    QVERIFY2(words->width() >= need, qPrintable(QString("%1 px for %2").arg(words->width()).arg(need)));
    // The words and the mark are children inside the tool, so their rectangles are mapped into the
    // tool's coordinates before they are compared with it or with one another.
    QVERIFY(tool->rect().contains(QRect(words->mapTo(tool, QPoint(0, 0)), words->size())));
    if (tip) {
        const QRect mark(tool->tipButton()->mapTo(tool, QPoint(0, 0)), tool->tipButton()->size());
        QVERIFY(tool->rect().contains(mark));
        QVERIFY(!mark.intersects(QRect(words->mapTo(tool, QPoint(0, 0)), words->size())));
    }
    // A text that fits keeps the design width.
    if (need + (tip ? 28 : 0) < KyToolButton::Width - 20)
        QCOMPARE(tool->width(), KyToolButton::Width);
}

void TestKyRoomToolButtons::paintedCaptionsStayInside_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en_US", "zh_CN", "it_IT", "ja_JP", "ko_KR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestKyRoomToolButtons::paintedCaptionsStayInside()
{
    QFETCH(QString, language);
    // The language is set before the buttons are made, so their captions are built from the chosen
    // translation.
    QVERIFY(KyTest::useLanguage(language));
    KyRemoteLiveButton live;
    live.setStatus(KyRemoteLiveButton::Live_Ready);
    KyRemoteRecordButton record;
    // Within a few pixels of either side nothing white is drawn: a caption that ran past the
    // button lost its ends there.
    const auto edgesClear = [](QWidget &button, const char *face) {
        button.resize(220, 160);
        const QImage image = button.grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x : {0, 1, 2, 3, image.width() - 4, image.width() - 3, image.width() - 2, image.width() - 1}) {
                const QColor c = image.pixelColor(x, y);
                // White needs all three channels high, so the smallest one decides. A strong
                // colour such as (255, 60, 60) has a minimum of 60 and passes, while (200, 200,
                // 200) counts as white.
                if (qMin(c.red(), qMin(c.green(), c.blue())) > 180) {
                    qWarning("%s: white at %d,%d", face, x, y);
                    return false;
                }
            }
        }
        return true;
    };
    QVERIFY(edgesClear(live, "live"));
    QVERIFY(edgesClear(record, "record"));
    // The one record button is taken through its faces in turn: idle above, then the countdown,
    // then saving. Each has its own painting to check.
    record.setStatus(KyRemoteRecordButton::Record_StartCountdown);
    QVERIFY(edgesClear(record, "countdown"));
    record.setStatus(KyRemoteRecordButton::Record_Saving);
    QVERIFY(edgesClear(record, "saving"));
}

void TestKyRoomToolButtons::directorPopup()
{
    KyBroadcastPopWidget popup;
    // directorChanged carries the mode, the source and the compound flag. Setting compound first
    // shows that the flag is kept and comes back as the third value in later signals. The page
    // index is the mode id minus one.
    popup.setDirectorSetting({{"compound", true}});
    QSignalSpy changes(&popup, &KyBroadcastPopWidget::directorChanged);
    popup.modeGroup()->button(2)->click();
    QCOMPARE(popup.pages()->currentIndex(), 1);
    QCOMPARE(changes.last(), (QVariantList{2, 0, true}));
    popup.sourceGroup()->button(3)->click(); // hidden page: still the group's choice
    popup.modeGroup()->button(1)->click();
    QCOMPARE(popup.pages()->currentIndex(), 0);
    QCOMPARE(changes.last(), (QVariantList{1, 3, true}));
    // A checked source tapped again reports again.
    const int count = changes.count();
    popup.sourceGroup()->button(3)->click();
    QCOMPARE(changes.count(), count + 1);
    QCOMPARE(changes.last(), (QVariantList{1, 3, true}));

    // Settings pushed in from outside move the buttons and the page but must not emit
    // directorChanged, or the popup would echo them back as if the user had chosen them. The
    // cleared spy has to stay empty through both calls.
    changes.clear();
    popup.setDirectorSetting({{"autoType", 3}, {"videoType", 2}});
    QCOMPARE(popup.modeGroup()->checkedId(), 3);
    QCOMPARE(popup.pages()->currentIndex(), 2);
    QCOMPARE(popup.sourceGroup()->checkedId(), 2);
    // No matching button, and no "autoType": nothing moves.
    popup.setDirectorSetting({{"autoType", 0}, {"videoType", 9}});
    QCOMPARE(popup.pages()->currentIndex(), 2);
    QCOMPARE(popup.sourceGroup()->checkedId(), 2);
    QCOMPARE(changes.count(), 0);
}

void TestKyRoomToolButtons::directorSourcesRenumber()
{
    KyBroadcastPopWidget popup;
    popup.setDirectorSource({{"0", "A"}, {"1", "B"}, {"2", "C"}, {"3", "D"}, {"4", "E"}, {"5", "F"}});
    // QButtonGroup::button returns null for an id that is not in the group, and static_cast checks
    // nothing, so this may be asked only for ids in use. After the second map below, those are 10
    // to 15.
    auto text = [&](int id) { return static_cast<KySuperButton *>(popup.sourceGroup()->button(id))->text(); };
    QCOMPARE(text(0), QString("A"));
    QCOMPARE(text(5), QString("F"));
    // The keys are given out of order on purpose of the check that follows: the first button must
    // take the smallest key, 10, and the last text lookup must find "p" under 15.
    popup.setDirectorSource({{"15", "p"}, {"10", "k"}, {"11", "l"}, {"12", "m"}, {"13", "n"}, {"14", "o"}});
    QCOMPARE(popup.sourceGroup()->id(popup.sourceGroup()->buttons().at(0)), 10);
    QCOMPARE(text(15), QString("p"));
    // A map of another size changes nothing.
    popup.setDirectorSource({{"1", "x"}});
    QCOMPARE(text(10), QString("k"));
}

void TestKyRoomToolButtons::layoutChooser()
{
    KyLayoutPopWidget popup;
    QCOMPARE(popup.checkedId(), 2);
    // Asking for the layout already checked, or for one that does not exist, returns false. A real
    // change from code returns true but emits nothing; sigLayoutChecked is kept for the user's
    // click.
    QVERIFY(!popup.setLayoutChecked(2));
    QVERIFY(!popup.setLayoutChecked(7));
    QSignalSpy chosen(&popup, &KyLayoutPopWidget::sigLayoutChecked);
    QSignalSpy hidden(&popup, &KyPopupWidget::hideByClickedOtherArea);
    QVERIFY(popup.setLayoutChecked(1));
    QCOMPARE(chosen.count(), 0);
    popup.show();
    // The button with id 0 reports layout 1, its id plus one. The choice also closes the popup,
    // which announces it through hideByClickedOtherArea exactly once.
    QTest::mouseClick(qobject_cast<QWidget *>(popup.group()->button(0)), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0), (QVariantList{1, true, false}));
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!popup.isVisible());
}

void TestKyRoomToolButtons::layoutPicturesDrawTheirLayouts()
{
    // What the chooser shows, checked and not: layout number = id + 1, and each picture's tiles
    // lie where the video area puts that layout's tiles, within one unit of the drawing's grid.
    KyLayoutPopWidget popup;
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    const auto text = [](const QRect &r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // Mismatches are collected instead of failing at the first, so one run names all the layouts
    // that are off.
    QStringList wrong;
    for (int id = 0; id < 4; ++id) {
        auto *button = qobject_cast<KyImageButton *>(popup.group()->button(id));
        QVERIFY(button);
        const QSvgRenderer drawing(button->iconName() + ".svg");
        QVERIFY(drawing.isValid());
        for (const bool checked : {false, true}) {
            // The checked button of an exclusive group cannot be unchecked directly, so the
            // resting look is reached by checking the next button. The remainder wraps id 3 round
            // to 0.
            popup.group()->button(checked ? id : (id + 1) % 4)->setChecked(true);
            const QImage shown = button->grab().toImage();
            // Pixels per unit of the drawing's view box: a 48 px wide grab of a drawing 24 units
            // wide gives 2, and an edge may then be 2 px off but not 3.
            const double unit = shown.width() / drawing.viewBoxF().width();
            const QString what = QStringLiteral("layout %1%2").arg(id + 1).arg(checked ? " checked" : "");
            const QList<QRect> expected = KyVideoLayouts::compute(id + 1, shown.width(), shown.height()).rects;
            // Tiles can be told apart only while the grab is transparent between them; an opaque
            // background would join everything into one shape.
            const QList<QRect> drawn = drawnShapes(shown);
            // This also guards the search below: with equal counts there is a drawn shape whenever
            // there is an expected tile, so min_element never returns the end iterator that would
            // then be dereferenced.
            if (drawn.size() != expected.size()) {
                wrong << QStringLiteral("%1: %2 tiles drawn, %3 in the layout")
                             .arg(what)
                             .arg(drawn.size())
                             .arg(expected.size());
                continue;
            }
            for (const QRect &tile : expected) {
                // Shapes come in scan order, which need not be the layout's order, so tiles are
                // paired by the distance between centres and not by index.
                const auto nearest
                    = std::min_element(drawn.cbegin(), drawn.cend(), [&](const QRect &a, const QRect &b) {
                          return (a.center() - tile.center()).manhattanLength()
                              < (b.center() - tile.center()).manhattanLength();
                      });
                const QRectF found(*nearest);
                const QRectF want(tile);
                // The worst of the four edges decides, so a tile with the right centre but the
                // wrong size is still caught.
                const double off = std::max({std::abs(found.left() - want.left()), std::abs(found.top() - want.top()),
                    std::abs(found.right() - want.right()), std::abs(found.bottom() - want.bottom())});
                if (off > unit)
                    wrong << QStringLiteral("%1: tile %2 drawn at %3").arg(what, text(tile), text(*nearest));
            }
            // White at rest, the theme's blue when chosen.
            const QColor stroke = checked ? Theme::color(Theme::Color::Accent) : QColor(Qt::white);
            if (QColor(strokeColour(shown)).name() != stroke.name())
                wrong << QStringLiteral("%1: mostly drawn in %2").arg(what, QColor(strokeColour(shown)).name());
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestKyRoomToolButtons::aiPopupNeedsSixItems()
{
    KyAIPopWidget popup;
    const QVariantMap six{{"0", "face"}, {"1", "hand"}, {"2", "stand"}, {"3", "board"}, {"4", "walk"}, {"5", "ppt"}};
    const QVariantList enabled{true, true, false, true, true, true};
    const QVariantList checked{false, true, false, false, true, false};
    // Names are keyed by the item number as text, while the enabled and checked lists go by
    // position. Item 1 is therefore "hand" and checked, and item 2 is disabled.
    popup.setAiSource(false, six, enabled, checked);
    QCOMPARE(popup.items().at(1)->text(), QString("hand"));
    QVERIFY(popup.items().at(1)->isChecked());
    QVERIFY(!popup.items().at(2)->isEnabled());
    QVariantMap five = six;
    five.remove("5");
    five["0"] = "changed";
    // With five names the texts are left as they were, so item 0 still reads "face" and not
    // "changed". The open flag in the same call is applied all the same.
    popup.setAiSource(true, five, enabled, checked);
    QVERIFY(popup.openButton()->isChecked());
    QCOMPARE(popup.items().at(0)->text(), QString("face"));

    QSignalSpy items(&popup, &KyAIPopWidget::AiCheckedChanged);
    QSignalSpy open(&popup, &KyAIPopWidget::AiOpenChanged);
    // Item 4 was checked by the list above, so the click turns it off and the signal carries
    // false. The open button goes the same way.
    popup.items().at(4)->click();
    QCOMPARE(items.last(), (QVariantList{4, false}));
    popup.openButton()->click();
    QCOMPARE(open.last(), (QVariantList{false}));
}

void TestKyRoomToolButtons::picturesExist()
{
    // A wrong resource path gives no error when a picture is used, it just draws nothing. Loading
    // each one here shows that it is in the resources and parses as SVG; the path is the failure
    // message.
    const char *pictures[] = {
        ":/images/hide_video.svg",
        ":/images/broadcast_settings.svg",
        ":/images/Ai.svg",
        ":/images/layout.svg",
        ":/images/double_stream.svg",
        ":/images/tool_mic.svg",
        ":/images/tool_mic_check.svg",
        ":/images/widget_full_screen.svg",
        ":/images/asr.svg",
        ":/images/quit.svg",
        ":/images/last_page_icon.svg",
        ":/images/next_page_icon.svg",
        ":/images/living.svg",
        ":/images/stop.svg",
        ":/images/record.svg",
        ":/images/recordPause.svg",
        ":/images/recordContinue.svg",
        ":/images/save.svg",
        ":/images/layout1.svg",
        ":/images/layout4_check.svg",
        ":/images/radio_bc.svg",
        ":/images/check.svg",
        ":/images/btn_notallow.svg",
        ":/images/back.svg",
        ":/images/qr_code.svg",
        ":/images/Resources/KyRoom/images/ToolBar/info-circle.svg",
        ":/images/Resources/KyRoom/images/ToolBar/arrow_board.svg",
        ":/images/Resources/KyRoom/images/TitleBar/btn_min.svg",
        ":/images/Resources/KyRoom/images/TitleBar/btn_close_pressed.svg",
    };
    for (const char *picture : pictures)
        QVERIFY2(QSvgRenderer(QString::fromLatin1(picture)).isValid(), picture);
}

void TestKyRoomToolButtons::screenshots()
{
    for (const QString language : {"en_US", "zh_CN"}) {
        QVERIFY(KyTest::useLanguage(language));
        // Lays the popups and buttons out on one board and captures it per language. The picture
        // is not compared with anything: the checks are that the language loads and the window is
        // exposed.
        QWidget board;
        board.setObjectName("board");
        // The selector names the board, so the dark background is not passed on to the popups and
        // buttons inside it.
        board.setStyleSheet("#board{background:#181818;}");
        board.resize(1200, 560);
        auto *director = new KyBroadcastPopWidget;
        // Qt::Widget replaces the popup's window flags, so it becomes an ordinary child drawn
        // within the board instead of a window of its own. The board then owns it and deletes it
        // at the end of the pass. Children must be added before board.show(), which shows them
        // along with it.
        director->setParent(&board, Qt::Widget);
        director->move(20, 20);
        auto *layout = new KyLayoutPopWidget;
        layout->setParent(&board, Qt::Widget);
        layout->move(480, 20);
        auto *ai = new KyAIPopWidget;
        ai->setParent(&board, Qt::Widget);
        ai->move(20, 260);
        // The host names the items in the screen's language.
        const QVariantMap names = language == "zh_CN"
            ? QVariantMap{{"0", "人脸"}, {"1", "举手"}, {"2", "站立"}, {"3", "板书"}, {"4", "走动"}, {"5", "PPT"}}
            : QVariantMap{{"0", "Face"}, {"1", "Hand"}, {"2", "Stand"}, {"3", "Board"}, {"4", "Walk"}, {"5", "PPT"}};
        ai->setAiSource(true, names, {true, true, false, true, true, true}, {true, false, false, true, false, false});
        auto *tip = new KyPopupTipsWidget;
        tip->setParent(&board, Qt::Widget);
        tip->move(480, 260);
        auto *record = new KyRemoteRecordButton(&board);
        record->setGeometry(480, 340, 220, 160);
        record->setStatus(KyRemoteRecordButton::Record_StartCountdown);
        auto *saving = new KyRemoteRecordButton(&board);
        saving->setGeometry(720, 340, 220, 160);
        saving->setStatus(KyRemoteRecordButton::Record_Saving);
        auto *live = new KyRemoteLiveButton(&board);
        live->setGeometry(960, 340, 220, 160);
        live->setStatus(KyRemoteLiveButton::Live_Ready);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QCoreApplication::processEvents();
        KyTest::screenshot(&board, "room-toolbar-popups-" + language);
        // Returns the button from its countdown to idle before the board and its children are
        // destroyed.
        record->setStatus(KyRemoteRecordButton::Record_Reset);
    }
}

// Supplies main with a QApplication, which widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKyRoomToolButtons)
#include "tst_kyroomtoolbuttons.moc"
