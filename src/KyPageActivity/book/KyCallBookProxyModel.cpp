/*
 * Orders the rows by the name inside each entry, which the model hands over whole in the display
 * role.
 */
#include "book/KyCallBookProxyModel.h"

#include "book/KyRecentCallInfo.h"

KyCallBookProxyModel::KyCallBookProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    setFilterRole(Qt::DisplayRole);
    // Without a sort column the proxy keeps the source order.
    sort(0);
}

bool KyCallBookProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString a = left.data().value<KyRecentCallInfo>().name;
    const QString b = right.data().value<KyRecentCallInfo>().name;
    if (a != b)
        return a < b;
    return left.row() < right.row();
}
