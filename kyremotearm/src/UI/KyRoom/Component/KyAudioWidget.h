#pragma once

#include <QVariantMap>
#include <QWidget>

class KyRemoteSlider;
class KyRemoteVolumeCtrl;
class QHBoxLayout;
class QPushButton;

struct KyAudioWidgetForm
{
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    KyRemoteVolumeCtrl *widgetVolume = nullptr;
    QPushButton *btnAudioInput = nullptr;
    QPushButton *btnAudioOutput = nullptr;
    void setupUi(QWidget *widget);
};

// The classroom's own microphone (with its input level) and the speaker volume, which pops
// up a slider. It sends nothing itself: the online-user panel turns its signals into
// requests, and the room's answers come back through setCurrentUserInfo.
class KyAudioWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyAudioWidget(QWidget *parent = nullptr);

    void setCurrentUserInfo(const QVariantMap &user);
    void setMicVolume(int level);
    void setSpeakerVolume(int value);
    const KyAudioWidgetForm &form() const { return ui; }
    QWidget *speakerPopup() const { return m_popup; }
    KyRemoteSlider *speakerSlider() const { return m_slider; }

Q_SIGNALS:
    void speakerVolumeChanged(int value);
    void updateUserStatus(int type, bool enabled, QString userId, QString msg);
    void updateUserStatus(int type, bool enabled, QString userId);

private:
    void ensurePopup();
    void showSpeakerPopup();
    void toggleMic();

    KyAudioWidgetForm ui;
    QWidget *m_popup = nullptr;
    KyRemoteSlider *m_slider = nullptr;
    QVariantMap m_user;
};
