/*
 * Plays the device settings of the appliance as a table of values with handlers that change an
 * entry and answer from it. Handlers for simple settings are written out in the constructor, while
 * the power controller and Wi-Fi have methods of their own that branch on the command. Most
 * setters answer under the name of the matching getter, so a panel can treat a change and a first
 * read alike. Joining a Wi-Fi network is the one longer path: look up, ask for or check the
 * password, remember the network, then report it. The logo is drawn once, at construction, from
 * the room's name.
 */
#include "KyClassroomSecrets.h"
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
// The school's own picture as an appliance keeps it: a crest with an open book and the room's
// name, sized for the home page's logo area. A real appliance sends whatever its owner uploaded.
QString schoolLogo(const QString &name)
{
    QImage picture(250, 80, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath crest;
    // The outline runs clockwise from the top left corner; the two curves meet at the bottom tip
    // (34, 72), half way between the sides at 8 and 60.
    crest.moveTo(8, 10);
    crest.lineTo(60, 10);
    crest.lineTo(60, 42);
    crest.quadTo(60, 64, 34, 72);
    crest.quadTo(8, 64, 8, 42);
    crest.closeSubpath();
    painter.fillPath(crest, QColor(0x2E, 0x8B, 0x57));
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The first point is repeated at the end because drawPolyline does not close a shape. The line
    // drawn afterwards is the fold between the two pages.
    const QPointF book[] = {{18, 28}, {34, 34}, {50, 28}, {50, 50}, {34, 56}, {18, 50}, {18, 28}};
    painter.drawPolyline(book, int(std::size(book)));
    painter.drawLine(QPointF(34, 34), QPointF(34, 56));
    // A longer name gets a smaller type rather than losing its last letters at the edge.
    const QRect room(72, 0, 176, 80);
    QFont font;
    font.setBold(true);
    // Tries 26, 24 and so on down to 14 pixels and stops at the first size that fits. If none
    // does, the font keeps 14 and the text below is shortened with an ellipsis.
    for (int size = 26; size >= 14; size -= 2) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(name) <= room.width())
            break;
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(
        room, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(font).elidedText(name, Qt::ElideRight, room.width()));
    // Painting ends before the picture is saved, so that all drawing has reached the image.
    painter.end();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    // Base64 is plain ASCII, so Latin-1 converts it without loss and the picture can travel as a
    // JSON string.
    return QString::fromLatin1(png.data().toBase64());
}
} // namespace

// The "tools" application: the online handshake and the hardware around the media core
// (clock, logo, fan, power controller, screen, Wi-Fi, SIM, camera control, source choice,
// audio processor, network cards). What is set is what is read back.
class ToolsService : public ClassroomService
{
public:
    explicit ToolsService(Classroom &room) : ClassroomService(room)
    {
        // Handlers read these entries at each request, so a value a test sets shows up in the next
        // answer.
        m_state = {
            {"datetime", 0}, // 0: the host's clock
            {"logo", schoolLogo(room.options().name)},
            {"fan", 2},
            {"on_power", false},
            {"wol", false},
            {"brightness", 128},
            {"wifi_enabled", true},
            {"wifi_connected", ""},
            {"wifi_list",
                QJsonArray{
                    QJsonObject{{"ssid", "school"}, {"signal", "-45"}, {"flags", "[WPA2-PSK]"}, {"saved", false}},
                    QJsonObject{{"ssid", "guest"}, {"signal", "-70"}, {"flags", "[ESS]"}, {"saved", true}}}},
            {"wifi_passwords",
                QJsonObject{{"school", KyClassroomSecrets::wifiPassword}}}, // the panel asks for at least 8 characters
            {"sim_state", 4},
            {"sim_signal", 3},
            {"camera_control", QJsonObject{{"sensitive", 5}, {"setIndex", 0}, {"callIndex", 0}, {"alt", 0}}},
            {"source_type", QJsonObject{{"sourceType", 0}, {"pageType", 1}}},
            {"ym_audio", QJsonObject{{"volume", 10}}},
            {"network_cards", QJsonArray{QJsonObject{{"name", "eth0"}, {"ip", room.options().address}}}},
        };

        // A panel announces itself; the answer carries its instance id so each panel knows its own.
        on("device", "gui_online", [this](const QJsonObject &cmd) {
            reply("device", "guitools_online", QJsonObject{{"appid", cmd.value("appid").toString()}});
        });
        on("datetime", "get", [this](const QJsonObject &) {
            // A set time is sent back exactly as stored and does not advance; 0 sends the host's
            // current time in epoch seconds.
            const qint64 set = m_state.value("datetime").toVariant().toLongLong();
            reply("datetime", "update", set ? set : QDateTime::currentSecsSinceEpoch());
        });
        on("logo", "get", [this](const QJsonObject &) { reply("logo", "get", m_state.value("logo")); });
        on("fan", "get", [this](const QJsonObject &) { reply("fan", "get", m_state.value("fan")); });
        // The answer is a "get" with the stored value, the same message a read produces.
        on("fan", "set", [this](const QJsonObject &cmd) {
            m_state.insert("fan", cmd.value("data").toInt());
            reply("fan", "get", m_state.value("fan"));
        });
        // The empty command passes every "mcu" command on; mcu() picks out those it knows.
        on("mcu", "", [this](const QJsonObject &cmd) { mcu(cmd); });
        on("screen", "", [this](const QJsonObject &cmd) {
            const QString name = cmd.value("cmd").toString();
            if (name == "brightness") {
                // Brightness is only stored. Returning here keeps it from being sent on to the
                // panels like the other screen commands.
                m_state.insert("brightness", cmd.value("data").toObject().value("value").toInt());
                return;
            }
            // Lock and unlock reach every panel, with the sender's id at the top level.
            notify({{"type", "screen"}, {"cmd", name}, {"appid", cmd.value("appid")}}, "tools");
        });
        on("wifi", "", [this](const QJsonObject &cmd) { wifi(cmd); });
        on("sim", "stateRequest", [this](const QJsonObject &) {
            reply("sim", "stateResponse",
                QJsonObject{{"state", m_state.value("sim_state")}, {"signal", m_state.value("sim_signal")}});
        });
        on("sim", "onoff", [this](const QJsonObject &cmd) {
            // This handler knows two states only, 4 for on and 2 for off. A message without "on"
            // counts as off.
            m_state.insert("sim_state", cmd.value("data").toObject().value("on").toBool() ? 4 : 2);
            reply("sim", "state", QJsonObject{{"value", m_state.value("sim_state")}});
        });
        // Both types work alike and differ only in the state entry behind them, so one loop
        // registers them.
        for (const char *type : {"cameraControl", "sourceType"}) {
            const QString key = QLatin1String(type);
            const QString member = key == "cameraControl" ? "camera_control" : "source_type";
            // The names are captured by value because the handlers run long after these loop
            // variables are gone.
            on(key, "set", [this, key, member](const QJsonObject &cmd) {
                // The data replaces the stored object as a whole; members left out of the message
                // are not kept from before.
                m_state.insert(member, cmd.value("data"));
                reply(key, "set", cmd.value("data"));
            });
            on(key, "request",
                [this, key, member](const QJsonObject &) { reply(key, "response", m_state.value(member)); });
        }
        on("ym_audio", "get", [this](const QJsonObject &) {
            reply("ym_audio", "get", QJsonObject{{"config", m_state.value("ym_audio")}});
        });
        on("ym_audio", "set", [this](const QJsonObject &cmd) {
            // Replaced as a whole too, and sent back under "get" inside "config", as a read would
            // return it.
            m_state.insert("ym_audio", cmd.value("data"));
            reply("ym_audio", "get", QJsonObject{{"config", cmd.value("data")}});
        });
        // Pairing takes a moment; state "pair_result" names how it ends.
        on("ym_audio", "pair", [this](const QJsonObject &) {
            reply("ym_audio", "pair", QJsonObject{{"state", "pairing"}});
            // "pair_ms" and "pair_result" have no default in the state, so the fallbacks 800 and
            // "succeed" apply until a test sets them. The result is read when the timer fires, so
            // it can still be changed while pairing runs. With this as context, the callback is
            // dropped if the service is destroyed first.
            QTimer::singleShot(m_state.value("pair_ms").toInt(800), this, [this] {
                reply("ym_audio", "pair", QJsonObject{{"state", m_state.value("pair_result").toString("succeed")}});
            });
        });
        on("networkConfig", "get", [this](const QJsonObject &) {
            reply("networkConfig", "getResponse", QJsonObject{{"list", m_state.value("network_cards")}});
        });
        // These types are accepted here without an answer or a change of state.
        for (const char *type : {"restore_default_config", "hdmi", "asr"})
            on(QLatin1String(type), "", [](const QJsonObject &) {});
    }

    QString name() const override { return QStringLiteral("tools"); }
    QStringList apps() const override { return {QStringLiteral("tools")}; }

private:
    // Commands other than these four, such as "reboot", pass through without an answer from here.
    void mcu(const QJsonObject &cmd)
    {
        const QString name = cmd.value("cmd").toString();
        const QJsonObject data = cmd.value("data").toObject();
        if (name == "get_on_power" || name == "get_wol") {
            // The answer repeats the command's own name, which tells the two switches apart.
            reply("mcu", name, QJsonObject{{"on", m_state.value(name == "get_wol" ? "wol" : "on_power")}});
        } else if (name == "set_on_power" || name == "set_wol") {
            const QString member = name == "set_wol" ? "wol" : "on_power";
            m_state.insert(member, data.value("on").toBool());
            // A change is answered as the matching read, with "app" handed back from the request.
            reply("mcu", name == "set_wol" ? "get_wol" : "get_on_power",
                QJsonObject{{"on", m_state.value(member)}, {"app", data.value("app")}});
        }
    }

    void wifi(const QJsonObject &cmd)
    {
        const QString name = cmd.value("cmd").toString();
        const QJsonObject data = cmd.value("data").toObject();
        const QString ssid = data.value("ssid").toString();
        if (name == "list" || name == "refreshWifiList") {
            // Only "list": answering a refresh with "onoff" or the current state would loop.
            reply("wifi", "list", QJsonObject{{"list", m_state.value("wifi_list")}});
        } else if (name == "currentState") {
            // Enabled and connected are two separate entries, and this answer carries both.
            const bool open = m_state.value("wifi_enabled").toBool();
            reply("wifi", "currentStateResponse",
                QJsonObject{{"open", open}, {"currentSsid", m_state.value("wifi_connected")}});
        } else if (name == "status") {
            // The request brings a boolean, but the answer spells it as the text "true" or
            // "false".
            const bool enable = data.value("enable").toBool();
            m_state.insert("wifi_enabled", enable);
            reply("wifi", "onoff", QJsonObject{{"enable", enable ? "true" : "false"}});
        } else if (name == "connect") {
            connectTo(ssid, data.value("password").toString());
        } else if (name == "disconnect") {
            m_state.insert("wifi_connected", "");
            reply("wifi", "status", QJsonObject{{"type", "disconnect"}, {"ssid", ssid}});
        } else if (name == "ignore") {
            // Forgetting a network only clears its mark, without an answer. The next attempt to
            // join it then needs the password again if it is a protected one.
            setSaved(ssid, false);
        }
    }

    // The checks run in a fixed order: unknown network, missing password, wrong password. Each of
    // them answers and returns, so "wifi_connected" changes only after all have passed.
    void connectTo(const QString &ssid, const QString &password)
    {
        QJsonObject entry;
        for (const QJsonValue &value : m_state.value("wifi_list").toArray()) {
            if (value.toObject().value("ssid").toString() == ssid)
                entry = value.toObject();
        }
        // An empty object means that no entry of the list had this name.
        if (entry.isEmpty()) {
            reply("wifi", "error", QJsonObject{{"type", "notFound"}, {"ssid", ssid}});
            return;
        }
        // The flags decide: "[ESS]" has no "WPA" in it and counts as open, "[WPA2-PSK]" needs a
        // password.
        const bool open = !entry.value("flags").toString().contains("WPA");
        const QString expected = m_state.value("wifi_passwords").toObject().value(ssid).toString();
        // Open and saved networks skip the password altogether, so one sent along for them is not
        // compared.
        if (!open && !entry.value("saved").toBool()) {
            // An empty password is a question to the panel and not an error: the panel is told to
            // ask for one and may send "connect" again. It also means that a network without an
            // expected password never matches by an empty one.
            if (password.isEmpty()) {
                reply("wifi", "requirePassword", QJsonObject{{"ssid", ssid}});
                return;
            }
            if (password != expected) {
                reply("wifi", "error", QJsonObject{{"type", "passwd"}, {"ssid", ssid}});
                return;
            }
            // Marked only after the right password, so the next "connect" works without one. The
            // copy in entry is older than this change, but only its signal is still used.
            setSaved(ssid, true);
        }
        // Stored before the answers go out, so a "currentState" that follows them already names
        // this network.
        m_state.insert("wifi_connected", ssid);
        reply("wifi", "status", QJsonObject{{"type", "connected"}, {"ssid", ssid}});
        // A joined network reports its strength, as the adapter does once it is associated.
        reply("wifi", "status",
            QJsonObject{{"type", "signalLevel"}, {"ssid", ssid}, {"level", entry.value("signal").toString().toInt()}});
    }

    void setSaved(const QString &ssid, bool saved)
    {
        // The list is a copy, so each changed entry is put back into it and the list back into the
        // state. A name that is not listed leaves everything as it was.
        QJsonArray list = m_state.value("wifi_list").toArray();
        for (int i = 0; i < list.size(); ++i) {
            QJsonObject entry = list.at(i).toObject();
            if (entry.value("ssid").toString() == ssid) {
                entry.insert("saved", saved);
                list.replace(i, entry);
            }
        }
        m_state.insert("wifi_list", list);
    }
};

KY_CLASSROOM_SERVICE(ToolsService)
