#include "frame/ClassroomService.h"

#include "frame/Classroom.h"
#include "frame/ClassroomBus.h"

ClassroomService::ClassroomService(Classroom &room) : m_room(room) { }

ClassroomService::~ClassroomService() = default;

void ClassroomService::handle(const QJsonObject &cmd)
{
    const QString type = cmd.value(QStringLiteral("type")).toString();
    const QString name = cmd.value(QStringLiteral("cmd")).toString();
    for (const Route &r : m_routes) {
        if (r.type == type && (r.cmd.isEmpty() || r.cmd == name)) {
            r.handler(cmd);
            return;
        }
    }
}

void ClassroomService::setState(const QJsonObject &values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        m_state.insert(it.key(), it.value());
}

void ClassroomService::on(const QString &type, const QString &cmd, Handler handler)
{
    m_routes.push_back({type, cmd, std::move(handler)});
}

void ClassroomService::reply(const QString &type, const QString &cmd, const QJsonValue &data, const QJsonObject &extra)
{
    QJsonObject message = extra;
    message.insert(QStringLiteral("type"), type);
    message.insert(QStringLiteral("cmd"), cmd);
    message.insert(QStringLiteral("data"), data);
    notify(message);
}

void ClassroomService::notify(const QJsonObject &message, const QString &app, const QString &appid)
{
    const QString from = !app.isEmpty() ? app : !m_currentApp.isEmpty() ? m_currentApp : apps().value(0);
    m_room.bus().notify(from, message, appid);
}

void ClassroomService::publishRaw(const QString &topic, const QByteArray &payload)
{
    m_room.bus().publish(topic, payload);
}

void ClassroomService::listen(const QString &topic)
{
    m_room.listen(topic, this);
}

ClassroomHttpServer &ClassroomService::http(quint16 port)
{
    return m_room.http(port);
}

namespace ClassroomServices {

static std::vector<Factory> &registry()
{
    static std::vector<Factory> factories;
    return factories;
}

int add(Factory factory)
{
    registry().push_back(std::move(factory));
    return static_cast<int>(registry().size());
}

const std::vector<Factory> &all()
{
    return registry();
}

} // namespace ClassroomServices
