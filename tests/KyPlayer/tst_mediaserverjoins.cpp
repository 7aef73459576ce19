#include "KyJourney.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTest>
#include <atomic>
#include <thread>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

// Viewers that join and leave one shared stream as fast as they can: its last viewer
// leaving while the next one joins must leave the media server serving.
class TestMediaServerJoins : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void joinsAndLeavesInATightLoop();
};

namespace {
constexpr const char *host = "10.77.0.24";

// One viewer: connects, takes up to `packets` packets and hangs up. True when it saw a packet.
bool view(const QByteArray &url, int packets)
{
    AVFormatContext *input = nullptr;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "timeout", "3000000", 0);
    const int opened = avformat_open_input(&input, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return false;
    bool seen = false;
    AVPacket *packet = av_packet_alloc();
    for (int i = 0; i < packets && av_read_frame(input, packet) >= 0; ++i) {
        seen = true;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&input);
    return seen;
}
} // namespace

void TestMediaServerJoins::joinsAndLeavesInATightLoop()
{
    avformat_network_init();
    KyJourney::Appliance room(QStringLiteral("J"), QLatin1String(host));
    QVERIFY2(room.start(), qPrintable(room.output()));
    const QByteArray url = QByteArray("rtsp://") + host + ":8554/ch0_l";
    QVERIFY(view(url, 1));

    // Four viewers, each leaving at a different moment of the stream's start, so that
    // the last one out and the next one in overlap again and again.
    std::atomic<int> rounds{0};
    std::vector<std::thread> viewers;
    for (int v = 0; v < 4; ++v) {
        viewers.emplace_back([&, v] {
            for (int i = 0; i < 30; ++i) {
                view(url, (i + v) % 3);
                ++rounds;
            }
        });
    }
    for (auto &t : viewers)
        t.join();
    QCOMPARE(rounds.load(), 120);

    QVERIFY2(room.isRunning(), qPrintable(room.output()));
    QVERIFY2(view(url, 5), qPrintable("the stream no longer plays after the joins: " + room.output()));
    QVERIFY2(room.control().state(QStringLiteral("mediaserver")).contains(QStringLiteral("streams")),
        qPrintable(room.output()));
}

QTEST_MAIN(TestMediaServerJoins)
#include "tst_mediaserverjoins.moc"
