#pragma once

#include <QCoreApplication>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct KyCustomValueDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(KyCustomValueDialog)

public:
    QWidget *wdBack = nullptr;
    QLabel *lbTitle = nullptr;
    QLineEdit *lineEdit = nullptr;
    QLabel *lbTip = nullptr;
    QPushButton *pbNo = nullptr;
    QPushButton *pbYes = nullptr;

    void setupUi(QDialog *dialog);
};
