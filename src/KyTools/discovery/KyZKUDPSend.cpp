/*
 * Sends queued payloads to a multicast group from one local address and reports each accepted
 * datagram that arrives there. run() opens the socket and then stays in serve(), which alternates
 * between emptying the queue and polling. Other threads reach the loop only through the queue
 * under the mutex, the atomics and the eventfd that interrupts the poll.
 */
#include "discovery/KyZKUDPSend.h"

#include <QDebug>
#include <arpa/inet.h>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

KyZKUDPSend::KyZKUDPSend(const QString &localIp, const QString &groupIp, int port, QObject *parent)
    : QThread(parent), m_localIp(localIp), m_groupIp(groupIp), m_port(port)
{
    // Non-blocking, so neither wake() nor the read in serve() can stall. If creation fails the
    // descriptor is -1, and the loop notices new work when its 500 ms poll ends.
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

KyZKUDPSend::~KyZKUDPSend()
{
    if (m_running.exchange(false))
        wake();
    // The worker uses the members of this object, so it must have ended before they are destroyed.
    wait();
    // wait() synchronises inside Qt, out of the thread sanitizer's sight; the lock run()
    // releases last makes the hand-over of the socket and queue visible.
    std::lock_guard lock(m_mutex);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void KyZKUDPSend::wake()
{
    if (m_wakeFd >= 0) {
        const quint64 one = 1;
        [[maybe_unused]] const auto n = ::write(m_wakeFd, &one, sizeof one);
    }
}

void KyZKUDPSend::enqueue(const QByteArray &payload)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.size() >= MaxQueued)
            return;
        m_queue.append(payload);
    }
    // Called after the lock is released, so the woken worker does not run straight into a mutex
    // still held here.
    wake();
}

void KyZKUDPSend::closeSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Resetting to -1 lets run() call this again after setAddrInfo() has already closed the socket
    // on an error.
    m_fd = -1;
}

int KyZKUDPSend::setAddrInfo(const QString &localIp, const QString &groupIp, int port)
{
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        qWarning() << "socket error!!!" << localIp;
        return -1;
    }
    const int on = 1;
    if (::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        qWarning() << "Setting SO_REUSEADDR error" << localIp;
        closeSocket();
        return -1;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(quint16(port));
    if (::inet_pton(AF_INET, localIp.toLatin1().constData(), &local.sin_addr) != 1
        || ::bind(m_fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        qWarning() << "bind localaddr error!!!" << localIp << port;
        closeSocket();
        return -1;
    }
    // Group datagrams leave by the interface that owns this address; otherwise the routing table
    // would pick one.
    if (::setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_IF, &local.sin_addr, sizeof local.sin_addr) != 0) {
        qWarning() << "IP_MULTICAST_IF error!!!" << localIp;
        closeSocket();
        return -1;
    }
    const unsigned char mttl = 255;
    const int ttl = 255;
    ::setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_TTL, &mttl, sizeof mttl);
    ::setsockopt(m_fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);

    m_dest = {};
    m_dest.sin_family = AF_INET;
    m_dest.sin_port = htons(quint16(port));
    ::inet_pton(AF_INET, groupIp.toLatin1().constData(), &m_dest.sin_addr);
    return 0;
}

void KyZKUDPSend::run()
{
    if (setAddrInfo(m_localIp, m_groupIp, m_port) == 0)
        serve();
    std::lock_guard lock(m_mutex);
    closeSocket();
}

void KyZKUDPSend::serve()
{
    QByteArray buffer(ReceiveBufferBytes, '\0');
    while (m_running) {
        {
            std::lock_guard lock(m_mutex);
            for (const QByteArray &payload : std::as_const(m_queue))
                ::sendto(m_fd, payload.constData(), size_t(payload.size()), 0, reinterpret_cast<sockaddr *>(&m_dest),
                    sizeof m_dest);
            m_queue.clear();
        }
        // A descriptor of -1 leaves fds[1].revents at 0, and the count passed to poll leaves that
        // entry out.
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        if (::poll(fds, m_wakeFd >= 0 ? 2 : 1, PollMs) <= 0)
            continue;
        if (fds[1].revents & POLLIN) {
            // One read sets the eventfd counter back to zero, so three wakes before it cost one
            // pass; unread, it would end each later poll at once.
            quint64 count = 0;
            [[maybe_unused]] const auto n = ::read(m_wakeFd, &count, sizeof count);
        }
        if (!(fds[0].revents & POLLIN))
            continue;
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        // MSG_TRUNC returns the datagram's real length, so an over-long one is recognised and dropped.
        const ssize_t n = ::recvfrom(
            m_fd, buffer.data(), size_t(buffer.size()), MSG_TRUNC, reinterpret_cast<sockaddr *>(&from), &fromLen);
        // With a 4096-byte buffer, a 5000-byte datagram gives n = 5000 and is dropped. At 256
        // undelivered reports the datagram has still been read, so the socket buffer keeps
        // draining.
        if (n <= 0 || n > ReceiveBufferBytes || m_undelivered >= MaxUndelivered)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        // Counted before the emit, because the receiver may call delivered() in its own thread
        // before the next statement here runs.
        ++m_undelivered;
        Q_EMIT sigDataRecv(QString::fromLatin1(text), ntohs(from.sin_port), QByteArray(buffer.constData(), int(n)));
    }
}

#include "moc_KyZKUDPSend.cpp"
