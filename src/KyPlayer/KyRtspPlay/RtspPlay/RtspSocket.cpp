/*
 * Moves bytes over a non-blocking TCP socket, with waitFor() as the place where connecting,
 * sending and receiving wait for readiness. Received data is appended to one buffer, and
 * readOffset marks where the unread part starts. A reader calls fill() until enough bytes are
 * there, looks at them through data() and releases them with consume(). A pointer from data() must
 * not be kept across fill(), which may move or reallocate the buffer.
 */
#include "KyRtspPlay/RtspPlay/RtspSocket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int sliceMs = 20;
constexpr int readChunk = 64 * 1024;

} // namespace

RtspSocket::RtspSocket(const std::atomic<bool> &running) : running(running)
{
    // Reserved, so that emptying the buffer keeps its memory.
    buffer.reserve(2 * readChunk);
}

RtspSocket::~RtspSocket()
{
    if (fd >= 0)
        ::close(fd);
}

// A true result can also mean an error or hang-up on the socket, which the caller learns from its
// next socket call.
bool RtspSocket::waitFor(short events, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (running) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0)
            return false;
        pollfd entry{fd, events, 0};
        // A timeout of 50 ms is polled as about 20, 20 and 10 ms, with running checked before each
        // slice.
        const int ready = ::poll(&entry, 1, int(std::min<qint64>(left.count(), sliceMs)));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
    return false;
}

bool RtspSocket::connectTo(const QByteArray &host, quint16 port, int timeoutMs)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0 || !found)
        return false;
    bool connected = false;
    // Tries the resolved addresses in order until one connects, giving each the full timeout. A
    // failed attempt closes its socket and sets fd back to -1.
    for (addrinfo *a = found; a && !connected && running; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        int result = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (result < 0 && errno == EINPROGRESS && waitFor(POLLOUT, timeoutMs)) {
            int error = 0;
            socklen_t length = sizeof error;
            // Writability only says that the connection attempt has ended; SO_ERROR tells whether
            // it succeeded.
            result = (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) ? 0 : -1;
        }
        if (result == 0) {
            connected = true;
        } else {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (connected) {
        // Small requests go out at once.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return connected;
}

bool RtspSocket::send(const QByteArray &data, int timeoutMs)
{
    int sent = 0;
    while (sent < data.size()) {
        // The kernel may take only part of the data, so the loop goes on from sent. MSG_NOSIGNAL
        // makes a closed connection an error result instead of a SIGPIPE that ends the process.
        const ssize_t n = ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(POLLOUT, timeoutMs))
            continue;
        return false;
    }
    return true;
}

void RtspSocket::consume(int count)
{
    // Consuming more than is available just empties the buffer.
    readOffset = std::min(readOffset + count, buffer.size());
    if (readOffset == buffer.size()) {
        buffer.truncate(0);
        readOffset = 0;
    }
}

bool RtspSocket::fill(int count, int timeoutMs)
{
    if (fd < 0)
        return false;
    while (available() < count) {
        // Move the unread rest to the front before the buffer grows.
        if (readOffset > 0 && buffer.capacity() - buffer.size() < readChunk) {
            // With a capacity of 131072, 70000 bytes stored and 60000 of them read, only 61072 are
            // free, less than a chunk. The 10000 unread bytes then move to the front.
            buffer.remove(0, readOffset);
            readOffset = 0;
        }
        const int oldSize = buffer.size();
        buffer.resize(oldSize + readChunk);
        const ssize_t n = ::recv(fd, buffer.data() + oldSize, size_t(readChunk), 0);
        // Cuts the buffer back to what really arrived, also after an error, so available() never
        // counts unfilled bytes.
        buffer.resize(oldSize + int(std::max<ssize_t>(n, 0)));
        if (n > 0)
            continue;
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        // The timeout starts again at each wait, so it limits silence on the line, not the whole
        // call. Bytes received before a failure stay buffered.
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(POLLIN, timeoutMs))
            return false;
    }
    return true;
}
