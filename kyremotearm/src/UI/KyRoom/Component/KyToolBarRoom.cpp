// The room's data, the own user, live and record results, and the end of the room.
#include "Component/KyToolBar.h"

#include "CTokenManager.h"
#include "KyBaseStyleWidget.h"
#include "KyMessageDialog.h"
#include "ToolBar/KyAIPopWidget.h"
#include "ToolBar/KyBroadcastPopWidget.h"
#include "ToolBar/KyLayoutPopWidget.h"
#include "ToolBar/KyRemoteLiveButton.h"
#include "ToolBar/KyRemoteRecordButton.h"
#include "ToolBar/KyToolButton.h"
#include "kybridgesocket.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

// Takes over a room's data and opens the controls. The permissions are settled first and
// setHasRoom comes last, so the controls are enabled with the new room's rules and not with those
// left from an earlier one. An empty room id keeps them disabled.
void KyToolBar::setRoomData(const QString &roomId, const QVariantMap &map)
{
    m_roomMap = map;
    m_roomId = roomId;
    const bool autoStage = map.value(QStringLiteral("autostage")).toBool();
    const bool muteAudio = map.value(QStringLiteral("muteaudio")).toBool();
    const bool interaction = map.value(QStringLiteral("interaction")).toBool();
    // The push address carries its key: only whether it is set goes to the log.
    qInfo() << "room tool bar: room" << roomId << "autostage" << autoStage << "muteaudio" << muteAudio << "interaction"
            << interaction << "pushstream"
            << (map.value(QStringLiteral("pushstream")).toString().isEmpty() ? "unset" : "set");
    // In an interaction room recording is not allowed; setRecordResult keeps to the same rule.
    allowControl(ui.recordButton, !interaction);

    // The own user is JSON text inside the room map. If it is not an object the map stays empty,
    // which gives role 0 and an empty user id.
    const QJsonDocument user = QJsonDocument::fromJson(map.value(QStringLiteral("user")).toString().toUtf8());
    QVariantMap userMap = user.isObject() ? user.object().toVariantMap() : QVariantMap();
    // Must precede setCurrentUserInfo, which reads "stage": a room with autostage puts the user on
    // the stage whatever the user's own data say.
    if (autoStage)
        userMap.insert(QStringLiteral("stage"), true);
    setCurrentUserInfo(userMap);
    applyRoomAudio(muteAudio);
    setDirectorData(
        map.value(QStringLiteral("directorSetting")).toMap(), map.value(QStringLiteral("directorSource")).toMap());
    setHasRoom(!roomId.isEmpty());
}

QList<QPushButton *> KyToolBar::roomControls() const
{
    // The page buttons keep no state of their own: a page tapped before the room's data is
    // dropped by the room window, and nothing is left to disagree.
    return {ui.liveButton, ui.recordButton, ui.hideVideoButton, ui.directorButton, ui.layoutButton, ui.doubleButton,
        ui.muteButton, ui.fullScreenButton, ui.asrButton};
}

// Remembers the permission even while there is no room. A control allowed now stays disabled until
// setHasRoom(true) applies the stored value.
void KyToolBar::allowControl(QPushButton *control, bool allowed)
{
    m_allowed.insert(control, allowed);
    applyEnabled(control);
}

// A control is enabled only if the room is there and nothing forbids it; one without a stored
// permission counts as allowed. QWidget::setEnabled is not virtual, so a tool has to be cast to
// KyToolButton for its own version to run.
void KyToolBar::applyEnabled(QPushButton *control)
{
    const bool enabled = m_hasRoom && m_allowed.value(control, true);
    // A tool greys its own text.
    if (auto *tool = qobject_cast<KyToolButton *>(control))
        tool->setEnabled(enabled);
    else
        control->setEnabled(enabled);
}

// The stored permissions survive a change in either direction; only their effect is switched on or
// off.
void KyToolBar::setHasRoom(bool hasRoom)
{
    m_hasRoom = hasRoom;
    for (QPushButton *control : roomControls())
        applyEnabled(control);
}

// Brings the mute button in line with the room without reporting it as a user's action: toggled is
// blocked and the signal carries bSendData false. If the button already agrees, nothing is
// emitted.
void KyToolBar::applyRoomAudio(bool muted)
{
    if (ui.muteButton->isChecked() == muted)
        return;
    {
        const QSignalBlocker blocker(ui.muteButton);
        ui.muteButton->setChecked(muted);
    }
    ui.muteButton->setText(muted ? tr("unmute") : tr("mute"));
    Q_EMIT sigToolButtonClick(Tool_Button_RoomAudio, muted, false);
}

// Stores the user's role and rights and shows the buttons that fit. The fields are set before the
// branch because applyStageToDouble reads m_stage. Role 2 loses mute, live and record, and may use
// the double stream only from the stage; other roles get them all.
void KyToolBar::setCurrentUserInfo(const QVariantMap &user)
{
    m_userMap = user;
    // "role" arrives as a number or as text.
    m_role = user.value(QStringLiteral("role")).toString().toInt();
    m_speaker = m_role == 1;
    m_userId = user.value(QStringLiteral("userId")).toString();
    m_privilege = user.value(QStringLiteral("privilege")).toBool();
    m_stage = user.value(QStringLiteral("stage")).toBool();
    ui.hideVideoButton->hide();
    if (m_role == 2) {
        ui.muteButton->hide();
        ui.liveButton->hide();
        ui.recordButton->hide();
        applyStageToDouble();
    } else {
        ui.muteButton->show();
        ui.doubleButton->show();
        ui.liveButton->show();
        ui.recordButton->show();
        // The lecturer's presence is never reported to the lecturer: a room entered as a
        // listener before must not leave these buttons disabled.
        allowControl(ui.doubleButton, true);
        allowControl(ui.fullScreenButton, true);
    }
}

// Leaving the stage also ends a checked double stream. The signals are not blocked here, so
// whoever listens to the button's toggled signal hears of it.
void KyToolBar::applyStageToDouble()
{
    allowControl(ui.doubleButton, m_stage);
    if (!m_stage && ui.doubleButton->isChecked())
        ui.doubleButton->setChecked(false);
}

void KyToolBar::slotUserStage(bool stage)
{
    m_stage = stage;
    applyStageToDouble();
}

// Applies a change to the own user only; updates about others, and all updates while the own user
// is the speaker, are ignored.
void KyToolBar::slotUserUpdate(const QVariantMap &map)
{
    if (map.value(QStringLiteral("userId")).toString() != m_userId || m_speaker)
        return;
    m_stage = map.value(QStringLiteral("stage")).toBool();
    const bool privilege = map.value(QStringLiteral("privilege")).toBool();
    if (privilege != m_privilege) {
        m_privilege = privilege;
        applyStageToDouble();
    }
    // The toast appears only on a change from allowed to disabled. m_audioDisabled starts as true,
    // so a first update with muteAudio true stays silent, while false followed by true shows the
    // message.
    const bool audio = map.value(QStringLiteral("muteAudio")).toBool();
    if (audio != m_audioDisabled) {
        m_audioDisabled = audio;
        if (audio)
            Q_EMIT sigShowToast(tr("The speaker has disabled your microphone"));
    }
    // The camera follows the same rule with its own remembered state.
    const bool video = map.value(QStringLiteral("muteVideo")).toBool();
    if (video != m_videoDisabled) {
        m_videoDisabled = video;
        if (video)
            Q_EMIT sigShowToast(tr("The speaker has disabled your camera"));
    }
}

// A compound setting keeps the director button visible but disabled; an empty source hides it
// altogether.
void KyToolBar::setDirectorData(const QVariantMap &setting, const QVariantMap &source)
{
    if (m_broadcastPop) {
        m_broadcastPop->setDirectorSetting(setting);
        m_broadcastPop->setDirectorSource(source);
    }
    allowControl(ui.directorButton, !setting.value(QStringLiteral("compound")).toBool());
    ui.directorButton->setVisible(!source.isEmpty());
}

void KyToolBar::setAiSource(
    bool open, const QVariantMap &names, const QVariantList &enabled, const QVariantList &checked)
{
    if (m_aiPop)
        m_aiPop->setAiSource(open, names, enabled, checked);
}

// Sets the same visibility as setDirectorData, so the later of the two calls decides.
void KyToolBar::setRemoteType(int type)
{
    ui.directorButton->setVisible(type == 0);
}

// While a desktop is shared the layout cannot be chosen, so a popup that is still open is closed
// along with its button being disabled.
void KyToolBar::setSecondInfo(bool shared, const QString &name)
{
    m_desktopShared = shared;
    m_sharerName = name;
    allowControl(ui.layoutButton, !shared);
    if (shared)
        m_layoutPop->hide();
}

// When the lecturer leaves, a running double stream is switched off before its button is disabled.
void KyToolBar::setMasterEnter(bool entered)
{
    if (!entered && ui.doubleButton->isChecked())
        ui.doubleButton->setChecked(false);
    // A member may share a second stream only from the stage, whoever else is in the room.
    allowControl(ui.doubleButton, entered && (m_role != 2 || m_stage));
    allowControl(ui.fullScreenButton, entered);
}

// A ready button asks for a start at once, while a living one only opens the end question; the
// stop request then comes from slotMsgBoxFinished.
void KyToolBar::slotLiveStatusChanged(int status)
{
    if (status == KyRemoteLiveButton::Live_Ready) {
        // Set before the answer arrives, so quitting in between still sends a stop. setLiveResult
        // clears it if the start fails.
        m_living = true;
        Q_EMIT liveStateChanged(m_roomMap, 1);
    } else if (status == KyRemoteLiveButton::Live_Living) {
        m_quitMode = 2;
        showEndDialog();
    }
}

// Applies the answer to a live request: state 1 starts the clock at the given duration, state 2
// returns the button to ready. A failure shows the error and clears m_living without touching the
// button's face.
void KyToolBar::setLiveResult(bool result, int state, int duration, const QString &err)
{
    if (!result) {
        Q_EMIT sigShowToast(err);
        m_living = false;
        return;
    }
    if (state == 1) {
        ui.liveButton->setStatus(KyRemoteLiveButton::Live_StartClock);
        ui.liveButton->setDuration(duration);
        m_living = true;
    } else if (state == 2) {
        ui.liveButton->setStatus(KyRemoteLiveButton::Live_Ready);
        m_living = false;
    }
}

void KyToolBar::slotRecordStatusChanged(int status)
{
    switch (status) {
    case KyRemoteRecordButton::Record_Idle:
        // Counts as recording from the countdown on, so quitting during it sends a stop. No start
        // request is emitted from this slot.
        m_recording = true;
        ui.recordButton->setStatus(KyRemoteRecordButton::Record_StartCountdown);
        break;
    case KyRemoteRecordButton::Record_Paused:
        Q_EMIT recordStateChanged(2);
        break;
    case KyRemoteRecordButton::Record_Resume:
        Q_EMIT recordStateChanged(3);
        break;
    case KyRemoteRecordButton::Record_Reset:
        // Recording goes on until the question is answered with yes.
        m_quitMode = 3;
        showEndDialog();
        break;
    default:
        break;
    }
}

void KyToolBar::setRecordResult(bool result, int state, int duration, const QString &err)
{
    if (!result) {
        Q_EMIT sigShowToast(err);
        m_recording = false;
        return;
    }
    // Lifts the block that state 5 puts on the button while saving, except in an interaction room,
    // where it stays disabled.
    if (!m_roomMap.value(QStringLiteral("interaction")).toBool())
        allowControl(ui.recordButton, true);
    // Indexed by state, with entry 0 as filler: state 2 shows Record_Paused. The range check below
    // keeps other states out of the array.
    static const int faces[] = {0, KyRemoteRecordButton::Record_Recording, KyRemoteRecordButton::Record_Paused,
        KyRemoteRecordButton::Record_Resume};
    if (state >= 1 && state <= 3) {
        ui.recordButton->setStatus(faces[state]);
        ui.recordButton->setDuration(duration);
        m_recording = true;
    } else if (state == 4) {
        ui.recordButton->setStatus(KyRemoteRecordButton::Record_Reset);
        m_recording = false;
    } else if (state == 5) {
        // The button stays disabled while saving, until a later successful result allows it again.
        allowControl(ui.recordButton, false);
        ui.recordButton->setStatus(KyRemoteRecordButton::Record_Saving);
    }
}

void KyToolBar::slotQuit()
{
    m_quitMode = 1;
    showEndDialog();
}

// The caller sets m_quitMode first: 1 for the room, 2 for live, 3 for recording. It selects the
// text here and the action in slotMsgBoxFinished, which receives the answer after this method has
// returned.
void KyToolBar::showEndDialog()
{
    switch (m_quitMode) {
    case 1:
        m_endDialog->setText(CTokenManager::getInstance()->deviceVersion == 2 ? tr("End or not meeting?")
                                                                              : tr("End remote interaction?"));
        break;
    case 2:
        m_endDialog->setText(tr("Do you want to end the live broadcast?"));
        break;
    default:
        m_endDialog->setText(tr("Do you want to end recording?"));
        break;
    }
    m_endDialog->setProperty("user", QStringLiteral("messageDialogQuit"));
    centreOn(m_endDialog, m_roomWindow);
    // Modal without a nested event loop: the GUI thread keeps serving the room.
    m_endDialog->open();
}

void KyToolBar::slotMsgBoxFinished(int result)
{
    // Sent for the room question whatever the answer was, before a refusal returns.
    if (m_quitMode == 1)
        Q_EMIT quitButtonClicked();
    if (result == 0)
        return;
    switch (m_quitMode) {
    case 1:
        // Running live and record are stopped before sigQuitRoom, and the flags are cleared so
        // that a stop is not asked for twice.
        if (m_living)
            Q_EMIT liveStateChanged(m_roomMap, 2);
        if (m_recording)
            Q_EMIT recordStateChanged(4);
        m_living = false;
        m_recording = false;
        Q_EMIT sigQuitRoom();
        // The leave request follows one second after the signal. Passing this as context drops it
        // if the tool bar is destroyed earlier.
        QTimer::singleShot(1000, this, [] { KyBridgeSocket::getInstance()->sendLeaveRoomRQ(); });
        break;
    case 2:
        Q_EMIT liveStateChanged(m_roomMap, 2);
        m_living = false;
        break;
    case 3:
        Q_EMIT recordStateChanged(4);
        m_recording = false;
        break;
    default:
        break;
    }
}

// Returns the bar to its state before a room: popups and page buttons hidden, tools unchecked, and
// the controls waiting for setRoomData.
void KyToolBar::resetRoom()
{
    // A share that was running when the room was left must not answer the next room's double stream.
    m_desktopShared = false;
    m_sharerName.clear();
    ui.pageUpButton->hide();
    ui.pageDownButton->hide();
    // These three are unchecked with signals on, so a button that was checked reports the change;
    // mute and ASR below are reset silently.
    ui.hideVideoButton->setChecked(false);
    ui.layoutButton->setChecked(false);
    ui.doubleButton->setChecked(false);
    allowControl(ui.layoutButton, true);
    {
        const QSignalBlocker blocker(ui.muteButton);
        ui.muteButton->setChecked(false);
    }
    ui.muteButton->setText(tr("mute"));
    {
        const QSignalBlocker blocker(ui.asrButton);
        ui.asrButton->setChecked(false);
    }
    // Index 2 is layout 3 in the count that slotCommandRS uses.
    m_layoutPop->setLayoutChecked(2);
    m_layoutPop->hide();
    // m_roomMap still holds the room being left, so the stop request goes out with that room's
    // data.
    Q_EMIT liveStateChanged(m_roomMap, 2);
    Q_EMIT recordStateChanged(4);
    ui.liveButton->setStatus(KyRemoteLiveButton::Live_Ready);
    ui.recordButton->setStatus(KyRemoteRecordButton::Record_Reset);
    m_broadcastPop->hide();
    m_aiPop->hide();
    // Back to the starting values, so the next room's first update shows no toast for a device
    // that is already disabled.
    m_audioDisabled = true;
    m_videoDisabled = true;
    m_privilege = false;
    // The next room's controls wait for its data.
    setHasRoom(false);
}
