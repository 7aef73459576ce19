#pragma once

#include "devices/KyZKDeviceItem.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// One list of appliances. Every cell of a row carries the row's whole record; the serial
// number is the key, at most one record each.
class KyZKDevicesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 8;
    static constexpr int MaxDevices = 1024; // answers from a flooding LAN stop here

    explicit KyZKDevicesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Appends, or updates the record with the same sn; an empty ip is ignored.
    void addDevice(const KyZKDeviceItem &item);
    // Replaces the record with the same sn when any of its nine fields differs.
    void updateDevice(const KyZKDeviceItem &item);
    void removeDevice(const KyZKDeviceItem &item);
    void removeDevice(const QString &sn);
    void clearDevices();
    KyZKDeviceItem deviceBySn(const QString &sn) const;
    bool containsSn(const QString &sn) const;
    QList<KyZKDeviceItem> devices() const { return m_devices; }

Q_SIGNALS:
    // A record was appended, a removal was asked for, or the list was emptied.
    void sigCountChanged();

private:
    QList<KyZKDeviceItem> m_devices;
};
