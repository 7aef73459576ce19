/*
 * Holds plain pointers to the widgets of the protocol tab, grouped by page. They have no
 * initialisers and get their values in setupUi, so nothing may use them before that call.
 */
#pragma once

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

struct KyAActivitySettingForm
{
    // Provides tr() without deriving from QObject, in the context KyAActivitySetting, so the texts
    // are looked up under the same context as those of the widget class.
    Q_DECLARE_TR_FUNCTIONS(KyAActivitySetting)
public:
    void setupUi(QWidget *form);

    QWidget *wdBack;
    QLabel *label;
    QComboBox *protocolCmb;
    QStackedWidget *stackedWidget;
    QPushButton *saveBtn;

    // page 0: the cross mode's two streams
    QWidget *page;
    QLabel *label_2, *label_3, *label_4, *label_5, *label_6, *label_7, *label_8, *label_9;
    QComboBox *speakerResCmb, *listenerResCmb;
    QLineEdit *speakerBitrateLe, *listenerBitrateLe;

    // page 1: H.323
    QWidget *page_2, *widget_3;
    QLabel *label_11, *label_13, *label_12, *label_14, *label_17, *label_18, *label_15, *label_16;
    QLineEdit *HPortLe, *callRateLe, *HGatewayLe, *HUserNameLe, *HPasswordLe, *E164Le;
    QComboBox *HResCmb;
    QCheckBox *HRegisterChb, *HAutoAnswerChb;

    // page 2: SIP
    QWidget *page_3, *widget_4;
    QLabel *label_27, *label_20, *label_28, *label_19, *label_21, *label_22, *label_23, *label_24, *label_25, *label_26;
    QLineEdit *sNameLe, *SPortLe, *sBitrate, *serverLe, *SUserNameLe, *verifyNameLe, *SPasswordLe;
    // protocolCb picks the SIP transport, UDP or TCP; protocolCmb above picks the call protocol
    // itself.
    QComboBox *SResCmb, *protocolCb;
    QCheckBox *SRegisterChb, *SAutoAnswerChb;
};
