#pragma once

#include "devices/KyZKDeviceItem.h"

#include <QRect>
#include <QStyledItemDelegate>

// Paints one appliance as a card and turns taps on its two buttons into requests.
class KyZKDevicesListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Where a card's parts lie, from the card's own record and the current scale, so that
    // painting and tapping always agree.
    struct Geometry
    {
        QRect picture;
        QRect pill;
        QRect dot;
        QRect state;
        QRect add;
        QRect addIcon;
        QRect addText;
        QRect room;
        QRect ipLabel, ip, snLabel, sn;
        QRect join;
    };
    static Geometry geometry(const QRect &card, const KyZKDeviceItem &item, const QFont &base, double scale);

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void sigAddChanged(QString sn, bool isAdd);
    void sigJoinDevice(QString sn, QString ip);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    void paintCard(QPainter *painter, const QRect &card, const KyZKDeviceItem &item, const QFont &base) const;
};
