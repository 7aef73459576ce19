/*
 * Holds pointers to the widgets of the binding tab, so that the page's code can reach them by
 * name. They are null until setupUi() has run, and the struct has no destructor that deletes them.
 */
#pragma once

#include <QCoreApplication>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

struct KyBindSettingForm
{
    /* Gives this plain struct a tr() in the KyBindSetting context, so its texts share the page's
       translations. The macro ends in a private section, hence the public label after it. */
    Q_DECLARE_TR_FUNCTIONS(KyBindSetting)
public:
    QLabel *label = nullptr;
    QComboBox *cbHost = nullptr;
    QWidget *wdPublicHost = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *lbPublicHttp = nullptr;
    QWidget *wdPrivateHost = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *lePrivateHttp = nullptr;
    QLabel *lbErrHost = nullptr;

    QWidget *wdBindDevice = nullptr;
    QStackedWidget *stackedWidgetBind = nullptr;
    QWidget *pageToBind = nullptr;
    QLabel *label_7 = nullptr;
    QLineEdit *leSchoolCode = nullptr;
    QLabel *lbErrSchool = nullptr;
    QLabel *label_8 = nullptr;
    QComboBox *cbBuilding = nullptr;
    QLabel *lbErrBuilding = nullptr;
    QLabel *label_9 = nullptr;
    QComboBox *cbFloor = nullptr;
    QLabel *lbErrFloor = nullptr;
    QLabel *label_10 = nullptr;
    QComboBox *cbClassroom = nullptr;
    QLabel *lbErrClassroom = nullptr;

    QWidget *pageBindInfo = nullptr;
    QLabel *label_11 = nullptr;
    QLabel *lbSchoolName = nullptr;
    QLabel *label_12 = nullptr;
    QLabel *lbBuildingName = nullptr;
    QLabel *label_13 = nullptr;
    QLabel *lbFloorName = nullptr;
    QLabel *label_14 = nullptr;
    QLabel *lbClassroomName = nullptr;

    /* Shows the four captions without values, so it has no value labels here. */
    QWidget *pageBindUnknow = nullptr;
    QLabel *label_15 = nullptr;
    QLabel *label_16 = nullptr;
    QLabel *label_17 = nullptr;
    QLabel *label_18 = nullptr;

    QPushButton *pbUnbindForce = nullptr;
    QPushButton *pbUnbind = nullptr;
    QPushButton *pbSaveAll = nullptr;

    /* Call once, before using any member. */
    void setupUi(QWidget *page);
};
