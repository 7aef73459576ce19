#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

struct KyPageLiveDurationDialogForm;

// Asked when a scheduled live nears its planned end: extend it, end it by hand later, or let
// it end. Unanswered, it lets the live end when the planned end arrives.
class KyPageLiveDurationDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int manualEnd = 65535; // the user will end the live by hand
    static constexpr int defaultCountdownSec = 120;

    explicit KyPageLiveDurationDialog(QWidget *parent = nullptr);
    ~KyPageLiveDurationDialog() override;

    void setCountdown(int seconds) { m_countdown = seconds; }
    int minutes() const { return m_minutes; }
    bool isCounting() const { return m_timer.isActive(); }
    void done(int result) override;

Q_SIGNALS:
    void liveConinue(int minute);
    void liveEnd();

private:
    void tick();

    std::unique_ptr<KyPageLiveDurationDialogForm> ui;
    QTimer m_timer;
    int m_countdown = defaultCountdownSec;
    int m_minutes = 15;
};
