/*
 * Runs VLC as a child process that serves a file over RTSP, and uses ffmpeg to make such a file.
 * start() ends a server that is still running, launches a new one and polls the port until it
 * accepts a connection. stop() ends the process and keeps what it printed, so the text is still
 * there after the process object is gone. The programs are looked up on the PATH.
 */
#include "KyVlcServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>
#include <unistd.h>

KyVlcServer::KyVlcServer(int port) : port(port) { }

KyVlcServer::~KyVlcServer()
{
    stop();
}

bool KyVlcServer::makeMedia(const QString &path, Media media, int keyInterval)
{
    QStringList arguments{"-loglevel", "error", "-y"};
    // With sound, the tone becomes input 0 and the picture input 1, which the -map options further
    // down rely on.
    if (media == Media::H264Aac)
        arguments += {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000"};
    // Both sources are endless; -t follows the inputs and so limits the output. A keyInterval of
    // 30 gives one key picture a second.
    arguments += {"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30", "-t", "10", "-c:v", "libx264", "-profile:v",
        "baseline", "-pix_fmt", "yuv420p", "-g", QString::number(keyInterval)};
    if (media == Media::H264Aac)
        arguments += {"-map", "1:v", "-map", "0:a", "-c:a", "aac", "-ac", "2", "-shortest"};
    if (media == Media::Slices)
        arguments += {"-x264-params", "slices=4"};
    arguments.append(path);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    // The wait also fails when ffmpeg could not be started or takes longer than a minute.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        qWarning() << "ffmpeg:" << ffmpeg.readAll();
        return false;
    }
    return true;
}

bool KyVlcServer::start(const QString &file)
{
    stop();
    process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    // VLC keeps its settings under HOME; beside the file, not in the user's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QFileInfo(file).absolutePath());
    process->setProcessEnvironment(env);
    const QStringList vlc{"cvlc", "-q", "--loop", file, "--sout",
        QStringLiteral("#rtp{sdp=rtsp://127.0.0.1:%1/lesson}").arg(port), "--sout-keep"};
    // VLC refuses to run as root, and the private network maps its user to root; a user
    // namespace of its own makes it nobody, in the same network.
    if (::geteuid() == 0)
        process->start(QStringLiteral("unshare"), QStringList{"--user", "--"} + vlc);
    else
        process->start(vlc.first(), vlc.mid(1));
    if (!process->waitForStarted(10000))
        return false;
    // A started process does not listen yet, so the port is tried until it answers, VLC exits or
    // 20 seconds have passed.
    QDeadlineTimer deadline(20000);
    while (process->state() == QProcess::Running && !deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
        if (probe.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    // Reading empties the process's buffer, so stop() later adds only what came after this and
    // nothing appears twice.
    printed += QString::fromLocal8Bit(process->readAll());
    return false;
}

void KyVlcServer::stop()
{
    if (!process)
        return;
    process->terminate();
    // VLC gets five seconds to end by itself before it is killed. The output is read before
    // reset(), which destroys the process object with its buffer.
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
    printed += QString::fromLocal8Bit(process->readAll());
    process.reset();
}

QString KyVlcServer::url() const
{
    return QStringLiteral("rtsp://127.0.0.1:%1/lesson").arg(port);
}
