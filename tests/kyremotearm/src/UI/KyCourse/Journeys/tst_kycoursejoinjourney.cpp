/*
 * Puts one protected course on the simulated platform and joins it through the page's own widgets,
 * from keypad to room. Progress is checked on both sides: by what the widgets show, and by the
 * requests the platform has recorded. The request counts matter as much as the texts, since they
 * show that no step is sent twice.
 */
#include "Component/KyCourseButton.h"
#include "Component/KyCourseLineEdit.h"
#include "CoursePlatform.h"
#include "KyCourseCalendar.h"
#include "KyCourseJoin.h"
#include "KyCoursePassword.h"
#include "KyMaskWidget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

// Joining another classroom's protected course by its number, as a teacher does it: the keypad,
// the found course, the application with its password (a wrong one first), and the room.
class TestKyCourseJoinJourney : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void keypadPasswordAndRoom();

private:
    QJsonObject roomState() { return m_platform.service("room"); }
    CoursePlatform m_platform;
};

void TestKyCourseJoinJourney::initTestCase()
{
    QVERIFY(KyTest::useLanguage("en_US"));
    qApp->setProperty("info_device_sn", "SN-41");
    qApp->setProperty("api_device_sn", "SN-41");
    qApp->setProperty("info_room_name", "Room 41");
    QVERIFY(m_platform.start());
}

void TestKyCourseJoinJourney::keypadPasswordAndRoom()
{
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // The course runs from 08:00 to 23:59 of the current day, and its password is the one typed on
    // the second attempt below.
    m_platform.set({{"courses",
        QJsonArray{QJsonObject{{"deliverId", "1002"}, {"courseNumber", "200300401"}, {"courseName", "Chemistry"},
            {"coursePassword", "8907"}, {"passwordFlag", 1}, {"courseSectionId", "S1002"}, {"teacherName", "Mr Wu"},
            {"lecturerName", "Mr Wu"}, {"deliverType", 1}, {"courseType", 1}, {"courseStatus", 1},
            {"courseSectionStatus", 1}, {"isLecturer", 0}, {"teachStime", today + " 08:00:00"},
            {"teachEtime", today + " 23:59:00"}, {"periodStime", today + " 08:00:00"},
            {"courseSectionName", "Chemistry 3"}, {"roomId", "R1002"}}}}});
    QWidget main;
    main.setObjectName("mainWidget");
    main.setStyleSheet("QWidget#mainWidget{background:#181818;}");
    main.resize(1600, 1000);
    auto *container = new QWidget(&main);
    auto *page = new KyCourseCalendar(container);
    page->hide();
    page->setMainWidget(&main);
    auto *join = qobject_cast<KyCourseJoin *>(page->slotPbJoinInteract());
    QVERIFY(join);
    join->move(142, 70);
    join->show();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // Six digits search (nothing there), the ninth finds the course.
    for (int digit : {2, 0, 0, 3, 0, 0, 4, 0, 1})
        QTest::mouseClick(join->form().keyButtons.at(digit), Qt::LeftButton);
    QTRY_COMPARE(join->form().labCourseName->text(), QString("Chemistry"));
    // One search for 200300 and one for 200300401. The seventh and eighth digits send none.
    QCOMPARE(m_platform.requests("/get/simple/courseInfo").size(), 2);
    QCOMPARE(join->form().pbSubmit->text(), QString("Join"));
    KyTest::screenshot(&main, "course-join-journey-found-en_US");

    QTest::mouseClick(join->form().pbSubmit, Qt::LeftButton);
    // The mask is tested for null first, as it may not exist until the join button has been
    // handled.
    QTRY_VERIFY(join->passwordMask() && join->passwordMask()->isVisible());
    KyCoursePassword *password = join->passwordDialog();
    QTest::keyClicks(password->form().lePassword, "1234");
    QTest::mouseClick(password->form().pbSubmit, Qt::LeftButton);
    // The label shows only after the platform's check has come back, so the wait also keeps the
    // second attempt from overtaking the first.
    QTRY_VERIFY(password->form().labPasswrod->isVisible());
    KyTest::screenshot(&main, "course-join-journey-wrong-en_US");
    // Without this the field would hold 12348907.
    password->form().lePassword->clear();
    QTest::keyClicks(password->form().lePassword, "8907");
    QTest::mouseClick(password->form().pbSubmit, Qt::LeftButton);

    // Applied, then joined: the room service is asked to join the course's room.
    QTRY_COMPARE(m_platform.requests("/class/client/apply").size(), 1);
    // Polls the room service's state for up to ten seconds instead of the default five, as the
    // room is joined only after the application.
    QTRY_VERIFY_WITH_TIMEOUT(roomState().value("last").toObject().contains("3"), 10000);
    QVERIFY(!join->passwordMask()->isVisible());
    // Asked once: two checks (the wrong and the right password), and no second question.
    QCOMPARE(m_platform.requests("/client/password/valid").size(), 2);
    // The page has a password dialog of its own, apart from the one of the join widget. It may be
    // missing or hidden, but must not ask again.
    QVERIFY(!page->passwordDialog() || !page->passwordDialog()->isVisible());
    KyTest::screenshot(&main, "course-join-journey-entering-en_US");
}

QTEST_MAIN(TestKyCourseJoinJourney)
#include "tst_kycoursejoinjourney.moc"
