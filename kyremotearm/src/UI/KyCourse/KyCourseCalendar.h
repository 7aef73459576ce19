#pragma once

#include "CourseListStruct.h"
#include "KyCourseCalendarList.h"
#include "KyCoursePassword.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class KyCourseAdd;
class KyCourseButton;
class KyCourseJoin;
class KyCourseTitleBar;
class KyLoadingWithTextDialog;
class KyRemoteCalendar;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

struct KyCourseCalendarForm
{
    KyCourseTitleBar *titleBar = nullptr;
    QPushButton *pbCreate = nullptr;
    QPushButton *pbJoin = nullptr;
    KyCourseButton *pbToday = nullptr;
    KyRemoteCalendar *calendar = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *widgetEmpty = nullptr;
    QLabel *labDay = nullptr;
    QLabel *labMonth = nullptr;
    void setupUi(QWidget *page);
};

// The course page of the remote classroom. The facade keeps one, hidden; the host reaches its
// course list popup, its create and join dialogs and its join flow through the facade. Every
// dialog and popup lives on the host's main widget.
class KyCourseCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit KyCourseCalendar(QWidget *parent = nullptr);
    ~KyCourseCalendar() override;

    void setMainWidget(QWidget *widget);
    // The microphone flag of the next join request.
    void setMicEnabled(bool enable);
    // A new account: the join dialog reloads its history.
    void changeAccout();
    // Brings the calendar to date; the int is unused.
    void refreshCourseList(const QDate &date, int);
    // The host chose a course (a map of "courseSectionId", "deliverId", ...): join it.
    void enterRoom(const QVariantMap &room);

    const KyCourseCalendarForm &form() const { return ui; }
    KyCourseCalendarList *courseList() const { return m_list; }
    KyCourseJoin *joinDialog() const;
    KyCoursePassword *passwordDialog() const { return m_password; }
    KyMaskWidget *loadingMask() const { return m_loadingMask; }
    KyMaskWidget *removeMask() const { return m_removeMask; }
    KyMessageDialog *removeDialog() const { return m_removeDialog; }
    QString muteCourseId() const { return m_muteCourseId; }
    bool micEnabled() const { return m_micEnabled; }

public Q_SLOTS:
    void slotPbCreateClicked(QWidget *pMainWidget);
    void slotPbCreateClicked();
    // The join dialog, reset, for the host to embed.
    QWidget *slotPbJoinInteract();
    // Opens the course list popup under the button, or closes it.
    void slotRemoteListButtonClicked(QWidget *pButton, QWidget *pMainWidget);

    void slotPbTodayClicked();
    void slotpbJoinClicked();
    void slotCourseAddSubmitStatus(bool status, const QString &msg);
    void slotCourseAddClose();
    void slotCourseCalendarListDataEmpty();
    void slotCourseCalendarListDataList() { }
    void slotCourseCalendarListShowTips(const QString &msg);
    void slotCourseCalendarListStatusJoinSuccess(const CourseListStruct &item);
    void slotCalendarListHideByClickedOtherArea();
    void slotDeleteForeverRoom(const CourseListStruct &item);
    void slotMsgBoxFinished(int nResult);
    void slotForeverCourseDelete(bool status, const QString &msg, const QJsonObject &data);
    void slotSetRoomAutoMute(bool status);
    void slotSetRoomAutoSetMute(bool status, const QString &msg, const QJsonObject &data);
    void slotDeviceLogout();
    void slotErrorOccured(const QString &err);
    void slotNetworkError(QNetworkReply::NetworkError err);

    // The join flow.
    void slotEnterRoom(const CourseListStruct &item);
    void slotjoinPrepareLesson(const CourseListStruct &item);
    void slotjoinApplySuccess(const QString &msg, const QString &courseNumber);
    void slotpasswordMessag(bool status, const QString &msg);
    void slotjoinApplyFaliure(const QString &msg, const QString &courseNumber);
    void slotjoinClose() { }
    void slotStatusJoinSuccess(const CourseListStruct &item);
    void slotValidCourse(bool status, const QString &msg, int code);
    void getLessonDetail(const CourseListStruct &item);
    void getLessonDetailRS(bool status, const QString &msg, const QJsonObject &data);
    void slotCourseInfoCoursePasswordMessage(bool status, const QString &msg);
    void slotCourseInfoCoursePasswordClose();
    void slotTimout();
    void slotbridgejoinRoomRS(const QString &roomId, bool result, const QString &err, const QVariantMap &map);

Q_SIGNALS:
    void toastTip(QString strTip, bool error);
    void showMaskLayer(QList<QWidget *> clipWidgets, QWidget *autoCloseWidget, bool mouseTransparet);
    void closeMaskLayer(bool interrupt);
    void hideMask();
    void createRemoteRoomResult(QVariantMap room);
    void deleteRemoteRoomResult(QString courseId);
    void micEnableChanged(bool enable);
    void signalStatusJoinSuccess(const CourseListStruct &item);
    void signalSetRootAutoMute(bool status);
    void enterHome();
    // Declared for the facade's connections; the page never emits them.
    void signalRedirectDetail(QString courseNumber);
    void enterDirector();
    void enterSet();
    void quitRoom();
    void signalBack();

private:
    bool meetingWording() const;
    void showPasswordDialog(const CourseListStruct &record);
    void setJoinRoom();
    KyCourseJoin *ensureJoinDialog();
    void showLoading(const QString &text);
    void closeLoading();
    QWidget *dialogParent() const;

    KyCourseCalendarForm ui;
    QPointer<KyCourseCalendarList> m_list;
    QTimer *m_joinTimer = nullptr;
    QTimer *m_todayGuard = nullptr;
    QPointer<KyLoadingWithTextDialog> m_loading;
    QPointer<KyMaskWidget> m_loadingMask;
    int m_joinTicks = 0;
    int m_muteValue = 0;
    QString m_muteCourseId;
    qint64 m_lastLogoutNoticeS = 0;
    QPointer<KyCourseAdd> m_create;
    QPointer<KyCourseJoin> m_join;
    QPointer<KyCoursePassword> m_password;
    QPointer<KyMaskWidget> m_passwordMask;
    // Parentless while not shown; the page deletes it.
    QPointer<KyMessageDialog> m_removeDialog;
    QPointer<KyMaskWidget> m_removeMask;
    CourseListStruct m_currentCourse;
    CourseListStruct m_roomToRemove;
    CourseListStruct m_enteredCourse;
    CourseListStruct m_lessonRecord;
    QPointer<QWidget> m_mainWidget;
    bool m_micEnabled = true;
    // The course whose password the join dialog verified: asked no second time, once.
    QString m_passwordVerifiedId;
};
