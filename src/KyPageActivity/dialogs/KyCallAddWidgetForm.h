/*
 * Holds the widget pointers of the name and address dialog, which are null until setupUi has run.
 */
#pragma once

#include <QCoreApplication>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct KyCallAddWidgetForm
{
    /* Makes tr() look up texts under KyCallAddWidget, not under this struct's name. */
    Q_DECLARE_TR_FUNCTIONS(KyCallAddWidget)
public:
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QWidget *widget_2 = nullptr;
    QWidget *widget_3 = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *lineEdit = nullptr;
    QLabel *label_4 = nullptr;
    QWidget *widget_4 = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *lineEdit_2 = nullptr;
    QLabel *label_5 = nullptr;
    QPushButton *pushButton = nullptr;
    QPushButton *pushButton_2 = nullptr;

    void setupUi(QWidget *window);
};
