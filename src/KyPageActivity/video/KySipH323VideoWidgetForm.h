#pragma once

#include <QCoreApplication>

class KySipH323VideoAreaWidget;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The in-call page: the top bar with duration and addresses, the video area, and the bottom
// bar with directing, content sharing, full screen and hang-up.
struct KySipH323VideoWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(KySipH323VideoWidget)
public:
    QWidget *bgWidget = nullptr;
    QWidget *widget_12 = nullptr;
    QPushButton *btnBack_2 = nullptr;
    QWidget *widget_13 = nullptr;
    QLabel *labelTime_3 = nullptr;
    QLabel *labelTime_2 = nullptr;
    QWidget *widget_15 = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *labelIp_2 = nullptr;
    QWidget *widget_16 = nullptr;
    QLabel *label_11 = nullptr;
    QLabel *labelIp_3 = nullptr;
    QWidget *widget_17 = nullptr;
    QVBoxLayout *fullScreenLayout = nullptr;
    KySipH323VideoAreaWidget *widgetVideo = nullptr;
    QWidget *widget_18 = nullptr;
    QPushButton *btnGuide = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *btnDoubleStream = nullptr;
    QLabel *label = nullptr;
    QPushButton *btnFullScreen = nullptr;
    QLabel *label_3 = nullptr;
    QPushButton *btnOver = nullptr;

    void setupUi(QWidget *page);
};
