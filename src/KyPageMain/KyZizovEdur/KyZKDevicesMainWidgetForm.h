/*
 * Holds plain pointers to the device window's widgets, null until setupUi fills them in; it does
 * not delete them.
 */
#pragma once

class KyZizovEdurDevicesListWidget;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

struct KyZKDevicesMainWidgetForm
{
    QVBoxLayout *verticalLayout = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    KyZizovEdurDevicesListWidget *devicesPage = nullptr;
    QWidget *page_2 = nullptr;

    void setupUi(QWidget *widget, KyZizovEdurDevicesListWidget *devices);
};
