#include "KyJourney.h"

#include <QtTest>

// Leaving one classroom for another through the floating button: the program's own bus
// session and the remote-classroom bridge both follow the appliance that is joined.
class TestJourneyRejoin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void bothSessionsFollowTheJoinedAppliance();

private:
    // Taps "Join Device" on the card at `index` of the search list (cards in address order).
    bool joinCard(int index);
    // Bus clients that connected to `room` from the program: the link logs in, the bridge does not.
    QJsonArray connected(KyJourney::Appliance &room, const QString &user);
    // Waits until `room` has taken in all that the program sent it: every session the program
    // opened there has ended, no HTTP connection of it is open, and a mark sent over the
    // room's own bus has come back behind anything the broker still had on its way. Returns
    // the mark's place in the room's journal, 0 on a time-out.
    qint64 waitLeft(KyJourney::Appliance &room);
    bool drag(const QString &name, int dy);

    std::vector<std::unique_ptr<KyJourney::Appliance>> m_rooms;
    KyJourney::Program m_program;
};

void TestJourneyRejoin::initTestCase()
{
    for (const auto &[name, ip] : {std::pair{"A", "10.77.0.21"}, std::pair{"B", "10.77.0.22"}}) {
        m_rooms.push_back(std::make_unique<KyJourney::Appliance>(name, ip));
        QVERIFY2(m_rooms.back()->start(), qPrintable(m_rooms.back()->output()));
    }
}

bool TestJourneyRejoin::joinCard(int index)
{
    const QJsonObject cards = m_program.find("searchView/iconView");
    if (!cards.value("found").toBool())
        return false;
    // Cards are 526 wide with 20 around each; "Join Device" sits in the lower right corner.
    const int x = cards.value("x").toInt() + 20 + index * (526 + 20) + 526 - 70;
    const int y = cards.value("y").toInt() + 20 + 282 - 42;
    return QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"})
        == 0;
}

QJsonArray TestJourneyRejoin::connected(KyJourney::Appliance &room, const QString &user)
{
    return room.control().entries("connections", {{"event", "connected"}, {"user", user}});
}

qint64 TestJourneyRejoin::waitLeft(KyJourney::Appliance &room)
{
    KyClassroomClient &c = room.control();
    for (const QJsonValue &session : c.entries("connections", {{"event", "connected"}})) {
        const QString id = session.toObject().value("clientId").toString();
        if (c.waitFor("connections", {{"event", "disconnected"}, {"clientId", id}}, 1, 10000).isEmpty())
            return 0;
    }
    if (!QTest::qWaitFor([&] { return c.health().value("httpOpen").toInt(-1) == 0; }, 10000))
        return 0;
    if (!c.injectRaw("/ky/remote/ipc", R"({"data":{"type":"mark"}})"))
        return 0;
    const QJsonArray mark = c.waitFor("received", {{"topic", "/ky/remote/ipc"}, {"type", "mark"}}, 1, 5000);
    return mark.isEmpty() ? 0 : qint64(mark.first().toObject().value("seq").toDouble());
}

bool TestJourneyRejoin::drag(const QString &name, int dy)
{
    const QJsonObject w = m_program.find(name);
    if (!w.value("visible").toBool())
        return false;
    const QString x = QString::number(w.value("cx").toInt());
    const int y = w.value("cy").toInt();
    return QProcess::execute("xdotool",
               {"mousemove", "--sync", x, QString::number(y), "mousedown", "1", "mousemove", "--sync", x,
                   QString::number(y + dy / 2), "mousemove", "--sync", x, QString::number(y + dy), "mouseup", "1",
                   // The button followed the pointer; leave it, or the next tap's move goes nowhere.
                   "mousemove", "--sync", "10", "10"})
        == 0;
}

void TestJourneyRejoin::bothSessionsFollowTheJoinedAppliance()
{
    KyJourney::Appliance &a = *m_rooms[0];
    KyJourney::Appliance &b = *m_rooms[1];
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.waitVisible("searchView", true, 10000));
    QVERIFY(m_program.waitText("autoSearchButton", "Auto Search", 10000));
    for (auto &room : m_rooms)
        room->control().clear("connections");

    QVERIFY(joinCard(0));
    QVERIFY(m_program.waitVisible("KyPageMain", true, 10000));
    QVERIFY(!a.control().waitFor("connections", {{"event", "connected"}, {"user", "kyctl"}}, 1, 10000).isEmpty());
    QVERIFY(!a.control().waitFor("connections", {{"event", "connected"}, {"user", ""}}, 1, 10000).isEmpty());
    m_program.screenshot("journey-rejoin-a");

    // The floating button moves with a drag, folds away and comes back.
    const int before = m_program.find("KyZKToolButtonWidget").value("y").toInt();
    QVERIFY(drag("hideToolButton", 120));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.find("KyZKToolButtonWidget").value("y").toInt() > before + 60, 5000);
    QVERIFY(m_program.waitVisible("hideToolButton", true, 2000)); // a drag is not a tap
    QVERIFY(m_program.tap("hideToolButton"));
    QVERIFY(m_program.waitVisible("showButton", true, 3000));
    m_program.screenshot("journey-rejoin-folded");
    QVERIFY(m_program.tap("showButton"));
    QVERIFY(m_program.waitVisible("homeButton", true, 3000));

    // Home: back to the lists; A loses both clients. What was sent to A before may still be
    // arriving (the pictures of the join are fetched in parallel): only what A takes in after
    // it has all come counts.
    QVERIFY(m_program.tap("homeButton"));
    QVERIFY(m_program.waitVisible("searchView", true, 5000));
    const qint64 left = waitLeft(a);
    QVERIFY(left > 0);

    QVERIFY(joinCard(1));
    QVERIFY(m_program.waitVisible("KyPageMain", true, 10000));
    QVERIFY(!b.control().waitFor("connections", {{"event", "connected"}, {"user", "kyctl"}}, 1, 10000).isEmpty());
    QVERIFY(!b.control().waitFor("connections", {{"event", "connected"}, {"user", ""}}, 1, 10000).isEmpty());
    // The burst to B is out; nothing went to A meanwhile, and no client came back to it: A
    // saw one session of each, the first.
    QVERIFY(!b.control().waitFor("received", {{"type", "device"}}, 1, 10000).isEmpty());
    QCOMPARE(connected(a, "kyctl").size(), 1);
    QCOMPARE(connected(a, "").size(), 1);
    const QJsonArray late = a.control().entries("received", {}, left);
    QVERIFY2(late.isEmpty(), QJsonDocument(late).toJson(QJsonDocument::Compact).constData());
    m_program.screenshot("journey-rejoin-b");
    m_program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyRejoin)
#include "tst_journey_rejoin.moc"
