#pragma once

#include "base/KyBaseLiveRecSettingForm.h"

#include <QJsonObject>
#include <QWidget>
#include <memory>

class QLabel;

// The simple live and record form: the media core's record-global options (length of one
// file, loop, USB) and the appliance's local live push, saved together.
class KyBaseLiveRecSetting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int customMinMinutes = 10;
    static constexpr int customMaxMinutes = 2880;
    static constexpr int customRole = Qt::UserRole + 1; // marks the custom length item

    explicit KyBaseLiveRecSetting(QWidget *parent = nullptr);
    ~KyBaseLiveRecSetting() override;

    void slotGetRecordGlobal(const QJsonObject &reply);
    void setRecFileTime(int minutes);
    // From the controller's live-mode state and local push addresses.
    void updateLocalLive();
    // Relabels the push sources with the controller's channel names.
    void updateSourceNames();

    const KyBaseLiveRecSettingForm &form() const { return ui; }
    // The two commands of a save, as they would go out.
    QJsonObject recordGlobal() const;
    QJsonArray localLiveRows() const;
    // Asks for the custom length; replaced in tests. Returns false when cancelled.
    static std::function<bool(QWidget *parent, int initial, int &value)> &customValueAsker();

private Q_SLOTS:
    void on_saveRecBtn_clicked();
    void on_pbLocalLive_clicked(bool on);
    void on_rbLiveCloudOn_clicked();
    void on_rbLiveCloudOff_clicked();
    void on_rbAutoStartOn_clicked();
    void on_durationHelpBtn_clicked();
    void on_recordHelpBtn_clicked();
    void on_recordUSBHelpBtn_clicked();
    void on_pbLocalLiveHelp_clicked();

private:
    void initForm();
    void onDurationChosen(int index);
    void showHelp(QWidget *anchor, const QString &text);

    KyBaseLiveRecSettingForm ui;
    std::unique_ptr<QWidget> m_help; // top-level popup, made on first use
    QLabel *m_helpText = nullptr;
};
