/*
 * Draws a white logo area that can be dragged within its parent, with a frame and a close mark
 * shown while it has focus. A press decides between closing and dragging, and a release closes if
 * the press and the release both lie on the mark.
 */
#include "live/KyPageTVLogoWidget.h"

#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QMouseEvent>
#include <QPainter>

KyPageTVLogoWidget::KyPageTVLogoWidget(QWidget *parent) : QWidget(parent)
{
    setFixedSize(284, 136);
    setFocusPolicy(Qt::StrongFocus);
}

void KyPageTVLogoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.drawRect(logoArea);
    if (hasFocus()) {
        // Half of the 4 pixel pen falls outside logoArea, which starts at 2 and is 132 high, so
        // the frame just fits the height of 136.
        QPen pen(Theme::color(Theme::Color::FocusFrame));
        pen.setWidth(4);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(logoArea);
        KySvg::render(painter, QStringLiteral(":/KyLive/icons/tvClose.svg"), closeArea);
    }
}

void KyPageTVLogoWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_pressGlobal = event->globalPos();
    m_pressPos = pos();
    m_pressed = true;
    if (closeArea.contains(event->pos()))
        m_closePressed = true;
    else if (logoArea.contains(event->pos()))
        m_dragging = true;
    update();
}

void KyPageTVLogoWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !parentWidget())
        return;
    // Global positions are used because local ones shift as the widget moves. Pressed at 500 with
    // the widget at 100, a mouse now at 450 gives x 50.
    int x = qMax(0, m_pressPos.x() + event->globalPos().x() - m_pressGlobal.x());
    int y = qMax(0, m_pressPos.y() + event->globalPos().y() - m_pressGlobal.y());
    // In a parent 1920 wide, x stops at 1636.
    if (x + width() > parentWidget()->width())
        x = parentWidget()->width() - width();
    if (y + height() > parentWidget()->height())
        y = parentWidget()->height() - height();
    move(x, y);
}

void KyPageTVLogoWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed && m_closePressed && closeArea.contains(event->pos())) {
        hide();
        Q_EMIT sigClose();
    }
    m_pressed = m_dragging = m_closePressed = false;
    update();
}
