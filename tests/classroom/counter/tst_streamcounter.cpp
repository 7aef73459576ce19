#include "services/StreamCounter.h"

#include <QImage>
#include <QTest>
#include <vector>

namespace {
// An I420 buffer in GStreamer's default layout, black.
std::vector<uint8_t> blackPicture(int width, int height)
{
    const int yStride = (width + 3) / 4 * 4;
    const int cStride = ((width + 1) / 2 + 3) / 4 * 4;
    const int chromaRows = (height + 1) / 2;
    std::vector<uint8_t> data(size_t(yStride) * size_t(chromaRows * 2) + 2 * size_t(cStride) * chromaRows, 128);
    std::fill(data.begin(), data.begin() + size_t(yStride) * size_t(height), uint8_t(16));
    return data;
}

// The screen line through the middle of the blocks, the picture shown `scale` times its size.
QImage screenLine(const std::vector<uint8_t> &picture, int width, double scale)
{
    const int yStride = (width + 3) / 4 * 4;
    const int row = StreamCounter::blockSide(width) / 2;
    QImage line(int(width * scale), 1, QImage::Format_RGB32);
    for (int x = 0; x < line.width(); ++x) {
        const int y = picture[size_t(row) * yStride + size_t(x / scale)];
        line.setPixel(x, 0, qRgb(y, y, y));
    }
    return line;
}
} // namespace

// The clock that the simulated appliance paints into its video and that the delay benchmark
// reads off the screen: what is painted must read back, at any scale, and nothing else may.
class TestStreamCounter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void noClockReadsAsNone();
    void tooSmallOrShortLeavesThePicture();
};

void TestStreamCounter::roundTrip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    QTest::addColumn<quint32>("ms");
    QTest::newRow("1080p, 1:1") << 1920 << 1080 << 1.0 << quint32(0xA5A5);
    QTest::newRow("1080p, in a 960 tile") << 1920 << 1080 << 0.5 << quint32(0x1234);
    QTest::newRow("360p, doubled") << 640 << 360 << 2.0 << quint32(0xFFFF);
    QTest::newRow("odd sizes") << 322 << 241 << 1.5 << quint32(1);
    QTest::newRow("only the low 16 bits") << 1280 << 720 << 1.0 << quint32(0x7FFF0000 | 0x0F0F);
    QTest::newRow("zero") << 1280 << 720 << 0.75 << quint32(0);
}

void TestStreamCounter::roundTrip()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, scale);
    QFETCH(quint32, ms);
    std::vector<uint8_t> picture = blackPicture(width, height);
    StreamCounter::draw(picture.data(), picture.size(), width, height, ms);
    QCOMPARE(StreamCounter::read(screenLine(picture, width, scale), width, scale), int(ms & 0xFFFF));
}

void TestStreamCounter::noClockReadsAsNone()
{
    const std::vector<uint8_t> picture = blackPicture(1280, 720);
    QCOMPARE(StreamCounter::read(screenLine(picture, 1280, 1.0), 1280, 1.0), -1);
    // Grey, as a frame half faded between two clocks: not trusted.
    QImage grey(1280, 1, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    QCOMPARE(StreamCounter::read(grey, 1280, 1.0), -1);
    // A line cut short of the last block.
    std::vector<uint8_t> clock = blackPicture(1280, 720);
    StreamCounter::draw(clock.data(), clock.size(), 1280, 720, 0xFFFF);
    QCOMPARE(StreamCounter::read(screenLine(clock, 1280, 1.0).copy(0, 0, 1000, 1), 1280, 1.0), -1);
}

void TestStreamCounter::tooSmallOrShortLeavesThePicture()
{
    // Too narrow for 18 blocks of one pixel.
    std::vector<uint8_t> narrow = blackPicture(12, 12);
    const std::vector<uint8_t> narrowBefore = narrow;
    StreamCounter::draw(narrow.data(), narrow.size(), 12, 12, 0xFFFF);
    QVERIFY(narrow == narrowBefore);
    // A buffer shorter than the size says: nothing is written past it, nor anything at all.
    std::vector<uint8_t> full = blackPicture(640, 360);
    std::vector<uint8_t> shortBuffer(full.begin(), full.end() - 1);
    const std::vector<uint8_t> shortBefore = shortBuffer;
    StreamCounter::draw(shortBuffer.data(), shortBuffer.size(), 640, 360, 0xFFFF);
    QVERIFY(shortBuffer == shortBefore);
}

QTEST_GUILESS_MAIN(TestStreamCounter)
#include "tst_streamcounter.moc"
