/*
 * Joins two programs to one appliance, has a third panel's lock order injected, and checks that a
 * PIN typed on the second program opens both. The appliance is the only link between the two: the
 * lock reaches them through it, and so does the unlock. Everything happens in one test slot, whose
 * steps build on each other, from the joins to the stops.
 */
#include "KyJourney.h"

#include <QtTest>

// The appliance's screen lock on two control surfaces of one classroom.
class TestJourneyLock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pinUnlocksEverySurface();

private:
    bool join(KyJourney::Program &program);
    bool typePin(KyJourney::Program &program, const QString &pin);
    // Reads the record as it stands, without waiting; use waitFor where an unlock is still
    // expected.
    QJsonArray unlocks() { return m_room->control().received({{"type", "screen"}, {"cmd", "unlock"}}); }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_first;
    KyJourney::Program m_second;
};

void TestJourneyLock::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
}

// Returns false instead of using QVERIFY, which can only leave a void function; the caller prints
// the program's output. The click's exit code is not checked, since a click that missed shows up
// as KyPageMain not appearing.
bool TestJourneyLock::join(KyJourney::Program &program)
{
    if (!program.start() || !program.waitVisible("searchView", true, 10000))
        return false;
    const QJsonObject cards = program.find("searchView/iconView");
    const int x = cards.value("x").toInt() + 20 + 526 - 70;
    const int y = cards.value("y").toInt() + 20 + 282 - 42;
    QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"});
    return program.waitVisible("KyPageMain", true, 10000);
}

// Taps one key for each character, so "246810" goes to pbN2, pbN4, pbN6, pbN8, pbN1 and pbN0. True
// means only that the taps worked, not that the PIN was accepted.
bool TestJourneyLock::typePin(KyJourney::Program &program, const QString &pin)
{
    for (const QChar digit : pin) {
        if (!program.tap(QStringLiteral("KyScreenLockLayer/pbN%1").arg(digit)))
            return false;
    }
    return true;
}

void TestJourneyLock::pinUnlocksEverySurface()
{
    QVERIFY2(join(m_first), qPrintable(m_first.output()));
    QVERIFY2(join(m_second), qPrintable(m_second.output())); // on top of the first
    m_room->control().clear("received");

    // The current setup is read, changed in one key and written back, so its other values stay in
    // what is sent.
    QJsonObject setup = m_room->control().state("manager").value("setup").toObject();
    setup.insert("lockPass", "246810");
    QVERIFY(m_room->control().setState("manager", {{"setup", setup}}));
    // Another surface locks the classroom.
    QVERIFY(m_room->control().inject("tools", {{"type", "screen"}, {"cmd", "lock"}, {"appid", "another-panel"}}));
    QVERIFY(m_second.waitVisible("KyScreenLockLayer", true, 5000));
    QVERIFY(m_first.waitVisible("KyScreenLockLayer", true, 5000));

    // Five digits change nothing; the sixth wrong one shows the hint and sends nothing.
    QVERIFY(typePin(m_second, "13579"));
    QCOMPARE(m_second.text("KyScreenLockLayer/label"), QString());
    // Completes 135791, which differs from the 246810 set above.
    QVERIFY(typePin(m_second, "1"));
    QVERIFY(m_second.waitText("KyScreenLockLayer/label", "Incorrect password, please retry", 3000));
    m_second.screenshot("journey-lock-wrong-pin");
    QCOMPARE(unlocks().size(), 0);

    // Nothing is deleted first, so this passes only if the six refused digits no longer count.
    QVERIFY(typePin(m_second, "246810"));
    QVERIFY(m_second.waitVisible("KyScreenLockLayer", false, 5000));
    QCOMPARE(m_room->control().waitFor("received", {{"type", "screen"}, {"cmd", "unlock"}}).size(), 1);
    // The appliance passes the unlock on, and the other surface follows.
    QVERIFY(m_first.waitVisible("KyScreenLockLayer", false, 5000));
    QVERIFY(m_first.isVisible("KyPageMain"));
    m_second.stop();
    m_first.stop();
}

QTEST_GUILESS_MAIN(TestJourneyLock)
#include "tst_journey_lock.moc"
