// The video list of the room, the tiles that show it and the placements sent for them.
#include "Video/KyVideoItemWidget.h"
#include "Video/KyVideoLayouts.h"
#include "Video/KyVideoWidget.h"
#include "kybridgesocket.h"

#include <QGuiApplication>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRoomVideo)

namespace {
QString idOf(const QVariant &entry)
{
    return entry.toMap().value(QStringLiteral("userId")).toString();
}
bool isLecturer(const QVariantMap &entry)
{
    return entry.value(QStringLiteral("role")).toInt() == 1;
}
} // namespace

// Finds the first entry with this id, or gives -1. addVideo uses it to refuse duplicates,
// removeVideo and updateVideo to find the stored entry.
int KyVideoWidget::indexOfVideo(const QString &userId) const
{
    for (int i = 0; i < m_videoList.size(); ++i) {
        if (idOf(m_videoList.at(i)) == userId)
            return i;
    }
    return -1;
}

void KyVideoWidget::fillTile(int index, const QVariantMap &entry)
{
    KyVideoItemWidget *tile = m_tiles.at(index);
    tile->setData(entry);
    // m_teacherVideoVisible governs role 1 alone; the other entries count as having video as soon
    // as they fill a tile.
    tile->setHasVideo(isLecturer(entry) ? m_teacherVideoVisible : true);
}

void KyVideoWidget::emptyTile(int index)
{
    KyVideoItemWidget *tile = m_tiles.at(index);
    tile->setHasVideo(false);
    tile->setData({});
    if (tile->isMaximised())
        tile->setMaximised(false);
}

void KyVideoWidget::setVideoList(QVariantList lstVideo, bool sync)
{
    qCInfo(lcRoomVideo) << "video list" << lstVideo.size() << "sync" << sync;
    m_videoList = lstVideo;
    // The count is that of the whole list and can exceed the number of tiles, so clearVideo and
    // slotRectUpdateFinishedLater bound it before they index m_tiles.
    m_videoCount = int(lstVideo.size());
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (i < m_videoCount)
            fillTile(i, lstVideo.at(i).toMap());
        else
            emptyTile(i);
    }
    slotRectUpdateFinished(false);
}

void KyVideoWidget::addVideo(QVariantMap map)
{
    // A second add for the same user changes nothing, not even the stored entry; updateVideo
    // replaces that.
    if (indexOfVideo(map.value(QStringLiteral("userId")).toString()) >= 0)
        return;
    m_videoList.append(map);
    qCInfo(lcRoomVideo) << "video added, now" << m_videoList.size();
    // With four videos counted, a fifth is stored but gets no tile and sends nothing; it waits in
    // m_videoList until a removal moves it up.
    if (m_videoCount >= 4)
        return;
    fillTile(m_videoCount, map);
    ++m_videoCount;
    slotRectUpdateFinished(false);
}

void KyVideoWidget::removeVideo(QString userId)
{
    qCInfo(lcRoomVideo) << "video removed" << userId;
    // The entry goes wherever it lies, a waiting fifth one too, and the tiles are filled again
    // from the first four entries, so that nobody stale stays on a tile.
    const int index = indexOfVideo(userId);
    if (index < 0) {
        slotRectUpdateFinished(false);
        return;
    }
    // Tile k shows entry k.
    KyVideoItemWidget *tile = index < m_tiles.size() ? m_tiles.at(index) : nullptr;
    // Read before the entry goes: after the refill this tile belongs to whoever moved up into it.
    const bool wasMaximised = tile && index < m_videoCount && tile->isMaximised();
    m_videoList.removeAt(index);
    // With four tiles and entries A to E, removing B leaves four, and the refill below shows A, C,
    // D and E.
    m_videoCount = qMin(int(m_videoList.size()), int(m_tiles.size()));
    if (wasMaximised) {
        // Un-maximised here rather than through the toggle's report, which would send the
        // placements of tiles not yet refilled.
        {
            const QSignalBlocker quiet(tile);
            tile->setMaximised(false);
        }
        // With the signals blocked, the maximised state is undone by hand. Were the flag left set,
        // slotRectUpdateFinished would send one tile over the whole area instead of the layout.
        m_maximised = false;
        for (int k = 0; k < m_tilesInLayout && k < m_tiles.size(); ++k)
            m_tiles.at(k)->show();
        Q_EMIT sigShowMaxUser(false, userId, false);
    }
    for (int k = 0; k < m_tiles.size(); ++k) {
        if (k < m_videoCount) {
            fillTile(k, m_videoList.at(k).toMap());
        } else {
            m_tiles.at(k)->setHasVideo(false);
            m_tiles.at(k)->setData({});
        }
    }
    if (wasMaximised)
        applyTileGeometry();
    slotRectUpdateFinished(false);
}

// Replaces data only: an unknown user is not added, one waiting without a tile changes in the list
// alone, and no placements are sent.
void KyVideoWidget::updateVideo(QVariantMap map)
{
    qCInfo(lcRoomVideo) << "video updated" << idOf(map);
    const QString id = map.value(QStringLiteral("userId")).toString();
    // The stored entry too, or the next refill would bring back the old name and camera state.
    const int index = indexOfVideo(id);
    if (index >= 0)
        m_videoList[index] = map;
    for (KyVideoItemWidget *tile : std::as_const(m_tiles)) {
        if (tile->userId() == id) {
            tile->setData(map);
            break;
        }
    }
}

void KyVideoWidget::clearVideo()
{
    qCInfo(lcRoomVideo) << "videos cleared";
    m_videoList.clear();
    for (int i = qMin(m_videoCount, int(m_tiles.size())) - 1; i >= 0; --i) {
        m_tiles.at(i)->setHasVideo(false);
        m_tiles.at(i)->setData({});
    }
    m_videoCount = 0;
    // Sent directly, since slotRectUpdateFinished would still send the maximised tile while
    // m_maximised is set.
    sendPlacements({});
}

void KyVideoWidget::slotRectUpdateFinished(bool sync)
{
    if (sync)
        return;
    if (m_maximised)
        updateVideoRect(m_maximisedTile, m_maximisedIndex);
    else
        slotRectUpdateFinishedLater();
}

// While m_maximised is set, rect is ignored for whichever tile is passed. Callers pass index 0 for
// a grid tile and 1 for m_secondTile.
QVariantMap KyVideoWidget::mapTileRect(KyVideoItemWidget *tile, const QRect &rect, int index) const
{
    const QSize area = m_availableArea->size();
    // A maximised tile covers the whole area.
    const QRect placed = m_maximised ? QRect(QPoint(0, 0), area) : rect;
    return KyVideoLayouts::placement(m_availableArea->mapToGlobal(QPoint(0, 0)), area, placed,
        qGuiApp->devicePixelRatio(), index, tile->data().value(QStringLiteral("userId")));
}

void KyVideoWidget::slotRectUpdateFinishedLater()
{
    QVariantList list;
    // A layout of four with two videos places two tiles; a layout of one with three videos places
    // one.
    const int n = qMin(m_tilesInLayout, m_videoCount);
    for (int i = 0; i < n && i < m_tiles.size(); ++i) {
        KyVideoItemWidget *tile = m_tiles.at(i);
        // value() gives a null rectangle where m_rects is shorter than the tiles; at() would be
        // out of range.
        const QVariantMap entry = mapTileRect(tile, m_rects.value(i), 0);
        if (tile->isTeacher()) {
            tile->setHasVideo(m_teacherVideoVisible);
            // A hidden lecturer is left out of the list; the other tiles keep their own
            // rectangles, as i still advances.
            if (!m_teacherVideoVisible)
                continue;
        }
        list.append(entry);
    }
    if (n > 0 && !m_secondUserId.isEmpty())
        list.append(mapTileRect(m_secondTile, m_secondRect, 1));
    sendPlacements(list);
}

void KyVideoWidget::updateVideoRect(KyVideoItemWidget *pVideoItemWidget, int nIndex)
{
    QVariantList list;
    if (!pVideoItemWidget) {
        // No tile still sends a list, holding one empty map, unlike the empty list of clearVideo.
        list.append(QVariantMap());
    } else if (pVideoItemWidget == m_secondTile) {
        list.append(mapTileRect(m_secondTile, m_secondRect, 1));
    } else {
        const QRect rect = nIndex >= 0 && nIndex < m_rects.size() ? m_rects.at(nIndex) : QRect();
        const QVariantMap entry = mapTileRect(pVideoItemWidget, rect, 0);
        bool use = true;
        if (pVideoItemWidget->isTeacher()) {
            pVideoItemWidget->setHasVideo(m_teacherVideoVisible);
            use = m_teacherVideoVisible;
        }
        if (use)
            list.append(entry);
    }
    sendPlacements(list);
}

void KyVideoWidget::sendPlacements(const QVariantList &list)
{
    QStringList ids;
    for (const QVariant &entry : list)
        ids.append(idOf(entry));
    qCDebug(lcRoomVideo) << "placements of" << ids;
    KyBridgeSocket::getInstance()->sendHisiVideoUpdate(list);
}
