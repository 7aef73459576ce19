#pragma once

#include <QJsonObject>
#include <QVector>
#include <QWidget>

class NetworkCoordinateaxisWidget;
class QLabel;

// Content of the upload and download panels: plots the bytes moved per progress record and
// shows the average and the latest speed.
class NetworkUpSpeedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NetworkUpSpeedWidget(QWidget *parent = nullptr);

    void setType(int type);
    void startCheck();
    void endCheck();
    void resetSpeed();
    void clearChart();
    void setSpeedInfo(const QJsonObject &record);

    // "1.50KB/s": two decimals in the largest unit the value reaches.
    static QString speedText(qint64 bytesPerSecond);

    qint64 average() const { return m_average; }
    const QVector<qint64> &samples() const { return m_samples; }
    QString averageText() const;
    QString latestText() const;
    NetworkCoordinateaxisWidget *chart() const { return m_chart; }

Q_SIGNALS:
    void sigNetworkSpeed();
    void sigStopCheckSpeed();
    void sigFinished(int status);

private:
    void updateTexts();

    int m_type = 0;
    QVector<qint64> m_samples;
    quint64 m_lastTransferred = 0;
    quint64 m_previousTransferred = 0;
    qint64 m_average = 0;
    NetworkCoordinateaxisWidget *m_chart = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_averCaption = nullptr;
    QLabel *m_realCaption = nullptr;
    QLabel *m_averValue = nullptr;
    QLabel *m_realValue = nullptr;
};
