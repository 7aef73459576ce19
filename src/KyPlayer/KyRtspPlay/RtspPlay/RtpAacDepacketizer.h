#pragma once

#include "KyRtspPlay/RtspPlay/RtpPacket.h"

#include <QByteArray>
#include <functional>

// Takes AAC frames out of mpeg4-generic RTP packets (AU headers of sizeLength and
// indexLength bits). A frame split over several packets is gathered until its size is
// reached; a gap in the sequence numbers drops the frame being gathered.
class RtpAacDepacketizer
{
public:
    using Sink = std::function<void(const uint8_t *frame, size_t size, uint32_t timestamp)>;

    static constexpr int maxFrameBytes = 64 * 1024;

    // False when the parameters describe a layout that this class does not read.
    bool configure(int sizeLength, int indexLength, int indexDeltaLength);
    void push(const RtpPacket &packet, const Sink &sink);

private:
    int sizeBits = 0;
    int indexBits = 0;
    int deltaBits = 0;
    bool haveSequence = false;
    uint16_t lastSequence = 0;
    QByteArray fragment;
    size_t fragmentSize = 0;
    uint32_t fragmentTimestamp = 0;
};
