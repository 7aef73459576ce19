#pragma once

#include "core/KyCoreIPCDef.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>

class QWidget;
class KyPlayerPrivate;
namespace KyRtspPlay {
class KyRtspPlayerWidget;
}

// The playback service: one container under the pages with a stream tile per kind of
// picture. It asks the appliance's media server for the stream addresses, follows the page
// that the appliance reports and places each tile on the rectangle its page publishes.
class KyPlayer : public QObject
{
    Q_OBJECT
public:
    static KyPlayer *instance();
    ~KyPlayer() override;

    void init();
    QWidget *containerWidget() const;
    // The tile of a renderer type, made on first use.
    KyRtspPlay::KyRtspPlayerWidget *tile(int type);
    int currentPage() const;
    // The page type that the window shows now, which may run ahead of the appliance's report.
    void setWindowPage(int type);
    // Where a tile lies in its view.
    QRect tilePlace(int type);
    // Where the media-server requests go; the controller's bus unless replaced.
    void setSender(std::function<void(const QJsonObject &)> sender);

public Q_SLOTS:
    void play(QString url);
    void play();
    void pause(bool pause);
    void pause();
    void seek(qlonglong pos);
    void stop();
    void clear();
    void setPlayMainAudio(bool isPlayAudio);
    int state();
    void setVolume(int volume);
    void changePage(int index);
    void onSourceRectChanged(QList<KyCoreIPCDef::SourceRect> list);

private Q_SLOTS:
    void onMqttStateChanged(bool connected);
    void onMqttDataRecv(int target, QJsonObject json);
    void onPageChanged(int type);

signals:
    void stateChanged(int newState);
    void durationChanged(qlonglong duration);
    void positionChanged(qlonglong position);
    void stateFileChanged(int newState, QString fileName);
    void durationFileChanged(qlonglong duration, QString fileName);
    void positionFileChanged(qlonglong position, QString fileName);

private:
    KyPlayer();
    std::unique_ptr<KyPlayerPrivate> d;
};
