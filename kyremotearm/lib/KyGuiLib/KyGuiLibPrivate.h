#pragma once

#include "KyBaseStyleWidget.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVariantMap>

class KyGuiLib;
class KyMaskWidget;
class KyMessageDialog;

// The facade's state and the room session: joining, leaving, the lesson-over countdown, the
// full-screen overlay and the speech-recognition widget. Everything it asks of the room
// window, the course page and the course-end watcher goes through the few calls of
// KyGuiLibLinks.cpp.
class KyGuiLibPrivate : public QObject
{
    Q_OBJECT
public:
    static constexpr int QuitSeconds = 30;
    static constexpr int QuitTickMs = 1000;
    static constexpr int FlushIntervalMs = 60000;
    static constexpr int VideoAreaDelayMs = 500;

    explicit KyGuiLibPrivate(KyGuiLib *owner);
    ~KyGuiLibPrivate() override;

    KyGuiLib *owner;
    QWidget *container = nullptr;
    QTimer courseFlushTimer;
    QString currentCourseId;
    QPointer<KyMessageDialog> quitDialog;
    QPointer<KyMaskWidget> quitMask;
    QTimer quitTimer;
    int quitCounter = QuitSeconds;
    bool lecturer = false;
    QString currentRoomId;
    bool isOps = false;
    bool inRoom = false;
    QVariantMap directorSettings;
    QVariantMap directorSource;
    QPointer<KyBaseStyleWidget> m_pWidgetFullScreen;
    QWidget *hostParent = nullptr;
    QWidget *joinWidget = nullptr;
    QWidget *asrWidget = nullptr;
    bool asrEnabled = false;
    bool micEnabled = false;
    // The broker the bridge was last started on: a different one is another appliance.
    QString brokerHost;

    // The course-end watcher and the course page, as their own classes in KyGuiLibLinks.cpp.
    QObject *watcher() const { return m_watcher; }
    QObject *calendar() const { return m_calendar; }

    void initUI();
    void initConnect();
    void startBridge();
    void exitFullScreen();
    void showASRWidget(bool show);
    void onUserUpdate(const QVariantMap &map);
    void onRoomFullScreen(bool full, const QRect &rect);
    void onOverlayClicked();
    // The room as this program holds it is dropped without a word to the appliance: the
    // appliance it belonged to is no longer joined.
    void dropRoomLocally();
    void pushDirectorData();

    // The neighbours, in KyGuiLibLinks.cpp.
    QWidget *roomWindow() const;
    void roomSetMainWidget(QWidget *widget);
    void roomSetRoomData(const QString &roomId, const QVariantMap &room);
    void roomReset();
    QRect roomVideoAreaRect(bool full) const;
    bool roomIsFullScreen() const;
    void roomSetFullScreen(bool full, bool noSend);
    void roomStartTimeoutQuit();
    void roomSetCurrentUserInfo(const QVariantMap &user);
    void roomSetDirectorData(const QVariantMap &settings, const QVariantMap &source);
    void roomSetAiSource(
        bool open, const QVariantMap &source, const QVariantList &enabled, const QVariantList &checked);
    void roomSetLiveResult(bool result, int state, int duration, const QString &err);
    void roomSetRecordResult(bool result, int state, int duration, const QString &err);
    void roomSetMicVolume(int value);
    void roomSetSpeakerVolume(int value);
    void roomSetRemoteType(int type);
    void connectRoom();
    QWidget *calendarWidget() const;
    void createCalendar();
    void connectCalendar();
    void calendarSetMainWidget(QWidget *widget);
    void calendarEnterRoom(const QVariantMap &room);
    void calendarSetMicEnabled(bool enabled);
    void calendarChangeAccount();
    void calendarCreate(QWidget *mainWidget);
    QWidget *calendarJoinPage();
    void calendarCourseList(QWidget *button, QWidget *mainWidget);
    void createWatcher();
    void watcherSetParentWidget(QWidget *widget);
    void watcherJoinRoom(const QString &courseId, const QVariantMap &room);
    void watcherStop();
    void sendFlushCourse(const QByteArray &body);
    void dropJoinCourseReceivers();
    void dropExitCourseReceivers();

public Q_SLOTS:
    void slotJoinRoom(const QString &strRoomId, bool result, const QString &err, const QVariantMap &mapRoomInfo);
    void slotJoinRoomReady();
    void slotLeaveRoom(int nCode);
    void leaveRoom();
    void clearRoomData();
    void slotEndCourse();
    void slotCourseEndFinished(int nResult);
    void slotQuitCourseTimeout();
    void flushCourse();
    void exitCourse();
    void slotSetJoinCourse(bool status, const QString &msg, const QJsonObject &data);
    void slotSetFlushCourse(bool status, const QString &msg, const QJsonObject &data);
    void slotSetExitCourse(bool status, const QString &msg, const QJsonObject &data);

Q_SIGNALS:
    void hudongChanged(bool on);
    void enterHudong();
    void toastTip(QString strTip, bool error);
    void toastTip(QString strTip);
    void returnHome();
    void joinRemoteRoomResult(bool result, const QString &err, const QVariantMap &room);
    void joinRemoteRoomResult(bool result, const QString &err);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void leaveSequence();
    void showLessonOver(int code);
    QPointer<QObject> m_calendar;
    QPointer<QObject> m_watcher;
};
