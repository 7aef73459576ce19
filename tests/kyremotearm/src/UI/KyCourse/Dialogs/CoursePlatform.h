/*
 * Starts a simulated appliance, points the application's properties and the bridge at it, and lets
 * tests script its answers and read back the requests it received. start() has to succeed first,
 * since the other non-static calls go through the appliance's control connection.
 */
#pragma once

#include "Ky3ClassHttpSession.h"
#include "KyJourney.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <memory>

// A simulated appliance whose course platform answers the dialogs' requests, and what it saw.
class CoursePlatform
{
public:
    static constexpr const char *Host = "https://platform.example.com";

    bool start()
    {
        // The address is needed for the properties below, and those are set before startClient()
        // runs.
        m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.41");
        if (!m_appliance->start())
            return false;
        auto *app = QCoreApplication::instance();
        app->setProperty("device_mqtt_host", m_appliance->address());
        app->setProperty("device_mqtt_port", 1883);
        signIn();
        KyBridgeSocket::getInstance()->startClient("kyclient");
        return ready();
    }

    static void signIn()
    {
        auto *app = QCoreApplication::instance();
        app->setProperty("api_host", Host);
        app->setProperty("api_token_device", "device-token");
        app->setProperty("api_token_user", QString());
        app->setProperty("api_tenantid", "tenant-1");
    }
    // Clears only the device token; signIn() sets it again along with the rest.
    static void signOut() { QCoreApplication::instance()->setProperty("api_token_device", QString()); }

    // Fetched anew on each call, so a result is a snapshot and does not follow later requests.
    QJsonObject state() { return service("remote"); }
    QJsonObject service(const QString &name)
    {
        return m_appliance->control().get("/state/" + name).value("state").toObject();
    }
    void set(const QJsonObject &values) { m_appliance->control().post("/state/remote", values); }
    void reset() { set({{"answer", "normal"}, {"answerCount", -1}, {"requests", QJsonArray{}}}); }
    // The next `count` answers carry this code (or "silent", "http-error").
    void force(const QString &answer, int count = 1) { set({{"answer", answer}, {"answerCount", count}}); }

    // The requests to paths ending in `path`, oldest first.
    QList<QJsonObject> requests(const QString &path)
    {
        QList<QJsonObject> found;
        // Matches the text anywhere in the URL, so a short path also finds longer ones containing
        // it.
        for (const QJsonValue &value : state().value("requests").toArray())
            if (value.toObject().value("url").toString().contains(path))
                found.append(value.toObject());
        return found;
    }
    QJsonObject course(const QString &key, const QString &value)
    {
        // Values are compared as text, so a numeric 7 matches "7". No match gives an empty object.
        for (const QJsonValue &course : state().value("courses").toArray())
            if (course.toObject().value(key).toVariant().toString() == value)
                return course.toObject();
        return {};
    }

private:
    // Until the bridge is subscribed: a course-list request comes back.
    bool ready()
    {
        auto *session = Ky3ClassHttpSession::getInstance();
        QSignalSpy list(session, &Ky3ClassHttpSession::signalRemoteCourseList);
        const bool ok = KyTest::waitFor(
            [&] {
                // Asked again after each 300 ms without an answer, for up to 15 seconds.
                session->getRemoteCourseList(R"({"pageNum":1,"pageSize":1})", {});
                return list.wait(300);
            },
            15000);
        // Drops every receiver of this signal, not just the spy, so tests should connect theirs
        // after start().
        QObject::disconnect(session, &Ky3ClassHttpSession::signalRemoteCourseList, nullptr, nullptr);
        return ok;
    }

    std::unique_ptr<KyJourney::Appliance> m_appliance;
};
