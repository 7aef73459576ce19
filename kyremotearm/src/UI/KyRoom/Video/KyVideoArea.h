/*
 * Offers the room's video as a single widget that takes the layout and full-screen calls and
 * reports sharing, maximising and the lecturer's presence.
 */
#pragma once

#include <QVariantMap>
#include <QWidget>

class KyVideoWidget;

// The room window's frame around the tiles: a 10-pixel border, the tiles transparent inside.
class KyVideoArea : public QWidget
{
    Q_OBJECT
public:
    explicit KyVideoArea(QWidget *parent = nullptr);

    void setRoomData(const QString &roomId, const QVariantMap &map);
    void setFullScreen(bool full);
    void setLayoutOrder(int nOrder);
    void setTeacherVideoVisible(bool visible, bool noRelayout);
    void resetVideo();
    KyVideoWidget *videoWidget() const { return m_videoWidget; }

Q_SIGNALS:
    // bSecond is true when sharing starts and false when it ends.
    void sigSecondInfo(bool bSecond, QString strName);
    void sigShowMaxUser(bool bShow, QString userId, bool second);
    void sigMasterEnter(bool bEnter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KyVideoWidget *m_videoWidget = nullptr;
};
