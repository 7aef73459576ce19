#pragma once

#include "KyRtspPlay/audio/KyAudioProcess.h"

#include <QByteArray>
#include <QObject>
#include <QThread>
#include <atomic>
#include <mutex>

class QAudioOutput;
class QIODevice;

// The mixer's receiver: blocks wait in a bounded buffer and are written to one QAudioOutput
// that lives on a thread of its own, so a slow device never holds up the mixer or the GUI.
class KyAudioOutput : public QObject, public KyAudioProcessCallback
{
    Q_OBJECT
public:
    // The mixer and the output, set up once by the first FFmpeg back end; null while the
    // default device refuses 48 kHz stereo S16.
    static KyAudioProcess *mixer();
    static KyAudioOutput *instance();
    static bool setUp();

    void onAudioData(const char *data, int size, int sampleRate, int channels, int bytesPerSample) override;
    // Bytes the device has taken so far.
    qint64 writtenBytes() const;
    // Closes the device and ends its thread; later blocks are dropped. For the end of a
    // process whose sound server goes away first.
    void shutDown();
    // The loudest sample of the newest mixed block, a level meter.
    int peak() const { return lastPeak; }
    // Mixed blocks so far that were not silent.
    int soundingBlocks() const { return sounding; }

    static constexpr int maxBufferedBytes = 1920 * 30;

private:
    KyAudioOutput();
    void openDevice();
    void drain();
    void closeDevice();

    QThread thread;
    QAudioOutput *output = nullptr;
    QIODevice *device = nullptr;
    mutable std::mutex mutex;
    QByteArray pending;
    bool drainQueued = false;
    qint64 written = 0;
    std::atomic<int> lastPeak{0};
    std::atomic<int> sounding{0};
};
