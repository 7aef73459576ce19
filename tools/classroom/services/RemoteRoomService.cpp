/*
 * Plays the far end of a remote room over a single message topic. topicMessage() unwraps a
 * command, records it and hands it to one handler, which changes m_state and then publishes the
 * resulting notices through send(). Tests steer the same state through setState(), whose "push"
 * entries go to pushed() and use the same put() and drop() as the handlers. Members and videos are
 * separate lists tied by user id, so a handler that changes a member also has to update the video
 * list. A join comes first: it fills the lists that later commands search and sets the room id
 * that sync() needs.
 */
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUuid>

// The appliance's remote-classroom room on "/ky/remote/ipc": the one room this classroom is
// in, its members and their videos, and the room commands shared with the other classrooms.
//
// State: "roomId" and "room" (the joined room's map), "selfId" (this classroom's user),
// "users", "videos", "commands" (the last room command of each "type"), "sharer" (the
// classroom showing its desktop, {"userId","name"} or null), "guests" (the other classrooms
// that are in every room joined: two members on stage unless a test sets another list),
// "joinMode" ("normal", "refuse" with "refuseError", or "silent"), "isOps", "stageLimit",
// "syncTypes" (the synchronisation answers sent for 313, in order), "received" (the last
// commands from panels, {"type", "data"}) and "last" (the last payload of each command number).
//
// Pushes on demand: {"push": [{"type": N, "data": {...}}, ...]} publishes each as if the room
// had sent it, and applies it to the room first (102/103 members, 201/202 videos, 209 the
// sharer, 312 a command of another classroom, whose "sender" defaults to a peer's).
class RemoteRoomService : public ClassroomService
{
public:
    explicit RemoteRoomService(Classroom &room) : ClassroomService(room)
    {
        // Marks everything this instance publishes. The service listens on the topic it sends to,
        // and topicMessage() uses this mark to drop its own messages.
        m_uuid = QStringLiteral("room-service") + QUuid::createUuid().toString();
        m_state = {{"roomId", ""}, {"room", QJsonObject{}}, {"selfId", ""}, {"users", QJsonArray{}},
            {"videos", QJsonArray{}}, {"commands", QJsonObject{}}, {"sharer", QJsonValue::Null},
            {"guests", QJsonArray{guest("guest-2", "Classroom 2"), guest("guest-3", "Classroom 3")}},
            {"joinMode", "normal"}, {"refuseError", "room refused"}, {"isOps", false}, {"stageLimit", 6},
            {"syncTypes", QJsonArray{0, 1, 2, 3}}, {"received", QJsonArray{}}, {"last", QJsonObject{}}};
        listen(Topic);
    }

    QString name() const override { return QStringLiteral("room"); }
    QStringList apps() const override { return {}; }

    void setState(const QJsonObject &values) override
    {
        // "push" is an instruction and not state, so it is taken out before the rest goes to the
        // base class. The plain values are handed over first, so a push in the same call is
        // applied after them.
        QJsonObject rest = values;
        const QJsonValue push = rest.take(QStringLiteral("push"));
        ClassroomService::setState(rest);
        // A single object is accepted as well as a list. Without a "push" the value is not an
        // object, and the loop skips it.
        const QJsonArray pushes = push.isArray() ? push.toArray() : QJsonArray{push};
        for (const QJsonValue &p : pushes)
            if (p.isObject())
                pushed(p.toObject().value("type").toInt(), p.toObject().value("data").toObject());
    }

    void topicMessage(const QString &topic, const QByteArray &payload) override
    {
        if (topic != Topic)
            return;
        const QJsonObject envelope = QJsonDocument::fromJson(payload).object();
        // The number travels as text, "313" for 313. A missing or non-numeric type becomes 0,
        // which handled() does not contain.
        const int type = envelope.value("type").toString().toInt();
        // The payload is JSON text inside the JSON envelope, so it needs a second parse. send()
        // builds the same two layers.
        const QJsonObject data = QJsonDocument::fromJson(envelope.value("data").toString().toUtf8()).object();
        if (data.value("uuid").toString() == m_uuid || !handled().contains(type))
            return;
        // Recorded before the handler runs, so a command that gets no answer, such as a join in
        // "silent" mode, still shows up in "received" and "last".
        note(type, data);
        switch (type) {
        case 3:
            return join(data);
        case 6:
            return leave();
        case 109:
            return userStatus(data);
        case 208:
            return;
        case 311:
            return command(data);
        case 313:
            return sync(data.value("requestId").toString());
        }
    }

private:
    static inline const QString Topic = QStringLiteral("/ky/remote/ipc");
    static constexpr int layoutDelayMs = 600;
    static constexpr int keptCommands = 200;

    static const QList<int> &handled()
    {
        // 8, 9 and 208 are accepted only to be recorded by note(); no handler acts on them. A
        // number missing here is dropped before it is recorded, so a new case in topicMessage()
        // also needs its entry in this list.
        static const QList<int> numbers{3, 6, 8, 9, 109, 208, 311, 313};
        return numbers;
    }

    static QJsonObject guest(const QString &id, const QString &name)
    {
        return {{"userId", id}, {"name", name}, {"role", 2}, {"stage", true}, {"audio", true}, {"video", true},
            {"muteAudio", false}, {"muteVideo", false}, {"headImg", ""}, {"deviceType", 0}, {"hand", false},
            {"privilege", false}, {"platform", "box"}};
    }

    static QJsonObject videoOf(const QJsonObject &user)
    {
        // Carries the picture's mute but no audio fields. Any change to a user's name, role or
        // video has to be followed by a new put() into "videos", because the entry is a copy.
        return {{"userId", user.value("userId")}, {"name", user.value("name")}, {"muteVideo", user.value("muteVideo")},
            {"video", user.value("video")}, {"role", user.value("role")}};
    }

    static bool shown(const QJsonObject &user)
    {
        // Role 1 has a video even when off the stage; everybody else needs "stage". The role is
        // read through a variant so that 1 and "1" both count.
        return user.value("role").toVariant().toInt() == 1 || user.value("stage").toBool();
    }

    void note(int type, const QJsonObject &data)
    {
        // JSON values are copied out of m_state, so both the list and the map must be inserted
        // again after the change.
        QJsonArray received = m_state.value("received").toArray();
        received.append(QJsonObject{{"type", type}, {"data", data}});
        // Keeps the newest entries: the 201st command pushes out the first. "last" is not trimmed,
        // as it holds one payload for each number.
        while (received.size() > keptCommands)
            received.removeFirst();
        m_state.insert("received", received);
        QJsonObject last = m_state.value("last").toObject();
        last.insert(QString::number(type), data);
        m_state.insert("last", last);
    }

    void send(int type, const QJsonObject &payload)
    {
        // The mark goes inside the payload, not the envelope, because that is where topicMessage()
        // looks for it.
        QJsonObject stamped = payload;
        stamped.insert("uuid", m_uuid);
        const QJsonObject envelope{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"platform", "linux"},
            {"source", "box"}, {"type", QString::number(type)}, {"action", ""}, {"sender", ""},
            {"data", QString::fromUtf8(QJsonDocument(stamped).toJson(QJsonDocument::Compact))}};
        publishRaw(Topic, QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    }

    QJsonArray users() const { return m_state.value("users").toArray(); }
    QJsonArray videos() const { return m_state.value("videos").toArray(); }

    static int indexOf(const QJsonArray &list, const QString &userId)
    {
        // Ids are compared as text, so a numeric 12 matches "12". An entry without an id compares
        // as the empty string.
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i).toObject().value("userId").toVariant().toString() == userId)
                return i;
        return -1;
    }

    // Stores `entry` in the list under `key`, replacing the one with its user id.
    void put(const char *key, const QJsonObject &entry)
    {
        // The new entry replaces the old one whole, with no merging of fields, so callers pass a
        // complete object. A known user keeps its position in the list; a new one goes to the end.
        QJsonArray list = m_state.value(QLatin1String(key)).toArray();
        const int at = indexOf(list, entry.value("userId").toVariant().toString());
        if (at < 0)
            list.append(entry);
        else
            list[at] = entry;
        m_state.insert(QLatin1String(key), list);
    }

    // Tells whether an entry was there, so that callers can announce a video's removal only when
    // there was one.
    bool drop(const char *key, const QString &userId)
    {
        QJsonArray list = m_state.value(QLatin1String(key)).toArray();
        const int at = indexOf(list, userId);
        if (at < 0)
            return false;
        list.removeAt(at);
        m_state.insert(QLatin1String(key), list);
        return true;
    }

    // Handles the first join, a move to another room and a repeated join of the same room. State
    // is complete before the first notice goes out, since the notices are built from it.
    void join(const QJsonObject &request)
    {
        const QString mode = m_state.value("joinMode").toString();
        if (mode == QLatin1String("silent"))
            return;
        const QString roomId = request.value("roomId").toString();
        QJsonObject room = request.value("data").toObject();
        room.insert("isOps", m_state.value("isOps").toBool());
        // A refusal returns before any state is written, so a room joined earlier stays as it was.
        // The answer is still number 4, with "result" false and the configured error.
        if (mode == QLatin1String("refuse")) {
            send(4, {{"roomId", roomId}, {"result", false}, {"error", m_state.value("refuseError")}, {"data", room}});
            return;
        }
        // The classroom's own participant travels as JSON text; its role may be text.
        QJsonObject self = QJsonDocument::fromJson(room.value("user").toString().toUtf8()).object();
        self.insert("role", self.value("role").toVariant().toInt());
        // Kept as text, because userStatus() and command() compare it with ids turned into text.
        const QString selfId = self.value("userId").toVariant().toString();
        // Only a different room id starts afresh. Joining the same room again keeps members,
        // videos, commands and sharer, and just replaces this classroom's own entry. After leave()
        // the stored id is empty, so coming back to the same room counts as new.
        if (roomId != m_state.value("roomId").toString()) {
            QJsonArray members{self};
            for (const QJsonValue &g : m_state.value("guests").toArray())
                members.append(g);
            // With the two default guests on stage and a self of role 1, this gives three videos.
            // A self of role 2 without "stage" gives two, while the member list still has three.
            QJsonArray shownVideos;
            for (const QJsonValue &u : std::as_const(members))
                if (shown(u.toObject()))
                    shownVideos.append(videoOf(u.toObject()));
            m_state.insert("users", members);
            m_state.insert("videos", shownVideos);
            m_state.insert("commands", QJsonObject{});
            m_state.insert("sharer", QJsonValue::Null);
        } else {
            put("users", self);
        }
        m_state.insert("roomId", roomId);
        m_state.insert("room", room);
        m_state.insert("selfId", selfId);

        // The result comes first, then the member list and its count, then the videos. 105 and 204
        // carry whole lists, unlike 104 and 203, which carry one entry.
        send(4, {{"roomId", roomId}, {"result", true}, {"error", ""}, {"data", room}});
        send(5, {});
        send(105, {{"data", users()}});
        send(101, {{"nums", users().size()}});
        send(204, {{"data", videos()}});
        // A resize sends no placements: the room asks for them once the window has settled.
        QTimer::singleShot(layoutDelayMs, this, [this, roomId] {
            // The room may have been left or changed during the 600 ms; the request is then
            // dropped, because the stored id no longer equals the captured one.
            if (m_state.value("roomId").toString() == roomId)
                send(206, {});
        });
    }

    void leave()
    {
        // The empty id also silences sync() and a layout request still waiting in join()'s timer.
        m_state.insert("roomId", "");
        m_state.insert("room", QJsonObject{});
        m_state.insert("users", QJsonArray{});
        m_state.insert("videos", QJsonArray{});
        m_state.insert("commands", QJsonObject{});
        m_state.insert("sharer", QJsonValue::Null);
        send(7, {{"code", 0}});
    }

    void userStatus(const QJsonObject &request)
    {
        // 0 is audio, 1 video, 2 the stage and 4 removal from the room; other values change
        // nothing and get no answer.
        const int type = request.value("type").toInt();
        const bool enabled = request.value("enabled").toBool();
        const QString userId = request.value("userId").toVariant().toString();
        QJsonArray list = users();
        const int at = indexOf(list, userId);
        if (at < 0)
            return;
        QJsonObject user = list.at(at).toObject();
        // Decides which field a switch writes. Audio with "enabled" true sets "audio" to true for
        // this classroom, but "muteAudio" to true for guest-2.
        const bool own = userId == m_state.value("selfId").toString();
        switch (type) {
        case 0:
        case 1:
            // The classroom switches its own device; for another one "enabled" is the lecturer's
            // mute, as the member list sends it (the opposite of the mute shown).
            if (own)
                user.insert(type == 0 ? "audio" : "video", enabled);
            else
                user.insert(type == 0 ? "muteAudio" : "muteVideo", enabled);
            put("users", user);
            send(104, user);
            // A member without a video entry gets only the 104; updating "videos" blindly would
            // put someone off stage into it.
            if (indexOf(videos(), userId) >= 0) {
                put("videos", videoOf(user));
                send(203, videoOf(user));
            }
            return;
        case 2:
            return stage(user, enabled, own);
        case 4:
            // The member goes first and the video second, each with its own notice. The count in
            // 101 is read after the removal, so three members become 2.
            drop("users", userId);
            send(103, {{"userId", userId}});
            if (drop("videos", userId))
                send(202, {{"userId", userId}});
            send(101, {{"nums", users().size()}});
            return;
        }
    }

    void stage(QJsonObject user, bool enabled, bool own)
    {
        const QString userId = user.value("userId").toVariant().toString();
        // The limit applies only to someone coming up. Repeating the request for a member already
        // on stage, or taking one down, is never refused.
        if (enabled && !user.value("stage").toBool()) {
            int onStage = 0;
            for (const QJsonValue &u : users())
                onStage += u.toObject().value("stage").toBool() ? 1 : 0;
            // With the default limit of 6 and six members on stage, the seventh gets -2 and
            // nothing is stored. The count follows the "stage" flag, so a role 1 member without it
            // takes no place.
            if (onStage >= m_state.value("stageLimit").toInt()) {
                send(316, {{"data", -2}});
                return;
            }
        }
        user.insert("stage", enabled);
        put("users", user);
        send(104, user);
        // The video list follows shown() and not "enabled": a role 1 member who leaves the stage
        // keeps the video, and no 202 is sent. Someone who already has a video gets no second 201.
        if (shown(user) && indexOf(videos(), userId) < 0) {
            put("videos", videoOf(user));
            send(201, videoOf(user));
        } else if (!shown(user) && drop("videos", userId)) {
            send(202, {{"userId", userId}});
        }
        if (own)
            send(110, {{"stage", enabled}});
    }

    void command(const QJsonObject &request)
    {
        // The room command sits one level deeper, in the request's own "data"; "roomId" and
        // "sender" stay outside it.
        const QJsonObject data = request.value("data").toObject();
        const QString type = data.value("type").toString();
        QJsonObject commands = m_state.value("commands").toObject();
        // Only the latest command of a type is kept, which is what sync() later hands out.
        commands.insert(type, data);
        m_state.insert("commands", commands);
        if (type == QLatin1String("double")) {
            // This classroom's own share: the others learn of it, this one is not told (it
            // could not stop it then).
            const bool start = data.value("action").toString() == QLatin1String("start");
            const int self = indexOf(users(), m_state.value("selfId").toString());
            const QJsonObject user = self < 0 ? QJsonObject{} : users().at(self).toObject();
            m_state.insert("sharer",
                start ? QJsonValue(QJsonObject{{"userId", user.value("userId")}, {"name", user.value("name")}})
                      : QJsonValue(QJsonValue::Null));
        }
        send(312, {{"roomId", request.value("roomId")}, {"data", data}, {"sender", request.value("sender")}});
    }

    void sync(const QString &requestId)
    {
        const QString roomId = m_state.value("roomId").toString();
        if (roomId.isEmpty())
            return;
        // Each listed type gives one 314 with the same request id, in list order, so a test can
        // reorder or leave out answers.
        for (const QJsonValue &t : m_state.value("syncTypes").toArray()) {
            QJsonObject data;
            switch (t.toInt()) {
            case 0:
                data = m_state.value("room").toObject();
                break;
            case 1:
                data = {{"user", users()}};
                break;
            case 2:
                data = {{"video", videos()}};
                break;
            case 3: {
                data = m_state.value("commands").toObject();
                // Works on a copy, so the stored commands keep "double". A running share is
                // reported from "sharer" as "second" instead.
                data.remove("double");
                const QJsonValue sharer = m_state.value("sharer");
                if (sharer.isObject())
                    data.insert("second", sharer);
                break;
            }
            default:
                // Continues the for loop, not the switch, so an unknown type sends no 314.
                continue;
            }
            data.insert("syncRoomId", roomId);
            send(314, {{"requestId", requestId}, {"type", t.toInt()}, {"data", data}});
        }
    }

    void pushed(int type, QJsonObject data)
    {
        // Numbers without a case are published as they are and leave the state alone.
        switch (type) {
        case 102:
            put("users", data);
            break;
        case 103:
            // Removes only the member. The video stays until a 202 is pushed too, unlike removal
            // through userStatus(), which does both.
            drop("users", data.value("userId").toVariant().toString());
            break;
        case 201:
            put("videos", data);
            break;
        case 202:
            drop("videos", data.value("userId").toVariant().toString());
            break;
        case 209:
            // Type 0 starts a share, and so does a missing type, which reads as 0. Any other
            // number ends it.
            m_state.insert("sharer",
                data.value("type").toInt() == 0
                    ? QJsonValue(QJsonObject{{"userId", data.value("userId")}, {"name", data.value("name")}})
                    : QJsonValue(QJsonValue::Null));
            break;
        case 312: {
            if (!data.contains("sender"))
                data.insert("sender", "peer-classroom");
            if (!data.contains("roomId"))
                data.insert("roomId", m_state.value("roomId"));
            // Stored by type as command() does, but without touching "sharer"; a peer's share is
            // set by pushing 209.
            const QJsonObject command = data.value("data").toObject();
            QJsonObject commands = m_state.value("commands").toObject();
            commands.insert(command.value("type").toString(), command);
            m_state.insert("commands", commands);
            break;
        }
        }
        // Sent after the state change and after the 312 defaults are filled in, so the message
        // carries them.
        send(type, data);
    }

    QString m_uuid;
};

KY_CLASSROOM_SERVICE(RemoteRoomService)
