/*
 * Finds which borders of a frame a point touches, then turns that result into a resized frame or a
 * cursor shape. Both uses test corners before single sides, since a corner sets two flags at once.
 */
#include "controls/KyFrameEdges.h"

KyFrameEdges KyFrameEdges::at(const QPoint &p, const QRect &f, int border)
{
    KyFrameEdges e;
    // For a frame at x = 0, 100 wide, with border 5, left covers 0 to 5 and right 95 to 100.
    e.left = f.x() <= p.x() && p.x() <= f.x() + border;
    e.right = f.x() + f.width() - border <= p.x() && p.x() <= f.x() + f.width();
    e.top = f.y() <= p.y() && p.y() <= f.y() + border;
    e.bottom = f.y() + f.height() - border <= p.y() && p.y() <= f.y() + f.height();
    return e;
}

QRect KyFrameEdges::resized(const QRect &frame, const QPoint &p, const QSize &minimum) const
{
    int x0 = frame.left();
    int y0 = frame.top();
    int x1 = frame.right();
    int y1 = frame.bottom();
    if (top && left) {
        x0 = p.x();
        y0 = p.y();
    } else if (bottom && left) {
        x0 = p.x();
        y1 = p.y();
    } else if (top && right) {
        x1 = p.x();
        y0 = p.y();
    } else if (bottom && right) {
        x1 = p.x();
        y1 = p.y();
    } else if (left) {
        x0 = p.x();
    } else if (right) {
        x1 = p.x();
    } else if (top) {
        y0 = p.y();
    } else if (bottom) {
        y1 = p.y();
    }
    QRect rect(QPoint(x0, y0), QPoint(x1, y1));
    // Invalid once a side has crossed its opposite, such as left at 120 with right at 99.
    if (!rect.isValid())
        return frame;
    // An unchanged x0 means the right side was dragged, so that one goes back. With a frame from 0
    // to 99 and a minimum of 50, dragging right to 30 gives width 31 and right returns to 99
    // rather than stopping at 49.
    if (rect.width() < minimum.width()) {
        if (x0 == frame.left())
            rect.setRight(frame.right());
        else
            rect.setLeft(frame.left());
    }
    if (rect.height() < minimum.height()) {
        if (y0 == frame.top())
            rect.setBottom(frame.bottom());
        else
            rect.setTop(frame.top());
    }
    return rect;
}

Qt::CursorShape KyFrameEdges::cursor() const
{
    if ((top && left) || (bottom && right))
        return Qt::SizeFDiagCursor;
    if ((top && right) || (bottom && left))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    if (top || bottom)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}
