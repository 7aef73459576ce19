#pragma once

#include "CourseListStruct.h"

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QStyledItemDelegate>

// Paints the rows of the course lists (a header, or a course card with its poster, details,
// role and action button) and turns taps on a row into signals. Holds no course data: each
// row's record is read from the model under CourseRecordRole.
class KyCourseCalendarListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KyCourseCalendarListDelegate(QObject *parent = nullptr);

    // Shows the delete icon beside permanent rooms (the join dialog's history).
    void setDeleteVisible(bool visible);
    // The owner's width over its design width.
    void setScale(double scale);
    double scale() const { return m_scale; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // Where a row's parts lie, in the view's coordinates.
    QRectF cardRect(const QRect &row) const;
    QRect actionRect(const QRect &row) const;
    QRect deleteRect(const QRect &row) const;

Q_SIGNALS:
    void signalButtonClicked(const CourseListStruct &item);
    void signalItemDetail(const CourseListStruct &item);
    void signalDeleteButtonClicked(const CourseListStruct &item);

public Q_SLOTS:
    void slotButtonClicked(const CourseListStruct &item);

private:
    void paintCard(QPainter *painter, const QRect &row, const CourseListStruct &item) const;
    int scaled(double designPx) const { return int(designPx * m_scale); }
    QFont font(int designPx) const;

    QSize m_spacerSize{526, 35};
    QSize m_titleSize{526, 32};
    QSize m_cardSize{526, 123};
    bool m_deleteVisible = false;
    QPoint m_pressPos;
    double m_scale = 1.0;
};
