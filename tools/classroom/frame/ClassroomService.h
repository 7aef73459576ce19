#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Classroom;
class ClassroomHttpServer;

// One service application of the appliance ("tools", "manager", ...). A service is one
// source file: a subclass that registers its command handlers in its constructor and ends
// with KY_CLASSROOM_SERVICE(Class). Its state is a JSON object that the control channel
// reads and writes, so what a test sets is what the service answers with.
class ClassroomService : public QObject
{
    Q_OBJECT
public:
    explicit ClassroomService(Classroom &room);
    ~ClassroomService() override;

    // The service's name on the control channel.
    virtual QString name() const = 0;
    // The bus applications ("to") whose commands it handles.
    virtual QStringList apps() const = 0;
    // A command {"type", "cmd", "data", ...} sent to one of apps(). The default looks the
    // pair up in the table built with on(); an unknown pair is ignored.
    virtual void handle(const QJsonObject &cmd);
    // True for a media-core path ("/action/...") that this service answers on the media
    // core's application, so that the media core's own service keeps silent about it.
    virtual bool answersApi(const QString &api) const
    {
        Q_UNUSED(api)
        return false;
    }
    // A message on a topic the service subscribed with listen().
    virtual void topicMessage(const QString &topic, const QByteArray &payload) { }

    virtual QJsonObject state() const { return m_state; }
    // Merges the given members into the state.
    virtual void setState(const QJsonObject &values);

    // The application the command being handled was sent to.
    QString currentApp() const { return m_currentApp; }
    void setCurrentApp(const QString &app) { m_currentApp = app; }

protected:
    using Handler = std::function<void(const QJsonObject &cmd)>;
    // An empty `cmd` matches every cmd of the type.
    void on(const QString &type, const QString &cmd, Handler handler);

    // Publishes {"type", "cmd", "data"} plus `extra` as the current application on the
    // general notify topic.
    void reply(const QString &type, const QString &cmd, const QJsonValue &data, const QJsonObject &extra = {});
    // A whole message, as `app` (default: the current application), to everyone or, with an
    // appid, to that panel instance only.
    void notify(const QJsonObject &message, const QString &app = {}, const QString &appid = {});
    // Bare payloads on side topics (sysinfo, audio/db, ...).
    void publishRaw(const QString &topic, const QByteArray &payload);
    void listen(const QString &topic);
    // An HTTP port of the appliance, shared by the services that use it.
    ClassroomHttpServer &http(quint16 port);

    Classroom &room() { return m_room; }
    QJsonObject m_state;

private:
    struct Route
    {
        QString type;
        QString cmd;
        Handler handler;
    };
    Classroom &m_room;
    std::vector<Route> m_routes;
    QString m_currentApp;
};

// The services linked into the appliance; each registers itself at static initialisation.
namespace ClassroomServices {
using Factory = std::function<std::unique_ptr<ClassroomService>(Classroom &)>;
int add(Factory factory);
const std::vector<Factory> &all();
} // namespace ClassroomServices

#define KY_CLASSROOM_SERVICE(Class)                                                                                    \
    namespace {                                                                                                        \
    [[maybe_unused]] const int registered##Class = ClassroomServices::add(                                             \
        [](Classroom &room) -> std::unique_ptr<ClassroomService> { return std::make_unique<Class>(room); });           \
    }
