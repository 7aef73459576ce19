/*
 * Keeps the stream tiles in step with the appliance. A bus connection triggers a request for the
 * stream list; the reply fills the address table and starts the tiles of the current page. A page
 * report hides the old page's tiles, shows the new ones and plays them, while rectangle reports
 * show, hide and place single tiles. The bus signals are connected from construction, but tiles
 * exist only after init(), so the handlers that touch tiles check the container first. The current
 * page becomes non-zero only after that check, so page 7 implies that the file tile exists.
 */
#include "KyPlayer.h"

#include "KyLogMask.h"
#include "KyPlayerPrivate.h"
#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyTileBand.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QStackedWidget>
#include <QUrl>

using KyRtspPlay::KyRtspPlayerWidget;
using RendererType = KyPlayerPrivate::RendererType;

namespace {
// Source type of a page rectangle → the tile placed on it.
const QList<QPair<int, RendererType>> sourceTiles = {
    {0, KyPlayerPrivate::Renderer_Ch0},
    {1, KyPlayerPrivate::Renderer_Ch1},
    {2, KyPlayerPrivate::Renderer_Ch2},
    {3, KyPlayerPrivate::Renderer_Ch3},
    {4, KyPlayerPrivate::Renderer_Ch4},
    {5, KyPlayerPrivate::Renderer_Ch5},
    {-3, KyPlayerPrivate::Renderer_File},
    {105, KyPlayerPrivate::Renderer_H323Local},
    {106, KyPlayerPrivate::Renderer_H323Bfcp},
};

// A source missing from the table falls to the programme tile: 105 gives Renderer_H323Local, 6
// gives Renderer_Mix.
RendererType tileForSource(int source)
{
    for (const auto &[s, t] : sourceTiles) {
        if (s == source)
            return t;
    }
    return KyPlayerPrivate::Renderer_Mix;
}

// PageType → player page; 0 for pages without pictures.
int playerPageFor(int type)
{
    // The result keys the page tables that fillTables() builds, so a new page type needs a case
    // here and an entry there. Type 6 has no case and gives 0.
    switch (type) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4; // the crossing is the appliance's numbering
    case 4:
        return 3;
    case 5:
        return 5;
    case 7:
        return 6;
    case 8:
        return 7;
    default:
        return 0;
    }
}

} // namespace

KyPlayer *KyPlayer::instance()
{
    static KyPlayer player;
    return &player;
}

// Sets a working sender at once, since a connection report may arrive before init() and already
// asks for the list.
KyPlayer::KyPlayer() : d(std::make_unique<KyPlayerPrivate>(this))
{
    auto *controller = KyController::instance();
    // The media server is reached through the tools application.
    d->sender = [](const QJsonObject &json) { KyController::instance()->sendMqtt(KyController::T_Tools, json); };
    connect(controller, &KyController::sgnlMqttStateChanged, this, &KyPlayer::onMqttStateChanged);
    connect(controller, &KyController::sgnlMqttDataRecv, this,
        [this](KyController::MqttTarget target, QJsonObject json) { onMqttDataRecv(int(target), json); });
    connect(
        controller, &KyController::sgnlCurrentPageChanged, this, [this](PageType page) { onPageChanged(int(page)); });
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlSourceRectChanged, this, &KyPlayer::onSourceRectChanged);
}

KyPlayer::~KyPlayer() = default;

// Builds the widgets once; a second call changes nothing. The views come before the band and the
// tiles, which take them as parents, and the tables are filled before a tile can be asked for its
// stream.
void KyPlayer::init()
{
    qInfo() << "KyPlayer::init";
    if (d->containerWidget)
        return;
    d->containerWidget = new QWidget;
    d->containerWidget->setObjectName(QStringLiteral("pContainerWidget"));
    d->containerWidget->setAttribute(Qt::WA_StyledBackground);
    d->liveView = new QWidget(d->containerWidget);
    d->fileView = new QWidget(d->containerWidget);
    d->viewStack = new QStackedWidget(d->containerWidget);
    auto *layout = new QHBoxLayout(d->containerWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->viewStack);
    d->viewStack->addWidget(d->liveView);
    d->viewStack->addWidget(d->fileView);
    d->viewStack->setCurrentWidget(d->liveView);
    d->band = new KyTileBand(d->liveView);
    d->fillTables();

    // Kind 1 is the libmpv back end. This tile sits in the live view, and its signals alone are
    // passed on, so listeners hear nothing of the live streams' positions or states.
    d->fileTile = new KyRtspPlayerWidget(1, 0, d->liveView);
    d->fileTile->hide();
    connect(d->fileTile, &KyRtspPlayerWidget::durationChanged, this, &KyPlayer::durationChanged);
    connect(d->fileTile, &KyRtspPlayerWidget::positionChanged, this, &KyPlayer::positionChanged);
    connect(d->fileTile, &KyRtspPlayerWidget::stateChanged, this, &KyPlayer::stateChanged);
    connect(d->fileTile, &KyRtspPlayerWidget::durationFileChanged, this, &KyPlayer::durationFileChanged);
    connect(d->fileTile, &KyRtspPlayerWidget::positionFileChanged, this, &KyPlayer::positionFileChanged);
    connect(d->fileTile, &KyRtspPlayerWidget::stateFileChanged, this, &KyPlayer::stateFileChanged);
}

QWidget *KyPlayer::containerWidget() const
{
    return d->containerWidget;
}

// Null before init(), because a tile needs its view as parent.
KyRtspPlayerWidget *KyPlayer::tile(int type)
{
    return d->containerWidget ? d->tile(RendererType(type)) : nullptr;
}

// An empty function is ignored, so the sender can be called without a check.
void KyPlayer::setSender(std::function<void(const QJsonObject &)> sender)
{
    if (!sender)
        return;
    d->sender = std::move(sender);
}

int KyPlayer::currentPage() const
{
    return d->currentPage;
}

// Allows the band on pages 1 to 6 and bars it on the file page and on pages without pictures: type
// 7 gives page 6 and allows it, type 8 gives page 7 and does not.
void KyPlayer::setWindowPage(int type)
{
    // The player follows the appliance's report, which comes a round trip after the window
    // changed its page; until then the band's window would lie over the new page.
    const int page = playerPageFor(type);
    if (d->band)
        d->band->setAllowed(page >= 1 && page <= 6);
}

// A tile hosted by the band has its place recorded there; for the others the widget geometry is
// the answer. A non-null tile also means that the band exists.
QRect KyPlayer::tilePlace(int type)
{
    KyRtspPlayerWidget *t = tile(type);
    if (!t)
        return {};
    return d->band->hosts(t) ? d->band->placeOf(t) : t->geometry();
}

void KyPlayer::onMqttStateChanged(bool connected)
{
    qInfo() << "KyPlayer::onMqttStateChanged" << connected;
    if (connected) {
        d->sender({{"type", "mediaserver"}, {"cmd", "get_source"}});
        return;
    }
    qInfo() << "onMqttStateChanged stop";
    // Renderer_FileMix is in no page's list, so stop() does not reach it and it is stopped
    // separately below.
    stop();
    if (d->containerWidget)
        d->stop({KyPlayerPrivate::Renderer_FileMix});
}

void KyPlayer::onMqttDataRecv(int target, QJsonObject json)
{
    if (target != KyController::T_Tools || json.value("type").toString() != QLatin1String("mediaserver"))
        return;
    qInfo() << "KyPlayer::onMqttDataRecv" << KyLogMask::text(json);
    if (json.value("cmd").toString() != QLatin1String("list"))
        return;
    const QString host = qApp->property("device_ip").toString();
    for (const QJsonValue &value : json.value("data").toArray()) {
        const QJsonObject entry = value.toObject();
        // Streams are stored under the numeric id of their name; unknown names are skipped. The
        // name table is filled by init(), so a list that arrives earlier stores nothing.
        const auto id = d->streamIds.constFind(entry.value("id").toString());
        if (id == d->streamIds.constEnd())
            continue;
        // The address is a port and a path on the appliance; one that would move the stream to
        // another host ("./x" makes "host./x", "@x" a user part) is refused.
        const QString address = QStringLiteral("rtsp://%1%2").arg(host, entry.value("url").toString());
        const QUrl parsed(address, QUrl::StrictMode);
        // A refused entry leaves the address stored before for that stream as it was.
        if (!parsed.isValid() || parsed.host() != host || !parsed.userInfo().isEmpty()) {
            qWarning() << "KyPlayer: stream address refused for" << *id;
            continue;
        }
        d->streamUrls.insert(*id, address);
    }
    // Starts tiles that had no address until now; a live tile already running on the same address
    // is left running.
    if (d->currentPage != 0 && d->containerWidget) {
        qInfo() << "onMqttDataRecv play";
        play();
    }
}

// Moves from the current page to the reported one. The request carries the appliance's own page
// type, not the mapped number.
void KyPlayer::onPageChanged(int type)
{
    if (!d->containerWidget)
        return;
    d->containerWidget->update();
    qInfo() << "KyPlayer::onPageChanged old:" << d->currentPage << "new:" << type;
    d->sender({{"type", "mediaserver"}, {"cmd", "change_proxy"}, {"data", QJsonObject{{"page", type}}}});
    // Uses the old page number, so it must run before currentPage changes. Page 0 has no tiles and
    // hides nothing.
    d->showPage(d->currentPage, false);
    const int page = playerPageFor(type);
    // Only shows the file tile, which starts once play() is called for it.
    if (page == 7) {
        d->currentPage = 7;
        d->showPage(7, true);
        return;
    }
    if (page == 0) {
        if (d->currentPage != 0) {
            qInfo() << "onPageChanged stop all";
            // stop() takes its tiles from currentPage, so the page is reset only afterwards.
            stop();
            d->currentPage = 0;
        }
        return;
    }
    // Set before play(), because the programme's address depends on it: going from page 1 to 4
    // switches that tile from mix_live to mix_actconf, while channel tiles with unchanged
    // addresses run on.
    d->currentPage = page;
    d->showPage(page, true);
    qInfo() << "onPageChanged play";
    play();
}

// On page 7 an empty url keeps the address the file tile already has. On other pages url is
// ignored: the live view plays the page's tiles, the file view its one programme tile.
void KyPlayer::play(QString url)
{
    if (!d->containerWidget)
        return;
    if (d->currentPage == 7) {
        if (!url.isEmpty())
            d->fileTile->setUrl(QUrl(url));
        d->fileTile->play();
        d->fileTile->show();
        return;
    }
    if (d->showsLiveView()) {
        for (RendererType type : d->currentTypes())
            d->play(type);
    } else {
        d->play(KyPlayerPrivate::Renderer_FileMix);
    }
}

void KyPlayer::play()
{
    play(QString());
}

void KyPlayer::stop()
{
    qInfo() << "KyPlayer::stop";
    if (!d->containerWidget)
        return;
    d->stop(d->currentTypes());
    d->containerWidget->update();
}

// Stops before forgetting the addresses; live tiles then cannot start until another list arrives.
void KyPlayer::clear()
{
    qInfo() << "KyPlayer::clear";
    stop();
    d->streamUrls.clear();
}

// Only stored here; the programme tile takes it over at its next KyPlayerPrivate::play, even when
// its stream simply goes on.
void KyPlayer::setPlayMainAudio(bool isPlayAudio)
{
    d->playMainAudio = isPlayAudio;
}

// Index 0 selects the live view, any other index the file view. The live view must be on top
// before play(), which picks its tiles by the visible view.
void KyPlayer::changePage(int index)
{
    if (!d->containerWidget)
        return;
    if (index == 0) {
        d->viewStack->setCurrentWidget(d->liveView);
        d->stop({KyPlayerPrivate::Renderer_FileMix});
        qInfo() << "changePage play";
        play();
        return;
    }
    qInfo() << "changePage stop";
    stop();
    d->viewStack->setCurrentWidget(d->fileView);
    d->play(KyPlayerPrivate::Renderer_FileMix);
}

// Works in two passes: the first shows or hides each tile of the source table, the second places
// them. The programme tile is not in that table, so a list without it leaves it visible.
void KyPlayer::onSourceRectChanged(QList<KyCoreIPCDef::SourceRect> list)
{
    if (!d->containerWidget)
        return;
    const QList<RendererType> current = d->currentTypes();
    for (const auto &[source, type] : sourceTiles) {
        bool found = false;
        for (const auto &rect : list)
            found = found || int(rect.type) == source;
        KyRtspPlayerWidget *t = d->tile(type);
        // A tile about to appear is started first, but only if the current page owns it and the
        // live view is on top.
        if (!t->isVisible() && found && d->showsLiveView() && current.contains(type))
            d->play(type);
        t->setVisible(found);
    }
    for (const auto &rect : list) {
        RendererType type = tileForSource(int(rect.type));
        // With the file view on top only the programme's rectangle matters, and it goes to that
        // view's own tile.
        if (!d->showsLiveView()) {
            if (type != KyPlayerPrivate::Renderer_Mix)
                continue;
            type = KyPlayerPrivate::Renderer_FileMix;
        }
        // When several entries map to one tile, the last rectangle stands.
        d->place(d->tile(type), rect.rect);
    }
}

// Acts on the file page alone; live tiles ignore it. Resuming goes through the tile's play(),
// which continues a run that has not ended.
void KyPlayer::pause(bool pause)
{
    if (d->currentPage != 7)
        return;
    if (pause)
        d->fileTile->pause();
    else
        d->fileTile->play();
}

void KyPlayer::pause()
{
    pause(true);
}

void KyPlayer::seek(qlonglong pos)
{
    if (d->currentPage == 7)
        d->fileTile->seek(pos);
}

void KyPlayer::setVolume(int volume)
{
    if (d->currentPage == 7)
        d->fileTile->setVolume(volume);
}

// -100 means that the file page is not current.
int KyPlayer::state()
{
    return d->currentPage == 7 ? d->fileTile->state() : -100;
}
