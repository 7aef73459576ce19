#include "KyJourney.h"

#include <QImage>
#include <QProcess>
#include <QtTest>
#include <algorithm>

// The network-check page of the running program against a simulated appliance that plays the
// checks' results: a whole run, a failed probe and its retest, a refused second check, the
// Wi-Fi channels, two and three surfaces on one appliance, and Back in the middle of a run.
class TestJourneyNetworkCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void runGoesOutInOrderAndCloses();
    void failedProbeThenRetest();
    void secondPanelIsRefused();
    void wifiScanAndSwitch();
    void secondSurfaceFollowsThirdRestores();
    void backInMidRunStopsEverything();

private:
    bool openPage();
    // The network-check commands received since the last clear: "cmd" and "status".
    QStringList commands();
    // The same commands whole: "cmd", "status" and the starter's "appid".
    QList<QJsonObject> commandObjects();
    // Every start since the last clear came from `appid`.
    bool onlyStartsFrom(const QString &appid, QString *other);
    // Scrolls the panel column with the wheel until the widget lies well inside it.
    bool reveal(KyJourney::Program &program, const QString &name);
    // Brings the program's window to the front, so that taps reach it.
    bool activate(KyJourney::Program &program);
    // A surface joined to the appliance, on this page.
    bool joinAndFollow(KyJourney::Program &program);
    QString word(const char *english, const char *chinese) const
    {
        return QString::fromUtf8(m_language == QLatin1String("zh_CN") ? chinese : english);
    }
    QStringList channelLines(KyJourney::Program &program)
    {
        return program.text("ChannelListWidget").split('\n', Qt::SkipEmptyParts);
    }
    QString channelLine(KyJourney::Program &program, int channel);
    KyClassroomClient &control() { return m_room->control(); }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
    QString m_appid; // the first surface's, from its run
};

void TestJourneyNetworkCheck::initTestCase()
{
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    KyJourney::Program::Options options;
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(), qPrintable(m_program.output()));
}

void TestJourneyNetworkCheck::cleanupTestCase()
{
    m_program.stop();
}

bool TestJourneyNetworkCheck::openPage()
{
    // The settings menu's second entry.
    if (!m_program.tap("pbSetting"))
        return false;
    QTest::qWait(300); // the menu's own opening
    m_program.key("Down");
    m_program.key("Down");
    m_program.key("Return");
    return m_program.waitVisible("KyNetworkCheck", true, 8000);
}

QList<QJsonObject> TestJourneyNetworkCheck::commandObjects()
{
    QList<QJsonObject> list;
    for (const QJsonValue &v : control().received({{"to", "tools"}})) {
        const QJsonObject message = v.toObject().value("message").toObject().value("data").toObject();
        if (message.value("type").toString() != QLatin1String("network_check"))
            continue;
        const QJsonObject data = message.value("data").toObject();
        const QString appid
            = message.contains("appid") ? message.value("appid").toString() : data.value("appid").toString();
        list << QJsonObject{
            {"cmd", message.value("cmd").toString()}, {"status", data.value("status").toString()}, {"appid", appid}};
    }
    return list;
}

QStringList TestJourneyNetworkCheck::commands()
{
    QStringList list;
    for (const QJsonObject &c : commandObjects()) {
        const QString status = c.value("status").toString();
        list << (status.isEmpty() ? c.value("cmd").toString() : c.value("cmd").toString() + " " + status);
    }
    return list;
}

bool TestJourneyNetworkCheck::onlyStartsFrom(const QString &appid, QString *other)
{
    for (const QJsonObject &c : commandObjects()) {
        const bool start = c.value("status").toString() == QLatin1String("start")
            || c.value("cmd").toString() == QLatin1String("networkCheck_start_all");
        if (start && c.value("appid").toString() != appid) {
            *other = c.value("cmd").toString() + " from " + c.value("appid").toString();
            return false;
        }
    }
    return true;
}

bool TestJourneyNetworkCheck::reveal(KyJourney::Program &program, const QString &name)
{
    constexpr int wheelStepPx = 60; // three lines of the column's scroll bar
    int lastY = INT_MIN;
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QJsonObject area = program.find("KyNetworkCheck/scrollArea");
        const QJsonObject w = program.find(name);
        if (!area.value("found").toBool() || !w.value("found").toBool())
            return false;
        const int top = area.value("y").toInt(), bottom = top + area.value("h").toInt();
        const int cy = w.value("cy").toInt();
        if (cy > top + 60 && cy < bottom - 60) {
            if (cy == lastY)
                return true; // in view, and standing still
            lastY = cy;
            QTest::qWait(100); // a second look, to see it has settled
            continue;
        }
        lastY = INT_MIN;
        const int clicks = qBound(1, qAbs(cy - area.value("cy").toInt()) / wheelStepPx, 10);
        QProcess::execute("xdotool",
            {"mousemove", "--sync", QString::number(area.value("cx").toInt()),
                QString::number(area.value("cy").toInt()), "click", "--repeat", QString::number(clicks), "--delay",
                "30", cy > bottom - 60 ? "5" : "4"});
    }
    return false;
}

bool TestJourneyNetworkCheck::activate(KyJourney::Program &program)
{
    auto xdotool = [](const QStringList &arguments) {
        QProcess p;
        p.start("xdotool", arguments);
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(1000);
            return QByteArray();
        }
        return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
    };
    const QList<QByteArray> windows
        = xdotool({"search", "--onlyvisible", "--pid", QString::number(program.pid())}).split('\n');
    bool any = false;
    for (const QByteArray &id : windows) {
        if (id.trimmed().isEmpty())
            continue;
        any = true;
        xdotool({"windowactivate", QString::fromLatin1(id.trimmed())});
        xdotool({"windowraise", QString::fromLatin1(id.trimmed())});
    }
    if (!any)
        qWarning() << "no window of" << program.pid();
    return any;
}

bool TestJourneyNetworkCheck::joinAndFollow(KyJourney::Program &program)
{
    // The joined surface opens on the appliance's page, this one, or at home.
    if (!program.joinFirstDevice(35000, {"pbLive", "KyNetworkCheck"}))
        return false;
    if (program.isVisible("KyNetworkCheck"))
        return true;
    // Else it is sent there as any surface follows another's page change.
    control().setState("manager", {{"page", QJsonObject{{"type", 10}, {"last_type", 0}}}});
    return program.waitVisible("KyNetworkCheck", true, 8000);
}

QString TestJourneyNetworkCheck::channelLine(KyJourney::Program &program, int channel)
{
    const QString name = word("Channel", "信道状态") + QString::number(channel) + ' ';
    for (const QString &line : channelLines(program)) {
        if (line.startsWith(name))
            return line;
    }
    return {};
}

void TestJourneyNetworkCheck::runGoesOutInOrderAndCloses()
{
    QVERIFY(openPage());
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("checkWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("networkCheck_close_all"), 60000);
    // The page's traffic meter starts when the page shows, which may be heard after the clear.
    QStringList sent = commands();
    sent.erase(std::remove_if(sent.begin(), sent.end(),
                   [](const QString &c) { return c.startsWith(QLatin1String("get_network_flow")); }),
        sent.end());
    // The run is announced first, the connectivity probes come before the stability series,
    // and the close ends it.
    QCOMPARE(sent.first(), QStringLiteral("networkCheck_start_all"));
    const int connect = sent.indexOf("ping_connect_server start");
    const int stability = sent.indexOf(QRegularExpression("ping_network_stabilize_.* start"));
    QVERIFY2(connect > 0 && stability > connect, qPrintable(sent.join(", ")));
    QCOMPARE(sent.last(), QStringLiteral("networkCheck_close_all"));
    m_appid = commandObjects().first().value("appid").toString();
    QVERIFY(!m_appid.isEmpty());
    QVERIFY(m_program.waitText("checkWidget", word("Network Normal", "网络正常"), 5000));
    QVERIFY(m_program.waitVisible("reCheckingBtn", true, 5000));
    QVERIFY(m_program.waitVisible("traceText", true, 3000)); // its panel opens a moment after it starts
    m_program.screenshot("journey-networkcheck-done-" + m_language);
}

// A login service that does not answer: its row and the verdict turn abnormal; once it
// answers again, Retest ends normal.
void TestJourneyNetworkCheck::failedProbeThenRetest()
{
    QVERIFY(control().setState("network_check", {{"badProbe", 4}}));
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("checkWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("networkCheck_close_all"), 60000);
    QVERIFY(m_program.waitText("checkWidget", word("Network Abnormal", "网络异常"), 5000));
    QCOMPARE(m_program.text("loginStatusWidget"), word("Adnormal", "异常"));
    QCOMPARE(m_program.text("intranetStatusWidget"), word("Normal", "正常"));
    QCOMPARE(m_program.text("serverConnectWidget/widget"), word("Adnormal", "异常"));
    QVERIFY(m_program.waitVisible("traceText", true, 3000));
    QVERIFY(reveal(m_program, "loginStatusWidget"));
    m_program.screenshot("journey-networkcheck-abnormal-" + m_language);

    QVERIFY(control().setState("network_check", {{"badProbe", -1}}));
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.waitVisible("reCheckingBtn", true, 5000));
    QVERIFY(m_program.tap("reCheckingBtn"));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("networkCheck_start_all"), 10000);
    // The new run starts from a normal verdict and ends with one.
    QTRY_VERIFY_WITH_TIMEOUT(
        commands().indexOf("networkCheck_close_all", commands().indexOf("networkCheck_start_all")) > 0, 60000);
    QVERIFY(m_program.waitText("checkWidget", word("Network Normal", "网络正常"), 5000));
    QCOMPARE(m_program.text("loginStatusWidget"), word("Normal", "正常"));
    QCOMPARE(m_program.text("serverConnectWidget/widget"), word("Normal", "正常"));
    QVERIFY(m_program.waitVisible("traceText", true, 3000));
    m_program.screenshot("journey-networkcheck-retested-" + m_language);
}

// While one panel checks, a second panel's request is answered with a green toast and
// nothing goes to the appliance.
void TestJourneyNetworkCheck::secondPanelIsRefused()
{
    QVERIFY(control().setState("network_check", {{"stepMs", 400}}));
    QVERIFY(reveal(m_program, "networkTrackWidget/checkButton"));
    QVERIFY(reveal(m_program, "networkCardWidget/btnCheck"));
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("networkTrackWidget/checkButton"));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("check_trace_route start"), 5000);
    QVERIFY(m_program.tap("networkCardWidget/btnCheck"));
    QVERIFY(m_program.waitText("toastLabel", word("Network detection in progress", "网络检测中"), 3000));
    const QJsonObject toast = m_program.find("KyToast");
    const QImage shot(m_program.screenshot("journey-networkcheck-refused-" + m_language));
    const QColor back(
        shot.pixel(toast.value("x").toInt() + 20, toast.value("y").toInt() + toast.value("h").toInt() / 2));
    QVERIFY2(qAbs(back.red() - 0x07) < 24 && qAbs(back.green() - 0xA8) < 24 && qAbs(back.blue() - 0x72) < 24,
        qPrintable(back.name()));
    // The trace ends as usual; the card was never asked for.
    QVERIFY(m_program.waitText("networkTrackWidget/checkButton", word("Recheck", "重新检测"), 10000));
    QVERIFY2(!commands().contains("check_card start"), qPrintable(commands().join(", ")));
    QVERIFY(control().setState("network_check", {{"stepMs", 30}}));
}

// On an appliance with Wi-Fi the channel panel rates the 19 channels; a switch shows the tip
// until the result, and a failed switch puts the check back on the channel in use.
void TestJourneyNetworkCheck::wifiScanAndSwitch()
{
    QJsonObject device = control().state("manager").value("device").toObject();
    device.insert("type", "tolmera");
    QVERIFY(control().setState("manager", {{"device", device}}));
    QVERIFY(m_program.waitVisible("channelWidget", true, 5000));
    QVERIFY(reveal(m_program, "channelWidget/checkButton"));
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("channelWidget/checkButton"));
    QTRY_COMPARE_WITH_TIMEOUT(channelLines(m_program).size(), 19, 5000);
    QVERIFY(commands().contains("check_Channel start"));
    // 30 access points on channel 36, 17 on 40, 6 on 44; the appliance uses 149.
    QVERIFY2(channelLine(m_program, 36).contains(word("Poor", "极差")), qPrintable(channelLine(m_program, 36)));
    QVERIFY(channelLine(m_program, 40).contains(word("Average", "一般")));
    QVERIFY(channelLine(m_program, 44).contains(word("Excellent", "优秀")));
    QVERIFY(channelLine(m_program, 165).contains(word("Excellent", "优秀")));
    QVERIFY(channelLine(m_program, 149).endsWith(" *"));
    QCOMPARE(channelLines(m_program).filter(QRegularExpression(" \\*$")).size(), 1);
    QVERIFY(reveal(m_program, "channelRow40/setButton"));
    m_program.screenshot("journey-networkcheck-channels-" + m_language);

    // The tip stays up while the appliance switches, and the result closes it.
    QVERIFY(control().setState("network_check", {{"stepMs", 300}}));
    QVERIFY(m_program.tap("channelRow40/setButton"));
    QVERIFY(m_program.waitVisible("ChannelSettingTips", true, 3000));
    m_program.screenshot("journey-networkcheck-switching-" + m_language);
    QVERIFY(m_program.waitVisible("ChannelSettingTips", false, 10000));
    QVERIFY(channelLine(m_program, 40).endsWith(" *"));
    QVERIFY(!channelLine(m_program, 149).endsWith(" *"));

    QVERIFY(control().setState("network_check", {{"failSwitch", true}}));
    QVERIFY(reveal(m_program, "channelRow44/setButton"));
    QVERIFY(m_program.tap("channelRow44/setButton"));
    QVERIFY(m_program.waitVisible("ChannelSettingTips", true, 3000));
    QVERIFY(m_program.waitVisible("ChannelSettingTips", false, 10000));
    QVERIFY(!channelLine(m_program, 44).endsWith(" *"));
    QVERIFY(channelLine(m_program, 40).endsWith(" *"));
    m_program.screenshot("journey-networkcheck-switch-failed-" + m_language);
    QVERIFY(control().setState("network_check", {{"failSwitch", false}, {"stepMs", 30}}));
}

// A second surface on the same appliance shows the first one's run without starting any
// check of its own; a third that joins afterwards restores the results from the appliance.
void TestJourneyNetworkCheck::secondSurfaceFollowsThirdRestores()
{
    KyJourney::Program::Options options;
    options.language = m_language;
    KyJourney::Program second;
    QVERIFY2(second.start(options), qPrintable(second.output()));
    QVERIFY2(joinAndFollow(second), qPrintable(second.screenshot("journey-networkcheck-second-joined")));

    QVERIFY(control().setState("network_check", {{"stepMs", 100}})); // a run long enough to watch
    QVERIFY(control().clear("received"));
    QVERIFY(activate(m_program));
    QVERIFY(m_program.tap("checkWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("networkCheck_start_all"), 10000);
    QString other;
    QVERIFY2(onlyStartsFrom(m_appid, &other), qPrintable(other)); // the tap reached the first surface
    // It shows the run's progress as it goes.
    QTRY_VERIFY_WITH_TIMEOUT(second.text("checkWidget").endsWith('%'), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("networkCheck_close_all"), 60000);
    QVERIFY(control().setState("network_check", {{"stepMs", 30}}));
    // The second surface reached the end with the first, and asked for no check itself.
    QVERIFY(second.waitText("checkWidget", word("Network Normal", "网络正常"), 10000));
    QVERIFY(second.waitVisible("reCheckingBtn", true, 5000));
    QVERIFY2(onlyStartsFrom(m_appid, &other), qPrintable(other));
    QCOMPARE(commands().count("ping_connect_server start"), 6);
    QCOMPARE(commands().count("network_upload start"), 1);
    QVERIFY(activate(second));
    QVERIFY(second.waitVisible("traceText", true, 3000));
    second.screenshot("journey-networkcheck-second-" + m_language);
    second.stop();

    // The third one enters after the run and shows its results from the appliance's cache.
    QVERIFY(control().clear("received"));
    KyJourney::Program third;
    QVERIFY2(third.start(options), qPrintable(third.output()));
    QVERIFY2(joinAndFollow(third), qPrintable(third.screenshot("journey-networkcheck-third-joined")));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("get_all_networkInfo"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(third.text("networkCardWidget/labelInfo").contains("eth0"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(third.text("traceText").contains("10.77.9.9"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(channelLines(third).size(), 19, 5000);
    QCOMPARE(third.text("loginStatusWidget"), word("Normal", "正常"));
    QVERIFY2(onlyStartsFrom(m_appid, &other), qPrintable(other)); // restoring starts nothing
    QVERIFY(third.waitVisible("traceText", true, 3000));
    third.screenshot("journey-networkcheck-third-" + m_language);
    third.stop();
    QVERIFY(activate(m_program));
}

void TestJourneyNetworkCheck::backInMidRunStopsEverything()
{
    QVERIFY(control().setState("network_check", {{"stepMs", 200}}));
    // A page entered afresh.
    QVERIFY(m_program.tap("KyNetworkCheck/btnBack"));
    QVERIFY(m_program.waitVisible("pbLive", true, 5000));
    QVERIFY(openPage());
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("checkWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("ping_connect_server start"), 10000);
    QVERIFY(m_program.tap("KyNetworkCheck/btnBack"));
    QVERIFY(m_program.waitVisible("pbLive", true, 5000));
    QTRY_VERIFY_WITH_TIMEOUT(commands().contains("networkCheck_close_all"), 5000);
    // Then nothing more goes out.
    const int count = commands().size();
    QTest::qWait(3000); // a quiet while is the point
    QCOMPARE(commands().size(), count);
    QVERIFY(control().setState("network_check", {{"stepMs", 30}}));
}

QTEST_GUILESS_MAIN(TestJourneyNetworkCheck)
#include "tst_journey_networkcheck.moc"
