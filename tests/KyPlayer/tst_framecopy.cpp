#include "KyRtspPlay/RtspPlay/KyFrameCopy.h"

#include <QTest>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
}

// Decoded pictures and sound as the reader hands them on, for every layout a decoder gives.
class TestFrameCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void picture_data();
    void picture();
    void pcm_data();
    void pcm();
};

namespace {
// A 4x2 picture whose planes have the given line sizes; every byte tells its plane, row and column.
struct Picture
{
    Picture(int format, int lumaLine, int chromaLine, bool chroma = true)
    {
        frame.format = format;
        frame.width = 4;
        frame.height = 2;
        y.assign(lumaLine * 2, 0xEE);
        u.assign(qMax(chromaLine, 2), 0xEE);
        v.assign(qMax(chromaLine, 2), 0xEE);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                y[r * lumaLine + c] = uint8_t(0x10 + r * 4 + c);
        for (int c = 0; c < 2; ++c) {
            u[c] = uint8_t(0x60 + c);
            v[c] = uint8_t(0x90 + c);
        }
        frame.data[0] = y.data();
        frame.linesize[0] = lumaLine;
        if (chroma) {
            frame.data[1] = u.data();
            frame.data[2] = v.data();
            frame.linesize[1] = frame.linesize[2] = chromaLine;
        }
    }
    AVFrame frame{};
    std::vector<uint8_t> y, u, v;
};

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
} // namespace

void TestFrameCopy::picture_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("lumaLine");
    QTest::addColumn<int>("chromaLine");
    QTest::addColumn<bool>("chroma");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray packed = bytes({0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x60, 0x61, 0x90, 0x91});
    QTest::newRow("yuv420p") << int(AV_PIX_FMT_YUV420P) << 4 << 2 << true << 4 << packed;
    QTest::newRow("yuvj420p") << int(AV_PIX_FMT_YUVJ420P) << 4 << 2 << true << 4 << packed;
    // Chroma lines longer than half the luma line: each plane is read with its own.
    QTest::newRow("chroma padded") << int(AV_PIX_FMT_YUV420P) << 4 << 32 << true << 4 << packed;
    // Padded luma: the picture is as wide as the line, black borders split evenly.
    QTest::newRow("luma padded") << int(AV_PIX_FMT_YUV420P) << 8 << 4 << true << 8
                                 << bytes({0, 0, 0x10, 0x11, 0x12, 0x13, 0, 0, 0, 0, 0x14, 0x15, 0x16, 0x17, 0, 0, 128,
                                        0x60, 0x61, 128, 128, 0x90, 0x91, 128});
    QTest::newRow("grey has no chroma") << int(AV_PIX_FMT_GRAY8) << 4 << 0 << false << 0 << QByteArray();
    QTest::newRow("nv12") << int(AV_PIX_FMT_NV12) << 4 << 4 << true << 0 << QByteArray();
    QTest::newRow("10-bit") << int(AV_PIX_FMT_YUV420P10LE) << 8 << 4 << true << 0 << QByteArray();
}

void TestFrameCopy::picture()
{
    QFETCH(int, format);
    QFETCH(int, lumaLine);
    QFETCH(int, chromaLine);
    QFETCH(bool, chroma);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);
    Picture picture(format, lumaLine, chromaLine, chroma);
    int w = 0;
    int h = 0;
    const QByteArray block = KyFrameCopy::picture(&picture.frame, &w, &h);
    QCOMPARE(block.toHex(' '), expected.toHex(' '));
    if (!expected.isEmpty()) {
        QCOMPARE(w, width);
        QCOMPARE(h, 2);
    }
}

void TestFrameCopy::pcm_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("expected");
    // Two samples; plane 0 holds bytes 0x0N, plane 1 bytes 0x1N.
    QTest::newRow("packed s16 stereo") << int(AV_SAMPLE_FMT_S16) << 2 << bytes({0, 1, 2, 3, 4, 5, 6, 7});
    QTest::newRow("planar s16 stereo") << int(AV_SAMPLE_FMT_S16P) << 2 << bytes({0, 1, 0x10, 0x11, 2, 3, 0x12, 0x13});
    QTest::newRow("planar s16 mono") << int(AV_SAMPLE_FMT_S16P) << 1 << bytes({0, 1, 2, 3});
    QTest::newRow("planar float stereo") << int(
        AV_SAMPLE_FMT_FLTP) << 2 << bytes({0, 1, 2, 3, 0x10, 0x11, 0x12, 0x13, 4, 5, 6, 7, 0x14, 0x15, 0x16, 0x17});
}

void TestFrameCopy::pcm()
{
    QFETCH(int, format);
    QFETCH(int, channels);
    QFETCH(QByteArray, expected);
    uint8_t plane0[16];
    uint8_t plane1[16];
    for (int i = 0; i < 16; ++i) {
        plane0[i] = uint8_t(i);
        plane1[i] = uint8_t(0x10 + i);
    }
    uint8_t *planes[2] = {plane0, av_sample_fmt_is_planar(AVSampleFormat(format)) ? plane1 : nullptr};
    AVFrame frame{};
    frame.nb_samples = 2;
    frame.format = format;
    frame.extended_data = planes;
    QCOMPARE(KyFrameCopy::pcm(&frame, channels, format).toHex(' '), expected.toHex(' '));
}

QTEST_APPLESS_MAIN(TestFrameCopy)
#include "tst_framecopy.moc"
