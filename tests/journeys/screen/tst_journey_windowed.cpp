#include "KyJourney.h"

#include <QtTest>

// On a screen wider than the design at scale 1 the program is a window of its own, which need
// not sit at the screen's corner: the Wi-Fi panel, its password dialog and the mask follow it.
class TestJourneyWindowed : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void overlaysFollowTheWindow();

private:
    QRect rectOf(const QString &name)
    {
        const QJsonObject w = m_program.find(name);
        return {w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt()};
    }
    static bool run(const QStringList &arguments, QByteArray *out = nullptr)
    {
        QProcess p;
        p.start("xdotool", arguments);
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return false;
        if (out)
            *out = p.readAllStandardOutput();
        return true;
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
};

void TestJourneyWindowed::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QJsonObject device = m_room->control().state("manager").value("device").toObject();
    device.insert("type", "tolmera");
    QVERIFY(m_room->control().setState("manager", {{"device", device}}));
}

void TestJourneyWindowed::overlaysFollowTheWindow()
{
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.waitVisible("searchView", true, 10000));
    // Away from the corner, as a user may have put it.
    QByteArray windows;
    QVERIFY(run({"search", "--onlyvisible", "--pid", QString::number(m_program.pid())}, &windows));
    const QString window = QString::fromLatin1(windows.split('\n').value(0));
    QVERIFY(!window.isEmpty());
    QVERIFY(run({"windowmove", window, "400", "0"}));
    QTRY_VERIFY_WITH_TIMEOUT(rectOf("searchView").left() >= 400, 5000);
    QVERIFY2(m_program.joinFirstDevice(), qPrintable(m_program.output()));

    const QRect main = rectOf("KyMainWidget/stackedWidget");
    QCOMPARE(main.size(), QSize(1920, 1080));
    QCOMPARE(main.left(), 400);
    QVERIFY(m_program.waitVisible("pbWifi", true, 10000));
    QVERIFY(m_program.tap("pbWifi"));
    QVERIFY(m_program.waitVisible("WifiListView", true, 5000));
    QTRY_VERIFY_WITH_TIMEOUT(!m_program.text("WifiListView").isEmpty(), 5000);
    const QRect panel = rectOf("KyWifiCtrlWidget");
    QCOMPARE(panel.top(), main.top() + 82);
    QCOMPARE(panel.right(), main.right() - 12);

    // "school" needs a password: its dialog sits in the same corner of the window, over a mask
    // that covers the window.
    const QJsonObject row = m_program.find("WifiListView").value("rows").toArray().at(0).toObject();
    QVERIFY(run({"mousemove", "--sync", QString::number(row.value("x").toInt() + row.value("w").toInt() / 2),
        QString::number(row.value("y").toInt() + row.value("h").toInt() / 2), "click", "1"}));
    QVERIFY(m_program.waitText("KyWifiConnectDialog/ssidLabel", "school", 5000));
    const QRect dialog = rectOf("KyWifiConnectDialog");
    QCOMPARE(dialog.top(), main.top() + 82);
    QCOMPARE(dialog.right(), main.right() - 12);
    QVERIFY(m_program.isVisible("KyMaskLayer"));
    QCOMPARE(rectOf("KyMaskLayer"), main);
    m_program.screenshot("journey-windowed-wifi-password");
    QVERIFY(m_program.answer("KyWifiConnectDialog", "KyWifiConnectDialog/cancelBtn"));
    QVERIFY(m_program.waitVisible("KyMaskLayer", false, 5000));
    m_program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyWindowed)
#include "tst_journey_windowed.moc"
