#pragma once

#include "PageType.h"
#include "core/KyCoreIPCDef.h"

#include <QJsonObject>
#include <QPoint>
#include <QWidget>
#include <memory>

class QStackedWidget;
class KyPageBase;
class KyPageMain;
class KyGuiLib;
class KyLiveRemoteEntry;
class KyScreenLockLayer;
class KyUpdateInfoDialog;
class KyUpdateTipButton;
class KyDeviceBatteryTip;

// The one main window of a joined classroom: a 1920x1080 frameless widget holding every
// page in one stack. The device browser hosts it; all page changes go through changePage.
class KyMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyMainWidget(QWidget *parent = nullptr);
    ~KyMainWidget() override;

    void changePage(const PageType &page, const QJsonObject &data, bool sync);
    // The page stack (the controller's main widget) and the page shown for a type.
    QStackedWidget *pageStack() const;
    QWidget *page(PageType type) const;
    KyPageMain *homePage() const;
    KyGuiLib *guiLib() const;
    KyScreenLockLayer *screenLockLayer() const;
    KyUpdateInfoDialog *updateDialog() const;
    KyUpdateTipButton *updateTipButton() const;
    KyDeviceBatteryTip *batteryTip() const;
    bool isLocked() const;
    // The course platform's host and port from the application property api_host: a scheme
    // and a host give the scheme's port, a third part is the port; false for anything else.
    static bool platformServer(const QString &apiHost, QString *host, int *port);

public Q_SLOTS:
    void onBackHome();
    void showPlayerFullscreen(bool fullscreen);
    void onWifiClicked(QPoint pos);
    void onEthClicked();
    void onSimClicked();
    void onUDiskClicked();
    void onUpdateList();
    void syncDirectorSource();
    void syncDirectorSetting();
    void showWebBroswer();
    void onLoginClicked(QPoint pos);
    void showLoginDialog(QPoint globalTopLeft);
    void showRebootDialog(bool ask, bool reboot);
    void showShutdownDialog(bool ask, bool shutdown);
    void onCheckUpdateResult(const QJsonObject &json);
    void onDeviceRemoteCtrl(const QJsonObject &json);
    void showDeviceBatteryTip(int val, bool bAdapter, bool bZQ);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initPageLive();
    void initPageVK();
    void initPageFile();
    void initPageSetting();
    void attachRemote(QWidget *page);
    void buildCallPages();
    void initNetworkCheck();
    void buildAIOverlays();
    void initPageAct();
    void connectRemoteEntry(KyLiveRemoteEntry *entry);
    void connectRemoteSignals();
    void connectRemoteState();
    // The room's video area becomes the programme's place.
    void placeRoomVideo();
    void onRemoteParamChanged(PageType page, KyCoreIPCDef::Param param);
    void connectDevice();
    void connectScreenLock();
    void onLoginInfo(const QJsonObject &json);
    void checkPin(const QString &pin);
    void leaveForHome();
    void askPower(bool ask, bool act, bool reboot);
    void showProgress(bool show, const QString &text);
    void onBatteryInfo(const QString &channelName, int channel, bool valid, int val, bool adapter);

    struct Private;
    std::unique_ptr<Private> d;
};
