/*
 * Lays a fade over a horizontally scrolling area to show that content continues past an edge. The
 * scroll bar's value and range decide which side fades, and a resize decides whether the layer
 * shows at all. The layer only stores two flags and repaints when they are set.
 */
#include "controls/KyMaskScrollArea.h"
#include "theme/KyTheme.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>

KyScrollAreaMaskLayer::KyScrollAreaMaskLayer(QWidget *parent) : QWidget(parent)
{
    // The layer covers the whole area, so presses and drags must pass through it to the content.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KyScrollAreaMaskLayer::setLeftMaskVisible(const bool &visible)
{
    m_left = visible;
    update();
}

void KyScrollAreaMaskLayer::setRightMaskVisible(const bool &visible)
{
    m_right = visible;
    update();
}

void KyScrollAreaMaskLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor solid = Theme::color(Theme::Color::Panel);
    const QColor clear = Theme::color(Theme::Color::PanelClear);
    if (m_left) {
        // Past 72 pixels the gradient keeps its end colour, so filling the whole rectangle is
        // enough.
        QLinearGradient gradient(0, 0, 72, 0);
        gradient.setColorAt(0, solid);
        gradient.setColorAt(1, clear);
        painter.fillRect(rect(), gradient);
    }
    if (m_right) {
        QLinearGradient gradient(rect().topRight(), QPointF(width() - 72, 0));
        gradient.setColorAt(0, solid);
        gradient.setColorAt(1, clear);
        painter.fillRect(rect(), gradient);
    }
}

KyMaskScrollArea::KyMaskScrollArea(QWidget *parent) : QScrollArea(parent), m_mask(new KyScrollAreaMaskLayer)
{
    // The layout sits on the scroll area itself, stretches the layer over it and becomes the way
    // the layer gets its parent.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_mask);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &KyMaskScrollArea::updateFades);
    // A change of content or view width moves the maximum without changing the value, so the range
    // needs its own connection.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this,
        [this] { updateFades(horizontalScrollBar()->value()); });
}

void KyMaskScrollArea::updateFades(int value)
{
    // With range 0 to 300, value 0 fades only the right, 300 only the left and 150 both.
    m_mask->setLeftMaskVisible(value != horizontalScrollBar()->minimum());
    m_mask->setRightMaskVisible(value != horizontalScrollBar()->maximum());
}

void KyMaskScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    m_mask->setVisible(widget() && width() < widget()->width());
    m_mask->raise();
}
