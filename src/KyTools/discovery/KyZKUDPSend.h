#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>
#include <atomic>
#include <mutex>
#include <netinet/in.h>

// One local IPv4 address of the panel: a socket bound to it at the discovery port, which
// multicasts what is queued for it and receives the unicast answers sent to that address.
class KyZKUDPSend : public QThread
{
    Q_OBJECT
public:
    static constexpr int ReceiveBufferBytes = 4096;
    static constexpr int PollMs = 500;
    static constexpr int MaxQueued = 16;       // scans waiting to leave
    static constexpr int MaxUndelivered = 256; // answers not yet taken by the engine

    KyZKUDPSend(const QString &localIp, const QString &groupIp, int port, QObject *parent = nullptr);
    ~KyZKUDPSend() override;

    // Sets up the socket; 0 on success, -1 on failure (logged).
    int setAddrInfo(const QString &localIp, const QString &groupIp, int port);

    // Thread-safe; drops the payload when the queue is full.
    void enqueue(const QByteArray &payload);
    // The engine took one reported datagram.
    void delivered() { --m_undelivered; }
    const QString &localIp() const { return m_localIp; }

Q_SIGNALS:
    void sigDataRecv(QString ip, int port, QByteArray data);

protected:
    void run() override;

private:
    void serve(); // the send and receive loop, until stopped
    void wake();
    void closeSocket();

    QList<QByteArray> m_queue;
    QString m_localIp;
    QString m_groupIp;
    int m_port;
    std::atomic_bool m_running{true};
    std::atomic_int m_undelivered{0};
    std::mutex m_mutex; // the queue; also hands the socket back to the destructor
    int m_fd = -1;
    int m_wakeFd = -1; // eventfd: a new payload or the stop request ends the poll at once
    sockaddr_in m_dest{};
};
