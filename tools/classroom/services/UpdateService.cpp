#include "frame/Classroom.h"
#include "frame/ClassroomHttp.h"
#include "frame/ClassroomService.h"

#include "KyBuildSettings.h"

#include <QFile>

// The central-control update package on the device-information port, at the path that
// /deviceinfo offers as "winPath". State "package": a local file served there; empty (the
// default) answers 404. The offer itself ("version", "winPath", "winMd5") is deviceinfo's.
class UpdateService : public ClassroomService
{
public:
    explicit UpdateService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{QStringLiteral("package"), QString()}};
        http(KyBuild::deviceInfoPort)
            .get(QStringLiteral("/update/zizovedur.zip"), [this](const ClassroomHttpRequest &) {
                QFile file(m_state.value(QStringLiteral("package")).toString());
                if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
                    return ClassroomHttpReply::error(404, QStringLiteral("no package"));
                ClassroomHttpReply reply;
                reply.body = file.readAll();
                reply.contentType = "application/zip";
                return reply;
            });
    }

    QString name() const override { return QStringLiteral("update"); }
    QStringList apps() const override { return {}; }
};

KY_CLASSROOM_SERVICE(UpdateService)
