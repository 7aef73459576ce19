#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

// The cloud platform behind the appliance's cloud service, for the binding requests that the
// panel relays ("search_school", the location lists, "check_host", "update_record",
// "delete_record"): a small school tree, and the appliance's binding record, which the cloud
// service publishes as "bind_info" after every bind, unbind or server change.
//
// State: "schools" (code -> school with buildings, floors and classrooms). A reply that a test
// puts into the cloud service's "replies" for one of these ids wins over this service.
class PlatformService : public ClassroomService
{
public:
    static inline const QStringList ids{"search_school", "building_list", "floor_list", "classroom_list", "check_host",
        "update_record", "delete_record"};

    explicit PlatformService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{"schools", QJsonObject{{"KY2026", school()}}}};
        on("http", "request", [this](const QJsonObject &cmd) { onRequest(cmd); });
        // A new server knows nothing of the old binding.
        for (const char *type : {"private_host", "public_host"}) {
            on(QLatin1String(type), "", [this](const QJsonObject &cmd) {
                const QString name = cmd.value("cmd").toString();
                if (name == "set" || name == "set_index")
                    setBinding(QJsonObject{});
            });
        }
    }

    QString name() const override { return QStringLiteral("platform"); }
    QStringList apps() const override { return {QStringLiteral("cloud"), QStringLiteral("manager")}; }

private:
    static QJsonObject school()
    {
        auto classrooms = [](const QString &prefix) {
            return QJsonArray{QJsonObject{{"classroomName", prefix + "01"}, {"classroomId", prefix + "-r1"}},
                QJsonObject{{"classroomName", prefix + "02"}, {"classroomId", prefix + "-r2"}}};
        };
        auto floors = [&](const QString &building) {
            return QJsonArray{QJsonObject{{"floorName", "Floor 1"}, {"floorId", building + "-f1"},
                                  {"rooms", classrooms(building + "-1")}},
                QJsonObject{
                    {"floorName", "Floor 2"}, {"floorId", building + "-f2"}, {"rooms", classrooms(building + "-2")}}};
        };
        return {{"id", 7}, {"code", "KY2026"}, {"name", "Sunrise School"},
            {"buildings",
                QJsonArray{
                    QJsonObject{{"buildingName", "Main Building"}, {"buildingId", "b1"}, {"floors", floors("b1")}},
                    QJsonObject{{"buildingName", "Science Hall"}, {"buildingId", "b2"}, {"floors", floors("b2")}}}}};
    }

    ClassroomService *cloud() const { return const_cast<PlatformService *>(this)->room().service("cloud"); }

    void answer(const QString &id, const QJsonObject &reply)
    {
        notify({{"type", "http"}, {"cmd", "reply"}, {"id", id}, {"data", QJsonObject{{"reply", reply}}}}, "cloud");
    }

    void setBinding(const QJsonObject &info)
    {
        if (ClassroomService *c = cloud())
            c->setState({{"bind_info", info}});
        notify({{"type", "bind_info"}, {"cmd", "get"}, {"data", info}}, "cloud");
    }

    QJsonObject findSchool(const QString &id) const
    {
        for (const QJsonValue &s : m_state.value("schools").toObject()) {
            if (s.toObject().value("id").toVariant().toString() == id)
                return s.toObject();
        }
        return {};
    }
    static QJsonArray strip(const QJsonArray &list, const char *children)
    {
        QJsonArray out;
        for (const QJsonValue &v : list) {
            QJsonObject o = v.toObject();
            o.remove(QLatin1String(children));
            out.append(o);
        }
        return out;
    }
    static QJsonObject find(const QJsonArray &list, const char *key, const QString &id)
    {
        for (const QJsonValue &v : list) {
            if (v.toObject().value(QLatin1String(key)).toString() == id)
                return v.toObject();
        }
        return {};
    }

    void onRequest(const QJsonObject &cmd)
    {
        const QString id = cmd.value("id").toString();
        if (!ids.contains(id))
            return;
        if (ClassroomService *c = cloud(); c && c->state().value("replies").toObject().contains(id))
            return;
        const QJsonObject data = cmd.value("data").toObject();
        const QJsonObject school = findSchool(data.value("schoolId").toString());
        const QJsonArray buildings = school.value("buildings").toArray();
        if (id == "search_school") {
            QJsonObject found = m_state.value("schools").toObject().value(data.value("code").toString()).toObject();
            found.remove("buildings");
            answer(id, {{"code", 1}, {"data", found}});
        } else if (id == "building_list") {
            answer(id, {{"code", 1}, {"data", strip(buildings, "floors")}});
        } else if (id == "floor_list") {
            const QJsonObject b = find(buildings, "buildingId", data.value("buildingId").toString());
            answer(id, {{"code", 1}, {"data", strip(b.value("floors").toArray(), "rooms")}});
        } else if (id == "classroom_list") {
            QJsonArray rooms;
            for (const QJsonValue &b : buildings) {
                const QJsonObject f
                    = find(b.toObject().value("floors").toArray(), "floorId", data.value("buildingFloorId").toString());
                if (!f.isEmpty())
                    rooms = f.value("rooms").toArray();
            }
            answer(id, {{"code", 1}, {"data", rooms}});
        } else if (id == "check_host") {
            const QString host = data.value("host").toString();
            const bool usable = host.startsWith("http://") || host.startsWith("https://");
            answer(id, {{"code", 1}, {"error", !usable}});
        } else if (id == "update_record") {
            bind(data);
        } else if (id == "delete_record") {
            answer(id, {{"code", 1}});
            setBinding(QJsonObject{});
        }
    }

    void bind(const QJsonObject &data)
    {
        const QJsonObject current = cloud() ? cloud()->state().value("bind_info").toObject() : QJsonObject{};
        if (!current.value("room").toObject().value("roomId").toVariant().toString().isEmpty()) {
            answer("update_record", {{"code", -3001}});
            return;
        }
        const QString roomId = data.value("roomId").toString();
        const QJsonObject school = findSchool(data.value("schoolId").toString());
        QString building, floor;
        for (const QJsonValue &b : school.value("buildings").toArray()) {
            for (const QJsonValue &f : b.toObject().value("floors").toArray()) {
                if (!find(f.toObject().value("rooms").toArray(), "classroomId", roomId).isEmpty()) {
                    building = b.toObject().value("buildingName").toString();
                    floor = f.toObject().value("floorName").toString();
                }
            }
        }
        if (school.isEmpty() || building.isEmpty()) {
            answer("update_record", {{"code", -1}});
            return;
        }
        answer("update_record", {{"code", 1}});
        setBinding({{"school",
                        QJsonObject{{"id", school.value("id")}, {"code", school.value("code")},
                            {"name", school.value("name")}}},
            {"room",
                QJsonObject{{"roomId", roomId}, {"buildingName", building}, {"floorName", floor},
                    {"roomName", data.value("roomName").toString()}}}});
    }
};

KY_CLASSROOM_SERVICE(PlatformService)
