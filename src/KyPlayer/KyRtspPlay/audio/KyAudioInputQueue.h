/*
 * Declares the stage between one source's PCM blocks and the mixer, which pushes blocks in and
 * pops at most one 10 ms frame per tick. The source rate, channel count and format are kept, so
 * the mixer can ask whether a new block still fits this queue and replace the queue when it does
 * not.
 */
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class NRPcmResample;

// 10 ms of 48 kHz stereo signed 16-bit sound.
struct KyPcmFrame
{
    // 480 samples of 2 channels at 2 bytes each: 480 * 2 * 2 = 1920.
    static constexpr int bytes = 1920;
    int size = bytes;
    char data[bytes];
};

// One mixer input: converts to 48 kHz stereo S16, cuts into 10 ms frames and queues them.
class KyAudioInputQueue
{
public:
    KyAudioInputQueue();
    ~KyAudioInputQueue();

    void setup(int id, int sampleRate, int channels, int outChannels, int nbSamples, int sampleFormat);
    int push(const char *data, int size);
    void enqueue(std::unique_ptr<KyPcmFrame> frame);
    int pop(char *destination);
    void clear();
    int queued();

    bool matches(int rate, int ch, int format) const
    {
        return rate == sampleRate && ch == channels && format == sampleFormat;
    }

    static constexpr int accumulationBytes = 65536;
    static constexpr int maxFrames = 60;
    static constexpr int trimmedFrames = 20;

private:
    int id = 0;
    std::unique_ptr<NRPcmResample> resampler;
    std::deque<std::unique_ptr<KyPcmFrame>> frames;
    std::mutex queueMutex;
    std::vector<char> accumulation;
    int fill = 0;
    std::vector<char> converted;
    int sampleRate = 0;
    int channels = 0;
    int sampleFormat = 0;
};
