#pragma once

#include "link/KyControllerUi.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

class KyController;
class KyMaskLayer;
class KySimCardPopup;
class KyToast;
class KyWifiConnectDialog;
class KyWifiCtrlWidget;
class QDialog;
class QWidget;

// The one toast and the one input-blocking mask of the program, both children of the main
// widget, and the Wi-Fi and SIM popups. The controller forwards its overlay members here
// (start-up installs the host); the popups' requests leave as this object's signals.
class KyOverlayHost : public QObject, public KyControllerUi
{
    Q_OBJECT
public:
    // The end code of a dialog that the mask closed (page switch, reconnect).
    static constexpr int ForcedClose = -100;

    explicit KyOverlayHost(QObject *parent = nullptr);
    ~KyOverlayHost() override;

    // The installed host, or null before start-up made one.
    static KyOverlayHost *instance();
    // Becomes the controller's overlays; the popups' requests go to its commands.
    void install(KyController *controller);

    void setMainWidget(QWidget *widget);
    QWidget *mainWidget() const;
    KyToast *toast() const;
    KyMaskLayer *maskLayer() const;
    QWidget *maskDialog() const;
    // The dialog registered above the mask ends only by its own answer: the closes that end a
    // page's dialogs (a page switch, the appliance coming online) leave it and its mask up.
    void holdMaskDialog();
    KyWifiCtrlWidget *wifiWidget() const;
    KyWifiConnectDialog *wifiConnectDialog() const;
    KySimCardPopup *simPopup() const;

    // The controller's time, for callers without a controller.
    void showToast(const QString &text, bool error);

    // Red for an error, green otherwise, white text.
    void showToast(const QString &text, bool error, int durationMs) override;
    void closeToast() override;
    void showMask(const QList<QWidget *> &widgets, QWidget *dialog, bool transparentForMouse) override;
    // With closeDialog, a held dialog (holdMaskDialog) stays, and so does its mask.
    void closeMask(bool closeDialog) override;
    bool isMaskVisible() const override;
    void forgetMaskDialog() override;
    // A page brought up in the main widget is raised above its siblings, the toast and the
    // mask among them: the main window puts back over it those that are on.
    void raiseOverlays();
    QString pickMaterial(const QPoint &bottomRight, const QJsonObject &resource) override;

    bool hasWifiWidget() const override;
    void createWifiWidget() override;
    void showWifiWidget() override;
    QSize wifiWidgetSize() const override;
    void setWifiList(const QList<WifiData> &list) override;
    void setWifiConnectedSsid(const QString &ssid) override;
    void setWifiConnectingSsid(const QString &ssid) override;
    void setWifiSignalLevel(const QString &ssid, int level) override;
    void setWifiEnabled(bool enabled) override;
    bool isWifiConnectDialogOpen() const override;
    void showWifiConnectDialog(const QString &ssid, bool wrongPassword) override;
    void closeWifiConnectDialog() override;

    bool hasSimPopup() const override;
    void createSimPopup() override;
    void showSimPopup(bool show) override;
    void setSimMobileDataEnabled(bool on) override;

    // Shorter names kept for the toolkit's own callers.
    void showMaskLayer(const QList<QWidget *> &widgets, QWidget *dialog, bool transparent)
    {
        showMask(widgets, dialog, transparent);
    }
    void closeMaskLayer(bool closeDialog) { closeMask(closeDialog); }
    bool isMaskLayerVisible() const { return isMaskVisible(); }

Q_SIGNALS:
    void wifiStateChanged(int state);
    void wifiConnectTo(const QString &ssid, const QString &password);
    void wifiDisconnectFrom(const QString &ssid);
    void wifiEnable(bool on);
    void wifiRefreshList();
    void wifiIgnore(const QString &ssid);
    void simOnOff(bool on);
    // The material picker deleted these pictures (local paths); start-up hands them on.
    void deleteMaterialFiles(const QStringList &files);

private:
    QPointer<QWidget> m_mainWidget;
    QPointer<KyToast> m_toast;
    QPointer<KyMaskLayer> m_maskLayer;
    QPointer<QWidget> m_maskDialog;
    bool m_maskHeld = false;
    QPointer<KyWifiCtrlWidget> m_wifi;
    QPointer<KyWifiConnectDialog> m_wifiDialog;
    QPointer<KySimCardPopup> m_sim;
};

// A dialog under the mask: shows the mask, runs the dialog, closes the mask. The result is
// the dialog's end code; KyOverlayHost::ForcedClose when the mask was closed over it.
namespace KyMasked {
// Who ends the dialog: the user, or also whatever closes the mask with its dialog; a question
// that is not the page's (the program's own update) waits for the user alone.
enum class EndedBy { Anyone, UserOnly };
int exec(QDialog *dialog, const QList<QWidget *> &open = {}, EndedBy endedBy = EndedBy::Anyone);
// True only when the user confirmed; a cancel or a forced close is a no.
bool confirmed(QDialog *dialog, const QList<QWidget *> &open = {}, EndedBy endedBy = EndedBy::Anyone);
} // namespace KyMasked
