#pragma once

#include <QList>
#include <QRect>
#include <QVariantMap>

// The five tile layouts of the room and the mapping of a tile onto the appliance's output.
namespace KyVideoLayouts {

struct Layout
{
    int tiles = 4;      // tiles the layout shows: 1, 2 or 4
    QList<QRect> rects; // in tile order, inside an area of the given size
    QRect second;       // main picture of layout 5 (null for the others)
};

// Order 1 one picture, 2 two side by side, 3 a grid of four, 4 one large and three small,
// 5 the second stream with a column of four. Any other order gives no rectangles.
Layout compute(int order, int width, int height);

// The largest 16:9 size inside `size`.
QSize fitSixteenNine(const QSize &size);

// One entry of the placement list (command 208): the area's global top-left and size, the
// rectangle inside it (both in logical pixels) and the device-pixel ratio; nothing rounded.
QVariantMap placement(
    const QPoint &areaGlobal, const QSize &area, const QRect &rect, qreal ratio, int index, const QVariant &id);

} // namespace KyVideoLayouts
