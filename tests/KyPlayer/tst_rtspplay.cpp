/*
 * Plays streams from a test RTSP server, and files made on the spot, and judges the player by its
 * pictures, signals, state, log lines and the colours on its framebuffer. CountedTile sits between
 * player and renderer: it passes each picture on and notes count, size and time in atomics, which
 * the tests poll while the event loop runs. Server, log and directory serve all the tests, so
 * initTestCase() has to add the streams first. A test that stalls or stops a stream has a mount of
 * its own, and the one that resizes a stream sets the size back at its end.
 */
#include "KyLogCapture.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/RtspPlay/KyFFmpegPlayer.h"
#include "KyRtspPlay/videodisplay/OpenGlWidgetDisplay2.h"
#include "KyTestMedia.h"
#include "KyTestRtspServer.h"

#include <QOpenGLWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>

using KyRtspPlay::KyRtspPlayerWidget;

namespace {

// A tile whose pictures are counted on their way to the renderer.
struct CountedTile
{
    explicit CountedTile(QWidget *parent = nullptr) : tile(new KyRtspPlayerWidget(3, 0, parent))
    {
        tile->resize(320, 180);
        VideoDisplay *renderer = tile->renderer();
        auto *counter = &frames;
        auto *size = &lastSize;
        auto *last = &lastFrameMs;
        // The callback holds pointers into this object, so a CountedTile has to stay where it was
        // built; a vector can keep it only through a pointer.
        tile->player()->setVideoCallback([renderer, counter, size, last](const QByteArray &frame, int w, int h) {
            // Both sizes share one atomic, so a reader never pairs the width of one picture with
            // the height of another: 320 by 180 is stored as 320 << 32 | 180.
            size->store(qint64(w) << 32 | h);
            last->store(nowMs());
            renderer->setYuvParameters(w, h, nullptr);
            renderer->setFrameData(frame);
            // Counted last: a test that sees the number rise finds size and time stored and the
            // renderer already supplied.
            ++*counter;
        });
    }
    // The tile goes in the destructor body, while the counters its callback writes to still exist.
    ~CountedTile() { delete tile; }
    QSize size() const
    {
        const qint64 v = lastSize;
        return {int(v >> 32), int(v & 0xffffffff)};
    }

    // The steady clock does not jump when the system time is set, so differences between two
    // readings hold.
    static qint64 nowMs()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    // Before the first picture lastFrameMs is 0 and the difference is the whole clock reading, so
    // callers wait for pictures first.
    bool quietFor(qint64 ms) const { return nowMs() - lastFrameMs > ms; }

    KyRtspPlayerWidget *tile;
    std::atomic<int> frames{0};
    std::atomic<qint64> lastFrameMs{0};
    std::atomic<qint64> lastSize{0};
};

// Each channel is compared by itself, as coding and colour conversion shift them a little: (190,
// 60, 50) passes for (220, 30, 30), while one channel that is 41 off fails.
bool near(QColor a, QColor b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The background shows in most corners whatever the ball does; the points lie inside the
// black borders of a padded picture.
int cornersNear(const QImage &image, QColor colour)
{
    // Shares of the image instead of fixed pixels, so any framebuffer size works. At 320 by 180
    // the points are (48, 18), (272, 18), (48, 162) and (272, 162).
    const int l = image.width() * 15 / 100;
    const int r = image.width() * 85 / 100;
    const int t = image.height() * 10 / 100;
    const int b = image.height() * 90 / 100;
    int n = 0;
    for (const QPoint p : {QPoint(l, t), QPoint(r, t), QPoint(l, b), QPoint(r, b)})
        n += near(image.pixelColor(p), colour) ? 1 : 0;
    return n;
}

// grabFramebuffer() renders the widget and reads the result back, so the colours do not depend on
// what covers the window. The cast is unchecked: the display widget has to be a QOpenGLWidget.
QImage grab(KyRtspPlayerWidget *tile)
{
    return static_cast<QOpenGLWidget *>(tile->renderer()->displayWidget())->grabFramebuffer();
}

} // namespace

class TestRtspPlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void firstPicture();
    void stopShowsBlack();
    void resizeWhilePlaying();
    void stallAndReturn();
    void stopWhileStalled();
    void severalTilesStop();
    void playWhileStopping();
    void failedOpen_data();
    void failedOpen();
    void localFile();
    void restartedServer();
    void avformatServesWhatTheOwnClientCannot();

private:
    KyTestRtspServer server;
    // Gathers lines across tests; a test that counts them clears it first.
    KyLogCapture log;
    QTemporaryDir dir;
};

void TestRtspPlay::initTestCase()
{
    log.install();
    server.addStream("red", QColor(220, 30, 30), QSize(320, 180));
    server.addStream("green", QColor(30, 200, 60), QSize(320, 180), true);
    server.addStream("blue", QColor(30, 60, 220), QSize(320, 180));
    server.addStream("restart", QColor(200, 30, 200), QSize(320, 180));
    // A mount of its own for each case: a client that joins a shared stream while its last
    // client is leaving trips an assertion in the server library.
    server.addStream("fallback", QColor(230, 200, 20), QSize(320, 180));
    server.addStream("black", QColor(30, 60, 220), QSize(320, 180));
    server.addStream("stall", QColor(30, 60, 220), QSize(320, 180));
    server.addStream("stall2", QColor(30, 60, 220), QSize(320, 180));
    for (int i = 0; i < 3; ++i)
        server.addStream(QStringLiteral("tiles%1").arg(i), QColor::fromHsv(i * 100, 200, 200), QSize(320, 180));
    // A failure here keeps the other tests from running; those that write files rely on this
    // directory.
    QVERIFY(dir.isValid());
}

void TestRtspPlay::firstPicture()
{
    CountedTile counted;
    counted.tile->show();
    // The spy exists before play(), so a result cannot slip by unseen.
    QSignalSpy results(counted.tile, &KyRtspPlayerWidget::playResult);
    counted.tile->play(server.url("red"));
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    // The result is queued from the reader thread and may trail the first pictures.
    QTRY_COMPARE(results.count(), 1);
    QCOMPARE(results.first().first().toBool(), true);
    // Padded pictures arrive as wide as their line size, with black borders.
    QCOMPARE(counted.size().height(), 180);
    QVERIFY(counted.size().width() >= 320);
    QCOMPARE(counted.tile->renderer()->videoSize(), counted.size());
    // The states used in these tests: 0 stopped, 1 playing, 2 paused.
    QCOMPARE(counted.tile->state(), 1);
    // Painting follows the callback at its own pace, hence the wait. Three corners are enough,
    // since the ball may cover one.
    QTRY_VERIFY_WITH_TIMEOUT(cornersNear(grab(counted.tile), QColor(220, 30, 30)) >= 3, 5000);
    counted.tile->stop();
}

void TestRtspPlay::stopShowsBlack()
{
    CountedTile counted;
    counted.tile->show();
    counted.tile->play(server.url("black"));
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    QSignalSpy finished(counted.tile, &KyRtspPlayerWidget::stopfinished);
    counted.tile->stop();
    // State and address have to be cleared when stop() returns, before any event is handled; the
    // signal and the black picture may come later.
    QCOMPARE(counted.tile->state(), 0);
    QVERIFY(counted.tile->currentUrl().isEmpty());
    QTRY_VERIFY(finished.count() == 1);
    // With the tolerance of 40 each channel may reach 56, which the stream's own blue (30, 60,
    // 220) exceeds in green and blue. No ball is left, so all four corners count.
    QTRY_VERIFY(cornersNear(grab(counted.tile), QColor(16, 16, 16)) == 4);
}

void TestRtspPlay::resizeWhilePlaying()
{
    CountedTile counted;
    counted.tile->show();
    counted.tile->play(server.url("green"));
    QTRY_VERIFY_WITH_TIMEOUT(counted.size().height() == 180, 10000);
    server.resize("green", QSize(480, 270));
    QTRY_VERIFY_WITH_TIMEOUT(counted.size().height() == 270 && counted.size().width() >= 480, 10000);
    // Taken once the new size has arrived, so the pictures counted next show that playing goes on
    // after the change.
    const int before = counted.frames;
    QTRY_VERIFY(counted.frames > before + 3);
    QCOMPARE(counted.tile->renderer()->videoSize(), counted.size());
    counted.tile->stop();
    // playWhileStopping() plays this stream again later.
    server.resize("green", QSize(320, 180));
}

void TestRtspPlay::stallAndReturn()
{
    CountedTile counted;
    counted.tile->show();
    QSignalSpy results(counted.tile, &KyRtspPlayerWidget::playResult);
    counted.tile->play(server.url("stall"));
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    server.setStalled("stall", true);
    // Pictures already on their way may still arrive after the stall begins. Waiting for a quiet
    // second keeps them from passing as the stream's return.
    QTRY_VERIFY_WITH_TIMEOUT(counted.quietFor(1000), 10000);
    server.setStalled("stall", false);
    const int before = counted.frames;
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > before + 3, 10000);
    // The last result is read, so the test holds whether the player waited out the stall or opened
    // the stream anew.
    QCOMPARE(results.last().first().toBool(), true);
    QCOMPARE(counted.tile->state(), 1);
    counted.tile->stop();
}

void TestRtspPlay::stopWhileStalled()
{
    CountedTile counted;
    counted.tile->play(server.url("stall2"));
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    server.setStalled("stall2", true);
    QTRY_VERIFY_WITH_TIMEOUT(counted.quietFor(500), 10000);
    // The reader is blocked in a read: the interrupt callback cuts it short.
    QSignalSpy finished(counted.tile, &KyRtspPlayerWidget::stopfinished);
    counted.tile->stop();
    // Lifted only after stop() has returned, so fresh data cannot be what let it return.
    server.setStalled("stall2", false);
    QCOMPARE(counted.tile->state(), 0);
    QTRY_COMPARE(finished.count(), 1);
}

void TestRtspPlay::severalTilesStop()
{
    QWidget page;
    page.resize(1000, 600);
    // Declared after the page and so destroyed before it: when a check fails and returns early,
    // the tiles are deleted first and the page finds no children to delete again.
    std::vector<std::unique_ptr<CountedTile>> tiles;
    // Seven tiles share three mounts, so tiles0 has three clients at once.
    const QStringList names{"tiles0", "tiles1", "tiles2", "tiles0", "tiles1", "tiles2", "tiles0"};
    for (int i = 0; i < names.size(); ++i) {
        tiles.push_back(std::make_unique<CountedTile>(&page));
        // Three columns: tile 4 lands at (330, 190), tile 6 at (0, 380).
        tiles.back()->tile->setGeometry((i % 3) * 330, (i / 3) * 190, 320, 180);
        tiles.back()->tile->play(server.url(names[i]));
    }
    page.show();
    for (auto &counted : tiles)
        QTRY_VERIFY_WITH_TIMEOUT(counted->frames > 3, 10000);
    // Every tile is asked first, so the waits overlap.
    for (auto &counted : tiles)
        counted->tile->stopAsync();
    for (auto &counted : tiles)
        counted->tile->stop();
    for (auto &counted : tiles)
        QCOMPARE(counted->tile->state(), 0);
    const int frames = tiles[0]->frames;
    // Events run during the wait, yet a stopped tile must not deliver another picture.
    QTest::qWait(100);
    QCOMPARE(tiles[0]->frames.load(), frames);
    for (auto &counted : tiles)
        counted->tile->setParent(nullptr);
}

// An address given while the last run still winds down waits for it; one given after that run
// ended, before its end was handled, replaces the waiting one.
void TestRtspPlay::playWhileStopping()
{
    KyFFmpegPlayer player;
    std::atomic<int> frames{0};
    player.setVideoCallback([&frames](const QByteArray &, int, int) { ++frames; });
    // Blocks this thread until the reader has ended, which leaves the notice of that end queued
    // for the play() that follows.
    const auto runEnded = [&] {
        while (player.state() != 0)
            QThread::msleep(5); // no events: the end of the run stays unhandled
    };
    player.play(server.url("red"));
    QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 10000);
    player.stopAsync();
    player.play(server.url("green"));
    // If the run was over before play(), the address started at once and nothing waits, so this
    // case cannot be shown.
    if (player.pendingAddress().isEmpty())
        QSKIP("the run ended before the next address was given");
    QTRY_COMPARE_WITH_TIMEOUT(player.currentUrl(), server.url("green"), 10000);
    // Zeroed after the address has changed, so pictures of the earlier stream do not count.
    frames = 0;
    QTRY_VERIFY_WITH_TIMEOUT(frames > 3, 10000);

    player.stopAsync();
    player.play(server.url("red"));
    QVERIFY(!player.pendingAddress().isEmpty());
    runEnded();
    player.play(server.url("blue"));
    // Compared without running events: play() itself has to start blue and drop the waiting red.
    QCOMPARE(player.currentUrl(), server.url("blue"));
    QVERIFY(player.pendingAddress().isEmpty());
    frames = 0;
    QTRY_VERIFY_WITH_TIMEOUT(frames > 3, 10000);
    // Checked again after events ran: the late notice of the first run's end must not bring red
    // back.
    QCOMPARE(player.currentUrl(), server.url("blue"));
    QVERIFY(player.pendingAddress().isEmpty());
    player.stop();
}

// One row for each way an open can fail: no such mount, no listener, content that is no media,
// sound without pictures, no file.
void TestRtspPlay::failedOpen_data()
{
    QTest::addColumn<QString>("address");
    const QString text = dir.filePath("notes.txt");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a recording\n");
    file.close();
    const QString wav = dir.filePath("sound.wav");
    QVERIFY(KyTestMedia::makeWav(wav, 1));
    QTest::newRow("unknown mount") << server.url("nothing");
    QTest::newRow("no server") << QStringLiteral("rtsp://127.0.0.1:8999/red");
    QTest::newRow("not media") << text;
    QTest::newRow("no video") << wav;
    QTest::newRow("missing file") << dir.filePath("missing.mp4");
}

void TestRtspPlay::failedOpen()
{
    QFETCH(QString, address);
    CountedTile counted;
    QSignalSpy results(counted.tile, &KyRtspPlayerWidget::playResult);
    QSignalSpy finished(counted.tile, &KyRtspPlayerWidget::stopfinished);
    counted.tile->play(address);
    // Even an open that failed ends with stopfinished, once, besides the single result that
    // carries false.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QTRY_COMPARE(results.count(), 1);
    QCOMPARE(results.first().first().toBool(), false);
    QTRY_COMPARE(counted.tile->state(), 0);
    // A failed first open is not retried.
    QTest::qWait(700);
    QCOMPARE(results.count(), 1);
}

void TestRtspPlay::localFile()
{
    const QString path = dir.filePath("lesson.mp4");
    QVERIFY(KyTestMedia::makeRecording(path, 3, true));
    CountedTile counted;
    counted.tile->show();
    QSignalSpy durations(counted.tile, &KyRtspPlayerWidget::durationChanged);
    QSignalSpy positions(counted.tile, &KyRtspPlayerWidget::positionChanged);
    counted.tile->play(path);
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    QTRY_COMPARE(durations.count(), 1);
    // Duration and seek() use the same unit: the recording is made with length 3, so seek(5) lies
    // past its end.
    QCOMPARE(durations.first().first().toLongLong(), 3);
    QCOMPARE(counted.tile->duration(), 3);
    QTRY_VERIFY(counted.tile->position() > 0);

    counted.tile->pause();
    QCOMPARE(counted.tile->state(), 2);
    counted.tile->play(); // resumes, does not reload
    QCOMPARE(counted.tile->state(), 1);
    QCOMPARE(counted.tile->currentUrl(), path);

    counted.tile->seek(5); // beyond the end: ignored
    counted.tile->seek(0);
    // The spy still holds positions from before the seek, so only the last one tells that playing
    // went back to the start.
    QTRY_VERIFY(!positions.isEmpty() && positions.last().first().toLongLong() < 500);
    // The file ends by itself once its queues drained.
    QSignalSpy finished(counted.tile, &KyRtspPlayerWidget::stopfinished);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QTRY_COMPARE(counted.tile->state(), 0);
    // Counted from the first play(), so pictures repeated after seek(0) are included.
    QVERIFY(counted.frames >= 80);
}

void TestRtspPlay::restartedServer()
{
    CountedTile counted;
    counted.tile->show();
    QSignalSpy results(counted.tile, &KyRtspPlayerWidget::playResult);
    counted.tile->play(server.url("restart"));
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    // Lines of earlier tests would otherwise satisfy the two waits below.
    log.clear();
    server.stop("restart");
    QTRY_VERIFY_WITH_TIMEOUT(log.count("start reconnect") >= 1, 10000);
    // The server starts again only after an attempt has failed, so the player must keep trying
    // past a failure.
    QTRY_VERIFY_WITH_TIMEOUT(log.count("can't open the file.") >= 1, 10000);
    server.start("restart");
    const int before = counted.frames;
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > before + 3, 15000);
    // Failed attempts while reconnecting report nothing; the new run reports success.
    QTRY_COMPARE(results.count(), 2);
    QCOMPARE(results.last().first().toBool(), true);
    QTRY_VERIFY(cornersNear(grab(counted.tile), QColor(200, 30, 200)) >= 3);
    counted.tile->stop();
}

void TestRtspPlay::avformatServesWhatTheOwnClientCannot()
{
    // The own client leaves credentials to avformat, which plays the stream as before.
    CountedTile counted;
    counted.tile->show();
    log.clear();
    QString url = server.url("fallback");
    // User and password go in front of the host; they are what makes the own client pass the
    // stream on.
    url.replace(QLatin1String("rtsp://"), QLatin1String("rtsp://teacher:secret@"));
    counted.tile->play(url);
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    QCOMPARE(log.count("rtsp through avformat"), 1);
    // The password must not reach any line logged since the clear.
    QCOMPARE(log.count("secret"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(cornersNear(grab(counted.tile), QColor(230, 200, 20)) >= 3, 5000);
    counted.tile->stop();
}

QTEST_MAIN(TestRtspPlay)
#include "tst_rtspplay.moc"
