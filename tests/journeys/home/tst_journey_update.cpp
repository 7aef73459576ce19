#include "KyJourney.h"

#include <QtTest>

// The appliance's own software update, offered on the home page, failing while it downloads.
class TestJourneyUpdate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void downloadFailureIsShown();

private:
    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
};

void TestJourneyUpdate::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    // A long progress run, so that the failure comes in the middle of it.
    QVERIFY(m_room->control().setState("cloud", {{"update_steps", 400}}));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.waitVisible("searchView", true, 10000));
    const QJsonObject cards = m_program.find("searchView/iconView");
    const int x = cards.value("x").toInt() + 20 + 526 - 70;
    const int y = cards.value("y").toInt() + 20 + 282 - 42;
    QCOMPARE(
        QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"}), 0);
    QVERIFY(m_program.waitVisible("KyPageMain", true, 10000));
}

void TestJourneyUpdate::downloadFailureIsShown()
{
    // The silent check at the join puts up the marker; a tap asks and offers the version.
    const bool marker = m_program.waitVisible("updateTipButton", true, 10000);
    QVERIFY(marker);
    QVERIFY(m_program.tap("updateTipButton/pbTip"));
    QVERIFY(m_program.waitVisible("KyUpdateInfoDialog/pbOk", true, 5000));
    m_program.screenshot("journey-update-offer");
    m_room->control().clear("received");
    QVERIFY(m_program.tap("KyUpdateInfoDialog/pbOk"));
    QVERIFY(!m_room->control().waitFor("received", {{"type", "update"}, {"cmd", "online"}}).isEmpty());
    const QStringList notYet{QString(), QStringLiteral("0%")};
    QTRY_VERIFY_WITH_TIMEOUT(!notYet.contains(m_program.text("KyUpdateInfoDialog/progressBar")), 10000);
    m_program.screenshot("journey-update-progress");

    QVERIFY(m_room->control().inject("cloud",
        {{"type", "update"}, {"cmd", "online"},
            {"data", QJsonObject{{"func", "update_state"}, {"state", "error"}, {"code", 4}}}}));
    QVERIFY(m_program.waitText("toastLabel", "download failed", 5000));
    m_program.screenshot("journey-update-failed");
    QVERIFY(m_program.find("KyToast").value("visible").toBool());
    m_program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyUpdate)
#include "tst_journey_update.moc"
