/*
 * Paints the rows of a course list and turns mouse clicks on them into signals. Each row's record
 * is read from the index, and its isTitle flag decides between a header or spacer and a course
 * card. Design sizes are multiplied by m_scale, and cardRect is the base from which actionRect and
 * deleteRect are derived. Painting and hit testing use these same helpers, so a change to one of
 * them moves the drawn element and its clickable area together. The two setters only store values
 * that later layout, painting and clicks read.
 */
#include "KyCourseCalendarListDelegate.h"

#include "CFloatTipsWidget.h"
#include "CTokenManager.h"
#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Read once, when the statics of this file are initialised; a later change in what Theme::color
// returns does not reach them.
const QColor CardColor(Theme::color(Theme::Color::CourseCard));
const QColor ButtonColor(Theme::color(Theme::Color::Action));
const QColor TextColor(Theme::color(Theme::Color::Text));
const QString Speaker = QStringLiteral(":/images/Resources/KyCourse/logo_speaker.svg");
const QString Listener = QStringLiteral(":/images/Resources/KyCourse/logo_listening.svg");
const QString DeleteIcon = QStringLiteral(":/images/Resources/KyCourse/deleteRecord.svg");
const QString PosterForever = QStringLiteral(":/images/Resources/KyCourse/poster_forever.svg");
const QString PosterTemp = QStringLiteral(":/images/Resources/KyCourse/poster_temp.svg");
const QSize RoleIconSize(46, 51);
const QSize DeleteIconSize(40, 40);

bool meetingWording()
{
    // Asked anew on each call, so a repaint follows a change of deviceVersion. Besides the wording
    // it decides whether a permanent card has a school line.
    return CTokenManager::getInstance()->deviceVersion == 2;
}

CourseListStruct record(const QModelIndex &index)
{
    // Layout, painting and clicks all fetch the record here, so they agree on the role. The result
    // is a copy, independent of the model.
    return CourseRecord::fromVariant(index.data(CourseRecordRole));
}

// A rounded rectangle of straight edges and quadratic corners.
QPainterPath roundedPath(const QRectF &r, double radius)
{
    // Each corner curve uses the sharp corner of the rectangle as its control point. For a 100
    // wide rectangle at (0, 0) with radius 4, the top edge runs from (4, 0) to (96, 0), then bends
    // to (100, 4) around (100, 0). The radius must not exceed half the shorter side, or the
    // straight edges run backwards.
    QPainterPath path;
    path.moveTo(r.left() + radius, r.top());
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.right(), r.bottom() - radius);
    path.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
    path.lineTo(r.left() + radius, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - radius));
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    path.closeSubpath();
    return path;
}

// What a course's action button says, and whether it is drawn filled; empty for none.
struct Action
{
    QString text;
    bool filled = false;
};

// Status 2 depends on the start date: before today it gives a plain "End", otherwise a filled
// "ReEnter". Status 3 lets the lecturer enter and shows a listener "Nostart". Any other status
// than 1, 2 or 3 leaves the text empty, and paintCard then draws no button. editorEvent repeats
// the test for an ended course, so change both together.
Action actionOf(const CourseListStruct &item)
{
    const QString enter = meetingWording()
        ? QCoreApplication::translate("KyCourseCalendarListDelegate", "Enter Meeting")
        : QCoreApplication::translate("KyCourseCalendarListDelegate", "EnterRoom");
    switch (item.status) {
    case 1:
        return {enter, true};
    case 2:
        return isBeforeToday(item.startTime)
            ? Action{QCoreApplication::translate("KyCourseCalendarListDelegate", "End"), false}
            : Action{QCoreApplication::translate("KyCourseCalendarListDelegate", "ReEnter"), true};
    case 3:
        return item.isLecturer ? Action{enter, true}
                               : Action{QCoreApplication::translate("KyCourseCalendarListDelegate", "Nostart"), true};
    default:
        return {};
    }
}
} // namespace

KyCourseCalendarListDelegate::KyCourseCalendarListDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    CourseRecord::metaTypeId();
}

// Does not repaint. When on, cardRect gives up 60 design units in every row, including rows that
// show no icon, so all cards keep the same width.
void KyCourseCalendarListDelegate::setDeleteVisible(bool visible)
{
    m_deleteVisible = visible;
}

void KyCourseCalendarListDelegate::setScale(double scale)
{
    // Zero, negative and NaN values all fail the comparison and fall back to 1.0, so sizes cannot
    // collapse or turn negative. Nothing is laid out again here; the view has to ask for the size
    // hints anew.
    m_scale = scale > 0 ? scale : 1.0;
}

QSize KyCourseCalendarListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const CourseListStruct item = record(index);
    // Three row kinds: a course gets the card size, a title of type 1 is a blank spacer, and any
    // other title is a text header.
    const QSize base = !item.isTitle ? m_cardSize : item.titleType == 1 ? m_spacerSize : m_titleSize;
    return QSize(qRound(base.width() * m_scale), qRound(base.height() * m_scale));
}

QFont KyCourseCalendarListDelegate::font(int designPx) const
{
    // The program's own family: a named one that the appliance lacks falls back to another.
    QFont f = QApplication::font();
    // Qt accepts only pixel sizes above zero, which a very small scale could otherwise miss.
    f.setPixelSize(qMax(1, scaled(designPx)));
    return f;
}

QRectF KyCourseCalendarListDelegate::cardRect(const QRect &row) const
{
    // One pixel is taken off the width and the height so that the outline drawn along the path
    // stays inside the row. At scale 1, a row 800 wide and 126 high gives a card of 739 by 125
    // with the delete strip, or 799 by 125 without it.
    const double width = row.width() - (m_deleteVisible ? 60 * m_scale : 0) - 1;
    return QRectF(row.topLeft(), QSizeF(width, row.height() - 1));
}

QRect KyCourseCalendarListDelegate::actionRect(const QRect &row) const
{
    const QRectF card = cardRect(row);
    // Leaves a margin of 16 to the right and below: 116 less the width of 100, and 56 less the
    // height of 40. With a card ending at (739, 125) and scale 1, the button starts at (623, 69).
    return QRect(int(card.right() - 116 * m_scale), int(card.bottom() - 56 * m_scale), scaled(100), scaled(40));
}

QRect KyCourseCalendarListDelegate::deleteRect(const QRect &row) const
{
    const QRectF card = cardRect(row);
    const int h = scaled(DeleteIconSize.height());
    // The gap of 20 and the icon width of 40 use up the 60 that cardRect reserves. The icon is
    // centred on the card's height: for a height of 125 at scale 1 it starts 42 below the top.
    return QRect(
        int(card.right() + 20 * m_scale), int(card.top() + (card.height() - h) / 2), scaled(DeleteIconSize.width()), h);
}

// Draws everything itself without calling the base class, so selection, hover and focus have no
// look of their own. The save and restore pair keeps pens, fonts and hints from leaking into the
// next row. A title of type 1 draws nothing.
void KyCourseCalendarListDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const CourseListStruct item = record(index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (item.isTitle) {
        if (item.titleType != 1) {
            painter->setPen(TextColor);
            painter->setFont(font(24));
            // As wide as the card: a translated header is longer than the 240 of the design.
            const QRect box(option.rect.left(), option.rect.top(), int(cardRect(option.rect).width()), scaled(30));
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                painter->fontMetrics().elidedText(item.title, Qt::ElideRight, box.width()));
        }
    } else {
        paintCard(painter, option.rect, item);
    }
    painter->restore();
}

void KyCourseCalendarListDelegate::paintCard(QPainter *painter, const QRect &row, const CourseListStruct &item) const
{
    const QRectF card = cardRect(row);
    const double L = card.left(), T = card.top(), R = card.right();
    const double s = m_scale;
    const QPainterPath background = roundedPath(card, 4 * s);
    painter->setPen(CardColor);
    painter->fillPath(background, CardColor);
    painter->drawPath(background);

    // Picks the poster and the layout of the two detail lines, and is one of the conditions for
    // the delete icon.
    const bool permanent = item.deliverType == 0;
    // The pixel ratio of the paint device is passed along so the image can suit a high-density
    // screen; without a device it is 1.0.
    QPixmap poster = KySvg::pixmap(permanent ? PosterForever : PosterTemp, QSize(scaled(123), scaled(123)),
        painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
    painter->drawPixmap(QPointF(L, T), poster);

    painter->setPen(TextColor);
    const QFont nameFont = font(20);
    painter->setFont(nameFont);
    // elideText shortens the string it is given, so it works on a copy and the record stays as it
    // was.
    QString name = item.courseName;
    elideText(name, nameFont, scaled(330), Qt::ElideRight);
    painter->drawText(QRect(int(L + 135 * s), int(T + 15 * s), scaled(330), scaled(20)),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip, name);

    // The lines are laid out lower than their font is tall: their texts, elided to their widths,
    // are not clipped to those heights, which cut the descenders.
    // A caption and its value. The caption widens for a longer translation instead of being cut;
    // the value ends before the action button and is elided there.
    const QFont detailFont = font(18);
    painter->setFont(detailFont);
    const QFontMetrics metrics(detailFont);
    // The limit holds for both detail lines, and also when the course has no button, because it
    // comes from the rectangle and not from the action.
    const int valueEnd = actionRect(row).left() - scaled(8);
    auto pair = [&](int x, int y, int labelWidth, const QString &label, int valueWidth, const QString &value) {
        const QRect labelRect(x, y, qMax(scaled(labelWidth), metrics.horizontalAdvance(label)), scaled(20));
        painter->drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, label);
        const int left = labelRect.right() + scaled(4);
        // The value takes its design width unless the button is nearer. At scale 1, in a 600 wide
        // row with the delete strip, valueEnd is 415. On a dated card whose number caption fits
        // its 65, the value starts at 298, so it gets 117 instead of 160.
        const int width = qMin(scaled(valueWidth), valueEnd - left);
        // In a very narrow row only the value is dropped; its caption has already been drawn.
        if (width <= 0)
            return;
        painter->drawText(QRect(left, y, width, scaled(20)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
            KyElide::text(metrics, value, Qt::ElideRight, width));
    };
    const QString number = meetingWording()
        ? QCoreApplication::translate("KyCourseCalendarListDelegate", "Meeting No.:")
        : QCoreApplication::translate("KyCourseCalendarListDelegate", "RoomNumber:");
    const int left = int(L + 135 * s);
    const int line1 = int(T + 55 * s), line2 = int(T + 91 * s);
    // A permanent room shows its number and, outside meeting wording, its school. Other courses
    // show teacher and number on the first line, start time and duration on the second.
    if (permanent) {
        pair(left, line1, 65, number, 160, item.courseNumber);
        if (!meetingWording())
            pair(left, line2, 50, QCoreApplication::translate("KyCourseCalendarListDelegate", "School:"), 160,
                item.schoolName);
    } else {
        QString teacher = item.teacherName;
        elideText(teacher, detailFont, scaled(80), Qt::ElideRight);
        const QRect teacherRect(left, line1, scaled(80), scaled(20));
        painter->drawText(teacherRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, teacher);
        pair(int(teacherRect.right() + 16 * s), line1, 65, number, 160, item.courseNumber);
        const QRect startRect(left, line2, scaled(80), scaled(18));
        painter->drawText(startRect, Qt::AlignLeft | Qt::AlignVCenter, item.startTimeText);
        pair(int(startRect.right() + 16 * s), line2, 50,
            QCoreApplication::translate("KyCourseCalendarListDelegate", "Duration:"), 170, item.lengthString);
    }

    const Action action = actionOf(item);
    if (!action.text.isEmpty()) {
        const QRect button = actionRect(row);
        // An unfilled action is just its text on the card, without a button shape.
        if (action.filled) {
            const QPainterPath shape = roundedPath(QRectF(button), 4 * s);
            painter->setPen(ButtonColor);
            painter->fillPath(shape, ButtonColor);
            painter->drawPath(shape);
        }
        const QFont buttonFont = font(16);
        QString text = action.text;
        elideText(text, buttonFont, button.width(), Qt::ElideRight);
        painter->setFont(buttonFont);
        painter->setPen(TextColor);
        painter->drawText(button, Qt::AlignCenter, text);
    }

    const QSize role(scaled(RoleIconSize.width()), scaled(RoleIconSize.height()));
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Hangs from the card's top edge, 16 in from the right, which lines it up with the right edge
    // of the action button.
    painter->drawPixmap(
        QPointF(R - 16 * s - role.width(), T), KySvg::pixmap(item.isLecturer ? Speaker : Listener, role, ratio));

    // The icon is drawn only for a listener's permanent room; the hit test in editorEvent uses the
    // same two record conditions.
    if (m_deleteVisible && permanent && !item.isLecturer) {
        const QRect icon = deleteRect(row);
        painter->drawPixmap(icon.topLeft(), KySvg::pixmap(DeleteIcon, icon.size(), ratio));
    }
}

// A click is a left press and release at the same position on a course row; it emits at most one
// signal. The result is false in every case, so the view goes on with its own handling.
bool KyCourseCalendarListDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressPos = static_cast<QMouseEvent *>(event)->pos();
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A copy, and the index is not read again after a signal, so a receiver may change the model
    // while handling it.
    const CourseListStruct item = record(index);
    // The positions must match exactly: a drag of even one pixel is not taken as a click.
    if (mouse->pos() != m_pressPos || item.isTitle || mouse->button() != Qt::LeftButton)
        return false;
    // m_deleteVisible needs no test below: with the strip off, the delete rectangle lies beyond
    // the row. In an 800 wide row at scale 1 the card ends at 799 and the rectangle starts at 819.
    const QPoint at = mouse->pos();
    if (actionRect(option.rect).contains(at)) {
        // The button area of an ended course swallows the click; it does not fall through to the
        // details.
        if (!(item.status == 2 && isBeforeToday(item.startTime)))
            Q_EMIT signalButtonClicked(item);
    } else if (item.deliverType == 0 && !item.isLecturer && deleteRect(option.rect).contains(at)) {
        Q_EMIT signalDeleteButtonClicked(item);
    } else {
        // Also reached from the strip beside a card that has no delete icon.
        Q_EMIT signalItemDetail(item);
    }
    // Forgets the press, so another release needs a new one. The second press of a double click
    // arrives as MouseButtonDblClick, which is not recorded, so its release does not emit the
    // signal again.
    m_pressPos = QPoint(0, 0);
    return false;
}

void KyCourseCalendarListDelegate::slotButtonClicked(const CourseListStruct &item)
{
    // Passes the given course on directly, without the position and ended-course tests that
    // editorEvent applies.
    Q_EMIT signalButtonClicked(item);
}
