#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// SVG pictures rendered once per size and device-pixel ratio, then served from a cache.
namespace KySvg {

QPixmap pixmap(const QString &resource, const QSize &size, qreal devicePixelRatio = 1.0);

} // namespace KySvg
