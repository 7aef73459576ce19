#pragma once

#include <cstdint>

struct SwrContext;

// Converts interleaved PCM blocks of a fixed sample count to another rate, layout and
// format with libswresample.
class NRPcmResample
{
public:
    virtual ~NRPcmResample();

    int init(int inChannels, int inRate, int inNbSamples, int inFormat, int outChannels, int outRate, int outFormat);
    // Writes at most capacity bytes to dst; returns the bytes written or -1. A block of
    // another size than the one given to init is refused.
    int convert(const char *src, int size, char *dst, int capacity, int *outSize);
    // The largest result a block can give, for sizing the destination.
    int maxOutputBytes() const;
    void release();

    static uint64_t channelLayoutFor(int channels);

private:
    uint64_t inLayout = 0;
    uint64_t outLayout = 0;
    int inChannels = 0;
    int outChannels = 0;
    int inNbSamples = 0;
    int outNbSamples = 0;
    int inRate = 0;
    int outRate = 0;
    int inFormat = 1;
    int outFormat = 1;
    SwrContext *swr = nullptr;
    uint8_t **srcData = nullptr;
    uint8_t **dstData = nullptr;
    int srcSize = 0;
    int srcLineSize = 0;
    int dstLineSize = 0;
    int maxOutNbSamples = 0;
};
