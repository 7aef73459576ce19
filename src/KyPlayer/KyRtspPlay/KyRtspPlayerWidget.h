#pragma once

#include "KyRtspPlay/KyBackendPlayer.h"
#include "KyRtspPlay/Player.h"

#include <QUrl>
#include <QWidget>

class VideoDisplay;

namespace KyRtspPlay {

// One stream on the screen: a back end, and either a renderer (FFmpeg) or the back end's
// own widget (libmpv). Nearly every operation is forwarded to the back end.
class KyRtspPlayerWidget : public QWidget, public Player
{
    Q_OBJECT
public:
    KyRtspPlayerWidget(int kind, int displayType, QWidget *parent = nullptr);

    void play(const QString &url) override;
    void play();
    void stop() override;
    // Asks the back end to stop without waiting; stop() then waits.
    void stopAsync();
    void pause() override { backend->pause(); }
    void resume() override { backend->resume(); }
    void seek(qlonglong position) override { backend->seek(position); }
    int state() override { return backend->state(); }
    void setVolume(int volume) override { backend->setVolume(volume); }
    int volume() override { return backend->volume(); }
    void setMute(bool mute) override { backend->setMute(mute); }
    bool isMute() override { return backend->isMute(); }
    qlonglong duration() override { return backend->duration(); }
    qlonglong position() override { return backend->position(); }
    bool isPlaying() override { return backend->isPlaying(); }
    QImage currentImage() override { return backend->currentImage(); }
    void setVideoSize(int width, int height) override { backend->setVideoSize(width, height); }

    void setUrl(const QUrl &address);
    QString currentUrl() const { return url; }
    KyPlayer *player() const { return backend; }
    VideoDisplay *renderer() const { return display; }

signals:
    void frameSize(int width, int height);
    void frameChanged();
    void captureFrame(QString file, QString frame, QSize size, qlonglong interval);
    void stateChanged(int state);
    void positionChanged(qlonglong pos);
    void timeChanged(int time);
    void lengthChanged(qlonglong len);
    void durationChanged(qlonglong duration);
    void stateFileChanged(int state, QString fileName);
    void positionFileChanged(qlonglong pos, QString fileName);
    void durationFileChanged(qlonglong duration, QString fileName);
    void started();
    void paused();
    void resumed();
    void stoped();
    void ended();
    void error(QString err);
    void stopfinished();
    void playResult(bool result);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KyPlayer *backend = nullptr;
    VideoDisplay *display = nullptr;
    QString url;
};

} // namespace KyRtspPlay
