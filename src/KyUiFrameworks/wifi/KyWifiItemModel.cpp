#include "wifi/KyWifiList.h"

int KyWifiItemModel::rowCount(const QModelIndex &) const
{
    return m_list.size();
}

int KyWifiItemModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant KyWifiItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return {};
    const WifiData &w = m_list.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QVariant::fromValue(w);
    case Qt::AccessibleTextRole:
        return w.ssid;
    case ConnectedRole:
        return w.ssid == m_connected;
    case ConnectingRole:
        return w.ssid == m_connecting;
    default:
        return {};
    }
}

bool KyWifiItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == SavedRole && index.isValid() && index.row() < m_list.size()) {
        m_list[index.row()].saved = value.toBool();
        Q_EMIT dataChanged(index, index);
    }
    return true;
}

void KyWifiItemModel::setList(const QList<WifiData> &list)
{
    beginResetModel();
    m_list = list;
    endResetModel();
}

void KyWifiItemModel::setConnectedSsid(const QString &ssid)
{
    beginResetModel();
    m_connected = ssid;
    endResetModel();
}

void KyWifiItemModel::setConnectingSsid(const QString &ssid)
{
    beginResetModel();
    m_connecting = ssid;
    endResetModel();
}

bool KyWifiItemModel::setSignalLevel(const QString &ssid, int level)
{
    bool found = false;
    for (int row = 0; row < m_list.size(); ++row) {
        if (m_list[row].ssid != ssid)
            continue;
        m_list[row].signal = level;
        Q_EMIT dataChanged(index(row, 0), index(row, 0));
        found = true;
    }
    return found;
}

KyWifiItemModelProxy::KyWifiItemModelProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    setSortRole(Qt::UserRole);
    sort(0, Qt::DescendingOrder);
}

bool KyWifiItemModelProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    auto *model = qobject_cast<KyWifiItemModel *>(sourceModel());
    if (!model)
        return QSortFilterProxyModel::lessThan(left, right);
    const WifiData l = model->data(left, Qt::DisplayRole).value<WifiData>();
    const WifiData r = model->data(right, Qt::DisplayRole).value<WifiData>();
    const QString connected = model->connectedSsid();
    return l.ssid != connected && (r.ssid == connected || l.signal < r.signal);
}
