#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private mosquitto broker on 127.0.0.1 for one test: its own configuration in a
// temporary folder, stopped (by its process id) when the object goes.
class KyTestBroker
{
public:
    struct Config
    {
        QString user; // not empty: only this user with this password may connect
        QString password;
        quint16 port = 0; // not 0: listen on this port again, as a restarted broker
    };

    KyTestBroker();
    ~KyTestBroker();

    // Starts the broker and waits until it accepts connections.
    bool start(const Config &config);
    bool start();
    quint16 port() const { return m_port; }

    void kill();
    void freeze(); // SIGSTOP: the socket stays open, nothing answers
    void thaw();

    // A fresh port on which nothing listens, for refused connections.
    static quint16 unusedPort();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
