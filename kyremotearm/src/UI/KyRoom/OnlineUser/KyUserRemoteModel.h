#pragma once

#include <QSortFilterProxyModel>

class KyUserBaseModel;

// The room's participants as the list shows them: the lecturer first, then those on stage,
// then the others, each group in arrival order; optionally only names holding a text. The
// bridge's user signals fill it.
class KyUserRemoteModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit KyUserRemoteModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;
    void setFilterText(const QString &text);
    void clearUsers();
    KyUserBaseModel *baseModel() const { return m_base; }

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    KyUserBaseModel *m_base = nullptr;
    QString m_filterText;
};
