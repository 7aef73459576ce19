// Recording and live streaming of the shared page. The buttons show what the appliance
// reports; a click only sends the request. A live takes two roads: the cloud creates the
// event ("live_add"), then the media core starts pushing to its addresses.
#include "KyLiveCloudKeys.h"
#include "KyLiveStudioPage.h"
#include "KyLiveTitleBar.h"
#include "controls/KyShownTimer.h"

#include "core/KyCoreIPC.h"
#include "dialogs/KyPageBlockDialog.h"
#include "link/KyController.h"
#include "live/KyCreateLiveDialog.h"
#include "live/KyLiveButton.h"
#include "live/KyPageLiveDurationDialog.h"
#include "live/KyPageVKListWidget.h"
#include "live/KyRecordButton.h"
#include "live/KyVolumeCtrlWidget.h"
#include "overlays/KyOverlayHost.h"
#include "scaling/KyScaling.h"

#include <QPushButton>
#include <QTimer>

namespace Core = KyCoreIPCDef;

// Starting takes two steps: the click puts the button into its start state, and the request to the
// core goes out when the button emits sigStartRecord. The name is read from the button at that
// later moment.
void KyLiveStudioPage::connectRecording()
{
    KyController *link = KyController::instance();
    connect(m_record, &KyRecordButton::sigClicked, this, &KyLiveStudioPage::onRecordClicked);
    connect(m_record, &KyRecordButton::sigStartRecord, this,
        [this] { KyCoreIPC::instance()->startRecord(m_pageInfo, m_record->recordName()); });
    connect(link, &KyController::sgnlRecordStateChanged, this, &KyLiveStudioPage::onRecordState);
    // The title bar's indicator follows the button's own clock, while the page is on screen.
    auto *clock = new QTimer(this);
    clock->setInterval(1000);
    // The same lambda serves the timer and KyShownTimer. It reads the button instead of counting,
    // so a missed tick cannot make the title bar drift.
    const auto follow = [this] {
        const RecordStatus s = m_record->recordStatus();
        m_title->setRecording(s == Record_Recording || s == Record_Paused, m_record->elapsedText());
    };
    connect(clock, &QTimer::timeout, this, follow);
    KyShownTimer::follow(clock, this, follow);
}

void KyLiveStudioPage::onRecordClicked(RecordStatus status)
{
    if (!m_record->isPlainStyle())
        return;
    KyCoreIPC *core = KyCoreIPC::instance();
    // The status names the wish, except for Record_Idle, which is the resting button being asked
    // to start: Record_Paused requests a pause and Record_Resume ends it. The pause, resume and
    // stop branches leave the button alone; it changes when onRecordState() hears the report.
    switch (status) {
    case Record_Idle:
        prepareRecording();
        m_record->setRecordStatus(Record_Start);
        break;
    case Record_Paused:
        core->pauseRecord(true);
        break;
    case Record_Resume:
        core->pauseRecord(false);
        break;
    case Record_Stop:
        core->stopRecord(false);
        break;
    default:
        break;
    }
}

void KyLiveStudioPage::onRecordState(PageType page, Core::RecordState state, qlonglong, qlonglong duration)
{
    if (!ownsPage(page))
        return;
    // Stored before the check for the current page, so a report for this object's other page is
    // kept too. resetData() applies it when that page is entered.
    m_recordReports.insert(page, {state, duration});
    if (page == m_pageType)
        applyRecordState(state, duration);
}

// Serves both fresh reports and the stored one that resetData() replays. setStartTime() is given
// the recorded duration here, not a point in time. Record_WillStop holds the button in its saving
// state until Record_Stop returns it to idle.
void KyLiveStudioPage::applyRecordState(Core::RecordState state, qlonglong duration)
{
    switch (state) {
    case Core::Record_Start:
    case Core::Record_Unpause:
        m_record->setStartTime(duration);
        m_record->setRecordStatus(Record_Recording);
        break;
    case Core::Record_Pause:
        m_record->setStartTime(duration);
        m_record->setRecordStatus(Record_Paused);
        break;
    case Core::Record_WillStop:
        m_record->setRecordStatus(Record_Saving);
        break;
    case Core::Record_Stop:
        // A countdown the user started is not undone by a report of the idle state.
        if (m_record->recordStatus() != Record_Countdown)
            m_record->setRecordStatus(Record_Idle);
        break;
    }
}

void KyLiveStudioPage::connectLive()
{
    KyController *link = KyController::instance();
    connect(m_liveButton, &KyLiveButton::sigClicked, this, &KyLiveStudioPage::onLiveClicked);
    connect(
        m_liveButton, &KyLiveButton::sigCreateLiveError, this, [this] { liveFailed(tr("Creating the live failed")); });
    connect(m_listButton, &QPushButton::clicked, this, &KyLiveStudioPage::openLiveList);
    connect(m_qrButton, &QPushButton::clicked, this, &KyLiveStudioPage::openQRCode);
    // The microphone: a tap asks the appliance; its answer sets every page's widget.
    connect(m_volume, &KyVolumeCtrlWidget::sigBtnClicked, KyCoreIPC::instance(), &KyCoreIPC::setSoundInMute);
    // A live picked from the list already exists in the cloud, so it skips the creation request
    // and goes straight to startLive().
    connect(
        m_list, &KyPageVKListWidget::sigBeginLive, this, [this](bool, const QJsonObject &live) { startLive(live); });
    connect(link, &KyController::sgnlLiveStateChanged, this, &KyLiveStudioPage::onLiveState);
    connect(link, &KyController::sgnlCloudHttpReply, this, &KyLiveStudioPage::onCloudReply);
    connect(link, &KyController::sgnlLiveDelayAsk, this, &KyLiveStudioPage::onLiveDelayAsk);
    // Course details fill the title bar just while no live is held; otherwise they would overwrite
    // the title of the live in m_live.
    connect(link, &KyController::sgnlLiveInfoChanged, this, [this](PageType page, const QJsonObject &course) {
        if (ownsPage(page) && m_live.isEmpty())
            m_title->setLiveInfo(course, true);
    });
}

void KyLiveStudioPage::onLiveClicked(LiveStatus status)
{
    switch (status) {
    case Live_Idle:
        openCreateLive();
        break;
    // The event exists but is not streaming yet, so the click starts the one in m_live again
    // without asking the cloud for another.
    case Live_Created:
        startLive(m_live);
        break;
    case Live_Living: {
        KyPageBlockDialog ask(KyController::instance()->mainWidget());
        // The button keeps its living state after a confirmed stop until onLiveState() receives
        // the report.
        if (KyMasked::confirmed(&ask))
            KyCoreIPC::instance()->stopLive();
        break;
    }
    default:
        break;
    }
}

void KyLiveStudioPage::openCreateLive()
{
    KyController *link = KyController::instance();
    QWidget *main = link->mainWidget() ? link->mainWidget() : window();
    auto *dialog = new KyCreateLiveDialog(main);
    // As a plain child widget the dialog is placed in the coordinates of its parent, which is why
    // it is centred on main->rect() below. It does not block: the result arrives through
    // sigCreateLiveFinished.
    dialog->setWindowFlags(Qt::Widget);
    dialog->setModal(false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QString user;
    QPixmap avatar;
    link->userInfo(avatar, user);
    // The suggested name is the user name, or the word for a live if there is none, followed by
    // the date and the time in 24-hour form, such as teacher_ with eight digits, an underscore and
    // four digits.
    dialog->setLiveName((user.isEmpty() ? tr("live") : user) + QLatin1Char('_')
        + link->currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmm")));
    dialog->setPosition(link->roomInfo().value(QStringLiteral("roomName")).toString());
    dialog->setPublicNetworkLive(link->publicLive());
    dialog->setGradeSubjectList(link->gradeList(), link->subjectList());
    connect(dialog, &KyCreateLiveDialog::sigCreateLiveFinished, this, [this](bool ok, const KyLiveInfo &info) {
        KyController::instance()->closeMaskLayer(false);
        if (!ok)
            return;
        // Marks this page as the one that asked before the request leaves. The wait shown on the
        // button is limited to liveAddWaitSec, 10 seconds.
        m_waitingLiveAdd = true;
        m_liveButton->setLiveStatus(Live_Waiting, {{QStringLiteral("waitSec"), liveAddWaitSec}});
        KyController::instance()->cloudHttpRequest(QLatin1String(KyLiveCloud::LiveAdd), KyLive::liveAddData(info));
    });
    QRect box = dialog->geometry();
    box.moveCenter(main->rect().center());
    dialog->move(box.topLeft());
    link->showMaskLayer({}, dialog);
    dialog->show();
    dialog->raise();
}

// The list opens at once with its loading page, and onCloudReply() fills it when the answer comes,
// provided it is still visible.
void KyLiveStudioPage::openLiveList()
{
    m_list->showLoadingPage();
    QRect box = m_list->geometry();
    const QPoint anchor = m_listButton->mapToGlobal(QPoint(m_listButton->width() / 2, 0));
    // QRect counts its bottom edge as part of the box. With the anchor at (1300, 980) and a list
    // of 400 by 500, the bottom is 970, the top 471 and the left edge 1100.
    box.moveBottom(anchor.y() - 10);
    box.moveLeft(anchor.x() - box.width() / 2);
    m_list->move(box.topLeft());
    m_list->show();
    KyController::instance()->cloudHttpRequest(QLatin1String(KyLiveCloud::LiveList), {});
}

void KyLiveStudioPage::onCloudReply(const QString &id, const QJsonObject &reply)
{
    using namespace KyLiveCloud;
    if (id == QLatin1String(LiveList)) {
        if (m_list->isVisible())
            m_list->setLiveList(reply.value(QLatin1String(Data)).toObject().value(QLatin1String(List)).toArray());
        return;
    }
    // The signal reaches each page object connected to the controller, so the id alone does not
    // tell who asked; m_waitingLiveAdd does.
    if (id != QLatin1String(LiveAdd) || !m_waitingLiveAdd || !isVisible())
        return;
    // Late answers after a time-out are dropped: the button has left its wait.
    m_waitingLiveAdd = false;
    if (m_liveButton->liveStatus() != Live_Waiting)
        return;
    if (reply.value(QLatin1String(Code)).toInt() != CodeOk) {
        const QString text = reply.value(QLatin1String(Message)).toString();
        liveFailed(text.isEmpty() ? tr("Creating the live failed") : text);
        return;
    }
    m_live = reply.value(QLatin1String(Data)).toObject();
    m_title->setLiveInfo(m_live, false);
    // Leaving the waiting state for Live_Created keeps the protection against a late stop of an
    // earlier live, which onLiveState() ignores in both states.
    m_liveButton->setLiveStatus(Live_Created);
    startLive(m_live);
}

// Common end of the three ways to a live: the list, the button and the cloud's answer. The push
// address is checked before m_live is replaced, so a list entry without one does not displace the
// live held so far.
void KyLiveStudioPage::startLive(const QJsonObject &live)
{
    using namespace KyLiveCloud;
    const QString push = live.value(QLatin1String(PushUrl)).toString();
    if (push.isEmpty()) {
        liveFailed(tr("The live has no push address"));
        return;
    }
    m_live = live;
    m_title->setLiveInfo(live, false);
    if (m_liveButton->liveStatus() == Live_Idle)
        m_liveButton->setLiveStatus(Live_Created);
    // A missing second address is passed on as an empty string. The button turns to living when
    // onLiveState() hears of the start, not here.
    KyCoreIPC::instance()->startLive(live, push, live.value(QLatin1String(PushUrlSub)).toString());
}

void KyLiveStudioPage::liveFailed(const QString &text)
{
    // Clearing the flag makes onCloudReply() ignore an answer that still arrives for the failed
    // request.
    m_waitingLiveAdd = false;
    KyController::instance()->showToast(text, true);
    m_liveButton->setLiveStatus(Live_Idle);
}

void KyLiveStudioPage::onLiveState(PageType page, Core::LiveState state, qlonglong startTime)
{
    if (!ownsPage(page))
        return;
    // A connecting or disconnected live still counts as running and keeps its start time, so
    // resetData() can restore the button on entry. Other states, such as a stop, remove the entry.
    if (state == Core::Live_Start || state == Core::Live_Connect || state == Core::Live_Disconnect)
        m_liveStarts.insert(page, startTime);
    else
        m_liveStarts.remove(page);
    if (page != m_pageType)
        return;
    switch (state) {
    case Core::Live_Start:
        m_liveButton->setStartTime(startTime);
        if (m_liveButton->liveStatus() != Live_Living)
            m_liveButton->setLiveStatus(LiveStatus::Live_Start);
        break;
    case Core::Live_Stop:
        // A live being created is not ended by an earlier live's stop.
        if (m_liveButton->liveStatus() != Live_Waiting && m_liveButton->liveStatus() != Live_Created) {
            m_liveButton->setLiveStatus(LiveStatus::Live_Stop);
            // With m_live empty, openQRCode() offers the creation code again and course details
            // may fill the title bar.
            m_live = {};
        }
        break;
    case Core::Live_Disconnect:
        KyController::instance()->showToast(tr("The live stream was disconnected"), true);
        break;
    default:
        break;
    }
}

void KyLiveStudioPage::onLiveDelayAsk(PageType page, bool show, qlonglong startTime, qlonglong duration)
{
    if (!ownsPage(page))
        return;
    if (!show) {
        // Ends the exec() further down, which is still running in an outer call when this request
        // arrives.
        if (m_delayDialog)
            m_delayDialog->done(QDialog::Rejected);
        return;
    }
    // A repeated request leaves the open dialog as it is. The QPointer becomes null once the
    // dialog is destroyed, which lets a later request open a new one.
    if (m_delayDialog)
        return;
    KyController *link = KyController::instance();
    auto *dialog = new KyPageLiveDurationDialog(link->mainWidget());
    m_delayDialog = dialog;
    const qint64 now = link->currentDateTime().toSecsSinceEpoch();
    // Times are in seconds. A start of 1000 and a duration of 3600 leave 120 at 4480; at 4700 the
    // result would be -100 and is raised to 0.
    dialog->setCountdown(int(qMax<qint64>(0, startTime + duration - now)));
    // Copied before the dialog runs, because events are still handled during exec() and a stop
    // report may empty m_live meanwhile.
    const QString liveId = m_live.value(QLatin1String(KyLiveCloud::LiveId)).toString();
    connect(dialog, &KyPageLiveDurationDialog::liveConinue, this,
        [liveId](int minutes) { KyController::instance()->setLiveDelay(liveId, minutes); });
    connect(dialog, &KyPageLiveDurationDialog::liveEnd, this, [] { KyCoreIPC::instance()->stopLive(); });
    KyMasked::exec(dialog);
    dialog->deleteLater();
}
