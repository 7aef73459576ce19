/*
 * Opens an RTSP session and hands out its RTP packets from the same TCP connection that carries
 * the requests. open() goes from OPTIONS to PLAY, with request() matching each reply by its CSeq,
 * and the caller then repeats next(). Text messages and '$' frames share one byte stream, so the
 * first byte is looked at before anything is taken. RTP that turns up during a request goes to the
 * early queue, which next() empties before it reads the socket. Keep-alives go out only from
 * next(), so a caller that pauses lets the session run towards its timeout.
 */
#include "KyRtspPlay/RtspPlay/RtspClient.h"

#include <QList>
#include <QUrl>

namespace {

constexpr int maxHeaderBytes = 64 * 1024;
constexpr int maxBodyBytes = 1024 * 1024;
constexpr size_t maxEarlyPackets = 1024;
constexpr int maxSkippedMessages = 16;

// The parameter is matched as a prefix and has to include the '=': "abc;timeout=60" with
// "timeout=" gives "60". The match is case-sensitive, and a parameter that is not there gives an
// empty array.
QByteArray headerValue(const QByteArray &value, const char *parameter)
{
    for (const QByteArray &part : value.split(';')) {
        const QByteArray trimmed = part.trimmed();
        if (trimmed.startsWith(parameter))
            return trimmed.mid(int(qstrlen(parameter)));
    }
    return {};
}

} // namespace

RtspClient::RtspClient(const std::atomic<bool> &running) : socket(running) { }

RtspClient::~RtspClient()
{
    // Best effort: the server frees the session at once instead of after its timeout.
    if (!session.isEmpty())
        sendRequest("TEARDOWN", playUrl, {});
}

RtspClient::Opened RtspClient::refuse(const QString &text)
{
    why = text;
    return Opened::Unsupported;
}

RtspClient::Opened RtspClient::fail(const QString &text)
{
    why = text;
    return Opened::Failed;
}

// Each request takes a new CSeq, keep-alives included, and request() compares replies with that
// member. The Session line appears once setup() has stored an id. The headers must be empty or end
// in CRLF, because the blank line that closes the request follows them directly.
bool RtspClient::sendRequest(const QByteArray &method, const QByteArray &url, const QByteArray &headers)
{
    QByteArray text = method + ' ' + url + " RTSP/1.0\r\nCSeq: " + QByteArray::number(++cseq) + "\r\n";
    if (!session.isEmpty())
        text += "Session: " + session + "\r\n";
    text += headers + "\r\n";
    return socket.send(text, timeoutMs);
}

bool RtspClient::request(const QByteArray &method, const QByteArray &url, const QByteArray &headers, Message *reply)
{
    if (!sendRequest(method, url, headers))
        return false;
    // Late replies to keep-alives and requests from the server are passed over, but only up to the
    // limit, so a talkative server cannot hold the loop.
    for (int skipped = 0; skipped < maxSkippedMessages; ++skipped) {
        if (!readMessage(reply))
            return false;
        if (reply->status > 0 && reply->headers.value("cseq").trimmed().toInt() == cseq)
            return true;
    }
    return false;
}

bool RtspClient::fillInterleaved(int *size)
{
    if (!socket.fill(4, timeoutMs))
        return false;
    // The length field leaves out the 4 bytes before the packet: 0x05 0x78 is 1400, so the size
    // becomes 1404.
    const auto *head = reinterpret_cast<const uint8_t *>(socket.data());
    *size = 4 + ((head[2] << 8) | head[3]);
    return socket.fill(*size, timeoutMs);
}

bool RtspClient::readMessage(Message *message)
{
    for (;;) {
        if (!socket.fill(1, timeoutMs))
            return false;
        if (socket.data()[0] != '$')
            break;
        int size = 0;
        if (!fillInterleaved(&size))
            return false;
        if (early.size() < maxEarlyPackets)
            early.emplace_back(socket.data(), size);
        // Consumed even when the queue is full and the packet is dropped; otherwise the message
        // behind it would never reach the front of the buffer.
        socket.consume(size);
    }
    int end = -1;
    for (;;) {
        end = QByteArray::fromRawData(socket.data(), socket.available()).indexOf("\r\n\r\n");
        if (end >= 0)
            break;
        // Asking for one byte more than is buffered waits for new data. The search then starts
        // again from the front, so a terminator split over two reads is found.
        if (socket.available() >= maxHeaderBytes || !socket.fill(socket.available() + 1, timeoutMs))
            return false;
    }
    const QByteArray head(socket.data(), end);
    socket.consume(end + 4);
    const QList<QByteArray> lines = head.split('\n');
    *message = {};
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    // A request from the server has no status; it is read and let go.
    if (status.value(0).startsWith("RTSP/"))
        message->status = status.value(1).toInt();
    // Splitting at the line feed leaves a carriage return that trimmed() removes. Only the first
    // colon separates, so a URL in a value stays whole, and a repeated header keeps its last
    // value.
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            message->headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    bool ok = true;
    const int length = message->headers.value("content-length", "0").toLongLong(&ok);
    if (!ok || length < 0 || length > maxBodyBytes)
        return false;
    if (length > 0) {
        if (!socket.fill(length, timeoutMs))
            return false;
        message->body = QByteArray(socket.data(), length);
        socket.consume(length);
    }
    return true;
}

RtspClient::Opened RtspClient::setup(Stream &stream, const QByteArray &base, int channel)
{
    const QByteArray transport = "Transport: RTP/AVP/TCP;unicast;interleaved=" + QByteArray::number(channel) + '-'
        + QByteArray::number(channel + 1) + "\r\n";
    Message reply;
    if (!request("SETUP", RtspSdp::resolve(base, stream.media.control), transport, &reply))
        return fail(QStringLiteral("no reply to SETUP"));
    if (reply.status == 401)
        return refuse(QStringLiteral("authentication asked"));
    if (reply.status == 461) {
        transportRefused = true;
        return refuse(QStringLiteral("interleaved transport refused"));
    }
    if (reply.status != 200)
        return fail(QStringLiteral("SETUP answered %1").arg(reply.status));
    const QByteArray sessionHeader = reply.headers.value("session");
    // Stored before the reply is fully checked, so the destructor still sends TEARDOWN for a
    // session that is refused further down.
    session = sessionHeader.split(';').value(0).trimmed();
    bool ok = false;
    const int timeout = headerValue(sessionHeader, "timeout=").toInt(&ok);
    // Half the timeout leaves room for a late keep-alive: 60 gives 30 seconds, and 1 gives 1
    // because max() keeps the interval from becoming 0.
    if (ok && timeout > 0)
        keepAliveInterval = std::chrono::seconds(std::max(1, timeout / 2));
    const QByteArray channels = headerValue(reply.headers.value("transport"), "interleaved=");
    // The server may choose other channels than those asked for, so its answer counts: "2-3" gives
    // 2, the RTP channel of the pair.
    stream.channel = channels.split('-').value(0).toInt(&ok);
    if (channels.isEmpty() || !ok || session.isEmpty())
        return refuse(QStringLiteral("unexpected reply to SETUP"));
    return Opened::Ok;
}

RtspClient::Opened RtspClient::open(const QString &address)
{
    const QUrl url(address);
    if (url.scheme().toLower() != QLatin1String("rtsp") || url.host().isEmpty())
        return refuse(QStringLiteral("not an rtsp address"));
    if (!url.userInfo().isEmpty())
        return refuse(QStringLiteral("credentials in the address"));
    requestUrl = url.toEncoded(QUrl::RemoveUserInfo);
    if (!socket.connectTo(url.host().toUtf8(), quint16(url.port(554)), timeoutMs))
        return fail(QStringLiteral("cannot connect"));

    Message reply;
    if (!request("OPTIONS", requestUrl, {}, &reply))
        return fail(QStringLiteral("no reply to OPTIONS"));
    if (reply.status == 401)
        return refuse(QStringLiteral("authentication asked"));
    if (!request("DESCRIBE", requestUrl, "Accept: application/sdp\r\n", &reply))
        return fail(QStringLiteral("no reply to DESCRIBE"));
    if (reply.status == 401)
        return refuse(QStringLiteral("authentication asked"));
    if (reply.status != 200)
        return fail(QStringLiteral("DESCRIBE answered %1").arg(reply.status));
    if (!reply.headers.value("content-type").toLower().startsWith("application/sdp"))
        return refuse(QStringLiteral("no session description"));
    // Relative control addresses are resolved against Content-Base, then Content-Location, then
    // the request address. The session's own control is applied next, and PLAY and TEARDOWN use
    // the result.
    QByteArray base = reply.headers.value("content-base", reply.headers.value("content-location", requestUrl));
    const RtspSdp sdp = RtspSdp::parse(reply.body);
    base = RtspSdp::resolve(base, sdp.control);
    playUrl = base;

    const RtspSdpMedia *video = nullptr;
    const RtspSdpMedia *audio = nullptr;
    for (const RtspSdpMedia &medium : sdp.media) {
        if (medium.type == "video" && !video)
            video = &medium;
        else if (medium.type == "audio" && !audio)
            audio = &medium;
    }
    // A missing packetization-mode counts as 0. Mode 2 brings interleaved units, which
    // RtpH264Depacketizer treats as damage.
    if (!video || video->encoding != "H264" || video->format.value("packetization-mode", "0").toInt() > 1)
        return refuse(QStringLiteral("video is not H.264 in packetization mode 0 or 1"));
    if (audio
        && (audio->encoding != "MPEG4-GENERIC" || !audio->format.value("mode").toLower().startsWith("aac")
            || audio->aacConfig().isEmpty()))
        return refuse(QStringLiteral("sound is not AAC"));

    videoStream.media = *video;
    if (const Opened result = setup(videoStream, base, 0); result != Opened::Ok)
        return result;
    if (audio) {
        audioStream = Stream{*audio, -1};
        if (const Opened result = setup(*audioStream, base, 2); result != Opened::Ok)
            return result;
    }
    if (!request("PLAY", playUrl, "Range: npt=0.000-\r\n", &reply))
        return fail(QStringLiteral("no reply to PLAY"));
    if (reply.status != 200)
        return fail(QStringLiteral("PLAY answered %1").arg(reply.status));
    // Both clocks start after PLAY is answered, so the time spent on opening does not count
    // against the first picture.
    lastKeepAlive = lastVideo = std::chrono::steady_clock::now();
    return Opened::Ok;
}

void RtspClient::keepAlive()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - lastKeepAlive < keepAliveInterval)
        return;
    // Set before sending, so a failed send is not repeated until the next interval.
    lastKeepAlive = now;
    // The reply is skipped by next().
    sendRequest("OPTIONS", requestUrl, {});
}

bool RtspClient::next(Kind *kind, RtpPacket *packet)
{
    socket.consume(pendingConsume);
    pendingConsume = 0;
    for (;;) {
        keepAlive();
        // Sender reports keep the connection busy; only pictures count as life.
        if (std::chrono::steady_clock::now() - lastVideo > std::chrono::milliseconds(timeoutMs))
            return false;
        const uint8_t *frame = nullptr;
        if (!early.empty()) {
            // The member keeps the bytes alive after pop_front(). pendingConsume stays 0 here,
            // since this packet is no longer in the socket buffer.
            current = early.front();
            early.pop_front();
            frame = reinterpret_cast<const uint8_t *>(current.constData());
        } else {
            if (!socket.fill(1, timeoutMs))
                return false;
            if (socket.data()[0] != '$') {
                Message message;
                if (!readMessage(&message))
                    return false;
                continue;
            }
            int size = 0;
            if (!fillInterleaved(&size))
                return false;
            // Read in place; released on the next call.
            frame = reinterpret_cast<const uint8_t *>(socket.data());
            pendingConsume = size;
        }
        const int channel = frame[1];
        const size_t size = size_t((frame[2] << 8) | frame[3]);
        // With channels 0-1 and 2-3, the RTCP on 1 and 3 matches no stream. Such a frame is
        // skipped below, like one that parse() rejects.
        const Stream *stream = channel == videoStream.channel  ? &videoStream
            : (audioStream && channel == audioStream->channel) ? &*audioStream
                                                               : nullptr;
        // The channel tells the stream; some cameras send another payload type than they describe.
        if (stream && RtpPacket::parse(frame + 4, size, packet)) {
            *kind = stream == &videoStream ? Kind::Video : Kind::Audio;
            if (*kind == Kind::Video)
                lastVideo = std::chrono::steady_clock::now();
            return true;
        }
        socket.consume(pendingConsume);
        pendingConsume = 0;
    }
}
