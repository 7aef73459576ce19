#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

struct AVCodecContext;
struct AVPacket;
struct AVFrame;

// Decoder threads of a local file: the reader fills the queues, each channel decodes on
// a thread of its own. The codec contexts stay owned by the reader.
class FFmpegBaseChannel
{
public:
    FFmpegBaseChannel(int streamIndex, AVCodecContext *context);
    virtual ~FFmpegBaseChannel();

    virtual void start();
    virtual void stop();

    void push(AVPacket *packet);
    bool pop(AVPacket **packet);
    void setDecodeEnabled(bool enabled) { decodeEnabled = enabled; }
    int queueSize();
    void clear();
    void setTimeBase(int num, int den);
    int streamIndex() const { return index; }
    int64_t position() const { return positionValue; }

protected:
    virtual void run() { }
    // Shared loop head: pops and sends packets and hands every frame to onFrame. Ends the
    // thread when the decoder refuses a packet (sendFailsOnPositive: any non-zero result).
    void decodeLoop(bool sendFailsOnPositive, const std::function<void(AVFrame *)> &onFrame);
    double seconds(int64_t pts) const;

    int index;
    AVCodecContext *codecContext;
    std::deque<AVPacket *> queue;
    std::mutex queueMutex;
    std::atomic<bool> running{false};
    std::atomic<bool> decodeEnabled{true};
    std::atomic<int64_t> positionValue{0};
    std::thread thread;
    int timeBaseNum = 1;
    int timeBaseDen = 1;
};

class FFmpegAudioChannel : public FFmpegBaseChannel
{
public:
    using FrameFunction = std::function<void(
        const uint8_t *pcm, int size, int channels, int samples, int bytesPerSample, int sampleRate, int sampleFormat)>;
    using FFmpegBaseChannel::FFmpegBaseChannel;
    ~FFmpegAudioChannel() override;
    void setFrameCallback(FrameFunction function) { frameCallback = std::move(function); }
    double clock() const { return clockSeconds; }

protected:
    void run() override;

private:
    void pace(double t);

    std::atomic<double> clockSeconds{0};
    FrameFunction frameCallback;
    // Blocks are handed on in real time from this reference, so that the clock that the
    // video follows never runs ahead of what is heard.
    bool haveReference = false;
    double referencePts = 0;
    std::chrono::steady_clock::time_point referenceTime;
};

class FFmpegVideoChannel : public FFmpegBaseChannel
{
public:
    // The I420 block is handed on as it was assembled, without a second copy.
    using FrameFunction = std::function<void(const QByteArray &frame, int width, int height)>;
    using PositionFunction = std::function<void(int64_t ms)>;
    using FFmpegBaseChannel::FFmpegBaseChannel;
    ~FFmpegVideoChannel() override;
    void setFrameCallback(FrameFunction function) { frameCallback = std::move(function); }
    void setPositionCallback(PositionFunction function) { positionCallback = std::move(function); }
    void setFps(int value) { fps = value > 0 ? value : 30; }
    void setMaster(FFmpegAudioChannel *audio) { master = audio; }

    // The pacing decision for a picture: how long to wait (seconds) and whether to drop it.
    struct Timing
    {
        double waitSeconds;
        bool drop;
    };
    static Timing timing(double t, double lastPts, int fps, bool hasMaster, double masterClock);

protected:
    void run() override;

private:
    void sleepWhileRunning(double seconds);

    FrameFunction frameCallback;
    PositionFunction positionCallback;
    FFmpegAudioChannel *master = nullptr;
    int fps = 30;
    double lastPts = 0;
};
