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
    void pagesFit_data();
    void pagesFit();

private:
    // Starts the program in that language and joins the first appliance through its card.
    bool startAndJoin(KyJourney::Program &program, const QString &language);
    // The widget lies where its design position puts it, scaled.
    bool placed(KyJourney::Program &program, const QString &name, int designX, int designY);
    // The widget has its design size scaled, lies on the screen, and its caption fits it.
    bool fits(KyJourney::Program &program, const QString &name, int designW, int designH, int designFontPx = 0);

    std::unique_ptr<KyJourney::Appliance> m_room;
};

namespace {
const double Scale = 1365.0 / 1920.0;

bool near(int value, double expected)
{
    return qAbs(value - expected) <= 1.0;
}
} // namespace

void TestJourneySmallScreen::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    // The model line with Wi-Fi, whose panel and password dialog are checked too.
    QJsonObject device = m_room->control().state("manager").value("device").toObject();
    device.insert("type", "tolmera");
    QVERIFY(m_room->control().setState("manager", {{"device", device}}));
}

bool TestJourneySmallScreen::fits(
    KyJourney::Program &program, const QString &name, int designW, int designH, int designFontPx)
{
    const QJsonObject w = program.find(name);
    const int x = w.value("x").toInt(), y = w.value("y").toInt();
    const int width = w.value("w").toInt(), height = w.value("h").toInt();
    const bool sized
        = (designW <= 0 || near(width, designW * Scale)) && (designH <= 0 || near(height, designH * Scale));
    const bool onScreen = x >= 0 && y >= 0 && x + width <= 1366 && y + height <= 768;
    const bool typeScaled = designFontPx <= 0 || near(w.value("fontPx").toInt(), designFontPx * Scale);
    const bool captionFits = w.value("textWidth").toInt() <= width;
    if (w.value("found").toBool() && sized && onScreen && typeScaled && captionFits)
        return true;
    qWarning() << name << w;
    return false;
}

void TestJourneySmallScreen::homePageFits_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en_US", "zh_CN", "it_IT", "ja_JP", "ko_KR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

bool TestJourneySmallScreen::startAndJoin(KyJourney::Program &program, const QString &language)
{
    KyJourney::Program::Options options;
    options.language = language;
    if (!program.start(options)) {
        qWarning() << program.output();
        return false;
    }
    if (!program.waitVisible("searchView", true, 10000))
        return false;
    const QJsonObject cards = program.find("searchView/iconView");
    // Cards are scaled with the screen: "Join Device" in the first card's lower right corner.
    const double s = 768.0 / 1080.0;
    const int x = cards.value("x").toInt() + int((20 + 526 - 70) * s);
    const int y = cards.value("y").toInt() + int((20 + 282 - 42) * s);
    // The card may still be settling after the search: tap until the program leaves the browser.
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (program.isVisible("searchView")
            && QProcess::execute(
                   "xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"})
                != 0)
            return false;
        if (program.waitVisible("KyPageMain", true, 1500))
            return true;
    }
    return false;
}

bool TestJourneySmallScreen::placed(KyJourney::Program &program, const QString &name, int designX, int designY)
{
    const QJsonObject w = program.find(name);
    // Positions add up truncations of the parents' scaled offsets.
    if (qAbs(w.value("x").toInt() - designX * Scale) <= 2 && qAbs(w.value("y").toInt() - designY * Scale) <= 2)
        return true;
    qWarning() << name << "not at" << designX * Scale << designY * Scale << w;
    return false;
}

void TestJourneySmallScreen::homePageFits()
{
    QFETCH(QString, language);
    KyJourney::Program program;
    QVERIFY(startAndJoin(program, language));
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

    // The Wi-Fi panel under its button, then the password dialog of a locked network.
    QVERIFY(program.tap("pbWifi"));
    QVERIFY(program.waitVisible("WifiListView", true, 5000));
    QTRY_VERIFY_WITH_TIMEOUT(!program.text("WifiListView").isEmpty(), 5000);
    QVERIFY(fits(program, "KyWifiCtrlWidget", 462, 550));
    QVERIFY(fits(program, "KyWifiCtrlWidget/wifiTitle", 0, 0, 20));
    program.screenshot("journey-1366-wifi-" + language);
    const QJsonArray rows = program.find("WifiListView").value("rows").toArray();
    QVERIFY(!rows.isEmpty());
    QVERIFY(near(rows.first().toObject().value("h").toInt(), 70 * Scale));
    const QJsonObject locked = rows.first().toObject(); // "school", the strongest, needs a password
    QCOMPARE(QProcess::execute("xdotool",
                 {"mousemove", "--sync", QString::number(locked.value("x").toInt() + locked.value("w").toInt() / 2),
                     QString::number(locked.value("y").toInt() + locked.value("h").toInt() / 2), "click", "1"}),
        0);
    QVERIFY(program.waitVisible("KyWifiConnectDialog", true, 5000));
    QVERIFY(fits(program, "KyWifiConnectDialog", 462, 350));
    for (const char *name : {"hintLabel", "cancelBtn", "connectBtn"})
        QVERIFY(fits(program, QString("KyWifiConnectDialog/") + name, 0, 0, QByteArray(name) == "hintLabel" ? 18 : 20));
    program.screenshot("journey-1366-wifi-password-" + language);
    QVERIFY(program.answer("KyWifiConnectDialog", "KyWifiConnectDialog/cancelBtn"));

    // A confirmation from the menu: Reboot, then cancel.
    QVERIFY(program.tap("pbSetting"));
    QVERIFY(program.waitVisible("settingMenu", true, 3000));
    for (const char *key : {"Down", "Down", "Down", "Return"})
        QVERIFY(program.key(QLatin1String(key)));
    QVERIFY(program.waitVisible("KyPageBlockDialog", true, 5000));
    QVERIFY(fits(program, "KyPageBlockDialog", 505, 386));
    for (const char *name : {"cancelBtn", "okBtn"})
        QVERIFY(fits(program, QString("KyPageBlockDialog/") + name, 200, 60));
    QVERIFY(fits(program, "KyPageBlockDialog/label", 0, 0, 20));
    // Its question mark shrinks with its label instead of being cut: as much of the circle in
    // the left quarter as in the right one.
    QVERIFY(fits(program, "KyPageBlockDialog/iconLabel", 48, 48));
    QImage shown;
    auto bright = [&](int fromX, int toX) {
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = fromX; x < toX; ++x)
                count += qGray(shown.pixel(x, y)) > 128;
        return count;
    };
    // The dialog can be on the screen a moment before its first paint is, and a shot can catch
    // a paint half done: the icon's place and both quarters are read again until they agree.
    int left = 0, right = 0;
    auto balanced = [&] {
        const QJsonObject icon = program.find("KyPageBlockDialog/iconLabel");
        shown = QImage(program.screenshot("journey-1366-confirm-" + language))
                    .copy(icon.value("x").toInt(), icon.value("y").toInt(), icon.value("w").toInt(),
                        icon.value("h").toInt());
        left = bright(0, shown.width() / 4);
        right = bright(shown.width() - shown.width() / 4, shown.width());
        return left > 0 && qAbs(left - right) * 4 < left;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(balanced(), qPrintable(QString("%1 %2").arg(left).arg(right)), 5000);
    QVERIFY(program.answer("KyPageBlockDialog", "KyPageBlockDialog/cancelBtn"));
    QVERIFY(program.waitVisible("KyPageBlockDialog", false, 5000));

    // The appliance's notice is drawn in its own scaled size, not the smaller application font.
    QVERIFY(
        m_room->control().inject("manager", {{"type", "toast"}, {"data", QJsonObject{{"code", 2}, {"error", true}}}}));
    QVERIFY(program.waitVisible("KyToast", true, 5000));
    QVERIFY(fits(program, "KyToast/toastLabel", 0, 0, 20));
    program.screenshot("journey-1366-toast-" + language);
    program.stop();
}

void TestJourneySmallScreen::pagesFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en_US", "zh_CN"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The live and keying pages place their parts on the design canvas by geometry while they wait
// hidden in the page stack; shown, they are scaled like the pages built of layouts.
void TestJourneySmallScreen::pagesFit()
{
    QFETCH(QString, language);
    KyJourney::Program program;
    QVERIFY(startAndJoin(program, language));
    struct Studio
    {
        const char *button;
        const char *page;
        const char *shot;
    };
    for (const Studio &studio : {Studio{"pbLive", "KyPageLive", "live"}, Studio{"pbVK", "KyPageVK", "keying"}}) {
        const QString page = QString::fromLatin1(studio.page);
        QVERIFY(program.waitVisible(studio.button, true, 5000));
        QVERIFY(program.tap(studio.button));
        QVERIFY(program.waitVisible(page, true, 8000));
        QTRY_VERIFY_WITH_TIMEOUT(fits(program, page + "/controlBar", 1877, 330), 5000);
        QVERIFY(fits(program, page, 1920, 1080));
        QVERIFY(fits(program, page + "/KyLiveTitleBar", 1920, 80));
        QVERIFY(fits(program, page + "/liveCanvas", 1113, 627));
        QVERIFY(fits(program, page + "/sourceGrid", 750, 627));
        QVERIFY(fits(program, page + "/btnRecord", 220, 140));
        QVERIFY(fits(program, page + "/btnLive", 220, 140));
        QVERIFY(fits(program, page + "/btnLiveList", 220, 50));
        QVERIFY(placed(program, page + "/sourceGrid", 1150, 92));
        QVERIFY(placed(program, page + "/controlBar", 23, 733));
        program.screenshot(QString("journey-1366-%1-%2").arg(QLatin1String(studio.shot), language));
        QVERIFY(program.tap(page + "/btnBack"));
        QVERIFY(program.waitVisible("KyPageMain", true, 8000));
    }

    // Settings and the network check, from the settings menu.
    struct MenuPage
    {
        int downs;
        const char *page;
        const char *back;
        const char *shot;
        const char *type; // a caption whose type size is checked
        int typePx;
    };
    for (const MenuPage &entry : {MenuPage{1, "KyPageSetting", "pbBack", "settings", "pbSRecord", 24},
             MenuPage{2, "KyNetworkCheck", "btnBack", "network-check", nullptr, 0}}) {
        const QString page = QString::fromLatin1(entry.page);
        QVERIFY(program.tap("pbSetting"));
        QVERIFY(program.waitVisible("settingMenu", true, 3000));
        for (int i = 0; i < entry.downs; ++i)
            QVERIFY(program.key("Down"));
        QVERIFY(program.key("Return"));
        QVERIFY(program.waitVisible(page, true, 8000));
        QVERIFY(fits(program, page, 1920, 1080));
        if (entry.type)
            QVERIFY(fits(program, page + "/" + entry.type, 0, 0, entry.typePx));
        program.screenshot(QString("journey-1366-%1-%2").arg(QLatin1String(entry.shot), language));
        QVERIFY(program.tap(page + "/" + entry.back));
        QVERIFY(program.waitVisible("KyPageMain", true, 8000));
    }

    // The activity page's call page, then the remote classroom's course list over the activity
    // page; the first press outside the list only closes it.
    QVERIFY(program.tap("pbActivity"));
    QVERIFY(program.waitVisible("btnRemoteList", true, 8000));
    QVERIFY(program.tap("KyPageLive/btnCall"));
    QVERIFY(program.waitVisible("KySipH323CallWidget", true, 8000));
    QVERIFY(fits(program, "KySipH323CallWidget", 1920, 1080));
    program.screenshot("journey-1366-call-" + language);
    QVERIFY(program.tap("KySipH323CallWidget/btnBack"));
    QVERIFY(program.waitVisible("btnRemoteList", true, 8000));
    QVERIFY(program.tap("btnRemoteList"));
    QVERIFY(program.waitVisible("courseListView", true, 8000));
    QVERIFY(fits(program, "courseListView", 0, 0));
    program.screenshot("journey-1366-remote-" + language);
    QVERIFY(program.tap("KyPageLive/btnBack"));
    QVERIFY(program.waitVisible("courseListView", false, 5000));
    if (!program.waitVisible("KyPageMain", true, 2000))
        QVERIFY(program.tap("KyPageLive/btnBack"));
    QVERIFY(program.waitVisible("KyPageMain", true, 8000));

    // The file page, built of layouts, for comparison.
    QVERIFY(program.tap("pbFile"));
    QVERIFY(program.waitVisible("KyPageFile", true, 8000));
    QVERIFY(fits(program, "KyPageFile", 1920, 1080));
    program.screenshot("journey-1366-file-" + language);
    // Home again: the appliance keeps the page, and the next program to join would land on it.
    QVERIFY(program.tap("KyPageFile/closeBtn"));
    QVERIFY(program.waitVisible("KyPageMain", true, 8000));
    program.stop();
}

QTEST_GUILESS_MAIN(TestJourneySmallScreen)
#include "tst_journey_small_screen.moc"
