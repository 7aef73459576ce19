#pragma once

#include <QJsonObject>
#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
struct KyAActivitySettingForm;

// The call protocol tab: which protocol the appliance runs (its own cross mode, H.323 or
// SIP) and the parameters of each. A change of protocol takes a reboot of the appliance.
class KyAActivitySetting : public QWidget
{
    Q_OBJECT
public:
    explicit KyAActivitySetting(QWidget *parent = nullptr);
    ~KyAActivitySetting() override;

    void initData();

    // The text of list position p as width and height: 1 is 1280x720, 2 is 640x360, any
    // other position (none selected too) 1920x1080.
    static QSize resolutionAt(int position);
    static void selectResolution(int width, int height, QComboBox *box);

    // One protocol page: the three replies it reads and the three sets it posts.
    struct Protocol;

private Q_SLOTS:
    void on_saveBtn_clicked();
    void on_HRegisterChb_stateChanged(int state);
    void on_SRegisterChb_stateChanged(int state);

private:
    void initUi();
    void renameItem0();
    void loadProtocol(const Protocol &p);
    void saveProtocol(const Protocol &p);
    // The protocol the appliance runs as it is written on the wire ("KY", "H323", "SIP").
    QString savedMode() const;
    bool askReboot();
    const Protocol &h323() const;
    const Protocol &sip() const;

    std::unique_ptr<KyAActivitySettingForm> ui;
    std::unique_ptr<Protocol> m_h323;
    std::unique_ptr<Protocol> m_sip;
};
