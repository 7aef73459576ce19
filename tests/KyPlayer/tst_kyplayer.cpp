#include "KyPlayer.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/RtspPlay/RtspClient.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"
#include "KyTestRtspServer.h"

#include <QApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using KyRtspPlay::KyRtspPlayerWidget;

namespace {
// Successful opens reported; a run stopped while it was still opening reports a failure,
// which may arrive late from an earlier case.
int opened(const QSignalSpy &results)
{
    return int(
        std::count_if(results.begin(), results.end(), [](const QList<QVariant> &a) { return a.first().toBool(); }));
}
} // namespace

// The playback service against real streams: the media server's list is handed to it as
// the bus would, page reports drive it, and what it would send is recorded.
class TestKyPlayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void listOnHomeStartsNothing();
    void livePageStreams_data();
    void livePageStreams();
    void directSwitchReplacesProgramme_data();
    void directSwitchReplacesProgramme();
    void samePageAgainKeepsStreams();
    void filePageStaysIdle();
    void rectangles();
    void leavingStopsEverything();
    void lostBusStops();
    void addressOffTheApplianceRefused_data();
    void addressOffTheApplianceRefused();
    void failedOpenTriedAgain_data();
    void failedOpenTriedAgain();
    void retriesEndWithThePage();

private:
    void list(const QStringList &names);
    void page(int type);
    KyRtspPlayerWidget *tile(int type) { return KyPlayer::instance()->tile(type); }
    QString url(const QString &name) const { return QStringLiteral("rtsp://127.0.0.1:8554/") + name; }

    KyTestRtspServer server;
    QList<QJsonObject> sent;
};

void TestKyPlayer::initTestCase()
{
    qApp->setProperty("device_ip", "127.0.0.1");
    const QStringList names{
        "mix_live", "mix_actconf", "mix_vk", "ch0", "ch1", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"};
    for (int i = 0; i < names.size(); ++i)
        server.addStream(names[i], QColor::fromHsv(i * 30, 200, 200), QSize(320, 180));
    KyPlayer *player = KyPlayer::instance();
    player->setSender([this](const QJsonObject &command) { sent.append(command); });
    player->init();
    QWidget *container = player->containerWidget();
    QCOMPARE(container->objectName(), QStringLiteral("pContainerWidget"));
    container->resize(1280, 720);
    container->show();
}

void TestKyPlayer::init()
{
    page(0);
    sent.clear();
}

void TestKyPlayer::list(const QStringList &names)
{
    QJsonArray data;
    for (const QString &name : names)
        data.append(QJsonObject{{"id", name}, {"url", ":8554/" + name}});
    data.append(QJsonObject{{"id", "unknown"}, {"url", ":8554/unknown"}});
    QMetaObject::invokeMethod(KyPlayer::instance(), "onMqttDataRecv", Q_ARG(int, 3),
        Q_ARG(QJsonObject, QJsonObject({{"type", "mediaserver"}, {"cmd", "list"}, {"data", data}})));
}

void TestKyPlayer::page(int type)
{
    QMetaObject::invokeMethod(KyPlayer::instance(), "onPageChanged", Q_ARG(int, type));
}

void TestKyPlayer::listOnHomeStartsNothing()
{
    list({"mix_live", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"});
    for (int type = 0; type <= 10; ++type)
        QCOMPARE(tile(type)->state(), 0);
    QCOMPARE(KyPlayer::instance()->state(), -100);
}

void TestKyPlayer::livePageStreams_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("expected"); // programme, then channels 0 to 5
    QTest::newRow("low streams") << QStringList{"mix_live", "ch0", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"}
                                 << QStringList{"mix_live", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"};
    // Without a low stream a channel falls back to its full one; without either it stays off.
    QTest::newRow("full streams") << QStringList{"mix_live", "ch0", "ch1"}
                                  << QStringList{"mix_live", "ch0", "ch1", "", "", "", ""};
}

void TestKyPlayer::livePageStreams()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, expected);
    KyPlayer::instance()->clear();
    list(listed);
    page(1);
    QCOMPARE(sent.last(),
        QJsonObject({{"type", "mediaserver"}, {"cmd", "change_proxy"}, {"data", QJsonObject{{"page", 1}}}}));
    QCOMPARE(KyPlayer::instance()->currentPage(), 1);
    for (int type = 0; type <= 6; ++type) {
        const QString name = expected[type];
        QCOMPARE(tile(type)->currentUrl(), name.isEmpty() ? QString() : url(name));
        QCOMPARE(tile(type)->state(), name.isEmpty() ? 0 : 1);
    }
    // Live tiles stay muted; the programme too unless its sound was asked for.
    QVERIFY(tile(0)->isMute());
    QVERIFY(tile(1)->isMute());
}

void TestKyPlayer::directSwitchReplacesProgramme_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("live to activity") << 1 << 3 << "mix_live"
                                      << "mix_actconf";
    QTest::newRow("activity to live") << 3 << 1 << "mix_actconf"
                                      << "mix_live";
    QTest::newRow("activity to keying") << 3 << 2 << "mix_actconf"
                                        << "mix_vk";
}

void TestKyPlayer::directSwitchReplacesProgramme()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, before);
    QFETCH(QString, after);
    list({"mix_live", "mix_actconf", "mix_vk", "ch0_l", "ch1_l"});
    page(from);
    QCOMPARE(tile(0)->currentUrl(), url(before));
    QSignalSpy programmeResults(tile(0), &KyRtspPlayerWidget::playResult);
    QSignalSpy channelResults(tile(1), &KyRtspPlayerWidget::playResult);
    QTRY_VERIFY_WITH_TIMEOUT(opened(programmeResults) == 1 && opened(channelResults) == 1, 10000);
    QSignalSpy channelStops(tile(1), &KyRtspPlayerWidget::stopfinished);

    page(to);
    // The old run ends and the new page's stream opens: a second result, from the new address.
    QCOMPARE(tile(0)->currentUrl(), url(after));
    QTRY_VERIFY_WITH_TIMEOUT(opened(programmeResults) == 2, 10000);
    QCOMPARE(tile(0)->state(), 1);
    // A channel whose address did not change goes on without a restart.
    QCOMPARE(tile(1)->currentUrl(), url("ch0_l"));
    QCOMPARE(channelStops.count(), 0);
    QCOMPARE(opened(channelResults), 1);
    QCOMPARE(tile(1)->state(), 1);
}

void TestKyPlayer::samePageAgainKeepsStreams()
{
    list({"mix_live", "ch0_l"});
    page(1);
    QSignalSpy results(tile(0), &KyRtspPlayerWidget::playResult);
    QTRY_VERIFY_WITH_TIMEOUT(opened(results) == 1, 10000);
    QSignalSpy stops(tile(0), &KyRtspPlayerWidget::stopfinished);
    sent.clear();
    page(1);
    QCOMPARE(sent.size(), 1); // change_proxy again
    QVERIFY(tile(0)->isVisible());
    QTest::qWait(300);
    QCOMPARE(stops.count(), 0);
    QCOMPARE(opened(results), 1);
    QCOMPARE(tile(0)->state(), 1);
}

void TestKyPlayer::filePageStaysIdle()
{
    list({"mix_live", "ch0_l"});
    page(8);
    QCOMPARE(KyPlayer::instance()->currentPage(), 7);
    for (int type = 0; type <= 6; ++type)
        QCOMPARE(tile(type)->state(), 0);
    // The preview area is reported while the file tile is hidden: it stays idle until play(url).
    KyPlayer::instance()->onSourceRectChanged(
        {KyCoreIPCDef::SourceRect{KyCoreIPCDef::SourceType(-3), QRect(10, 10, 480, 270)}});
    QVERIFY(tile(7)->isVisible());
    QCOMPARE(tile(7)->geometry(), QRect(10, 10, 480, 270));
    QVERIFY(tile(7)->currentUrl().isEmpty());
    QCOMPARE(KyPlayer::instance()->state(), 0);
    KyPlayer::instance()->seek(1000);
    KyPlayer::instance()->pause(false);
    QCOMPARE(KyPlayer::instance()->state(), 0);
}

void TestKyPlayer::rectangles()
{
    list({"mix_live", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"});
    page(1);
    using KyCoreIPCDef::SourceRect;
    using KyCoreIPCDef::SourceType;
    KyPlayer::instance()->onSourceRectChanged({SourceRect{SourceType(-1), QRect(0, 0, 960, 540)},
        SourceRect{SourceType(0), QRect(960, 0, 320, 180)}, SourceRect{SourceType(2), QRect(960, 180, 320, 180)}});
    QCOMPARE(KyPlayer::instance()->tilePlace(0), QRect(0, 0, 960, 540));
    QCOMPARE(KyPlayer::instance()->tilePlace(1), QRect(960, 0, 320, 180));
    QVERIFY(tile(1)->isVisible());
    QVERIFY(!tile(2)->isVisible());
    QVERIFY(tile(3)->isVisible());
    // The tiles' native window covers the tiles shown, and each tile lies where it was placed.
    QWidget *band = tile(0)->nativeParentWidget();
    QVERIFY(band && band != tile(0)->window());
    QCOMPARE(band->geometry(), QRect(0, 0, 1280, 540));
    QCOMPARE(QRect(tile(3)->mapTo(band->parentWidget(), QPoint()), tile(3)->size()), QRect(960, 180, 320, 180));
    // A window that shows another page already, before the appliance reports it: no band.
    KyPlayer::instance()->setWindowPage(9);
    QVERIFY(!band->isVisible());
    KyPlayer::instance()->setWindowPage(1);
    QVERIFY(band->isVisible());
    // No channel in the list hides every channel tile; the programme only moves.
    KyPlayer::instance()->onSourceRectChanged({SourceRect{SourceType(-1), QRect(0, 0, 640, 360)}});
    for (int type = 1; type <= 6; ++type)
        QVERIFY(!tile(type)->isVisible());
    QVERIFY(tile(0)->isVisible());
    QCOMPARE(KyPlayer::instance()->tilePlace(0), QRect(0, 0, 640, 360));
    QCOMPARE(band->geometry(), QRect(0, 0, 640, 360));
}

void TestKyPlayer::leavingStopsEverything()
{
    list({"mix_live", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"});
    page(1);
    for (int type = 0; type <= 6; ++type)
        QCOMPARE(tile(type)->state(), 1);
    page(9);
    QCOMPARE(KyPlayer::instance()->currentPage(), 0);
    for (int type = 0; type <= 6; ++type)
        QCOMPARE(tile(type)->state(), 0);
    sent.clear();
    page(6);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(KyPlayer::instance()->currentPage(), 0);
}

void TestKyPlayer::lostBusStops()
{
    list({"mix_live", "ch0_l"});
    page(1);
    QCOMPARE(tile(0)->state(), 1);
    QMetaObject::invokeMethod(KyPlayer::instance(), "onMqttStateChanged", Q_ARG(bool, false));
    QCOMPARE(tile(0)->state(), 0);
    QCOMPARE(tile(1)->state(), 0);
    sent.clear();
    QMetaObject::invokeMethod(KyPlayer::instance(), "onMqttStateChanged", Q_ARG(bool, true));
    QCOMPARE(sent, QList<QJsonObject>{QJsonObject({{"type", "mediaserver"}, {"cmd", "get_source"}})});
    // The list's arrival restarts the current page.
    list({"mix_live", "ch0_l"});
    QCOMPARE(tile(0)->state(), 1);
}

// A damaged list must not point a tile at another host: the earlier address stays.
void TestKyPlayer::addressOffTheApplianceRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("dot path") << "./../x.mp4";
    QTest::newRow("dotted host") << ".example.org:8554/mix_live";
    QTest::newRow("user part") << "@10.77.0.99:8554/mix_live";
    QTest::newRow("port out of range") << ":99999/mix_live";
    QTest::newRow("another authority") << "x//10.77.0.99/mix_live";
}

void TestKyPlayer::addressOffTheApplianceRefused()
{
    QFETCH(QString, address);
    KyPlayer::instance()->clear();
    list({"mix_live"});
    QMetaObject::invokeMethod(KyPlayer::instance(), "onMqttDataRecv", Q_ARG(int, 3),
        Q_ARG(QJsonObject,
            QJsonObject({{"type", "mediaserver"}, {"cmd", "list"},
                {"data", QJsonArray{QJsonObject{{"id", "mix_live"}, {"url", address}}}}})));
    page(1);
    QCOMPARE(tile(0)->currentUrl(), url("mix_live"));
}

// A loaded appliance answers the first requests of seven tiles refused or too late: each tile
// tries again by itself and shows pictures.
void TestKyPlayer::failedOpenTriedAgain_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("lateMs");
    QTest::newRow("refused") << 7 << 0;
    // Later than the client waits; the server's one client thread keeps the others waiting too.
    QTest::newRow("answered late") << 2 << RtspClient::timeoutMs + 800;
}

void TestKyPlayer::failedOpenTriedAgain()
{
    QFETCH(int, held);
    QFETCH(int, lateMs);
    KyPlayer::instance()->clear();
    // The results of the runs that earlier cases stopped are still queued.
    QCoreApplication::processEvents();
    list({"mix_live", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"});
    QList<std::shared_ptr<QSignalSpy>> results;
    for (int type = 0; type <= 6; ++type)
        results.append(std::make_shared<QSignalSpy>(tile(type), &KyRtspPlayerWidget::playResult));
    server.holdDescribes(held, lateMs);
    page(1);
    QTRY_COMPARE_WITH_TIMEOUT(server.heldDescribes(), 0, 20000);
    int failures = 0;
    for (int type = 0; type <= 6; ++type) {
        QTRY_VERIFY_WITH_TIMEOUT(opened(*results[type]) >= 1, 30000);
        QCOMPARE(tile(type)->state(), 1);
        QVERIFY(!tile(type)->retryPending());
        failures += int(results[type]->count()) - opened(*results[type]);
    }
    // Some held answers may go to requests of runs that earlier cases stopped.
    QVERIFY(failures >= 1);
}

// Retries belong to the page that shows the tile: leaving it ends them.
void TestKyPlayer::retriesEndWithThePage()
{
    KyPlayer::instance()->clear();
    QCoreApplication::processEvents();
    list({"mix_live"});
    QSignalSpy results(tile(0), &KyRtspPlayerWidget::playResult);
    server.holdDescribes(1000);
    page(1);
    // The first open and one retry, both refused; the next retry waits.
    QTRY_VERIFY_WITH_TIMEOUT(results.count() >= 2, 10000);
    QCOMPARE(opened(results), 0);
    QVERIFY(tile(0)->retryPending());
    page(0);
    QVERIFY(!tile(0)->retryPending());
    const int left = server.heldDescribes();
    QTest::qWait(2 * KyRtspPlayerWidget::firstRetryMs + 500);
    QCOMPARE(server.heldDescribes(), left);
    QCOMPARE(tile(0)->state(), 0);
    server.holdDescribes(0);
    // A new page shows the stream at once.
    page(1);
    QTRY_VERIFY_WITH_TIMEOUT(opened(results) == 1, 10000);
}

QTEST_MAIN(TestKyPlayer)
#include "tst_kyplayer.moc"
