#pragma once

#include "core/KyCoreIPCDef.h"
#include "link/KyDeviceType.h"

#include <QJsonObject>
#include <QWidget>
#include <memory>

struct KySysSettingForm;
class QTimer;

// The system tab: disk format, online and local update, log and configuration export and
// import, factory reset, the appliance screen's auto screen-off and the power options. Every
// action goes through the controller or the settings data layer.
class KySysSetting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int updateCheckTimeoutMs = 16000;

    explicit KySysSetting(QWidget *parent = nullptr);
    ~KySysSetting() override;

    void initData();

    // The low 16 bits of a format error; a code of 0 or less counts as 0.
    static int diskErrorCode(int code);
    // The proposed export files in `folder` at `time` (yyyyMMddhhmmss).
    static QString logExportPath(const QString &folder, const QString &time);
    static QString configExportPath(const QString &folder, const QString &time, const QString &model);
    // The model as it may stand in a file name: no folder separators.
    static QString fileSafeModel(const QString &model);

private Q_SLOTS:
    void on_formatBtn_clicked();
    void on_pbLocalUpdate_clicked();
    void on_pbOnlineUpdate_clicked();
    void on_pbStartOnPower_clicked(bool checked);
    void on_pbWOL_clicked(bool checked);
    void on_cbAutoOffScreen_activated(int index);
    void on_pbRestoreDefault_clicked();
    void on_pbUSBCopy_clicked(bool checked);
    void on_pbExportLog_clicked();
    void on_pbExportConf_clicked();
    void on_pbImportConf_clicked();

private:
    void initConnect();
    void initUpdateTimer();
    void initAutoOffScreenList();
    void onDeviceTypeChanged(DeviceType type);
    void onCheckUpdateResult(const QJsonObject &json);
    void onDiskStateChanged(KyCoreIPCDef::DiskState state, int errorCode);
    void onUpdateCheckTimeout();
    void resetUpdateButtons();

    std::unique_ptr<KySysSettingForm> ui;
    QTimer *m_updateTimer = nullptr;
};
