#include "KyJourney.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"

#include <QJsonArray>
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

private:
    QString url(const QString &name) const { return QStringLiteral("rtsp://10.77.0.21:8554/") + name; }
    std::unique_ptr<KyJourney::Appliance> room;
};

namespace {
struct Counted
{
    Counted()
    {
        VideoDisplay *renderer = tile.renderer();
        tile.player()->setVideoCallback([this, renderer](const QByteArray &frame, int w, int h) {
            height = h;
            renderer->setYuvParameters(w, h, nullptr);
            renderer->setFrameData(frame);
            ++frames;
        });
    }
    KyRtspPlayerWidget tile{3, 0};
    std::atomic<int> frames{0};
    std::atomic<int> height{0};
};
} // namespace

void TestMediaServer::initTestCase()
{
    room = std::make_unique<KyJourney::Appliance>(QStringLiteral("A"), QStringLiteral("10.77.0.21"));
    QVERIFY2(room->start(), qPrintable(room->output()));
}

void TestMediaServer::listNamesEveryStream()
{
    auto &control = room->control();
    QVERIFY(control.clear(QStringLiteral("sent")));
    QVERIFY(control.command(QStringLiteral("tools"), {{"type", "mediaserver"}, {"cmd", "get_source"}}));
    const QJsonArray sent = control.waitFor(QStringLiteral("sent"), {{"type", "mediaserver"}, {"cmd", "list"}});
    QCOMPARE(sent.size(), 1);
    const QJsonArray list
        = sent.first().toObject().value("message").toObject().value("data").toObject().value("data").toArray();
    QCOMPARE(list.size(), 20);
    QStringList names;
    for (const QJsonValue &entry : list) {
        names.append(entry.toObject().value("id").toString());
        QCOMPARE(entry.toObject().value("url").toString(), ":8554/" + names.last());
    }
    for (const char *name : {"mix_live", "mix_vk", "mix_virtualvk", "mix_actconf", "mix_actlive", "ch0", "ch5", "ch0_l",
             "ch5_l", "323_mix", "323_bfcp", "323_local"})
        QVERIFY2(names.contains(name), name);
    QVERIFY(control.command(QStringLiteral("tools"),
        {{"type", "mediaserver"}, {"cmd", "change_proxy"}, {"data", QJsonObject{{"page", 3}}}}));
    const QString service = QStringLiteral("mediaserver");
    QTRY_COMPARE(control.state(service).value("page").toInt(), 3);
}

void TestMediaServer::streamsPlay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::newRow("programme with sound") << "mix_live" << 540;
    QTest::newRow("full channel") << "ch2" << 360;
    QTest::newRow("low channel") << "ch4_l" << 180;
    QTest::newRow("call picture") << "323_local" << 360;
}

void TestMediaServer::streamsPlay()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    Counted counted;
    counted.tile.play(url(name));
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > 3, 10000);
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
    QTRY_COMPARE_WITH_TIMEOUT(counted.height.load(), 272, 10000);
    QVERIFY(set({{"stalled", true}}));
    int before = counted.frames;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const int now = counted.frames;
            const bool quiet = now == before;
            before = now;
            return quiet;
        }(),
        10000);
    QVERIFY(set({{"stalled", false}}));
    before = counted.frames;
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > before + 3, 10000);
    // A stopped stream closes its sessions; the reader reconnects once it is back.
    QVERIFY(set({{"stopped", true}}));
    QVERIFY(set({{"stopped", false}}));
    before = counted.frames;
    QTRY_VERIFY_WITH_TIMEOUT(counted.frames > before + 3, 15000);
    counted.tile.stop();
}

QTEST_MAIN(TestMediaServer)
#include "tst_mediaserver.moc"
