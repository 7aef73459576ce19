#pragma once

#include "KyMessageDialog.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

class KyAIPopWidget;
class KyBroadcastPopWidget;
class KyLayoutPopWidget;

class KyRemoteLiveButton;
class KyRemoteRecordButton;
class KyToolButton;
class QPushButton;

// What a tool-bar action stands for; the room window turns it into a room command. The object
// names of the buttons that carry a type are its decimal value.
enum Tool_Button_Type : int {
    Tool_Button_PageUp = 0,
    Tool_Button_PageDown = 1,
    Tool_Button_HideVideo = 2,
    Tool_Button_Double = 4,
    Tool_Button_RoomAudio = 5,
    Tool_Button_Asr = 6,
    Tool_Button_FullScreen = 7,
};

struct KyToolBarForm
{
    KyRemoteLiveButton *liveButton = nullptr;
    KyRemoteRecordButton *recordButton = nullptr;
    QWidget *operatePanel = nullptr;
    KyToolButton *hideVideoButton = nullptr;
    KyToolButton *directorButton = nullptr;
    KyToolButton *aiButton = nullptr;
    KyToolButton *layoutButton = nullptr;
    KyToolButton *doubleButton = nullptr;
    KyToolButton *muteButton = nullptr;
    KyToolButton *fullScreenButton = nullptr;
    KyToolButton *asrButton = nullptr;
    KyToolButton *quitButton = nullptr;
    // Parented to the room window: they float over the video area.
    QPushButton *pageUpButton = nullptr;
    QPushButton *pageDownButton = nullptr;
    void setupUi(QWidget *toolBar, QWidget *roomWindow);
    void retranslateUi();
};

// The room's bottom bar: live and record, the tool buttons and their popups, the end question.
// It turns the user's actions into requests for the room window and applies the room's command
// answers so that every control surface of the room shows the same state.
class KyToolBar : public QWidget
{
    Q_OBJECT
public:
    // The parent is the room window, which also carries the page buttons and two popups.
    explicit KyToolBar(QWidget *roomWindow);
    ~KyToolBar() override;

    void setRoomData(const QString &roomId, const QVariantMap &map);
    void setCurrentUserInfo(const QVariantMap &user);
    void setDirectorData(const QVariantMap &setting, const QVariantMap &source);
    void setAiSource(bool open, const QVariantMap &names, const QVariantList &enabled, const QVariantList &checked);
    void setLiveResult(bool result, int state, int duration, const QString &err);
    void setRecordResult(bool result, int state, int duration, const QString &err);
    void setRemoteType(int type);
    void setSecondInfo(bool shared, const QString &name);
    void setMasterEnter(bool entered);
    void setVideoAreaRect(const QRect &rect);
    void resetRoom();

    const KyToolBarForm &form() const { return ui; }
    KyBroadcastPopWidget *broadcastPopup() const { return m_broadcastPop; }
    KyLayoutPopWidget *layoutPopup() const { return m_layoutPop; }
    KyAIPopWidget *aiPopup() const { return m_aiPop; }
    KyMessageDialog *endDialog() const { return m_endDialog; }
    KyMessageDialog *shareDialog() const { return m_shareDialog; }
    bool isLiving() const { return m_living; }
    bool isRecording() const { return m_recording; }
    // Whether the room's data have come since the last reset; until then the room controls wait.
    bool hasRoom() const { return m_hasRoom; }

public Q_SLOTS:
    // Also the room window's answer to the title bar's back area.
    void slotQuit();
    void slotCommandRS(const QString &roomId, const QVariantMap &map, bool sync);
    void slotUserStage(bool stage);
    void slotUserUpdate(const QVariantMap &map);

Q_SIGNALS:
    void sigToolButtonClick(Tool_Button_Type type, bool checked, bool bSendData);
    void sigLayoutChecked(int nOrder, bool bSendData, bool sync);
    void directorChanged(int autoType, int videoType, bool compound);
    // 1 start, 2 stop; roomMap is the room data.
    void liveStateChanged(QVariantMap roomMap, int state);
    // 1 start, 2 pause, 3 resume, 4 stop.
    void recordStateChanged(int state);
    void AiOpenChanged(bool open);
    void AiCheckedChanged(int id, bool checked);
    void sigQuitRoom();
    void quitButtonClicked();
    void sigCommonMaskWidgetVisible(bool visible);
    // A message for the room window's toast.
    void sigShowToast(const QString &msg);

private Q_SLOTS:
    void slotHideVideo(bool checked);
    void slotMute(bool checked);
    void slotToolButtonClick(bool checked);
    void slotPageButtonClick(bool checked);
    void slotBroadcastButtonToggle(bool checked);
    void slotLayoutButtonToggle(bool checked);
    void slotAiButtonToggle(bool checked);
    void slotMsgBoxFinished(int result);
    void onClickFullScreen(bool checked);
    void slotLayoutPopWidgetClickOtherArea();
    void slotBroadcastPopWidgetClickOtherArea();
    void slotAiPopWidgetClickOtherArea();
    void slotShareFinished(int result);
    void slotLiveStatusChanged(int status);
    void slotRecordStatusChanged(int status);
    void slotDoubleTipClicked();

private:
    void initUI();
    void initConnect();
    void showEndDialog();
    void applyStageToDouble();
    void applyRoomAudio(bool muted);
    void placeAbove(QWidget *popup, QWidget *button, bool centred);
    void sendDirectorCommand(int autoType, int videoType, bool compound);
    // The controls that ask the room or the host for something are enabled only while the tool
    // bar has its room; what the room's state allows of each is kept apart and applied with it.
    QList<QPushButton *> roomControls() const;
    void allowControl(QPushButton *control, bool allowed);
    void applyEnabled(QPushButton *control);
    void setHasRoom(bool hasRoom);

    KyToolBarForm ui;
    QWidget *m_roomWindow = nullptr;
    KyBroadcastPopWidget *m_broadcastPop = nullptr;
    KyAIPopWidget *m_aiPop = nullptr;
    // Has no parent: the tool bar owns it.
    KyLayoutPopWidget *m_layoutPop = nullptr;
    KyMessageDialog *m_endDialog = nullptr;
    QPointer<KyMessageDialog> m_shareDialog;

    QString m_roomId;
    QVariantMap m_roomMap;
    QVariantMap m_userMap;
    QString m_userId;
    bool m_speaker = false;
    int m_role = 0;
    bool m_privilege = false;
    bool m_stage = false;
    bool m_audioDisabled = true;
    bool m_videoDisabled = true;
    bool m_desktopShared = false;
    QString m_sharerName;
    int m_quitMode = 1;
    bool m_living = false;
    bool m_recording = false;
    bool m_hasRoom = false;
    QHash<QPushButton *, bool> m_allowed;
};
