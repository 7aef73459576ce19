#pragma once

#include <QList>
#include <QWidget>

// The input test's waveform: the recent samples as a line across the width, over two
// symmetric bands that mark the suggested input level.
class KyAudioSoundWaveWgt : public QWidget
{
    Q_OBJECT
public:
    // The page keeps this many samples; the x step is a 300th of the width.
    static constexpr int historySamples = 300;

    explicit KyAudioSoundWaveWgt(QWidget *parent = nullptr);

    void setData(const QList<qint16> &samples);
    void setSuggestedRange(const int &lower, const int &upper);

    const QList<qint16> &samples() const { return m_samples; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<qint16> m_samples;
    int m_upper = 32767;
    int m_lower = 8800;
};
