#pragma once

#include "KyRtspPlay/KyBackendPlayer.h"

class RtspPlayer;

// Back end of the FFmpeg tiles: one reader thread; sound goes into the process-wide mixer.
class KyFFmpegPlayer : public KyRtspPlay::KyPlayer
{
    Q_OBJECT
public:
    explicit KyFFmpegPlayer(QObject *parent = nullptr);
    ~KyFFmpegPlayer() override;

    void play(const QString &url) override;
    void stop() override;
    void pause() override;
    void resume() override;
    void seek(qlonglong position) override;
    int state() override;
    void setVolume(int volume) override;
    int volume() override;
    void setMute(bool mute) override;
    qlonglong duration() override;
    qlonglong position() override;
    bool isPlaying() override;

    void stopAsync() override;
    void setVideoCallback(KyRtspPlay::VideoFunction function) override;
    void setAudioCallback(KyRtspPlay::AudioFunction function) override;

    // The address the running reader plays (empty when stopped).
    QString currentUrl() const;
    QString pendingAddress() const { return pendingUrl; }

private:
    void onReaderStopped();
    // Plays the address that waited for the reader's last run to end.
    void startPending();
    void pushToMixer(
        const QByteArray &pcm, int channels, int samples, int bytesPerSample, int sampleRate, int sampleFormat);

    RtspPlayer *reader = nullptr;
    QString pendingUrl;
};
