/*
 * Holds the pointers to the form's controls, which are null until setupUi has run. The struct owns
 * none of them: the widgets belong to their Qt parents and go with the form.
 */
#pragma once

#include <QCoreApplication>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The simple live and record form: duration, loop, USB, third-party push with its four rows,
// platform live, start at boot, Save.
struct KyBaseLiveRecSettingForm
{
    // Uses the page's class name as translation context, so both share one set of texts. The macro
    // ends in a private section, hence the public label after it.
    Q_DECLARE_TR_FUNCTIONS(KyBaseLiveRecSetting)
public:
    // Sizes the arrays below and the loops over them; setupUi also lists one object name per row.
    static constexpr int rows = 4;
    QLabel *label_60 = nullptr;
    QPushButton *durationHelpBtn = nullptr;
    QComboBox *fileTimeRecCmb = nullptr;
    QLabel *label_58 = nullptr;
    QPushButton *recordHelpBtn = nullptr;
    QPushButton *pbRecLoop = nullptr;
    QLabel *label_62 = nullptr;
    QPushButton *recordUSBHelpBtn = nullptr;
    QPushButton *pbRecUSB = nullptr;
    QLabel *label_65 = nullptr;
    QPushButton *pbLocalLiveHelp = nullptr;
    QPushButton *pbLocalLive = nullptr;
    QWidget *wdLiveCloud = nullptr;
    QLabel *label_6 = nullptr;
    QRadioButton *rbLiveCloudOn = nullptr;
    QRadioButton *rbLiveCloudOff = nullptr;
    QLabel *lbLiveCloudTip = nullptr;
    QWidget *wdAutoStart = nullptr;
    QLabel *label_7 = nullptr;
    QRadioButton *rbAutoStartOn = nullptr;
    QRadioButton *rbAutoStartOff = nullptr;
    QWidget *wdLocalLive = nullptr;
    // The switches of the single rows, unlike pbLocalLive, which turns the whole push on or off.
    std::array<QPushButton *, rows> pbLocalLiveRow{};
    std::array<QComboBox *, rows> cbLocalLive{};
    std::array<QLineEdit *, rows> leLocalLiveUrl{};
    QPushButton *saveRecBtn = nullptr;

    void setupUi(QWidget *form);
};
