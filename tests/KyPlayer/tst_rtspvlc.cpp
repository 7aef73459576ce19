#include "KyLogCapture.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/RtspPlay/RtspClient.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"
#include "KyVlcServer.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

using KyRtspPlay::KyRtspPlayerWidget;

// The player against a second RTSP server, VLC's stream output, serving files made here with
// FFmpeg: H.264 alone, with AAC, and in four slices a picture. That server sends RTP over UDP
// only: the own client hands the stream to avformat, which asks for TCP first and then UDP.
class TestRtspVlc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void ownClientHandsOver();
    void pictures_data();
    void pictures();
    void backAfterServerRestart();

private:
    bool startServer(const QString &name) { return server.start(dir.filePath(name + ".mp4")); }
    void stopServer() { server.stop(); }
    QString url() const { return server.url(); }

    QTemporaryDir dir;
    KyVlcServer server{8571};
    KyLogCapture log;
};

namespace {

// The goal of the first-picture benchmark; here measured and shown, asserted only loosely.
constexpr int firstPictureGoalMs = 300;

struct Counted
{
    Counted()
    {
        tile.resize(320, 180);
        // As on the live page: an open that fails (VLC renames its tracks where its file starts
        // again) is tried again.
        tile.setOpenRetry(true);
        VideoDisplay *renderer = tile.renderer();
        tile.player()->setVideoCallback([this, renderer](const QByteArray &frame, int w, int h) {
            if (frames == 0)
                firstMs = clock.elapsed();
            width = w;
            height = h;
            // The test picture is not one grey: a flat picture would be a decoder's guess.
            lumaSpread = int(*std::max_element(frame.begin(), frame.begin() + w * h))
                - int(*std::min_element(frame.begin(), frame.begin() + w * h));
            renderer->setYuvParameters(w, h, nullptr);
            renderer->setFrameData(frame);
            ++frames;
        });
        tile.player()->setAudioCallback([this](const QByteArray &, int, int, int, int, int) { ++sounds; });
    }
    void play(const QString &address)
    {
        clock.start();
        tile.play(address);
    }

    KyRtspPlayerWidget tile{3, 0};
    QElapsedTimer clock;
    std::atomic<int> frames{0};
    std::atomic<int> sounds{0};
    std::atomic<qint64> firstMs{-1};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
    std::atomic<int> lumaSpread{0};
};

} // namespace

void TestRtspVlc::initTestCase()
{
    log.install();
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("cvlc")).isEmpty(), "cvlc (vlc-bin) is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg is not installed");
    QVERIFY(dir.isValid());
    // A key picture every sixth: the first picture waits little for one.
    using Media = KyVlcServer::Media;
    QVERIFY(KyVlcServer::makeMedia(dir.filePath("h264.mp4"), Media::H264, 6));
    QVERIFY(KyVlcServer::makeMedia(dir.filePath("h264-aac.mp4"), Media::H264Aac, 6));
    QVERIFY(KyVlcServer::makeMedia(dir.filePath("slices.mp4"), Media::Slices, 6));
}

void TestRtspVlc::cleanup()
{
    stopServer();
}

// VLC's server answers the interleaved SETUP "461 Unsupported transport"; the own client
// reports that as something it does not serve, not as a failure.
void TestRtspVlc::ownClientHandsOver()
{
    QVERIFY2(startServer(QStringLiteral("h264")), qPrintable(server.output()));
    std::atomic<bool> running{true};
    RtspClient client(running);
    QCOMPARE(client.open(url()), RtspClient::Opened::Unsupported);
    QCOMPARE(client.reason(), QStringLiteral("interleaved transport refused"));
    QVERIFY(client.tcpRefused());
    // It got that far: it read VLC's description of the picture.
    QCOMPARE(client.video().media.encoding, QByteArray("H264"));
    QCOMPARE(client.video().media.clockRate, 90000);
}

void TestRtspVlc::pictures_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<bool>("sound");
    QTest::newRow("H.264") << "h264" << false;
    QTest::newRow("H.264 and AAC") << "h264-aac" << true;
    QTest::newRow("four slices a picture") << "slices" << false;
}

void TestRtspVlc::pictures()
{
    QFETCH(QString, media);
    QFETCH(bool, sound);
    QVERIFY2(startServer(media), qPrintable(server.output()));
    log.clear();
    Counted counted;
    counted.play(url());
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 30, 30000);
    QCOMPARE(counted.width.load(), 640);
    QCOMPARE(counted.height.load(), 360);
    QVERIFY(counted.lumaSpread > 100);
    QCOMPARE(counted.tile.state(), 1);
    if (sound)
        QTRY_VERIFY_WITH_TIMEOUT(counted.sounds > 10, 10000);
    // The own client handed the stream over, and avformat took UDP when TCP was refused.
    QVERIFY(log.count(QStringLiteral("rtsp through avformat")) >= 1);
    QVERIFY(log.count(QStringLiteral("rtsp over tcp refused, trying udp")) >= 1);
    qInfo("first picture after %lld ms (goal %d ms)", qint64(counted.firstMs), firstPictureGoalMs);
    // The goal is the benchmark's; here only a bound that a loaded machine keeps.
    QVERIFY(counted.firstMs < 10000);
    counted.tile.stop();
}

// VLC ends and starts again on the same port: the tile's reader reconnects by itself.
void TestRtspVlc::backAfterServerRestart()
{
    QVERIFY2(startServer(QStringLiteral("h264-aac")), qPrintable(server.output()));
    Counted counted;
    counted.play(url());
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 10, 30000);
    log.clear();
    stopServer();
    QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("read error")) >= 1, 20000);
    QVERIFY2(startServer(QStringLiteral("h264-aac")), qPrintable(server.output()));
    QElapsedTimer back;
    back.start();
    const int before = counted.frames;
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > before + 10, 30000);
    qInfo("pictures back %lld ms after the server listened again", back.elapsed());
    QCOMPARE(counted.tile.state(), 1);
    counted.tile.stop();
}

QTEST_MAIN(TestRtspVlc)
#include "tst_rtspvlc.moc"
