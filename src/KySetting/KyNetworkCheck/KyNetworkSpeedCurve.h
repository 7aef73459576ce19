/*
 * Declares a chart widget that is fed through addSample() and rescales itself to the samples it
 * still holds.
 */
#pragma once

#include <QPoint>
#include <QVector>
#include <QWidget>

// A compact area chart of the newest traffic samples, one pixel per sample.
class KyNetworkSpeedCurve : public QWidget
{
    Q_OBJECT
public:
    // The vertical range grows and shrinks in multiples of this step, so small changes of the peak
    // leave the scale unchanged.
    static constexpr qint64 scaleStep = 1048576;

    explicit KyNetworkSpeedCurve(QWidget *parent = nullptr);

    void addSample(const qint64 &value);
    void clear();
    void setUpload(bool upload);

    const QVector<qint64> &samples() const { return m_samples; }
    const QVector<QPoint> &points() const { return m_points; }

Q_SIGNALS:
    void sigMaxValueChanged(qlonglong value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_upload = true;
    QVector<qint64> m_samples;
    QVector<QPoint> m_points;
};
