#pragma once

#include "core/KyCoreHttp.h"
#include "core/KyCoreNames.h"

#include <QRectF>
#include <QSize>
#include <QVariant>

// What the canvas code of the mirror shares: the two canvases, clips and item keys.
namespace KyCoreCanvas {

inline QSize live()
{
    return QSize(KyCoreHttp::canvasWidth, KyCoreHttp::canvasHeight);
}

inline QSize keying()
{
    return QSize(KyCoreHttp::keyingCanvasWidth, KyCoreHttp::keyingCanvasHeight);
}

// A clip is a part of the picture; one without area (a stored object without edges) means
// no clip.
inline QRectF usableClip(const QRectF &clip)
{
    const QRectF part = clip.normalized().intersected(QRectF(0, 0, 1, 1));
    return part.width() > 1e-4 && part.height() > 1e-4 ? part : QRectF(0, 0, 1, 1);
}

inline QRect clipped(const QRect &r, const QRectF &clip)
{
    return QRect(int(r.left() + clip.left() * r.width()), int(r.top() + clip.top() * r.height()),
        int(clip.width() * r.width()), int(clip.height() * r.height()));
}

// An item names its logo or caption by number (hit test) or by word (movable list).
inline int itemIndex(const KyCoreIPCDef::MixItem &item, KyCoreNames::Table table)
{
    if (item.data.type() == QVariant::String)
        return KyCoreNames::value(table, item.data.toString());
    return item.data.toInt();
}

} // namespace KyCoreCanvas
