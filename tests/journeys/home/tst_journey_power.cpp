/*
 * Checks that power orders reach the appliance only after a confirmation, and that a restart
 * ordered from the cloud can be cancelled. initTestCase joins the classroom once, and the slots
 * that follow share that running program, so each has to leave the home page free of dialogs.
 * Orders are read from the appliance's record, which is cleared at the start of each test or data
 * row.
 */
#include "KyJourney.h"

#include <QtTest>

// Restarting or shutting down the appliance from the home page's menu, and a remote restart
// order turned down.
class TestJourneyPower : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void remoteRestartCancelled();
    void menuPowerEntryAsksFirst_data();
    void menuPowerEntryAsksFirst();

private:
    bool choose(int entry, const QString &question);
    bool answer(const QString &window, const QString &button) { return m_program.answer(window, button); }
    // Does not wait: a count of 0 says only that no such order has arrived yet.
    QJsonArray orders(const QString &cmd) { return m_room->control().received({{"type", "mcu"}, {"cmd", cmd}}); }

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
    // Fixed offsets from the view's corner, 476 right and 260 down in all; they depend on the card
    // layout.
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
    // The cancel names the order it turns down, here the injected "reboot".
    QCOMPARE(cancels.first().toObject().value("message").toObject().value("data").toObject().value("data").toString(),
        QString("reboot"));
    QVERIFY(m_program.waitVisible("KyCountdownDialog", false, 3000));
    QCOMPARE(orders("reboot").size(), 0);
}

// Opens the menu, walks to an entry with the keys and waits for its confirmation question;
// answering is left to the caller. It returns false at the first step that fails, and the warnings
// tell a menu that did not open from a wrong question.
bool TestJourneyPower::choose(int entry, const QString &question)
{
    // Setting, network detection, reboot, shutdown: separators are skipped by the keys.
    if (!m_program.tap("pbSetting") || !m_program.waitVisible("settingMenu", true, 3000)) {
        qWarning() << "menu:" << m_program.isVisible("settingMenu");
        return false;
    }
    // The first Down lands on the first entry, so entry is counted from 1: three presses reach
    // reboot and four reach shutdown.
    for (int i = 0; i < entry; ++i) {
        if (!m_program.key("Down"))
            return false;
    }
    if (!m_program.key("Return"))
        return false;
    const bool asked = m_program.waitText("KyPageBlockDialog/label", question, 3000);
    if (!asked)
        qWarning() << "asked:" << m_program.text("KyPageBlockDialog/label") << m_program.isVisible("settingMenu");
    return asked;
}

// Qt Test runs menuPowerEntryAsksFirst once for each row. The "other" column holds the opposite
// order, which must not be sent, so picking the neighbouring entry is noticed.
void TestJourneyPower::menuPowerEntryAsksFirst_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("other");
    QTest::newRow("reboot") << 3 << "Confirm restart?"
                            << "reboot"
                            << "shutdown";
    QTest::newRow("shutdown") << 4 << "Confirm shutdown?"
                              << "shutdown"
                              << "reboot";
}

void TestJourneyPower::menuPowerEntryAsksFirst()
{
    QFETCH(int, entry);
    QFETCH(QString, question);
    QFETCH(QString, order);
    QFETCH(QString, other);
    // Needed for each row: the reboot confirmed in the first row would otherwise be counted as the
    // "other" order in the shutdown row.
    m_room->control().clear("received");
    QVERIFY(choose(entry, question));
    m_program.screenshot("journey-power-confirm-" + order);
    QVERIFY(answer("KyPageBlockDialog", "KyPageBlockDialog/cancelBtn"));
    // The dialog has to be gone before choose taps the menu button again.
    QVERIFY(m_program.waitVisible("KyPageBlockDialog", false, 3000));
    QCOMPARE(orders(order).size(), 0);

    QVERIFY(choose(entry, question));
    QVERIFY(answer("KyPageBlockDialog", "KyPageBlockDialog/okBtn"));
    // The record still covers the cancelled round, so exactly one order means that only the
    // confirmed round sent it.
    QCOMPARE(m_room->control().waitFor("received", {{"type", "mcu"}, {"cmd", order}}).size(), 1);
    QCOMPARE(orders(other).size(), 0);
    // After the reboot row, the shutdown row goes on with the same program and needs the home page
    // uncovered.
    QVERIFY(m_program.waitVisible("KyPageBlockDialog", false, 3000));
}

QTEST_GUILESS_MAIN(TestJourneyPower)
#include "tst_journey_power.moc"
