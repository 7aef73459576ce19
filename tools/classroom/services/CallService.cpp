#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QTimer>
#include <QUrlQuery>

// The media core's calls with a scripted far end, and the tools application's relay of the
// in-call view between panels. A call ("sendcall" on "/action/actsip" or "/action/acth323")
// is answered, busy, on the line, unreachable or left ringing as "farEnd" says; the events go
// out on "sip.event" or "h323.event" by the protocol the call used. Setting "act" in the state
// plays the far end: "incoming" (with "remote"), "hangup", "share" and "unshare".
//
// State: "farEnd", "answerMs", "inCall", "remote", "protocol", "ringing" (an incoming call
// waits), "ring" {"on", "volume"}, "bfcp" {"on", "self"}, "view" and "windows" (the layout
// last set by a panel).
class CallService : public ClassroomService
{
public:
    explicit CallService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{"farEnd", "answer"}, {"answerMs", 300}, {"inCall", false}, {"remote", ""}, {"protocol", "sip"},
            {"ringing", false}, {"ring", QJsonObject{{"on", false}, {"volume", 0}}},
            {"bfcp", QJsonObject{{"on", false}, {"self", false}}}, {"view", 0}, {"windows", QJsonArray()}};
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
    }

    QString name() const override { return "call"; }
    QStringList apps() const override { return {"zududo", "tools"}; }

    void handle(const QJsonObject &cmd) override
    {
        const QString type = cmd.value("type").toString();
        const QString name = cmd.value("cmd").toString();
        const QJsonObject data = cmd.value("data").toObject();
        if (currentApp() == "zududo" && type == "http") {
            onHttp(data.value("api").toString(), QUrlQuery(data.value("query").toString()));
        } else if (currentApp() == "tools" && type == "h323BFCP" && name == "reques") {
            reply("h323BFCP", "response", m_state.value("bfcp"));
        } else if (currentApp() == "tools" && type == "h323sip" && (name == "switchvideo" || name == "showfull")) {
            // Every panel hears it, the sender too; the sender knows itself by "id".
            reply(type, name, data);
        }
    }

    void setState(const QJsonObject &values) override
    {
        QJsonObject rest = values;
        const QString act = rest.take("act").toString();
        ClassroomService::setState(rest);
        if (act == "incoming") {
            put("ringing", true);
            event("incomingcall", {{"remote", m_state.value("remote")}});
        } else if (act == "hangup" && inCall()) {
            endCall(-4);
        } else if (act == "share" && inCall()) {
            put("bfcp", QJsonObject{{"on", true}, {"self", false}});
            event("bfcpplaystart", {});
        } else if (act == "unshare") {
            put("bfcp", QJsonObject{{"on", false}, {"self", false}});
            event("bfcpplaystop", {});
        }
    }

private:
    void put(const char *key, const QJsonValue &value) { m_state.insert(QLatin1String(key), value); }
    bool inCall() const { return m_state.value("inCall").toBool(); }

    void onHttp(const QString &api, const QUrlQuery &query)
    {
        const QString act = query.queryItemValue("act", QUrl::FullyDecoded);
        if (api == "/action/actsip" || api == "/action/acth323") {
            put("protocol", api.endsWith("h323") ? "h323" : "sip");
            onAct(act, query.queryItemValue("url", QUrl::FullyDecoded));
        } else if (api == "/action/actcallring") {
            put("ring", QJsonObject{{"on", act == "start"}, {"volume", query.queryItemValue("volume").toInt()}});
        } else if (api == "/action/h323layout" || api == "/action/siplayout") {
            put("view", query.queryItemValue("view").toInt());
        } else if (api == "/action/setuih323layout") {
            QJsonArray windows;
            const int max = qBound(0, query.queryItemValue("max").toInt(), 3);
            for (int i = 0; i < max; ++i) {
                const QString n = QString::number(i);
                windows.append(QJsonObject{{"name", query.queryItemValue("name" + n)},
                    {"x", query.queryItemValue("x" + n).toInt()}, {"y", query.queryItemValue("y" + n).toInt()},
                    {"w", query.queryItemValue("w" + n).toInt()}, {"h", query.queryItemValue("h" + n).toInt()}});
            }
            put("windows", windows);
        }
    }

    void onAct(const QString &act, const QString &url)
    {
        if (act == "sendcall") {
            put("remote", url);
            m_timer.start(m_state.value("answerMs").toInt());
        } else if (act == "cancelcall") {
            m_timer.stop();
            // The core reports the call it gave up; panels take -2 as no news.
            event("connectdcallstop", {{"resultcode", -2}});
        } else if (act == "stopcall") {
            m_timer.stop();
            if (inCall())
                endCall(-1);
        } else if (act == "acceptcall" && m_state.value("ringing").toBool()) {
            put("ringing", false);
            put("inCall", true);
            event("incomingcallconnectd", {{"remote", m_state.value("remote")}});
        } else if (act == "rejectcall" && m_state.value("ringing").toBool()) {
            put("ringing", false);
            event("connectdcallstop", {{"resultcode", -3}});
        } else if ((act == "startbfcp" || act == "stopbfcp") && inCall()) {
            const bool on = act == "startbfcp";
            put("bfcp", QJsonObject{{"on", on}, {"self", on}});
            event(on ? "bfcpsendstart" : "bfcpsendstop", {});
        }
    }

    // The far end of an outgoing call, as scripted.
    void answer()
    {
        const QString farEnd = m_state.value("farEnd").toString();
        if (farEnd == "answer") {
            put("inCall", true);
            event("sendcall", {{"url", m_state.value("remote")}});
            return;
        }
        const int code = farEnd == "busy" ? -5 : farEnd == "online" ? -19 : farEnd == "unreachable" ? -6 : 0;
        if (code != 0)
            event("connectdcallstop", {{"resultcode", code}});
    }

    void endCall(int code)
    {
        put("inCall", false);
        put("bfcp", QJsonObject{{"on", false}, {"self", false}});
        event("connectdcallstop", {{"resultcode", code}});
    }

    void event(const QString &type, QJsonObject recv)
    {
        recv.insert("type", type);
        recv.insert("stat", "ok");
        if (!recv.contains("resultcode"))
            recv.insert("resultcode", 0);
        const QString topic = m_state.value("protocol").toString() == "h323" ? "h323.event" : "sip.event";
        notify({{"type", "mqtt"}, {"cmd", "event"}, {"data", QJsonObject{{"topic", topic}, {"recv", recv}}}}, "zududo");
    }

    QTimer m_timer;
};

KY_CLASSROOM_SERVICE(CallService)
