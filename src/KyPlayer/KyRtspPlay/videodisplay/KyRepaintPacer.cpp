#include "KyRtspPlay/videodisplay/KyRepaintPacer.h"

#include <QWidget>

namespace {
// The programme counts as stalled when it has not shown a picture for this long.
constexpr auto leadStall = std::chrono::milliseconds(100);
} // namespace

KyRepaintPacer *KyRepaintPacer::instance()
{
    static KyRepaintPacer pacer;
    return &pacer;
}

void KyRepaintPacer::add(QWidget *widget)
{
    std::lock_guard lock(mutex);
    widgets.insert(widget);
}

void KyRepaintPacer::remove(QWidget *widget)
{
    std::lock_guard lock(mutex);
    widgets.remove(widget);
    dirty.remove(widget);
    if (lead == widget)
        lead = nullptr;
}

void KyRepaintPacer::setLead(QWidget *widget)
{
    std::lock_guard lock(mutex);
    lead = widget;
}

void KyRepaintPacer::frameArrived(QWidget *widget)
{
    mark(widget, false);
}

void KyRepaintPacer::frameHeld(QWidget *widget)
{
    mark(widget, true);
}

void KyRepaintPacer::mark(QWidget *widget, bool holds)
{
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex);
    // A tile whose last picture is still unshown would lose it to this one, unless it holds
    // it: it may not wait for the programme.
    const bool losing = !holds && dirty.contains(widget);
    dirty.insert(widget);
    bool flushNow = true;
    if (widget == lead)
        lastLeadFrame = now;
    else if (lead && now - lastLeadFrame < leadStall && !losing)
        flushNow = false;
    if (flushNow && !flushQueued) {
        flushQueued = true;
        QMetaObject::invokeMethod(this, &KyRepaintPacer::flush, Qt::QueuedConnection);
    }
}

void KyRepaintPacer::flush()
{
    QSet<QWidget *> pending;
    {
        std::lock_guard lock(mutex);
        flushQueued = false;
        pending.swap(dirty);
        for (auto it = pending.begin(); it != pending.end();) {
            if (!widgets.contains(*it))
                it = pending.erase(it);
            else
                ++it;
        }
    }
    ++flushCount;
    for (QWidget *widget : pending) {
        if (widget->isVisible())
            widget->update();
    }
}
