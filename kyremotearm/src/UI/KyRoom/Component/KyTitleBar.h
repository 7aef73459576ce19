#pragma once

#include <QTime>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

class KyBaseStyleWidget;
class KyNetworkPopWidget;
class KyNetworkSignalBtn;
class KySuperButton;
class KyZKMinCloseWidget;
class QLabel;

struct KyTitleBarForm
{
    KyBaseStyleWidget *backArea = nullptr;
    QLabel *backLabel = nullptr;
    KySuperButton *qrCodeButton = nullptr;
    KyNetworkSignalBtn *networkButton = nullptr;
    QWidget *durationBox = nullptr;
    QLabel *durationCaption = nullptr;
    QLabel *durationValue = nullptr;
    QLabel *roomIdCaption = nullptr;
    QLabel *roomIdValue = nullptr;
    QLabel *roomNameCaption = nullptr;
    QLabel *roomNameValue = nullptr;
    QWidget *lecturerBox = nullptr;
    QLabel *lecturerCaption = nullptr;
    QLabel *lecturerValue = nullptr;
    KyZKMinCloseWidget *minClose = nullptr;
    void setupUi(QWidget *titleBar);
};

// The room's top strip: back, QR code, network, the lesson's running time, room id and name,
// the lecturer or classroom, and the window buttons.
class KyTitleBar : public QWidget
{
    Q_OBJECT
public:
    // The room window is the widget that the exit question covers.
    KyTitleBar(QWidget *roomWindow, QWidget *parent);
    ~KyTitleBar() override;

    void setRoomData(const QVariantMap &map);
    void resetRoom();

    const KyTitleBarForm &form() const { return ui; }
    KyNetworkPopWidget *networkPopup() const { return m_networkPop; }
    bool isClockRunning() const { return m_durationTimer.isActive(); }

public Q_SLOTS:
    void slotDurationTimerTimeOut();
    void slotNetworkStatus(const QVariantMap &status);
    // The end question has closed: the back area takes taps again.
    void updateQuitButton();

Q_SIGNALS:
    void sigBackClick();
    void sigQrCodeClicked();

private:
    void applyDeviceCaptions();
    void showElapsed();

    KyTitleBarForm ui;
    QWidget *m_roomWindow = nullptr;
    KyNetworkPopWidget *m_networkPop = nullptr;
    qint64 m_elapsedMs = 0;
    QTime m_elapsedTime;
    QTimer m_durationTimer;
};
