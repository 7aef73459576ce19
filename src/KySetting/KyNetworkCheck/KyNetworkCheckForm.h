#pragma once

#include <QCoreApplication>

class KyNetworkCheckButton;
class KyNetworkCheckCard;
class KyNetworkDetailInfoWidget;
class KyNetworkSpeedCurve;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;

// The network-check page: title bar, the round button with the traffic tiles on the left,
// the column of check panels on the right.
struct KyNetworkCheckForm
{
    Q_DECLARE_TR_FUNCTIONS(KyNetworkCheck)
public:
    QWidget *widgetTop = nullptr;
    QPushButton *btnBack = nullptr;
    KyNetworkCheckButton *checkWidget = nullptr;
    QToolButton *reCheckingBtn = nullptr;
    QLabel *label = nullptr;   // download caption
    QLabel *label_4 = nullptr; // upload caption
    KyNetworkSpeedCurve *widgetSpeedDown = nullptr;
    KyNetworkSpeedCurve *widgetSpeedUp = nullptr;
    QLabel *label_3 = nullptr; // download value
    QLabel *label_2 = nullptr; // download unit
    QLabel *label_5 = nullptr; // upload value
    QLabel *label_6 = nullptr; // upload unit
    QScrollArea *scrollArea = nullptr;
    KyNetworkDetailInfoWidget *serverConnectWidget = nullptr;
    KyNetworkDetailInfoWidget *networkStabilizeWidget = nullptr;
    KyNetworkDetailInfoWidget *upSpeedWidget = nullptr;
    KyNetworkDetailInfoWidget *downSpeedWidget = nullptr;
    KyNetworkDetailInfoWidget *networkTrackWidget = nullptr;
    KyNetworkCheckCard *networkCardWidget = nullptr;
    KyNetworkDetailInfoWidget *channelWidget = nullptr;

    void setupUi(QWidget *page);
};
