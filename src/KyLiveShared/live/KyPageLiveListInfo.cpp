/*
 * Lists lives as cards and reports taps on them. The model owns heap records and hands out a
 * record's address as the display data; the delegate turns that address back into a pointer for
 * painting and for mouse events. Both paint and editorEvent take their geometry from itemRects, so
 * what is drawn and what can be tapped agree. setItemSize sets the scale behind the geometry, the
 * fonts and the size hint.
 */
#include "live/KyPageLiveListInfo.h"

#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

KyPageLiveListInfoModel::KyPageLiveListInfoModel(QObject *parent) : QAbstractListModel(parent) { }

KyPageLiveListInfoModel::~KyPageLiveListInfoModel()
{
    qDeleteAll(m_items);
}

int KyPageLiveListInfoModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no rows below it.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant KyPageLiveListInfoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_items.size())
        return {};
    // The address is good until clear() or the destructor deletes the record, so callers must not
    // keep it.
    return qlonglong(reinterpret_cast<quintptr>(m_items[index.row()]));
}

// The model takes ownership: the item must come from new and be appended once, because clear() and
// the destructor delete it.
void KyPageLiveListInfoModel::appendItem(KyLiveListItem *item)
{
    beginInsertRows({}, m_items.size(), m_items.size());
    m_items.append(item);
    endInsertRows();
}

void KyPageLiveListInfoModel::clear()
{
    // Without this return an empty model would announce the removal of rows 0 to -1, a range Qt
    // does not accept.
    if (m_items.isEmpty())
        return;
    beginRemoveRows({}, 0, m_items.size() - 1);
    qDeleteAll(m_items);
    m_items.clear();
    endRemoveRows();
}

KyPageLiveListInfoDelegate::KyPageLiveListInfoDelegate(QObject *parent) : QStyledItemDelegate(parent) { }

KyLiveListItem *KyPageLiveListInfoDelegate::item(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    bool ok = false;
    const qlonglong address = index.data(Qt::DisplayRole).toLongLong(&ok);
    // An invalid variant, as data() returns for a row out of range, fails the conversion and comes
    // back as null.
    return ok && address ? reinterpret_cast<KyLiveListItem *>(quintptr(address)) : nullptr;
}

void KyPageLiveListInfoDelegate::setItemSize(const QSize &wanted)
{
    // The width of wanted plays no part: 843x216 gives a scale of 1.5, and sizeHint then answers
    // 789x216 from m_base.
    m_scale = wanted.height() / 144.0;
    Q_EMIT sizeHintChanged({});
}

KyPageLiveListInfoDelegate::Rects KyPageLiveListInfoDelegate::itemRects(const QRect &r) const
{
    const double s = m_scale;
    Rects out;
    // At scale 1 a row 144 high gets a card 124 high, with a gap of 20 under it, and a 124x124
    // picture.
    out.card = QRect(r.left(), r.top(), r.width(), r.height() - int(20 * s));
    out.picture = QRect(out.card.topLeft(), QSize(out.card.height(), out.card.height()));
    // QRect::right() is the last pixel inside, hence the + 1. With the row at x 0 and scale 1, p
    // is 124 and the button starts at 410.
    const int p = out.picture.right() + 1;
    const int top = out.card.top();
    out.title = QRect(p + int(12 * s), top + int(15 * s), out.card.width() - p - 12, int(25 * s));
    out.teacher = QRect(p + int(100 * s), top + int(54 * s), int(200 * s), int(22 * s));
    // The subject has the room up to the teacher column, less a gap.
    out.subject = QRect(p + int(12 * s), top + int(54 * s), int(80 * s), int(22 * s));
    out.time = QRect(p + int(12 * s), top + int(91 * s), int(240 * s), int(22 * s));
    out.button = QRect(p + int(286 * s), top + int(66 * s), int(100 * s), int(40 * s));
    return out;
}

QString KyPageLiveListInfoDelegate::subjectText(const QFontMetrics &metrics, const QString &name, int width)
{
    if (name.isEmpty())
        return QStringLiteral("--");
    // Cut by what the column holds, not by a count of characters: three letters of a word
    // and an ellipsis beside empty room looked broken.
    return KyElide::text(metrics, name, Qt::ElideRight, width);
}

void KyPageLiveListInfoDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    KyLiveListItem *record = item(index);
    if (!record)
        return;
    const Rects r = itemRects(option.rect);
    const double s = m_scale;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::color(Theme::Color::LiveCard));
    QPainterPath card;
    card.addRoundedRect(r.card, 4, 4);
    painter->drawPath(card);
    // The picture fills the card's left end, so this clip is what rounds its corners.
    painter->setClipPath(card);
    QFont font = painter->font();
    font.setPixelSize(int(20 * s));
    painter->setFont(font);
    painter->setPen(Theme::color(Theme::Color::Text));
    // fontMetrics() reads the font set just before, so setFont has to come ahead of the eliding.
    painter->drawText(r.title, Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(painter->fontMetrics(), record->liveName, Qt::ElideRight, r.title.width() - 20));
    font.setPixelSize(int(18 * s));
    painter->setFont(font);
    painter->drawText(r.teacher, Qt::AlignLeft | Qt::AlignVCenter, KyElide::bounded(record->teacher));
    painter->drawText(r.subject, Qt::AlignLeft | Qt::AlignVCenter,
        subjectText(painter->fontMetrics(), record->subjectName, r.subject.width()));
    KySvg::render(*painter, record->picturePath, r.picture);
    painter->drawText(r.time, Qt::AlignLeft | Qt::AlignVCenter, KyElide::bounded(record->timeText));
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::color(Theme::Color::Action));
    painter->drawRoundedRect(r.button, 4, 4);
    font.setPixelSize(int(15 * s));
    painter->setFont(font);
    painter->setPen(Theme::color(Theme::Color::Text));
    // A courseLiveStatus of 1 changes the caption here, and editorEvent refuses taps for the same
    // value.
    const bool running = record->live.value(QStringLiteral("courseLiveStatus")).toInt() == 1;
    painter->drawText(r.button, Qt::AlignCenter, running ? tr("liveing") : tr("begin live"));
    painter->restore();
}

QSize KyPageLiveListInfoDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(qRound(m_base.width() * m_scale), qRound(m_base.height() * m_scale));
}

bool KyPageLiveListInfoDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    QStyledItemDelegate::editorEvent(event, model, option, index);
    KyLiveListItem *record = item(index);
    if (!record)
        return false;
    if (event->type() == QEvent::MouseMove) {
        // The flag belongs to the delegate, not to a row, so a drag from one card to another still
        // counts as a drag at release.
        m_moved = true;
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return true;
    if (m_moved) {
        m_moved = false;
        return true;
    }
    const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
    const Rects r = itemRects(option.rect);
    // A tap on the button sends true, one elsewhere on the card false; the gap below the card and
    // a live already running send nothing.
    if (r.card.contains(pos) && record->live.value(QStringLiteral("courseLiveStatus")).toInt() != 1)
        Q_EMIT sigBeginLive(r.button.contains(pos), record->live);
    m_moved = false;
    return true;
}
