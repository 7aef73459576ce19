#pragma once

#include <QCoreApplication>

class KyCamCtrlRockBar;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

struct KyCamCtrlPopupForm
{
    Q_DECLARE_TR_FUNCTIONS(KyCamCtrlPopup)

public:
    QWidget *wdBack = nullptr;
    QWidget *widget_2 = nullptr;
    QPushButton *rollBackBtn = nullptr;
    QPushButton *rollBackBtn1 = nullptr;
    QPushButton *ctrlRollBackBtn = nullptr;
    QStackedWidget *StackedWidget = nullptr;
    QLabel *label_4 = nullptr;
    KyCamCtrlRockBar *widget_5 = nullptr;
    QPushButton *ctrlMenuBtn = nullptr;
    QWidget *widget_4 = nullptr;
    QWidget *widget = nullptr;
    QLabel *label_2 = nullptr;
    QRadioButton *autoNetRadioButton = nullptr;
    QPushButton *pbMode1 = nullptr;
    QPushButton *pbMode2 = nullptr;
    QPushButton *pbMode3 = nullptr;
    QPushButton *pbMode4 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;

    void setupUi(QWidget *popup);
};
