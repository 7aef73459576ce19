/*
 * Splits a raw RTP packet into header fields and a payload view without copying, so a parsed
 * packet is usable only as long as the bytes given to parse() stay in place.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// One RTP packet as it came off the wire, the payload pointing into the caller's buffer.
struct RtpPacket
{
    bool marker = false;
    int payloadType = 0;
    uint16_t sequence = 0;
    uint32_t timestamp = 0;
    const uint8_t *payload = nullptr;
    size_t payloadSize = 0;

    // False for anything that is not a well-formed version 2 packet.
    static bool parse(const uint8_t *data, size_t size, RtpPacket *packet)
    {
        if (size < 12 || (data[0] >> 6) != 2)
            return false;
        const bool padding = data[0] & 0x20;
        const bool extension = data[0] & 0x10;
        size_t offset = 12 + 4 * size_t(data[0] & 0x0f);
        if (extension) {
            if (size < offset + 4)
                return false;
            // The extension length counts 32-bit words after its own 4-byte header: a first byte
            // of 0x92 gives 12 + 4 * 2 = 20, and a length of 1 moves the offset to 28.
            offset += 4 + 4 * size_t((data[offset + 2] << 8) | data[offset + 3]);
        }
        size_t end = size;
        if (padding) {
            // The last byte counts the padding bytes including itself, so 0 cannot be right.
            const size_t pad = data[size - 1];
            if (pad == 0 || pad > size)
                return false;
            end -= pad;
        }
        if (offset > end)
            return false;
        packet->marker = data[1] & 0x80;
        packet->payloadType = data[1] & 0x7f;
        packet->sequence = uint16_t((data[2] << 8) | data[3]);
        packet->timestamp = (uint32_t(data[4]) << 24) | (uint32_t(data[5]) << 16) | (uint32_t(data[6]) << 8) | data[7];
        packet->payload = data + offset;
        packet->payloadSize = end - offset;
        return true;
    }
};
