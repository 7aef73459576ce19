/*
 * Keeps a register of USB disks and DVD drives by UUID and signals whether each kind is present.
 * Every disk is stored twice, in the map of its kind and in the combined map that devices()
 * returns, so each change must touch both.
 */
#include "drives/KyDeviceManage.h"

#include "KyLogMask.h"

#include <QDebug>

KyDeviceManage *KyDeviceManage::instance()
{
    static KyDeviceManage *registry = new KyDeviceManage;
    return registry;
}

void KyDeviceManage::addUsbDisk(const QJsonObject &info)
{
    qDebug() << "KyDeviceManage::addUsbDisk" << KyLogMask::text(info);
    for (const QJsonValue &value : info.value("disks").toArray()) {
        const QJsonObject disk = value.toObject();
        // A disk without a mount path is skipped, but an entry stored for it earlier stays.
        if (disk.value("mountpath").toString().isEmpty())
            continue;
        const QString uuid = disk.value("UUID").toString();
        // The same UUID replaces the old entry, so a repeated report does not raise the count.
        m_deviceMap.insert(uuid, disk);
        m_usbMap.insert(uuid, disk);
    }
    emit sigUsbDisk(!m_usbMap.isEmpty());
}

void KyDeviceManage::deleteUsbDisk(const QJsonObject &disk)
{
    const QString uuid = disk.value("UUID").toString();
    m_deviceMap.remove(uuid);
    m_usbMap.remove(uuid);
    // With two disks stored, removing one still emits true; removing the second emits false.
    emit sigUsbDisk(!m_usbMap.isEmpty());
    qDebug() << "KyDeviceManage::deleteUsbDisk" << m_deviceMap.keys() << m_usbMap.keys();
}

void KyDeviceManage::setDVDList(const QJsonArray &disks)
{
    // Must run before the clear below, since m_dvdMap alone tells which combined entries are DVD
    // drives.
    for (auto it = m_dvdMap.cbegin(); it != m_dvdMap.cend(); ++it)
        m_deviceMap.remove(it.key());
    m_dvdMap.clear();
    qDebug() << "KyDeviceManage::setDVDList" << KyLogMask::text(QJsonValue(disks));
    for (const QJsonValue &value : disks) {
        const QJsonObject disk = value.toObject();
        const QString uuid = disk.value("UUID").toString();
        m_deviceMap.insert(uuid, disk);
        m_dvdMap.insert(uuid, disk);
    }
    emit sigDVDDisk(!m_dvdMap.isEmpty());
}

const QMap<QString, QJsonObject> &KyDeviceManage::devices() const
{
    return m_deviceMap;
}

int KyDeviceManage::usbDiskCount() const
{
    return m_usbMap.size();
}
#include "moc_KyDeviceManage.cpp"
