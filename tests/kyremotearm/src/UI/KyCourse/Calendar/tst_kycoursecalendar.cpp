/*
 * Drives the course page, its list popup and its dialogs with clicks, direct slot calls and
 * emitted signals, and reads the outcome from widgets, signal spies and the state that the
 * simulated services keep. The appliance and the singletons live for the whole run, while init()
 * rebuilds the widgets and resets the services before each test. Answers arrive asynchronously, so
 * a test waits on a condition for what must happen and lets a fixed pause pass before checking
 * that something did not happen. Refusals are set up through an answer code and a count before the
 * action that should meet them.
 */
#include "CTokenManager.h"
#include "Component/KyCourseButton.h"
#include "Component/KyCourseLineEdit.h"
#include "Ky3ClassHttpSession.h"
#include "KyCourseAddForm.h"
#include "KyCourseCalendar.h"
#include "KyCourseCalendarList.h"
#include "KyCourseCalendarListDelegate.h"
#include "KyCourseEdit.h"
#include "KyCourseJoin.h"
#include "KyCourseListDetail.h"
#include "KyCourseListDetailForm.h"
#include "KyCoursePassword.h"
#include "KyJourney.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "KyRemoteControls.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"
#include "theme/KyTheme.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

namespace {
// Nothing empties this list, so a check of it covers whatever was logged since initTestCase(),
// including by tests that ran earlier.
QStringList capturedLog;
// The handler that was active before captureLog; passing messages on to it keeps them in the usual
// test output.
QtMessageHandler previousHandler = nullptr;
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLog.append(message);
    previousHandler(type, context, message);
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A text as the installed catalogue shows it.
QString shown(const char *context, const char *source)
{
    // The lookup happens at the call, so the expected text follows the language installed at that
    // moment. Without a matching entry translate() gives back the source text.
    return QCoreApplication::translate(context, source);
}

// Builds a course whose ids are unique per n: 0 gives deliverId 5000, section S5000 and number
// 300000000. The start date is the same for each n, and dragFollowsTheFinger() counts one row more
// than there are courses.
QJsonObject scheduled(int n)
{
    const QString id = QString::number(5000 + n);
    return {{"deliverId", id}, {"courseSectionId", "S" + id}, {"courseNumber", QString::number(300000000 + n)},
        {"courseName", QString("Lesson %1").arg(n)}, {"courseType", 1}, {"startDate", "2026-12-29"},
        {"startTime", "08:00"}, {"endTime", "08:45"}, {"courseSectionStatus", 1}, {"teacherName", "Ms Lin"},
        {"lengthString", "45 min"}, {"passwordFlag", 0}};
}
} // namespace

// The course page and its list popup against a simulated appliance whose course platform and
// room answer as the real ones do: joining, passwords, deletes and the service's failures.
class TestKyCourseCalendar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void protectedCourseFromTheListAsListener();
    void passwordInputIsChecked_data();
    void passwordInputIsChecked();
    void passwordDialogLooks();
    void joinRequestFollowsTheRole_data();
    void joinRequestFollowsTheRole();
    void silentRoomTimesOutAndTheScreenWorks();
    void validityCodesGiveTheirToasts_data();
    void validityCodesGiveTheirToasts();
    void unansweredCheckDoesNotJoinTheNextCourse();
    void verifiedPasswordLetsOneCourseInOnce();
    void twoLogoutsInTenSecondsGiveOneToast();
    void refusedLessonDetailStopsTheJoin();
    void deleteIsToldByItsAnswer_data();
    void deleteIsToldByItsAnswer();
    void cancelRegistrationWhileSilent();
    void rowDetailEditRemove();
    void permanentRoomDeleteKeepsTheLoadingMask();
    void muteGoesToTheJoinedCourse();
    void dragFollowsTheFinger();
    void listButtonTogglesTheList();

private:
    // Asks the appliance anew on each call, so a polling lambda sees the current state. Missing
    // fields come back as empty values and can be chained without checks.
    QJsonObject state(const char *service)
    {
        return m_appliance->control().get(QString("/state/") + service).value("state").toObject();
    }
    // Tests post just the fields they change and rely on the others keeping their values. A failed
    // QVERIFY here marks the test as failed but returns from this helper alone; the calling test
    // goes on.
    void setState(const char *service, const QJsonObject &values)
    {
        QVERIFY(m_appliance->control().post(QString("/state/") + service, values).value("ok").toBool());
    }
    QStringList requestedPaths();
    // Gives an empty object until the room has recorded a join, because init() clears "last"
    // before each test.
    QJsonObject lastJoin() { return state("room").value("last").toObject().value("3").toObject(); }
    bool openList();
    bool tapAction(int row);
    int rowOf(const QString &deliverId);
    QStringList toasts(bool error);

    std::unique_ptr<KyJourney::Appliance> m_appliance;
    // Parent of the button and the container, which therefore die with it; the raw pointers below
    // are valid just between init() and cleanup().
    std::unique_ptr<QWidget> m_main;
    QPushButton *m_listButton = nullptr;
    QWidget *m_container = nullptr;
    KyCourseCalendar *m_page = nullptr;
    // Holds each toastTip emission of the current test, with the text as argument 0 and the error
    // flag as argument 1.
    std::unique_ptr<QSignalSpy> m_toasts;
};

void TestKyCourseCalendar::initTestCase()
{
    // Installed before anything else starts, so the later check for leaked values also covers the
    // startup messages.
    previousHandler = qInstallMessageHandler(captureLog);
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.41");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    // The settings are in place before the bridge client starts. Two of them come back in the join
    // request: api_token_device as devToken and info_room_name as the user's name.
    auto *app = QCoreApplication::instance();
    app->setProperty("device_mqtt_host", m_appliance->address());
    app->setProperty("device_mqtt_port", 1883);
    app->setProperty("api_host", "https://platform.example.com");
    app->setProperty("api_token_device", "device-token");
    app->setProperty("api_tenantid", "tenant-1");
    app->setProperty("api_device_sn", "SN-41");
    app->setProperty("info_device_sn", "SN-41");
    app->setProperty("info_room_name", "Room 41");
    KyBridgeSocket::getInstance()->startClient("kyclient");
    auto *session = Ky3ClassHttpSession::getInstance();
    QSignalSpy list(session, &Ky3ClassHttpSession::signalRemoteCourseList);
    // Each pass sends the request again and gives it 300 ms, for up to 15 seconds in all. One
    // answer proves the whole way to the platform and back works before the first test runs.
    QVERIFY(KyTest::waitFor(
        [&] {
            session->getRemoteCourseList(json({{"pageNum", 1}}), {});
            return list.wait(300);
        },
        15000));
    // Null receiver and slot cut every connection of this signal, whoever made it. That is
    // acceptable here because no page exists yet; done later, it would also detach a page from its
    // list answers.
    QObject::disconnect(session, &Ky3ClassHttpSession::signalRemoteCourseList, nullptr, nullptr);
}

void TestKyCourseCalendar::init()
{
    // The token manager is a singleton that outlives the page. validityCodesGiveTheirToasts() sets
    // version 2, which would otherwise carry over into the next test.
    CTokenManager::getInstance()->deviceVersion = 1;
    CTokenManager::getInstance()->lessonDetail.clear();
    // Clearing requests limits requestedPaths() to the current test. A positive answerCount is
    // used up by requests, as twoLogoutsInTenSecondsGiveOneToast() shows by waiting for 2 to reach
    // 0, while -1 serves where an answer has to last. Course 1001 is scheduled for today and has
    // no password; 1002 and 1003 are protected and have no schedule.
    setState("remote",
        {{"answer", "normal"}, {"answerCount", -1}, {"requests", QJsonArray{}},
            {"courses",
                QJsonArray{QJsonObject{{"deliverId", "1001"}, {"courseNumber", "200300400"}, {"courseName", "Physics"},
                               {"coursePassword", ""}, {"passwordFlag", 0}, {"courseSectionId", "S1001"},
                               {"teacherName", "Ms Lin"}, {"schoolName", "No. 1 School"}, {"isCreator", 1},
                               {"courseType", 1}, {"deliverType", 1}, {"courseSectionStatus", 1},
                               {"startDate", QDate::currentDate().toString("yyyy-MM-dd")}, {"startTime", "08:00"},
                               {"endTime", "08:45"}, {"lecturerName", "Ms Lin"},
                               {"teachStime", QDate::currentDate().toString("yyyy-MM-dd 08:00:00")},
                               {"teachEtime", QDate::currentDate().toString("yyyy-MM-dd 08:45:00")}},
                    QJsonObject{{"deliverId", "1002"}, {"courseNumber", "200300401"}, {"courseName", "Chemistry"},
                        {"coursePassword", "8907"}, {"passwordFlag", 1}, {"courseSectionId", "S1002"},
                        {"teacherName", "Mr Wu"}, {"schoolName", "No. 1 School"}},
                    QJsonObject{{"deliverId", "1003"}, {"courseNumber", "200300402"}, {"courseName", "Biology"},
                        {"coursePassword", "1234"}, {"passwordFlag", 1}, {"courseSectionId", "S1003"},
                        {"teacherName", "Mr Wu"}, {"schoolName", "No. 1 School"}}}}});
    // Undoes a silent room left by an earlier test and forgets its join, so lastJoin() cannot
    // report an old one.
    setState("room", {{"joinMode", "normal"}, {"last", QJsonObject{}}});
    m_main = std::make_unique<QWidget>();
    m_main->setObjectName("mainWidget");
    m_main->setStyleSheet("QWidget#mainWidget{background:#181818;}");
    m_main->resize(1600, 900);
    // The host's Courses button, which the list opens under, drawn as the host draws it.
    m_listButton = new QPushButton("Courses", m_main.get());
    m_listButton->setObjectName("coursesButton");
    Theme::apply(m_listButton, Theme::GreyButton);
    m_listButton->setGeometry(1300, 20, 200, 40);
    m_container = new QWidget(m_main.get());
    m_page = new KyCourseCalendar(m_container);
    m_page->hide();
    // The page's masks have to cover this widget: the password test compares a mask's geometry
    // with m_main->rect().
    m_page->setMainWidget(m_main.get());
    // Attached before the page does any work, so the toast counts in the tests start from zero.
    m_toasts = std::make_unique<QSignalSpy>(m_page, &KyCourseCalendar::toastTip);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestKyCourseCalendar::cleanup()
{
    m_toasts.reset();
    // Deletes the child widgets as well, so m_listButton, m_container and m_page must not be used
    // again until init() assigns new ones.
    m_main.reset();
    // Answers still on their way must find no receiver of a dead page.
    QTest::qWait(50);
}

// Lists the platform requests in the order they were recorded, each cut to the last three segments
// of its path. A path ending in /client/room/modify becomes "client/room/modify", and any query is
// dropped.
QStringList TestKyCourseCalendar::requestedPaths()
{
    QStringList paths;
    for (const QJsonValue &r : state("remote").value("requests").toArray())
        paths << QUrl(r.toObject().value("url").toString()).path().section("/", -3);
    return paths;
}

QStringList TestKyCourseCalendar::toasts(bool error)
{
    QStringList texts;
    // qAsConst keeps the loop from detaching, and so copying, the spy's list.
    for (const QList<QVariant> &t : qAsConst(*m_toasts))
        if (t.at(1).toBool() == error)
            texts << t.at(0).toString();
    return texts;
}

// The slot is a toggle, so this must be called while the list is closed; on an open list it would
// close it and the wait would run out. Waiting for signalDataList as well as for visibility means
// records() is filled when this returns true.
bool TestKyCourseCalendar::openList()
{
    m_page->slotRemoteListButtonClicked(m_listButton, m_main.get());
    KyCourseCalendarList *list = m_page->courseList();
    if (!list)
        return false;
    // The answer comes over the bus, after this spy exists.
    QSignalSpy loaded(list, &KyCourseCalendarList::signalDataList);
    return KyTest::waitFor([&] { return list->isVisible() && loaded.size() > 0; })
        && QTest::qWaitForWindowExposed(list);
}

// Title rows are skipped because they share the list with the courses. The result serves both as
// an index into records() and as a model row, so the two must keep the same order. For an absent
// course it is -1, which tapAction() turns into false but records().at() does not accept.
int TestKyCourseCalendar::rowOf(const QString &deliverId)
{
    const QList<CourseListStruct> &records = m_page->courseList()->records();
    for (int i = 0; i < records.size(); ++i)
        if (records.at(i).deliverId == deliverId && !records.at(i).isTitle)
            return i;
    return -1;
}

bool TestKyCourseCalendar::tapAction(int row)
{
    KyCourseCalendarList *list = m_page->courseList();
    QListView *view = list->form().courseListView;
    const QModelIndex index = view->model()->index(row, 0);
    // visualRect() works in viewport coordinates, so a row further down has to be scrolled into
    // view before it can be clicked.
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    // An index outside the model, such as one made from row -1, has an empty rectangle.
    if (!rect.isValid())
        return false;
    // The delegate itself says where the action button lies in the row, so the click follows its
    // layout instead of fixed coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, list->delegate()->actionRect(rect).center());
    return true;
}

void TestKyCourseCalendar::protectedCourseFromTheListAsListener()
{
    QVERIFY(openList());
    KyCourseCalendarList *list = m_page->courseList();
    QCOMPARE(list->records().first().title, shown("KyCourseCalendarList", "Permanent Courses"));
    // The list and the dialog are built in English; a Chinese picture of them would show English
    // words (passwordDialogLooks builds the dialog in each language).
    QVERIFY(KyTest::useLanguage("en_US"));
    KyTest::screenshot(list, "course_list_en_US");
    QVERIFY(tapAction(rowOf("1002")));
    // The popup closes with the tap itself, before the service has answered; the password question
    // needs that answer and is waited for.
    QVERIFY(!list->isVisible());
    QVERIFY(
        KyTest::waitFor([&] { return list->passwordDialog() && list->passwordDialog()->maskWidget()->isVisible(); }));
    KyCoursePassword *password = list->passwordDialog();
    // The "user" property tells the page's masks apart, since they are all of the same widget
    // type.
    QCOMPARE(password->maskWidget()->property("user").toString(), QString("KyCourseCalendarList-coursePwd"));
    QCOMPARE(password->maskWidget()->geometry(), m_main->rect());

    QTest::keyClicks(password->form().lePassword, "0000");
    QTest::mouseClick(password->form().pbSubmit, Qt::LeftButton);
    // The verdict on a wrong password comes from the service, so the label appears some time after
    // the click. The mask stays up to let the user try again.
    QVERIFY(KyTest::waitFor([&] { return password->form().labPasswrod->isVisible(); }));
    QCOMPARE(password->form().labPasswrod->text(), shown("KyCoursePassword", "Wrong password"));
    QVERIFY(password->maskWidget()->isVisible());
    KyTest::screenshot(m_main.get(), "course_password_en_US");

    // Typing adds to what the field holds, so without this the second attempt would follow the
    // first one's digits.
    password->form().lePassword->clear();
    QTest::keyClicks(password->form().lePassword, "8907");
    QTest::mouseClick(password->form().pbSubmit, Qt::LeftButton);
    QVERIFY(KyTest::waitFor([&] { return m_page->loadingMask() != nullptr; }));
    QVERIFY(!password->maskWidget()->isVisible());
    // The field is emptied once the password is accepted, so it is not there when the dialog is
    // shown again.
    QVERIFY(password->form().lePassword->text().isEmpty());
    QCOMPARE(m_page->loadingMask()->property("user").toString(), QString("loading"));
    KyTest::screenshot(m_main.get(), "course_entering_en_US");

    // The room answers: the indicator goes, and the request carried the listener's join.
    QVERIFY(KyTest::waitFor([&] { return !m_page->loadingMask(); }));
    const QJsonObject join = lastJoin();
    QCOMPARE(join.value("roomId").toString(), QString("S1002"));
    const QJsonObject data = join.value("data").toObject();
    QCOMPARE(data.value("deliverId").toString(), QString("1002"));
    QCOMPARE(data.value("coursenumber").toString(), QString("200300401"));
    QCOMPARE(data.value("roomname").toString(), QString("Chemistry"));
    QCOMPARE(data.value("isForever").toBool(), true);
    QCOMPARE(data.value("lecturer").toBool(), false);
    QCOMPARE(data.value("devToken").toString(), QString("device-token"));
    // The user is sent as JSON text inside the JSON data, so it has to be parsed a second time.
    // Role "2" is the listener and "1" the lecturer, as joinRequestFollowsTheRole() also checks.
    const QJsonObject user = QJsonDocument::fromJson(data.value("user").toString().toUtf8()).object();
    QCOMPARE(user.value("role").toString(), QString("2"));
    QCOMPARE(user.value("name").toString(), QString("Room 41"));
    QCOMPARE(user.value("stage").toBool(), false);
    QCOMPARE(data.value("lessondetail").toObject().value("deliverId").toString(), QString("1002"));
    // Joining records the course that later mute changes are sent for; see
    // muteGoesToTheJoinedCourse().
    QCOMPARE(m_page->muteCourseId(), QString("1002"));
    QCOMPARE(toasts(true), QStringList());

    // Neither the password nor the device token reached the log.
    const QString log = capturedLog.join('\n');
    // Shows that the join really was logged and captured. Without this line the two checks below
    // would also pass on an empty log.
    QVERIFY(log.contains("jjjjjjjjjjjjoinroom"));
    QVERIFY(!log.contains("8907"));
    QVERIFY(!log.contains("device-token"));
}

// Two and five digits lie on either side of the four-digit passwords the simulated courses use.
void TestKyCourseCalendar::passwordInputIsChecked_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("two") << "12";
    QTest::newRow("five") << "12345";
}

void TestKyCourseCalendar::passwordInputIsChecked()
{
    QFETCH(QString, input);
    KyCoursePassword password(m_main.get());
    QSignalSpy closed(&password, &KyCoursePassword::signalClose);
    QSignalSpy message(&password, &KyCoursePassword::signalMessage);
    password.show();
    QTest::keyClicks(password.form().lePassword, input);
    QTest::mouseClick(password.form().pbSubmit, Qt::LeftButton);
    QCOMPARE(password.form().labPasswrod->text(),
        shown("KyCoursePassword", "Please enter the correct room password number"));
    // isHidden() looks at the label's own flag and does not depend on its window being shown
    // already, which this test does not wait for.
    QVERIFY(!password.form().labPasswrod->isHidden());
    // Escape has to leave the dialog open; Cancel then gives exactly one signalClose.
    QTest::keyClick(&password, Qt::Key_Escape);
    QVERIFY(password.isVisible());
    QTest::mouseClick(password.form().pbCancel, Qt::LeftButton);
    QCOMPARE(closed.size(), 1);
    // Gives a request sent by mistake time to be recorded. Input of the wrong length must be
    // stopped in the dialog, without a password/valid request.
    QTest::qWait(300);
    QCOMPARE(message.size(), 0);
    QVERIFY(!requestedPaths().join(',').contains("password/valid"));
}

void TestKyCourseCalendar::passwordDialogLooks()
{
    for (const char *language : {"zh_CN", "en_US"}) {
        // The language is switched before the dialog is built, because its texts are set during
        // construction. English comes last and stays installed for the tests that follow.
        QVERIFY(KyTest::useLanguage(language));
        KyCoursePassword password(m_main.get());
        password.show();
        QVERIFY(QTest::qWaitForWindowExposed(&password));
        KyTest::screenshot(&password, QString("course_password_dialog_") + language);
    }
}

// micOff is the expected number of micEnableChanged signals. Only the listener whose microphone is
// on gets one; a listener with it already off has nothing to switch, and the lecturer is left
// alone.
void TestKyCourseCalendar::joinRequestFollowsTheRole_data()
{
    QTest::addColumn<bool>("lecturer");
    QTest::addColumn<bool>("mic");
    QTest::addColumn<bool>("userMuted");
    QTest::addColumn<int>("micOff");
    QTest::newRow("lecturer stays on") << true << true << false << 0;
    QTest::newRow("listener is muted") << false << true << true << 1;
    QTest::newRow("listener already off") << false << false << true << 0;
}

void TestKyCourseCalendar::joinRequestFollowsTheRole()
{
    QFETCH(bool, lecturer);
    QFETCH(bool, mic);
    QFETCH(bool, userMuted);
    QFETCH(int, micOff);
    // The JSON values are copies, so the changed course is put back into the array and the whole
    // array is posted again.
    QJsonArray courses = state("remote").value("courses").toArray();
    QJsonObject physics = courses.at(0).toObject();
    physics.insert("autoSilentFlag", 1);
    courses[0] = physics;
    setState("remote", {{"courses", courses}});
    // Set before the spy exists, so that this change is not counted as one made by the join.
    m_page->setMicEnabled(mic);
    QSignalSpy micChanged(m_page, &KyCourseCalendar::micEnableChanged);
    m_page->enterRoom({{"courseSectionId", "S1001"}, {"deliverId", "1001"}, {"isLecturer", lecturer}});
    QVERIFY(KyTest::waitFor([&] { return lastJoin().value("roomId").toString() == "S1001"; }));
    const QJsonObject data = lastJoin().value("data").toObject();
    const QJsonObject user = QJsonDocument::fromJson(data.value("user").toString().toUtf8()).object();
    // The course's own flag is sent as true for both roles, while muteAudio inside the user
    // depends on the role.
    QCOMPARE(data.value("muteaudio").toBool(), true);
    QCOMPARE(user.value("muteAudio").toBool(), userMuted);
    QCOMPARE(user.value("stage").toBool(), lecturer);
    // The request carries the microphone state from before the join mutes it. In the "listener is
    // muted" row audio is true here, yet micEnabled() is false below.
    QCOMPARE(user.value("audio").toBool(), mic);
    QCOMPARE(user.value("role").toString(), QString(lecturer ? "1" : "2"));
    QCOMPARE(micChanged.size(), micOff);
    // With the three rows this expects true, false and false.
    QCOMPARE(m_page->micEnabled(), mic && micOff == 0);
    QCOMPARE(data.value("pushstream").toString(), QString());
    QCOMPARE(data.value("mode").toInt(), 1);
}

void TestKyCourseCalendar::silentRoomTimesOutAndTheScreenWorks()
{
    setState("room", {{"joinMode", "silent"}});
    m_page->enterRoom({{"courseSectionId", "S1001"}, {"deliverId", "1001"}, {"courseNumber", "200300400"},
        {"courseName", "Physics"}, {"isLecturer", true}});
    QVERIFY(KyTest::waitFor([&] { return m_page->loadingMask() != nullptr; }));
    // The clock starts when the indicator is up. Together with the limit of the wait below, it
    // requires the timeout to come after more than 15 and within about 30 seconds.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(KyTest::waitFor([&] { return !m_page->loadingMask(); }, 30000));
    QVERIFY2(clock.elapsed() > 15000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(toasts(true), QStringList{shown("KyCourseCalendar", "Join room timeout")});
    // The screen takes touches again: nothing of the page covers it.
    const auto masks = m_main->findChildren<KyMaskWidget *>();
    for (KyMaskWidget *mask : masks)
        QVERIFY2(!mask->isVisible(), qPrintable(mask->property("user").toString()));
    // A late answer after the watchdog changes nothing.
    m_page->slotbridgejoinRoomRS("S1001", false, "late", {});
    // The one toast is still the timeout; the late refusal added none.
    QCOMPARE(m_toasts->size(), 1);
}

// The expected texts are translated while the table is built, which is before init() runs for a
// row, so the language must already be set by then. Code 8002 has two texts depending on the
// device version, and a code without a text of its own shows the service's message.
void TestKyCourseCalendar::validityCodesGiveTheirToasts_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("toast");
    QTest::newRow("8002") << "8002" << 1 << shown("KyCourseCalendar", "Course over");
    QTest::newRow("8002 meeting") << "8002" << 2 << shown("KyCourseCalendar", "Meeting Over");
    QTest::newRow("7001") << "7001" << 1 << shown("KyCourseCalendar", "No permission");
    QTest::newRow("other") << "5000" << 1 << "refused (5000)";
}

void TestKyCourseCalendar::validityCodesGiveTheirToasts()
{
    QFETCH(QString, answer);
    QFETCH(int, version);
    QFETCH(QString, toast);
    CTokenManager::getInstance()->deviceVersion = version;
    setState("remote", {{"answer", answer}, {"answerCount", 1}});
    m_page->enterRoom({{"courseSectionId", "S1001"}, {"deliverId", "1001"}});
    QVERIFY(KyTest::waitFor([&] { return m_toasts->size() == 1; }));
    QCOMPARE(toasts(true), QStringList{toast});
    // Leaves time for a join that wrongly carries on after the refusal to raise the indicator or
    // send another request.
    QTest::qWait(300);
    QVERIFY(!m_page->loadingMask());
    // The exact list shows that the refused check was the sole request: no lesson detail was
    // fetched after it.
    QCOMPARE(requestedPaths(), QStringList{"valid/remote/course"});
}

void TestKyCourseCalendar::unansweredCheckDoesNotJoinTheNextCourse()
{
    QVERIFY(openList());
    // The check of the protected course ends in a logout: no answer signal reaches its slot.
    setState("remote", {{"answer", "403"}, {"answerCount", 1}});
    // This check uses up the single 403, so the one for course 1001 is answered normally. A page
    // that still held 1002 as waiting could take that answer for it and ask for a password.
    QVERIFY(tapAction(rowOf("1002")));
    QVERIFY(KyTest::waitFor([&] { return m_toasts->size() == 1; }));
    // Then the host enters the other course: that one is joined, and nobody asks for a password.
    m_page->enterRoom({{"courseSectionId", "S1001"}, {"deliverId", "1001"}, {"isLecturer", true}});
    QVERIFY(KyTest::waitFor([&] { return lastJoin().value("roomId").toString() == "S1001"; }));
    QTest::qWait(300);
    KyCoursePassword *password = m_page->courseList()->passwordDialog();
    QVERIFY(!password || !password->maskWidget()->isVisible());
    // One detail request in total means the abandoned course was not taken up again alongside the
    // new one.
    QCOMPARE(requestedPaths().count("get/course/sectionInfo"), 1);
}

void TestKyCourseCalendar::verifiedPasswordLetsOneCourseInOnce()
{
    auto *join = qobject_cast<KyCourseJoin *>(m_page->slotPbJoinInteract());
    QVERIFY(join);
    join->setSearchText("200300401");
    // The search is answered asynchronously. The verified signal below applies to the dialog's
    // current course, so 1002 has to be found first.
    QVERIFY(KyTest::waitFor([&] { return join->currentCourse().deliverId == "1002"; }));
    // Looks at the page's own password dialog, which is separate from the one the list popup
    // keeps.
    auto asked = [&] { return m_page->passwordDialog() && m_page->passwordDialog()->maskWidget()->isVisible(); };

    // The join dialog verified the password, but the application is refused.
    setState("remote", {{"answer", "7001"}, {"answerCount", 1}});
    // Emitted directly, in place of the dialog's own password check, to put the page in the state
    // that follows a correct password.
    Q_EMIT join->signalMessage(true, QString());
    QVERIFY(KyTest::waitFor([&] { return m_toasts->size() == 1; }));
    // Another protected course still asks for its own password.
    m_page->enterRoom({{"courseSectionId", "S1003"}, {"deliverId", "1003"}});
    QVERIFY(KyTest::waitFor(asked));
    QCOMPARE(m_page->passwordDialog()->course().deliverId, QString("1003"));
    // Closes the question for 1003, so that the asked() check further down can only be true for a
    // new one.
    m_page->slotCourseInfoCoursePasswordClose();

    // Verified and applied: the course is entered without a second question.
    Q_EMIT join->signalMessage(true, QString());
    QVERIFY(KyTest::waitFor([&] { return lastJoin().value("roomId").toString() == "S1002"; }));
    QVERIFY(!asked());
    // Once: entering it again asks.
    m_page->slotbridgejoinRoomRS("S1002", true, {}, {{"deliverId", "1002"}});
    m_page->enterRoom({{"courseSectionId", "S1002"}, {"deliverId", "1002"}});
    QVERIFY(KyTest::waitFor(asked));
}

void TestKyCourseCalendar::twoLogoutsInTenSecondsGiveOneToast()
{
    setState("remote", {{"answer", "403"}, {"answerCount", 2}});
    m_page->enterRoom({{"courseSectionId", "S1001"}, {"deliverId", "1001"}});
    m_page->enterRoom({{"courseSectionId", "S1002"}, {"deliverId", "1002"}});
    // Both checks have taken their 403 once the count is at 0. The pause after it lets a second
    // toast arrive if the page were to raise one.
    QVERIFY(KyTest::waitFor([&] { return state("remote").value("answerCount").toInt() == 0; }));
    QTest::qWait(500);
    QCOMPARE(toasts(true),
        QStringList{shown("KyCourseCalendar", "The current account has been logged in to another device")});
}

void TestKyCourseCalendar::refusedLessonDetailStopsTheJoin()
{
    QVERIFY(openList());
    CourseListStruct unknown;
    // No simulated course has this section, so the service refuses the detail. The list's slot is
    // called directly because no row could be tapped for it.
    unknown.courseSectionId = "S-none";
    m_page->courseList()->slotButtonClicked(unknown);
    QVERIFY(KyTest::waitFor([&] { return m_toasts->size() == 1; }));
    QCOMPARE(toasts(true), QStringList{"no such section"});
    QTest::qWait(300);
    QVERIFY(!m_page->loadingMask());
    // Empty means the room recorded no join, so the refusal ended the flow before the request was
    // sent.
    QVERIFY(lastJoin().isEmpty());
}

// Each answer gives exactly one toast, either an error or a note. The deleted column counts
// deleteRemoteRoomResult, which must stay silent when the service refuses.
void TestKyCourseCalendar::deleteIsToldByItsAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<int>("deleted");
    QTest::newRow("done") << "normal" << QStringList{} << QStringList{shown("KyCourseCalendarList", "remove success!")}
                          << 1;
    QTest::newRow("refused") << "7001" << QStringList{"refused (7001)"} << QStringList{} << 0;
}

void TestKyCourseCalendar::deleteIsToldByItsAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, errors);
    QFETCH(QStringList, notes);
    QFETCH(int, deleted);
    QVERIFY(openList());
    KyCourseCalendarList *list = m_page->courseList();
    QSignalSpy removed(m_page, &KyCourseCalendar::deleteRemoteRoomResult);
    list->slotDel(list->records().at(rowOf("1001")));
    QVERIFY(list->confirmMask()->isVisible());
    QCOMPARE(list->confirmDialog()->form().label->text(), shown("KyCourseCalendarList", "Confirm to delete the room?"));
    KyTest::screenshot(m_main.get(), "course_delete_question_en_US");
    // Cancel sends nothing.
    QTest::mouseClick(list->confirmDialog()->form().cancelButton, Qt::LeftButton);
    QVERIFY(!list->confirmMask()->isVisible());
    list->slotDel(list->records().at(rowOf("1001")));
    // Set after the list has loaded and the first question was cancelled, so the single answer is
    // left for the delete itself.
    setState("remote", {{"answer", answer}, {"answerCount", 1}});
    QTest::mouseClick(list->confirmDialog()->form().okButton, Qt::LeftButton);
    QVERIFY(!list->confirmMask()->isVisible());
    // Nothing is told before the answer.
    QCOMPARE(m_toasts->size(), 0);
    QVERIFY(KyTest::waitFor([&] { return m_toasts->size() == 1; }));
    QCOMPARE(toasts(true), errors);
    QCOMPARE(toasts(false), notes);
    QCOMPARE(removed.size(), deleted);
    // Two questions were asked and one was confirmed, so a count of 1 also proves that Cancel sent
    // nothing.
    QCOMPARE(requestedPaths().count("class/v1/deleteById"), 1);
}

void TestKyCourseCalendar::cancelRegistrationWhileSilent()
{
    QVERIFY(openList());
    KyCourseCalendarList *list = m_page->courseList();
    // With -1 the silence lasts for the rest of the test, so the page never gets an answer to the
    // cancellation.
    setState("remote", {{"answer", "silent"}, {"answerCount", -1}});
    list->slotApplyCancel(list->records().at(rowOf("1001")));
    QCOMPARE(list->confirmDialog()->form().label->text(), shown("KyCourseCalendarList", "Confirm cancellation?"));
    QTest::mouseClick(list->confirmDialog()->form().okButton, Qt::LeftButton);
    // The request is out and nothing covers the screen while the service stays silent.
    QVERIFY(KyTest::waitFor([&] { return requestedPaths().contains("client/apply/cancel"); }));
    QVERIFY(!list->confirmMask()->isVisible());
    QPushButton probe("probe", m_main.get());
    probe.setGeometry(100, 100, 100, 40);
    probe.show();
    QSignalSpy clicked(&probe, &QPushButton::clicked);
    QTest::mouseClick(&probe, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    // mouseClick() hands the event straight to the probe, even if something lies above it.
    // childAt() does the hit test: the point (150, 120) is inside the probe, which spans 100 to
    // 200 across and 100 to 140 down, so a covering widget would be returned instead.
    QWidget *top = m_main->childAt(150, 120);
    QCOMPARE(top, &probe);
}

void TestKyCourseCalendar::rowDetailEditRemove()
{
    // Opens the list and clicks 200 pixels into the row of course 1001, away from its action
    // button, which leads to the detail instead of a join. It ends when the Edit button shows.
    auto openDetail = [&] {
        if (!openList())
            return false;
        KyCourseCalendarList *list = m_page->courseList();
        QListView *view = list->form().courseListView;
        const QRect row = view->visualRect(view->model()->index(rowOf("1001"), 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.topLeft() + QPoint(200, 10));
        return KyTest::waitFor([&] { return list->detailDialog()->form().pbEdit->isVisible(); });
    };
    // Checks isShow first because the slot toggles: called on a closed list, it would open it.
    auto closeList = [&] {
        if (m_page->courseList()->property("isShow").toBool())
            m_page->slotRemoteListButtonClicked(m_listButton, m_main.get());
    };
    QVERIFY(openDetail());
    KyCourseCalendarList *list = m_page->courseList();
    KyTest::screenshot(list, "course_detail_en_US");
    QTest::mouseClick(list->detailDialog()->form().pbEdit, Qt::LeftButton);
    // The form is touched only after isLoaded(), when the course's data has arrived in the dialog.
    QVERIFY(KyTest::waitFor([&] { return list->editDialog() && list->editDialog()->isLoaded(); }));
    KyCourseEdit *edit = list->editDialog();
    QVERIFY(edit->maskWidget()->isVisible());
    QCOMPARE(edit->maskWidget()->property("user").toString(), QString("courseEdit"));
    edit->form().leTitle->setText("Physics, edited");
    QTest::mouseClick(edit->form().pbSubmit, Qt::LeftButton);
    QVERIFY(KyTest::waitFor([&] { return !edit->maskWidget()->isVisible(); }));
    QCOMPARE(toasts(true), QStringList());
    closeList();
    // Reopening makes openList() wait for a new answer, so the title read next comes from the
    // service and not from the edited form.
    QVERIFY(openList());
    QCOMPARE(list->records().at(rowOf("1001")).courseName, QString("Physics, edited"));
    closeList();

    // A refused delete says so and keeps the course; an accepted one removes it.
    for (const char *answer : {"7001", "normal"}) {
        QVERIFY(openDetail());
        QTest::mouseClick(list->detailDialog()->form().pbRemove, Qt::LeftButton);
        QVERIFY(list->confirmMask()->isVisible());
        // Posted after the detail is open, so the one answer is not spent on the requests that
        // lead there.
        setState("remote", {{"answer", answer}, {"answerCount", 1}});
        // The first pass leaves a toast behind, which would satisfy the wait for size 1 before the
        // second delete was answered.
        m_toasts->clear();
        QTest::mouseClick(list->confirmDialog()->form().okButton, Qt::LeftButton);
        QVERIFY(KyTest::waitFor([&] { return m_toasts->size() == 1; }));
        QCOMPARE(m_toasts->at(0).at(1).toBool(), QString(answer) != "normal");
        closeList();
        QVERIFY(openList());
        QCOMPARE(rowOf("1001") >= 0, QString(answer) != "normal");
        closeList();
    }
}

void TestKyCourseCalendar::permanentRoomDeleteKeepsTheLoadingMask()
{
    // Opens the join dialog, because the reload of its history is what the test later looks for
    // after the delete.
    QVERIFY(m_page->slotPbJoinInteract());
    setState("room", {{"joinMode", "silent"}});
    m_page->enterRoom({{"courseSectionId", "S1001"}, {"deliverId", "1001"}, {"isLecturer", true}});
    QVERIFY(KyTest::waitFor([&] { return m_page->loadingMask() != nullptr; }));
    // A QPointer turns null when its object is destroyed, so the checks can tell a deleted mask
    // from a hidden one.
    QPointer<KyMaskWidget> loading = m_page->loadingMask();
    CourseListStruct room;
    room.deliverId = "1001";
    room.deliverType = 0;
    m_page->slotDeleteForeverRoom(room);
    QPointer<KyMaskWidget> first = m_page->removeMask();
    // Asking again replaces the first question: its mask must be gone as soon as the call returns,
    // while the loading mask stays untouched.
    m_page->slotDeleteForeverRoom(room);
    QVERIFY(loading);
    QVERIFY(!first);
    QVERIFY(m_page->removeMask()->isVisible());
    QCOMPARE(m_page->removeMask()->property("user").toString(), QString("messageDialogRemove"));
    // Cancel deletes the mask and sends nothing; OK sends the delete.
    QTest::mouseClick(m_page->removeDialog()->form().cancelButton, Qt::LeftButton);
    QVERIFY(!m_page->removeMask());
    // The dialog is released from the mask before the mask is deleted; as its child it would be
    // destroyed along with it.
    QVERIFY(!m_page->removeDialog()->parent());
    m_page->slotDeleteForeverRoom(room);
    QTest::mouseClick(m_page->removeDialog()->form().okButton, Qt::LeftButton);
    // The request goes out, and the join dialog's history reloads after its answer.
    QVERIFY(KyTest::waitFor([&] {
        const QStringList paths = requestedPaths();
        // The contains() test is needed because indexOf() gives -1 for a missing path, and a
        // history request from opening the dialog, say at index 0, would already be greater than
        // that.
        return paths.lastIndexOf("get/course/history") > paths.indexOf("exit/forever/course")
            && paths.contains("exit/forever/course");
    }));
    QCOMPARE(requestedPaths().count("exit/forever/course"), 1);
    QVERIFY(loading);
    // The room's answer, even a failing one, ends the join and is what finally removes the loading
    // mask.
    m_page->slotbridgejoinRoomRS("S1001", false, "gone", {});
    QVERIFY(!loading);
}

void TestKyCourseCalendar::muteGoesToTheJoinedCourse()
{
    // Nothing was joined: there is no course to change.
    Q_EMIT m_page->signalSetRootAutoMute(true);
    QTest::qWait(300);
    QVERIFY(!requestedPaths().contains("client/room/modify"));
    // A room joined by the other surface of this classroom names its course in the answer.
    m_page->slotbridgejoinRoomRS("S1002", true, {}, {{"deliverId", "1002"}});
    Q_EMIT m_page->signalSetRootAutoMute(true);
    QVERIFY(KyTest::waitFor([&] { return requestedPaths().contains("client/room/modify"); }));
    // Read after the wait, when the change is the latest recorded request. Its course id can only
    // come from the room's answer above, since this test entered no course itself.
    const QJsonObject sent = state("remote").value("requests").toArray().last().toObject().value("body").toObject();
    QCOMPARE(sent.value("deliverId").toString(), QString("1002"));
    QCOMPARE(sent.value("autoSilentFlag").toInt(), 1);
    QCOMPARE(sent.value("violenceType").toInt(), 1);
}

void TestKyCourseCalendar::dragFollowsTheFinger()
{
    QJsonArray courses;
    for (int i = 0; i < 40; ++i)
        courses.append(scheduled(i));
    setState("remote", {{"courses", courses}});
    QVERIFY(openList());
    KyCourseCalendarList *list = m_page->courseList();
    // 40 courses and the title row of their day.
    QCOMPARE(list->model()->rowCount(), 41);
    QListView *view = list->form().courseListView;
    QSignalSpy detail(list->delegate(), &KyCourseCalendarListDelegate::signalItemDetail);
    QSignalSpy joined(list->delegate(), &KyCourseCalendarListDelegate::signalButtonClicked);
    // The view's visible thin scroll bar is kept in a property beside the built-in one, and both
    // must show the same position.
    QScrollBar *thin = view->property("CustomVScrollBar").value<KyHoverScrollBar *>();
    QVERIFY(thin);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    const QPoint start(150, 400);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, start);
    for (int dy = 10; dy <= 100; dy += 10) {
        // Built by hand so that it carries the held left button in buttons(), as a real drag does.
        // Ten steps of 10 pixels take the finger from y 400 up to 300.
        QMouseEvent move(QEvent::MouseMove, start - QPoint(0, dy), view->viewport()->mapToGlobal(start - QPoint(0, dy)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, start - QPoint(0, 100));
    // The content follows one to one: 100 pixels upwards scroll the list from 0 to 100.
    QCOMPARE(view->verticalScrollBar()->value(), 100);
    QCOMPARE(thin->value(), 100);
    // The release that ends a drag must not count as a tap, neither on a row nor on its button.
    QCOMPARE(detail.size() + joined.size(), 0);
    KyTest::screenshot(list, "course_list_dragged_en_US");
    // A plain click afterwards still opens one detail, so the drag has left no state behind that
    // swallows taps.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(150, 300));
    QCOMPARE(detail.size(), 1);
}

void TestKyCourseCalendar::listButtonTogglesTheList()
{
    // Wired as a toggle, so a press that both closes the popup and reaches the button would open
    // the list again.
    connect(m_listButton, &QPushButton::clicked, m_page,
        [this] { m_page->slotRemoteListButtonClicked(m_listButton, m_main.get()); });
    QSignalSpy masks(m_page, &KyCourseCalendar::closeMaskLayer);
    QVERIFY(openList());
    KyCourseCalendarList *list = m_page->courseList();
    // A real press on the button while the list is open: through the window system, as a
    // finger would, so that the popup sees it first.
    const QPoint onButton = list->mapFromGlobal(m_listButton->mapToGlobal(m_listButton->rect().center()));
    QTest::mouseClick(list->windowHandle(), Qt::LeftButton, {}, onButton);
    QVERIFY(KyTest::waitFor([&] { return !list->isVisible(); }));
    // Leaves time for the button's click to reopen the list, which the next check would catch.
    QTest::qWait(300);
    QVERIFY(!list->isVisible());
    // isShow has to follow the closing, because the toggle in the slot depends on it; a stale
    // value would make the next openList() close instead of open.
    QVERIFY(!list->property("isShow").toBool());
    QVERIFY(masks.size() >= 1);
    // A press elsewhere closes it the same way.
    QVERIFY(openList());
    QTest::mouseClick(
        list->windowHandle(), Qt::LeftButton, {}, list->mapFromGlobal(m_main->mapToGlobal(QPoint(50, 50))));
    QVERIFY(KyTest::waitFor([&] { return !list->isVisible(); }));
    QVERIFY(!list->property("isShow").toBool());
}

// Creates the QApplication the widgets need and runs the test slots in the order they are
// declared. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestKyCourseCalendar)
#include "tst_kycoursecalendar.moc"
