/*
 * Turns a loading picture about the widget's centre by an angle that a timer advances. A start
 * resets the angle and runs the timer, a stop leaves the picture at its last angle, and painting
 * only reads that angle.
 */
#include "controls/KyDotLoadingWidget.h"

#include "theme/KySvg.h"

#include <QPainter>
#include <QTimer>

KyDotLoadingWidget::KyDotLoadingWidget(QWidget *parent) : QWidget(parent) { }

void KyDotLoadingWidget::start()
{
    // Made on the first start, so the tick is connected once and later starts just restart the
    // same timer.
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, [this] {
            // Not wrapped: twelve ticks give 360, which draws like 0.
            m_angle += 30;
            update();
        });
    }
    m_angle = 0;
    m_timer->start(200);
    update();
}

void KyDotLoadingWidget::stop()
{
    if (m_timer && m_timer->isActive())
        m_timer->stop();
}

bool KyDotLoadingWidget::isRunning() const
{
    return m_timer && m_timer->isActive();
}

void KyDotLoadingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPixmap picture
        = KySvg::pixmap(QStringLiteral(":/KyUiFrameworks/icons/loading.svg"), size(), devicePixelRatioF());
    QTransform transform;
    transform.translate(width() / 2, height() / 2);
    transform.rotate(m_angle);
    transform.translate(-(width() / 2), -(height() / 2));
    painter.setTransform(transform);
    painter.drawPixmap(rect(), picture);
}
