// The join flow of the course page: validity, lesson detail, password, then the join request
// over the bridge with its entering indicator and watchdog.
#include "CTokenManager.h"
#include "Ky3ClassHttpSession.h"
#include "KyCourseCalendar.h"
#include "KyCourseCalendarList.h"
#include "KyCourseJoin.h"
#include "KyCourseMask.h"
#include "KyCoursePassword.h"
#include "KyCourseUser.h"
#include "KyLoadingWidget.h"
#include "KyLogMask.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "KyOneAnswer.h"
#include "kybridgesocket.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTimer>

namespace {
Ky3ClassHttpSession *session()
{
    return Ky3ClassHttpSession::getInstance();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Counted by slotTimout in one-second steps, so an unanswered join request is given up after about
// 20 seconds.
constexpr int JoinTicks = 20;
} // namespace

// Turns the host's map into a course record and then takes the same path as a course picked in a
// dialog, so the validity, detail and password steps hold for both.
void KyCourseCalendar::enterRoom(const QVariantMap &room)
{
    qInfo() << "KyCourseCalendar::enterRoom" << KyLogMask::safe(room);
    slotEnterRoom(CourseRecord::fromRoom(room));
}

void KyCourseCalendar::slotjoinPrepareLesson(const CourseListStruct &item)
{
    slotEnterRoom(item);
}

void KyCourseCalendar::slotjoinApplySuccess(const QString &msg, const QString &)
{
    if (!m_join)
        return;
    // Copied into a local before the reset, so the flow does not depend on what the dialog still
    // holds once its view is cleared.
    const CourseListStruct record = m_join->currentCourse();
    m_join->resetView();
    slotEnterRoom(record);
    if (!msg.isEmpty())
        Q_EMIT toastTip(msg, true);
}

// Answer to the password asked inside the join dialog. The password part is cancelled on either
// result; only a correct password goes on to the application.
void KyCourseCalendar::slotpasswordMessag(bool status, const QString &msg)
{
    if (!m_join)
        return;
    m_join->slotPasswordCancel();
    if (!status) {
        Q_EMIT toastTip(msg, false);
        return;
    }
    // Remembered for this course alone: a failed application must not open another course.
    m_passwordVerifiedId = m_join->currentCourse().deliverId;
    // Applied last: a successful application reaches slotjoinApplySuccess and from there
    // getLessonDetailRS, which reads the id stored above.
    m_join->applyCourse();
}

void KyCourseCalendar::slotjoinApplyFaliure(const QString &msg, const QString &)
{
    Q_EMIT toastTip(msg, true);
    qInfo() << "slotjoinApplyFaliure" << msg;
}

void KyCourseCalendar::slotCourseCalendarListStatusJoinSuccess(const CourseListStruct &item)
{
    qInfo() << "////signalStatusJoinSuccess" << item.courseSectionId << item.isLecturer << (item.isLecturer ? 1 : 2);
    if (m_list)
        m_list->hide();
    slotStatusJoinSuccess(item);
}

// Last step before the request. The record is stored first because setJoinRoom takes no argument
// and reads m_currentCourse.
void KyCourseCalendar::slotStatusJoinSuccess(const CourseListStruct &item)
{
    qInfo() << "ssssssssssssssssss" << item.isInteraction;
    m_currentCourse = item;
    setJoinRoom();
}

// Common entry of the join flow. The validity answer brings only a status, a text and a code, so
// the course is kept in m_enteredCourse until slotValidCourse and getLessonDetailRS need it.
void KyCourseCalendar::slotEnterRoom(const CourseListStruct &item)
{
    m_enteredCourse = item;
    const QByteArray body = compact({{"courseSectionId", item.courseSectionId},
        {"equipmentSn", QCoreApplication::instance()->property("api_device_sn").toString()}});
    // The lambda captures the local body by reference, so it has to run before this function
    // returns. The slot named here takes the answer and starts with KyOneAnswer::taken on the same
    // signal.
    KyOneAnswer::request(session(), &Ky3ClassHttpSession::signalValidCourse, this, &KyCourseCalendar::slotValidCourse,
        [&] { session()->validCourse(body, {}); });
}

// The code alone decides; status is only logged. Code 1 continues to the lesson detail, two codes
// have a wording of their own, and for the rest the service's text is shown. With 8002 on a
// meeting device the toast reads "Meeting Over" and the flow ends there.
void KyCourseCalendar::slotValidCourse(bool status, const QString &msg, int code)
{
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalValidCourse);
    qInfo() << "//////KyCourseCalendar::slotValidCourse" << status << msg << code;
    switch (code) {
    case 1:
        getLessonDetail(m_enteredCourse);
        break;
    case 8002:
        Q_EMIT toastTip(meetingWording() ? tr("Meeting Over") : tr("Course over"), true);
        break;
    case 7001:
        Q_EMIT toastTip(tr("No permission"), true);
        break;
    default:
        Q_EMIT toastTip(msg, true);
        break;
    }
}

// Only the section id is taken from item. The answer is merged with m_enteredCourse, so a caller
// must have set that to the same course first.
void KyCourseCalendar::getLessonDetail(const CourseListStruct &item)
{
    const QByteArray body = compact({{"courseSectionId", item.courseSectionId}, {"baseApi", session()->host()}});
    qInfo() << "getLessonDetail" << item.courseSectionId;
    KyOneAnswer::request(session(), &Ky3ClassHttpSession::signalCourseDetailSectionInfo, this,
        &KyCourseCalendar::getLessonDetailRS, [&] { session()->getCourseDetailSectionInfo(body, {}); });
}

void KyCourseCalendar::getLessonDetailRS(bool status, const QString &msg, const QJsonObject &data)
{
    KyOneAnswer::taken(session(), &Ky3ClassHttpSession::signalCourseDetailSectionInfo, this);
    if (!status) {
        if (!msg.isEmpty())
            Q_EMIT toastTip(msg, true);
        else
            Q_EMIT toastTip(
                meetingWording() ? tr("Get meeting detail failed.") : tr("get lesson detail failed."), true);
        return;
    }
    // Stored before the join is announced, because setJoinRoom reads it back from the token
    // manager and sends it as "lessondetail".
    CTokenManager::getInstance()->lessonDetail = data.toVariantMap();
    const CourseListStruct record = CourseRecord::fromLessonDetail(data, m_enteredCourse);
    // Kept for the password dialog: its answer carries no course, and
    // slotCourseInfoCoursePasswordMessage announces this record.
    m_lessonRecord = record;
    qInfo() << "////PasswordFlag" << record.passwordFlag << record.status << record.duration
            << data.value(QStringLiteral("isInteraction")).toInt();
    if (!record.isLecturer) {
        // A password the join dialog verified lets this one course in once; any other asks.
        const bool verified = !m_passwordVerifiedId.isEmpty() && m_passwordVerifiedId == record.deliverId;
        // Cleared on a mismatch too. If the password of course A was verified and course B is
        // entered, verified is false, the id is dropped, and B asks when its flag is 1; A would
        // then ask again as well.
        m_passwordVerifiedId.clear();
        if (record.passwordFlag == 1 && !verified) {
            showPasswordDialog(record);
            return;
        }
    }
    // Reached by lecturers, by courses without a password and by a verified one. This only
    // announces the record; the request starts from slotStatusJoinSuccess.
    Q_EMIT signalStatusJoinSuccess(record);
}

// The dialog, its mask and its connections are made on first use and then reused. The connections
// stay inside the creation block, since connecting again on each call would deliver one answer
// several times. The course is set on every call.
void KyCourseCalendar::showPasswordDialog(const CourseListStruct &record)
{
    if (!m_password) {
        m_password = new KyCoursePassword(nullptr);
        m_password->setModal(false);
        m_passwordMask
            = KyCourseMask::create(m_mainWidget, m_password, QStringLiteral("KyCourseCalendarList-coursePwd"));
        m_password->setMaskWidget(m_passwordMask);
        connect(
            m_password, &KyCoursePassword::signalMessage, this, &KyCourseCalendar::slotCourseInfoCoursePasswordMessage);
        connect(m_password, &KyCoursePassword::signalClose, this, &KyCourseCalendar::slotCourseInfoCoursePasswordClose);
    }
    m_password->setCourse(record);
    KyCourseMask::show(m_passwordMask);
}

// A wrong password leaves the dialog open for another try. A correct one closes it before the join
// is announced, so it does not stay above the entering indicator.
void KyCourseCalendar::slotCourseInfoCoursePasswordMessage(bool status, const QString &msg)
{
    if (!status) {
        Q_EMIT toastTip(msg, false);
        return;
    }
    slotCourseInfoCoursePasswordClose();
    Q_EMIT signalStatusJoinSuccess(m_lessonRecord);
}

void KyCourseCalendar::slotCourseInfoCoursePasswordClose()
{
    if (!m_password)
        return;
    m_password->resetInput();
    if (m_passwordMask)
        m_passwordMask->hide();
}

// Removes an indicator that is still up before making a new one, so there is at most one dialog
// and one mask at a time.
void KyCourseCalendar::showLoading(const QString &text)
{
    closeLoading();
    m_loading = new KyLoadingWithTextDialog(nullptr);
    m_loading->setText(text);
    m_loadingMask = new KyMaskWidget(m_mainWidget);
    m_loadingMask->setProperty("user", QStringLiteral("loading"));
    if (m_mainWidget)
        m_loadingMask->resize(m_mainWidget->size());
    m_loadingMask->addContentWidget(m_loading);
    m_loading->show();
    m_loadingMask->show();
    m_loadingMask->raise();
}

// May be called at any time, also twice in a row: both members are QPointers, which become null
// once their object is deleted, and deleting null does nothing.
void KyCourseCalendar::closeLoading()
{
    if (m_loading) {
        m_loading->accept();
        delete m_loading;
    }
    delete m_loadingMask;
}

// Builds the request from m_currentCourse and sends it over the bridge. A missing section id stops
// it before the indicator or the timer starts, so nothing has to be undone.
void KyCourseCalendar::setJoinRoom()
{
    const CourseListStruct &c = m_currentCourse;
    if (c.courseSectionId.isEmpty()) {
        Q_EMIT toastTip(
            meetingWording() ? tr("Meeting id nonentity, please retry") : tr("Room id nonentity, please retry"), true);
        return;
    }
    showLoading(meetingWording() ? tr("Enter Meeting...") : tr("Enter room..."));
    // The count is reset and the timer restarted on each join, so a second attempt gets the full
    // waiting time.
    m_joinTicks = 0;
    m_joinTimer->start(1000);

    const int role = c.isLecturer ? 1 : 2;
    const int mode = c.courseType == 1 ? 1 : 0;
    m_muteCourseId = c.deliverId;
    const QString deviceToken = CTokenManager::getInstance()->token();
    // Decides which user identity the token manager fills in, and goes out again as "isForever".
    const bool permanent = c.deliverType == 0;
    QString id, name, picture;
    CTokenManager::getInstance()->getUserInfo(permanent, id, name, picture);
    // Read before the mute rule below may clear m_micEnabled. A listener with the microphone on in
    // a muted course is therefore sent with audio true and muteAudio true.
    const bool audio = m_micEnabled;
    const bool autostage = c.autoOnstageFlag != 0;
    const bool muteaudio = c.autoSilentFlag == 1;
    const bool autoauthorize = c.autoAuthorizeFlag != 0;
    qInfo() << "jjjjoinroom room" << c.courseSectionId << muteaudio << autostage << autoauthorize;
    qInfo() << "jjjjoinroom user" << role << id << name << picture;

    // A lecturing classroom is on stage and never muted; a listener is muted as the course says.
    const bool stage = c.isLecturer;
    const bool muteAudio = !c.isLecturer && muteaudio;
    // The host is told only when the flag really changes. The flag is not restored here, so a
    // later join starts with the microphone off unless it is enabled again.
    if (muteAudio && m_micEnabled) {
        m_micEnabled = false;
        Q_EMIT micEnableChanged(false);
    }
    KyCourseUser user(id, role, name, true, audio, false, muteAudio, autoauthorize, false, stage);
    user.headImg = picture;

    // "muteaudio" is the course's own setting, while the user object holds the value adjusted for
    // the role. For a lecturer with autoSilentFlag 1 the map says true and the user says false.
    QVariantMap data{{QStringLiteral("user"), user.toJson()}, {QStringLiteral("courseid"), c.courseSectionId},
        {QStringLiteral("coursenumber"), c.courseNumber}, {QStringLiteral("deliverId"), c.deliverId},
        {QStringLiteral("roomname"), c.courseName}, {QStringLiteral("teachername"), c.teacherName},
        {QStringLiteral("mode"), mode}, {QStringLiteral("autostage"), autostage},
        {QStringLiteral("muteaudio"), muteaudio}, {QStringLiteral("autoauthorize"), autoauthorize},
        {QStringLiteral("begintime"), qint64(c.startTime.toMSecsSinceEpoch())},
        {QStringLiteral("duration"), c.duration}, {QStringLiteral("coursestatus"), c.status},
        {QStringLiteral("devToken"), deviceToken}, {QStringLiteral("isForever"), permanent},
        {QStringLiteral("classroomName"), c.classroomName}};
    qInfo() << "jjjjoinroom pushstream set" << !c.pushStream.isEmpty();
    data.insert(QStringLiteral("pushstream"), c.pushStream);
    data.insert(QStringLiteral("interaction"), c.isInteraction);
    data.insert(QStringLiteral("lecturer"), c.isLecturer);
    data.insert(QStringLiteral("lessondetail"), CTokenManager::getInstance()->lessonDetail);
    qInfo() << "jjjjjjjjjjjjoinroom" << KyLogMask::safe(data);
    KyBridgeSocket::getInstance()->sendJoinRoomRQ(c.courseSectionId, data);
}

// Ticks 1 to 19 return at once; on the 20th the comparison 20 < 20 fails, and the wait ends with a
// toast.
void KyCourseCalendar::slotTimout()
{
    if (++m_joinTicks < JoinTicks)
        return;
    m_joinTimer->stop();
    closeLoading();
    Q_EMIT toastTip(meetingWording() ? tr("Join meeting timeout") : tr("Join room timeout"), true);
}

void KyCourseCalendar::slotbridgejoinRoomRS(
    const QString &roomId, bool result, const QString &err, const QVariantMap &map)
{
    qInfo() << "///slotbridgejoinRoomRS" << roomId << result << err;
    // The watchdog and the indicator end on failure too, otherwise a timeout toast would follow an
    // answer already received.
    m_joinTimer->stop();
    closeLoading();
    // The room joined is the one the mute request changes, also when another surface joined it.
    if (result)
        m_muteCourseId = map.value(QStringLiteral("deliverId")).toString();
}
