/*
 * The layer covers its parent and takes as its widget mask a rectangle with holes cut out, so
 * presses in a hole reach whatever lies beneath.
 */
#include "overlays/KyMaskLayer.h"

#include <QPainterPath>
#include <QRegion>

KyMaskLayer::KyMaskLayer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KyMaskLayer"));
    // Starts out letting presses through; showMask() leaves this alone, and KyOverlayHost sets it
    // on each use.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void KyMaskLayer::showMask(const QList<QWidget *> &widgets)
{
    // Geometry and holes are computed afresh here and stay as they are until the next call.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    QPainterPath path;
    path.addRect(rect());
    for (QWidget *widget : widgets) {
        if (!widget)
            continue;
        // Holes in layer coordinates: the program may run as a window away from (0,0).
        const QPoint topLeft = mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)));
        QPainterPath hole;
        hole.addRect(QRect(topLeft, widget->size()));
        path = path.subtracted(hole);
    }
    setMask(QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill));
    show();
    raise();
}
