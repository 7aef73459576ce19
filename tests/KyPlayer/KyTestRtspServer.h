#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <memory>

// A real RTSP server for the tests: each mount serves live H.264 (a ball moving over the
// stream's own colour, four slices a picture), with AAC when asked. A mount can be stalled, resized, stopped and
// started again. Runs on a GLib loop of its own.
class KyTestRtspServer
{
public:
    explicit KyTestRtspServer(int port = 8554);
    ~KyTestRtspServer();

    void addStream(const QString &name, QColor colour, QSize size, bool audio = false);
    // Drops every buffer (the connection stays open) while stalled.
    void setStalled(const QString &name, bool stalled);
    void resize(const QString &name, QSize size);
    // Removes the mount and closes every client of the server; start() mounts it again.
    void stop(const QString &name);
    void start(const QString &name);

    // The next `count` DESCRIBE requests, of any mount, are answered "503 Service Unavailable"
    // (as a server still busy answers), or with `lateMs` given, answered that late.
    void holdDescribes(int count, int lateMs = 0);
    // DESCRIBE requests still to be held back.
    int heldDescribes() const;

    QString url(const QString &name) const;
    int clientCount() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
