#pragma once

#include "link/KyControllerUi.h"

#include <QStringList>

// Records what the controller asks of the overlays.
class FakeControllerUi : public KyControllerUi
{
public:
    struct Toast
    {
        QString text;
        bool error = false;
    };
    QList<Toast> toasts;
    bool maskVisible = false;
    int dialogsEnded = 0;
    bool wifiWidget = false;
    bool simPopup = false;
    QList<WifiData> wifiList;
    QString connectedSsid = QStringLiteral("unset");
    QString connectingSsid = QStringLiteral("unset");
    int wifiEnabled = -1;
    QStringList passwordDialogs;
    bool passwordDialogOpen = false;
    bool simShown = true;
    int simMobileData = -1;
    QString picked;

    void showToast(const QString &text, bool error, int) override { toasts.append({text, error}); }
    void closeToast() override { }
    void showMask(const QList<QWidget *> &, QWidget *, bool) override { maskVisible = true; }
    void closeMask(bool closeDialog) override
    {
        if (!maskVisible)
            return;
        maskVisible = false;
        dialogsEnded += closeDialog ? 1 : 0;
    }
    bool isMaskVisible() const override { return maskVisible; }
    void forgetMaskDialog() override { }
    QString pickMaterial(const QPoint &, const QJsonObject &) override { return picked; }
    bool hasWifiWidget() const override { return wifiWidget; }
    void createWifiWidget() override { wifiWidget = true; }
    void showWifiWidget() override { }
    QSize wifiWidgetSize() const override { return {400, 600}; }
    void setWifiList(const QList<WifiData> &list) override { wifiList = list; }
    void setWifiConnectedSsid(const QString &ssid) override { connectedSsid = ssid; }
    void setWifiConnectingSsid(const QString &ssid) override { connectingSsid = ssid; }
    void setWifiSignalLevel(const QString &, int) override { }
    void setWifiEnabled(bool enabled) override { wifiEnabled = enabled; }
    bool isWifiConnectDialogOpen() const override { return passwordDialogOpen; }
    void showWifiConnectDialog(const QString &ssid, bool wrong) override
    {
        passwordDialogOpen = true;
        passwordDialogs.append(ssid + (wrong ? QStringLiteral(":wrong") : QString()));
    }
    void closeWifiConnectDialog() override { passwordDialogOpen = false; }
    bool hasSimPopup() const override { return simPopup; }
    void createSimPopup() override { simPopup = true; }
    void showSimPopup(bool show) override { simShown = show; }
    void setSimMobileDataEnabled(bool on) override { simMobileData = on; }
};
