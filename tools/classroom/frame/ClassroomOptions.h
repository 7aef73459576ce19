#pragma once

#include <QString>

// How one simulated appliance is started (its command line).
struct ClassroomOptions
{
    QString name = QStringLiteral("A");
    QString address; // the appliance's own address on the LAN; every server binds here
    quint16 brokerPort = 1883;
    quint16 controlPort = 39999;
    QString mqttUser;     // empty: /deviceinfo offers no credentials
    QString mqttPassword; // the panel's broker password, handed out by /deviceinfo
    QString version;      // the central-control version the appliance offers
    QString mosquitto = QStringLiteral("mosquitto");

    // Parses the command line; on error returns false and sets `error`.
    bool parse(const QStringList &arguments, QString *error);
};
