/*
 * Drives the dialog that creates a course through its own widgets and checks what it shows, what
 * it refuses and what it sends. Most form checks run signed out: the session then answers a
 * request at once with errorOccured, so counting that signal tells whether the form let a request
 * go. The network tests sign in and use a CoursePlatform, which records the requests and can be
 * told to answer the next one with a failure. That platform is started by the first test that
 * needs it and then shared, so init() signs out and resets it, and each network test signs in
 * again.
 */
#include "COption.h"
#include "CTokenManager.h"
#include "Component/KyCourseButton.h"
#include "Component/KyCourseLEComboBox.h"
#include "Component/KyCourseLineEdit.h"
#include "Component/KyCourseRollingUI.h"
#include "CoursePlatform.h"
#include "KyApp/KyApp.h"
#include "KyApplianceTime.h"
#include "KyBuildSettings.h"
#include "KyCourseAdd.h"
#include "KyMessageDialog.h"
#include "KyRemoteButtons.h"
#include "KyRemoteControls.h"
#include "calendar/VqPopupCalendar.h"
#include "scaling/KyScaling.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <ctime>

namespace {
// Renders a time the way the begin and end boxes hold it, so tests can compare plain strings.
// Seconds are cut, not rounded: 10:00:59 gives "10:00".
QString hhmm(const QDateTime &t)
{
    return t.toString("hh:mm");
}
} // namespace

// One object runs all the slots, so its members and the application properties it sets outlive a
// single test. A slot ending in _data supplies rows to the slot of the same name, which runs once
// for each row.
class TestKyCourseAdd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void freshFormDefaults();
    void checksBeforeSending_data();
    void checksBeforeSending();
    void accessModeAndDefaultPassword_data();
    void accessModeAndDefaultPassword();
    void defaultPasswordFromTheModuleSettings();
    void pickersWriteTheForm();
    void sessionFailureReleasesCreate();
    void createsOnceAndReportsTheCourse();
    void timesAreTheAppliancesWallTime();
    void conflictContinueResends();
    void unansweredRequestReleasesCreate_data();
    void unansweredRequestReleasesCreate();
    void refusalReportsNetworkText();
    void meetingWording();
    void drawnWholeInTheProgramFont();
    void screenshots();

private:
    // A form that passes every check: tomorrow 10:00 to 10:40.
    void fillValid(KyCourseAdd &dialog);
    // Shared by the network tests. Those tests count the recorded requests from zero, which is why
    // each of them calls reset() after signing in.
    CoursePlatform m_platform;
    // Takes the result of start(), so the platform is started once per run. A failed start leaves
    // it false, and the next network test tries again.
    bool m_online = false;
};

void TestKyCourseAdd::initTestCase()
{
    // These properties feed the form's defaults: building and room make the title, the device name
    // is the lecturer, and the user name replaces it only while a user token is set.
    qApp->setProperty("info_device_name", "Room 101 device");
    qApp->setProperty("info_build_name", "North");
    qApp->setProperty("info_room_name", "Room 101");
    qApp->setProperty("info_user_name", "Ms Lin");
}

void TestKyCourseAdd::init()
{
    // Runs before each test and each data row. The signed-out state is what makes errorOccured a
    // usable count of requests, so a test that needs the platform has to sign in itself.
    CoursePlatform::signOut();
    // There is nothing to reset until a network test has started the platform.
    if (m_online)
        m_platform.reset();
}

// Writes the text fields directly, without the pickers. Title and lecturer keep the defaults the
// dialog gave itself, and the access mode stays as the caller left it, so a caller that chose
// private needs a password in place as well.
void TestKyCourseAdd::fillValid(KyCourseAdd &dialog)
{
    const KyCourseAddForm &ui = dialog.form();
    // Tomorrow on the appliance: this PC's date may be a day behind or ahead of it.
    const QDate today = QDateTime::currentDateTime().toTimeZone(KyApplianceTime::zone()).date();
    // A day ahead keeps 10:00 in the future whatever the hour of the test run.
    ui.leOpenDate->setText(today.addDays(1).toString("yyyy-MM-dd"));
    ui.cbBegin->setText("10:00");
    ui.cbEnd->setText("10:40");
}

// Builds the dialog between two clock readings, because the minute may turn while it is
// constructed; the begin time may then match either reading.
void TestKyCourseAdd::freshFormDefaults()
{
    const QDateTime before = QDateTime::currentDateTime();
    KyCourseAdd dialog;
    const QDateTime after = QDateTime::currentDateTime();
    // The default course lasts 2400 seconds, or 40 minutes. At 23:25 the end would be 00:05 on the
    // next day, which the comparisons below do not cover.
    if (before.date() != after.addSecs(2400).date())
        QSKIP("the default end passes midnight");
    const KyCourseAddForm &ui = dialog.form();
    QCOMPARE(dialog.size(), QSize(600, 906));
    QCOMPARE(ui.leOpenDate->text(), before.date().toString("yyyy-MM-dd"));
    QCOMPARE(dialog.selectedDate(), before.date());
    QVERIFY(ui.cbBegin->text() == hhmm(before) || ui.cbBegin->text() == hhmm(after));
    // The expected end is worked out from the begin shown and not from the clock, so it holds
    // whichever reading matched: 10:15 gives 10:55.
    const QDateTime begin = QDateTime::fromString(ui.leOpenDate->text() + " " + ui.cbBegin->text(), "yyyy-MM-dd hh:mm");
    QCOMPARE(ui.cbEnd->text(), hhmm(begin.addSecs(2400)));
    QCOMPARE(dialog.beginPicker()->hourWheel()->currentValue(), begin.time().hour());
    QCOMPARE(dialog.beginPicker()->minuteWheel()->currentValue(), begin.time().minute());
    QCOMPARE(ui.leUserName->text(), QString("Room 101 device"));
    // The six digits that end the title are not known beforehand, so only their number is checked.
    // The anchors make sure nothing stands before or after the pattern.
    QVERIFY2(QRegularExpression("^North-Room 101-\\d{6}$").match(ui.leTitle->text()).hasMatch(),
        qPrintable(ui.leTitle->text()));
    QVERIFY(ui.cbCourseMode->isChecked());
    // The dialog is not shown here, so isVisible() would be false for all its children. isHidden()
    // is true only for those that were hidden explicitly.
    QVERIFY(ui.lePassword->isHidden());
    QVERIFY(ui.stageSwitchBtn->isChecked());
    QVERIFY(!ui.muteSwitchBtn->isChecked());
    // This switch is out of the user's sight but still has to be on.
    QVERIFY(ui.limitSwitchBtn->isChecked() && ui.limitSwitchBtn->isHidden());

    // A signed-in user lectures under their own name.
    qApp->setProperty("api_token_user", "user-token");
    // initData() reads the properties again, so a token set after construction takes effect. The
    // token is cleared straight afterwards, because later tests expect the device name as
    // lecturer.
    dialog.initData();
    qApp->setProperty("api_token_user", QString());
    QCOMPARE(ui.leUserName->text(), QString("Ms Lin"));
    // The word in the middle goes through the dialog's translation, so the pattern asks for the
    // same translation and does not fix the word.
    QVERIFY(QRegularExpression("^Ms Lin" + KyCourseAdd::tr("Room") + "\\d{6}$").match(ui.leTitle->text()).hasMatch());
}

// The tip column holds the object name of the one label that must appear. An empty tip means that
// no label appears and exactly one request goes out.
void TestKyCourseAdd::checksBeforeSending_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lecturer");
    QTest::addColumn<bool>("privateMode");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("start"); // tomorrow, yesterday, or seconds before now
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("tip"); // empty: the request goes out
    QTest::addColumn<QString>("text");
    const QString ok = "Maths";
    QTest::newRow("valid") << ok << "Ms Lin" << false << ""
                           << "tomorrow"
                           << "10:00"
                           << "10:40"
                           << ""
                           << "";
    // Nothing is trimmed: three spaces count as a title and one space as a lecturer, since only a
    // truly empty field is refused.
    QTest::newRow("spaces are a title") << "   "
                                        << " " << false << ""
                                        << "tomorrow"
                                        << "10:00"
                                        << "10:40"
                                        << ""
                                        << "";
    QTest::newRow("empty title") << ""
                                 << "Ms Lin" << false << ""
                                 << "tomorrow"
                                 << "10:00"
                                 << "10:40"
                                 << "labTitleTips"
                                 << "Course name empty";
    QTest::newRow("empty lecturer") << ok << "" << false << ""
                                    << "tomorrow"
                                    << "10:00"
                                    << "10:40"
                                    << "labUserTips"
                                    << "User name empty";
    QTest::newRow("private without password") << ok << "Ms Lin" << true << ""
                                              << "tomorrow"
                                              << "10:00"
                                              << "10:40"
                                              << "labPasswordTips"
                                              << "Password empty";
    QTest::newRow("private, three characters") << ok << "Ms Lin" << true << "abc"
                                               << "tomorrow"
                                               << "10:00"
                                               << "10:40"
                                               << "labPasswordTips"
                                               << "Password is limited to 4 digits";
    // Four characters is the shortest accepted length, and letters count although the message
    // speaks of digits.
    QTest::newRow("private, four characters") << ok << "Ms Lin" << true << "ab12"
                                              << "tomorrow"
                                              << "10:00"
                                              << "10:40"
                                              << ""
                                              << "";
    // The same "abc" is refused in private mode. The access mode decides whether the password is
    // looked at.
    QTest::newRow("public ignores the password") << ok << "Ms Lin" << false << "abc"
                                                 << "tomorrow"
                                                 << "10:00"
                                                 << "10:40"
                                                 << ""
                                                 << "";
    QTest::newRow("yesterday") << ok << "Ms Lin" << false << ""
                               << "yesterday"
                               << "10:00"
                               << "10:40"
                               << "labTimeTips"
                               << "The start time cannot be earlier than the current time";
    // A number in the start column is an age in seconds; the empty begin and end are filled in by
    // the test when it runs.
    QTest::newRow("three minutes ago") << ok << "Ms Lin" << false << ""
                                       << "180"
                                       << ""
                                       << ""
                                       << "labTimeTips"
                                       << "The start time cannot be earlier than the current time";
    // The form holds whole minutes, so the begin can be older than the 60 seconds given here. At
    // 10:05:50 the row yields 10:04, which is 110 seconds back and must still pass, while the 180
    // second row must not.
    QTest::newRow("a minute ago") << ok << "Ms Lin" << false << ""
                                  << "60"
                                  << ""
                                  << ""
                                  << ""
                                  << "";
    // Equal times are refused as well, with the text used for an end before the begin.
    QTest::newRow("begin equals end") << ok << "Ms Lin" << false << ""
                                      << "tomorrow"
                                      << "10:00"
                                      << "10:00"
                                      << "labTimeTips"
                                      << "The end time cannot be earlier than the start time";
    // Both times belong to the single date field, so 00:10 means the morning of the same day and
    // not 40 minutes after 23:30.
    QTest::newRow("end before begin") << ok << "Ms Lin" << false << ""
                                      << "tomorrow"
                                      << "23:30"
                                      << "00:10"
                                      << "labTimeTips"
                                      << "The end time cannot be earlier than the start time";
}

// Fills the form from one row, presses Create while signed out, and compares both the number of
// requests and the state of the four message labels.
void TestKyCourseAdd::checksBeforeSending()
{
    QFETCH(QString, title);
    QFETCH(QString, lecturer);
    QFETCH(bool, privateMode);
    QFETCH(QString, password);
    QFETCH(QString, start);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, tip);
    QFETCH(QString, text);
    KyCourseAdd dialog;
    const KyCourseAddForm &ui = dialog.form();
    // The labels are checked with isVisible(), which can only be true while the window itself is
    // shown.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ui.leTitle->setText(title);
    ui.leUserName->setText(lecturer);
    if (privateMode) {
        // A radio button takes clicks on its indicator and text only. The point near the left edge
        // hits them, where the centre of a wide button could miss.
        QTest::mouseClick(ui.cbMeetingMode, Qt::LeftButton, {}, QPoint(10, 15));
        // Set after the click, because choosing private puts the default password into an empty
        // field. In the other order the row without a password would end up with one.
        ui.lePassword->setText(password);
    } else {
        ui.lePassword->setText(password);
    }
    // Provisional for the rows with an age in seconds, which replace the day below.
    QDate day = QDate::currentDate().addDays(start == "yesterday" ? -1 : 1);
    if (begin.isEmpty()) {
        const QDateTime from = QDateTime::currentDateTime().addSecs(-start.toInt());
        const QDateTime to = from.addSecs(2400);
        // With one date for both times, a course across midnight would be refused for its order
        // and not for its age, so the row would prove nothing.
        if (to.date() != from.date())
            QSKIP("the course would pass midnight");
        day = from.date();
        begin = hhmm(from);
        end = hhmm(to);
    }
    ui.leOpenDate->setText(day.toString("yyyy-MM-dd"));
    ui.cbBegin->setText(begin);
    ui.cbEnd->setText(end);
    // Signed out: a request that goes out fails at once in the session, with its own error.
    QSignalSpy sent(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::errorOccured);
    QTest::mouseClick(ui.pbSubmit, Qt::LeftButton);
    QCOMPARE(sent.size(), tip.isEmpty() ? 1 : 0);
    // All four labels are checked in each row, so a second message beside the expected one fails
    // the test too.
    for (QLabel *label : {ui.labTitleTips, ui.labUserTips, ui.labPasswordTips, ui.labTimeTips}) {
        QCOMPARE(label->isVisible(), label->objectName() == tip);
        if (label->objectName() == tip)
            QCOMPARE(label->text(), text);
    }
    // A reset hides every message again.
    dialog.initData();
    for (QLabel *label : {ui.labTitleTips, ui.labUserTips, ui.labPasswordTips, ui.labTimeTips})
        QVERIFY(label->isHidden());
}

// Each row gives the clicks in order, the text already in the password field, and the state
// expected afterwards.
void TestKyCourseAdd::accessModeAndDefaultPassword_data()
{
    QTest::addColumn<QString>("clicks"); // P public, R private
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fieldShown");
    QTest::addColumn<QString>("password");
    // Without a click the field stays empty: the default password comes with the choice of a mode,
    // not with the new form.
    QTest::newRow("no click") << ""
                              << "" << false << "";
    // Choosing public fills in the default as well, though the field stays hidden.
    QTest::newRow("public") << "P"
                            << "" << false << "8907";
    QTest::newRow("private") << "R"
                             << "" << true << "8907";
    // The default goes only into an empty field, so "x9y8" survives the click.
    QTest::newRow("private keeps the user's") << "R"
                                              << "x9y8" << true << "x9y8";
    QTest::newRow("private then public") << "RP"
                                         << "" << false << "8907";
}

// Checks when the default password is filled in and what may be typed, then sends the form to show
// that each of these states is accepted.
void TestKyCourseAdd::accessModeAndDefaultPassword()
{
    QFETCH(QString, clicks);
    QFETCH(QString, typed);
    QFETCH(bool, fieldShown);
    QFETCH(QString, password);
    KyCourseAdd dialog;
    const KyCourseAddForm &ui = dialog.form();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ui.lePassword->setText(typed);
    // One click for each letter, so "RP" chooses private and then public.
    for (QChar c : clicks)
        QTest::mouseClick(c == 'R' ? ui.cbMeetingMode : ui.cbCourseMode, Qt::LeftButton, {}, QPoint(10, 15));
    QCOMPARE(ui.lePassword->isVisible(), fieldShown);
    QCOMPARE(ui.lePassword->text(), password);
    // The validator keeps the password to letters and digits.
    ui.lePassword->clear();
    // Sent as key presses so that the validator judges each character: "a" is taken, "-" is
    // dropped and "1" is taken.
    QTest::keyClicks(ui.lePassword, "a-1");
    QCOMPARE(ui.lePassword->text(), QString("a1"));
    // Puts the row's password back for the request below. In the row without a click this is
    // empty, which passes because the mode is still public.
    ui.lePassword->setText(password);

    fillValid(dialog);
    QSignalSpy sent(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::errorOccured);
    QTest::mouseClick(ui.pbSubmit, Qt::LeftButton);
    QCOMPARE(sent.size(), 1);
}

// The module's settings file may replace the build's default password; nothing writes it there.
void TestKyCourseAdd::defaultPasswordFromTheModuleSettings()
{
    // Points the data directory at a temporary folder, so the test writes its settings there and
    // not among the user's own. The guard is declared after the folder and therefore runs first,
    // restoring the variable before the folder is removed.
    QTemporaryDir data;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const auto restore = qScopeGuard([before] { qputenv("XDG_DATA_HOME", before); });
    const QString path = COption::settingsFilePath(QString());
    // Makes sure the settings path follows the changed variable before anything is written to it.
    QVERIFY(path.startsWith(data.path()));
    // Builds a new dialog for each call, so the default is looked up afresh. A dialog that fails
    // to appear is reported through the returned text, because QVERIFY cannot be used in a lambda
    // that returns a value.
    const auto offered = [] {
        KyCourseAdd dialog;
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return QString("not shown");
        QTest::mouseClick(dialog.form().cbMeetingMode, Qt::LeftButton, {}, QPoint(10, 15));
        return dialog.form().lePassword->text();
    };
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // before the dialog is built.
    QSettings(path, QSettings::IniFormat).setValue("Course/DefaultPassword", "5273");
    QCOMPARE(offered(), QString("5273"));
    // Removes the whole group, so the lookup has to fall back on the build's default.
    QSettings(path, QSettings::IniFormat).remove("Course");
    QCOMPARE(offered(), QString::fromUtf8(KyBuild::courseDefaultPassword));
    QFile file(path);
    // Passes if the file is gone or lacks the build's default: using that default must not store
    // it in the settings.
    QVERIFY(!file.open(QIODevice::ReadOnly) || !file.readAll().contains(KyBuild::courseDefaultPassword));
}

// Opens the calendar and both time pickers from their fields, checks where they appear, and
// follows each choice back into the form.
void TestKyCourseAdd::pickersWriteTheForm()
{
    QWidget main;
    main.resize(1600, 1000);
    // The parent window owns the dialog and deletes it, so the test must not.
    auto *dialog = new KyCourseAdd(&main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const KyCourseAddForm &ui = dialog->form();
    ui.leOpenDate->setText("2027-03-14");

    // The day field opens the calendar on its day beside it; a chosen day closes it.
    QTest::mouseClick(ui.leOpenDate, Qt::LeftButton, {}, QPoint(40, 30));
    QTRY_VERIFY(dialog->calendar()->isVisible());
    // The calendar stands 30 pixels to the right of the field and 4 below its top, in screen
    // coordinates.
    QCOMPARE(dialog->calendar()->pos(), ui.leOpenDate->mapToGlobal(QPoint(ui.leOpenDate->width() + 30, 4)));
    // Emits the calendar's own signal, so the test does not depend on where a day is drawn in the
    // grid.
    Q_EMIT dialog->calendar()->sigClicked(QDate(2027, 3, 20), 0);
    QCOMPARE(ui.leOpenDate->text(), QString("2027-03-20"));
    QVERIFY(!dialog->calendar()->isVisible());

    // The begin box opens its picker under its right edge; the end follows the begin.
    QTest::mouseClick(ui.cbBegin, Qt::LeftButton, {}, QPoint(40, 30));
    KyCourseRollingUI *begin = dialog->beginPicker();
    QTRY_VERIFY(begin->isVisible());
    const QPoint corner = ui.cbBegin->mapToGlobal(QPoint(0, 0));
    // The right edges line up: with the box ending at x 500 and a picker 300 wide, the picker
    // starts at 200.
    QCOMPARE(begin->pos(), QPoint(corner.x() + ui.cbBegin->width() - begin->width(), corner.y() + 60 + 10));
    QVERIFY(ui.cbBegin->isOpen());
    // 23:30 is chosen because 40 minutes later the day has changed. The end box then reads 00:10
    // without any date, a form that Create refuses until the end is altered.
    begin->setHour(23);
    begin->setMinute(30);
    QTest::mouseClick(begin->submitButton(), Qt::LeftButton);
    QVERIFY(!begin->isVisible());
    QVERIFY(!ui.cbBegin->isOpen());
    QCOMPARE(ui.cbBegin->text(), QString("23:30"));
    QCOMPARE(ui.cbEnd->text(), QString("00:10"));

    // The end picker writes only the end.
    QTest::mouseClick(ui.cbEnd, Qt::LeftButton, {}, QPoint(40, 30));
    QTRY_VERIFY(dialog->endPicker()->isVisible());
    // 07:05 lies before the begin of 23:30, and the picker still accepts it; the order of the two
    // times is a matter for Create. The single digits also show that both parts are padded to two
    // places.
    dialog->endPicker()->setHour(7);
    dialog->endPicker()->setMinute(5);
    QTest::mouseClick(dialog->endPicker()->submitButton(), Qt::LeftButton);
    QCOMPARE(ui.cbEnd->text(), QString("07:05"));
    QCOMPARE(ui.cbBegin->text(), QString("23:30"));
}

void TestKyCourseAdd::sessionFailureReleasesCreate()
{
    // Signed out, the session refuses each request with an error and no answer follows:
    // Create must not stay blocked.
    KyCourseAdd dialog;
    fillValid(dialog);
    QSignalSpy errors(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::errorOccured);
    // Two presses in a row: if the first failure left the form blocked, the second would send
    // nothing and the count would stay at 1.
    dialog.form().pbSubmit->slotEmitClicked();
    dialog.form().pbSubmit->slotEmitClicked();
    QCOMPARE(errors.size(), 2);
    QVERIFY(!dialog.isRequestOutstanding());
}

// Follows a course from Create to the finished room: one request to add it, the status signal, a
// second request for its information, and the room signal carrying that information.
void TestKyCourseAdd::createsOnceAndReportsTheCourse()
{
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    m_platform.reset();
    KyCourseAdd dialog;
    const KyCourseAddForm &ui = dialog.form();
    fillValid(dialog);
    ui.leTitle->setText("Optics");
    // This click also puts in the default password, which is why the request below is expected to
    // carry "8907" though nothing typed it.
    QTest::mouseClick(ui.cbMeetingMode, Qt::LeftButton, {}, QPoint(10, 15));
    ui.muteSwitchBtn->setChecked(true);
    QSignalSpy status(&dialog, &KyCourseAdd::signalSubmitStatus);
    QSignalSpy room(&dialog, &KyCourseAdd::createRemoteRoomResult);
    // Create twice before the answer: one course.
    ui.pbSubmit->slotEmitClicked();
    ui.pbSubmit->slotEmitClicked();
    QVERIFY(dialog.isRequestOutstanding());
    QTRY_COMPARE(status.size(), 1);
    QVERIFY(status.at(0).at(0).toBool());
    QVERIFY(!dialog.isRequestOutstanding());
    const QList<QJsonObject> adds = m_platform.requests("/class/client/operate");
    // One request for two presses: the second press is dropped, not queued for later.
    QCOMPARE(adds.size(), 1);
    QCOMPARE(adds.at(0).value("extend").toInt(), 1);
    const QJsonObject body = adds.at(0).value("body").toObject();
    const QDateTime start(QDate::currentDate().addDays(1), QTime(10, 0));
    // Times travel as milliseconds since the epoch, so begin and end lie 2,400,000 apart.
    // passwordFlag follows the private mode, autoSilentFlag the mute switch turned on above, and
    // violenceType is 0 on a first attempt.
    const QJsonObject expected{{"courseName", "Optics"}, {"coursePassword", "8907"}, {"courseSourceType", 4},
        {"courseType", 2}, {"teachStime", start.toMSecsSinceEpoch()},
        {"teachEtime", start.addSecs(2400).toMSecsSinceEpoch()}, {"teacherName", "Room 101 device"},
        {"passwordFlag", 1}, {"violenceType", 0}, {"autoOnstageFlag", 1}, {"autoSilentFlag", 1},
        {"autoAuthorizeFlag", 1}};
    // Goes through the expected keys only, so further fields in the request do not fail the test.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(body.value(it.key()).toVariant(), it.value().toVariant());

    // Then the new course's information, handed on as the room.
    QTRY_COMPARE(room.size(), 1);
    const QVariantMap map = room.at(0).at(0).toMap();
    QCOMPARE(map.value("courseName").toString(), QString("Optics"));
    QVERIFY(!map.value("courseNumber").toString().isEmpty());
    // The information was asked for under the same deliverId that the room signal hands on, which
    // ties the room to the course just created.
    const QJsonObject info = m_platform.requests("/get/courseInfo").last().value("body").toObject();
    QCOMPARE(info.value("deliverId").toString(), map.value("deliverId").toString());
    QCOMPARE(info.value("baseApi").toString(), QString(CoursePlatform::Host));

    // Create works again after the answer.
    ui.pbSubmit->slotEmitClicked();
    QTRY_COMPARE(status.size(), 2);
    QCOMPARE(m_platform.requests("/class/client/operate").size(), 2);
}

void TestKyCourseAdd::timesAreTheAppliancesWallTime()
{
    // This PC three hours behind UTC, the appliance eight ahead, as the status bar's clock shows.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    // The C library takes up a changed TZ only after this call, so it is needed here and again
    // when the old value is restored.
    tzset();
    qApp->setProperty("app_timezone", "Asia/Shanghai");
    // Runs on a failed check too, since QVERIFY returns from the function. Without it the
    // following tests would stay in these time zones.
    const auto restore = qScopeGuard([&] {
        qApp->setProperty("app_timezone", QVariant());
        // A variable that was not set is removed again, because an empty TZ means UTC and not the
        // system's zone.
        oldTz.isNull() ? qunsetenv("TZ") : qputenv("TZ", oldTz);
        tzset();
    });
    const QTimeZone appliance("Asia/Shanghai");
    // If the change of zone had no effect, both clocks would agree and the rest would pass without
    // proving anything. With it they are 11 hours apart: 20:00 on this PC is 07:00 of the next day
    // on the appliance.
    QVERIFY(QDateTime::currentDateTime().offsetFromUtc()
        != QDateTime::currentDateTime().toTimeZone(appliance).offsetFromUtc());

    const QDateTime before = QDateTime::currentDateTime().toTimeZone(appliance);
    KyCourseAdd dialog;
    const QDateTime after = QDateTime::currentDateTime().toTimeZone(appliance);
    const KyCourseAddForm &ui = dialog.form();
    QVERIFY2(ui.cbBegin->text() == hhmm(before) || ui.cbBegin->text() == hhmm(after), qPrintable(ui.cbBegin->text()));
    QVERIFY(ui.leOpenDate->text() == before.toString("yyyy-MM-dd")
        || ui.leOpenDate->text() == after.toString("yyyy-MM-dd"));

    // What goes out is the instant of the wall time shown.
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    m_platform.reset();
    // Replaces the default day and times checked above with tomorrow on the appliance, 10:00 to
    // 10:40.
    fillValid(dialog);
    QSignalSpy status(&dialog, &KyCourseAdd::signalSubmitStatus);
    ui.pbSubmit->slotEmitClicked();
    QTRY_COMPARE(status.size(), 1);
    const QList<QJsonObject> adds = m_platform.requests("/class/client/operate");
    QCOMPARE(adds.size(), 1);
    // 10:00 in the appliance's zone is 02:00 UTC. The same text read in this PC's zone would be
    // 13:00 UTC, so a request made with the wrong zone is 11 hours off.
    const QDateTime start(QDate::fromString(ui.leOpenDate->text(), "yyyy-MM-dd"), QTime(10, 0), appliance);
    QCOMPARE(
        adds.at(0).value("body").toObject().value("teachStime").toVariant().toLongLong(), start.toMSecsSinceEpoch());
}

// Covers both answers to the question about a conflicting course: going on sends the course again
// with a changed flag, cancelling brings the form back.
void TestKyCourseAdd::conflictContinueResends()
{
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    m_platform.reset();
    KyCourseAdd dialog;
    fillValid(dialog);
    QSignalSpy status(&dialog, &KyCourseAdd::signalSubmitStatus);
    // Refused, then another conflict to the re-sent request reaches nobody.
    m_platform.force("2005", 1);
    // The forced conflict applies to one request, so the first attempt gets it and the repeated
    // one succeeds.
    dialog.form().pbSubmit->slotEmitClicked();
    QTRY_VERIFY(dialog.conflictQuestion()->isVisible());
    // The conflict counts as an answer, so the form is no longer blocked, but no status is
    // reported while the user has yet to decide.
    QVERIFY(!dialog.isRequestOutstanding());
    QCOMPARE(status.size(), 0);
    QTest::mouseClick(dialog.conflictQuestion()->form().okButton, Qt::LeftButton);
    QTRY_COMPARE(status.size(), 1);
    QVERIFY(status.at(0).at(0).toBool());
    const QList<QJsonObject> adds = m_platform.requests("/class/client/operate");
    QCOMPARE(adds.size(), 2);
    // The flag tells the attempts apart: 0 asks for the course if nothing is in the way, 1 is sent
    // once the user has agreed to go on.
    QCOMPARE(adds.at(0).value("body").toObject().value("violenceType").toInt(), 0);
    QCOMPARE(adds.at(1).value("body").toObject().value("violenceType").toInt(), 1);

    // Cancel on the question keeps the form as it was.
    m_platform.force("2005", 1);
    dialog.form().leTitle->setText("Kept");
    dialog.form().pbSubmit->slotEmitClicked();
    QTRY_VERIFY(dialog.conflictQuestion()->isVisible());
    // The form gives way to the question and must return when the question is cancelled.
    QVERIFY(dialog.isHidden());
    QTest::mouseClick(dialog.conflictQuestion()->form().cancelButton, Qt::LeftButton);
    QVERIFY(!dialog.conflictQuestion()->isVisible());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.form().leTitle->text(), QString("Kept"));
    // Two requests from the first half and the one just refused; cancelling adds none.
    QCOMPARE(m_platform.requests("/class/client/operate").size(), 3);
}

// The two values are handed to the platform as the forced answer to the next request.
void TestKyCourseAdd::unansweredRequestReleasesCreate_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("logout (403)") << "403";
    QTest::newRow("relay error") << "http-error";
}

// Checks that a request whose answer never arrives does not block Create for good, and that the
// same form can then be sent successfully.
void TestKyCourseAdd::unansweredRequestReleasesCreate()
{
    QFETCH(QString, answer);
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    m_platform.reset();
    KyCourseAdd dialog;
    fillValid(dialog);
    QSignalSpy status(&dialog, &KyCourseAdd::signalSubmitStatus);
    // The session reports the failure in its own way and the course-add answer never comes.
    m_platform.force(answer, 1);
    dialog.form().pbSubmit->slotEmitClicked();
    // Must hold first, or the wait on the next line would pass at once without showing that
    // anything was released.
    QVERIFY(dialog.isRequestOutstanding());
    QTRY_VERIFY(!dialog.isRequestOutstanding());
    // The form is released quietly: the dialog adds no status of its own to what the session has
    // reported.
    QCOMPARE(status.size(), 0);
    // The forced failure was used up by the first request, so this one gets the ordinary answer.
    dialog.form().pbSubmit->slotEmitClicked();
    QTRY_COMPARE(status.size(), 1);
    QVERIFY(status.at(0).at(0).toBool());
    QCOMPARE(m_platform.requests("/class/client/operate").size(), 2);
}

void TestKyCourseAdd::refusalReportsNetworkText()
{
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    m_platform.reset();
    KyCourseAdd dialog;
    fillValid(dialog);
    QSignalSpy status(&dialog, &KyCourseAdd::signalSubmitStatus);
    QSignalSpy room(&dialog, &KyCourseAdd::createRemoteRoomResult);
    m_platform.force("7001", 1);
    dialog.form().pbSubmit->slotEmitClicked();
    QTRY_COMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    // The user gets a general network text; the code the platform answered with does not appear in
    // it.
    QCOMPARE(status.at(0).at(1).toString(), QString("remote-Please check the network Settings"));
    // A signal that must not come cannot be waited for, so a late one gets 300 ms to show up
    // before the count is taken.
    QTest::qWait(300);
    QCOMPARE(room.size(), 0);
}

// Changes the device version while the dialog already exists, so it checks that the texts switch
// in place and not only at construction.
void TestKyCourseAdd::meetingWording()
{
    KyCourseAdd dialog;
    CTokenManager::getInstance()->deviceVersion = 2;
    // The value is stored before the signal is sent, so a receiver finds 2 whether it uses the
    // argument or the shared object.
    Q_EMIT CTokenManager::getInstance()->deviceVersionChanged(2);
    // Restores the shared object for later tests. No signal is sent, so this dialog keeps the
    // meeting texts that are checked below.
    CTokenManager::getInstance()->deviceVersion = 1;
    const KyCourseAddForm &ui = dialog.form();
    QCOMPARE(ui.m_pLabTopbarTitle->text(), QString("Create Meeting"));
    QCOMPARE(ui.pbSubmit->text(), QString("Create Meeting"));
    QCOMPARE(ui.labOpenTime->text(), QString("Meeting Day"));
    QCOMPARE(ui.leTitle->placeholderText(), QString("Input meeting name"));
    QVERIFY(dialog.conflictQuestion()->form().label->text().contains("meetings"));
}

// At the design size and scaled for 4K, every text is drawn in the program's family, and the
// captions stand in boxes of their font's height.
void TestKyCourseAdd::drawnWholeInTheProgramFont()
{
    const QFont before = QApplication::font();
    QFont font(KyApp::fontFamily());
    font.setPixelSize(18);
    QApplication::setFont(font);
    // Font and scaling belong to the whole application, so they are put back even when a check
    // below ends the test early.
    const auto restore = qScopeGuard([&before] {
        QApplication::setFont(before);
        KyScaling::setScaling(1, 1);
    });
    // QFontInfo names the font really used, which may differ from the one asked for. Comparing
    // resolved names on both sides keeps a substituted font from causing false failures.
    const QString family = QFontInfo(font).family();
    for (const int ratio : {1, 2}) {
        KyScaling::setScaling(ratio, 1);
        KyCourseAdd dialog;
        // Applied after construction and before the dialog is shown, so the sizes measured below
        // are the scaled ones.
        KyScaling::apply(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A label lower than its font's line height would cut its caption; the failure text gives
        // the caption, the ratio and both heights.
        for (QLabel *label : {dialog.form().labelStage, dialog.form().labelMute, dialog.form().labCourseTitle,
                 dialog.form().labUserName, dialog.form().labOpenTime, dialog.form().labCruseDuration})
            QVERIFY2(label->height() >= label->fontMetrics().height(),
                qPrintable(QString("%1 at %2: %3 < %4")
                               .arg(label->text())
                               .arg(ratio)
                               .arg(label->height())
                               .arg(label->fontMetrics().height())));
        // Searches all descendants, so labels and buttons inside nested components are covered
        // too. Hidden ones are passed over.
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            if (w->isVisible() && (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)))
                QVERIFY2(QFontInfo(w->font()).family() == family,
                    qPrintable(w->objectName() + ": " + QFontInfo(w->font()).family()));
        }
    }
}

// Saves one picture of the dialog over a dark parent window for each language.
void TestKyCourseAdd::screenshots()
{
    for (const QString &language : KyTest::languages()) {
        // Set before the dialog is built, so its texts are created in that language.
        QVERIFY(KyTest::useLanguage(language));
        QWidget main;
        main.setObjectName("main");
        main.setStyleSheet("#main{background: #101010;}");
        main.resize(1000, 960);
        auto *dialog = new KyCourseAdd(&main);
        dialog->move(200, 27);
        // Private mode brings the password field into the picture, and the emptied title makes
        // Create show its message there. Nothing is sent, because the form is refused first.
        QTest::mouseClick(dialog->form().cbMeetingMode, Qt::LeftButton, {}, QPoint(10, 15));
        dialog->form().leTitle->clear();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        dialog->form().pbSubmit->slotEmitClicked();
        QVERIFY(!KyTest::screenshot(&main, "course-add-" + language).isEmpty());
    }
}

// Supplies main() with an application object for the widgets. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestKyCourseAdd)
#include "tst_kycourseadd.moc"
