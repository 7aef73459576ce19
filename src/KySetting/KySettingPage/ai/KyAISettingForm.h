#pragma once

#include "shell/KySettingStack.h"

#include <QCoreApplication>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// One analysed view: its on/off pair and its source list.
struct KyAIView
{
    QRadioButton *on = nullptr;
    QRadioButton *off = nullptr;
    QComboBox *source = nullptr;
};

struct KyAISettingForm
{
    Q_DECLARE_TR_FUNCTIONS(KyAISetting)
public:
    void setupUi(QWidget *form);

    QComboBox *comboBox;
    // Each mode's rows take only their own height.
    KySettingStack *stackedWidget;
    QWidget *page_3, *page_4;
    // [mode][0] the "teacher" view, [mode][1] the "student" view
    KyAIView views[2][2];
    QRadioButton *aiCamPosRRb, *aiCamPosMRb, *aiCamPosLRb;
    QWidget *wdASRType, *wdASRRole, *wdReportSelect;
    QRadioButton *rbASROffline, *rbASROnline, *rbASRRoleEnable, *rbASRRoleDisable;
    QRadioButton *openStudentNumber, *closeStudentNumber;
    QRadioButton *rbReportEnable, *rbReportDisable, *rbLiveReport, *rbRecReport;
    QPushButton *pageAISaveBtn;
};
