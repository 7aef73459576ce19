#pragma once

#include "KyJourney.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The remote room as the simulated room service holds it, for the room journeys: members, the
// room's details and the answers the service sends after a join.
namespace KyJourney {

inline const QString RoomId = QStringLiteral("S1001");

// A member of the room as the service lists it.
inline QJsonObject roomUser(const QString &id, const QString &name, int role, bool stage)
{
    return {{"userId", id}, {"name", name}, {"role", role}, {"stage", stage}, {"audio", true}, {"video", true},
        {"muteAudio", false}, {"muteVideo", false}, {"headImg", ""}, {"deviceType", 0}, {"hand", false},
        {"privilege", false}, {"platform", "box"}};
}

// A member's picture as the service lists it.
inline QJsonObject roomVideo(const QJsonObject &user)
{
    return {{"userId", user.value("userId")}, {"name", user.value("name")}, {"muteVideo", false}, {"video", true},
        {"role", user.value("role")}};
}

// The room's details for a join by `self` (a member from roomUser), begun a minute ago.
inline QJsonObject roomDetails(const QJsonObject &self)
{
    const QJsonObject who{{"userId", self.value("userId")}, {"name", self.value("name")}, {"role", self.value("role")}};
    return {{"user", QString::fromUtf8(QJsonDocument(who).toJson(QJsonDocument::Compact))},
        {"lecturer", self.value("role").toInt() == 1}, {"isForever", true}, {"coursestatus", 1}, {"interaction", false},
        {"roomname", "Physics"}, {"coursenumber", "123456789"}, {"teachername", "Li"}, {"classroomName", "Room 1"},
        {"begintime", QDateTime::currentMSecsSinceEpoch() - 60000}, {"isOps", false}, {"muteaudio", false}};
}

// Sets the room service's state and sends the join's answers, as the service does after a join
// request: the program then opens the room.
inline bool joinRoom(Appliance &appliance, const QJsonObject &details, const QJsonArray &users,
    const QJsonArray &videos, const QString &selfId)
{
    if (!appliance.control().setState("room",
            {{"roomId", RoomId}, {"room", details}, {"selfId", selfId}, {"users", users}, {"videos", videos},
                {"commands", QJsonObject{}}, {"sharer", QJsonValue::Null}, {"received", QJsonArray{}}}))
        return false;
    const QJsonArray pushes{
        QJsonObject{
            {"type", 4}, {"data", QJsonObject{{"roomId", RoomId}, {"result", true}, {"error", ""}, {"data", details}}}},
        QJsonObject{{"type", 5}, {"data", QJsonObject{}}},
        QJsonObject{{"type", 105}, {"data", QJsonObject{{"data", users}}}},
        QJsonObject{{"type", 101}, {"data", QJsonObject{{"nums", users.size()}}}},
        QJsonObject{{"type", 204}, {"data", QJsonObject{{"data", videos}}}}};
    return appliance.control().setState("room", {{"push", pushes}});
}

// The room's video area reads the same twice: the window has settled. A resize sends no
// placements; the room asks for them once the window has settled.
inline bool roomVideoAreaSettled(Program &program)
{
    QJsonObject last;
    return QTest::qWaitFor(
        [&] {
            const QJsonObject now = program.find("videoArea");
            const bool same = now.value("visible").toBool() && now.value("w").toInt() > 0
                && now.value("x") == last.value("x") && now.value("y") == last.value("y")
                && now.value("w") == last.value("w");
            last = now;
            return same;
        },
        5000);
}

} // namespace KyJourney
