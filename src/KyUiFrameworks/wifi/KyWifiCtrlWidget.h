#pragma once

#include "link/KyDeviceType.h"

#include <QWidget>

class KyRefreshButton;
class KyWifiListView;
class QPushButton;

// The Wi-Fi popup: title "WIFI", refresh, on/off switch and the list of networks.
class KyWifiCtrlWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyWifiCtrlWidget(QWidget *parent = nullptr);

    void setWifiList(const QList<WifiData> &list);
    void setConnectedSsid(const QString &ssid);
    void setConnectingSsid(const QString &ssid);
    void setSignalLevel(const QString &ssid, const int &level);
    void setWifiEnabled(const bool &on);
    KyWifiListView *listView() const { return m_list; }
    QPushButton *switchButton() const { return m_switch; }
    KyRefreshButton *refreshButton() const { return m_refresh; }

Q_SIGNALS:
    void connectTo(QString ssid, QString pwd);
    void disconnectFrom(QString ssid);
    void sigWifiEnableChanged(bool on);
    void sigRefreshWifiList();
    void stateChanged(int state);
    void sigIgnoreWifi(QString ssid);

private:
    void reportState();
    void confirmIgnore(const QString &ssid);

    KyWifiListView *m_list;
    QPushButton *m_switch = nullptr;
    KyRefreshButton *m_refresh;
};
