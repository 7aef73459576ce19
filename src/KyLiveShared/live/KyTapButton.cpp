#include "live/KyTapButton.h"

#include <QPointer>

namespace {

// Runs a handler with the widget's immediate repaints off; turning updates back on asks
// for the ordinary deferred repaint of the whole button.
template<typename Handler> void deferringRepaints(QWidget *widget, Handler handler)
{
    if (!widget->updatesEnabled()) {
        handler();
        return;
    }
    QPointer<QWidget> guard(widget);
    widget->setUpdatesEnabled(false);
    handler();
    if (guard)
        guard->setUpdatesEnabled(true);
}

} // namespace

void KyTapButton::mousePressEvent(QMouseEvent *event)
{
    deferringRepaints(this, [this, event] { QPushButton::mousePressEvent(event); });
}

void KyTapButton::mouseReleaseEvent(QMouseEvent *event)
{
    deferringRepaints(this, [this, event] { QPushButton::mouseReleaseEvent(event); });
}
