#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// Which borders of a frameless window a point lies on, and what a drag of them does: the
// geometry that every frameless helper shares.
struct KyFrameEdges
{
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;

    bool any() const { return left || right || top || bottom; }

    // Borders are `border` pixels wide, counted inside the frame (both ends included).
    static KyFrameEdges at(const QPoint &point, const QRect &frame, int border);

    // The frame after dragging these borders to `point`; a corner takes precedence over its
    // sides. A side that would make the frame smaller than `minimum` stays where it was, and
    // a drag past the opposite side changes nothing.
    QRect resized(const QRect &frame, const QPoint &point, const QSize &minimum) const;

    // Qt::ArrowCursor off every border.
    Qt::CursorShape cursor() const;
};
