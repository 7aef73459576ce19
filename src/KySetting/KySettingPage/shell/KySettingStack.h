#pragma once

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
};
