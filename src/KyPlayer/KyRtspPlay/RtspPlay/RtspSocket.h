#pragma once

#include <QByteArray>
#include <atomic>

// A TCP connection for the own RTSP client. Every wait is bounded by a timeout and cut
// short within a few milliseconds once the owner's running flag drops, so a silent or
// stalled server never holds the worker thread.
class RtspSocket
{
public:
    explicit RtspSocket(const std::atomic<bool> &running);
    ~RtspSocket();
    RtspSocket(const RtspSocket &) = delete;
    RtspSocket &operator=(const RtspSocket &) = delete;

    bool connectTo(const QByteArray &host, quint16 port, int timeoutMs);
    bool send(const QByteArray &data, int timeoutMs);
    // Waits until at least `count` bytes are buffered; false on timeout, close, error or stop.
    bool fill(int count, int timeoutMs);
    int available() const { return buffer.size() - readOffset; }
    const char *data() const { return buffer.constData() + readOffset; }
    void consume(int count);

private:
    // Polls in short slices so that the running flag is seen; false on timeout or stop.
    bool waitFor(short events, int timeoutMs);

    const std::atomic<bool> &running;
    int fd = -1;
    QByteArray buffer;
    int readOffset = 0;
};
