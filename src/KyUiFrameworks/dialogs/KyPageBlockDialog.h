#pragma once

#include <QDialog>
#include <memory>

struct KyPageBlockDialogForm;

// The two-button question that pages ask modally, usually under the controller's mask.
// Accepted means OK; Rejected means Cancel.
class KyPageBlockDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyPageBlockDialog(QWidget *parent = nullptr);
    ~KyPageBlockDialog() override;

    void setText(const QString &text, const QString &subText);
    // An empty text hides its button and leaves its caption.
    void setButtonText(const QString &cancelText, const QString &okText);

private Q_SLOTS:
    void on_cancelBtn_clicked();
    void on_okBtn_clicked();

private:
    std::unique_ptr<KyPageBlockDialogForm> ui;
};
