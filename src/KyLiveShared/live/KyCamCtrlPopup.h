#pragma once

#include "core/KyCoreIPCDef.h"

#include <QWidget>
#include <memory>

class QButtonGroup;
class QTimer;
struct KyCamCtrlPopupForm;

// The camera's remote control: its on-screen menu keys, scene mode and wired-network
// preference. Keys and scene modes leave as signals; the wired switch is sent from here.
class KyCamCtrlPopup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int wiredHoldMs = 50000; // the camera needs this long to apply the switch

    explicit KyCamCtrlPopup(QWidget *parent = nullptr);
    ~KyCamCtrlPopup() override;

    void setBackVisible(const bool &visible);
    void setSourceType(const KyCoreIPCDef::SourceType &type);
    KyCoreIPCDef::SourceType sourceType() const { return m_source; }

Q_SIGNALS:
    void idClicked(int id);
    void sigCameraCtrl(int key);
    void sigGoBack();

public Q_SLOTS:
    void on_rollBackBtn_clicked();
    void on_rollBackBtn1_clicked();
    void on_ctrlMenuBtn_clicked();
    void on_ctrlRollBackBtn_clicked();
    void on_autoNetRadioButton_clicked(bool checked);
    void on_pbMode1_clicked(bool checked);
    void on_pbMode2_clicked(bool checked);
    void on_pbMode3_clicked(bool checked);
    void on_pbMode4_clicked(bool checked);
    void sltSourceInfoUpdate(KyCoreIPCDef::SourceType st, KyCoreIPCDef::SourceDeviceInfo info);

private:
    void showSceneMode(int mode);
    void modeClicked(int id, bool checked);

    std::unique_ptr<KyCamCtrlPopupForm> ui;
    KyCoreIPCDef::SourceType m_source = KyCoreIPCDef::Src_None;
    QButtonGroup *m_group;
    QTimer *m_wiredTimer = nullptr;
    bool m_wiredPending = false;
};
