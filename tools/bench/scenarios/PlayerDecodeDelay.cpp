#include "KyBench.h"
#include "KyJourney.h"
#include "KyRtspPlay/RtspPlay/RtspPlayer.h"
#include "services/StreamCounter.h"

#include <QJsonObject>
#include <algorithm>
#include <mutex>
#include <vector>

// The delay from the encoder's input to the decoded picture, without the screen: the clock
// that the appliance draws into each picture is read from the decoded luma plane. The own
// RTSP client against avformat's, whose parser holds each picture until the next begins, on
// the same streams in one run.
namespace {

using KyJourney::pause;

constexpr const char *host = "10.77.0.37";
constexpr int warmUpMs = 1500;
constexpr int measureMs = 6000;

// The clock in a decoded I420 block `lineWidth` bytes a luma line; -1 when unreadable.
int readClock(const QByteArray &picture, int lineWidth, int height, int pictureWidth)
{
    const int side = StreamCounter::blockSide(pictureWidth);
    const int row = side / 2;
    if (row >= height || side * StreamCounter::blocks > lineWidth)
        return -1;
    const auto *y = reinterpret_cast<const uint8_t *>(picture.constData()) + size_t(row) * size_t(lineWidth);
    auto white = [&](int b) { return y[b * side + side / 2] > 128; };
    if (!white(0) || white(1))
        return -1;
    int value = 0;
    for (int b = 2; b < StreamCounter::blocks; ++b)
        value = value << 1 | (white(b) ? 1 : 0);
    return value;
}

struct Run
{
    double medianMs = -1;
    int pictures = 0;
};

// Median delay of every new picture of the stream over the measuring time.
Run measure(const QString &stream, int pictureWidth, bool ownClient)
{
    std::mutex lock;
    std::vector<double> delays;
    bool measuring = false;
    int last = -1;
    RtspPlayer player;
    player.setAudioEnabled(false);
    player.setOwnClientEnabled(ownClient);
    player.setVideoCallback([&](const QByteArray &frame, int width, int height) {
        const quint32 now = StreamCounter::nowMs();
        const int value = readClock(frame, width, height, pictureWidth);
        std::lock_guard hold(lock);
        if (!measuring || value < 0 || value == last)
            return;
        last = value;
        delays.push_back(double((now - quint32(value)) & 0xffffu));
    });
    player.play(QStringLiteral("rtsp://%1:8554/%2").arg(QLatin1String(host), stream), 0);
    pause(warmUpMs);
    {
        std::lock_guard hold(lock);
        measuring = true;
    }
    pause(measureMs);
    player.stopAndWait();
    Run run;
    run.pictures = int(delays.size());
    if (!delays.empty()) {
        std::sort(delays.begin(), delays.end());
        run.medianMs = delays[delays.size() / 2];
    }
    return run;
}

BenchResult decodeDelay()
{
    KyJourney::Appliance room(QStringLiteral("D"), QLatin1String(host));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    room.control().setState(QStringLiteral("mediaserver"),
        {{QStringLiteral("streams"),
            QJsonObject{{"mix_live", QJsonObject{{"counter", true}, {"width", 1920}, {"height", 1080}}},
                {"ch0_l", QJsonObject{{"counter", true}}}}}});
    pause(500);
    QStringList lines;
    bool met = true;
    for (const auto &[stream, width] : {std::pair{"ch0_l", 640}, std::pair{"mix_live", 1920}}) {
        // Alternating, so that a change of load on the machine falls on both alike.
        const Run own1 = measure(QLatin1String(stream), width, true);
        const Run avformat = measure(QLatin1String(stream), width, false);
        const Run own2 = measure(QLatin1String(stream), width, true);
        if (own1.medianMs < 0 || own2.medianMs < 0 || avformat.medianMs < 0)
            return {{}, false, QStringLiteral("%1: no readable clock").arg(QLatin1String(stream))};
        const double own = std::max(own1.medianMs, own2.medianMs);
        // At 30 pictures a second the parser's wait is one picture, 33 ms.
        const bool faster = own + 25 <= avformat.medianMs;
        met = met && faster;
        lines << QStringLiteral("%1: own client %2 and %3 (%4, %5 pictures), avformat %6 (%7 pictures): %8")
                     .arg(QLatin1String(stream), KyBench::ms(own1.medianMs), KyBench::ms(own2.medianMs))
                     .arg(own1.pictures)
                     .arg(own2.pictures)
                     .arg(KyBench::ms(avformat.medianMs))
                     .arg(avformat.pictures)
                     .arg(faster ? QStringLiteral("met") : QStringLiteral("MISSED"));
    }
    return {lines.join(QStringLiteral("; ")), met, {}};
}

} // namespace

KY_BENCH_SCENARIO(playerDecodeDelay, QStringLiteral("player-decode-delay"), QStringLiteral("own <= avformat - 25 ms"),
    QStringLiteral("encoder input to decoded picture, own RTSP client against avformat's"), decodeDelay)
