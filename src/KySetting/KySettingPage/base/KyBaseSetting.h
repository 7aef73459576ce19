#pragma once

#include "base/KyBaseSettingForm.h"

#include <QJsonObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QWidget>
#include <functional>
#include <memory>

class KyPageZoneWidget;
class QTimer;

// The basic settings form: language, font scrolling, recycle-bin age, time zone, date and
// time, and the appliance's load, disk, identity, versions and temperatures. It also carries
// the program's device clock: every "datetime" "update" reaches it, shown or not.
class KyBaseSetting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int customHoldMs = 5000;
    static constexpr int syncTimeoutMs = 30000;
    static constexpr int clockIntervalMs = 1000;
    // Lets the language command leave before the program is replaced.
    static constexpr int restartDelayMs = 300;

    explicit KyBaseSetting(QWidget *parent = nullptr);
    ~KyBaseSetting() override;

    void updateAutoTrash();
    void parseDatetime(const QJsonObject &message);
    void parseZoneInfo(const QJsonObject &message);
    void setCustomTimerEnable(bool enable);
    // The customisation page's new texts.
    void setDeviceTexts(const QString &model, const QString &lubo);

    const KyBaseSettingForm &form() const { return ui; }
    KyPageZoneWidget *zoneWidget() const { return m_zoneWidget.get(); }
    const QJsonObject &zoneData() const { return m_zoneData; }
    bool isSyncing() const;
    QWidget *diskChart() const { return ui.wdDiskInfo; }
    // Starts the successor; replaced in tests, where the program must stay.
    static std::function<bool()> &restarter();
    // The successor's environment: this one without the scale, which it computes itself.
    static QProcessEnvironment successorEnvironment();
    // The epoch of a picked date and time, read as the appliance's wall time.
    static qint64 pickedEpoch(const QDateTime &picked);

protected:
    bool event(QEvent *event) override;

private Q_SLOTS:
    void on_cbAutoTrash_activated(int index);
    void on_pbDeviceModel_pressed();
    void on_pbDeviceModel_released();
    void on_pbEditCustom_pressed();
    void on_pbEditCustom_released();
    void on_zoneBtn_clicked();
    void on_zoneBtn1_clicked();
    void on_btnEditDateTime_clicked();
    void on_pbSyncTime_clicked();
    void onUpdateTime();

private:
    void initWidgets();
    void initLanguageList();
    void initConnections();
    void onLanguageChanged(int index);
    void restoreLanguage();
    void slotFontScrollingChanged();
    void showCustomSetting();
    void onCpuLoad(int value);
    void onMemLoad(int total, int use);
    void onDiskUse(int totalGB, int useGB, int trashGB);
    void onDeviceInfo(const QJsonObject &device);
    void onDeviceType(int type);
    void onTemperatures(const QJsonObject &sysinfo);
    void openZonePicker();
    void onZoneChosen(const QString &zone);
    void onDateTimePicked(const QDateTime &picked);
    void endSync();

    KyBaseSettingForm ui;
    QTimer *m_customTimer = nullptr;
    QTimer *m_clockTimer = nullptr;
    QTimer *m_syncTimer = nullptr;
    std::unique_ptr<KyPageZoneWidget> m_zoneWidget; // top-level popup, no parent
    QJsonObject m_zoneData;
};
