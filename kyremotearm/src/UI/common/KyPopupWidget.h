#pragma once

#include <QWidget>
#include <memory>

class KyPopupWidgetPrivate;

// A popup that closes on a press elsewhere and says whether the user closed it by pressing
// outside both it and the button that opened it.
class KyPopupWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyPopupWidget(QWidget *parent = nullptr);
    ~KyPopupWidget() override;

    void setTriggerWidget(QWidget *trigger);

Q_SIGNALS:
    void hideByClickedOtherArea();
    void hidePopupWidget();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<KyPopupWidgetPrivate> d;
};
