/*
 * Creates the tiles on first use, picks the address each one plays and starts, stops, shows and
 * places them. The address depends on the current page for the programme tile and on fixed tables
 * for the others. The tiles hash holds the live tiles and the file view's programme tile, but not
 * the file tile, which therefore needs its own handling.
 */
#include "KyLogMask.h"
#include "KyPlayer.h"
#include "KyPlayerPrivate.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/videodisplay/KyRepaintPacer.h"
#include "KyRtspPlay/videodisplay/VideoDisplay.h"
#include "KyTileBand.h"

#include <QDebug>
#include <QStackedWidget>

using KyRtspPlay::KyRtspPlayerWidget;

KyRtspPlayerWidget *KyPlayerPrivate::tile(RendererType type)
{
    if (type == Renderer_File)
        return fileTile;
    if (auto *existing = tiles.value(type))
        return existing;
    auto *created = new KyRtspPlayerWidget(3, 0, type == Renderer_FileMix ? fileView : liveView);
    created->hide();
    // While its page shows it, a tile whose stream did not open tries again by itself.
    created->setOpenRetry(true);
    // The band belongs to the live view, so the tile in the file view stays out of it.
    if (type != Renderer_FileMix)
        band->addTile(created);
    tiles.insert(type, created);
    // The programme paces the repaints of all tiles.
    if (type == Renderer_Mix && created->renderer())
        KyRepaintPacer::instance()->setLead(created->renderer()->displayWidget());
    return created;
}

QString KyPlayerPrivate::addressFor(RendererType type) const
{
    if (type == Renderer_Mix) {
        const QString name = pageMixStream.value(currentPage);
        // An unknown name would look up as id 0, which is mix_live; the check keeps pages without
        // a programme from playing it.
        return name.isEmpty() ? QString() : streamUrls.value(streamIds.value(name));
    }
    // Prefers the low stream and falls back to the main one when no address is known: channel 0
    // tries 11, then 5. Without contains() a missing entry would read as stream 0.
    if (lowStream.contains(type) && !streamUrls.value(lowStream.value(type)).isEmpty())
        return streamUrls.value(lowStream.value(type));
    if (!mainStream.contains(type))
        return {};
    return streamUrls.value(mainStream.value(type));
}

void KyPlayerPrivate::play(RendererType type)
{
    // The file tile has no stream of its own: it waits for play(url).
    if (type == Renderer_File)
        return;
    const QString address = addressFor(type);
    if (address.isEmpty())
        return;
    KyRtspPlayerWidget *t = tile(type);
    qInfo() << "KyPlayerPrivate::play" << int(type) << KyLogMask::url(address);
    // Only the programme may sound, and only when main audio is on, so tiles never mix their
    // audio.
    t->setMute(type != Renderer_Mix || !playMainAudio);
    if (t->state() != 0) {
        // The same stream goes on; another one replaces it, which the back end would
        // otherwise only remember.
        if (t->currentUrl() == address) {
            t->show();
            return;
        }
        t->stopAsync();
    }
    t->play(address);
    t->show();
}

// Goes through tile(), so a listed tile that does not exist yet is created, hidden and idle.
void KyPlayerPrivate::stop(const QList<RendererType> &types)
{
    for (RendererType type : types) {
        if (KyRtspPlayerWidget *t = tile(type))
            t->stopAsync();
    }
    for (RendererType type : types) {
        qInfo() << "KyPlayerPrivate::stop" << int(type);
        if (KyRtspPlayerWidget *t = tile(type))
            t->stop();
    }
}

// Showing a page also hides and stops every tile outside it; hiding a page leaves its streams
// running, so tiles shared with the next page need no restart.
void KyPlayerPrivate::showPage(int page, bool visible)
{
    const QList<RendererType> types = pageRenderers.value(page);
    for (RendererType type : types) {
        if (KyRtspPlayerWidget *t = tile(type))
            t->setVisible(visible);
    }
    if (!visible)
        return;
    QList<RendererType> others;
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it) {
        if (!types.contains(it.key()))
            others.append(it.key());
    }
    // The file tile is not in the hash and has to be added by hand.
    if (!types.contains(Renderer_File))
        others.append(Renderer_File);
    for (RendererType type : others) {
        if (KyRtspPlayerWidget *t = tile(type))
            t->hide();
    }
    stop(others);
}

void KyPlayerPrivate::place(KyRtspPlayerWidget *tile, const QRect &inView)
{
    if (band->hosts(tile))
        band->place(tile, inView);
    else
        tile->setGeometry(inView);
}

// False before init(), when there is no view stack.
bool KyPlayerPrivate::showsLiveView() const
{
    return viewStack && viewStack->currentWidget() == liveView;
}
