#include "KyClassroomDiscovery.h"
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

// LAN discovery on UDP 13006: the appliance answers "scan", "add" and "online" with its
// device object. State: the device object's members ("sn", "roomName", "modelHuman",
// "version", "deviceType", "type", "ip") and "silent" (true: hears, answers nothing).
class DiscoveryService : public ClassroomService
{
public:
    explicit DiscoveryService(Classroom &room) : ClassroomService(room), m_discovery(this)
    {
        const ClassroomOptions &o = room.options();
        QString tag = o.address.section(QLatin1Char('.'), 3);
        m_discovery.setField(
            QStringLiteral("sn"), QStringLiteral("KY20240%1").arg(tag.toInt(), 5, 10, QLatin1Char('0')));
        m_discovery.setField(QStringLiteral("roomName"), o.name);
        m_discovery.setField(QStringLiteral("ip"), o.address);
        if (!m_discovery.start())
            qWarning("discovery: port 13006 is taken");
        publishState();
    }

    QString name() const override { return QStringLiteral("discovery"); }
    QStringList apps() const override { return {}; }

    void setState(const QJsonObject &values) override
    {
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key() == QLatin1String("silent"))
                m_discovery.setSilent(it.value().toBool());
            else
                m_discovery.setField(it.key(), it.value());
        }
        publishState();
    }

private:
    void publishState()
    {
        m_state = m_discovery.device();
        m_state.insert(QStringLiteral("silent"), m_discovery.silent());
    }

    KyClassroomDiscovery m_discovery;
};

KY_CLASSROOM_SERVICE(DiscoveryService)
