#pragma once

#include "KyNetworkCheckForm.h"
#include "controls/KyPageBase.h"
#include "link/KyController.h"

#include <QJsonObject>
#include <memory>

class ChannelListWidget;
class ChannelSettingTips;
class NetworkConnectTestWidget;
class NetworkStabilizeWidget;
class NetworkUpSpeedWidget;
class QPlainTextEdit;
class QTimer;

// The network diagnostics page: has the appliance's tools service run its checks, one at a
// time or all in a row, follows runs that another control surface started, restores the last
// run from the appliance's cache and shows the live traffic.
class KyNetworkCheck : public KyPageBase
{
    Q_OBJECT
public:
    // Panels in the order of the column, also the order of a run.
    enum Panel { ServerConnect, Stabilize, UpSpeed, DownSpeed, TraceRoute, Card, Channel, PanelCount };
    static constexpr int channelSwitchTimeoutMs = 30000;
    static constexpr int recheckDelayMs = 500;

    explicit KyNetworkCheck(QWidget *parent = nullptr);
    ~KyNetworkCheck() override;

    void resetData(bool sync) override;
    void aboutToHide() override;

    // The traffic tile's number and unit for a rate in bytes per second.
    static QPair<QString, QString> trafficText(qint64 bytesPerSecond);

    // State, for the tests and the journey driver.
    const KyNetworkCheckForm &form() const { return ui; }
    QWidget *panel(Panel p) const;
    NetworkConnectTestWidget *connectTest() const { return m_netTestWidget; }
    NetworkStabilizeWidget *stabilize() const { return m_networkStaWidget; }
    NetworkUpSpeedWidget *upSpeed() const { return m_upSpeed; }
    NetworkUpSpeedWidget *downSpeed() const { return m_downSpeed; }
    ChannelListWidget *channelList() const { return m_channelList; }
    ChannelSettingTips *channelTips() const { return m_channelTips.get(); }
    QPlainTextEdit *traceText() const { return m_traceText; }
    int checkTotal() const { return m_checkTotal; }
    int checkedNum() const { return m_checkedNum; }
    bool isAutoChecking() const { return m_isAutoChecking; }
    bool isSingleChecking() const { return m_isSingleChecking; }
    bool isStartedHere() const { return m_isStartedHere; }
    bool isConnectMirrored() const { return m_isConnectMirrored; }

public Q_SLOTS:
    void recvMqttMessage(const KyController::MqttTarget &target, const QJsonObject &json);

Q_SIGNALS:
    void backHome();
    // Every command as it goes to the appliance.
    void commandSent(QJsonObject command);

private Q_SLOTS:
    void on_btnBack_clicked();
    void on_reCheckingBtn_clicked();

protected:
    void reservedRightChanged() override;

private:
    void initUi();
    void initConnect();

    // run state (KyNetworkCheck.cpp)
    void startRun();
    void reCheck();
    void beginRunView();
    void singleCheck(Panel p);
    void startPanelCheck(Panel p);
    void onFinished(Panel p, int status);
    bool isChecking();
    bool startNextCheck();
    void updateCheckedNum();
    void moveScrollWidget();
    void resetCheckView();
    void stopAllCheck();
    void changeChannel(int rate);
    void showTraffic(qint64 bytesPerSecond, bool download);

    // panels (KyNetworkCheck.cpp)
    int checkingStatus(Panel p) const;
    void setCheckingStatus(Panel p, int value);
    void setPanelChecking(Panel p);
    void resetPanel(Panel p);
    void givePanelStatus(Panel p, int status);
    void openPanel(Panel p);
    void showTrace(const QString &text);

    // messages (KyNetworkCheckMessages.cpp)
    void recvLive(const QString &cmd, const QJsonObject &json);
    void parseCacheNetworkInfo(const QJsonObject &json);
    void onFileAnswer(bool exists);
    void onScanResult(const QJsonObject &data, bool live);
    void onSwitchResult(const QJsonObject &data);

    // commands (KyNetworkCheckCommands.cpp)
    void send(const QJsonObject &command);
    QString appId() const;
    void getAllNetworkCheckInfo();
    void startAllCheck();
    void closeAllCheck();
    void quitNetworkCheck();
    void startPingServer(int type);
    void stopPingServer();
    void startPingPrivateServer(int type);
    void startPingPublicServer(int type);
    void startPingCoreServer(int type);
    void stopPingPrivateServer();
    void stopPingPublicServer();
    void stopPingCoreServer();
    void startCheckUploadSpeed();
    void stopCheckUploadSpeed();
    void startCheckDownloadSpeed();
    void stopCheckDownloadSpeed();
    void startCheckTraceRoute();
    void stopCheckTraceRoute();
    void startCheckCard();
    void stopCheckCard();
    void startCheckChannel();
    void setChannel(int rate);
    void startGetNetFlow();
    void stopGetNetFlow();

    KyNetworkCheckForm ui;
    NetworkConnectTestWidget *m_netTestWidget = nullptr;
    NetworkStabilizeWidget *m_networkStaWidget = nullptr;
    NetworkUpSpeedWidget *m_upSpeed = nullptr;
    NetworkUpSpeedWidget *m_downSpeed = nullptr;
    ChannelListWidget *m_channelList = nullptr;
    std::unique_ptr<ChannelSettingTips> m_channelTips; // top-level, without parent
    QPlainTextEdit *m_traceText = nullptr;
    int m_checkTotal = 7;
    int m_checkedNum = 0;
    bool m_isAutoChecking = false;
    bool m_isSingleChecking = false;
    bool m_isStartedHere = false;
    bool m_isConnectMirrored = false;
    // This surface asked for a download and waits for the appliance's "fileisExist".
    bool m_awaitingFileAnswer = false;
    QTimer *m_channelTimer = nullptr;
    int m_recheckGeneration = 0; // a re-check due after the page was left is dropped
};
