#include "KyRtspPlay/RtspPlay/RtpH264Depacketizer.h"

namespace {

constexpr uint8_t stapA = 24;
constexpr uint8_t fuA = 28;

bool isSlice(uint8_t type)
{
    return type >= 1 && type <= 5;
}

// Whether a NAL unit can only stand at the start of a picture: a delimiter, SEI or
// parameter set, or a slice whose first_mb_in_slice is 0 (its Exp-Golomb code is a
// single 1 bit, the top bit of the first byte after the header).
bool opensPicture(uint8_t type, const uint8_t *body, size_t bodySize)
{
    if (isSlice(type))
        return bodySize > 0 && (body[0] & 0x80);
    return type >= 6 && type <= 9;
}

} // namespace

bool RtpH264Depacketizer::startsPicture(const RtpPacket &packet) const
{
    const uint8_t *p = packet.payload;
    const size_t n = packet.payloadSize;
    const uint8_t type = p[0] & 0x1f;
    if (type == stapA) {
        if (n < 4)
            return false;
        const size_t size = size_t((p[1] << 8) | p[2]);
        if (size < 1 || 3 + size > n)
            return false;
        return opensPicture(p[3] & 0x1f, p + 4, size - 1);
    }
    if (type == fuA)
        return n >= 2 && (p[1] & 0x80) && opensPicture(p[1] & 0x1f, p + 2, n - 2);
    return opensPicture(type, p + 1, n - 1);
}

void RtpH264Depacketizer::append(const uint8_t *bytes, size_t size)
{
    if (damaged)
        return;
    if (unit.data.size() + int(size) > maxAccessUnitBytes) {
        damaged = true;
        return;
    }
    unit.data.append(reinterpret_cast<const char *>(bytes), int(size));
}

void RtpH264Depacketizer::appendNal(uint8_t header, const uint8_t *body, size_t size)
{
    static const uint8_t startCode[] = {0, 0, 0, 1};
    append(startCode, sizeof startCode);
    append(&header, 1);
    append(body, size);
    const uint8_t type = header & 0x1f;
    unit.key = unit.key || type == 5;
}

void RtpH264Depacketizer::unpack(const RtpPacket &packet)
{
    const uint8_t *p = packet.payload;
    const size_t n = packet.payloadSize;
    const uint8_t type = p[0] & 0x1f;
    if (type == fuA) {
        if (n < 2) {
            damaged = true;
            return;
        }
        const uint8_t fu = p[1];
        if (fu & 0x80) {
            if (inFragment)
                damaged = true; // the previous fragment never ended
            appendNal(uint8_t((p[0] & 0xe0) | (fu & 0x1f)), p + 2, n - 2);
            inFragment = true;
        } else if (!inFragment) {
            damaged = true; // its start was lost
            return;
        } else {
            append(p + 2, n - 2);
        }
        if (fu & 0x40)
            inFragment = false;
        return;
    }
    if (inFragment) {
        damaged = true;
        inFragment = false;
    }
    if (type >= 1 && type <= 23) {
        appendNal(p[0], p + 1, n - 1);
    } else if (type == stapA) {
        size_t offset = 1;
        while (offset + 2 <= n) {
            const size_t size = size_t((p[offset] << 8) | p[offset + 1]);
            offset += 2;
            if (size == 0 || offset + size > n) {
                damaged = true;
                return;
            }
            appendNal(p[offset], p + offset + 1, size - 1);
            offset += size;
        }
    } else if (type != 0 && type < 30) {
        // STAP-B, MTAP and FU-B belong to the interleaved mode, which was not offered.
        damaged = true;
    }
    // Types 0, 30 and 31 are undefined and ignored.
}

void RtpH264Depacketizer::finish(const Sink &sink)
{
    if (inFragment)
        damaged = true;
    if (!damaged && !unit.data.isEmpty())
        sink(unit);
    else
        ++dropped;
    open = false;
}

void RtpH264Depacketizer::discard()
{
    ++dropped;
    open = false;
}

void RtpH264Depacketizer::push(const RtpPacket &packet, const Sink &sink)
{
    const bool gap = haveSequence && packet.sequence != uint16_t(lastSequence + 1);
    haveSequence = true;
    lastSequence = packet.sequence;
    const bool newTimestamp = !haveTimestamp || packet.timestamp != lastTimestamp;
    haveTimestamp = true;
    lastTimestamp = packet.timestamp;
    if (gap) {
        if (open)
            discard();
        resync = true;
    }
    // A marker that never came: the new time stamp ends the picture before it.
    if (open && packet.timestamp != unit.timestamp)
        finish(sink);
    if (packet.payloadSize == 0)
        return;
    if (resync) {
        if (!newTimestamp || !startsPicture(packet)) {
            // The rest of a damaged picture; its marker makes the next packet a start.
            if (packet.marker)
                resync = false;
            return;
        }
        resync = false;
    }
    if (!open) {
        open = true;
        damaged = false;
        inFragment = false;
        unit.key = false;
        unit.timestamp = packet.timestamp;
        unit.data.truncate(0);
    }
    unpack(packet);
    if (packet.marker)
        finish(sink);
}
