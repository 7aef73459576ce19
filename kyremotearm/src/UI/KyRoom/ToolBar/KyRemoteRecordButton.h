#pragma once

#include "KyRemoteButtons.h"

#include <QTimer>

class QSvgRenderer;

// The room's painted record button: a three-second countdown, then pause or continue on the
// left half and stop on the right, the running time, and a saving face.
class KyRemoteRecordButton : public KyBackgroundButton
{
    Q_OBJECT
public:
    // The room's own meanings of the record states.
    enum RecordStatus : int {
        Record_Idle = 0,
        Record_StartCountdown = 1, // applied only: becomes Record_Countdown
        Record_Countdown = 2,
        Record_Recording = 3,
        Record_Paused = 4,
        Record_Resume = 5, // asked by the user; painted as recording
        Record_Reset = 6,  // applied only: becomes Record_Idle; also the stop click
        Record_Saving = 7,
    };

    explicit KyRemoteRecordButton(QWidget *parent = nullptr);
    ~KyRemoteRecordButton() override;

    void setStatus(int status);
    int status() const { return m_status; }
    void setDuration(int seconds);
    int countdown() const { return m_countdown; }
    qint64 elapsedSeconds() const { return m_elapsed; }
    QString timeText() const { return m_timeText; }
    bool isClockRunning() const { return m_clock.isActive(); }

Q_SIGNALS:
    void sigClicked(int status);
    void sigStartRecord();

public Q_SLOTS:
    void slotTimeout();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The button's text is the face's main words, for whoever reads the button.
    void refresh();

    int m_status = Record_Idle;
    int m_countdown = 3;
    qint64 m_elapsed = 0;
    QString m_timeText = QStringLiteral("00:00:00");
    QTimer m_clock;
    double m_scale = 1.0;
    QSvgRenderer *m_record = nullptr;
    QSvgRenderer *m_pause = nullptr;
    QSvgRenderer *m_continue = nullptr;
    QSvgRenderer *m_stop = nullptr;
    QSvgRenderer *m_save = nullptr;
};
