#pragma once

#include <QCoreApplication>

class KyAIChartView;
class KyBatteryTipButton;
class KyCpuTipButton;
class KyDVDDiskTipButton;
class KyDateTimeTipButton;
class KyDiskUseTipButton;
class KyLoginButton;
class KyNetworkTipButton;
class KyPageButton;
class KyRefreshButton;
class KyUDiskTipButton;
class KyZkTitleButtonWidget;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

struct KyPageMainForm
{
    Q_DECLARE_TR_FUNCTIONS(KyPageMain)

public:
    QWidget *wdBack = nullptr;
    QWidget *widget_2 = nullptr;
    QLabel *lbLogo = nullptr;
    QLabel *zizovedurVersionLabel = nullptr;
    KyDateTimeTipButton *btnDateTime = nullptr;
    KyUDiskTipButton *pbUDisk = nullptr;
    KyDVDDiskTipButton *pbDVD = nullptr;
    KyCpuTipButton *pbCpu = nullptr;
    KyDiskUseTipButton *pbDiskInfo = nullptr;
    KyBatteryTipButton *pbBattery = nullptr;
    KyNetworkTipButton *pbSim = nullptr;
    KyNetworkTipButton *pbWifi = nullptr;
    KyNetworkTipButton *pbEth = nullptr;
    QPushButton *pbSetting = nullptr;
    KyLoginButton *pbLogin = nullptr;
    KyZkTitleButtonWidget *zkButtonWidget = nullptr;
    QWidget *wdAI = nullptr;
    QWidget *wdClass = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *lbName = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *pageData = nullptr;
    QWidget *pageTip = nullptr;
    QLabel *lbTip = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *lbPersonCount = nullptr;
    QLabel *lbHandRaiseIcon = nullptr;
    QLabel *lbHandRaise = nullptr;
    QLabel *lbStandIcon = nullptr;
    QLabel *lbStand = nullptr;
    KyAIChartView *wdAIView = nullptr;
    QWidget *wdList = nullptr;
    QPushButton *pbYJ = nullptr;
    QWidget *wdYU = nullptr;
    QPushButton *pbYU = nullptr;
    QLabel *lbCount = nullptr;
    KyRefreshButton *pbRefresh = nullptr;
    QWidget *wdInfoView = nullptr;
    QWidget *widget = nullptr;
    QWidget *widget_3 = nullptr;
    KyPageButton *pbLive = nullptr;
    KyPageButton *pbVK = nullptr;
    KyPageButton *pbActivity = nullptr;
    KyPageButton *pbFile = nullptr;

    void setupUi(QWidget *page);
};
