#pragma once

#include <QCoreApplication>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

struct KyCountdownDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(KyCountdownDialog)

public:
    QWidget *wdBack = nullptr;
    QLabel *lbTitle = nullptr;
    QLabel *lbTime = nullptr;
    QLabel *lbTip = nullptr;
    QPushButton *pbCancel = nullptr;

    void setupUi(QDialog *dialog);
};
