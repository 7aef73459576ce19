/*
 * The Wi-Fi list, the Wi-Fi password dialog and the SIM popup are created, placed and fed here.
 * Each is held in a QPointer, so a destroyed popup reads as absent and can be created again. State
 * setters pass values straight to an existing popup and drop them otherwise. User requests travel
 * the other way, from the popup's signals to the host's own signals. Only the password dialog uses
 * the mask, and each of its endings handled here releases it.
 */
#include "dialogs/KySimCardPopup.h"
#include "overlays/KyOverlayHost.h"
#include "theme/KyTheme.h"
#include "wifi/KyWifiConnectDialog.h"
#include "wifi/KyWifiCtrlWidget.h"

#include <QGuiApplication>
#include <QInputMethod>

KyWifiCtrlWidget *KyOverlayHost::wifiWidget() const
{
    return m_wifi;
}

KyWifiConnectDialog *KyOverlayHost::wifiConnectDialog() const
{
    return m_wifiDialog;
}

KySimCardPopup *KyOverlayHost::simPopup() const
{
    return m_sim;
}

bool KyOverlayHost::hasWifiWidget() const
{
    return m_wifi;
}

void KyOverlayHost::createWifiWidget()
{
    // Makes repeated calls harmless: the signals are connected once per widget, so a request is
    // not sent twice.
    if (m_wifi)
        return;
    // A window of its own: it closes when the user presses outside it.
    m_wifi = new KyWifiCtrlWidget;
    connect(m_wifi, &KyWifiCtrlWidget::stateChanged, this, &KyOverlayHost::wifiStateChanged);
    connect(m_wifi, &KyWifiCtrlWidget::connectTo, this, &KyOverlayHost::wifiConnectTo);
    connect(m_wifi, &KyWifiCtrlWidget::disconnectFrom, this, &KyOverlayHost::wifiDisconnectFrom);
    connect(m_wifi, &KyWifiCtrlWidget::sigWifiEnableChanged, this, &KyOverlayHost::wifiEnable);
    connect(m_wifi, &KyWifiCtrlWidget::sigRefreshWifiList, this, &KyOverlayHost::wifiRefreshList);
    connect(m_wifi, &KyWifiCtrlWidget::sigIgnoreWifi, this, &KyOverlayHost::wifiIgnore);
}

void KyOverlayHost::showWifiWidget()
{
    // The widget is created even when there is no main widget to place it against.
    createWifiWidget();
    if (!m_mainWidget)
        return;
    const double s = Theme::scale();
    const QRect main(m_mainWidget->mapToGlobal(QPoint(0, 0)), m_mainWidget->size());
    QRect r = m_wifi->geometry();
    r.moveTop(int(main.top() + 82 * s));
    // QRect::right() is left + width - 1, so a main widget 1920 wide at x = 0 has right 1919, and
    // at scale 1 the popup's right edge lands on 1907. The moves keep the popup's size.
    r.moveRight(int(main.right() - 12 * s));
    m_wifi->setGeometry(r);
    m_wifi->show();
}

QSize KyOverlayHost::wifiWidgetSize() const
{
    return m_wifi ? m_wifi->size() : QSize(0, 0);
}

void KyOverlayHost::setWifiList(const QList<WifiData> &list)
{
    // A list that arrives before the widget exists is not kept for later.
    if (m_wifi)
        m_wifi->setWifiList(list);
}

void KyOverlayHost::setWifiConnectedSsid(const QString &ssid)
{
    if (m_wifi)
        m_wifi->setConnectedSsid(ssid);
}

void KyOverlayHost::setWifiConnectingSsid(const QString &ssid)
{
    if (m_wifi)
        m_wifi->setConnectingSsid(ssid);
}

void KyOverlayHost::setWifiSignalLevel(const QString &ssid, int level)
{
    if (m_wifi)
        m_wifi->setSignalLevel(ssid, level);
}

void KyOverlayHost::setWifiEnabled(bool enabled)
{
    if (m_wifi)
        m_wifi->setWifiEnabled(enabled);
}

bool KyOverlayHost::isWifiConnectDialogOpen() const
{
    // Turns false when the dialog object is destroyed, not merely when it is hidden.
    return m_wifiDialog;
}

void KyOverlayHost::showWifiConnectDialog(const QString &ssid, bool wrongPassword)
{
    // A second request while a dialog exists leaves that dialog as it is, SSID and error state
    // included.
    if (m_wifiDialog || !m_mainWidget)
        return;
    m_wifiDialog = new KyWifiConnectDialog(m_mainWidget);
    m_wifiDialog->setSSID(ssid);
    m_wifiDialog->clearPasswd();
    m_wifiDialog->setErrVisible(wrongPassword);
    // No holes and not transparent, so the whole main widget is blocked while the dialog is up.
    showMask({}, m_wifiDialog, false);
    // Any end without "connect" is a cancel (Escape included), so the mask never stays alone.
    connect(m_wifiDialog, &KyWifiConnectDialog::sigCancel, this, [this] {
        closeMask(false);
        // An empty SSID takes back the "connecting" mark in the list.
        if (m_wifi)
            m_wifi->setConnectingSsid(QString());
    });
    connect(m_wifiDialog, &KyWifiConnectDialog::sigConnect, this, [this](const QString &id, const QString &pwd) {
        closeMask(false);
        // Both branches reach the host's wifiConnectTo: createWifiWidget() connected the widget's
        // connectTo signal to it. Emitting both would send the request twice.
        if (m_wifi)
            Q_EMIT m_wifi->connectTo(id, pwd);
        else
            Q_EMIT wifiConnectTo(id, pwd);
    });
    // The dialog is a window: place it in screen coordinates.
    const QRect main(m_mainWidget->mapToGlobal(QPoint(0, 0)), m_mainWidget->size());
    QRect r = m_wifiDialog->geometry();
    r.moveTop(main.top() + 82);
    r.moveRight(main.right() - 12);
    m_wifiDialog->setGeometry(r);
    m_wifiDialog->show();
    m_wifiDialog->raise();
    if (QInputMethod *keyboard = QGuiApplication::inputMethod())
        keyboard->show();
}

void KyOverlayHost::closeWifiConnectDialog()
{
    if (!m_wifiDialog)
        return;
    // The mask is released with false, so the dialog ends through close() below and not through
    // done(ForcedClose).
    closeMask(false);
    m_wifiDialog->close();
}

bool KyOverlayHost::hasSimPopup() const
{
    return m_sim;
}

void KyOverlayHost::createSimPopup()
{
    if (m_sim || !m_mainWidget)
        return;
    m_sim = new KySimCardPopup(m_mainWidget);
    connect(m_sim, &KySimCardPopup::sigStateChanged, this, &KyOverlayHost::simOnOff);
}

void KyOverlayHost::showSimPopup(bool show)
{
    // The popup is a child of the main widget, so it is destroyed with it and m_sim turns null.
    if (!m_sim)
        return;
    if (!show) {
        m_sim->hide();
        return;
    }
    m_sim->show();
    // The popup is a window: its place is the main widget's corner in screen coordinates.
    const QRect main(m_mainWidget->mapToGlobal(QPoint(0, 0)), m_mainWidget->size());
    QRect r = m_sim->geometry();
    r.moveTop(main.top() + 60);
    r.moveRight(main.right());
    m_sim->setGeometry(r);
}

void KyOverlayHost::setSimMobileDataEnabled(bool on)
{
    // Dropped when no popup exists, so the state has to be set again after createSimPopup().
    if (m_sim)
        m_sim->setMobileDataEnabled(on);
}
