/*
 * Stands between a device model and its views, hiding rows that miss the search text and ordering
 * the others. Both tests unpack a KyZKDeviceItem from the display role, so the source model has to
 * supply one there. Sorting starts on the address column and is kept up as records change.
 */
#include "KyZizovEdur/KyZKDevicesSortModel.h"

#include "devices/KyZKDeviceItem.h"

#include <QStringList>

KyZKDevicesSortModel::KyZKDevicesSortModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    setFilterRole(Qt::DisplayRole);
    sort(2, Qt::AscendingOrder);
}

void KyZKDevicesSortModel::setSearchText(const QString &text)
{
    m_searchText = text;
    // Makes the proxy test its rows again; otherwise the views would keep the result of the old
    // text.
    invalidateFilter();
}

quint32 KyZKDevicesSortModel::ipToInt(const QString &ip)
{
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    quint32 value = 0;
    for (const QString &part : parts)
        value = (value << 8) + quint32(part.toInt()); // not a number reads as 0
    return value;
}

bool KyZKDevicesSortModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchText.isEmpty())
        return true;
    const auto item = sourceModel()->index(sourceRow, 0, sourceParent).data().value<KyZKDeviceItem>();
    return item.sn.contains(m_searchText) || item.ip.contains(m_searchText) || item.roomName.contains(m_searchText);
}

bool KyZKDevicesSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto l = left.data().value<KyZKDeviceItem>();
    const auto r = right.data().value<KyZKDeviceItem>();
    switch (sortColumn()) {
    case 2:
        return ipToInt(l.ip) < ipToInt(r.ip);
    case 4:
        return l.modelHuman < r.modelHuman;
    case 5:
        return l.version < r.version;
    default:
        return QSortFilterProxyModel::lessThan(left, right);
    }
}
