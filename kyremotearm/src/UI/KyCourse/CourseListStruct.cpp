#include "CourseListStruct.h"

#include <QCoreApplication>

namespace {
const QString DateMinute = QStringLiteral("yyyy-MM-dd hh:mm");
const QString DateSecond = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString text(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : v.toVariant().toString();
}

int number(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toVariant().toInt();
}

// A length that the service sends as a string of digits; a JSON number is not one.
int digits(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().toInt() : 0;
}

// The fields that a lesson detail and a course detail share.
CourseListStruct fromDetail(const QJsonObject &data, const CourseListStruct &chosen)
{
    CourseListStruct r;
    r.deliverId = text(data, "deliverId");
    r.courseNumber = text(data, "courseNumber");
    r.lengthString = QCoreApplication::translate("KyCourseCalendar", "DurationText") + QStringLiteral("\uFF1A")
        + text(data, "lengthString");
    r.teacherName = text(data, "lecturerName");
    r.presenterText = QCoreApplication::translate("KyCourseCalendar", "PresenterNameText") + QStringLiteral("\uFF1A");
    r.autoOnstageFlag = number(data, "autoOnstageFlag");
    r.autoSilentFlag = number(data, "autoSilentFlag");
    r.autoAuthorizeFlag = number(data, "autoAuthorizeFlag");
    r.courseType = number(data, "courseType");
    r.coursePassword = text(data, "coursePassword");
    r.passwordFlag = number(data, "passwordFlag");
    r.deliverType = number(data, "deliverType");
    r.classroomName = text(data, "classroomName");
    r.pushStream = text(data, "pushstream");
    r.courseSectionId = chosen.courseSectionId;
    r.isLecturer = chosen.isLecturer;
    return r;
}
} // namespace

namespace CourseRecord {

int metaTypeId()
{
    static const int id = qRegisterMetaType<CourseListStruct>("CourseListStruct");
    return id;
}

int statusFromService(int value)
{
    switch (value) {
    case 0:
        return 3;
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return 0;
    }
}

CourseListStruct fromListItem(const QJsonObject &item)
{
    CourseListStruct r;
    r.courseSectionId = text(item, "courseSectionId");
    r.deliverId = text(item, "deliverId");
    r.courseName = text(item, "courseName");
    r.teacherName = text(item, "teacherName");
    r.isLecturer = number(item, "isLectureTea") == 1;
    r.courseNumber = text(item, "courseNumber");
    r.deliverType = number(item, "courseType");
    r.schoolName = text(item, "schoolName");
    r.status = statusFromService(number(item, "courseSectionStatus"));
    if (r.deliverType == 0)
        return r;
    const QString date = text(item, "startDate");
    r.startTimeText = text(item, "startTime");
    r.startTime = QDateTime::fromString(date + QLatin1Char(' ') + r.startTimeText, DateMinute);
    r.endTime = QDateTime::fromString(date + QLatin1Char(' ') + text(item, "endTime"), DateMinute);
    r.duration = number(item, "courseSectionLength");
    r.lengthString = text(item, "lengthString");
    r.autoOnstageFlag = number(item, "autoOnstageFlag");
    r.autoSilentFlag = number(item, "autoSilentFlag");
    r.courseType = r.deliverType;
    r.classroomName = text(item, "classroomName");
    return r;
}

CourseListStruct header(const QString &title)
{
    CourseListStruct r;
    r.isTitle = true;
    r.title = title;
    return r;
}

CourseListStruct fromLessonDetail(const QJsonObject &data, const CourseListStruct &chosen)
{
    CourseListStruct r = fromDetail(data, chosen);
    r.startTime = QDateTime::fromString(text(data, "periodStime"), DateSecond);
    r.endTime = QDateTime::fromString(text(data, "periodEtime"), DateSecond);
    r.courseName = text(data, "courseSectionName");
    r.duration = digits(data, "courseSectionLength");
    r.isInteraction = number(data, "isInteraction") != 0;
    r.status = statusFromService(number(data, "courseSectionStatus"));
    return r;
}

CourseListStruct fromCourseDetail(const QJsonObject &data, const CourseListStruct &chosen)
{
    CourseListStruct r = fromDetail(data, chosen);
    r.startTime = QDateTime::fromString(text(data, "teachStime"), DateSecond);
    r.endTime = QDateTime::fromString(text(data, "teachEtime"), DateSecond);
    r.courseName = text(data, "courseName");
    r.duration = digits(data, "courseLength");
    r.status = statusFromService(number(data, "courseStatus"));
    return r;
}

CourseListStruct fromRoom(const QVariantMap &room)
{
    CourseListStruct r;
    r.courseSectionId = room.value(QStringLiteral("courseSectionId")).toString();
    r.deliverId = room.value(QStringLiteral("deliverId")).toString();
    r.courseNumber = room.value(QStringLiteral("courseNumber")).toString();
    r.courseName = room.value(QStringLiteral("courseName")).toString();
    if (room.value(QStringLiteral("isForever")).toBool())
        r.isLecturer = room.value(QStringLiteral("isCurrentRoom")).toBool();
    else if (room.contains(QStringLiteral("isLecturer")))
        r.isLecturer = room.value(QStringLiteral("isLecturer")).toBool();
    else
        r.isLecturer = room.value(QStringLiteral("isLectureTea")).toBool();
    return r;
}

QVariant toVariant(const CourseListStruct &record)
{
    metaTypeId();
    return QVariant::fromValue(record);
}

CourseListStruct fromVariant(const QVariant &value)
{
    return value.userType() == metaTypeId() ? value.value<CourseListStruct>() : CourseListStruct{};
}

} // namespace CourseRecord
