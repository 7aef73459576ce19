#pragma once

#include <QString>
#include <memory>

class QProcess;

// VLC's stream output as a second RTSP server, serving a file made with FFmpeg in a loop.
// It sends RTP over UDP only, and where the file starts again it renames its tracks: a SETUP
// just then is answered "404 Not found".
class KyVlcServer
{
public:
    enum class Media { H264, H264Aac, Slices };

    explicit KyVlcServer(int port);
    ~KyVlcServer();

    // Ten seconds of a test picture (and tone) of 640x360 at 30 pictures a second, a key picture every
    // `keyInterval`; false when FFmpeg failed.
    static bool makeMedia(const QString &path, Media media, int keyInterval);
    // Serves the file at url(); true once the server listens.
    bool start(const QString &file);
    void stop();
    QString url() const;
    // What VLC printed, for a failure's message.
    QString output() const { return printed; }

private:
    int port;
    QString home;
    QString printed;
    std::unique_ptr<QProcess> process;
};
