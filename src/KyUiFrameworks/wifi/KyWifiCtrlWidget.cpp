#include "wifi/KyWifiCtrlWidget.h"

#include "controls/KyRefreshButton.h"
#include "dialogs/KyPageBlockDialog.h"
#include "overlays/KyOverlayHost.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "wifi/KyWifiList.h"

#include <QLabel>

KyWifiCtrlWidget::KyWifiCtrlWidget(QWidget *parent)
    : QWidget(parent), m_list(new KyWifiListView), m_refresh(new KyRefreshButton)
{
    using namespace Layout;
    qRegisterMetaType<WifiData>("WifiData");
    setObjectName(QStringLiteral("KyWifiCtrlWidget"));
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(462, 550);
    m_refresh->setObjectName(QStringLiteral("refreshBtn"));
    m_refresh->setFocusPolicy(Qt::NoFocus);
    QWidget *back = nullptr, *top = nullptr;
    QLabel *title = nullptr;
    Column{Layout::widget(back, "wifiBackWidget", Theme::PopupPanel,
               Column{Margins{1},
                   fixedHeight(Layout::widget(top, "wdTop", Theme::PopupHeader,
                                   Row{Margins{20, 0, 20, 0}, Spacing{10},
                                       Layout::label(title, "wifiTitle", Theme::Body, QStringLiteral("WIFI")),
                                       Stretch{}, fixed(m_refresh, 50, 30),
                                       fixed(button(m_switch, "wifiSwitch", {}, Theme::None), 50, 30)}),
                       60),
                   Stretched{m_list, 1}})}
        .attachTo(this);
    m_switch->setCheckable(true);
    m_switch->setChecked(true);
    m_switch->setStyleSheet(QStringLiteral("QPushButton{image: url(:/KyUiFrameworks/icons/check-off.svg);border:none;}"
                                           "QPushButton:checked{image: url(:/KyUiFrameworks/icons/check-on.svg);}"));

    connect(m_list, &KyWifiListView::connectTo, this, [this](const QString &ssid) {
        m_list->setConnectingSsid(ssid);
        Q_EMIT connectTo(ssid, QString());
    });
    connect(m_list, &KyWifiListView::disconnectFrom, this, [this](const QString &ssid) {
        Q_EMIT disconnectFrom(ssid);
        if (ssid == m_list->connectingSsid())
            m_list->setConnectingSsid(QString());
    });
    connect(m_list, &KyWifiListView::sigIgnoreWifi, this, &KyWifiCtrlWidget::confirmIgnore);
    connect(m_switch, &QPushButton::clicked, this, [this](bool checked) {
        m_list->setModelEnable(checked);
        m_refresh->stopAnimation();
        m_refresh->setVisible(checked);
        Q_EMIT stateChanged(2);
        Q_EMIT sigWifiEnableChanged(checked);
    });
    connect(m_refresh, &KyRefreshButton::sigRefresh, this, [this] { Q_EMIT sigRefreshWifiList(); });
    KyScaling::apply(this);
}

void KyWifiCtrlWidget::setWifiList(const QList<WifiData> &list)
{
    m_list->setWifiList(list);
    m_refresh->stopAnimation();
}

void KyWifiCtrlWidget::setConnectedSsid(const QString &ssid)
{
    m_list->setConnectedSsid(ssid);
    reportState();
}

void KyWifiCtrlWidget::setConnectingSsid(const QString &ssid)
{
    m_list->setConnectingSsid(ssid);
    reportState();
}

void KyWifiCtrlWidget::setSignalLevel(const QString &ssid, const int &level)
{
    m_list->setSignalLevel(ssid, level);
}

void KyWifiCtrlWidget::setWifiEnabled(const bool &on)
{
    m_list->setModelEnable(on);
    m_refresh->setVisible(on);
    m_switch->setChecked(on);
    if (on)
        m_refresh->click();
}

void KyWifiCtrlWidget::reportState()
{
    if (!m_list->connectedSsid().isEmpty())
        Q_EMIT stateChanged(1);
    else if (!m_list->connectingSsid().isEmpty())
        Q_EMIT stateChanged(0);
    else
        Q_EMIT stateChanged(2);
}

void KyWifiCtrlWidget::confirmIgnore(const QString &ssid)
{
    KyOverlayHost *host = KyOverlayHost::instance();
    KyPageBlockDialog dialog(host && host->mainWidget() ? host->mainWidget() : this);
    dialog.setText(QObject::tr("Are you sure you want to ignore this network?"),
        QObject::tr("if you ignore this network and connect again, you need to fill in the wifi password."));
    dialog.setButtonText(QObject::tr("cancel"), QObject::tr("OK"));
    if (!KyMasked::confirmed(&dialog))
        return;
    Q_EMIT sigIgnoreWifi(ssid);
    if (ssid == m_list->connectedSsid()) {
        m_list->setConnectingSsid(QString());
        m_list->setConnectedSsid(QString());
    }
}
