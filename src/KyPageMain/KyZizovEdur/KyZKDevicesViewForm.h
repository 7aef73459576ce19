/*
 * Holds plain pointers to a device list's widgets, null until setupUi creates them.
 */
#pragma once

class QListView;
class QStackedWidget;
class QTableView;
class QWidget;

struct KyZKDevicesViewForm
{
    QStackedWidget *stackedWidget = nullptr;
    QWidget *iconPage = nullptr;
    QListView *iconView = nullptr;
    QWidget *listPage = nullptr;
    QTableView *tableView = nullptr;

    void setupUi(QWidget *view);
};
