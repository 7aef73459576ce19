/*
 * Bridges the remote-classroom module (d->guiLib) and the appliance. initPageAct creates the
 * module, adds its room widget to the page stack and then wires both directions:
 * connectRemoteSignals turns the module's requests into calls on the core and the controller, and
 * connectRemoteState reports page, volume, live and record changes back to it. The two directions
 * share d->roomInfo, kept from the join result for later lives and recordings, and the pair
 * d->roomVideoArea and d->roomPageShown, which decides when the player is told where the room's
 * video goes. The director settings depend on the page from which the room was entered.
 */
#include "shell/KyMainWidget.h"

#include "KyGuiLib.h"
#include "KyLiveRemoteEntry.h"
#include "KyLogMask.h"
#include "KyPageLive.h"
#include "KyPageVK.h"
#include "KyPlayer.h"
#include "controls/KyPageBase.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "shell/KyAIChartWidget.h"
#include "shell/KyMainWidgetPrivate.h"

#include <QApplication>
#include <QStackedWidget>
#include <QtDebug>

using namespace KyCoreIPCDef;

namespace {

// The module's states of a recording, and the duration it is given, for an appliance report.
std::pair<int, qlonglong> moduleRecordState(RecordState state, qlonglong now, qlonglong startTime, qlonglong duration)
{
    // While a recording runs, the time passed is the current stretch plus what was recorded before
    // it: now 1000, startTime 940 and duration 30 give 60 + 30 = 90 seconds. A paused or stopped
    // recording has no running stretch, so the stored duration is passed on as it is.
    switch (state) {
    case KyCoreIPCDef::Record_Start:
        // The clamp keeps the start report from being negative when startTime lies ahead of the
        // appliance's clock.
        return {1, qMax<qlonglong>(0, now - startTime + duration)};
    case KyCoreIPCDef::Record_Pause:
        return {2, duration};
    case KyCoreIPCDef::Record_Unpause:
        return {3, now - startTime + duration};
    case KyCoreIPCDef::Record_WillStop:
        return {5, 0};
    case KyCoreIPCDef::Record_Stop:
        return {4, duration};
    }
    // A state outside the cases above is reported as a start with no time passed.
    return {1, 0};
}

int muxSource()
{
    // Takes entry 0 of the Mix_1 layout, and falls back to Src_None when that layout has no such
    // entry.
    return int(KyCoreIPC::instance()->layoutChannels().value(Mix_1).value(0, Src_None));
}

} // namespace

bool KyMainWidget::platformServer(const QString &apiHost, QString *host, int *port)
{
    const QStringList parts = apiHost.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() == 2) {
        *host = apiHost;
        *port = apiHost.startsWith(QLatin1String("https")) ? 443 : 80;
        return true;
    }
    if (parts.size() == 3) {
        *host = apiHost;
        host->remove(QLatin1Char(':') + parts.last());
        *port = parts.last().toInt();
        return true;
    }
    // The outputs are left untouched here, so a caller has to test the result before it uses them.
    return false;
}

void KyMainWidget::initPageAct()
{
    // The module exists only for the first call protocol, the state before any appliance answered.
    if (KyCoreIPC::instance()->currentAcProtocol() != 0)
        return;
    // Past this point the module exists; on the early return d->guiLib stays null, which is what
    // the guards in the sync methods test for.
    KyController *controller = KyController::instance();
    d->guiLib = new KyGuiLib(this);
    d->guiLib->initRemote(controller->mainWidget());
    // The overlay is looked up by object name among the stack's children, so it has to be in the
    // stack under this name before this call.
    d->guiLib->setASRWidget(d->stack->findChild<KyAIChartWidget *>(QStringLiteral("remoteAIOverlay")));
    if (QWidget *room = d->guiLib->getMainVideoWidget())
        d->pages.insert(Page_Remote, d->stack->addWidget(room));
    // Both methods read d->guiLib and connect to it, so they have to follow its creation.
    connectRemoteSignals();
    connectRemoteState();
    qDebug() << "KyMainWidget::initPageAct"
             << "page RemoteGui done.";
}

void KyMainWidget::connectRemoteEntry(KyLiveRemoteEntry *entry)
{
    // The module must have been created by initPageAct before an entry is connected, because lib
    // is used here as sender and receiver.
    KyGuiLib *lib = d->guiLib;
    QWidget *host = KyController::instance()->mainWidget();
    connect(entry, &KyLiveRemoteEntry::listClicked, lib,
        [lib, host](QWidget *button) { lib->remoteTeachingList(button, host); });
    connect(entry, &KyLiveRemoteEntry::createClicked, lib, [lib, host] { lib->createInteract(host); });
    // Unlike the list and the create request, which open on the main widget, the join page is a
    // widget returned by the module and shown inside the entry itself.
    connect(entry, &KyLiveRemoteEntry::joinClicked, entry, [lib, entry] { entry->showJoinPage(lib->joinInteract()); });
    connect(entry, &KyLiveRemoteEntry::enterClicked, lib,
        [lib](const QJsonObject &room) { lib->joinRemoteRoom(room.toVariantMap()); });
    // A room left or a course deleted is no longer there to enter.
    connect(lib, &KyGuiLib::leaveRemoteRoom, entry, [entry] { entry->setRoom({}); });
    connect(lib, &KyGuiLib::deleteRemoteRoomResult, entry, [entry](const QString &) { entry->setRoom({}); });
}

void KyMainWidget::connectRemoteSignals()
{
    KyGuiLib *lib = d->guiLib;
    KyController *controller = KyController::instance();
    KyCoreIPC *core = KyCoreIPC::instance();
    connect(lib, qOverload<bool, QString, QVariantMap>(&KyGuiLib::joinRemoteRoomResult), this,
        [this, lib, core, controller](bool result, const QString &err, const QVariantMap &room) {
            qDebug() << "KyGuiLib::joinRemoteRoomResult:" << result << err << KyLogMask::safe(room);
            // Kept for later: the live and record handlers below start with this object, and the
            // live takes its push address from it.
            d->roomInfo = QJsonObject::fromVariantMap(room);
            core->setLiveInfo(d->roomInfo);
            if (!result) {
                controller->showToast(err, true);
                return;
            }
            // Has to be read before changePage, since afterwards the current page is the room and
            // no longer the page it was entered from.
            lib->setRemoteType(core->curPageType() == Page_ActivityConf ? 0 : 1);
            changePage(Page_Remote, {}, true);
            // The director state is sent after the page change because syncDirectorSetting chooses
            // its values by the last page, which by then is the one the room was entered from.
            syncDirectorSource();
            syncDirectorSetting();
        });
    connect(lib, &KyGuiLib::leaveRemoteRoom, this, [this, core] {
        qDebug() << "KyGuiLib::leaveRemoteRoom:";
        // Goes back to the page the room was entered from; a last page other than
        // Page_VKActivityConf leads to Page_ActivityConf.
        changePage(core->lastPageType() == Page_VKActivityConf ? Page_VKActivityConf : Page_ActivityConf, {}, true);
    });
    connect(lib, &KyGuiLib::createRemoteRoomResult, this, [this, core](const QVariantMap &room) {
        qDebug() << "KyGuiLib::createRemoteRoomResult:" << KyLogMask::safe(room);
        const PageType current = core->curPageType();
        if (current == Page_ActivityConf || current == Page_VKActivityConf) {
            if (auto *page = qobject_cast<KyPageBase *>(this->page(current))) {
                // The reset comes first, since resetData may drop the page's data, as
                // KyStandInPage does, and would otherwise wipe the new room.
                page->resetData(true);
                page->setPageData(QJsonObject::fromVariantMap(room));
            }
        }
        // The lists are requested again whichever page is shown, so the new room can appear in
        // them.
        onUpdateList();
    });
    connect(lib, qOverload<QString, bool>(&KyGuiLib::toastTip), controller,
        [controller](const QString &text, bool error) { controller->showToast(text, error); });
    connect(lib, &KyGuiLib::directorChanged, this, [core](int autoType, int videoType) {
        qDebug() << "KyGuiLib::directorChanged:" << autoType << videoType;
        // videoType counts for type 1 alone, where the module picks the channel itself; types 2
        // and 3 leave the choice of channel to the core's mode. An unknown type falls back to
        // manual mode without switching the channel.
        switch (autoType) {
        case 1:
            core->changeChannel(videoType);
            core->setControlMode(Auto_Manual);
            break;
        case 2:
            core->setControlMode(Auto_Semi);
            break;
        case 3:
            core->setControlMode(Auto_All);
            break;
        default:
            core->setControlMode(Auto_Manual);
        }
    });
    connect(lib, &KyGuiLib::liveStateChanged, this, [this, core](const QVariantMap &data, int state) {
        qDebug() << "KyGuiLib::liveStateChanged:" << state << KyLogMask::safe(data);
        // State 1 starts and 2 stops, the same numbers that setLiveResult is given in
        // connectRemoteState; other states are ignored.
        if (state == 1)
            core->startLive(d->roomInfo, d->roomInfo.value(QStringLiteral("pushstream")).toString(), QString());
        else if (state == 2)
            core->stopLive();
    });
    connect(lib, &KyGuiLib::recordStateChanged, this, [this, core](int state) {
        qDebug() << "KyGuiLib::recordStateChanged:" << state;
        // These numbers match those of moduleRecordState: 1 start, 2 pause, 3 resume, 4 stop. Its
        // fifth, sent while a recording is about to stop, exists in the reports to the module and
        // is no request here.
        switch (state) {
        case 1:
            core->startRecord(d->roomInfo, QString());
            break;
        case 2:
            core->pauseRecord(true);
            break;
        case 3:
            core->pauseRecord(false);
            break;
        case 4:
            core->stopRecord(false);
            break;
        }
    });
    connect(lib, qOverload<QList<QWidget *>, QWidget *, bool>(&KyGuiLib::showMaskLayer), controller,
        [controller](const QList<QWidget *> &clip, QWidget *autoClose, bool transparent) {
            qDebug() << "KyGuiLib::showMaskLayer.";
            controller->showMaskLayer(clip, autoClose, transparent);
        });
    connect(lib, qOverload<bool>(&KyGuiLib::closeMaskLayer), controller, [controller](bool) {
        qDebug() << "KyGuiLib::closeMaskLayer.";
        controller->closeMaskLayer(false);
    });
    connect(lib, &KyGuiLib::asrEnableChanged, this, [core](bool enabled) {
        qDebug() << "KyGuiLib::asrEnableChanged:" << enabled;
        core->enableAI(Page_Remote, AI_Text, enabled, true);
    });
    connect(lib, &KyGuiLib::speakerVolumeChanged, this, [core](int value) {
        qDebug() << "KyGuiLib::speakerVolumeChanged:" << value;
        core->setSoundOutVolume(value);
    });
    connect(lib, &KyGuiLib::micEnableChanged, this, [core](bool enabled) {
        qDebug() << "KyGuiLib::micEnableChanged:" << enabled;
        // The module speaks of an enabled microphone and the core of a muted one, so the value is
        // inverted here and again in onRemoteParamChanged.
        core->setSoundInMute(!enabled);
    });
    connect(lib, &KyGuiLib::fullScreenChanged, this, [this](bool full, const QRect &rect) {
        // The area is stored whether or not the room is shown, and placed later when its page
        // opens. An area at 200,100 of 1600x900 becomes 100,50 of 800x450.
        qDebug() << "KyGuiLib::fullScreenChanged:" << full << rect;
        // The module's 3840x2160 coordinates brought to the 1920x1080 window.
        d->roomVideoArea = QRect(rect.x() / 2, rect.y() / 2, rect.width() / 2, rect.height() / 2);
        // Elsewhere the area would take the programme from the page shown and hide its sources.
        if (d->roomPageShown)
            placeRoomVideo();
    });
    connect(controller, &KyController::sgnlCurrentPageChanged, this, [this](PageType page) {
        d->roomPageShown = page == Page_Remote;
        // Until the module has reported an area the rectangle is a default one, which is not
        // valid, and the player is left alone.
        if (d->roomPageShown && d->roomVideoArea.isValid())
            placeRoomVideo();
    });
}

void KyMainWidget::placeRoomVideo()
{
    // The player gets a list with this one rectangle. Both callers make sure first that the room's
    // page is shown.
    SourceRect source;
    source.type = SourceType(200);
    source.rect = d->roomVideoArea;
    KyPlayer::instance()->onSourceRectChanged({source});
}

void KyMainWidget::connectRemoteState()
{
    KyGuiLib *lib = d->guiLib;
    KyController *controller = KyController::instance();
    KyCoreIPC *core = KyCoreIPC::instance();
    // The module is given 1 whatever the new type is, the same value as at the end of this method.
    connect(controller, &KyController::sgnlDeviceTypeChanged, lib, [lib](DeviceType) { lib->setDeviceType(1); });
    connect(controller, &KyController::loginStateChanged, lib, [lib](bool) { lib->changeAccout(); });
    connect(controller, &KyController::sgnlChannelNameChanged, this, &KyMainWidget::syncDirectorSource);
    connect(controller, &KyController::sgnlCurrentPageChanged, lib, [lib](PageType page) {
        if (page == Page_Remote)
            lib->changeRemoteFinish();
    });
    connect(core, &KyCoreIPC::sgnlInVolumeChanged, lib, &KyGuiLib::setMicVolume);
    connect(core, &KyCoreIPC::sgnlParamChanged, this, &KyMainWidget::onRemoteParamChanged);
    connect(controller, &KyController::sgnlLiveStateChanged, lib,
        [lib, controller](PageType page, LiveState state, qlonglong startTime) {
            // Lives of other pages are not the room's, so the module hears nothing of them.
            if (page != Page_Remote)
                return;
            // Seconds since the epoch, so startTime has to be in seconds too: a start at 1000 and
            // a clock of 1090 report 90.
            const qlonglong now = controller->currentDateTime().toSecsSinceEpoch();
            lib->setLiveResult(true,
                state == KyCoreIPCDef::Live_Start      ? 1
                    : state == KyCoreIPCDef::Live_Stop ? 2
                                                       : 1,
                int(now - startTime), {});
        });
    connect(controller, &KyController::sgnlRecordStateChanged, lib,
        [lib, controller](PageType page, RecordState state, qlonglong startTime, qlonglong duration) {
            if (page != Page_Remote)
                return;
            const auto [moduleState, passed]
                = moduleRecordState(state, controller->currentDateTime().toSecsSinceEpoch(), startTime, duration);
            lib->setRecordResult(true, moduleState, int(passed), {});
        });
    connect(controller, &KyController::sgnlChangeMqtt, lib, &KyGuiLib::changeMqtt);
    lib->setDeviceType(1);
}

void KyMainWidget::onRemoteParamChanged(PageType page, Param param)
{
    KyGuiLib *lib = d->guiLib;
    KyCoreIPC *core = KyCoreIPC::instance();
    if (core->curPageType() == Page_Remote) {
        // Directing is parameter 1; the layout (2) and the recording source (0) change it too.
        if (param == Param_RecordSource || param == Param_AutoSwitch || param == Param_Layout) {
            // A change is passed on when it belongs to the page the room was entered from; a
            // change to the other page's settings does not concern this room.
            const PageType last = core->lastPageType();
            if (last == Page_ActivityConf && page == Page_ActivityConf)
                lib->setDirectorSetting(core->getMixLayout() != 1, int(core->getAutoSwitchMode()) + 1, muxSource());
            else if (last == Page_VKActivityConf && page == Page_VKActivityConf)
                lib->setDirectorSetting(core->getVKMixLayout() != 2, 1, muxSource());
        } else if (param == Param_SoundOut) {
            // The speaker volume is reported while the room is the current page, unlike the server
            // and microphone changes below, which are passed on from any page.
            lib->setSpeakerVolume(core->soundOutVolume());
            return;
        }
    }
    if (param == Param_PublicHost) {
        const QString apiHost = qApp->property("api_host").toString();
        QString host;
        int port = 0;
        // With an address that cannot be split the module keeps the server it has.
        if (!platformServer(apiHost, &host, &port)) {
            qDebug() << "change RemoteGuiLib server error. host base:" << apiHost;
            return;
        }
        qDebug() << "change RemoteGuiLib server:" << host << ",port:" << port << ",host base:" << apiHost;
        lib->changeServer(host, port);
    }
    if (param == Param_SoundIn)
        lib->setMicEnabled(!core->soundInMute());
}

void KyMainWidget::syncDirectorSource()
{
    if (!d->guiLib)
        return;
    QVariantMap sources;
    KyController *controller = KyController::instance();
    // For device type 3 the map stays empty but is still sent, which replaces any sources the
    // module was given before. Otherwise the key is the channel's number as text, so type 4
    // becomes "4".
    if (controller->deviceType() != 3) {
        for (const auto &[type, name] : controller->channelNameList())
            sources.insert(QString::number(int(type)), name);
    }
    d->guiLib->setDirectorSource(sources);
}

void KyMainWidget::syncDirectorSetting()
{
    if (!d->guiLib)
        return;
    KyCoreIPC *core = KyCoreIPC::instance();
    // The page before the room selects the layout to compare and the mode: an activity page sends
    // its switch mode plus one, so mode 0 goes out as 1, while a VK page sends the fixed 1. After
    // any other page nothing is sent.
    switch (core->lastPageType()) {
    case Page_ActivityConf:
        d->guiLib->setDirectorSetting(core->getMixLayout() != 1, int(core->getAutoSwitchMode()) + 1, muxSource());
        break;
    case Page_VKActivityConf:
        d->guiLib->setDirectorSetting(core->getVKMixLayout() != 2, 1, muxSource());
        break;
    default:
        break;
    }
}
