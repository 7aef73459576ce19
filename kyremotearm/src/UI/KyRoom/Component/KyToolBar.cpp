#include "Component/KyToolBar.h"

#include "KyBaseStyleWidget.h"
#include "KyMessageDialog.h"
#include "ToolBar/KyAIPopWidget.h"
#include "ToolBar/KyBroadcastPopWidget.h"
#include "ToolBar/KyLayoutPopWidget.h"
#include "ToolBar/KyPopupTipsWidget.h"
#include "ToolBar/KyRemoteLiveButton.h"
#include "ToolBar/KyRemoteRecordButton.h"
#include "ToolBar/KyToolButton.h"
#include "kybridgesocket.h"

#include <QDebug>
#include <QSignalBlocker>

KyToolBar::KyToolBar(QWidget *roomWindow) : QWidget(roomWindow), m_roomWindow(roomWindow)
{
    initUI();
    initConnect();
}

KyToolBar::~KyToolBar()
{
    delete m_layoutPop;
    delete m_shareDialog.data();
}

void KyToolBar::initUI()
{
    setAttribute(Qt::WA_StyledBackground);
    ui.setupUi(this, m_roomWindow);

    m_broadcastPop = new KyBroadcastPopWidget(m_roomWindow);
    m_broadcastPop->setTriggerWidget(ui.directorButton);
    m_broadcastPop->hide();
    m_aiPop = new KyAIPopWidget(m_roomWindow);
    m_aiPop->setTriggerWidget(ui.aiButton);
    m_aiPop->hide();
    m_layoutPop = new KyLayoutPopWidget(nullptr);
    m_layoutPop->setTriggerWidget(ui.layoutButton);
    m_layoutPop->hide();

    m_endDialog = new KyMessageDialog(m_roomWindow);
    m_endDialog->setObjectName(QStringLiteral("toolBarEndDialog"));
    m_endDialog->setCloseButtonVisible(false);
    m_endDialog->setText(tr("End remote interaction?"));
    m_endDialog->setOkText(tr("end"));
    m_endDialog->hide();
    // The room window shows before the join's answer: its controls wait for the room's data.
    setHasRoom(false);
}

void KyToolBar::initConnect()
{
    connect(ui.hideVideoButton, &QPushButton::toggled, this, &KyToolBar::slotHideVideo);
    connect(ui.directorButton, &QPushButton::toggled, this, &KyToolBar::slotBroadcastButtonToggle);
    connect(ui.aiButton, &QPushButton::toggled, this, &KyToolBar::slotAiButtonToggle);
    connect(ui.layoutButton, &QPushButton::toggled, this, &KyToolBar::slotLayoutButtonToggle);
    connect(ui.doubleButton, &QPushButton::toggled, this, &KyToolBar::slotToolButtonClick);
    connect(ui.doubleButton, &KyToolButton::tipButtonClicked, this, &KyToolBar::slotDoubleTipClicked);
    connect(ui.muteButton, &QPushButton::toggled, this, &KyToolBar::slotMute);
    connect(ui.fullScreenButton, &QPushButton::clicked, this, &KyToolBar::onClickFullScreen);
    connect(ui.asrButton, &QPushButton::toggled, this,
        [this](bool checked) { Q_EMIT sigToolButtonClick(Tool_Button_Asr, checked, true); });
    connect(ui.quitButton, &QPushButton::clicked, this, &KyToolBar::slotQuit);
    connect(ui.pageUpButton, &QPushButton::clicked, this, &KyToolBar::slotPageButtonClick);
    connect(ui.pageDownButton, &QPushButton::clicked, this, &KyToolBar::slotPageButtonClick);
    connect(ui.liveButton, &KyRemoteLiveButton::sigClicked, this, &KyToolBar::slotLiveStatusChanged);
    connect(ui.recordButton, &KyRemoteRecordButton::sigClicked, this, &KyToolBar::slotRecordStatusChanged);
    connect(ui.recordButton, &KyRemoteRecordButton::sigStartRecord, this, [this] { Q_EMIT recordStateChanged(1); });

    connect(m_broadcastPop, &KyPopupWidget::hidePopupWidget, this, &KyToolBar::slotBroadcastPopWidgetClickOtherArea);
    connect(m_layoutPop, &KyPopupWidget::hidePopupWidget, this, &KyToolBar::slotLayoutPopWidgetClickOtherArea);
    connect(m_aiPop, &KyPopupWidget::hidePopupWidget, this, &KyToolBar::slotAiPopWidgetClickOtherArea);
    connect(m_broadcastPop, &KyBroadcastPopWidget::directorChanged, this, &KyToolBar::sendDirectorCommand);
    connect(m_layoutPop, &KyLayoutPopWidget::sigLayoutChecked, this, &KyToolBar::sigLayoutChecked);
    connect(m_aiPop, &KyAIPopWidget::AiOpenChanged, this, &KyToolBar::AiOpenChanged);
    connect(m_aiPop, &KyAIPopWidget::AiCheckedChanged, this, &KyToolBar::AiCheckedChanged);
    connect(m_endDialog, &QDialog::finished, this, &KyToolBar::slotMsgBoxFinished);

    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    connect(bridge, &KyBridgeSocket::commandRS, this, &KyToolBar::slotCommandRS, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::sigUserStage, this, &KyToolBar::slotUserStage, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::userUpdate, this, &KyToolBar::slotUserUpdate, Qt::DirectConnection);
}

void KyToolBar::slotHideVideo(bool checked)
{
    ui.hideVideoButton->setText(checked ? tr("show video") : tr("hide video"));
    Q_EMIT sigToolButtonClick(Tool_Button_HideVideo, checked, true);
}

void KyToolBar::slotMute(bool checked)
{
    ui.muteButton->setText(checked ? tr("unmute") : tr("mute"));
    Q_EMIT sigToolButtonClick(Tool_Button_RoomAudio, checked, true);
}

void KyToolBar::slotToolButtonClick(bool checked)
{
    QObject *button = sender();
    const auto type = static_cast<Tool_Button_Type>(button ? button->objectName().toInt(nullptr, 10) : 0);
    if (type == Tool_Button_Double && m_desktopShared) {
        if (!m_shareDialog) {
            m_shareDialog = new KyMessageDialog(nullptr);
            m_shareDialog->setObjectName(QStringLiteral("toolBarShareDialog"));
            m_shareDialog->setOkButtonVisible(false);
            m_shareDialog->setCancelButtonVisible(true);
            m_shareDialog->setCancelText(tr("remote-I know"));
            m_shareDialog->setCloseButtonVisible(true);
            connect(m_shareDialog, &QDialog::finished, this, &KyToolBar::slotShareFinished);
        }
        m_shareDialog->setText(tr("%1The desktop is being shared. Wait for").arg(m_sharerName));
        // Modal without a nested event loop: the GUI thread keeps serving the room.
        m_shareDialog->setWindowModality(Qt::ApplicationModal);
        centreOn(m_shareDialog, m_roomWindow);
        m_shareDialog->show();
        return;
    }
    Q_EMIT sigToolButtonClick(type, checked, true);
}

void KyToolBar::slotShareFinished(int)
{
    if (ui.doubleButton->isChecked()) {
        const QSignalBlocker blocker(ui.doubleButton);
        ui.doubleButton->setChecked(false);
    }
}

void KyToolBar::slotPageButtonClick(bool checked)
{
    QObject *button = sender();
    if (!button)
        return;
    Q_EMIT sigToolButtonClick(static_cast<Tool_Button_Type>(button->objectName().toInt(nullptr, 10)), checked, true);
}

void KyToolBar::onClickFullScreen(bool)
{
    Q_EMIT sigToolButtonClick(Tool_Button_FullScreen, true, true);
}

void KyToolBar::placeAbove(QWidget *popup, QWidget *button, bool centred)
{
    const QPoint g = button->mapToGlobal(QPoint(0, 0));
    const int x = centred ? g.x() + button->width() / 2 - popup->width() / 2 : g.x() + button->width() / 2;
    const QPoint global(x, g.y() - popup->height() - 45);
    popup->move(popup->parentWidget() && !popup->isWindow() ? popup->parentWidget()->mapFromGlobal(global) : global);
}

void KyToolBar::slotBroadcastButtonToggle(bool checked)
{
    placeAbove(m_broadcastPop, ui.directorButton, m_speaker);
    m_broadcastPop->setVisible(checked);
}

void KyToolBar::slotLayoutButtonToggle(bool checked)
{
    placeAbove(m_layoutPop, ui.layoutButton, true);
    m_layoutPop->setVisible(checked);
}

void KyToolBar::slotAiButtonToggle(bool checked)
{
    placeAbove(m_aiPop, ui.aiButton, true);
    m_aiPop->setVisible(checked);
}

void KyToolBar::slotBroadcastPopWidgetClickOtherArea()
{
    ui.directorButton->setChecked(false);
}

void KyToolBar::slotLayoutPopWidgetClickOtherArea()
{
    ui.layoutButton->setChecked(false);
}

void KyToolBar::slotAiPopWidgetClickOtherArea()
{
    ui.aiButton->setChecked(false);
}

void KyToolBar::slotDoubleTipClicked()
{
    auto *tip = new KyPopupTipsWidget(this);
    tip->setObjectName(QStringLiteral("doubleStreamTip"));
    tip->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint g = ui.doubleButton->mapToGlobal(QPoint(0, 0));
    tip->move(g.x() + ui.doubleButton->width() / 2 - 28, g.y() - tip->height() - 6);
    tip->show();
}

void KyToolBar::sendDirectorCommand(int autoType, int videoType, bool compound)
{
    Q_EMIT directorChanged(autoType, videoType, compound);
    if (m_roomId.isEmpty()) {
        qWarning() << "room tool bar: no room yet, the director command is dropped";
        return;
    }
    const QJsonObject data{{QStringLiteral("roomid"), m_roomId}, {QStringLiteral("autoType"), autoType},
        {QStringLiteral("videoType"), videoType}, {QStringLiteral("compound"), compound}};
    const QVariantMap command{{QStringLiteral("type"), QStringLiteral("director")},
        {QStringLiteral("action"), QStringLiteral("change")},
        {QStringLiteral("data"), QJsonDocument(data).toJson(QJsonDocument::Compact)}};
    KyBridgeSocket::getInstance()->sendCommandRQ(m_roomId, command);
}

void KyToolBar::setVideoAreaRect(const QRect &rect)
{
    QPushButton *up = ui.pageUpButton;
    QPushButton *down = ui.pageDownButton;
    const int y = rect.y() + rect.height() / 2 + up->height() + 10;
    up->move(rect.x() + 30, y);
    down->move(rect.x() + rect.width() - down->width() - 10, y);
    up->raise();
    down->raise();
}
