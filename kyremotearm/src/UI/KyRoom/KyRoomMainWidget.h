#pragma once

#include "Component/KyToolBar.h"
#include "Dialog/KyQrCodeDialog.h"
#include "KyLoadingWidget.h"
#include "KyMaskWidget.h"
#include "controls/KyPageBase.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

class KyOnlineUserWidget;
class KyTitleBar;
class KyVideoArea;
class QGridLayout;
class QLabel;
class QVBoxLayout;

// The layers of the room window, all in cell (0, 0) of one grid: the room's content, then the
// common mask, then the toast bar, each above the one before.
struct KyRoomMainWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(KyRoomMainWidget)

public:
    QGridLayout *mainLayout = nullptr;
    // Everything under the title bar: the video area, the online-user panel and the tool bar.
    QVBoxLayout *content = nullptr;
    KyTitleBar *titleBar = nullptr;
    KyVideoArea *videoArea = nullptr;
    KyOnlineUserWidget *onlineUserWidget = nullptr;
    KyToolBar *toolBar = nullptr;
    KyMaskWidget *commonMask = nullptr;
    QLabel *tipLabel = nullptr;

    void setupUi(QWidget *window);
};

// The one window of a remote-classroom room. The host shows the appliance's composed output in
// the rectangle this window reports, and the window is translucent there, so the participants'
// pictures show through the tiles; everywhere else it is opaque. It turns tool-bar actions into
// room commands, spreads the room data to its parts and resets them when a room is left.
// It is a page of the host's stack, so it keeps its content out of the strip that the host's
// floating control covers.
class KyRoomMainWidget : public KyPageBase
{
    Q_OBJECT
public:
    static KyRoomMainWidget *getInstance();

    void setMainWidget(QWidget *w) { m_mainWidget = w; }
    QWidget *mainWidget() const { return m_mainWidget; }
    void setRoomData(const QString &roomId, const QVariantMap &map);
    void setCurrentUserInfo(const QVariantMap &user);
    void resetRoom();
    QRect getVideoAreaRect(bool fullScreen) const;
    void setFullScreen(bool fullScreen, bool noSend);
    void startTimeoutQuitRoom();
    void showLoading(bool show, const QString &text);

    void setAiSource(bool open, const QVariantMap &names, const QVariantList &enabled, const QVariantList &checked);
    void setDirectorData(const QVariantMap &setting, const QVariantMap &source);
    void setRemoteType(int type);
    void setMicVolume(int value);
    void setSpeakerVolume(int value);

    // Read by tests and the facade.
    const KyRoomMainWidgetForm &form() const { return m_ui; }
    QString roomId() const { return m_roomId; }
    QVariantMap roomMap() const { return m_roomMap; }
    bool isFullScreenMode() const { return m_fullScreen; }
    int commonMaskCount() const { return m_commonMaskCount; }
    bool isQuitTimerActive() const { return m_quitTimer.isActive(); }
    KyLoadingWithTextDialog *loadingDialog() const { return m_loadingDialog; }
    KyMaskWidget *loadingMask() const { return m_loadingMask; }
    KyQrCodeDialog *qrCodeDialog() const { return m_qrCodeDialog; }
    // A room command: "type", "action" and "data", the compact JSON of "roomid" and `extra`.
    static QVariantMap roomCommand(
        const QString &roomId, const QString &type, const QString &action, const QVariantMap &extra = {});

public Q_SLOTS:
    void showToast(QString msg);
    void onShowToast(int code);
    void setCommonMaskWidgetVisible(bool bVisible, QList<QWidget *> clipWidgets = {});
    void setLiveResult(bool result, int state, int duration, QString err);
    void setRecordResult(bool result, int state, int duration, QString err);

Q_SIGNALS:
    void sigQuitRoom();
    void isFullScreen(bool fullscreen, QRect rect);
    void signalSetRootAutoMute(bool bMute);
    void asrEnableChanged(bool enabled);
    void directorChanged(int autoType, int videoType, bool compound);
    void liveStateChanged(QVariantMap data, int state);
    void recordStateChanged(int state);
    void AiOpenChanged(bool open);
    void AiCheckedChanged(int id, bool checked);
    void speakerVolumeChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void reservedRightChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void slotLoading(int nCode, bool bShow);
    void slotQuitRoom();
    void slotQuitRoomTimeout();
    void slotShowTooltip(QString strMsg);
    void slotToastTimeout();
    void slotToolButtonClick(Tool_Button_Type typeToolButton, bool bChecked, bool bSendData);
    void slotLayoutChecked(int nOrder, bool bSendData, bool sync);
    void slotBack();
    void slotQrCodeClicked();

private:
    KyRoomMainWidget();
    void initUI();
    void initConnect();
    void sendCommand(const QString &type, const QString &action, const QVariantMap &extra = {});
    // Tells the host and the tool bar where the video area lies now.
    void reportVideoArea();

    KyRoomMainWidgetForm m_ui;
    QWidget *m_mainWidget = nullptr;
    QString m_roomId;
    QPointer<KyLoadingWithTextDialog> m_loadingDialog;
    QPointer<KyMaskWidget> m_loadingMask;
    QTimer m_quitTimer;
    // Made on first use, over the host's window.
    QPointer<KyQrCodeDialog> m_qrCodeDialog;
    int m_commonMaskCount = 0;
    QTimer m_toastTimer;
    QVariantMap m_roomMap;
    bool m_fullScreen = false;
};
