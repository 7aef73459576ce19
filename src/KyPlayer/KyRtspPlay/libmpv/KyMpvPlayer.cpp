/*
 * Carries out the player interface by passing calls to an MpvWidget and sending the widget's
 * signals on as its own. Commands and property writes may wait inside the widget until libmpv is
 * ready. Volume, mute, duration and position are read directly, so until then they come back as 0
 * or false. Times are milliseconds on this side and seconds in libmpv.
 */
#include "KyRtspPlay/libmpv/KyMpvPlayer.h"

#include "KyRtspPlay/libmpv/MpvWidget.h"

KyMpvPlayer::KyMpvPlayer(QObject *parent) : KyPlayer(parent), view(new MpvWidget)
{
    connect(view, &MpvWidget::positionChanged, this, &KyMpvPlayer::positionChanged);
    connect(view, &MpvWidget::durationChanged, this, &KyMpvPlayer::durationChanged);
    connect(view, &MpvWidget::stateChanged, this, &KyMpvPlayer::stateChanged);
    connect(view, &MpvWidget::positionFileChanged, this, &KyMpvPlayer::positionFileChanged);
    connect(view, &MpvWidget::durationFileChanged, this, &KyMpvPlayer::durationFileChanged);
    connect(view, &MpvWidget::stateFileChanged, this, &KyMpvPlayer::stateFileChanged);
}

KyMpvPlayer::~KyMpvPlayer()
{
    delete view;
}

void KyMpvPlayer::play(const QString &url)
{
    if (url.contains(QLatin1String("rtsp://")) || url.contains(QLatin1String("rtmp://"))) {
        view->setMpvProperty(QStringLiteral("profile"), QStringLiteral("low-latency"));
        view->setMpvProperty(QStringLiteral("no-cache"), QStringLiteral("1"));
        view->setMpvProperty(QStringLiteral("untimed"), QStringLiteral("1"));
        view->setMpvProperty(QStringLiteral("rtsp-transport"), QStringLiteral("tcp"));
    }
    // A pause left from the previous file would hold the new one still while the state
    // already says playing.
    view->setMpvProperty(QStringLiteral("pause"), QStringLiteral("no"));
    // Set before the load, because the widget takes the name from here when libmpv reports the
    // start of the file.
    view->setPlayFile(url);
    view->command(QVariantList{QStringLiteral("loadfile"), url});
}

void KyMpvPlayer::stop()
{
    view->command(QVariantList{QStringLiteral("stop")});
    // Does not wait for libmpv's end-of-file event, which reaches the widget later through the
    // event queue.
    view->setState(0);
}

void KyMpvPlayer::pause()
{
    view->setPause(true);
}

void KyMpvPlayer::resume()
{
    view->setPause(false);
}

void KyMpvPlayer::seek(qlonglong position)
{
    // A position of 90500 ms becomes 90.5 s, counted from the start of the file because of
    // "absolute".
    view->command(QVariantList{QStringLiteral("seek"), double(position) / 1000.0, QStringLiteral("absolute")});
}

int KyMpvPlayer::state()
{
    return view->state();
}

void KyMpvPlayer::setVolume(int volume)
{
    view->setMpvProperty(QStringLiteral("volume"), volume);
}

int KyMpvPlayer::volume()
{
    return view->getMpvProperty(QStringLiteral("volume")).toInt();
}

void KyMpvPlayer::setMute(bool mute)
{
    view->setMpvProperty(QStringLiteral("mute"), mute ? QStringLiteral("yes") : QStringLiteral("no"));
}

bool KyMpvPlayer::isMute()
{
    // libmpv answers with a flag, not the text it was given.
    const QVariant mute = view->getMpvProperty(QStringLiteral("mute"));
    return mute.userType() == QMetaType::Bool ? mute.toBool() : mute.toString() == QLatin1String("yes");
}

qlonglong KyMpvPlayer::duration()
{
    // With no file open the property cannot be read, and the invalid QVariant turns into 0. A
    // length of 12.5 s gives 12500.
    return qlonglong(view->getMpvProperty(QStringLiteral("duration")).toDouble() * 1000);
}

qlonglong KyMpvPlayer::position()
{
    return qlonglong(view->getMpvProperty(QStringLiteral("time-pos")).toDouble() * 1000);
}

bool KyMpvPlayer::isPlaying()
{
    // MpvWidget uses 0 for stopped, 1 for playing and 2 for paused, so a paused file does not
    // count as playing.
    return state() == 1;
}

QWidget *KyMpvPlayer::videoWidget()
{
    return view;
}
