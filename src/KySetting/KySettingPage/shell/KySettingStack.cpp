#include "shell/KySettingStack.h"

namespace {
class ShownFormItem : public QWidgetItem
{
public:
    explicit ShownFormItem(KySettingStack *stack) : QWidgetItem(stack), m_stack(stack) { }
    bool hasHeightForWidth() const override
    {
        const QWidget *shown = m_stack->currentWidget();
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
} // namespace

KySettingStack::KySettingStack(QWidget *parent) : QStackedWidget(parent)
{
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
    return new ShownFormItem(this);
}
