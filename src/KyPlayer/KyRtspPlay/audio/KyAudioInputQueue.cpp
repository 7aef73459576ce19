/*
 * Turns blocks of PCM sound into frames of KyPcmFrame::bytes and queues them for a reader. setup()
 * decides whether blocks need resampling, push() converts and cuts them, and pop() hands out the
 * oldest frame. The mutex guards only the frame queue, so pop() and queued() may run on another
 * thread, but setup(), push() and clear() must not overlap one another.
 */
#include "KyRtspPlay/audio/KyAudioInputQueue.h"

#include "KyRtspPlay/audio/NRPcmResample.h"

#include <cstring>

KyAudioInputQueue::KyAudioInputQueue() = default;

KyAudioInputQueue::~KyAudioInputQueue()
{
    clear();
}

void KyAudioInputQueue::setup(int inputId, int rate, int ch, int outChannels, int nbSamples, int format)
{
    id = inputId;
    sampleRate = rate;
    channels = ch;
    sampleFormat = format;
    resampler.reset();
    // Input already in this form skips conversion, and push() recognises that by the null
    // resampler.
    if (rate == 48000 && ch == 2 && format == 1)
        return;
    resampler = std::make_unique<NRPcmResample>();
    if (resampler->init(ch, rate, nbSamples, format, outChannels, 48000, 1) < 0)
        resampler->release();
}

int KyAudioInputQueue::push(const char *data, int size)
{
    if (resampler) {
        // Sized from what a block can become: 1024 samples at 16 kHz give 12288 bytes.
        const int capacity = resampler->maxOutputBytes();
        if (int(converted.size()) < capacity)
            converted.resize(capacity);
        int outSize = 0;
        const int result = resampler->convert(data, size, converted.data(), int(converted.size()), &outSize);
        if (result < 1)
            return -1;
        data = converted.data();
        size = result;
    }
    if (accumulation.empty())
        accumulation.assign(accumulationBytes, 0);
    // A block that does not fit is refused whole, and the remainder already collected stays.
    if (fill + size > accumulationBytes)
        return -1;
    std::memcpy(accumulation.data() + fill, data, size);
    fill += size;
    int offset = 0;
    while (fill - offset >= KyPcmFrame::bytes) {
        auto frame = std::make_unique<KyPcmFrame>();
        std::memcpy(frame->data, accumulation.data() + offset, KyPcmFrame::bytes);
        offset += KyPcmFrame::bytes;
        enqueue(std::move(frame));
    }
    if (offset > 0) {
        // Two and a half frames collected give two queued frames, and the remaining half moves to
        // the front for the next block. The ranges may overlap, hence memmove.
        std::memmove(accumulation.data(), accumulation.data() + offset, fill - offset);
        fill -= offset;
    }
    return 0;
}

void KyAudioInputQueue::enqueue(std::unique_ptr<KyPcmFrame> frame)
{
    std::lock_guard lock(queueMutex);
    // When the reader falls behind, the oldest frames are dropped down to trimmedFrames, which
    // limits the delay at the cost of a gap.
    if (int(frames.size()) > maxFrames) {
        while (int(frames.size()) > trimmedFrames)
            frames.pop_front();
    }
    frames.push_back(std::move(frame));
}

// The destination must have room for KyPcmFrame::bytes; it is left untouched when the queue is
// empty.
int KyAudioInputQueue::pop(char *destination)
{
    std::lock_guard lock(queueMutex);
    if (frames.empty())
        return -1;
    std::memcpy(destination, frames.front()->data, KyPcmFrame::bytes);
    frames.pop_front();
    return 0;
}

int KyAudioInputQueue::queued()
{
    std::lock_guard lock(queueMutex);
    return int(frames.size());
}

void KyAudioInputQueue::clear()
{
    // Without a resampler push() takes its input as is, so other formats need setup() again after
    // this.
    resampler.reset();
    accumulation.clear();
    accumulation.shrink_to_fit();
    fill = 0;
    std::lock_guard lock(queueMutex);
    frames.clear();
}
