/*
 * Drives the custom controls with synthetic clicks, drags, resizes and show or hide calls, then
 * compares the signals, values and geometry that come back. Slots ending in _data fill a table,
 * and the slot of the same name runs once per row and reads it with QFETCH. Widgets live on the
 * stack of their slot or as children of one that does, so nothing carries over and the slots can
 * run in any order. Where layout or visibility matters, the code waits for the window to be
 * exposed before it reads them.
 */
#include "controls/KyComboBox.h"
#include "controls/KyDotLoadingWidget.h"
#include "controls/KyElementSlider.h"
#include "controls/KyFlowLayout.h"
#include "controls/KyIconButton.h"
#include "controls/KyMaskScrollArea.h"
#include "controls/KyPageVKSlider.h"
#include "controls/KyRefreshButton.h"
#include "controls/KyRingLoadingWgt.h"
#include "controls/KyShownTimer.h"
#include "controls/KyZkTitleButtonWidget.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Qt Test finds tests through the meta-object, so a new test must be declared among these private
// slots. A plain method would compile but would not be run by itself.
class TestKyControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void flowLayoutWraps();
    void iconButtonPlacesIcon_data();
    void iconButtonPlacesIcon();
    void touchSlider_data();
    void touchSlider();
    void elementSlider();
    void elementSliderMiss();
    void refreshButtonToggles();
    void scrollFades();
    void loadingIndicators();
    void comboPopupAbove();
    void titleButtonsFollowHeight();
    void shownTimerRunsOnlyOnScreen();
};

void TestKyControls::flowLayoutWraps()
{
    QWidget host;
    auto *flow = new KyFlowLayout(0, 10, 5);
    host.setLayout(flow);
    QList<QWidget *> items;
    for (int i = 0; i < 3; ++i) {
        auto *w = new QWidget;
        w->setFixedSize(120, 40);
        // The layout is already installed on host, so the widget becomes a child of host and is
        // deleted with it.
        flow->addWidget(w);
        items << w;
    }
    // Two items and a gap take 120 + 10 + 120 = 250 of 300 px; a third would need 380, so it
    // wraps. Two rows and the vertical gap give 40 + 5 + 40 = 85.
    QCOMPARE(flow->heightForWidth(300), 85);
    // Called directly, so the items are placed without showing host or running the event loop.
    flow->setGeometry(QRect(0, 0, 300, 85));
    QCOMPARE(items[0]->pos(), QPoint(0, 0));
    QCOMPARE(items[1]->pos(), QPoint(130, 0));
    QCOMPARE(items[2]->pos(), QPoint(0, 45));
    // Qt walks a layout by index until it gets null, so an index past the end or below zero must
    // give null rather than touch the list.
    QCOMPARE(flow->itemAt(3), nullptr);
    QCOMPARE(flow->takeAt(-1), nullptr);
}

void TestKyControls::iconButtonPlacesIcon_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("iconFirst");
    QTest::newRow("left") << int(KyIconButton::Left) << true << true;
    QTest::newRow("right") << int(KyIconButton::Right) << true << false;
    QTest::newRow("top") << int(KyIconButton::Top) << false << true;
    QTest::newRow("bottom") << int(KyIconButton::Bottom) << false << false;
    // A value with no position of its own is expected to lay out like Bottom: text above, icon
    // below.
    QTest::newRow("unknown value") << 7 << false << false;
}

void TestKyControls::iconButtonPlacesIcon()
{
    QFETCH(int, align);
    QFETCH(bool, horizontal);
    QFETCH(bool, iconFirst);
    KyIconButton button;
    // The icon and label do not exist until a position is set, so the pointers below are fetched
    // after that call.
    QVERIFY(!button.iconWidget() && !button.textLabel());
    button.setIconPosition(align);
    QWidget *icon = button.iconWidget();
    QLabel *label = button.textLabel();
    QVERIFY(icon && label);
    icon->setFixedSize(40, 40);
    label->setText(QStringLiteral("Record"));
    button.resize(400, 400);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(label->styleSheet().contains(QLatin1String("font-size:26px")));
    // The pair sits in the middle, in the asked order, along the layout's axis.
    const QPoint i = icon->geometry().center();
    const QPoint l = label->geometry().center();
    if (horizontal) {
        QVERIFY(qAbs(i.y() - l.y()) <= 1);
        QCOMPARE(i.x() < l.x(), iconFirst);
    } else {
        QVERIFY(qAbs(l.x() - 200) <= 2);
        QCOMPARE(i.y() < l.y(), iconFirst);
    }
    // The union is what must be centred, since icon and label differ in size. QRect::center()
    // rounds down, giving 199 for a 400 px side, hence the slack around 200.
    const QRect both = icon->geometry().united(label->geometry());
    QVERIFY(qAbs(both.center().x() - 200) <= 2 && qAbs(both.center().y() - 200) <= 2);
}

void TestKyControls::touchSlider_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<int>("emitted");
    // The slider is 200 px long for a range of 100, so two pixels make one step and x = 100 gives
    // 50.
    QTest::newRow("middle") << int(Qt::Horizontal) << QPoint(100, 10) << QPoint(100, 10) << 50;
    QTest::newRow("left end") << int(Qt::Horizontal) << QPoint(0, 10) << QPoint(0, 10) << 0;
    // A drag past the end reports the value the slider shows.
    QTest::newRow("past the right end") << int(Qt::Horizontal) << QPoint(100, 10) << QPoint(260, 10) << 100;
    // A vertical slider grows upwards while y grows downwards: y = 0 must give 100 and y = 200
    // must give 0.
    QTest::newRow("vertical top") << int(Qt::Vertical) << QPoint(10, 0) << QPoint(10, 0) << 100;
    QTest::newRow("vertical bottom") << int(Qt::Vertical) << QPoint(10, 200) << QPoint(10, 200) << 0;
}

void TestKyControls::touchSlider()
{
    QFETCH(int, orientation);
    QFETCH(QPoint, press);
    QFETCH(QPoint, drag);
    QFETCH(int, emitted);
    KyPageVKSlider slider{Qt::Orientation(orientation)};
    slider.setRange(0, 100);
    slider.resize(orientation == Qt::Horizontal ? QSize(200, 20) : QSize(20, 200));
    QSignalSpy spy(&slider, &KyPageVKSlider::sliderChanged);
    QTest::mousePress(&slider, Qt::LeftButton, {}, press);
    // Built by hand so that the move carries the left button as held, which is what makes it a
    // drag.
    QMouseEvent move(QEvent::MouseMove, drag, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&slider, &move);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, drag);
    // Press, move and release may each report, so the last signal is compared exactly and the loop
    // below only holds the earlier ones within the range. Unclamped, x = 260 would report 130.
    QCOMPARE(spy.last().at(0).toInt(), emitted);
    QCOMPARE(slider.value(), emitted);
    for (const auto &args : spy)
        QVERIFY(args.at(0).toInt() >= 0 && args.at(0).toInt() <= 100);
}

void TestKyControls::elementSlider()
{
    KyElementSlider slider;
    slider.setRange(0, 100);
    slider.resize(200, 20);
    QSignalSpy pressed(&slider, &KyElementSlider::sigSPressed);
    QSignalSpy moved(&slider, &KyElementSlider::sigSMoveValueChange);
    QSignalSpy released(&slider, &KyElementSlider::sigSReleaseValueChange);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    // The press alone jumps the value to the touched place: 50 of 200 px is 25. The handle need
    // not be hit first.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(50, 10));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(slider.value(), 25);
    QCOMPARE(changed.last().at(0).toInt(), 25);
    QMouseEvent move(QEvent::MouseMove, QPoint(150, 10), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&slider, &move);
    QCOMPARE(moved.last().at(0).toInt(), 75);
    // While the slider is held, a value from outside is ignored, so it cannot pull the handle from
    // under the finger. The same call works after the release below.
    slider.setValueUnlessPressed(10);
    QCOMPARE(slider.value(), 75);
    // Leaving the widget on the left does not end the drag; x = -40 would be -20 and is held at
    // the minimum.
    QMouseEvent far(QEvent::MouseMove, QPoint(-40, 10), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&slider, &far);
    QCOMPARE(slider.value(), 0);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(-40, 10));
    QCOMPARE(released.last().at(0).toInt(), 0);
    slider.setValueUnlessPressed(10);
    QCOMPARE(slider.value(), 10);
}

void TestKyControls::elementSliderMiss()
{
    KyElementSlider slider;
    slider.setRange(0, 100);
    // Value 0 parks the handle at the left end, far from the press at x = 150, and the height of
    // 40 leaves room above the groove at y = 2.
    slider.setValue(0);
    slider.resize(200, 40);
    QSignalSpy released(&slider, &KyElementSlider::sigSReleaseValueChange);
    // Above the groove band and away from the handle.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(150, 2));
    QVERIFY(!slider.isPressed());
    QCOMPARE(slider.value(), 0);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(150, 2));
    // A release is reported even when the press took no hold, and it carries the unchanged value.
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.last().at(0).toInt(), 0);
}

void TestKyControls::refreshButtonToggles()
{
    KyRefreshButton button;
    QSignalSpy spy(&button, &KyRefreshButton::sigRefresh);
    button.click();
    QVERIFY(button.isAnimating());
    button.click();
    QVERIFY(!button.isAnimating());
    // Both clicks signal: the argument is true when the animation starts and false when a click
    // stops it.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    button.click();
    // Stopping from code is silent. The third signal comes from the click before it, so the count
    // stays at 3.
    button.stopAnimation();
    QVERIFY(!button.isAnimating());
    QCOMPARE(spy.count(), 3);
}

void TestKyControls::scrollFades()
{
    KyMaskScrollArea area;
    area.resize(300, 100);
    auto *content = new QWidget;
    content->setFixedSize(900, 80);
    area.setWidget(content);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QScrollBar *bar = area.horizontalScrollBar();
    KyScrollAreaMaskLayer *fades = area.maskLayer();
    QVERIFY(fades->isVisible());
    // A fade marks content hidden on its side, so at either end of the range the fade on that end
    // goes away.
    bar->setValue(bar->minimum());
    QVERIFY(!fades->isLeftMaskVisible() && fades->isRightMaskVisible());
    bar->setValue(bar->maximum() / 2);
    QVERIFY(fades->isLeftMaskVisible() && fades->isRightMaskVisible());
    bar->setValue(bar->maximum());
    QVERIFY(fades->isLeftMaskVisible() && !fades->isRightMaskVisible());
    content->setFixedSize(200, 80);
    // The one-pixel change gives the area a resize event after the content became narrower than
    // it. The layer may hide through the event loop, hence the retrying check.
    area.resize(301, 100);
    QTRY_VERIFY(!fades->isVisible());
}

void TestKyControls::loadingIndicators()
{
    KyDotLoadingWidget dots;
    dots.stop(); // never started
    dots.start();
    QVERIFY(dots.isRunning());
    QTRY_VERIFY(dots.angle() >= 60);
    // Starting again while running winds the angle back to 0. It is read at once, before another
    // tick can move it.
    dots.start();
    QCOMPARE(dots.angle(), 0);
    dots.stop();
    QVERIFY(!dots.isRunning());

    KyRingLoadingWgt ring;
    KyRingLoadingStyle style;
    style.widgetWidth = 400;
    style.widgetHeight = 300;
    style.ringWidth = style.ringHeight = 120;
    ring.setLoadingStyle(style);
    QCOMPARE(ring.size(), QSize(400, 300));
    ring.show();
    QVERIFY(ring.isAnimating());
    QTRY_VERIFY(ring.angle() >= 40);
    ring.hide();
    QVERIFY(!ring.isAnimating());
    // Hiding pauses the ring without resetting it. The angle is compared straight after the second
    // show, before the event loop can advance it.
    const int angle = ring.angle();
    ring.show();
    QCOMPARE(ring.angle(), angle);
}

void TestKyControls::comboPopupAbove()
{
    QWidget host;
    host.setGeometry(100, 400, 400, 300);
    auto *box = new KyComboBox(&host);
    box->setGeometry(50, 200, 200, 40);
    for (int i = 0; i < 8; ++i)
        box->addItem(QString("item %1").arg(i));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(box->maxVisibleItems(), 5);
    box->setPopupAbove(true);
    box->showPopup();
    // The combo box makes its popup frame when it is first needed, so it is looked up after
    // showPopup(). The second opening reuses the same frame.
    auto *popup = box->findChild<QFrame *>();
    QVERIFY(popup && popup->isVisible());
    // With the box's top at 600, y + height is 599, so the popup's last pixel row is 598 and one
    // row stays free between them.
    QCOMPARE(popup->geometry().y() + popup->height(), box->mapToGlobal(QPoint(0, 0)).y() - 1);
    box->hidePopup();
    box->setPopupAbove(false);
    box->showPopup();
    // QRect's bottom is the last row inside the box, so below the box the popup overlaps it by one
    // row.
    QCOMPARE(popup->geometry().top(), box->mapToGlobal(box->rect().bottomRight()).y());
    box->hidePopup();
}

void TestKyControls::titleButtonsFollowHeight()
{
    KyZkTitleButtonWidget buttons;
    buttons.setFixedSize(100, 40);
    buttons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&buttons));
    // The buttons are squares whose side is the widget's height, so 40 gives 40 by 40.
    QCOMPARE(buttons.findChild<QPushButton *>("minButton")->size(), QSize(40, 40));
    QCOMPARE(buttons.findChild<QPushButton *>("closeButton")->size(), QSize(40, 40));
}

// A page in the background wakes nobody: its refresh timer stops with the page, whether the
// page itself or its window hides, and comes back, refreshed at once, when it shows again.
void TestKyControls::shownTimerRunsOnlyOnScreen()
{
    QWidget window;
    auto *page = new QWidget(&window);
    auto *timer = new QTimer(page);
    // A long interval keeps timeouts out of these quick steps, so refreshed counts the calls made
    // when the page shows.
    timer->setInterval(1000);
    int refreshed = 0;
    KyShownTimer::follow(timer, page, [&] { ++refreshed; });
    // Following a widget that is not on screen must leave the timer stopped.
    QVERIFY(!timer->isActive());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    QCOMPARE(refreshed, 1);
    page->hide();
    QVERIFY(!timer->isActive());
    page->show();
    QVERIFY(timer->isActive());
    QCOMPARE(refreshed, 2);
    // Here the page is hidden through its window, without a hide() of its own.
    window.hide();
    QVERIFY(!timer->isActive());
    // A timer that follows a widget already on screen runs from the start.
    window.show();
    auto *running = new QTimer(page);
    // The refresh callback is optional; without it the timer is still started and stopped.
    KyShownTimer::follow(running, page);
    QVERIFY(running->isActive());
    delete running; // its follower goes with it; the page's next hide must not touch it
    page->hide();
    QVERIFY(!timer->isActive());
}

// Supplies main() with an application object. The .moc include must follow because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TestKyControls)
#include "tst_kycontrols.moc"
