#pragma once

#include "link/KyDeviceType.h"

#include <QJsonObject>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class KyAddDlg;
class KyCameraSearchDlg;
class KyManageCamerasDlg;
class KyVideoChannel;

// The video tab: the six input channels, the PoE ports, the tracking host's address (device
// type 2 only) and the HDMI output. It owns the camera manager, the add panel and discovery,
// and moves the user between them.
class KyVideoSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyVideoSettingWidget(QWidget *parent = nullptr);

    void updateChannels();
    void updateSourceNames();

    KyAddDlg *addDialog() const { return m_add; }
    KyManageCamerasDlg *manager() const { return m_manager; }
    KyCameraSearchDlg *search() const { return m_search; }
    KyVideoChannel *card(int index) const { return m_cards.at(size_t(index)); }

public Q_SLOTS:
    void on_cameraBtn_clicked();
    void slotAddDevice();
    void slotEditVideoDevice(const QJsonObject &device);
    void slotShowCameraSearch();
    void slotDeviceTypeChanged(DeviceType type);

private Q_SLOTS:
    void on_saveBtn_clicked();

private:
    void setupUi();
    void initUi();
    void present(QWidget *panel, bool closeMask);

    std::array<KyVideoChannel *, 6> m_cards{};
    std::array<QCheckBox *, 4> m_poe{};
    QLabel *m_poeTitle = nullptr;
    QWidget *m_ipWidget = nullptr;
    QLineEdit *m_url = nullptr;
    QComboBox *m_source = nullptr;
    QComboBox *m_res = nullptr;
    QPushButton *m_cameraBtn = nullptr;
    KyAddDlg *m_add = nullptr;
    KyManageCamerasDlg *m_manager = nullptr;
    KyCameraSearchDlg *m_search = nullptr;
    // The tracker field is refilled when the type changes, not on every device report.
    int m_lastType = -1;
};
