#pragma once

#include <QJsonObject>
#include <QMap>
#include <QWidget>

class NetworkStatusWidget;
class QLabel;

// Server connectivity: six probes, one after another; each result asks for the next.
class NetworkConnectTestWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int probeCount = 6;
    static constexpr int nextProbeDelayMs = 100;
    static const int probeOrder[probeCount];

    explicit NetworkConnectTestWidget(QWidget *parent = nullptr);

    void startCheck();
    void stopCheck();
    void resetResult();
    void setPingInfo(const QJsonObject &record);
    void setCacheInfo(const QJsonObject &record);

    bool isRunning() const { return m_running; }
    NetworkStatusWidget *statusWidget(int pingType) const;
    QLabel *delayLabel(int pingType) const;
    QWidget *dnsRow() const { return m_dnsRow; }

Q_SIGNALS:
    void sigStartPingServer(int type);
    void sigStopPingServer();
    void sigFinished(int status);

private:
    struct Row
    {
        QLabel *delay = nullptr;
        NetworkStatusWidget *status = nullptr;
    };
    void resetRows();
    void apply(const QJsonObject &record);

    QMap<int, Row> m_rows; // by ping type
    QWidget *m_dnsRow = nullptr;
    int m_received = 0;
    bool m_anyBad = false;
    bool m_running = false;
    int m_generation = 0; // a pending next probe of an abandoned run is dropped
};
