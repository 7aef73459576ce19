#pragma once

#include <QItemDelegate>
#include <QPointer>

class QAbstractItemView;

// A recent-call row: the address, the name, and "call" (or "calling") at the right edge,
// which a tap toggles.
class KyRecentCallListDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    static constexpr int addressX = 16, addressRight = 163, nameX = 174, nameWidth = 180, rightInset = 17,
                         rowHeight = 79, textTop = 20;

    explicit KyRecentCallListDelegate(QAbstractItemView *view, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    QFont rowFont(const QFont &base) const;

    QPointer<QAbstractItemView> m_view;
};
