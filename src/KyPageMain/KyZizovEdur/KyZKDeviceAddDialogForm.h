#pragma once

#include <QCoreApplication>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct KyZKDeviceAddDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(KyZKDeviceAddDialog)

public:
    QWidget *backWidget = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *ipEdit = nullptr;
    QLabel *tipLabel = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *okButton = nullptr;

    void setupUi(QDialog *dialog);
};
