#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QJsonDocument>

// The appliance's system report on its own side topic: load, memory, disk and temperatures.
// One report goes out whenever a panel announces itself, so a fresh panel has figures to show;
// a test that wants others injects its own. State: the report's members, "disk" as an object
// (it travels as JSON text inside the report).
class SysInfoService : public ClassroomService
{
public:
    static constexpr qint64 gib = 1024LL * 1024 * 1024;

    explicit SysInfoService(Classroom &room) : ClassroomService(room)
    {
        m_state = {
            {"battery", 0}, // no battery in this model
            {"adapter", true},
            {"cpu", 12},
            {"eth0", 1},
            {"mem", "1536:4096"}, // used:total MiB
            {"disk",
                QJsonObject{{"ready", 1}, {"online", true}, {"formating", false}, {"freebytes", double(412 * gib)},
                    {"totalbytes", double(476 * gib)}, {"trashbytes", double(2 * gib)}}},
            {"temp_b1", 41},
            {"temp_b2", 43},
            {"temp_b3", 40},
            {"temp_b4", 42},
            {"temp_cpu", 55},
            {"temp_battery", -1},
        };
        on("device", "gui_online", [this](const QJsonObject &) { publish(); });
    }

    QString name() const override { return QStringLiteral("sysinfo"); }
    QStringList apps() const override { return {QStringLiteral("tools")}; }

private:
    void publish()
    {
        QJsonObject report = m_state;
        report.insert(
            "disk", QString::fromUtf8(QJsonDocument(m_state.value("disk").toObject()).toJson(QJsonDocument::Compact)));
        publishRaw(QStringLiteral("kynvr/3588/notify/sysinfo"), QJsonDocument(report).toJson(QJsonDocument::Compact));
    }
};

KY_CLASSROOM_SERVICE(SysInfoService)
