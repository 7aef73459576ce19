/*
 * Table-driven checks of how decoded pictures, samples and scaled pictures are laid out in memory,
 * run on made-up bytes with no decoder or stream. Each case fetches one row, builds a small input,
 * calls KyFrameCopy or KyFrameScaler and compares the result with the row's expected bytes or
 * size. Picture and plane bytes encode their own position, so a wrong stride or swapped plane
 * shows in the hex output; the scaler cases use flat colours instead, because scaling would blend
 * such a pattern. The cases share no state and can run alone.
 */
#include "KyRtspPlay/RtspPlay/KyFrameCopy.h"
#include "KyRtspPlay/videodisplay/KyFrameScaler.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QTest>
#include <algorithm>
#include <tuple>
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
    // Qt Test pairs a case with its table by name, the slot plus "_data", so renaming one means
    // renaming the other.
    void picture_data();
    void picture();
    void pcm_data();
    void pcm();
    void scaled_data();
    void scaled();
    void nv12_data();
    void nv12();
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
        // 0xEE marks line padding: it appears in no expected block, so a copy that runs past the
        // visible columns fails the comparison.
        y.assign(lumaLine * 2, 0xEE);
        // At least two bytes, because the loop below writes two chroma samples even for the grey
        // row, whose chroma line is 0.
        u.assign(qMax(chromaLine, 2), 0xEE);
        v.assign(qMax(chromaLine, 2), 0xEE);
        // Row 1, column 2 becomes 0x10 + 4 + 2 = 0x16. Rows are lumaLine apart, not 4, which
        // leaves the padding in place.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                y[r * lumaLine + c] = uint8_t(0x10 + r * 4 + c);
        for (int c = 0; c < 2; ++c) {
            u[c] = uint8_t(0x60 + c);
            v[c] = uint8_t(0x90 + c);
        }
        frame.data[0] = y.data();
        frame.linesize[0] = lumaLine;
        // Without chroma the plane pointers stay null and their line sizes 0, from the zeroed
        // frame.
        if (chroma) {
            frame.data[1] = u.data();
            frame.data[2] = v.data();
            frame.linesize[1] = frame.linesize[2] = chromaLine;
        }
    }
    // Holds bare pointers into the vectors below, so it is valid only as long as this object, and
    // a copied Picture would still point at the original's bytes.
    AVFrame frame{};
    std::vector<uint8_t> y, u, v;
};

// Takes ints because values from 0x80 up would be a narrowing error in a braced list of signed
// chars.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// An I420 picture of `size` whose luma is 90, U 200 and V 40; one byte short unless `complete`.
QByteArray flatPicture(QSize size, bool complete)
{
    const qsizetype luma = qsizetype(size.width()) * size.height();
    const qsizetype quarter = qsizetype(size.width() / 2) * (size.height() / 2);
    // Everything starts as U's 200; the next two lines overwrite the front with luma and the tail
    // with V, leaving U between. For 640x360 that is 230400 bytes of 90, then 57600 of 200 and
    // 57600 of 40.
    QByteArray frame(VideoDisplay::i420Bytes(size.width(), size.height()), char(200));
    std::fill(frame.begin(), frame.begin() + luma, char(90));
    std::fill(frame.end() - quarter, frame.end(), char(40));
    if (!complete)
        frame.chop(1);
    return frame;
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

    // Eight luma bytes, then two U and two V: a 4x2 picture has 2x1 chroma planes.
    const QByteArray packed = bytes({0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x60, 0x61, 0x90, 0x91});
    QTest::newRow("yuv420p") << int(AV_PIX_FMT_YUV420P) << 4 << 2 << true << 4 << packed;
    QTest::newRow("yuvj420p") << int(AV_PIX_FMT_YUVJ420P) << 4 << 2 << true << 4 << packed;
    // Chroma lines longer than half the luma line: each plane is read with its own.
    QTest::newRow("chroma padded") << int(AV_PIX_FMT_YUV420P) << 4 << 32 << true << 4 << packed;
    // Padded luma: the picture is as wide as the line, black borders split evenly.
    QTest::newRow("luma padded") << int(AV_PIX_FMT_YUV420P) << 8 << 4 << true << 8
                                 << bytes({0, 0, 0x10, 0x11, 0x12, 0x13, 0, 0, 0, 0, 0x14, 0x15, 0x16, 0x17, 0, 0, 128,
                                        0x60, 0x61, 128, 128, 0x90, 0x91, 128});
    // From here on the layouts are not planar 8-bit 4:2:0, and an empty block is expected. Their
    // width of 0 is never compared.
    QTest::newRow("grey has no chroma") << int(AV_PIX_FMT_GRAY8) << 4 << 0 << false << 0 << QByteArray();
    QTest::newRow("nv12") << int(AV_PIX_FMT_NV12) << 4 << 4 << true << 0 << QByteArray();
    // Two bytes per sample, hence a luma line of 8 for four pixels.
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
    // One 2-byte sample from each plane in turn: 0, 1 from plane 0, then 0x10, 0x11 from plane 1.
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
    // Packed sound has a single plane, so the second pointer is null. Planar mono still gets plane
    // 1, whose 0x1N bytes would show up if it were read.
    uint8_t *planes[2] = {plane0, av_sample_fmt_is_planar(AVSampleFormat(format)) ? plane1 : nullptr};
    AVFrame frame{};
    frame.nb_samples = 2;
    frame.format = format;
    // Only extended_data is set, not data, so the samples have to be read through it.
    frame.extended_data = planes;
    QCOMPARE(KyFrameCopy::pcm(&frame, channels, format).toHex(' '), expected.toHex(' '));
}

void TestFrameCopy::scaled_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("programme in its tile") << QSize(1920, 1080) << QSize(1440, 810) << true << QSize(1440, 810);
    // Even sides keep the halved chroma planes whole: 480x270 has 240x135 chroma.
    QTest::newRow("odd target rounded down") << QSize(640, 360) << QSize(481, 271) << true << QSize(480, 270);
    QTest::newRow("same size") << QSize(640, 360) << QSize(640, 360) << true << QSize(640, 360);
    // Narrower but taller than the picture, so it stays unscaled.
    QTest::newRow("larger one way") << QSize(640, 360) << QSize(320, 400) << true << QSize(640, 360);
    QTest::newRow("larger tile") << QSize(640, 360) << QSize(1280, 720) << true << QSize(640, 360);
    QTest::newRow("no tile size yet") << QSize(640, 360) << QSize() << true << QSize(640, 360);
    // Odd sides rule out scaling even though the target is smaller both ways.
    QTest::newRow("odd picture") << QSize(641, 361) << QSize(320, 180) << true << QSize(641, 361);
    QTest::newRow("shorter than its size") << QSize(640, 360) << QSize(320, 180) << false << QSize(640, 360);
}

// A picture is brought down to its tile only when that is smaller both ways and the picture
// is whole; otherwise it goes on as it is, bytes shared. Colours survive the scaling.
void TestFrameCopy::scaled()
{
    QFETCH(QSize, size);
    QFETCH(QSize, target);
    QFETCH(bool, complete);
    QFETCH(QSize, expected);
    const QByteArray frame = flatPicture(size, complete);
    KyFrameScaler scaler;
    QSize delivered;
    const QByteArray out = scaler.scale(frame, size, target, &delivered);
    QCOMPARE(delivered, expected);
    // Rows that are not scaled end here; the plane checks below are for scaled output only.
    if (expected == size) {
        QCOMPARE(out.constData(), frame.constData());
        return;
    }
    const int w = expected.width();
    const int h = expected.height();
    QCOMPARE(out.size(), VideoDisplay::i420Bytes(w, h));
    const qsizetype outLuma = qsizetype(w) * h;
    const qsizetype chroma = qsizetype(w / 2) * (h / 2);
    // Offset, length and value of Y, U and V. At 480x270 they start at 0, 129600 and 162000. The
    // cast on 0 gives the three tuples one type, which the braced list needs.
    for (const auto &[from, count, value] : {std::tuple{qsizetype(0), outLuma, 90}, std::tuple{outLuma, chroma, 200},
             std::tuple{outLuma + chroma, chroma, 40}}) {
        const auto begin = out.begin() + from;
        QVERIFY2(std::all_of(begin, begin + count, [value](char c) { return qAbs(uint8_t(c) - value) <= 1; }),
            qPrintable(QStringLiteral("plane from %1").arg(from)));
    }
}

void TestFrameCopy::nv12_data()
{
    scaled_data();
}

// For the two-plane renderer: the same sizes as above, the chroma interleaved U then V
// whether the picture was scaled or not; a picture shorter than its size goes on untouched.
void TestFrameCopy::nv12()
{
    QFETCH(QSize, size);
    QFETCH(QSize, target);
    QFETCH(bool, complete);
    QFETCH(QSize, expected);
    const QByteArray frame = flatPicture(size, complete);
    KyFrameScaler scaler;
    QSize delivered;
    const QByteArray out = scaler.scaleToNv12(frame, size, target, &delivered);
    QCOMPARE(delivered, expected);
    // Unlike in scaled(), only the short picture ends here: a whole one at its own size still has
    // its chroma rearranged and must pass the checks below.
    if (!complete) {
        QCOMPARE(out.constData(), frame.constData());
        return;
    }
    const int w = expected.width();
    const int h = expected.height();
    // NV12 takes as many bytes as I420: one interleaved half-size plane replaces two quarter-size
    // ones.
    QCOMPARE(out.size(), VideoDisplay::i420Bytes(w, h));
    const qsizetype outLuma = qsizetype(w) * h;
    // The cast to uint8_t matters where char is signed, as 200 would read as -56. One step of
    // rounding is allowed.
    auto near = [](char c, int value) { return qAbs(uint8_t(c) - value) <= 1; };
    QVERIFY(std::all_of(out.begin(), out.begin() + outLuma, [&](char c) { return near(c, 90); }));
    // Even offsets from the end of luma are U, odd ones V. The message gives the index in the
    // whole block, not in the chroma plane.
    for (qsizetype i = outLuma; i < out.size(); ++i)
        QVERIFY2(
            near(out.at(int(i)), (i - outLuma) % 2 ? 40 : 200), qPrintable(QStringLiteral("chroma byte %1").arg(i)));
}

// No application object is created, so a case that needs an event loop would require another main
// macro.
QTEST_APPLESS_MAIN(TestFrameCopy)
#include "tst_framecopy.moc"
