#pragma once

#include "statusbar/KyInstanceList.h"

#include <QPushButton>

// Wired, Wi-Fi or mobile network state; the state is shared, each button has its mode.
class KyNetworkTipButton : public QPushButton, public KyInstanceList<KyNetworkTipButton>
{
    Q_OBJECT
public:
    enum Mode { Wifi = 0, Wired = 1, Mobile = 2, Automatic = 3 };

    explicit KyNetworkTipButton(QWidget *parent = nullptr);

    void setMode(const int &mode);
    int mode() const { return m_mode; }
    // What this button draws now: 0 Wi-Fi, 1 wired, 2 mobile, -1 nothing.
    int drawing() const;

    static void setWifiState(const int &state);
    static void setWifiSignal(const int &signal);
    static void setEthConnected(const bool &connected);
    static void setSimState(const int &state);
    static void setSimLevel(const int &level);
    static int wifiState();
    static bool isSpinning();
    // The Wi-Fi picture for a state and signal, empty when none is drawn.
    static QString wifiIcon(int state, int signal);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintWired(QPainter &painter);
    void paintWifi(QPainter &painter);
    void paintMobile(QPainter &painter);

    int m_mode = Wifi;
};
