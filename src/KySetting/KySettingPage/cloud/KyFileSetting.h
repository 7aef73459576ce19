#pragma once

#include "link/KyController.h"

#include <QJsonObject>
#include <QWidget>
#include <memory>

struct KyFileSettingForm;

// The FTP server to which the appliance's file service uploads recordings. The file
// service's answer confirms a save; the confirmed values are then kept in the media-core
// mirror, which the next refresh shows.
class KyFileSetting : public QWidget
{
    Q_OBJECT
public:
    explicit KyFileSetting(QWidget *parent = nullptr);
    ~KyFileSetting() override;

    void initData();

private Q_SLOTS:
    void on_saveFtpBtn_clicked();
    void slotMqttDataRecv(KyController::MqttTarget target, const QJsonObject &json);

private:
    QJsonObject formParams() const;
    static QJsonObject paramsFrom(const QJsonObject &config);

    std::unique_ptr<KyFileSettingForm> ui;
    // What this page's last save sent, until the file service answers it.
    QJsonObject m_outstanding;
    bool m_saveOutstanding = false;
};
