#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

// The removable storage the program may copy to or burn on, as the appliance reports it:
// USB disks and DVD drives keyed by their "UUID". It keeps maps and emits two change signals.
class KyDeviceManage : public QObject
{
    Q_OBJECT
public:
    static KyDeviceManage *instance();

    // Registers the disks of info["disks"] that have a "mountpath".
    void addUsbDisk(const QJsonObject &info);
    void deleteUsbDisk(const QJsonObject &disk);
    // Replaces every DVD drive.
    void setDVDList(const QJsonArray &disks);

    const QMap<QString, QJsonObject> &devices() const;
    int usbDiskCount() const;

Q_SIGNALS:
    void sigUsbDisk(bool isInsert);
    void sigDVDDisk(bool isInsert);

private:
    KyDeviceManage() = default;

    QMap<QString, QJsonObject> m_deviceMap;
    QMap<QString, QJsonObject> m_dvdMap;
    QMap<QString, QJsonObject> m_usbMap;
};
