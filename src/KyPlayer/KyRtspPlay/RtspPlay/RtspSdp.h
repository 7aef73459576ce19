#pragma once

#include <QByteArray>
#include <QMap>
#include <vector>

// The parts of a session description that the own RTSP client needs: per medium its
// payload type, encoding, control address and format parameters.
struct RtspSdpMedia
{
    QByteArray type; // "video", "audio"
    int payloadType = -1;
    QByteArray encoding; // upper case, e.g. "H264", "MPEG4-GENERIC"
    int clockRate = 0;
    int channels = 1;
    QByteArray control;
    QMap<QByteArray, QByteArray> format; // fmtp keys in lower case

    // Annex B SPS/PPS from sprop-parameter-sets; empty when absent or malformed.
    QByteArray h264ParameterSets() const;
    // The AudioSpecificConfig from "config"; empty when absent or malformed.
    QByteArray aacConfig() const;
};

struct RtspSdp
{
    QByteArray control;
    std::vector<RtspSdpMedia> media;

    static RtspSdp parse(const QByteArray &text);
    // A control attribute made absolute against the base address.
    static QByteArray resolve(const QByteArray &base, const QByteArray &control);
};
