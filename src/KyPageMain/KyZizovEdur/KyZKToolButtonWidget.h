#pragma once

#include <QWidget>
#include <memory>

struct KyZKToolButtonWidgetForm;

// The floating group over a joined classroom: home goes back to the device lists, the
// other button folds the group away. It can be dragged up and down the right edge.
class KyZKToolButtonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyZKToolButtonWidget(QWidget *parent = nullptr);
    ~KyZKToolButtonWidget() override;

    void setReturnText(const QString &text);
    const KyZKToolButtonWidgetForm &form() const { return *ui; }
    // What the group shows of itself, in its own coordinates: the buttons of the current
    // page. The rest of its box is transparent and lets taps through to what lies below.
    QRect footprint() const;

Q_SIGNALS:
    void sigReturnZK();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void on_openButton_clicked();
    void on_hideButton_clicked();
    void on_returnButton_clicked();
    void on_showButton_clicked();
    void on_hideToolButton_clicked();
    void on_homeButton_clicked();

private:
    void updateMask();

    std::unique_ptr<KyZKToolButtonWidgetForm> ui;
    QList<QWidget *> m_handles;
};
