#pragma once

#include "KyRtspPlay/RtspPlay/RtpPacket.h"
#include "KyRtspPlay/RtspPlay/RtspSdp.h"
#include "KyRtspPlay/RtspPlay/RtspSocket.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <atomic>
#include <chrono>
#include <deque>
#include <optional>

// A small RTSP client over one TCP connection with interleaved RTP: OPTIONS, DESCRIBE,
// SETUP of the H.264 video and the AAC sound, PLAY, keep-alive and TEARDOWN. It serves
// only what it fully understands; anything else (credentials, other codecs, an odd
// reply) is reported as unsupported so that the caller can use another way.
class RtspClient
{
public:
    enum class Opened { Ok, Failed, Unsupported };
    enum class Kind { Video, Audio };
    struct Stream
    {
        RtspSdpMedia media;
        int channel = -1;
    };
    static constexpr int timeoutMs = 2000;

    explicit RtspClient(const std::atomic<bool> &running);
    ~RtspClient();

    Opened open(const QString &url);
    // Why the last open did not succeed, for the log.
    QString reason() const { return why; }
    // The server answered the interleaved SETUP "461 Unsupported transport": it sends over UDP only.
    bool tcpRefused() const { return transportRefused; }
    const Stream &video() const { return videoStream; }
    const Stream *audio() const { return audioStream ? &*audioStream : nullptr; }

    // The next RTP packet of a set-up stream. Its payload stays valid until the next call.
    // False when the connection ends, the client is stopped or no picture came for the timeout.
    bool next(Kind *kind, RtpPacket *packet);

private:
    struct Message
    {
        int status = 0;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    bool request(const QByteArray &method, const QByteArray &url, const QByteArray &headers, Message *reply);
    bool sendRequest(const QByteArray &method, const QByteArray &url, const QByteArray &headers);
    // Reads one RTSP message, keeping interleaved packets that come before it.
    bool readMessage(Message *message);
    // Waits until the interleaved frame at the front of the buffer ('$', channel, length,
    // packet) is there whole and gives its size; the frame stays in the buffer.
    bool fillInterleaved(int *size);
    Opened setup(Stream &stream, const QByteArray &base, int channel);
    Opened refuse(const QString &text);
    Opened fail(const QString &text);
    void keepAlive();

    RtspSocket socket;
    QString why;
    bool transportRefused = false;
    QByteArray requestUrl;
    QByteArray playUrl;
    QByteArray session;
    int cseq = 0;
    std::chrono::seconds keepAliveInterval{30};
    std::chrono::steady_clock::time_point lastKeepAlive;
    std::chrono::steady_clock::time_point lastVideo;
    Stream videoStream;
    std::optional<Stream> audioStream;
    // Packets that arrived before the reply to PLAY; bounded.
    std::deque<QByteArray> early;
    QByteArray current;
    int pendingConsume = 0;
};
