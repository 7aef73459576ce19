#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

// The file service's FTP upload settings. State: "ftp" (what was last saved), "confirm"
// (true: the answer carries the stored values back as "ftpConfig"), "accept" (false: every
// save is answered as incorrect).
class FtpService : public ClassroomService
{
public:
    explicit FtpService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{"ftp", QJsonObject{}}, {"confirm", false}, {"accept", true}};
        on("ftp", "save", [this](const QJsonObject &cmd) {
            const QJsonObject data = cmd.value("data").toObject();
            const bool ok = m_state.value("accept").toBool() && !data.value("address").toString().isEmpty();
            QJsonObject extra{{"result", ok}};
            if (ok) {
                m_state.insert("ftp", data);
                if (m_state.value("confirm").toBool())
                    extra.insert("ftpConfig", data);
            }
            reply("ftp", "save", QJsonValue(), extra);
        });
    }

    QString name() const override { return QStringLiteral("ftp"); }
    QStringList apps() const override { return {QStringLiteral("file")}; }
};

KY_CLASSROOM_SERVICE(FtpService)
