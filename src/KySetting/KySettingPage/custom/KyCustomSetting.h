#pragma once

#include <QWidget>
#include <memory>

struct KyCustomSettingForm;

// The internal page on which an appliance is prepared: the model name and recording-system
// version it shows, the two edition switches and the fan speed. Deleted when closed.
class KyCustomSetting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int defaultFanSpeed = 80;

    explicit KyCustomSetting(QWidget *parent = nullptr);
    ~KyCustomSetting() override;

    void initData();

Q_SIGNALS:
    void sgnlTextChanged(QString model, QString lubo);

private Q_SLOTS:
    void on_pbSave_clicked();
    void on_pbDefault_clicked();
    void on_pbClose_clicked();

private:
    // What an edition box sends: the appliance's own value while the box shows what it showed
    // at filling, so that values other than 0 and 1 survive a save.
    static int editionValue(bool checked, int reported);

    std::unique_ptr<KyCustomSettingForm> ui;
    int m_reportedCustomModel = 0;
    int m_reportedThirdService = 0;
};
