#include "KyClassroomSecrets.h"
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QJsonArray>
#include <QUrlQuery>
#include <functional>

// The call settings of the media core: the protocol it runs ("crossmode", kept by the media
// core's own service), the cross mode's two streams, and H.323 and SIP with their encoders
// and accounts. A set answers with the whole record as it now stands.
//
// State: "crossvenc" ({"data": [streams]}), "h323", "h323enc", "h323reg", "sip", "sipenc", "sipreg".
class CallSettingsService : public ClassroomService
{
public:
    explicit CallSettingsService(Classroom &room) : ClassroomService(room)
    {
        m_state = {
            {"crossvenc",
                QJsonObject{{"data",
                    QJsonArray{QJsonObject{{"id", "speaker"}, {"width", 1920}, {"height", 1080}, {"bitrate", 4000}},
                        QJsonObject{{"id", "listener"}, {"width", 1280}, {"height", 720}, {"bitrate", 2000}}}}}},
            {"h323", QJsonObject{{"port", 1720}, {"register", false}, {"autoanswer", false}}},
            {"h323enc", QJsonObject{{"bitrate", 2048}, {"width", 1920}, {"height", 1080}}},
            {"h323reg",
                QJsonObject{{"gk", "10.77.0.5"}, {"username", "room-a"}, {"e164", "8001"},
                    {"password", KyClassroomSecrets::h323Password}}},
            {"sip",
                QJsonObject{{"port", 5060}, {"register", true}, {"autoanswer", true}, {"protocol", "UDP"},
                    {"localName", "Room A"}}},
            {"sipenc", QJsonObject{{"bitrate", 1536}, {"width", 1280}, {"height", 720}}},
            {"sipreg",
                QJsonObject{{"proxy", "sip.example.com"}, {"username", "1001"}, {"verify", "1001"},
                    {"password", KyClassroomSecrets::sipPassword}}},
        };
        on("http", "", [this](const QJsonObject &cmd) { onHttp(cmd); });
        for (const char *record : {"h323", "h323enc", "h323reg", "sip", "sipenc", "sipreg"}) {
            const QString key = QLatin1String(record);
            route("/action/get" + key, [this, key](const QUrlQuery &) { return m_state.value(key).toObject(); });
            route("/action/set" + key, [this, key](const QUrlQuery &query) { return merge(key, query); });
        }
        route("/action/getcrossvenc", [this](const QUrlQuery &) { return m_state.value("crossvenc").toObject(); });
        route("/action/setcrossvenc", [this](const QUrlQuery &query) { return setStream(query); });
        route("/action/setcrossglobal", [this](const QUrlQuery &query) {
            const QString mode = query.queryItemValue("crossmode", QUrl::FullyDecoded);
            if (ClassroomService *core = this->room().service("zududo"))
                core->setState({{"crossmode", mode}});
            return QJsonObject{{"crossmode", mode}};
        });
    }

    QString name() const override { return QStringLiteral("call_settings"); }
    QStringList apps() const override { return {QStringLiteral("zududo")}; }
    bool answersApi(const QString &api) const override { return m_apis.contains(api); }

private:
    using Api = std::function<QJsonObject(const QUrlQuery &)>;

    void route(const QString &api, Api handler) { m_apis.insert(api, std::move(handler)); }

    void onHttp(const QJsonObject &cmd)
    {
        const QJsonObject data = cmd.value("data").toObject();
        const QString api = data.value("api").toString();
        const auto it = m_apis.constFind(api);
        if (it == m_apis.cend())
            return;
        QJsonObject answer = (*it)(QUrlQuery(data.value("query").toString()));
        answer.insert("code", 0);
        reply("http", cmd.value("cmd").toString(), QJsonObject{{"api", api}, {"reply", answer}});
    }

    // Each query item replaces the member of that name, in the member's own JSON kind.
    QJsonObject merge(const QString &key, const QUrlQuery &query)
    {
        QJsonObject record = m_state.value(key).toObject();
        for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
            const QJsonValue old = record.value(item.first);
            if (old.isBool())
                record.insert(item.first, item.second == QLatin1String("true"));
            else if (old.isDouble())
                record.insert(item.first, item.second.toInt());
            else
                record.insert(item.first, item.second);
        }
        m_state.insert(key, record);
        return record;
    }

    QJsonObject setStream(const QUrlQuery &query)
    {
        QJsonObject venc = m_state.value("crossvenc").toObject();
        QJsonArray streams = venc.value("data").toArray();
        const QString id = query.queryItemValue("id", QUrl::FullyDecoded);
        for (int i = 0; i < streams.size(); ++i) {
            QJsonObject s = streams[i].toObject();
            if (s.value("id").toString() != id)
                continue;
            for (const char *member : {"width", "height", "bitrate"})
                s.insert(member, query.queryItemValue(member).toInt());
            streams[i] = s;
        }
        venc.insert("data", streams);
        m_state.insert("crossvenc", venc);
        return venc;
    }

    QHash<QString, Api> m_apis;
};

KY_CLASSROOM_SERVICE(CallSettingsService)
