#pragma once

#include <QCoreApplication>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

struct KyPageBlockDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(KyPageBlockDialog)

public:
    QWidget *backWidget = nullptr;
    QLabel *iconLabel = nullptr;
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *okBtn = nullptr;

    void setupUi(QDialog *dialog);
};
