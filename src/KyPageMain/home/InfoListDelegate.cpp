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
    QRect tag;
    QRect button;
    QRect rows[3];
};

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
        at = text.bottomLeft() + QPoint(0, 1);
    }
    return c;
}

void paintTag(QPainter *p, const QRect &tag, const QString &picture, const QString &text, double s)
{
    if (!picture.isEmpty())
        KySvg::render(*p, picture, tag);
    p->setPen(Qt::white);
    // A caption longer than the tag gets a smaller type, and a narrower one, rather than being cut.
    p->setFont(font(16 * s));
    KyFitText::draw(
        *p, tag.adjusted(2, 0, -2, -int(8 * s)), Qt::AlignCenter | Qt::TextWordWrap, text, qMax(1, int(9 * s)));
}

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
    if (m_mode == 0 && index.data(Qt::UserRole).toInt() == 1)
        return QSize(width, int(30 * s));
    return QSize(width, int(124 * s));
}

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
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
    if (index.data(Qt::UserRole).toInt() == 1) {
        p->setFont(font(24 * s, 50 * s));
        QRect over = p->fontMetrics().boundingRect(tr("over"));
        over.moveTopLeft(r.topLeft());
        p->setPen(Qt::white);
        p->drawText(over, Qt::AlignCenter, tr("over"));
        QRect count(over.topRight() + QPoint(int(15 * s), 0), QSize(r.width() - over.width(), r.height()));
        p->setFont(font(24 * s, 40 * s));
        p->setPen(Theme::color(Theme::Color::TextDimmed));
        p->drawText(count, Qt::AlignLeft | Qt::AlignTop, QString::number(index.data().toInt()));
        return;
    }
    const YYInfo info = index.data().value<YYInfo>();
    clipCard(p, r, s);
    const Card c = layoutCard(r, s, int(14 * s));
    KySvg::render(*p, image("class-tongyong.svg"), c.picture);
    QRect qr(0, 0, int(30 * s), int(30 * s));
    qr.moveCenter(c.tag.center());
    qr.moveRight(c.tag.left() - int(14 * s));
    m_qrRects[index.row()] = qr;
    KySvg::render(*p, image("qrcode.svg"), qr);
    m_buttonRects[index.row()] = c.button;

    QString tagPicture, tagText, detail;
    switch (info.type) {
    case YYInfo::InfoLive:
    case YYInfo::InfoVK:
        tagPicture = image(info.type == YYInfo::InfoLive ? "info-live.svg" : "info-vk.svg");
        tagText = info.type == YYInfo::InfoLive ? tr("live") : tr("vk");
        detail = QStringLiteral("%1: %2 %3: %4").arg(tr("duration"), info.duration, tr("subject"), info.subjectName);
        break;
    case YYInfo::InfoInteract:
        tagPicture = image("info-activity.svg");
        tagText = tr("Interact");
        detail = QStringLiteral("%1: %2 %3: %4").arg(tr("duration"), info.duration, tr("roomid"), info.courseNumber);
        break;
    default:
        tagPicture = image("info-other.svg");
        break;
    }
    paintTag(p, c.tag, tagPicture, tagText, s);

    p->setPen(Qt::white);
    p->setFont(font(20 * s, 50 * s));
    p->drawText(c.rows[0], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(p->fontMetrics(), QStringLiteral("%1 %2").arg(info.startTime, info.name), Qt::ElideRight,
            c.rows[0].width() - int(20 * s)));
    p->setFont(font(16 * s, 40 * s));
    p->drawText(c.rows[1], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(p->fontMetrics(), QStringLiteral("%1:    %2").arg(tr("speaker-p"), info.teacher), Qt::ElideRight,
            c.rows[1].width()));
    p->setFont(font(14 * s, 40 * s));
    p->drawText(c.rows[2], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(p->fontMetrics(), detail, Qt::ElideRight, c.rows[2].width()));

    QString action;
    if (info.state == 1)
        action = info.type == YYInfo::InfoInteract ? tr("start interacting") : tr("start live");
    else if (info.state == 0)
        action = tr("not started");
    else
        action = tr("closed");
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
    const bool speaker = info.type == YJInfo::Speaker;
    paintTag(
        p, c.tag, image(speaker ? "info-live.svg" : "info-vk.svg"), speaker ? tr("speakerYJ") : tr("listenerYJ"), s);
    m_buttonRects[index.row()] = c.button;
    p->setPen(Qt::white);
    p->setFont(font(20 * s, 50 * s));
    p->drawText(c.rows[0], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(p->fontMetrics(), info.courseName, Qt::ElideRight, c.rows[0].width() - 10));
    p->setFont(font(16 * s, 40 * s));
    p->drawText(c.rows[1], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::bounded(QStringLiteral("%1:    %2").arg(tr("school"), info.schoolName)));
    p->setFont(font(14 * s, 40 * s));
    p->drawText(c.rows[2], Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::bounded(QStringLiteral("%1:    %2").arg(tr("roomid"), info.courseNumber)));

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
    p->translate(c.button.topLeft());
    button.resize(c.button.size());
    button.setText(option.text);
    button.render(p, QPoint(), QRegion(), QWidget::DrawChildren);
    p->restore();
}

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
        if (m_buttonRects.value(row).contains(pos)) {
            m_pressedIndex = index;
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
            m_pressedIndex = QPersistentModelIndex();
            m_pressedRect = QRect();
            changed();
        }
    } else if (m_pressedIndex.isValid()) {
        if (m_pressedIndex == index && m_pressedRect.contains(pos)) {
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
