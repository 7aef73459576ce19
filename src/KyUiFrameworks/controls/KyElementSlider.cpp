/*
 * Maps mouse positions to slider values in place of the base class's own handling. A press on the
 * handle or groove starts a drag, moves follow it and the release ends it; the pressed flag gates
 * the moves as well as the values a caller feeds in.
 */
#include "controls/KyElementSlider.h"

#include <QMouseEvent>

KyElementSlider::KyElementSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) { }

void KyElementSlider::setValueUnlessPressed(int value)
{
    if (!m_pressed)
        setValue(value);
}

void KyElementSlider::setFromX(int x)
{
    if (width() <= 0)
        return;
    // Truncates: range 0 to 200, width 400 and x = 101 give 50.
    const int v = int(minimum() + double(maximum() - minimum()) * x / width());
    setValue(qMax(v, minimum()));
}

void KyElementSlider::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT sigSPressed();
    const int w = width();
    const int h = height();
    QRect handle;
    if (maximum() != 0) {
        const double hx = double(value()) / maximum() * w;
        // The grab area reaches 5 pixels past the handle on both sides.
        const int left = qMax(int(hx - h * 0.5), 0) - 5;
        handle = QRect(left, 0, h + 10, h);
    }
    QRect groove(0, 0, w, int(h * 0.5));
    groove.moveCenter(rect().center());
    if (!handle.contains(event->pos()) && !groove.contains(event->pos()))
        return;
    m_pressed = true;
    setFromX(event->pos().x());
}

void KyElementSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    setFromX(event->pos().x());
    Q_EMIT sigSMoveValueChange(value());
}

void KyElementSlider::mouseReleaseEvent(QMouseEvent *)
{
    Q_EMIT sigSReleased();
    Q_EMIT sigSReleaseValueChange(value());
    // Cleared after the signals, so a value fed in by a directly connected slot is still ignored.
    m_pressed = false;
}
