#pragma once

#include <QSortFilterProxyModel>

// The call book sorted by name (QString's order: capitals first); equal names keep the
// book's own order.
class KyCallBookProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit KyCallBookProxyModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
