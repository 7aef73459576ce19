/*
 * Incoming MQTT messages for the check page are turned into panel updates here. A message
 * addressed to the tools target goes by its "type" either to recvLive(), which follows running
 * checks, or to parseCacheNetworkInfo(), which restores a page from stored records. Both let
 * NetCheck name the form of the message first and then branch on the command, and they share
 * onSwitchResult() and onScanResult(). The flags m_isAutoChecking, m_isStartedHere,
 * m_isSingleChecking and m_awaitingFileAnswer record who drives a check, so that a run started
 * elsewhere is displayed without being driven from this page.
 */
#include "ChannelListWidget.h"
#include "ChannelStatusWidget.h"
#include "KyNetworkCheck.h"
#include "KyNetworkCheckButton.h"
#include "KyNetworkCheckCard.h"
#include "KyNetworkDetailInfoWidget.h"
#include "KyNetworkSpeedCurve.h"
#include "NetworkCheckProtocol.h"
#include "NetworkConnectTestWidget.h"
#include "NetworkStabilizeWidget.h"
#include "NetworkUpSpeedWidget.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

using NetCheck::Form;

void KyNetworkCheck::recvMqttMessage(const KyController::MqttTarget &target, const QJsonObject &json)
{
    // Messages for other targets are dropped before their JSON is looked at; an unknown "type"
    // falls through both tests below and has no effect.
    if (target != KyController::T_Tools)
        return;
    const QString type = json.value(QStringLiteral("type")).toString();
    if (type == QLatin1String(NetCheck::LiveType))
        recvLive(json.value(QStringLiteral("cmd")).toString(), json);
    else if (type == QLatin1String(NetCheck::CacheType))
        parseCacheNetworkInfo(json);
}

void KyNetworkCheck::recvLive(const QString &cmd, const QJsonObject &json)
{
    const QJsonObject data = json.value(QStringLiteral("data")).toObject();
    const Form form = NetCheck::classify(cmd, data);
    if (form == Form::Ignored)
        return;
    // A start notice without any appid, or with this page's own, is not foreign. It is dropped
    // just below, because acting on the echo of an own start would reset a check already under
    // way. Only check_card passes on, since its branch also clears m_isSingleChecking.
    const bool foreign = form == Form::StartNotice && NetCheck::isForeignStart(json, appId());
    if (form == Form::StartNotice && !foreign && cmd != QLatin1String("check_card"))
        return;

    if (cmd == QLatin1String("connect_server_info")) {
        if (form == Form::StartNotice) {
            // Only the first foreign notice resets the widget. Another reset would set its count
            // of received results back to 0, and a run of several probes would never reach its
            // total.
            if (!m_isConnectMirrored) {
                m_isConnectMirrored = true;
                m_netTestWidget->resetResult();
                setPanelChecking(ServerConnect);
            }
        } else {
            // setPingInfo() ignores records unless a run is marked as running; the resetResult()
            // call above sets that mark for a run started elsewhere.
            m_netTestWidget->setPingInfo(data);
        }
    } else if (cmd == QLatin1String("network_stabilize_info")) {
        if (form == Form::StartNotice) {
            m_networkStaWidget->resetResult();
            setPanelChecking(Stabilize);
        } else if (form == Form::StopReport) {
            m_networkStaWidget->setStopInfo(data);
        } else {
            m_networkStaWidget->setPingInfo(data);
        }
    } else if (cmd == QLatin1String("get_network_flow")) {
        // Both counters arrive as decimal strings, and a missing or malformed one is plotted as 0.
        ui.widgetSpeedDown->addSample(qint64(NetCheck::bytes(data.value(QStringLiteral("recv")))));
        ui.widgetSpeedUp->addSample(qint64(NetCheck::bytes(data.value(QStringLiteral("send")))));
    } else if (cmd == QLatin1String("check_trace_route")) {
        if (form == Form::StartNotice) {
            setPanelChecking(TraceRoute);
        } else if (form == Form::End) {
            // The end form carries no text, so the trace shown so far stays and only the status,
            // the flag and the progress count change.
            m_isSingleChecking = false;
            givePanelStatus(TraceRoute, NetCheck::Normal);
            setCheckingStatus(TraceRoute, 2);
            updateCheckedNum();
        } else {
            showTrace(data.value(QStringLiteral("info")).toString());
            moveScrollWidget();
        }
    } else if (cmd == QLatin1String("check_card")) {
        // Cleared for every card message, including the echo of an own start; only a foreign start
        // goes on to put the panel into its checking state.
        m_isSingleChecking = false;
        if (form == Form::StartNotice) {
            if (foreign)
                setPanelChecking(Card);
        } else {
            ui.networkCardWidget->setInfo(data.value(QStringLiteral("info")).toString());
            givePanelStatus(Card, NetCheck::Normal);
            setCheckingStatus(Card, 2);
            updateCheckedNum();
        }
    } else if (cmd == QLatin1String("network_upload") || cmd == QLatin1String("network_download")) {
        const bool down = cmd == QLatin1String("network_download");
        NetworkUpSpeedWidget *speed = down ? m_downSpeed : m_upSpeed;
        // Only network_download can be classified as FileAnswer, so an upload never reaches this
        // branch.
        if (form == Form::FileAnswer) {
            onFileAnswer(data.value(QStringLiteral("fileisExist")).toBool());
        } else if (form == Form::End) {
            speed->endCheck();
        } else if (form == Form::StartNotice) {
            speed->clearChart();
            setPanelChecking(down ? DownSpeed : UpSpeed);
        } else {
            speed->setSpeedInfo(data);
        }
    } else if (cmd == QLatin1String("network_channel")) {
        // A scan result is used only while checkingStatus(Channel) is 1, so one that arrives
        // outside a check leaves the list and the count alone. A switch result has no such
        // condition.
        if (form == Form::StartNotice)
            setPanelChecking(Channel);
        else if (form == Form::SwitchResult)
            onSwitchResult(data);
        else if (checkingStatus(Channel) == 1)
            onScanResult(data.value(QStringLiteral("info")).toObject(), true);
    } else if (cmd == QLatin1String("networkCheck_start_all")) {
        // Someone else started a full run. With m_isStartedHere false and m_isAutoChecking true,
        // onFileAnswer() treats this page as a follower, which reacts to a missing file but does
        // not start the download itself.
        m_isStartedHere = false;
        beginRunView();
        resetCheckView();
        m_checkedNum = 0;
        m_isAutoChecking = true;
    }
}

// The download's answer to a start. Only the surface that asked acts on "true" (it starts the
// measurement again); a missing test file during a run counts as an abnormal download, so the
// run goes on instead of stalling.
void KyNetworkCheck::onFileAnswer(bool exists)
{
    // The two ways to be concerned: this page asked the question, or it follows a full run started
    // elsewhere. In any other case the answer belongs to another surface.
    const bool own = m_awaitingFileAnswer;
    const bool following = m_isAutoChecking && !m_isStartedHere;
    if (!own && !following)
        return;
    // The request is used up by the first answer, so a repeated "true" cannot start the download
    // measurement twice.
    m_awaitingFileAnswer = false;
    if (exists) {
        if (!own)
            return;
        m_isSingleChecking = true;
        setPanelChecking(DownSpeed);
        m_downSpeed->startCheck();
        return;
    }
    // In a full run the missing file ends the download check through onFinished(), for the driver
    // and the follower alike.
    if (m_isAutoChecking) {
        onFinished(DownSpeed, NetCheck::Abnormal);
        return;
    }
    // Outside a full run the download panel is reset and the upload panel's sigCheck is emitted,
    // exactly as a click on its check button would do. Slots connected directly run inside the
    // emit, so the flag has to be cleared before it.
    resetPanel(DownSpeed);
    m_isSingleChecking = false;
    Q_EMIT ui.upSpeedWidget->sigCheck();
}

void KyNetworkCheck::onSwitchResult(const QJsonObject &data)
{
    // The timer is stopped first so that it cannot fire for a switch that has already been
    // answered; then the tips are closed and the list gets the result. Live and cached answers
    // both end here.
    m_channelTimer->stop();
    m_channelTips->accept();
    m_channelList->setChangeChannelStatus(data);
}

void KyNetworkCheck::onScanResult(const QJsonObject &info, bool live)
{
    // A replayed result fills the panel but must not end a single check or add to the progress
    // count; those two steps are reserved for live results.
    if (live)
        m_isSingleChecking = false;
    // The list is filled before the panel opens, because the height of an open channel panel is
    // computed from the list's content.
    m_channelList->setChannelInfo(info);
    givePanelStatus(Channel, info.value(QStringLiteral("status")).toBool() ? NetCheck::Normal : NetCheck::Abnormal);
    setCheckingStatus(Channel, 2);
    openPanel(Channel);
    if (live)
        updateCheckedNum();
    moveScrollWidget();
}

void KyNetworkCheck::parseCacheNetworkInfo(const QJsonObject &json)
{
    const QJsonObject data = json.value(QStringLiteral("data")).toObject();
    // Cached records are accepted only when they carry this page's own appid, so the history of
    // another surface is not restored here.
    if (data.value(QStringLiteral("appid")).toString() != appId())
        return;
    const QString cmd = json.value(QStringLiteral("cmd")).toString();
    const Form form = NetCheck::classifyCache(cmd, data);
    if (cmd == QLatin1String("connect_server_info")) {
        // Each cached probe record opens the panel and adds one result; the widget itself reports
        // the outcome once it has all of them.
        openPanel(ServerConnect);
        m_netTestWidget->setCacheInfo(data);
    } else if (cmd == QLatin1String("network_stabilize_info")) {
        if (form == Form::CacheStart)
            openPanel(Stabilize);
        else
            m_networkStaWidget->setCacheInfo(data);
    } else if (cmd == QLatin1String("network_upload") || cmd == QLatin1String("network_download")) {
        const Panel p = cmd == QLatin1String("network_download") ? DownSpeed : UpSpeed;
        if (form == Form::CacheStart) {
            setPanelChecking(p);
            openPanel(p);
        } else if (form == Form::End) {
            givePanelStatus(p, NetCheck::Normal);
            // A finished speed test moves the progress only if m_isAutoChecking is already set.
            // The conversion to double keeps the fraction: 1 check of 4 gives 0.25, where integer
            // division would give 0.
            if (m_isAutoChecking) {
                ++m_checkedNum;
                ui.checkWidget->setRate(double(m_checkedNum) / m_checkTotal);
            }
        } else {
            (p == DownSpeed ? m_downSpeed : m_upSpeed)->setSpeedInfo(data);
        }
    } else if (cmd == QLatin1String("check_trace_route")) {
        if (form == Form::CacheStart)
            setPanelChecking(TraceRoute);
        else if (form == Form::End)
            givePanelStatus(TraceRoute, NetCheck::Normal);
        else
            showTrace(data.value(QStringLiteral("info")).toString());
    } else if (cmd == QLatin1String("check_card")) {
        if (form == Form::CacheStart) {
            setPanelChecking(Card);
        } else if (form == Form::End) {
            givePanelStatus(Card, NetCheck::Normal);
        } else {
            ui.networkCardWidget->setInfo(data.value(QStringLiteral("info")).toString());
            // A stored card result sets the normal status by itself, without waiting for an "end"
            // record.
            givePanelStatus(Card, NetCheck::Normal);
            setCheckingStatus(Card, 2);
        }
    } else if (cmd == QLatin1String("network_channel")) {
        if (form == Form::CacheStart)
            openPanel(Channel);
        else if (form == Form::SwitchResult)
            onSwitchResult(data);
        else
            onScanResult(data.value(QStringLiteral("info")).toObject(), false);
    } else if (cmd == QLatin1String("networkCheck_status")) {
        // The flag is overwritten in both directions, so a record that says false also ends a run
        // this page believed to be active.
        m_isAutoChecking = data.value(QStringLiteral("isAutoChecking")).toBool();
        if (m_isAutoChecking) {
            // A run restored on entering is followed, never driven from here.
            m_isStartedHere = false;
            ui.checkWidget->startChecking();
        }
    }
}
