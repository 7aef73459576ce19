#include "KyJourney.h"

#include <QtTest>

// The device browser of the running program against simulated appliances on the LAN.
class TestJourneyDevices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void searchFindsAppliances();
    void addByAddressSurvivesRestart();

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
    QVERIFY(m_program.waitVisible("ipEdit", true, 3000));
    QVERIFY(m_program.type("ipEdit", "10.77.0.21"));
    QVERIFY(m_program.tap("okButton"));
    QVERIFY(m_program.waitVisible("saveView", true, 5000));
    m_program.screenshot("journey-devices-added");
    m_program.stop();

    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.waitVisible("devicesPage", true, 8000));
    QVERIFY(m_program.tap("saveDevicesButton"));
    QVERIFY(m_program.waitVisible("saveView", true, 8000)); // read back from devices.json

    // The same address again is refused.
    QVERIFY(m_program.tap("addButton"));
    QVERIFY(m_program.waitVisible("ipEdit", true, 3000));
    QVERIFY(m_program.type("ipEdit", "10.77.0.21"));
    QVERIFY(m_program.tap("okButton"));
    QVERIFY(m_program.waitText("KyPageBlockDialog/label", "The device already exists", 5000));
    m_program.screenshot("journey-devices-exists");
    QVERIFY(m_program.tap("KyPageBlockDialog/cancelBtn"));
    m_program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyDevices)
#include "tst_journey_devices.moc"
