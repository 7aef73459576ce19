/*
 * Holds the system page's widget pointers, null until setupUi creates them. Its texts share the
 * translation context KySysSetting with the page class.
 */
#pragma once

#include <QCoreApplication>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

struct KySysSettingForm
{
    Q_DECLARE_TR_FUNCTIONS(KySysSetting)
public:
    QLabel *label_66 = nullptr;
    QPushButton *formatBtn = nullptr;
    QLabel *label_12 = nullptr;
    QPushButton *pbOnlineUpdate = nullptr;
    QPushButton *pbLocalUpdate = nullptr;
    QLabel *label_65 = nullptr;
    QPushButton *pbExportLog = nullptr;
    QLabel *label_67 = nullptr;
    QPushButton *pbExportConf = nullptr;
    QPushButton *pbImportConf = nullptr;
    QPushButton *pbRestoreDefault = nullptr;
    /* The wd widgets wrap a caption and its control, so KySysSetting shows or hides a whole row
       through one pointer. */
    QWidget *wdAutoOffScreen = nullptr;
    QLabel *lbAutoOffScreen = nullptr;
    QComboBox *cbAutoOffScreen = nullptr;
    QWidget *wdStartOnPower = nullptr;
    QLabel *label_64 = nullptr;
    QPushButton *pbStartOnPower = nullptr;
    QWidget *wdWOL = nullptr;
    QLabel *label_69 = nullptr;
    QPushButton *pbWOL = nullptr;
    QWidget *wdUSBCopy = nullptr;
    QLabel *label_70 = nullptr;
    QPushButton *pbUSBCopy = nullptr;

    void setupUi(QWidget *page);
};
