/*
 * Holds the pointers to the dialog's widgets, null until setupUi creates them, so that the
 * dialog's own header needs just a forward declaration.
 */
#pragma once

#include <QCoreApplication>

class QButtonGroup;
class QDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

struct KyPageLiveDurationDialogForm
{
    /* Gives tr() the dialog's class name as its context, so translations are looked up under
       KyPageLiveDurationDialog and not under this struct. */
    Q_DECLARE_TR_FUNCTIONS(KyPageLiveDurationDialog)

public:
    QWidget *backWidget = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    QRadioButton *radio_11 = nullptr;
    QRadioButton *radio_12 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page = nullptr;
    QWidget *page_2 = nullptr;
    QButtonGroup *buttonGroup = nullptr;
    QRadioButton *radio_5 = nullptr;
    QRadioButton *radio_10 = nullptr;
    QRadioButton *radio_15 = nullptr;
    QLabel *numLabel = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *okBtn = nullptr;

    void setupUi(QDialog *dialog);
};
