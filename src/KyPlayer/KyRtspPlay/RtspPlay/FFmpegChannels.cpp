/*
 * Decodes queued packets on one thread per stream and hands the results to callbacks at playback
 * speed. The reader pushes packets; decodeLoop() pops them, feeds the codec and passes each frame
 * to the channel's run(), which copies and paces it before calling the callback. The audio channel
 * publishes the stamp of its latest block as a clock, and a video channel with a master uses it to
 * wait, show or drop. Callbacks, time base, frame rate and master are plain fields without a lock,
 * so set them before start().
 */
#include "KyRtspPlay/RtspPlay/FFmpegChannels.h"

#include "KyRtspPlay/RtspPlay/FFmpegHandles.h"
#include "KyRtspPlay/RtspPlay/KyFrameCopy.h"

#include <QDebug>
#include <cmath>

extern "C" {
#include <libavutil/time.h>
}

FFmpegBaseChannel::FFmpegBaseChannel(int streamIndex, AVCodecContext *context)
    : index(streamIndex), codecContext(context)
{ }

FFmpegBaseChannel::~FFmpegBaseChannel()
{
    FFmpegBaseChannel::stop();
    clear();
}

void FFmpegBaseChannel::start()
{
    // The flag stays true when run() ends by itself after a decoder error, so a restart needs
    // stop() first, which joins the finished thread and resets it.
    if (running.exchange(true))
        return;
    thread = std::thread([this] { run(); });
}

void FFmpegBaseChannel::stop()
{
    if (!thread.joinable())
        return;
    running = false;
    if (thread.get_id() != std::this_thread::get_id())
        thread.join();
    else
        thread.detach();
}

// Takes ownership: the packet is freed by decodeLoop() once sent, or by clear().
void FFmpegBaseChannel::push(AVPacket *packet)
{
    if (!packet)
        return;
    std::lock_guard lock(queueMutex);
    queue.push_back(packet);
}

// On true the caller owns the packet and must free it; on false *packet is left untouched.
bool FFmpegBaseChannel::pop(AVPacket **packet)
{
    std::lock_guard lock(queueMutex);
    if (queue.empty())
        return false;
    *packet = queue.front();
    queue.pop_front();
    return true;
}

int FFmpegBaseChannel::queueSize()
{
    std::lock_guard lock(queueMutex);
    return int(queue.size());
}

void FFmpegBaseChannel::clear()
{
    std::lock_guard lock(queueMutex);
    for (AVPacket *packet : queue)
        av_packet_free(&packet);
    queue.clear();
}

void FFmpegBaseChannel::setTimeBase(int num, int den)
{
    timeBaseNum = num;
    timeBaseDen = den > 0 ? den : 1;
}

double FFmpegBaseChannel::seconds(int64_t pts) const
{
    // The conversion to double comes first, so nothing is truncated: a stamp of 45000 in a 1/90000
    // time base gives 0.5 s.
    return double(pts) * timeBaseNum / timeBaseDen;
}

void FFmpegBaseChannel::decodeLoop(bool sendFailsOnPositive, const std::function<void(AVFrame *)> &onFrame)
{
    while (running) {
        // While decoding is disabled the packets stay queued and the thread only looks again every
        // 10 ms.
        if (!decodeEnabled) {
            av_usleep(10000);
            continue;
        }
        AVPacket *packet = nullptr;
        if (!pop(&packet)) {
            av_usleep(2000);
            continue;
        }
        // A stop may have come since the pop. The packet has already left the queue, so clear()
        // could no longer free it.
        if (!running) {
            av_packet_free(&packet);
            break;
        }
        const int sent = avcodec_send_packet(codecContext, packet);
        av_packet_free(&packet);
        if (sent < 0 || (sendFailsOnPositive && sent != 0))
            return;
        while (running) {
            // The frame is freed at the end of each round, so onFrame has to copy whatever it
            // wants to keep.
            KyFF::Frame frame(av_frame_alloc());
            const int got = avcodec_receive_frame(codecContext, frame.get());
            // The decoder wants another packet before it can give more frames; any other negative
            // result ends the thread.
            if (got == AVERROR(EAGAIN))
                break;
            if (got < 0)
                return;
            onFrame(frame.get());
        }
    }
}

FFmpegAudioChannel::~FFmpegAudioChannel()
{
    // Joins while run() and this class's members still exist. The base destructor would be too
    // late, since they are destroyed before it runs.
    stop();
}

void FFmpegAudioChannel::pace(double t)
{
    const auto now = std::chrono::steady_clock::now();
    const double sinceReference = std::chrono::duration<double>(now - referenceTime).count();
    // Example: with the reference at 2.0 s, set 0.3 s ago, a block stamped 2.5 s is 0.2 s ahead
    // and waits 0.1 s.
    const double ahead = (t - referencePts) - sinceReference;
    // A jump (seek, pause, a gap in the stamps) starts a new reference.
    if (!haveReference || ahead > 1.0 || ahead < -1.0) {
        haveReference = true;
        referencePts = t;
        referenceTime = now;
        return;
    }
    // Keep about 100 ms queued ahead of the output so that it never runs dry.
    const double wait = ahead - 0.1;
    if (wait > 0)
        av_usleep(unsigned(wait * 1e6));
}

void FFmpegAudioChannel::run()
{
    decodeLoop(true, [this](AVFrame *frame) {
        const int channels = codecContext->ch_layout.nb_channels;
        const int format = codecContext->sample_fmt;
        const QByteArray pcm = KyFrameCopy::pcm(frame, channels, format);
        const int bytes = av_get_bytes_per_sample(AVSampleFormat(format));
        const int size = channels * frame->nb_samples * bytes;
        if (pcm.size() != size || size <= 0)
            return;
        const double t
            = seconds(frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts);
        pace(t);
        // Published only after the wait, so the video does not follow a stamp whose block is not
        // yet due.
        clockSeconds = t;
        positionValue = int64_t(t);
        if (frameCallback)
            frameCallback(reinterpret_cast<const uint8_t *>(pcm.constData()), size, channels, frame->nb_samples, bytes,
                frame->sample_rate, format);
    });
}

FFmpegVideoChannel::~FFmpegVideoChannel()
{
    stop();
}

// Without a master the wait is the gap between stamps, or one frame period if that gap is not
// within 0 to 0.1 s. With a master, the lead over its clock decides. At 25 fps a lead of 0.06 s
// waits 0.10 s, a lead of 0.02 s or a lag of 0.02 s shows at once, and a lag of 0.08 s drops the
// picture. A lead above 1 s is not waited for.
FFmpegVideoChannel::Timing FFmpegVideoChannel::timing(
    double t, double lastPts, int fps, bool hasMaster, double masterClock)
{
    const double period = 1.0 / fps;
    const double d = t - lastPts;
    const double delay = (d > 0 && d <= 0.1) ? d : period;
    if (!hasMaster)
        return {delay, false};
    const double a = t - masterClock;
    if (a > 1.0)
        return {0, false};
    if (a > 0.03)
        return {a + period, false};
    if (a > 0)
        return {0, false};
    return {0, std::fabs(a) >= 0.05};
}

void FFmpegVideoChannel::sleepWhileRunning(double secondsToWait)
{
    // Sleeps in slices so that a stop never waits for a long pacing delay.
    auto remaining = int64_t(secondsToWait * 1e6);
    while (remaining > 0 && running) {
        const int64_t slice = remaining > 20000 ? 20000 : remaining;
        av_usleep(unsigned(slice));
        remaining -= slice;
    }
}

void FFmpegVideoChannel::run()
{
    bool warned = false;
    decodeLoop(false, [this, &warned](AVFrame *frame) {
        const int64_t stamp
            = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        const double t = seconds(stamp);
        const auto ms = int64_t(t * 1000);
        // Reported before the pacing wait, and for pictures that are then dropped too.
        if (ms != positionValue && positionCallback)
            positionCallback(ms);
        const Timing plan = timing(t, lastPts, fps, master != nullptr, master ? master->clock() : 0);
        positionValue = ms;
        lastPts = t;
        if (plan.drop)
            return;
        sleepWhileRunning(plan.waitSeconds);
        int width = 0;
        int height = 0;
        const QByteArray block = KyFrameCopy::picture(frame, &width, &height);
        if (block.isEmpty()) {
            if (!warned)
                qWarning() << "picture dropped: pixel format" << frame->format << "is not 8-bit 4:2:0";
            warned = true;
            return;
        }
        if (frameCallback)
            frameCallback(block, width, height);
    });
}
