/*
 * Drives the round direction controls and the live pane's mask with synthetic mouse events and
 * checks what they signal and paint. Both table tests run a press and a release per row: the
 * rocker's rows may add moves and compare the whole list of emitted signals, the key pad's compare
 * one key code. The other tests look at the mask's labels, sample pixels of a grabbed picture or
 * save screenshots, after showing the window concerned. The points in the tables are widget
 * coordinates, so they depend on the size the controls take when shown.
 */
#include "live/KyCamCtrlRockBar.h"
#include "live/KyLiveMaskLayer.h"
#include "live/KyRockBar.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using Moves = QList<QPoint>;
using Emits = QList<QList<int>>; // start, angle, speed

class TestKyLiveRocker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rocker_data();
    void rocker();
    void keyPad_data();
    void keyPad();
    void cornersShowBackground();
    void maskLines();
    void maskLinesLieOnAPlate();
    void screenshots();
};

// The rocker is 189 x 182: centre (94, 90), ring radius 90, knob radius 45.
void TestKyLiveRocker::rocker_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<Emits>("expected");
    QTest::newRow("outside the ring: only the stop") << QPoint(1, 1) << Moves{} << Emits{{0, 0, 100}};
    QTest::newRow("right arrow") << QPoint(164, 90) << Moves{} << Emits{{1, 0, 100}, {0, 0, 100}};
    QTest::newRow("up arrow") << QPoint(94, 20) << Moves{} << Emits{{1, 90, 100}, {0, 90, 100}};
    // The four diagonal rows fix which arrow owns a boundary: right takes 315 and 45, left takes
    // 135, down takes 225, and up keeps only the angles strictly between 45 and 135. Here (144,
    // 40) is 50 right of and 50 above the centre, exactly 45 degrees.
    QTest::newRow("45 is right") << QPoint(144, 40) << Moves{} << Emits{{1, 0, 100}, {0, 0, 100}};
    QTest::newRow("135 is left") << QPoint(44, 40) << Moves{} << Emits{{1, 180, 100}, {0, 180, 100}};
    QTest::newRow("225 is down") << QPoint(44, 140) << Moves{} << Emits{{1, 270, 100}, {0, 270, 100}};
    QTest::newRow("315 is right") << QPoint(144, 140) << Moves{} << Emits{{1, 0, 100}, {0, 0, 100}};
    // A press on the centre starts with speed 0, as the knob is not displaced yet, but the stop
    // still carries speed 100.
    QTest::newRow("centre holds the knob") << QPoint(94, 90) << Moves{} << Emits{{1, 0, 0}, {0, 0, 100}};
    // The first move onto the up arrow still reports 0 and only the second reports 90, so two
    // moves are needed to see the change. The release repeats the last angle.
    QTest::newRow("slide right onto up") << QPoint(164, 90) << Moves{{94, 20}, {94, 22}}
                                         << Emits{{1, 0, 100}, {1, 0, 100}, {1, 90, 100}, {0, 90, 100}};
    QTest::newRow("slide out keeps the hold until release")
        << QPoint(164, 90) << Moves{{188, 181}} << Emits{{1, 0, 100}, {1, 0, 100}, {0, 0, 100}};
    QTest::newRow("knob dragged beyond its circle")
        << QPoint(94, 90) << Moves{{180, 90}} << Emits{{1, 0, 0}, {1, 0, 100}, {0, 0, 100}};
}

void TestKyLiveRocker::rocker()
{
    QFETCH(QPoint, press);
    QFETCH(Moves, moves);
    QFETCH(Emits, expected);
    KyRockBar rocker;
    rocker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rocker));
    QSignalSpy spy(&rocker, &KyRockBar::sigAngleChanged);
    QTest::mousePress(&rocker, Qt::LeftButton, {}, press);
    for (const QPoint &p : moves) {
        // The event is built by hand so that it names no button as its cause but has the left one
        // down, which is how Qt describes a move during a drag.
        QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&rocker, &move);
    }
    QTest::mouseRelease(&rocker, Qt::LeftButton, {}, moves.isEmpty() ? press : moves.last());
    Emits got;
    for (const auto &args : spy)
        got << QList<int>{args[0].toBool() ? 1 : 0, args[1].toInt(), args[2].toInt()};
    QCOMPARE(got, expected);
}

void TestKyLiveRocker::keyPad_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("key");
    QTest::newRow("ok") << QPoint(93, 90) << 3;
    QTest::newRow("up") << QPoint(93, 10) << 4;
    QTest::newRow("down") << QPoint(93, 170) << 5;
    QTest::newRow("left") << QPoint(10, 90) << 6;
    QTest::newRow("right") << QPoint(180, 90) << 7;
    // From a centre near (93, 90) this corner lies 92 to the left and 89 up, slightly nearer to
    // the horizontal, so it counts as left (6) and not as up (4).
    QTest::newRow("corner outside the ring picks its arrow") << QPoint(1, 1) << 6;
}

void TestKyLiveRocker::keyPad()
{
    QFETCH(QPoint, press);
    QFETCH(int, key);
    KyCamCtrlRockBar pad;
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    QSignalSpy spy(&pad, &KyCamCtrlRockBar::sigCameraCtrl);
    QTest::mousePress(&pad, Qt::LeftButton, {}, press);
    // The key goes out on release, so the press alone must leave the spy empty.
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, press);
    QCOMPARE(spy.takeFirst().at(0).toInt(), key);
    // A release without its press reports no key.
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, press);
    QCOMPARE(spy.takeFirst().at(0).toInt(), -1);
}

// The dividers end at the ring: the square's corners outside it show what lies behind the pad.
void TestKyLiveRocker::cornersShowBackground()
{
    const QColor background(0x30, 0x60, 0x90);
    QWidget host;
    host.setStyleSheet(QStringLiteral("background:%1;").arg(background.name()));
    auto *rocker = new KyRockBar(&host);
    auto *pad = new KyCamCtrlRockBar(&host);
    pad->move(200, 0);
    host.resize(400, 190);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage shot = host.grab().toImage();
    for (QWidget *w : {static_cast<QWidget *>(rocker), static_cast<QWidget *>(pad)}) {
        const QRectF square = KyRockBar::squareFor(w->rect()).translated(w->pos());
        // On each diagonal, 8 px in from the corner: well outside the ring, right on the line.
        const QPointF corners[] = {square.topLeft() + QPointF(8, 8), square.topRight() + QPointF(-8, 8),
            square.bottomLeft() + QPointF(8, -8), square.bottomRight() + QPointF(-8, -8)};
        // Each point is 8 px in on both axes: in a square of side 180 it lies 82 from the centre
        // on each axis, about 116 away, against a radius of 90.
        for (const QPointF &c : corners)
            QCOMPARE(shot.pixelColor(c.toPoint()).name(), background.name());
    }
}

void TestKyLiveRocker::maskLines()
{
    QWidget parent;
    parent.resize(400, 300);
    auto *mask = new KyLiveMaskLayer(&parent);
    parent.show();
    mask->show();
    QCOMPARE(mask->size(), parent.size());
    const auto lines = mask->findChildren<QLabel *>();
    QCOMPARE(lines.size(), 2);
    // An empty mode text hides its own line only. isVisible can tell this because the parent and
    // the mask are already shown.
    mask->setModeText(QString());
    QVERIFY(!lines[0]->isVisible());
    QVERIFY(lines[1]->isVisible());
    QVERIFY(mask->isVisible());
    mask->setCornerRadius(1, 2, 3, 4);
    QVERIFY(mask->styleSheet().contains(QLatin1String("border-bottom-right-radius:4px")));
}

// Over white controls the lines stay readable: right beside the text the mask is darker than
// away from it, where the pane shows through the plain shade.
void TestKyLiveRocker::maskLinesLieOnAPlate()
{
    QWidget parent;
    parent.setStyleSheet(QStringLiteral("background:#FFFFFF;"));
    parent.resize(600, 300);
    auto *mask = new KyLiveMaskLayer(&parent);
    parent.show();
    mask->show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QImage shot = parent.grab().toImage(); // the mask lies at (0, 0) of its parent
    const auto lines = mask->findChildren<QLabel *>();
    const QLabel *tip = lines[1];
    // The rectangle of the text itself, not of the label, which may be wider. Adding the label's
    // position turns it into mask coordinates, and those are also the picture's.
    const QRect text = tip->fontMetrics()
                           .boundingRect(tip->contentsRect(), int(tip->alignment()), tip->text())
                           .translated(tip->pos());
    const QColor beside = shot.pixelColor(text.left() - 4, text.center().y());
    const QColor away = shot.pixelColor(10, 10);
    // Lightness runs from 0 to 255: with 150 away from the text, the spot beside it has to be
    // below 110.
    QVERIFY2(beside.lightness() + 40 < away.lightness(),
        qPrintable(QStringLiteral("beside the text %1, away from it %2").arg(beside.name(), away.name())));
}

void TestKyLiveRocker::screenshots()
{
    for (const QString &lang : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        KyTest::useLanguage(lang);
        QWidget host;
        host.setStyleSheet(QStringLiteral("background:#242424;"));
        auto *rocker = new KyRockBar(&host);
        auto *pad = new KyCamCtrlRockBar(&host);
        pad->move(200, 0);
        host.resize(400, 190);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The picture is taken between press and release, so it shows the up arrow held down.
        QTest::mousePress(rocker, Qt::LeftButton, {}, QPoint(94, 20));
        KyTest::screenshot(&host, QStringLiteral("live_rocker_%1").arg(lang));
        QTest::mouseRelease(rocker, Qt::LeftButton, {}, QPoint(94, 20));
    }
}

QTEST_MAIN(TestKyLiveRocker)
#include "tst_kyliverocker.moc"
