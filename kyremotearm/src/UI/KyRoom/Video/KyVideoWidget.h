#pragma once

#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

class KyVideoItemWidget;
class QGridLayout;
class QLabel;
class QStackedWidget;

// The room's tiles and all their logic. The appliance composes the participants' video into
// its 3840x2160 output under the translucent room window, so after every change the tiles'
// rectangles, mapped onto that output, go to the room service (command 208).
class KyVideoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyVideoWidget(QWidget *parent = nullptr);

    void setRoomData(const QString &roomId, const QVariantMap &map);
    void setVideoFullScreen(bool full);
    void setLayoutOrder(int nOrder);
    void setTeacherVideoVisible(bool visible, bool noRelayout);
    void resetVideo();

    // Read by tests and the room window.
    int layoutOrder() const { return m_layoutOrder; }
    int tilesInLayout() const { return m_tilesInLayout; }
    int videoCount() const { return m_videoCount; }
    bool isMaximised() const { return m_maximised; }
    QVariantList videoList() const { return m_videoList; }
    QList<QRect> rects() const { return m_rects; }
    QRect secondRect() const { return m_secondRect; }
    QList<KyVideoItemWidget *> tiles() const { return m_tiles; }
    KyVideoItemWidget *secondTile() const { return m_secondTile; }
    QWidget *availableArea() const { return m_availableArea; }
    bool isWaiting() const;
    // The main picture for the local layout service: the whole output, or the area at twice
    // its global position and size.
    QVariantMap mainPicture(bool full) const;

public Q_SLOTS:
    void addVideo(QVariantMap map);
    void removeVideo(QString userId);
    void updateVideo(QVariantMap map);
    void clearVideo();
    void setVideoList(QVariantList lstVideo, bool sync = false);
    void slotRectUpdateFinished(bool sync = false);
    void slotVideoSecond(int type, QString userId, QString name, bool sync);
    void addUser(QVariantMap map);
    void removeUser(QString userId);
    void updateUser(QVariantMap map);
    void userClear();
    void userList(QVariantList list);

    void slotFullScreenShow(bool bShow, QString userId, bool second, bool sync);
    void slotRectUpdateFinishedLater();
    void updateVideoRect(KyVideoItemWidget *pVideoItemWidget, int nIndex);
    void setMasterEnter(bool bEnter);
    void slotUiCrossLayout(bool status, QString msg, QJsonObject data);

Q_SIGNALS:
    void sigSecondInfo(bool bSecond, QString strName);
    void sigMasterEnter(bool bEnter);
    void sigShowMaxUser(bool bShow, QString userId, bool second);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initConnect();
    void onCommand(const QString &roomId, const QVariantMap &command, bool sync);
    void computeRects();
    void applyTileGeometry();
    // Which tiles the layout shows, each un-maximised first.
    void showTilesOfLayout(int order);
    void fillTile(int index, const QVariantMap &entry);
    void emptyTile(int index);
    void maximiseOnArea(KyVideoItemWidget *tile);
    QVariantMap mapTileRect(KyVideoItemWidget *tile, const QRect &rect, int index) const;
    int indexOfVideo(const QString &userId) const;
    int shownTileOf(const QString &userId) const;
    void sendPlacements(const QVariantList &list);

    QWidget *m_availableArea = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<KyVideoItemWidget *> m_tiles;
    QVariantList m_videoList;
    int m_tilesInLayout = 4;
    int m_videoCount = 0;
    bool m_maximised = false;
    int m_secondState = 1;
    KyVideoItemWidget *m_maximisedTile = nullptr;
    int m_maximisedIndex = 0;
    bool m_teacherVideoVisible = true;
    QStackedWidget *m_pageStack = nullptr;
    QWidget *m_waitingPage = nullptr;
    QLabel *m_waitingLabel = nullptr;
    QVariantList m_userList;
    QList<QRect> m_rects;
    int m_layoutOrder = 3;
    int m_savedLayoutOrder = 3;
    KyVideoItemWidget *m_secondTile = nullptr;
    QRect m_secondRect;
    QString m_secondUserId;
    // The joined room: a "max" of another room is not ours.
    QString m_roomId;
};
