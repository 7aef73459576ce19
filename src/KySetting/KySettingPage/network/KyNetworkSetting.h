#pragma once

#include "link/KyDeviceType.h"

#include <QWidget>

class KyIPConfig;
class QPushButton;

// The network form: panels for the outer and inner wired cards and Wi-Fi, and Save, which
// sends the two wired records; the appliance answers with its address check.
class KyNetworkSetting : public QWidget
{
    Q_OBJECT
public:
    explicit KyNetworkSetting(QWidget *parent = nullptr);

    void updateNetworkInfo();
    void onDeviceTypeChanged(DeviceType type);

    KyIPConfig *widgetEth0 = nullptr;
    KyIPConfig *widgetEth1 = nullptr;
    KyIPConfig *widgetWifi = nullptr;
    QPushButton *pbNetSave = nullptr;

private Q_SLOTS:
    void on_pbNetSave_clicked();
};
