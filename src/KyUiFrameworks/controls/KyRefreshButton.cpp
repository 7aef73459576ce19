/*
 * Spins a refresh picture while a refresh is on. A click toggles an endless animation, which
 * writes the angle through the rotate property, and each write asks for a repaint. The animation's
 * own state tells whether a refresh is running, so no second flag has to be kept in step.
 */
#include "controls/KyRefreshButton.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QPainter>
#include <QPropertyAnimation>

// The name must match the declared property, as the animation finds setRotate through it.
KyRefreshButton::KyRefreshButton(QWidget *parent)
    : QPushButton(parent), m_animation(new QPropertyAnimation(this, "rotate", this))
{
    m_animation->setStartValue(0);
    m_animation->setEndValue(360);
    m_animation->setDuration(1000);
    m_animation->setLoopCount(-1);
    connect(this, &QPushButton::clicked, this, &KyRefreshButton::toggle);
}

// Sends no sigRefresh, so a caller that ends the refresh isn't called back.
void KyRefreshButton::stopAnimation()
{
    m_animation->stop();
}

bool KyRefreshButton::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void KyRefreshButton::setRotate(int angle)
{
    m_angle = angle;
    update();
}

void KyRefreshButton::toggle()
{
    if (isAnimating()) {
        m_animation->stop();
        Q_EMIT sigRefresh(false);
    } else {
        m_animation->start();
        Q_EMIT sigRefresh(true);
    }
}

void KyRefreshButton::paintEvent(QPaintEvent *)
{
    const double s = Theme::scale();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // With the origin at the centre, the square from -15 to 15, times the scale, turns about its
    // middle.
    painter.translate(rect().center());
    painter.rotate(m_angle);
    KySvg::render(
        painter, QStringLiteral(":/KyUiFrameworks/icons/refresh.svg"), QRectF(-15 * s, -15 * s, 30 * s, 30 * s));
}
