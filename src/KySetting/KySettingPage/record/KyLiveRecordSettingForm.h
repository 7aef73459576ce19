/*
 * Holds the pointers to the controls of the encoder form, grouped by card, so that the page class
 * can read and fill them. setupUi() creates the widgets and stores them here, and it must run
 * before any pointer is used.
 */
#pragma once

#include <QCoreApplication>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// Deletes nothing itself: the widgets belong to their Qt parents under the page, so destroying
// this struct only drops the pointers.
struct KyLiveRecordSettingForm
{
    // Makes tr() look texts up under the page class's name, so translations are filed there and
    // not under this struct.
    Q_DECLARE_TR_FUNCTIONS(KyLiveRecordSetting)
public:
    // card 1: composite recording
    QLabel *label_17 = nullptr;
    QPushButton *helpBtn = nullptr;
    QLabel *label_10 = nullptr;
    QComboBox *mainResCmb = nullptr;
    QLabel *label_11 = nullptr;
    QComboBox *MainFpsCmb = nullptr;
    QLabel *label_12 = nullptr;
    QComboBox *mainAvformatCmb = nullptr;
    QLabel *label_13 = nullptr;
    QSpinBox *mainBitrateSb = nullptr;
    QLabel *label_16 = nullptr;
    QLabel *label_14 = nullptr;
    QComboBox *mainEnctypeCmb = nullptr;
    QLabel *label_15 = nullptr;
    QComboBox *mainGOPCmb = nullptr;
    // card 2: resource recording
    QLabel *label = nullptr;
    QPushButton *helpBtn1 = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *resCmb = nullptr;
    QLabel *label_5 = nullptr;
    QComboBox *fpsCmb = nullptr;
    QLabel *label_7 = nullptr;
    QComboBox *avformatCmb = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *bitrateSb = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_6 = nullptr;
    QComboBox *enctypeCmb = nullptr;
    QLabel *label_8 = nullptr;
    QComboBox *GOPCmb = nullptr;
    QLabel *label_26 = nullptr;
    QPushButton *autoBtn = nullptr;
    QLabel *label_9 = nullptr;
    // card 3: live main stream
    QLabel *label_18 = nullptr;
    QLabel *label_19 = nullptr;
    QComboBox *liveResCmb = nullptr;
    QLabel *label_20 = nullptr;
    // The live cards have no frame-rate box, so turning this interval into frames takes a rate
    // from elsewhere.
    QComboBox *LiveGOPCmb = nullptr;
    QLabel *label_21 = nullptr;
    QSpinBox *liveBitrateSb = nullptr;
    QLabel *label_25 = nullptr;
    // card 4: live sub stream
    QLabel *label_29 = nullptr;
    QLabel *label_22 = nullptr;
    QComboBox *subLiveResCmb = nullptr;
    QLabel *label_23 = nullptr;
    QComboBox *subLiveGOPCmb = nullptr;
    QLabel *label_24 = nullptr;
    QSpinBox *subLiveBitrateSb = nullptr;
    QLabel *label_27 = nullptr;
    // card 5: public-network live
    QLabel *label_28 = nullptr;
    QWidget *wdPublicLive = nullptr;
    QLabel *label_61 = nullptr;
    QComboBox *cbPublicLive = nullptr;

    QPushButton *saveBtn = nullptr;

    // Meant to be called once, on a page that has no layout yet; the page must be the object that
    // declares the on_... slots.
    void setupUi(QWidget *page);
};
