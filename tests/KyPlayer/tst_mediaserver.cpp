#include "KyJourney.h"
#include "KyLogCapture.h"
#include "KyPlayer.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/RtspPlay/RtspClient.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"
#include "KyTestSupport.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <atomic>

using KyRtspPlay::KyRtspPlayerWidget;

// The simulated appliance's media server, watched as the program watches it: the list of
// streams, real pictures from them, and its stall and resize faults.
class TestMediaServer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void listNamesEveryStream();
    void streamsPlay_data();
    void streamsPlay();
    void stallResizeAndStop();
    void reconnectDuringStall();
    void heldDescribes();
    void recordingsAnswerRanges();
    void recordingPlays_data();
    void recordingPlays();
    void livePageShowsSevenPictures();

private:
    // Installed before the appliance starts; reconnectDuringStall counts the reader's reconnect
    // messages in it.
    KyLogCapture log;
    QString url(const QString &name) const { return QStringLiteral("rtsp://10.77.0.21:8554/") + name; }
    std::unique_ptr<KyJourney::Appliance> room;
};

namespace {
// A player tile that counts the frames it is given and still passes them to its renderer. The
// callback keeps this and a raw renderer pointer, so the object must stay where it was built while
// the tile plays. The counters are atomic, so the callback may run on another thread than the test
// that polls them.
struct Counted
{
    Counted()
    {
        VideoDisplay *renderer = tile.renderer();
        tile.player()->setVideoCallback([this, renderer](const QByteArray &frame, int w, int h) {
            // Stored before frames goes up, so a test that has seen the count rise reads a height
            // that already belongs to a delivered frame.
            height = h;
            renderer->setYuvParameters(w, h, nullptr);
            renderer->setFrameData(frame);
            ++frames;
        });
    }
    // Kind 3 is the player that recordingPlays_data labels FFmpeg.
    KyRtspPlayerWidget tile{3, 0};
    std::atomic<int> frames{0};
    std::atomic<int> height{0};
};
} // namespace

void TestMediaServer::initTestCase()
{
    log.install();
    room = std::make_unique<KyJourney::Appliance>(QStringLiteral("A"), QStringLiteral("10.77.0.21"));
    // A failure here makes Qt Test skip the test functions, and the appliance's own output is
    // printed as the reason.
    QVERIFY2(room->start(), qPrintable(room->output()));
}

void TestMediaServer::listNamesEveryStream()
{
    auto &control = room->control();
    // Without this an earlier list message could match as well, and the size check of 1 below
    // would fail.
    QVERIFY(control.clear(QStringLiteral("sent")));
    QVERIFY(control.command(QStringLiteral("tools"), {{"type", "mediaserver"}, {"cmd", "get_source"}}));
    const QJsonArray sent = control.waitFor(QStringLiteral("sent"), {{"type", "mediaserver"}, {"cmd", "list"}});
    QCOMPARE(sent.size(), 1);
    // The array sits at message.data.data. A missing level turns into an empty array rather than
    // an error, which the count below then catches.
    const QJsonArray list
        = sent.first().toObject().value("message").toObject().value("data").toObject().value("data").toArray();
    QCOMPARE(list.size(), 20);
    QStringList names;
    for (const QJsonValue &entry : list) {
        names.append(entry.toObject().value("id").toString());
        // The URL carries just port and path: the entry with id "ch0" must give ":8554/ch0".
        QCOMPARE(entry.toObject().value("url").toString(), ":8554/" + names.last());
    }
    for (const char *name : {"mix_live", "mix_vk", "mix_virtualvk", "mix_actconf", "mix_actlive", "ch0", "ch5", "ch0_l",
             "ch5_l", "323_mix", "323_bfcp", "323_local"})
        QVERIFY2(names.contains(name), name);
    QVERIFY(control.command(QStringLiteral("tools"),
        {{"type", "mediaserver"}, {"cmd", "change_proxy"}, {"data", QJsonObject{{"page", 3}}}}));
    const QString service = QStringLiteral("mediaserver");
    // Polled rather than read once, so the page change may take effect after command() has
    // returned.
    QTRY_COMPARE(control.state(service).value("page").toInt(), 3);
}

void TestMediaServer::streamsPlay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::newRow("programme with sound") << "mix_live" << 720;
    QTest::newRow("full channel") << "ch2" << 720;
    QTest::newRow("low channel") << "ch4_l" << 360;
    QTest::newRow("call picture") << "323_local" << 720;
}

void TestMediaServer::streamsPlay()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    Counted counted;
    counted.tile.play(url(name));
    // Asks for at least four frames, so one picture followed by silence does not pass.
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    // QCOMPARE wants both operands of one type, so the atomic is read out with load().
    QCOMPARE(counted.height.load(), height);
    counted.tile.stop();
}

void TestMediaServer::stallResizeAndStop()
{
    auto &control = room->control();
    Counted counted;
    counted.tile.play(url("ch1_l"));
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    auto set = [&](const QJsonObject &values) {
        return control.setState(QStringLiteral("mediaserver"), {{"streams", QJsonObject{{"ch1_l", values}}}});
    };
    QVERIFY(set({{"width", 480}, {"height", 272}}));
    // The size changes in the middle of play: the same tile must pick up 272 rows without a second
    // play().
    QTRY_COMPARE_WITH_TIMEOUT(counted.height.load(), 272, 10000);
    QVERIFY(set({{"stalled", true}}));
    int before = counted.frames;
    // Frames already on their way may still arrive after the stall is set, so this waits until two
    // successive polls see the same count. With before at 40 and polls reading 42 and 42, the
    // first stores 42 and fails, and the second succeeds.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const int now = counted.frames;
            const bool quiet = now == before;
            before = now;
            return quiet;
        }(),
        10000);
    QVERIFY(set({{"stalled", false}}));
    // Taken again after the stall is lifted, so that just the frames from here on count towards
    // the three.
    before = counted.frames;
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > before + 3, 10000);
    // A stopped stream closes its sessions; the reader reconnects once it is back.
    QVERIFY(set({{"stopped", true}}));
    QVERIFY(set({{"stopped", false}}));
    before = counted.frames;
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > before + 3, 15000);
    counted.tile.stop();
    // Puts back the low channel's 640x360, because later tests use the same appliance.
    QVERIFY(set({{"width", 640}, {"height", 360}}));
}

// A stall longer than the reader's patience: it reconnects, and plays from the start (PLAY
// with a range) while the stream is still stalled. The server must keep answering that viewer
// and the others, and the reader's pictures return once the stream does.
void TestMediaServer::reconnectDuringStall()
{
    auto &control = room->control();
    auto set = [&](const QJsonObject &values) {
        return control.setState(QStringLiteral("mediaserver"), {{"streams", QJsonObject{{"ch2_l", values}}}});
    };
    Counted counted;
    counted.tile.play(url("ch2_l"));
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
    // Drops earlier messages, so the reconnects counted below come from this stall.
    log.clear();
    QVERIFY(set({{"stalled", true}}));
    QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("start reconnect")) >= 2, 15000);
    const std::atomic<bool> running{true};
    RtspClient stalled(running);
    // A bare client must get through the whole opening exchange although ch2_l is sending no
    // pictures.
    QVERIFY2(stalled.open(url("ch2_l")) == RtspClient::Opened::Ok, qPrintable(stalled.reason()));
    // A different stream, not stalled, must still start and deliver frames for a new viewer.
    Counted other;
    other.tile.play(url("ch3_l"));
    QTRY_VERIFY_WITH_TIMEOUT(other.frames > 3, 10000);
    other.tile.stop();
    const int before = counted.frames;
    QVERIFY(set({{"stalled", false}}));
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > before + 3, 5000);
    counted.tile.stop();
}

// A loaded appliance: the next DESCRIBE requests are refused, or answered later than a player
// waits; the count goes down with each.
void TestMediaServer::heldDescribes()
{
    auto &control = room->control();
    const QString media = QStringLiteral("mediaserver");
    const std::atomic<bool> running{true};
    // With a lateness of 0 the held request is refused at once with a 503; a positive value, used
    // further down, delays the answer instead. The count of 1 covers one DESCRIBE and must read 0
    // afterwards.
    QVERIFY(control.setState(media, {{"heldDescribes", 1}, {"heldLateMs", 0}}));
    RtspClient refused(running);
    QCOMPARE(refused.open(url("ch0_l")), RtspClient::Opened::Failed);
    QCOMPARE(refused.reason(), QStringLiteral("DESCRIBE answered 503"));
    QCOMPARE(control.state(media).value("heldDescribes").toInt(), 0);

    // The answer comes 500 ms after the client has given up, so the failure is a missing reply and
    // not a status code.
    QVERIFY(control.setState(media, {{"heldDescribes", 1}, {"heldLateMs", RtspClient::timeoutMs + 500}}));
    RtspClient late(running);
    QCOMPARE(late.open(url("ch0_l")), RtspClient::Opened::Failed);
    QCOMPARE(late.reason(), QStringLiteral("no reply to DESCRIBE"));
    QCOMPARE(control.state(media).value("heldDescribes").toInt(), 0);

    // The count has already run down to 0; clearing the lateness too leaves the server normal for
    // this client and for later tests.
    QVERIFY(control.setState(media, {{"heldLateMs", 0}}));
    RtspClient answered(running);
    QVERIFY2(answered.open(url("ch0_l")) == RtspClient::Opened::Ok, qPrintable(answered.reason()));
}

void TestMediaServer::recordingsAnswerRanges()
{
    QNetworkAccessManager nam;
    // A proxy configured on the machine would otherwise take requests meant for the simulated
    // address.
    nam.setProxy(QNetworkProxy::NoProxy);
    const QUrl url(QStringLiteral("http://10.77.0.21:30042/www/video/2024/lesson.mp4"));
    // An empty range sends no Range header and so asks for the whole file. The caller owns the
    // reply; the replies are declared after nam and are therefore destroyed before it.
    auto fetch = [&](const QByteArray &range) {
        QNetworkRequest request(url);
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        return std::unique_ptr<QNetworkReply>(nam.get(request));
    };
    // A request that fails without any HTTP answer has no status, which reads as 0, so it counts
    // as not ok and is tried again.
    auto ok = [](QNetworkReply *reply) {
        return QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000)
            && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    };
    // The recording is made in the background when the appliance starts.
    std::unique_ptr<QNetworkReply> whole;
    // Each poll sends a new request and drops the previous reply, until the file exists and
    // answers 200. The macro evaluates its expression once more for the final check, so whole
    // holds the reply of that last request.
    QTRY_VERIFY_WITH_TIMEOUT((whole = fetch({}), ok(whole.get())), 20000);
    const QByteArray body = whole->readAll();
    QVERIFY(body.size() > 10000);
    // An MP4 file opens with a four-byte box size, followed by the box type.
    QCOMPARE(body.mid(4, 4), QByteArray("ftyp"));
    auto part = fetch("bytes=100-199");
    QTRY_VERIFY(part->isFinished());
    QCOMPARE(part->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 206);
    // Both ends of an HTTP range are included, so 100-199 is 100 bytes.
    QCOMPARE(part->readAll(), body.mid(100, 100));
    QCOMPARE(part->rawHeader("Content-Range"), QByteArray("bytes 100-199/") + QByteArray::number(body.size()));
}

void TestMediaServer::recordingPlays_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qlonglong>("duration");
    QTest::newRow("libmpv") << 1 << 10000LL; // milliseconds
    QTest::newRow("FFmpeg") << 3 << 10LL;    // whole seconds
}

void TestMediaServer::recordingPlays()
{
    QFETCH(int, kind);
    QFETCH(qlonglong, duration);
    KyRtspPlayerWidget tile(kind, 0);
    tile.resize(320, 180);
    tile.show();
    // Connected before play(), so that an early duration report is not missed.
    QSignalSpy durations(&tile, &KyRtspPlayerWidget::durationChanged);
    tile.play(QStringLiteral("http://10.77.0.21:30042/www/video/2024/lesson.mp4"));
    QTRY_VERIFY_WITH_TIMEOUT(!durations.isEmpty(), 20000);
    // The tolerance is a twentieth in integer arithmetic: 10000 ms may be off by 500, while 10 s
    // gives 10 / 20 = 0 and must match exactly.
    QVERIFY(qAbs(durations.last().first().toLongLong() - duration) <= duration / 20);
    QTRY_COMPARE(tile.state(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(tile.position() > 0, 10000);
    tile.stop();
}

void TestMediaServer::livePageShowsSevenPictures()
{
    qApp->setProperty("device_ip", "10.77.0.21");
    KyPlayer *player = KyPlayer::instance();
    // The player's commands go to the appliance through the control channel. The test takes the
    // place of the message connection and calls the player's slots by name.
    player->setSender(
        [this](const QJsonObject &command) { room->control().command(QStringLiteral("tools"), command); });
    player->init();
    QWidget *container = player->containerWidget();
    // The main window gives the container the theme's panel colour around the tiles.
    KyTest::asPlayerContainer(container, 1920, 1080);
    container->show();
    auto &control = room->control();
    QVERIFY(control.clear(QStringLiteral("sent")));
    QMetaObject::invokeMethod(player, "onMqttStateChanged", Q_ARG(bool, true));
    const QJsonArray sent = control.waitFor(QStringLiteral("sent"), {{"type", "mediaserver"}, {"cmd", "list"}});
    QCOMPARE(sent.size(), 1);
    // Passes on the object one level above the stream array that listNamesEveryStream reads.
    QMetaObject::invokeMethod(player, "onMqttDataRecv", Q_ARG(int, 3),
        Q_ARG(QJsonObject, sent.first().toObject().value("message").toObject().value("data").toObject()));
    QMetaObject::invokeMethod(player, "onPageChanged", Q_ARG(int, 1));
    using KyCoreIPCDef::SourceRect;
    using KyCoreIPCDef::SourceType;
    QList<SourceRect> rects{SourceRect{SourceType(-1), QRect(40, 40, 1280, 720)}};
    // Six small tiles in two columns 270 apart and three rows 160 apart: channel 3 lands at x =
    // 1360 + 270 = 1630, y = 40 + 160 = 200.
    for (int ch = 0; ch < 6; ++ch)
        rects.append(SourceRect{SourceType(ch), QRect(1360 + (ch % 2) * 270, 40 + (ch / 2) * 160, 256, 144)});
    player->onSourceRectChanged(rects);
    QCOMPARE(control.state(QStringLiteral("mediaserver")).value("page").toInt(), 1);
    // The tiles are numbered 0 to 6 here, while the source types above run from -1 to 5. A height
    // above 0 means that the renderer has been told a picture size.
    for (int type = 0; type <= 6; ++type)
        QTRY_VERIFY_WITH_TIMEOUT(player->tile(type)->renderer()->videoSize().height() > 0, 10000);
    QTest::qWait(1500); // past the next key frame, for the record
    KyTest::screenshot(container, QStringLiteral("player_live_page"));
    // Leaving for a page without pictures closes every session.
    QMetaObject::invokeMethod(player, "onPageChanged", Q_ARG(int, 0));
    // Read without waiting: the states must already be 0 when onPageChanged returns.
    for (int type = 0; type <= 6; ++type)
        QCOMPARE(player->tile(type)->state(), 0);
}

QTEST_MAIN(TestMediaServer)
#include "tst_mediaserver.moc"
