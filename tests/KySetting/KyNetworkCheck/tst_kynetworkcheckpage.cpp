/*
 * Drives a real KyNetworkCheck page as its user and its message source would, and checks what it
 * shows and what it sends. Input goes in as clicks, widget signals and JSON messages passed to
 * recvMqttMessage; output is read back from the commandSent signal through Sent, which flattens
 * each command to a short string. The run helpers play the answering side of one stage each, and
 * runAll chains them in the order the page asks for them. Each test gets a fresh page and spy from
 * init, while the fake UI and the controller singleton are shared by the whole suite.
 */
#include "ChannelListWidget.h"
#include "ChannelStatusWidget.h"
#include "FakeControllerUi.h"
#include "KyNetworkCheck.h"
#include "KyNetworkCheckButton.h"
#include "KyNetworkCheckCard.h"
#include "KyNetworkDetailInfoWidget.h"
#include "NetworkStatusWidget.h"

#include "KyTestSupport.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
// Application ids for the two sides. initTestCase makes "me" the id of this process, so a start
// notice carrying "other" reads as a check begun elsewhere, which the page follows instead of
// running it.
const QString me = QStringLiteral("me");
const QString other = QStringLiteral("other");

// Wraps a payload in the envelope the page expects. The type separates live messages from cached
// ones, which cacheRestore sends under a different type.
QJsonObject message(const QString &cmd, const QJsonObject &data, const QString &type = "network_check")
{
    return {{"type", type}, {"cmd", cmd}, {"data", data}};
}
QJsonObject startNotice(const QString &appid)
{
    return {{"status", "start"}, {"appid", appid}};
}
// One connectivity result. "active" is the opposite of "isBad", so the two flags cannot contradict
// each other in a test.
QJsonObject probe(int type, bool bad = false)
{
    return {{"ping_type", type}, {"isBad", bad}, {"delay", 12.5}, {"active", !bad}, {"ip", "10.77.0.9"}};
}
// Byte counts travel as decimal strings, not JSON numbers: NetCheck::bytes reads a plain number as
// 0.
QJsonObject progress(quint64 transferred)
{
    return {{"increment", "1"}, {"transfered", QString::number(transferred)}, {"total", "100000000"}};
}

// What the page sent, as "cmd" or "cmd:status" / "cmd:status:ping_type".
struct Sent
{
    // Records from construction on, so whatever the page sent earlier is not in the list.
    explicit Sent(KyNetworkCheck *page) : spy(page, &KyNetworkCheck::commandSent) { }
    // Flattens each recorded command in sending order. A ping_connect_server command whose data
    // holds status "start" and ping_type 0 becomes "ping_connect_server:start:0"; one without
    // either field stays the bare cmd.
    QStringList all() const
    {
        QStringList list;
        for (const QList<QVariant> &args : spy) {
            const QJsonObject c = args.at(0).toJsonObject();
            const QJsonObject d = c.value("data").toObject();
            QString s = c.value("cmd").toString();
            if (d.contains("status"))
                s += ":" + d.value("status").toString();
            if (d.contains("ping_type"))
                s += ":" + QString::number(d.value("ping_type").toInt());
            list << s;
        }
        return list;
    }
    // Matches on ":start" with the colon, so "networkCheck_start_all", which has no status, does
    // not count as a started check.
    QStringList starts() const { return all().filter(QStringLiteral(":start")); }
    // Needed before a second run in the same test: the helpers wait for a command with contains()
    // over the whole history, and an old entry would satisfy them at once.
    void clear() { spy.clear(); }
    QSignalSpy spy;
};
} // namespace

class TestKyNetworkCheckPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ownRun();
    void busyRefusal();
    void verdictStartsNormal_data();
    void verdictStartsNormal();
    void missingTestFileInRun();
    void connectivityAfterMirror();
    void followedRun();
    void cacheRestore();
    void backInMidRun();
    void enterAndLeave();
    void hiddenPageIsIdle();
    void trafficLabels_data();
    void trafficLabels();
    void channelSwitchSurvivesScan();
    void givesWayToFloatingControl();
    void screenshots();

private:
    void feed(const QString &cmd, const QJsonObject &data, const QString &type = "network_check");
    void runConnectivity(bool badLogin, bool foreign = false);
    void runStability(bool foreign = false);
    void runSpeed(const QString &cmd, bool foreign = false);
    void runRest(bool foreign = false);
    void runAll(bool badLogin);
    // The device type reaches the page as a broadcast from the controller singleton, so a page
    // must already exist when this is called.
    void setDeviceType(DeviceType type) { Q_EMIT KyController::instance()->sgnlDeviceTypeChanged(type); }

    // Registered with the controller once for the suite, hence a member of the test object and not
    // of a single test; init empties its toasts.
    FakeControllerUi m_ui;
    std::unique_ptr<KyNetworkCheck> m_page;
    std::unique_ptr<Sent> m_sent;
};

// English is fixed because busyRefusal compares the toast text literally, and the id is set before
// any page is built.
void TestKyNetworkCheckPage::initTestCase()
{
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
    KyController::instance()->setUi(&m_ui);
    qApp->setProperty("appgui_id", me);
}

// The order matters: the page is shown and given its device type first and the spy is attached
// last, so the lists start empty and tests can compare them exactly. The general device type gives
// a run of six checks, without the channel check.
void TestKyNetworkCheckPage::init()
{
    m_ui.toasts.clear();
    m_page = std::make_unique<KyNetworkCheck>();
    m_page->resize(1920, 1011);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    setDeviceType(Device_General);
    m_sent = std::make_unique<Sent>(m_page.get());
}

// The spy goes before the page it watches.
void TestKyNetworkCheckPage::cleanup()
{
    m_sent.reset();
    m_page.reset();
}

void TestKyNetworkCheckPage::feed(const QString &cmd, const QJsonObject &data, const QString &type)
{
    m_page->recvMqttMessage(KyController::T_Tools, message(cmd, data, type));
}

// Answers the six connectivity probes; there is no type 2. For an own run it waits for the page to
// ask for each type before answering, since the page sends the next probe in its own time. A
// foreign run opens with the other side's notice and waits for nothing, because a following page
// sends no probes. With badLogin, type 4 alone fails.
void TestKyNetworkCheckPage::runConnectivity(bool badLogin, bool foreign)
{
    if (foreign)
        feed("connect_server_info", startNotice(other));
    for (int type : {0, 1, 3, 4, 5, 6}) {
        if (!foreign)
            QTRY_VERIFY(m_sent->all().contains("ping_connect_server:start:" + QString::number(type)));
        feed("connect_server_info", probe(type, badLogin && type == 4));
    }
}

// Waiting for the core start is enough, as it is the last of the three starts (ownRun checks that
// order). Then 50 rounds of three samples follow, 150 in all, which completes the stage.
void TestKyNetworkCheckPage::runStability(bool foreign)
{
    if (foreign)
        feed("network_stabilize_info", startNotice(other));
    else
        QTRY_VERIFY(m_sent->all().contains("ping_network_stabilize_core:start:2"));
    for (int seq = 0; seq < 50; ++seq) {
        for (int type : {1, 0, 2})
            feed("network_stabilize_info",
                {{"ping_type", type}, {"seq", seq}, {"isBad", false}, {"delay", 10 + type}, {"ip", "x"}});
    }
}

// Plays one speed test: the start notice, three rising byte counts, then the end. The counts 1, 3
// and 6 million give two steps of 2 and 3 million bytes.
void TestKyNetworkCheckPage::runSpeed(const QString &cmd, bool foreign)
{
    feed(cmd, startNotice(foreign ? other : me));
    for (quint64 t : {1000000, 3000000, 6000000})
        feed(cmd, progress(t));
    feed(cmd, {{"status", "end"}});
}

// The route trace needs an explicit end, an empty "info" together with "finished"; the card check
// is complete with its single result.
void TestKyNetworkCheckPage::runRest(bool foreign)
{
    feed("check_trace_route", startNotice(foreign ? other : me));
    feed("check_trace_route", {{"info", "1  10.77.0.1  0.4 ms\n2  10.77.0.9  1.1 ms"}});
    feed("check_trace_route", {{"info", ""}, {"finished", true}});
    feed("check_card", startNotice(foreign ? other : me));
    feed("check_card", {{"info", "eth0 10.77.0.2 1000Mb/s"}});
}

// Plays a whole own run. Each wait proves that the page moved on by itself after the previous
// stage ended. The download needs one more exchange: the page asks, hears that the test file
// exists, and asks again before the transfer begins.
void TestKyNetworkCheckPage::runAll(bool badLogin)
{
    runConnectivity(badLogin);
    runStability();
    QTRY_VERIFY(m_sent->all().contains("network_upload:start"));
    runSpeed("network_upload");
    QTRY_VERIFY(m_sent->all().contains("network_download:start"));
    feed("network_download", {{"fileisExist", true}});
    runSpeed("network_download");
    QTRY_VERIFY(m_sent->all().contains("check_trace_route:start"));
    runRest();
}

void TestKyNetworkCheckPage::ownRun()
{
    QTest::mouseClick(m_page->form().checkWidget, Qt::LeftButton);
    // The click announces the run, stops any connectivity check still going, and then sends the
    // first probe, all before mouseClick returns.
    QCOMPARE(m_sent->all().mid(0, 3),
        (QStringList{"networkCheck_start_all", "ping_connect_server:stop", "ping_connect_server:start:0"}));
    QVERIFY(m_page->isAutoChecking() && m_page->isStartedHere());
    runAll(false);
    const QStringList sent = m_sent->all();
    QCOMPARE(sent.last(), QStringLiteral("networkCheck_close_all"));
    // stability: three stops, then the starts in their order
    const int firstStop = int(sent.indexOf("ping_network_stabilize_core:stop"));
    // Read relative to the first stop, so the number of commands sent before this stage does not
    // matter. The starts go public, private, core with ping types 1, 0, 2, so the type is not the
    // position in the sequence.
    QCOMPARE(sent.mid(firstStop, 6),
        (QStringList{"ping_network_stabilize_core:stop", "ping_network_stabilize_private:stop",
            "ping_network_stabilize_public:stop", "ping_network_stabilize_public:start:1",
            "ping_network_stabilize_private:start:0", "ping_network_stabilize_core:start:2"}));
    QCOMPARE(sent.count("network_download:start"), 2); // restarted on "fileisExist"
    QVERIFY(sent.contains("network_upload:stop"));
    // Connectivity, stability, upload, download, trace and card make six; the channel check is
    // hidden on this device type and is not counted.
    QCOMPARE(m_page->checkedNum(), 6);
    QVERIFY(!m_page->isAutoChecking());
    QCOMPARE(m_page->form().checkWidget->look(), KyNetworkCheckButton::Look::Normal);
    QVERIFY(!m_page->form().reCheckingBtn->isHidden());
    QVERIFY(m_page->form().channelWidget->isHidden());
    QCOMPARE(m_page->form().networkCardWidget->info(), QStringLiteral("eth0 10.77.0.2 1000Mb/s"));
    QVERIFY(m_ui.toasts.isEmpty());
}

// While a single upload test is running, neither a full run nor another single check may send
// anything. Each refusal adds one toast that is not marked as an error, hence two toasts and an
// unchanged command list.
void TestKyNetworkCheckPage::busyRefusal()
{
    Q_EMIT m_page->form().upSpeedWidget->sigCheck();
    QCOMPARE(m_sent->all(), QStringList{"network_upload:start"});
    QTest::mouseClick(m_page->form().checkWidget, Qt::LeftButton);
    Q_EMIT m_page->form().networkTrackWidget->sigCheck();
    QCOMPARE(m_sent->all(), QStringList{"network_upload:start"});
    QCOMPARE(m_ui.toasts.size(), 2);
    QCOMPARE(m_ui.toasts.at(0).text, QStringLiteral("Network detection in progress"));
    QVERIFY(!m_ui.toasts.at(0).error);
}

// Every run, own, re-checked or followed, starts checking with a normal verdict.
void TestKyNetworkCheckPage::verdictStartsNormal_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("retest") << "retest";
    QTest::newRow("second run") << "button";
    QTest::newRow("followed") << "followed";
}

// The first run fails on purpose, so the button really holds an abnormal verdict that the next run
// has to clear.
void TestKyNetworkCheckPage::verdictStartsNormal()
{
    QFETCH(QString, how);
    QTest::mouseClick(m_page->form().checkWidget, Qt::LeftButton);
    runAll(true);
    auto *button = m_page->form().checkWidget;
    QCOMPARE(button->look(), KyNetworkCheckButton::Look::Abnormal);
    QCOMPARE(m_page->form().serverConnectWidget->statusWidget()->status(), 2);
    m_sent->clear();
    if (how == "retest") {
        m_page->form().reCheckingBtn->click();
        // A re-check first closes the old run at once and starts the new one after a delay, which
        // is why the start is awaited while the first two commands are compared directly.
        QCOMPARE(m_sent->all(), (QStringList{"quit_networkCheck", "networkCheck_close_all"}));
        QTRY_VERIFY(m_sent->all().contains("networkCheck_start_all"));
    } else if (how == "button") {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        // A run start carries the sender's id at the top level, beside cmd, and not inside data as
        // the single start notices do.
        m_page->recvMqttMessage(KyController::T_Tools,
            {{"type", "network_check"}, {"cmd", "networkCheck_start_all"}, {"appid", other},
                {"data", QJsonObject{{"status", "start"}}}});
        QVERIFY(!m_page->isStartedHere());
    }
    QCOMPARE(button->look(), KyNetworkCheckButton::Look::Checking);
    // A followed run sends no commands of its own, so runAll would wait in vain for the first
    // probe.
    if (how == "followed")
        return;
    runAll(false);
    QCOMPARE(button->look(), KyNetworkCheckButton::Look::Normal);
}

// A missing test file in a full run fails the download but does not stop the run: the trace starts
// next and the final verdict is abnormal. No toast appears.
void TestKyNetworkCheckPage::missingTestFileInRun()
{
    QTest::mouseClick(m_page->form().checkWidget, Qt::LeftButton);
    runConnectivity(false);
    runStability();
    runSpeed("network_upload");
    QTRY_VERIFY(m_sent->all().contains("network_download:start"));
    feed("network_download", {{"fileisExist", false}});
    QCOMPARE(m_page->form().downSpeedWidget->statusWidget()->status(), 2);
    // The failed download counts as done, along with connectivity, stability and upload. Without
    // that the run could not reach its total and would never close.
    QCOMPARE(m_page->checkedNum(), 4);
    QVERIFY(m_sent->all().contains("check_trace_route:start"));
    QVERIFY(m_ui.toasts.isEmpty());
    runRest();
    QCOMPARE(m_sent->all().last(), QStringLiteral("networkCheck_close_all"));
    QCOMPARE(m_page->form().checkWidget->look(), KyNetworkCheckButton::Look::Abnormal);

    // A single download without the file asks for the upload instead, as before.
    m_sent->clear();
    Q_EMIT m_page->form().downSpeedWidget->sigCheck();
    feed("network_download", {{"fileisExist", false}});
    QCOMPARE(m_sent->all(), (QStringList{"network_download:start", "network_upload:start"}));
}

// Covers the flag that marks connectivity as mirrored from another side. Six foreign results end
// the mirrored check and clear it, a new foreign notice sets it again, and starting an own check
// clears it even though the other side never finished.
void TestKyNetworkCheckPage::connectivityAfterMirror()
{
    runConnectivity(false, true);
    QVERIFY(m_sent->starts().isEmpty()); // following: no probe of its own
    QVERIFY(!m_page->isConnectMirrored());
    feed("connect_server_info", startNotice(other));
    QVERIFY(m_page->isConnectMirrored());
    // The other surface gave up; our own check must still speak.
    Q_EMIT m_page->form().serverConnectWidget->sigCheck();
    QVERIFY(!m_page->isConnectMirrored());
    QCOMPARE(m_sent->all(), (QStringList{"ping_connect_server:stop", "ping_connect_server:start:0"}));
}

// Feeds a complete run begun elsewhere. The page must count all six checks and leave the running
// state without sending a single start, and a click afterwards must begin an own run instead of
// being refused as busy.
void TestKyNetworkCheckPage::followedRun()
{
    m_page->recvMqttMessage(KyController::T_Tools,
        {{"type", "network_check"}, {"cmd", "networkCheck_start_all"}, {"appid", other},
            {"data", QJsonObject{{"status", "start"}}}});
    QVERIFY(m_page->isAutoChecking());
    QVERIFY(!m_page->isStartedHere());
    runConnectivity(false, true);
    runStability(true);
    runSpeed("network_upload", true);
    feed("network_download", {{"fileisExist", true}});
    runSpeed("network_download", true);
    runRest(true);
    QVERIFY(m_sent->starts().isEmpty());
    QCOMPARE(m_page->checkedNum(), 6);
    QVERIFY(!m_page->isAutoChecking()); // the followed run is over here too
    QVERIFY(!m_page->form().reCheckingBtn->isHidden());
    QTest::mouseClick(m_page->form().checkWidget, Qt::LeftButton);
    QVERIFY(m_ui.toasts.isEmpty());
    QCOMPARE(m_sent->starts().value(0), QStringLiteral("ping_connect_server:start:0"));
}

// Entering with false asks for the stored state, while enterAndLeave enters with true and gets
// live traffic instead. The entries then arrive one by one and rebuild the widgets.
void TestKyNetworkCheckPage::cacheRestore()
{
    m_page->resetData(false);
    QCOMPARE(m_sent->all(), QStringList{"get_all_networkInfo"});
    const QString cache = QStringLiteral("cache_network_check_info");
    // Adds the owner's id to every entry, since the page drops cached data that belongs to another
    // id, as the first entry below shows.
    auto cached = [&](const QString &cmd, QJsonObject data, const QString &appid = me) {
        data.insert("appid", appid);
        feed(cmd, data, cache);
    };
    cached("check_card", {{"info", "not mine"}}, other);
    QVERIFY(m_page->form().networkCardWidget->info().isEmpty());
    cached("networkCheck_status", {{"isAutoChecking", true}});
    QVERIFY(m_page->isAutoChecking());
    QCOMPARE(m_page->form().checkWidget->look(), KyNetworkCheckButton::Look::Checking);
    for (int type : {0, 1, 3, 4, 5, 6})
        cached("connect_server_info", probe(type, type == 5));
    // One bad probe out of six, type 5 here, is enough to give the whole connectivity widget
    // status 2.
    QCOMPARE(m_page->form().serverConnectWidget->statusWidget()->status(), 2);
    cached("network_upload", {{"status", "start"}});
    cached("network_upload", progress(1000));
    cached("network_upload", progress(5000));
    cached("network_upload", {{"status", "end"}});
    QCOMPARE(m_page->form().upSpeedWidget->statusWidget()->status(), 0);
    cached("check_card", {{"info", "eth0"}});
    QCOMPARE(m_page->form().networkCardWidget->info(), QStringLiteral("eth0"));
    QCOMPARE(m_page->form().networkCardWidget->property("checking_status").toInt(), 2);
    cached("network_channel", {{"info", QJsonObject{{"status", false}, {"currentRate", 5180}}}});
    QCOMPARE(m_page->channelList()->rows().size(), 19); // applied without a live check
    QVERIFY(m_page->checkedNum() >= 2);
    QVERIFY(m_sent->starts().isEmpty()); // restoring starts nothing
}

// Going back during a run must stop the traffic feed and the checks, then quit and close the run,
// with those two commands last and in that order.
void TestKyNetworkCheckPage::backInMidRun()
{
    QSignalSpy home(m_page.get(), &KyNetworkCheck::backHome);
    QTest::mouseClick(m_page->form().checkWidget, Qt::LeftButton);
    feed("connect_server_info", probe(0));
    m_sent->clear();
    m_page->form().btnBack->click();
    QCOMPARE(home.count(), 1);
    const QStringList sent = m_sent->all();
    QVERIFY(sent.contains("get_network_flow:stop"));
    QVERIFY(sent.contains("ping_connect_server:stop"));
    QVERIFY(sent.contains("network_download:stop"));
    QCOMPARE(sent.mid(sent.size() - 2), (QStringList{"quit_networkCheck", "networkCheck_close_all"}));
    QVERIFY(sent.filter(":start").isEmpty());
    m_sent->clear();
    feed("connect_server_info", probe(1)); // a late result
    // Gives a delayed follow-up probe time to show itself; a late result must not revive the run
    // that was left.
    QTest::qWait(300);
    QVERIFY(m_sent->all().isEmpty());
    QVERIFY(!m_page->isAutoChecking());
}

// Leaving through aboutToHide stops the traffic feed and resets the button, but unlike the back
// button it does not send quit_networkCheck.
void TestKyNetworkCheckPage::enterAndLeave()
{
    m_page->resetData(true);
    QCOMPARE(m_sent->all(), QStringList{"get_network_flow:start"});
    QCOMPARE(m_page->form().label_3->text(), QStringLiteral("0"));
    m_sent->clear();
    QTest::mouseClick(m_page->form().checkWidget, Qt::LeftButton);
    m_sent->clear();
    // Shown by hand, as the button appears only after a finished run here; otherwise the later
    // isHidden() check would prove nothing.
    m_page->form().reCheckingBtn->show();
    m_page->aboutToHide();
    QVERIFY(!m_sent->all().contains("quit_networkCheck"));
    QVERIFY(m_sent->all().contains("get_network_flow:stop"));
    QVERIFY(m_page->form().reCheckingBtn->isHidden());
    QCOMPARE(m_page->form().checkWidget->look(), KyNetworkCheckButton::Look::Start);

    // A re-check due after the page was left runs nothing.
    m_page->form().reCheckingBtn->click();
    m_page->aboutToHide();
    m_sent->clear();
    // Waits past the re-check delay, so a timer that had survived leaving the page would have
    // fired by now.
    QTest::qWait(KyNetworkCheck::recheckDelayMs + 200);
    QVERIFY(m_sent->all().isEmpty());
}

// The wave and the spinners cost nothing while the page is not shown.
void TestKyNetworkCheckPage::hiddenPageIsIdle()
{
    QTest::mouseClick(m_page->form().checkWidget, Qt::LeftButton);
    auto *status = m_page->form().serverConnectWidget->statusWidget();
    QVERIFY(m_page->form().checkWidget->isAnimating());
    QVERIFY(status->isSpinning());
    m_page->hide();
    QVERIFY(!m_page->form().checkWidget->isAnimating());
    QVERIFY(!status->isSpinning());
    for (NetworkStatusWidget *w : m_page->findChildren<NetworkStatusWidget *>())
        QVERIFY(!w->isSpinning());
    // The run was never stopped, so the animation has to pick up again on show without another
    // click.
    m_page->show();
    QVERIFY(m_page->form().checkWidget->isAnimating());
}

void TestKyNetworkCheckPage::trafficLabels_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("unit");
    // Bytes become bits and are scaled by 1024: 131072 * 8 = 1048576, exactly 1 Mbps. 64000 * 8 /
    // 1024 = 500 stays in Kbps, and 200000 * 8 = 1600000 is 1.526 Mbps, shown as 1.5.
    QTest::newRow("131072") << qint64(131072) << "1"
                            << "Mbps";
    QTest::newRow("64000") << qint64(64000) << "500"
                           << "Kbps";
    QTest::newRow("200000") << qint64(200000) << "1.5"
                            << "Mbps";
    QTest::newRow("0") << qint64(0) << "0"
                       << "Kbps";
}

// The received count drives label_3 and its unit label_2. The sent count is constant, so label_5
// must read 500 in every row, whatever was received.
void TestKyNetworkCheckPage::trafficLabels()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, number);
    QFETCH(QString, unit);
    feed("get_network_flow", {{"recv", QString::number(bytes)}, {"send", "64000"}});
    QCOMPARE(m_page->form().label_3->text(), number);
    QCOMPARE(m_page->form().label_2->text(), unit);
    QCOMPARE(m_page->form().label_5->text(), QStringLiteral("500"));
}

// The switch tip runs its own event loop; a scan inside it replaces every row, the result
// closes it, and the page survives a page change in there too.
void TestKyNetworkCheckPage::channelSwitchSurvivesScan()
{
    // This device type brings in the channel check, raising the total from six to seven.
    setDeviceType(Device_Tolmera);
    QCOMPARE(m_page->checkTotal(), 7);
    Q_EMIT m_page->form().channelWidget->sigCheck();
    QCOMPARE(m_sent->all(), QStringList{"check_Channel:start"});
    // The channel list is empty here, yet 19 rows are expected: the rows do not depend on what the
    // scan found.
    const QJsonObject scan{{"status", true}, {"currentRate", 5180}, {"channelInfo", QJsonArray{}}};
    feed("network_channel", {{"info", scan}});
    QCOMPARE(m_page->channelList()->rows().size(), 19);
    QCOMPARE(m_page->form().channelWidget->statusWidget()->status(), 0);
    QVERIFY(!m_page->isSingleChecking());

    m_page->form().channelWidget->setChecking(); // a new scan is under way
    // Queued before the click, because click() does not return until the tip closes; the code
    // under test can be reached only from inside that nested loop. Flushing deferred deletes
    // destroys replaced rows right there, including the one whose button click is still on the
    // stack.
    QTimer::singleShot(50, this, [&] {
        QVERIFY(m_page->channelTips()->isVisible());
        feed("network_channel", {{"info", scan}});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        feed("network_channel", {{"channel_finished", false}, {"rate", 5200}});
    });
    m_page->channelList()->rows().at(1)->setButton()->click();
    QVERIFY(!m_page->channelTips()->isVisible());
    QVERIFY(m_sent->all().contains("check_Channel"));
    // The switch to 5200 was reported as not finished, so the current row remains the one at 5180
    // named by the scan.
    QCOMPARE(m_page->channelList()->currentRow()->rate(), 5180);

    // Here no switch result arrives at all; leaving the page alone has to close the tip and let
    // click() return.
    QTimer::singleShot(50, this, [&] { m_page->aboutToHide(); });
    m_page->channelList()->rows().at(2)->setButton()->click();
    QVERIFY(!m_page->channelTips()->isVisible());
}

// Reserving space on the right must pull the content in, and releasing it must restore the
// original edge exactly. At a page width of 1920, reserving 150 leaves 1770 as the limit.
void TestKyNetworkCheckPage::givesWayToFloatingControl()
{
    // Right edges are compared in page coordinates, as the panels have different parents.
    const auto right = [this](QWidget *w) { return w->mapTo(m_page.get(), QPoint(w->width(), 0)).x(); };
    QWidget *rows = m_page->form().scrollArea;
    const int designRight = right(rows);
    const int reserved = 150;
    m_page->setReservedRight(reserved);
    // Polled, because the new layout may settle only once events have been processed.
    QTRY_VERIFY2(right(rows) <= m_page->width() - reserved, qPrintable(QString::number(right(rows))));
    for (int p = 0; p < KyNetworkCheck::PanelCount; ++p) {
        if (m_page->panel(KyNetworkCheck::Panel(p))->isVisible())
            QVERIFY(right(m_page->panel(KyNetworkCheck::Panel(p))) <= m_page->width() - reserved);
    }
    m_page->setReservedRight(0);
    QTRY_COMPARE(right(rows), designRight);
}

void TestKyNetworkCheckPage::screenshots()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        // Called by hand together with cleanup() below, since the page must be built after the
        // language switch for each pass.
        init();
        setDeviceType(Device_Tolmera);
        QTest::mouseClick(m_page->form().checkWidget, Qt::LeftButton);
        runConnectivity(true);
        // Each line gets its own failures and range: type 0 fails at 0, 7 and 14 with delays of 8
        // to 11, type 1 at 1, 8 and 15 with 13 to 16, type 2 at 2, 9 and 16 with 18 to 21.
        for (int seq = 0; seq < 20; ++seq) {
            for (int type : {1, 0, 2})
                feed("network_stabilize_info",
                    {{"ping_type", type}, {"seq", seq}, {"isBad", seq % 7 == type}, {"delay", 8 + type * 5 + seq % 4}});
        }
        // The modulo scatters the traffic without a random source, so the picture is the same
        // every time: 150000 to 239999 bytes received, 40000 to 69999 sent.
        for (int i = 0; i < 300; ++i)
            feed("get_network_flow",
                {{"recv", QString::number(150000 + (i * 7919) % 90000)},
                    {"send", QString::number(40000 + (i * 104729) % 30000)}});
        // Lets the detail panel's opening delay pass before the picture is taken.
        QTest::qWait(KyNetworkDetailInfoWidget::openDelayMs + 100);
        KyTest::screenshot(m_page.get(), QStringLiteral("networkcheck_page_") + language);
        cleanup();
    }
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

// Builds a full QApplication, which widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestKyNetworkCheckPage)
#include "tst_kynetworkcheckpage.moc"
