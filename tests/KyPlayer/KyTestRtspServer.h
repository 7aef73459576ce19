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

    QString url(const QString &name) const;
    int clientCount() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
