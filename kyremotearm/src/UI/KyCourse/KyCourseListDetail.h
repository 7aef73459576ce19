#pragma once

#include "CourseListStruct.h"
#include "KyCourseListDetailForm.h"

#include <QDialog>
#include <QJsonObject>

// One lesson of the course list in detail, fetched in two steps (the course, then the
// lesson), with the one action its state allows and edit, remove or cancel-registration.
// Every action goes to the owner as a signal with the course record.
class KyCourseListDetail : public QDialog
{
    Q_OBJECT
public:
    explicit KyCourseListDetail(QWidget *parent = nullptr);

    void setCourse(const CourseListStruct &item);
    void resetView();
    const CourseListStruct &course() const { return m_courseInfo; }
    const KyCourseListDetailForm &form() const { return ui; }

Q_SIGNALS:
    void signalEdit(CourseListStruct item);
    void signalDel(CourseListStruct item);
    void signalApplyCancel(CourseListStruct item);
    void signalJoinCourse(CourseListStruct item);
    void signalPrepareLesson(CourseListStruct item);
    void signalBack();

public Q_SLOTS:
    void updateDeviceType();
    void slotEdit();
    void slotDel();
    void slotApplyCancel();
    void slotPbSubmitPressed();
    void slotBackClicked();
    void slotCourseHttpCourseDetailCourseInfo(bool status, QString msg, QJsonObject data);
    void slotGgetCourseDetailSectionInfo(bool status, QString msg, QJsonObject data);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static bool isBeforeToday(const QDateTime &time);

    KyCourseListDetailForm ui;
    CourseListStruct m_courseInfo;
};
