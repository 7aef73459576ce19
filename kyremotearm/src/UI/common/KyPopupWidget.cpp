/*
 * Runs a popup that reports each hide, and separately a hide caused by a press outside. A left
 * press sets a flag shared with the hide handler, which then compares the cursor with the popup
 * and its trigger. Painting goes through the style, so style sheets apply.
 */
#include "KyPopupWidget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

class KyPopupWidgetPrivate : public QObject
{
public:
    explicit KyPopupWidgetPrivate(KyPopupWidget *popup) : q(popup) { }
    KyPopupWidget *q;
    QPointer<QWidget> trigger;
    bool pressed = false;
};

KyPopupWidget::KyPopupWidget(QWidget *parent)
    : QWidget(parent, Qt::Popup), d(std::make_shared<KyPopupWidgetPrivate>(this))
{ }

KyPopupWidget::~KyPopupWidget() = default;

void KyPopupWidget::setTriggerWidget(QWidget *trigger)
{
    d->trigger = trigger;
}

void KyPopupWidget::mousePressEvent(QMouseEvent *event)
{
    // Set before the base call, because that call closes the popup on an outside press and so runs
    // hideEvent.
    if (event->button() == Qt::LeftButton)
        d->pressed = true;
    QWidget::mousePressEvent(event);
}

void KyPopupWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!rect().contains(event->pos()))
        Q_EMIT hideByClickedOtherArea();
    QWidget::mouseDoubleClickEvent(event);
}

void KyPopupWidget::hideEvent(QHideEvent *event)
{
    Q_EMIT hidePopupWidget();
    if (d->pressed && d->trigger) {
        const QPoint cursor = QCursor::pos();
        const QRect trigger(d->trigger->mapToGlobal(QPoint(0, 0)), d->trigger->size());
        const QRect own(mapToGlobal(QPoint(0, 0)), size());
        // A press on the trigger is left out, so the trigger's own click can act as a toggle.
        if (!trigger.contains(cursor) && !own.contains(cursor))
            Q_EMIT hideByClickedOtherArea();
    }
    d->pressed = false;
    QWidget::hideEvent(event);
}

void KyPopupWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
