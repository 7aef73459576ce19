#pragma once

#include "controls/KyPageBase.h"
#include "link/KyController.h"
#include "shell/KyPageSettingForm.h"

#include <QHash>
#include <QJsonObject>

class QButtonGroup;
class QPushButton;

// The settings page: a simple column (Basic, Live/Rec, the PIN pad) and, behind the PIN, an
// advanced column; one stack on the right holds every form. A tab click lets its form
// refresh itself from the appliance, then shows it.
class KyPageSetting : public KyPageBase
{
    Q_OBJECT
public:
    enum AdvancedPage {
        AP_Network,
        AP_Audio,
        AP_Video,
        AP_SourceLoop,
        AP_Live,
        AP_Activity,
        AP_Other,
        AP_Sys,
        AP_Bind,
    };
    Q_ENUM(AdvancedPage)

    explicit KyPageSetting(QWidget *parent = nullptr);
    ~KyPageSetting() override;

    void resetData(bool sync) override;
    void switchToAdvancePage(KyPageSetting::AdvancedPage page);

    // State, for the tests and the journey driver.
    const KyPageSettingForm &form() const { return ui; }
    bool isAdvancedShown() const;
    AdvancedPage currentAdvancedPage() const { return m_currentAdvancedPage; }
    QWidget *formPage(KySettingTab::Page page) const;
    QPushButton *advancedButton(AdvancedPage page) const { return m_advancedButtons.value(page); }

protected:
    void showEvent(QShowEvent *event) override;
    void reservedRightChanged() override;

public Q_SLOTS:
    void slotMqttStateChanged(bool connected);
    void slotMqttDataRecv(KyController::MqttTarget target, const QJsonObject &message);

private Q_SLOTS:
    void on_pbBack_clicked();

private:
    void initUI();
    void initConnect();
    void onCorrectPassword();
    void onParamChanged(int page, int param);
    void onNetworkConfig(const QString &cmd, const QJsonObject &message);
    void refresh(KySettingTab::Page page);
    void stopDetect();
    // Leaving an appliance: the next one shows nothing of this one's advanced column.
    void onChangeMqtt();

    KyPageSettingForm ui;
    QButtonGroup *m_simpleGroup = nullptr;
    QButtonGroup *m_advancedGroup = nullptr;
    QHash<AdvancedPage, QPushButton *> m_advancedButtons;
    AdvancedPage m_currentAdvancedPage = AP_Network;
    bool m_styled = false;
};
