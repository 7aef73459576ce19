/*
 * Declares one shared object through which the interface sends commands to the appliance and
 * learns its state. Commands return nothing: what the appliance reports comes in as JSON, goes
 * through the parse methods, and is then read with the getters or announced by a signal. Overlay
 * calls go on to an interface object that has to be installed with setUi() first. All instance
 * data sits in a private struct behind one pointer, and the section headings name the source file
 * that holds each group of methods.
 */
#pragma once

#include "PageType.h"
#include "core/KyCoreIPCDef.h"
#include "link/KyDeviceType.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

// These types appear below only as pointers, references or the target of a smart pointer, so
// declarations are enough and users of this header do not pull in the network, widget and MQTT
// headers.
class QNetworkReply;
class QNetworkRequest;
class QWidget;
class KyMqttClient;
class KyControllerUi;
// Holds the controller's data members. Adding a field there leaves the layout of KyController
// unchanged, so code that only includes this header need not be rebuilt.
struct KyControllerPrivate;

using SourceNameTable = QHash<KyCoreIPCDef::SourceType, QString>;

// The process-wide hub between the interface and the appliance: the link life cycle, every
// command to the appliance's six services, the parsers that turn notifications into state and
// signals, and the overlays that all pages share (forwarded to the installed KyControllerUi).
class KyController : public QObject
{
    Q_OBJECT
public:
    enum MqttTarget { T_ZUDudo, T_Cloud, T_File, T_Tools, T_Manager, T_Error };
    // Registers the enumerator names with Qt's meta-object system, so debug output shows T_Cloud
    // instead of 1. Renaming an enumerator changes that text too.
    Q_ENUM(MqttTarget)
    enum MqttQos { AtMostOnce, AtLeastOnce, MakeSureOnce };
    // The values run 0, 1, 2, the same numbers MQTT uses for its quality-of-service levels, so the
    // order of the enumerators must stay as it is.
    Q_ENUM(MqttQos)
    enum Export { Log_ToUsb, Log_ToHttp, Config_ToUsb, Config_ToHttp };
    // One value selects both what is exported and the way it takes, so doExport() needs no second
    // argument for the carrier.
    Q_ENUM(Export)
    enum Import { Config_FromUsb, Config_FromHttp };
    // Only the configuration has import values; the log has none, unlike in Export.
    Q_ENUM(Import)

    static constexpr int deviceInfoTimeoutMs = 1000;
    // Each byte restarts the time-out above, so an answer that drips is ended by this one;
    // the answer is a few hundred bytes, a longer one is not read.
    static constexpr int deviceInfoDeadlineMs = 3000;
    // 256 * 1024 is 262144 bytes; the type is qint64 because Qt's I/O classes count bytes in it.
    static constexpr qint64 deviceInfoMaxBytes = 256 * 1024;
    static constexpr int httpTimeoutMs = 15000;
    static constexpr int maxResourceDownloads = 7;
    static constexpr int exportMinBytes = 2048;
    static constexpr int brightnessMaxValue = 255;

    // The constructor is private, so code outside the class obtains the controller here and cannot
    // create a second one.
    static KyController *instance();
    // Defined in KyController.cpp, where KyControllerPrivate is a complete type. Defaulted in this
    // header, it would make the unique_ptr delete an incomplete type, which does not compile.
    ~KyController() override;

    // ---- link (KyControllerLink.cpp) ----
    void init();
    void setDeviceIP(const QString &ip);
    void disconnectDevice();
    void deviceOnline(bool online);
    bool isOnline() const;
    // The default level sends once without acknowledgement, so a message can be lost; pass a
    // higher level for one that has to arrive.
    void sendMqtt(const MqttTarget &target, const QJsonObject &json, const MqttQos &qos = AtMostOnce);
    static QString targetName(MqttTarget target);
    KyMqttClient *mqttClient() const;
    bool isLogin() const;

    // ---- overlays (KyControllerOverlay.cpp) ----
    void setUi(KyControllerUi *ui);
    // The interface object can be absent: slotShowMaskWidgetDestroyed() tests the stored pointer
    // before it uses it, and callers have to do the same with this result.
    KyControllerUi *ui() const;
    void setMainWidget(QWidget *widget);
    QWidget *mainWidget() const;
    void showToast(const QString &text, bool error = false);
    void closeToast();
    void showMaskLayer(const QList<QWidget *> &widgets, QWidget *dialog, const bool &transparent = false);
    // A plain closeMaskLayer() passes false, so a caller who wants the dialog closed as well has
    // to say so.
    void closeMaskLayer(bool closeDialog = false);
    bool isMaskLayerVisible() const;
    // path and pixmap are non-const references that the call can write to, so pass variables of
    // your own; a temporary does not compile here.
    void showMaterialDialog(const QPoint &bottomRight, QString &path, QPixmap &pixmap);
    void showWifiWidget();
    QSize wifiWidgetSize() const;
    void showSimWidget(const bool &show);
    void showWifiConnectDialog(const QString &ssid, bool wrongPassword);
    // Reactions to the Wi-Fi and SIM popups' signals; the toolkit connects them.
    void wifiStateChanged(int state);
    void wifiConnectTo(const QString &ssid, const QString &password);
    void wifiDisconnectFrom(const QString &ssid);
    void wifiEnable(bool on);
    void wifiRefreshList();
    void wifiIgnore(const QString &ssid);
    void simOnOff(bool on);
    static constexpr int toastDurationMs = 5000;

    // ---- plain HTTP and cloud requests (KyControllerHttp.cpp, KyControllerExport.cpp) ----
    static QNetworkReply *httpGet(const QNetworkRequest &request);
    void downloadResource();
    void doExport(const Export &type, const QString &filePath);
    void doImport(const Import &type, const QString &filePath);
    // sgnlCloudHttpReply carries an id as well, which lets a caller pick out its own answer.
    // Requests that overlap should therefore use different ids.
    void cloudHttpRequest(const QString &id, const QJsonObject &data, bool noAppId = false);
    int resourceDownloadsRunning() const;
    QStringList pendingExports() const;

    // ---- QR codes ----
    static QImage makeQRCode(const QString &text, const QSize &size, const QColor &color);

    // ---- parsers (KyControllerStatus.cpp, KyControllerManager.cpp, KyControllerTools.cpp,
    //      KyControllerSysInfo.cpp, KyControllerCloud.cpp) ----
    void parseManager(const QJsonObject &json);
    void parseManagerStatus(const QJsonObject &json);
    void parseStatusDevice(const QJsonObject &device);
    void parseManagerToast(const QJsonObject &json);
    void parseWifi(const QJsonObject &json);
    void parseSim(const QJsonObject &json);
    void parseYMAudio(const QJsonObject &json);
    void parseMCU(const QJsonObject &json);
    void parseScreen(const QJsonObject &json);
    void parseDevice(const QJsonObject &json);
    void parseCameraControl(const QJsonObject &json);
    void parseSelectSourceType(const QJsonObject &json);
    void parseFan(const QJsonObject &json);
    void parseLogo(const QJsonObject &json);
    void parseResource(const QJsonObject &json);
    void parseSysInfo(const QJsonObject &json);
    void parseCameraInfo(const QJsonObject &json);
    void parseAsr(const QJsonObject &json);
    void parseAsrZq(const QJsonObject &json);
    void parseCloud(const QJsonObject &json);
    void parseBindInfo(const QJsonObject &data);
    void parseUser(const QJsonObject &json);
    void parseLivePushToast(const QJsonObject &json);
    void setRoomInfo(const QJsonObject &room);
    bool publicLive() const;
    const QString &privateHost() const;
    const bool &privateHostEnable() const;
    static QString managerErrorText(int code);
    static QString logoPath();

    // ---- commands (KyControllerCommands.cpp) ----
    void getAIReportState();
    void getASRRole();
    void getASRType();
    void getAllDirNames();
    void getAutoTrashTime();
    void getBindInfo();
    void getCameraControl();
    void getDVDDevices();
    void getDateTime();
    void getFanState();
    void getLocalLive();
    void getLogo();
    void getMCUConfig();
    void getPrivateHost();
    void getPublicLiveArgs();
    void getResource();
    void getSchoolInfo();
    void getSimState();
    void getStatus();
    void getTenantId();
    void getThirdServiceData();
    void getTimeZone();
    void getToken();
    void getWifiList();
    void getWifiState();
    void requestNetworkConfig();
    void checkOnlineUpdateSilent();

    void cancelDeviceRemoteCtrl(const QString &cmd);
    void cancelLogin();
    void cancelUpdate();
    void changeChannelName(KyCoreIPCDef::SourceType type, const QString &name);
    void changePage(const PageType &page);
    void checkUpdate(bool online);
    void clearLocalBindInfo();
    void createLoginQRCode();
    void deleteMaterialFiles(const QStringList &files);
    void enableMCUStartOnPower(bool on);
    void enableMCUWOL(bool on);
    void login(const QString &account, const QString &passwd);
    void logout();
    // The compiler accepts the two flags in either order, so check them at each call: (true,
    // false) asks for the disk to be formatted and the binding kept, (false, true) for the
    // opposite.
    void restoreDefaultConfig(bool formatDisk, bool unbind);
    void sendPageName(const QJsonObject &data);
    void setAIReportConfig(bool enable, bool live);
    void setASREnable(bool enable);
    void setASROffline(bool offline);
    void setASRRoleEnable(bool enable);
    void setAutoTrashTime(int day);
    // Takes the same four values in the same order as sigCameraControlChanged reports them. Three
    // of them are plain ints, so a swapped pair compiles without a warning.
    void setCameraControl(const int &sensitive, const int &setIndex, const int &callIndex, const bool &alt);
    void setDeviceCustomInfo(const QJsonObject &info);
    void setDeviceLanguage(const QString &language);
    void setFanState(int value);
    void setLiveDelay(const QString &liveId, const int &duration);
    // Three separate flags surround the list: enable comes first, enableCloud and autoStart follow
    // info. The last two are neighbours and easily swapped.
    void setLocalLive(bool enable, const QJsonArray &info, bool enableCloud, bool autoStart);
    void setPrivateHost(bool enable, const QString &host);
    void setPublicHostIndex(int index);
    void setPublicLiveArg(const QString &resolution);
    // The source type comes first here, while sigSelectSourceTypeChanged passes the page first.
    void setSelectSourceType(const KyCoreIPCDef::SourceType &type, const PageType &page);
    void setTimeZone(const QString &zone);
    void startUpdate(bool online);
    void enableAiAudio(bool on);
    void enableAudioPCM(bool on);
    static void configLanguage(QObject *object, const bool &chinese, const bool &canChange);

    // ---- getters and local setters (KyControllerGetters.cpp) ----
    const QString &adminPasswd() const;
    // Hands both flags back through its parameters, in the order in which setAIReportConfig()
    // takes them.
    void aiReportConfig(bool &enable, bool &live) const;
    bool asrEnable() const;
    bool asrOffline() const;
    bool asrRoleEnable() const;
    const int &audioType() const;
    int autoTrashTime() const;
    const QJsonObject &bindInfo() const;
    const int &customModel() const;
    const QJsonObject &deviceInfo() const;
    const DeviceType &deviceType() const;
    int fanState() const;
    QJsonArray getNetworkCardInfo() const;
    const QJsonArray &gradeList() const;
    const QJsonArray &subjectList() const;
    const int &liveMode() const;
    const KyCoreIPCDef::LiveState &liveState() const;
    const KyCoreIPCDef::RecordState &recordState() const;
    bool localLiveAutoStart() const;
    const QJsonArray &localLiveInfo() const;
    bool mcuStartOnPower() const;
    bool mcuWOL() const;
    // Returns a mutable reference, so a caller can edit the stored array in place. Such an edit
    // runs no controller code and therefore emits no sgnlPublicLiveArgsChanged.
    QJsonArray &publicLiveArgs();
    bool recordDirExists(const QString &name) const;
    const QJsonObject &roomInfo() const;
    QString roomId() const;
    QString schoolName() const;
    int schoolType() const;
    const int &thirdService() const;
    // Not const, unlike most getters around it, so it cannot be called through a const controller.
    const QJsonObject &thirdServiceData(int service);
    void userInfo(QPixmap &avatar, QString &name) const;
    // The logged-in user's display name; empty while nobody is logged in.
    QString loginUserName() const;
    bool usbCopyEnable() const;
    const SourceNameTable &channelNames() const;
    // A QHash such as channelNames() has no defined iteration order; a list of pairs can keep one,
    // which matters where names are shown in a row.
    QList<QPair<KyCoreIPCDef::SourceType, QString>> channelNameList();
    SourceNameTable defaultSourceNames() const;
    const QStringList &allDirNames() const;
    const QJsonObject &resourceInfo() const;
    const QString &lanIp() const;
    const QString &lanMac() const;
    void setUsbCopyEnable(bool enable);
    void setTrSourceNames(const SourceNameTable &names);
    void setTrSourceNamesAlt(const SourceNameTable &names);
    void setNetworkCardInfo(const QJsonArray &cards);

    // ---- clock, screen-off, screen lock, brightness (KyControllerClock.cpp) ----
    QDateTime currentDateTime() const;
    // Whole seconds, not milliseconds: a value from QDateTime::toMSecsSinceEpoch() has to be
    // divided by 1000 before it is compared with this, so 90000 ms corresponds to 90.
    qint64 currentSecsSinceEpoch() const;
    void setDeviceDateTime(const qint64 &secs);
    void updateDateTime();
    static const QVector<int> &autoOffScreenTimeList();
    int autoOffScreenTime() const;
    // Takes minutes, while the clock functions here count seconds, so a setting of 10 stands for
    // 600 of their units.
    void setAutoOffScreenTime(int minutes);
    void setScreenDisplay(const bool &display, const bool &second);
    static bool isScreenOff();
    void screenLock(const bool &send);
    // Neither flag has a default, so each caller decides both whether to send and whether to force
    // the unlock.
    void screenUnlock(const bool &send, bool force);
    QString lockPasswd() const;
    void setBrightness(int value);
    int brightnessMax() const;
    static qint64 steadySeconds();

Q_SIGNALS:
    // link
    void sgnlMqttStateChanged(bool connected);
    void sgnlDeviceOnlineChanged(bool isOnline);
    void sgnlChangeMqtt();
    void sigDisconnectDevice();
    // The enum is written with its class name because moc stores parameter types as they are
    // spelled, and string-based connections and queued calls look the type up under that name.
    void sgnlMqttDataRecv(KyController::MqttTarget target, QJsonObject json);
    void sgnlDeviceMacChanged(QString ip, QString mac);
    // Start-up hands these to the layers above: the player prepares itself, the self-update
    // compares the appliance's version with ours.
    void sgnlPlayerInit();
    void sgnlCheckVersion(QJsonObject deviceInfo, QString ip);
    // clock and screen
    void sgnlDatetimeUpdate(qlonglong secsSinceEpoch);
    void sgnlScreenLockChanged(bool isLock);
    void sgnlDeviceScreenLocked(bool locked);
    void sigScreenDisplayChanged(bool display);
    void sgnlLockPasswdChanged(QString passwd);
    void sgnlPowerKeyPressed(bool shortPress);
    // device and system
    void sgnlDeviceInfoChanged(QJsonObject json);
    void sgnlDeviceTypeChanged(DeviceType type);
    void sgnlCpuLoad(int val);
    void sgnlMemLoad(int total, int use);
    void sgnlDiskUse(int totalGB, int useGB, int trashGB);
    // For the status bar's disk button: the raw report.
    void sgnlDiskInfo(bool ready, bool online, bool formating, qint64 freeBytes, qint64 totalBytes);
    // For the status bar's battery button.
    void sgnlBatteryState(int level, bool adapter);
    void sgnlTempChanged(QJsonObject json);
    void sgnlLanStateChanged(bool connected);
    void sgnlChanelBatteryInfo(QString channelName, int channel, bool valid, int val, bool bAdapter);
    void sgnlAboutToReboot();
    void sgnlAboutToShudown();
    void sgnlShowRebootDialog(bool ask, bool reboot);
    void sgnlShowShutdownDialog(bool ask, bool shutdown);
    void sgnlCheckUpdateResult(QJsonObject json);
    void sigIpChanged(QString strNewIp);
    // wireless
    void sgnlWlanStateChanged(int state);
    void sgnlWlanSignalLevel(int level);
    void sgnlSimStateChanged(int state);
    void sgnlSimSignalLevel(int level);
    void sigSimCardReady(bool ready);
    // pages and production
    void sgnlPageChanged(PageType page);
    void sgnlCurrentPageChanged(PageType page);
    void sgnlCurPageName(QString name);
    // The page comes first in this and the following production signals, so a listener that serves
    // one page can ignore events meant for another.
    void sgnlLiveInfoChanged(PageType page, QJsonObject json);
    void sgnlLiveStateChanged(PageType page, KyCoreIPCDef::LiveState state, qlonglong startTime);
    void sgnlRecordStateChanged(
        PageType page, KyCoreIPCDef::RecordState state, qlonglong startTime, qlonglong duration);
    void sgnlLiveDelayAsk(PageType page, bool show, qlonglong startTime, qlonglong duration);
    void sgnlAskExternLive(QJsonObject json);
    void sgnlPublicLiveArgsChanged();
    void sgnlDefaultRecordSourceChanged(QList<KyCoreIPCDef::SourceType> list);
    void sgnlChannelNameChanged();
    // Page first and source type second, the reverse of setSelectSourceType(). Both are enum types
    // of their own, so a swapped pair in a typed connection fails to compile.
    void sigSelectSourceTypeChanged(PageType pt, KyCoreIPCDef::SourceType tp);
    void sigCameraControlChanged(int sens, int setIndex, int callIndex, bool alt);
    void sgnlLogoChanged(QString path);
    void sgnlPlayerFullscreen(bool fullscreen);
    void sgnlShowUDiskList();
    // cloud, user, binding
    void loginStateChanged(bool login);
    void sgnlLoginInfo(QJsonObject json);
    void sgnlBindInfoChanged(QJsonObject json);
    void sgnlRoomInfoChanged(QJsonObject json);
    void sgnlDeviceRemoteCtrl(QJsonObject json);
    void sgnlCloudHttpReply(QString id, QJsonObject data);
    // speech
    void sigAiAudioData(PageType page, QJsonObject data);
    void sigAiAudioDataZQ(PageType page, QJsonObject data);
    // transfers
    void sgnlImportProgress(QString state);
    void sgnlExportProgress(QString state);

public Q_SLOTS:
    // A masked dialog can be destroyed without closeMaskLayer() being called. This slot then tells
    // the interface object to forget it, and does nothing when no such object is installed.
    void slotShowMaskWidgetDestroyed();

private:
    KyController();
    void onMqttDataRecv(const QString &from, const QJsonObject &json);
    void onLinkStateChanged(int state);
    // ip and generation describe the request and not the present link, so a late reply can be told
    // from a current one: asked in generation 4 and answered in generation 5, it belongs to an
    // earlier link.
    void onDeviceInfoReply(QNetworkReply *reply, const QString &ip, quint64 generation);
    void onSideMessage(int topic, const QJsonObject &json);
    void requestFullState();
    void resetState();
    void leaveCurrent();
    void resetClock();
    void publishTo(MqttTarget target, const QJsonObject &command);
    // The default for data is Undefined and not Null: inserting an undefined value into a
    // QJsonObject adds no key, while Null would write the key with a null value.
    void sendCommand(MqttTarget target, const char *type, const char *cmd, bool withAppId,
        const QJsonValue &data = QJsonValue::Undefined);
    QString appId() const;
    void startExportDownload(const QString &filePath, const QString &fileName);
    void checkAutoOffScreen();
    void offScreen();
    void kySleep();
    void ensureWifiWidget();
    void ensureSimPopup();

    // Sole owner of the private data, which is freed together with the controller.
    std::unique_ptr<KyControllerPrivate> d;
};
