#include "KyJourney.h"

#include <QtTest>

// The remote courses of the running program from the live page's course list: a protected
// course entered as a listener, and a room service that never answers the join.
class TestJourneyCourses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void silentRoomTimesOutAndCodesToast();
    void dragOfFortyCoursesOpensNoDetail();
    void rowDetailEditAndRemove();
    void enterProtectedCourseFromTheListAsListener();
    void hostToastShowsOverTheRoom_data();
    void hostToastShowsOverTheRoom();
    void hostQuestionShowsOverTheRoom();

private:
    // A tap at a point of a widget, in its own pixels.
    bool tapAt(const QString &name, int x, int y);
    // Opens the course list on the remote-interaction page and taps the action of a card.
    bool openList();
    bool tapCard(int index);
    // The toast's band of that colour whole on the screen at its place, with its white words
    // on it; `why` says what the screen showed instead.
    bool toastOnScreen(const QColor &band, const QString &shot, QString *why);
    KyClassroomClient &control() { return m_room->control(); }
    // The whole X screen as it stands, not a widget's own grab.
    QImage screen(const QString &name) { return QImage(m_program.screenshot(name + "-" + m_language, false)); }
    QRect rectOf(const QString &name)
    {
        const QJsonObject w = m_program.find(name);
        return {w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt()};
    }
    QJsonObject lastJoin()
    {
        return control().get("/state/room").value("state").toObject().value("last").toObject().value("3").toObject();
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyCourses::initTestCase()
{
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.23");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    KyJourney::Program::Options options;
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(), qPrintable(m_program.output()));
}

void TestJourneyCourses::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-courses-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyCourses::tapAt(const QString &name, int x, int y)
{
    const QJsonObject w = m_program.find(name);
    if (!w.value("found").toBool() || !w.value("visible").toBool())
        return false;
    const QString px = QString::number(w.value("x").toInt() + x);
    const QString py = QString::number(w.value("y").toInt() + y);
    return QProcess::execute("xdotool", {"mousemove", "--sync", px, py, "click", "1"}) == 0;
}

bool TestJourneyCourses::openList()
{
    // A tap waits for the pointer to move there; it may still rest on the button.
    QProcess::execute("xdotool", {"mousemove", "5", "300"});
    if (!m_program.isVisible("btnRemoteList") && !m_program.tap("pbActivity"))
        return false;
    if (!m_program.waitVisible("btnRemoteList", true, 8000) || !m_program.tap("btnRemoteList"))
        return false;
    if (!m_program.waitVisible("courseListView", true, 8000))
        return false;
    QTest::qWait(500); // the list's answer fills the rows after the view shows
    return true;
}

bool TestJourneyCourses::tapCard(int index)
{
    // The rows, 20 px apart: a 32 px header, then 123 px cards of 526 px; a card's action
    // button lies 116 px from its right and 56 px from its bottom edge.
    const int top = 10 + 32 + 20 + index * (123 + 20);
    return tapAt("courseListView", 10 + 525 - 116 + 50, top + 122 - 56 + 20);
}

using KyJourney::count;

bool TestJourneyCourses::toastOnScreen(const QColor &band, const QString &shot, QString *why)
{
    QRect toast;
    QImage image;
    auto shown = [&] {
        toast = rectOf("KyToast");
        if (toast.isEmpty() || !m_program.isVisible("KyToast"))
            return false;
        // The words take a band across the middle; above and below it the strip is its colour.
        const int quarter = toast.height() / 4;
        const QRect upper(toast.x(), toast.y(), toast.width(), quarter);
        const QRect lower(toast.x(), toast.bottom() - quarter, toast.width(), quarter);
        const QRect words(toast.x() + 30, toast.y() + toast.height() / 3, toast.width() - 60, toast.height() / 3);
        image = screen(shot);
        const int area = upper.width() * upper.height();
        const int above = count(image, upper, band, 24);
        const int below = count(image, lower, band, 24);
        const int white = count(image, words, Qt::white, 60);
        *why = QString("toast %1,%2 %3x%4: its colour on %5 and %6 of %7 pixels above and below the words, %8 "
                       "white pixels of words")
                   .arg(toast.x())
                   .arg(toast.y())
                   .arg(toast.width())
                   .arg(toast.height())
                   .arg(above)
                   .arg(below)
                   .arg(area)
                   .arg(white);
        return above * 10 > area * 9 && below * 10 > area * 9 && white > words.height() * 4;
    };
    return QTest::qWaitFor(shown, 3000);
}

// The room never answers the join: after 20 s the indicator goes with its message, and the
// screen takes taps again; refusals of the course check give their own messages.
void TestJourneyCourses::silentRoomTimesOutAndCodesToast()
{
    QVERIFY(control().post("/state/room", {{"joinMode", "silent"}}).value("ok").toBool());
    QVERIFY(openList());
    QVERIFY(tapCard(0));
    QVERIFY(m_program.waitVisible("kyloadingwithtext", true, 8000));
    m_program.screenshot("journey-courses-entering-" + m_language);
    QVERIFY(m_program.waitText("toastLabel", "Joining the room timed out", 30000));
    QVERIFY(control().post("/state/room", {{"joinMode", "normal"}}).value("ok").toBool());
    const QList<QPair<const char *, const char *>> refusals{{"8002", "The course is over"}, {"7001", "No permission"}};
    for (const auto &[code, text] : refusals) {
        QVERIFY(openList());
        QVERIFY(control().post("/state/remote", {{"answer", code}, {"answerCount", 1}}).value("ok").toBool());
        QVERIFY(tapCard(0));
        QVERIFY(m_program.waitText("toastLabel", text, 8000));
    }
    QVERIFY(lastJoin().value("roomId").toString() == "S1001");
}

// A finger drags the list by 100 px: the list follows and no detail opens; a plain tap opens one.
void TestJourneyCourses::dragOfFortyCoursesOpensNoDetail()
{
    const QJsonArray kept = control().get("/state/remote").value("state").toObject().value("courses").toArray();
    QJsonArray courses;
    for (int i = 0; i < 40; ++i) {
        const QString id = QString::number(5000 + i);
        courses.append(QJsonObject{{"deliverId", id}, {"courseSectionId", "S" + id},
            {"courseNumber", QString::number(300000000 + i)}, {"courseName", QString("Lesson %1").arg(i)},
            {"courseType", 1}, {"startDate", QDate::currentDate().toString("yyyy-MM-dd")}, {"startTime", "08:00"},
            {"endTime", "08:45"}, {"courseSectionStatus", 1}, {"teacherName", "Ms Lin"}, {"lengthString", "45 min"}});
    }
    QVERIFY(control().post("/state/remote", {{"courses", courses}}).value("ok").toBool());
    QVERIFY(openList());
    const QJsonObject view = m_program.find("courseListView");
    const QString x = QString::number(view.value("x").toInt() + 200);
    const int y = view.value("y").toInt() + 400;
    QCOMPARE(QProcess::execute("xdotool", {"mousemove", "--sync", x, QString::number(y), "mousedown", "1"}), 0);
    for (int dy = 10; dy <= 100; dy += 10)
        QCOMPARE(QProcess::execute("xdotool", {"mousemove", x, QString::number(y - dy)}), 0);
    QCOMPARE(QProcess::execute("xdotool", {"mouseup", "1"}), 0);
    QTest::qWait(500);
    QVERIFY(!m_program.isVisible("KyCourseListDetail"));
    m_program.screenshot("journey-courses-dragged-" + m_language);
    QVERIFY(tapAt("courseListView", 200, 300));
    QVERIFY(m_program.waitVisible("KyCourseListDetail", true, 5000));
    QVERIFY(control().post("/state/remote", {{"courses", kept}}).value("ok").toBool());
    // The list button closes the open list, and the list stays closed.
    QVERIFY(m_program.tap("btnRemoteList"));
    QVERIFY(m_program.waitVisible("courseListView", false, 5000));
    QTest::qWait(1000);
    QVERIFY(!m_program.isVisible("courseListView"));
}

// A course of this classroom: its detail, a changed title, a refused delete, then a delete.
void TestJourneyCourses::rowDetailEditAndRemove()
{
    auto course = [&](const QString &id) {
        for (const QJsonValue &c : control().get("/state/remote").value("state").toObject().value("courses").toArray())
            if (c.toObject().value("deliverId").toString() == id)
                return c.toObject();
        return QJsonObject{};
    };
    const QJsonArray kept = control().get("/state/remote").value("state").toObject().value("courses").toArray();
    QJsonArray courses = kept;
    QJsonObject physics = courses.at(0).toObject();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    for (const auto &[key, value] : std::initializer_list<std::pair<const char *, QJsonValue>>{{"courseType", 1},
             {"deliverType", 1}, {"courseSectionStatus", 1}, {"startDate", today}, {"startTime", "08:00"},
             {"endTime", "08:45"}, {"isCreator", 1}, {"lecturerName", "Ms Lin"}, {"teachStime", today + " 08:00:00"},
             {"teachEtime", today + " 08:45:00"}})
        physics.insert(key, value);
    courses[0] = physics;
    QVERIFY(control().post("/state/remote", {{"courses", courses}}).value("ok").toBool());
    // Rows, 20 px apart: the permanent header and room, the date header, then this course.
    const int cardBody = 10 + (32 + 20) + (123 + 20) + (32 + 20) + 40;
    auto openDetail = [&] {
        return openList() && tapAt("courseListView", 200, cardBody)
            && m_program.waitVisible("KyCourseListDetail/pbEdit", true, 8000);
    };

    const bool shown = openDetail();
    m_program.screenshot("journey-courses-detail-" + m_language);
    QVERIFY(shown);
    QVERIFY(m_program.tap("KyCourseListDetail/pbEdit"));
    QVERIFY(m_program.waitText("KyCourseAdd/leTitle", "Physics", 8000));
    QVERIFY(m_program.tap("KyCourseAdd/leTitle"));
    QVERIFY(m_program.key("ctrl+a"));
    QVERIFY(m_program.key("BackSpace"));
    QCOMPARE(QProcess::execute("xdotool", {"type", "--delay", "5", "--", "Physics 2"}), 0);
    QVERIFY(m_program.tap("KyCourseAdd/pbSubmit"));
    QVERIFY(m_program.waitVisible("KyCourseAdd", false, 8000));
    QTRY_COMPARE_WITH_TIMEOUT(course("1001").value("courseName").toString(), QString("Physics 2"), 5000);

    for (const char *answer : {"7001", "normal"}) {
        QVERIFY(openDetail());
        // The detail has just been shown: its first tap may go to the window manager.
        QVERIFY(m_program.tapUntil("KyCourseListDetail/pbRemove", "KyMessageDialog/okButton"));
        QVERIFY(control().post("/state/remote", {{"answer", answer}, {"answerCount", 1}}).value("ok").toBool());
        QVERIFY(m_program.tap("KyMessageDialog/okButton"));
        if (QString(answer) == "normal") {
            QVERIFY(m_program.waitText("toastLabel", "Deleted!", 8000));
            QTRY_VERIFY_WITH_TIMEOUT(course("1001").isEmpty(), 5000);
        } else {
            QVERIFY(m_program.waitText("toastLabel", "refused (7001)", 8000));
            QVERIFY(!course("1001").isEmpty());
        }
    }
    QVERIFY(control().post("/state/remote", {{"courses", kept}}).value("ok").toBool());
}

// The list shows the permanent rooms under their header; the second one is protected.
void TestJourneyCourses::enterProtectedCourseFromTheListAsListener()
{
    QVERIFY(openList());
    m_program.screenshot("journey-courses-list-" + m_language);
    QVERIFY(tapCard(1));

    // Validity, lesson detail, then the password question.
    QVERIFY(m_program.waitVisible("KyCoursePassword", true, 8000));
    QVERIFY(m_program.type("KyCoursePassword/lePassword", "0000"));
    QVERIFY(m_program.tap("KyCoursePassword/pbSubmit"));
    QVERIFY(m_program.waitVisible("KyCoursePassword/labPasswrod", true, 8000));
    m_program.screenshot("journey-courses-wrong-password-" + m_language);
    QVERIFY(m_program.tap("KyCoursePassword/lePassword"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(m_program.key("BackSpace"));
    for (const char *digit : {"8", "9", "0", "7"})
        QVERIFY(m_program.key(digit));
    // A toast on the screen as the room opens, well within its five seconds.
    const QString notice("Recording continues in the room");
    QVERIFY(control().inject(
        "manager", {{"type", "toast"}, {"data", QJsonObject{{"code", 9001}, {"error", false}, {"msg", notice}}}}));
    QVERIFY(m_program.waitText("toastLabel", notice, 3000));
    QVERIFY(m_program.tap("KyCoursePassword/pbSubmit"));
    QVERIFY(m_program.waitVisible("KyCoursePassword", false, 8000));
    // The room came up over the host's toast: the toast stays over the room. Read as soon as
    // the room is up, while the toast still has most of its time.
    QVERIFY(m_program.waitVisible("roomIdValue", true, 10000));
    QString why;
    QVERIFY2(toastOnScreen(QColor("#07A872"), "journey-courses-room-opened", &why), qPrintable(why));

    // The join request, then the room with the course's number and name.
    QTRY_COMPARE_WITH_TIMEOUT(lastJoin().value("roomId").toString(), QString("S1002"), 10000);
    const QJsonObject data = lastJoin().value("data").toObject();
    QCOMPARE(data.value("lecturer").toBool(), false);
    QCOMPARE(data.value("deliverId").toString(), QString("1002"));
    QVERIFY(m_program.waitText("roomIdValue", "200300401", 10000));
    QVERIFY(m_program.waitText("roomNameValue", "Chemistry", 5000));
    m_program.screenshot("journey-courses-room-" + m_language);
}

void TestJourneyCourses::hostToastShowsOverTheRoom_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("colour");
    QTest::newRow("error") << true << "#E75454";
    QTest::newRow("notice") << false << "#07A872";
}

// The room is open over the room's video: the host's toast, from the appliance, is read on the
// screen's pixels at its place, its band whole and its white words on it.
void TestJourneyCourses::hostToastShowsOverTheRoom()
{
    QFETCH(bool, error);
    QFETCH(QString, colour);
    QVERIFY(m_program.waitVisible("roomIdValue", true, 5000));
    const QString text = error ? "Storage nearly full, recording stops soon" : "Recording saved to the classroom";
    QVERIFY(control().inject(
        "manager", {{"type", "toast"}, {"data", QJsonObject{{"code", 9001}, {"error", error}, {"msg", text}}}}));
    QVERIFY(m_program.waitText("toastLabel", text, 5000));
    QString why;
    QVERIFY2(toastOnScreen(QColor(colour), QString("journey-courses-room-toast-%1").arg(QTest::currentDataTag()), &why),
        qPrintable(why));
}

// A question that the host raises from the appliance while the room is open stands over it:
// the restart request's countdown, read on the screen's pixels. The port places a frameless
// window at the window manager's frame, so its button is looked for as its blue on the screen.
void TestJourneyCourses::hostQuestionShowsOverTheRoom()
{
    QVERIFY(m_program.waitVisible("roomIdValue", true, 5000));
    const QColor action("#1F74FB");
    const QImage before = screen("journey-courses-room-unasked");
    const int blueBefore = count(before, before.rect(), action, 30);
    QVERIFY(control().inject("cloud", {{"type", "device_remote_ctrl"}, {"cmd", "reboot"}, {"timeout", 60}}));
    QVERIFY(m_program.waitVisible("KyCountdownDialog/pbCancel", true, 5000));
    const QJsonObject button = m_program.find("KyCountdownDialog/pbCancel");
    const int buttonArea = button.value("w").toInt() * button.value("h").toInt();
    QVERIFY(buttonArea > 0);
    int blue = 0;
    const bool shown = QTest::qWaitFor(
        [&] {
            const QImage asked = screen("journey-courses-room-question");
            blue = count(asked, asked.rect(), action, 30) - blueBefore;
            return blue * 10 > buttonArea * 8;
        },
        3000);
    QVERIFY2(shown, qPrintable(QString("%1 more blue pixels for a %2-pixel button").arg(blue).arg(buttonArea)));
    QVERIFY(m_program.answer("KyCountdownDialog", "KyCountdownDialog/pbCancel"));
    QVERIFY(m_program.waitVisible("KyCountdownDialog", false, 5000));
}

QTEST_MAIN(TestJourneyCourses)
#include "tst_journey_courses.moc"
