#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QTimer>
#include <QUrlQuery>

// The media core's encoder and disk settings on the "zududo" application: the record data
// (composite and resource recordings), the live streams, and the disk format with its events.
// Only these paths are answered here; the core's other paths are ZududoService's.
//
// State: "record_data" (flat object), "live" (array of streams), "format_ms" (how long a
// format takes), "format_error" (0: the format ends well; else the error code it reports).
class EncoderService : public ClassroomService
{
public:
    static inline const QStringList paths{"/action/getrecorddata", "/action/setrecorddata", "/action/getliveallinfo",
        "/action/setlive", "/action/actharddisk"};

    explicit EncoderService(Classroom &room) : ClassroomService(room)
    {
        m_state = {
            {"record_data",
                QJsonObject{{"avformat", "mp4"}, {"bitrate", 8000}, {"enctype", "h264"}, {"fps", 30}, {"goplen", 60},
                    {"autouse", false}, {"width", 1920}, {"height", 1080}, {"main_avformat", "mp4"},
                    {"main_bitrate", 12000}, {"main_enctype", "h265"}, {"main_fps", 25}, {"main_goplen", 50},
                    {"main_width", 1920}, {"main_height", 1080}}},
            {"live",
                QJsonArray{QJsonObject{
                               {"name", "main"}, {"w", 1920}, {"h", 1080}, {"bitrate", 4000}, {"gop", 50}, {"fps", 25}},
                    QJsonObject{
                        {"name", "sub0"}, {"w", 1280}, {"h", 720}, {"bitrate", 1500}, {"gop", 30}, {"fps", 30}}}},
            {"format_ms", 1500},
            {"format_error", 0},
        };
        on("http", "", [this](const QJsonObject &cmd) { onHttp(cmd); });
    }

    QString name() const override { return QStringLiteral("encoder"); }
    QStringList apps() const override { return {QStringLiteral("zududo")}; }
    bool answersApi(const QString &api) const override { return paths.contains(api); }

private:
    static QString value(const QUrlQuery &query, const char *key)
    {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    }

    void onHttp(const QJsonObject &cmd)
    {
        const QJsonObject data = cmd.value("data").toObject();
        const QString api = data.value("api").toString();
        const QUrlQuery query(data.value("query").toString());
        QJsonObject answer;
        if (!paths.contains(api))
            return;
        if (api == "/action/getrecorddata") {
            answer = m_state.value("record_data").toObject();
        } else if (api == "/action/setrecorddata") {
            QJsonObject record = m_state.value("record_data").toObject();
            for (const auto &[key, text] : query.queryItems(QUrl::FullyDecoded)) {
                if (key == "autouse")
                    record.insert(key, text == "true");
                else if (key.endsWith("avformat") || key.endsWith("enctype"))
                    record.insert(key, text);
                else
                    record.insert(key, text.toInt());
            }
            m_state.insert("record_data", record);
        } else if (api == "/action/getliveallinfo") {
            answer = {{"data", m_state.value("live")}};
        } else if (api == "/action/setlive") {
            QJsonArray live = m_state.value("live").toArray();
            for (int i = 0; i < live.size(); ++i) {
                QJsonObject stream = live.at(i).toObject();
                if (stream.value("name").toString() != value(query, "name"))
                    continue;
                for (const char *key : {"w", "h", "bitrate", "gop"})
                    stream.insert(QLatin1String(key), value(query, key).toInt());
                live.replace(i, stream);
            }
            m_state.insert("live", live);
        } else if (api == "/action/actharddisk") {
            if (value(query, "format") != "act")
                answer = {{"code", 1}, {"msg", "unknown action"}};
            else
                startFormat();
        }
        if (!answer.contains("code"))
            answer.insert("code", 0);
        reply("http", cmd.value("cmd").toString(), QJsonObject{{"api", api}, {"reply", answer}});
    }

    void diskEvent(const QString &stat, int errcode)
    {
        notify({{"type", "mqtt"},
                   {"data",
                       QJsonObject{{"topic", "harddisk.stat.change"},
                           {"recv", QJsonObject{{"stat", stat}, {"errcode", errcode}}}}}},
            "zududo");
    }

    void startFormat()
    {
        QTimer::singleShot(100, this, [this] { diskEvent("format.begin", 0); });
        QTimer::singleShot(m_state.value("format_ms").toInt(1500), this, [this] {
            const int error = m_state.value("format_error").toInt();
            diskEvent(error ? "format.err" : "format.end", error);
        });
    }
};

KY_CLASSROOM_SERVICE(EncoderService)
