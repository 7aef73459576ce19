#pragma once

#include <QWidget>
#include <memory>

struct KyCallAddWidgetForm;

// Adds a call-book entry, or edits one: a name and a call address, both required.
class KyCallAddWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyCallAddWidget(QWidget *parent = nullptr);
    ~KyCallAddWidget() override;

    void setEditData(const QString &name, const QString &address);

Q_SIGNALS:
    void sigCancel();
    void sigAdd(QString strName, QString strAddr);

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    std::unique_ptr<KyCallAddWidgetForm> ui;
};
