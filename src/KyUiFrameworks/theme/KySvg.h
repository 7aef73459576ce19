#pragma once

#include <QPixmap>
#include <QRectF>

class QPainter;
#include <QSize>
#include <QString>

// SVG pictures rendered once per size and device-pixel ratio, then served from a cache.
namespace KySvg {

QPixmap pixmap(const QString &resource, const QSize &size, qreal devicePixelRatio = 1.0);

// Draws the picture into a rectangle through one renderer per resource for the whole
// process; no widget owns it, so it outlives every instance that paints with it.
void render(QPainter &painter, const QString &resource, const QRectF &target);

} // namespace KySvg
