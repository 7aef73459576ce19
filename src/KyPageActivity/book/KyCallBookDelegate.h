#pragma once

#include <QItemDelegate>
#include <QPointer>

class QAbstractItemView;

// A call-book row: check box, number, name, address, "edit" and "call". Taps on the check
// box and the call column change the model; a tap on "edit" is reported.
class KyCallBookDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    // Column offsets from the row's left edge, at the design scale.
    static constexpr int checkX = 20, checkSize = 30, numberX = 104, nameX = 386, addressX = 813, editX = 1078,
                         callX = 1284, rowHeight = 71;

    explicit KyCallBookDelegate(QAbstractItemView *view, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

Q_SIGNALS:
    void sigEdit(QString strNum);

private:
    QPointer<QAbstractItemView> m_view;
};
