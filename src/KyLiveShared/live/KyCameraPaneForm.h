/*
 * Groups the pointers to the camera pane's child widgets with the routine that creates them. The
 * pointers start null and are filled by setupUi, which has to run before anything else uses them.
 * The structure deletes nothing: the widgets belong to Qt's parent and child tree. Member names
 * equal the object names that the style sheet selects by.
 */
#pragma once

#include <QCoreApplication>
#include <QList>

class KyComboBox;
class KyMaskScrollArea;
class KyRockBar;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QWidget;

struct KyCameraPaneForm
{
    // Gives tr() to a structure that is no QObject, with KyCameraPane as the translation context.
    // The macro ends in a private section, so the public label after it is required.
    Q_DECLARE_TR_FUNCTIONS(KyCameraPane)

public:
    QWidget *widget_8 = nullptr;
    KyMaskScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidget = nullptr;
    QPushButton *btnTeacher1 = nullptr;
    QPushButton *btnTeacher2 = nullptr;
    QPushButton *btnStudent1 = nullptr;
    QPushButton *btnStudent2 = nullptr;
    QPushButton *btnComputer = nullptr;
    QPushButton *btnBoard = nullptr;
    QPushButton *btnBrightness = nullptr;
    QWidget *widget_3 = nullptr;
    QStackedWidget *stackedWidget_3 = nullptr;
    QWidget *page_21 = nullptr;
    QWidget *page_22 = nullptr;
    QLabel *label_2 = nullptr;
    KyComboBox *comboBoxPosition = nullptr;
    QPushButton *btnSavePosition = nullptr;
    QLabel *label_3 = nullptr;
    QWidget *widget_9 = nullptr;
    QPushButton *btnSavePosition_1 = nullptr;
    QPushButton *btnSavePosition_2 = nullptr;
    QPushButton *btnSavePosition_3 = nullptr;
    QPushButton *btnSavePosition_4 = nullptr;
    QPushButton *btnSavePosition_5 = nullptr;
    QPushButton *btnSavePosition_6 = nullptr;
    QPushButton *btnSavePosition_7 = nullptr;
    QPushButton *btnSavePosition_8 = nullptr;
    QLabel *label_4 = nullptr;
    QSlider *verticalSlider = nullptr;
    QLabel *label_5 = nullptr;
    KyRockBar *widgetCtrlPane = nullptr;
    QLabel *label_6 = nullptr;
    QPushButton *btnZoomIn = nullptr;
    QPushButton *btnZoomOut = nullptr;
    QWidget *wdSetting = nullptr;
    QPushButton *pbSetting = nullptr;
    QWidget *widget_6 = nullptr;
    QLabel *label_35 = nullptr;

    // In source-type order 0 to 5, and in preset order 1 to 8.
    QList<QPushButton *> sourceButtons() const;
    QList<QPushButton *> presetButtons() const;

    void setupUi(QWidget *pane);
    // Static because it needs no widgets: it only returns text, which the caller sets on the one
    // button concerned.
    static QString presetStyle(bool checked, bool notSave);
};
