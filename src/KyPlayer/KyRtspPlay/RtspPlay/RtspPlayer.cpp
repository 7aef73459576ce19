/*
 * Plays a file or a network address on a worker thread and passes pictures and sound on through
 * callbacks or signals. play() starts run(), which repeats attempt() for as long as a lost network
 * stream asks to be reconnected. attempt() tries the built-in RTSP client where it applies and
 * otherwise opens the input with FFmpeg; networkLoop() then decodes each packet on the spot, while
 * fileLoop() feeds queues of separate audio and video channels. The running flag ends all of these
 * loops and, through interrupt(), FFmpeg calls that block. Whoever stops the player has to clear
 * it before joining the worker.
 */
#include "KyRtspPlay/RtspPlay/RtspPlayer.h"

#include "KyBuildSettings.h"
#include "KyLogMask.h"
#include "KyRtspPlay/RtspPlay/FFmpegChannels.h"
#include "KyRtspPlay/RtspPlay/FFmpegHandles.h"
#include "KyRtspPlay/RtspPlay/KyFrameCopy.h"

#include <QDebug>
#include <QTimer>
#include <chrono>
#include <memory>
#include <mutex>

extern "C" {
#include <libavutil/time.h>
}

// An index of -1 means that the input has no such stream. The audio codec can be empty even with a
// valid index, when its decoder did not open.
struct Decoders
{
    int videoIndex = -1;
    int audioIndex = -1;
    KyFF::Codec video;
    KyFF::Codec audio;
};

namespace {

// A monotonic clock, so that setting the system time cannot trigger or delay the open timeout.
qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Gives an empty handle on failure. attempt() gives up without a video decoder but plays on
// silently without an audio one.
KyFF::Codec openDecoder(const AVStream *stream, bool video)
{
    const AVCodec *codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        if (video)
            qWarning() << "Codec not found.\n";
        return {};
    }
    KyFF::Codec context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0)
        return {};
    // Frame threading holds pictures back; a live tile wants each one at once.
    context->thread_count = 1;
    context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (avcodec_open2(context.get(), codec, nullptr) < 0) {
        qWarning() << "Could not open codec.\n";
        return {};
    }
    return context;
}

} // namespace

RtspPlayer::RtspPlayer(QObject *parent)
    : QThread(parent), url(QString::fromUtf8(KyBuild::cameraTestUrl)), watchdog(new QTimer(this))
{
    watchdog->setInterval(100);
    // The timer fires in the thread the player lives in, so the open time is checked even while
    // the worker is blocked inside FFmpeg.
    connect(watchdog, &QTimer::timeout, this, &RtspPlayer::checkOpenTime);
}

RtspPlayer::~RtspPlayer()
{
    watchdog->stop();
    running = false;
    joinWorker();
    reset();
    qInfo() << "RtspPlayer::~RtspPlayer";
}

bool RtspPlayer::isNetworkAddress(const QString &address)
{
    return address.contains(QLatin1String("rtsp://")) || address.contains(QLatin1String("rtmp://"))
        || address.contains(QLatin1String("udp://"));
}

void RtspPlayer::play(const QString &address, int playMode)
{
    // start() does nothing while the thread still runs, so a worker that was told to stop first
    // gets up to a second to end.
    if (isRunning() && !running)
        wait(1000);
    url = address;
    mode = playMode;
    running = true;
    playing = true;
    start(QThread::InheritPriority);
    watchdog->start();
}

// Returns without waiting. The worker notices the cleared flag by itself and emits stoped() once
// it has left its loops.
void RtspPlayer::stopAsync()
{
    watchdog->stop();
    if (running) {
        running = false;
        reset();
    }
}

void RtspPlayer::stopAndWait()
{
    watchdog->stop();
    running = false;
    // Joined before reset(), because the worker also writes the position and duration that reset()
    // clears.
    joinWorker();
    reset();
}

void RtspPlayer::joinWorker()
{
    wait();
    // run() holds this lock for its whole length, so getting it shows that its body has been left.
    std::lock_guard lock(workerLock);
}

// Only stores the wish, and a newer one replaces an older one that fileLoop() has not taken yet.
// The duration is 0 until a file is open, so anything above 0 is ignored before that.
void RtspPlayer::seek(qint64 seconds)
{
    if (seconds >= 0 && seconds <= durationSeconds)
        seekRequest = seconds;
}

void RtspPlayer::reset()
{
    timedOut = false;
    running = false;
    openStartMs = 0;
    seekRequest = -1;
    durationSeconds = 0;
    positionMs = 0;
}

void RtspPlayer::checkOpenTime()
{
    // Above 0 only while openInput() is inside avformat_open_input(), so nothing times out later
    // during playback.
    const qint64 start = openStartMs;
    if (start > 0 && steadyMs() - start >= timeoutMs)
        timedOut = true;
}

// FFmpeg polls this during blocking I/O and gives up the operation when it returns 1.
int RtspPlayer::interrupt(void *opaque)
{
    auto *self = static_cast<RtspPlayer *>(opaque);
    if (!self)
        return 0;
    return (!self->running || self->timedOut) ? 1 : 0;
}

// Sleeps in slices of 10 ms so that a stop cuts the pause short.
void RtspPlayer::sleepWhileRunning(int ms)
{
    for (int slept = 0; slept < ms && running; slept += 10)
        QThread::msleep(10);
}

void RtspPlayer::run()
{
    std::lock_guard hold(workerLock);
    qInfo() << "start rtsp play" << QThread::currentThreadId();
    isFile = !isNetworkAddress(url);
    pixelFormatWarned = false;
    // Both transport decisions are kept across reconnects but forgotten here, so the next play()
    // tries the preferred way again.
    ownClientRefused = false;
    udpTransport = false;
    bool reconnecting = false;
    for (;;) {
        const bool decoded = attempt(reconnecting);
        // attempt() both reads and changes the flag: a lost stream sets it, a successful FFmpeg
        // open clears it, a failed one leaves it alone. A first open that fails therefore ends the
        // run, while a lost stream is tried again until the player is stopped.
        if (!running || !reconnecting)
            break;
        if (!decoded)
            sleepWhileRunning(500);
    }
    emit stoped();
    qInfo() << "stop rtsp play" << QThread::currentThreadId();
}

bool RtspPlayer::attempt(bool &reconnecting)
{
    static std::once_flag networkOnce;
    std::call_once(networkOnce, [] { avformat_network_init(); });
    if (reconnecting)
        qInfo() << "start reconnect";
    if (ownClientEnabled && !isFile && !ownClientRefused
        && url.startsWith(QLatin1String("rtsp://"), Qt::CaseInsensitive)) {
        const OwnResult result = ownAttempt(reconnecting);
        if (result != OwnResult::Unsupported)
            return result == OwnResult::Decoded;
        ownClientRefused = true;
    }

    AVFormatContext *raw = nullptr;
    int opened = openInput(&raw);
    // A server that sends RTP only over UDP answers "461 Unsupported transport" to TCP; then
    // UDP, for the rest of this run. Every server that takes TCP keeps it.
    if (opened == AVERROR(EPROTONOSUPPORT) && running && !udpTransport
        && url.startsWith(QLatin1String("rtsp://"), Qt::CaseInsensitive)) {
        qInfo() << "rtsp over tcp refused, trying udp" << KyLogMask::url(url);
        udpTransport = true;
        opened = openInput(&raw);
    }
    if (opened < 0) {
        qWarning() << "can't open the file." << KyLogMask::url(url) << reconnecting;
        // Only the first open reports a failure; failed reconnects stay silent, and run() tries
        // again after half a second.
        if (!reconnecting)
            emit playResult(false);
        return false;
    }
    KyFF::Input input(raw);

    auto fail = [&](const char *text) {
        qWarning() << text;
        if (!reconnecting)
            emit playResult(false);
        return false;
    };
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        return fail("Could't find stream infomation.\n");
    // The dump names the input; a camera address may carry a password.
    const QByteArray label = KyLogMask::url(url).toUtf8();
    for (unsigned i = 0; i < input->nb_streams; ++i)
        av_dump_format(input.get(), int(i), label.constData(), 0);

    Decoders decoders;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const auto type = input->streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO)
            decoders.videoIndex = int(i);
        else if (type == AVMEDIA_TYPE_AUDIO)
            decoders.audioIndex = int(i);
    }
    if (decoders.videoIndex < 0)
        return fail("Didn't find a video stream.\n");
    if (decoders.audioIndex >= 0)
        decoders.audio = openDecoder(input->streams[decoders.audioIndex], false);
    decoders.video = openDecoder(input->streams[decoders.videoIndex], true);
    if (!decoders.video) {
        if (!reconnecting)
            emit playResult(false);
        return false;
    }

    reconnecting = false;
    emit playResult(true);
    qInfo() << "start decoder";
    if (isFile)
        fileLoop(input.get(), decoders);
    else
        networkLoop(input.get(), decoders, reconnecting);
    return true;
}

int RtspPlayer::openInput(AVFormatContext **input)
{
    AVFormatContext *raw = avformat_alloc_context();
    if (!raw)
        return AVERROR(ENOMEM);
    // The context is allocated by hand because the callback must be in place before the open
    // starts, or a blocked connect could not be interrupted.
    raw->interrupt_callback.callback = &RtspPlayer::interrupt;
    raw->interrupt_callback.opaque = this;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "stimeout", "2000000", 0);
    av_dict_set(&options, "rtsp_transport", udpTransport ? "udp" : "tcp", 0);
    if (url.contains(QLatin1String("rtsp://"))) {
        // This FFmpeg ignores "stimeout": without "timeout" a silent stream blocks for ever.
        // For rtmp the same option would mean listen, so only rtsp gets it.
        av_dict_set(&options, "timeout", "2000000", 0);
        // The SDP describes the streams; probing only delays the first picture.
        av_dict_set(&options, "probesize", "32", 0);
        av_dict_set(&options, "analyzeduration", "0", 0);
    }
    openStartMs = steadyMs();
    // On failure avformat frees the context and clears the pointer.
    const int opened = avformat_open_input(&raw, url.toUtf8().constData(), nullptr, &options);
    av_dict_free(&options);
    // Ends the timed phase. A timedOut left set would make interrupt() abort every later read of
    // this input.
    openStartMs = 0;
    timedOut = false;
    *input = raw;
    return opened;
}

void RtspPlayer::deliverPicture(const AVFrame *frame)
{
    int width = 0;
    int height = 0;
    const QByteArray block = KyFrameCopy::picture(frame, &width, &height);
    if (block.isEmpty()) {
        // Warned once per run, since every picture of such a stream would repeat it.
        if (!pixelFormatWarned)
            qWarning() << "picture dropped: pixel format" << frame->format << "is not 8-bit 4:2:0";
        pixelFormatWarned = true;
        return;
    }
    if (videoCallback)
        videoCallback(block, width, height);
    else
        emit yuvDataChanged(block, width, height);
}

void RtspPlayer::decodeVideo(AVCodecContext *codec, const AVPacket *packet, AVFrame *frame)
{
    if (avcodec_send_packet(codec, packet) < 0)
        return;
    // One packet can give no frame or several, so the decoder is drained before the next packet.
    // After a stop the frames are still taken out but no longer delivered.
    while (avcodec_receive_frame(codec, frame) == 0) {
        if (running)
            deliverPicture(frame);
        av_frame_unref(frame);
    }
}

void RtspPlayer::decodeAudio(AVCodecContext *codec, const AVPacket *packet, AVFrame *frame)
{
    if (avcodec_send_packet(codec, packet) < 0)
        return;
    while (avcodec_receive_frame(codec, frame) == 0) {
        const int channels = codec->ch_layout.nb_channels;
        const int bytes = av_get_bytes_per_sample(codec->sample_fmt);
        const QByteArray pcm = KyFrameCopy::pcm(frame, channels, codec->sample_fmt);
        // The block has to hold exactly what the numbers passed with it promise: 2 channels of
        // 1024 samples at 2 bytes make 4096. Any other size is dropped.
        if (running && pcm.size() == channels * frame->nb_samples * bytes && pcm.size() > 0) {
            if (audioCallback)
                audioCallback(pcm, channels, frame->nb_samples, bytes, frame->sample_rate, codec->sample_fmt);
            else
                emit audioDataChanged(pcm, channels, frame->nb_samples, bytes, frame->sample_rate, codec->sample_fmt);
        }
        av_frame_unref(frame);
    }
}

void RtspPlayer::networkLoop(AVFormatContext *input, Decoders &decoders, bool &reconnecting)
{
    KyFF::Packet packet(av_packet_alloc());
    KyFF::Frame frame(av_frame_alloc());
    auto read = [&] {
        const int result = av_read_frame(input, packet.get());
        if (result == AVERROR_EOF || (input->pb && avio_feof(input->pb)))
            qInfo() << "read end";
        return result;
    };
    while (running) {
        int result = read();
        // A single failed read is retried at once; only a second failure in a row gives up the
        // connection.
        if (result < 0)
            result = read();
        if (result < 0) {
            // A stop also ends up here, because interrupt() makes the read fail, but run() checks
            // the running flag first and does not reconnect.
            reconnecting = true;
            qWarning() << "read error" << result << "start reconnet";
            sleepWhileRunning(200);
            return;
        }
        if (packet->stream_index == decoders.videoIndex) {
            decodeVideo(decoders.video.get(), packet.get(), frame.get());
            av_packet_unref(packet.get());
        } else if (packet->stream_index == decoders.audioIndex && audioEnabled && decoders.audio) {
            decodeAudio(decoders.audio.get(), packet.get(), frame.get());
            av_packet_unref(packet.get());
        } else {
            av_packet_unref(packet.get());
        }
    }
}

void RtspPlayer::fileLoop(AVFormatContext *input, Decoders &decoders)
{
    std::unique_ptr<FFmpegAudioChannel> audio;
    if (decoders.audio) {
        const AVStream *stream = input->streams[decoders.audioIndex];
        audio = std::make_unique<FFmpegAudioChannel>(decoders.audioIndex, decoders.audio.get());
        audio->setTimeBase(stream->time_base.num, stream->time_base.den);
        audio->setFrameCallback(
            [this](const uint8_t *pcm, int size, int channels, int samples, int bytes, int rate, int format) {
                if (audioCallback)
                    audioCallback(
                        QByteArray(reinterpret_cast<const char *>(pcm), size), channels, samples, bytes, rate, format);
            });
        audio->start();
    }
    const AVStream *videoStream = input->streams[decoders.videoIndex];
    auto video = std::make_unique<FFmpegVideoChannel>(decoders.videoIndex, decoders.video.get());
    video->setTimeBase(videoStream->time_base.num, videoStream->time_base.den);
    const double rate = av_q2d(videoStream->avg_frame_rate);
    // An unknown rate is 0/0, which av_q2d() turns into NaN; the comparison then fails and no rate
    // is set.
    if (rate > 0)
        video->setFps(int(rate));
    video->setMaster(audio.get());
    video->setFrameCallback([this](const QByteArray &frame, int width, int height) {
        if (videoCallback)
            videoCallback(frame, width, height);
    });
    video->setPositionCallback([this](int64_t ms) {
        positionMs = ms;
        qDebug() << "video pos:" << durationSeconds << ms;
        emit positionChanged(ms);
    });
    // FFmpeg counts the duration in microseconds, so 12700000 becomes 12 seconds. An unknown
    // duration is negative and becomes 0.
    durationSeconds = input->duration > 0 ? input->duration / 1000000 : 0;
    qInfo() << "duration:" << durationSeconds;
    video->start();
    emit durationChanged(durationSeconds);

    AVPacket *packet = av_packet_alloc();
    while (running) {
        video->setDecodeEnabled(playing);
        if (audio)
            audio->setDecodeEnabled(playing);
        // Taking the request and clearing it is one step, so a seek that arrives meanwhile is kept
        // for the next turn.
        const qint64 target = seekRequest.exchange(-1);
        if (target >= 0) {
            if (av_seek_frame(input, -1, target * 1000000, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_FRAME) >= 0) {
                // The queues still hold packets from the old position. They are cleared only after
                // the seek worked, so a failed one plays on undisturbed.
                video->clear();
                if (audio)
                    audio->clear();
            }
        }
        // Keeps a file from being read into memory faster than it is played. The loop goes on
        // turning, so stop, pause and seek still take effect.
        if (video->queueSize() > 100 || (audio && audio->queueSize() > 200)) {
            QThread::msleep(10);
            continue;
        }
        const int result = av_read_frame(input, packet);
        if (result == AVERROR_EOF) {
            // The end of the file is not the end of playback: the loop waits until both queues are
            // empty, and a seek can still lead back into the file.
            if (video->queueSize() == 0 && (!audio || audio->queueSize() == 0))
                running = false;
            else
                QThread::msleep(10);
            continue;
        }
        // Any other read error leaves the loop with running still set; run() ends all the same,
        // because a file never asks to reconnect.
        if (result < 0)
            break;
        if (packet->stream_index == decoders.videoIndex) {
            video->push(packet);
            // The pushed packet now belongs to the channel, so the next read needs a new one.
            packet = av_packet_alloc();
        } else if (audio && packet->stream_index == decoders.audioIndex) {
            audio->push(packet);
            packet = av_packet_alloc();
        } else {
            av_packet_unref(packet);
        }
    }
    av_packet_free(&packet);
    // The video channel was given a plain pointer to the audio channel as its master, so it has to
    // go first.
    video.reset();
    audio.reset();
}
