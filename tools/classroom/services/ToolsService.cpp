#include "frame/ClassroomService.h"

// The "tools" application: device handshake and, later, the device's small settings.
class ToolsService : public ClassroomService
{
public:
    explicit ToolsService(Classroom &room) : ClassroomService(room)
    {
        // A panel announces itself; the answer echoes its instance id so that each panel
        // recognises its own.
        on(QStringLiteral("device"), QStringLiteral("gui_online"), [this](const QJsonObject &cmd) {
            reply(QStringLiteral("device"), QStringLiteral("guitools_online"),
                QJsonObject{{QStringLiteral("appid"), cmd.value(QStringLiteral("appid")).toString()}});
        });
    }

    QString name() const override { return QStringLiteral("tools"); }
    QStringList apps() const override { return {QStringLiteral("tools")}; }
};

KY_CLASSROOM_SERVICE(ToolsService)
