#pragma once

#include "KyRtspPlay/KyBackendPlayer.h"

#include <QThread>
#include <atomic>
#include <mutex>

class QTimer;
struct AVFormatContext;

// Opens one input and hands out its pictures and sound. A network stream (rtsp, rtmp,
// udp) is decoded on this thread and reconnects after read errors; rtsp goes through the
// own client where it can. A local file is read here and decoded by two decoder threads
// with pacing, seeking and pausing.
class RtspPlayer : public QThread
{
    Q_OBJECT
public:
    explicit RtspPlayer(QObject *parent = nullptr);
    ~RtspPlayer() override;

    void play(const QString &url, int mode);
    // Asks the thread to end without waiting for it.
    void stopAsync();
    // Ends the thread and waits for it; the interrupt callback cuts blocking I/O short.
    void stopAndWait();
    void seek(qint64 seconds);

    void setAudioEnabled(bool enabled) { audioEnabled = enabled; }
    // Off: rtsp goes through avformat as well (for comparing the two); read at play().
    void setOwnClientEnabled(bool enabled) { ownClientEnabled = enabled; }
    void setVideoCallback(KyRtspPlay::VideoFunction function) { videoCallback = std::move(function); }
    void setAudioCallback(KyRtspPlay::AudioFunction function) { audioCallback = std::move(function); }
    qint64 duration() const { return durationSeconds; }
    qint64 position() const { return positionMs; }
    bool isPlaying() const { return playing; }
    void setPlaying(bool value) { playing = value; }
    bool isWorking() const { return running; }
    QString address() const { return url; }

    static bool isNetworkAddress(const QString &address);

signals:
    void yuvDataChanged(QByteArray data, int width, int height);
    void audioDataChanged(
        QByteArray data, int channels, int nb_samples, int data_size, int sample_rate, int sample_fmt);
    void playResult(bool result);
    void stoped();
    void positionChanged(qlonglong pos);
    void durationChanged(qlonglong duration);

protected:
    void run() override;

private:
    enum class OwnResult { Decoded, Failed, Unsupported };
    bool attempt(bool &reconnecting);
    // Live RTSP through the own client, which hands each picture on when its last packet
    // arrives; Unsupported sends this address to avformat for the rest of the run.
    OwnResult ownAttempt(bool &reconnecting);
    void decodeVideo(struct AVCodecContext *codec, const struct AVPacket *packet, struct AVFrame *frame);
    void decodeAudio(struct AVCodecContext *codec, const struct AVPacket *packet, struct AVFrame *frame);
    void networkLoop(AVFormatContext *input, struct Decoders &decoders, bool &reconnecting);
    void fileLoop(AVFormatContext *input, struct Decoders &decoders);
    // avformat_open_input with this run's options; its result.
    int openInput(AVFormatContext **input);
    void deliverPicture(const struct AVFrame *frame);
    void sleepWhileRunning(int ms);
    void reset();
    static int interrupt(void *opaque);
    void checkOpenTime();
    void joinWorker();

    std::atomic<bool> audioEnabled{true};
    std::atomic<bool> running{false};
    std::atomic<bool> timedOut{false};
    std::atomic<qint64> openStartMs{0};
    int timeoutMs = 5000;
    QString url;
    int mode = 0;
    QTimer *watchdog = nullptr;
    KyRtspPlay::VideoFunction videoCallback;
    KyRtspPlay::AudioFunction audioCallback;
    std::atomic<qint64> durationSeconds{0};
    std::atomic<qint64> positionMs{0};
    std::atomic<qint64> seekRequest{-1};
    bool isFile = false;
    std::atomic<bool> playing{false};
    bool pixelFormatWarned = false;
    bool ownClientRefused = false;
    bool udpTransport = false;
    std::atomic<bool> ownClientEnabled{true};
    // Held by run() throughout. wait() synchronises inside Qt, out of the thread sanitizer's
    // sight; taking this after it makes the hand-over of the members visible.
    std::mutex workerLock;
};
