/*
 * Runs the course-end watcher against a simulated appliance that records the requests reaching its
 * relay. The bridge connection and the room window are made once and shared, so init clears the
 * recorded requests and left-over toasts before each test. Each test joins a lesson that ends
 * within seconds, waits for the question, answers it with a click, and then compares the watcher's
 * state with what the relay saw.
 */
#include "BusinessLogic/KyCourseEndDialog.h"
#include "BusinessLogic/KyExtendCourseObject.h"
#include "CFloatTipsWidget.h"
#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyJourney.h"
#include "KyRemoteButtons.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"
#include "theme/KyTheme.h"

#include <QtTest>

// A lecturer's lesson reaching its end against the simulated appliance, whose relay takes
// the extension to the course platform: the question comes at the end, the chosen minutes
// go out on the wire, and a refusal is told while the question still comes back.
class TestKyCourseEndLesson : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void endsInFiveSecondsThenExtendsByThirty_data();
    void endsInFiveSecondsThenExtendsByThirty();
    void endQuitsWithoutExtending();

private:
    QJsonObject remoteState() { return m_appliance->control().get("/state/remote").value("state").toObject(); }
    bool setRemote(const QJsonObject &values)
    {
        return m_appliance->control().post("/state/remote", values).value("ok").toBool();
    }
    // Picks the extension requests out of everything the relay recorded, by the end of their URL.
    // Each call fetches the state again, so it can be polled.
    QList<QJsonObject> extendRequests()
    {
        QList<QJsonObject> list;
        for (const QJsonValue &request : remoteState().value("requests").toArray())
            if (request.toObject().value("url").toString().endsWith("/app/sgkt/deliver/class/client/extend/course"))
                list << request.toObject();
        return list;
    }
    // Places the begin 45 minutes before the wanted end. With 5000 ms the lesson began 44 minutes
    // 55 seconds ago. The begin is in milliseconds, the duration in minutes.
    static QVariantMap lessonEndingIn(int ms)
    {
        const qint64 end = QDateTime::currentMSecsSinceEpoch() + ms;
        return {{"begintime", end - 45 * 60000}, {"duration", 45}, {"lecturer", true}};
    }

    std::unique_ptr<KyJourney::Appliance> m_appliance;
    std::unique_ptr<QWidget> m_room;
};

void TestKyCourseEndLesson::initTestCase()
{
    KyTest::useLanguage("en_US");
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.44");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    auto *app = QCoreApplication::instance();
    // The broker's address and port are in place before the client is started below.
    app->setProperty("device_mqtt_host", m_appliance->address());
    app->setProperty("device_mqtt_port", 1883);
    app->setProperty("api_host", "https://platform.example.com");
    app->setProperty("api_token_device", "device-token");
    app->setProperty("api_tenantid", "tenant-1");
    KyBridgeSocket::getInstance()->startClient("kyclient");
    KyClassRecordHttpSession *session = KyClassRecordHttpSession::getInstance();
    QSignalSpy flush(session, &KyClassRecordHttpSession::signalSetFlushCourse);
    // The connection comes up in its own time, so a harmless request is repeated, each try waiting
    // 300 ms, until one is answered or 15 seconds have passed. Later tests can then count on a
    // working connection.
    QVERIFY(KyTest::waitFor(
        [&] {
            session->setFlushCourse(R"({"courseSectionId":"S0","courseSourceType":4})", {});
            return flush.wait(300);
        },
        15000));
    m_room = std::make_unique<QWidget>();
    // In the room window's backdrop, as the toast shows over it.
    m_room->setObjectName(QStringLiteral("room"));
    m_room->setStyleSheet(Theme::sheet(u"#room{background:@Backdrop;}"));
    m_room->resize(1280, 720);
    m_room->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_room.get()));
}

void TestKyCourseEndLesson::init()
{
    // Emptying the recorded requests lets each test count from zero, including those sent while
    // connecting.
    QVERIFY(setRemote({{"answer", "normal"}, {"answerCount", -1}, {"requests", QJsonArray{}}}));
    // The toasts are children of the shared room window and would otherwise be counted again in
    // the next row.
    qDeleteAll(m_room->findChildren<CFloatTipsWidget *>());
}

void TestKyCourseEndLesson::endsInFiveSecondsThenExtendsByThirty_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("toast");
    QTest::newRow("extended") << "normal" << false;
    QTest::newRow("refused") << "500" << true;
}

void TestKyCourseEndLesson::endsInFiveSecondsThenExtendsByThirty()
{
    QFETCH(QString, answer);
    QFETCH(bool, toast);
    KyExtendCourseObject watcher;
    watcher.setParentWidget(m_room.get());
    QSignalSpy quit(&watcher, &KyExtendCourseObject::sigQuitRoom);
    QElapsedTimer clock;
    clock.start();
    watcher.joinRoom("S1001", lessonEndingIn(5000));
    // The five seconds to the end, the watcher's one-second check and some reserve for a loaded
    // machine.
    QVERIFY(KyTest::waitFor([&] { return watcher.endDialog() && watcher.endDialog()->isVisible(); }, 9000));
    // The end is set by the wall clock but measured with QElapsedTimer, so 100 ms are allowed for
    // the difference.
    QVERIFY2(clock.elapsed() >= 4900, qPrintable(QString::number(clock.elapsed())));

    // The answer is set only now, just before the click, so that it meets the extension request.
    QVERIFY(setRemote({{"answer", answer}, {"answerCount", 1}}));
    // Turns null when the dialog is deleted, which is checked further down without touching a
    // dangling pointer.
    QPointer<KyCourseEndDialog> dialog = watcher.endDialog();
    QSignalSpy answered(KyClassRecordHttpSession::getInstance(), &KyClassRecordHttpSession::signalSetExtendCourse);
    QTest::mouseClick(dialog->form().radio30->imageButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->form().continueButton, Qt::LeftButton);
    QTRY_COMPARE(extendRequests().size(), 1);
    const QJsonObject request = extendRequests().at(0);
    QCOMPARE(request.value("method").toInt(), 1);
    QCOMPARE(request.value("extend").toInt(), 0);
    const QJsonObject body = request.value("body").toObject();
    QCOMPARE(body.value("lengthTime").toInt(), 30);
    QCOMPARE(body.value("courseSectionId").toString(), QString("S1001"));
    QCOMPARE(body.value("courseSourceType").toInt(), 4);
    QTRY_COMPARE(answered.size(), 1);
    // The signal's first argument tells success, so it is the opposite of the toast column.
    QCOMPARE(answered.at(0).at(0).toBool(), !toast);
    // Checked without a wait: the toast has to be there by the time the answer has been signalled.
    QCOMPARE(m_room->findChildren<CFloatTipsWidget *>().size(), toast ? 1 : 0);
    if (toast) {
        QCOMPARE(m_room->findChildren<CFloatTipsWidget *>().at(0)->text(), QString("Failed to extend the lesson"));
        KyTest::screenshot(m_room.get(), "room_extension_refused_en_US");
    }
    // Either way the question returns after the 30 minutes, and the lesson goes on.
    QVERIFY(dialog.isNull());
    QVERIFY(watcher.isExtended());
    QCOMPARE(watcher.extendIntervalMs(), 30 * 60000);
    QCOMPARE(quit.size(), 0);
    // Ends the extension's 30-minute wait before the watcher and the spy leave scope.
    watcher.stop();
}

void TestKyCourseEndLesson::endQuitsWithoutExtending()
{
    KyExtendCourseObject watcher;
    watcher.setParentWidget(m_room.get());
    QSignalSpy quit(&watcher, &KyExtendCourseObject::sigQuitRoom);
    QSignalSpy tip(&watcher, &KyExtendCourseObject::sigShowEndTip);
    watcher.joinRoom("S1001", lessonEndingIn(1000));
    QVERIFY(KyTest::waitFor([&] { return watcher.endDialog() && watcher.endDialog()->isVisible(); }, 5000));
    QCOMPARE(tip.size(), 1);
    QTest::mouseClick(watcher.endDialog()->form().endButton, Qt::LeftButton);
    QTRY_COMPARE(quit.size(), 1);
    // The relay saw nothing of this lesson: a later request is the first it records.
    KyClassRecordHttpSession::getInstance()->setFlushCourse(R"({"courseSectionId":"S1001"})", {});
    // A missing request can't be waited for, so a later one serves as a marker. An extension sent
    // by the End click would have gone out before it and made the count 2.
    QTRY_COMPARE(remoteState().value("requests").toArray().size(), 1);
    QCOMPARE(extendRequests().size(), 0);
    // Looked at again after the round trip, which gave a second quit signal time to arrive.
    QCOMPARE(quit.size(), 1);
    watcher.stop();
}

QTEST_MAIN(TestKyCourseEndLesson)
#include "tst_kycourseendlesson.moc"
