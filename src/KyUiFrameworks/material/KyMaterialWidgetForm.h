/*
 * Holds the pointers to the material dialog's widgets, which are null until setupUi creates them
 * and puts them into the dialog. The struct deletes nothing itself.
 */
#pragma once

#include <QCoreApplication>

class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

struct KyMaterialWidgetForm
{
    /* The struct is no QObject, so this supplies tr(), with the dialog's class name as the
       translation context. */
    Q_DECLARE_TR_FUNCTIONS(KyMaterialWidget)

public:
    QWidget *widget = nullptr;
    QWidget *widget_2 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_8 = nullptr;
    QWidget *widget_3 = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page = nullptr;
    QWidget *widget_4 = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *btnEdit = nullptr;
    QPushButton *btnEditFinished = nullptr;
    QPushButton *btnDelete = nullptr;
    QScrollArea *localScrollArea = nullptr;
    QWidget *localWidget = nullptr;
    QWidget *defaultWidget = nullptr;
    QLabel *label_3 = nullptr;
    /* Nested inside localWidget, so it scrolls with the user's list. */
    QScrollArea *defaultlArea = nullptr;
    QWidget *defaultResWidget = nullptr;
    QWidget *page_2 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_6 = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *uploadBtn = nullptr;

    void setupUi(QDialog *dialog);
};
