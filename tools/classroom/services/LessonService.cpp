/*
 * Builds sample lessons for the current day and hands them to the cloud service, which gives them
 * out in its answers. The lists are made once, in the constructor, and kept in m_state.
 * publishLessons() copies them into the cloud's "replies", first when the event loop runs and
 * again after each setState(), so a changed list reaches the cloud without a further call.
 */
#include "KyClassroomSecrets.h"
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimer>

// The classroom's lessons as the platform lists them: today's classes (ended and still to
// come) and the permanent ones. They ride on the cloud service's relayed-request answers.
class LessonService : public ClassroomService
{
public:
    explicit LessonService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{"today_list", todayList()}, {"forever_list", foreverList()}};
        // The cloud service answers relayed requests from its "replies"; ours join them once
        // every service exists.
        QTimer::singleShot(0, this, [this] { publishLessons(); });
    }

    QString name() const override { return QStringLiteral("lessons"); }
    QStringList apps() const override { return {}; }

    void setState(const QJsonObject &values) override
    {
        // The base class has to take the values first, since publishLessons() reads them from
        // m_state.
        ClassroomService::setState(values);
        publishLessons();
    }

private:
    void publishLessons()
    {
        ClassroomService *cloud = room().service("cloud");
        if (!cloud)
            return;
        // The cloud's present replies are read, extended by two keys and written back, so answers
        // set by others survive. Without a cloud service nothing is published.
        QJsonObject replies = cloud->state().value("replies").toObject();
        replies.insert("today_list", m_state.value("today_list"));
        replies.insert("forever_list", m_state.value("forever_list"));
        cloud->setState({{"replies", replies}});
    }

    // The start hour also forms the course number, link and live id, so two lessons at one hour
    // would share them. Hour 8 with 45 minutes gives 08:00 to 08:45, number 808 and live-8. The
    // hour must be 0 to 23 for a valid time.
    static QJsonObject lesson(int type, const QString &name, int startHour, int minutes)
    {
        const QDate today = QDate::currentDate();
        const QDateTime start(today, QTime(startHour, 0));
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
        return {{"type", type}, {"liveName", name}, {"courseName", name}, {"teacher", "Wang Fang"},
            {"startTime", start.toString(format)}, {"endTime", start.addSecs(minutes * 60).toString(format)},
            {"subjectName", "Physics"}, {"courseNumber", QString::number(800 + startHour)},
            {"liveLink", QStringLiteral("https://live.classroom.invalid/watch/%1").arg(startHour)},
            {"livePublicFlag", 0}, {"publicLiveLink", ""}, {"coursePassword", KyClassroomSecrets::lessonPassword},
            {"liveId", QStringLiteral("live-%1").arg(startHour)}};
    }

    static QJsonObject todayList()
    {
        // Ended or open is fixed by the list a lesson is put in, not by the clock: the 8 o'clock
        // lesson counts as ended even before 8.
        const QJsonArray ended{lesson(1, "Morning reading", 8, 45)};
        // The interactive class is the platform's course 1001, which this classroom leads.
        QJsonObject shared = lesson(3, "Shared chemistry lab", 15, 90);
        // These three members are added to the interactive lesson alone; the other lessons of the
        // day do not have them.
        shared.insert("deliverId", "1001");
        shared.insert("courseSectionId", "S1001");
        shared.insert("isLecturer", true);
        const QJsonArray open{
            lesson(1, "Optics and light", 10, 45), lesson(2, "Lenses in five minutes", 13, 20), shared};
        return {{"code", 1}, {"data", QJsonObject{{"endList", ended}, {"noEndList", open}}}};
    }

    // The two entries differ on purpose of shape: "isCurrentRoom" is the string "1" in one and the
    // number 0 in the other, and only the first has the delivery members. Readers have to cope
    // with both.
    static QJsonObject foreverList()
    {
        const QJsonArray list{
            QJsonObject{{"isCurrentRoom", "1"}, {"courseName", "Twin-school mathematics"},
                {"schoolName", "North Lake School"}, {"courseNumber", "5501"}, {"liveLink", "/room/5501"},
                {"deliverId", "1002"}, {"courseSectionId", "S1002"}, {"isLecturer", false}},
            QJsonObject{{"isCurrentRoom", 0}, {"courseName", "Music appreciation"}, {"schoolName", "Hill School"},
                {"courseNumber", "5502"}, {"liveLink", "/room/5502"}}};
        return {{"code", 1}, {"data", list}};
    }
};

KY_CLASSROOM_SERVICE(LessonService)
