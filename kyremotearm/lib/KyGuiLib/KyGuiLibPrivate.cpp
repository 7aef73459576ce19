/*
 * Builds and tears down the module's widgets, connects the bridge and the timers, and looks after
 * full screen and the speech-recognition widget. A parentless container holds the course page and
 * the room window, and its resize events set their geometry. When the room reports full screen, an
 * overlay is shown over the host, and a click on it sends the room back to its normal size. Each
 * start of the bridge compares the broker host with the last one, and a different host drops the
 * current room.
 */
#include "KyGuiLibPrivate.h"

#include "CTokenManager.h"
#include "KyBaseStyleWidget.h"
#include "KyGuiLib.h"
#include "KyLogMask.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "KyRoomModel.h"
#include "kybridgesocket.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QMetaType>
#include <QWidget>

Q_DECLARE_LOGGING_CATEGORY(lcGuiLib)

KyGuiLibPrivate::KyGuiLibPrivate(KyGuiLib *owner) : QObject(owner), owner(owner)
{
    // Qt looks types up by these names when it has to copy arguments for a queued connection.
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
    qRegisterMetaType<QJsonArray>("QJsonArray");
    qRegisterMetaType<QJsonObject>("QJsonObject");
}

KyGuiLibPrivate::~KyGuiLibPrivate()
{
    // Dialog and mask are QPointers, so one that has already been destroyed reads as null and is
    // skipped.
    if (quitDialog)
        quitDialog->deleteLater();
    if (quitMask)
        quitMask->deleteLater();
    // The container is parentless; the room window, a process-wide singleton, is not ours.
    if (QWidget *room = roomWindow(); room && room->parent() == container)
        room->setParent(nullptr);
    delete container;
}

void KyGuiLibPrivate::initUI()
{
    container = new QWidget;
    container->installEventFilter(this);
    createCalendar();
    createWatcher();
    // Only the intervals are set here, 1000 ms for a countdown tick and 60000 ms for a flush;
    // showLessonOver starts the countdown.
    quitTimer.setInterval(QuitTickMs);
    courseFlushTimer.setInterval(FlushIntervalMs);
    if (QWidget *room = roomWindow()) {
        room->setParent(container);
        connectRoom();
        room->hide();
    }
    inRoom = false;
}

void KyGuiLibPrivate::initConnect()
{
    connectCalendar();
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    // Direct connections run these slots inside the bridge's emission, so the room state is
    // already changed when the bridge goes on.
    connect(bridge, &KyBridgeSocket::joinRoomRS, this, &KyGuiLibPrivate::slotJoinRoom, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::leaveRoomRS, this, &KyGuiLibPrivate::slotLeaveRoom, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::joinRoomReady, this, &KyGuiLibPrivate::slotJoinRoomReady, Qt::DirectConnection);
    connect(bridge, &KyBridgeSocket::userUpdate, this, &KyGuiLibPrivate::onUserUpdate, Qt::DirectConnection);

    connect(this, &KyGuiLibPrivate::hudongChanged, owner, &KyGuiLib::hudongChanged);
    // Only the three-argument form is passed on; slotJoinRoom emits that form for refusals and
    // successes alike.
    connect(this, qOverload<bool, const QString &, const QVariantMap &>(&KyGuiLibPrivate::joinRemoteRoomResult), owner,
        [this](bool result, const QString &err, const QVariantMap &room) {
            Q_EMIT owner->joinRemoteRoomResult(result, err, room);
        });
    connect(this, &KyGuiLibPrivate::enterHudong, owner, &KyGuiLib::enterHudong);

    connect(&courseFlushTimer, &QTimer::timeout, this, &KyGuiLibPrivate::flushCourse);
    connect(&quitTimer, &QTimer::timeout, this, &KyGuiLibPrivate::slotQuitCourseTimeout);
    startBridge();
}

void KyGuiLibPrivate::startBridge()
{
    const QString host = QCoreApplication::instance()->property("device_mqtt_host").toString();
    // The first start has no stored host and drops nothing. Afterwards "a" followed by "b" drops
    // the room, while "a" followed by "a" only restarts the client; a change of port alone does
    // not count as another appliance.
    if (!brokerHost.isEmpty() && host != brokerHost)
        dropRoomLocally();
    brokerHost = host;
    KyBridgeSocket::getInstance()->startClient(QLatin1String(KyGuiLib::ClientName));
}

void KyGuiLibPrivate::dropRoomLocally()
{
    // currentRoomId outlives an ordinary leave, so a change of appliance after one still passes
    // this test and clears the leftover id. Unlike leaveSequence, this path also runs during the
    // lesson-over countdown, and it emits no leaveRemoteRoom.
    if (!inRoom && currentRoomId.isEmpty() && !quitTimer.isActive())
        return;
    qCInfo(lcGuiLib) << "another appliance: the room" << currentRoomId << "is dropped here";
    roomReset();
    clearRoomData();
    exitFullScreen();
    inRoom = false;
    currentRoomId.clear();
    currentCourseId.clear();
    courseFlushTimer.stop();
    watcherStop();
    CTokenManager::getInstance()->lessonDetail.clear();
}

void KyGuiLibPrivate::pushDirectorData()
{
    roomSetDirectorData(directorSettings, directorSource);
}

bool KyGuiLibPrivate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == container && event->type() == QEvent::Resize) {
        const QRect area = container->rect();
        if (QWidget *calendar = calendarWidget())
            calendar->setGeometry(area);
        // The room window is resized only while it is the container's child; once reparented, its
        // geometry belongs to its new parent.
        if (QWidget *room = roomWindow(); room && room->parent() == container)
            room->setGeometry(area);
    }
    return QObject::eventFilter(watched, event);
}

void KyGuiLibPrivate::onUserUpdate(const QVariantMap &map)
{
    if (map.value(QStringLiteral("userId")).toString() != KyRoomModel::getInstance()->userId())
        return;
    // The microphone counts as on only with audio set and muteAudio not set: audio true with
    // muteAudio true gives false, and so does a map that has neither key.
    const bool on = map.value(QStringLiteral("audio")).toBool() && !map.value(QStringLiteral("muteAudio")).toBool();
    if (on != micEnabled) {
        qCInfo(lcGuiLib) << "microphone of this classroom" << micEnabled << "->" << on;
        micEnabled = on;
        Q_EMIT owner->micEnableChanged(on);
    }
    roomSetCurrentUserInfo(map);
}

void KyGuiLibPrivate::onRoomFullScreen(bool full, const QRect &rect)
{
    qCInfo(lcGuiLib) << "room full screen" << full << rect;
    if (m_pWidgetFullScreen && hostParent) {
        // The host may have been resized since initRemote, so the overlay is fitted again on each
        // change.
        m_pWidgetFullScreen->setGeometry(0, 0, hostParent->width(), hostParent->height());
        m_pWidgetFullScreen->setVisible(full);
        if (full)
            m_pWidgetFullScreen->raise();
    }
    // Comes last because showASRWidget picks its rectangle by the overlay's visibility, set just
    // above, and then raises the widget over the overlay.
    showASRWidget(asrEnabled);
}

void KyGuiLibPrivate::onOverlayClicked()
{
    Q_EMIT owner->fullScreenChanged(false, roomVideoAreaRect(false));
    if (m_pWidgetFullScreen)
        m_pWidgetFullScreen->hide();
    // The overlay is hidden by now, so the speech widget placed next gets the normal rectangle and
    // not the full-screen one.
    roomSetFullScreen(false, false);
    showASRWidget(asrEnabled);
}

// The overlay's visibility stands for the full-screen state, so a call outside full screen emits
// nothing to the host.
void KyGuiLibPrivate::exitFullScreen()
{
    if (m_pWidgetFullScreen && m_pWidgetFullScreen->isVisible())
        onOverlayClicked();
}

void KyGuiLibPrivate::showASRWidget(bool show)
{
    if (!asrWidget)
        return;
    if (!show) {
        asrWidget->hide();
        return;
    }
    const bool full = m_pWidgetFullScreen && m_pWidgetFullScreen->isVisible();
    const QRect rect = roomVideoAreaRect(full);
    // The room's rectangles are at twice the host's scale.
    asrWidget->setGeometry(rect.x() / 2, rect.y() / 2, rect.width() / 2, rect.height() / 2);
    asrWidget->show();
    asrWidget->raise();
}
