#include "KyClassroomSecrets.h"
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <qrencode.h>

// The appliance's remote-classroom service on "/ky/remote/ipc": it performs the HTTP requests
// that the panel relays as command 319 against a small course platform of its own, and
// answers each with command 320 carrying the same "url" and "extend".
//
// State: "courses" (each with "deliverId", "courseNumber", "courseName", "coursePassword",
// "passwordFlag", ...), "applications" (deliverIds), "history", "requests" (the last relayed
// requests with their headers). "answer" forces the next answers: "normal", a code (403,
// 2004, 2005, 7001, 8002), "http-error", "late" (after "lateMs") or "silent"; "answerCount"
// is how many answers it applies to (-1: all). Requests are refused with code 401 until the
// cloud service has a token and a tenant, and unless they carry them. Pictures (extend 6) come
// from a plain file host that asks for nothing: a live room's QR code ("qrLink" with the
// course section id is what it encodes) or any other ".png", an avatar of one colour.
class RemoteIpcService : public ClassroomService
{
public:
    explicit RemoteIpcService(Classroom &room) : ClassroomService(room)
    {
        m_uuid = QStringLiteral("remote-service") + QUuid::createUuid().toString();
        m_state = {{"uuid", m_uuid}, {"answer", "normal"}, {"answerCount", -1}, {"lateMs", 3000},
            {"courses",
                QJsonArray{course("1001", "200300400", "Physics", "", false),
                    course("1002", "200300401", "Chemistry", KyClassroomSecrets::coursePassword, true)}},
            {"applications", QJsonArray{}}, {"history", QJsonArray{}}, {"requests", QJsonArray{}}, {"nextId", 1003},
            {"qrLink", "https://live.example.com/room/%1"}};
        listen(Topic);
    }

    QString name() const override { return QStringLiteral("remote"); }
    QStringList apps() const override { return {}; }

    void topicMessage(const QString &topic, const QByteArray &payload) override
    {
        if (topic != Topic)
            return;
        const QJsonObject envelope = QJsonDocument::fromJson(payload).object();
        if (envelope.value("type").toString() != QLatin1String("319"))
            return;
        const QJsonObject data = QJsonDocument::fromJson(envelope.value("data").toString().toUtf8()).object();
        if (data.value("uuid").toString() == m_uuid)
            return;
        request(data);
    }

private:
    static inline const QString Topic = QStringLiteral("/ky/remote/ipc");

    // A permanent room of the history that this classroom leaves for good.
    bool leaveForeverRoom(const QString &deliverId)
    {
        QJsonArray rooms = m_state.value("foreverCourseVos").toArray();
        for (int i = 0; i < rooms.size(); ++i) {
            if (rooms.at(i).toObject().value("deliverId").toString() == deliverId) {
                rooms.removeAt(i);
                m_state.insert("foreverCourseVos", rooms);
                return true;
            }
        }
        return false;
    }

    static QJsonObject course(
        const QString &id, const QString &number, const QString &name, const QString &password, bool protectedCourse)
    {
        return {{"deliverId", id}, {"courseNumber", number}, {"courseName", name}, {"coursePassword", password},
            {"passwordFlag", protectedCourse ? 1 : 0}, {"courseSectionId", "S" + id}, {"teacherName", "Ms Lin"},
            {"lecturerName", "Ms Lin"}, {"teachStime", "2026-12-29 08:00:00"}, {"teachEtime", "2026-12-29 08:45:00"},
            {"autoSilentFlag", 0}, {"violenceType", 0}, {"roomId", "R" + id}};
    }

    bool authorised(const QJsonObject &header)
    {
        const ClassroomService *cloud = room().service(QStringLiteral("cloud"));
        if (!cloud)
            return false;
        const QJsonObject state = cloud->state();
        const QJsonObject tokens = state.value("token").toObject();
        const QString tenant = state.value("tenant_id").toString();
        const QString token = header.value("Authorization").toString();
        return !tenant.isEmpty() && header.value("tenant-id").toString() == tenant && !token.isEmpty()
            && (token == tokens.value("device").toString() || token == tokens.value("user").toString());
    }

    // The answer forced by the state, once; empty for a normal answer.
    QString forced()
    {
        const QString answer = m_state.value("answer").toVariant().toString();
        if (answer.isEmpty() || answer == QLatin1String("normal"))
            return {};
        const int count = m_state.value("answerCount").toInt(-1);
        if (count == 0)
            return {};
        if (count > 0)
            m_state.insert("answerCount", count - 1);
        return answer;
    }

    void request(const QJsonObject &data)
    {
        const QString url = data.value("url").toString();
        const int extend = data.value("extend").toInt();
        QJsonArray requests = m_state.value("requests").toArray();
        requests.append(data);
        while (requests.size() > 50)
            requests.removeFirst();
        m_state.insert("requests", requests);

        const QString force = forced();
        if (force == QLatin1String("silent"))
            return;
        if (force == QLatin1String("http-error"))
            return answer(QStringLiteral("http-error"), extend, QString::fromLatin1(QByteArray("99").toBase64()));
        const bool late = force == QLatin1String("late");
        QJsonValue body;
        if (extend == PictureExtend && (force.isEmpty() || late))
            body = QString::fromLatin1(picture(QUrl(url)).toBase64());
        else if (!authorised(data.value("header").toObject()))
            body = QJsonObject{{"code", 401}, {"msg", "token or tenant missing"}};
        else if (!force.isEmpty() && !late)
            body = QJsonObject{{"code", force.toInt()}, {"msg", "refused"}, {"errorMsg", "refused (" + force + ")"},
                {"data", QJsonObject{}}};
        else
            body = perform(
                QUrl(url), data.value("body").toObject(), data.value("header").toObject().value("Timezone").toString());
        if (late) {
            QTimer::singleShot(
                m_state.value("lateMs").toInt(3000), this, [this, url, extend, body] { answer(url, extend, body); });
            return;
        }
        answer(url, extend, body);
    }

    void answer(const QString &url, int extend, const QJsonValue &data)
    {
        const QJsonObject payload{{"url", url}, {"extend", extend}, {"data", data}, {"uuid", m_uuid}};
        const QJsonObject envelope{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"platform", "linux"},
            {"source", "box"}, {"type", "320"}, {"action", ""}, {"sender", ""},
            {"data", QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact))}};
        publishRaw(Topic, QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    }

    int find(const QString &key, const QString &value) const
    {
        const QJsonArray courses = m_state.value("courses").toArray();
        for (int i = 0; i < courses.size(); ++i)
            if (courses.at(i).toObject().value(key).toVariant().toString() == value)
                return i;
        return -1;
    }

    // A course as one of its lessons: the lesson keys a course lacks are taken from the course.
    static QJsonObject section(QJsonObject course)
    {
        const std::pair<const char *, const char *> keys[]
            = {{"courseSectionName", "courseName"}, {"periodStime", "teachStime"}, {"periodEtime", "teachEtime"}};
        for (const auto &[lesson, own] : keys)
            if (!course.contains(lesson) && course.contains(own))
                course.insert(lesson, course.value(own));
        // The lesson detail gives its length as text, where the course list gives a number.
        if (course.value("courseSectionLength").isDouble())
            course.insert("courseSectionLength", QString::number(course.value("courseSectionLength").toInt()));
        return course;
    }

    static QJsonObject ok(const QJsonValue &data = QJsonObject{})
    {
        return {{"code", 1}, {"msg", "success"}, {"data", data}};
    }
    static QJsonObject fail(int code, const QString &text)
    {
        return {{"code", code}, {"msg", text}, {"errorMsg", text}, {"data", QJsonObject{}}};
    }

    // A course as the platform keeps it: times as text in the zone that the request's "Timezone"
    // header names (this host's zone when it names none), the teacher also as the lecturer.
    static QJsonObject stored(QJsonObject record, const QString &zoneName)
    {
        record.remove("tokenType");
        const QTimeZone zone(zoneName.toUtf8());
        for (const char *key : {"teachStime", "teachEtime"})
            if (record.value(key).isDouble()) {
                QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(record.value(key).toDouble()));
                if (zone.isValid())
                    at = at.toTimeZone(zone);
                record.insert(key, at.toString("yyyy-MM-dd hh:mm:ss"));
            }
        if (record.contains("teacherName"))
            record.insert("lecturerName", record.value("teacherName"));
        listed(record);
        return record;
    }

    // What the course list and the lesson detail read of a scheduled course, from its times.
    static void listed(QJsonObject &record)
    {
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        const QDateTime start = QDateTime::fromString(record.value("teachStime").toString(), format);
        const QDateTime end = QDateTime::fromString(record.value("teachEtime").toString(), format);
        if (!start.isValid())
            return;
        record.insert("startDate", start.toString("yyyy-MM-dd"));
        record.insert("startTime", start.toString("hh:mm"));
        record.insert("endTime", end.toString("hh:mm"));
        record.insert("periodStime", record.value("teachStime"));
        record.insert("periodEtime", record.value("teachEtime"));
        record.insert("courseSectionLength", int(start.secsTo(end) / 60));
        // A course's own detail gives its length as text.
        record.insert("courseLength", QString::number(start.secsTo(end) / 60));
        record.insert("lengthString", QStringLiteral("%1 min").arg(start.secsTo(end) / 60));
        for (const char *key : {"deliverType", "isCreator", "isLectureTea", "isLecturer"})
            if (!record.contains(key))
                record.insert(key, 1);
        if (!record.contains("courseSectionStatus"))
            record.insert("courseSectionStatus", 0);
        if (record.contains("courseName"))
            record.insert("courseSectionName", record.value("courseName"));
    }

    QJsonObject perform(const QUrl &url, const QJsonObject &body, const QString &zoneName)
    {
        const QString path = url.path();
        QJsonArray courses = m_state.value("courses").toArray();
        const QString id = body.value("deliverId").toVariant().toString();
        const int index = id.isEmpty() ? -1 : find("deliverId", id);
        if (path.endsWith("/class/client/operate")) {
            const QJsonObject record = stored(body, zoneName);
            if (index >= 0) {
                QJsonObject old = courses.at(index).toObject();
                for (auto it = record.begin(); it != record.end(); ++it)
                    old.insert(it.key(), it.value());
                courses[index] = old;
            } else {
                const int next = m_state.value("nextId").toInt();
                m_state.insert("nextId", next + 1);
                QJsonObject created = course(QString::number(next), QString::number(200300000 + next), {}, {}, false);
                for (auto it = record.begin(); it != record.end(); ++it)
                    created.insert(it.key(), it.value());
                courses.append(created);
                m_state.insert("courses", courses);
                return ok(created);
            }
            m_state.insert("courses", courses);
            return ok(courses.at(index));
        }
        if (path.endsWith("/exit/forever/course") && leaveForeverRoom(id))
            return ok();
        if (path.endsWith("/class/v1/deleteById") || path.endsWith("/exit/forever/course")) {
            const QString queried = QUrlQuery(url).queryItemValue("deliverId", QUrl::FullyDecoded);
            const int at = find("deliverId", queried.isEmpty() ? id : queried);
            if (at < 0)
                return fail(7001, "no such course");
            QJsonArray history = m_state.value("history").toArray();
            history.append(courses.at(at));
            courses.removeAt(at);
            m_state.insert("courses", courses);
            m_state.insert("history", history);
            return ok();
        }
        if (path.endsWith("/get/course/history"))
            return ok(QJsonObject{{"list", m_state.value("history")},
                {"foreverCourseVos", m_state.value("foreverCourseVos").toArray()},
                {"remoteCourseVos", m_state.value("remoteCourseVos").toArray()}});
        if (path.endsWith("/class/client/apply/cancel") || path.endsWith("/class/client/apply")) {
            if (index < 0)
                return fail(7001, "no such course");
            QJsonArray applications = m_state.value("applications").toArray();
            const bool cancel = path.endsWith("/cancel");
            for (int i = applications.size() - 1; i >= 0; --i)
                if (applications.at(i).toString() == id)
                    applications.removeAt(i);
            if (!cancel)
                applications.append(id);
            m_state.insert("applications", applications);
            return ok(courses.at(index));
        }
        if (path.endsWith("/get/courseInfo"))
            return index < 0 ? fail(7001, "no such course") : ok(courses.at(index));
        if (path.endsWith("/get/course/sectionInfo")) {
            const int at = find("courseSectionId", body.value("courseSectionId").toVariant().toString());
            return at < 0 ? fail(7001, "no such section") : ok(section(courses.at(at).toObject()));
        }
        if (path.endsWith("/get/simple/courseInfo")) {
            const int at = find("courseNumber", body.value("courseNumber").toVariant().toString());
            return at < 0 ? fail(8002, "no content") : ok(courses.at(at));
        }
        if (path.endsWith("/get/remote/courseList")) {
            const int size = qMax(1, body.value("pageSize").toInt(10));
            const int page = qMax(1, body.value("pageNum").toInt(1));
            QJsonArray list;
            for (int i = (page - 1) * size; i < courses.size() && i < page * size; ++i)
                list.append(courses.at(i));
            return ok(QJsonObject{{"list", list}, {"total", courses.size()}, {"pageNum", page}});
        }
        if (path.endsWith("/class/client/room/modify")) {
            if (index < 0)
                return fail(7001, "no such course");
            QJsonObject record = courses.at(index).toObject();
            record.insert("autoSilentFlag", body.value("autoSilentFlag"));
            record.insert("violenceType", body.value("violenceType"));
            courses[index] = record;
            m_state.insert("courses", courses);
            return ok(record);
        }
        if (path.endsWith("/get/remote/qrCode"))
            return qrCode(url);
        if (path.endsWith("/valid/remote/course"))
            return ok();
        if (path.endsWith("/client/password/valid")) {
            if (index < 0)
                return fail(7001, "no such course");
            return courses.at(index).toObject().value("coursePassword").toString()
                    == body.value("password").toVariant().toString()
                ? ok()
                : fail(8002, "wrong password");
        }
        // Any other platform request (class records, pictures): a plain success.
        return ok();
    }

    static constexpr int PictureExtend = 6;
    static constexpr int QrModulePx = 8;

    // The live room's QR code: the address of its picture on the platform's file host.
    QJsonObject qrCode(const QUrl &url) const
    {
        const QString id = QUrlQuery(url).queryItemValue("courseSectionId", QUrl::FullyDecoded);
        return ok(url.scheme() + "://" + url.host() + "/files/qr/" + QString::fromLatin1(QUrl::toPercentEncoding(id))
            + ".png");
    }

    static QByteArray png(const QImage &image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // A QR code picture (black modules, four white ones around) or an avatar of one colour.
    QByteArray picture(const QUrl &url) const
    {
        const QString path = url.path();
        if (!path.endsWith(".png"))
            return {};
        if (path.contains("/files/qr/")) {
            const QString id = QUrl::fromPercentEncoding(path.section('/', -1).chopped(4).toLatin1());
            const QByteArray text = m_state.value("qrLink").toString().arg(id).toUtf8();
            QRcode *code = QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
            if (!code)
                return {};
            const int side = (code->width + 8) * QrModulePx;
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            for (int y = 0; y < code->width; ++y)
                for (int x = 0; x < code->width; ++x)
                    if (code->data[y * code->width + x] & 1)
                        painter.fillRect((x + 4) * QrModulePx, (y + 4) * QrModulePx, QrModulePx, QrModulePx, Qt::black);
            painter.end();
            QRcode_free(code);
            return png(image);
        }
        QImage avatar(64, 64, QImage::Format_RGB32);
        avatar.fill(QColor::fromHsv(int(qHash(path) % 360), 160, 220));
        return png(avatar);
    }

    QString m_uuid;
};

KY_CLASSROOM_SERVICE(RemoteIpcService)
