#include "KyRtspPlay/RtspPlay/RtpAacDepacketizer.h"
#include "KyRtspPlay/RtspPlay/RtpH264Depacketizer.h"
#include "KyRtspPlay/RtspPlay/RtspSdp.h"

#include <QTest>

// RTP packets as a camera or the classroom sends them, taken apart into what the decoders get.
class TestRtpDepacketizer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rtpHeader_data();
    void rtpHeader();
    void h264_data();
    void h264();
    void h264HandsOnAtTheMarker();
    void aac_data();
    void aac();
    void sdp();
    void resolve_data();
    void resolve();
};

namespace {

QByteArray rtp(uint16_t sequence, uint32_t timestamp, bool marker, const QByteArray &payload, int type = 96)
{
    QByteArray out(12, 0);
    out[0] = char(0x80);
    out[1] = char((marker ? 0x80 : 0) | type);
    out[2] = char(sequence >> 8);
    out[3] = char(sequence);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = char(timestamp >> (24 - 8 * i));
    return out + payload;
}

RtpPacket parsed(const QByteArray &bytes)
{
    RtpPacket packet;
    const bool ok
        = RtpPacket::parse(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), &packet);
    Q_ASSERT(ok);
    return packet;
}

const QByteArray startCode = QByteArray::fromHex("00000001");
// Slices: the top bit of the byte after the header says whether first_mb_in_slice is 0.
const QByteArray idr0 = QByteArray::fromHex("65888421");   // key frame, first slice
const QByteArray idr1 = QByteArray::fromHex("65401122");   // key frame, a later slice
const QByteArray slice0 = QByteArray::fromHex("419a0102"); // predicted, first slice
const QByteArray sps = QByteArray::fromHex("6742001e");
const QByteArray pps = QByteArray::fromHex("68ce3880");

QByteArray fu(const QByteArray &nal, bool start, bool end, const QByteArray &part)
{
    QByteArray out;
    out.append(char((nal[0] & 0xe0) | 28));
    out.append(char((start ? 0x80 : 0) | (end ? 0x40 : 0) | (nal[0] & 0x1f)));
    return out + part;
}

QByteArray stapA(const QByteArrayList &nals)
{
    QByteArray out(1, char(24));
    for (const QByteArray &nal : nals)
        out += char(nal.size() >> 8) + QByteArray(1, char(nal.size())) + nal;
    return out;
}

} // namespace

void TestRtpDepacketizer::rtpHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<int>("sequence");

    QTest::newRow("plain") << rtp(7, 1, true, "abc") << true << QByteArray("abc") << true << 7;
    QByteArray csrc = rtp(8, 1, false, QByteArray::fromHex("11111111") + "xy");
    csrc[0] = char(0x81);
    QTest::newRow("one CSRC") << csrc << true << QByteArray("xy") << false << 8;
    QByteArray extension = rtp(9, 1, false, QByteArray::fromHex("beef0001aaaaaaaa") + "z");
    extension[0] = char(0x90);
    QTest::newRow("header extension") << extension << true << QByteArray("z") << false << 9;
    QByteArray padded = rtp(10, 1, false, QByteArray("data") + QByteArray::fromHex("000003"));
    padded[0] = char(0xa0);
    QTest::newRow("padding") << padded << true << QByteArray("data") << false << 10;
    QByteArray overPadded = rtp(10, 1, false, QByteArray::fromHex("ff"));
    overPadded[0] = char(0xa0);
    QTest::newRow("padding longer than the packet") << overPadded << false << QByteArray() << false << 0;
    QByteArray version1 = rtp(1, 1, false, "a");
    version1[0] = char(0x40);
    QTest::newRow("version 1") << version1 << false << QByteArray() << false << 0;
    QTest::newRow("short") << QByteArray(11, char(0x80)) << false << QByteArray() << false << 0;
    QByteArray cutExtension = rtp(9, 1, false, QByteArray::fromHex("beef0009"));
    cutExtension[0] = char(0x90);
    QTest::newRow("extension beyond the end") << cutExtension << false << QByteArray() << false << 0;
}

void TestRtpDepacketizer::rtpHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    RtpPacket packet;
    QCOMPARE(
        RtpPacket::parse(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), &packet), valid);
    if (!valid)
        return;
    QFETCH(QByteArray, payload);
    QFETCH(bool, marker);
    QFETCH(int, sequence);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(packet.payload), int(packet.payloadSize)), payload);
    QCOMPARE(packet.marker, marker);
    QCOMPARE(int(packet.sequence), sequence);
}

void TestRtpDepacketizer::h264_data()
{
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<QByteArrayList>("units");
    QTest::addColumn<QString>("keys"); // K for a key frame, - for another, one a unit

    const QByteArray p1 = startCode + slice0;
    QTest::newRow("single NAL unit") << QByteArrayList{rtp(1, 100, true, slice0)} << QByteArrayList{p1}
                                     << QStringLiteral("-");
    QTest::newRow("FU-A over three packets")
        << QByteArrayList{rtp(1, 100, false, fu(idr0, true, false, "\x88\x01")),
               rtp(2, 100, false, fu(idr0, false, false, "\x02")), rtp(3, 100, true, fu(idr0, false, true, "\x03"))}
        << QByteArrayList{startCode + QByteArray::fromHex("6588010203")} << QStringLiteral("K");
    QTest::newRow("STAP-A parameter sets, then the key frame")
        << QByteArrayList{rtp(1, 100, false, stapA({sps, pps})), rtp(2, 100, true, idr0)}
        << QByteArrayList{startCode + sps + startCode + pps + startCode + idr0} << QStringLiteral("K");
    QTest::newRow("two slices, the second in fragments")
        << QByteArrayList{rtp(1, 100, false, idr0), rtp(2, 100, false, fu(idr1, true, false, "\x40\x11")),
               rtp(3, 100, true, fu(idr1, false, true, "\x22"))}
        << QByteArrayList{startCode + idr0 + startCode + QByteArray::fromHex("65401122")} << QStringLiteral("K");
    QTest::newRow("lost FU-A middle drops that picture only") << QByteArrayList{
        rtp(1, 100, false, fu(idr0, true, false, "\x88")), rtp(3, 100, true, fu(idr0, false, true, "\x03")),
        rtp(4, 200, true, slice0)} << QByteArrayList{p1} << QStringLiteral("-");
    QTest::newRow("lost first slice drops the rest of its picture")
        << QByteArrayList{rtp(1, 0, true, slice0), rtp(3, 100, true, idr1), rtp(4, 200, true, slice0)}
        << QByteArrayList{p1, p1} << QStringLiteral("--");
    QTest::newRow("lost marker packet: the next picture starts clean") << QByteArrayList{rtp(1, 100, false, idr0),
        rtp(3, 200, true, slice0)} << QByteArrayList{p1} << QStringLiteral("-");
    QTest::newRow("no markers: a new time stamp ends the picture") << QByteArrayList{rtp(1, 100, false, slice0),
        rtp(2, 200, false, slice0)} << QByteArrayList{p1} << QStringLiteral("-");
    QTest::newRow("joined in the middle of a picture")
        << QByteArrayList{rtp(5, 100, false, fu(idr0, false, false, "\x01")),
               rtp(6, 100, true, fu(idr0, false, true, "\x02")), rtp(7, 200, true, slice0)}
        << QByteArrayList{p1} << QStringLiteral("-");
    QTest::newRow("joined at a later slice") << QByteArrayList{rtp(5, 100, true, idr1), rtp(6, 200, true, slice0)}
                                             << QByteArrayList{p1} << QStringLiteral("-");
    QTest::newRow("fragment never ended before the marker") << QByteArrayList{
        rtp(1, 100, false, fu(idr0, true, false, "\x88")), rtp(2, 100, true, idr1),
        rtp(3, 200, true, slice0)} << QByteArrayList{p1} << QStringLiteral("-");
    QTest::newRow("STAP-A unit longer than the packet")
        << QByteArrayList{rtp(1, 100, true, QByteArray::fromHex("1800106742")), rtp(2, 200, true, slice0)}
        << QByteArrayList{p1} << QStringLiteral("-");
    QTest::newRow("FU-B of the interleaved mode")
        << QByteArrayList{rtp(1, 100, true, QByteArray::fromHex("5d8588")), rtp(2, 200, true, slice0)}
        << QByteArrayList{p1} << QStringLiteral("-");
    QTest::newRow("sequence numbers wrap without a gap")
        << QByteArrayList{rtp(65535, 100, true, slice0), rtp(0, 200, true, slice0)} << QByteArrayList{p1, p1}
        << QStringLiteral("--");
}

void TestRtpDepacketizer::h264()
{
    QFETCH(QByteArrayList, packets);
    QFETCH(QByteArrayList, units);
    QFETCH(QString, keys);
    RtpH264Depacketizer depacketizer;
    QByteArrayList got;
    QString gotKeys;
    for (const QByteArray &bytes : packets)
        depacketizer.push(parsed(bytes), [&](const RtpH264Depacketizer::AccessUnit &unit) {
            got.append(unit.data);
            gotKeys += unit.key ? 'K' : '-';
        });
    QCOMPARE(got, units);
    QCOMPARE(gotKeys, keys);
}

void TestRtpDepacketizer::h264HandsOnAtTheMarker()
{
    // Three slices of one picture: nothing before the last, the whole picture with it,
    // without waiting for the next picture to begin.
    RtpH264Depacketizer depacketizer;
    int units = 0;
    const auto count = [&](const RtpH264Depacketizer::AccessUnit &) { ++units; };
    depacketizer.push(parsed(rtp(1, 100, false, idr0)), count);
    depacketizer.push(parsed(rtp(2, 100, false, idr1)), count);
    QCOMPARE(units, 0);
    depacketizer.push(parsed(rtp(3, 100, true, idr1)), count);
    QCOMPARE(units, 1);
}

void TestRtpDepacketizer::aac_data()
{
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<QByteArrayList>("frames");

    // AU headers of 13 size bits and 3 index bits; the section length is in bits.
    const auto header = [](std::initializer_list<int> sizes) {
        QByteArray out;
        out.append(char(0));
        out.append(char(sizes.size() * 16));
        for (const int size : sizes) {
            out.append(char((size << 3) >> 8));
            out.append(char(size << 3));
        }
        return out;
    };
    QTest::newRow("two frames in one packet")
        << QByteArrayList{rtp(1, 0, true, header({3, 2}) + "aaabb", 97)} << QByteArrayList{"aaa", "bb"};
    QTest::newRow("one frame over two packets") << QByteArrayList{rtp(1, 0, false, header({5}) + "abc", 97),
        rtp(2, 0, true, header({5}) + "de", 97)} << QByteArrayList{"abcde"};
    QTest::newRow("a lost piece drops the frame") << QByteArrayList{rtp(1, 0, false, header({5}) + "abc", 97),
        rtp(3, 0, true, header({5}) + "de", 97), rtp(4, 2048, true, header({1}) + "f", 97)}
                                                  << QByteArrayList{"f"};
    QTest::newRow("sizes beyond the packet")
        << QByteArrayList{rtp(1, 0, true, header({2, 9}) + "ab", 97)} << QByteArrayList{"ab"};
    QTest::newRow("header section beyond the packet")
        << QByteArrayList{rtp(1, 0, true, QByteArray::fromHex("0100"), 97)} << QByteArrayList{};
}

void TestRtpDepacketizer::aac()
{
    QFETCH(QByteArrayList, packets);
    QFETCH(QByteArrayList, frames);
    RtpAacDepacketizer depacketizer;
    QVERIFY(depacketizer.configure(13, 3, 3));
    QByteArrayList got;
    for (const QByteArray &bytes : packets)
        depacketizer.push(parsed(bytes), [&](const uint8_t *frame, size_t size, uint32_t) {
            got.append(QByteArray(reinterpret_cast<const char *>(frame), int(size)));
        });
    QCOMPARE(got, frames);
    QVERIFY(!depacketizer.configure(0, 3, 3));
}

void TestRtpDepacketizer::sdp()
{
    const QByteArray text = "v=0\r\n"
                            "o=- 1 1 IN IP4 127.0.0.1\r\n"
                            "s=Session\r\n"
                            "t=0 0\r\n"
                            "a=control:*\r\n"
                            "m=video 0 RTP/AVP 96\r\n"
                            "a=rtpmap:96 H264/90000\r\n"
                            "a=fmtp:96 packetization-mode=1;sprop-parameter-sets=Z0IAHg==,aM44gA==;"
                            "profile-level-id=42001e\r\n"
                            "a=control:stream=0\r\n"
                            "m=audio 0 RTP/AVP 97\r\n"
                            "a=rtpmap:97 MPEG4-GENERIC/48000/2\r\n"
                            "a=fmtp:97 streamtype=5;mode=AAC-hbr;config=1190;SizeLength=13;indexlength=3\r\n"
                            "a=rtpmap:98 H264/90000\r\n"
                            "a=control:stream=1\r\n";
    const RtspSdp sdp = RtspSdp::parse(text);
    QCOMPARE(sdp.control, QByteArray("*"));
    QCOMPARE(sdp.media.size(), size_t(2));
    const RtspSdpMedia &video = sdp.media[0];
    QCOMPARE(video.type, QByteArray("video"));
    QCOMPARE(video.payloadType, 96);
    QCOMPARE(video.encoding, QByteArray("H264"));
    QCOMPARE(video.clockRate, 90000);
    QCOMPARE(video.control, QByteArray("stream=0"));
    QCOMPARE(video.h264ParameterSets(), startCode + sps + startCode + pps);
    const RtspSdpMedia &audio = sdp.media[1];
    // The rtpmap of another payload type does not overwrite the medium's own.
    QCOMPARE(audio.encoding, QByteArray("MPEG4-GENERIC"));
    QCOMPARE(audio.clockRate, 48000);
    QCOMPARE(audio.channels, 2);
    QCOMPARE(audio.format.value("sizelength"), QByteArray("13"));
    QCOMPARE(audio.aacConfig(), QByteArray::fromHex("1190"));
    QCOMPARE(audio.control, QByteArray("stream=1"));

    RtspSdpMedia odd;
    odd.format.insert("config", "11g0");
    odd.format.insert("sprop-parameter-sets", "!!!,aM44gA==");
    QVERIFY(odd.aacConfig().isEmpty());
    QCOMPARE(odd.h264ParameterSets(), startCode + pps);
}

void TestRtpDepacketizer::resolve_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("relative") << QByteArray("rtsp://h:1/a") << QByteArray("stream=0")
                              << QByteArray("rtsp://h:1/a/stream=0");
    QTest::newRow("base with slash") << QByteArray("rtsp://h/a/") << QByteArray("trackID=1")
                                     << QByteArray("rtsp://h/a/trackID=1");
    QTest::newRow("aggregate") << QByteArray("rtsp://h/a") << QByteArray("*") << QByteArray("rtsp://h/a");
    QTest::newRow("none") << QByteArray("rtsp://h/a") << QByteArray() << QByteArray("rtsp://h/a");
    QTest::newRow("absolute") << QByteArray("rtsp://h/a") << QByteArray("RTSP://other/b")
                              << QByteArray("RTSP://other/b");
}

void TestRtpDepacketizer::resolve()
{
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, url);
    QCOMPARE(RtspSdp::resolve(base, control), url);
}

QTEST_GUILESS_MAIN(TestRtpDepacketizer)
#include "tst_rtpdepacketizer.moc"
