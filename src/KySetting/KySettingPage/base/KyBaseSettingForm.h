#pragma once

#include <QCoreApplication>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// The basic settings form: language, font scrolling, zone, time, disk and recycle bin,
// load, identity; temperatures and versions in the right column.
struct KyBaseSettingForm
{
    Q_DECLARE_TR_FUNCTIONS(KyBaseSetting)
public:
    QLabel *label_44 = nullptr;
    QComboBox *comboBoxLanguage = nullptr;
    QWidget *widgetFontScroll = nullptr;
    QLabel *label = nullptr;
    QRadioButton *radioButtonFontScrollOn = nullptr;
    QRadioButton *radioButtonFontScrollOff = nullptr;
    QLabel *label_6 = nullptr;
    QPushButton *zoneBtn = nullptr;
    QPushButton *zoneBtn1 = nullptr;
    QLabel *label_17 = nullptr;
    QLabel *label_39 = nullptr;
    QLabel *lbDatetime = nullptr;
    QPushButton *pbSyncTime = nullptr;
    QPushButton *btnEditDateTime = nullptr;
    QLabel *label_28 = nullptr;
    QLabel *label_47 = nullptr;
    QWidget *wdDiskInfo = nullptr;
    QLabel *lbDiskInfo = nullptr;
    QLabel *lbDiskInfo_3 = nullptr;
    QComboBox *cbAutoTrash = nullptr;
    QLabel *lbDiskInfo_4 = nullptr;
    QLabel *label_40 = nullptr;
    QLabel *lbMemTotal = nullptr;
    QLabel *label_43 = nullptr;
    QLabel *lbMemUse = nullptr;
    QLabel *label_46 = nullptr;
    QLabel *lbCpuUse = nullptr;
    QLabel *label_53 = nullptr;
    QLabel *lbSN = nullptr;
    QLabel *label_32 = nullptr;
    QLabel *lbLubo = nullptr;
    QLabel *label_30 = nullptr;
    QPushButton *pbDeviceModel = nullptr;
    QPushButton *pbEditCustom = nullptr;
    QLabel *label_34 = nullptr;
    // Temperatures: board sensors 1 to 4, CPU, battery.
    std::array<QLabel *, 6> tempNames{};
    std::array<QLabel *, 6> tempValues{}; // lbT1..lbT4, lbTCpu, lbTBattery
    QLabel *label_37 = nullptr;
    // Versions: software, hardware, system, audio, MCU, AP.
    std::array<QLabel *, 6> versionNames{};
    std::array<QLabel *, 6> versionValues{};

    void setupUi(QWidget *form);
};
