/*
 * Fills a panel's background from an event filter and leaves out the rectangle of the video area.
 * Events of the area and its parents up to the panel only request a repaint, and the hole is
 * worked out afresh in each paint.
 */
#include "preview/KyVideoHole.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

KyVideoHole *KyVideoHole::cut(QWidget *panel, QWidget *area, const QColor &colour)
{
    return new KyVideoHole(panel, area, colour);
}

KyVideoHole::KyVideoHole(QWidget *panel, QWidget *area, const QColor &colour)
    : QObject(panel), m_panel(panel), m_area(area), m_colour(colour)
{
    panel->setAttribute(Qt::WA_StyledBackground, false);
    panel->setStyleSheet(QString());
    panel->installEventFilter(this);
    // The hole follows the area wherever a layout puts it and whenever it comes and goes.
    for (QWidget *w = area; w && w != panel; w = w->parentWidget())
        w->installEventFilter(this);
}

QRect KyVideoHole::holeRect() const
{
    // mapTo() requires the panel to be an ancestor of the area, and the QPointer is null once the
    // area has been deleted.
    if (!m_area || !m_area->isVisibleTo(m_panel) || !m_panel->isAncestorOf(m_area))
        return {};
    return QRect(m_area->mapTo(m_panel, QPoint(0, 0)), m_area->size());
}

bool KyVideoHole::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel) {
        if (event->type() == QEvent::Paint) {
            QRegion backdrop = static_cast<QPaintEvent *>(event)->region();
            backdrop -= holeRect();
            QPainter painter(m_panel);
            painter.setClipRegion(backdrop);
            painter.fillRect(m_panel->rect(), m_colour);
        }
        // Returning false lets the panel's own paint handling run afterwards, on top of this
        // backdrop.
        return false;
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // The whole panel is updated, as both the old and the new place of the hole need painting.
        m_panel->update();
        break;
    default:
        break;
    }
    return false;
}
