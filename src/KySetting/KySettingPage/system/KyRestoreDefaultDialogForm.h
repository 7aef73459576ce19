/*
 * Holds the factory reset dialog's widget pointers, null until setupUi has built them, and keeps
 * their texts in the translation context KyRestoreDefaultDialog.
 */
#pragma once

#include <QCoreApplication>

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

struct KyRestoreDefaultDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(KyRestoreDefaultDialog)
public:
    QWidget *wdBack = nullptr;
    QLabel *lbTitle = nullptr;
    QCheckBox *cbFormatDisk = nullptr;
    QWidget *widget = nullptr;
    QCheckBox *cbUnbind = nullptr;
    QLabel *lbTip = nullptr;
    QPushButton *pbCancel = nullptr;
    QPushButton *pbOk = nullptr;

    void setupUi(QDialog *dialog);
};
