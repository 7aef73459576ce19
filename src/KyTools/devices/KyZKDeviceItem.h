#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

// One appliance as the device browser knows it. The serial number is its key in a list.
struct KyZKDeviceItem
{
    QString roomName;
    QString ip;
    QString sn;
    QString modelHuman;
    int deviceType = 0;
    QString type;
    QString version;
    bool isAdd = false;
    bool isOnline = true;

    KyZKDeviceItem() = default;
    // Empty text gives the defaults; text that is not a JSON object too.
    explicit KyZKDeviceItem(const QByteArray &json);

    // Sets the six strings and deviceType; isAdd and isOnline stay.
    void fromJson(const QJsonObject &object);
    // The seven stored keys; isAdd and isOnline are never written.
    QJsonObject toJson() const;

    // The fields that devices.json keeps.
    bool sameStored(const KyZKDeviceItem &other) const;
    // All nine fields.
    bool operator==(const KyZKDeviceItem &other) const = default;
};

Q_DECLARE_METATYPE(KyZKDeviceItem)
