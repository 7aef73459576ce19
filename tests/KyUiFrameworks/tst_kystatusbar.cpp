/*
 * Drives the status bar buttons through their static setters and checks what the buttons then show
 * or report. A setter acts on a whole class of buttons at once, and the values it stores outlive
 * single buttons, rows and tests, so a test first brings the states it depends on to known values.
 * Slots ending in _data supply the rows which the slot of the same name fetches and runs through
 * one by one. The last test places the buttons in one bar and takes a picture of it in each of two
 * languages.
 */
#include "statusbar/KyBatteryTipButton.h"
#include "statusbar/KyLoginButton.h"
#include "statusbar/KyNetworkTipButton.h"
#include "statusbar/KyStatusTipButtons.h"

#include "KyTestSupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

class TestKyStatusBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void battery_data();
    void battery();
    void buttonsLeaveTheList();
    void clockZone_data();
    void clockZone();
    void diskUse_data();
    void diskUse();
    void presenceFollowsChanges();
    void wifiIcon_data();
    void wifiIcon();
    void automaticMode();
    void spinnerFollowsLastSetter();
    void login();
    void screenshots();
};

// A row holds a sequence of reports rather than one level, because the result can depend on what
// came before: after 40 and -1 the icon is the fault one, while level and bar colour are still
// those of 40.
void TestKyStatusBar::battery_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("level");
    QTest::newRow("15") << QList<int>{15} << "battery20.svg"
                        << "#E8B500" << 15;
    QTest::newRow("10") << QList<int>{10} << "battery10.svg"
                        << "#E75454" << 10;
    QTest::newRow("21") << QList<int>{21} << "battery.svg"
                        << "#07A872" << 21;
    QTest::newRow("fault keeps level") << QList<int>{40, -1} << "batteryBad.svg"
                                       << "#07A872" << 40;
    // The same level after a fault clears the fault.
    QTest::newRow("50 -1 50") << QList<int>{50, -1, 50} << "battery.svg"
                              << "#07A872" << 50;
    // 150 is no usable level, so the 30 from before the fault stays, yet the report still ends the
    // fault: -1 switches to batteryBad.svg and 150 brings battery.svg back.
    QTest::newRow("150 clears fault") << QList<int>{30, -1, 150} << "battery.svg"
                                      << "#07A872" << 30;
}

void TestKyStatusBar::battery()
{
    QFETCH(QList<int>, levels);
    QFETCH(QString, icon);
    QFETCH(QString, bar);
    QFETCH(int, level);
    // The level is static, so the last report of the previous row would still be in force here;
    // the 0 gives the rows a common start.
    KyBatteryTipButton::setBatteryLevel(0);
    for (int l : levels)
        KyBatteryTipButton::setBatteryLevel(l);
    QCOMPARE(KyBatteryTipButton::iconName(), icon);
    QCOMPARE(KyBatteryTipButton::barColor(), bar);
    QCOMPARE(KyBatteryTipButton::level(), level);
}

void TestKyStatusBar::buttonsLeaveTheList()
{
    // Counted against the number already present, so that buttons left alive elsewhere cannot
    // disturb the result.
    const int before = KyBatteryTipButton::instances().size();
    {
        // Construction enters a button in the list and destruction takes it out; the inner block
        // ends both lives before the second count.
        KyBatteryTipButton a;
        KyBatteryTipButton b;
        QCOMPARE(KyBatteryTipButton::instances().size(), before + 2);
    }
    QCOMPARE(KyBatteryTipButton::instances().size(), before);
    // A setter after the buttons are gone touches nothing freed.
    KyBatteryTipButton::setBatteryLevel(77);
    KyBatteryTipButton::setAdapterConnected(true);
    // Both directions of the change run without these two buttons, and the last call leaves the
    // shared adapter state off for the tests that follow.
    KyBatteryTipButton::setAdapterConnected(false);
}

void TestKyStatusBar::clockZone_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("expected");
    // 2026-03-01 04:30 UTC
    QTest::newRow("Shanghai") << "Asia/Shanghai"
                              << "2026/03/01    12:30";
    // Rome is one hour ahead of UTC on this date and Shanghai eight, so 04:30 becomes 05:30 and
    // 12:30.
    QTest::newRow("Rome") << "Europe/Rome"
                          << "2026/03/01    05:30";
    // An unknown name falls back to the local zone. The machine running the test may be in any
    // zone, so the expected text is worked out here by QDateTime instead of being written down.
    QTest::newRow("unknown name: the PC's zone")
        << "Nowhere/Atlantis" << QDateTime::fromSecsSinceEpoch(1772339400).toString("yyyy/MM/dd    hh:mm");
}

void TestKyStatusBar::clockZone()
{
    QFETCH(QString, zone);
    QFETCH(QString, expected);
    // The zone reaches the buttons through this application property, not through a setter, so it
    // has to be in place before the time is sent.
    qApp->setProperty("app_timezone", zone);
    KyDateTimeTipButton withDate;
    KyDateTimeTipButton timeOnly;
    withDate.setShowDate(true, 20);
    timeOnly.setShowDate(false, 20);
    // A new button begins with this fixed text, even in the later rows, where an earlier row has
    // already sent a time. The text is not shifted by the zone either: in Shanghai the start of
    // 1970 would read 08:00.
    QCOMPARE(withDate.shownText(), QString("1970/01/01    00:00"));
    KyDateTimeTipButton::setDateTime(1772339400);
    QCOMPARE(withDate.shownText(), expected);
    // The time is the last five characters of the full text, so "2026/03/01    12:30" leaves
    // "12:30".
    QCOMPARE(timeOnly.shownText(), expected.right(5));
}

void TestKyStatusBar::diskUse_data()
{
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("formatting");
    QTest::addColumn<QString>("text");
    // The test passes 10 GiB and 32 GiB, and 32 - 10 = 22 comes first in the text: the fourth
    // argument of setDiskInfo() counts as free space and the text shows used space. The other rows
    // each change one flag, and one is enough to give "--".
    QTest::newRow("ready") << true << true << false << "22G/32G";
    QTest::newRow("not ready") << false << true << false << "--";
    QTest::newRow("offline") << true << false << false << "--";
    QTest::newRow("formatting") << true << true << true << "--";
}

void TestKyStatusBar::diskUse()
{
    QFETCH(bool, ready);
    QFETCH(bool, online);
    QFETCH(bool, formatting);
    QFETCH(QString, text);
    KyDiskUseTipButton a, b;
    // 32 GiB is 34359738368 bytes, more than a 32-bit int can hold, hence qint64.
    constexpr qint64 GiB = 1024LL * 1024 * 1024;
    KyDiskUseTipButton::setDiskInfo(ready, online, formatting, 10 * GiB, 32 * GiB);
    QCOMPARE(KyDiskUseTipButton::diskText(), text);
    // One report sizes the existing buttons alike, whatever text it produced.
    QCOMPARE(a.width(), b.width());
    // One made after the report, in a narrower slot (a page built later), gets it once shown.
    QWidget later;
    auto *c = new KyDiskUseTipButton(&later);
    c->setFixedWidth(10);
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    // Retried while events run, since the late button need not have its new width at the moment
    // the window is exposed.
    QTRY_COMPARE(c->width(), a.width());
}

void TestKyStatusBar::presenceFollowsChanges()
{
    QWidget bar;
    auto *layout = new QHBoxLayout(&bar);
    auto *disc = new KyDVDDiskTipButton;
    auto *usb = new KyUDiskTipButton;
    layout->addWidget(disc);
    layout->addWidget(usb);
    bar.show();
    // The first "absent" is no change and hides nothing.
    KyDVDDiskTipButton::setDiscPresent(false);
    QVERIFY(disc->isVisible());
    // Hiding takes a real change from present to absent, so the disc has to be reported present
    // first; a second "absent" in a row would again leave the button visible.
    KyDVDDiskTipButton::setDiscPresent(true);
    KyDVDDiskTipButton::setDiscPresent(false);
    QVERIFY(!disc->isVisible());
    KyUDiskTipButton::setDiskPresent(true);
    QVERIFY(usb->isVisible() && KyUDiskTipButton::isDiskPresent());
    KyUDiskTipButton::setDiskPresent(false);
    QVERIFY(!usb->isVisible());
}

void TestKyStatusBar::wifiIcon_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("icon");
    // In state 1 the signal picks the level, and values nearer to zero are stronger: -80, -60 and
    // -40 give 1, 2 and 3. Exactly 0 is the exception and gives level 0 rather than the strongest.
    QTest::newRow("-60") << 1 << -60 << "wifiConnectSignalLevel2.svg";
    QTest::newRow("-40") << 1 << -40 << "wifiConnectSignalLevel3.svg";
    QTest::newRow("-80") << 1 << -80 << "wifiConnectSignalLevel1.svg";
    QTest::newRow("0") << 1 << 0 << "wifiConnectSignalLevel0.svg";
    // In these rows the signal has no say: -40 would be level 3 when connected, but state 0 gives
    // level 0, state 2 its own icon and an unlisted state an empty name.
    QTest::newRow("connecting") << 0 << -40 << "wifiConnectSignalLevel0.svg";
    QTest::newRow("disconnected") << 2 << -40 << "wifiDisconnect.svg";
    QTest::newRow("other") << 7 << -40 << "";
}

void TestKyStatusBar::wifiIcon()
{
    QFETCH(int, state);
    QFETCH(int, signal);
    QFETCH(QString, icon);
    QCOMPARE(KyNetworkTipButton::wifiIcon(state, signal), icon);
}

// Checks the order of preference in automatic mode: wired, then Wi-Fi, then mobile. Links are
// added from the lowest rank up, so each one has to displace the drawing before it.
void TestKyStatusBar::automaticMode()
{
    KyNetworkTipButton button;
    button.setMode(KyNetworkTipButton::Automatic);
    // The three states are static and may hold values from other tests, so all are set to
    // unconnected first. With no link at all the wired drawing is the one chosen.
    KyNetworkTipButton::setEthConnected(false);
    KyNetworkTipButton::setWifiState(2);
    KyNetworkTipButton::setSimState(0);
    QCOMPARE(button.drawing(), int(KyNetworkTipButton::Wired));
    KyNetworkTipButton::setSimState(1);
    QCOMPARE(button.drawing(), int(KyNetworkTipButton::Mobile));
    KyNetworkTipButton::setWifiState(1);
    QCOMPARE(button.drawing(), int(KyNetworkTipButton::Wifi));
    KyNetworkTipButton::setEthConnected(true);
    QCOMPARE(button.drawing(), int(KyNetworkTipButton::Wired));
    // A mode outside the known ones selects no drawing, reported as -1.
    button.setMode(9);
    QCOMPARE(button.drawing(), -1);
}

// Wi-Fi and mobile share one spinner, and the latest setter call alone decides about it. Setting
// SIM state 4 stops it although Wi-Fi is still at 0, and Wi-Fi state 1 stops it although the SIM
// is still at 3.
void TestKyStatusBar::spinnerFollowsLastSetter()
{
    KyNetworkTipButton::setWifiState(2);
    KyNetworkTipButton::setSimState(0);
    KyNetworkTipButton::setWifiState(0);
    QVERIFY(KyNetworkTipButton::isSpinning());
    KyNetworkTipButton::setSimState(4);
    QVERIFY(!KyNetworkTipButton::isSpinning());
    KyNetworkTipButton::setSimState(3);
    QVERIFY(KyNetworkTipButton::isSpinning());
    KyNetworkTipButton::setWifiState(1);
    QVERIFY(!KyNetworkTipButton::isSpinning());
}

void TestKyStatusBar::login()
{
    KyLoginButton a, b;
    QPixmap face(96, 96);
    face.fill(Qt::darkCyan);
    KyLoginButton::setUserInfo("<i>Wang</i>", face);
    // The tags must appear as typed, which is why the label is held to plain text. Just the end is
    // compared, because the words before the comma are not this test's concern.
    QVERIFY(a.nameLabel()->text().endsWith(",<i>Wang</i>"));
    QCOMPARE(a.nameLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(a.width(), b.width());
    QVERIFY(a.width() > 100);
    // An empty name empties the label and brings the width back to 100, so a long name leaves no
    // gap behind.
    KyLoginButton::setUserInfo(QString(), QPixmap());
    QVERIFY(a.nameLabel()->text().isEmpty());
    QCOMPARE(b.width(), 100);
}

void TestKyStatusBar::screenshots()
{
    qApp->setProperty("app_timezone", "Asia/Shanghai");
    for (const QString &language : {QStringLiteral("zh_CN"), QStringLiteral("en_US")}) {
        // The language is chosen before the widgets are built, and each round builds a new bar, so
        // no text from the previous language is carried over.
        QVERIFY(KyTest::useLanguage(language));
        QWidget bar;
        bar.setStyleSheet("background:#181818;");
        auto *row = new QHBoxLayout(&bar);
        auto addButton = [&](QPushButton *button, int width) {
            button->setFixedSize(width, 58);
            row->addWidget(button);
        };
        auto *clock = new KyDateTimeTipButton;
        clock->setFixedHeight(58);
        clock->setShowDate(true, 20);
        row->addWidget(clock);
        addButton(new KyUDiskTipButton, 120);
        addButton(new KyDVDDiskTipButton, 110);
        addButton(new KyCpuTipButton, 130);
        addButton(new KyDiskUseTipButton, 180);
        addButton(new KyBatteryTipButton, 110);
        for (int mode : {0, 1, 2}) {
            auto *net = new KyNetworkTipButton;
            net->setMode(mode);
            addButton(net, 70);
        }
        auto *login = new KyLoginButton;
        row->addWidget(login);
        // The clock starts from its fixed 1970 text, so the time has to be sent after the button
        // exists. The same call order is kept for the other values.
        KyDateTimeTipButton::setDateTime(1772339400);
        KyUDiskTipButton::setDiskPresent(true);
        KyDVDDiskTipButton::setDiscPresent(true);
        KyCpuTipButton::setCpuUsage(37);
        // The LL suffix is needed: 32 << 30 in plain int arithmetic would overflow.
        KyDiskUseTipButton::setDiskInfo(true, true, false, 10LL << 30, 32LL << 30);
        KyBatteryTipButton::setBatteryLevel(64);
        KyBatteryTipButton::setAdapterConnected(true);
        KyNetworkTipButton::setEthConnected(true);
        KyNetworkTipButton::setWifiState(1);
        KyNetworkTipButton::setWifiSignal(-50);
        KyNetworkTipButton::setSimState(1);
        KyNetworkTipButton::setSimLevel(3);
        KyLoginButton::setUserInfo(language == "en_US" ? "Li Ming" : "李明", QPixmap());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        KyTest::screenshot(&bar, "KyStatusBar_" + language);
        // The adapter state is static and would otherwise stay on after this bar is gone.
        KyBatteryTipButton::setAdapterConnected(false);
    }
}

// A class with Q_OBJECT defined in a .cpp needs the moc output included in that same file, after
// the class.
QTEST_MAIN(TestKyStatusBar)
#include "tst_kystatusbar.moc"
