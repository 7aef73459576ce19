#include "KyGuiLibPrivate.h"

#include <QWidget>

// What the facade asks of the room window, the course page, the course-end watcher and the
// class-record session, in one place.

QWidget *KyGuiLibPrivate::roomWindow() const
{
    return nullptr;
}

void KyGuiLibPrivate::roomSetMainWidget(QWidget *) { }
void KyGuiLibPrivate::roomSetRoomData(const QString &, const QVariantMap &) { }
void KyGuiLibPrivate::roomReset() { }

QRect KyGuiLibPrivate::roomVideoAreaRect(bool) const
{
    return {};
}

void KyGuiLibPrivate::roomSetFullScreen(bool, bool) { }
void KyGuiLibPrivate::roomStartTimeoutQuit() { }
void KyGuiLibPrivate::roomSetCurrentUserInfo(const QVariantMap &) { }
void KyGuiLibPrivate::roomSetDirectorData(const QVariantMap &, const QVariantMap &) { }
void KyGuiLibPrivate::roomSetAiSource(bool, const QVariantMap &, const QVariantList &, const QVariantList &) { }
void KyGuiLibPrivate::roomSetLiveResult(bool, int, int, const QString &) { }
void KyGuiLibPrivate::roomSetRecordResult(bool, int, int, const QString &) { }
void KyGuiLibPrivate::roomSetMicVolume(int) { }
void KyGuiLibPrivate::roomSetSpeakerVolume(int) { }
void KyGuiLibPrivate::roomSetRemoteType(int) { }
void KyGuiLibPrivate::connectRoom() { }

QWidget *KyGuiLibPrivate::calendarWidget() const
{
    return nullptr;
}

void KyGuiLibPrivate::createCalendar() { }
void KyGuiLibPrivate::connectCalendar() { }
void KyGuiLibPrivate::calendarSetMainWidget(QWidget *) { }
void KyGuiLibPrivate::calendarEnterRoom(const QVariantMap &) { }
void KyGuiLibPrivate::calendarSetMicEnabled(bool) { }
void KyGuiLibPrivate::calendarChangeAccount() { }
void KyGuiLibPrivate::calendarCreate(QWidget *) { }

QWidget *KyGuiLibPrivate::calendarJoinPage()
{
    return nullptr;
}

void KyGuiLibPrivate::calendarCourseList(QWidget *, QWidget *) { }
void KyGuiLibPrivate::createWatcher() { }
void KyGuiLibPrivate::watcherSetParentWidget(QWidget *) { }
void KyGuiLibPrivate::watcherJoinRoom(const QString &, const QVariantMap &) { }
void KyGuiLibPrivate::watcherStop() { }
void KyGuiLibPrivate::sendFlushCourse(const QByteArray &) { }
void KyGuiLibPrivate::dropJoinCourseReceivers() { }
void KyGuiLibPrivate::dropExitCourseReceivers() { }
