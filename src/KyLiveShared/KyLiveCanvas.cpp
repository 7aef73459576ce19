/*
 * Turns mouse and drop events on the picture into changes of the mix, which the core holds. A
 * press picks an item into m_item, moves shift only the local rectangle m_dragged, and the release
 * sends the new place to the core once. Between press and release the core's item is untouched;
 * paintEvent() shows the pending place as a frame. Positions go to the core together with size(),
 * as they are in view pixels.
 */
#include "KyLiveCanvas.h"

#include "core/KyCoreIPC.h"
#include "live/KyVideoPreview.h"
#include "theme/KyTheme.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

using namespace KyCoreIPCDef;

KyLiveCanvas::KyLiveCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("liveCanvas"));
    setAcceptDrops(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void KyLiveCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    bool ok = false;
    KyVideoPreview::sourceOf(event->mimeData(), &ok);
    if (ok && m_dropsAccepted)
        event->acceptProposedAction();
    else
        event->ignore();
}

void KyLiveCanvas::dragMoveEvent(QDragMoveEvent *event)
{
    // Qt sends moves only after an accepted enter, so the source has been checked by then.
    if (m_dropsAccepted)
        event->acceptProposedAction();
}

void KyLiveCanvas::dropEvent(QDropEvent *event)
{
    bool ok = false;
    const int source = KyVideoPreview::sourceOf(event->mimeData(), &ok);
    if (!ok || !m_dropsAccepted)
        return;
    event->acceptProposedAction();
    KyCoreIPC::instance()->setMixSource(SourceType(source), size(), event->pos());
    Q_EMIT sigSourceDropped(source, event->pos());
}

void KyLiveCanvas::mousePressEvent(QMouseEvent *event)
{
    KyCoreIPC *core = KyCoreIPC::instance();
    m_pressPos = event->pos();
    m_item = core->getMixItem(size(), event->pos());
    if (m_item.type == 0) {
        // Small items are hard to hit with a finger: try a square around the press.
        QRect square(0, 0, hitSquare, hitSquare);
        // A press at (100, 100) searches 81 to 120 both ways. An item spanning x 110 to 300
        // overlaps from 110 to 120 and is looked up at x 115, a point inside it.
        square.moveCenter(event->pos());
        for (const MixItem &item : core->movableMixItems(size())) {
            const QRect common = item.rect.intersected(square);
            if (!common.isEmpty()) {
                m_item = core->getMixItem(size(), common.center());
                break;
            }
        }
    }
    // Dropped after both lookups, so neither a direct hit nor the wider search can pick such an
    // item while keying.
    if (m_keying && m_item.type == 2)
        m_item = MixItem();
    m_dragged = m_item.rect;
    update();
}

void KyLiveCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_item.type == 0 || !(event->buttons() & Qt::LeftButton))
        return;
    // Measured from the press, not from the last move, so the offset does not build up errors and
    // returning to the start gives the original rectangle.
    m_dragged = m_item.rect.translated(event->pos() - m_pressPos);
    update();
}

void KyLiveCanvas::mouseReleaseEvent(QMouseEvent *)
{
    if (m_item.type == 0)
        return;
    KyCoreIPC *core = KyCoreIPC::instance();
    // A press without movement leaves both rectangles equal, and nothing is sent.
    if (m_dragged != m_item.rect) {
        if (m_item.type == 1 || m_item.type == 3) {
            // For types 1 and 3 the core is given canvasRect from the alignment call, not the raw
            // drag; type 2 goes out as dragged.
            QRect viewRect = m_dragged, canvasRect;
            if (m_keying)
                core->alignmentRect2(size(), m_dragged, viewRect, canvasRect, m_item);
            else
                core->alignmentRect(size(), m_dragged, viewRect, canvasRect, m_item);
            core->setMixItemRect(m_item, size(), canvasRect);
        } else if (m_item.type == 2) {
            core->setMixItemRect(m_item, size(), m_dragged);
        }
    }
    m_item = MixItem();
    // With a null rectangle the repaint draws no frame.
    m_dragged = QRect();
    update();
}

void KyLiveCanvas::paintEvent(QPaintEvent *)
{
    if (m_item.type == 0 || m_dragged.isNull())
        return;
    QPainter painter(this);
    QPen pen(Theme::color(Theme::Color::Accent));
    pen.setWidth(2);
    painter.setPen(pen);
    // The pen is 2 wide and centred on the outline: for a 100 wide rectangle the outline runs from
    // 1 to 99 and paints 0 to 100, staying within it.
    painter.drawRect(m_dragged.adjusted(1, 1, -1, -1));
}

void KyLiveCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Reported in the window's coordinates. moveEvent() does the same, since the position can
    // change without the size.
    if (window())
        Q_EMIT sigRectChanged(QRect(mapTo(window(), QPoint(0, 0)), size()));
}

void KyLiveCanvas::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (window())
        Q_EMIT sigRectChanged(QRect(mapTo(window(), QPoint(0, 0)), size()));
}
