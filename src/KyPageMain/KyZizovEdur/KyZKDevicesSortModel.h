#pragma once

#include <QSortFilterProxyModel>

// Filters a device list by a search text (sn, ip or room, case-sensitive) and sorts it by
// address (numerically), model or version.
class KyZKDevicesSortModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit KyZKDevicesSortModel(QObject *parent = nullptr);

    void setSearchText(const QString &text);
    QString searchText() const { return m_searchText; }
    // a.b.c.d as a 32-bit number; any other text is 0.
    static quint32 ipToInt(const QString &ip);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_searchText;
};
