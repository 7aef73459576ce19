#pragma once

#include <QJsonObject>
#include <QMap>
#include <QWidget>

class NetworkCoordinateaxisWidget;
class QLabel;

// Network stability: three ping series of 50 probes run at once, drawn as delay curves with
// their running loss rate.
class NetworkStabilizeWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int seriesLength = 50;

    explicit NetworkStabilizeWidget(QWidget *parent = nullptr);

    void startCheck();
    void stopCheck();
    void resetResult();
    void setPingInfo(const QJsonObject &record);
    void setCacheInfo(const QJsonObject &record);
    void setStopInfo(const QJsonObject &record);

    QLabel *lossLabel(int pingType) const { return m_loss.value(pingType); }
    NetworkCoordinateaxisWidget *chart() const { return m_chart; }

Q_SIGNALS:
    void sigStartPingPrivateServer(int type);
    void sigStartPingPublicServer(int type);
    void sigStartPingCoreServer(int type);
    void sigStopPingPrivate();
    void sigStopPingPublic();
    void sigStopPingCore();
    void sigFinished(int status);

private:
    // Returns the probes counted so far, or 0 when the record is not of a series.
    int apply(const QJsonObject &record);
    void emitStop(int pingType);

    QMap<int, int> m_lost;
    QMap<int, QLabel *> m_loss;
    NetworkCoordinateaxisWidget *m_chart = nullptr;
};
