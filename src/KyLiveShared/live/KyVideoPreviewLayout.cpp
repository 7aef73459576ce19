/*
 * Builds the grid of tiles and acts as the hub between them and the outside: setters pass a value
 * to one tile or to all of them, and a tile's signal is either forwarded or first applied to its
 * siblings. Tile i is given source type i, so a source type doubles as an index into m_tiles.
 * Geometry takes its own path: a moved or resized tile, a resize of this widget or a new right
 * margin rebuilds m_frame, which paintEvent then fills around the tiles. The first two also
 * announce the tiles' screen rectangles.
 */
#include "live/KyVideoPreviewLayout.h"

#include "scaling/KyScaling.h"

#include "live/KyVideoPreview.h"
#include "theme/KyTheme.h"

#include <QGridLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedLayout>
#include <QTimer>

using namespace KyCoreIPCDef;

KyVideoPreviewLayout::KyVideoPreviewLayout(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(11, 10, 11, 10);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    // Tiles fill the grid from left to right and then downwards: tile 5 lands in row 5 / 2 = 2,
    // column 5 % 2 = 1. The number must stay equal to the source type, because the per-source
    // setters look a tile up with m_tiles.value(type).
    for (int i = 0; i < tileCount; ++i) {
        auto *tile = new KyVideoPreview(this);
        tile->setObjectName(QStringLiteral("preview%1").arg(i));
        tile->setSourceType(i);
        auto *stack = new QStackedLayout;
        stack->setStackingMode(QStackedLayout::StackAll);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(tile);
        grid->addLayout(stack, i / 2, i % 2);
        m_tiles << tile;
        // A tile keeps its 16:9 shape after the grid's own resize; the player follows it.
        tile->installEventFilter(this);

        connect(tile, &KyVideoPreview::sigVideoDoubleClicked, this, &KyVideoPreviewLayout::sigVideoDoubleClicked);
        connect(tile, &KyVideoPreview::sigGetThumbal, this, &KyVideoPreviewLayout::sigGetThumbal);
        connect(tile, &KyVideoPreview::sigAcceptDrops, this, &KyVideoPreviewLayout::sigAcceptDrops);
        connect(tile, &KyVideoPreview::sigDragDropStateChanged, this, &KyVideoPreviewLayout::sigDragDropStateChanged);
        // The tile itself is compared, not its type, so exactly one tile ends up selected. The
        // selection is updated before the signal goes out, so a listener already finds the new
        // state in the tiles.
        connect(tile, &KyVideoPreview::sigCurrentSourceTypeChanged, this, [this, tile](int type) {
            for (KyVideoPreview *t : m_tiles)
                t->setSelected(t == tile);
            Q_EMIT sigCurrentSourceTypeChanged(type);
        });
        connect(tile, &KyVideoPreview::sigVideoLayoutIndexClicked, this, [this](int index, SourceType type) {
            // An index outside the list leaves it unchanged: with two entries, index 1 replaces
            // the second and index 2 does nothing. The list is sent to the tiles in both cases,
            // which keeps them all on the same assignment.
            if (!m_layoutSources.isEmpty() && index >= 0 && index < m_layoutSources.size())
                m_layoutSources[index] = type;
            forAll([this](KyVideoPreview *t) { t->setLayoutSources(m_layoutSources); });
        });
        // A layer picked on one tile must show on all six, so it goes through the public setters
        // before it is reported. Prospect stands for the foreground layer here and portrait for
        // the figure layer; another layer value is only forwarded.
        connect(tile, &KyVideoPreview::sigKeyingSourceTypeChanged, this, [this](VKLayerType layer, SourceType type) {
            if (layer == VK_Background)
                setBackgroundSource(type);
            else if (layer == VK_Foreground)
                setProspectSource(type);
            else if (layer == VK_Figure)
                setPortraitSource(type);
            Q_EMIT sigKeyingSourceTypeChanged(layer, type);
        });
    }
    m_tiles.first()->setSelected(true);
}

// Selects by type and emits nothing, unlike a selection made on a tile, so a caller can apply an
// outside change without hearing it back. A type that no tile has clears the selection.
void KyVideoPreviewLayout::setCurrentSourceType(SourceType type)
{
    forAll([type](KyVideoPreview *t) { t->setSelected(t->sourceType() == type); });
}

void KyVideoPreviewLayout::setChannelName(SourceType type, const QString &name)
{
    // value() gives null for a type outside the list, so such a call is ignored. The tile's name
    // setter only stores the text, hence the explicit update().
    if (KyVideoPreview *t = m_tiles.value(type))
        t->setChannelName(name), t->update();
}

void KyVideoPreviewLayout::setSourceDeviceInfo(SourceType type, const SourceDeviceInfo &info)
{
    if (KyVideoPreview *t = m_tiles.value(type))
        t->setDeviceInfo(type, info);
}

void KyVideoPreviewLayout::setSourceState(SourceType type, SourceState state, bool on)
{
    if (KyVideoPreview *t = m_tiles.value(type))
        t->setSourceState(type, state, on);
    // Emitted even if no tile has this type, and without comparing the old state, so listeners can
    // receive the same state twice.
    Q_EMIT sigSourceStateChanged(type, state, on);
}

QList<bool> KyVideoPreviewLayout::sourceStates(SourceType type) const
{
    KyVideoPreview *t = m_tiles.value(type);
    return t ? t->sourceStates(type) : QList<bool>{};
}

void KyVideoPreviewLayout::setTrackedSources(const QList<SourceType> &sources)
{
    forAll([&](KyVideoPreview *t) { t->setTrackedSources(sources); });
}

void KyVideoPreviewLayout::setAutoType(int mode)
{
    forAll([mode](KyVideoPreview *t) { t->setAutoType(mode); });
}

void KyVideoPreviewLayout::setMixLayout(MixLayout layout)
{
    forAll([layout](KyVideoPreview *t) { t->setMixLayout(layout); });
}

void KyVideoPreviewLayout::setEditingLayout(MixLayout layout)
{
    forAll([layout](KyVideoPreview *t) { t->setEditingLayout(layout); });
}

int KyVideoPreviewLayout::editingLayout() const
{
    // Any tile could answer, since setEditingLayout gives all of them the same value.
    return m_tiles.first()->editingLayout();
}

void KyVideoPreviewLayout::setLayoutSources(const QList<SourceType> &sources)
{
    // The copy kept here is the one that a click on a position badge edits and sends out again, so
    // it has to be replaced together with the tiles' lists.
    m_layoutSources = sources;
    forAll([&](KyVideoPreview *t) { t->setLayoutSources(sources); });
}

void KyVideoPreviewLayout::setBackgroundSource(SourceType type)
{
    forAll([type](KyVideoPreview *t) { t->setBackgroundSource(type); });
}

void KyVideoPreviewLayout::setProspectSource(SourceType type)
{
    forAll([type](KyVideoPreview *t) { t->setProspectSource(type); });
}

void KyVideoPreviewLayout::setPortraitSource(SourceType type)
{
    forAll([type](KyVideoPreview *t) { t->setPortraitSource(type); });
}

void KyVideoPreviewLayout::setProspectVisible(bool visible)
{
    forAll([visible](KyVideoPreview *t) { t->setProspectVisible(visible); });
}

void KyVideoPreviewLayout::setPortraitVisible(bool visible)
{
    forAll([visible](KyVideoPreview *t) { t->setPortraitVisible(visible); });
}

void KyVideoPreviewLayout::setLayerBadgesVisible(bool visible)
{
    forAll([visible](KyVideoPreview *t) {
        t->setLayerBadgesVisible(visible);
        t->update();
    });
}

void KyVideoPreviewLayout::setThumbal(SourceType type, const QImage &image)
{
    forAll([&](KyVideoPreview *t) { t->setThumbal(type, image); });
}

// The rectangles come in tile order, so the entry at position i belongs to source type i.
QList<QRect> KyVideoPreviewLayout::globalVideoRects() const
{
    QList<QRect> rects;
    for (KyVideoPreview *t : m_tiles)
        rects << QRect(t->mapToGlobal(QPoint(0, 0)), t->mapToGlobal(QPoint(t->width(), t->height())));
    return rects;
}

bool KyVideoPreviewLayout::eventFilter(QObject *watched, QEvent *event)
{
    // The cast pointer is only compared with the list, never used as a tile before it is found
    // there. Moves count as well as resizes, because either one changes the screen position or the
    // holes in the frame. The event is not consumed, so the tile still handles it.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move)
        && m_tiles.contains(static_cast<KyVideoPreview *>(watched))) {
        // The frame fills whatever the tiles leave, also after a change of the margins.
        updateFrame();
        Q_EMIT sigVideoRectChanged(globalVideoRects());
    }
    return QWidget::eventFilter(watched, event);
}

// Recomputes all four margins from their base values, so repeated calls do not add up and zero or
// a negative px restores the normal layout.
void KyVideoPreviewLayout::setExtraRightMargin(int px)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    const int side = KyScaling::scaleValue(11), edge = KyScaling::scaleValue(10);
    QMargins margins(side, edge, side + qMax(0, px), edge);
    // The tiles keep their 16:9 shape: narrower columns make them lower too, centred.
    const int columns = 2, rows = (tileCount + 1) / columns;
    const int column
        = (width() - margins.left() - margins.right() - grid->horizontalSpacing() * (columns - 1)) / columns;
    // Height left over once three rows of 16:9 tiles are placed. At scale 1, a 500 x 600 widget
    // with px = 40 has columns of (500 - 11 - 51 - 12) / 2 = 213 and tiles 213 * 9 / 16 = 119
    // high, so 600 - 20 - 20 - 357 = 203 is spare. The top margin becomes 10 + 101 = 111 and the
    // bottom 10 + 102 = 112; taking the bottom as the remainder keeps the odd pixel.
    const int spare = height() - 2 * edge - grid->verticalSpacing() * (rows - 1) - rows * (column * 9 / 16);
    if (px > 0 && spare > 0) {
        margins.setTop(edge + spare / 2);
        margins.setBottom(edge + spare - spare / 2);
    }
    if (margins == grid->contentsMargins())
        return;
    grid->setContentsMargins(margins);
    // Placed now, also while hidden: the player must never be given the tiles' old places.
    grid->activate();
    // Qt holds back move and resize events of hidden widgets until they are shown, so the event
    // filter cannot be relied on to rebuild the frame here.
    updateFrame();
}

// Caches the rounded panel minus the tile rectangles, so that the path subtraction runs on
// geometry changes and not on every paint.
void KyVideoPreviewLayout::updateFrame()
{
    const double s = Theme::scale();
    QPainterPath outer;
    outer.addRoundedRect(QRectF(rect()), 4 * s, 4 * s);
    QPainterPath holes;
    for (KyVideoPreview *t : m_tiles)
        holes.addRect(t->geometry());
    m_frame = outer.subtracted(holes);
    update();
}

void KyVideoPreviewLayout::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The outline follows this widget's own size, so it needs rebuilding even when no tile moved.
    updateFrame();
    Q_EMIT sigVideoRectChanged(globalVideoRects());
    Q_EMIT sigPreviewWidgetSizeChanged(size());
}

void KyVideoPreviewLayout::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = Theme::scale();
    for (KyVideoPreview *t : m_tiles) {
        // A shade at the top of each tile that fades out downwards. It belongs to the parent, so
        // it is painted beneath whatever the tile draws.
        const QRect band(t->geometry().topLeft(), QSize(t->width(), int(76 * s)));
        QLinearGradient gradient(band.topLeft(), band.bottomLeft());
        gradient.setColorAt(0, Theme::color(Theme::Color::TileShade));
        gradient.setColorAt(1, Qt::transparent);
        painter.fillRect(band, gradient);
    }
    // Filled last, so that where a band is taller than its tile the panel colour goes over the
    // part that spills out. The holes leave the rest of each tile unpainted.
    painter.fillPath(m_frame, Theme::color(Theme::Color::Panel));
}
