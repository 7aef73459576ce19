/*
 * Checks the course detail dialog: which texts and buttons a lesson gives, and which signal a
 * press sends to the owner. Data comes in steps: setCourse takes the entry from the list, the
 * course answer brings number and lecturer, and the lesson answer settles status, role and
 * password. One case lets a started platform give these answers, while the others call the two
 * answer slots by hand, signed out. The token manager is shared, so a case that changes its
 * deviceVersion must set it back.
 */
#include "CTokenManager.h"
#include "Component/KyCourseButton.h"
#include "CoursePlatform.h"
#include "KyCourseListDetail.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace {
QString day(int offset)
{
    return QDate::currentDate().addDays(offset).toString("yyyy-MM-dd");
}

// The lesson answer, for the same ids as listed(). isLecturer and isCreator both follow the one
// flag, so a lecturer in these tests is also the creator. courseType 1 is the kind that shows the
// password row.
QJsonObject lesson(int status, int dayOffset, bool lecturer)
{
    return {{"deliverId", "1002"}, {"courseSectionId", "S1002"}, {"courseNumber", "200300401"},
        {"courseSectionName", "Chemistry 3"}, {"periodStime", day(dayOffset) + " 08:00:00"}, {"lengthString", "45 min"},
        {"coursePassword", "8907"}, {"className", "Room 7"}, {"courseType", 1}, {"courseSectionStatus", status},
        {"isLecturer", lecturer ? 1 : 0}, {"deliverType", 1}, {"isCreator", lecturer ? 1 : 0},
        {"schoolName", "North school"}};
}

// The entry as the course list would hand it over. Its status is 2, over, which differs from what
// most rows send, so it shows when the dialog falls back to it.
CourseListStruct listed(int dayOffset)
{
    CourseListStruct item;
    item.deliverId = "1002";
    item.courseSectionId = "S1002";
    item.status = 2;
    item.deliverType = 1;
    item.startTime = QDateTime(QDate::currentDate().addDays(dayOffset), QTime(8, 0));
    return item;
}
} // namespace

class TestKyCourseListDetail : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { CoursePlatform::signOut(); }
    void actionFollowsTheLesson_data();
    void actionFollowsTheLesson();
    void permanentRoomAndPassword();
    void emptyLessonKeepsThePage();
    void newCourseClearsTheOld();
    void meetingWording();
    void asksCourseThenLesson();
    void screenshots();

private:
    // Kept for the whole run, since one test object serves all the cases.
    CoursePlatform m_platform;
    bool m_online = false;
};

void TestKyCourseListDetail::actionFollowsTheLesson_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<bool>("lecturer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("buttons"); // E edit, R remove, C cancel registration
    QTest::addColumn<QString>("signal");  // on press: join, prepare or none
    // The button says "NoStart" but stays enabled, and a press still joins.
    QTest::newRow("not started, listener") << 0 << 1 << false << "NoStart" << true << "C"
                                           << "join";
    QTest::newRow("not started, lecturer") << 0 << 1 << true << "EnterRoom" << true << "ER"
                                           << "prepare";
    QTest::newRow("running") << 1 << 0 << false << "EnterRoom" << true << "C"
                             << "join";
    // Once the lesson is over, even the lecturer gets neither edit nor remove.
    QTest::newRow("over today") << 2 << 0 << true << "ReEnter" << true << ""
                                << "join";
    QTest::newRow("over yesterday") << 2 << -1 << true << "Over" << false << ""
                                    << "none";
    // 7 is no known status, so the 2 from listed() stays. With a start today that gives "ReEnter",
    // the same as in the row "over today".
    QTest::newRow("unknown status keeps the list's") << 7 << 0 << true << "ReEnter" << true << ""
                                                     << "join";
}

void TestKyCourseListDetail::actionFollowsTheLesson()
{
    QFETCH(int, status);
    QFETCH(int, dayOffset);
    QFETCH(bool, lecturer);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(QString, buttons);
    QFETCH(QString, signal);
    KyCourseListDetail dialog;
    dialog.resize(638, 860);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resetView();
    dialog.setCourse(listed(dayOffset));
    // The course answer is given before the lesson answer, in the order in which the platform is
    // asked.
    dialog.slotCourseHttpCourseDetailCourseInfo(true, {},
        {{"courseNumber", "200300401"}, {"lecturerName", "Ms Lin"}, {"deliverType", 1}, {"courseLength", "45"}});
    dialog.slotGgetCourseDetailSectionInfo(true, {}, lesson(status, dayOffset, lecturer));
    const KyCourseListDetailForm &ui = dialog.form();
    QCOMPARE(ui.pbSubmit->text(), text);
    QCOMPARE(ui.pbSubmit->isEnabled(), enabled);
    // isVisible() needs the shown window from above. In a dialog that was not shown, every button
    // would count as invisible.
    QCOMPARE(ui.pbEdit->isVisible(), buttons.contains('E'));
    QCOMPARE(ui.pbRemove->isVisible(), buttons.contains('R'));
    QCOMPARE(ui.pbCancelApply->isVisible(), buttons.contains('C'));
    QCOMPARE(ui.m_pLabTitle->text(), QString(lecturer ? "CourseDetail-Lecturer" : "CourseDetail-Listener"));
    QCOMPARE(dialog.course().duration, 45);
    QCOMPARE(dialog.course().isLecturer, lecturer);

    QSignalSpy join(&dialog, &KyCourseListDetail::signalJoinCourse);
    QSignalSpy prepare(&dialog, &KyCourseListDetail::signalPrepareLesson);
    // Called directly, so the disabled button of "over yesterday" is tried as well: the slot must
    // send neither signal.
    dialog.slotPbSubmitPressed();
    QCOMPARE(join.size(), signal == "join" ? 1 : 0);
    QCOMPARE(prepare.size(), signal == "prepare" ? 1 : 0);
    if (!join.isEmpty())
        QCOMPARE(join.at(0).at(0).value<CourseListStruct>().courseSectionId, QString("S1002"));
    // Pressed once, the button waits for the owner.
    QVERIFY(!ui.pbSubmit->isEnabled());
    // The reset is what makes the button usable again after a press. It also hides the three side
    // buttons.
    dialog.resetView();
    QVERIFY(ui.pbSubmit->isEnabled());
    // The text after a reset starts with a small letter, unlike the "EnterRoom" of a running
    // lesson. The two are separate texts and must not be mixed up.
    QCOMPARE(ui.pbSubmit->text(), QString("enterRoom"));
    QVERIFY(!ui.pbEdit->isVisible() && !ui.pbRemove->isVisible() && !ui.pbCancelApply->isVisible());
}

void TestKyCourseListDetail::permanentRoomAndPassword()
{
    KyCourseListDetail dialog;
    dialog.resize(638, 860);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CourseListStruct permanent = listed(0);
    permanent.deliverType = 0;
    dialog.setCourse(permanent);
    // A refused course answer must not stop the lesson answer from filling the page.
    dialog.slotCourseHttpCourseDetailCourseInfo(false, "refused", {});
    QJsonObject data = lesson(1, 0, false);
    data.insert("deliverType", 0);
    // The lesson still carries the password 8907, but with course type 2 its row has to stay
    // hidden.
    data.insert("courseType", 2);
    dialog.slotGgetCourseDetailSectionInfo(true, {}, data);
    const KyCourseListDetailForm &ui = dialog.form();
    // Page 1 of stackedInfo is for permanent rooms, page 0 for timed lessons.
    QCOMPARE(ui.stackedInfo->currentIndex(), 1);
    QCOMPARE(ui.labSchool->text(), QString("North school"));
    QCOMPARE(ui.labForeverNum->text(), QString("200300401"));
    QCOMPARE(ui.labClassroom->text(), QString("Room 7"));
    QVERIFY(!ui.pbEdit->isVisible() && !ui.pbRemove->isVisible() && !ui.pbCancelApply->isVisible());
    // The password row follows the course type alone.
    QVERIFY(ui.labPassword->isHidden() && ui.labPasswordCaption->isHidden());
    // The lesson answer is also stored in the shared token manager, where it can be read outside
    // the dialog.
    QCOMPARE(CTokenManager::getInstance()->lessonDetail.value("courseSectionName").toString(), QString("Chemistry 3"));

    dialog.setCourse(listed(0));
    data = lesson(1, 0, false);
    // A passwordFlag of 0 must not hide the row: course type 1 is enough to show it.
    data.insert("passwordFlag", 0);
    dialog.slotGgetCourseDetailSectionInfo(true, {}, data);
    QCOMPARE(ui.stackedInfo->currentIndex(), 0);
    QVERIFY(ui.labPassword->isVisible());
    QCOMPARE(ui.labPassword->text(), QString("8907"));
    QCOMPARE(ui.labStart->text(), day(0) + " 08:00");
}

void TestKyCourseListDetail::emptyLessonKeepsThePage()
{
    KyCourseListDetail dialog;
    dialog.setCourse(listed(0));
    dialog.slotGgetCourseDetailSectionInfo(true, {}, lesson(1, 0, false));
    // A failed answer with no data must leave the name from the earlier lesson in place.
    dialog.slotGgetCourseDetailSectionInfo(false, {}, {});
    QCOMPARE(dialog.form().labCourseName->text(), QString("Chemistry 3"));
}

void TestKyCourseListDetail::newCourseClearsTheOld()
{
    KyCourseListDetail dialog;
    dialog.setCourse(listed(0));
    dialog.slotCourseHttpCourseDetailCourseInfo(true, {}, {{"courseNumber", "200300401"}, {"lecturerName", "Ms Lin"}});
    dialog.slotGgetCourseDetailSectionInfo(true, {}, lesson(1, 0, false));
    CourseListStruct other = listed(0);
    // Another deliverId makes this a different course. Nothing answers while signed out, so
    // setCourse alone has to empty the labels.
    other.deliverId = "1001";
    dialog.setCourse(other);
    // Neither name, time nor password of the earlier course stays, even if nothing arrives.
    for (QLabel *value : dialog.form().values())
        QVERIFY2(value->text().isEmpty(), qPrintable(value->objectName() + ": " + value->text()));
    QCOMPARE(dialog.course().deliverId, QString("1001"));
}

void TestKyCourseListDetail::meetingWording()
{
    KyCourseListDetail dialog;
    dialog.resize(638, 860);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CTokenManager::getInstance()->deviceVersion = 2;
    // Runs on each way out, also after a failed check, so the next case starts with version 1
    // again.
    const auto restore = qScopeGuard([] { CTokenManager::getInstance()->deviceVersion = 1; });
    Q_EMIT CTokenManager::getInstance()->deviceVersionChanged(2);
    const KyCourseListDetailForm &ui = dialog.form();
    // In the meeting wording the school row is hidden along with its caption.
    QVERIFY(ui.labSchoolCaption->isHidden() && ui.labSchool->isHidden());
    QCOMPARE(ui.labRoomNumCaption->text(), QString("Meeting No.:"));
    QCOMPARE(ui.labPasswordCaption->text(), QString("Meeting Pwd:"));
    dialog.setCourse(listed(1));
    dialog.slotGgetCourseDetailSectionInfo(true, {}, lesson(0, 1, true));
    QCOMPARE(ui.m_pLabTitle->text(), QString("Meeting Detail-Lecturer"));
    // The same lesson, not started and seen by the lecturer, gives "EnterRoom" in the ordinary
    // wording.
    QCOMPARE(ui.pbSubmit->text(), QString("Enter Meeting"));
}

void TestKyCourseListDetail::asksCourseThenLesson()
{
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    m_platform.reset();
    KyCourseListDetail dialog;
    // A receiver left over from a request that got no answer must not take this answer.
    bool strayAnswered = false;
    // Connected before setCourse, so it is already listening on the shared session when the
    // request goes out.
    QObject stray;
    QObject::connect(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::signalCourseDetailCourseInfo, &stray,
        [&] { strayAnswered = true; });
    dialog.setCourse(listed(0));
    // The lesson is asked for only after the course answer has come. Once this request is
    // recorded, the course labels can be checked without another wait.
    QTRY_COMPARE(m_platform.requests("/course/sectionInfo").size(), 1);
    QCOMPARE(m_platform.requests("/get/courseInfo").last().value("body").toObject().value("deliverId").toString(),
        QString("1002"));
    QCOMPARE(m_platform.requests("/course/sectionInfo").last().value("body").toObject().value("courseSectionId"),
        QJsonValue("S1002"));
    QCOMPARE(dialog.form().labRoomNum->text(), QString("200300401"));
    QCOMPARE(dialog.form().labLecturer->text(), QString("Ms Lin"));
    QVERIFY(!strayAnswered);
    QTRY_COMPARE(dialog.course().courseNumber, QString("200300401"));
}

void TestKyCourseListDetail::screenshots()
{
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        KyCourseListDetail dialog;
        dialog.resize(638, 860);
        // A lesson of tomorrow seen by its lecturer puts the edit and remove buttons into the
        // picture.
        dialog.setCourse(listed(1));
        dialog.slotCourseHttpCourseDetailCourseInfo(
            true, {}, {{"courseNumber", "200300401"}, {"lecturerName", "Ms Lin"}, {"deliverType", 1}});
        dialog.slotGgetCourseDetailSectionInfo(true, {}, lesson(0, 1, true));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!KyTest::screenshot(&dialog, "course-detail-" + language).isEmpty());
    }
}

// The moc file included below belongs to the test class declared in this source file, and the
// program does not link without it.
QTEST_MAIN(TestKyCourseListDetail)
#include "tst_kycourselistdetail.moc"
