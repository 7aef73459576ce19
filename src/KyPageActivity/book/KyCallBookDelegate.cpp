/*
 * Paints a call-book row and turns taps on it into model changes or an edit request. Painting and
 * hit testing both take their column positions from columnX, so a column moved in one moves in the
 * other. Check and call taps are written to the model through setData, and the row is drawn from
 * the KyRecentCallInfo the model returns; an edit tap leaves the model alone and emits the row's
 * address.
 */
#include "book/KyCallBookDelegate.h"

#include "book/KyRecentCallInfo.h"
#include "book/KyRecentCallListModel.h"
#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

using Theme::px;

KyCallBookDelegate::KyCallBookDelegate(QAbstractItemView *view, QObject *parent) : QItemDelegate(parent), m_view(view)
{ }

// Gives a column's offset within the row. Rows at least as wide as the design use the scaled
// design offset, while narrower ones shrink it in proportion: an offset of 600 in a design width
// of 1000 becomes 600 * 800 / 1000 = 480 in a row of 800. The checkbox offset is never shrunk, and
// a design width of zero is caught before the division.
int KyCallBookDelegate::columnX(int designX, int rowWidth)
{
    const int design = px(designRowWidth);
    const int x = px(designX);
    if (designX <= checkX || rowWidth >= design || design <= 0)
        return x;
    return int(qint64(x) * qMax(0, rowWidth) / design);
}

void KyCallBookDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const KyRecentCallInfo info = index.data().value<KyRecentCallInfo>();
    const QRect r = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont font = painter->font();
    font.setPixelSize(px(20));
    painter->setFont(font);

    const int box = px(checkSize);
    const QRect check(r.left() + px(checkX), r.top() + (r.height() - box) / 2, box, box);
    KySvg::render(*painter,
        info.isChecked ? QStringLiteral(":/KyPageActivity/images/res/rectChecked.svg")
                       : QStringLiteral(":/KyPageActivity/images/res/rectUnChecked.svg"),
        check);

    auto text = [&](int x, const QString &s, const char *color) {
        painter->setPen(Theme::color(color));
        painter->drawText(QRect(r.left() + x, r.top(), r.width() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
            KyElide::bounded(s));
    };
    const int w = r.width();
    // The number is the row's position in the model being shown, not a stored value, so it changes
    // with sorting or filtering.
    text(columnX(numberX, w), QString::number(index.row() + 1), Theme::Color::Text);
    text(columnX(nameX, w), info.name, Theme::Color::Text);
    text(columnX(addressX, w), info.num, Theme::Color::Text);
    text(columnX(editX, w), tr("edit"), Theme::Color::Error);
    const int call = columnX(callX, w);
    if (info.isCalling) {
        const int icon = px(26);
        KySvg::render(*painter, QStringLiteral(":/KyPageActivity/images/res/callIcon.svg"),
            QRect(r.left() + call, r.top() + (r.height() - icon) / 2, icon, icon));
        text(call + icon + px(3), tr("calling"), Theme::Color::Success);
    } else {
        text(call, tr("call"), Theme::Color::Link);
    }

    painter->setPen(Theme::color(Theme::Color::RowLine));
    // Each row draws its bottom line, which also separates it from the next, so only the first row
    // needs a top line.
    if (index.row() == 0)
        painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

QSize KyCallBookDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The row spans the viewport, with 100 as the width when there is no view.
    return {m_view ? m_view->viewport()->width() : 100, px(rowHeight)};
}

bool KyCallBookDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
        return QItemDelegate::editorEvent(event, model, option, index);
    const int x = static_cast<QMouseEvent *>(event)->pos().x() - option.rect.left();
    // Only the horizontal position is tested, so a tap above or below the box but within the row
    // counts too. The box keeps its size and offset in narrow rows, hence px() rather than
    // columnX().
    if (x >= px(checkX) && x < px(checkX + checkSize)) {
        model->setData(index, true, KyRecentCallListModel::CheckedRole);
        return true;
    }
    // This test and the edit test below have no right-hand limit, so the column further right must
    // be tested first; otherwise a tap on call would open the editor.
    if (x >= columnX(callX, option.rect.width())) {
        const bool calling = index.data().value<KyRecentCallInfo>().isCalling;
        // Requests the opposite of the present state, so a tap on a row that is already calling
        // sends false.
        model->setData(index, !calling, KyRecentCallListModel::CallingRole);
        return true;
    }
    if (x >= columnX(editX, option.rect.width())) {
        Q_EMIT sigEdit(index.data().value<KyRecentCallInfo>().num);
        return true;
    }
    return QItemDelegate::editorEvent(event, model, option, index);
}
