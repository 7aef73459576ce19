#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

// The wired address of the appliance, with the way into the network settings.
class KyLanInfoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyLanInfoWidget(QWidget *parent = nullptr);

    void setIpAddress(const QString &ip);

Q_SIGNALS:
    void sigNetworkConfig();

private Q_SLOTS:
    void on_btnCancel_clicked();
    void on_btnConfig_clicked();

private:
    QWidget *bgWidget = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QLabel *labelIp = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnConfig = nullptr;
};
