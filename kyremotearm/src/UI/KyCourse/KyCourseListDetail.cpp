#include "KyCourseListDetail.h"

#include "CTokenManager.h"
#include "Component/KyCourseButton.h"
#include "Ky3ClassHttpSession.h"
#include "KyOneAnswer.h"
#include "KyRemoteButtons.h"

#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>

namespace {
bool meetingEdition()
{
    return CTokenManager::getInstance()->deviceVersion == 2;
}
} // namespace

KyCourseListDetail::KyCourseListDetail(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui.setupUi(this);
    connect(ui.pbEdit, &QPushButton::pressed, this, &KyCourseListDetail::slotEdit);
    connect(ui.pbRemove, &QPushButton::pressed, this, &KyCourseListDetail::slotDel);
    connect(ui.pbCancelApply, &QPushButton::pressed, this, &KyCourseListDetail::slotApplyCancel);
    connect(ui.pbSubmit, &QPushButton::pressed, this, &KyCourseListDetail::slotPbSubmitPressed);
    connect(ui.pbBack, &QPushButton::clicked, this, &KyCourseListDetail::slotBackClicked);
    connect(CTokenManager::getInstance(), &CTokenManager::deviceVersionChanged, this,
        &KyCourseListDetail::updateDeviceType);
    updateDeviceType();
    resetView();
}

bool KyCourseListDetail::isBeforeToday(const QDateTime &time)
{
    return time.isValid() && time.date() < QDate::currentDate();
}

void KyCourseListDetail::resetView()
{
    ui.pbEdit->hide();
    ui.pbRemove->hide();
    ui.pbCancelApply->hide();
    ui.pbSubmit->setEnabled(true);
    ui.pbSubmit->setType(2);
    ui.pbSubmit->setText(tr("enterRoom"));
}

void KyCourseListDetail::updateDeviceType()
{
    if (!meetingEdition())
        return;
    ui.labSchoolCaption->hide();
    ui.labSchool->hide();
    ui.labRoomNumCaption->setText(tr("Meeting No.:"));
    ui.labPasswordCaption->setText(tr("Meeting Pwd:"));
}

void KyCourseListDetail::setCourse(const CourseListStruct &item)
{
    m_courseInfo = item;
    // Until this course's answers arrive, nothing of the course shown before stays on the page.
    for (QLabel *value : ui.values())
        value->clear();
    auto *session = Ky3ClassHttpSession::getInstance();
    const QByteArray body = QJsonDocument(
        QJsonObject{{QStringLiteral("deliverId"), item.deliverId}, {QStringLiteral("baseApi"), session->host()}})
                                .toJson(QJsonDocument::Compact);
    KyOneAnswer::request(session, &Ky3ClassHttpSession::signalCourseDetailCourseInfo, this,
        &KyCourseListDetail::slotCourseHttpCourseDetailCourseInfo,
        [&] { session->getCourseDetailCourseInfo(body, {}); });
}

void KyCourseListDetail::slotCourseHttpCourseDetailCourseInfo(bool status, QString, QJsonObject data)
{
    if (status) {
        m_courseInfo.passwordFlag = data.value(QStringLiteral("passwordFlag")).toInt();
        m_courseInfo.coursePassword = data.value(QStringLiteral("coursePassword")).toString();
        m_courseInfo.courseNumber = data.value(QStringLiteral("courseNumber")).toString();
        m_courseInfo.deliverType = data.value(QStringLiteral("deliverType")).toInt();
        m_courseInfo.pushStream = data.value(QStringLiteral("pushstream")).toString();
        m_courseInfo.duration = data.value(QStringLiteral("courseLength")).toString().toInt();
        ui.labRoomNum->setText(data.value(QStringLiteral("courseNumber")).toString());
        ui.labLecturer->setText(data.value(QStringLiteral("lecturerName")).toString());
    }
    auto *session = Ky3ClassHttpSession::getInstance();
    KyOneAnswer::taken(session, &Ky3ClassHttpSession::signalCourseDetailCourseInfo);
    ui.pbSubmit->setType(2);
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("courseSectionId"), m_courseInfo.courseSectionId},
                                              {QStringLiteral("baseApi"), session->host()}})
                                .toJson(QJsonDocument::Compact);
    KyOneAnswer::request(session, &Ky3ClassHttpSession::signalCourseDetailSectionInfo, this,
        &KyCourseListDetail::slotGgetCourseDetailSectionInfo, [&] { session->getCourseDetailSectionInfo(body, {}); });
}

void KyCourseListDetail::slotGgetCourseDetailSectionInfo(bool, QString, QJsonObject data)
{
    KyOneAnswer::taken(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::signalCourseDetailSectionInfo);
    if (data.isEmpty())
        return;
    auto text = [&](const char *key) { return data.value(QLatin1String(key)).toString(); };
    auto number = [&](const char *key) { return data.value(QLatin1String(key)).toInt(); };

    CTokenManager *tokens = CTokenManager::getInstance();
    const QVariantMap lesson = data.toVariantMap();
    if (tokens->lessonDetail != lesson)
        tokens->lessonDetail = lesson;
    const QDateTime start = QDateTime::fromString(text("periodStime"), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    ui.labCourseName->setText(text("courseSectionName"));
    ui.labStart->setText(text("periodStime").left(16));
    ui.labDuration->setText(text("lengthString"));
    ui.labPassword->setText(text("coursePassword"));

    CourseListStruct &c = m_courseInfo;
    c.deliverId = text("deliverId");
    c.courseSectionId = text("courseSectionId");
    c.courseNumber = text("courseNumber");
    c.classroomName = text("className");
    c.autoOnstageFlag = number("autoOnstageFlag");
    c.autoSilentFlag = number("autoSilentFlag");
    c.autoAuthorizeFlag = number("autoAuthorizeFlag");
    c.isInteraction = number("isInteraction") != 0;
    c.isLecturer = number("isLecturer") == 1;
    c.courseType = number("courseType");
    c.coursePassword = text("coursePassword");

    const bool showPassword = c.courseType == 1;
    ui.labPasswordCaption->setVisible(showPassword);
    ui.labPassword->setVisible(showPassword);
    if (number("deliverType") != 0) {
        ui.stackedInfo->setCurrentIndex(0);
    } else {
        ui.stackedInfo->setCurrentIndex(1);
        ui.labSchool->setText(text("schoolName"));
        ui.labForeverNum->setText(text("courseNumber"));
        ui.labClassroom->setText(text("className"));
    }
    ui.m_pLabTitle->setText(QStringLiteral("%1-%2").arg(
        meetingEdition() ? tr("Meeting Detail") : tr("CourseDetail"), c.isLecturer ? tr("Lecturer") : tr("Listener")));

    const int sectionStatus = number("courseSectionStatus");
    if (sectionStatus == 0)
        c.status = 3;
    else if (sectionStatus == 1 || sectionStatus == 2)
        c.status = sectionStatus;

    const QString enter = meetingEdition() ? tr("Enter Meeting") : tr("EnterRoom");
    ui.pbSubmit->setEnabled(true);
    if (c.status == 3) {
        ui.pbSubmit->setText(c.isLecturer ? enter : tr("NoStart"));
    } else if (c.status == 1) {
        ui.pbSubmit->setText(enter);
    } else if (c.status == 2) {
        if (isBeforeToday(start)) {
            ui.pbSubmit->setText(tr("Over"));
            ui.pbSubmit->setType(3);
            ui.pbSubmit->setEnabled(false);
        } else {
            ui.pbSubmit->setText(tr("ReEnter"));
        }
    }

    if (c.status == 3 || c.status == 1) {
        if (c.deliverType == 1) {
            const bool creator = number("isCreator") == 1;
            ui.pbEdit->setVisible(creator);
            ui.pbRemove->setVisible(creator);
            ui.pbCancelApply->setVisible(!creator);
        } else if (c.deliverType == 0) {
            ui.pbEdit->hide();
            ui.pbRemove->hide();
            ui.pbCancelApply->hide();
        }
    }
}

void KyCourseListDetail::slotPbSubmitPressed()
{
    ui.pbSubmit->setType(3);
    ui.pbSubmit->setEnabled(false);
    switch (m_courseInfo.status) {
    case 3:
        if (m_courseInfo.isLecturer)
            Q_EMIT signalPrepareLesson(m_courseInfo);
        else
            Q_EMIT signalJoinCourse(m_courseInfo);
        break;
    case 1:
        Q_EMIT signalJoinCourse(m_courseInfo);
        break;
    case 2:
        if (!isBeforeToday(m_courseInfo.startTime))
            Q_EMIT signalJoinCourse(m_courseInfo);
        break;
    default:
        break;
    }
}

void KyCourseListDetail::slotBackClicked()
{
    Q_EMIT signalBack();
}

void KyCourseListDetail::slotEdit()
{
    Q_EMIT signalEdit(m_courseInfo);
}

void KyCourseListDetail::slotDel()
{
    Q_EMIT signalDel(m_courseInfo);
}

void KyCourseListDetail::slotApplyCancel()
{
    Q_EMIT signalApplyCancel(m_courseInfo);
}

void KyCourseListDetail::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
