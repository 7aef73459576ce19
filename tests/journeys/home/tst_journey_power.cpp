#include "KyJourney.h"

#include <QtTest>

// Restarting the appliance from the home page's menu, and a remote restart order turned down.
class TestJourneyPower : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void remoteRestartCancelled();
    void menuRebootAsksFirst();

private:
    bool chooseReboot();
    bool answer(const QString &window, const QString &button) { return m_program.answer(window, button); }
    QJsonArray reboots() { return m_room->control().received({{"type", "mcu"}, {"cmd", "reboot"}}); }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
};

void TestJourneyPower::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.waitVisible("searchView", true, 10000));
    const QJsonObject cards = m_program.find("searchView/iconView");
    const int x = cards.value("x").toInt() + 20 + 526 - 70;
    const int y = cards.value("y").toInt() + 20 + 282 - 42;
    QCOMPARE(
        QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"}), 0);
    QVERIFY(m_program.waitVisible("KyPageMain", true, 10000));
}

void TestJourneyPower::remoteRestartCancelled()
{
    m_room->control().clear("received");
    QVERIFY(m_room->control().inject("cloud", {{"type", "device_remote_ctrl"}, {"cmd", "reboot"}, {"timeout", 60}}));
    QVERIFY(m_program.waitText("KyCountdownDialog/pbCancel", "Cancel restart", 5000));
    m_program.screenshot("journey-power-remote-restart");
    QVERIFY(answer("KyCountdownDialog", "KyCountdownDialog/pbCancel"));
    const QJsonArray cancels
        = m_room->control().waitFor("received", {{"type", "device_remote_ctrl"}, {"cmd", "cancel"}}, 1, 10000);
    QCOMPARE(cancels.size(), 1);
    QCOMPARE(cancels.first().toObject().value("message").toObject().value("data").toObject().value("data").toString(),
        QString("reboot"));
    QVERIFY(m_program.waitVisible("KyCountdownDialog", false, 3000));
    QCOMPARE(reboots().size(), 0);
}

bool TestJourneyPower::chooseReboot()
{
    // Setting, network detection, reboot: separators are skipped by the keys.
    if (!m_program.tap("pbSetting") || !m_program.waitVisible("settingMenu", true, 3000)) {
        qWarning() << "menu:" << m_program.isVisible("settingMenu");
        return false;
    }
    for (const char *key : {"Down", "Down", "Down", "Return"}) {
        if (!m_program.key(QLatin1String(key)))
            return false;
    }
    const bool asked = m_program.waitText("KyPageBlockDialog/label", "Confirm restart?", 3000);
    if (!asked)
        qWarning() << "asked:" << m_program.text("KyPageBlockDialog/label") << m_program.isVisible("settingMenu");
    return asked;
}

void TestJourneyPower::menuRebootAsksFirst()
{
    m_room->control().clear("received");
    QVERIFY(chooseReboot());
    m_program.screenshot("journey-power-confirm-restart");
    QVERIFY(answer("KyPageBlockDialog", "KyPageBlockDialog/cancelBtn"));
    QCOMPARE(reboots().size(), 0);

    QVERIFY(chooseReboot());
    QVERIFY(answer("KyPageBlockDialog", "KyPageBlockDialog/okBtn"));
    QCOMPARE(m_room->control().waitFor("received", {{"type", "mcu"}, {"cmd", "reboot"}}).size(), 1);
    m_program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyPower)
#include "tst_journey_power.moc"
