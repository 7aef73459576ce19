/*
 * Drives the running program's settings page through KyJourney's Appliance and Program helpers,
 * changing the simulated appliance on one side and checking the widgets on the other. One
 * appliance and one program are started in initTestCase and shared by all the tests, which run in
 * the order of their slots: the first two rely on the basic page that initTestCase left open, and
 * the last one leaves that page and opens it again through openSettings. Input goes in as real
 * taps, keys and pointer holds; results are read as widget text and state, as messages the
 * appliance received, or as the state it holds.
 */
#include "KyJourney.h"

#include <QElapsedTimer>
#include <QtTest>

// The simple column of the running program's settings page against a simulated appliance:
// the time sync with its answer and its silence, the load, disk and temperature reports, the
// hidden hold on the model, and the basic recording and push settings read back from the
// appliance after the page was left.
class TestJourneyBasic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void syncAnsweredThenSilent();
    void reportsAndModelHold();
    void recordAndPushComeBack();

private:
    bool openSettings();
    // Anything but zh_CN expects the English text, so a run in a third language would compare
    // against English too.
    QString tr2(const char *en, const char *zh) const { return QString::fromUtf8(m_zh ? zh : en); }
    // Pressed or released where the widget is. No "--sync": the pointer may be there already,
    // and the wait would never end.
    bool hold(const QString &name, bool press)
    {
        // The position is looked up on each call, so a release moves to where the widget is at
        // that moment. A widget that is not visible fails here instead of sending a click to a
        // stale place.
        const QJsonObject w = m_program.find(name);
        if (!w.value("visible").toBool())
            return false;
        const QStringList move{
            "mousemove", QString::number(w.value("cx").toInt()), QString::number(w.value("cy").toInt())};
        // Move and button go in one xdotool call, so the button acts only after the move. A
        // missing xdotool gives a negative result and a failed one a non-zero result; both count
        // as false.
        return QProcess::execute("xdotool", move + QStringList{press ? "mousedown" : "mouseup", "1"}) == 0;
    }
    // Sends one system report as the appliance would. The disk arguments are total and free, while
    // the label shows used and total: 500 and 200 read "300G/500G". The memory string is
    // used:total in MB, so "3072:4096" reads 75% of 4GB. Only tempB1 and tempCpu vary; the other
    // temperatures are fixed.
    bool report(int cpu, const QString &mem, qint64 totalGiB, qint64 freeGiB, int tempB1, int tempCpu)
    {
        // Sizes are sent in bytes: 500 GiB is 536870912000, beyond 32 bits but still exact in the
        // double that JSON numbers use here.
        const qint64 gib = 1024LL * 1024 * 1024;
        const QJsonObject disk{{"ready", 1}, {"online", true}, {"formating", false},
            {"freebytes", double(freeGiB * gib)}, {"totalbytes", double(totalGiB * gib)}, {"trashbytes", double(gib)}};
        // The disk part travels as a string holding JSON text, not as a nested object, so it is
        // serialised on its own before it goes into the report.
        const QJsonObject info{{"battery", 0}, {"adapter", true}, {"cpu", cpu}, {"eth0", 1}, {"mem", mem},
            {"disk", QString::fromUtf8(QJsonDocument(disk).toJson(QJsonDocument::Compact))}, {"temp_b1", tempB1},
            {"temp_b2", 41}, {"temp_b3", 42}, {"temp_b4", 43}, {"temp_cpu", tempCpu}};
        return m_room->control().injectRaw(
            "kynvr/3588/notify/sysinfo", QJsonDocument(info).toJson(QJsonDocument::Compact));
    }

    // Declared before the program, so it is destroyed after it: the appliance outlives the program
    // that talks to it.
    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
    bool m_zh = false;
};

void TestJourneyBasic::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    KyJourney::Program::Options options;
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    m_zh = m_language == "zh_CN";
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(30000), qPrintable(m_program.output()));
    QVERIFY2(openSettings(), qPrintable(m_program.screenshot("journey-basic-opened")));
}

void TestJourneyBasic::cleanupTestCase()
{
    // Written before the stop and also when initTestCase failed, since QtTest still runs this slot
    // then; the program's output is kept for a run that never reached a test.
    QFile log(KyJourney::binaryDir() + "/journey-basic-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

// Another surface opens the settings page, and this one follows the appliance's page.
bool TestJourneyBasic::openSettings()
{
    // The steps short-circuit: the tab is tapped only once the page is open, and success means the
    // sync button of the basic column is showing, not merely that the tap was sent.
    return m_program.followToSettings(*m_room, {"pbSBase"}) && m_program.tap("pbSBase")
        && m_program.waitVisible("pbSyncTime", true, 5000);
}

void TestJourneyBasic::syncAnsweredThenSilent()
{
    QVERIFY(m_room->control().setState("settings", {{"sync_result", true}}));
    QVERIFY(m_program.tap("pbSyncTime"));
    // The size of the returned list is the verdict: no matching message gives 0, which fails the
    // check.
    QVERIFY(m_room->control().waitFor("received", {{"type", "datetime"}, {"cmd", "sync"}}, 1, 5000).size());
    QVERIFY(m_program.waitText("toastLabel", tr2("Time sync successful", "时间校准成功"), 5000));
    QVERIFY(m_program.waitText("pbSyncTime", tr2("Sync Time", "时间校准"), 5000));
    QVERIFY(m_program.find("pbSyncTime").value("enabled").toBool());
    QVERIFY(m_program.find("btnEditDateTime").value("enabled").toBool());
    m_program.screenshot("journey-basic-synced-" + m_language);
    QVERIFY(m_program.waitVisible("KyToast", false, 10000));

    // Silence: both buttons wait for the program's own 30 s bound, then the failure toast.
    QVERIFY(m_room->control().setState("settings", {{"sync_result", QJsonValue::Null}}));
    // Without this the sync request of the first half would still match, and the wait below would
    // pass before the second tap had any effect.
    QVERIFY(m_room->control().clear("received"));
    QElapsedTimer silent;
    silent.start();
    QVERIFY(m_program.tap("pbSyncTime"));
    QVERIFY(m_room->control().waitFor("received", {{"type", "datetime"}, {"cmd", "sync"}}, 1, 5000).size());
    QVERIFY(m_program.waitText("pbSyncTime", tr2("Time syncing", "时间校准中"), 3000));
    QVERIFY(!m_program.find("pbSyncTime").value("enabled").toBool());
    QVERIFY(!m_program.find("btnEditDateTime").value("enabled").toBool());
    m_program.screenshot("journey-basic-syncing-" + m_language);
    QVERIFY(m_program.waitText("toastLabel", tr2("Time sync failure", "时间校准失败"), 35000));
    // The clock starts before the tap, so it can only overstate the wait. 29 s leaves one second
    // of slack below the 30 s bound, and the 35 s limit above catches a bound that never fires.
    QVERIFY2(silent.elapsed() >= 29000, qPrintable(QString::number(silent.elapsed())));
    m_program.screenshot("journey-basic-sync-failed-" + m_language);
    QVERIFY(m_program.waitText("pbSyncTime", tr2("Sync Time", "时间校准"), 3000));
    QVERIFY(m_program.find("pbSyncTime").value("enabled").toBool());
    QVERIFY(m_program.find("btnEditDateTime").value("enabled").toBool());
    // Puts the answer back, so later tests do not inherit a silent appliance.
    QVERIFY(m_room->control().setState("settings", {{"sync_result", true}}));
}

void TestJourneyBasic::reportsAndModelHold()
{
    QVERIFY(report(37, "2048:4096", 500, 200, 45, 52));
    QVERIFY(m_program.waitText("lbCpuUse", "37%", 5000));
    QVERIFY(m_program.waitText("lbMemTotal", "4GB"));
    QVERIFY(m_program.waitText("lbMemUse", "50%"));
    QVERIFY(m_program.waitText("lbDiskInfo", "300G/500G"));
    QVERIFY(m_program.waitText("lbT1", "45℃"));
    QVERIFY(m_program.waitText("lbTCpu", "52℃"));
    m_program.screenshot("journey-basic-reports-" + m_language);
    // The next report replaces every figure.
    QVERIFY(report(81, "3072:4096", 500, 50, 612, 48));
    QVERIFY(m_program.waitText("lbCpuUse", "81%", 5000));
    QVERIFY(m_program.waitText("lbMemUse", "75%"));
    QVERIFY(m_program.waitText("lbDiskInfo", "450G/500G"));
    QVERIFY(m_program.waitText("lbT1", "612℃"));
    QVERIFY(m_program.waitText("lbTCpu", "48℃"));

    // Four seconds on the model are not enough; the customisation page needs five.
    QVERIFY(hold("pbDeviceModel", true));
    QTest::qWait(4000); // the hold itself
    QVERIFY(hold("pbDeviceModel", false));
    // Four seconds held plus two of watching make six, past the five-second mark: a countdown that
    // kept running after the release would show the page here.
    QVERIFY(!m_program.waitVisible("KyCustomSetting", true, 2000));
    QElapsedTimer held;
    held.start();
    QVERIFY(hold("pbDeviceModel", true));
    QVERIFY(m_program.waitVisible("KyCustomSetting", true, 8000));
    // The button is still down when the page appears, so the hold alone opens it, not the release.
    // 4.8 s allows a little timer slack below five.
    QVERIFY2(held.elapsed() >= 4800, qPrintable(QString::number(held.elapsed())));
    QVERIFY(hold("pbDeviceModel", false));
    QVERIFY(m_program.waitVisible("leModel", true, 3000));
    m_program.screenshot("journey-basic-custom-" + m_language);
    // A tap may not reach a window that has just appeared, so it is repeated up to five times. The
    // results inside the loop are ignored; the check after it decides.
    for (int attempt = 0; attempt < 5 && m_program.isVisible("KyCustomSetting"); ++attempt) {
        m_program.tap("KyCustomSetting/pbClose");
        m_program.waitVisible("KyCustomSetting", false, 1000);
    }
    QVERIFY(!m_program.isVisible("KyCustomSetting"));
}

void TestJourneyBasic::recordAndPushComeBack()
{
    QVERIFY(m_program.tap("pbSRecord"));
    QVERIFY(m_program.waitVisible("fileTimeRecCmb", true, 5000));
    // The 60 minutes are the starting value the test counts on, which makes the later 100 a real
    // change.
    QVERIFY(m_program.waitText("fileTimeRecCmb", tr2("60Min", "60分钟"), 5000));

    // "Custom" is the last item: the dialog asks for the minutes.
    QVERIFY(m_program.tap("fileTimeRecCmb"));
    QTest::qWait(300); // the popup opens animated; keys before it would go to the box
    QVERIFY(m_program.key("End"));
    QVERIFY(m_program.key("Return"));
    QVERIFY(m_program.waitVisible("KyCustomValueDialog/lineEdit", true, 5000));
    QVERIFY(m_program.tap("KyCustomValueDialog/lineEdit"));
    // Clears whatever the field holds first; otherwise the typed digits would join the old ones.
    QVERIFY(m_program.key("ctrl+a"));
    QVERIFY(m_program.key("BackSpace"));
    QVERIFY(m_program.type("KyCustomValueDialog/lineEdit", "100"));
    QVERIFY(m_program.waitText("KyCustomValueDialog/lineEdit", "100"));
    m_program.screenshot("journey-basic-custom-length-" + m_language);
    for (int attempt = 0; attempt < 5 && m_program.isVisible("KyCustomValueDialog"); ++attempt) {
        m_program.tap("KyCustomValueDialog/pbYes");
        m_program.waitVisible("KyCustomValueDialog", false, 1000);
    }
    QVERIFY(m_program.waitText("fileTimeRecCmb", tr2("100Min", "100分钟"), 3000));

    // A single tap flips the switch, so this relies on it being off at the start; had it been on,
    // the looprecord check below would fail.
    QVERIFY(m_program.tap("pbRecLoop"));
    // Tapped only when the section is folded, as another tap on an open one could close it again.
    if (!m_program.isVisible("wdLocalLive"))
        QVERIFY(m_program.tap("pbLocalLive"));
    QVERIFY(m_program.waitVisible("leLocalLiveUrl1", true, 3000));
    const char *const urls[] = {"push.example.com/live/first", "push.example.com/live/second"};
    for (int row = 0; row < 2; ++row) {
        QVERIFY(m_program.tap(QStringLiteral("pbLocalLive%1").arg(row)));
        QVERIFY(m_program.type(QStringLiteral("leLocalLiveUrl%1").arg(row), urls[row]));
        QVERIFY(m_program.waitText(QStringLiteral("leLocalLiveUrl%1").arg(row), urls[row]));
    }
    m_program.screenshot("journey-basic-record-push-" + m_language);
    QVERIFY(m_room->control().clear("received"));
    QVERIFY(m_program.tap("saveRecBtn"));
    QVERIFY(m_room->control().waitFor("received", {{"type", "local_live"}, {"cmd", "set"}}, 1, 5000).size());
    // Polled, because the push settings arriving does not prove that the recording settings have
    // been stored yet. The comparison is with a JSON number, so the string "100" would not match.
    QTRY_COMPARE_WITH_TIMEOUT(m_room->control().state("settings").value("recordglobal").toObject().value("splitminus"),
        QJsonValue(100), 5000);
    QCOMPARE(
        m_room->control().state("settings").value("recordglobal").toObject().value("looprecord"), QJsonValue(true));
    // The appliance holds four push entries although two were filled in: rows 0 and 1 must be
    // enabled with their addresses, rows 2 and 3 disabled.
    const QJsonArray info = m_room->control().state("manager").value("local_live").toObject().value("info").toArray();
    QCOMPARE(info.size(), 4);
    for (int row = 0; row < 4; ++row) {
        const QJsonObject entry = info.at(row).toObject();
        QCOMPARE(entry.value("enable").toBool(), row < 2);
        if (row < 2)
            QCOMPARE(entry.value("url").toString(), QString::fromLatin1(urls[row]));
    }

    // Leave the settings page and come back: the form reads what the appliance now holds.
    QVERIFY(m_room->control().setState("manager", {{"page", QJsonObject{{"type", 0}, {"last_type", 9}}}}));
    // The old page must be gone before it is opened again; otherwise openSettings could succeed on
    // the page still showing, and the checks below would read the typed values rather than the
    // stored ones.
    QVERIFY(m_program.waitVisible("pbSRecord", false, 5000));
    QVERIFY(openSettings());
    QVERIFY(m_program.tap("pbSRecord"));
    QVERIFY(m_program.waitText("fileTimeRecCmb", tr2("100Min", "100分钟"), 5000));
    QVERIFY(m_program.find("pbRecLoop").value("checked").toBool());
    QVERIFY(m_program.find("pbLocalLive0").value("checked").toBool());
    QVERIFY(m_program.find("pbLocalLive1").value("checked").toBool());
    QVERIFY(!m_program.find("pbLocalLive2").value("checked").toBool());
    for (int row = 0; row < 2; ++row)
        QVERIFY(m_program.waitText(QStringLiteral("leLocalLiveUrl%1").arg(row), urls[row]));
    QVERIFY(m_program.waitText("leLocalLiveUrl2", ""));
    m_program.screenshot("journey-basic-record-back-" + m_language);
}

QTEST_MAIN(TestJourneyBasic)
#include "tst_journey_basic.moc"
