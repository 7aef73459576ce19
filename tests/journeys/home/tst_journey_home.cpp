/*
 * Starts an appliance and the program, joins the classroom with a real pointer click, then
 * compares what the window shows with the messages the appliance recorded. The test slots share
 * m_room and m_program, and Qt Test runs them in declaration order: pageSwitchesReachTheAppliance
 * works in the session freshStartJoins left open and stops the program at its end. Message counts
 * are relative to the last clear of "received".
 */
#include "KyJourney.h"

#include <QtTest>

// The home page of a joined classroom on the running program: what a fresh start keeps and
// shows, and how page switches go to the appliance.
class TestJourneyHome : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void freshStartJoins();
    void pageSwitchesReachTheAppliance();

private:
    QJsonArray received(const QJsonObject &filter) { return m_room->control().received(filter); }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
};

void TestJourneyHome::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
}

void TestJourneyHome::freshStartJoins()
{
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.waitVisible("searchView", true, 10000));
    m_room->control().clear("received");
    const QJsonObject cards = m_program.find("searchView/iconView");
    // The click lands 476 right and 260 down from the view's top-left corner, so a view at 100,200
    // is clicked at 576,460. The offsets are fixed: a new card layout has to be carried over here.
    const int x = cards.value("x").toInt() + 20 + 526 - 70;
    const int y = cards.value("y").toInt() + 20 + 282 - 42;
    QCOMPARE(
        QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"}), 0);
    QVERIFY(m_program.waitVisible("KyPageMain", true, 10000));
    QVERIFY(m_program.waitText("lbName", "Physics Lab 2", 10000));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.text("lbCount") == "3", 10000);
    QVERIFY(!m_program.text("btnDateTime").isEmpty() || m_program.isVisible("btnDateTime"));

    const QJsonArray names = m_room->control().waitFor("received", {{"type", "page_name"}, {"cmd", "update"}});
    QCOMPARE(names.size(), 1);
    // A level missing from the nested message reads as an empty object, so a malformed report
    // gives size 0 and fails the comparison.
    QCOMPARE(
        names.first().toObject().value("message").toObject().value("data").toObject().value("data").toObject().size(),
        12);

    QSettings ini(m_program.folder() + "/config/guiconfig.ini", QSettings::IniFormat);
    ini.beginGroup("App");
    const QStringList keys = ini.childKeys();
    QVERIFY2(keys.size() >= 3, qPrintable(keys.join(',')));
    QCOMPARE(ini.value("language").toString(), QString("en_US"));
    ini.endGroup();
    QFile file(m_program.folder() + "/config/guiconfig.ini");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The search is case-sensitive; leaving off the first letter catches both the capitalised and
    // the lower-case spelling.
    QVERIFY(!text.contains("asswd") && !text.contains("assword")); // no credential is kept
    m_program.screenshot("journey-home-joined");
}

void TestJourneyHome::pageSwitchesReachTheAppliance()
{
    m_room->control().clear("received");
    const QJsonObject pageSet{{"type", "page"}, {"cmd", "set"}};
    QVERIFY(m_program.tap("pbFile"));
    QVERIFY(m_program.waitVisible("KyPageFile", true, 5000));
    QVERIFY(m_program.tap("KyPageFile/closeBtn"));
    QVERIFY(m_program.waitVisible("KyPageMain", true, 5000));
    // One message for opening the file page and one for closing it.
    QCOMPARE(m_room->control().waitFor("received", pageSet, 2).size(), 2);

    // Another surface opened the settings: this one follows and sends nothing.
    QVERIFY(m_room->control().setState("manager", {{"page", QJsonObject{{"type", 9}, {"last_type", 0}}}}));
    QVERIFY(m_program.waitVisible("KyPageSetting", true, 5000));
    // The record was not cleared since the file page, so a page order sent while following would
    // make this 3.
    QCOMPARE(received(pageSet).size(), 2);
    m_program.screenshot("journey-home-followed-settings");

    // Going home tells the media core to leave its page.
    m_room->control().clear("received");
    QVERIFY(m_program.tap("KyPageSetting/pbBack"));
    QVERIFY(m_program.waitVisible("KyPageMain", true, 5000));
    // The macro calls the lambda again on each try, so the record is fetched afresh until the five
    // seconds are up.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QJsonValue &e : received({{"type", "http"}})) {
                // Searching the serialised message finds the text at whatever depth it is nested.
                if (QJsonDocument(e.toObject().value("message").toObject()).toJson().contains("setuiexit2empty"))
                    return true;
            }
            return false;
        }(),
        5000);
    QCOMPARE(received(pageSet).size(), 1);
    m_program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyHome)
#include "tst_journey_home.moc"
