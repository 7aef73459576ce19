/*
 * Gives a scroll area drag scrolling and a slim vertical bar.
 */
#include "video/KyThinScroll.h"

#include "theme/KyTheme.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QScroller>

namespace KyThinScroll {

void apply(QAbstractScrollArea *area)
{
    // The gesture goes on the viewport, the child that receives the mouse over the content.
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Equal minimum and maximum heights hold the handle at 62 px however long the content is.
    area->verticalScrollBar()->setStyleSheet(
        Theme::sheet(u"QScrollBar:vertical{width:4px;background:@Field;border:none;margin:0px;}"
                     "QScrollBar::handle:vertical{min-height:62px;max-height:62px;border-radius:2px;"
                     "background:@ScrollHandleThin;}"
                     "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;background:none;}"
                     "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"));
}

} // namespace KyThinScroll
