/*
 * Supplies the rows of a zone list, then draws them and reacts to taps. The model owns the row
 * records and hands out pointers to them as display data; the delegate reads such a pointer to
 * paint the row. Taps travel the other way: the delegate looks up the touched record and emits its
 * name, and the receiver is expected to mark the choice with setSelected. Drawing and measuring
 * share the same rectangles and font, so the text is shortened to the width it is drawn in.
 */
#include "base/KyPageZoneModel.h"
#include "theme/KyElide.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

int KyPageZoneInfoModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a row, taken as a parent, has no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant KyPageZoneInfoModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(m_items.size()))
        return {};
    // The variant holds a pointer to const, exactly the type registered in the header and asked
    // for in paint. The model keeps ownership, so the pointer must not be used after clear.
    return QVariant::fromValue(static_cast<const KyPageZoneInfo *>(m_items[size_t(index.row())].get()));
}

void KyPageZoneInfoModel::appendItem(const KyPageZoneInfo &item)
{
    const int row = int(m_items.size());
    beginInsertRows({}, row, row);
    // Each record is allocated on its own, so pointers already handed out stay valid when the
    // vector grows.
    m_items.push_back(std::make_unique<KyPageZoneInfo>(item));
    endInsertRows();
}

void KyPageZoneInfoModel::clear()
{
    // Views are not reset for a list that is empty already.
    if (m_items.empty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

int KyPageZoneInfoModel::indexOf(const QString &name) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->name == name)
            return int(i);
    }
    return -1;
}

void KyPageZoneInfoModel::setSelected(const QString &name)
{
    // A name that is not in the list removes the selection. The whole range is then reported as
    // changed, because the row that lost the mark has to be repainted as well as the new one.
    for (auto &item : m_items)
        item->selected = item->name == name;
    if (!m_items.empty())
        Q_EMIT dataChanged(index(0), index(int(m_items.size()) - 1));
}

const KyPageZoneInfo *KyPageZoneInfoModel::item(int row) const
{
    return row >= 0 && row < int(m_items.size()) ? m_items[size_t(row)].get() : nullptr;
}

KyPageZoneInfoDelegate::KyPageZoneInfoDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    // The scale is read once here for rectangles and font, so appScale must be set before the
    // delegate is created. Without the property the scale is 1.
    const QVariant scale = qApp->property("appScale");
    m_scale = scale.isValid() ? scale.toDouble() : 1.0;
    m_arrow = new QSvgRenderer(QStringLiteral(":/KySetting/images/arrow.svg"), this);
    m_arrowSelect = new QSvgRenderer(QStringLiteral(":/KySetting/images/arrow_select.svg"), this);
}

// At scale 1 a row of 180 by 50 at the origin gives a background from x 10 to 169, a text
// rectangle starting at 20 and max(100, 160 - 40) = 120 wide, and an arrow starting at 149. The
// text thus ends at 139, before the arrow.
KyPageZoneInfoDelegate::Rects KyPageZoneInfoDelegate::itemRects(const QRect &option) const
{
    const double s = m_scale;
    const QRect bg = option.adjusted(10, 0, -10, 0);
    // Wider rows give the text their width, short of the arrow.
    const int textWidth = std::max(int(100 * s), bg.width() - int(40 * s));
    return {bg, QRect(bg.left() + int(10 * s), bg.top() + int(15 * s), textWidth, int(22 * s)),
        QRect(bg.right() - int(20 * s), bg.top() + int(15 * s), int(10 * s), int(18 * s))};
}

QSize KyPageZoneInfoDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    const QVariant v = qApp->property("appScale");
    const double s = v.isValid() ? v.toDouble() : 1.0;
    return {qRound(140 * s), qRound(50 * s)};
}

void KyPageZoneInfoDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *item = index.data().value<const KyPageZoneInfo *>();
    if (!item)
        return;
    const Rects r = itemRects(option.rect);
    // The saved state brings back the pen, font and clip, which would otherwise carry over to the
    // next row.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    QPainterPath shape;
    shape.addRoundedRect(r.background, 4, 4);
    painter->fillPath(shape, Theme::color(item->selected ? Theme::Color::Action : Theme::Color::Field));
    if (item->selected)
        painter->setClipPath(shape);
    if (item->hasSub)
        (item->selected ? m_arrowSelect : m_arrow)->render(painter, r.arrow);
    painter->setFont(font());
    painter->setPen(Theme::color(Theme::Color::Text));
    painter->drawText(shownRect(*item, option.rect), Qt::AlignLeft | Qt::AlignVCenter, shownText(*item, option.rect));
    painter->restore();
}

QFont KyPageZoneInfoDelegate::font() const
{
    // Used by both paint and shownText; measuring with another font would break or shorten names
    // at the wrong place.
    QFont font;
    font.setPixelSize(int(16 * m_scale));
    return font;
}

QRect KyPageZoneInfoDelegate::shownRect(const KyPageZoneInfo &item, const QRect &option) const
{
    const Rects r = itemRects(option);
    QRect text = r.text;
    // A city has no arrow: its name may use the arrow's room too.
    if (!item.hasSub)
        text.setRight(r.background.right() - int(10 * m_scale));
    // Two lines fit in the row's height.
    text.setTop(r.background.top() + int(3 * m_scale));
    // At scale 1 a row 50 high keeps 3 pixels free above and below, which leaves 44 for the text.
    // In the 180 wide row a city's text reaches x 159 instead of 139.
    text.setBottom(r.background.bottom() - int(3 * m_scale));
    return text;
}

QString KyPageZoneInfoDelegate::shownText(const KyPageZoneInfo &item, const QRect &option) const
{
    const QFontMetrics metrics(font());
    const int width = shownRect(item, option).width();
    QStringList lines{item.name};
    // "Argentina/Buenos_Aires": the zones of one region differ only after the slash.
    const int slash = item.name.lastIndexOf(QLatin1Char('/'));
    // The slash stays at the end of the first line, so the example becomes "Argentina/" and
    // "Buenos_Aires". A slash at position 0 is no place to break, as the first line would hold
    // nothing else.
    if (metrics.horizontalAdvance(item.name) > width && slash > 0)
        lines = QStringList{item.name.left(slash + 1), item.name.mid(slash + 1)};
    for (QString &line : lines)
        line = KyElide::text(metrics, line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

bool KyPageZoneInfoDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    auto *zones = qobject_cast<KyPageZoneInfoModel *>(model);
    // With another kind of model or an invalid index there is no zone record, and the base class
    // handles the event.
    const KyPageZoneInfo *item = zones && index.isValid() ? zones->item(index.row()) : nullptr;
    if (!item)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (event->type() == QEvent::MouseButtonPress) {
        // The release that ends a scroll goes to the scroller, not here; a new touch starts clean.
        m_moved = false;
    } else if (event->type() == QEvent::MouseMove) {
        // One move between press and release is enough to make it a drag, however short.
        m_moved = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A drag that scrolled the list selects nothing.
        if (!m_moved && itemRects(option.rect).background.contains(mouse->pos()))
            Q_EMIT sigSelect(item->name);
        m_moved = false;
    }
    // Events on a zone row are reported as handled and do not reach the base class.
    return true;
}
