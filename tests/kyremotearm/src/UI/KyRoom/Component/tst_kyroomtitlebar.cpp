/*
 * Puts a KyTitleBar into a bare 1900 by 1000 window and checks what it shows and signals. Room
 * data goes in through setRoomData, network figures through slotNetworkStatus and clock ticks
 * through direct calls of slotDurationTimerTimeOut, so nothing waits for real seconds to pass.
 * Results are read from the widgets that form() exposes and from signal spies. Each case builds
 * its own bar, but the device version in CTokenManager and the chosen language outlive a case.
 * Cases that compare English captions therefore stand before those that switch language.
 */
#include "CTokenManager.h"
#include "Component/KyNetworkIndicator.h"
#include "Component/KyTitleBar.h"
#include "Component/KyZKMinCloseWidget.h"
#include "KyBaseStyleWidget.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "KyRemoteButtons.h"
#include "KyTestSupport.h"

#include <QDateTime>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// The window owns the bar, so the raw pointer needs no delete. The window starts hidden: a case
// that asks isVisible() has to show it first, because a child of a hidden window is never visible.
struct Room
{
    QWidget window;
    KyTitleBar *bar = nullptr;
    Room()
    {
        window.resize(1900, 1000);
        bar = new KyTitleBar(&window, &window);
        bar->setGeometry(0, 0, 1900, 80);
    }
};
} // namespace

class TestKyRoomTitleBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs these slots in the order they are declared, which keeps the language switches
    // below after the English text checks.
    void durationRunsFromBeginTime();
    void futureBeginKeepsText();
    void permanentRoomShowsClassroom();
    void lossLevels_data();
    void lossLevels();
    void meetingCaptions();
    void backAreaWaitsForTheQuestion();
    void windowButtons();
    void wordsKeepTheirEnds_data();
    void wordsKeepTheirEnds();
    void screenshots();
};

void TestKyRoomTitleBar::durationRunsFromBeginTime()
{
    Room room;
    // 3725 s is 1 h, 2 min and 5 s, hence 01:02:05 below. The extra 100 ms puts the start just
    // past a whole second and leaves about 900 ms before the count would reach 3726.
    const qint64 begin = QDateTime::currentMSecsSinceEpoch() - 3725 * 1000 - 100;
    room.bar->setRoomData(
        {{"coursenumber", 123456789}, {"roomname", "A very long room name that cannot fit in the title bar at all"},
            {"teachername", "Ms Li"}, {"begintime", begin}});
    QCOMPARE(room.bar->form().durationValue->text(), QString("01:02:05"));
    QCOMPARE(room.bar->form().roomIdValue->text(), QString("123456789"));
    // The name is wider than its label, so the shown text has to end in the ellipsis character,
    // U+2026.
    QVERIFY(room.bar->form().roomNameValue->text().endsWith(QChar(0x2026)));
    QCOMPARE(room.bar->form().lecturerCaption->text(), QString("speaker:"));
    QVERIFY(room.bar->isClockRunning());
    // Hardly any time has gone by since the last check, so the step to :06 comes from the tick
    // itself and not from the wall clock.
    room.bar->slotDurationTimerTimeOut();
    QCOMPARE(room.bar->form().durationValue->text(), QString("01:02:06"));

    // A reset has to stop the clock as well as clear the texts, or a later tick would write a time
    // into a bar without a room.
    room.bar->resetRoom();
    QVERIFY(!room.bar->isClockRunning());
    QCOMPARE(room.bar->form().durationValue->text(), QString("00:00:00"));
    QVERIFY(room.bar->form().roomIdValue->text().isEmpty());
    QVERIFY(room.bar->form().lecturerValue->text().isEmpty());
}

void TestKyRoomTitleBar::futureBeginKeepsText()
{
    Room room;
    // The start lies 1.5 s ahead, so the elapsed time is negative. The label has to stay at zero
    // instead of showing a negative time, also after the first tick.
    room.bar->setRoomData({{"begintime", QDateTime::currentMSecsSinceEpoch() + 1500}});
    QCOMPARE(room.bar->form().durationValue->text(), QString("00:00:00"));
    room.bar->slotDurationTimerTimeOut();
    QCOMPARE(room.bar->form().durationValue->text(), QString("00:00:00"));
    room.bar->slotDurationTimerTimeOut();
    room.bar->slotDurationTimerTimeOut();
    // Only the first seven characters are compared, so any count from 0 to 9 seconds passes after
    // the three ticks.
    QCOMPARE(room.bar->form().durationValue->text().left(7), QString("00:00:0"));
}

void TestKyRoomTitleBar::permanentRoomShowsClassroom()
{
    Room room;
    // Without this the isVisible() check below would pass for any bar, since nothing in a hidden
    // window is visible.
    room.window.show();
    // Both names are given on purpose: for a permanent room the classroom's name takes the
    // lecturer's place and "Ms Li" is not shown there.
    room.bar->setRoomData({{"isForever", true}, {"classroomName", "Room 301"}, {"teachername", "Ms Li"}});
    QVERIFY(!room.bar->form().durationBox->isVisible());
    QCOMPARE(room.bar->form().lecturerCaption->text(), QString("classroom:"));
    QCOMPARE(room.bar->form().lecturerValue->text(), QString("Room 301"));
}

// The rows sit on the edges of the levels: 5 is still level 1 and 6 is level 2, 20 is still level
// 3 and 21 is level 4.
void TestKyRoomTitleBar::lossLevels_data()
{
    QTest::addColumn<QVariantMap>("status");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QString>("latency");
    QTest::newRow("5") << QVariantMap{{"lost", 5}, {"rtt", 30}} << 1 << "5%"
                       << "30ms";
    QTest::newRow("6") << QVariantMap{{"lost", 6}, {"rtt", 30}} << 2 << "6%"
                       << "30ms";
    QTest::newRow("20") << QVariantMap{{"lost", 20}, {"rtt", 30}} << 3 << "20%"
                        << "30ms";
    QTest::newRow("21") << QVariantMap{{"lost", 21}, {"rtt", 30}} << 4 << "21%"
                        << "30ms";
    // Figures out of range are pulled back to the nearest end: 150 becomes 100% and -5 becomes
    // 0ms.
    QTest::newRow("150, negative rtt") << QVariantMap{{"lost", 150}, {"rtt", -5}} << 4 << "100%"
                                       << "0ms";
    QTest::newRow("no keys") << QVariantMap{} << 1 << "0%"
                             << "0ms";
}

void TestKyRoomTitleBar::lossLevels()
{
    QFETCH(QVariantMap, status);
    QFETCH(int, level);
    Room room;
    // A heavy loss comes first so that no row can pass on the bar's initial state. For "no keys"
    // it also shows that missing figures count as zero and do not keep the old 50.
    room.bar->slotNetworkStatus({{"lost", 50}});
    room.bar->slotNetworkStatus(status);
    QCOMPARE(room.bar->form().networkButton->iconPath(),
        QString(":/images/Resources/KyRoom/images/TitleBar/network_%1.svg").arg(level));
    // The path is built from the level number, so a level without its picture in the resources
    // would otherwise go unnoticed.
    QVERIFY(QFile::exists(room.bar->form().networkButton->iconPath()));
    QTEST(room.bar->networkPopup()->lossText(), "loss");
    QTEST(room.bar->networkPopup()->latencyText(), "latency");
}

void TestKyRoomTitleBar::meetingCaptions()
{
    CTokenManager::getInstance()->setDeviceVersion(2);
    Room room;
    QCOMPARE(room.bar->form().roomIdCaption->text(), QString("Meeting No.:"));
    QCOMPARE(room.bar->form().roomNameCaption->text(), QString("Meeting Name:"));
    // The number caption is chosen when the bar is built: this bar keeps its meeting wording after
    // the change, while the next one gets "room id:".
    CTokenManager::getInstance()->setDeviceVersion(1);
    QCOMPARE(room.bar->form().roomIdCaption->text(), QString("Meeting No.:"));
    Room classroom;
    QCOMPARE(classroom.bar->form().roomIdCaption->text(), QString("room id:"));
    CTokenManager::getInstance()->setDeviceVersion(2);
    QCOMPARE(classroom.bar->form().roomNameCaption->text(), QString("Meeting Name:"));
    // The token manager is a single shared object, so the version goes back to 1 for the cases
    // that follow.
    CTokenManager::getInstance()->setDeviceVersion(1);
}

void TestKyRoomTitleBar::backAreaWaitsForTheQuestion()
{
    Room room;
    room.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&room.window));
    QSignalSpy back(room.bar, &KyTitleBar::sigBackClick);
    KyBaseStyleWidget *area = room.bar->form().backArea;
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(10, area->height() / 2));
    QCOMPARE(back.count(), 1);
    QVERIFY(!area->isEnabled());
    // A disabled widget gets no mouse events, so the signal is emitted by hand. The bar itself
    // must also ignore a second request while the first question is open, until updateQuitButton()
    // ends the wait.
    Q_EMIT area->mouseClickSignal();
    QCOMPARE(back.count(), 1);
    room.bar->updateQuitButton();
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(10, area->height() / 2));
    QCOMPARE(back.count(), 2);
    QSignalSpy qr(room.bar, &KyTitleBar::sigQrCodeClicked);
    room.bar->form().qrCodeButton->click();
    QCOMPARE(qr.count(), 1);
}

void TestKyRoomTitleBar::windowButtons()
{
    // Before it knows the room window, close does nothing.
    KyZKMinCloseWidget loose;
    loose.form().closeButton->click();
    QVERIFY(!loose.exitDialog());
    // With no active window, minimise does nothing.
    loose.form().minButton->click();

    Room room;
    room.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&room.window));
    KyMaskMessageDialog *exit = room.bar->form().minClose->exitDialog();
    QVERIFY(exit);
    QCOMPARE(exit->parentWidget(), &room.window);
    room.bar->form().minClose->form().closeButton->click();
    QVERIFY(exit->isVisible());
    // The mask has to cover the whole room window.
    QCOMPARE(exit->size(), room.window.size());
    QCOMPARE(exit->dialog()->form().label->text(), QString("Exit central control?"));
    exit->dialog()->form().cancelButton->click();
    QVERIFY(!exit->isVisible());
    QVERIFY(room.window.isVisible());

    // OK ends the program's event loop.
    room.bar->form().minClose->form().closeButton->click();
    QEventLoop loop;
    // The zero timer fires only once the loop below is running, so OK has a loop to end. Should OK
    // do nothing, the 5 s timer ends it with 2 and the compare fails instead of hanging.
    QTimer::singleShot(0, exit, [exit] { exit->dialog()->form().okButton->click(); });
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(2); });
    QCOMPARE(loop.exec(), 0);
}

void TestKyRoomTitleBar::wordsKeepTheirEnds_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en_US", "zh_CN", "it_IT", "ja_JP", "ko_KR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestKyRoomTitleBar::wordsKeepTheirEnds()
{
    QFETCH(QString, language);
    // The language is set before the bar is built, so its captions are made in that language.
    QVERIFY(KyTest::useLanguage(language));
    Room room;
    room.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&room.window));
    const auto &ui = room.bar->form();
    // An empty result means that no text is cut off; otherwise the compare prints the texts at
    // fault.
    QCOMPARE(KyTest::clippedTexts(ui.networkButton), QString());
    // Each box holds what its layout needs: a smaller one laid its parts past its edges.
    for (QWidget *box : {static_cast<QWidget *>(ui.networkButton), static_cast<QWidget *>(ui.minClose)}) {
        QVERIFY2(box->layout()->minimumSize().width() <= box->width(), qPrintable(box->objectName()));
        QVERIFY2(box->layout()->minimumSize().height() <= box->height(), qPrintable(box->objectName()));
    }
}

void TestKyRoomTitleBar::screenshots()
{
    for (const QString language : {"en_US", "zh_CN"}) {
        QVERIFY(KyTest::useLanguage(language));
        Room room;
        room.window.show();
        room.bar->setRoomData({{"coursenumber", "850123456"},
            {"roomname", language == "zh_CN" ? "高一物理公开课" : "Physics open lesson"},
            {"teachername", language == "zh_CN" ? "李老师" : "Ms Li"},
            {"begintime", QDateTime::currentMSecsSinceEpoch() - 1234000}});
        room.bar->slotNetworkStatus({{"lost", 8}, {"rtt", 42}});
        QVERIFY(QTest::qWaitForWindowExposed(&room.window));
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        KyTest::screenshot(room.bar, "room-titlebar-" + language);
    }
}

// The test class has Q_OBJECT in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestKyRoomTitleBar)
#include "tst_kyroomtitlebar.moc"
