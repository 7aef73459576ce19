#pragma once

#include "link/KyDeviceType.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// The overlays the controller offers lie above it in the layers: the toolkit implements this
// and start-up installs it with KyController::setUi. Until then every overlay call does nothing.
class KyControllerUi
{
public:
    virtual ~KyControllerUi() = default;

    // The one toast; a new message replaces the one on screen. Its colours are the toolkit's.
    virtual void showToast(const QString &text, bool error, int durationMs) = 0;
    virtual void closeToast() = 0;

    // The one mask over the main window, with the given widgets left uncovered and at most one
    // widget registered above it. The implementation forgets that widget when it is destroyed.
    virtual void showMask(const QList<QWidget *> &widgets, QWidget *dialog, bool transparentForMouse) = 0;
    // Closes the mask; with closeDialog the registered widget ends: done(-100) for a QDialog,
    // close() otherwise. Does nothing while the mask is hidden.
    virtual void closeMask(bool closeDialog) = 0;
    virtual bool isMaskVisible() const = 0;
    virtual void forgetMaskDialog() = 0;

    // The material picker over the mask; returns the picked path relative to the resource
    // folder, or an empty text when nothing was picked.
    virtual QString pickMaterial(const QPoint &bottomRight, const QJsonObject &resource) = 0;

    // Wi-Fi list popup and password dialog.
    virtual bool hasWifiWidget() const = 0;
    virtual void createWifiWidget() = 0;
    virtual void showWifiWidget() = 0;
    virtual QSize wifiWidgetSize() const = 0;
    virtual void setWifiList(const QList<WifiData> &list) = 0;
    virtual void setWifiConnectedSsid(const QString &ssid) = 0;
    virtual void setWifiConnectingSsid(const QString &ssid) = 0;
    virtual void setWifiSignalLevel(const QString &ssid, int level) = 0;
    virtual void setWifiEnabled(bool enabled) = 0;
    virtual bool isWifiConnectDialogOpen() const = 0;
    virtual void showWifiConnectDialog(const QString &ssid, bool wrongPassword) = 0;
    // Closes the mask (without its widget) and the password dialog, when one is open.
    virtual void closeWifiConnectDialog() = 0;

    // SIM popup.
    virtual bool hasSimPopup() const = 0;
    virtual void createSimPopup() = 0;
    virtual void showSimPopup(bool show) = 0;
    virtual void setSimMobileDataEnabled(bool on) = 0;
};
