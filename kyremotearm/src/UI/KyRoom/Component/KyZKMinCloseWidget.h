#pragma once

#include <QWidget>

class KyMaskMessageDialog;
class QPushButton;

struct KyZKMinCloseWidgetForm
{
    QPushButton *minButton = nullptr;
    QPushButton *closeButton = nullptr;
    void setupUi(QWidget *widget);
};

// Minimise and close at the right end of the room's title bar; close asks before it ends the
// program.
class KyZKMinCloseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyZKMinCloseWidget(QWidget *parent = nullptr);

    // The widget that the exit question covers.
    void setMainWidget(QWidget *w);
    KyMaskMessageDialog *exitDialog() const { return m_exitDialog; }
    const KyZKMinCloseWidgetForm &form() const { return ui; }

private Q_SLOTS:
    void on_minButton_clicked();
    void on_closeButton_clicked();

private:
    KyZKMinCloseWidgetForm ui;
    KyMaskMessageDialog *m_exitDialog = nullptr;
};
