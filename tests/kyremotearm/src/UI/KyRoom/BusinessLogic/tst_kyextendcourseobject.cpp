/*
 * Tests KyExtendCourseObject and its KyCourseEndDialog in one process, without an appliance.
 * Outgoing extension requests are recognised by the lines the bridge logs, which a message handler
 * collects, and answers are fed back by emitting the bridge's httpRS signal. Most watcher tests
 * begin with openQuestion, which joins a lesson that is just over, and then accept, continue or
 * stop. The last tests work on the dialog alone.
 */
#include "BusinessLogic/KyCourseEndDialog.h"
#include "BusinessLogic/KyExtendCourseObject.h"
#include "CFloatTipsWidget.h"
#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyRemoteButtons.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"

#include <QApplication>
#include <QButtonGroup>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
// Holds the log of the current test only, since init empties it. Both variables are shared by the
// handler and the helper below it.
QStringList capturedLog;
QtMessageHandler previousHandler = nullptr;
// Keeps each message and passes it on to the handler that was there before, so the test's normal
// output isn't lost.
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLog.append(message);
    previousHandler(type, context, message);
}
// The extend requests that went to the bridge, by their logged bodies.
QStringList extendRequests()
{
    // Depends on the wording of the bridge's log: a line counts only if it holds both the
    // function's name and the path. If that log line changes, the counts here become zero.
    QStringList requests;
    for (const QString &line : capturedLog)
        if (line.contains("sendHttpData") && line.contains("extend/course"))
            requests << line;
    return requests;
}
QString extendUrl()
{
    // Taken from the session, so that an answer emitted in a test carries the same URL as the
    // request.
    return KyClassRecordHttpSession::getInstance()->courseUrl(KyClassRecordHttpSession::ExtendCoursePath);
}
} // namespace

// The course-end watcher and its question. The lesson's end is placed just before or after
// now, so the watcher's real one-second check decides.
class TestKyExtendCourseObject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(captureLog);
        KyTest::useLanguage("en_US");
    }
    void init() { capturedLog.clear(); }

    void endTimeFromBeginAndDuration_data();
    void endTimeFromBeginAndDuration();
    void asksAtTheEndNotBefore();
    void questionStandsAtTheRoomsCentre_data();
    void questionStandsAtTheRoomsCentre();
    void continueExtendsByTheChosenMinutes();
    void endQuitsOnceWithoutExtending();
    void refusedExtensionIsToldAndKeepsTheTimer_data();
    void refusedExtensionIsToldAndKeepsTheTimer();
    void stopRemovesTheQuestionSilently();
    void answerAfterStopIsDropped_data();
    void answerAfterStopIsDropped();
    void questionCountsDownAndEndsByItself();
    void remindTextFollowsTheChoice();
    void screenshots();

private:
    // A watcher whose lesson ended a moment ago, with its question open.
    void openQuestion(KyExtendCourseObject &watcher)
    {
        // 45 minutes and 500 ms ago, so the lesson ended half a second ago and the watcher's next
        // check opens the question.
        const qint64 beginMs = QDateTime::currentMSecsSinceEpoch() - 45 * 60000 - 500;
        watcher.joinRoom("S1", {{"begintime", beginMs}, {"duration", 45}});
        QTRY_VERIFY(watcher.endDialog() && watcher.endDialog()->isVisible());
    }
};

void TestKyExtendCourseObject::endTimeFromBeginAndDuration_data()
{
    QTest::addColumn<QVariantMap>("info");
    QTest::addColumn<QDateTime>("end");
    // Built in local time. The begin is passed on as milliseconds since the epoch, and the
    // comparison is between moments, so the row holds in other time zones too.
    const QDateTime ten(QDate(2026, 12, 29), QTime(10, 0));
    QTest::newRow("10:00 for 45 minutes") << QVariantMap{{"begintime", ten.toMSecsSinceEpoch()}, {"duration", 45}}
                                          << QDateTime(QDate(2026, 12, 29), QTime(10, 45));
    QTest::newRow("begin as text") << QVariantMap{{"begintime", QString::number(ten.toMSecsSinceEpoch())},
        {"duration", "45"}} << QDateTime(QDate(2026, 12, 29), QTime(10, 45));
    // A missing begin counts as 0, so the end is 45 minutes after the epoch, or 2700000 ms.
    QTest::newRow("no begin") << QVariantMap{{"duration", 45}} << QDateTime::fromMSecsSinceEpoch(45 * 60000);
}

void TestKyExtendCourseObject::endTimeFromBeginAndDuration()
{
    QFETCH(QVariantMap, info);
    KyExtendCourseObject watcher;
    watcher.joinRoom("S1", info);
    QTEST(watcher.endTime(), "end");
    // Holds straight after joining, even for an end long past, because the question is left to the
    // next check.
    QVERIFY(watcher.isWatching());
    watcher.stop();
}

void TestKyExtendCourseObject::asksAtTheEndNotBefore()
{
    KyExtendCourseObject watcher;
    QSignalSpy tips(&watcher, &KyExtendCourseObject::sigShowEndTip);
    // 2.2 seconds lie between two one-second checks: those at about 1 and 2 seconds must stay
    // silent, and the one at about 3 seconds asks.
    const QDateTime end = QDateTime::currentDateTime().addMSecs(2200);
    watcher.joinRoom("S1", {{"begintime", end.addSecs(-45 * 60).toMSecsSinceEpoch()}, {"duration", 45}});
    QVERIFY(KyTest::waitFor([&] { return watcher.endDialog() != nullptr; }, 5000));
    // Never before the end; how soon after depends on a one-second check and the machine's load.
    QVERIFY(QDateTime::currentDateTime() >= end);
    QCOMPARE(tips.size(), 1);
    // The watching ends with the question, so further checks can't open a second one.
    QVERIFY(!watcher.isWatching());
    QVERIFY(watcher.endDialog()->isModal());
    watcher.stop();
}

void TestKyExtendCourseObject::questionStandsAtTheRoomsCentre_data()
{
    QTest::addColumn<QRect>("room");
    QTest::newRow("the whole screen") << QRect(0, 0, 1920, 1080);
    // The offset catches a question centred on the screen instead of the window, and the odd size
    // puts the centre on a half pixel.
    QTest::newRow("a window off the corner") << QRect(130, 70, 1281, 721);
}

void TestKyExtendCourseObject::questionStandsAtTheRoomsCentre()
{
    QFETCH(QRect, room);
    QWidget window;
    // Without a frame, the geometry set here is the same as the area the question is measured
    // against.
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(room);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KyExtendCourseObject watcher;
    watcher.setParentWidget(&window);
    openQuestion(watcher);
    // Where the question shows, against the room window's place on the screen.
    const QRect shown(watcher.endDialog()->mapToGlobal(QPoint(0, 0)), watcher.endDialog()->size());
    const QRect over(window.mapToGlobal(QPoint(0, 0)), window.size());
    // Twice the centre of each rectangle, which keeps the sums in whole numbers. The window at
    // 130,70 with 1281 by 721 gives 1541,861. A question 600 wide can at best stand at 470, giving
    // 1540, so a difference of 1 is accepted.
    const QPoint off = (shown.topLeft() * 2 + QPoint(shown.width(), shown.height()))
        - (over.topLeft() * 2 + QPoint(over.width(), over.height()));
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
        qPrintable(QString("%1,%2 off the centre (in half pixels)").arg(off.x()).arg(off.y())));
    watcher.stop();
}

void TestKyExtendCourseObject::continueExtendsByTheChosenMinutes()
{
    KyExtendCourseObject watcher;
    QSignalSpy quit(&watcher, &KyExtendCourseObject::sigQuitRoom);
    openQuestion(watcher);
    QPointer<KyCourseEndDialog> dialog = watcher.endDialog();
    QTest::mouseClick(dialog->form().radio30->imageButton(), Qt::LeftButton);
    QCOMPARE(dialog->minutes(), 30);
    QTest::mouseClick(dialog->form().continueButton, Qt::LeftButton);
    // The dialog is deleted through the event loop, hence the retry. By then the result has been
    // handled, and the checks below need no wait of their own.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(watcher.isExtended());
    QCOMPARE(watcher.extendIntervalMs(), 1800000);
    // The one-second check stays off after an extension: only the longer interval runs now.
    QVERIFY(!watcher.isWatching());
    QCOMPARE(quit.size(), 0);
    QCOMPARE(extendRequests().size(), 1);
    // Matches the body as text, so the order of the keys counts too. S1 comes from openQuestion
    // and 30 from the chosen button.
    QVERIFY2(extendRequests().at(0).contains(R"("courseSectionId":"S1","courseSourceType":4,"lengthTime":30)"),
        qPrintable(extendRequests().at(0)));
    watcher.stop();
}

void TestKyExtendCourseObject::endQuitsOnceWithoutExtending()
{
    KyExtendCourseObject watcher;
    QSignalSpy quit(&watcher, &KyExtendCourseObject::sigQuitRoom);
    openQuestion(watcher);
    QTest::mouseClick(watcher.endDialog()->form().endButton, Qt::LeftButton);
    QTRY_COMPARE(quit.size(), 1);
    QTest::qWait(50); // a queued second result would show here
    QCOMPARE(quit.size(), 1);
    QVERIFY(!watcher.isExtended());
    QCOMPARE(extendRequests().size(), 0);
    watcher.stop();
    QTRY_VERIFY(!watcher.endDialog());
}

// A code of 1 is success. A code of 0 and an answer that isn't JSON at all both have to end in the
// same toast.
void TestKyExtendCourseObject::refusedExtensionIsToldAndKeepsTheTimer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("toast");
    QTest::newRow("extended") << QByteArray(R"({"code":1,"data":{}})") << false;
    QTest::newRow("refused") << QByteArray(R"({"code":0,"msg":"too late","data":{}})") << true;
    QTest::newRow("no json") << QByteArray("bad gateway") << true;
}

void TestKyExtendCourseObject::refusedExtensionIsToldAndKeepsTheTimer()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, toast);
    QWidget room;
    room.resize(800, 600);
    room.show();
    KyExtendCourseObject watcher;
    watcher.setParentWidget(&room);
    openQuestion(watcher);
    QTest::mouseClick(watcher.endDialog()->form().continueButton, Qt::LeftButton);
    QTRY_VERIFY(watcher.isExtended());
    // Stands in for the bridge receiving the platform's answer. The signal is handled within this
    // call, so the toasts can be counted on the next line.
    Q_EMIT KyBridgeSocket::getInstance()->httpRS(extendUrl(), answer, 0);
    const auto tips = room.findChildren<CFloatTipsWidget *>();
    QCOMPARE(tips.size(), toast ? 1 : 0);
    if (toast)
        QCOMPARE(tips.at(0)->text(), QString("Failed to extend the lesson"));
    QVERIFY(watcher.isExtended());
    // No button was chosen, so the dialog's default of 15 minutes applies, whether or not the
    // platform agreed.
    QCOMPARE(watcher.extendIntervalMs(), 15 * 60000);
    // The answer was taken once: a late repeat finds no receiver.
    Q_EMIT KyBridgeSocket::getInstance()->httpRS(extendUrl(), answer, 0);
    QCOMPARE(room.findChildren<CFloatTipsWidget *>().size(), toast ? 1 : 0);
    watcher.stop();
}

void TestKyExtendCourseObject::stopRemovesTheQuestionSilently()
{
    KyExtendCourseObject watcher;
    QSignalSpy quit(&watcher, &KyExtendCourseObject::sigQuitRoom);
    openQuestion(watcher);
    QPointer<KyCourseEndDialog> dialog = watcher.endDialog();
    watcher.stop();
    // The watcher lets go of the dialog at once, while the dialog itself is deleted a little
    // later, which is why only the next line retries.
    QVERIFY(!watcher.endDialog());
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(!watcher.isWatching() && !watcher.isExtended());
    // Gives a queued result time to arrive, so that the zero counts below mean something.
    QTest::qWait(50);
    QCOMPARE(quit.size(), 0);
    QCOMPARE(extendRequests().size(), 0);
}

void TestKyExtendCourseObject::answerAfterStopIsDropped_data()
{
    QTest::addColumn<bool>("end");
    QTest::newRow("end") << true;
    QTest::newRow("continue") << false;
}

// Accepting the dialog stands for End and rejecting it for Continue. Its result reaches the
// watcher through the event loop, so stop, called before the loop runs again, must make the
// watcher ignore it.
void TestKyExtendCourseObject::answerAfterStopIsDropped()
{
    QFETCH(bool, end);
    KyExtendCourseObject watcher;
    QSignalSpy quit(&watcher, &KyExtendCourseObject::sigQuitRoom);
    openQuestion(watcher);
    // The answer is on its way when the room is left (or another appliance joined).
    if (end)
        watcher.endDialog()->accept();
    else
        watcher.endDialog()->reject();
    watcher.stop();
    QTest::qWait(50);
    QCOMPARE(quit.size(), 0);
    QVERIFY(!watcher.isExtended());
    QCOMPARE(extendRequests().size(), 0);
}

void TestKyExtendCourseObject::questionCountsDownAndEndsByItself()
{
    KyCourseEndDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    QCOMPARE(dialog.form().endButton->text(), QString("End (900 s)"));
    // Calls the tick slot directly instead of waiting 15 minutes. No events are processed in the
    // loop, so the dialog's own timer can't add a tick.
    for (int tick = 0; tick < 900; ++tick)
        QMetaObject::invokeMethod(&dialog, "slotEndTimeout");
    QCOMPARE(dialog.form().endButton->text(), QString("End (0 s)"));
    // 900 ticks bring the text from 900 to 0 but leave the question open: the tick after that ends
    // it.
    QCOMPARE(finished.size(), 0);
    QMetaObject::invokeMethod(&dialog, "slotEndTimeout");
    QCOMPARE(finished.size(), 1);
    // The same result as a click on End, so an unanswered question ends the lesson.
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
}

void TestKyExtendCourseObject::remindTextFollowsTheChoice()
{
    KyCourseEndDialog dialog;
    QCOMPARE(dialog.minutes(), 15);
    QCOMPARE(dialog.form().remindLabel->text(), QString("Remind me again in 15 minutes"));
    // Set on the inner button, without a click, so the text has to follow the change of state
    // itself.
    dialog.form().radio60->imageButton()->setChecked(true);
    QCOMPARE(dialog.form().remindLabel->text(), QString("Remind me again in 60 minutes"));
    QCOMPARE(dialog.minutes(), 60);
    // Unchecking 60 by checking 30 leaves the text to the 30.
    dialog.form().radio30->imageButton()->setChecked(true);
    QCOMPARE(dialog.form().remindLabel->text(), QString("Remind me again in 30 minutes"));
}

void TestKyExtendCourseObject::screenshots()
{
    // The slots run in the order they are declared, and the changed language stays in force. This
    // one comes last, and its loop also finishes on en_US.
    for (const QString &language : {QString("zh_CN"), QString("en_US")}) {
        KyTest::useLanguage(language);
        // Made anew in each round, after the language is set, so its texts are created in that
        // language.
        KyCourseEndDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        KyTest::screenshot(&dialog, "room_course_end_dialog_" + language);
    }
}

QTEST_MAIN(TestKyExtendCourseObject)
#include "tst_kyextendcourseobject.moc"
