/*
 * Paints the rows of the list as cards and turns presses on them into signals. Each paint first
 * computes a layout from the row's rectangle and the theme scale, then draws picture, ribbon,
 * texts and button. While painting, it stores the button and QR rectangles by row; editorEvent
 * tests the pointer against these, so a row reacts only after it has been painted. Mode 0 has
 * today cards and a divider row, other modes have forever cards.
 */
#include "home/InfoListView.h"

#include "theme/KyElide.h"
#include "theme/KyFitText.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtDebug>

namespace {
// Clamps both values to what QFont accepts: a pixel size of at least 1 and a weight from 1 to 99,
// so 50 * s at a scale of 2 becomes 99 and not 100. Without a weight, the application font's own
// weight stays.
QFont font(double px, double weight = -1)
{
    QFont f = QApplication::font();
    f.setPixelSize(qMax(1, int(px)));
    if (weight > 0)
        f.setWeight(qBound(1, int(weight), 99));
    return f;
}

QString image(const char *name)
{
    return QStringLiteral(":/KyPageMain/images/") + QLatin1String(name);
}

struct Card
{
    QRect picture;
    // The ribbon at its design size, used to place the QR icon; the painted ribbon comes from
    // layoutTag and can be larger.
    QRect tag;
    QRect button;
    QRect rows[3];
};

// The ribbon in a card's top-right corner, sized for its caption.
struct Tag
{
    QRect rect;
    QString text; // with a line break where it was wrapped
    int pixelSize;
    // False if the caption overflows the largest ribbon even at the smallest size.
    bool fits;
};

// A caption wider than the ribbon's design size breaks at a space, and the ribbon grows to hold
// it at a readable size; it stays above the card's button and leaves room for the name.
Tag layoutTag(const QRect &r, double s, const QString &caption)
{
    const int pad = qMax(1, int(4 * s));
    // Strip at the ribbon's lower end that stays free of text; paintTag leaves out the same
    // height.
    const int notch = int(8 * s);
    const QSize base(int(45 * s), int(50 * s));
    const QSize most(int(104 * s), int(60 * s));
    // An empty caption skips the loop and keeps this ribbon of design size.
    Tag t{QRect(QPoint(), base), caption, qMax(1, int(16 * s)), true};
    const int smallest = qMax(1, int(12 * s));
    for (int px = t.pixelSize; !caption.isEmpty() && px >= smallest; --px) {
        const QFont f = font(px);
        const QFontMetrics m(f);
        const QString text
            = m.horizontalAdvance(caption) + 2 * pad <= base.width() ? caption : KyFitText::twoLines(f, caption);
        const QSize need(
            KyFitText::widest(f, text) + 2 * pad, int(text.count(QLatin1Char('\n')) + 1) * m.height() + notch + pad);
        if (need.width() <= most.width() && need.height() <= most.height()) {
            t = {QRect(QPoint(), need.expandedTo(base)), text, px, true};
            break;
        }
        // Stands only if no later size fits. The last size tried is the smallest, so the text kept
        // here was wrapped for the size stored with it.
        t = {QRect(QPoint(), most), text, smallest, false};
    }
    // The right edge is fixed, so a larger ribbon grows to the left and downwards.
    t.rect.moveTopRight(r.topRight() - QPoint(int(17 * s), 0));
    return t;
}

// Splits a card into a square picture on the left, three text rows and a button at the lower
// right. A card of 600 x 124 at the origin, with scale 1 and indent 14, gets rows at x = 137 that
// are 376 wide and 41 high, and a button starting at x = 483. The rows thus reach under the
// button, which is why the painters limit their texts with rowWidth.
Card layoutCard(const QRect &r, double s, int textIndent)
{
    Card c;
    c.picture = QRect(r.topLeft(), QSize(r.height(), r.height()));
    c.tag = QRect(0, 0, int(45 * s), int(50 * s));
    c.tag.moveTopRight(r.topRight() - QPoint(int(17 * s), 0));
    c.button = QRect(0, 0, int(100 * s), int(40 * s));
    c.button.moveBottomRight(r.bottomRight() - QPoint(int(17 * s), int(17 * s)));
    const QSize row(r.width() - c.button.width() - c.picture.width(), r.height() / 3);
    QPoint at = c.picture.topRight() + QPoint(textIndent, 0);
    for (QRect &text : c.rows) {
        text = QRect(at, row);
        // The bottom of a QRect is its last pixel line, so one more gives the next row's top: 0,
        // 41, 82.
        at = text.bottomLeft() + QPoint(0, 1);
    }
    return c;
}

// The width a text row may fill: up to `end` (what lies right of it), with a gap.
int rowWidth(const QRect &row, int end, int most, double s)
{
    // With an end of 483, a row at 137 and scale 1, 338 is left of a possible 376. A row without
    // space gives 0, not a negative width.
    return qMax(0, qMin(most, end - int(8 * s) - row.left()));
}

void paintTag(QPainter *p, const Tag &tag, const QString &picture, double s)
{
    if (!picture.isEmpty())
        KySvg::render(*p, picture, tag.rect);
    p->setPen(Qt::white);
    p->setFont(font(tag.pixelSize));
    // Must match the pads and the strip that layoutTag measured with, or a caption reported as
    // fitting would spill over.
    const QRect box = tag.rect.adjusted(qMax(1, int(4 * s)), 0, -qMax(1, int(4 * s)), -int(8 * s));
    // Only a caption that the largest ribbon cannot hold at the smallest size is narrowed.
    if (tag.fits)
        p->drawText(box, Qt::AlignCenter, tag.text);
    else
        KyFitText::draw(*p, box, Qt::AlignCenter, tag.text, tag.pixelSize);
}

// Fills the card's background and leaves the rounded clip set, so that the picture drawn next gets
// rounded corners too. The clip lasts until the painter is restored in paint, unless it is
// switched off earlier.
void clipCard(QPainter *p, const QRect &r, double s)
{
    QPainterPath clip;
    clip.addRoundedRect(r, 4 * s, 4 * s);
    p->setClipPath(clip);
    p->setPen(Qt::NoPen);
    p->setBrush(Theme::color(Theme::Color::InfoCard));
    p->drawRoundedRect(r, 4 * s, 4 * s);
}
} // namespace

QSize ItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const double s = Theme::scale();
    auto *view = qobject_cast<QWidget *>(parent());
    const int width = view ? view->width() : option.rect.width();
    // The mode has to be checked as well: the model's UserRole answer ignores it and can be 1 for
    // a forever card, which would then shrink to the divider's height.
    if (m_mode == 0 && index.data(Qt::UserRole).toInt() == 1)
        return QSize(width, int(30 * s));
    return QSize(width, int(124 * s));
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Contains the clip, pen and fonts set by the card painters, so that nothing carries over to
    // the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_mode == 0)
        paintTodayCard(painter, option.rect, index);
    else
        paintForeverCard(painter, option.rect, index);
    painter->restore();
}

void ItemDelegate::paintTodayCard(QPainter *p, const QRect &r, const QModelIndex &index) const
{
    const double s = Theme::scale();
    // The divider between current and ended entries: its display data is the number of ended
    // entries, not a YYInfo, so it must be handled before the conversion below.
    if (index.data(Qt::UserRole).toInt() == 1) {
        p->setFont(font(24 * s, 50 * s));
        // Measured in the label's font, before the count's font is set; its right edge decides
        // where the count starts.
        QRect over = p->fontMetrics().boundingRect(tr("over"));
        over.moveTopLeft(r.topLeft());
        // Both on the label's baseline: a fallback font for the label's script would otherwise set
        // the label lower than the digits.
        const int baseline = r.top() + p->fontMetrics().ascent();
        p->setPen(Qt::white);
        p->drawText(QPoint(over.left(), baseline), tr("over"));
        p->setFont(font(24 * s, 40 * s));
        p->setPen(Theme::color(Theme::Color::TextDimmed));
        p->drawText(QPoint(over.right() + int(15 * s), baseline), QString::number(index.data().toInt()));
        return;
    }
    const YYInfo info = index.data().value<YYInfo>();
    clipCard(p, r, s);
    const Card c = layoutCard(r, s, int(14 * s));
    KySvg::render(*p, image("class-tongyong.svg"), c.picture);
    // In the coordinates of the row's rectangle, as editorEvent expects. Refreshed with each
    // paint, since scrolling moves the card.
    m_buttonRects[index.row()] = c.button;

    QString tagPicture, tagText, detail;
    switch (info.type) {
    case YYInfo::InfoLive:
    case YYInfo::InfoVK:
        tagPicture = image(info.type == YYInfo::InfoLive ? "info-live.svg" : "info-vk.svg");
        tagText = info.type == YYInfo::InfoLive ? tr("live") : tr("vk");
        // One arg call with four strings fills the places in a single pass, so a percent sign and
        // digit inside a subject name is not taken for a place.
        detail = QStringLiteral("%1: %2 %3: %4").arg(tr("duration"), info.duration, tr("subject"), info.subjectName);
        break;
    case YYInfo::InfoInteract:
        tagPicture = image("info-activity.svg");
        tagText = tr("Interact");
        detail = QStringLiteral("%1: %2 %3: %4").arg(tr("duration"), info.duration, tr("roomid"), info.courseNumber);
        break;
    // Other types have neither caption nor detail: the ribbon keeps its design size and the third
    // row stays blank.
    default:
        tagPicture = image("info-other.svg");
        break;
    }
    const Tag tag = layoutTag(r, s, tagText);
    paintTag(p, tag, tagPicture, s);
    // The QR icon keeps its place beside the ribbon's design height, however tall the ribbon grew.
    QRect qr(0, 0, int(30 * s), int(30 * s));
    // The centre settles the height; the next line then sets the horizontal place from the real
    // ribbon. At scale 1, a ribbon starting at x = 538 puts the icon's right edge at 524.
    qr.moveCenter(c.tag.center());
    qr.moveRight(tag.rect.left() - int(14 * s));
    m_qrRects[index.row()] = qr;
    KySvg::render(*p, image("qrcode.svg"), qr);

    // Texts end before the QR icon and the button, which would otherwise cover their ends.
    p->setPen(Qt::white);
    p->setFont(font(20 * s, 50 * s));
    // The title shares its height with the QR icon, so it ends there, while the two lower rows end
    // at the button. In the 600 wide card with a 45 wide ribbon the icon starts at 495, which
    // leaves 350 for the title.
    p->drawText(c.rows[0], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(p->fontMetrics(), QStringLiteral("%1 %2").arg(info.startTime, info.name), Qt::ElideRight,
            rowWidth(c.rows[0], qr.left(), c.rows[0].width() - int(20 * s), s)));
    p->setFont(font(16 * s, 40 * s));
    p->drawText(c.rows[1], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(p->fontMetrics(), QStringLiteral("%1:    %2").arg(tr("speaker-p"), info.teacher), Qt::ElideRight,
            rowWidth(c.rows[1], c.button.left(), c.rows[1].width(), s)));
    p->setFont(font(14 * s, 40 * s));
    p->drawText(c.rows[2], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(
            p->fontMetrics(), detail, Qt::ElideRight, rowWidth(c.rows[2], c.button.left(), c.rows[2].width(), s)));

    QString action;
    if (info.state == 1)
        action = info.type == YYInfo::InfoInteract ? tr("start interacting") : tr("start live");
    else if (info.state == 0)
        action = tr("not started");
    else
        action = tr("closed");
    // An entry that has not started keeps the active colours, although InfoListView passes on a
    // tap only in state 1.
    const bool open = info.state == 1 || info.state == 0;
    p->setPen(Qt::NoPen);
    p->setBrush(Theme::color(open ? Theme::Color::Action : Theme::Color::SwitchOff));
    p->drawRoundedRect(c.button, 4 * s, 4 * s);
    p->setBrush(Qt::NoBrush);
    p->setPen(Theme::color(open ? Theme::Color::Text : Theme::Color::SwitchOffText));
    p->setFont(font(16 * s));
    p->drawText(c.button, Qt::AlignCenter, action);
}

void ItemDelegate::paintForeverCard(QPainter *p, const QRect &r, const QModelIndex &index) const
{
    const double s = Theme::scale();
    const YJInfo info = index.data().value<YJInfo>();
    clipCard(p, r, s);
    const Card c = layoutCard(r, s, 14);
    KySvg::render(*p, image("class-yongjiuke.svg"), c.picture);
    // Each type other than Speaker is shown as a listener.
    const bool speaker = info.type == YJInfo::Speaker;
    const Tag tag = layoutTag(r, s, speaker ? tr("speakerYJ") : tr("listenerYJ"));
    paintTag(p, tag, image(speaker ? "info-live.svg" : "info-vk.svg"), s);
    m_buttonRects[index.row()] = c.button;
    p->setPen(Qt::white);
    p->setFont(font(20 * s, 50 * s));
    // There is no QR icon here, so the title may run up to the ribbon. In a 600 wide card at scale
    // 1, a 45 wide ribbon leaves the limit at 366, while one of 104 cuts it to 334.
    p->drawText(c.rows[0], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(p->fontMetrics(), info.courseName, Qt::ElideRight,
            rowWidth(c.rows[0], tag.rect.left(), c.rows[0].width() - 10, s)));
    p->setFont(font(16 * s, 40 * s));
    p->drawText(c.rows[1], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(p->fontMetrics(), QStringLiteral("%1:    %2").arg(tr("school"), info.schoolName), Qt::ElideRight,
            rowWidth(c.rows[1], c.button.left(), c.rows[1].width(), s)));
    p->setFont(font(14 * s, 40 * s));
    p->drawText(c.rows[2], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(p->fontMetrics(), QStringLiteral("%1:    %2").arg(tr("roomid"), info.courseNumber),
            Qt::ElideRight, rowWidth(c.rows[2], c.button.left(), c.rows[2].width(), s)));

    // A temporary button, never shown, is styled by a sheet and drawn into the card; clicks are
    // handled through m_buttonRects instead.
    QPushButton button;
    button.setStyleSheet(
        Theme::sheet(QStringLiteral("QPushButton{background: @Action;border-radius: 4px 4px 4px 4px;font-size: %1px;"
                                    "color: @Text;border:none;}"))
            .arg(Theme::sheetPx(16 * s)));
    button.ensurePolished();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = c.button;
    option.text = tr("start interacting");
    option.state |= QStyle::State_Enabled;
    p->setClipping(false);
    p->save();
    // render draws at the painter's origin, so the origin is moved to the button's corner.
    p->translate(c.button.topLeft());
    button.resize(c.button.size());
    button.setText(option.text);
    // Leaving out the window background flag keeps the area outside the rounded corners from being
    // filled.
    button.render(p, QPoint(), QRegion(), QWidget::DrawChildren);
    p->restore();
}

// Follows one press from button down to release and emits a click only if both lie in the same
// rectangle of the same row. It returns false in each case, so the event is not reported as
// consumed.
bool ItemDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &, const QModelIndex &index)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
    const int row = index.row();
    qDebug() << "ItemDelegate::editorEvent" << m_pressedIndex.isValid() << type << row << m_buttonRects.value(row);
    auto changed = [&] { Q_EMIT model->dataChanged(index, index); };
    if (type == QEvent::MouseButtonPress) {
        // A row without a stored rectangle yields an empty one, which contains no point, so the
        // press is ignored.
        if (m_buttonRects.value(row).contains(pos)) {
            m_pressedIndex = index;
            // A copy, because a repaint during the press can change the stored rectangle; moves
            // and the release are tested against where the button lay when pressed.
            m_pressedRect = m_buttonRects.value(row);
            m_pressedOnQr = false;
            changed();
        } else if (m_mode == 0 && m_qrRects.value(row).contains(pos)) {
            m_pressedIndex = index;
            m_pressedRect = m_qrRects.value(row);
            m_pressedOnQr = true;
            changed();
        }
    } else if (type == QEvent::MouseMove) {
        // A finger that trembles inside what it pressed keeps its tap.
        if (m_pressedIndex.isValid() && (m_pressedIndex != index || !m_pressedRect.contains(pos))) {
            // Leaving the rectangle cancels the tap for good: moving back in does not set the
            // index again.
            m_pressedIndex = QPersistentModelIndex();
            m_pressedRect = QRect();
            changed();
        }
    } else if (m_pressedIndex.isValid()) {
        if (m_pressedIndex == index && m_pressedRect.contains(pos)) {
            // The flag needs no reset after a release, since each press that hits something sets
            // it anew.
            if (m_mode == 0 && m_pressedOnQr)
                Q_EMIT qrcodeClicked(index);
            else
                Q_EMIT infoClicked(index);
        }
        m_pressedIndex = QPersistentModelIndex();
        m_pressedRect = QRect();
        changed();
    }
    return false;
}
