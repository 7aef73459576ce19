/*
 * Holds the pointers to the create-course form's widgets, which setupUi creates and alignCaptions
 * then fits to the caption column.
 */
#pragma once

#include <QCoreApplication>

class KyCourseButton;
class KyCourseLEComboBox;
class KyCourseLineEdit;
class KyCourseLineEditIcon;
class KySwitchBtn;
class QDialog;
class QLabel;
class QRadioButton;
class QWidget;

// The create-course form, top to bottom; the edit dialog reuses it whole.
struct KyCourseAddForm
{
    // Gives this plain struct a tr() that looks texts up under the dialog's name. Another context
    // name would lose the existing translations.
    Q_DECLARE_TR_FUNCTIONS(KyCourseAdd)

public:
    // All pointers are null until setupUi has run. The struct deletes nothing: the dialog's widget
    // tree owns the widgets, so a copy of the struct refers to the same ones and must not outlive
    // the dialog.
    QWidget *widgetContainer = nullptr;
    QLabel *m_pLabTopbarTitle = nullptr;
    KyCourseButton *pbClose = nullptr;
    QLabel *labCourseTitle = nullptr;
    KyCourseLineEditIcon *leTitle = nullptr;
    QLabel *labTitleTips = nullptr;
    QLabel *labUserName = nullptr;
    KyCourseLineEditIcon *leUserName = nullptr;
    QLabel *labUserTips = nullptr;
    QLabel *labOpenTime = nullptr;
    KyCourseLineEditIcon *leOpenDate = nullptr;
    QLabel *labCruseDuration = nullptr;
    KyCourseLEComboBox *cbBegin = nullptr;
    QLabel *labTimeTo = nullptr;
    KyCourseLEComboBox *cbEnd = nullptr;
    QLabel *labTimeTips = nullptr;
    QLabel *labelStage = nullptr;
    KySwitchBtn *stageSwitchBtn = nullptr;
    QLabel *labelMute = nullptr;
    KySwitchBtn *muteSwitchBtn = nullptr;
    QLabel *labelMute_2 = nullptr;
    KySwitchBtn *limitSwitchBtn = nullptr;
    QLabel *labCourseMode = nullptr;
    QRadioButton *cbCourseMode = nullptr;
    QRadioButton *cbMeetingMode = nullptr;
    KyCourseLineEdit *lePassword = nullptr;
    QLabel *labPasswordTips = nullptr;
    KyCourseButton *pbCancel = nullptr;
    KyCourseButton *pbSubmit = nullptr;

    void setupUi(QDialog *dialog);
    void alignCaptions();
};
