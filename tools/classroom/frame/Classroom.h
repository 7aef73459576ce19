#pragma once

#include "frame/ClassroomBodies.h"
#include "frame/ClassroomBroker.h"
#include "frame/ClassroomBursts.h"
#include "frame/ClassroomBus.h"
#include "frame/ClassroomFaults.h"
#include "frame/ClassroomHttp.h"
#include "frame/ClassroomJournal.h"
#include "frame/ClassroomOptions.h"
#include "frame/ClassroomService.h"

#include <QMultiHash>
#include <map>

// One simulated appliance: its broker, its bus client, its HTTP ports, its services and the
// control channel. It routes each command on the invoke topic by "to" to the service that
// owns that application, through the faults that tests have set.
class Classroom : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxDelayedCommands = 1000;
    static constexpr int httpDropHoldMs = 30000;

    explicit Classroom(const ClassroomOptions &options, QObject *parent = nullptr);
    ~Classroom() override;

    bool start(QString *error);

    const ClassroomOptions &options() const { return m_options; }
    ClassroomBroker &broker() { return *m_broker; }
    ClassroomBus &bus() { return *m_bus; }
    ClassroomBursts &bursts() { return *m_bursts; }
    ClassroomJournal &journal() { return m_journal; }
    ClassroomFaults &faults() { return m_faults; }
    ClassroomBodies &bodies() { return m_bodies; }
    ClassroomHttpServer &http(quint16 port);
    // Open connections on the services' HTTP ports (the control channel's are not counted).
    int openHttpConnections() const;

    ClassroomService *service(const QString &name) const;
    QStringList serviceNames() const;
    void listen(const QString &topic, ClassroomService *service);
    // A command as if a panel had sent it on the invoke topic (recorded, faults apply).
    void command(const QString &to, const QJsonObject &cmd);

private:
    void onMessage(const QString &topic, const QByteArray &payload);
    void onCommand(const QString &to, const QJsonObject &cmd);
    void dispatch(const QString &to, const QJsonObject &cmd, bool dropReplies);
    std::optional<ClassroomHttpReply> httpFault(const ClassroomHttpRequest &req);

    ClassroomOptions m_options;
    ClassroomJournal m_journal;
    ClassroomFaults m_faults;
    ClassroomBodies m_bodies;
    std::unique_ptr<ClassroomBroker> m_broker;
    std::unique_ptr<ClassroomBus> m_bus;
    std::unique_ptr<ClassroomBursts> m_bursts;
    std::vector<std::unique_ptr<ClassroomService>> m_services;
    // Several services may share an application ("tools" carries the media server too).
    QMultiHash<QString, ClassroomService *> m_byApp;
    QMultiHash<QString, ClassroomService *> m_byTopic;
    int m_delayed = 0;
    // Last, so the servers stop (and no handler runs) before anything above goes.
    std::map<quint16, std::unique_ptr<ClassroomHttpServer>> m_http;
};
