#include "KyZizovEdur/KyZKDevicesListDelegate.h"

#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace {

QFont sized(const QFont &base, double pixels)
{
    QFont font(base);
    font.setPixelSize(qMax(1, int(pixels)));
    return font;
}

QString pictureFor(int deviceType)
{
    switch (deviceType) {
    case 0:
        return QStringLiteral(":/zkdevices/imgs/icon_tolmera.svg");
    case 2:
        return QStringLiteral(":/zkdevices/imgs/icon_varosek.svg");
    case 3:
        return QStringLiteral(":/zkdevices/imgs/icon_morvel.svg");
    case 5:
        return QStringLiteral(":/zkdevices/imgs/icon_q5.svg");
    default:
        return QStringLiteral(":/zkdevices/imgs/icon_sorbanet.svg");
    }
}

QString addText(const KyZKDeviceItem &item)
{
    return item.isAdd ? KyZKDevicesListDelegate::tr("Cancel Add") : KyZKDevicesListDelegate::tr("Add");
}

} // namespace

KyZKDevicesListDelegate::Geometry KyZKDevicesListDelegate::geometry(
    const QRect &r, const KyZKDeviceItem &item, const QFont &base, double s)
{
    auto px = [s](double v) { return int(v * s); };
    Geometry g;
    g.picture = QRect(r.x(), r.y() + px(20), px(283), r.height() - px(62));
    const QFontMetrics small(sized(base, 14 * s));
    const int pillWidth = small.horizontalAdvance(item.modelHuman + QLatin1Char(' ') + item.version) + px(40);
    g.pill
        = QRect(g.picture.x() + (g.picture.width() - pillWidth) / 2, r.bottom() - px(20) - px(32), pillWidth, px(32));
    g.dot = QRect(g.picture.right(), g.picture.top() + px(9), px(10), px(10));
    g.state = QRect(g.picture.right() + px(17), g.picture.top(), px(80), px(28));

    const int addWidth = int(small.horizontalAdvance(addText(item)) + 10 * s) + px(24) + px(20);
    g.add = QRect(r.right() - px(20) - addWidth, r.top() + px(20), addWidth, px(34));
    g.addIcon = QRect(g.add.left() + px(10), g.add.top() + (g.add.height() - px(24)) / 2, px(24), px(24));
    g.addText = QRect(g.addIcon.right() + px(5), g.add.top(), g.add.width(), g.add.height());

    g.room = QRect(g.picture.right(), g.add.bottom() + px(34), g.add.right() - g.picture.right(), px(28));
    const QFontMetrics mid(sized(base, 16 * s));
    const int ipLabelWidth = mid.horizontalAdvance(QStringLiteral("IP:"));
    const int snLabelWidth = mid.horizontalAdvance(QStringLiteral("SN:"));
    g.ipLabel = QRect(g.picture.right(), g.room.bottom() + px(10), ipLabelWidth, px(24));
    g.ip = QRect(g.ipLabel.right() + px(10), g.ipLabel.top(), g.add.right() - px(10) - g.ipLabel.right(), px(24));
    g.snLabel = QRect(g.picture.right(), g.ipLabel.bottom() + px(10), snLabelWidth, px(24));
    g.sn = QRect(g.snLabel.right() + px(10), g.snLabel.top(), g.add.right() - px(10) - g.snLabel.right(), px(24));

    const int joinWidth = int(mid.horizontalAdvance(tr("Join Device")) + 40 * s);
    g.join = QRect(r.right() - px(20) - joinWidth, r.bottom() - px(20) - px(44), joinWidth, px(44));
    return g;
}

void KyZKDevicesListDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_HasFocus;
    opt.text.clear();
    QStyledItemDelegate::paint(painter, opt, index);

    const auto item = index.data().value<KyZKDeviceItem>();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // A card is drawn once per look and kept: scrolling a long list repaints from the cache.
    const QString key = QStringLiteral("kycard:%1|%2|%3x%4@%5|%6|%7|%8")
                            .arg(QString::fromUtf8(QJsonDocument(item.toJson()).toJson(QJsonDocument::Compact)))
                            .arg(int(item.isAdd) * 2 + int(item.isOnline))
                            .arg(option.rect.width())
                            .arg(option.rect.height())
                            .arg(dpr)
                            .arg(Theme::scale())
                            .arg(addText(item), tr("Join Device") + tr("online") + tr("offline"));
    QPixmap card;
    if (!QPixmapCache::find(key, &card)) {
        card = QPixmap(option.rect.size() * dpr);
        card.setDevicePixelRatio(dpr);
        card.fill(Qt::transparent);
        QPainter p(&card);
        paintCard(&p, QRect(QPoint(0, 0), option.rect.size()), item, option.font);
        p.end();
        QPixmapCache::insert(key, card);
    }
    painter->drawPixmap(option.rect.topLeft(), card);
}

void KyZKDevicesListDelegate::paintCard(
    QPainter *painter, const QRect &r, const KyZKDeviceItem &item, const QFont &base) const
{
    const double s = Theme::scale();
    const qreal dpr = painter->device()->devicePixelRatioF();
    const Geometry g = geometry(r, item, base, s);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    KySvg::render(*painter, QStringLiteral(":/zkdevices/imgs/item_back.svg"), r);

    // The picture keeps its aspect ratio inside its box.
    QSize pictureSize = QSize(283, 220).scaled(g.picture.size(), Qt::KeepAspectRatio);
    const QRect picture(g.picture.x() + (g.picture.width() - pictureSize.width()) / 2,
        g.picture.y() + (g.picture.height() - pictureSize.height()) / 2, pictureSize.width(), pictureSize.height());
    painter->drawPixmap(picture, KySvg::pixmap(pictureFor(item.deviceType), pictureSize, dpr));

    const QColor text = Theme::color(Theme::Color::CardText);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::color(Theme::Color::CardPill));
    painter->drawRoundedRect(g.pill, g.pill.height() / 2.0, g.pill.height() / 2.0);
    painter->setFont(sized(base, 14 * s));
    painter->setPen(text);
    painter->drawText(g.pill, Qt::AlignCenter, item.modelHuman + QLatin1Char(' ') + item.version);

    const QColor state = Theme::color(item.isOnline ? Theme::Color::DeviceOnline : Theme::Color::DeviceOffline);
    painter->setPen(Qt::NoPen);
    painter->setBrush(state);
    painter->drawEllipse(g.dot);
    painter->setPen(state);
    painter->drawText(g.state, Qt::AlignLeft | Qt::AlignVCenter, item.isOnline ? tr("online") : tr("offline"));

    painter->setPen(Qt::NoPen);
    painter->setBrush(Theme::color(Theme::Color::CardPill));
    painter->drawRoundedRect(g.add, g.add.height() / 2.0, g.add.height() / 2.0);
    KySvg::render(*painter,
        item.isAdd ? QStringLiteral(":/zkdevices/imgs/icon_del.svg") : QStringLiteral(":/zkdevices/imgs/icon_add.svg"),
        g.addIcon);
    painter->setPen(text);
    painter->drawText(g.addText, Qt::AlignLeft | Qt::AlignVCenter, addText(item));

    const QFont roomFont = sized(base, 20 * s);
    painter->setFont(roomFont);
    painter->drawText(g.room, Qt::AlignLeft | Qt::AlignVCenter,
        KyElide::text(QFontMetrics(roomFont), item.roomName, Qt::ElideRight, g.room.width()));

    const QFont lineFont = sized(base, 16 * s);
    const QFontMetrics lines(lineFont);
    painter->setFont(lineFont);
    painter->setPen(Theme::color(Theme::Color::DeviceOffline));
    painter->drawText(g.ipLabel, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("IP:"));
    painter->drawText(
        g.ip, Qt::AlignLeft | Qt::AlignVCenter, KyElide::text(lines, item.ip, Qt::ElideRight, g.ip.width()));
    painter->drawText(g.snLabel, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("SN:"));
    painter->drawText(
        g.sn, Qt::AlignLeft | Qt::AlignVCenter, KyElide::text(lines, item.sn, Qt::ElideRight, g.sn.width()));

    KySvg::render(*painter, QStringLiteral(":/zkdevices/imgs/btn_search_back.svg"), g.join);
    painter->setPen(text);
    painter->drawText(g.join, Qt::AlignCenter, tr("Join Device"));
}

QSize KyZKDevicesListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    const double s = Theme::scale();
    return QSize(int(526 * s), int(282 * s));
}

bool KyZKDevicesListDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto item = index.data().value<KyZKDeviceItem>();
        const QPoint at = static_cast<QMouseEvent *>(event)->pos() - option.rect.topLeft();
        const Geometry g = geometry(QRect(QPoint(0, 0), option.rect.size()), item, option.font, Theme::scale());
        if (g.add.contains(at))
            Q_EMIT sigAddChanged(item.sn, !item.isAdd);
        else if (g.join.contains(at))
            Q_EMIT sigJoinDevice(item.sn, item.ip);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
