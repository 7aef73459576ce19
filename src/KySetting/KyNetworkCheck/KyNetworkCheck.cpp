/*
 * Runs the network checks of one page, one panel after another, or a single panel on request.
 * startRun and reCheck clear the page and call startNextCheck, which starts the first panel whose
 * checking_status is 0; a result arrives in onFinished, which passes it to the panel, raises the
 * count and asks for the next one. With m_isStartedHere false a run is followed but not advanced
 * from here. The flags m_isAutoChecking and m_isSingleChecking lock out a second start, so each
 * way of ending a check has to clear them.
 */
#include "KyNetworkCheck.h"

#include "ChannelListWidget.h"
#include "ChannelStatusWidget.h"
#include "KyNetworkCheckButton.h"
#include "KyNetworkCheckCard.h"
#include "KyNetworkDetailInfoWidget.h"
#include "KyNetworkSpeedCurve.h"
#include "NetworkCheckProtocol.h"
#include "NetworkConnectTestWidget.h"
#include "NetworkStabilizeWidget.h"
#include "NetworkUpSpeedWidget.h"
#include "scaling/KyScaling.h"
#include "theme/KyTheme.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>
#include <QToolButton>
#include <QtDebug>

namespace {
struct PanelSpec
{
    const char *title;
    const char *icon;
};
// Indexed by Panel, so the rows have to keep the order of that enum, as does the contents array in
// initUi.
const PanelSpec panelSpecs[KyNetworkCheck::PanelCount] = {
    {QT_TRANSLATE_NOOP("KyNetworkCheck", "serverConnect"), ":/KySetting/images/serverConnect.svg"},
    {QT_TRANSLATE_NOOP("KyNetworkCheck", "networkStabilize"), ":/KySetting/images/networkStabilize.svg"},
    {QT_TRANSLATE_NOOP("KyNetworkCheck", "upSpeed"), ":/KySetting/images/upspeed.svg"},
    {QT_TRANSLATE_NOOP("KyNetworkCheck", "downSpeed"), ":/KySetting/images/downspeed.svg"},
    {QT_TRANSLATE_NOOP("KyNetworkCheck", "networkTrack"), ":/KySetting/images/networkTrack.svg"},
    {nullptr, nullptr}, // the card has its own title
    {QT_TRANSLATE_NOOP("KyNetworkCheck", "channel"), ":/KySetting/images/channel.svg"},
};
} // namespace

KyNetworkCheck::KyNetworkCheck(QWidget *parent) : KyPageBase(parent)
{
    // The order matters: initUi fills the widgets that setupUi made, and initConnect connects the
    // ones initUi creates.
    ui.setupUi(this);
    initUi();
    initConnect();
}

KyNetworkCheck::~KyNetworkCheck() = default;

void KyNetworkCheck::initUi()
{
    m_netTestWidget = new NetworkConnectTestWidget;
    m_networkStaWidget = new NetworkStabilizeWidget;
    m_upSpeed = new NetworkUpSpeedWidget;
    m_downSpeed = new NetworkUpSpeedWidget;
    m_downSpeed->setType(1);
    m_channelList = new ChannelListWidget;
    // Without a parent the tip is a window of its own, so the page has to own it.
    m_channelTips = std::make_unique<ChannelSettingTips>();
    m_traceText = new QPlainTextEdit;
    m_traceText->setObjectName(QStringLiteral("traceText"));
    m_traceText->setReadOnly(true);
    m_traceText->setContextMenuPolicy(Qt::NoContextMenu);
    m_traceText->setWordWrapMode(QTextOption::WrapAnywhere);
    // The panel grows with the text, so the editor never scrolls.
    m_traceText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_traceText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // White text: the panel shows through, not the editor's own white base.
    m_traceText->setStyleSheet(
        Theme::sheet(u"background:transparent;border:0px;font-size: 20px;color: @Text;line-height: 24px;"
                     "padding-left:20px;padding-right:20px;padding-top:10px;"));
    QWidget *contents[PanelCount]
        = {m_netTestWidget, m_networkStaWidget, m_upSpeed, m_downSpeed, m_traceText, nullptr, m_channelList};
    for (int i = 0; i < PanelCount; ++i) {
        auto *detail = qobject_cast<KyNetworkDetailInfoWidget *>(panel(Panel(i)));
        // The card is no detail widget, so the cast gives null and its empty entries are not used.
        if (!detail)
            continue;
        detail->setName(tr(panelSpecs[i].title));
        detail->setIcon(QString::fromLatin1(panelSpecs[i].icon));
        detail->setContentWidget(contents[i]);
    }
    ui.reCheckingBtn->hide();
    QScroller::grabGesture(ui.scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    ui.widgetSpeedDown->setUpload(false);
    ui.widgetSpeedUp->setUpload(true);
    m_channelTimer = new QTimer(this);
    m_channelTimer->setSingleShot(true);
}

// Null for PanelCount only. The helpers below use the result unchecked, so pass them a real panel.
QWidget *KyNetworkCheck::panel(Panel p) const
{
    switch (p) {
    case ServerConnect:
        return ui.serverConnectWidget;
    case Stabilize:
        return ui.networkStabilizeWidget;
    case UpSpeed:
        return ui.upSpeedWidget;
    case DownSpeed:
        return ui.downSpeedWidget;
    case TraceRoute:
        return ui.networkTrackWidget;
    case Card:
        return ui.networkCardWidget;
    case Channel:
        return ui.channelWidget;
    case PanelCount:
        break;
    }
    return nullptr;
}

void KyNetworkCheck::initConnect()
{
    auto *controller = KyController::instance();
    connect(controller, &KyController::sgnlDeviceTypeChanged, this, [this](DeviceType type) {
        const bool wifi = type == Device_Tolmera;
        // Has to equal the number of panels startNextCheck visits, which skips a hidden channel
        // panel: with another total the finished count would not meet it at the end of the run.
        m_checkTotal = wifi ? 7 : 6;
        ui.channelWidget->setVisible(wifi);
    });
    connect(controller, &KyController::sgnlMqttDataRecv, this, &KyNetworkCheck::recvMqttMessage);
    connect(ui.checkWidget, &KyNetworkCheckButton::sigStartCheck, this, &KyNetworkCheck::startRun);
    for (int i = 0; i < PanelCount; ++i) {
        if (auto *detail = qobject_cast<KyNetworkDetailInfoWidget *>(panel(Panel(i))))
            connect(detail, &KyNetworkDetailInfoWidget::sigCheck, this, [this, i] { singleCheck(Panel(i)); });
    }
    connect(ui.networkCardWidget, &KyNetworkCheckCard::sigStartCheck, this, [this] { singleCheck(Card); });

    connect(m_netTestWidget, &NetworkConnectTestWidget::sigStartPingServer, this, &KyNetworkCheck::startPingServer);
    connect(m_netTestWidget, &NetworkConnectTestWidget::sigStopPingServer, this, &KyNetworkCheck::stopPingServer);
    connect(m_netTestWidget, &NetworkConnectTestWidget::sigFinished, this,
        [this](int status) { onFinished(ServerConnect, status); });
    auto *sta = m_networkStaWidget;
    connect(sta, &NetworkStabilizeWidget::sigStartPingPrivateServer, this, &KyNetworkCheck::startPingPrivateServer);
    connect(sta, &NetworkStabilizeWidget::sigStartPingPublicServer, this, &KyNetworkCheck::startPingPublicServer);
    connect(sta, &NetworkStabilizeWidget::sigStartPingCoreServer, this, &KyNetworkCheck::startPingCoreServer);
    connect(sta, &NetworkStabilizeWidget::sigStopPingPrivate, this, &KyNetworkCheck::stopPingPrivateServer);
    connect(sta, &NetworkStabilizeWidget::sigStopPingPublic, this, &KyNetworkCheck::stopPingPublicServer);
    connect(sta, &NetworkStabilizeWidget::sigStopPingCore, this, &KyNetworkCheck::stopPingCoreServer);
    connect(sta, &NetworkStabilizeWidget::sigFinished, this, [this](int status) { onFinished(Stabilize, status); });
    connect(m_upSpeed, &NetworkUpSpeedWidget::sigNetworkSpeed, this, &KyNetworkCheck::startCheckUploadSpeed);
    connect(m_upSpeed, &NetworkUpSpeedWidget::sigStopCheckSpeed, this, &KyNetworkCheck::stopCheckUploadSpeed);
    connect(m_upSpeed, &NetworkUpSpeedWidget::sigFinished, this, [this](int status) { onFinished(UpSpeed, status); });
    connect(m_downSpeed, &NetworkUpSpeedWidget::sigNetworkSpeed, this, &KyNetworkCheck::startCheckDownloadSpeed);
    connect(m_downSpeed, &NetworkUpSpeedWidget::sigStopCheckSpeed, this, &KyNetworkCheck::stopCheckDownloadSpeed);
    connect(
        m_downSpeed, &NetworkUpSpeedWidget::sigFinished, this, [this](int status) { onFinished(DownSpeed, status); });
    connect(m_channelList, &ChannelListWidget::sigChangeChannel, this, &KyNetworkCheck::changeChannel);
    connect(ui.widgetSpeedDown, &KyNetworkSpeedCurve::sigMaxValueChanged, this,
        [this](qlonglong v) { showTraffic(v, true); });
    connect(ui.widgetSpeedUp, &KyNetworkSpeedCurve::sigMaxValueChanged, this,
        [this](qlonglong v) { showTraffic(v, false); });
    // Accepting the tip ends the exec() in changeChannel, so a switch without an answer does not
    // hold the page.
    connect(m_channelTimer, &QTimer::timeout, m_channelTips.get(), &QDialog::accept);
}

// ---- hooks ----

void KyNetworkCheck::resetData(bool sync)
{
    if (!sync)
        getAllNetworkCheckInfo();
    ui.label_3->setText(QStringLiteral("0"));
    ui.label_5->setText(QStringLiteral("0"));
    if (sync)
        startGetNetFlow();
}

void KyNetworkCheck::reservedRightChanged()
{
    // The column of checks ends short of the host's floating control, which lay over the
    // right ends of its rows.
    auto *right = findChild<QWidget *>(QStringLiteral("widget_3"));
    if (!right || !right->layout())
        return;
    const int gap = KyScaling::scaleValue(10), outer = KyScaling::scaleValue(20);
    QMargins margins = right->layout()->contentsMargins();
    // The margin is set and not added to, so repeated calls do not pile up. With a gap of 10 and
    // an outer space of 20, 60 reserved gives 50, and 5 reserved gives 0 instead of a negative
    // margin.
    margins.setRight(reservedRight() > 0 ? qMax(0, reservedRight() + gap - outer) : 0);
    right->layout()->setContentsMargins(margins);
}

void KyNetworkCheck::aboutToHide()
{
    // Makes a recheck still waiting in its timer stale, so it cannot start a run on a hidden page.
    ++m_recheckGeneration;
    // Leaving while a switch is pending must not keep the switch tip over another page.
    m_channelTimer->stop();
    if (m_channelTips->isVisible())
        m_channelTips->accept();
    stopGetNetFlow();
    stopAllCheck();
    ui.checkWidget->resetState();
    resetCheckView();
}

void KyNetworkCheck::on_btnBack_clicked()
{
    Q_EMIT backHome();
    ++m_recheckGeneration;
    stopGetNetFlow();
    stopAllCheck();
    ui.checkWidget->resetState();
    resetCheckView();
    // Going back also quits the check, which aboutToHide does not do.
    quitNetworkCheck();
}

void KyNetworkCheck::on_reCheckingBtn_clicked()
{
    quitNetworkCheck();
    // The timer keeps the number it was started with. If two quick presses take 1 and 2, the first
    // timer finds 2 and does nothing, and just the second calls reCheck; leaving the page raises
    // the number as well.
    const int generation = ++m_recheckGeneration;
    QTimer::singleShot(recheckDelayMs, this, [this, generation] {
        if (generation == m_recheckGeneration)
            reCheck();
    });
}

// ---- run state ----

// Every run starts in the checking state with a normal verdict, whoever drives it.
void KyNetworkCheck::beginRunView()
{
    ui.checkWidget->resetState();
    ui.checkWidget->startChecking();
}

void KyNetworkCheck::startRun()
{
    if (isChecking())
        return;
    m_isStartedHere = true;
    beginRunView();
    startAllCheck();
    resetCheckView();
    m_checkedNum = 0;
    // Set before startNextCheck, which returns at once unless both this and m_isStartedHere are
    // true.
    m_isAutoChecking = true;
    startNextCheck();
}

void KyNetworkCheck::reCheck()
{
    resetCheckView();
    // Clears both run flags, so the isChecking test below passes and shows no toast.
    stopAllCheck();
    m_isStartedHere = true;
    if (!isChecking()) {
        beginRunView();
        startAllCheck();
        resetCheckView();
        m_checkedNum = 0;
        m_isAutoChecking = true;
        startNextCheck();
    }
    ui.reCheckingBtn->hide();
}

// More than a query: it also shows a toast when a check is on, so it belongs in the answer to a
// start request.
bool KyNetworkCheck::isChecking()
{
    if (!m_isAutoChecking && !m_isSingleChecking)
        return false;
    KyController::instance()->showToast(tr("Network detection in progress"), false);
    return true;
}

void KyNetworkCheck::singleCheck(Panel p)
{
    if (isChecking())
        return;
    m_isSingleChecking = true;
    setPanelChecking(p);
    if (p == DownSpeed)
        m_downSpeed->clearChart();
    startPanelCheck(p);
}

// Starts the work and returns; the connection, stability and speed widgets report through their
// sigFinished, which initConnect ties to onFinished.
void KyNetworkCheck::startPanelCheck(Panel p)
{
    switch (p) {
    case ServerConnect:
        // Our own check: another surface's earlier connectivity run must not mute it.
        m_isConnectMirrored = false;
        m_netTestWidget->startCheck();
        break;
    case Stabilize:
        m_networkStaWidget->startCheck();
        break;
    case UpSpeed:
        m_upSpeed->startCheck();
        break;
    case DownSpeed:
        m_downSpeed->startCheck();
        break;
    case TraceRoute:
        startCheckTraceRoute();
        break;
    case Card:
        startCheckCard();
        break;
    case Channel:
        startCheckChannel();
        break;
    case PanelCount:
        break;
    }
}

// Takes progress and results alike: NetCheck::Checking just updates the panel, while any other
// status ends the check, counts it and may start the next.
void KyNetworkCheck::onFinished(Panel p, int status)
{
    givePanelStatus(p, status);
    if (p == Stabilize || (p == ServerConnect && status != NetCheck::Checking))
        m_isConnectMirrored = false;
    if (status == NetCheck::Checking)
        return;
    m_isSingleChecking = false;
    updateCheckedNum();
    // One abnormal panel is enough for the verdict; a later normal result does not turn it back.
    if (status == NetCheck::Abnormal)
        ui.checkWidget->setNetworkNormal(false);
}

// Picks the first panel in enum order whose status is 0 and returns true if it started one. The
// status has to leave 0 once a panel is under way, or the same panel would be picked again.
bool KyNetworkCheck::startNextCheck()
{
    if (!m_isAutoChecking || !m_isStartedHere)
        return false;
    for (int i = 0; i < PanelCount; ++i) {
        const Panel p = Panel(i);
        if (p == Channel && ui.channelWidget->isHidden())
            continue;
        if (checkingStatus(p) == 0) {
            setPanelChecking(p);
            startPanelCheck(p);
            return true;
        }
    }
    closeAllCheck();
    m_isAutoChecking = false;
    return false;
}

void KyNetworkCheck::updateCheckedNum()
{
    ++m_checkedNum;
    // The cast keeps the fraction: 3 of 6 gives 0.5, where whole numbers would give 0.
    ui.checkWidget->setRate(double(m_checkedNum) / m_checkTotal);
    if (!m_isAutoChecking)
        return;
    // This may already clear m_isAutoChecking, so the end of the run is told by the count and not
    // by the flag.
    startNextCheck();
    moveScrollWidget();
    if (m_checkedNum == m_checkTotal) {
        ui.reCheckingBtn->show();
        // A followed run is over too; nothing else would clear it there.
        m_isAutoChecking = false;
    }
}

// Adds up the heights of the panels that have left status 0. The channel panel counts a fixed 300
// whatever its height, and the scroll bar cuts a sum past its range to its maximum.
void KyNetworkCheck::moveScrollWidget()
{
    int y = 0;
    for (int i = 0; i < Channel; ++i) {
        if (checkingStatus(Panel(i)) != 0)
            y += panel(Panel(i))->height();
    }
    if (!ui.channelWidget->isHidden() && checkingStatus(Channel) != 0)
        y += 300;
    ui.scrollArea->verticalScrollBar()->setValue(y);
}

void KyNetworkCheck::resetCheckView()
{
    for (int i = 0; i < PanelCount; ++i)
        setCheckingStatus(Panel(i), 0);
    ui.label_3->setText(QStringLiteral("0"));
    ui.label_5->setText(QStringLiteral("0"));
    for (int i = 0; i < PanelCount; ++i)
        resetPanel(Panel(i));
    m_traceText->clear();
    ui.widgetSpeedDown->clear();
    ui.widgetSpeedUp->clear();
    ui.reCheckingBtn->hide();
}

void KyNetworkCheck::stopAllCheck()
{
    m_netTestWidget->stopCheck();
    m_networkStaWidget->stopCheck();
    stopCheckCard();
    stopCheckTraceRoute();
    stopCheckUploadSpeed();
    stopCheckDownloadSpeed();
    for (int i = 0; i < PanelCount; ++i)
        resetPanel(Panel(i));
    m_upSpeed->resetSpeed();
    m_downSpeed->resetSpeed();
    m_traceText->clear();
    ui.widgetSpeedDown->clear();
    ui.widgetSpeedUp->clear();
    // Cleared after the stop calls, so whatever they changed in the count or the flags is undone
    // too. Callers also run resetCheckView, which sets the statuses to 0.
    m_checkedNum = 0;
    m_isAutoChecking = false;
    m_isSingleChecking = false;
    ui.reCheckingBtn->hide();
}

void KyNetworkCheck::changeChannel(int rate)
{
    setChannel(rate);
    // Started before exec(), which does not return until the tip closes. A change requested while
    // the tip is up just restarts the timer, with no second exec() nested in the first.
    m_channelTimer->start(channelSwitchTimeoutMs);
    if (!m_channelTips->isVisible())
        m_channelTips->exec(); // its event loop keeps messages flowing; the result closes it
}

// Bits with a factor of 1024, cut and not rounded to one decimal: 100000 bytes are 800000 bits,
// 781.25 and so 781.2 Kbps; 1000000 bytes are 7.62939 and so 7.6 Mbps. From 131072 bytes on the
// unit is Mbps.
QPair<QString, QString> KyNetworkCheck::trafficText(qint64 bytesPerSecond)
{
    const float bits = float(bytesPerSecond) * 8.0f;
    const bool kilo = bits < 1048576.0f;
    const float number = kilo ? bits / 1024.0f : bits / 1048576.0f;
    QString text = QString::number(number, 'g', 6);
    const int dot = int(text.indexOf(QLatin1Char('.')));
    // A text in exponent form stays whole, as cutting it would lose the exponent.
    if (dot >= 0 && !text.contains(QLatin1Char('e')))
        text.truncate(dot + 2);
    return {text, kilo ? QStringLiteral("Kbps") : QStringLiteral("Mbps")};
}

void KyNetworkCheck::showTraffic(qint64 bytesPerSecond, bool download)
{
    const auto [number, unit] = trafficText(bytesPerSecond);
    (download ? ui.label_3 : ui.label_5)->setText(number);
    (download ? ui.label_2 : ui.label_6)->setText(unit);
}

// ---- panels: six detail panels and the card share these operations ----

int KyNetworkCheck::checkingStatus(Panel p) const
{
    // A property not yet set reads as 0, the same as a panel not checked.
    return panel(p)->property("checking_status").toInt();
}

void KyNetworkCheck::setCheckingStatus(Panel p, int value)
{
    panel(p)->setProperty("checking_status", value);
}

void KyNetworkCheck::setPanelChecking(Panel p)
{
    if (p == Card)
        ui.networkCardWidget->setChecking();
    else
        qobject_cast<KyNetworkDetailInfoWidget *>(panel(p))->setChecking();
}

void KyNetworkCheck::resetPanel(Panel p)
{
    if (p == Card)
        ui.networkCardWidget->resetState();
    else
        qobject_cast<KyNetworkDetailInfoWidget *>(panel(p))->resetState();
}

void KyNetworkCheck::givePanelStatus(Panel p, int status)
{
    if (p == Card)
        ui.networkCardWidget->setStatus(status);
    else
        qobject_cast<KyNetworkDetailInfoWidget *>(panel(p))->setStatus(status);
}

void KyNetworkCheck::openPanel(Panel p)
{
    if (auto *detail = qobject_cast<KyNetworkDetailInfoWidget *>(panel(p)))
        detail->showDetail();
}

// The trace panel grows with its text; measured on the document, without a nested event loop.
void KyNetworkCheck::showTrace(const QString &text)
{
    m_traceText->setPlainText(text);
    // Applies the style sheet first, so the measuring below uses its font size.
    m_traceText->ensurePolished();
    // Less the side padding of 20 and 20, and at least 200 so that a panel not yet laid out does
    // not wrap at a tiny width.
    m_traceText->document()->setTextWidth(qMax(200, ui.networkTrackWidget->width() - 40));
    // A plain-text document measures its height in lines.
    const int lines = qMax(1, int(m_traceText->document()->size().height()));
    // Beside the lines: the document's margins, the sheet's top padding and a little air.
    const int margins = 2 * int(m_traceText->document()->documentMargin()) + 10 + 12;
    // 10 lines of 24 with a document margin of 4 give 240 + 30 = 270, and the panel 410. Empty
    // text counts as one line: 54, raised to 60, and the panel is 200.
    const int textHeight = lines * m_traceText->fontMetrics().lineSpacing() + margins;
    m_traceText->setFixedHeight(qMax(60, textHeight));
    ui.networkTrackWidget->setFixedHeight(m_traceText->height() + 140);
}
