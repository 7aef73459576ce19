#include "KyRtspPlay/RtspPlay/RtpAacDepacketizer.h"

#include <vector>

namespace {

// Reads big-endian bit fields of the AU header section.
struct BitReader
{
    const uint8_t *data;
    size_t bits;
    size_t position = 0;

    bool read(int count, uint32_t *value)
    {
        if (position + size_t(count) > bits)
            return false;
        uint32_t result = 0;
        for (int i = 0; i < count; ++i, ++position)
            result = (result << 1) | ((data[position / 8] >> (7 - position % 8)) & 1);
        *value = result;
        return true;
    }
};

} // namespace

bool RtpAacDepacketizer::configure(int sizeLength, int indexLength, int indexDeltaLength)
{
    if (sizeLength <= 0 || sizeLength > 16 || indexLength < 0 || indexLength > 8 || indexDeltaLength < 0
        || indexDeltaLength > 8)
        return false;
    sizeBits = sizeLength;
    indexBits = indexLength;
    deltaBits = indexDeltaLength;
    return true;
}

void RtpAacDepacketizer::push(const RtpPacket &packet, const Sink &sink)
{
    const bool gap = haveSequence && packet.sequence != uint16_t(lastSequence + 1);
    haveSequence = true;
    lastSequence = packet.sequence;
    if (gap || (fragmentSize > 0 && packet.timestamp != fragmentTimestamp)) {
        fragment.truncate(0);
        fragmentSize = 0;
    }
    const uint8_t *p = packet.payload;
    const size_t n = packet.payloadSize;
    if (n < 2 || sizeBits == 0)
        return;
    const size_t headerBits = size_t((p[0] << 8) | p[1]);
    const size_t headerBytes = (headerBits + 7) / 8;
    if (2 + headerBytes > n)
        return;
    BitReader reader{p + 2, headerBits};
    std::vector<uint32_t> sizes;
    uint32_t size = 0;
    uint32_t index = 0;
    while (reader.read(sizeBits, &size) && reader.read(sizes.empty() ? indexBits : deltaBits, &index))
        sizes.push_back(size);
    const uint8_t *body = p + 2 + headerBytes;
    const size_t bodySize = n - 2 - headerBytes;

    // One frame larger than the packet: a fragment, the rest follows with the same stamp.
    if (sizes.size() == 1 && sizes[0] > bodySize) {
        if (fragmentSize == 0) {
            fragmentSize = sizes[0];
            fragmentTimestamp = packet.timestamp;
        }
        if (sizes[0] != fragmentSize || sizes[0] > uint32_t(maxFrameBytes)
            || size_t(fragment.size()) + bodySize > fragmentSize) {
            fragment.truncate(0);
            fragmentSize = 0;
            return;
        }
        fragment.append(reinterpret_cast<const char *>(body), int(bodySize));
        if (size_t(fragment.size()) == fragmentSize) {
            sink(reinterpret_cast<const uint8_t *>(fragment.constData()), fragmentSize, fragmentTimestamp);
            fragment.truncate(0);
            fragmentSize = 0;
        } else if (packet.marker) {
            // The last piece came, and the frame is still short: a piece was lost.
            fragment.truncate(0);
            fragmentSize = 0;
        }
        return;
    }
    // Every piece of a fragmented frame carries the whole frame's size, so a packet whose
    // frames fit ends any fragment left unfinished.
    fragment.truncate(0);
    fragmentSize = 0;
    size_t offset = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (offset + sizes[i] > bodySize)
            return;
        // Each frame of a packet is 1024 samples after the one before.
        sink(body + offset, sizes[i], packet.timestamp + uint32_t(i) * 1024);
        offset += sizes[i];
    }
}
