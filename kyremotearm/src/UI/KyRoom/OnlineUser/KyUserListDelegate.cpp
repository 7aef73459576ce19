/*
 * Paints one participant per row and turns presses on its icons into updateUserStatus signals.
 * What a row offers depends on three things: whether the current user may manage, whether the row
 * is the current user's own, and whether manage mode is on. Painting, tapping and tooltips each
 * test these conditions themselves, so a change to one usually has to be made in the others. The
 * delegate does not write to the model; the icons follow the values the model reports. All sizes
 * are multiplied by a common scale factor.
 */
#include "OnlineUser/KyUserListDelegate.h"

#include "OnlineUser/KyUserBaseModel.h"
#include "theme/KyElide.h"
#include "theme/KySvg.h"
#include "theme/KyTheme.h"

#include <QCryptographicHash>
#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {
const QString Images = QStringLiteral(":/kyroom/images/users/");

QString image(const char *name)
{
    return Images + QString::fromLatin1(name) + QStringLiteral(".svg");
}

QString terminalIcon(int deviceType)
{
    switch (deviceType) {
    case 1:
    case 2:
    case 3:
        return image("icon_pc");
    case 6:
    case 8:
        return image("icon_phone");
    // Device types not listed above get the arm icon, as does a missing one, which reads as 0.
    default:
        return image("icon_arm");
    }
}

void drawIcon(QPainter *painter, const QString &resource, const QRect &rect)
{
    // Asking for the pixmap at the device's own pixel ratio keeps icons sharp on high-density
    // screens.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, KySvg::pixmap(resource, rect.size(), ratio));
}
} // namespace

KyUserListDelegate::KyUserListDelegate(QListView *parent) : QStyledItemDelegate(parent) { }

void KyUserListDelegate::setCurrentUserInfo(const QVariantMap &map)
{
    m_currentUser = map;
    // Role 1 is what grants the management icons, taps and tooltips. Until a record is set, the
    // rows have no user to compare with.
    m_mayManage = map.value(QStringLiteral("role")).toInt() == 1;
    m_currentUserId = map.value(QStringLiteral("userId")).toString();
}

void KyUserListDelegate::setManageMode(bool manage)
{
    m_manageMode = manage;
    // The mode is not part of the model, so no dataChanged arrives and the view has to be told to
    // repaint.
    if (auto *view = qobject_cast<QListView *>(parent()))
        view->viewport()->update();
}

QSize KyUserListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (!index.isValid())
        return {0, 0};
    // At scale 1 a row is 446 by 84, at 0.5 it is 223 by 42.
    return {int(446 * m_scale), int(84 * m_scale)};
}

// Tap areas are measured from the row's right edge and take its full height, which makes them
// easier to hit than the icons. At scale 1 with the right edge at 445, the left edges are 288 for
// the stage, 338 for the microphone, 388 for the camera and 393 for removal. Camera and removal
// overlap, but removal is used in manage mode only and the other three outside it.
QRect KyUserListDelegate::hitArea(Area area, const QRect &r) const
{
    const double s = m_scale;
    const int width = int(40 * s);
    switch (area) {
    case Area::Stage:
        return {int(r.right() - 110 - 40 * s - 7 * s), r.top(), width, r.height()};
    case Area::Mic:
        return {int(r.right() - 60 - 40 * s - 7 * s), r.top(), width, r.height()};
    case Area::Camera:
        return {int(r.right() - 10 - 40 * s - 7 * s), r.top(), width, r.height()};
    case Area::Remove:
        return {int(r.right() - 10 - 40 * s - 2 * s), r.top(), width, r.height()};
    }
    return {};
}

QPixmap KyUserListDelegate::avatar(const QByteArray &picture, const QSize &size, qreal ratio) const
{
    // The key comes from the picture's content, its width and the pixel ratio, so equal pictures
    // share one entry and a changed picture gets a new one without clearing the cache. An empty
    // picture hashes too, so the default photo is cached the same way.
    const QString key = QString::fromLatin1(QCryptographicHash::hash(picture, QCryptographicHash::Md5).toHex())
        + QLatin1Char('/') + QString::number(size.width()) + QLatin1Char('/') + QString::number(ratio);
    if (QPixmap *cached = m_avatars.object(key))
        return *cached;
    // Work is done in device pixels: a 50 by 50 avatar at ratio 2 is prepared as 100 by 100.
    const QSize device = size * ratio;
    QPixmap round(device);
    round.fill(Qt::transparent);
    QPixmap source;
    if (picture.isEmpty())
        source = KySvg::pixmap(image("default_photo"), size, ratio);
    else
        source.loadFromData(picture);
    // Data that cannot be decoded leaves the source null; the result is then a transparent pixmap,
    // which is cached like the others.
    if (!source.isNull()) {
        QPainter painter(&round);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        // The ellipse cuts the picture to a circle. Scaling ignores the aspect ratio, so a picture
        // that is not square is stretched to fill it.
        clip.addEllipse(QRectF(QPointF(0, 0), QSizeF(device)));
        painter.setClipPath(clip);
        painter.drawPixmap(
            QRect(QPoint(0, 0), device), source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // Set only after painting. Set earlier, it would make the painter count in logical units and
    // the device-sized circle would run off the pixmap.
    round.setDevicePixelRatio(ratio);
    // The cache takes ownership of the new object and may drop it at once, so the local pixmap is
    // returned instead of the cached one.
    m_avatars.insert(key, new QPixmap(round));
    return round;
}

// Gives the left edge of the leftmost control that paint draws on the right, which limits the
// name. The conditions and offsets repeat those in paint and must change with them. At scale 1
// with the right edge at 445 the result is 309 with the stage icon, 359 with microphone and camera
// only, 339 with the removal text and 435 with nothing.
int KyUserListDelegate::iconsLeft(const QRect &r, bool me, int role) const
{
    const double s = m_scale;
    if (!m_manageMode) {
        if (m_mayManage && !me)
            return int(r.right() - 110 * s - 26);
        if (m_mayManage || role == 2)
            return int(r.right() - 60 * s - 26 * s);
    } else if (m_mayManage && !me) {
        return int(r.right() - 10 * s - 96 * s);
    }
    return int(r.right() - 10 * s);
}

void KyUserListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const double s = m_scale;
    const QRect r = option.rect;
    const QString name = index.data(KyUserBaseModel::NameRole).toString();
    const QString userId = index.data(KyUserBaseModel::UserIdRole).toString();
    const bool audio = index.data(KyUserBaseModel::MicRole).toBool();
    const bool video = index.data(KyUserBaseModel::VideoRole).toBool();
    const int role = index.data(KyUserBaseModel::UserRoleRole).toInt();
    const bool stage = index.data(KyUserBaseModel::StageRole).toBool();
    const bool muteAudio = index.data(KyUserBaseModel::MuteAudioRole).toBool();
    const bool muteVideo = index.data(KyUserBaseModel::MuteVideoRole).toBool();
    const QByteArray picture = index.data(KyUserBaseModel::HeadImgRole).toByteArray();
    const int deviceType = index.data(KyUserBaseModel::DeviceTypeRole).toInt();

    // The view passes the same painter to the next row, so pen, brush and font are restored at the
    // end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Microsoft Yahei"));
    // QFont does not accept a pixel size of 0, which a very small scale would give.
    font.setPixelSize(qMax(1, int(18 * s)));
    painter->setFont(font);

    // Ring, avatar and the terminal badge.
    const int ringSize = int(60 * s);
    const QRect ring(int(r.x() + 10 * s), int(r.y() + (r.height() - 60 * s) / 2), ringSize, ringSize);
    painter->setPen(
        QPen(QBrush(Theme::color(Theme::Color::Action)), 2 * s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(ring);
    // The face sits 5 units inside the ring on each side, 50 within 60, before scaling.
    const QRect face(ring.x() + int(5 * s), ring.y() + int(5 * s), int(50 * s), int(50 * s));
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(face.topLeft(), avatar(picture, face.size(), ratio));
    drawIcon(painter, terminalIcon(deviceType),
        QRect(ring.left() + int(42 * s), ring.top() + int(42 * s), int(18 * s), int(18 * s)));

    // Name and tag: the name takes the row's room up to the icons, the tag follows it.
    const bool me = isMe(userId);
    const QString tag = me ? tr("Me") : (role == 1 ? tr("Teacher") : QString());
    const QFontMetrics metrics = painter->fontMetrics();
    const int gap = int(8 * s);
    // The tag's width is reserved before the name is shortened, so a long name loses letters and
    // the tag stays whole.
    const int tagWidth = tag.isEmpty() ? 0 : metrics.horizontalAdvance(tag) + gap;
    const int nameLeft = int(ring.right() + 26 * s);
    // At scale 1 in a row from 0 to 445, the ring ends at 69 and the name starts at 95. With the
    // stage icon at 309 and no tag, that leaves 309 - 16 - 95 = 198. The floor of 40 keeps a
    // little of the name when space runs out.
    const int nameRoom = qMax(int(40 * s), iconsLeft(r, me, role) - int(16 * s) - nameLeft - tagWidth);
    const QString shownName = KyElide::text(metrics, name, Qt::ElideRight, nameRoom, Qt::TextShowMnemonic);
    const QRect nameRect(nameLeft, int(r.top() + (r.height() - 22 * s) / 2), nameRoom, int(22 * s));
    painter->setPen(Theme::color(Theme::Color::Text));
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, shownName);
    if (!tag.isEmpty()) {
        painter->setPen(Theme::color(Theme::Color::Link));
        // Measured on the shortened name and with the same mnemonic flag as the drawing, so an
        // ampersand counts the same in both and the tag follows directly after the visible text.
        const int tagLeft = nameLeft + metrics.size(Qt::TextShowMnemonic, shownName).width() + gap;
        painter->drawText(
            QRect(tagLeft, nameRect.y(), tagWidth, nameRect.height()), Qt::AlignLeft | Qt::AlignVCenter, tag);
    }

    const int icon = int(26 * s);
    const int iconY = int(r.top() + (r.height() - 26 * s) / 2);
    if (!m_manageMode) {
        if (m_mayManage && !me)
            drawIcon(painter, image(stage ? "on_stage_check" : "on_stage"),
                QRect(int(r.right() - 110 * s - 26), iconY, icon, icon));
        // This is the role of the row's user, not of the viewer: rows with role 2 show their
        // device state to everyone, while tapping is limited further in editorEvent.
        if (m_mayManage || role == 2) {
            // The mute flag takes precedence, so a muted user shows mic_check whether the
            // microphone is on or off. The camera below follows the same pattern.
            drawIcon(painter, image(muteAudio ? "mic_check" : (audio ? "mic" : "mic_close")),
                QRect(int(r.right() - 60 * s - 26 * s), iconY, icon, icon));
            drawIcon(painter, image(muteVideo ? "camera_check" : (video ? "camera" : "camera_close")),
                QRect(int(r.right() - 10 * s - 26 * s), iconY, icon, icon));
        }
    } else if (m_mayManage && !me) {
        painter->setPen(Theme::color(Theme::Color::Error));
        // Right-aligned at the row's end; wider than the tap area so longer words fit.
        painter->drawText(
            QRect(int(r.right() - 10 * s - 96 * s), int(r.top() + (r.height() - 22 * s) / 2), int(96 * s), int(22 * s)),
            Qt::AlignRight | Qt::AlignVCenter, tr("remote-remove"));
    }

    painter->setPen(Theme::color(Theme::Color::RowLine));
    painter->drawLine(
        QPointF(r.bottomLeft().x() + 10 * s, r.bottom()), QPointF(r.bottomRight().x() - 10 * s, r.bottom()));
    painter->restore();
}

// Works out which control lies under the mouse and reports a press on it through updateUserStatus.
// The result is true only when the mouse is over a control this user may operate; the base class
// sees the event as well, but its answer is not used.
bool KyUserListDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    const auto type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseMove
        || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (mouse) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
        m_mouseX = pos.x();
        m_mouseY = pos.y();
    }
    auto *view = qobject_cast<QListView *>(parent());
    if (!view)
        return false;
    // The cursor is reset on every event and set again by a hit, so the hand disappears once the
    // mouse moves off a control within a row.
    view->unsetCursor();
    if (!mouse) {
        QStyledItemDelegate::editorEvent(event, model, option, index);
        return false;
    }
    const QPoint pos(m_mouseX, m_mouseY);
    const QString userId = index.data(KyUserBaseModel::UserIdRole).toString();
    const bool me = isMe(userId);
    bool result = false;
    // Only a press emits, and a move shows the hand. A release or double click inside the area
    // counts as handled but sends nothing, so one click gives one signal.
    const auto hit = [&](const QRect &area, int statusType, bool enabled) {
        if (!area.contains(pos))
            return;
        result = true;
        if (type == QEvent::MouseButtonPress)
            Q_EMIT updateUserStatus(statusType, enabled, userId, QString());
        else if (type == QEvent::MouseMove)
            view->setCursor(Qt::PointingHandCursor);
    };
    if (m_manageMode) {
        // The first number tells the receiver what is meant: 4 removes the user, 2 is the stage, 0
        // the microphone and 1 the camera.
        if (m_mayManage && !me)
            hit(hitArea(Area::Remove, option.rect), 4, true);
    } else {
        const bool stage = index.data(KyUserBaseModel::StageRole).toBool();
        m_stageRect = hitArea(Area::Stage, option.rect);
        m_micRect = hitArea(Area::Mic, option.rect);
        m_cameraRect = hitArea(Area::Camera, option.rect);
        // The signal carries the wanted state, not the present one: for a user on stage it is
        // false.
        if (m_mayManage && !me)
            hit(m_stageRect, 2, !stage);
        const int role = index.data(KyUserBaseModel::UserRoleRole).toInt();
        // Without management rights a user reaches only the own row, and only with role 2.
        if (m_mayManage || (role == 2 && me)) {
            // Another row's tap sets the lecturer's mute; the own row switches the own device,
            // so the lecturer's own tap follows its own state too.
            const bool others = m_mayManage && !me;
            // For another user who is not muted this gives true, a request to mute. On the own row
            // with the microphone off it also gives true, but there it means switching it on.
            const bool mic = others ? !index.data(KyUserBaseModel::MuteAudioRole).toBool()
                                    : !index.data(KyUserBaseModel::MicRole).toBool();
            const bool camera = others ? !index.data(KyUserBaseModel::MuteVideoRole).toBool()
                                       : !index.data(KyUserBaseModel::VideoRole).toBool();
            hit(m_micRect, 0, mic);
            hit(m_cameraRect, 1, camera);
        }
    }
    QStyledItemDelegate::editorEvent(event, model, option, index);
    return result;
}

// Picks the tooltip with the same areas as the taps. As with the taps, the own row goes by the
// device state and other rows by the mute flags. Outside manage mode, users who may not manage get
// no tip, even on their own row.
QString KyUserListDelegate::tipAt(const QPoint &pos, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString userId = index.data(KyUserBaseModel::UserIdRole).toString();
    const bool me = isMe(userId);
    if (m_manageMode)
        return m_mayManage && !me && hitArea(Area::Remove, option.rect).contains(pos) ? tr("remote-remove") : QString();
    if (!m_mayManage)
        return {};
    if (hitArea(Area::Mic, option.rect).contains(pos)) {
        if (me)
            return index.data(KyUserBaseModel::MicRole).toBool() ? tr("remote-open") : tr("remote-close");
        return index.data(KyUserBaseModel::MuteAudioRole).toBool() ? tr("remote-mute") : tr("remote-cancel mute");
    }
    if (hitArea(Area::Camera, option.rect).contains(pos)) {
        if (me)
            return index.data(KyUserBaseModel::VideoRole).toBool() ? tr("remote-open") : tr("remote-close");
        return index.data(KyUserBaseModel::MuteVideoRole).toBool() ? tr("remote-disabled") : tr("remote-ban");
    }
    if (!me && hitArea(Area::Stage, option.rect).contains(pos))
        return index.data(KyUserBaseModel::StageRole).toBool() ? tr("remote-stage") : tr("remote-cancel stage");
    return {};
}

bool KyUserListDelegate::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return false;
    const QString tip = tipAt(event->pos(), option, index);
    // An empty tip takes down one that is still showing from a neighbouring control.
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view, option.rect);
    return true;
}
