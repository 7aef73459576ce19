#pragma once

#include "book/KyRecentCallInfo.h"

#include <QAbstractListModel>
#include <QList>

// The entries of one list (call book or recent calls). It knows nothing of calls: a tap on a
// row's call column only marks the row and reports it with sigCallStateChanged.
class KyRecentCallListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { CheckedRole = Qt::UserRole + 100, CallingRole = Qt::UserRole + 101 };

    explicit KyRecentCallListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // toFront (recent calls): the address moves to the top, keeping its old entry. Otherwise
    // (call book) appended unless the address is already there.
    void addItem(const QString &name, const QString &num, const bool &toFront);
    void setItems(const QList<KyRecentCallInfo> &items);
    QList<KyRecentCallInfo> items() const;
    // The first entry with the address; an empty one when there is none.
    KyRecentCallInfo findItem(const QString &num) const;
    QList<KyRecentCallInfo> checkedItems() const;
    // Last row first, in the order removed.
    QList<KyRecentCallInfo> removeCheckedItems();
    void clearCalling();
    void setCalling(const QString &num);
    void updateItem(const QString &key, const QString &name, const QString &num);

Q_SIGNALS:
    void sigCheckedStateChanged();
    void sigCallStateChanged(QString strNum);

private:
    void changed(int row);

    QList<KyRecentCallInfo> m_items;
};
