/*
 * Takes the window frame off registered widgets and replaces it with mouse handling in an event
 * filter. Registration saves the widget's flags and starts a State; a press then records the edges
 * and the offset, moves use them to resize or shift the window or its rubber band, and the release
 * ends the drag. Removal puts the saved flags back.
 */
#include "KyZizovEdur/ZKFramelessHelper.h"

#include <QEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>

ZKFramelessHelper::ZKFramelessHelper(QObject *parent) : QObject(parent) { }

ZKFramelessHelper::~ZKFramelessHelper()
{
    // Works on a copy of the keys, because removeWidget erases from m_states and would upset a
    // loop over the hash itself.
    const auto widgets = m_states.keys();
    for (QWidget *widget : widgets)
        removeWidget(widget);
}

void ZKFramelessHelper::addWidget(QWidget *widget)
{
    // A second registration would save the already frameless flags as the ones to restore.
    if (!widget || m_states.contains(widget))
        return;
    State state;
    state.widget = widget;
    state.flags = widget->windowFlags();
    // Changing window flags hides a widget, so its visibility is read first and put back
    // afterwards.
    const bool visible = widget->isVisible();
    widget->setAttribute(Qt::WA_MouseTracking);
    widget->setWindowFlags(
        widget->windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    widget->setAttribute(Qt::WA_Hover);
    // The band has no parent, so it is a window of its own and takes global coordinates. It is
    // created only if a band option is on at this moment; switching one on later does not give a
    // band to widgets already registered.
    if (m_rubberMove || m_rubberResize)
        state.rubberBand = new QRubberBand(QRubberBand::Rectangle);
    widget->setVisible(visible);
    widget->installEventFilter(this);
    m_states.insert(widget, state);
}

void ZKFramelessHelper::removeWidget(QWidget *widget)
{
    auto it = m_states.find(widget);
    if (it == m_states.end())
        return;
    widget->removeEventFilter(this);
    const bool visible = widget->isVisible();
    widget->setAttribute(Qt::WA_MouseTracking, false);
    widget->setAttribute(Qt::WA_Hover, false);
    widget->setWindowFlags(it->flags);
    widget->setVisible(visible);
    delete it->rubberBand;
    m_states.erase(it);
}

void ZKFramelessHelper::updateCursor(State &state, const QPoint &global)
{
    QWidget *w = state.widget;
    // A window that fills the screen offers no edges to drag. The cursor is reset only if an edge
    // cursor was set here before.
    if (w->isFullScreen() || w->isMaximized()) {
        if (state.cursorChanged)
            w->unsetCursor();
        state.cursorChanged = false;
        return;
    }
    const KyFrameEdges e = KyFrameEdges::at(global, w->frameGeometry(), EdgeWidth);
    if (e.any()) {
        w->setCursor(e.cursor());
        state.cursorChanged = true;
    } else {
        w->setCursor(m_cursor);
    }
}

void ZKFramelessHelper::resizeTo(State &state, const QPoint &g)
{
    QWidget *w = state.widget;
    const QRect old = w->frameGeometry();
    // Starts from the window's current frame. Without a native frame, frameGeometry and geometry
    // coincide, so the result can go straight to setGeometry.
    const QRect r = state.edges.resized(old, g, w->minimumSize());
    if (r == old)
        return;
    // With a band, the window itself keeps its size until the button is released.
    if (state.rubberBand && m_rubberResize)
        state.rubberBand->setGeometry(r);
    else
        w->setGeometry(r);
}

bool ZKFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    auto it = m_states.find(widget);
    if (it == m_states.end())
        return QObject::eventFilter(watched, event);
    State &state = *it;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        state.pressed = true;
        state.edges = KyFrameEdges::at(mouse->globalPos(), widget->frameGeometry(), EdgeWidth);
        // The offset keeps the grabbed point under the pointer: a press at (130, 90) on a window
        // at (100, 50) stores (30, 40), and a move to (200, 150) puts the window at (170, 110).
        state.dragOffset = mouse->globalPos() - widget->frameGeometry().topLeft();
        // With resizing switched off, a press on an edge counts as the start of a move.
        const bool resizing = state.edges.any() && m_resizable;
        if (state.rubberBand && ((resizing && m_rubberResize) || (!resizing && m_rubberMove))) {
            state.rubberBand->setGeometry(widget->frameGeometry());
            state.rubberBand->show();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!state.pressed) {
            if (m_resizable)
                updateCursor(state, mouse->globalPos());
            break;
        }
        if (state.edges.any() && m_resizable) {
            resizeTo(state, mouse->globalPos());
        } else if (m_movable) {
            const QPoint to = mouse->globalPos() - state.dragOffset;
            if (state.rubberBand && m_rubberMove)
                state.rubberBand->move(to);
            else
                widget->move(to);
        }
        break;
    }
    // Hover moves also reach the window while the pointer is over a child widget. Their position
    // is local, and updateCursor expects a global one.
    case QEvent::HoverMove:
        if (m_resizable && !state.pressed)
            updateCursor(state, widget->mapToGlobal(static_cast<QHoverEvent *>(event)->pos()));
        break;
    case QEvent::MouseButtonRelease:
        state.pressed = false;
        state.edges = {};
        // A visible band means that this drag used it. Hiding keeps its geometry, which the window
        // now takes in one step; after a click without movement that is the frame stored at the
        // press.
        if (state.rubberBand && state.rubberBand->isVisible()) {
            state.rubberBand->hide();
            widget->setGeometry(state.rubberBand->geometry());
        }
        break;
    case QEvent::Leave:
        if (!state.pressed)
            widget->unsetCursor();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
