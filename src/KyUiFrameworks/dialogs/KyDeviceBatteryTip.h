#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

// Low-battery warnings over the main window: a notice below 20 %, and below 10 % a
// 120-second countdown that ends in a shutdown request.
class KyDeviceBatteryTip : public QWidget
{
    Q_OBJECT
public:
    enum Presentation { Hidden, LowNotice, CriticalNotice, CornerCountdown };
    static constexpr int CountdownSeconds = 120;

    explicit KyDeviceBatteryTip(QWidget *parent = nullptr, bool lightStyle = false);
    ~KyDeviceBatteryTip() override;

    void init();
    void setBatteryState(const int &level, bool charging);
    Presentation presentation() const;
    int secondsLeft() const { return m_seconds; }
    bool isCounting() const;
    // One countdown second; shortened only where the whole countdown must be watched.
    void setSecondIntervalMs(int ms);

Q_SIGNALS:
    void sgnlShutdown();

private:
    void buildForm();
    void showLowNotice(bool force);
    void showCriticalNotice();
    void showCornerCountdown();
    void startCountdown();
    void stopCountdown();
    void writeSeconds();
    void applyStyles();
    void onOk();

    QWidget *backWidget = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QLabel *text_20 = nullptr;
    QLabel *text_5_1 = nullptr;
    QLabel *text_5_2 = nullptr;
    QLabel *text_5_3 = nullptr;
    QPushButton *pushButton = nullptr;
    QWidget *m_corner = nullptr;
    QLabel *m_cornerSeconds = nullptr;
    QList<QLabel *> m_cornerTexts;
    QTimer *m_timer = nullptr;
    bool m_light;
    int m_seconds = CountdownSeconds;
    int m_level = -1;
    bool m_charging = false;
    bool m_lowArmed = true;
    bool m_criticalArmed = true;
};
