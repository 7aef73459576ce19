#pragma once

#include "KyRtspPlay/KyBackendPlayer.h"
#include "KyRtspPlay/Player.h"

#include <QUrl>
#include <QWidget>

class QTimer;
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
    // On: a stream whose opening fails is opened again, first after 0.5 s and then ever later
    // up to 5 s, until it opens, the tile is stopped or it is given an address again. A
    // loaded appliance can answer a first request too late, and the tile would stay black.
    void setOpenRetry(bool retry);
    bool retryPending() const;
    static constexpr int firstRetryMs = 500;
    static constexpr int lastRetryMs = 5000;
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
    void onPlayResult(bool opened);
    void retryOpen();
    void cancelRetry();

    KyPlayer *backend = nullptr;
    VideoDisplay *display = nullptr;
    QString url;
    QTimer *retryTimer = nullptr;
    int retryDelayMs = firstRetryMs;
    bool openRetry = false;
};

} // namespace KyRtspPlay
