#pragma once

#include "link/KyDeviceType.h"

#include <QWidget>

// The network form: one panel a network card (addresses, DHCP or manual) and Save.
class KyNetworkSetting : public QWidget
{
    Q_OBJECT
public:
    explicit KyNetworkSetting(QWidget *parent = nullptr);

    void updateNetworkInfo();
    void onDeviceTypeChanged(DeviceType type);
};
