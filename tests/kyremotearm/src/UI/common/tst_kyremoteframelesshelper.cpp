/*
 * Checks how a frameless window is moved and resized by its borders, using hand-made mouse events
 * in screen coordinates. The edge arithmetic is tested alone on plain rectangles, then the helper
 * is tested on a real window with a press, a move and a release. Further tests cover the cursor
 * shapes over the borders and what the helper puts back when it is destroyed. The expected window
 * frames are relative to the position the window really got, since the platform may not place it
 * exactly where it was asked to.
 */
#include "KyRemoteFramelessHelper.h"
#include "KyTestSupport.h"
#include "controls/KyFrameEdges.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {

// Takes a screen position and maps it to the widget on each call, because the window itself moves
// during a drag. A move names no button of its own but reports the left one as held, and a release
// reports none held. The event is handled before the function returns.
void mouse(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, widget->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : button,
        buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestKyRemoteFramelessHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resizedFrame_data();
    void resizedFrame();
    void dragAndResize_data();
    void dragAndResize();
    void cursors();
    void restoresFlags();
};

void TestKyRemoteFramelessHelper::resizedFrame_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");
    // Frame (100,100) 200x100, minimum 150x60, borders of 5.
    QTest::newRow("left border drag shrinks") << QPoint(103, 150) << QPoint(130, 150) << QRect(130, 100, 170, 100);
    // The right edge is x 299, so a left edge at 200 would leave a width of 100, under the minimum
    // of 150. The frame is then left as it was, not narrowed to the minimum.
    QTest::newRow("left border stops at the minimum width")
        << QPoint(103, 150) << QPoint(200, 150) << QRect(100, 100, 200, 100);
    // The pointer becomes the new last pixel on both axes, so the width is 350 - 100 + 1 = 251 and
    // the height 250 - 100 + 1 = 151.
    QTest::newRow("bottom-right corner") << QPoint(298, 198) << QPoint(350, 250) << QRect(100, 100, 251, 151);
    // This point lies within both the left and the top border, and both sides must follow: 299 -
    // 90 + 1 = 210 wide, 199 - 80 + 1 = 120 high.
    QTest::newRow("top-left corner before its sides") << QPoint(101, 101) << QPoint(90, 80) << QRect(90, 80, 210, 120);
    QTest::newRow("past the opposite side changes nothing")
        << QPoint(298, 150) << QPoint(50, 150) << QRect(100, 100, 200, 100);
    QTest::newRow("interior is no border") << QPoint(200, 150) << QPoint(260, 150) << QRect(100, 100, 200, 100);
}

void TestKyRemoteFramelessHelper::resizedFrame()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    const QRect frame(100, 100, 200, 100);
    // The edges are decided once from the press point, and the later pointer position just moves
    // them.
    const KyFrameEdges edges = KyFrameEdges::at(press, frame, KyRemoteFramelessHelper::EdgeWidth);
    QTEST(edges.resized(frame, to, QSize(150, 60)), "expected");
}

void TestKyRemoteFramelessHelper::dragAndResize_data()
{
    QTest::addColumn<bool>("movable");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QPoint>("pressOffset"); // from the frame's top-left
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QRect>("expected"); // relative to the start frame's top-left
    QTest::newRow("interior drag moves, grab point kept")
        << true << true << QPoint(100, 50) << QPoint(40, 30) << QRect(40, 30, 300, 200);
    // The left edge follows the pointer itself.
    QTest::newRow("left border shrinks") << true << true << QPoint(3, 100) << QPoint(50, 0) << QRect(53, 0, 247, 200);
    // The pointer ends 203 pixels in, which would leave 300 - 203 = 97, less than the window's
    // minimum width of 200.
    QTest::newRow("left border stops at the minimum")
        << true << true << QPoint(3, 100) << QPoint(200, 0) << QRect(0, 0, 300, 200);
    // With resizing off a border counts as interior, so the window moves by the whole drag and
    // keeps its size.
    QTest::newRow("resizing off: a border drags")
        << true << false << QPoint(3, 100) << QPoint(50, 20) << QRect(50, 20, 300, 200);
    QTest::newRow("both off: nothing") << false << false << QPoint(100, 50) << QPoint(50, 20) << QRect(0, 0, 300, 200);
}

void TestKyRemoteFramelessHelper::dragAndResize()
{
    QFETCH(bool, movable);
    QFETCH(bool, resizable);
    QFETCH(QPoint, pressOffset);
    QFETCH(QPoint, drag);
    QFETCH(QRect, expected);
    QWidget window;
    window.setMinimumSize(200, 100);
    window.setGeometry(200, 150, 300, 200);
    KyRemoteFramelessHelper helper;
    helper.setMovable(movable);
    helper.setResizable(resizable);
    helper.addWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read after the window is on screen, as its position is final only then.
    const QRect start = window.frameGeometry();
    const QPoint press = start.topLeft() + pressOffset;
    mouse(&window, QEvent::MouseButtonPress, press);
    mouse(&window, QEvent::MouseMove, press + drag);
    mouse(&window, QEvent::MouseButtonRelease, press + drag);
    // Polled, because the window system may apply a new geometry a little later.
    QTRY_COMPARE(window.frameGeometry(), expected.translated(start.topLeft()));

    // After the release, moves do nothing to the frame.
    mouse(&window, QEvent::MouseMove, press + drag + QPoint(7, 7));
    QCOMPARE(window.frameGeometry(), expected.translated(start.topLeft()));
}

void TestKyRemoteFramelessHelper::cursors()
{
    QWidget window;
    window.setGeometry(200, 150, 300, 200);
    KyRemoteFramelessHelper helper;
    helper.addWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    // The corners are probed two pixels in from both sides. Offset 199 is the last row of the 200
    // pixel high frame, so it counts as the bottom border.
    const struct
    {
        QPoint at;
        Qt::CursorShape shape;
    } cases[] = {
        {frame.topLeft() + QPoint(2, 2), Qt::SizeFDiagCursor},
        {frame.bottomLeft() + QPoint(2, -2), Qt::SizeBDiagCursor},
        {frame.topLeft() + QPoint(1, 100), Qt::SizeHorCursor},
        {frame.topLeft() + QPoint(150, 199), Qt::SizeVerCursor},
        {frame.center(), Qt::ArrowCursor},
    };
    for (const auto &c : cases) {
        mouse(&window, QEvent::MouseMove, c.at);
        QCOMPARE(window.cursor().shape(), c.shape);
    }
    // Sets a resize cursor first, so that the leave event has something to reset.
    mouse(&window, QEvent::MouseMove, frame.topLeft() + QPoint(1, 100));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

    helper.setResizable(false);
    mouse(&window, QEvent::MouseMove, frame.topLeft() + QPoint(1, 100));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

    helper.setResizable(true);
    mouse(&window, QEvent::MouseMove, frame.topLeft() + QPoint(1, 100));
    QCOMPARE(window.cursor().shape(), Qt::SizeHorCursor);
    // The cursor is a resize arrow at this point. A maximized window has no borders to drag, so
    // even its corner must bring the normal arrow back.
    window.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(window.isMaximized());
    mouse(&window, QEvent::MouseMove, window.frameGeometry().topLeft() + QPoint(1, 1));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void TestKyRemoteFramelessHelper::restoresFlags()
{
    QWidget window;
    const Qt::WindowFlags before = window.windowFlags();
    window.show();
    {
        // The inner block ends the helper's life while the window lives on, and the checks after
        // it look at what the destructor restored.
        KyRemoteFramelessHelper helper;
        helper.addWidget(&window);
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        // Qt hides a window when its flags change, so the helper has to show it again.
        QVERIFY(window.isVisible()); // registering keeps it shown
        QVERIFY(window.testAttribute(Qt::WA_Hover));
    }
    QCOMPARE(window.windowFlags(), before);
    QVERIFY(window.isVisible());
    QVERIFY(!window.testAttribute(Qt::WA_Hover));

    // A widget that goes before its helper leaves nothing behind.
    KyRemoteFramelessHelper helper;
    auto *gone = new QWidget;
    helper.addWidget(gone);
    // The helper outlives the widget here, so its own destructor runs with the widget already
    // gone.
    delete gone;
}

QTEST_MAIN(TestKyRemoteFramelessHelper)
#include "tst_kyremoteframelesshelper.moc"
