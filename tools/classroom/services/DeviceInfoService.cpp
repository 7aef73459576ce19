#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include "KyBuildSettings.h"

// "/deviceinfo" on the device-information port: the broker credentials for the panel and the
// central-control version the appliance offers (a panel that finds no version calls itself
// too old). Set "code", "version", "mqttUser" or "mqttPasswd" through the state.
class DeviceInfoService : public ClassroomService
{
public:
    explicit DeviceInfoService(Classroom &room) : ClassroomService(room)
    {
        const ClassroomOptions &o = room.options();
        m_state = {{QStringLiteral("code"), 0}, {QStringLiteral("mqttUser"), o.mqttUser},
            {QStringLiteral("mqttPasswd"), o.mqttPassword}, {QStringLiteral("version"), o.version},
            {QStringLiteral("winPath"), QStringLiteral("/update/zizovedur.zip")},
            {QStringLiteral("winMd5"), QString()}};
        http(KyBuild::deviceInfoPort).get(QStringLiteral("/deviceinfo"), [this](const ClassroomHttpRequest &) {
            QJsonObject data = m_state;
            data.remove(QStringLiteral("code"));
            return ClassroomHttpReply::json({{QStringLiteral("code"), m_state.value(QStringLiteral("code")).toInt()},
                {QStringLiteral("data"), data}});
        });
    }

    QString name() const override { return QStringLiteral("deviceinfo"); }
    QStringList apps() const override { return {}; }
};

KY_CLASSROOM_SERVICE(DeviceInfoService)
