/*
 * Shows a busy ring whose arc turns while the widget is visible. Showing starts the timer and
 * hiding stops it; each tick advances the angle and asks for a repaint. The style sets the
 * widget's size and the ring's place, so it has to be set before there is a ring to see.
 */
#include "controls/KyRingLoadingWgt.h"

#include <QPainter>
#include <QTimer>

KyRingLoadingWgt::KyRingLoadingWgt(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &KyRingLoadingWgt::updateUI);
}

KyRingLoadingWgt::~KyRingLoadingWgt()
{
    m_timer->stop();
}

void KyRingLoadingWgt::setLoadingStyle(const KyRingLoadingStyle &style)
{
    m_style = style;
    // The size comes first, because the ring is centred in the rectangle it produces.
    setFixedSize(style.widgetWidth, style.widgetHeight);
    m_ring = QRect(0, 0, style.ringWidth, style.ringHeight);
    m_ring.moveCenter(rect().center());
}

bool KyRingLoadingWgt::isAnimating() const
{
    return m_timer->isActive();
}

void KyRingLoadingWgt::updateUI()
{
    // Eighteen ticks of 50 ms make a turn, so one takes 0.9 seconds.
    m_angle += 20;
    if (m_angle >= 360)
        m_angle = 0;
    update();
}

void KyRingLoadingWgt::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_style.background);

    QPen pen(m_style.trackColor, m_style.penWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Qt counts arc angles in sixteenths of a degree.
    painter.drawArc(m_ring, 0, 360 * 16);

    if (!m_style.text.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(m_style.textPixelSize);
        painter.setFont(font);
        painter.setPen(m_style.textColor);
        const int h = painter.fontMetrics().height();
        // One line of text, starting 30 pixels below the ring.
        painter.drawText(QRect(0, m_ring.bottom() + 30, width(), h), Qt::AlignCenter, m_style.text);
    }

    // The arc uses a square of the smaller side so that it stays on one circle while turning; a
    // ring of 100 by 80 gives a square of 80 at its top left.
    const int d = qMin(m_style.ringWidth, m_style.ringHeight);
    const QPointF centre(m_ring.left() + d / 2.0, m_ring.top() + d / 2.0);
    // Turned last, so the backdrop, the track and the caption stay still.
    painter.translate(centre);
    painter.rotate(m_angle);
    painter.translate(-centre);
    pen.setColor(m_style.arcColor);
    painter.setPen(pen);
    painter.drawArc(QRect(m_ring.left(), m_ring.top(), d, d), 30 * 16, 120 * 16);
}

void KyRingLoadingWgt::showEvent(QShowEvent *event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void KyRingLoadingWgt::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}
