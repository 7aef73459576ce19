/*
 * Checks how a window handed to the frameless helper reacts to the mouse. Each test sets the
 * helper's switches, adds the window, shows it and then replays a press, one move and a release
 * through drag(). The outcome is read from the frame geometry compared with the frame before the
 * drag.
 */
#include "KyZizovEdur/ZKFramelessHelper.h"

#include <QtTest>

class TestFrameless : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resizesByItsBorders_data();
    void resizesByItsBorders();
    void fixedWindowNeitherMovesNorResizes();
    void movableWindowFollowsTheMouse();
};

namespace {
void drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    // Each event maps its global point anew, since the window may have moved or grown after the
    // event before. sendEvent() delivers at once, without the system's pointer.
    QMouseEvent press(QEvent::MouseButtonPress, w->mapFromGlobal(from), from, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &press);
    // A move has no button of its own; the held left button appears only in the buttons state.
    QMouseEvent move(QEvent::MouseMove, w->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, w->mapFromGlobal(to), to, Qt::LeftButton, {}, {});
    QApplication::sendEvent(w, &release);
}
} // namespace

void TestFrameless::fixedWindowNeitherMovesNorResizes()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    ZKFramelessHelper helper;
    helper.setMovable(false);
    helper.setResizable(false);
    helper.addWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The helper has taken the system frame away, so the borders grabbed below belong to the
    // window itself.
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect before = window.frameGeometry();
    drag(&window, before.center(), before.center() + QPoint(80, 60));
    // Two pixels inside the right edge, where a resizable window would be caught by its border.
    drag(&window, QPoint(before.right() - 2, before.center().y()), QPoint(before.right() + 100, before.center().y()));
    QCOMPARE(window.frameGeometry(), before);
}

void TestFrameless::movableWindowFollowsTheMouse()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    ZKFramelessHelper helper;
    helper.setResizable(false);
    helper.addWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.frameGeometry();
    drag(&window, before.center(), before.center() + QPoint(80, 60));
    // Retried, because the window system may apply a move later than the call.
    QTRY_COMPARE(window.frameGeometry().topLeft(), before.topLeft() + QPoint(80, 60));
}

void TestFrameless::resizesByItsBorders_data()
{
    QTest::addColumn<QPoint>("grab"); // relative to the frame's top-left; a border goes to the pointer
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("expect"); // relative to the frame before
    QTest::newRow("right border") << QPoint(399, 150) << QPoint(100, 40) << QRect(0, 0, 500, 300);
    QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(-30, -20) << QRect(-30, -20, 430, 320);
    // Pulling the left border 250 px inwards would leave 400 - 250 = 150 px, under the minimum of
    // 200. The frame is expected to stay as it was, not to stop at 200.
    QTest::newRow("below the minimum width") << QPoint(0, 150) << QPoint(250, 0) << QRect(0, 0, 400, 300);
    QTest::newRow("inside moves") << QPoint(200, 150) << QPoint(15, 25) << QRect(15, 25, 400, 300);
}

// Borders and corners resize with the shared frame geometry; the minimum size holds.
void TestFrameless::resizesByItsBorders()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, by);
    QFETCH(QRect, expect);
    QWidget window;
    window.setMinimumSize(200, 150);
    window.setGeometry(100, 100, 400, 300);
    ZKFramelessHelper helper;
    helper.addWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.frameGeometry();
    drag(&window, before.topLeft() + grab, before.topLeft() + grab + by);
    // The table is relative: with the frame at (100, 100), the top-left row expects (70, 80) and
    // 430 x 320.
    QTRY_COMPARE(window.frameGeometry(), expect.translated(before.topLeft()));
}

QTEST_MAIN(TestFrameless)
#include "tst_zkframelesshelper.moc"
