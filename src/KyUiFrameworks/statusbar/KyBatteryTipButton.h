#pragma once

#include "statusbar/KyInstanceList.h"

#include <QPushButton>

// Battery level, fault and charging, the same in every title bar.
class KyBatteryTipButton : public QPushButton, public KyInstanceList<KyBatteryTipButton>
{
    Q_OBJECT
public:
    explicit KyBatteryTipButton(QWidget *parent = nullptr);

    static void setBatteryLevel(const int &level);
    static void setAdapterConnected(const bool &connected);
    static int level();
    static bool isFault();
    static bool isAdapterConnected();
    // The picture and bar colour the buttons paint now.
    static QString iconName();
    static QString barColor();

protected:
    void paintEvent(QPaintEvent *event) override;
};
