#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QJsonArray>

// The USB disks plugged into the appliance, as its media core reports them: the list that
// "/action/getusbdiskinfo" answers and the "usbdisk.add" and "usbdisk.delete" events.
//
// State: "disks" (the plugged disks, each {"UUID", "label", "type", "mountpath"}); setting
// "plug" to a disk object plugs it (a disk of that UUID is replaced) and announces it;
// setting "unplug" to a UUID pulls that disk and announces its removal.
class DrivesService : public ClassroomService
{
public:
    explicit DrivesService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{"disks", QJsonArray{}}};
        on("http", "", [this](const QJsonObject &cmd) {
            const QString api = cmd.value("data").toObject().value("api").toString();
            if (!answersApi(api))
                return;
            reply("http", cmd.value("cmd").toString(),
                QJsonObject{{"api", api}, {"reply", QJsonObject{{"code", 0}, {"disks", m_state.value("disks")}}}});
        });
    }

    QString name() const override { return QStringLiteral("drives"); }
    QStringList apps() const override { return {QStringLiteral("zududo")}; }
    bool answersApi(const QString &api) const override { return api == QLatin1String("/action/getusbdiskinfo"); }

    void setState(const QJsonObject &values) override
    {
        QJsonObject rest = values;
        const QJsonObject plugged = rest.take("plug").toObject();
        const QString pulled = rest.take("unplug").toString();
        ClassroomService::setState(rest);
        if (!plugged.isEmpty()) {
            QJsonArray disks = without(plugged.value("UUID").toString());
            disks.append(plugged);
            m_state.insert("disks", disks);
            announce("usbdisk.add", plugged);
        }
        if (!pulled.isEmpty()) {
            QJsonObject disk;
            for (const QJsonValue &d : m_state.value("disks").toArray()) {
                if (d.toObject().value("UUID").toString() == pulled)
                    disk = d.toObject();
            }
            if (disk.isEmpty())
                return;
            m_state.insert("disks", without(pulled));
            announce("usbdisk.delete", disk);
        }
    }

private:
    QJsonArray without(const QString &uuid) const
    {
        QJsonArray kept;
        for (const QJsonValue &d : m_state.value("disks").toArray()) {
            if (d.toObject().value("UUID").toString() != uuid)
                kept.append(d);
        }
        return kept;
    }

    // The media core's event envelope on the bus.
    void announce(const QString &topic, const QJsonObject &disk)
    {
        notify({{"type", "mqtt"}, {"cmd", "event"}, {"data", QJsonObject{{"topic", topic}, {"recv", disk}}}},
            QStringLiteral("zududo"));
    }
};

KY_CLASSROOM_SERVICE(DrivesService)
