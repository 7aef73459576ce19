/*
 * Derives three tile rectangles from the widget's size and paints around them. A resize fills
 * m_rects, then rebuildMask combines them with the dual flag into m_maskPath, which painting only
 * fills. Full mode skips both the painting and the double-click test but keeps the rectangles.
 */
#include "video/KySipH323VideoAreaWidget.h"
#include "theme/KyTheme.h"

#include <QMouseEvent>
#include <QPainter>

KySipH323VideoAreaWidget::KySipH323VideoAreaWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("widgetVideo"));
}

void KySipH323VideoAreaWidget::setDualMode(bool dual)
{
    m_dualMode = dual;
    rebuildMask();
}

void KySipH323VideoAreaWidget::setFullMode(bool full)
{
    m_fullMode = full;
    setStyleSheet(QStringLiteral("border-radius:%1").arg(full ? 0 : 4));
    update();
}

void KySipH323VideoAreaWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect inner = rect().adjusted(10, 10, -10, -10);
    QRect r0 = inner;
    // The large tile takes the full inner height, and the small ones share the width left over. At
    // 1000 x 380 the inner area is 980 x 360: the large tile is 640 wide, the small ones 331 x 186
    // starting at x 659.
    r0.setWidth(int(inner.height() / 9.0 * 16.0));
    QRect r1 = inner;
    r1.setLeft(r0.right() + 10);
    r1.setHeight(int(r1.width() * 0.0625 * 9.0));
    QRect r2 = r1;
    r2.moveTop(r1.bottom() + 10);
    m_rects = {r0, r1, r2};
    rebuildMask();
}

void KySipH323VideoAreaWidget::rebuildMask()
{
    if (m_rects.size() < 3)
        return;
    QPainterPath area;
    area.addRoundedRect(QRectF(rect()), 4, 4);
    QPainterPath tiles;
    tiles.addRect(m_rects[0]);
    tiles.addRect(m_rects[1]);
    // Without dual mode the third rectangle stays in m_rects, but its place is painted over.
    if (m_dualMode)
        tiles.addRect(m_rects[2]);
    m_maskPath = area.subtracted(tiles);
    update();
}

void KySipH323VideoAreaWidget::paintEvent(QPaintEvent *)
{
    if (m_fullMode)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(m_maskPath, Theme::color(Theme::Color::Panel));
}

void KySipH323VideoAreaWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (m_fullMode || m_rects.size() < 3)
        return;
    if (m_rects[1].contains(event->pos()))
        Q_EMIT sigDoubleClicked(0);
    else if (m_dualMode && m_rects[2].contains(event->pos()))
        Q_EMIT sigDoubleClicked(2);
}
