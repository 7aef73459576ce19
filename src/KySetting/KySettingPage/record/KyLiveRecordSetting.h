#pragma once

#include <QJsonObject>
#include <QWidget>
#include <memory>

struct KyLiveRecordSettingForm;
class QComboBox;
class QLabel;

// The appliance's encoders on one form: the composite and resource recordings, the platform
// live stream's main and sub streams, and the public-network live preset; one Save sends all.
class KyLiveRecordSetting : public QWidget
{
    Q_OBJECT
public:
    // A frame rate the appliance did not report (or reported as 0) counts as this.
    static constexpr int defaultFps = 30;

    explicit KyLiveRecordSetting(QWidget *parent = nullptr);
    ~KyLiveRecordSetting() override;

    void requestSettings();
    // List position to width and height (the live and call-protocol resolution lists).
    static void resolutionFromComboBox(int &width, int &height, const QComboBox *box);
    // The interval text shown for `frames` at `fps` ("0.5", "1", "2" ...).
    static QString intervalText(int frames, int fps);
    // Seconds (the item's text) times the frame rate, to the nearest whole frame.
    static int intervalFrames(const QString &seconds, int fps);

public Q_SLOTS:
    void initPublicLive();

private Q_SLOTS:
    void slotRecordData(const QJsonObject &json);
    void on_saveBtn_clicked();
    void slotGetLive(const QJsonObject &json);
    void on_autoBtn_clicked(bool checked);
    void on_helpBtn_clicked();
    void on_helpBtn1_clicked();
    void checkRes();

private:
    void initUi();
    static QString encTypeFromComboBox(const QComboBox *box);
    static void setEncTypeToComboBox(const QString &type, QComboBox *box);
    void setRecordResolution(int width, int height);
    void setResourceControlsEnabled(bool enabled);
    bool bitratesValid() const;
    QJsonObject recordObject() const;
    void showHelp(QWidget *button, const char *background, const char *text, int height);

    std::unique_ptr<KyLiveRecordSettingForm> ui;
    QWidget *m_helpWidget = nullptr;
    QWidget *m_helpBackWidget = nullptr;
    QLabel *m_helpLabel = nullptr;
};
