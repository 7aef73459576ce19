#pragma once

#include <QVariantMap>
#include <QWidget>

class KyOnlineUserContentWidget;
class KyOnlineUserTitleBar;

// The room's side panel of online users: the count and manage toggle, the list, the member
// switch and the classroom's own audio. Its parent, the room window, hosts its masks.
class KyOnlineUserWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyOnlineUserWidget(QWidget *parent = nullptr);

    void setRoomData(const QString &roomId, const QVariantMap &roomMap);
    void setCurrentUserInfo(const QVariantMap &user);
    void setMicVolume(int level);
    void setSpeakerVolume(int value);
    void resetRoom();

    KyOnlineUserTitleBar *titleBar() const { return m_title; }
    KyOnlineUserContentWidget *content() const { return m_content; }

Q_SIGNALS:
    void speakerVolumeChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    KyOnlineUserTitleBar *m_title = nullptr;
    KyOnlineUserContentWidget *m_content = nullptr;
};
