#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// One course, one lesson of a course, or a header row of a course list. A plain value: the
// course pages pass it in signals, keep copies and store it in list models.
struct CourseListStruct
{
    bool isTitle = false;
    QString title;
    int titleType = 0;
    int status = 0;      // 1 in progress, 2 finished, 3 not started, 0 unknown
    int deliverType = 0; // 0: permanent room
    QString deliverId;
    QString courseSectionId;
    QString courseNumber;
    QString courseName;
    QDateTime startTime;
    QDateTime endTime;
    QString startTimeText;
    int duration = 0; // minutes
    QString lengthString;
    int passwordFlag = 0;
    QString coursePassword;
    bool isLecturer = false;
    QString teacherName;
    QString presenterText;
    int autoOnstageFlag = 0;
    int autoSilentFlag = 0;
    int autoAuthorizeFlag = 0;
    int courseType = 0;
    QString classroomName;
    QString schoolName;
    QString pushStream;
    bool isInteraction = false;

    bool operator==(const CourseListStruct &other) const = default;
};

Q_DECLARE_METATYPE(CourseListStruct)

// Where list models keep a row's record.
inline constexpr int CourseRecordRole = Qt::UserRole + 1;

// How the course service's replies and the facade's room maps become records.
namespace CourseRecord {

// The registered type id (registered on first call).
int metaTypeId();

// The service's lesson state (0 not started, 1 running, 2 over) as the record's status.
int statusFromService(int value);

// An item of the remote course list; "courseType" 0 is a permanent room.
CourseListStruct fromListItem(const QJsonObject &item);
// A header row of a course list.
CourseListStruct header(const QString &title);
// The detail of one lesson; the lesson id and the role come from the record the user chose.
CourseListStruct fromLessonDetail(const QJsonObject &data, const CourseListStruct &chosen);
// The detail of a course rather than of one of its lessons; same rule for id and role.
CourseListStruct fromCourseDetail(const QJsonObject &data, const CourseListStruct &chosen);
// The room description that the host hands in.
CourseListStruct fromRoom(const QVariantMap &room);

QVariant toVariant(const CourseListStruct &record);
// A default record for a variant of another type.
CourseListStruct fromVariant(const QVariant &value);

} // namespace CourseRecord
