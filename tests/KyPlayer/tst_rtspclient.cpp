#include "KyRtspPlay/RtspPlay/FFmpegHandles.h"
#include "KyRtspPlay/RtspPlay/RtpAacDepacketizer.h"
#include "KyRtspPlay/RtspPlay/RtpH264Depacketizer.h"
#include "KyRtspPlay/RtspPlay/RtspClient.h"
#include "KyTestRtspServer.h"

#include <QMap>
#include <QTest>
#include <atomic>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// The own RTSP client against a real server, and against a scripted one for the replies
// that send a stream back to avformat or fail it.
class TestRtspClient : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void picturesDecodeAsTheyArrive();
    void replies_data();
    void replies();
    void credentialsGoElsewhere();
    void packetsAroundThePlayReply();
    void stopCutsAWaitShort();

private:
    KyTestRtspServer server{8556};
};

using Replies = QMap<QByteArray, QByteArray>;

namespace {

// Answers each request by its method from a table; a method not in it gets no answer.
class ScriptedServer
{
public:
    explicit ScriptedServer(QMap<QByteArray, QByteArray> replies) : replies(std::move(replies))
    {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(listener, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { serve(); });
    }
    ~ScriptedServer()
    {
        ::shutdown(listener, SHUT_RDWR);
        if (const int c = client.load(); c >= 0)
            ::shutdown(c, SHUT_RDWR);
        thread.join();
        if (client >= 0)
            ::close(client);
        ::close(listener);
    }
    bool connected() const { return client.load() >= 0; }
    QString url() const { return QStringLiteral("rtsp://127.0.0.1:%1/cam").arg(port); }

private:
    void serve()
    {
        const int c = ::accept(listener, nullptr, nullptr);
        if (c < 0)
            return;
        client = c;
        QByteArray pending;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(c, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            pending.append(chunk, int(n));
            int end;
            while ((end = pending.indexOf("\r\n\r\n")) >= 0) {
                const QByteArray head = pending.left(end);
                pending.remove(0, end + 4);
                const QByteArray method = head.left(head.indexOf(' '));
                const int at = head.indexOf("CSeq: ");
                const QByteArray cseq = head.mid(at + 6, head.indexOf('\r', at) - at - 6);
                if (!replies.contains(method))
                    continue;
                QByteArray reply = replies.value(method);
                reply.replace("CSEQ", cseq);
                ::send(c, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
            }
        }
    }

    QMap<QByteArray, QByteArray> replies;
    int listener = -1;
    std::atomic<int> client{-1};
    quint16 port = 0;
    std::thread thread;
};

QByteArray describe(const QByteArray &sdp)
{
    return "RTSP/1.0 200 OK\r\nCSeq: CSEQ\r\nContent-Type: application/sdp\r\nContent-Length: "
        + QByteArray::number(sdp.size()) + "\r\n\r\n" + sdp;
}

const QByteArray ok = "RTSP/1.0 200 OK\r\nCSeq: CSEQ\r\nPublic: DESCRIBE, SETUP, PLAY, TEARDOWN\r\n\r\n";
const QByteArray h264Sdp = "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                           "a=fmtp:96 packetization-mode=1\r\na=control:v\r\n";

int slicesIn(const QByteArray &unit)
{
    int slices = 0;
    for (int at = unit.indexOf(QByteArray::fromHex("000001")); at >= 0;
         at = unit.indexOf(QByteArray::fromHex("000001"), at + 3)) {
        const int type = at + 3 < unit.size() ? unit[at + 3] & 0x1f : 0;
        slices += (type >= 1 && type <= 5) ? 1 : 0;
    }
    return slices;
}

KyFF::Codec decoder(AVCodecID id, const QByteArray &extradata)
{
    KyFF::Codec context(avcodec_alloc_context3(avcodec_find_decoder(id)));
    context->extradata = static_cast<uint8_t *>(av_mallocz(size_t(extradata.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
    std::memcpy(context->extradata, extradata.constData(), size_t(extradata.size()));
    context->extradata_size = int(extradata.size());
    context->thread_count = 1;
    context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (avcodec_open2(context.get(), context->codec, nullptr) < 0)
        return {};
    return context;
}

// Decodes one unit; the number of pictures or sound blocks it gave at once.
int decode(AVCodecContext *codec, const uint8_t *data, size_t size)
{
    KyFF::Packet packet(av_packet_alloc());
    av_new_packet(packet.get(), int(size));
    std::memcpy(packet->data, data, size);
    if (avcodec_send_packet(codec, packet.get()) < 0)
        return -1;
    KyFF::Frame frame(av_frame_alloc());
    int got = 0;
    while (avcodec_receive_frame(codec, frame.get()) == 0)
        ++got;
    return got;
}

} // namespace

void TestRtspClient::picturesDecodeAsTheyArrive()
{
    server.addStream(QStringLiteral("slices"), QColor(20, 160, 60), QSize(640, 360), true);
    std::atomic<bool> running{true};
    RtspClient client(running);
    QCOMPARE(client.open(server.url(QStringLiteral("slices"))), RtspClient::Opened::Ok);
    QVERIFY(client.audio());
    QVERIFY(!client.video().media.h264ParameterSets().isEmpty());
    KyFF::Codec video = decoder(AV_CODEC_ID_H264, client.video().media.h264ParameterSets());
    KyFF::Codec audio = decoder(AV_CODEC_ID_AAC, client.audio()->media.aacConfig());
    QVERIFY(video && audio);

    RtpH264Depacketizer h264;
    RtpAacDepacketizer aac;
    QVERIFY(aac.configure(client.audio()->media.format.value("sizelength").toInt(),
        client.audio()->media.format.value("indexlength").toInt(),
        client.audio()->media.format.value("indexdeltalength").toInt()));
    int units = 0;
    int pictures = 0;
    int mostSlices = 0;
    int sounds = 0;
    bool firstKey = false;
    while (units < 45) {
        RtspClient::Kind kind;
        RtpPacket packet;
        QVERIFY(client.next(&kind, &packet));
        if (kind == RtspClient::Kind::Audio) {
            aac.push(packet, [&](const uint8_t *frame, size_t size, uint32_t) {
                sounds += decode(audio.get(), frame, size) > 0 ? 1 : 0;
            });
            continue;
        }
        h264.push(packet, [&](const RtpH264Depacketizer::AccessUnit &unit) {
            if (units++ == 0)
                firstKey = unit.key;
            mostSlices = std::max(mostSlices, slicesIn(unit.data));
            // Each picture comes out of the decoder as soon as its own unit went in.
            const int got = decode(
                video.get(), reinterpret_cast<const uint8_t *>(unit.data.constData()), size_t(unit.data.size()));
            QCOMPARE(got, slicesIn(unit.data) > 0 ? 1 : 0);
            pictures += got;
        });
    }
    QVERIFY(firstKey);
    QVERIFY(pictures >= 44);
    QCOMPARE(video->width, 640);
    QVERIFY(sounds > 0);
    QCOMPARE(h264.droppedUnits(), 0);
    // The server sends several slices a picture; each picture still came out whole and at once.
    QVERIFY(mostSlices > 1);
}

void TestRtspClient::replies_data()
{
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<int>("opened");
    const int failed = int(RtspClient::Opened::Failed);
    const int unsupported = int(RtspClient::Opened::Unsupported);

    QTest::newRow("silent server") << Replies{} << failed;
    QTest::newRow("authentication asked") << Replies{{"OPTIONS",
        "RTSP/1.0 401 Unauthorized\r\nCSeq: CSEQ\r\nWWW-Authenticate: Basic realm=\"c\"\r\n\r\n"}}
                                          << unsupported;
    QTest::newRow("no such stream") << Replies{{"OPTIONS", ok},
        {"DESCRIBE", "RTSP/1.0 404 Not Found\r\nCSeq: CSEQ\r\n\r\n"}}
                                    << failed;
    QTest::newRow("other video codec") << Replies{{"OPTIONS", ok},
        {"DESCRIBE", describe("v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H265/90000\r\n")}}
                                       << unsupported;
    QTest::newRow("other sound codec") << Replies{{"OPTIONS", ok},
        {"DESCRIBE", describe(h264Sdp + "m=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\n")}}
                                       << unsupported;
    QTest::newRow("interleaved mode") << Replies{{"OPTIONS", ok},
        {"DESCRIBE",
            describe("v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                     "a=fmtp:96 packetization-mode=2\r\n")}}
                                      << unsupported;
    QTest::newRow("no interleaved channels in the transport")
        << Replies{{"OPTIONS", ok}, {"DESCRIBE", describe(h264Sdp)},
               {"SETUP", "RTSP/1.0 200 OK\r\nCSeq: CSEQ\r\nSession: 7\r\nTransport: RTP/AVP;unicast\r\n\r\n"}}
        << unsupported;
    QTest::newRow("PLAY never answered") << Replies{{"OPTIONS", ok}, {"DESCRIBE", describe(h264Sdp)},
        {"SETUP",
            "RTSP/1.0 200 OK\r\nCSeq: CSEQ\r\nSession: 7;timeout=60\r\n"
            "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n"}}
                                         << failed;
    QTest::newRow("body larger than allowed") << Replies{{"OPTIONS", ok},
        {"DESCRIBE",
            "RTSP/1.0 200 OK\r\nCSeq: CSEQ\r\nContent-Type: application/sdp\r\n"
            "Content-Length: 99999999\r\n\r\n"}}
                                              << failed;
}

void TestRtspClient::replies()
{
    QFETCH(Replies, replies);
    QFETCH(int, opened);
    ScriptedServer scripted(replies);
    std::atomic<bool> running{true};
    RtspClient client(running);
    QCOMPARE(int(client.open(scripted.url())), opened);
    QVERIFY(!client.reason().isEmpty());
}

void TestRtspClient::credentialsGoElsewhere()
{
    std::atomic<bool> running{true};
    RtspClient client(running);
    QCOMPARE(client.open(QStringLiteral("rtsp://user:secret@127.0.0.1:1/cam")), RtspClient::Opened::Unsupported);
    QCOMPARE(client.open(QStringLiteral("rtmp://127.0.0.1/live")), RtspClient::Opened::Unsupported);
}

// Packets that come before the reply to PLAY are kept and handed out first, in order, then
// those read after it.
void TestRtspClient::packetsAroundThePlayReply()
{
    const auto interleaved = [](int channel, uint16_t sequence) {
        QByteArray rtp = QByteArray::fromHex("80e0000000000000000000010000");
        rtp[2] = char(sequence >> 8);
        rtp[3] = char(sequence & 0xff);
        return QByteArray("$") + char(channel) + char(rtp.size() >> 8) + char(rtp.size() & 0xff) + rtp;
    };
    const QByteArray setup = "RTSP/1.0 200 OK\r\nCSeq: CSEQ\r\nSession: 7;timeout=60\r\n"
                             "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n";
    const QByteArray play = interleaved(0, 1) + interleaved(1, 100) + interleaved(0, 2)
        + "RTSP/1.0 200 OK\r\nCSeq: CSEQ\r\nSession: 7\r\n\r\n" + interleaved(0, 3) + interleaved(0, 4);
    ScriptedServer scripted({{"OPTIONS", ok}, {"DESCRIBE", describe(h264Sdp)}, {"SETUP", setup}, {"PLAY", play}});
    std::atomic<bool> running{true};
    RtspClient client(running);
    QCOMPARE(client.open(scripted.url()), RtspClient::Opened::Ok);
    // Channel 1 carries the sender reports of the video: skipped.
    for (const uint16_t expected : {1, 2, 3, 4}) {
        RtspClient::Kind kind = RtspClient::Kind::Audio;
        RtpPacket packet;
        QVERIFY(client.next(&kind, &packet));
        QCOMPARE(kind, RtspClient::Kind::Video);
        QCOMPARE(packet.sequence, expected);
        QCOMPARE(packet.payloadSize, size_t(2));
    }
}

void TestRtspClient::stopCutsAWaitShort()
{
    // A silent server would hold the client for its timeout; a stop ends the wait at once.
    ScriptedServer scripted({});
    std::atomic<bool> running{true};
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        RtspClient client(running);
        client.open(scripted.url());
        returned = true;
    });
    QTRY_VERIFY(scripted.connected());
    running = false;
    QTRY_VERIFY_WITH_TIMEOUT(returned, RtspClient::timeoutMs / 2);
    worker.join();
}

QTEST_GUILESS_MAIN(TestRtspClient)
#include "tst_rtspclient.moc"
