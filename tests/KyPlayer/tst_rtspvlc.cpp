#include "KyLogCapture.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/RtspPlay/RtspClient.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <unistd.h>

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
    bool makeMedia(const QString &name, const QStringList &encoding);
    bool startServer(const QString &name);
    void stopServer();
    QString url() const { return QStringLiteral("rtsp://127.0.0.1:%1/lesson").arg(port); }

    static constexpr int port = 8571;
    QTemporaryDir dir;
    std::unique_ptr<QProcess> server;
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
    const QStringList h264{"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30", "-t", "4", "-c:v", "libx264",
        "-profile:v", "baseline", "-pix_fmt", "yuv420p", "-g", "6"};
    QVERIFY(makeMedia(QStringLiteral("h264"), h264));
    QVERIFY(makeMedia(QStringLiteral("h264-aac"),
        QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-ac", "2"} + h264
            + QStringList{"-c:a", "aac", "-shortest", "-map", "1:v", "-map", "0:a"}));
    QVERIFY(makeMedia(QStringLiteral("slices"), h264 + QStringList{"-x264-params", "slices=4"}));
}

bool TestRtspVlc::makeMedia(const QString &name, const QStringList &encoding)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
        QStringList{"-loglevel", "error", "-y"} + encoding + QStringList{dir.filePath(name + ".mp4")});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        qWarning() << "ffmpeg:" << ffmpeg.readAll();
        return false;
    }
    return true;
}

bool TestRtspVlc::startServer(const QString &name)
{
    server = std::make_unique<QProcess>();
    server->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path());
    server->setProcessEnvironment(env);
    const QStringList vlc{"cvlc", "-q", "--loop", dir.filePath(name + ".mp4"), "--sout",
        QStringLiteral("#rtp{sdp=rtsp://127.0.0.1:%1/lesson}").arg(port), "--sout-keep"};
    // VLC refuses to run as root, and the private network maps its user to root; a user
    // namespace of its own makes it nobody, in the same network.
    if (::geteuid() == 0)
        server->start(QStringLiteral("unshare"), QStringList{"--user", "--"} + vlc);
    else
        server->start(vlc.first(), vlc.mid(1));
    if (!server->waitForStarted(10000))
        return false;
    const bool listening = QTest::qWaitFor(
        [&] {
            if (server->state() == QProcess::NotRunning)
                return true;
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), port);
            return probe.waitForConnected(200);
        },
        20000);
    return listening && server->state() == QProcess::Running;
}

void TestRtspVlc::stopServer()
{
    if (!server)
        return;
    server->terminate();
    if (!server->waitForFinished(5000)) {
        server->kill();
        server->waitForFinished(5000);
    }
    const QByteArray output = server->readAll();
    if (!output.isEmpty())
        qInfo() << "vlc:" << output.left(2000);
    server.reset();
}

void TestRtspVlc::cleanup()
{
    stopServer();
}

// VLC's server answers the interleaved SETUP "461 Unsupported transport"; the own client
// reports that as something it does not serve, not as a failure.
void TestRtspVlc::ownClientHandsOver()
{
    QVERIFY2(startServer(QStringLiteral("h264")), "VLC's RTSP server did not start");
    std::atomic<bool> running{true};
    RtspClient client(running);
    QCOMPARE(client.open(url()), RtspClient::Opened::Unsupported);
    QCOMPARE(client.reason(), QStringLiteral("interleaved transport refused"));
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
    QVERIFY2(startServer(media), "VLC's RTSP server did not start");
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
    QCOMPARE(log.count(QStringLiteral("rtsp through avformat")), 1);
    QCOMPARE(log.count(QStringLiteral("rtsp over tcp refused, trying udp")), 1);
    qInfo("first picture after %lld ms (goal %d ms)", qint64(counted.firstMs), firstPictureGoalMs);
    // The goal is the benchmark's; here only a bound that a loaded machine keeps.
    QVERIFY(counted.firstMs < 10000);
    counted.tile.stop();
}

// VLC ends and starts again on the same port: the tile's reader reconnects by itself.
void TestRtspVlc::backAfterServerRestart()
{
    QVERIFY2(startServer(QStringLiteral("h264-aac")), "VLC's RTSP server did not start");
    Counted counted;
    counted.play(url());
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 10, 30000);
    log.clear();
    stopServer();
    QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("read error")) >= 1, 20000);
    QVERIFY2(startServer(QStringLiteral("h264-aac")), "VLC's RTSP server did not start again");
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
