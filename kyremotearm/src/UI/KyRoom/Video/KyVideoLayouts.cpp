/*
 * Does the arithmetic of the video area and keeps no state. The rectangles from compute are
 * relative to the area's own corner; placement later adds the area's global position and the pixel
 * ratio to one of them.
 */
#include "Video/KyVideoLayouts.h"

namespace KyVideoLayouts {

Layout compute(int order, int w, int h)
{
    Layout layout;
    switch (order) {
    case 1:
        layout.tiles = 1;
        layout.rects = {QRect(0, 0, w, h)};
        break;
    case 2:
        layout.tiles = 2;
        layout.rects = {QRect(0, h / 4, w / 2, h / 2), QRect(w / 2, h / 4, w / 2, h / 2)};
        break;
    case 3:
        layout.rects = {QRect(0, 0, w / 2, h / 2), QRect(w / 2, 0, w / 2, h / 2), QRect(0, h / 2, w / 2, h / 2),
            QRect(w / 2, h / 2, w / 2, h / 2)};
        break;
    case 4: {
        // For 1920 by 1080 the large tile is 1280 by 720 at (0, 180), and three of 640 by 360
        // stand at x 1280.
        const int big = (2 * w) / 3;
        layout.rects = {QRect(0, h / 6, big, (2 * h) / 3), QRect(big, 0, w / 3, h / 3), QRect(big, h / 3, w / 3, h / 3),
            QRect(big, (2 * h) / 3, w / 3, h / 3)};
        break;
    }
    case 5: {
        // A column of four 16:9 tiles on the right; the rest, at 16:9, holds the shared content.
        const int q = h / 4;
        // For 1920 by 1080, q is 270, t is 480 and m is 810, so the shared content gets 1440 by
        // 810 at (0, 135).
        const int t = (16 * q) / 9;
        const int m = (9 * (w - t)) / 16;
        layout.second = QRect(0, (h - m) / 2, w - t, m);
        for (int k = 0; k < 4; ++k)
            layout.rects.append(QRect(w - t, k * q, t, q));
        break;
    }
    default:
        break;
    }
    return layout;
}

QSize fitSixteenNine(const QSize &size)
{
    // A 1000 by 1000 space gives 1000 by 562.
    return QSize(16, 9).scaled(size, Qt::KeepAspectRatio);
}

QVariantMap placement(
    const QPoint &areaGlobal, const QSize &area, const QRect &rect, qreal ratio, int index, const QVariant &id)
{
    // With ratio 2, an area 1280 wide has scaleX 3840 / 2560 = 1.5; at global x 100, a tile at 640
    // gets x 1480.
    const double r = ratio;
    // An area not laid out yet has no scale; infinity has no JSON form.
    const double scaleX = area.width() > 0 ? 3840.0 / (area.width() * r) : 0.0;
    const double scaleY = area.height() > 0 ? 2160.0 / (area.height() * r) : 0.0;
    return {
        {QStringLiteral("scaleX"), scaleX},
        {QStringLiteral("scaleY"), scaleY},
        {QStringLiteral("offsetX"), areaGlobal.x() * r},
        {QStringLiteral("offsetY"), areaGlobal.y() * r},
        {QStringLiteral("x"), (areaGlobal.x() + rect.x()) * r},
        {QStringLiteral("y"), (areaGlobal.y() + rect.y()) * r},
        {QStringLiteral("w"), rect.width() * r},
        {QStringLiteral("h"), rect.height() * r},
        {QStringLiteral("index"), index},
        {QStringLiteral("id"), id},
    };
}

} // namespace KyVideoLayouts
