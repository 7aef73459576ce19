/*
 * Runs one connection of an RTSP stream through RtspClient, on the calling thread. The client
 * delivers RTP packets, a depacketizer for each medium joins them into H.264 access units or AAC
 * frames, and these are copied into an AVPacket for decodeVideo() and decodeAudio(). Video is
 * required, while sound is simply dropped if its decoder does not open. The return value and the
 * reconnecting flag together tell the caller whether playback got going, failed, or has to go
 * through avformat.
 */
#include "KyLogMask.h"
#include "KyRtspPlay/RtspPlay/FFmpegHandles.h"
#include "KyRtspPlay/RtspPlay/RtpAacDepacketizer.h"
#include "KyRtspPlay/RtspPlay/RtpH264Depacketizer.h"
#include "KyRtspPlay/RtspPlay/RtspClient.h"
#include "KyRtspPlay/RtspPlay/RtspPlayer.h"

#include <QDebug>
#include <cstring>

namespace {

// An empty result means failure. A sample rate or channel count of 0 leaves the codec's default in
// place.
KyFF::Codec openDecoder(AVCodecID id, const QByteArray &extradata, int sampleRate = 0, int channels = 0)
{
    const AVCodec *codec = avcodec_find_decoder(id);
    if (!codec)
        return {};
    KyFF::Codec context(avcodec_alloc_context3(codec));
    if (!context)
        return {};
    if (!extradata.isEmpty()) {
        // The context owns extradata and frees it with FFmpeg's allocator, so it must be allocated
        // there too. The zeroed padding is required because bitstream readers may read past the
        // end of the data.
        context->extradata
            = static_cast<uint8_t *>(av_mallocz(size_t(extradata.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!context->extradata)
            return {};
        std::memcpy(context->extradata, extradata.constData(), size_t(extradata.size()));
        context->extradata_size = int(extradata.size());
    }
    if (sampleRate > 0)
        context->sample_rate = sampleRate;
    if (channels > 0)
        av_channel_layout_default(&context->ch_layout, channels);
    // As on the avformat path: one thread and low delay, each picture at once.
    context->thread_count = 1;
    context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return {};
    return context;
}

// Copies an access unit or frame into a padded packet for the decoder.
bool fill(AVPacket *packet, const uint8_t *data, size_t size)
{
    // av_new_packet adds the padding itself and resets the other fields, so a key flag set for one
    // picture does not carry over to the next. The caller unrefs the packet after decoding.
    if (av_new_packet(packet, int(size)) < 0)
        return false;
    std::memcpy(packet->data, data, size);
    return true;
}

} // namespace

RtspPlayer::OwnResult RtspPlayer::ownAttempt(bool &reconnecting)
{
    RtspClient client(running);
    const RtspClient::Opened opened = client.open(url);
    if (opened == RtspClient::Opened::Unsupported) {
        qInfo() << "rtsp through avformat:" << client.reason() << KyLogMask::url(url);
        // avformat need not ask for TCP again to hear the same answer.
        if (client.tcpRefused()) {
            qInfo() << "rtsp over tcp refused, trying udp" << KyLogMask::url(url);
            udpTransport = true;
        }
        // No playResult is emitted here, since avformat still has to try this address.
        return OwnResult::Unsupported;
    }
    if (opened == RtspClient::Opened::Failed) {
        qWarning() << "can't open the file." << KyLogMask::url(url) << reconnecting << client.reason();
        if (!reconnecting)
            emit playResult(false);
        return OwnResult::Failed;
    }

    RtpAacDepacketizer aac;
    KyFF::Codec audio;
    if (const RtspClient::Stream *sound = client.audio()) {
        const auto &format = sound->media.format;
        // Decided before playResult(true), so a stream with another AAC layout can still move to
        // avformat without a success having been reported.
        if (!aac.configure(format.value("sizelength").toInt(), format.value("indexlength").toInt(),
                format.value("indexdeltalength").toInt())) {
            qInfo() << "rtsp through avformat: unusual AAC layout" << KyLogMask::url(url);
            return OwnResult::Unsupported;
        }
        audio = openDecoder(AV_CODEC_ID_AAC, sound->media.aacConfig(), sound->media.clockRate, sound->media.channels);
    }
    KyFF::Codec video = openDecoder(AV_CODEC_ID_H264, client.video().media.h264ParameterSets());
    if (!video) {
        qWarning() << "Could not open codec.\n";
        if (!reconnecting)
            emit playResult(false);
        return OwnResult::Failed;
    }

    // The connection counts as restored once the video decoder is open, before the first packet
    // has arrived.
    reconnecting = false;
    emit playResult(true);
    qInfo() << "start decoder";
    RtpH264Depacketizer h264;
    KyFF::Packet packet(av_packet_alloc());
    KyFF::Frame frame(av_frame_alloc());
    const auto onPicture = [&](const RtpH264Depacketizer::AccessUnit &unit) {
        if (!fill(packet.get(), reinterpret_cast<const uint8_t *>(unit.data.constData()), size_t(unit.data.size())))
            return;
        if (unit.key)
            packet->flags |= AV_PKT_FLAG_KEY;
        decodeVideo(video.get(), packet.get(), frame.get());
        av_packet_unref(packet.get());
    };
    const auto onSound = [&](const uint8_t *data, size_t size, uint32_t) {
        if (!fill(packet.get(), data, size))
            return;
        decodeAudio(audio.get(), packet.get(), frame.get());
        av_packet_unref(packet.get());
    };
    while (running) {
        RtspClient::Kind kind = RtspClient::Kind::Video;
        RtpPacket rtp;
        if (!client.next(&kind, &rtp)) {
            // A false result after running has dropped is a stop, not a read error, so
            // reconnecting stays false.
            if (!running)
                break;
            reconnecting = true;
            qWarning() << "read error: no picture for" << RtspClient::timeoutMs << "ms, start reconnet";
            sleepWhileRunning(200);
            break;
        }
        // While sound is off its packets are still read from the client and then discarded. The
        // flag is checked for each packet, so switching it takes effect during playback.
        if (kind == RtspClient::Kind::Video)
            h264.push(rtp, onPicture);
        else if (audio && audioEnabled)
            aac.push(rtp, onSound);
    }
    return OwnResult::Decoded;
}
