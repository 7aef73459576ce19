/*
 * Declares mostly pure virtual controls, so that a caller can drive a back end or a whole stream
 * tile through the same pointer type; the few members with a body are optional for an implementer.
 */
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The playback interface shared by the back ends and the stream tile. States: 0 stopped,
// 1 playing, 2 paused.
class Player
{
public:
    virtual ~Player() = default;

    virtual void play(const QString &url) = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(qlonglong position) = 0;
    virtual int state() = 0;
    virtual void setVolume(int volume) = 0;
    virtual int volume() = 0;
    // Without an override the request is dropped and isMute() keeps answering true.
    virtual void setMute(bool mute) { }
    virtual bool isMute() { return true; }
    virtual qlonglong duration() = 0;
    virtual qlonglong position() = 0;
    virtual bool isPlaying() = 0;
    virtual QImage currentImage() = 0;
    virtual QByteArray frameData() { return {}; }
    virtual QSize videoSize() { return {}; }
    virtual void setVideoSize(int width, int height) = 0;
};
