#include "network/KyNetworkSetting.h"

KyNetworkSetting::KyNetworkSetting(QWidget *parent) : QWidget(parent) { }

void KyNetworkSetting::updateNetworkInfo() { }

void KyNetworkSetting::onDeviceTypeChanged(DeviceType) { }
