/*
 * Converts PCM blocks of one fixed size with libswresample. init stores the formats, opens the
 * resampler and allocates a source and a destination buffer. convert copies a block in, splits it
 * into planes if the input format is planar, resamples it and writes interleaved samples out. The
 * buffers and the resampler's delayed samples last from call to call, so an object serves one
 * stream until init, which starts with release, sets it up anew.
 */
#include "KyRtspPlay/audio/NRPcmResample.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <cstring>

NRPcmResample::~NRPcmResample()
{
    release();
}

uint64_t NRPcmResample::channelLayoutFor(int channels)
{
    switch (channels) {
    case 1:
        return AV_CH_LAYOUT_MONO;
    case 2:
        return AV_CH_LAYOUT_STEREO;
    case 3:
        return AV_CH_LAYOUT_SURROUND;
    case 4:
        return AV_CH_LAYOUT_4POINT0;
    case 5:
        return AV_CH_LAYOUT_4POINT1;
    case 6:
        return AV_CH_LAYOUT_5POINT1_BACK;
    case 7:
        return AV_CH_LAYOUT_7POINT1;
    default:
        // Zero marks a channel count without a layout, and init refuses it.
        return 0;
    }
}

int NRPcmResample::init(int inCh, int inR, int inNb, int inFmt, int outCh, int outR, int outFmt)
{
    release();
    swr = swr_alloc();
    if (!swr)
        return -1;
    inLayout = channelLayoutFor(inCh);
    outLayout = channelLayoutFor(outCh);
    inRate = inR;
    outRate = outR;
    inFormat = inFmt;
    outFormat = outFmt;
    inNbSamples = inNb;
    // Nothing but the context is allocated yet. After this failure convert refuses blocks, since
    // both buffers are still null.
    if (!inLayout || !outLayout || inRate <= 0 || outRate <= 0 || inNbSamples <= 0)
        return -1;
    av_opt_set_int(swr, "in_channel_layout", int64_t(inLayout), 0);
    av_opt_set_int(swr, "in_sample_rate", inRate, 0);
    av_opt_set_sample_fmt(swr, "in_sample_fmt", AVSampleFormat(inFormat), 0);
    av_opt_set_int(swr, "out_channel_layout", int64_t(outLayout), 0);
    av_opt_set_int(swr, "out_sample_rate", outRate, 0);
    av_opt_set_sample_fmt(swr, "out_sample_fmt", AVSampleFormat(outFormat), 0);
    if (swr_init(swr) < 0)
        return -1;
    inChannels = av_popcount64(inLayout);
    srcSize = av_samples_alloc_array_and_samples(
        &srcData, &srcLineSize, inChannels, inNbSamples, AVSampleFormat(inFormat), 0);
    if (srcSize < 0)
        return -1;
    // Rounded up so that a part of a sample still has room: 1024 samples from 44100 to 48000 Hz
    // are 1114.56, so 1115.
    outNbSamples = maxOutNbSamples = int(av_rescale_rnd(inNbSamples, outRate, inRate, AV_ROUND_UP));
    outChannels = av_popcount64(outLayout);
    if (av_samples_alloc_array_and_samples(
            &dstData, &dstLineSize, outChannels, outNbSamples, AVSampleFormat(outFormat), 0)
        < 0)
        return -1;
    return 0;
}

// Needs a successful init, which sets the rates and the output channel count. The samples held
// back in the resampler count too, so the answer can change between blocks. With no delay, 1024
// samples from 44100 to 48000 Hz give 1115 + 16 = 1131 samples, or 4524 bytes in stereo S16.
int NRPcmResample::maxOutputBytes() const
{
    const int64_t delay = swr ? swr_get_delay(swr, inRate) : 0;
    const auto samples = int(av_rescale_rnd(delay + inNbSamples, outRate, inRate, AV_ROUND_UP)) + 16;
    return samples * outChannels * av_get_bytes_per_sample(AVSampleFormat(outFormat));
}

int NRPcmResample::convert(const char *src, int size, char *dst, int capacity, int *outSize)
{
    *outSize = 0;
    if (size != srcSize || !swr || !src || !dst || !srcData || !dstData)
        return -1;
    const auto inFmt = AVSampleFormat(inFormat);
    const int inBytes = av_get_bytes_per_sample(inFmt);
    if (av_sample_fmt_is_planar(inFmt)) {
        // A planar format has one plane per channel. In stereo with 2-byte samples, sample 3 of
        // channel 1 is read at byte 2 * (1 + 2 * 3) = 14 and goes to byte 6 of plane 1.
        for (int i = 0; i < inNbSamples; ++i)
            for (int j = 0; j < inChannels; ++j)
                std::memcpy(srcData[j] + inBytes * i, src + inBytes * (j + inChannels * i), inBytes);
    } else {
        std::memcpy(srcData[0], src, size);
    }
    const auto outFmt = AVSampleFormat(outFormat);
    outNbSamples = int(av_rescale_rnd(swr_get_delay(swr, inRate) + inNbSamples, outRate, inRate, AV_ROUND_UP));
    // The buffer only grows. Element 0 points to the one block that holds all planes, so freeing
    // it is enough, and the pointer array is used again.
    if (outNbSamples > maxOutNbSamples) {
        av_freep(&dstData[0]);
        if (av_samples_alloc(dstData, &dstLineSize, outChannels, outNbSamples, outFmt, 1) < 0)
            return -1;
        maxOutNbSamples = outNbSamples;
    }
    const int n = swr_convert(swr, dstData, outNbSamples, const_cast<const uint8_t **>(srcData), inNbSamples);
    if (n < 0)
        return -1;
    // Counted from n, the samples really produced, which can be fewer than the room offered.
    // Alignment 1 keeps padding out of the size.
    const int bytes = av_samples_get_buffer_size(nullptr, outChannels, n, outFmt, 1);
    if (bytes < 0 || bytes > capacity)
        return -1;
    if (!av_sample_fmt_is_planar(outFmt)) {
        std::memcpy(dst, dstData[0], bytes);
    } else {
        const int outBytes = av_get_bytes_per_sample(outFmt);
        char *p = dst;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < outChannels; ++j) {
                std::memcpy(p, dstData[j] + outBytes * i, outBytes);
                p += outBytes;
            }
    }
    *outSize = bytes;
    return bytes;
}

void NRPcmResample::release()
{
    // The samples and the array of plane pointers are separate allocations. The samples go first,
    // as their address is in the array. av_freep and swr_free leave null behind, so release may be
    // called again.
    if (srcData) {
        av_freep(&srcData[0]);
        av_freep(&srcData);
    }
    if (dstData) {
        av_freep(&dstData[0]);
        av_freep(&dstData);
    }
    swr_free(&swr);
}
