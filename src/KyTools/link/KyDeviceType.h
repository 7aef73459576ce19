#pragma once

#include <QMetaType>
#include <QString>

// The appliance's model line, derived from the status report's device "type" text. It decides
// which popups and which default channel names the controller uses.
enum DeviceType : int {
    Device_Tolmera = 0,
    Device_General = 1,
    Device_Varosek = 2,
    Device_Morvel = 3,
    Device_Dabrune = 4,
    Device_Q52 = 5,
};

// One Wi-Fi network as the appliance lists it.
struct WifiData
{
    QString ssid;
    int signal = 0; // dBm-like, stronger is closer to 0
    bool encrypted = true;
    bool saved = false;
};

Q_DECLARE_METATYPE(WifiData)
Q_DECLARE_METATYPE(DeviceType)
