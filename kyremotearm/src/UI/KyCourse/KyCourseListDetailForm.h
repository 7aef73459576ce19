#pragma once

#include <QCoreApplication>

class KyCourseButton;
class KySuperButton;
class QDialog;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// The detail page of one lesson: name, the lesson's facts (or a permanent room's), and its actions.
struct KyCourseListDetailForm
{
    Q_DECLARE_TR_FUNCTIONS(KyCourseListDetail)

public:
    QWidget *widgetContaner = nullptr;
    QLabel *m_pLabTitle = nullptr;
    KySuperButton *pbBack = nullptr;
    QLabel *labCourseName = nullptr;
    QStackedWidget *stackedInfo = nullptr;
    QWidget *WidgetDetail = nullptr;
    QLabel *labLecturerCaption = nullptr;
    QLabel *labLecturer = nullptr;
    QLabel *labRoomNumCaption = nullptr;
    QLabel *labRoomNum = nullptr;
    QLabel *labStartCaption = nullptr;
    QLabel *labStart = nullptr;
    QLabel *labDurationCaption = nullptr;
    QLabel *labDuration = nullptr;
    QLabel *labPasswordCaption = nullptr;
    QLabel *labPassword = nullptr;
    QWidget *WidgetForever = nullptr;
    QLabel *labSchoolCaption = nullptr;
    QLabel *labSchool = nullptr;
    QLabel *labForeverNumCaption = nullptr;
    QLabel *labForeverNum = nullptr;
    QLabel *labClassroomCaption = nullptr;
    QLabel *labClassroom = nullptr;
    QWidget *widgetActions = nullptr;
    QPushButton *pbEdit = nullptr;
    QPushButton *pbRemove = nullptr;
    QPushButton *pbCancelApply = nullptr;
    KyCourseButton *pbSubmit = nullptr;

    void setupUi(QDialog *dialog);
    // Every value of both pages, emptied.
    QList<QLabel *> values() const;
};
