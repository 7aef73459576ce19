/*
 * Arranges four participant tiles and one tile for shared content inside a 16:9 area, or shows a
 * waiting page while the lecturer is away. Signals of the bridge and calls from the room change
 * the users, the layout order or the sharing state. A layout change then runs in a fixed order:
 * showTilesOfLayout, computeRects, applyTileGeometry and slotRectUpdateFinished, each relying on
 * what the one before has set. Maximising goes through slotFullScreenShow, whether it began with a
 * touch on a tile or with a command from the room.
 */
#include "Video/KyVideoWidget.h"

#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyBaseStyleWidget.h"
#include "KyRoomModel.h"
#include "Video/KyRoomVideoStyle.h"
#include "Video/KyVideoItemWidget.h"
#include "Video/KyVideoLayouts.h"
#include "kybridgesocket.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QResizeEvent>
#include <QStackedWidget>

Q_LOGGING_CATEGORY(lcRoomVideo, "ky.remote.room.video")

KyVideoWidget::KyVideoWidget(QWidget *parent) : QWidget(parent)
{
    qCDebug(lcRoomVideo) << "video widget";
    setAttribute(Qt::WA_TranslucentBackground);

    m_availableArea = new QWidget;
    m_availableArea->setObjectName(QStringLiteral("WidgetAvailableArea"));
    m_pageStack = new QStackedWidget(this);
    m_pageStack->addWidget(m_availableArea);
    m_grid = Layout::Grid{Layout::Margins{0}, Layout::Cell{0, 0, m_pageStack, 1, 1, Qt::AlignCenter}}.attachTo(this);
    // The area's fixed size follows this widget's size; it must not hold the window at its size.
    m_grid->setSizeConstraint(QLayout::SetNoConstraint);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // The tiles are children of the area and in no layout, so their geometry is set by hand,
    // counted from the area's top-left corner.
    auto addTile = [this] {
        auto *tile = new KyVideoItemWidget(m_availableArea);
        connect(tile, &KyVideoItemWidget::sigIsFullScreenShow, this, &KyVideoWidget::slotFullScreenShow);
        return tile;
    };
    for (int i = 0; i < 4; ++i) {
        m_tiles.append(addTile());
        m_tiles.last()->setObjectName(QStringLiteral("videoTile%1").arg(i));
    }
    m_secondTile = addTile();
    m_secondTile->setObjectName(QStringLiteral("videoTileSecond"));
    // The shared tile drops its no-signal cover at once. Its second flag travels with its signal,
    // so slotFullScreenShow can tell it from an ordinary tile that carries the same user id.
    m_secondTile->setHasVideo(true);
    m_secondTile->setSecond(true);
    m_secondTile->hide();

    using namespace Layout;
    auto *coffee = new KyImageLabel(KyRoomVideoStyle::WaitingImage, true);
    coffee->setObjectName(QStringLiteral("waitingIcon"));
    label(m_waitingLabel, "waitingLabel", Theme::None,
        tr("The speaker has not entered the room yet. Please wait patiently"));
    m_waitingLabel->setStyleSheet(Theme::sheet(u"font-size: 18px;color: @Text;"));
    widget(m_waitingPage, "WidgetNotStart", Theme::None,
        Column{Spacing{20}, Stretch{}, Aligned{coffee, Qt::AlignHCenter}, Aligned{m_waitingLabel, Qt::AlignHCenter},
            Stretch{}});
    m_waitingPage->setStyleSheet(Theme::sheet(u"QWidget#WidgetNotStart{background: @VideoWaiting;}"));
    // The area was added first and is therefore the current page until setMasterEnter or userList
    // turns it.
    m_pageStack->addWidget(m_waitingPage);

    initConnect();
}

void KyVideoWidget::initConnect()
{
    auto *bridge = KyBridgeSocket::getInstance();
    // Direct connections run the handlers inside the emit, in the order the bridge sends. They
    // touch widgets, so the bridge has to emit on the GUI thread.
    connect(bridge, &KyBridgeSocket::videoAdd, this, &KyVideoWidget::addVideo, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::videoRemove, this, &KyVideoWidget::removeVideo, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::videoUpdate, this, &KyVideoWidget::updateVideo, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::videoClear, this, &KyVideoWidget::clearVideo, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::videoList, this, &KyVideoWidget::setVideoList, Qt::DirectConnection);
    connect(
        bridge, &KyBridgeSocket::updateVideoLayout, this, [this] { slotRectUpdateFinished(false); },
        Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::videoSecond, this, &KyVideoWidget::slotVideoSecond, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::userAdd, this, &KyVideoWidget::addUser, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::userRemove, this, &KyVideoWidget::removeUser, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::userUpdate, this, &KyVideoWidget::updateUser, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::userClear, this, &KyVideoWidget::userClear, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::userList, this, &KyVideoWidget::userList, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::commandRS, this, &KyVideoWidget::onCommand);
}

void KyVideoWidget::onCommand(const QString &roomId, const QVariantMap &command, bool sync)
{
    if (command.value(QStringLiteral("type")).toString() != QLatin1String("max"))
        return;
    // Receivers ignore other rooms: a late command of the previous room must not maximise here.
    if (roomId != m_roomId) {
        qCInfo(lcRoomVideo) << "max of another room ignored" << roomId << m_roomId;
        return;
    }
    // The data may be a map or JSON text. Text that does not hold a JSON object becomes an empty
    // map, with no user id and second false.
    const QVariant raw = command.value(QStringLiteral("data"));
    const QVariantMap data = raw.type() == QVariant::Map
        ? raw.toMap()
        : QJsonDocument::fromJson(raw.toByteArray()).object().toVariantMap();
    // An action other than "open" counts as a restore.
    slotFullScreenShow(command.value(QStringLiteral("action")).toString() == QLatin1String("open"),
        data.value(QStringLiteral("userId")).toString(), data.value(QStringLiteral("second")).toBool(), sync);
}

void KyVideoWidget::resizeEvent(QResizeEvent *event)
{
    // A widget of 1600 by 1000 gets an area of 1600 by 900, centred by the grid. Both fixed sizes
    // must be set before computeRects, which reads the area's width and height.
    const QSize area = KyVideoLayouts::fitSixteenNine(event->size());
    m_availableArea->setFixedSize(area);
    m_pageStack->setFixedSize(area);
    computeRects();
    applyTileGeometry();
    QWidget::resizeEvent(event);
    qCDebug(lcRoomVideo) << "video widget at" << mapToGlobal(QPoint(0, 0)) << event->size() << "area" << area;
}

void KyVideoWidget::computeRects()
{
    const KyVideoLayouts::Layout layout
        = KyVideoLayouts::compute(m_layoutOrder, m_availableArea->width(), m_availableArea->height());
    m_rects = layout.rects;
    // Other layouts return a null rectangle, which would shrink a shared tile to nothing, so the
    // last one of layout 5 is kept.
    if (m_layoutOrder == 5)
        m_secondRect = layout.second;
}

void KyVideoWidget::applyTileGeometry()
{
    // The user id, not the layout order, decides whether the shared tile shows, so callers must
    // set or clear it first.
    if (!m_secondUserId.isEmpty()) {
        m_secondTile->show();
        m_secondTile->setFixedSize(m_secondRect.size());
        m_secondTile->setContentSize(m_secondRect.width(), m_secondRect.height());
        m_secondTile->setGeometry(m_secondRect);
    } else {
        m_secondTile->hide();
    }
    for (int i = 0; i < m_rects.size() && i < m_tiles.size(); ++i) {
        KyVideoItemWidget *tile = m_tiles.at(i);
        const QRect &rect = m_rects.at(i);
        // With a single picture there is nothing to enlarge, so its toggle goes away.
        tile->setFullScreenButtonVisible(m_tilesInLayout > 1);
        // The fixed size has to change before setGeometry, because a widget cannot be given a size
        // outside its limits; a tile that was maximised would otherwise keep the area's size.
        tile->setFixedSize(rect.size());
        tile->setContentSize(rect.width(), rect.height());
        tile->setGeometry(rect);
    }
}

void KyVideoWidget::showTilesOfLayout(int order)
{
    const int shown = order == 1 ? 1 : order == 2 ? 2 : 4;
    const bool known = order >= 1 && order <= 5;
    m_tilesInLayout = known ? shown : 4;
    // An unknown order leaves the tiles' visibility as it is; compute then returns no rectangles
    // and their geometry stays too.
    if (!known)
        return;
    for (int i = 0; i < m_tiles.size(); ++i) {
        KyVideoItemWidget *tile = m_tiles.at(i);
        // Turning the toggle off emits the tile's signal and so runs slotFullScreenShow, which
        // places the tiles by the old rectangles. That is why callers compute and apply the new
        // ones after this method.
        if (tile->isMaximised())
            tile->setMaximised(false);
        tile->setVisible(i < shown);
    }
}

void KyVideoWidget::setLayoutOrder(int nOrder)
{
    qCInfo(lcRoomVideo) << "layout order" << nOrder;
    m_layoutOrder = nOrder;
    // Order 5 is not remembered, so the end of sharing can return to the layout before it: with
    // order 2 chosen, sharing moves to 5 and its end back to 2.
    if (nOrder != 5)
        m_savedLayoutOrder = nOrder;
    showTilesOfLayout(nOrder);
    computeRects();
    applyTileGeometry();
    slotRectUpdateFinished(false);
}

// With noRelayout the flag is only stored, and no placement pass follows.
void KyVideoWidget::setTeacherVideoVisible(bool visible, bool noRelayout)
{
    qCInfo(lcRoomVideo) << "lecturer video visible" << visible << noRelayout;
    m_teacherVideoVisible = visible;
    if (!noRelayout)
        slotRectUpdateFinished(false);
}

void KyVideoWidget::setRoomData(const QString &roomId, const QVariantMap &map)
{
    Q_UNUSED(map)
    m_roomId = roomId;
    // On the lecturer's own device setMasterEnter returns at once, so in effect this passes false
    // and puts other participants on the waiting page until a lecturer appears.
    setMasterEnter(KyRoomModel::getInstance()->isTeacher());
}

bool KyVideoWidget::isWaiting() const
{
    return m_pageStack->currentWidget() == m_waitingPage;
}

void KyVideoWidget::setMasterEnter(bool bEnter)
{
    qCInfo(lcRoomVideo) << "lecturer present" << bEnter;
    if (KyRoomModel::getInstance()->isTeacher())
        return;
    m_pageStack->setCurrentWidget(bEnter ? m_availableArea : m_waitingPage);
    Q_EMIT sigMasterEnter(bEnter);
}

void KyVideoWidget::addUser(QVariantMap map)
{
    const QString id = map.value(QStringLiteral("userId")).toString();
    // A user already in the list is not added twice, and the entry held is kept; changed details
    // come through updateUser.
    for (const QVariant &user : std::as_const(m_userList)) {
        if (user.toMap().value(QStringLiteral("userId")).toString() == id)
            return;
    }
    if (!KyRoomModel::getInstance()->isTeacher() && map.value(QStringLiteral("role")).toInt() == 1)
        setMasterEnter(true);
    m_userList.append(map);
}

void KyVideoWidget::removeUser(QString userId)
{
    for (int i = 0; i < m_userList.size(); ++i) {
        const QVariantMap user = m_userList.at(i).toMap();
        if (user.value(QStringLiteral("userId")).toString() != userId)
            continue;
        const bool lecturer = user.value(QStringLiteral("role")).toInt() == 1;
        if (!KyRoomModel::getInstance()->isTeacher() && lecturer)
            setMasterEnter(false);
        // Removing shifts the later entries, so the loop must end here. The role was read before,
        // while the entry was still in the list.
        m_userList.removeAt(i);
        qCInfo(lcRoomVideo) << "user left" << userId << "lecturer" << lecturer;
        return;
    }
}

void KyVideoWidget::updateUser(QVariantMap map)
{
    const QString id = map.value(QStringLiteral("userId")).toString();
    for (QVariant &user : m_userList) {
        if (user.toMap().value(QStringLiteral("userId")).toString() == id) {
            // The loop variable is a reference, so the assignment replaces the entry in the list.
            // An id that is not there is ignored.
            user = map;
            return;
        }
    }
}

void KyVideoWidget::userClear()
{
    m_userList.clear();
}

void KyVideoWidget::userList(QVariantList list)
{
    QElapsedTimer timer;
    timer.start();
    // The new list replaces the old one whole. A lecturer in it brings up the area; a list without
    // one leaves the current page alone.
    m_userList = list;
    if (!KyRoomModel::getInstance()->isTeacher()) {
        for (const QVariant &user : std::as_const(m_userList)) {
            if (user.toMap().value(QStringLiteral("role")).toInt() == 1) {
                m_pageStack->setCurrentWidget(m_availableArea);
                Q_EMIT sigMasterEnter(true);
                break;
            }
        }
    }
    qCDebug(lcRoomVideo) << "user list" << list.size() << "in" << timer.elapsed() << "ms";
}

void KyVideoWidget::maximiseOnArea(KyVideoItemWidget *tile)
{
    const QSize area = m_availableArea->size();
    // The tile's former place is not saved here; applyTileGeometry brings it back from the stored
    // rectangles.
    tile->setFixedSize(area);
    tile->setContentSize(area.width(), area.height());
    tile->setGeometry(QRect(QPoint(0, 0), area));
}

int KyVideoWidget::shownTileOf(const QString &userId) const
{
    // With four tiles in the layout and two videos only tiles 0 and 1 are searched, so a tile past
    // the count cannot match, even if it still carries an entry.
    const int shown = qMin(m_tilesInLayout, m_videoCount);
    for (int b = 0; b < shown && b < m_tiles.size(); ++b) {
        if (m_tiles.at(b)->userId() == userId)
            return b;
    }
    return -1;
}

void KyVideoWidget::slotFullScreenShow(bool bShow, QString userId, bool second, bool sync)
{
    // For shared content the target is -1, which matches no tile in the loop below, so a maximise
    // hides the ordinary tiles.
    const int target = second ? -1 : shownTileOf(userId);
    if (bShow && (second ? m_secondUserId.isEmpty() : target < 0)) {
        // Nobody of that id is on a tile (or no content is shared): maximising would hide every
        // tile for no one.
        qCInfo(lcRoomVideo) << "maximise of a user without a tile ignored" << userId;
        for (KyVideoItemWidget *tile : std::as_const(m_tiles)) {
            if (tile->isMaximised() && tile != m_maximisedTile) {
                // The touch has already turned the toggle on, so it is put back here. The blocker
                // mutes only the tile's own signal, which would run this slot again; the button
                // still reaches the tile's slot and its state stays right.
                const QSignalBlocker quiet(tile);
                tile->setMaximised(false);
            }
        }
        return;
    }
    m_maximised = bShow;
    qCInfo(lcRoomVideo) << "maximise" << bShow << userId << "second" << second << "sync" << sync;
    if (second) {
        m_maximisedTile = m_secondTile;
        maximiseOnArea(m_secondTile);
        if (sync)
            m_secondTile->setMaximised(bShow);
    } else {
        // An ordinary tile takes the whole area, so the shared one steps aside, and it returns
        // only while somebody is sharing.
        m_secondTile->setVisible(!bShow && !m_secondUserId.isEmpty());
    }
    for (int b = 0; b < m_tilesInLayout && b < m_tiles.size(); ++b) {
        KyVideoItemWidget *tile = m_tiles.at(b);
        if (b == target) {
            if (bShow) {
                maximiseOnArea(tile);
                m_maximisedIndex = b;
                m_maximisedTile = tile;
            }
            // A command has not moved the toggle yet. If its state changes here, the tile's signal
            // enters this slot again with sync false, and sigShowMaxUser goes out from that inner
            // call.
            if (sync)
                tile->setMaximised(bShow);
            tile->show();
        } else {
            tile->setVisible(!bShow);
        }
    }
    // Puts each tile back on its rectangle, including the shared one, which was laid over the area
    // above even for a restore.
    if (!bShow)
        applyTileGeometry();
    if (!sync)
        Q_EMIT sigShowMaxUser(bShow, userId, second);
    slotRectUpdateFinished(false);
}

void KyVideoWidget::slotVideoSecond(int type, QString userId, QString name, bool sync)
{
    Q_UNUSED(sync)
    m_secondState = type;
    qCInfo(lcRoomVideo) << "second stream" << type << userId << name;
    // Type 0 starts sharing and another value ends it.
    if (type == 0) {
        m_secondTile->setData({{QStringLiteral("userId"), userId}, {QStringLiteral("name"), name},
            {QStringLiteral("muteVideo"), false}, {QStringLiteral("video"), true}});
        // Must be set before applyTileGeometry, which would otherwise hide the shared tile.
        m_secondUserId = userId;
        m_layoutOrder = 5;
        showTilesOfLayout(5);
    } else {
        m_secondUserId.clear();
        m_maximised = false;
        // Its toggle must not come back "on" with the next share.
        if (m_secondTile->isMaximised()) {
            // With the tile's signal muted, turning the toggle off does not start a restore of its
            // own; the layout is rebuilt below anyway.
            const QSignalBlocker quiet(m_secondTile);
            m_secondTile->setMaximised(false);
        }
        m_layoutOrder = m_savedLayoutOrder;
        showTilesOfLayout(m_layoutOrder);
    }
    computeRects();
    applyTileGeometry();
    slotRectUpdateFinished(false);
    Q_EMIT sigSecondInfo(type == 0, name);
}

QVariantMap KyVideoWidget::mainPicture(bool full) const
{
    if (full)
        return {{QStringLiteral("mainx"), 0}, {QStringLiteral("mainy"), 0}, {QStringLiteral("mainw"), 3840},
            {QStringLiteral("mainh"), 2160}};
    // Logical pixels are doubled: an area of 1280 by 720 at (100, 60) gives 200, 120, 2560 and
    // 1440. Full screen is the whole 3840 by 2160 output.
    const QPoint p = m_availableArea->mapToGlobal(QPoint(0, 0));
    return {{QStringLiteral("mainx"), 2 * p.x()}, {QStringLiteral("mainy"), 2 * p.y()},
        {QStringLiteral("mainw"), 2 * m_availableArea->width()},
        {QStringLiteral("mainh"), 2 * m_availableArea->height()}};
}

void KyVideoWidget::setVideoFullScreen(bool full)
{
    const QVariantMap picture = mainPicture(full);
    qCInfo(lcRoomVideo) << "main picture" << full << picture;
    auto *session = KyClassRecordHttpSession::getInstance();
    session->setCrossLayout(picture);
    // Each request's connection serves one answer; the slot drops it.
    connect(session, &KyClassRecordHttpSession::signalUiCrossLayout, this, &KyVideoWidget::slotUiCrossLayout);
}

void KyVideoWidget::slotUiCrossLayout(bool status, QString msg, QJsonObject data)
{
    Q_UNUSED(data)
    qCDebug(lcRoomVideo) << "cross layout answered" << status << msg;
    disconnect(
        KyClassRecordHttpSession::getInstance(), &KyClassRecordHttpSession::signalUiCrossLayout, nullptr, nullptr);
}

void KyVideoWidget::resetVideo()
{
    m_layoutOrder = 3;
    // Saved as well, so that the end of a later sharing does not bring back the previous room's
    // layout.
    m_savedLayoutOrder = 3;
    showTilesOfLayout(3);
    computeRects();
    applyTileGeometry();
    slotRectUpdateFinished(false);
    m_teacherVideoVisible = true;
    qCInfo(lcRoomVideo) << "lecturer video visible again";
    slotRectUpdateFinished(false);
    clearVideo();
    setMasterEnter(true);

    // These are reset after the calls above, which still read them: turning off a maximised tile
    // looks up its user through m_videoCount.
    m_tilesInLayout = 4;
    m_videoCount = 0;
    m_maximised = false;
    m_secondState = 1;
    m_maximisedIndex = 0;
    m_videoList.clear();
    m_userList.clear();
    // Only the reference is dropped; the tile belongs to the area and is used again.
    m_maximisedTile = nullptr;
    m_secondUserId.clear();
    // Hidden by hand, because applyTileGeometry above may have shown it while the old user id was
    // still set.
    m_secondTile->hide();
}
