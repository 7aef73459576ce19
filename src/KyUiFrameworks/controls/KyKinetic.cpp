#include "controls/KyKinetic.h"

#include <QAbstractScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace KyKinetic {

void enable(QAbstractScrollArea *area)
{
    // One scroller gesture an object: touch on the area, which sees its children's touches,
    // and the mouse on the viewport.
    QScroller::grabGesture(area, QScroller::TouchGesture);
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    for (QObject *target : {static_cast<QObject *>(area), static_cast<QObject *>(area->viewport())}) {
        QScroller *scroller = QScroller::scroller(target);
        QScrollerProperties props = scroller->scrollerProperties();
        // A form stops at its ends instead of bouncing past them.
        props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
        props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
        scroller->setScrollerProperties(props);
    }
}

} // namespace KyKinetic
