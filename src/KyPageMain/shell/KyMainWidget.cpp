/*
 * Builds the window that keeps the classroom's pages in one QStackedWidget above the player's
 * video container, and switches between them. The map d->pages ties a PageType to a stack index,
 * and two types may share an index. Buttons and page signals enter changePage with sync true,
 * which also informs the controller; changes announced by the controller enter with sync false and
 * are only carried out here. A change leaves the old page, switches the stack, updates the player
 * and the AI overlays, then gives the new page its data. The home page has to be added first,
 * because index 0 is the fallback for unregistered types.
 */
#include "shell/KyMainWidget.h"
#include "theme/KyTheme.h"

#include "KyGuiLib.h"
#include "KyPlayer.h"

#include "KyLogMask.h"
#include "KyNetworkCheck.h"
#include "KyPageFile.h"
#include "KyPageLive.h"
#include "KyPageVK.h"
#include "KySipH323CallWidget.h"
#include "KySipH323VideoWidget.h"
#include "controls/KyPageBase.h"
#include "core/KyCoreIPC.h"
#include "dialogs/KyScreenLockLayer.h"
#include "home/KyPageMain.h"
#include "link/KyController.h"
#include "live/KyVolumeCtrlWidget.h"
#include "overlays/KyOverlayHost.h"
#include "shell/KyAIChartWidget.h"
#include "shell/KyMainWidgetPrivate.h"
#include "shell/KyPageSetting.h"
#include "shell/KyWebBrowserPlugin.h"

#include "KyBuildSettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLibrary>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtDebug>

namespace {
// The browser plug-in the appliance's image may carry.
const char *const WebBrowserPlugin = "/userdata/qt/kynvr/libKyWebBrowser.so";
} // namespace

// The order matters: the stack comes first, then the controller's connections, then the pages, and
// last the parts placed on d->home. Moving a step up can make it use a pointer in d that has not
// been set yet.
KyMainWidget::KyMainWidget(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    setObjectName(QStringLiteral("KyMainWidget"));
    setFixedSize(1920, 1080);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the inner stack is switched by changePage. The outer one gets a single page here, whose
    // layout stretches the inner stack over the whole window.
    d->outer = new QStackedWidget(this);
    d->outer->setObjectName(QStringLiteral("stackedWidget_2"));
    layout->addWidget(d->outer);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *inner = new QHBoxLayout(page);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    d->stack = new QStackedWidget(page);
    d->stack->setObjectName(QStringLiteral("stackedWidget"));
    inner->addWidget(d->stack);
    d->outer->addWidget(page);

    KyController *controller = KyController::instance();
    controller->setMainWidget(d->stack);
    if (KyOverlayHost::instance())
        KyOverlayHost::instance()->setMainWidget(d->stack);
    setWindowIcon(QIcon(QStringLiteral(":/KyPageMain/images/zizovedur_logo.svg")));
    setWindowTitle(tr("Classroom Control"));
    d->outer->setCurrentIndex(0);

    // The video lies under the whole window; pages leave holes over their video areas. The
    // player lies below the theme, so its host gives it the panel colour around the tiles.
    if (QWidget *video = KyPlayer::instance()->containerWidget()) {
        video->setStyleSheet(Theme::sheet(u"#pContainerWidget{background:@Panel;}"));
        // QWidget::setParent hides the widget and moves it to the parent's origin, so the
        // geometry, the lowering and show() must follow it.
        video->setParent(this);
        video->setGeometry(rect());
        video->lower();
        video->show();
    }

    connect(controller, &KyController::sgnlPlayerFullscreen, this, &KyMainWidget::showPlayerFullscreen);
    // The controller already knows about this change, so sync is false; true would send the page
    // back to it through KyController::changePage.
    connect(controller, &KyController::sgnlPageChanged, this, [this](PageType page) { changePage(page, {}, false); });
    // Connected before the first page is added, so the stack's move from index -1 to 0 for the
    // home page refreshes the date and time too.
    connect(d->stack, &QStackedWidget::currentChanged, controller, &KyController::updateDateTime);

    // The overlays are children of the stack but are not added with addWidget. They take no index,
    // and the home page below still becomes index 0.
    buildAIOverlays();

    d->home = new KyPageMain(d->stack);
    // This is the first addWidget, so the home page gets index 0. The lookups written as
    // d->pages.value(type, 0) rely on that.
    d->pages.insert(Page_Home, d->stack->addWidget(d->home));
    d->stack->setCurrentWidget(d->home);
    KyPlayer::instance()->setWindowPage(int(Page_Home));
    // The plug-in file is looked for once, at start-up. Without it the browser entry is never
    // enabled from here; a file that appears later is noticed only by a new window.
    const bool web = QFileInfo::exists(QLatin1String(WebBrowserPlugin));
    qDebug() << "web exists:" << web;
    if (web)
        d->home->enableWebBrowserMenu();
    connect(d->home, &KyPageMain::sgnlChangePage, this,
        [this](PageType page, const QJsonObject &json) { changePage(page, json, true); });
    connect(d->home, &KyPageMain::sgnlWifiClicked, this, &KyMainWidget::onWifiClicked);
    connect(d->home, &KyPageMain::sgnlEthClicked, this, &KyMainWidget::onEthClicked);
    connect(d->home, &KyPageMain::sgnlSimClicked, this, &KyMainWidget::onSimClicked);
    connect(d->home, &KyPageMain::sgnlUDiskClicked, this, &KyMainWidget::onUDiskClicked);
    connect(d->home, &KyPageMain::sgnlUpdatelist, this, &KyMainWidget::onUpdateList);
    connect(d->home, &KyPageMain::sgnlShowWebBrowser, this, &KyMainWidget::showWebBroswer);
    connect(d->home, &KyPageMain::sgnlLoginClicked, this, &KyMainWidget::onLoginClicked);
    // The first argument asks the user before anything is sent, the second carries the action out
    // after a yes.
    connect(d->home, &KyPageMain::sgnlReboot, this, [this] { showRebootDialog(true, true); });
    connect(d->home, &KyPageMain::sgnlShutdown, this, [this] { showShutdownDialog(true, true); });

    // attachRemote looks at d->guiLib while the live and keying pages are being built, so the
    // module has to be set before initPageLive and initPageVK run, or those pages go without it.
    initPageAct();
    initPageLive();
    initPageVK();
    initPageFile();
    initPageSetting();
    buildCallPages();
    initNetworkCheck();
    connectScreenLock();
    connectDevice();

    // Source -1 stands for the composite picture, 0 to 5 for the single sources. The two tables
    // use the same keys and differ only in the wording for source 0.
    controller->setTrSourceNames({{KyCoreIPCDef::SourceType(-1), tr("Composite frames")},
        {KyCoreIPCDef::SourceType(0), tr("Teacher close-up")}, {KyCoreIPCDef::SourceType(1), tr("Teacher Panorama")},
        {KyCoreIPCDef::SourceType(2), tr("Student close-up")}, {KyCoreIPCDef::SourceType(3), tr("Student Panorama")},
        {KyCoreIPCDef::SourceType(4), tr("PC frames")}, {KyCoreIPCDef::SourceType(5), tr("Writing frames")}});
    controller->setTrSourceNamesAlt({{KyCoreIPCDef::SourceType(-1), tr("Composite frames")},
        {KyCoreIPCDef::SourceType(0), tr("Teach close-up")}, {KyCoreIPCDef::SourceType(1), tr("Teacher Panorama")},
        {KyCoreIPCDef::SourceType(2), tr("Student close-up")}, {KyCoreIPCDef::SourceType(3), tr("Student Panorama")},
        {KyCoreIPCDef::SourceType(4), tr("PC frames")}, {KyCoreIPCDef::SourceType(5), tr("Writing frames")}});

    d->stopMusic = new QPushButton(tr("Stop playing"), d->home);
    d->stopMusic->setObjectName(QStringLiteral("stopMusicBtn"));
    d->stopMusic->setFocusPolicy(Qt::NoFocus);
    d->stopMusic->setFixedSize(200, 60);
    d->stopMusic->setStyleSheet(Theme::sheet(
        QStringLiteral("border:none;border-radius:4px;color:@Text;font-size:20px;background:@Panel;padding:0px;")));
    // QRect counts its right edge as left + width - 1, so a top right of (1520, 90) with a width
    // of 200 puts the button's left edge at 1321.
    QRect music(0, 0, 200, 60);
    music.moveTopRight(QPoint(1520, 90));
    d->stopMusic->move(music.topLeft());
    d->stopMusic->hide();
    // The button is visible in state 1 alone; any other state hides it. It is also the context
    // object, so the connection ends with it.
    connect(KyCoreIPC::instance(), &KyCoreIPC::sgnlMusicPlayStateChanged, d->stopMusic,
        [this](int state) { d->stopMusic->setVisible(state == 1); });
    connect(d->stopMusic, &QPushButton::clicked, KyCoreIPC::instance(), &KyCoreIPC::stopMusic);

    // The pages' microphone widgets show the appliance's input level and mute, whoever set them.
    KyCoreIPC *core = KyCoreIPC::instance();
    connect(core, &KyCoreIPC::sgnlInVolumeChanged, this, [](int level) { KyVolumeCtrlWidget::setVolumeLevel(level); });
    // The signal reports which parameter changed, not its value, so the mute is read back from the
    // core. Other parameters are ignored.
    connect(core, &KyCoreIPC::sgnlParamChanged, this, [core](PageType, KyCoreIPCDef::Param param) {
        if (param == KyCoreIPCDef::Param_SoundIn)
            KyVolumeCtrlWidget::setMute(core->soundInMute());
    });
}

// Defined here because unique_ptr needs the complete Private to delete it, and the header only
// declares that struct.
KyMainWidget::~KyMainWidget() = default;

// Creates the two AI overlays and routes the core's and the controller's AI signals to them.
// Enable flags, behaviour data and visibility go to the live overlay alone, while audio data is
// split by page. Both start hidden and float above the pages, so they have to be raised again
// after a page switch, which brings the new page to the front.
void KyMainWidget::buildAIOverlays()
{
    KyCoreIPC *core = KyCoreIPC::instance();
    KyController *controller = KyController::instance();
    auto *live = new KyAIChartWidget(d->stack);
    live->setObjectName(QStringLiteral("liveAIOverlay"));
    live->setFixedSize(1113, 627);
    live->move(23, 92);
    live->hide();
    connect(core, &KyCoreIPC::sgnlAIEnableChanged, live,
        [live](KyCoreIPCDef::AIType type, bool enable) { live->setAIVisible(int(type), enable); });
    connect(core, &KyCoreIPC::sgnlBehaviorUpdate, live, &KyAIChartWidget::onBehaviorData);
    connect(core, &KyCoreIPC::sgnlAIVisible, live, [live](bool drop, bool changeAsrState) {
        if (!drop) {
            live->slotAIVisible(false, changeAsrState);
            return;
        }
        // Showing depends on the page, but the move and the raise below run for any request with
        // drop set. Hiding has already returned above.
        if (KyCoreIPC::instance()->curPageType() == Page_Live)
            live->slotAIVisible(true, changeAsrState);
        // The offsets are given for scale 1 and cut to whole pixels: a scale of 1.5 turns (23, 92)
        // into (34, 138).
        const double s = qApp->property("appScale").toDouble();
        live->move(int(23 * s), int(92 * s));
        live->raise();
    });
    auto *remote = new KyAIChartWidget(d->stack);
    remote->setObjectName(QStringLiteral("remoteAIOverlay"));
    remote->setAIVisible(1, true);
    remote->hide();
    // Results for any page other than these two are dropped.
    connect(controller, &KyController::sigAiAudioData, this, [live, remote](PageType page, const QJsonObject &data) {
        if (page == Page_Live)
            live->onAiAudioData(data);
        else if (page == Page_Remote)
            remote->onAiAudioData(data);
    });
    connect(controller, &KyController::sgnlLiveStateChanged, this,
        [live, remote](PageType, KyCoreIPCDef::LiveState state, qlonglong) {
            // State 0 clears both overlays whichever page reported it, so results of a finished
            // session do not show up in the next one.
            if (int(state) == 0) {
                live->clear();
                remote->clear();
            }
        });
}

// The live and keying pages take the remote-classroom module when it was created, and their
// studio pages lead into it.
void KyMainWidget::attachRemote(QWidget *page)
{
    // The module is optional. Without it the pages stay as they were built and get no remote
    // entry.
    if (!d->guiLib)
        return;
    if (auto *live = qobject_cast<KyPageLive *>(page))
        live->setGuiLib(d->guiLib);
    else if (auto *vk = qobject_cast<KyPageVK *>(page))
        vk->setGuiLib(d->guiLib);
    // This is a separate test and not a further else, since a page can be a KyPageLive or KyPageVK
    // and a KyLiveStudioPage at once.
    if (auto *studio = qobject_cast<KyLiveStudioPage *>(page))
        connectRemoteEntry(studio->remoteEntry());
}

// One KyPageLive object is registered under both Page_Live and Page_ActivityConf. changePage
// recognises the shared index and re-enters the page when only the type changes.
void KyMainWidget::initPageLive()
{
    auto *live = new KyPageLive;
    attachRemote(live);
    const int liveIndex = d->stack->addWidget(live);
    d->pages.insert(Page_Live, liveIndex);
    d->pages.insert(Page_ActivityConf, liveIndex);
    connect(live, &KyPageBase::backHome, this, &KyMainWidget::onBackHome);
    connect(live, &KyPageLive::sigSwitchToVirtualVK, this,
        [this](const QJsonObject &info) { changePage(Page_VKActivityConf, info, true); });
    connect(live, &KyPageLive::sigShowRemoteCallUi, this,
        [this](KyCoreIPCDef::AutoType type, KyCoreIPCDef::MixLayout layout) {
            // The two enums travel as plain integers, because changePage passes page data on as
            // JSON.
            changePage(Page_Call, {{"autoType", int(type)}, {"layout", int(layout)}}, true);
        });
    qDebug() << "KyMainWidget::initPageLive"
             << "page live done.";
}

// Page_VK and Page_VKActivityConf share one object in the same way as the live pair. The keying
// page hands its data to Page_ActivityConf, and the live page hands its own to
// Page_VKActivityConf, so the two lead into each other.
void KyMainWidget::initPageVK()
{
    auto *vk = new KyPageVK;
    attachRemote(vk);
    const int vkIndex = d->stack->addWidget(vk);
    d->pages.insert(Page_VK, vkIndex);
    d->pages.insert(Page_VKActivityConf, vkIndex);
    connect(vk, &KyPageBase::backHome, this, &KyMainWidget::onBackHome);
    connect(vk, &KyPageVK::sigSwitchToRemote, this,
        [this](const QJsonObject &data) { changePage(Page_ActivityConf, data, true); });
    qDebug() << "KyMainWidget::initPageVK"
             << "page vk done.";
}

void KyMainWidget::initPageFile()
{
    auto *file = new KyPageFile;
    d->pages.insert(Page_File, d->stack->addWidget(file));
    connect(file, &KyPageBase::backHome, this, &KyMainWidget::onBackHome);
    qDebug() << "KyMainWidget::initPageFile"
             << "page file done.";
}

void KyMainWidget::initPageSetting()
{
    auto *setting = new KyPageSetting;
    d->pages.insert(Page_Setting, d->stack->addWidget(setting));
    connect(setting, &KyPageBase::backHome, this, &KyMainWidget::onBackHome);
    qDebug() << "KyMainWidget::initPageSetting"
             << "page setting done.";
}

// Back steps lead one level up each time: from the call video to the dial page, from there to
// Page_ActivityConf. A call that ends also returns to the dial page, so another number can be
// tried.
void KyMainWidget::buildCallPages()
{
    auto *dial = new KySipH323CallWidget(this);
    d->pages.insert(Page_Call, d->stack->addWidget(dial));
    auto *video = new KySipH323VideoWidget(this);
    d->pages.insert(Page_CallVideo, d->stack->addWidget(video));
    connect(dial, &KyPageBase::backHome, this, [this] { changePage(Page_ActivityConf, {}, true); });
    // The settings arrive by value, so adding the dialled address under "num" changes only this
    // copy before it becomes the video page's data.
    connect(dial, &KySipH323CallWidget::sigCallSuccess, this, [this](const QString &address, QJsonObject set) {
        set.insert(QStringLiteral("num"), address);
        changePage(Page_CallVideo, set, true);
    });
    connect(video, &KyPageBase::backHome, this, [this] { changePage(Page_Call, {}, true); });
    connect(video, &KySipH323VideoWidget::sigCallOver, this, [this] { changePage(Page_Call, {}, true); });
}

// The page declares its own backHome, beside the base's; that is the one it emits.
void KyMainWidget::initNetworkCheck()
{
    auto *networkCheck = new KyNetworkCheck;
    d->pages.insert(Page_NetworkCheck, d->stack->addWidget(networkCheck));
    connect(networkCheck, &KyNetworkCheck::backHome, this, &KyMainWidget::onBackHome);
    qDebug() << "KyMainWidget::initNetworkCheck"
             << "page NetworkCheck done.";
}

QStackedWidget *KyMainWidget::pageStack() const
{
    return d->stack;
}

// A type that was never registered gives the widget at index 0, the home page, and not null.
QWidget *KyMainWidget::page(PageType type) const
{
    return d->stack->widget(d->pages.value(type, 0));
}

KyPageMain *KyMainWidget::homePage() const
{
    return d->home;
}

KyGuiLib *KyMainWidget::guiLib() const
{
    return d->guiLib;
}

// The single way from page to page. With sync true the live info is replaced and the controller is
// told; with false both are left alone. A refused or unneeded change returns before the old page
// hears aboutToHide, so the current page keeps running undisturbed.
void KyMainWidget::changePage(const PageType &page, const QJsonObject &data, bool sync)
{
    KyCoreIPC *core = KyCoreIPC::instance();
    KyController *controller = KyController::instance();
    // Read before anything below can alter it: it identifies the page to leave and decides whether
    // this is a change of mode.
    const PageType last = core->lastPageType();
    // Class objects carry course passwords: the line is kept, with those values masked.
    qDebug().noquote() << "KyMainWidget::changePage last:" << int(last) << "to:" << int(page)
                       << "data:" << KyLogMask::text(data) << "sync:" << sync;
    // Bit 0 of the service flags blocks the two remote types: a value of 3 refuses them, a value
    // of 2 lets them through. The test applies to the controller's changes as well.
    if ((controller->thirdService() & 1) && (page == Page_ActivityConf || page == Page_Remote)) {
        controller->showToast(tr("This feature is currently not available"), true);
        return;
    }
    const int index = d->pages.value(page, 0);
    if (index == d->stack->currentIndex()) {
        // One page object serves two page types (1 and 3, 2 and 4): a change of type re-enters
        // it in the other mode.
        if (page != last && d->pages.value(last, -1) == index) {
            if (page == Page_Live && last == Page_ActivityConf)
                qDebug() << "ActivityConf to Live change.";
            else
                qDebug() << "page mode change:" << int(last) << "to" << int(page);
        } else {
            qDebug() << "no change.";
            return;
        }
    }
    // On a mode change this is the same object that is entered below, so it gets aboutToHide first
    // and resetData afterwards.
    if (auto *left = qobject_cast<KyPageBase *>(d->stack->widget(d->pages.value(last, 0))))
        left->aboutToHide();
    // The live info is emptied before the switch and filled only after the page has taken its
    // data, so nothing that runs in between reads the previous class's info.
    if (sync) {
        core->setLiveInfo({});
        d->stack->setCurrentIndex(index);
        controller->changePage(page);
        if (page == Page_VK || page == Page_VKActivityConf)
            core->updateMattingType();
    } else {
        d->stack->setCurrentIndex(index);
    }
    KyPlayer::instance()->setWindowPage(int(page));
    // These signals come after the stack has switched, because the overlay raises itself in
    // response and would otherwise end up under the new page. The enable flags are sent again
    // since they are held per page.
    if (page == Page_Live || page == Page_Remote) {
        Q_EMIT core->sgnlAIVisible(true, true);
        Q_EMIT core->sgnlAIEnableChanged(KyCoreIPCDef::AI_Behavior, core->aiEnable(page, KyCoreIPCDef::AI_Behavior));
        Q_EMIT core->sgnlAIEnableChanged(KyCoreIPCDef::AI_Text, core->aiEnable(page, KyCoreIPCDef::AI_Text));
    } else {
        Q_EMIT core->sgnlAIVisible(false, true);
    }
    // resetData goes first, or it could wipe what setPageData has just put in.
    if (auto *entered = qobject_cast<KyPageBase *>(d->stack->widget(index))) {
        entered->resetData(sync);
        entered->setPageData(data);
        if (sync)
            core->setLiveInfo(data);
    } else {
        d->stack->widget(index)->raise();
    }
    if (page == Page_Remote && d->guiLib) {
        // A switch the appliance made: another surface leads, so the room's state is asked for.
        if (!sync)
            d->guiLib->syncRemoteRoom();
        // The module is given the core's current speaker volume and director state on each entry,
        // whichever side made the switch.
        d->guiLib->setSpeakerVolume(core->soundOutVolume());
        syncDirectorSource();
        syncDirectorSetting();
    }
    controller->closeMaskLayer(true);
    // The page came up over the toast on screen (a join's message as the room opens).
    if (KyOverlayHost *overlays = KyOverlayHost::instance())
        overlays->raiseOverlays();
    // Comes last, after the old page has been left and the home page is in place.
    if (page == Page_Home)
        core->exitUIToEmpty();
}

// The library object is created on first use and kept, so later calls pass the same one to the
// plug-in. As a child of the window it is deleted together with it.
void KyMainWidget::showWebBroswer()
{
    if (!d->webBrowser)
        d->webBrowser = new QLibrary(this);
    KyWebBrowserPlugin::show(
        *d->webBrowser, QLatin1String(WebBrowserPlugin), d->stack, QString::fromUtf8(KyBuild::webBrowserHome));
}

void KyMainWidget::onBackHome()
{
    changePage(Page_Home, {}, true);
}

// Hiding the page stack uncovers the video container, which lies beneath it at full window size.
// The video itself is neither moved nor resized.
void KyMainWidget::showPlayerFullscreen(bool fullscreen)
{
    d->stack->setVisible(!fullscreen);
}

// The video container is in no layout, so its geometry has to follow the window here. The player
// may have no container, as in the constructor.
void KyMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (QWidget *video = KyPlayer::instance()->containerWidget())
        video->setGeometry(rect());
}
