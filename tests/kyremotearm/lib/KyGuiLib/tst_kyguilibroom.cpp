#include "KyApp/KyApp.h"
#include "KyGuiLib.h"
#include "KyGuiLibPrivate.h"
#include "KyJourney.h"
#include "KyMessageDialog.h"
#include "KyRoomMainWidget.h"
#include "KyTestSupport.h"
#include "Video/KyVideoWidget.h"
#include "kybridgesocket.h"
#include "theme/KyTheme.h"

#include <QtTest>

// The facade against the simulated appliance's room: a surface that joins in mid-lesson takes
// the room's state, and a lesson that the appliance ends is left with one request. The room
// takes its texts when it is built, so a run has one language (KY_TEST_LANGUAGE, English by
// default), and its shots carry it in their names.
class TestKyGuiLibRoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void midLessonJoinRestoresTheRoom();
    void appliancesEndOfLessonLeavesOnce();
    void speechRecognitionLiesOverTheVideoArea();

private:
    KyGuiLibPrivate *d() const { return m_lib->d(); }
    QJsonObject roomState() { return m_appliance->control().state(QStringLiteral("room")); }
    bool setRoom(const QJsonObject &values) { return m_appliance->control().setState(QStringLiteral("room"), values); }
    int received(int type)
    {
        int count = 0;
        for (const QJsonValue &entry : roomState().value("received").toArray())
            count += entry.toObject().value("type").toInt() == type ? 1 : 0;
        return count;
    }
    static QJsonObject user(const QString &id, const QString &name, int role)
    {
        return {{"userId", id}, {"name", name}, {"role", role}, {"stage", true}, {"audio", true}, {"video", true},
            {"muteAudio", false}, {"muteVideo", false}};
    }
    static QJsonObject room(bool lecturer)
    {
        const QJsonObject self = user("self-1", "Classroom A", lecturer ? 1 : 2);
        return {{"courseid", "S1001"}, {"roomname", "Physics"}, {"lecturer", lecturer}, {"coursestatus", 1},
            {"isForever", true}, {"isOps", false},
            {"user", QString::fromUtf8(QJsonDocument(self).toJson(QJsonDocument::Compact))}};
    }
    KyVideoWidget *video() const { return KyRoomMainWidget::getInstance()->findChild<KyVideoWidget *>(); }

    QString shotName(const QString &name) const { return name + QLatin1Char('_') + m_language; }

    std::unique_ptr<KyJourney::Appliance> m_appliance;
    std::unique_ptr<KyGuiLib> m_lib;
    QWidget m_host;
    QString m_language;
};

void TestKyGuiLibRoom::initTestCase()
{
    qApp->setProperty("appScale", 1);
    // As the program starts: its catalogues and font before any window is built.
    m_language = qEnvironmentVariable("KY_TEST_LANGUAGE", QStringLiteral("en_US"));
    QVERIFY(KyTest::useLanguage(m_language));
    QFont font(KyApp::fontFamily());
    font.setPixelSize(18);
    QApplication::setFont(font);
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.33");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    qApp->setProperty("device_mqtt_host", m_appliance->address());
    qApp->setProperty("device_mqtt_port", 1883);
    m_lib = std::make_unique<KyGuiLib>();
    // The program lays the room over the player's container, whose panel colour shows through
    // a tile until its picture arrives.
    KyTest::asPlayerContainer(&m_host, 1920, 1080);
    m_lib->initRemote(&m_host);
    QWidget *window = m_lib->getMainVideoWidget();
    window->setParent(&m_host);
    window->setGeometry(m_host.rect());
    window->show();
    m_host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
    // Until the bridge is subscribed: a leave comes back answered.
    QSignalSpy left(KyBridgeSocket::getInstance(), &KyBridgeSocket::leaveRoomRS);
    QVERIFY(KyTest::waitFor(
        [&] {
            KyBridgeSocket::getInstance()->sendLeaveRoomRQ();
            return left.wait(300);
        },
        15000));
}

void TestKyGuiLibRoom::cleanupTestCase()
{
    // The room window is the process's own; it outlives the host borrowed here.
    m_lib->getMainVideoWidget()->setParent(nullptr);
}

void TestKyGuiLibRoom::init()
{
    QSignalSpy left(m_lib.get(), &KyGuiLib::leaveRemoteRoom);
    KyBridgeSocket::getInstance()->sendLeaveRoomRQ();
    QVERIFY(left.wait(3000));
    QVERIFY(setRoom({{"received", QJsonArray{}}}));
}

void TestKyGuiLibRoom::midLessonJoinRestoresTheRoom()
{
    // The lesson as another surface of this classroom left it: three classrooms, the
    // two-window layout chosen.
    const QJsonArray users{
        user("self-1", "Classroom A", 1), user("guest-2", "Classroom 2", 2), user("guest-3", "Classroom 3", 2)};
    QJsonArray videos;
    for (const QJsonValue &u : users)
        videos.append(QJsonObject{{"userId", u.toObject().value("userId")}, {"name", u.toObject().value("name")},
            {"video", true}, {"muteVideo", false}, {"role", u.toObject().value("role")}});
    const QVariantMap layout = KyRoomMainWidget::roomCommand("S1001", "layout", "select", {{"type", 2}});
    QVERIFY(setRoom({{"roomId", "S1001"}, {"room", room(true)}, {"selfId", "self-1"}, {"users", users},
        {"videos", videos}, {"commands", QJsonObject{{"layout", QJsonObject::fromVariantMap(layout)}}}}));

    QSignalSpy joined(m_lib.get(), qOverload<bool, QString, QVariantMap>(&KyGuiLib::joinRemoteRoomResult));
    m_lib->syncRemoteRoom();
    QVERIFY(joined.wait(5000));
    QVERIFY(joined.at(0).at(0).toBool());
    QCOMPARE(d()->currentRoomId, QStringLiteral("S1001"));
    QVERIFY(d()->inRoom);
    QCOMPARE(KyRoomMainWidget::getInstance()->roomId(), QStringLiteral("S1001"));
    QVERIFY(video());
    QTRY_COMPARE_WITH_TIMEOUT(video()->videoCount(), 3, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(video()->layoutOrder(), 2, 5000);
    KyTest::screenshot(&m_host, shotName("remote_room_after_sync"));
    // What the program shows: every text whole, and a tile without its picture yet in the
    // panel colour beneath it.
    QCOMPARE(KyTest::clippedTexts(&m_host), QString());
    const QWidget *area = KyRoomMainWidget::getInstance()->findChild<QWidget *>("videoArea");
    QVERIFY(area);
    const QPoint inside = area->mapTo(&m_host, area->rect().center() / 2);
    QCOMPARE(m_host.grab().toImage().pixelColor(inside).name(), Theme::color(Theme::Color::Panel).name());
    // Taking the state asked nothing of the room: no command went back.
    QCOMPARE(received(311), 0);
}

void TestKyGuiLibRoom::appliancesEndOfLessonLeavesOnce()
{
    QSignalSpy joined(m_lib.get(), qOverload<bool, QString, QVariantMap>(&KyGuiLib::joinRemoteRoomResult));
    KyBridgeSocket::getInstance()->sendJoinRoomRQ("S1001", room(true).toVariantMap());
    QVERIFY(joined.wait(5000));
    QSignalSpy left(m_lib.get(), &KyGuiLib::leaveRemoteRoom);
    QVERIFY(setRoom({{"push", QJsonObject{{"type", 7}, {"data", QJsonObject{{"code", -3}}}}}}));
    QTRY_VERIFY_WITH_TIMEOUT(d()->quitDialog && d()->quitDialog->isVisible(), 5000);
    KyTest::screenshot(&m_host, shotName("remote_room_lesson_over"));
    // The question as the catalogue words it, not its key.
    const QHash<QString, QStringList> words{
        {"en_US", {"Ended", "Quit(30s)"}}, {"zh_CN", {QStringLiteral("已结束"), QStringLiteral("退出(30s)")}}};
    const QStringList expected = words.value(m_language,
        {QCoreApplication::translate("KyGuiLibPrivate", "over"),
            QCoreApplication::translate("KyGuiLibPrivate", "Quit(%1s)").arg(KyGuiLibPrivate::QuitSeconds)});
    QCOMPARE(d()->quitDialog->form().label->text(), expected.at(0));
    QCOMPARE(d()->quitDialog->form().cancelButton->text(), expected.at(1));
    // The countdown's thirty seconds, tick by tick.
    for (int i = 0; i < KyGuiLibPrivate::QuitSeconds; ++i)
        d()->slotQuitCourseTimeout();
    QTRY_COMPARE_WITH_TIMEOUT(left.size(), 1, 5000);
    QCOMPARE(received(6), 1);
    QVERIFY(!d()->inRoom);
    QVERIFY(roomState().value("roomId").toString().isEmpty());
}

void TestKyGuiLibRoom::speechRecognitionLiesOverTheVideoArea()
{
    QWidget asr(&m_host);
    m_lib->setASRWidget(&asr);
    QVERIFY(asr.isHidden());
    QSignalSpy joined(m_lib.get(), qOverload<bool, QString, QVariantMap>(&KyGuiLib::joinRemoteRoomResult));
    KyBridgeSocket::getInstance()->sendJoinRoomRQ("S1001", room(true).toVariantMap());
    QVERIFY(joined.wait(5000));
    QSignalSpy asrChanges(m_lib.get(), &KyGuiLib::asrEnableChanged);
    Q_EMIT KyRoomMainWidget::getInstance()->asrEnableChanged(true);
    QVERIFY(asr.isVisible());
    // The room reports its video area, the tiles' area inside its frame, at twice the host's
    // scale.
    QWidget *area = KyRoomMainWidget::getInstance()->findChild<QWidget *>("WidgetAvailableArea");
    QVERIFY(area);
    const QRect inHost(area->mapTo(&m_host, QPoint(0, 0)), area->size());
    QCOMPARE(asr.geometry(), inHost);
    // Leaving turns it off and tells the host.
    QSignalSpy left(m_lib.get(), &KyGuiLib::leaveRemoteRoom);
    KyBridgeSocket::getInstance()->sendLeaveRoomRQ();
    QVERIFY(left.wait(3000));
    QVERIFY(asr.isHidden());
    QCOMPARE(asrChanges.size(), 2);
    QCOMPARE(asrChanges.at(1).at(0).toBool(), false);
    m_lib->setASRWidget(nullptr);
}

QTEST_MAIN(TestKyGuiLibRoom)
#include "tst_kyguilibroom.moc"
