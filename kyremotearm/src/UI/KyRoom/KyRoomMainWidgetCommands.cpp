// Tool-bar actions and layout choices: performed here and, when the user acted on this
// surface, sent to the room as commands.
#include "Component/KyTitleBar.h"
#include "Dialog/KyQrCodeDialog.h"
#include "KyRoomMainWidget.h"
#include "Video/KyVideoArea.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRoomWindow)

namespace {
// One row ties a button to the command word it sends and to the argument for its checked (on) and
// unchecked (off) state.
struct ToolCommand
{
    Tool_Button_Type type;
    const char *word;
    const char *on;
    const char *off;
};
// The paging rows repeat their argument, so the checked state makes no difference to them. For the
// hide row, checked sends "hide" with "open" and unchecked sends "hide" with "close".
constexpr ToolCommand ToolCommands[] = {
    {Tool_Button_PageUp, "page", "up", "up"},
    {Tool_Button_PageDown, "page", "down", "down"},
    {Tool_Button_HideVideo, "hide", "open", "close"},
    {Tool_Button_Double, "double", "start", "stop"},
    {Tool_Button_RoomAudio, "roomaudio", "open", "close"},
    {Tool_Button_Asr, "asr", "open", "close"},
    {Tool_Button_FullScreen, "fullscreen", "open", "close"},
};
} // namespace

void KyRoomMainWidget::slotToolButtonClick(Tool_Button_Type typeToolButton, bool bChecked, bool bSendData)
{
    const ToolCommand *command = nullptr;
    for (const ToolCommand &entry : ToolCommands) {
        if (entry.type == typeToolButton)
            command = &entry;
    }
    // A type without a row above stops here and does nothing, so a new button needs a table row
    // before a case in the switch can run.
    if (!command) {
        qCInfo(lcRoomWindow) << "tool action without a command" << int(typeToolButton);
        return;
    }
    // Each case picks its own moment to send. With bSendData false this does nothing, so an action
    // that is only applied here does not go out to the room again.
    auto send = [&] {
        if (bSendData)
            sendCommand(QLatin1String(command->word), QLatin1String(bChecked ? command->on : command->off));
    };
    switch (typeToolButton) {
    case Tool_Button_HideVideo:
        send();
        // Checked means hidden, hence the inversion. The second argument is true when the action
        // is applied without being sent.
        m_ui.videoArea->setTeacherVideoVisible(!bChecked, !bSendData);
        break;
    case Tool_Button_RoomAudio:
        // Mirrored from another classroom: that classroom's mute is not ours to apply.
        if (bSendData) {
            send();
            Q_EMIT signalSetRootAutoMute(bChecked);
        }
        break;
    case Tool_Button_Asr:
        send();
        Q_EMIT asrEnableChanged(bChecked);
        break;
    case Tool_Button_FullScreen:
        // The rectangle is worked out and handed to the listeners before this window is hidden two
        // lines further down.
        Q_EMIT isFullScreen(bChecked, getVideoAreaRect(bChecked));
        m_fullScreen = bChecked;
        setVisible(!bChecked);
        send();
        if (m_ui.videoArea)
            m_ui.videoArea->setFullScreen(bChecked);
        break;
    default:
        send();
        break;
    }
}

void KyRoomMainWidget::slotLayoutChecked(int nOrder, bool bSendData, bool sync)
{
    qCInfo(lcRoomWindow) << "layout" << nOrder << "send" << bSendData << "sync" << sync;
    // The order travels in the extra fields: layout 2 goes out as "layout", "select" with type 2.
    // The video area is changed below whether or not it was sent.
    if (bSendData)
        sendCommand(QStringLiteral("layout"), QStringLiteral("select"), {{QStringLiteral("type"), nOrder}});
    m_ui.videoArea->setLayoutOrder(nOrder);
}

void KyRoomMainWidget::slotBack()
{
    m_ui.toolBar->slotQuit();
}

void KyRoomMainWidget::slotQrCodeClicked()
{
    // The dialog is built on the first click and reused afterwards, which is why the room data is
    // set again on every opening.
    if (!m_qrCodeDialog) {
        m_qrCodeDialog = new KyQrCodeDialog(m_mainWidget);
        m_qrCodeDialog->setObjectName(QStringLiteral("qrCodeDialog"));
        m_qrCodeDialog->setFixedSize(size());
    }
    m_qrCodeDialog->setData(m_roomId, m_roomMap);
    m_qrCodeDialog->show();
    m_qrCodeDialog->raise();
}
