#pragma once

#include <QWidget>

class QLabel;

struct KyPopupTipsWidgetForm
{
    QWidget *backWidget = nullptr;
    QLabel *label = nullptr;
    void setupUi(QWidget *widget);
};

// The bubble that explains the double-stream button; closes on a tap elsewhere.
class KyPopupTipsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyPopupTipsWidget(QWidget *parent = nullptr);
    const KyPopupTipsWidgetForm &form() const { return ui; }

private:
    KyPopupTipsWidgetForm ui;
};
