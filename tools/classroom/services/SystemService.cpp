#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QTimer>

// The appliance's restarts: a factory reset or a reboot takes "restart_ms" and ends with
// "guitools_online" to every panel, as the tools service announces itself after a start.
// State: "resets" (the options of each reset received), "restart_ms".
class SystemService : public ClassroomService
{
public:
    explicit SystemService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{"resets", QJsonArray{}}, {"restart_ms", 2000}};
        on("restore_default_config", "", [this](const QJsonObject &cmd) {
            QJsonArray resets = m_state.value("resets").toArray();
            resets.append(cmd.value("data"));
            m_state.insert("resets", resets);
            restart();
        });
        on("mcu", "reboot", [this](const QJsonObject &) { restart(); });
    }

    QString name() const override { return QStringLiteral("system"); }
    QStringList apps() const override { return {QStringLiteral("tools")}; }

private:
    void restart()
    {
        QTimer::singleShot(m_state.value("restart_ms").toInt(2000), this, [this] {
            notify({{"type", "device"}, {"cmd", "guitools_online"}, {"data", QJsonObject{{"appid", ""}}}}, "tools");
        });
    }
};

KY_CLASSROOM_SERVICE(SystemService)
