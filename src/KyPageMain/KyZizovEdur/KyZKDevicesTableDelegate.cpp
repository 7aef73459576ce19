/*
 * Draws the table's cells and turns mouse releases in the last two columns into signals. The base
 * delegate paints the cell's background first, then the text or button for the column goes on top,
 * taken from the record in the display role. The column numbers in paint and editorEvent must
 * agree with each other and with the model's headers.
 */
#include "KyZizovEdur/KyZKDevicesTableDelegate.h"

#include "devices/KyZKDeviceItem.h"
#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QMouseEvent>
#include <QPainter>

void KyZKDevicesTableDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Without this the style could draw a focus frame around a single cell.
    opt.state &= ~QStyle::State_HasFocus;
    opt.text.clear();
    QStyledItemDelegate::paint(painter, opt, index);

    const auto item = index.data().value<KyZKDeviceItem>();
    const double s = Theme::scale();
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(option.palette.color(QPalette::Text));
    const QRect r = option.rect;
    const QFontMetrics metrics(painter->font());
    auto cell = [&](const QString &text) {
        // The 16 matches the two margins of 8: a cell 200 wide elides its text at 184.
        painter->drawText(
            r.adjusted(8, 0, -8, 0), Qt::AlignCenter, KyElide::text(metrics, text, Qt::ElideRight, r.width() - 16));
    };
    switch (index.column()) {
    case 0:
        // Counts the rows as the view shows them, so the numbers stay 1, 2, 3 after sorting or
        // filtering.
        painter->drawText(r, Qt::AlignCenter, QString::number(index.row() + 1));
        break;
    case 1:
        cell(item.roomName);
        break;
    case 2:
        cell(item.ip);
        break;
    case 3:
        cell(item.sn);
        break;
    case 4:
        cell(item.modelHuman);
        break;
    case 5:
        cell(item.version);
        break;
    case 6:
        // Caption and colour stand for what a click will do, not for the present state.
        painter->setPen(Theme::color(item.isAdd ? Theme::Color::Remove : Theme::Color::Favourite));
        cell(item.isAdd ? tr("Cancel Add") : tr("Add to Favorites"));
        break;
    case 7: {
        // The button widens for a longer caption, as the card's does, up to the cell's width.
        const QString caption = tr("Join Device");
        // At scale 1 a caption 90 wide asks for max(104, 130) = 130; in a cell only 120 wide the
        // button is held to 104.
        const int wide = qMin(qMax(int(104 * s), metrics.horizontalAdvance(caption) + int(40 * s)), r.width() - 16);
        QRect button(0, 0, wide, int(44 * s));
        button.moveCenter(r.center());
        KySvg::render(*painter, QStringLiteral(":/zkdevices/imgs/btn_search_back.svg"), button);
        painter->setPen(Theme::color(Theme::Color::CardText));
        painter->drawText(
            button, Qt::AlignCenter, KyElide::text(metrics, caption, Qt::ElideRight, button.width() - int(16 * s)));
        break;
    }
    default:
        break;
    }
    // The painter is shared with the cells drawn next, so pen and hints must be put back.
    painter->restore();
}

bool KyZKDevicesTableDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto item = index.data().value<KyZKDeviceItem>();
        if (index.column() == 7)
            Q_EMIT sigJoinDevice(item.sn, item.ip);
        else if (index.column() == 6)
            Q_EMIT sigAddChanged(item.sn, !item.isAdd);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
