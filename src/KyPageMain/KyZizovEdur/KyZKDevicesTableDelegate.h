#pragma once

#include <QStyledItemDelegate>

// Paints the table's cells from each row's record; the "operate" cell toggles saving and
// the last cell joins.
class KyZKDevicesTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void sigAddChanged(QString sn, bool isAdd);
    void sigJoinDevice(QString sn, QString ip);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
};
