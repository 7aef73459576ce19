/*
 * Holds the entries of one list and announces changes to the views. The whole entry travels in the
 * display role, so delegates and the sorting proxy unpack it themselves. Taps come in through
 * setData, which also emits the page's signals; the other methods change rows without those
 * signals, so the page can mark a row from within its own dialling. Entries are looked up by num
 * in a linear scan.
 */
#include "book/KyRecentCallListModel.h"

KyRecentCallListModel::KyRecentCallListModel(QObject *parent) : QAbstractListModel(parent)
{
    qRegisterMetaType<KyRecentCallInfo>("KyRecentCallInfo");
}

int KyRecentCallListModel::rowCount(const QModelIndex &) const
{
    return m_items.size();
}

QVariant KyRecentCallListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size() || role != Qt::DisplayRole)
        return {};
    return QVariant::fromValue(m_items.at(index.row()));
}

bool KyRecentCallListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if (row < 0 || row >= m_items.size())
        return true;
    // The value is ignored: each call flips the box.
    if (role == CheckedRole) {
        m_items[row].isChecked = !m_items[row].isChecked;
        changed(row);
        Q_EMIT sigCheckedStateChanged();
    } else if (role == CallingRole) {
        const bool calling = value.toBool();
        // One row at most is left calling: with row 0 marked, a tap on row 2 clears row 0, marks
        // row 2 and reports row 2's num.
        if (calling) {
            for (int i = 0; i < m_items.size(); ++i) {
                if (m_items[i].isCalling) {
                    m_items[i].isCalling = false;
                    changed(i);
                }
            }
        }
        if (m_items[row].isCalling != calling) {
            m_items[row].isCalling = calling;
            changed(row);
            // Emitted last, since the receiver may reorder or replace m_items before this returns.
            Q_EMIT sigCallStateChanged(m_items[row].num);
        }
    }
    return true;
}

void KyRecentCallListModel::addItem(const QString &name, const QString &num, const bool &toFront)
{
    int found = -1;
    for (int i = 0; i < m_items.size() && found < 0; ++i) {
        if (m_items[i].num == num)
            found = i;
    }
    if (!toFront) {
        if (found >= 0)
            return;
        beginInsertRows({}, m_items.size(), m_items.size());
        m_items.append({num, name});
        endInsertRows();
        return;
    }
    if (found == 0)
        return;
    KyRecentCallInfo entry{num, name};
    if (found > 0) {
        beginRemoveRows({}, found, found);
        // The old entry replaces the new one, so its name and marks survive: moving C in A, B, C
        // first leaves A, B and then gives C, A, B.
        entry = m_items.takeAt(found);
        endRemoveRows();
    }
    beginInsertRows({}, 0, 0);
    m_items.prepend(entry);
    endInsertRows();
}

void KyRecentCallListModel::setItems(const QList<KyRecentCallInfo> &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}

QList<KyRecentCallInfo> KyRecentCallListModel::items() const
{
    return m_items;
}

KyRecentCallInfo KyRecentCallListModel::findItem(const QString &num) const
{
    for (const KyRecentCallInfo &item : m_items) {
        if (item.num == num)
            return item;
    }
    return {};
}

QList<KyRecentCallInfo> KyRecentCallListModel::checkedItems() const
{
    QList<KyRecentCallInfo> out;
    for (const KyRecentCallInfo &item : m_items) {
        if (item.isChecked)
            out.append(item);
    }
    return out;
}

QList<KyRecentCallInfo> KyRecentCallListModel::removeCheckedItems()
{
    QList<KyRecentCallInfo> removed;
    // Backwards, so that a removal does not shift rows still to be visited: with rows 1 and 3
    // checked, 3 goes first and 1 keeps its place.
    for (int i = m_items.size() - 1; i >= 0; --i) {
        if (!m_items[i].isChecked)
            continue;
        beginRemoveRows({}, i, i);
        removed.append(m_items.takeAt(i));
        endRemoveRows();
    }
    return removed;
}

void KyRecentCallListModel::clearCalling()
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].isCalling) {
            m_items[i].isCalling = false;
            changed(i);
        }
    }
}

// Leaves other rows' marks alone and emits no sigCallStateChanged, which would start dial() again.
void KyRecentCallListModel::setCalling(const QString &num)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].num == num) {
            m_items[i].isCalling = true;
            changed(i);
        }
    }
}

void KyRecentCallListModel::updateItem(const QString &key, const QString &name, const QString &num)
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].num == key) {
            m_items[i].num = num;
            m_items[i].name = name;
            changed(i);
        }
    }
}

// Besides repainting, dataChanged lets the book's proxy re-sort a renamed row.
void KyRecentCallListModel::changed(int row)
{
    const QModelIndex i = index(row);
    Q_EMIT dataChanged(i, i);
}
