/*
 * Maps the mouse position along the slider's axis straight to a value. Press, move and release
 * share one path, and the base class's handlers aren't called.
 */
#include "controls/KyPageVKSlider.h"

#include <QMouseEvent>

KyPageVKSlider::KyPageVKSlider(QWidget *parent) : QSlider(parent) { }

KyPageVKSlider::KyPageVKSlider(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent) { }

void KyPageVKSlider::mousePressEvent(QMouseEvent *event)
{
    jumpTo(event->pos().x(), event->pos().y());
}

void KyPageVKSlider::mouseMoveEvent(QMouseEvent *event)
{
    jumpTo(event->pos().x(), event->pos().y());
}

void KyPageVKSlider::mouseReleaseEvent(QMouseEvent *event)
{
    jumpTo(event->pos().x(), event->pos().y());
}

void KyPageVKSlider::jumpTo(int x, int y)
{
    int value = 0;
    // Rounds to the nearest value: width 200, maximum 10 and x = 50 give 3. Vertical sliders
    // measure from the bottom, so y = 0 gives the maximum.
    if (width() > 0 && orientation() == Qt::Horizontal)
        value = int(double(x) / width() * maximum() + 0.5);
    else if (height() > 0 && orientation() == Qt::Vertical)
        value = int(double(height() - y) / height() * maximum() + 0.5);
    setValue(value);
    // Listeners get the value the slider shows: a drag past an end stays at that end.
    Q_EMIT sliderChanged(this->value());
}
