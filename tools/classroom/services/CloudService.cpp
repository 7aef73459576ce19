#include "KyClassroomSecrets.h"
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QTimer>

// The "cloud" application: binding, tokens, the platform requests relayed for the panel
// (answered from the "replies" state by id), login, and the online update with a progress run.
class CloudService : public ClassroomService
{
public:
    explicit CloudService(Classroom &room) : ClassroomService(room)
    {
        m_state = {
            {"bind_info",
                QJsonObject{{"room", QJsonObject{{"roomId", 101}, {"roomName", "Physics Lab 2"}}},
                    {"school", QJsonObject{{"code", "S-0042"}, {"name", "School"}, {"type", 2}}}}},
            {"school_info", QJsonObject{{"name", "School"}}},
            {"token", QJsonObject{{"device", KyClassroomSecrets::deviceToken}, {"user", ""}}},
            {"tenant_id", "tenant-1"},
            {"public_live_args",
                QJsonArray{QJsonObject{{"id", 1}, {"resolutionInfo", "1280*720,1M"}, {"defaultState", 0}},
                    QJsonObject{{"id", 2}, {"resolutionInfo", "1920*1080,2M"}, {"defaultState", 1}}}},
            {"third_service_data", QJsonObject{{"service", 1}, {"url", "https://third.invalid"}}},
            {"replies", QJsonObject{}},
            {"account", "teacher"},
            {"passwd", KyClassroomSecrets::loginPassword},
            {"update_steps", 4},
        };
        on("bind_info", "get", [this](const QJsonObject &) { reply("bind_info", "get", m_state.value("bind_info")); });
        on("bind_info", "clear_local", [this](const QJsonObject &) {
            m_state.insert("bind_info", QJsonObject{});
            reply("bind_info", "get", QJsonObject{});
        });
        for (const char *type : {"school_info", "token", "tenant_id", "public_live_args", "third_service_data"}) {
            const QString key = QLatin1String(type);
            on(key, "get", [this, key](const QJsonObject &) { reply(key, "get", m_state.value(key)); });
        }
        on("public_live_args", "set", [this](const QJsonObject &cmd) {
            QJsonArray args = m_state.value("public_live_args").toArray();
            const QString resolution = cmd.value("data").toObject().value("resolution").toString();
            for (int i = 0; i < args.size(); ++i) {
                QJsonObject arg = args.at(i).toObject();
                arg.insert("defaultState", arg.value("resolutionInfo").toString() == resolution ? 1 : 0);
                args.replace(i, arg);
            }
            m_state.insert("public_live_args", args);
            reply("public_live_args", "get", args);
        });
        on("http", "request", [this](const QJsonObject &cmd) {
            const QString id = cmd.value("id").toString();
            const QJsonObject replies = m_state.value("replies").toObject();
            // The live platform's requests are the studio's to answer, the binding requests the
            // platform service's, unless a test set a reply.
            static const QStringList elsewhere{"live_add", "live_list", "search_school", "building_list", "floor_list",
                "classroom_list", "check_host", "update_record", "delete_record"};
            if (!replies.contains(id) && elsewhere.contains(id))
                return;
            const QJsonValue answer = replies.contains(id)
                ? replies.value(id)
                : QJsonValue(QJsonObject{{"code", 1}, {"data", QJsonArray{}}});
            reply("http", "reply", QJsonObject{{"reply", answer}}, {{"id", id}});
        });
        on("user", "login", [this](const QJsonObject &cmd) {
            const QJsonObject data = cmd.value("data").toObject();
            const bool ok
                = data.value("account") == m_state.value("account") && data.value("passwd") == m_state.value("passwd");
            // The cloud application reports a login attempt as its login status.
            reply("user", "loginStatus",
                QJsonObject{
                    {"result", ok}, {"loginMsg", ok ? QString() : QStringLiteral("Wrong account or password")}});
            if (ok)
                loginAs(data.value("account").toString());
        });
        on("user", "QRCode", [this](const QJsonObject &) {
            // The panel renders "qrId" as the login QR code.
            reply("user", "QRCode", QJsonObject{{"qrId", "https://platform.invalid/login?code=42"}});
        });
        on("user", "cancelLogin", [](const QJsonObject &) {});
        on("user", "logout", [this](const QJsonObject &) {
            reply("user", "logout", QJsonObject{{"code", 0}});
            if (auto *manager = this->room().service("manager"))
                manager->setState({{"user", QJsonObject{{"login", false}}}});
        });
        on("update", "", [this](const QJsonObject &cmd) { update(cmd); });
        on("device_remote_ctrl", "cancel", [](const QJsonObject &) {});
        on("live", "delay", [this](const QJsonObject &cmd) { reply("live", "delay", cmd.value("data")); });
        m_progress.setInterval(50);
        QObject::connect(&m_progress, &QTimer::timeout, this, [this] { updateStep(); });
    }

    QString name() const override { return QStringLiteral("cloud"); }
    QStringList apps() const override { return {QStringLiteral("cloud")}; }

private:
    void loginAs(const QString &account)
    {
        if (auto *manager = this->room().service("manager"))
            manager->setState({{"user",
                QJsonObject{{"login", true}, {"token", KyClassroomSecrets::userToken}, {"name", account},
                    {"info", QJsonObject{{"avatar", ""}}}}}});
    }

    void update(const QJsonObject &cmd)
    {
        const QString func = cmd.value("data").toObject().value("func").toString();
        if (cmd.value("cmd").toString() == "local") {
            reply("update", "local", QJsonObject{{"state", func == "start" ? "started" : "checked"}, {"has", false}});
            return;
        }
        if (func == "check" || func == "check_silent") {
            reply("update", "online",
                QJsonObject{{"func", func == "check" ? "check_result" : "check_silent_result"}, {"count", 1},
                    {"version", "9.9.9"}});
        } else if (func == "start") {
            m_step = 0;
            m_progress.start();
        } else if (func == "cancel") {
            m_progress.stop();
            reply("update", "online", QJsonObject{{"func", "update_state"}, {"state", "cancel"}});
        }
    }

    void updateStep()
    {
        const int steps = m_state.value("update_steps").toInt(4);
        ++m_step;
        if (m_step >= steps) {
            m_progress.stop();
            reply("update", "online", QJsonObject{{"func", "update_state"}, {"state", "success"}, {"progress", 100}});
            return;
        }
        reply("update", "online",
            // The program reads "progress" in tenths of a percent.
            QJsonObject{{"func", "update_state"}, {"state", "download"}, {"progress", m_step * 1000 / steps},
                {"step", 1}, {"count", 1}});
    }

    QTimer m_progress;
    int m_step = 0;
};

KY_CLASSROOM_SERVICE(CloudService)
