#include "KySafePath.h"
#include "link/KyControllerPrivate.h"
#include "link/KyControllerUi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPixmap>

void KyController::setUi(KyControllerUi *ui)
{
    d->overlay.ui = ui;
}

KyControllerUi *KyController::ui() const
{
    return d->overlay.ui;
}

void KyController::setMainWidget(QWidget *widget)
{
    d->overlay.mainWidget = widget;
}

QWidget *KyController::mainWidget() const
{
    return d->overlay.mainWidget;
}

void KyController::showToast(const QString &text, bool error)
{
    if (text.isEmpty())
        return;
    qDebug() << "KyController::showToast" << text << error;
    if (d->overlay.ui)
        d->overlay.ui->showToast(text, error, toastDurationMs);
}

void KyController::closeToast()
{
    if (d->overlay.ui)
        d->overlay.ui->closeToast();
}

void KyController::showMaskLayer(const QList<QWidget *> &widgets, QWidget *dialog, const bool &transparent)
{
    qDebug() << "KyController::showMaskLayer" << static_cast<void *>(dialog) << widgets.size();
    if (!d->overlay.ui)
        return;
    d->overlay.ui->closeMask(false);
    d->overlay.ui->showMask(widgets, dialog, transparent);
}

void KyController::closeMaskLayer(bool closeDialog)
{
    if (!d->overlay.ui || !d->overlay.ui->isMaskVisible())
        return;
    qDebug() << "KyController::closeMaskLayer";
    d->overlay.ui->closeMask(closeDialog);
}

bool KyController::isMaskLayerVisible() const
{
    return d->overlay.ui && d->overlay.ui->isMaskVisible();
}

void KyController::showMaterialDialog(const QPoint &bottomRight, QString &path, QPixmap &pixmap)
{
    if (!d->overlay.ui)
        return;
    const QString picked = d->overlay.ui->pickMaterial(bottomRight, d->tools.resourceInfo);
    if (picked.isEmpty())
        return;
    // The name comes from the appliance's list: it is read only from inside the resource folder.
    const auto file = KySafePath::inside(qApp->property("p_path_resource").toString(), picked);
    if (!file) {
        qWarning() << "KyController::showMaterialDialog: refused" << picked;
        return;
    }
    path = picked;
    pixmap.load(*file);
}

void KyController::ensureWifiWidget()
{
    if (d->overlay.ui && !d->overlay.ui->hasWifiWidget())
        d->overlay.ui->createWifiWidget();
}

void KyController::ensureSimPopup()
{
    if (d->overlay.ui && !d->overlay.ui->hasSimPopup()) {
        d->overlay.ui->createSimPopup();
        getSimState();
    }
}

void KyController::showWifiWidget()
{
    const DeviceType type = d->device.deviceType;
    if (type != Device_Tolmera && type != Device_Morvel && type != Device_Dabrune)
        return;
    ensureWifiWidget();
    if (d->overlay.ui)
        d->overlay.ui->showWifiWidget();
}

QSize KyController::wifiWidgetSize() const
{
    return d->overlay.ui && d->overlay.ui->hasWifiWidget() ? d->overlay.ui->wifiWidgetSize() : QSize(0, 0);
}

void KyController::showSimWidget(const bool &show)
{
    if (d->overlay.ui && d->overlay.ui->hasSimPopup())
        d->overlay.ui->showSimPopup(show);
}

void KyController::showWifiConnectDialog(const QString &ssid, bool wrongPassword)
{
    if (!d->overlay.ui || d->overlay.ui->isWifiConnectDialogOpen())
        return;
    d->overlay.ui->showWifiConnectDialog(ssid, wrongPassword);
}

void KyController::wifiStateChanged(int state)
{
    emit sgnlWlanStateChanged(state);
}

void KyController::wifiConnectTo(const QString &ssid, const QString &password)
{
    sendCommand(T_Tools, "wifi", "connect", false, QJsonObject{{"ssid", ssid}, {"password", password}});
    emit sgnlWlanStateChanged(0);
}

void KyController::wifiDisconnectFrom(const QString &ssid)
{
    sendCommand(T_Tools, "wifi", "disconnect", false, QJsonObject{{"ssid", ssid}});
    emit sgnlWlanStateChanged(2);
}

void KyController::wifiEnable(bool on)
{
    sendCommand(T_Tools, "wifi", "status", false, QJsonObject{{"enable", on}});
}

void KyController::wifiRefreshList()
{
    sendCommand(T_Tools, "wifi", "refreshWifiList", false, QJsonObject{});
}

void KyController::wifiIgnore(const QString &ssid)
{
    sendCommand(T_Tools, "wifi", "ignore", false, QJsonObject{{"ssid", ssid}});
}

void KyController::simOnOff(bool on)
{
    sendCommand(T_Tools, "sim", "onoff", false, QJsonObject{{"on", on}});
}
