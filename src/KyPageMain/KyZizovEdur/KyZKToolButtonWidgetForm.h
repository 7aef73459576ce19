/*
 * Holds plain pointers to the widgets of the button group, null until setupUi builds them under
 * the given widget, which then owns them as their Qt parent.
 */
#pragma once

#include <QCoreApplication>

class QPushButton;
class QStackedWidget;
class QWidget;

struct KyZKToolButtonWidgetForm
{
    /* Texts are looked up under the widget class's translation context, not under the form's name. */
    Q_DECLARE_TR_FUNCTIONS(KyZKToolButtonWidget)

public:
    QStackedWidget *stackedWidget = nullptr;
    QWidget *openPage = nullptr;
    QPushButton *openButton = nullptr;
    QWidget *backPage = nullptr;
    QWidget *bcakWidget = nullptr;
    QPushButton *homeButton = nullptr;
    QPushButton *hideToolButton = nullptr;
    QWidget *showPage = nullptr;
    QPushButton *showButton = nullptr;
    QWidget *returnPage = nullptr;
    QPushButton *returnButton = nullptr;
    QPushButton *hideButton = nullptr;

    void setupUi(QWidget *widget);
};
