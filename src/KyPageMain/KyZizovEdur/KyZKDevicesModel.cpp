/*
 * Keeps appliance records as a flat table and tells attached views about changes. New data enters
 * through addDevice, which passes a known serial number on to updateDevice and otherwise appends a
 * row. Insertions, removals and resets sit between the begin and end calls that views and proxies
 * need to keep their indexes valid. Lookups walk the list from the front, and deviceBySn answers a
 * miss with a default-constructed record.
 */
#include "KyZizovEdur/KyZKDevicesModel.h"

#include <QCoreApplication>

namespace {
// Indexed by column, so the order must match the column numbers used by the delegates and the sort
// proxy. The texts are only marked here; headerData translates them when asked.
const char *const kHeaders[KyZKDevicesModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("KyZKDevicesModel", "Serial number"),
    QT_TRANSLATE_NOOP("KyZKDevicesModel", "Room"),
    QT_TRANSLATE_NOOP("KyZKDevicesModel", "IP Addr"),
    QT_TRANSLATE_NOOP("KyZKDevicesModel", "SN"),
    QT_TRANSLATE_NOOP("KyZKDevicesModel", "Device Model"),
    QT_TRANSLATE_NOOP("KyZKDevicesModel", "Version Number"),
    QT_TRANSLATE_NOOP("KyZKDevicesModel", "operate"),
    "",
};
} // namespace

KyZKDevicesModel::KyZKDevicesModel(QObject *parent) : QAbstractTableModel(parent) { }

int KyZKDevicesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_devices.size());
}

int KyZKDevicesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KyZKDevicesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_devices.size())
        return {};
    const KyZKDeviceItem &item = m_devices.at(index.row());
    // The column is ignored on purpose: the delegates and the sort proxy unpack the record from
    // whichever cell they hold.
    if (role == Qt::DisplayRole)
        return QVariant::fromValue(item);
    // The card is painted; readers of the screen get its words.
    if (role == Qt::AccessibleTextRole)
        return QStringLiteral("%1 %2 %3")
            .arg(item.roomName, item.ip,
                QCoreApplication::translate("KyZKDevicesListDelegate", item.isOnline ? "online" : "offline"));
    return {};
}

QVariant KyZKDevicesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && section >= 0 && section < ColumnCount) {
        if (!*kHeaders[section])
            return QString();
        return QCoreApplication::translate("KyZKDevicesModel", kHeaders[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void KyZKDevicesModel::addDevice(const KyZKDeviceItem &item)
{
    if (item.ip.isEmpty())
        return;
    // Tested before the size limit, so a full list still takes new data for appliances it already
    // knows.
    if (containsSn(item.sn)) {
        updateDevice(item);
        return;
    }
    if (m_devices.size() >= MaxDevices)
        return;
    // The new row's number is the old size: with three records, row 3 is inserted.
    const int row = int(m_devices.size());
    beginInsertRows({}, row, row);
    m_devices.append(item);
    endInsertRows();
    Q_EMIT sigCountChanged();
}

void KyZKDevicesModel::updateDevice(const KyZKDeviceItem &item)
{
    // All nine fields count: an upgraded appliance must show its new version.
    for (int row = 0; row < m_devices.size(); ++row) {
        // An identical record is passed over, so a repeated answer causes no repaint or new
        // sorting.
        if (m_devices.at(row).sn != item.sn || m_devices.at(row) == item)
            continue;
        m_devices[row] = item;
        // The whole row is reported because its columns are all drawn from the one record.
        Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

void KyZKDevicesModel::removeDevice(const KyZKDeviceItem &item)
{
    removeDevice(item.sn);
}

void KyZKDevicesModel::removeDevice(const QString &sn)
{
    for (int row = 0; row < m_devices.size(); ++row) {
        if (m_devices.at(row).sn == sn) {
            beginRemoveRows({}, row, row);
            m_devices.removeAt(row);
            endRemoveRows();
            // Serial numbers are unique here, and going on after removeAt would step over the row
            // that moved up.
            break;
        }
    }
    Q_EMIT sigCountChanged();
}

void KyZKDevicesModel::clearDevices()
{
    beginResetModel();
    m_devices.clear();
    endResetModel();
    Q_EMIT sigCountChanged();
}

KyZKDeviceItem KyZKDevicesModel::deviceBySn(const QString &sn) const
{
    for (const KyZKDeviceItem &item : m_devices) {
        if (item.sn == sn)
            return item;
    }
    return {};
}

bool KyZKDevicesModel::containsSn(const QString &sn) const
{
    for (const KyZKDeviceItem &item : m_devices) {
        if (item.sn == sn)
            return true;
    }
    return false;
}
