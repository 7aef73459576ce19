#include "KyJourney.h"

#include <QtTest>
#include <csignal>

// The device browser of the running program against simulated appliances on the LAN.
class TestJourneyDevices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void searchFindsAppliances();
    void addByAddressSurvivesRestart();
    void joinSwitchesToTheOfferedVersion();

private:
    std::vector<std::unique_ptr<KyJourney::Appliance>> m_rooms;
    KyJourney::Program m_program;
};

void TestJourneyDevices::initTestCase()
{
    for (const auto &[name, ip] : {std::pair{"A", "10.77.0.21"}, std::pair{"B", "10.77.0.9"}}) {
        m_rooms.push_back(std::make_unique<KyJourney::Appliance>(name, ip));
        QVERIFY2(m_rooms.back()->start(), qPrintable(m_rooms.back()->output()));
    }
}

void TestJourneyDevices::searchFindsAppliances()
{
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    // The first search starts a moment after the window, and the button waits for its end.
    QVERIFY(m_program.waitText("autoSearchButton", "Searching...", 8000));
    QVERIFY(m_program.waitVisible("searchView", true, 8000));
    QVERIFY(m_program.waitText("autoSearchButton", "Auto Search", 10000));
    m_program.screenshot("journey-devices-found");
    // A new search empties the list and fills it again.
    QVERIFY(m_program.tap("autoSearchButton"));
    QVERIFY(m_program.waitText("autoSearchButton", "Searching...", 3000));
    QVERIFY(m_program.waitVisible("searchView", true, 8000));
    QVERIFY(m_program.waitText("autoSearchButton", "Auto Search", 10000));
}

void TestJourneyDevices::addByAddressSurvivesRestart()
{
    QVERIFY(m_program.tap("saveDevicesButton"));
    QVERIFY(m_program.waitVisible("noSavePage", true, 3000));
    QVERIFY(m_program.tap("addButton"));
    QVERIFY(m_program.waitVisible("ipEdit", true, 5000));
    QVERIFY(m_program.type("ipEdit", "10.77.0.21"));
    QVERIFY(m_program.waitText("ipEdit", "10.77.0.21", 5000));
    QVERIFY(m_program.tap("okButton"));
    QVERIFY(m_program.waitVisible("saveView", true, 10000));
    m_program.screenshot("journey-devices-added");
    m_program.stop();

    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.waitVisible("devicesPage", true, 8000));
    QVERIFY(m_program.tap("saveDevicesButton"));
    QVERIFY(m_program.waitVisible("saveView", true, 8000)); // read back from devices.json
    // A saved appliance that falls silent turns offline, and online again when it answers.
    QTRY_VERIFY_WITH_TIMEOUT(m_program.text("saveView/iconView").contains("10.77.0.21 online"), 10000);
    KyJourney::Appliance &a = *m_rooms[0];
    QVERIFY(a.control().setState("discovery", {{"silent", true}}));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.text("saveView/iconView").contains("10.77.0.21 offline"), 35000);
    m_program.screenshot("journey-devices-offline");
    QVERIFY(a.control().setState("discovery", {{"silent", false}}));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.text("saveView/iconView").contains("10.77.0.21 online"), 35000);

    // The same address again is refused.
    QVERIFY(m_program.tap("addButton"));
    QVERIFY(m_program.waitVisible("ipEdit", true, 5000));
    QVERIFY(m_program.type("ipEdit", "10.77.0.21"));
    QVERIFY(m_program.waitText("ipEdit", "10.77.0.21", 5000));
    QVERIFY(m_program.tap("okButton"));
    QVERIFY(m_program.waitText("KyPageBlockDialog/label", "The device already exists", 10000));
    m_program.screenshot("journey-devices-exists");
    QVERIFY(m_program.tap("KyPageBlockDialog/cancelBtn"));
    m_program.stop();
}

namespace {
// The process running `program`, from /proc; 0 when there is none.
qint64 processOf(const QString &program)
{
    const auto entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : entries) {
        if (QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == program)
            return pid.toLongLong();
    }
    return 0;
}
} // namespace

void TestJourneyDevices::joinSwitchesToTheOfferedVersion()
{
    // Both appliances offer a newer build of this program, made by the package target.
    QFile md5(KyJourney::binaryDir() + "/update/zizovedur.zip.md5");
    QVERIFY(md5.open(QIODevice::ReadOnly));
    const QString digest = QString::fromLatin1(md5.readAll().trimmed());
    const QString offered = "1.1.2.20250301";
    for (auto &room : m_rooms) {
        room->control().post(
            "/state/deviceinfo", {{"version", offered}, {"winPath", "/update/zizovedur.zip"}, {"winMd5", digest}});
        room->control().post("/state/update", {{"package", KyJourney::binaryDir() + "/update/zizovedur.zip"}});
        room->control().clear("received");
    }
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    const QString root = m_program.folder();
    QVERIFY(m_program.waitVisible("searchView", true, 10000));
    QVERIFY(m_program.waitText("autoSearchButton", "Auto Search", 10000));
    // "Join Device" of the first card: its lower right corner, wherever the text ends.
    const QJsonObject cards = m_program.find("searchView/iconView");
    QVERIFY(cards.value("found").toBool());
    const int x = cards.value("x").toInt() + 20 + 526 - 20 - 50;
    const int y = cards.value("y").toInt() + 20 + 282 - 20 - 22;
    QCOMPARE(
        QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"}), 0);
    QVERIFY(m_program.waitText(
        "KyPageBlockDialog/label", "Do you want to switch to the new central control version?", 20000));
    QVERIFY(QFileInfo(root + "/" + offered + "/KyControlGui").isExecutable());
    m_program.screenshot("journey-devices-switch-question");
    QVERIFY(QFile::copy(KyJourney::binaryDir() + "/bin/KyZKLancher", root + "/KyZKLancher"));
    QVERIFY(m_program.tap("KyPageBlockDialog/okBtn"));

    // The launcher starts the new version from its folder, and the old one ends.
    const QString next = root + "/" + offered + "/KyControlGui";
    QTRY_VERIFY_WITH_TIMEOUT(processOf(next) != 0, 15000);
    QFile version(root + "/version");
    QVERIFY(version.open(QIODevice::ReadOnly));
    QCOMPARE(version.readAll(), offered.toUtf8());
    QTRY_VERIFY_WITH_TIMEOUT(!m_program.isRunning(), 10000);
    int downloads = 0;
    for (auto &room : m_rooms)
        downloads += int(room->control().received({{"path", "/update/zizovedur.zip"}}).size());
    QCOMPARE(downloads, 1);
    ::kill(pid_t(processOf(next)), SIGTERM);
}

QTEST_GUILESS_MAIN(TestJourneyDevices)
#include "tst_journey_devices.moc"
