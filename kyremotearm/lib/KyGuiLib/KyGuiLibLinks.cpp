/*
 * Adapts the private object's requests to the classes that carry them out, and wires those
 * classes' signals back to the facade. The room window and the record session are fetched through
 * getInstance on each call. The course page and the watcher are held as QPointer<QObject> and cast
 * back on each use, so a request made after either is gone does nothing, or returns null where a
 * widget is asked for. Their concrete types therefore stay out of the private header.
 * createCalendar must come before connectRoom and connectCalendar, since both skip the page's
 * connections when it is absent.
 */
#include "KyGuiLib.h"
#include "KyGuiLibPrivate.h"

#include "BusinessLogic/KyCourseEndDialog.h"
#include "BusinessLogic/KyExtendCourseObject.h"
#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyCourseCalendar.h"
#include "KyRoomMainWidget.h"

#include <QLoggingCategory>
#include <QWidget>

Q_DECLARE_LOGGING_CATEGORY(lcGuiLib)

// What the facade asks of the room window, the course page, the course-end watcher and the
// class-record session, in one place.

namespace {
KyRoomMainWidget *room()
{
    return KyRoomMainWidget::getInstance();
}
} // namespace

QWidget *KyGuiLibPrivate::roomWindow() const
{
    return room();
}

void KyGuiLibPrivate::roomSetMainWidget(QWidget *widget)
{
    room()->setMainWidget(widget);
}

void KyGuiLibPrivate::roomSetRoomData(const QString &roomId, const QVariantMap &map)
{
    room()->setRoomData(roomId, map);
}

void KyGuiLibPrivate::roomReset()
{
    room()->resetRoom();
}

// The rectangle is in the room's own scale: showASRWidget halves it, while the fullScreenChanged
// emissions pass it to the host as it is.
QRect KyGuiLibPrivate::roomVideoAreaRect(bool full) const
{
    return room()->getVideoAreaRect(full);
}

bool KyGuiLibPrivate::roomIsFullScreen() const
{
    return room()->isFullScreenMode();
}

void KyGuiLibPrivate::roomSetFullScreen(bool full, bool noSend)
{
    room()->setFullScreen(full, noSend);
}

void KyGuiLibPrivate::roomStartTimeoutQuit()
{
    room()->startTimeoutQuitRoom();
}

void KyGuiLibPrivate::roomSetCurrentUserInfo(const QVariantMap &user)
{
    room()->setCurrentUserInfo(user);
}

void KyGuiLibPrivate::roomSetDirectorData(const QVariantMap &settings, const QVariantMap &source)
{
    room()->setDirectorData(settings, source);
}

void KyGuiLibPrivate::roomSetAiSource(
    bool open, const QVariantMap &source, const QVariantList &enabled, const QVariantList &checked)
{
    room()->setAiSource(open, source, enabled, checked);
}

void KyGuiLibPrivate::roomSetLiveResult(bool result, int state, int duration, const QString &err)
{
    room()->setLiveResult(result, state, duration, err);
}

void KyGuiLibPrivate::roomSetRecordResult(bool result, int state, int duration, const QString &err)
{
    room()->setRecordResult(result, state, duration, err);
}

void KyGuiLibPrivate::roomSetMicVolume(int value)
{
    room()->setMicVolume(value);
}

void KyGuiLibPrivate::roomSetSpeakerVolume(int value)
{
    room()->setSpeakerVolume(value);
}

void KyGuiLibPrivate::roomSetRemoteType(int type)
{
    room()->setRemoteType(type);
}

// Signals that touch no state here go straight to the facade; the others pass through this object.
// initUI calls this once: a second call would double the connections, and the host would get each
// signal twice.
void KyGuiLibPrivate::connectRoom()
{
    KyRoomMainWidget *window = room();
    connect(window, &KyRoomMainWidget::isFullScreen, owner, &KyGuiLib::fullScreenChanged);
    connect(window, &KyRoomMainWidget::sigQuitRoom, this, &KyGuiLibPrivate::leaveRoom);
    // The page has to exist by now, which is why initUI calls createCalendar first; without it the
    // auto-mute signal stays unconnected.
    if (auto *calendar = qobject_cast<KyCourseCalendar *>(m_calendar.data()))
        connect(window, &KyRoomMainWidget::signalSetRootAutoMute, calendar, &KyCourseCalendar::signalSetRootAutoMute);
    connect(window, &KyRoomMainWidget::liveStateChanged, owner, &KyGuiLib::liveStateChanged);
    connect(window, &KyRoomMainWidget::recordStateChanged, owner, &KyGuiLib::recordStateChanged);
    connect(window, &KyRoomMainWidget::AiOpenChanged, owner, &KyGuiLib::AiOpenChanged);
    connect(window, &KyRoomMainWidget::AiCheckedChanged, owner, &KyGuiLib::AiCheckedChanged);
    // The facade's directorChanged has no place for compound, so the third argument ends in the
    // log.
    connect(window, &KyRoomMainWidget::directorChanged, this, [this](int autoType, int videoType, bool compound) {
        qCInfo(lcGuiLib) << "room director" << autoType << videoType << compound;
        Q_EMIT owner->directorChanged(autoType, videoType);
    });
    connect(window, &KyRoomMainWidget::liveStateChanged, this,
        [](const QVariantMap &, int state) { qCInfo(lcGuiLib) << "room live state" << state; });
    connect(window, &KyRoomMainWidget::recordStateChanged, this,
        [](int state) { qCInfo(lcGuiLib) << "room record state" << state; });
    connect(window, &KyRoomMainWidget::asrEnableChanged, this, [this](bool enabled) {
        qCInfo(lcGuiLib) << "room speech recognition" << enabled;
        Q_EMIT owner->asrEnableChanged(enabled);
        // Remembered because later full-screen changes call showASRWidget with this flag to move
        // the widget or keep it hidden.
        asrEnabled = enabled;
        showASRWidget(enabled);
    });
    connect(window, &KyRoomMainWidget::speakerVolumeChanged, owner, &KyGuiLib::speakerVolumeChanged);
    // Qt runs direct connections in the order they were made, so the host's fullScreenChanged,
    // connected first above, arrives before the overlay and the speech widget are moved.
    connect(window, &KyRoomMainWidget::isFullScreen, this, &KyGuiLibPrivate::onRoomFullScreen);
}

// Null before createCalendar and after the page is destroyed, so callers test the result.
QWidget *KyGuiLibPrivate::calendarWidget() const
{
    return qobject_cast<QWidget *>(m_calendar.data());
}

void KyGuiLibPrivate::createCalendar()
{
    // The container owns the page, so deleting the container in the destructor deletes the page
    // too and clears m_calendar.
    auto *calendar = new KyCourseCalendar(container);
    calendar->hide();
    m_calendar = calendar;
}

// Queued connections reach the host once control is back in the event loop, after the page's own
// handler has returned. The mask-layer and room-result signals use the default type and, within
// one thread, run during the emission; showMaskLayer carries raw widget pointers, which are thus
// used while the page's call is still under way.
void KyGuiLibPrivate::connectCalendar()
{
    auto *calendar = qobject_cast<KyCourseCalendar *>(m_calendar.data());
    if (!calendar)
        return;
    connect(calendar, &KyCourseCalendar::enterSet, owner, &KyGuiLib::enterSet, Qt::QueuedConnection);
    connect(calendar, &KyCourseCalendar::enterDirector, owner, &KyGuiLib::joinRecord, Qt::QueuedConnection);
    // One toast from the page raises both overloads of the facade's signal, so a host may connect
    // to either form; one that connects to both gets the toast twice.
    connect(calendar, &KyCourseCalendar::toastTip, owner, qOverload<QString, bool>(&KyGuiLib::toastTip),
        Qt::QueuedConnection);
    connect(
        calendar, &KyCourseCalendar::toastTip, owner, qOverload<QString>(&KyGuiLib::toastTip), Qt::QueuedConnection);
    connect(calendar, &KyCourseCalendar::hideMask, owner, &KyGuiLib::hideMask, Qt::QueuedConnection);
    connect(calendar, &KyCourseCalendar::showMaskLayer, owner,
        qOverload<QList<QWidget *>, QWidget *, bool>(&KyGuiLib::showMaskLayer));
    connect(calendar, &KyCourseCalendar::closeMaskLayer, owner, qOverload<bool>(&KyGuiLib::closeMaskLayer));
    connect(calendar, &KyCourseCalendar::createRemoteRoomResult, owner, &KyGuiLib::createRemoteRoomResult);
    connect(calendar, &KyCourseCalendar::deleteRemoteRoomResult, owner, &KyGuiLib::deleteRemoteRoomResult);
    connect(calendar, &KyCourseCalendar::micEnableChanged, this, [this](bool enabled) {
        qCInfo(lcGuiLib) << "course page microphone" << enabled << "was" << micEnabled;
        // Stored before the host is told, so a host slot that calls setMicVolume at once is judged
        // by the new state. Unlike onUserUpdate, this path emits even when the value has not
        // changed.
        micEnabled = enabled;
        Q_EMIT owner->micEnableChanged(enabled);
    });
}

void KyGuiLibPrivate::calendarSetMainWidget(QWidget *widget)
{
    if (auto *calendar = qobject_cast<KyCourseCalendar *>(m_calendar.data()))
        calendar->setMainWidget(widget);
}

void KyGuiLibPrivate::calendarEnterRoom(const QVariantMap &map)
{
    if (auto *calendar = qobject_cast<KyCourseCalendar *>(m_calendar.data()))
        calendar->enterRoom(map);
}

void KyGuiLibPrivate::calendarSetMicEnabled(bool enabled)
{
    if (auto *calendar = qobject_cast<KyCourseCalendar *>(m_calendar.data()))
        calendar->setMicEnabled(enabled);
}

void KyGuiLibPrivate::calendarChangeAccount()
{
    if (auto *calendar = qobject_cast<KyCourseCalendar *>(m_calendar.data()))
        calendar->changeAccout();
}

void KyGuiLibPrivate::calendarCreate(QWidget *mainWidget)
{
    if (auto *calendar = qobject_cast<KyCourseCalendar *>(m_calendar.data()))
        calendar->slotPbCreateClicked(mainWidget);
}

// A null result is allowed: joinInteract then returns its holder without a page inside.
QWidget *KyGuiLibPrivate::calendarJoinPage()
{
    auto *calendar = qobject_cast<KyCourseCalendar *>(m_calendar.data());
    return calendar ? calendar->slotPbJoinInteract() : nullptr;
}

void KyGuiLibPrivate::calendarCourseList(QWidget *button, QWidget *mainWidget)
{
    if (auto *calendar = qobject_cast<KyCourseCalendar *>(m_calendar.data()))
        calendar->slotRemoteListButtonClicked(button, mainWidget);
}

// The two watcher signals differ in weight: sigQuitRoom leads to slotEndCourse, which sends the
// end and leave messages, while sigShowEndTip only takes the room out of full screen. The flush
// answer is connected here once and stays connected, unlike the join and exit answers, whose
// receivers are dropped after use.
void KyGuiLibPrivate::createWatcher()
{
    auto *watcher = new KyExtendCourseObject(this);
    m_watcher = watcher;
    connect(watcher, &KyExtendCourseObject::sigQuitRoom, this, &KyGuiLibPrivate::slotEndCourse);
    connect(watcher, &KyExtendCourseObject::sigShowEndTip, this, &KyGuiLibPrivate::exitFullScreen);
    connect(KyClassRecordHttpSession::getInstance(), &KyClassRecordHttpSession::signalSetFlushCourse, this,
        &KyGuiLibPrivate::slotSetFlushCourse);
}

void KyGuiLibPrivate::watcherSetParentWidget(QWidget *widget)
{
    if (auto *watcher = qobject_cast<KyExtendCourseObject *>(m_watcher.data()))
        watcher->setParentWidget(widget);
}

void KyGuiLibPrivate::watcherJoinRoom(const QString &courseId, const QVariantMap &map)
{
    if (auto *watcher = qobject_cast<KyExtendCourseObject *>(m_watcher.data()))
        watcher->joinRoom(courseId, map);
}

// Leaving a room, switching rooms and changing the appliance all call this, so that a watcher
// started for one course does not end the next.
void KyGuiLibPrivate::watcherStop()
{
    if (auto *watcher = qobject_cast<KyExtendCourseObject *>(m_watcher.data()))
        watcher->stop();
}

void KyGuiLibPrivate::sendFlushCourse(const QByteArray &body)
{
    KyClassRecordHttpSession::getInstance()->setFlushCourse(body, {});
}

// A null receiver and a null slot are wildcards: this removes every connection to the session's
// join signal, those made by other objects included. Whoever wants a later answer has to connect
// again.
void KyGuiLibPrivate::dropJoinCourseReceivers()
{
    disconnect(
        KyClassRecordHttpSession::getInstance(), &KyClassRecordHttpSession::signalSetJoinCourse, nullptr, nullptr);
}

// The same wildcard disconnect for the exit signal. The two are cut separately, so an exit answer
// leaves receivers waiting for a join answer in place.
void KyGuiLibPrivate::dropExitCourseReceivers()
{
    disconnect(
        KyClassRecordHttpSession::getInstance(), &KyClassRecordHttpSession::signalSetExitCourse, nullptr, nullptr);
}
