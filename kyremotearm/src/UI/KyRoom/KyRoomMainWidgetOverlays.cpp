// The layers above the room: the counted common mask, the toast bar, the loading box and the
// quit flow with its safety timer.
#include "CFloatTipsWidget.h"
#include "KyLoadingWidget.h"
#include "KyMaskWidget.h"
#include "KyRoomMainWidget.h"
#include "kybridgesocket.h"

#include <QLabel>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRoomWindow)

void KyRoomMainWidget::setCommonMaskWidgetVisible(bool bVisible, QList<QWidget *> clipWidgets)
{
    // Requests are counted so that overlapping users do not uncover the room for each other: after
    // two requests the first release leaves 1 and the mask stays, and the second brings 0 and
    // hides it.
    m_commonMaskCount += bVisible ? 1 : -1;
    // A release without its request would leave the window blocked for good.
    if (m_commonMaskCount < 0) {
        qCWarning(lcRoomWindow) << "common mask released more often than asked for";
        m_commonMaskCount = 0;
    }
    m_ui.commonMask->updateClipRegion(clipWidgets);
    m_ui.commonMask->setVisible(m_commonMaskCount != 0);
}

void KyRoomMainWidget::showToast(QString msg)
{
    // The new request comes before the old one is released. With a toast running the count goes 1,
    // 2, 1 and the mask stays up; the other order would pass through 0 and hide it for a moment.
    setCommonMaskWidgetVisible(true);
    m_ui.tipLabel->setText(msg);
    m_ui.tipLabel->show();
    // The new toast takes over the running one's mask request.
    if (m_toastTimer.isActive())
        setCommonMaskWidgetVisible(false);
    // Starting a running QTimer restarts its interval, so the new toast gets its full time.
    m_toastTimer.start();
}

void KyRoomMainWidget::onShowToast(int code)
{
    // Codes other than -1 and -2 show nothing.
    if (code == -1)
        showToast(tr("Timeout for inviting members to the stage"));
    else if (code == -2)
        showToast(tr("Members on stage has reached its limit"));
}

void KyRoomMainWidget::slotToastTimeout()
{
    // Gives back the one request that showToast left open.
    setCommonMaskWidgetVisible(false);
    m_ui.tipLabel->hide();
}

void KyRoomMainWidget::slotShowTooltip(QString strMsg)
{
    qCInfo(lcRoomWindow) << "tip" << strMsg;
    showFloatTips(strMsg, this, false, 3000);
}

void KyRoomMainWidget::showLoading(bool show, const QString &text)
{
    // A box that is already up is dropped on every call, so showing twice replaces the text
    // instead of stacking boxes. Only hiding accepts the dialog.
    if (m_loadingDialog) {
        if (!show)
            m_loadingDialog->accept();
        m_loadingDialog->deleteLater();
    }
    if (m_loadingMask)
        m_loadingMask->deleteLater();
    // deleteLater frees the old widgets once control is back in the event loop. Clearing the
    // pointers now keeps later calls from touching them in the meantime.
    m_loadingDialog.clear();
    m_loadingMask.clear();
    if (!show)
        return;
    // Created without a parent and then handed to the mask as its content; the next call schedules
    // both for deletion.
    m_loadingDialog = new KyLoadingWithTextDialog(nullptr);
    m_loadingDialog->setText(text);
    m_loadingMask = new KyMaskWidget(this);
    m_loadingMask->setProperty("user", QStringLiteral("loadingWithTextDialog"));
    m_loadingMask->setFixedSize(size());
    m_loadingMask->addContentWidget(m_loadingDialog);
    m_loadingMask->show();
    m_loadingMask->raise();
}

void KyRoomMainWidget::slotLoading(int nCode, bool bShow)
{
    qCInfo(lcRoomWindow) << "loading" << nCode << bShow;
    // Only code -1 brings a text; other codes show the box with an empty one.
    showLoading(bShow, nCode == -1 ? tr("Disconnection reconnects") : QString());
}

void KyRoomMainWidget::slotQuitRoom()
{
    qCInfo(lcRoomWindow) << "quitting the room";
    showLoading(true, tr("Exiting..."));
    // The box stays up while the timer runs; slotQuitRoomTimeout is the way out if leaving takes
    // too long.
    m_quitTimer.start();
}

void KyRoomMainWidget::startTimeoutQuitRoom()
{
    qCInfo(lcRoomWindow) << "quit timer started";
    m_quitTimer.start();
}

void KyRoomMainWidget::slotQuitRoomTimeout()
{
    // Stopped first, so the timeout is handled once even if the timer repeats.
    m_quitTimer.stop();
    Q_EMIT sigQuitRoom();
    qCInfo(lcRoomWindow) << "the room was not left in time: leave-room timeout sent";
    KyBridgeSocket::getInstance()->sendLeaveRoomTimeout();
}
