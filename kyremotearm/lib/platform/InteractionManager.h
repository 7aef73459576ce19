#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The shared controls of an interactive classroom and their numbered control messages: incoming
// messages become signals, and the whole state can be written out as a list of messages. The
// setters compose the message of their control; the front end that sends them takes it from
// lastComposed().
class InteractionManager : public QObject
{
    Q_OBJECT
public:
    explicit InteractionManager(QObject *parent = nullptr);

    // The message the last setter composed (empty when it composed none).
    QJsonObject lastComposed() const { return m_composed; }
    int recordeDuration() const;
    int liveDuration() const;

public Q_SLOTS:
    void controlJson(const QJsonObject &obj, bool isHttp);
    void controlJson(const QJsonObject &obj) { controlJson(obj, false); }
    void onControlJson(const QJsonObject &obj) { controlJson(obj, true); }
    QJsonArray getControlJson() const;
    void onRoomStatus(const QVariantMap &map);
    void onCntroleQuit(const QString &sessionId);

    void setStartRecorde();
    void setStopRecorde();
    void setStartLive();
    void setStopLive();
    void setMuteAll(bool value);
    void setHideVideo(bool value);
    void setAutoLoop(bool value);
    void setLoopJump(bool isLeft);
    void setShowChat(bool value);
    void setRoomBan(bool value);
    void setDesktopShare(bool value);
    void setFullChanged(bool value);
    void setHandChanged(bool value);
    void setLoopCan(bool isCanLeft, bool isCanRight);
    void setMicVolumeChanged(int value);
    void setSoundVolumeChanged(int value);
    void setUserListVisible(bool value);
    void setMainBottomVisible(bool value);
    void showMax() { }
    void showNormal() { }

Q_SIGNALS:
    void startRecorde();
    void stopRecorde();
    void startLive();
    void stopLive();
    void muteAll(bool isMute);
    void hideVideo(bool isHide);
    void autoLoop(bool isAuto);
    void loopJump(bool isLeft);
    void showChat(bool isShow);
    void roomBan(bool isBan);
    void desktopShare(bool isOpen);
    void fullChanged(bool isFull);
    void handChanged(bool isHand);
    void micVolumeChanged(int volume);
    void soundVolumeChanged(int volume);
    void kickOut();
    void userListVisible(bool uvisible);
    void mainBottomVisible(bool uvisible);
    void videoFull(QString userId);
    void quitRoom();
    void changeVideoLayout(int count);
    void enterHudong();
    void enterRecorde();

private Q_SLOTS:
    void onUploadFinished(bool result, const QString &url);
    void onSyncControle(const QString &) { }

private:
    // A boolean control: its type, key, stored flag and signal.
    struct Flag
    {
        int type;
        const char *key;
        bool InteractionManager::*value;
        void (InteractionManager::*signal)(bool);
    };
    static const Flag Flags[];
    const Flag *flag(int type) const;
    // Composes {"type", key: value} when `always` or the value changes, then stores it.
    void setFlag(int type, bool value, bool always);
    void setNumber(int type, const char *key, int &stored, int value);
    void setRunning(int type, const char *key, bool &stored, bool value, QElapsedTimer &timer, int &duration);

    bool m_recorde = false;
    bool m_live = false;
    bool m_muteAll = false;
    bool m_hideVideo = false;
    bool m_autoLoop = false;
    bool m_chat = false;
    bool m_roomBan = false;
    bool m_desktop = false;
    bool m_full = false;
    bool m_hand = false;
    bool m_random = false;
    bool m_canLeft = false;
    bool m_canRight = false;
    int m_recordeDuration = 0;
    QElapsedTimer m_recordeTimer;
    int m_liveDuration = 0;
    QElapsedTimer m_liveTimer;
    int m_micVolume = 0;
    int m_speakerVolume = 0;
    QStringList m_controllers;
    bool m_userListVisible = false;
    bool m_bottomVisible = false;
    int m_layoutCount = 0;
    bool m_hudong = false;
    bool m_recordeMode = false;
    QJsonObject m_composed;
};
