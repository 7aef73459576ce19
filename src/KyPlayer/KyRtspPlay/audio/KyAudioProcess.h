#pragma once

#include <memory>

class KyAudioProcessCallback
{
public:
    // Runs on the mixer's scheduler thread.
    virtual void onAudioData(const char *data, int size, int sampleRate, int channels, int bytesPerSample) = 0;

protected:
    ~KyAudioProcessCallback() = default;
};

class KyAudioProcessPrivate;

// The process-wide mixer: every input is converted to 48 kHz stereo S16 and queued in
// 10 ms blocks; every 10 ms one block of each input is summed with an adaptive gain.
class KyAudioProcess
{
public:
    KyAudioProcess();
    ~KyAudioProcess();

    void setCallback(KyAudioProcessCallback *callback);
    void start();
    void stop();
    void pushAudio(int id, const char *data, int size, int sampleRate, int channels, int nbSamples, int sampleFormat);
    void removeInput(int id);
    void setVolume(int id, int volume);
    int volume(int id);

    // Inputs mixed in one tick; more are skipped.
    static constexpr int maxInputs = 10;

    // One tick without the scheduler, for a caller that drives the clock itself.
    void mixOnce();

private:
    std::unique_ptr<KyAudioProcessPrivate> d;
};
