/*
 * Answers settings commands from stored values, so that a later read returns what was saved. The
 * constructor registers a handler for each command, and the zone, clock-setting, network and http
 * paths check currentApp() before replying, because two applications share this service. Zones,
 * test switches and recording options live in m_state here, while the clock and the network cards
 * live in the state of the "tools" service. That service is looked up at each use and may be
 * absent, so the code checks the pointer before using it.
 */
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimer>
#include <QUrlQuery>

// The basic settings: the time zones and the clock of the "tools" application, the network
// cards' save with its address check, and the media core's record-global options. What is
// set is what is read back.
//
// State: "zones" (one name a line, a three-part one among them), "current_zone",
// "sync_result" (true, false or null for silence), "ip_collision" (the save's check fails),
// "recordglobal" ({"splitminus", "looprecord", "record2usb"}).
class SettingsService : public ClassroomService
{
public:
    explicit SettingsService(Classroom &room) : ClassroomService(room)
    {
        m_state = {
            {"zones",
                "Asia/Shanghai\nAsia/Tokyo\nAsia/Seoul\nEurope/Rome\nEurope/London\nAmerica/New_York\n"
                "America/Argentina/Buenos_Aires\nAmerica/Argentina/Cordoba\nUTC\n"},
            {"current_zone", "Asia/Shanghai"},
            {"sync_result", true},
            {"ip_collision", false},
            {"recordglobal", QJsonObject{{"splitminus", 60}, {"looprecord", false}, {"record2usb", false}}},
        };
        on("zoneInfo", "get_zoneInfo", [this](const QJsonObject &) { sendZones(); });
        // The answer to a change is the full zone information under the name "get_zoneInfo", the
        // same as for a read.
        on("zoneInfo", "set_zoneInfo", [this](const QJsonObject &cmd) {
            m_state.insert("current_zone", cmd.value("data").toObject().value("zone").toString());
            sendZones();
        });
        // Goes through a variant so that the seconds may come as a number or as text. Unreadable
        // input becomes 0, which setClock() ignores.
        on("datetime", "set", [this](const QJsonObject &cmd) { setClock(cmd.value("data").toVariant().toLongLong()); });
        on("datetime", "sync", [this](const QJsonObject &) {
            const QJsonValue result = m_state.value("sync_result");
            // Only true or false is answered; null, or any other kind of value, stands for a clock
            // server that stays silent.
            if (result.isBool())
                reply("datetime", "sync", QJsonObject{{"result", result.toBool()}});
        });
        on("networkConfig", "save", [this](const QJsonObject &cmd) { saveNetwork(cmd.value("data").toObject()); });
        on("http", "", [this](const QJsonObject &cmd) { onHttp(cmd); });
        // The cards of a two-port appliance with Wi-Fi, once every service stands.
        QTimer::singleShot(0, this, [this] {
            if (ClassroomService *tools = tool())
                tools->setState({{"network_cards", defaultCards()}});
        });
    }

    QString name() const override { return QStringLiteral("settings"); }
    QStringList apps() const override { return {QStringLiteral("tools"), QStringLiteral("zududo")}; }
    bool answersApi(const QString &api) const override
    {
        // onHttp() uses the same test, so an address added here also needs its handling there.
        return api == QLatin1String("/action/getrecordglobal") || api == QLatin1String("/action/setrecordglobal");
    }

private:
    ClassroomService *tool() { return room().service(QStringLiteral("tools")); }

    QJsonArray defaultCards()
    {
        // Only eth0 takes the classroom's own address; the other two cards have fixed ones. Only
        // eth0 has a "static" flag, which matches the one place where saveNetwork() writes it.
        const QString ip = room().options().address;
        return {QJsonObject{{"name", "eth0"}, {"wifi", false}, {"static", false}, {"mac", "02:00:00:00:00:01"},
                    {"ip", ip}, {"mask", "255.255.255.0"}, {"gateway", "10.77.0.1"}, {"dns", "10.77.0.1"},
                    {"ipv6", "fe80::1"}, {"ipv6pub", ""}},
            QJsonObject{{"name", "eth1"}, {"wifi", false}, {"mac", "02:00:00:00:00:02"}, {"ip", "192.168.10.1"},
                {"mask", "255.255.255.0"}},
            QJsonObject{{"name", "wlan0"}, {"wifi", true}, {"labelName", "WLAN"}, {"mac", "02:00:00:00:00:03"},
                {"ip", "192.168.8.20"}, {"mask", "255.255.255.0"}}};
    }

    // Only "tools" answers these; a command to the media core with the same type is not ours.
    bool fromTools() const { return currentApp() == QLatin1String("tools"); }

    void sendZones()
    {
        if (!fromTools())
            return;
        reply("zoneInfo", "get_zoneInfo",
            QJsonObject{{"content", m_state.value("zones")}, {"currentZone", m_state.value("current_zone")}});
    }

    void setClock(qint64 secs)
    {
        // Zero and negative seconds are dropped without an answer.
        if (!fromTools() || secs <= 0)
            return;
        if (ClassroomService *tools = tool())
            tools->setState({{"datetime", secs}});
        // The confirmation is named "update", not "set", and carries the seconds as a bare number.
        reply("datetime", "update", secs);
    }

    void saveNetwork(const QJsonObject &data)
    {
        if (!fromTools())
            return;
        ClassroomService *tools = tool();
        // This is a copy. The edits below reach the "tools" service only through setState()
        // further down.
        QJsonArray cards = tools ? tools->state().value("network_cards").toArray() : QJsonArray();
        // Only the wired ports are saved, so wlan0 keeps its values whatever the command holds.
        for (const char *port : {"eth0", "eth1"}) {
            const QJsonObject record = data.value(QLatin1String(port)).toObject();
            for (int i = 0; i < cards.size(); ++i) {
                QJsonObject card = cards.at(i).toObject();
                if (card.value("name").toString() != QLatin1String(port))
                    continue;
                // A key that is absent keeps the card's old value, while one that is present
                // overwrites it even when empty.
                for (const char *key : {"ip", "mask", "gateway", "dns", "ipv6", "ipv6pub"}) {
                    if (record.contains(QLatin1String(key)))
                        card.insert(QLatin1String(key), record.value(QLatin1String(key)));
                }
                // The command says "auto" and the card says "static", its opposite: "auto" true
                // stores false, and a missing "auto" stores true.
                if (QLatin1String(port) == QLatin1String("eth0"))
                    card.insert("static", !record.value("auto").toBool());
                cards.replace(i, card);
            }
        }
        const QString ip = data.value("eth0").toObject().value("ip").toString();
        const bool collision = m_state.value("ip_collision").toBool();
        // On a collision the edited copy is discarded and the old cards stay in force.
        if (tools && !collision)
            tools->setState({{"network_cards", cards}});
        // The check's result goes out before the card list. The list is read again from "tools",
        // so after a collision it shows the old values.
        reply("networkConfig", "ipCheckResult", QJsonObject{{"result", !collision}, {"ip", ip}});
        reply("networkConfig", "getResponse",
            QJsonObject{{"list", tools ? tools->state().value("network_cards") : QJsonValue(cards)}});
    }

    void onHttp(const QJsonObject &cmd)
    {
        if (currentApp() != QLatin1String("zududo"))
            return;
        const QJsonObject data = cmd.value("data").toObject();
        const QString api = data.value("api").toString();
        if (!answersApi(api))
            return;
        QJsonObject record = m_state.value("recordglobal").toObject();
        if (api == QLatin1String("/action/setrecordglobal")) {
            const QUrlQuery query(data.value("query").toString());
            // For "splitminus=30&looprecord=true" this stores 30 and true and leaves "record2usb"
            // as it was. Unknown keys are skipped, a switch is on only for the exact text "true",
            // and a length that is not a number becomes 0.
            for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
                if (key == QLatin1String("splitminus"))
                    record.insert(key, value.toInt());
                else if (key == QLatin1String("looprecord") || key == QLatin1String("record2usb"))
                    record.insert(key, value == QLatin1String("true"));
            }
            m_state.insert("recordglobal", record);
        }
        // Added after the options are stored, so the status code appears in the reply but not in
        // "recordglobal".
        record.insert("code", 0);
        // Reading and setting share this reply, so a set returns all the options as they now
        // stand, under the command's own name.
        reply("http", cmd.value("cmd").toString(), QJsonObject{{"api", api}, {"reply", record}});
    }
};

KY_CLASSROOM_SERVICE(SettingsService)
