/*
 * Keeps the room's settings and status in m_state and answers requests about them. Members named
 * in statusMembers are changed through setState(), which stores them and then publishes just the
 * changed ones; other settings are written straight to m_state and answered by their handlers.
 * Exports and uploads share m_files, an in-memory store behind the HTTP port, so an export must be
 * made or a file uploaded before it can be fetched or imported.
 */
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QTimer>

// The "manager" application: the status report (whole on request, in parts after each change)
// and the room's settings, exports and imports. Other services change the report through
// setState() with status members ("page", "record", "live", ...), which publishes them.
class ManagerService : public ClassroomService
{
public:
    // Decides what a status report holds. A member of m_state that is not listed here, such as
    // "all_dir_names" or "timezone", can be set without a report going out.
    static inline const QStringList statusMembers{"device", "device_network", "cloud_host", "room", "setup", "user",
        "page", "tab", "class", "live", "record", "channel", "activity"};
    // The least size of an export when the state has no number under "export_bytes".
    static constexpr int exportBytes = 4096;

    explicit ManagerService(Classroom &room) : ClassroomService(room)
    {
        // Assigned directly rather than through setState(), so building the service publishes
        // nothing. The members up to "activity" make up the status report; those after it are
        // settings with requests of their own.
        m_state = {
            {"device",
                QJsonObject{{"sn", "SN-" + room.options().name}, {"model", "KY-R"}, {"modelHuman", "KY-R2"},
                    {"type", "general"}, {"audioType", 1}, {"screenLock", false}, {"customModel", 0},
                    {"thirdService", 0}, {"luboVersion", "V2.4"}, {"softVersion", "2.4.1"}, {"hardVersion", "R2-B3"},
                    {"sysVersion", "5.10.110"}, {"audioVersion", "1.3.0"}, {"mcuVersion", "1.0.7"}}},
            {"device_network", QJsonObject{{"ipLan", room.options().address}, {"macLan", "02:00:00:00:00:01"}}},
            {"cloud_host",
                QJsonObject{{"host_base", "https://platform.invalid"},
                    {"host_public", QJsonArray{"https://a.invalid", "https://b.invalid"}}, {"host_index", 0}}},
            {"room", QJsonObject{{"name", "Room " + room.options().name}}},
            {"setup",
                QJsonObject{{"adminPass", ""}, {"lockPass", ""}, {"publicLive", 0}, {"aiStatus", 0},
                    {"rec_list", "viewpvs|view0"}}},
            {"user", QJsonObject{{"login", false}}},
            {"page", QJsonObject{{"type", 0}, {"last_type", 0}}},
            {"tab", QJsonObject{{"index", 0}, {"app", ""}}},
            {"class", QJsonObject{}},
            {"live", QJsonObject{{"page", 1}, {"state", "stop"}, {"startTime", 0}}},
            {"record", QJsonObject{{"page", 1}, {"state", "stop"}, {"startTime", 0}, {"duration", 0}}},
            {"channel",
                QJsonObject{{"Ch0", "Teacher"}, {"Ch1", "Class"}, {"Ch2", "Student"}, {"Ch3", "Students"},
                    {"Ch4", "PC"}, {"Ch5", "Board"}}},
            {"activity",
                QJsonObject{{"UserName", ""}, {"SN", "SN-" + room.options().name},
                    {"DeviceName", "Recorder " + room.options().name}, {"RoomName", "Room " + room.options().name},
                    {"BuildName", "Science Building"}}},
            {"local_live",
                QJsonObject{{"enable", false}, {"enable_cloud", true}, {"auto_start", false}, {"info", QJsonArray{}}}},
            {"private_host", QJsonObject{{"enable", false}, {"host", ""}}},
            {"page_names", QJsonObject{}},
            {"all_dir_names", QJsonArray{"20260101_course"}},
            {"auto_trash_time", 7},
            {"ai_report", QJsonObject{{"enable", false}, {"type", "live"}}},
            {"asr_offline", true},
            {"asr_role", true},
            {"timezone", "Asia/Shanghai"},
            {"language", "zh_CN"},
            {"exports", QJsonArray{}},
        };

        on("status", "get", [this](const QJsonObject &) { publishStatus(statusMembers); });
        // Recorded but never answered with a "channel" report: that would loop.
        on("channel", "translated_name", [](const QJsonObject &) {});
        // The object read from m_state is a copy, so it is changed and put back whole, which keeps
        // the other channels. Going through setState() publishes the new name as a "channel"
        // report.
        on("channel", "set_name", [this](const QJsonObject &cmd) {
            QJsonObject channel = m_state.value("channel").toObject();
            const QJsonObject data = cmd.value("data").toObject();
            channel.insert(data.value("ch").toString(), data.value("name").toString());
            setState({{"channel", channel}});
        });
        on("local_live", "get",
            [this](const QJsonObject &) { reply("local_live", "get", m_state.value("local_live")); });
        // The whole object is replaced, so members left out of the request are lost. The answer is
        // named "update", not "set".
        on("local_live", "set", [this](const QJsonObject &cmd) {
            m_state.insert("local_live", cmd.value("data"));
            reply("local_live", "update", cmd.value("data"));
        });
        on("private_host", "get",
            [this](const QJsonObject &) { reply("private_host", "get", m_state.value("private_host")); });
        on("private_host", "set", [this](const QJsonObject &cmd) {
            m_state.insert("private_host", cmd.value("data"));
            reply("private_host", "update", cmd.value("data"));
        });
        // Only the index changes; the host list stays as it is. The index is not checked against
        // the length of that list, and a value that is no number becomes 0.
        on("public_host", "set_index", [this](const QJsonObject &cmd) {
            QJsonObject host = m_state.value("cloud_host").toObject();
            host.insert("host_index", cmd.value("data").toInt());
            setState({{"cloud_host", host}});
        });
        on("page_name", "update", [this](const QJsonObject &cmd) {
            m_state.insert("page_names", cmd.value("data"));
            reply("page_name", "update", cmd.value("data"));
        });
        // The names come from the file browsing service, which stores them here after changes to
        // its folders. Until then the initial list is given.
        on("filesystem", "get_all_dir_names",
            [this](const QJsonObject &) { reply("filesystem", "all_dir_names", m_state.value("all_dir_names")); });
        on("recycle_bin", "get_auto_trash_time",
            [this](const QJsonObject &) { reply("recycle_bin", "auto_trash_time", m_state.value("auto_trash_time")); });
        on("recycle_bin", "set_auto_trash_time", [this](const QJsonObject &cmd) {
            m_state.insert("auto_trash_time", cmd.value("data").toInt());
            reply("recycle_bin", "auto_trash_time", cmd.value("data"));
        });
        on("ai_report", "get_state",
            [this](const QJsonObject &) { reply("ai_report", "state", m_state.value("ai_report")); });
        on("ai_report", "set_state", [this](const QJsonObject &cmd) {
            m_state.insert("ai_report", cmd.value("data"));
            reply("ai_report", "state", cmd.value("data"));
        });
        on("asr", "get_type",
            [this](const QJsonObject &) { reply("asr", "type_offline", m_state.value("asr_offline")); });
        on("asr", "get_role", [this](const QJsonObject &) { reply("asr", "role_enable", m_state.value("asr_role")); });
        on("asr", "set_type_offline", [this](const QJsonObject &cmd) {
            m_state.insert("asr_offline", cmd.value("data"));
            reply("asr", "type_offline", cmd.value("data"));
        });
        on("asr", "set_role_enable", [this](const QJsonObject &cmd) {
            m_state.insert("asr_role", cmd.value("data"));
            reply("asr", "role_enable", cmd.value("data"));
        });
        on("timezone", "get", [this](const QJsonObject &) { sendZone(); });
        // The zone is carried in "current" at the top level of the message, not in "data", both on
        // the way in and in sendZone().
        on("timezone", "set", [this](const QJsonObject &cmd) {
            m_state.insert("timezone", cmd.value("current"));
            sendZone();
        });
        // Stored without an answer, unlike the other settings.
        on("language", "set", [this](const QJsonObject &cmd) { m_state.insert("language", cmd.value("data")); });
        on("device_custom", "set", [this](const QJsonObject &cmd) {
            QJsonObject device = m_state.value("device").toObject();
            const QJsonObject data = cmd.value("data").toObject();
            // Merges member by member, so a request with one field leaves the rest of the device
            // alone, and unknown fields are added. The report that follows carries the channel
            // names as well.
            for (auto it = data.begin(); it != data.end(); ++it)
                device.insert(it.key(), it.value());
            setState({{"device", device}});
        });
        on("log", "", [this](const QJsonObject &cmd) { transfer("log", cmd); });
        on("config", "", [this](const QJsonObject &cmd) { transfer("config", cmd); });

        // Exported files wait here for the panel to fetch them; uploads land here too.
        http(30048).get("/temp/(.+)", [this](const ClassroomHttpRequest &request) {
            // The part of the address after /temp/ is the key in m_files, so log_export.tar.gz is
            // fetched as /temp/log_export.tar.gz.
            const QString name = request.captures.value(0);
            if (!m_files.contains(name))
                return ClassroomHttpReply::error(404, "no such file");
            ClassroomHttpReply reply;
            reply.body = m_files.value(name);
            reply.contentType = "application/octet-stream";
            return reply;
        });
        http(30048).post("/uploadTemp", [this](const ClassroomHttpRequest &request) {
            if (!request.files.contains("file"))
                return ClassroomHttpReply::error(400, "no file part");
            // The content is kept under the file name given in the upload, replacing an earlier
            // file of that name. An "import_http" request must use the same name to succeed.
            const auto &[name, content] = request.files.value("file");
            m_files.insert(name, content);
            return ClassroomHttpReply::json({{"code", 0}});
        });
    }

    QString name() const override { return QStringLiteral("manager"); }
    QStringList apps() const override { return {QStringLiteral("manager")}; }

    void setState(const QJsonObject &values) override
    {
        // The values have to be stored first, because publishStatus() reads them back from
        // m_state.
        ClassroomService::setState(values);
        QStringList changed;
        // Only members present in the call are reported, in the order of statusMembers. A member
        // counts as changed when it is given, even with its old value.
        for (const QString &member : statusMembers) {
            if (values.contains(member))
                changed << member;
        }
        if (!changed.isEmpty())
            publishStatus(changed);
    }

private:
    // Takes the list by value because it may add to it. A change of "device" alone goes out with
    // "channel" too, while "page" goes out alone.
    void publishStatus(QStringList members)
    {
        // The lock state and the channel names always travel with the device.
        if (members.contains("device")) {
            if (!members.contains("channel"))
                members << "channel";
        }
        QJsonObject data;
        for (const QString &member : members)
            data.insert(member, m_state.value(member));
        notify({{"type", "status"}, {"cmd", "update"}, {"data", data}}, "manager");
    }

    // Sent with notify() because the value has to stand in "current" at the top level.
    void sendZone()
    {
        notify({{"type", "timezone"}, {"cmd", "update"}, {"current", m_state.value("timezone")}}, "manager");
    }

    // The fixed members are inserted after the extra ones, so an extra "type", "cmd" or "state"
    // cannot replace them.
    void progress(const QString &type, const QString &cmd, const QString &state, const QJsonObject &extra = {})
    {
        QJsonObject message = extra;
        message.insert("type", type);
        message.insert("cmd", cmd);
        message.insert("state", state);
        notify(message, "manager");
    }

    // Plays through an export or import at once, with no real work behind it: the progress
    // messages are sent one after another within this call. A command with an unknown name is
    // recorded but gets no answer.
    void transfer(const QString &type, const QJsonObject &cmd)
    {
        const QString name = cmd.value("cmd").toString();
        QJsonArray exports = m_state.value("exports").toArray();
        // Each command is recorded before it is looked at, so the state shows failed and unknown
        // ones as well, in order of arrival.
        exports.append(cmd);
        m_state.insert("exports", exports);
        if (name == "export_usb") {
            progress(type, "export_usb_progress", "success");
        } else if (name == "export_http") {
            const QString file = type + "_export.tar.gz";
            QByteArray bytes;
            // Fills the file with counted numbers and spaces until the size is reached, so it may
            // run slightly over. With the default 4096, the numbers 0 to 999 take 20 + 270 + 3600
            // = 3890 bytes, and 42 more of 5 bytes each end at 4100. A size of 0 or less gives an
            // empty file.
            for (int i = 0; bytes.size() < m_state.value("export_bytes").toInt(exportBytes); ++i)
                bytes += QByteArray::number(i) + ' ';
            // Stored before any progress goes out, so the file is there when "success" tells the
            // panel to fetch it. The name depends on the type alone, so a second log export
            // replaces the first.
            m_files.insert(file, bytes);
            progress(type, "export_http_progress", "50");
            progress(
                type, "export_http_progress", "success", {{"filePath", cmd.value("filePath")}, {"fileName", file}});
        } else if (name == "import_usb" || name == "import_http") {
            // An import from USB succeeds without a check. One over HTTP needs a file of that name
            // in m_files, where an earlier export counts as well as an upload; the content is not
            // read.
            const bool ok = name == "import_usb" || m_files.contains(cmd.value("fileName").toString());
            progress(type, "import_progress", ok ? "success" : "failed");
        }
    }

    // Maps file names to contents, for exports and uploads alike. Nothing is removed from it, so
    // files stay available as long as the service lives.
    QHash<QString, QByteArray> m_files;
};

KY_CLASSROOM_SERVICE(ManagerService)
