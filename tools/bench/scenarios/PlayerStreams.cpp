/*
 * Measures the player against a test appliance: the time to a first picture, the time to stop a
 * page of tiles, the recovery after a server fault, and the audio mixer's block rate. The stream
 * scenarios start an appliance, play its channels in counted tiles and watch the tiles' frame
 * counters; the mixer scenario needs no appliance. The counter is the shared state: the video
 * callback raises it and the waiting scenario reads it. Each scenario returns a figure with a
 * verdict, or an empty figure with a reason when nothing could be measured.
 */
#include "KyBench.h"
#include "KyJourney.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/audio/KyAudioProcess.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using KyRtspPlay::KyRtspPlayerWidget;

namespace {

// One appliance address a scenario, so that one's shutdown never holds up the next.
constexpr const char *firstPictureHost = "10.77.0.21";
constexpr const char *pageLeaveHost = "10.77.0.22";
constexpr const char *returnHost = "10.77.0.26";

QString streamUrl(const char *host, const QString &name)
{
    return QStringLiteral("rtsp://%1:8554/%2").arg(QLatin1String(host), name);
}

// A tile that counts its decoded frames and keeps the time of the first. The callback captures
// this, so an object must stay at its address for its whole life; the atomics let the callback run
// on another thread than the one that waits.
struct CountedTile
{
    CountedTile()
    {
        VideoDisplay *renderer = tile.renderer();
        tile.player()->setVideoCallback([this, renderer](const QByteArray &frame, int w, int h) {
            if (frames++ == 0)
                firstNs = std::chrono::steady_clock::now().time_since_epoch().count();
            renderer->setYuvParameters(w, h, nullptr);
            renderer->setFrameData(frame);
        });
    }
    KyRtspPlayerWidget tile{3, 0};
    std::atomic<int> frames{0};
    std::atomic<qint64> firstNs{0};
};

// From play() to the first decoded picture of a low-resolution channel, the connection and
// the wait for a key frame (the classroom sends one a second) included.
BenchResult firstPicture()
{
    KyJourney::Appliance room(QStringLiteral("A"), QLatin1String(firstPictureHost));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    std::vector<double> samples;
    for (int i = 0; i < 10; ++i) {
        CountedTile counted;
        const auto start = std::chrono::steady_clock::now().time_since_epoch().count();
        counted.tile.play(streamUrl(firstPictureHost, QStringLiteral("ch0_l")));
        if (!KyBench::waitUntil([&] { return counted.frames > 0; }, 5000))
            return {{}, false, QStringLiteral("no picture in round %1").arg(i)};
        // Both times are raw steady_clock counts; dividing by 1e6 takes them as nanoseconds and
        // gives milliseconds.
        samples.push_back((counted.firstNs - start) / 1e6);
        counted.tile.stop();
    }
    std::sort(samples.begin(), samples.end());
    // With ten sorted samples this is index 5, the upper of the two middle values.
    const double median = samples[samples.size() / 2];
    return {QStringLiteral("median %1, worst %2 over 10").arg(KyBench::ms(median), KyBench::ms(samples.back())),
        median < 300, {}};
}

// Seven playing tiles asked to stop together, one of them on a stalled stream.
BenchResult pageLeave()
{
    KyJourney::Appliance room(QStringLiteral("B"), QLatin1String(pageLeaveHost));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    const QStringList names{"mix_live", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"};
    // Held by pointer because a counted tile cannot be moved: growing the vector moves only the
    // pointers and leaves the captured addresses valid.
    std::vector<std::unique_ptr<CountedTile>> tiles;
    for (const QString &name : names) {
        tiles.push_back(std::make_unique<CountedTile>());
        tiles.back()->tile.play(streamUrl(pageLeaveHost, name));
    }
    // All seven must be past their third frame, within one shared limit of ten seconds, or a tile
    // still connecting would be timed.
    if (!KyBench::waitUntil(
            [&] { return std::all_of(tiles.begin(), tiles.end(), [](auto &t) { return t->frames > 3; }); }, 10000))
        return {{}, false, QStringLiteral("not every tile showed pictures")};
    room.control().setState(QStringLiteral("mediaserver"),
        QJsonObject{{"streams", QJsonObject{{"ch5_l", QJsonObject{{"stalled", true}}}}}});
    // The condition is never true, so this is a one second wait that leaves ch5_l without data
    // before the clock starts.
    KyBench::waitUntil([] { return false; }, 1000);
    QElapsedTimer clock;
    clock.start();
    // Every tile is asked to stop before the first stop() call, so the shutdowns can overlap
    // instead of adding up.
    for (auto &t : tiles)
        t->tile.stopAsync();
    for (auto &t : tiles)
        t->tile.stop();
    const double ms = clock.nsecsElapsed() / 1e6;
    return {QStringLiteral("%1 for seven tiles, one stalled").arg(KyBench::ms(ms)), ms < 250, {}};
}

// From the moment a stalled, stopped or restarted server serves again to the tile's next
// picture, with no help from outside.
BenchResult picturesReturn()
{
    KyJourney::Appliance room(QStringLiteral("R"), QLatin1String(returnHost));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    CountedTile counted;
    counted.tile.play(streamUrl(returnHost, QStringLiteral("ch0_l")));
    if (!KyBench::waitUntil([&] { return counted.frames > 3; }, 10000))
        return {{}, false, QStringLiteral("no picture at first")};
    auto stream = [&](const char *key, bool value) {
        room.control().setState(QStringLiteral("mediaserver"),
            QJsonObject{{"streams", QJsonObject{{"ch0_l", QJsonObject{{QLatin1String(key), value}}}}}});
    };
    // Seconds from `serve` to the next picture; -1 after ten.
    auto back = [&](const std::function<void()> &fault, const std::function<void()> &serve) {
        fault();
        KyBench::waitUntil([] { return false; }, 3000);
        // Read after the three seconds, so frames still on their way when the fault began are not
        // taken for the return.
        const int before = counted.frames;
        // From the call on: a restarted appliance serves pictures before it answers its
        // control channel, so its start-up is part of the figure.
        QElapsedTimer clock;
        clock.start();
        serve();
        if (!KyBench::waitUntil([&] { return counted.frames > before; }, 10000))
            return -1.0;
        return clock.nsecsElapsed() / 1e9;
    };
    const double stalled = back([&] { stream("stalled", true); }, [&] { stream("stalled", false); });
    const double stopped = back([&] { stream("stopped", true); }, [&] { stream("stopped", false); });
    const double restarted = back([&] { room.stop(); }, [&] { room.start(); });
    counted.tile.stop();
    auto text = [](double s) { return s < 0 ? QStringLiteral("never") : QStringLiteral("%1 s").arg(s, 0, 'f', 2); };
    // A recovery that never came is -1 and would vanish in the maximum: 1.2, -1 and 2.5 give 2.5,
    // under the limit. The verdict therefore also tests each value for being non-negative.
    const double worst = std::max({stalled, stopped, restarted});
    return {QStringLiteral("after a stall %1, after the stream was stopped %2, after the server restarted %3")
                .arg(text(stalled), text(stopped), text(restarted)),
        stalled >= 0 && stopped >= 0 && restarted >= 0 && worst < 5, {}};
}

// Blocks the mixer hands on in three seconds of the steady clock.
BenchResult mixerRate()
{
    // Declared before the mixer, so it is destroyed after it and the callback pointer stays valid
    // as long as the mixer lives.
    struct Counter : KyAudioProcessCallback
    {
        void onAudioData(const char *, int, int, int, int) override { ++blocks; }
        std::atomic<int> blocks{0};
    } counter;
    KyAudioProcess mixer;
    mixer.setCallback(&counter);
    mixer.start();
    const int before = counter.blocks;
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // The sleep may run longer than three seconds, so the rate uses the time that really passed:
    // 301 blocks in 3.01 s are 100 a second.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    mixer.stop();
    const double rate = (counter.blocks - before) / seconds;
    return {QStringLiteral("%1 blocks a second").arg(rate, 0, 'f', 1), rate >= 98 && rate <= 102, {}};
}

} // namespace

// The target here is text only; the limit that decides the verdict stands in the scenario
// function, so a change of one needs a change of the other.
KY_BENCH_SCENARIO(playerFirstPicture, QStringLiteral("player-first-picture"), QStringLiteral("median < 300 ms"),
    QStringLiteral("play() to the first picture of a classroom channel; an upper bound, the key-frame wait included"),
    firstPicture)
KY_BENCH_SCENARIO(playerPageLeave, QStringLiteral("player-page-leave"), QStringLiteral("< 250 ms"),
    QStringLiteral("seven tiles stopped together, one on a stalled stream"), pageLeave)
KY_BENCH_SCENARIO(playerPicturesReturn, QStringLiteral("player-pictures-return"), QStringLiteral("< 5 s"),
    QStringLiteral("a tile's next picture after its stream stalled, stopped or its server restarted"), picturesReturn)
KY_BENCH_SCENARIO(playerMixerRate, QStringLiteral("player-mixer-rate"), QStringLiteral("100 ± 2 blocks/s"),
    QStringLiteral("the audio mixer's 10 ms blocks against the steady clock"), mixerRate)
