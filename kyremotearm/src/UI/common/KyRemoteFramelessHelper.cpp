#include "KyRemoteFramelessHelper.h"

#include "controls/KyFrameEdges.h"

#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

class KyRemoteFramelessData
{
public:
    KyRemoteFramelessData(KyRemoteFramelessHelperPrivate *helper, QWidget *widget, const QCursor &cursor);

    void onWidgetEvent(QEvent *event);
    void moveWidget(const QPoint &global);
    void resizeWidget(const QPoint &global);
    void updateEdgeCursor(const QPoint &global);

    KyRemoteFramelessHelperPrivate *helper;
    QWidget *widget;
    bool pressed = false;
    QPoint dragOffset;
    KyFrameEdges pressEdges;
    KyFrameEdges hoverEdges;
    bool cursorChanged = false;
    Qt::WindowFlags savedFlags;
    QCursor defaultCursor;
};

class KyRemoteFramelessHelperPrivate
{
public:
    QHash<QWidget *, std::shared_ptr<KyRemoteFramelessData>> widgets;
    bool movable = true;
    bool resizable = true;
    QCursor defaultCursor{Qt::ArrowCursor};
};

KyRemoteFramelessData::KyRemoteFramelessData(
    KyRemoteFramelessHelperPrivate *owner, QWidget *target, const QCursor &cursor)
    : helper(owner), widget(target), savedFlags(target->windowFlags()), defaultCursor(cursor)
{
    // Changing the flags hides a widget; it comes back as it was.
    const bool visible = widget->isVisible();
    widget->setAttribute(Qt::WA_MouseTracking, true);
    widget->setWindowFlags(
        savedFlags | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    widget->setAttribute(Qt::WA_Hover, true);
    widget->setVisible(visible);
}

void KyRemoteFramelessData::onWidgetEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return;
        pressed = true;
        pressEdges = KyFrameEdges::at(mouse->globalPos(), widget->frameGeometry(), KyRemoteFramelessHelper::EdgeWidth);
        dragOffset = mouse->globalPos() - widget->frameGeometry().topLeft();
        return;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return;
        pressed = false;
        pressEdges = {};
        return;
    case QEvent::MouseMove: {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        if (!pressed) {
            if (helper->resizable)
                updateEdgeCursor(global);
        } else if (helper->resizable && pressEdges.any()) {
            resizeWidget(global);
        } else if (helper->movable) {
            moveWidget(global);
        }
        return;
    }
    case QEvent::HoverMove:
        if (!pressed && helper->resizable)
            updateEdgeCursor(widget->mapToGlobal(static_cast<QHoverEvent *>(event)->pos()));
        return;
    case QEvent::Leave:
        if (!pressed)
            widget->unsetCursor();
        return;
    default:
        return;
    }
}

void KyRemoteFramelessData::moveWidget(const QPoint &global)
{
    widget->move(global - dragOffset);
}

void KyRemoteFramelessData::resizeWidget(const QPoint &global)
{
    const QRect frame = widget->frameGeometry();
    const QRect rect = pressEdges.resized(frame, global, widget->minimumSize());
    if (rect != frame)
        widget->setGeometry(rect);
}

void KyRemoteFramelessData::updateEdgeCursor(const QPoint &global)
{
    if (widget->isFullScreen() || widget->isMaximized()) {
        if (cursorChanged) {
            widget->unsetCursor();
            cursorChanged = false;
        }
        return;
    }
    hoverEdges = KyFrameEdges::at(global, widget->frameGeometry(), KyRemoteFramelessHelper::EdgeWidth);
    if (hoverEdges.any()) {
        widget->setCursor(hoverEdges.cursor());
        cursorChanged = true;
        return;
    }
    if (cursorChanged) {
        widget->unsetCursor();
        cursorChanged = false;
    }
    widget->setCursor(defaultCursor);
}

KyRemoteFramelessHelper::KyRemoteFramelessHelper(QObject *parent)
    : QObject(parent), d(new KyRemoteFramelessHelperPrivate)
{ }

KyRemoteFramelessHelper::~KyRemoteFramelessHelper()
{
    for (auto it = d->widgets.begin(); it != d->widgets.end(); ++it) {
        QWidget *widget = it.key();
        const bool visible = widget->isVisible();
        widget->setAttribute(Qt::WA_MouseTracking, false);
        widget->setWindowFlags(it.value()->savedFlags);
        widget->setAttribute(Qt::WA_Hover, false);
        widget->setVisible(visible);
    }
    delete d;
}

void KyRemoteFramelessHelper::addWidget(QWidget *widget)
{
    if (!widget)
        return;
    if (const auto it = d->widgets.find(widget); it != d->widgets.end()) {
        it.value()->defaultCursor = d->defaultCursor;
        return;
    }
    d->widgets.insert(widget, std::make_shared<KyRemoteFramelessData>(d, widget, d->defaultCursor));
    // A widget that goes first must not leave a dangling record behind.
    connect(widget, &QObject::destroyed, this, [this, widget] { d->widgets.remove(widget); });
    widget->installEventFilter(this);
}

void KyRemoteFramelessHelper::setMovable(bool movable)
{
    d->movable = movable;
}

void KyRemoteFramelessHelper::setResizable(bool resizable)
{
    d->resizable = resizable;
}

bool KyRemoteFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::HoverMove:
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && d->widgets.contains(widget))
            d->widgets.value(widget)->onWidgetEvent(event);
        break;
    default:
        break;
    }
    return false;
}
