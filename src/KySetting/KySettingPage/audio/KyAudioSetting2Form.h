#pragma once

#include <QCoreApplication>
#include <QList>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QWidget;
class KyAudioSoundWaveWgt;
class KyElementSlider;

// One input of the wireless audio module: its source box(es) and the strip with the echo
// and amplification switches under them. The MIC1/MIC2 row has two sources and no echo switch.
struct KyAudioModuleInput
{
    QWidget *row = nullptr;
    QCheckBox *source = nullptr;
    QCheckBox *source2 = nullptr;
    QWidget *ctrl = nullptr;
    QCheckBox *echo = nullptr;
    QCheckBox *amp = nullptr;
};

struct KyAudioSetting2Form
{
    Q_DECLARE_TR_FUNCTIONS(KyAudioSetting2)
public:
    void setupUi(QWidget *page);

    QWidget *wdBack, *wdIn, *outWidget;
    QLabel *label_18, *label_20;

    // input panel
    QWidget *wdInSet, *wdInSetYM;
    QLabel *label;
    // in table order: MIC1/MIC2, LINE-IN1, LINE-IN2, 3.5MM, 6.5MM-L, 6.5MM-R, DMIC, disc mic, wireless mic
    std::array<KyAudioModuleInput, 9> moduleInputs;
    QPushButton *pbWirelessPair;
    QStackedWidget *swInSetBoard;
    QWidget *pageInTolmera, *pageInVarosek, *pageInDabrune;
    QCheckBox *cbTIn35Line, *cbTInLine, *cbTIn35;
    QWidget *wd35Denoise;
    QLabel *label_16;
    QComboBox *cb35AncLevel;
    QWidget *wdInVolume;
    QLabel *label_8, *label_14, *lbSoundInVol;
    KyElementSlider *soundInSlider;
    QWidget *wdInTest;
    QPushButton *pbTestIn;
    QLabel *label_12;
    QProgressBar *barDB;
    KyAudioSoundWaveWgt *wdWave;

    // output panel
    QWidget *wdOutSet;
    QLabel *label_2;
    QStackedWidget *swOutSetYM, *swOutSetBoard;
    QWidget *pageOutYM, *pageOutYMDabrune, *pageOutTolmera, *pageOutVarosek, *pageOutDabrune;
    QList<QCheckBox *> moduleOutputs;
    QCheckBox *cbTOut35Line, *cbTOutLine, *cbTOut35;
    QWidget *wdOutVolume;
    QLabel *label_6, *label_13, *lbSoundOutVol;
    KyElementSlider *soundOutSlider;
    QWidget *wdOutTest;
    QPushButton *pbTestOut;
    QComboBox *cbOutCheck;

    QPushButton *saveBtn;

    // The main-board boxes of the three input and three output pages, in page order.
    QList<QCheckBox *> boardInputs, boardOutputs;
};
