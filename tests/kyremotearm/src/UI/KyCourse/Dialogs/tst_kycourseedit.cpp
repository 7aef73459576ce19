/*
 * Checks the dialog that edits an existing course in the same form type the create dialog uses.
 * loadCourse() empties the form and asks for a course by its id, slotCourseDetailCourseInfo()
 * fills it from the answer, and Confirm sends the edit only after that. Most tests call the slot
 * themselves, so they need no platform and can supply altered or late answers. The others sign in
 * to a CoursePlatform and follow the whole exchange.
 */
#include "Component/KyCourseButton.h"
#include "Component/KyCourseLEComboBox.h"
#include "Component/KyCourseLineEdit.h"
#include "CoursePlatform.h"
#include "KyCourseEdit.h"
#include "KyRemoteButtons.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {
// A private course of 45 minutes in the shape of the platform's answer, with times as text. Its
// deliverId has to equal the id given to loadCourse(), or the dialog ignores it.
QJsonObject chemistry()
{
    return {{"deliverId", "1002"}, {"courseName", "Chemistry"}, {"teachStime", "2026-12-29 08:00:00"},
        {"teachEtime", "2026-12-29 08:45:00"}, {"lecturerName", "Ms Lin"}, {"passwordFlag", 1},
        {"coursePassword", "8907"}, {"autoOnstageFlag", 0}, {"autoSilentFlag", 1}, {"autoAuthorizeFlag", 1}};
}
} // namespace

// The platform is started once by whichever test first needs it and then kept for the others.
class TestKyCourseEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Signed out, a request fails at once with errorOccured, which the tests count to see whether
    // Confirm sent anything. The platform is not reset here, so the tests that use it do that
    // themselves.
    void init() { CoursePlatform::signOut(); }
    void fillsFromTheCourse();
    void checksBeforeSending_data();
    void checksBeforeSending();
    void confirmWaitsForTheCourse();
    void editsOnThePlatform();
    void failedLoadRefusesConfirm();
    void screenshots();

private:
    CoursePlatform m_platform;
    bool m_online = false;
};

// Feeds answers to the dialog by hand and checks each field, then what remains of one course when
// the next is opened.
void TestKyCourseEdit::fillsFromTheCourse()
{
    KyCourseEdit dialog;
    const KyCourseAddForm &ui = dialog.form();
    QCOMPARE(ui.m_pLabTopbarTitle->text(), QString("Edit Course"));
    QCOMPARE(ui.pbSubmit->text(), QString("Confirm"));
    dialog.loadCourse("1002");
    dialog.slotCourseDetailCourseInfo(true, {}, chemistry());
    QVERIFY(dialog.isLoaded());
    QCOMPARE(ui.leTitle->text(), QString("Chemistry"));
    QCOMPARE(ui.leOpenDate->text(), QString("2026-12-29"));
    QCOMPARE(ui.cbBegin->text(), QString("08:00"));
    QCOMPARE(ui.cbEnd->text(), QString("08:45"));
    QCOMPARE(ui.leUserName->text(), QString("Ms Lin"));
    QVERIFY(ui.cbMeetingMode->isChecked());
    QVERIFY(!ui.lePassword->isHidden());
    QCOMPARE(ui.lePassword->text(), QString("8907"));
    // Differs from the create form, where this switch starts on, so the 0 must have come from the
    // course.
    QVERIFY(!ui.stageSwitchBtn->isChecked());
    QVERIFY(ui.muteSwitchBtn->isChecked());
    QVERIFY(ui.limitSwitchBtn->isChecked());

    // The next course starts from an empty form, not from this one's values.
    dialog.loadCourse("1001");
    QVERIFY(!dialog.isLoaded());
    for (QLineEdit *field : std::initializer_list<QLineEdit *>{
             ui.leTitle, ui.leUserName, ui.leOpenDate, ui.cbBegin, ui.cbEnd, ui.lePassword})
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    // A late answer about the earlier course fills nothing.
    dialog.slotCourseDetailCourseInfo(true, {}, chemistry());
    // The answer carries 1002 while the dialog now waits for 1001, so the id decides that it is
    // dropped.
    QVERIFY(!dialog.isLoaded());
    QVERIFY(ui.leTitle->text().isEmpty());
    // A public course with unreadable times.
    dialog.slotCourseDetailCourseInfo(true, {},
        {{"deliverId", "1001"}, {"courseName", "Physics"}, {"teachStime", qint64(1767000000000)}, {"passwordFlag", 0}});
    // The start arrives as a number, not as date text, and cannot be read. The course still counts
    // as loaded, with day and begin left empty for the user to fill.
    QVERIFY(dialog.isLoaded());
    QVERIFY(ui.cbCourseMode->isChecked());
    QVERIFY(ui.lePassword->isHidden());
    QVERIFY(ui.leOpenDate->text().isEmpty() && ui.cbBegin->text().isEmpty());
}

// Each row changes some fields of the sample course, so what is refused comes from that change
// alone.
void TestKyCourseEdit::checksBeforeSending_data()
{
    QTest::addColumn<QJsonObject>("change"); // over the loaded course
    QTest::addColumn<QString>("tip");        // a label, "toast", or empty: the request goes out
    QTest::addColumn<QString>("text");
    // The day is fixed, so once it has passed this row shows that an edit, unlike a new course,
    // may keep a start in the past.
    QTest::newRow("as loaded, in the past") << QJsonObject{} << ""
                                            << "";
    QTest::newRow("empty title") << QJsonObject{{"courseName", ""}} << "labTitleTips"
                                 << "Room name is empty";
    QTest::newRow("empty lecturer") << QJsonObject{{"lecturerName", ""}} << "labUserTips"
                                    << "Lecturer name is empty";
    QTest::newRow("private, empty password") << QJsonObject{{"coursePassword", ""}} << "labPasswordTips"
                                             << "Password empty";
    QTest::newRow("private, three characters") << QJsonObject{{"coursePassword", "abc"}} << "labPasswordTips"
                                               << "Room password limit 4 lenth";
    // The short password is accepted here because the course is public.
    QTest::newRow("public, three characters") << QJsonObject{{"coursePassword", "abc"}, {"passwordFlag", 0}} << ""
                                              << "";
    // Text that is no date leaves the fields empty, and the complaint comes as a toast and not in
    // a label beside the field.
    QTest::newRow("unreadable start") << QJsonObject{{"teachStime", "soon"}} << "toast"
                                      << "Please select begin time";
    QTest::newRow("unreadable end") << QJsonObject{{"teachEtime", ""}} << "toast"
                                    << "Please select duration";
    // An end equal to the start is refused, not just an earlier one.
    QTest::newRow("end at the start") << QJsonObject{{"teachEtime", "2026-12-29 08:00:00"}} << "labTimeTips"
                                      << "The end time cannot be earlier than the start time";
}

void TestKyCourseEdit::checksBeforeSending()
{
    QFETCH(QJsonObject, change);
    QFETCH(QString, tip);
    QFETCH(QString, text);
    KyCourseEdit dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QJsonObject course = chemistry();
    // insert() replaces the value of a key that exists, so a row can turn the private sample into
    // a public course with passwordFlag 0.
    for (auto it = change.begin(); it != change.end(); ++it)
        course.insert(it.key(), it.value());
    dialog.loadCourse("1002");
    dialog.slotCourseDetailCourseInfo(true, {}, course);
    const KyCourseAddForm &ui = dialog.form();
    QSignalSpy sent(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::errorOccured);
    QSignalSpy toasts(&dialog, &KyCourseEdit::toastTip);
    QTest::mouseClick(ui.pbSubmit, Qt::LeftButton);
    // A toast counts as a refusal as well: a request goes out only when the row expects no message
    // of either kind.
    QCOMPARE(sent.size(), tip.isEmpty() ? 1 : 0);
    QCOMPARE(toasts.size(), tip == "toast" ? 1 : 0);
    if (tip == "toast") {
        QCOMPARE(toasts.at(0).at(0).toString(), text);
        QVERIFY(toasts.at(0).at(1).toBool());
    }
    for (QLabel *label : {ui.labTitleTips, ui.labUserTips, ui.labPasswordTips, ui.labTimeTips}) {
        QCOMPARE(label->isVisible(), label->objectName() == tip);
        if (label->objectName() == tip)
            QCOMPARE(label->text(), text);
    }
}

// Presses Confirm before a load, during it and after it; only the last press may send anything.
void TestKyCourseEdit::confirmWaitsForTheCourse()
{
    KyCourseEdit dialog;
    QSignalSpy sent(Ky3ClassHttpSession::getInstance(), &Ky3ClassHttpSession::errorOccured);
    // Never loaded: neither an edit nor a new course goes out.
    dialog.form().pbSubmit->click();
    QCOMPARE(sent.size(), 0);
    // Signed in only for the load, which would otherwise fail at once and add to the count.
    // Signing out again makes any request from Confirm visible as an error.
    CoursePlatform::signIn();
    dialog.loadCourse("1002");
    CoursePlatform::signOut();
    dialog.form().pbSubmit->click();
    QCOMPARE(sent.size(), 0);
    dialog.slotCourseDetailCourseInfo(true, {}, chemistry());
    dialog.form().pbSubmit->click();
    QCOMPARE(sent.size(), 1);
}

// Loads a course from the platform, changes its title, sends it, and loads it again to see that
// the change was kept.
void TestKyCourseEdit::editsOnThePlatform()
{
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    m_platform.reset();
    KyCourseEdit dialog;
    dialog.loadCourse("1002");
    QTRY_VERIFY(dialog.isLoaded());
    QCOMPARE(dialog.form().leTitle->text(), QString("Chemistry"));
    dialog.form().leTitle->setText("Organic chemistry");
    QSignalSpy status(&dialog, &KyCourseEdit::signalSubmitStatus);
    dialog.form().pbSubmit->click();
    QTRY_COMPARE(status.size(), 1);
    QVERIFY(status.at(0).at(0).toBool());
    const QJsonObject body = m_platform.requests("/class/client/operate").last().value("body").toObject();
    QCOMPARE(body.value("deliverId").toString(), QString("1002"));
    QCOMPARE(body.value("schoolId").toInt(), 1);
    // An edit carries 1 from the start, while a new course begins with 0 and gets 1 only after the
    // user answers the conflict question.
    QCOMPARE(body.value("violenceType").toInt(), 1);
    QCOMPARE(body.value("coursePassword").toString(), QString("8907"));
    // The start was loaded as text and goes back as milliseconds since the epoch, read in this
    // PC's time zone.
    QCOMPARE(body.value("teachStime").toVariant().toLongLong(),
        QDateTime(QDate(2026, 12, 29), QTime(8, 0)).toMSecsSinceEpoch());
    // Reopened: the changed title.
    dialog.loadCourse("1002");
    // Loading cleared the loaded state and the form, so this waits for the new answer, and the
    // title below must come from the platform.
    QTRY_VERIFY(dialog.isLoaded());
    QCOMPARE(dialog.form().leTitle->text(), QString("Organic chemistry"));
    QCOMPARE(dialog.form().cbBegin->text(), QString("08:00"));
}

void TestKyCourseEdit::failedLoadRefusesConfirm()
{
    if (!m_online)
        QVERIFY((m_online = m_platform.start()));
    CoursePlatform::signIn();
    m_platform.reset();
    KyCourseEdit dialog;
    QSignalSpy status(&dialog, &KyCourseEdit::signalSubmitStatus);
    // Set before loading, so it is the query for the course that fails and not a later edit.
    m_platform.force("7001", 1);
    dialog.loadCourse("1002");
    QTRY_COMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    QCOMPARE(status.at(0).at(1).toString(), QString("Failed to query room details, please try again"));
    dialog.form().pbSubmit->click();
    // Gives a wrongly sent request time to arrive before the zero is checked.
    QTest::qWait(300);
    QCOMPARE(m_platform.requests("/class/client/operate").size(), 0);
    // The failed load was reported once; pressing Confirm afterwards adds no further report.
    QCOMPARE(status.size(), 1);
}

// Saves one picture for each language, with the course handed in directly so that no platform is
// needed.
void TestKyCourseEdit::screenshots()
{
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        KyCourseEdit dialog;
        dialog.loadCourse("1002");
        dialog.slotCourseDetailCourseInfo(true, {}, chemistry());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!KyTest::screenshot(&dialog, "course-edit-" + language).isEmpty());
    }
}

QTEST_MAIN(TestKyCourseEdit)
#include "tst_kycourseedit.moc"
