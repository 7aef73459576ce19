/*
 * Answers the video-input requests out of m_state, and writes each change back there so that the
 * next get shows it. Messages pass through handle, which splits the traffic between two
 * applications, then reach either the camera search handlers or onHttp. onHttp looks the request
 * path up in m_apis, runs the handler it finds and wraps the resulting object in a reply.
 * buildRoutes fills that table once, from the constructor, and answersApi reads the same table, so
 * a path added there is also claimed towards the other services.
 */
#include "KyClassroomSecrets.h"
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <functional>

// The video inputs of the media core: its video devices (own inputs and network cameras),
// the six channels and what feeds each, the HDMI output and the tracking host; and the
// camera search of the tools application. An add gets a new uuid; a stream address that is
// not rtsp://host/... is refused.
//
// State: "devices" (array), "channels" (six records), "hdmi", "tracer", "cameras" (what a
// search finds).
class VideoInputService : public ClassroomService
{
public:
    explicit VideoInputService(Classroom &room) : ClassroomService(room)
    {
        QJsonArray devices;
        // Each uuid is "vi-" plus the input name, so HDMI-IN1 gets "vi-HDMI-IN1". The channel
        // records below name that same uuid, so the prefix has to agree in both places.
        for (const char *input : {"HDMI-IN1", "HDMI-IN2", "HDMI-IN3", "TYPE-C", "HDBaseT-IN3"})
            devices.append(QJsonObject{{"type", "vi"}, {"url", input}, {"uuid", QStringLiteral("vi-") + input}});
        devices.append(camera("rtsp://10.77.0.60:554/main", "cam-60"));
        QJsonArray channels;
        for (int i = 0; i < 6; ++i) {
            // Channel 0 starts bound to HDMI-IN1, channels 1 to 5 start with an empty url and
            // uuid, and only channel 5 starts disabled.
            const bool bound = i == 0;
            channels.append(QJsonObject{{"index", i}, {"enable", i != 5}, {"url", bound ? "HDMI-IN1" : ""},
                {"uuid", bound ? "vi-HDMI-IN1" : ""}});
        }
        m_state = {
            {"devices", devices},
            {"channels", channels},
            {"hdmi", QJsonObject{{"hdmisize", "1920x1080"}, {"hdmisrc", "viewpvs"}}},
            {"tracer", "10.77.0.50"},
            {"cameras",
                QJsonArray{QJsonObject{{"id", "cam-a"}, {"ip", "10.77.0.10"}, {"eth", "10.77.0.21"},
                    {"rtsp", QJsonArray{"rtsp://10.77.0.10:554/main", "rtsp://10.77.0.10:554/sub"}}}}},
        };
        on("http", "", [this](const QJsonObject &cmd) { onHttp(cmd); });
        on("camera_search", "get",
            [this](const QJsonObject &) { reply("camera_search", "get", m_state.value("cameras")); });
        on("camera_search", "set", [this](const QJsonObject &cmd) {
            const QJsonObject data = cmd.value("data").toObject();
            QJsonArray cameras = m_state.value("cameras").toArray();
            // Only the address of the record with the same id changes; an unknown id leaves the
            // list as it was, and no reply is sent either way.
            for (int i = 0; i < cameras.size(); ++i) {
                QJsonObject c = cameras[i].toObject();
                if (c.value("id") == data.value("id"))
                    c.insert("ip", data.value("ip"));
                cameras[i] = c;
            }
            m_state.insert("cameras", cameras);
        });
        buildRoutes();
    }

    QString name() const override { return QStringLiteral("video_inputs"); }
    QStringList apps() const override { return {QStringLiteral("zududo"), QStringLiteral("tools")}; }
    // ZududoService asks this about paths it has no route for and stays silent when the answer is
    // true. Without it, such a request would draw a 404 besides the real reply.
    bool answersApi(const QString &api) const override { return m_apis.contains(api); }
    void handle(const QJsonObject &cmd) override
    {
        // "http" belongs to the media core, "camera_search" to the tools application.
        const bool core = currentApp() == QLatin1String("zududo");
        // Two booleans are compared: in the core only "http" passes, and in the tools application
        // everything except "http" passes. A "camera_search" arriving in the core gives true ==
        // false and is dropped.
        if (core == (cmd.value("type").toString() == QLatin1String("http")))
            ClassroomService::handle(cmd);
    }

private:
    using Api = std::function<QJsonObject(const QUrlQuery &)>;

    // Gives the full record of a network camera with defaults. The add request overwrites the
    // account, port, protocol and enable fields afterwards, but keeps "type" and "iswireless" from
    // here.
    static QJsonObject camera(const QString &url, const QString &uuid)
    {
        return {{"type", "netcam"}, {"url", url}, {"uuid", uuid}, {"username", "admin"},
            {"password", KyClassroomSecrets::cameraPassword}, {"camport", 1259}, {"camprotocol", "VISCA"},
            {"camenable", true}, {"iswireless", false}};
    }
    static QString text(const QUrlQuery &q, const char *key) { return q.queryItemValue(key, QUrl::FullyDecoded); }
    static bool validStream(const QString &url)
    {
        const QUrl u(url, QUrl::StrictMode);
        return u.isValid() && u.scheme() == QLatin1String("rtsp") && !u.host().isEmpty();
    }
    static QJsonObject ok(QJsonObject answer = {})
    {
        // The argument is a copy, so "code" goes into the answer and not into the record kept in
        // m_state.
        answer.insert("code", 0);
        return answer;
    }

    void route(const char *api, Api handler) { m_apis.insert(QLatin1String(api), std::move(handler)); }

    void onHttp(const QJsonObject &cmd)
    {
        const QJsonObject data = cmd.value("data").toObject();
        const QString api = data.value("api").toString();
        const auto it = m_apis.constFind(api);
        // An unknown path gets no reply from here, because another service on the bus may own it.
        if (it == m_apis.cend())
            return;
        reply("http", cmd.value("cmd").toString(),
            QJsonObject{{"api", api}, {"reply", (*it)(QUrlQuery(data.value("query").toString()))}});
    }

    QJsonObject channel(int index) const
    {
        for (const QJsonValue &v : m_state.value("channels").toArray()) {
            if (v.toObject().value("index").toInt() == index)
                return v.toObject();
        }
        // An empty object has no "index", so a caller that edits it and passes it to setChannel
        // changes nothing in the state.
        return {};
    }
    void setChannel(const QJsonObject &record)
    {
        QJsonArray channels = m_state.value("channels").toArray();
        for (int i = 0; i < channels.size(); ++i) {
            if (channels[i].toObject().value("index") == record.value("index"))
                channels[i] = record;
        }
        m_state.insert("channels", channels);
    }

    void buildRoutes()
    {
        route("/action/getvideodevicelist", [this](const QUrlQuery &) {
            return ok({{"devices", m_state.value("devices")}});
        });
        route("/action/addvideodevice", [this](const QUrlQuery &q) {
            const QString url = text(q, "url");
            if (!validStream(url))
                return QJsonObject{{"code", 1}, {"msg", "invalid url"}};
            // The uuid is made anew for each request, so adding one address twice gives two
            // devices that can be deleted separately.
            QJsonObject device = camera(url, QUuid::createUuid().toString(QUuid::WithoutBraces));
            device.insert("username", text(q, "username"));
            device.insert("password", text(q, "password"));
            device.insert("camport", text(q, "camport").toInt());
            device.insert("camprotocol", text(q, "camprotocol"));
            device.insert("camenable", text(q, "camenable") == QLatin1String("true"));
            QJsonArray devices = m_state.value("devices").toArray();
            devices.append(device);
            m_state.insert("devices", devices);
            return ok(device);
        });
        route("/action/deletevideodevice", [this](const QUrlQuery &q) {
            QJsonArray devices = m_state.value("devices").toArray();
            // Walking from the end keeps the positions still to be visited valid after removeAt.
            for (int i = devices.size() - 1; i >= 0; --i) {
                if (devices[i].toObject().value("uuid").toString() == text(q, "uuid"))
                    devices.removeAt(i);
            }
            m_state.insert("devices", devices);
            return ok();
        });
        route("/action/getvideochanpara", [this](const QUrlQuery &q) { return ok(channel(text(q, "index").toInt())); });
        route("/action/setvideochanpara", [this](const QUrlQuery &q) {
            QJsonObject record = channel(text(q, "index").toInt());
            record.insert("enable", text(q, "enable") == QLatin1String("true"));
            setChannel(record);
            return ok(record);
        });
        route("/action/selectvideodevice", [this](const QUrlQuery &q) {
            QJsonObject record = channel(text(q, "index").toInt());
            // The channel takes over the uuid and url of the device and is switched on. With an
            // unknown uuid the record stays as it was and the reply shows the current binding.
            for (const QJsonValue &v : m_state.value("devices").toArray()) {
                if (v.toObject().value("uuid").toString() == text(q, "uuid")) {
                    record.insert("uuid", v.toObject().value("uuid"));
                    record.insert("url", v.toObject().value("url"));
                    record.insert("enable", true);
                }
            }
            setChannel(record);
            return ok(record);
        });
        route("/action/clearvideodevice", [this](const QUrlQuery &q) {
            QJsonObject record = channel(text(q, "index").toInt());
            // Only the binding is emptied; "enable" keeps its value.
            record.insert("uuid", "");
            record.insert("url", "");
            setChannel(record);
            return ok(record);
        });
        route("/action/gethdmiglobal", [this](const QUrlQuery &) { return ok(m_state.value("hdmi").toObject()); });
        route("/action/sethdmiglobal", [this](const QUrlQuery &q) {
            const QJsonObject hdmi{{"hdmisize", text(q, "hdmisize")}, {"hdmisrc", text(q, "hdmisrc")}};
            m_state.insert("hdmi", hdmi);
            return ok(hdmi);
        });
        route("/action/gettracerurl", [this](const QUrlQuery &) { return ok({{"url", m_state.value("tracer")}}); });
        route("/action/settracerurl", [this](const QUrlQuery &q) {
            m_state.insert("tracer", text(q, "url"));
            return ok({{"url", m_state.value("tracer")}});
        });
    }

    QHash<QString, Api> m_apis;
};

KY_CLASSROOM_SERVICE(VideoInputService)
