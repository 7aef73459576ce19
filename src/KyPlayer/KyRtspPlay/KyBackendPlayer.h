/*
 * Declares the interface through which a tile drives a decoder without knowing which library is
 * behind it. The optional parts have defaults that do nothing, so a back end overrides just what
 * it supports. A tile installs its frame function once, then calls play and stop and listens to
 * the signals.
 */
#pragma once

#include "KyRtspPlay/Player.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>

namespace KyRtspPlay {

class KyPlayerPrivate;

using VideoFunction = std::function<void(const QByteArray &frame, int width, int height)>;
using AudioFunction = std::function<void(
    const QByteArray &pcm, int channels, int samples, int bytesPerSample, int sampleRate, int sampleFormat)>;

// Base of the decoding back ends. Per-frame data leaves through installed functions on the
// producing thread; states and results leave as signals.
class KyPlayer : public QObject, public Player
{
    Q_OBJECT
public:
    explicit KyPlayer(QObject *parent = nullptr);
    ~KyPlayer() override;

    void setMute(bool mute) override;
    bool isMute() override;
    QImage currentImage() override { return {}; }
    QSize videoSize() override;
    void setVideoSize(int width, int height) override;

    virtual void setDisplayType(int type);
    // Asks for an end without waiting; as the default does nothing, stop() must still follow.
    virtual void stopAsync() { }
    // Null unless the back end brings its own widget to put into the tile.
    virtual QWidget *videoWidget() { return nullptr; }
    // With 3 the tile never paints currentImage() itself.
    virtual int renderKind() { return 3; }
    virtual void setVideoCallback(VideoFunction function) { }
    virtual void setAudioCallback(AudioFunction function) { }

    // A handle of 0 means that no window was given.
    void setWindowHandle(WId handle);
    WId windowHandle() const;
    int instanceId() const;
    int displayType() const;

signals:
    void frameSize(int width, int height);
    // The tile receives this queued, so its repaint request runs in the tile's own thread.
    void frameChanged();
    void captureFrame(QString file, QString frame, QSize size, qlonglong interval);
    void stateChanged(int state);
    void stateFileChanged(int state, QString fileName);
    void positionChanged(qlonglong pos);
    void positionFileChanged(qlonglong pos, QString fileName);
    void timeChanged(int time);
    void lengthChanged(qlonglong len);
    void durationChanged(qlonglong duration);
    void durationFileChanged(qlonglong duration, QString fileName);
    void started();
    void paused();
    void resumed();
    void stoped();
    void ended();
    void error(QString err);
    void stopfinished();
    void audioDataChanged(QByteArray data, int channels, int nb_samples, int data_size, int sample_rate);
    void yuvDataChanged(QByteArray data, int width, int height);
    // False can make the tile schedule another attempt; true ends its retries.
    void playResult(bool result);

private:
    // The private class is incomplete here, so the destructor has to be defined where its full
    // type is known.
    std::unique_ptr<KyPlayerPrivate> d;
};

// Back-end kinds: 1 libmpv, 3 FFmpeg; 0 and 2 have none; any other number is FFmpeg.
KyPlayer *createPlayer(int kind, QWidget *parent);

} // namespace KyRtspPlay
