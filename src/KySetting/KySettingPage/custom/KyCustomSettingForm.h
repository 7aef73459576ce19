#pragma once

class KyElementSlider;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Fixed texts: the page is for the people who prepare an appliance, not translated.
struct KyCustomSettingForm
{
    QWidget *wdBack = nullptr;
    QWidget *wdTitle = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *leModel = nullptr;
    QLabel *label_4 = nullptr;
    QLineEdit *leLubo = nullptr;
    QWidget *wdFan = nullptr;
    QLabel *label_13 = nullptr;
    KyElementSlider *slFanSpeed = nullptr;
    QLabel *lbFanSpeed = nullptr;
    QCheckBox *cbVovovodez = nullptr;
    QCheckBox *cbDalsen = nullptr;
    QPushButton *pbDefault = nullptr;
    QPushButton *pbClose = nullptr;
    QPushButton *pbSave = nullptr;

    void setupUi(QWidget *page);
};
