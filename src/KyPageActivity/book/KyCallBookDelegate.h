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
    // Column offsets from the row's left edge, at the design scale, for a row of the design
    // width; rowHeight is the row's height.
    static constexpr int checkX = 20, checkSize = 30, numberX = 104, nameX = 386, addressX = 813, editX = 1078,
                         callX = 1284, rowHeight = 71, designRowWidth = 1404;

    // A column's left offset in a row `rowWidth` wide, in pixels. A row narrower than the
    // design's (the page gives way to a floating control) shares its width among the text
    // columns in the design's proportions; the check box keeps its place.
    static int columnX(int designX, int rowWidth);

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
