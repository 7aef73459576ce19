/*
 * Tests the tile that shows one video source, the grid of six such tiles and the button that draws
 * a layout. A tile gets its source and states through setters and turns presses, moves and
 * releases into signals; the grid passes these on, adds the source where needed and keeps one tile
 * selected. Most cases set a state, send mouse events straight to a tile and count the signals, so
 * a spy has to exist before the event it counts. Dragging takes several steps: a move asks for a
 * thumbnail, and the drag stays pending until the picture comes or the finger is lifted.
 */
#include "live/KyLayoutButton.h"
#include "live/KyVideoPreview.h"
#include "live/KyVideoPreviewLayout.h"
#include "theme/KyTheme.h"

#include "KyTestSupport.h"

#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace KyCoreIPCDef;
using Sources = QList<SourceType>;

namespace {
// Makes a tile that reacts to touch. The type is set first because a tile keeps states for its own
// source: one set to source 1 returns an empty list for Src_View2.
void enable(KyVideoPreview &tile, int type, bool picture = true)
{
    tile.setSourceType(type);
    tile.setSourceState(SourceType(type), State_Enabled, true);
    tile.setSourceState(SourceType(type), State_Ok, picture);
}

// Sends a move with the left button held, as in a drag. A move has no button of its own, hence
// NoButton, while the held one is given separately. sendEvent() delivers at once, so spies can be
// read right after the call.
void move(QWidget *w, const QPoint &p)
{
    QMouseEvent event(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
} // namespace

// The tile is tested first, then the grid built from tiles, then the layout button, and the
// pictures come last.
class TestKyLivePreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void batteryAndSignal_data();
    void batteryAndSignal();
    void disabledTileIgnoresTouches();
    void dragCarriesSourceAndThumbnail();
    void dragRefusedUnderUserLayout();
    void releaseBeforeThumbnail();
    void badges();
    void gridStartsQuietThenReportsRects();
    void gridSelectionAndLayers();
    void gridLayoutSources();
    void layoutCells();
    void screenshots();
};

// The full bar is 13.0 wide and grows in tenths of 1.3.
void TestKyLivePreview::batteryAndSignal_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<double>("width");
    // Two tenths make 2 * 1.3 = 2.6.
    QTest::newRow("15 % is two tenths") << 15 << 2.6;
    // One tenth is the least that is drawn, so an empty battery still shows a bar.
    QTest::newRow("0 still shows a tenth") << 0 << 1.3;
    QTest::newRow("100 is full") << 100 << 13.0;
    QTest::newRow("above 100 is clamped") << 140 << 13.0;
}

void TestKyLivePreview::batteryAndSignal()
{
    QFETCH(int, power);
    QFETCH(double, width);
    QCOMPARE(KyVideoPreview::batteryBarWidth(power), width);
    KyVideoPreview tile;
    enable(tile, 2);
    SourceDeviceInfo info;
    info.power = power;
    // Above the top of the scale on purpose: the tile must hold it as 5.
    info.signal = 9;
    tile.setDeviceInfo(Src_View3, info); // another source: ignored
    QVERIFY(!tile.hasDeviceInfo());
    tile.setDeviceInfo(Src_View2, info);
    QVERIFY(tile.hasDeviceInfo());
    QCOMPARE(tile.deviceInfo().signal, 5);
    // The stored power has an upper limit too: 140 is kept as 100, while 15 stays 15.
    QCOMPARE(tile.deviceInfo().power, qMin(power, 100));
    // The colour changes between one bar and two.
    QCOMPARE(KyVideoPreview::signalBarColor(2), QColor("#E8B500"));
    QCOMPARE(KyVideoPreview::signalBarColor(1), QColor("#E75454"));
}

void TestKyLivePreview::disabledTileIgnoresTouches()
{
    KyVideoPreview tile;
    // A source is set but never enabled, and that alone must stop press, move, release and double
    // click.
    tile.setSourceType(1);
    tile.resize(320, 180);
    QSignalSpy selected(&tile, &KyVideoPreview::sigCurrentSourceTypeChanged);
    QSignalSpy opened(&tile, &KyVideoPreview::sigVideoDoubleClicked);
    QSignalSpy drag(&tile, &KyVideoPreview::sigDragDropStateChanged);
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(10, 10));
    move(&tile, QPoint(100, 100));
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseDClick(&tile, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!tile.isSelected());
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(selected.count() + opened.count() + drag.count(), 0);
    // The tile's own source gives its four flags, all off; another source gives an empty list,
    // which tells "not mine" from "all off".
    QCOMPARE(tile.sourceStates(Src_View1), (QList<bool>{false, false, false, false}));
    QVERIFY(tile.sourceStates(Src_View2).isEmpty());
}

void TestKyLivePreview::dragCarriesSourceAndThumbnail()
{
    KyVideoPreview tile;
    enable(tile, 3);
    tile.resize(320, 180);
    QSignalSpy thumb(&tile, &KyVideoPreview::sigGetThumbal);
    QSignalSpy state(&tile, &KyVideoPreview::sigDragDropStateChanged);
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(10, 10));
    // Fifty pixels each way is well beyond the distance that starts a drag. The tile then asks
    // once for a thumbnail of source 3 and reports that dragging has begun.
    move(&tile, QPoint(60, 60));
    QCOMPARE(thumb.count(), 1);
    QCOMPARE(thumb.first().at(0).toInt(), 3);
    QCOMPARE(state.count(), 1);
    QVERIFY(state.first().at(0).toBool());
    QVERIFY(tile.pendingDrag());
    // The drag carries one format only, with the source number as decimal text, which sourceOf()
    // reads back below.
    QCOMPARE(tile.pendingDrag()->mimeData()->formats(), QStringList{QStringLiteral("KySourceType")});
    QCOMPARE(tile.pendingDrag()->mimeData()->data(QStringLiteral("KySourceType")), QByteArray("3"));
    // Another source's picture is not used; this one is framed and centred under the finger.
    QImage picture(160, 90, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    tile.setThumbal(Src_View2, picture);
    QVERIFY(!tile.pendingDrag()->property("thumbal").toBool());
    tile.setThumbal(Src_View3, picture);
    QVERIFY(tile.pendingDrag()->property("thumbal").toBool());
    // The centre of a 160 by 90 QRect is (79, 44), because its right and bottom edges are 159 and
    // 89 and the halves are cut.
    QCOMPARE(tile.pendingDrag()->hotSpot(), QPoint(79, 44));
    const QImage framed = tile.pendingDrag()->pixmap().toImage();
    // One pixel from the left edge lies on the frame, and the next point, near the middle, on the
    // picture.
    QCOMPARE(QColor(framed.pixel(1, 45)), QColor("#1F74FB"));
    QCOMPARE(QColor(framed.pixel(80, 45)), QColor(Qt::darkGreen));
    bool ok = false;
    QCOMPARE(KyVideoPreview::sourceOf(tile.pendingDrag()->mimeData(), &ok), 3);
    QVERIFY(ok);
    // No move is sent after the thumbnail came. The release ends the pending drag and brings the
    // second state signal.
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(state.count(), 2);
}

void TestKyLivePreview::dragRefusedUnderUserLayout()
{
    KyVideoPreview tile;
    enable(tile, 0);
    // The tile is enabled and has a picture, so the user layout is the only thing left that can
    // refuse the drag.
    tile.setMixLayout(Mix_User2);
    tile.resize(320, 180);
    QSignalSpy refused(&tile, &KyVideoPreview::sigAcceptDrops);
    QSignalSpy state(&tile, &KyVideoPreview::sigDragDropStateChanged);
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(10, 10));
    move(&tile, QPoint(60, 60));
    move(&tile, QPoint(80, 80));
    // Each move is refused on its own, so two moves give two signals, and no drag is prepared.
    QCOMPARE(refused.count(), 2);
    QVERIFY(!refused.first().at(0).toBool());
    QCOMPARE(state.count(), 0);
    QVERIFY(!tile.pendingDrag());
    // Back to an ordinary layout first, so that the third refusal can come only from the automatic
    // mode. The press from above is still held.
    tile.setMixLayout(Mix_22);
    tile.setAutoType(Auto_All); // fully automatic directing refuses as well
    move(&tile, QPoint(90, 90));
    QCOMPARE(refused.count(), 3);
}

// Lifting the finger while the thumbnail is still awaited must cancel the drag and leave nothing
// pending.
void TestKyLivePreview::releaseBeforeThumbnail()
{
    KyVideoPreview tile;
    enable(tile, 4);
    tile.resize(320, 180);
    QSignalSpy state(&tile, &KyVideoPreview::sigDragDropStateChanged);
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(10, 10));
    move(&tile, QPoint(60, 60));
    move(&tile, QPoint(70, 70)); // still no thumbnail: the drag waits
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(70, 70));
    // One signal for the start and one for the end; the second move adds none.
    QCOMPARE(state.count(), 2);
    QVERIFY(!state.last().at(0).toBool());
    QVERIFY(!tile.pendingDrag());
}

void TestKyLivePreview::badges()
{
    KyVideoPreview tile;
    enable(tile, 2);
    tile.resize(400, 225);
    QCOMPARE(tile.width(), 400);
    // Four places give four badges, which split the width into five equal parts: 400 / 5 = 80, so
    // the centres are 80, 160, 240 and 320.
    tile.setEditingLayout(Mix_22);
    QList<int> centres;
    for (const QRect &r : tile.positionBadges())
        centres << r.center().x();
    QCOMPARE(centres, (QList<int>{80, 160, 240, 320}));
    QSignalSpy index(&tile, &KyVideoPreview::sigVideoLayoutIndexClicked);
    // Badges react to the release, and the index they report counts from 0.
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, tile.positionBadges().at(2).center());
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.first().at(0).toInt(), 2);

    // The position badges are switched off before the layer badges are tested on the same tile.
    tile.setEditingLayout(Mix_None);
    tile.setLayerBadgesVisible(true);
    tile.setPortraitVisible(false);
    QSignalSpy layer(&tile, &KyVideoPreview::sigKeyingSourceTypeChanged);
    // All three places are returned even while the figure badge is hidden, so its spot can be
    // tapped to show that it is dead.
    const auto places = tile.layerBadges();
    // The English labels fit their badges, which stay apart and centred.
    QFont font = tile.font();
    font.setPixelSize(20);
    QVERIFY(places[0].width() > QFontMetrics(font).horizontalAdvance("foreground"));
    QVERIFY(places[1].width() >= 60 && places[2].width() >= 60);
    QVERIFY(places[0].right() < places[1].left() && places[1].right() < places[2].left());
    // In a centred row the left gap equals the right one, so first left plus last right is about
    // the tile's width; 22 pixels of difference are allowed.
    QVERIFY(qAbs(places[0].left() + places[2].right() - tile.width()) <= 22);
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, places[2].center()); // hidden figure badge
    QCOMPARE(layer.count(), 0);
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, places[1].center());
    QCOMPARE(layer.count(), 1);
    QCOMPARE(layer.first().at(0).value<VKLayerType>(), VK_Background);
    // A tile of the page's own size: the English row closes up and stays inside the tile.
    tile.resize(336, 189);
    // Waits for the new width, as the badge places are worked out from the tile's size.
    QTRY_COMPARE(tile.width(), 336);
    for (const QRect &badge : tile.layerBadges())
        QVERIFY2(tile.rect().contains(badge), qPrintable(QStringLiteral("%1 %2").arg(badge.left()).arg(badge.right())));
}

void TestKyLivePreview::gridStartsQuietThenReportsRects()
{
    KyVideoPreviewLayout grid;
    QSignalSpy rects(&grid, &KyVideoPreviewLayout::sigVideoRectChanged);
    QSignalSpy size(&grid, &KyVideoPreviewLayout::sigPreviewWidgetSizeChanged);
    QSignalSpy current(&grid, &KyVideoPreviewLayout::sigCurrentSourceTypeChanged);
    // The first tile is selected from the start, and the spy sees no change of selection for it.
    QVERIFY(grid.tile(0)->isSelected());
    QCOMPARE(current.count(), 0);
    grid.resize(700, 600);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Resizing and showing may each report, so the number of signals is left open and only the
    // last one is read.
    QVERIFY(rects.count() >= 1);
    QCOMPARE(rects.last().at(0).value<QList<QRect>>().size(), 6);
    QCOMPARE(size.last().at(0).toSize(), grid.size());
    const QRect first = grid.globalVideoRects().first();
    // A tile's pos() is relative to the grid, so the grid does the mapping to the screen.
    QCOMPARE(first.topLeft(), grid.mapToGlobal(grid.tile(0)->pos()));
}

void TestKyLivePreview::gridSelectionAndLayers()
{
    KyVideoPreviewLayout grid;
    grid.resize(700, 600);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy current(&grid, &KyVideoPreviewLayout::sigCurrentSourceTypeChanged);
    QSignalSpy states(&grid, &KyVideoPreviewLayout::sigSourceStateChanged);
    grid.setSourceState(Src_View3, State_Enabled, true);
    grid.setSourceState(Src_Pvs, State_Enabled, true);
    // Both changes are passed on, although no tile shows Src_Pvs and its list of states is
    // therefore empty.
    QCOMPARE(states.count(), 2);
    QVERIFY(grid.sourceStates(Src_Pvs).isEmpty());
    QTest::mousePress(grid.tile(3), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().at(0).toInt(), 3);
    QVERIFY(grid.tile(3)->isSelected());
    QVERIFY(!grid.tile(0)->isSelected());
    // A press on a tile that is not enabled leaves the selection where it was and sends nothing.
    QTest::mousePress(grid.tile(5), Qt::LeftButton, {}, QPoint(20, 20)); // not enabled
    QCOMPARE(current.count(), 1);
    QVERIFY(grid.tile(3)->isSelected());

    grid.setLayerBadgesVisible(true);
    QSignalSpy layers(&grid, &KyVideoPreviewLayout::sigKeyingSourceTypeChanged);
    KyVideoPreview *tile = grid.tile(2);
    // The tile reports only the layer; the grid adds the source of the tile that was tapped as
    // second argument.
    QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->layerBadges().at(2).center());
    QCOMPARE(layers.count(), 1);
    QCOMPARE(layers.first().at(0).value<VKLayerType>(), VK_Figure);
    QCOMPARE(layers.first().at(1).value<SourceType>(), Src_View2);
}

void TestKyLivePreview::gridLayoutSources()
{
    KyVideoPreviewLayout grid;
    grid.resize(700, 600);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setEditingLayout(Mix_11);
    KyVideoPreview *tile = grid.tile(4);
    QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->positionBadges().at(1).center());
    // With no sources set there is no place to fill, so the tap changes nothing.
    QVERIFY(grid.layoutSources().isEmpty());
    grid.setLayoutSources({Src_View0, Src_View1});
    QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->positionBadges().at(1).center());
    // The second place takes the tapped tile's source: {0, 1} becomes {0, 4}, and the first place
    // is left alone.
    QCOMPARE(grid.layoutSources(), (Sources{Src_View0, Src_View4}));
    QCOMPARE(grid.editingLayout(), int(Mix_11));
}

void TestKyLivePreview::layoutCells()
{
    QCOMPARE(KyLayoutButton::cells(Mix_22, 180, 100).size(), 4);
    // Four quarters of 180 by 100, in rows, so the last one starts at (90, 50).
    QCOMPARE(KyLayoutButton::cells(Mix_22, 180, 100).at(3), QRectF(90, 50, 90, 50));
    // The large cell takes two thirds of the width, 120 of 180, at full height.
    QCOMPARE(KyLayoutButton::cells(Mix_12, 180, 100).at(0), QRectF(0, 0, 120, 100));
    // Given by its corners: the small cell is 82 by 38 and touches the bottom right corner.
    QCOMPARE(KyLayoutButton::cells(Mix_10, 180, 100).at(1), QRectF(QPointF(98, 62), QPointF(180, 100)));
    // A user layout has no fixed cells to draw.
    QVERIFY(KyLayoutButton::cells(Mix_User1, 180, 100).isEmpty());
}

void TestKyLivePreview::screenshots()
{
    // The names are set through the class, before any button exists. One is too long on purpose,
    // to show how a button copes with it.
    KyLayoutButton::setChannelNames({{Src_View0, QStringLiteral("Tr.Closeup")},
        {Src_View1, QStringLiteral("Tr Panorama with a long name")}, {Src_View4, QStringLiteral("Computer")}});
    for (const QString &lang : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        KyTest::useLanguage(lang);
        // Over the player's container, as the page lays it: a tile with a picture is a hole.
        QWidget container;
        container.setObjectName(QStringLiteral("pContainerWidget"));
        container.setStyleSheet(Theme::sheet(u"#pContainerWidget{background:@Panel;}"));
        container.resize(700, 640);
        KyVideoPreviewLayout grid(&container);
        grid.resize(container.size());
        for (int i = 0; i < 6; ++i)
            grid.setChannelName(SourceType(i), QStringLiteral("Channel %1").arg(i + 1));
        // Leaves three kinds of tile: 0 to 2 enabled with a picture, 3 and 4 enabled without one,
        // and 5 disabled.
        for (int i = 0; i < 5; ++i)
            grid.setSourceState(SourceType(i), State_Enabled, true);
        for (int i = 0; i < 3; ++i)
            grid.setSourceState(SourceType(i), State_Ok, true);
        grid.setSourceState(Src_View1, State_ExtInfo, true);
        SourceDeviceInfo info;
        info.power = 15;
        info.signal = 2;
        grid.setSourceDeviceInfo(Src_View1, info);
        grid.setTrackedSources({Src_View0});
        grid.setEditingLayout(Mix_12);
        // The order is that of the places, not of the source numbers, so the badges show something
        // other than 1, 2, 3.
        grid.setLayoutSources({Src_View0, Src_View2, Src_View1});
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        KyTest::screenshot(&container, QStringLiteral("live_preview_grid_%1").arg(lang));

        QWidget row;
        row.setStyleSheet(QStringLiteral("background:#242424;"));
        auto *layout = new QHBoxLayout(&row);
        const MixLayout plans[] = {Mix_1, Mix_11, Mix_12, Mix_22, Mix_10, Mix_13};
        for (MixLayout plan : plans) {
            auto *b = new KyLayoutButton;
            b->setFixedSize(180, 100);
            b->setLayout(plan);
            // One button uses the other label mode and one is checked, so a single shot covers
            // these variants.
            b->setLabelMode(plan == Mix_11 ? 2 : 1);
            b->setSources({Src_View0, Src_View1});
            b->setChecked(plan == Mix_12);
            // The button has no parent until here. Adding it to the layout makes it a child of
            // row, which deletes it at the end of the round.
            layout->addWidget(b);
        }
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        KyTest::screenshot(&row, QStringLiteral("live_layout_buttons_%1").arg(lang));
    }
}

// The test class is declared in this .cpp, so its moc output must be included after it.
QTEST_MAIN(TestKyLivePreview)
#include "tst_kylivepreview.moc"
