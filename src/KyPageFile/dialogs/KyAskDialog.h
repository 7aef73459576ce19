#pragma once

#include <QDialog>
#include <memory>

struct KyAskDialogForm;

// Asks before checked entries go to the recycle bin; Delete accepts.
class KyAskDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyAskDialog(QWidget *parent = nullptr);
    ~KyAskDialog() override;

    void setRecycleQuestion();

private Q_SLOTS:
    void on_cancelBtn_clicked();
    void on_deleteBtn_clicked();

private:
    std::unique_ptr<KyAskDialogForm> ui;
};

struct KyFileAskDlgForm;

// A message with Cancel and Restore.
class KyFileAskDlg : public QDialog
{
    Q_OBJECT
public:
    explicit KyFileAskDlg(QWidget *parent = nullptr);
    ~KyFileAskDlg() override;

    void setMessage(const QString &text);

private:
    std::unique_ptr<KyFileAskDlgForm> ui;
};
