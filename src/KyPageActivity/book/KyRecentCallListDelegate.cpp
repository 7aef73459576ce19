/*
 * Draws recent-call rows from the entry in the display role and turns taps at their right end into
 * model changes. Painting and hit testing both measure text at the pixel size from rowFont and
 * count the same inset from the right edge, so a change to one needs the other. The delegate keeps
 * no call state: it asks the model to flip the mark and draws what the model then holds.
 */
#include "book/KyRecentCallListDelegate.h"

#include "book/KyRecentCallInfo.h"
#include "book/KyRecentCallListModel.h"
#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

using Theme::px;

KyRecentCallListDelegate::KyRecentCallListDelegate(QAbstractItemView *view, QObject *parent)
    : QItemDelegate(parent), m_view(view)
{ }

QFont KyRecentCallListDelegate::rowFont(const QFont &base) const
{
    QFont font = base;
    font.setPixelSize(px(18));
    return font;
}

void KyRecentCallListDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const KyRecentCallInfo info = index.data().value<KyRecentCallInfo>();
    const QRect r = option.rect;
    QRect content = r;
    // Texts and icon are centred in the part below textTop; the separator uses the full row.
    content.setTop(r.top() + px(textTop));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(rowFont(painter->font()));
    const QFontMetrics fm(painter->font());
    painter->setPen(Theme::color(Theme::Color::Text));

    const int addressWidth = px(addressRight) - px(addressX);
    painter->drawText(QRect(r.left() + px(addressX), content.top(), addressWidth, content.height()),
        Qt::AlignLeft | Qt::AlignVCenter, KyElide::text(fm, info.num, Qt::ElideRight, addressWidth));
    painter->drawText(QRect(r.left() + px(nameX), content.top(), px(nameWidth), content.height()),
        Qt::AlignLeft | Qt::AlignVCenter, KyElide::text(fm, info.name, Qt::ElideRight, px(nameWidth)));

    const QString action = info.isCalling ? tr("calling") : tr("call");
    const int actionWidth = fm.horizontalAdvance(action);
    // QRect's right edge is inclusive, hence the + 1: with r.right() 399, an inset of 17 and a
    // text width of 30, the left is 353 and the last pixel 382, which is 399 - 17.
    const QRect actionRect(r.right() - px(rightInset) - actionWidth + 1, content.top(), actionWidth, content.height());
    painter->setPen(Theme::color(info.isCalling ? Theme::Color::Success : Theme::Color::Link));
    painter->drawText(actionRect, Qt::AlignLeft | Qt::AlignVCenter, action);
    if (info.isCalling) {
        const int icon = px(26);
        KySvg::render(*painter, QStringLiteral(":/KyPageActivity/images/res/callIcon.svg"),
            QRect(actionRect.left() - icon, content.top() + (content.height() - icon) / 2, icon, icon));
    }
    if (index.row() < index.model()->rowCount() - 1) {
        painter->setPen(Theme::color(Theme::Color::RowLine));
        painter->drawLine(QPoint(r.left() + px(addressX), r.bottom()), QPoint(r.right() - px(rightInset), r.bottom()));
    }
    painter->restore();
}

QSize KyRecentCallListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The row spans the viewport; 100 stands in when the view is already destroyed and the
    // QPointer is null.
    return {m_view ? m_view->viewport()->width() : 100, px(rowHeight)};
}

bool KyRecentCallListDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
        return QItemDelegate::editorEvent(event, model, option, index);
    const QFontMetrics fm(rowFont(option.font));
    const int right = option.rect.right() - px(rightInset);
    const int left = right - fm.horizontalAdvance(tr("call")) + 1;
    const int x = static_cast<QMouseEvent *>(event)->pos().x();
    // Only x is tested, so the row's whole height takes the tap.
    if (x >= left && x <= right) {
        const bool calling = index.data().value<KyRecentCallInfo>().isCalling;
        // The page's dial() runs inside this call and can move or reset the rows, so index must
        // not be used afterwards.
        model->setData(index, !calling, KyRecentCallListModel::CallingRole);
        return true;
    }
    return QItemDelegate::editorEvent(event, model, option, index);
}
