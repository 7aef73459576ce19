#pragma once

#include <QObject>

// The remote-classroom module as the host pages see it. The main window creates it and is its
// only link to the rest of the program; so far it keeps the module's bridge on the broker of
// the joined appliance.
class KyGuiLib : public QObject
{
    Q_OBJECT
public:
    explicit KyGuiLib(QObject *parent = nullptr);

    // The bridge's name on the appliance's topic, before its instance identity.
    static constexpr const char *ClientName = "kyclient";

public Q_SLOTS:
    // Re-opens the bridge's client session on the broker now held in device_mqtt_host and
    // device_mqtt_port: the appliance link announces every change of them.
    void changeMqtt();
};
