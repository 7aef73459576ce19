/*
 * Carries a room from the bridge's join answer to its end. A successful answer stores the room's
 * ids and lesson details, fills the room window and, for a lecturer's ordinary lesson, starts the
 * course-end watcher. An ordinary leave clears everything at once, while the lesson-over code
 * first shows a dialog with a 30-second countdown, whose end sends the leave request. Until that
 * countdown stops, leaveSequence returns early and the room stays as it is. The last methods
 * handle the course keep-alive and its answers.
 */
#include "CTokenManager.h"
#include "KyGuiLib.h"
#include "KyGuiLibPrivate.h"
#include "KyLogMask.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "kybridgesocket.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QWidget>

Q_DECLARE_LOGGING_CATEGORY(lcGuiLib)

namespace {
const int QuitDialogWidth = 370;
const int QuitDialogHeight = 230;
const int LessonOverCode = -3;
} // namespace

void KyGuiLibPrivate::slotJoinRoom(
    const QString &strRoomId, bool result, const QString &err, const QVariantMap &mapRoomInfo)
{
    QVariantMap room = mapRoomInfo;
    // The host may have set the director's choices before any room was open, so they travel with
    // the room's data.
    room.insert(QStringLiteral("directorSetting"), directorSettings);
    room.insert(QStringLiteral("directorSource"), directorSource);
    qCInfo(lcGuiLib) << "join room answer" << strRoomId << result << KyLogMask::safe(room);
    if (!result) {
        // A refusal returns before any state is touched: the current room, its id and its details
        // stay.
        Q_EMIT joinRemoteRoomResult(false, err, QVariantMap());
        return;
    }
    const int courseStatus = room.value(QStringLiteral("coursestatus")).toInt();
    const bool isForever = room.value(QStringLiteral("isForever")).toBool();
    const bool interaction = room.value(QStringLiteral("interaction")).toBool();
    lecturer = room.value(QStringLiteral("lecturer")).toBool();
    const QVariantMap lessonDetail = room.value(QStringLiteral("lessondetail")).toMap();

    const bool changed = strRoomId != currentRoomId;
    // Another room's details are stale: the answer's own, when it has them, describe this one.
    QVariantMap &stored = CTokenManager::getInstance()->lessonDetail;
    // A repeated answer for the same room keeps the details already stored. This is a reference
    // into the token manager, and clearRoomData leaves it alone, so details stored here survive
    // the switch below.
    if (stored.isEmpty() || (changed && !currentRoomId.isEmpty() && !lessonDetail.isEmpty()))
        stored = lessonDetail;

    if (changed && !currentRoomId.isEmpty()) {
        // Whoever led the old room, its watcher must not end the new one.
        watcherStop();
        courseFlushTimer.stop();
        QWidget *window = roomWindow();
        if (window && window->isVisible()) {
            // The old room has to be reset before roomSetRoomData below, or the reset would wipe
            // the new room's data.
            roomReset();
            clearRoomData();
            inRoom = false;
            qCInfo(lcGuiLib) << "clear data";
        }
    }
    if (changed)
        currentRoomId = strRoomId;
    // The course id is the room id without its marker: "1234_video" gives "1234", and an id
    // without the marker is kept whole.
    currentCourseId = QString(strRoomId).remove(QStringLiteral("_video"));
    isOps = room.value(QStringLiteral("isOps")).toBool();

    if (QWidget *calendar = calendarWidget())
        calendar->hide();
    roomSetRoomData(strRoomId, room);
    inRoom = true;
    // With this as the timer's context, the call is dropped if the object is destroyed within the
    // 500 ms.
    QTimer::singleShot(VideoAreaDelayMs, this, [this] {
        // A room put in full screen meanwhile has told the host so; the area's place would
        // pull its picture back into the hidden window's frame.
        if (roomIsFullScreen())
            return;
        Q_EMIT owner->fullScreenChanged(false, roomVideoAreaRect(false));
    });
    showASRWidget(asrEnabled);
    qCInfo(lcGuiLib) << "interaction" << interaction << "lecturer" << lecturer
                     << KyLogMask::safe(CTokenManager::getInstance()->lessonDetail);
    Q_EMIT joinRemoteRoomResult(true, QString(), CTokenManager::getInstance()->lessonDetail);
    watcherSetParentWidget(roomWindow());
    // A lecturer with isOps and isForever false gets a watcher at status 1 but not at status 2. A
    // missing coursestatus reads as 0 and starts it too.
    if (lecturer && !isOps && !isForever && courseStatus != 2)
        watcherJoinRoom(currentCourseId, room);
}

void KyGuiLibPrivate::slotJoinRoomReady()
{
    // The host is asked to open the module's page only when its container is not already on
    // screen.
    if (!container || !container->isVisible())
        Q_EMIT enterHudong();
}

void KyGuiLibPrivate::slotLeaveRoom(int nCode)
{
    if (nCode == LessonOverCode) {
        showLessonOver(nCode);
        return;
    }
    leaveSequence();
}

void KyGuiLibPrivate::leaveRoom()
{
    leaveSequence();
}

void KyGuiLibPrivate::leaveSequence()
{
    // During the countdown the dialog decides when to leave. slotCourseEndFinished stops the timer
    // before it sends the leave request, so the leave that follows gets past this test.
    if (quitTimer.isActive())
        return;
    qCInfo(lcGuiLib) << "__leaveRoom__slotLeaveRoom";
    roomReset();
    // Must precede exitFullScreen: it clears asrEnabled, and exitFullScreen ends in
    // showASRWidget(asrEnabled), which would otherwise put the speech widget back over a room
    // being left.
    clearRoomData();
    inRoom = false;
    exitFullScreen();
    // The next lesson must not be reported, recorded or streamed with this one's details.
    CTokenManager::getInstance()->lessonDetail.clear();
    // By now inRoom is false and the lesson details are empty, so a host slot finds no lesson
    // left; currentRoomId still holds the old id.
    Q_EMIT owner->leaveRemoteRoom();
    courseFlushTimer.stop();
    watcherStop();
}

void KyGuiLibPrivate::showLessonOver(int code)
{
    qCInfo(lcGuiLib) << "leave room code" << code;
    exitFullScreen();
    if (quitDialog)
        quitDialog->deleteLater();
    if (quitMask)
        quitMask->deleteLater();
    quitDialog = new KyMessageDialog;
    // Queued, so the dialog finishes its own closing before the slot hides and detaches the mask
    // that holds it.
    connect(quitDialog, &QDialog::finished, this, &KyGuiLibPrivate::slotCourseEndFinished, Qt::QueuedConnection);
    quitDialog->setFixedSize(QuitDialogWidth, QuitDialogHeight);
    quitDialog->setCloseButtonVisible(true);
    quitDialog->setCancelButtonVisible(true);
    quitDialog->setOkButtonVisible(false);
    quitDialog->setText(tr("over"));
    quitDialog->setCancelText(tr("Quit(%1s)").arg(QuitSeconds));
    QWidget *window = roomWindow();
    quitMask = new KyMaskWidget(window);
    if (window)
        quitMask->setFixedSize(window->size());
    quitMask->addContentWidget(quitDialog);
    quitMask->show();
    quitDialog->show();
    quitCounter = QuitSeconds;
    quitTimer.start();
}

void KyGuiLibPrivate::slotQuitCourseTimeout()
{
    // From 30, the first 29 ticks count down to 1 and show it; the 30th finds 1 and rejects the
    // dialog, so the countdown lasts 30 ticks of one second.
    if (quitCounter < 2) {
        quitTimer.stop();
        quitCounter = QuitSeconds;
        if (quitDialog)
            quitDialog->reject();
        return;
    }
    --quitCounter;
    if (quitDialog)
        quitDialog->setCancelText(tr("Quit(%1s)").arg(quitCounter));
}

// A button press and the timeout both end here, so the timer may still be running and is stopped
// first. The mask is only hidden and detached; clearRoomData deletes it with the dialog when the
// room is left.
void KyGuiLibPrivate::slotCourseEndFinished(int nResult)
{
    qCInfo(lcGuiLib) << "lesson over dialog finished" << nResult;
    quitTimer.stop();
    quitCounter = QuitSeconds;
    if (quitMask) {
        quitMask->hide();
        quitMask->setParent(nullptr);
    }
    KyBridgeSocket::getInstance()->sendLeaveRoomRQ();
}

// Sends the end message and then the leave request. The room's state is not touched here; it is
// cleared when the leave comes back through slotLeaveRoom or leaveRoom.
void KyGuiLibPrivate::slotEndCourse()
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    bridge->sendLeaveRoomEnd();
    bridge->sendLeaveRoomRQ();
    roomStartTimeoutQuit();
}

// Clears the countdown, the dialog and speech recognition, but not the room id, inRoom or the
// lesson details, which the callers handle themselves.
void KyGuiLibPrivate::clearRoomData()
{
    quitTimer.stop();
    quitCounter = QuitSeconds;
    if (quitDialog)
        quitDialog->deleteLater();
    if (quitMask)
        quitMask->deleteLater();
    // deleteLater keeps the objects alive until the event loop runs, so the pointers are cleared
    // at once to keep other code from using them meanwhile.
    quitDialog = nullptr;
    quitMask = nullptr;
    // Guarded by the flag so that clearing twice tells the host only once.
    if (asrEnabled) {
        Q_EMIT owner->asrEnableChanged(false);
        if (asrWidget)
            asrWidget->hide();
        asrEnabled = false;
    }
}

// The course keep-alive: ready, and started by nothing in this program.
void KyGuiLibPrivate::flushCourse()
{
    // For course "1234" the body is {"courseSectionId":"1234","courseSourceType":4}.
    const QJsonObject body{
        {QStringLiteral("courseSectionId"), currentCourseId}, {QStringLiteral("courseSourceType"), 4}};
    sendFlushCourse(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void KyGuiLibPrivate::exitCourse()
{
    courseFlushTimer.stop();
}

void KyGuiLibPrivate::slotSetJoinCourse(bool status, const QString &msg, const QJsonObject &data)
{
    Q_UNUSED(msg)
    Q_UNUSED(data)
    if (status) {
        qCInfo(lcGuiLib) << "setJoinCourse success";
        courseFlushTimer.setSingleShot(false);
        courseFlushTimer.setInterval(FlushIntervalMs);
        courseFlushTimer.start();
    }
    // Done after a failure too; the timer is then left as it was.
    dropJoinCourseReceivers();
}

void KyGuiLibPrivate::slotSetFlushCourse(bool status, const QString &msg, const QJsonObject &data)
{
    // Success is silent, and a failure does not stop the flush timer, so a running one tries again
    // on its next tick.
    if (!status)
        qCWarning(lcGuiLib) << "setFlushCourse failed" << msg << KyLogMask::safe(data);
}

void KyGuiLibPrivate::slotSetExitCourse(bool status, const QString &msg, const QJsonObject &data)
{
    qCInfo(lcGuiLib) << "setExitCourse" << status << msg << KyLogMask::safe(data);
    dropExitCourseReceivers();
}
