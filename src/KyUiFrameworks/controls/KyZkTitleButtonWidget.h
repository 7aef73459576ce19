#pragma once

#include <QWidget>

class QPushButton;

// Minimise and close at the right end of a title bar; close asks first, then quits.
class KyZkTitleButtonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyZkTitleButtonWidget(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void on_minButton_clicked();
    void on_closeButton_clicked();

private:
    QPushButton *minButton = nullptr;
    QPushButton *closeButton = nullptr;
};
