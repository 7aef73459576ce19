/*
 * Declares an event filter that keeps one State per registered window and shares the move and
 * resize options among them. The options are read as mouse events arrive, but the band options
 * also decide in addWidget whether a band is created, so they belong before registration.
 */
#pragma once

#include "controls/KyFrameEdges.h"

#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>

class QRubberBand;
class QWidget;

// Makes registered top-level widgets frameless, and optionally movable and resizable by
// their edges with the mouse.
class ZKFramelessHelper : public QObject
{
public:
    static constexpr int EdgeWidth = 10;

    explicit ZKFramelessHelper(QObject *parent = nullptr);
    ~ZKFramelessHelper() override;

    void addWidget(QWidget *widget);
    void removeWidget(QWidget *widget);
    void setMovable(bool movable) { m_movable = movable; }
    void setResizable(bool resizable) { m_resizable = resizable; }
    void setRubberBandOnMove(bool on) { m_rubberMove = on; }
    void setRubberBandOnResize(bool on) { m_rubberResize = on; }
    bool movable() const { return m_movable; }
    bool resizable() const { return m_resizable; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct State
    {
        QWidget *widget = nullptr;
        // Flags from before registration, restored by removeWidget.
        Qt::WindowFlags flags;
        // Owned by the helper; null if both band options were off at registration.
        QRubberBand *rubberBand = nullptr;
        bool pressed = false;
        QPoint dragOffset;
        // Edges grabbed at the press, fixed for the whole drag; with none, the drag moves the
        // window.
        KyFrameEdges edges;
        bool cursorChanged = false;
    };
    void updateCursor(State &state, const QPoint &global);
    void resizeTo(State &state, const QPoint &global);

    bool m_movable = true;
    bool m_resizable = true;
    bool m_rubberResize = false;
    bool m_rubberMove = false;
    // Shown away from the edges.
    QCursor m_cursor;
    QHash<QWidget *, State> m_states;
};
