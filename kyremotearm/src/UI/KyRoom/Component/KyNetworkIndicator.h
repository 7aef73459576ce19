#pragma once

#include "KyPopupWidget.h"

#include <QPushButton>

class QLabel;

// The title bar's network button: an icon by packet loss and the word "Network".
class KyNetworkSignalBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit KyNetworkSignalBtn(QWidget *parent = nullptr);
    void setLevel(int lost, int rtt);
    // The icon for a packet loss in percent.
    static QString iconForLoss(int lost);
    QString iconPath() const { return m_iconPath; }
    QLabel *textLabel() const { return m_text; }

private:
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QString m_iconPath;
};

// Packet loss and latency under the network button.
class KyNetworkPopWidget : public KyPopupWidget
{
    Q_OBJECT
public:
    explicit KyNetworkPopWidget(QWidget *parent = nullptr);
    void setData(int lost, int rtt);
    QString lossText() const;
    QString latencyText() const;

private:
    QLabel *m_lossCaption = nullptr;
    QLabel *m_latencyCaption = nullptr;
    QLabel *m_loss = nullptr;
    QLabel *m_latency = nullptr;
};
