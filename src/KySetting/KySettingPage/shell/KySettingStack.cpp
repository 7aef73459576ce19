/*
 * Makes a stacked widget report the size of its current page instead of the largest of its pages.
 * The size hints read the current widget directly, while height for width goes through a layout
 * item that passes the question on to that page. That item reaches a layout in one of two ways:
 * the caller adds what shownFormItem() returns, or askShownFormInLayout() swaps it in for the item
 * already there.
 */
#include "shell/KySettingStack.h"

#include <QBoxLayout>
#include <QDebug>

namespace {
class ShownFormItem : public QWidgetItem
{
public:
    explicit ShownFormItem(KySettingStack *stack) : QWidgetItem(stack), m_stack(stack) { }
    bool hasHeightForWidth() const override
    {
        const QWidget *shown = m_stack->currentWidget();
        // isEmpty() is true while the stack is hidden, so a hidden stack asks for no height.
        return shown && !isEmpty() && shown->hasHeightForWidth();
    }
    int heightForWidth(int width) const override
    {
        const QWidget *shown = m_stack->currentWidget();
        return shown && !isEmpty() ? shown->heightForWidth(width) : -1;
    }

private:
    KySettingStack *m_stack;
};

// Replaces the stack's item in the box layout, at any depth, that holds it.
bool swapItem(QLayout *layout, KySettingStack *stack)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == stack) {
            auto *box = qobject_cast<QBoxLayout *>(layout);
            if (!box)
                return false;
            const int stretch = box->stretch(i);
            const Qt::Alignment alignment = item->alignment();
            // Deleting the item leaves the stack widget alive, but its stretch and alignment go
            // with it, hence the copies taken above.
            delete box->takeAt(i);
            QLayoutItem *shown = stack->shownFormItem();
            shown->setAlignment(alignment);
            box->insertItem(i, shown);
            box->setStretch(i, stretch);
            return true;
        }
        if (QLayout *inner = item->layout(); inner && swapItem(inner, stack))
            return true;
    }
    return false;
}
} // namespace

KySettingStack::KySettingStack(QWidget *parent) : QStackedWidget(parent)
{
    // Without this the layout would keep the size of the page shown before.
    connect(this, &QStackedWidget::currentChanged, this, &QWidget::updateGeometry);
}

QSize KySettingStack::sizeHint() const
{
    const QWidget *shown = currentWidget();
    return shown ? shown->sizeHint() : QStackedWidget::sizeHint();
}

QSize KySettingStack::minimumSizeHint() const
{
    const QWidget *shown = currentWidget();
    return shown ? shown->minimumSizeHint() : QStackedWidget::minimumSizeHint();
}

QLayoutItem *KySettingStack::shownFormItem()
{
    // The caller owns the new item until a layout takes it.
    return new ShownFormItem(this);
}

void KySettingStack::askShownFormInLayout()
{
    QWidget *parent = parentWidget();
    if (!parent || !parent->layout() || !swapItem(parent->layout(), this))
        qWarning() << "KySettingStack: not in a box layout of its parent" << objectName();
}
