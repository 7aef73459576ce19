#pragma once

#include <QWidget>

class KyRemoteRollingUI;
class QPushButton;

// A popup with an hour wheel and a minute wheel. Any closing reports signalCancel, so a
// Confirm gives signalCancel and then signalSubmit.
class KyCourseRollingUI : public QWidget
{
    Q_OBJECT
public:
    explicit KyCourseRollingUI(QWidget *parent = nullptr);

    void setHour(int hour);
    void setMinute(int minute);
    KyRemoteRollingUI *hourWheel() const { return m_hour; }
    KyRemoteRollingUI *minuteWheel() const { return m_minute; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *submitButton() const { return m_submit; }

Q_SIGNALS:
    void signalCancel();
    void signalSubmit(int hour, int minute);

public Q_SLOTS:
    void slotCancelClicked();
    void slotSubmitClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    KyRemoteRollingUI *m_hour = nullptr;
    KyRemoteRollingUI *m_minute = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_submit = nullptr;
};
