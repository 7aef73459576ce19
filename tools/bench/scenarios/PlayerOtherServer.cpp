#include "KyBench.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"
#include "KyVlcServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <vector>

// The first picture from a second RTSP server, VLC's stream output, which sends over UDP only:
// the own client's attempt and avformat's open over UDP are both in the figure.
namespace {

BenchResult otherServerFirstPicture()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lesson.mp4"));
    // VLC's stream runs on, so a player joins between key pictures; the classroom starts an
    // encoder for each viewer, whose first picture is a key picture. A key picture every sixth
    // (0.2 s) keeps that wait small, so that the figure is mostly the player's.
    if (!dir.isValid() || !KyVlcServer::makeMedia(file, KyVlcServer::Media::H264Aac, 6))
        return {{}, false, QStringLiteral("the media could not be made (ffmpeg)")};
    KyVlcServer server(8581);
    if (!server.start(file))
        return {{}, false, QStringLiteral("VLC did not serve: ") + server.output().left(300)};
    std::vector<double> samples;
    for (int i = 0; i < 10; ++i) {
        KyRtspPlay::KyRtspPlayerWidget tile(3, 0);
        // As on the live page: an open that fails is tried again.
        tile.setOpenRetry(true);
        VideoDisplay *renderer = tile.renderer();
        std::atomic<qint64> firstNs{0};
        QElapsedTimer clock;
        tile.player()->setVideoCallback([&](const QByteArray &frame, int w, int h) {
            if (firstNs == 0)
                firstNs = clock.nsecsElapsed();
            renderer->setYuvParameters(w, h, nullptr);
            renderer->setFrameData(frame);
        });
        clock.start();
        tile.play(server.url());
        if (!KyBench::waitUntil([&] { return firstNs > 0; }, 10000))
            return {{}, false, QStringLiteral("no picture in round %1").arg(i)};
        samples.push_back(firstNs / 1e6);
        tile.stop();
    }
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    return {QStringLiteral("median %1, worst %2 over 10").arg(KyBench::ms(median), KyBench::ms(samples.back())),
        median < 300, {}};
}

} // namespace

KY_BENCH_SCENARIO(playerOtherServer, QStringLiteral("player-first-picture-vlc"), QStringLiteral("median < 300 ms"),
    QStringLiteral("play() to the first picture from VLC's RTSP output (UDP only), a key picture every 0.2 s"),
    otherServerFirstPicture)
