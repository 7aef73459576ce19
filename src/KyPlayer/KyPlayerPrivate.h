#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QStackedWidget;
class QWidget;
class KyPlayer;
class KyTileBand;
namespace KyRtspPlay {
class KyRtspPlayerWidget;
}

class KyPlayerPrivate
{
public:
    enum RendererType {
        Renderer_Mix = 0,
        Renderer_Ch0,
        Renderer_Ch1,
        Renderer_Ch2,
        Renderer_Ch3,
        Renderer_Ch4,
        Renderer_Ch5,
        Renderer_File,
        Renderer_FileMix,
        Renderer_H323Bfcp,
        Renderer_H323Local,
    };

    explicit KyPlayerPrivate(KyPlayer *owner) : q(owner) { }

    void fillTables();
    KyRtspPlay::KyRtspPlayerWidget *tile(RendererType type);
    QString addressFor(RendererType type) const;
    void play(RendererType type);
    // Asks every tile first and then waits for each, so that the waits overlap.
    void stop(const QList<RendererType> &types);
    void showPage(int page, bool visible);
    // A tile goes to its rectangle of the live or file view.
    void place(KyRtspPlay::KyRtspPlayerWidget *tile, const QRect &inView);
    bool showsLiveView() const;
    QList<RendererType> currentTypes() const { return pageRenderers.value(currentPage); }

    KyPlayer *q;
    QHash<RendererType, KyRtspPlay::KyRtspPlayerWidget *> tiles;
    QHash<QString, int> streamIds;
    QHash<int, QString> streamUrls;
    QHash<RendererType, int> mainStream;
    QHash<RendererType, int> lowStream;
    QHash<int, QList<RendererType>> pageRenderers;
    // The stream of the programme tile on each player page.
    QHash<int, QString> pageMixStream;
    QWidget *containerWidget = nullptr;
    QWidget *liveView = nullptr;
    QWidget *fileView = nullptr;
    // The native window of the live view's FFmpeg tiles.
    KyTileBand *band = nullptr;
    QStackedWidget *viewStack = nullptr;
    int currentPage = 0;
    bool playMainAudio = false;
    KyRtspPlay::KyRtspPlayerWidget *fileTile = nullptr;
    std::function<void(const QJsonObject &)> sender;
};
