/*
 * Keeps the settings shared by the decoding back ends and creates a back end by kind number. The
 * setters only store values and start nothing. This KyPlayer lives in the KyRtspPlay namespace and
 * is a different class from the global playback service.
 */
#include "KyRtspPlay/KyBackendPlayer.h"

#include "KyRtspPlay/KyBackendPlayerPrivate.h"
#include "KyRtspPlay/RtspPlay/KyFFmpegPlayer.h"
#include "KyRtspPlay/libmpv/KyMpvPlayer.h"

#include <atomic>

namespace KyRtspPlay {

namespace {
// Also the back end's input id in the audio mixer, so it counts from 1 over both kinds.
std::atomic<int> instanceCounter{0};
} // namespace

KyPlayer::KyPlayer(QObject *parent) : QObject(parent), d(std::make_unique<KyPlayerPrivate>())
{
    // The atomic increment gives each player a distinct id, even when several are built at once.
    d->instanceId = ++instanceCounter;
}

KyPlayer::~KyPlayer() = default;

void KyPlayer::setMute(bool mute)
{
    d->muted = mute;
}

bool KyPlayer::isMute()
{
    return d->muted;
}

QSize KyPlayer::videoSize()
{
    return {d->videoWidth, d->videoHeight};
}

void KyPlayer::setVideoSize(int width, int height)
{
    d->videoWidth = width;
    d->videoHeight = height;
}

void KyPlayer::setDisplayType(int type)
{
    d->displayType = type;
}

void KyPlayer::setWindowHandle(WId handle)
{
    d->windowHandle = handle;
}

WId KyPlayer::windowHandle() const
{
    return d->windowHandle;
}

int KyPlayer::instanceId() const
{
    return d->instanceId;
}

int KyPlayer::displayType() const
{
    return d->displayType;
}

// Kinds 0 and 2 return null, so a caller must check the result or choose another kind.
KyPlayer *createPlayer(int kind, QWidget *parent)
{
    switch (kind) {
    case 0:
    case 2:
        return nullptr;
    case 1:
        return new KyMpvPlayer(parent);
    default:
        return new KyFFmpegPlayer(parent);
    }
}

} // namespace KyRtspPlay
