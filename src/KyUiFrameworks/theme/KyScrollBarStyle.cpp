/*
 * Reduces scroll bars to a rounded handle and passes other controls on to the base style. Qt asks
 * pixelMetric for the thickness and the smallest handle, and subControlRect for the place of each
 * part. drawComplexControl takes the handle from subControlRect too, so the painted handle is the
 * one the mouse can grab.
 */
#include "theme/KyScrollBarStyle.h"

#include "theme/KyTheme.h"

#include <QPainter>
#include <QStyleOptionSlider>

int KyScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return Extent;
    case PM_ScrollBarSliderMin:
        return MinimumHandle;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect KyScrollBarStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex *option, SubControl sub, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    // The whole bar is the handle's way: no arrow buttons at its ends.
    const QRect r = bar->rect;
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int length = horizontal ? r.width() : r.height();
    // With nothing to scroll, the handle fills the whole bar.
    int handle = length;
    if (bar->maximum != bar->minimum) {
        // Computed in 64 bits, since the difference of two ints, or page step times length, can
        // overflow an int.
        const qint64 range = qint64(bar->maximum) - bar->minimum;
        // On a bar 400 long with a page step of 100, a range of 300 gives a handle of 100; a range
        // of 700 gives 50, which is raised to 60.
        handle = int(qint64(bar->pageStep) * length / (range + bar->pageStep));
        if (handle < MinimumHandle || range > INT_MAX / 2)
            handle = MinimumHandle;
        // A bar shorter than the smallest handle gets a handle of its own length, so length -
        // handle below does not go negative.
        handle = qMin(handle, length);
    }
    const int start
        = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - handle, bar->upsideDown);
    // Turns a stretch along the bar into a rectangle. visualRect mirrors it for right-to-left
    // layouts; a vertical part spans the full width and so stays where it is.
    auto along = [&](int from, int size) {
        const QRect part
            = horizontal ? QRect(r.x() + from, r.y(), size, r.height()) : QRect(r.x(), r.y() + from, r.width(), size);
        return visualRect(bar->direction, r, part);
    };
    switch (sub) {
    case SC_ScrollBarGroove:
        return r;
    case SC_ScrollBarSlider:
        return along(start, handle);
    // The three parts meet without gaps: on a bar 400 long with a handle of 60 starting at 100,
    // they cover 0 to 100, 100 to 160 and 160 to 400.
    case SC_ScrollBarSubPage:
        return along(0, start);
    case SC_ScrollBarAddPage:
        return along(start + handle, length - start - handle);
    default:
        // The arrow buttons, and the first and last positions, take no room.
        return {};
    }
}

void KyScrollBarStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    if (handle.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::color(Theme::Color::BarOff));
    painter->drawRoundedRect(handle, Theme::Radius, Theme::Radius);
    painter->restore();
}

void KyScrollBarStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // The corner between two bars stays clear, as the bars' track does.
    if (element == PE_PanelScrollAreaCorner)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
