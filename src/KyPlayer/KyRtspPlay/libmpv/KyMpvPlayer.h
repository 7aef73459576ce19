/*
 * Declares the player back end that passes its calls to one MpvWidget. The constructor makes the
 * widget and the destructor deletes it, so a pointer from videoWidget or mpvView must not be used
 * once the player is gone.
 */
#pragma once

#include "KyRtspPlay/KyBackendPlayer.h"

class MpvWidget;

// Back end of the file-preview tile: libmpv decodes, plays and draws by itself.
class KyMpvPlayer : public KyRtspPlay::KyPlayer
{
    Q_OBJECT
public:
    explicit KyMpvPlayer(QObject *parent = nullptr);
    ~KyMpvPlayer() override;

    void play(const QString &url) override;
    void stop() override;
    void pause() override;
    void resume() override;
    void seek(qlonglong position) override;
    int state() override;
    void setVolume(int volume) override;
    int volume() override;
    void setMute(bool mute) override;
    bool isMute() override;
    qlonglong duration() override;
    qlonglong position() override;
    bool isPlaying() override;
    QWidget *videoWidget() override;

    MpvWidget *mpvView() const { return view; }

private:
    MpvWidget *view = nullptr;
};
