/*
 * Serves a flat, one-column list from one of two sources, chosen by the mode: the forever list, or
 * the current entries followed by a divider and the ended ones. Each setter wraps its change in a
 * model reset, so views read everything again and lose their old indexes.
 */
#include "home/InfoListView.h"

QModelIndex ItemModel::index(int row, int column, const QModelIndex &) const
{
    return createIndex(row, column);
}

QModelIndex ItemModel::parent(const QModelIndex &) const
{
    return {};
}

int ItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_mode == 1)
        return m_forever.size();
    // The divider counts only if something has ended: 3 current and 2 ended entries make 6 rows.
    return m_end.isEmpty() ? m_noEnd.size() : m_noEnd.size() + m_end.size() + 1;
}

int ItemModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    if (role == Qt::UserRole)
        return row == m_noEnd.size() ? 1 : 2;
    if (role != Qt::DisplayRole)
        return {};
    if (m_mode == 1)
        return row < m_forever.size() ? QVariant::fromValue(m_forever.at(row)) : QVariant();
    if (row < m_noEnd.size())
        return QVariant::fromValue(m_noEnd.at(row));
    if (row == m_noEnd.size())
        return m_end.size();
    // Skips the current entries and the divider: with 3 current ones, row 3 is the divider and row
    // 4 is ended entry 0.
    const int ended = row - m_noEnd.size() - 1;
    return ended < m_end.size() ? QVariant::fromValue(m_end.at(ended)) : QVariant();
}

void ItemModel::setTodayList(const QList<YYInfo> &list, bool ended)
{
    beginResetModel();
    (ended ? m_end : m_noEnd) = list;
    endResetModel();
}

void ItemModel::setForeverList(const QList<YJInfo> &list)
{
    beginResetModel();
    m_forever = list;
    endResetModel();
}

void ItemModel::setMode(int mode)
{
    beginResetModel();
    m_mode = mode;
    endResetModel();
}

bool ItemModel::isEmpty() const
{
    return m_mode == 1 ? m_forever.isEmpty() : m_noEnd.isEmpty() && m_end.isEmpty();
}
