/*
 * Keeps the bare pointers to the popup's children, which are null until setupUi has run.
 * Destroying the struct deletes none of the widgets.
 */
#pragma once

#include <QCoreApplication>

class KyCalendar;
class QDateEdit;
class QLabel;
class QPushButton;
class QWidget;
class RollingUI;

struct KyCalendarWidgetForm
{
    /* Gives this plain struct a tr() whose translations are looked up under the KyCalendarWidget
       context. */
    Q_DECLARE_TR_FUNCTIONS(KyCalendarWidget)

public:
    QWidget *widget = nullptr;
    QPushButton *btnLeftYear = nullptr;
    QPushButton *btnLeftMonth = nullptr;
    QDateEdit *dateEdit = nullptr;
    QPushButton *btnRightMonth = nullptr;
    QPushButton *btnRightYear = nullptr;
    KyCalendar *widgetCalendar = nullptr;
    QWidget *widget_5 = nullptr;
    QLabel *labelTime = nullptr;
    RollingUI *widgetHour = nullptr;
    RollingUI *widgetMinute = nullptr;
    QWidget *widget_4 = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnOk = nullptr;

    void setupUi(QWidget *popup);
};
