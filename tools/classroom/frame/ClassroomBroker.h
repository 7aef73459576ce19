#pragma once

#include <QJsonObject>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

class QProcess;

// The appliance's Mosquitto broker, a child process with its configuration in a temporary
// folder. It takes the panel's user and password and also anonymous clients (the second
// session of the panel connects without credentials); a wrong password is refused.
class ClassroomBroker : public QObject
{
    Q_OBJECT
public:
    enum State { Stopped, Running, Frozen };
    Q_ENUM(State)

    struct Config
    {
        QString program = QStringLiteral("mosquitto");
        QString address;
        quint16 port = 1883;
        QString user; // empty: anonymous clients only
        QString password;
    };

    explicit ClassroomBroker(const Config &config, QObject *parent = nullptr);
    ~ClassroomBroker() override;

    // Each returns once the broker is in the new state (start waits until it listens).
    bool start(QString *error);
    void stop();
    bool restart(QString *error);
    bool freeze();
    bool thaw();

    State state() const { return m_state; }
    QString stateName() const;

Q_SIGNALS:
    void stateChanged(ClassroomBroker::State state);
    // One line of the broker's log about a client: "connected", "disconnected" or "refused",
    // with "clientId", "peer" and "user" where the broker names them.
    void clientEvent(const QJsonObject &event);

private:
    bool writeConfig(QString *error);
    void readLog();
    void setState(State state);

    Config m_config;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_logTail;
    State m_state = Stopped;
};
