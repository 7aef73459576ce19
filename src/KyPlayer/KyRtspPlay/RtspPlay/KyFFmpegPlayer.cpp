/*
 * Drives one RtspPlayer and routes its events and sound. Most controls go straight to the reader,
 * while PCM and volume go to the shared mixer under this player's instanceId(). A play() during a
 * run does not end that run: it only stores the address, and once the reader reports stoped(),
 * onReaderStopped() removes the mixer input and startPending() polls until the thread has finished
 * before playing it.
 */
#include "KyRtspPlay/RtspPlay/KyFFmpegPlayer.h"

#include "KyRtspPlay/RtspPlay/KyAudioOutput.h"
#include "KyRtspPlay/RtspPlay/RtspPlayer.h"

#include <QTimer>

KyFFmpegPlayer::KyFFmpegPlayer(QObject *parent) : KyPlayer(parent), reader(new RtspPlayer(this))
{
    connect(reader, &RtspPlayer::stoped, this, &KyFFmpegPlayer::stopfinished);
    // Queued, so the cleanup and the next start run from this object's event loop and not inside
    // the reader's signal.
    connect(reader, &RtspPlayer::stoped, this, &KyFFmpegPlayer::onReaderStopped, Qt::QueuedConnection);
    // Direct, so pictures are relayed on the emitting thread and do not pile up in this object's
    // event queue.
    connect(reader, &RtspPlayer::yuvDataChanged, this, &KyFFmpegPlayer::yuvDataChanged, Qt::DirectConnection);
    connect(reader, &RtspPlayer::durationChanged, this, &KyFFmpegPlayer::durationChanged);
    connect(reader, &RtspPlayer::positionChanged, this, &KyFFmpegPlayer::positionChanged);
    connect(reader, &RtspPlayer::playResult, this, &KyFFmpegPlayer::playResult);
    reader->setAudioCallback([this](const QByteArray &pcm, int channels, int samples, int bytes, int rate, int format) {
        pushToMixer(pcm, channels, samples, bytes, rate, format);
    });
    connect(
        reader, &RtspPlayer::audioDataChanged, this,
        [this](QByteArray data, int channels, int samples, int bytes, int rate, int format) {
            pushToMixer(data, channels, samples, bytes, rate, format);
        },
        Qt::DirectConnection);
    KyAudioOutput::setUp();
}

KyFFmpegPlayer::~KyFFmpegPlayer()
{
    // The reader goes first because its callbacks capture this and push into the mixer; a late
    // block could otherwise follow the removal of the input. Leaving it to the QObject parent
    // would delete it only after this class's members are gone.
    delete reader;
    reader = nullptr;
    if (auto *mixer = KyAudioOutput::mixer())
        mixer->removeInput(instanceId());
}

void KyFFmpegPlayer::pushToMixer(const QByteArray &pcm, int channels, int samples, int bytes, int rate, int format)
{
    if (auto *mixer = KyAudioOutput::mixer())
        mixer->pushAudio(instanceId(), pcm.constData(), int(pcm.size()), rate, channels, samples, format);
}

void KyFFmpegPlayer::onReaderStopped()
{
    if (auto *mixer = KyAudioOutput::mixer())
        mixer->removeInput(instanceId());
    startPending();
}

void KyFFmpegPlayer::startPending()
{
    if (pendingUrl.isEmpty())
        return;
    // stoped() is the run's last act, so the thread is about to finish; the GUI thread does
    // not wait for it, it looks again shortly.
    if (reader->isRunning()) {
        // Bound to this object, so a pending shot is dropped when the player is destroyed. A
        // stop() in the meantime empties pendingUrl, which ends the polling.
        QTimer::singleShot(10, this, &KyFFmpegPlayer::startPending);
        return;
    }
    // A copy is needed: play() takes a reference and clears pendingUrl before it uses the address.
    const QString next = pendingUrl;
    pendingUrl.clear();
    play(next);
}

void KyFFmpegPlayer::play(const QString &url)
{
    if (reader->isRunning()) {
        // Only the newest address is kept: B given after A during the same run replaces A.
        pendingUrl = url;
        return;
    }
    // This address replaces one still waiting for the last run to end.
    pendingUrl.clear();
    reader->play(url, 0);
}

void KyFFmpegPlayer::stop()
{
    // Cleared before the reader stops, or the queued onReaderStopped() would start the waiting
    // address after all.
    pendingUrl.clear();
    reader->stopAndWait();
}

void KyFFmpegPlayer::stopAsync()
{
    pendingUrl.clear();
    reader->stopAsync();
}

void KyFFmpegPlayer::pause()
{
    reader->setPlaying(false);
}

void KyFFmpegPlayer::resume()
{
    reader->setPlaying(true);
}

void KyFFmpegPlayer::seek(qlonglong position)
{
    reader->seek(position);
}

int KyFFmpegPlayer::state()
{
    if (!reader->isRunning())
        return 0;
    // A running reader that is not playing counts as paused.
    return reader->isPlaying() ? 1 : 2;
}

void KyFFmpegPlayer::setVolume(int volume)
{
    if (auto *mixer = KyAudioOutput::mixer())
        mixer->setVolume(instanceId(), volume);
}

int KyFFmpegPlayer::volume()
{
    auto *mixer = KyAudioOutput::mixer();
    // With no usable output device there is no mixer, and 100 is reported whatever was set.
    return mixer ? mixer->volume(instanceId()) : 100;
}

void KyFFmpegPlayer::setMute(bool mute)
{
    KyPlayer::setMute(mute);
    reader->setAudioEnabled(!mute);
}

qlonglong KyFFmpegPlayer::duration()
{
    return reader->duration();
}

qlonglong KyFFmpegPlayer::position()
{
    return reader->position();
}

bool KyFFmpegPlayer::isPlaying()
{
    return reader->isPlaying();
}

void KyFFmpegPlayer::setVideoCallback(KyRtspPlay::VideoFunction function)
{
    reader->setVideoCallback(std::move(function));
}

void KyFFmpegPlayer::setAudioCallback(KyRtspPlay::AudioFunction function)
{
    reader->setAudioCallback(std::move(function));
}

QString KyFFmpegPlayer::currentUrl() const
{
    return reader->isRunning() ? reader->address() : QString();
}
