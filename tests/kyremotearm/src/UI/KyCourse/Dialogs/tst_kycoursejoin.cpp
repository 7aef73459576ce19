/*
 * Drives the course join dialog from its keypad through the answers it shows to the application
 * for a course. The cases either hand an answer straight to the dialog's slots, emit the session's
 * signalJoinSearch by hand, or sign in to a started CoursePlatform and check the requests it
 * recorded. The helpers at the top build the JSON answers, with start times counted from today so
 * that the expected button texts do not change with the calendar. The HTTP session, the token
 * manager and the sign-in are shared by the cases, so init signs out before each one and a case
 * that changes deviceVersion must put it back.
 */
#include "CTokenManager.h"
#include "Component/KyCourseButton.h"
#include "Component/KyCourseLineEdit.h"
#include "CoursePlatform.h"
#include "KyCourseCalendarListDelegate.h"
#include "KyCourseJoin.h"
#include "KyCoursePassword.h"
#include "KyMaskWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>

namespace {
// Builds the answer for a timed course, marked by deliverType 1. With "200300400", status 2 and
// offset -1 it gives deliverId "D200300400" and a start of yesterday at 08:00:00. The length is
// there twice: lengthString is the text for the label, courseLength the digits that become the
// number 45. With passwordFlag left at 0, pressing the button applies without asking for a
// password.
QJsonObject scheduled(const QString &number, int status, int dayOffset, bool lecturer, int passwordFlag = 0)
{
    return {{"deliverId", "D" + number}, {"courseSectionId", "S" + number}, {"courseNumber", number},
        {"courseName", "Course " + number}, {"lecturerName", "Ms Lin"},
        {"teachStime", QDate::currentDate().addDays(dayOffset).toString("yyyy-MM-dd") + " 08:00:00"},
        {"lengthString", "45 min"}, {"deliverType", 1}, {"courseStatus", status}, {"isLecturer", lecturer ? 1 : 0},
        {"passwordFlag", passwordFlag}, {"courseLength", "45"}};
}

// A permanent room has deliverType 0 and no start time, length or lecturer. Its classroom and
// school are what the dialog puts into the lecturer and time labels instead.
QJsonObject permanent(const QString &number)
{
    return {{"deliverId", "D" + number}, {"courseNumber", number}, {"courseName", "Room " + number},
        {"classroomName", "Room 7"}, {"schoolName", "North school"}, {"deliverType", 0}, {"courseStatus", 1}};
}
} // namespace

class TestKyCourseJoin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this before each test function and each data row, so a case that stops at a
    // failed check while signed in does not leave the next one signed in.
    void init() { CoursePlatform::signOut(); }
    void keypadSearchesAtSixAndNine_data();
    void keypadSearchesAtSixAndNine();
    void foundCourseAction_data();
    void foundCourseAction();
    void permanentAndMeetingPairs();
    void latestSearchIsShown();
    void notFoundAndBack();
    void historyOrderAndEmpty();
    void searchesAndAppliesOnThePlatform();
    void protectedCourseAsksItsPassword();
    void screenshots();

private:
    void type(KyCourseJoin &dialog, const QString &keys);
    // One test object serves all the cases, so a platform started by one of them is still there
    // for the next.
    CoursePlatform m_platform;
    // Set once the platform has started, so that a second case does not start it again.
    bool m_online = false;
};

// Digits, and 'd' for the delete key.
void TestKyCourseJoin::type(KyCourseJoin &dialog, const QString &keys)
{
    // The digit buttons sit at their own value, 0 to 9, and the delete key at 10: "7d" clicks
    // button 7, then button 10. Other characters must not be passed, since digitValue() gives -1
    // for them.
    for (QChar key : keys)
        QTest::mouseClick(dialog.form().keyButtons.at(key == 'd' ? 10 : key.digitValue()), Qt::LeftButton);
}

void TestKyCourseJoin::keypadSearchesAtSixAndNine_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("searches");
    // The count is how often the text arrives at six or nine digits, in either direction.
    // "123456789" does so twice. "1234567d" also does so twice, at the sixth digit and again when
    // the seventh is deleted.
    QTest::newRow("five digits") << "12345"
                                 << "12345" << 0;
    QTest::newRow("six") << "123456"
                         << "123456" << 1;
    QTest::newRow("seven and eight") << "12345678"
                                     << "12345678" << 1;
    QTest::newRow("nine") << "123456789"
                          << "123456789" << 2;
    // The refused digit changes nothing in the field, so it must not repeat the search for nine
    // digits either.
    QTest::newRow("a tenth is refused") << "1234567890"
                                        << "123456789" << 2;
    QTest::newRow("back from seven to six") << "1234567d"
                                            << "123456" << 2;
    QTest::newRow("delete on empty") << "dd"
                                     << "" << 0;
}

void TestKyCourseJoin::keypadSearchesAtSixAndNine()
{
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(int, searches);
    KyCourseJoin dialog;
    dialog.show();
    // isVisible() is true only when the window is shown as well, so the check of the icon button
    // below needs a shown dialog.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Signed out: each search that goes out fails at once in the session.
    QSignalSpy sent(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::errorOccured);
    const int before = sent.size();
    type(dialog, keys);
    QCOMPARE(dialog.form().leSearch->text(), field);
    QCOMPARE(sent.size() - before, searches);
    // The icon button is there only while the field holds text, and a click on it empties the
    // field.
    QCOMPARE(dialog.form().leSearch->iconButton()->isVisible(), !field.isEmpty());
    QTest::mouseClick(dialog.form().leSearch->iconButton(), Qt::LeftButton);
    QVERIFY(dialog.form().leSearch->text().isEmpty());
}

void TestKyCourseJoin::foundCourseAction_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<bool>("lecturer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected"); // what a press gives
    // Status and lecturer are as the platform sends them. The last column lists, in order, the
    // signals that a press sets off.
    QTest::newRow("not started, listener") << 0 << 1 << false << "Apply" << true << "apply";
    QTest::newRow("not started, lecturer") << 0 << 1 << true << "EnterRoom:" << true << "prepare close";
    QTest::newRow("running") << 1 << 0 << false << "Join" << true << "apply";
    // For a course that is over, the day decides: with offset 0 it can still be applied for, with
    // offset -1 the button is disabled and a press gives nothing.
    QTest::newRow("over today") << 2 << 0 << false << "Retry" << true << "apply";
    QTest::newRow("over yesterday") << 2 << -1 << false << "Overed" << false << "";
}

void TestKyCourseJoin::foundCourseAction()
{
    QFETCH(int, status);
    QFETCH(int, dayOffset);
    QFETCH(bool, lecturer);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(QString, expected);
    KyCourseJoin dialog;
    dialog.setSearchText(" 200300400 ");
    // The answer slot takes success, message and data. Calling it directly shows the result
    // without any search being sent.
    dialog.slotCourseHttpJoinSearch(true, {}, scheduled("200300400", status, dayOffset, lecturer));
    const KyCourseJoinForm &ui = dialog.form();
    // Page 1 of stackedLeft is the result and page 0 the keypad side. Inside the result, page 0 is
    // a found course and page 1 a message.
    QCOMPARE(ui.stackedLeft->currentIndex(), 1);
    QCOMPARE(ui.stackedResult->currentIndex(), 0);
    // This dialog is never shown, so isVisible() would be false whatever the code did. isHidden()
    // tells whether the label itself was hidden.
    QVERIFY(!ui.labResult->isHidden());
    QCOMPARE(ui.pbSubmit->text(), text);
    QCOMPARE(ui.pbSubmit->isEnabled(), enabled);
    QCOMPARE(ui.labNumber->text(), QString("200300400"));
    // The label drops the seconds: 08:00:00 in the answer becomes 08:00.
    QCOMPARE(ui.labTime->text(), QDate::currentDate().addDays(dayOffset).toString("yyyy-MM-dd") + " 08:00");
    QCOMPARE(ui.labDuration->text(), QString("45 min"));
    QCOMPARE(dialog.currentCourse().duration, 45);
    // The platform's 0, not started, is kept as 3 in the course record. 1 and 2 are kept as they
    // are.
    QCOMPARE(dialog.currentCourse().status, status == 0 ? 3 : status);

    // The session outlives this case, so its connection below takes the dialog as context and ends
    // with it. Otherwise a later error would write to a list that no longer exists.
    QStringList seen;
    connect(&dialog, &KyCourseJoin::signalPrepareLesson, [&] { seen << "prepare"; });
    connect(&dialog, &KyCourseJoin::signalClose, [&] { seen << "close"; });
    // Without a password the application goes out at once (signed out: it fails in the session).
    connect(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::errorOccured, &dialog, [&] { seen << "apply"; });
    // The slot is called rather than the button clicked, because a click on a disabled button does
    // nothing. This way the "Overed" row also proves that the slot itself sends nothing.
    dialog.slotPbSubmitClicked();
    QCOMPARE(seen.join(QChar(32)), expected);
}

// Permanent and timed courses share the same labels, so the case shows one after the other to
// prove that captions and hidden rows are set anew by each answer.
void TestKyCourseJoin::permanentAndMeetingPairs()
{
    KyCourseJoin dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const KyCourseJoinForm &ui = dialog.form();
    // The value is set before the signal is emitted, so that a receiver which reads it finds 2.
    CTokenManager::getInstance()->deviceVersion = 2;
    // A failed check returns from the function at once. The guard then still sets the shared
    // version back to 1 for the cases that follow.
    auto restore = qScopeGuard([] { CTokenManager::getInstance()->deviceVersion = 1; });
    Q_EMIT CTokenManager::getInstance()->deviceVersionChanged(2);
    QCOMPARE(ui.labTitle->text(), QString("Enter Meeting No."));
    QCOMPARE(ui.leSearch->placeholderText(), QString("Please Enter Meeting No."));
    QCOMPARE(ui.labNumberCaption->text(), QString("Meeting No.:"));
    dialog.slotCourseHttpJoinSearch(true, {}, permanent("300400500"));
    QCOMPARE(ui.labLecturerCaption->text(), QString("Classroom:"));
    QCOMPARE(ui.labLecturer->text(), QString("Room 7"));
    QVERIFY(!ui.labTime->isVisible() && !ui.labDuration->isVisible());
    // From here the case sets version 1 itself and goes on with it. No signal is emitted this
    // time, so the next answer alone has to bring the time label back, now with the school name in
    // it.
    restore.dismiss();
    CTokenManager::getInstance()->deviceVersion = 1;
    dialog.slotCourseHttpJoinSearch(true, {}, permanent("300400500"));
    QVERIFY(ui.labTime->isVisible());
    QCOMPARE(ui.labTime->text(), QString("North school"));
    QVERIFY(!ui.labDuration->isVisible());
    // After the permanent room, a timed course must show the hidden duration again and change the
    // caption back from classroom to lecturer.
    dialog.slotCourseHttpJoinSearch(true, {}, scheduled("200300400", 1, 0, false));
    for (QLabel *label : {ui.labLecturer, ui.labNumber, ui.labTime, ui.labDuration})
        QVERIFY(label->isVisible());
    QCOMPARE(ui.labLecturerCaption->text(), QString("Lecturer:"));
    QCOMPARE(ui.labLecturer->text(), QString("Ms Lin"));
}

void TestKyCourseJoin::latestSearchIsShown()
{
    KyCourseJoin dialog;
    auto *session = Ky3ClassHttpSession::getInstance();
    // Signed in, the two searches wait for an answer instead of failing at once in the session.
    // The answers are then emitted by hand, which puts their order under the test's control.
    CoursePlatform::signIn();
    // The sixth digit searches, and the ninth again before the first answer.
    type(dialog, "200300400");
    CoursePlatform::signOut();
    // This stands for the answer to the six-digit search for 200300. It is out of date by now, so
    // the keypad page must stay.
    Q_EMIT session->signalJoinSearch(false, "no content", {});
    QCOMPARE(dialog.form().stackedLeft->currentIndex(), 0);
    Q_EMIT session->signalJoinSearch(true, {}, scheduled("200300400", 1, 0, false));
    QCOMPARE(dialog.form().stackedResult->currentIndex(), 0);
    QCOMPARE(dialog.form().labNumber->text(), QString("200300400"));
    // Answered: the dialog no longer listens.
    Q_EMIT session->signalJoinSearch(false, "late", {});
    QCOMPARE(dialog.form().stackedResult->currentIndex(), 0);

    // The latest answer is shown even when it comes first.
    dialog.resetView();
    CoursePlatform::signIn();
    type(dialog, "200300400");
    CoursePlatform::signOut();
    Q_EMIT session->signalJoinSearch(true, {}, scheduled("200300400", 1, 0, false));
    QCOMPARE(dialog.form().stackedResult->currentIndex(), 0);
    // Now the refusal of the six-digit search comes last. It must not replace the course already
    // found.
    Q_EMIT session->signalJoinSearch(false, "no content", {});
    QCOMPARE(dialog.form().stackedResult->currentIndex(), 0);
}

// A refused search opens the result page with the message from the answer. Going back restores the
// keypad page, hides labResult and gives the title its white colour again.
void TestKyCourseJoin::notFoundAndBack()
{
    KyCourseJoin dialog;
    const KyCourseJoinForm &ui = dialog.form();
    dialog.slotCourseHttpJoinSearch(false, "no content", {});
    QCOMPARE(ui.stackedLeft->currentIndex(), 1);
    QCOMPARE(ui.stackedResult->currentIndex(), 1);
    QCOMPARE(ui.labNotFound->text(), QString("no content"));
    dialog.slotBackClicked();
    QCOMPARE(ui.stackedLeft->currentIndex(), 0);
    QVERIFY(ui.labResult->isHidden());
    QVERIFY(ui.m_labTopbarTitle->styleSheet().contains("#FFFFFF"));
}

void TestKyCourseJoin::historyOrderAndEmpty()
{
    KyCourseJoin dialog;
    // The size at which the list delegate is expected to draw at scale 1.0, as checked at the end.
    dialog.resize(1316, 860);
    const KyCourseJoinForm &ui = dialog.form();
    // With both lists empty the history turns to page 1, the empty page. Page 0 holds the list.
    dialog.slotCourseHistory(true, {}, {{"foreverCourseVos", QJsonArray{}}, {"remoteCourseVos", QJsonArray{}}});
    QCOMPARE(ui.stackedHistory->currentIndex(), 1);
    // Date and times come apart here. The record joins them, so startDate with startTime gives
    // 2026-12-30 09:00 and the same date with endTime gives 09:45.
    const QJsonObject remote{{"deliverId", "D2"}, {"courseSectionId", "S2"}, {"courseName", "Optics"},
        {"startDate", "2026-12-30"}, {"startTime", "09:00"}, {"endTime", "09:45"}, {"courseSectionLength", 45},
        {"isLectureTea", 1}, {"courseType", 1}, {"courseSectionStatus", 0}, {"courseNumber", "200300402"}};
    const QJsonObject permanentRoom{
        {"deliverId", "D1"}, {"courseName", "Room 7"}, {"courseType", 0}, {"isLectureTea", 0}};
    // Three objects go in and two rows come out: the empty object is skipped, and the permanent
    // room is placed before the timed course.
    dialog.slotCourseHistory(true, {},
        {{"remoteCourseVos", QJsonArray{remote, QJsonObject{}}}, {"foreverCourseVos", QJsonArray{permanentRoom}}});
    QCOMPARE(ui.stackedHistory->currentIndex(), 0);
    QStandardItemModel *model = dialog.historyModel();
    QCOMPARE(model->rowCount(), 2);
    const CourseListStruct first = CourseRecord::fromVariant(model->item(0)->data(CourseRecordRole));
    const CourseListStruct second = CourseRecord::fromVariant(model->item(1)->data(CourseRecordRole));
    QCOMPARE(first.courseName, QString("Room 7"));
    // The permanent room came without a status and is recorded as 1, running.
    QCOMPARE(first.status, 1);
    QCOMPARE(first.deliverType, 0);
    QCOMPARE(second.startTime, QDateTime(QDate(2026, 12, 30), QTime(9, 0)));
    QCOMPARE(second.endTime, QDateTime(QDate(2026, 12, 30), QTime(9, 45)));
    QCOMPARE(second.startTimeText, QString("09:00"));
    // The same change as for a search answer: 0 from the platform is kept as 3.
    QCOMPARE(second.status, 3);
    QVERIFY(second.isLecturer);
    QCOMPARE(second.duration, 45);
    // A failed reload keeps the list.
    dialog.slotCourseHistory(false, "refused", {});
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(dialog.historyDelegate()->scale(), 1.0);
}

void TestKyCourseJoin::searchesAndAppliesOnThePlatform()
{
    // Whichever platform case runs first starts it, so either case can also be run alone.
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    // The request counts below are exact, so requests and answers left by an earlier case must go
    // first.
    m_platform.reset();
    // The history has to be set before the dialog is shown, because showing it sends the request.
    m_platform.set({{"foreverCourseVos", QJsonArray{permanent("300400500")}}});
    KyCourseJoin dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Shown, the history page asks for the history.
    QTRY_COMPARE(dialog.historyModel()->rowCount(), 1);
    type(dialog, "200300400");
    QTRY_COMPARE(dialog.form().stackedResult->currentIndex(), 0);
    QCOMPARE(dialog.form().labCourseName->text(), QString("Physics"));
    const QList<QJsonObject> searches = m_platform.requests("/get/simple/courseInfo");
    // One search went out at 200300 and one at 200300400. The last one must carry the full number.
    QCOMPARE(searches.size(), 2);
    QCOMPARE(searches.last().value("body").toObject().value("courseNumber").toString(), QString("200300400"));

    QSignalSpy applied(&dialog, &KyCourseJoin::signalApplySuccess);
    QSignalSpy refused(&dialog, &KyCourseJoin::signalApplyFaliure);
    // Already registered (2004) counts as applied.
    m_platform.force("2004", 1);
    QTest::mouseClick(dialog.form().pbSubmit, Qt::LeftButton);
    QTRY_COMPARE(applied.size(), 1);
    QCOMPARE(applied.at(0).at(0).toString(), QString());
    QCOMPARE(applied.at(0).at(1).toString(), QString("200300400"));
    QCOMPARE(dialog.form().pbSubmit->text(), QString("Apply Success"));
    QVERIFY(!dialog.form().pbSubmit->isEnabled());
    const QJsonObject body = m_platform.requests("/class/client/apply").last().value("body").toObject();
    QCOMPARE(body.value("deliverId").toString(), QString("1001"));
    QCOMPARE(body.value("userSourceType").toInt(), 4);

    m_platform.force("7001", 1);
    // After the success the button is disabled, so the second application is made by a direct
    // call.
    dialog.applyCourse();
    QTRY_COMPARE(refused.size(), 1);
    // The platform's message is passed on with the failure signal, for the owner to show.
    QCOMPARE(refused.at(0).at(0).toString(), QString("refused"));
}

void TestKyCourseJoin::protectedCourseAsksItsPassword()
{
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    m_platform.reset();
    // The dialog gets a parent window here because the password mask is expected to lie over that
    // window, not inside the dialog. The parent also owns the dialog and deletes it.
    QWidget main;
    main.resize(1400, 900);
    auto *dialog = new KyCourseJoin(&main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // As the course page does: a confirmed password closes the question and applies.
    int asked = 0;
    connect(dialog, &KyCourseJoin::signalMessage, dialog, [&](bool status) {
        dialog->slotPasswordCancel();
        if (status)
            dialog->applyCourse();
    });
    QSignalSpy applied(dialog, &KyCourseJoin::signalApplySuccess);
    type(*dialog, "200300401");
    QTRY_COMPARE(dialog->form().labCourseName->text(), QString("Chemistry"));
    // Finding a protected course must not apply for it. Only the press opens the question.
    QCOMPARE(m_platform.requests("/class/client/apply").size(), 0);
    QTest::mouseClick(dialog->form().pbSubmit, Qt::LeftButton);
    QVERIFY(dialog->passwordMask());
    QTRY_VERIFY(dialog->passwordMask()->isVisible());
    QCOMPARE(dialog->passwordMask()->property("user").toString(), QString("coursePwd"));
    QCOMPARE(dialog->passwordMask()->parentWidget(), &main);
    ++asked;
    KyCoursePassword *password = dialog->passwordDialog();
    QTest::keyClicks(password->form().lePassword, "1234");
    QTest::mouseClick(password->form().pbSubmit, Qt::LeftButton);
    QTRY_VERIFY(password->form().labPasswrod->isVisible());
    // The handler above closes the question whatever the status, so a mask still visible means
    // that the wrong password sent no signalMessage.
    QVERIFY(dialog->passwordMask()->isVisible());
    QCOMPARE(m_platform.requests("/class/client/apply").size(), 0);
    // Typed keys are added to what the field holds, so the wrong digits are removed before the
    // next try.
    password->form().lePassword->clear();
    QTest::keyClicks(password->form().lePassword, "8907");
    QTest::mouseClick(password->form().pbSubmit, Qt::LeftButton);
    QTRY_COMPARE(applied.size(), 1);
    QVERIFY(!dialog->passwordMask()->isVisible());
    QVERIFY(password->form().lePassword->text().isEmpty());
    QCOMPARE(asked, 1);
    const QList<QJsonObject> checks = m_platform.requests("/client/password/valid");
    QCOMPARE(checks.size(), 2);
    QCOMPARE(checks.last().value("body").toObject().value("deliverId").toString(), QString("1002"));
    // Two passwords were checked but only the right one led to an application.
    QCOMPARE(m_platform.requests("/class/client/apply").size(), 1);

    // Cancel closes the question and clears it.
    CourseListStruct other = dialog->currentCourse();
    other.deliverId = "1003";
    Q_EMIT dialog->signalSearchSuccess(other);
    QTRY_VERIFY(dialog->passwordMask()->isVisible());
    QTest::keyClicks(password->form().lePassword, "12");
    QTest::mouseClick(password->form().pbCancel, Qt::LeftButton);
    QVERIFY(!dialog->passwordMask()->isVisible());
    QVERIFY(password->form().lePassword->text().isEmpty());
}

void TestKyCourseJoin::screenshots()
{
    // The dialog is built after the language is switched, so its texts are made in that language
    // from the start. An empty result from screenshot fails the case.
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        KyCourseJoin dialog;
        dialog.slotCourseHistory(true, {}, {{"foreverCourseVos", QJsonArray{permanent("300400500")}}});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!KyTest::screenshot(&dialog, "course-join-history-" + language).isEmpty());
        dialog.setSearchText("200300");
        dialog.slotCourseHttpJoinSearch(true, {}, scheduled("200300", 0, 1, false));
        QVERIFY(!KyTest::screenshot(&dialog, "course-join-found-" + language).isEmpty());
    }
}

// The test class is declared in this source file, so its moc file has to be included here. Without
// it the meta-object is not defined and the program does not link.
QTEST_MAIN(TestKyCourseJoin)
#include "tst_kycoursejoin.moc"
