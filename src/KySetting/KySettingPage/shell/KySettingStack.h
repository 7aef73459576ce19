#pragma once

#include <QLayoutItem>
#include <QStackedWidget>

// The forms' stack, sized by the form on show rather than by the tallest form, so that the
// scroll area around it scrolls only a form that does not fit.
class KySettingStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit KySettingStack(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The stack as an item of its parent's layout. A stacked layout answers a height for a width
    // as the tallest of all its forms, hidden ones too, so a short form shown after a tall form
    // with wrapped captions kept that form's height; this item asks the form shown only.
    QLayoutItem *shownFormItem();
    // The same for a stack already placed in its parent's layout: its item there is replaced.
    void askShownFormInLayout();
};
