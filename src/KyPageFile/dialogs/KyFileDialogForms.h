#pragma once

#include <QCoreApplication>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

struct KyAskDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(KyAskDialog)

public:
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *deleteBtn = nullptr;
    void setupUi(QDialog *dialog);
};

struct KyFileAskDlgForm
{
    Q_DECLARE_TR_FUNCTIONS(KyFileAskDlg)

public:
    QWidget *widget = nullptr;
    QLabel *msgLabel = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *okBtn = nullptr;
    void setupUi(QDialog *dialog);
};

struct KyRenameDlgForm
{
    Q_DECLARE_TR_FUNCTIONS(KyRenameDlg)

public:
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QWidget *editWgt = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPushButton *clearBtn = nullptr;
    QLabel *errLabel = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *okBtn = nullptr;
    void setupUi(QDialog *dialog);
};

struct KyUploadSelectedDlgForm
{
    Q_DECLARE_TR_FUNCTIONS(KyUploadSelectedDlg)

public:
    QWidget *backWgt = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *tipWgt = nullptr;
    QLabel *label = nullptr;
    QWidget *selectWgt = nullptr;
    QPushButton *platformBtn = nullptr;
    QPushButton *thirdBtn = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *okBtn = nullptr;
    void setupUi(QDialog *dialog);
};
