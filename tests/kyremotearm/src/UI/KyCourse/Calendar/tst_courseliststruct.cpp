/*
 * Checks how lesson and room data from several sources end up in one CourseListStruct. Hand-made
 * JSON objects or variant maps go through the CourseRecord functions, and the resulting fields are
 * compared with fixed values. The sources name and encode the same facts differently, so each has
 * its own test, and several inputs carry extra fields that must be ignored. The tests share no
 * state and can run in any order.
 */
#include "CourseListStruct.h"

#include <QJsonObject>
#include <QStandardItem>
#include <QTest>

class TestCourseListStruct : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listItem_data();
    void listItem();
    void permanentItemReadsOnlyItsFields();
    void lessonDetail();
    void courseDetail();
    void roomDescription_data();
    void roomDescription();
    void travelsInVariantsAndModels();
};

// The service's status numbers are translated: 0 becomes 3, 1 stays 1, 2 stays 2, and an unknown 5
// leaves 0.
void TestCourseListStruct::listItem_data()
{
    QTest::addColumn<QJsonObject>("item");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("validStart");
    const QJsonObject base{
        {"courseType", 1}, {"startDate", "2024-05-01"}, {"startTime", "08:30"}, {"endTime", "09:10"}};
    // Works on a copy, so a field set for one row does not leak into the next.
    auto with = [&](const char *key, const QJsonValue &v) {
        QJsonObject o = base;
        o.insert(key, v);
        return o;
    };
    QTest::newRow("not started") << with("courseSectionStatus", 0) << 3 << true;
    QTest::newRow("running") << with("courseSectionStatus", 1) << 1 << true;
    QTest::newRow("over") << with("courseSectionStatus", 2) << 2 << true;
    QTest::newRow("unknown keeps 0") << with("courseSectionStatus", 5) << 0 << true;
    QJsonObject noTime = with("courseSectionStatus", 1);
    noTime.remove("startTime");
    // A date alone does not make a valid start time, yet the status is still read.
    QTest::newRow("no start time") << noTime << 1 << false;
}

// Adds the fields common to all rows, then checks a scheduled item, one with courseType 1.
void TestCourseListStruct::listItem()
{
    QFETCH(QJsonObject, item);
    QFETCH(int, status);
    QFETCH(bool, validStart);
    item.insert("courseSectionId", "S1");
    item.insert("deliverId", "D1");
    item.insert("courseName", "Physics");
    item.insert("courseSectionLength", 40);
    item.insert("lengthString", "40 min");
    item.insert("isLectureTea", 1);
    item.insert("autoSilentFlag", 1);
    // Sent as a number but kept as text in the record.
    item.insert("courseNumber", 200300400);
    const CourseListStruct r = CourseRecord::fromListItem(item);
    QCOMPARE(r.status, status);
    QCOMPARE(r.startTime.isValid(), validStart);
    QVERIFY(!r.isTitle);
    QCOMPARE(r.courseSectionId, QString("S1"));
    QCOMPARE(r.deliverType, 1);
    QCOMPARE(r.courseType, 1);
    QCOMPARE(r.duration, 40);
    QCOMPARE(r.lengthString, QString("40 min"));
    QVERIFY(r.isLecturer);
    QCOMPARE(r.autoSilentFlag, 1);
    QCOMPARE(r.courseNumber, QString("200300400"));
    // The item has no end date of its own, so the end time is joined to startDate.
    QCOMPARE(r.endTime, QDateTime(QDate(2024, 5, 1), QTime(9, 10)));
    if (validStart) {
        QCOMPARE(r.startTime, QDateTime(QDate(2024, 5, 1), QTime(8, 30)));
        QCOMPARE(r.startTimeText, QString("08:30"));
    }
}

// An item with courseType 0 takes over just the seven fields set in `expected`. The start time,
// silent flag, classroom and length are present in the input to show that they are not copied.
void TestCourseListStruct::permanentItemReadsOnlyItsFields()
{
    const QJsonObject item{{"courseType", 0}, {"courseSectionId", "S2"}, {"deliverId", "D2"}, {"courseName", "Hall"},
        {"teacherName", "Ms Lin"}, {"isLectureTea", 2}, {"courseNumber", "200300401"}, {"schoolName", "No. 1"},
        {"courseSectionStatus", 1}, {"startDate", "2024-05-01"}, {"startTime", "08:30"}, {"autoSilentFlag", 1},
        {"classroomName", "A"}, {"courseSectionLength", 40}};
    const CourseListStruct r = CourseRecord::fromListItem(item);
    // Starts from the defaults, so a field wrongly filled from the item makes the comparison fail.
    CourseListStruct expected;
    expected.courseSectionId = "S2";
    expected.deliverId = "D2";
    expected.courseName = "Hall";
    expected.teacherName = "Ms Lin";
    expected.courseNumber = "200300401";
    expected.schoolName = "No. 1";
    expected.status = 1;
    QVERIFY(r == expected);
    // Without "courseType" an item is permanent too.
    QCOMPARE(CourseRecord::fromListItem({{"courseName", "x"}}).deliverType, 0);
}

// The detail answer is merged with the entry the user chose from the list.
void TestCourseListStruct::lessonDetail()
{
    // Section id and lecturer flag must survive from here, although the data brings "other" and 0
    // for them. The course name is replaced by the lesson's name.
    CourseListStruct chosen;
    chosen.courseSectionId = "S9";
    chosen.isLecturer = true;
    chosen.courseName = "from the list";
    const QJsonObject data{{"deliverId", "D9"}, {"periodStime", "2024-05-01 08:30:00"},
        {"periodEtime", "2024-05-01 09:10:00"}, {"courseSectionName", "Lesson 3"}, {"courseSectionLength", "40"},
        {"lengthString", "40 min"}, {"lecturerName", "Ms Lin"}, {"autoAuthorizeFlag", 1}, {"isInteraction", 2},
        {"courseType", 1}, {"coursePassword", "8907"}, {"passwordFlag", 1}, {"deliverType", 1},
        {"pushstream", "rtmp://push/key"}, {"courseSectionStatus", 0}, {"courseSectionId", "other"}, {"isLecturer", 0}};
    const CourseListStruct r = CourseRecord::fromLessonDetail(data, chosen);
    QCOMPARE(r.courseSectionId, QString("S9"));
    QVERIFY(r.isLecturer);
    QCOMPARE(r.courseName, QString("Lesson 3"));
    QCOMPARE(r.startTime, QDateTime(QDate(2024, 5, 1), QTime(8, 30)));
    QCOMPARE(r.endTime, QDateTime(QDate(2024, 5, 1), QTime(9, 10)));
    // The length arrives as the text "40"; a JSON number in its place gives 0, as the last check
    // shows.
    QCOMPARE(r.duration, 40);
    // The label shows its untranslated key, since no translation is loaded here. The escape is the
    // full-width colon.
    QCOMPARE(r.lengthString, QString("DurationText\uFF1A40 min"));
    QCOMPARE(r.presenterText, QString("PresenterNameText\uFF1A"));
    // The value 2 means yes here, and 1 means no, as the course detail test shows.
    QVERIFY(r.isInteraction);
    QCOMPARE(r.status, 3);
    QCOMPARE(r.passwordFlag, 1);
    QCOMPARE(r.coursePassword, QString("8907"));
    QCOMPARE(r.pushStream, QString("rtmp://push/key"));
    // A length sent as a JSON number is not the service's form.
    QCOMPARE(CourseRecord::fromLessonDetail({{"courseSectionLength", 40}}, chosen).duration, 0);
}

// Uses other field names than the lesson detail: teachStime for the start and courseLength for the
// duration.
void TestCourseListStruct::courseDetail()
{
    const QJsonObject data{{"teachStime", "2024-05-02 10:00:00"}, {"courseName", "Physics"}, {"courseLength", "45"},
        {"courseStatus", 2}, {"isInteraction", 1}, {"courseSectionStatus", 1}};
    const CourseListStruct r = CourseRecord::fromCourseDetail(data, {});
    QCOMPARE(r.startTime, QDateTime(QDate(2024, 5, 2), QTime(10, 0)));
    QCOMPARE(r.courseName, QString("Physics"));
    QCOMPARE(r.duration, 45);
    // Comes from courseStatus; the courseSectionStatus of 1 in the same data has no effect.
    QCOMPARE(r.status, 2);
    QVERIFY(!r.isInteraction);
}

// For a permanent room only isCurrentRoom decides who lectures, and isLecturer is ignored in both
// directions. For a scheduled one, either of the two flags is enough.
void TestCourseListStruct::roomDescription_data()
{
    QTest::addColumn<QVariantMap>("room");
    QTest::addColumn<bool>("lecturer");
    QTest::newRow("permanent: current room")
        << QVariantMap{{"isForever", true}, {"isCurrentRoom", true}, {"isLecturer", false}} << true;
    QTest::newRow("permanent, not current") << QVariantMap{{"isForever", true}, {"isLecturer", true}} << false;
    QTest::newRow("scheduled: isLecturer") << QVariantMap{{"isLecturer", 1}, {"isLectureTea", 0}} << true;
    QTest::newRow("scheduled: isLectureTea") << QVariantMap{{"isLectureTea", 1}} << true;
    QTest::newRow("neither") << QVariantMap{} << false;
}

void TestCourseListStruct::roomDescription()
{
    QFETCH(QVariantMap, room);
    QFETCH(bool, lecturer);
    // Numeric ids in the map must come out as text.
    room.insert("courseSectionId", 77);
    room.insert("deliverId", "D7");
    room.insert("courseNumber", 200300407);
    room.insert("courseName", "Art");
    room.insert("coursePassword", "1234");
    const CourseListStruct r = CourseRecord::fromRoom(room);
    QCOMPARE(r.isLecturer, lecturer);
    QCOMPARE(r.courseSectionId, QString("77"));
    QCOMPARE(r.courseNumber, QString("200300407"));
    QCOMPARE(r.courseName, QString("Art"));
    // A password was put into the map above, and it must not reach the record.
    QVERIFY(r.coursePassword.isEmpty());
}

// The record has to come back equal from a QVariant stored in a model item, which is how views
// would get at it.
void TestCourseListStruct::travelsInVariantsAndModels()
{
    CourseListStruct r = CourseRecord::fromListItem(
        {{"courseType", 1}, {"courseName", "Physics"}, {"startDate", "2024-05-01"}, {"startTime", "08:30"}});
    QStandardItem item;
    item.setData(CourseRecord::toVariant(r), CourseRecordRole);
    QVERIFY(CourseRecord::fromVariant(item.data(CourseRecordRole)) == r);
    QCOMPARE(QMetaType::typeName(CourseRecord::metaTypeId()), "CourseListStruct");
    // A variant of another type gives a default record instead of an error.
    QVERIFY(CourseRecord::fromVariant(QVariant(42)) == CourseListStruct{});
    // Headers are records too; isTitle tells them from the lessons, where it is false.
    QVERIFY(CourseRecord::header("2024-05-01").isTitle);
}

QTEST_GUILESS_MAIN(TestCourseListStruct)
#include "tst_courseliststruct.moc"
