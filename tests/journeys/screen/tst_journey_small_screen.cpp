#include "KyJourney.h"

#include <QtTest>

// The whole program on a 1366x768 screen: everything is scaled by 1365/1920 and still fits.
class TestJourneySmallScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void homePageFits_data();
    void homePageFits();

private:
    std::unique_ptr<KyJourney::Appliance> m_room;
};

void TestJourneySmallScreen::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
}

void TestJourneySmallScreen::homePageFits_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en_US", "zh_CN", "it_IT", "ja_JP", "ko_KR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestJourneySmallScreen::homePageFits()
{
    QFETCH(QString, language);
    KyJourney::Program program;
    KyJourney::Program::Options options;
    options.language = language;
    QVERIFY2(program.start(options), qPrintable(program.output()));
    QVERIFY(program.waitVisible("searchView", true, 10000));
    const QJsonObject cards = program.find("searchView/iconView");
    // Cards are scaled with the screen: "Join Device" in the first card's lower right corner.
    const double s = 768.0 / 1080.0;
    const int x = cards.value("x").toInt() + int((20 + 526 - 70) * s);
    const int y = cards.value("y").toInt() + int((20 + 282 - 42) * s);
    QCOMPARE(
        QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"}), 0);
    QVERIFY(program.waitVisible("KyPageMain", true, 10000));
    // The day's classes are in: their buttons are what a small screen squeezes first.
    QTRY_VERIFY_WITH_TIMEOUT(program.text("lbCount") == "3", 15000);
    // Every page button lies inside the screen.
    for (const char *name : {"pbLive", "pbVK", "pbActivity", "pbFile"}) {
        const QJsonObject button = program.find(QString::fromLatin1(name));
        QVERIFY2(button.value("found").toBool(), name);
        QVERIFY2(button.value("x").toInt() + button.value("w").toInt() <= 1366, name);
        QVERIFY2(button.value("y").toInt() + button.value("h").toInt() <= 768, name);
    }
    program.screenshot("journey-1366-home-" + language);
    program.stop();
}

QTEST_GUILESS_MAIN(TestJourneySmallScreen)
#include "tst_journey_small_screen.moc"
