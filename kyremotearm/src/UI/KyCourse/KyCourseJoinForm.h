#pragma once

#include <QCoreApplication>
#include <QVector>

class KyCourseButton;
class KyCourseLineEditIcon;
class KyHoverScrollBar;
class KySuperButton;
class QAbstractButton;
class QButtonGroup;
class QDialog;
class QLabel;
class QListView;
class QStackedWidget;
class QWidget;

// The join dialog: history or search result on the left, the number keypad on the right.
struct KyCourseJoinForm
{
    Q_DECLARE_TR_FUNCTIONS(KyCourseJoin)

public:
    QWidget *widgetContainer = nullptr;
    QWidget *WidgetInput = nullptr;
    QLabel *labTitle = nullptr;
    KyCourseLineEditIcon *leSearch = nullptr;
    QButtonGroup *keys = nullptr;
    QVector<QAbstractButton *> keyButtons; // by id: 0 to 9, 10 delete

    QLabel *m_labTopbarTitle = nullptr;
    QLabel *labResult = nullptr;
    KyCourseButton *pbClose = nullptr;
    QStackedWidget *stackedLeft = nullptr; // 0 history, 1 result
    QWidget *pageHistory = nullptr;
    QStackedWidget *stackedHistory = nullptr; // 0 list, 1 empty
    QListView *historyListView = nullptr;
    KyHoverScrollBar *historyScrollBar = nullptr;
    QWidget *pageResult = nullptr;
    KySuperButton *pbBack = nullptr;
    QStackedWidget *stackedResult = nullptr; // 0 found, 1 not found
    QLabel *labCourseName = nullptr;
    QWidget *widgetSearchDataContainer = nullptr;
    QLabel *labLecturerCaption = nullptr;
    QLabel *labLecturer = nullptr;
    QLabel *labNumberCaption = nullptr;
    QLabel *labNumber = nullptr;
    QLabel *labTimeCaption = nullptr;
    QLabel *labTime = nullptr;
    QLabel *labDurationCaption = nullptr;
    QLabel *labDuration = nullptr;
    KyCourseButton *pbSubmit = nullptr;
    QLabel *labNotFound = nullptr;

    void setupUi(QDialog *dialog);
};
