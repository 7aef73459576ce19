#pragma once

#include "KyRtspPlay/RtspPlay/RtpPacket.h"

#include <QByteArray>
#include <functional>

// Gathers the RTP packets of H.264 (single NAL units, STAP-A, FU-A) into access units
// with Annex B start codes. A picture is handed on as soon as its last packet (the
// marker) arrives, however many slices it has; without a marker, a new time stamp ends it.
// After a gap in the sequence numbers nothing is handed on until a picture is known to
// start complete again, so a damaged picture never reaches the decoder.
class RtpH264Depacketizer
{
public:
    struct AccessUnit
    {
        QByteArray data;
        uint32_t timestamp = 0;
        bool key = false;
    };
    using Sink = std::function<void(const AccessUnit &unit)>;

    // Pictures larger than this are dropped rather than gathered.
    static constexpr int maxAccessUnitBytes = 16 * 1024 * 1024;

    void push(const RtpPacket &packet, const Sink &sink);
    int droppedUnits() const { return dropped; }

private:
    bool startsPicture(const RtpPacket &packet) const;
    void append(const uint8_t *nal, size_t size);
    void appendNal(uint8_t header, const uint8_t *body, size_t size);
    void unpack(const RtpPacket &packet);
    void finish(const Sink &sink);
    void discard();

    AccessUnit unit;
    bool open = false;
    bool damaged = false;
    bool inFragment = false;
    // Until a picture start is seen (at the beginning and after a gap), packets are skipped.
    bool resync = true;
    bool haveSequence = false;
    uint16_t lastSequence = 0;
    bool haveTimestamp = false;
    uint32_t lastTimestamp = 0;
    int dropped = 0;
};
