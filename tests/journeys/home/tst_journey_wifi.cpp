#include "KyJourney.h"

#include <QtTest>

// The appliance's own Wi-Fi from the home page: a locked network asks for its password, a wrong
// one asks again, the right one joins it, and the panel and the status bar follow.
class TestJourneyWifi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lockedNetworkJoinsWithItsPassword_data();
    void lockedNetworkJoinsWithItsPassword();

private:
    bool openPanel();
    QStringList rows() { return m_program->text("WifiListView").split('\n', Qt::SkipEmptyParts); }
    QImage shotOf(const QString &name, const QString &file);
    // The last "connect" the appliance received: its SSID and password.
    QJsonObject lastConnect();
    KyClassroomClient &control() { return m_room->control(); }

    std::unique_ptr<KyJourney::Appliance> m_room;
    std::unique_ptr<KyJourney::Program> m_program;
};

namespace {
const QString Locked = QStringLiteral("staffroom");
const QString Password = QStringLiteral("chalk-and-board");
} // namespace

void TestJourneyWifi::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    // The model line with a Wi-Fi adapter.
    QJsonObject device = control().state("manager").value("device").toObject();
    device.insert("type", "tolmera");
    QVERIFY(control().setState("manager", {{"device", device}}));
}

bool TestJourneyWifi::openPanel()
{
    if (!m_program->tap("pbWifi") || !m_program->waitVisible("WifiListView", true, 5000))
        return false;
    return QTest::qWaitFor([&] { return rows().size() == 3; }, 5000);
}

QImage TestJourneyWifi::shotOf(const QString &name, const QString &file)
{
    const QJsonObject w = m_program->find(name);
    return QImage(m_program->screenshot(file))
        .copy(w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt());
}

QJsonObject TestJourneyWifi::lastConnect()
{
    const QJsonArray connects = control().received({{"type", "wifi"}, {"cmd", "connect"}});
    if (connects.isEmpty())
        return {};
    return connects.last().toObject().value("message").toObject().value("data").toObject().value("data").toObject();
}

void TestJourneyWifi::lockedNetworkJoinsWithItsPassword_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("zh_CN") << "zh_CN";
}

void TestJourneyWifi::lockedNetworkJoinsWithItsPassword()
{
    QFETCH(QString, language);
    // The locked network is the weakest of three, so it stands last until it is joined.
    const QJsonArray networks{QJsonObject{{"ssid", "library"}, {"signal", "-40"}, {"flags", "[ESS]"}, {"saved", false}},
        QJsonObject{{"ssid", "guest"}, {"signal", "-60"}, {"flags", "[ESS]"}, {"saved", true}},
        QJsonObject{{"ssid", Locked}, {"signal", "-75"}, {"flags", "[WPA2-PSK-CCMP][ESS]"}, {"saved", false}}};
    QVERIFY(control().setState("tools",
        {{"wifi_enabled", true}, {"wifi_connected", ""}, {"wifi_list", networks},
            {"wifi_passwords", QJsonObject{{Locked, Password}}}}));
    // A program of its own for each language: a restarted one keeps the language it saved.
    m_program = std::make_unique<KyJourney::Program>();
    KyJourney::Program::Options options;
    options.language = language;
    QVERIFY2(m_program->start(options), qPrintable(m_program->output()));
    QVERIFY2(m_program->joinFirstDevice(), qPrintable(m_program->output()));
    QVERIFY(m_program->waitVisible("pbWifi", true, 10000));
    const QImage disconnected = shotOf("pbWifi", "journey-wifi-home-" + language);

    QVERIFY(openPanel());
    QCOMPARE(rows(), (QStringList{"library", "guest", Locked}));
    m_program->screenshot("journey-wifi-panel-" + language);

    // The locked row: the program asks with an empty password, the appliance wants one.
    control().clear("received");
    const QJsonObject view = m_program->find("WifiListView");
    const QJsonObject row = view.value("rows").toArray().at(2).toObject();
    const QString x = QString::number(row.value("x").toInt() + row.value("w").toInt() / 2);
    const QString y = QString::number(row.value("y").toInt() + row.value("h").toInt() / 2);
    QCOMPARE(QProcess::execute("xdotool", {"mousemove", "--sync", x, y, "click", "1"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(lastConnect().value("ssid").toString() == Locked, 5000);
    QCOMPARE(lastConnect().value("password").toString(), QString());
    QVERIFY(m_program->waitText("KyWifiConnectDialog/ssidLabel", Locked, 5000));
    QVERIFY(!m_program->isVisible("KyWifiConnectDialog/errorLabel"));
    QVERIFY(!m_program->find("KyWifiConnectDialog/connectBtn").value("enabled").toBool());
    m_program->screenshot("journey-wifi-password-" + language);

    // Escape is a cancel: the dialog and its mask go, and the row asks again when tapped.
    QVERIFY(m_program->isVisible("KyMaskLayer"));
    QVERIFY(m_program->tap("KyWifiConnectDialog/passwordEdit"));
    QVERIFY(m_program->key("Escape"));
    QVERIFY(m_program->waitVisible("KyWifiConnectDialog", false, 5000));
    QVERIFY(m_program->waitVisible("KyMaskLayer", false, 5000));
    control().clear("received");
    QVERIFY(openPanel());
    const QJsonObject again = m_program->find("WifiListView").value("rows").toArray().at(2).toObject();
    QCOMPARE(QProcess::execute("xdotool",
                 {"mousemove", "--sync", QString::number(again.value("x").toInt() + again.value("w").toInt() / 2),
                     QString::number(again.value("y").toInt() + again.value("h").toInt() / 2), "click", "1"}),
        0);
    QTRY_VERIFY_WITH_TIMEOUT(lastConnect().value("ssid").toString() == Locked, 5000);
    QVERIFY(m_program->waitText("KyWifiConnectDialog/ssidLabel", Locked, 5000));

    // A wrong password: the appliance refuses it and the dialog comes back saying so.
    QVERIFY(m_program->type("KyWifiConnectDialog/passwordEdit", "not-the-one"));
    QVERIFY(m_program->tap("KyWifiConnectDialog/connectBtn"));
    QTRY_VERIFY_WITH_TIMEOUT(lastConnect().value("password").toString() == "not-the-one", 5000);
    QVERIFY(m_program->waitVisible("KyWifiConnectDialog/errorLabel", true, 5000));
    QCOMPARE(m_program->text("KyWifiConnectDialog/passwordEdit"), QString());
    m_program->screenshot("journey-wifi-wrong-password-" + language);

    // The right one joins: the dialog goes, the row leads the list and the status bar shows it.
    QVERIFY(m_program->type("KyWifiConnectDialog/passwordEdit", Password));
    QVERIFY(m_program->tap("KyWifiConnectDialog/connectBtn"));
    QTRY_VERIFY_WITH_TIMEOUT(lastConnect().value("password").toString() == Password, 5000);
    QVERIFY(m_program->waitVisible("KyWifiConnectDialog", false, 5000));
    if (!m_program->isVisible("WifiListView"))
        QVERIFY(openPanel());
    QTRY_COMPARE_WITH_TIMEOUT(rows().value(0), Locked, 5000);
    m_program->screenshot("journey-wifi-joined-panel-" + language);
    // Joined, so no longer connecting: the status bar's picture is the connected one.
    QVERIFY(shotOf("pbWifi", "journey-wifi-joined-" + language) != disconnected);
    m_program->stop();

    // The password went to the appliance, and nowhere else.
    QByteArray logs = m_program->output().toUtf8();
    QDirIterator files(m_program->folder() + "/logs", QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            logs += file.readAll();
    }
    QVERIFY(logs.contains("KyWifiConnectDialog"));
    QVERIFY(!logs.contains(Password.toUtf8()));
}

QTEST_GUILESS_MAIN(TestJourneyWifi)
#include "tst_journey_wifi.moc"
