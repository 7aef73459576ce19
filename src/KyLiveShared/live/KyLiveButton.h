#pragma once

#include "live/KyLiveTypes.h"

#include <QJsonObject>
#include <QPushButton>
#include <QTimer>

// The live button: shows the state its page sets, times out a creation that gets no answer,
// and counts the broadcast's elapsed time on the appliance's clock.
class KyLiveButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int liveStatus READ liveStatus)
    Q_PROPERTY(QString elapsedText READ elapsedText)
public:
    static constexpr int defaultWaitSec = 6;

    explicit KyLiveButton(QWidget *parent = nullptr);

    void setLiveStatus(const LiveStatus &status, const QJsonObject &data = {});
    void setStartTime(const qint64 &secsSinceEpoch);
    LiveStatus liveStatus() const { return m_status; }
    QString elapsedText() const { return m_text; }

Q_SIGNALS:
    void sigClicked(LiveStatus status);
    void sigCreateLiveError();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();

    LiveStatus m_status = Live_Idle;
    qint64 m_elapsed = 0;
    QString m_text;
    QTimer m_clock;
    // One wait timer, restarted by every wait, so an earlier wait never ends a later one.
    QTimer m_wait;
    qint64 m_start = 0;
};
