/*
 * Runs the page of a running call: buttons send commands to the core, and the core's events and
 * MQTT messages set what the buttons and labels show. resetData prepares the page and starts the
 * clock, setPageData marks the call as running, and slotHangUp ends both. The flag m_inCall
 * decides whether a stop event belongs to this page. Changes of the picture layout go through the
 * methods that publish the tile rectangles.
 */
#include "KySipH323VideoWidget.h"
#include "theme/KyTheme.h"

#include "core/KyCoreIPC.h"
#include "video/KyGuideSetPopup.h"
#include "video/KySipH323VideoAreaWidget.h"
#include "video/KySipH323VideoWidgetForm.h"

#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace KyCoreIPCDef;

KySipH323VideoWidget::KySipH323VideoWidget(QWidget *parent)
    : KyPageBase(parent), ui(std::make_unique<KySipH323VideoWidgetForm>())
{
    ui->setupUi(this);
    // Both filters lead to eventFilter: the video area's mouse release leaves full screen, and the
    // background's paint event is replaced by one with a hole for the video.
    ui->widgetVideo->installEventFilter(this);
    ui->bgWidget->installEventFilter(this);
    m_guidePopup = new KyGuideSetPopup(this);
    m_guidePopup->hide();
    // No sample values: a surface that follows another into a call may not know the address.
    ui->labelTime_2->setText(QStringLiteral("00:00:00"));
    ui->labelIp_2->clear();
    initConnect();
}

KySipH323VideoWidget::~KySipH323VideoWidget() = default;

KySipH323VideoAreaWidget *KySipH323VideoWidget::videoArea() const
{
    return ui->widgetVideo;
}

void KySipH323VideoWidget::initConnect()
{
    KyCoreIPC *core = KyCoreIPC::instance();
    KyController *controller = KyController::instance();
    // Back forwards its click to the hang-up button, so both end the call through the one handler
    // connected to btnOver.
    connect(ui->btnBack_2, &QPushButton::clicked, ui->btnOver, &QPushButton::click);
    connect(ui->btnDoubleStream, &QPushButton::clicked, this, &KySipH323VideoWidget::slotDoubleVideoClicked);
    connect(ui->btnGuide, &QPushButton::clicked, this, &KySipH323VideoWidget::slotShowGuidePopup);
    connect(ui->btnFullScreen, &QPushButton::clicked, this, &KySipH323VideoWidget::slotShowFullScrenn);
    connect(ui->btnOver, &QPushButton::clicked, this, [this] {
        // slotHangUp clears m_inCall, so a stop event that arrives after it does not end the call
        // a second time.
        KyCoreIPC::instance()->h323StopCall();
        slotHangUp();
    });
    connect(core, &KyCoreIPC::sgnlH323EventChanged, this, &KySipH323VideoWidget::onH323Event);
    connect(controller, &KyController::sigIpChanged, this, [this](const QString &ip) {
        // An empty address is ignored and the last one stays on show.
        if (!ip.isEmpty())
            ui->labelIp_3->setText(ip);
    });
    connect(controller, &KyController::sgnlMqttDataRecv, this, &KySipH323VideoWidget::slotRcvMqttMsg);
    connect(ui->widgetVideo, &KySipH323VideoAreaWidget::sigDoubleClicked, this, &KySipH323VideoWidget::swapStreams);
}

void KySipH323VideoWidget::resetData(bool sync)
{
    if (!m_durationTimer) {
        m_durationTimer = new QTimer(this);
        connect(m_durationTimer, &QTimer::timeout, this, &KySipH323VideoWidget::updateDuration);
    }
    // Starting a running timer only restarts its interval. The seconds counted so far stay, as
    // slotHangUp is what sets them back to zero.
    m_durationTimer->start(1000);
    QString ip;
    const QJsonArray cards = KyController::instance()->getNetworkCardInfo();
    for (const QJsonValue &v : cards) {
        if (v.toObject().value(QLatin1String("name")).toString() == QLatin1String("eth0")) {
            ip = v.toObject().value(QLatin1String("ip")).toString();
            break;
        }
    }
    // Without an eth0 entry ip is still empty here, which clears the label.
    ui->labelIp_3->setText(ip);
    ui->btnDoubleStream->setChecked(false);
    ui->widgetVideo->setDualMode(false);
    ui->widgetVideo->setFullMode(false);
    // A page left in full screen (a drop, a page change from elsewhere) must come back with its
    // bars, or the next call has no hang-up button.
    ui->widget_12->show();
    ui->widget_18->show();
    setMargins(false);
    // Qt would otherwise lay the page out later; activating now gives the video area its new size
    // before the tile rectangles are read below.
    if (layout())
        layout()->activate();
    // Clearing first makes ensureStreams rebuild the default order with the current rectangles.
    // With sync off the order is kept and the core is sent no layout, but the tile rectangles are
    // still published.
    if (sync) {
        m_streams.clear();
        ensureStreams();
        KyCoreIPC::instance()->setH323Layout(m_streams);
    }
    publishRectsByPosition();
}

void KySipH323VideoWidget::setPageData(const QJsonObject &data)
{
    const QString num = data.value(QLatin1String("num")).toString();
    if (!num.isEmpty()) {
        KyCoreIPC *core = KyCoreIPC::instance();
        ui->labelIp_2->setText(num);
        m_inCall = true;
        // Directing is offered only while the mix layout is Mix_1; in other layouts the button and
        // its caption are greyed out.
        const bool single = core->getMixLayout() == Mix_1;
        ui->btnGuide->setEnabled(single);
        ui->label_2->setEnabled(single);
        m_guidePopup->setAutoType(int(core->getAutoSwitchMode()));
        m_guidePopup->setSource(int(core->muxSource()));
    }
    // Sent even when no number came with the page. The h323BFCP response is handled in
    // slotRcvMqttMsg, which sets the sharing button through setBfcpState.
    sendTools(QStringLiteral("h323BFCP"), QStringLiteral("reques"), {});
}

void KySipH323VideoWidget::slotDoubleVideoClicked()
{
    // A checkable button has already toggled when clicked arrives, so isChecked is the state the
    // user asks for: checked starts sharing, unchecked stops it.
    if (ui->btnDoubleStream->isChecked())
        KyCoreIPC::instance()->h323StartBfcp();
    else
        KyCoreIPC::instance()->h323StopBfcp();
}

void KySipH323VideoWidget::slotShowGuidePopup()
{
    // Shown before it is placed, so that geometry() returns the size Qt settled on for showing.
    m_guidePopup->show();
    const QPoint anchor = ui->btnGuide->mapToGlobal(QPoint(ui->btnGuide->width() / 2, 0));
    QRect r = m_guidePopup->geometry();
    r.moveCenter(anchor);
    r.moveBottom(anchor.y() - 10);
    // A popup widened by long source names stays on the screen.
    if (const QScreen *screen = ui->btnGuide->screen()) {
        const QRect room = screen->availableGeometry();
        // With a 1920 wide screen starting at 0 and a popup of 400, the left edge is held between
        // 0 and 1520. The qMax keeps the upper bound from falling below the lower one, which
        // qBound requires, when the popup is wider than the screen.
        r.moveLeft(qBound(room.left(), r.left(), qMax(room.left(), room.right() + 1 - r.width())));
    }
    m_guidePopup->setGeometry(r);
}

void KySipH323VideoWidget::slotHangUp()
{
    // The timer exists only after the first resetData.
    if (m_durationTimer) {
        m_durationTimer->stop();
        m_durationSecs = 0;
    }
    ui->labelTime_2->setText(QStringLiteral("00:00:00"));
    // The call is over here: a later call stop (one rejected during a recording) is not ours.
    m_inCall = false;
    Q_EMIT sigCallOver();
}

void KySipH323VideoWidget::slotShowFullScrenn()
{
    showFull(true);
}

void KySipH323VideoWidget::slotVideoLayout1Clicked()
{
    KyCoreIPC::instance()->h323SetLayout(1);
}

void KySipH323VideoWidget::slotVideoLayout2Clicked()
{
    KyCoreIPC::instance()->h323SetLayout(2);
}

void KySipH323VideoWidget::updateDuration()
{
    // Counts timer ticks rather than reading a clock. 3725 seconds give 1, 2 and 5, shown as
    // 01:02:05; from 100 hours on the first field simply grows wider.
    ++m_durationSecs;
    const qint64 s = m_durationSecs;
    ui->labelTime_2->setText(QStringLiteral("%1:%2:%3")
                                 .arg(s / 3600, 2, 10, QLatin1Char('0'))
                                 .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
                                 .arg(s % 60, 2, 10, QLatin1Char('0')));
}

void KySipH323VideoWidget::setBfcpState(bool on, bool self)
{
    m_bfcpState = {{QStringLiteral("on"), on}, {QStringLiteral("self"), self}};
    // Only the far end's sharing locks the button. Own sharing leaves it enabled and checked so
    // that it can be stopped, and no sharing leaves it enabled and unchecked. setChecked does not
    // emit clicked, so showing a state sends no command.
    const bool farEndShares = on && !self;
    ui->btnDoubleStream->setEnabled(!farEndShares);
    ui->btnDoubleStream->setChecked(on && self);
    ui->label->setEnabled(!farEndShares);
}

void KySipH323VideoWidget::onH323Event(H323Event event, const QJsonObject &data)
{
    qDebug() << "KySipH323VideoWidget::onH323Event" << int(event) << data;
    // Events whose stat is missing or not "ok" change nothing on the page.
    if (data.value(QLatin1String("stat")).toString() != QLatin1String("ok"))
        return;
    switch (event) {
    case H323_CallStop:
        // A stop with result code -2 leaves the page as it is. A missing code reads as 0 and so
        // counts as the end of the call.
        if (data.value(QLatin1String("resultcode")).toInt() != -2 && m_inCall) {
            showFull(false);
            slotHangUp();
            m_guidePopup->close();
        }
        break;
    case H323_BfcpSendStart:
        setBfcpState(true, true);
        break;
    case H323_BfcpSendStop:
        setBfcpState(false, false);
        break;
    // Only content that is received opens the second small tile; sending content changes the
    // button alone. The rectangles are published after the dual flag is set because the list
    // depends on it.
    case H323_BfcpPlayStart:
        setBfcpState(true, false);
        ui->widgetVideo->setDualMode(true);
        publishRectsByPosition();
        break;
    case H323_BfcpPlayStop:
        setBfcpState(false, false);
        ui->widgetVideo->setDualMode(false);
        publishRectsByPosition();
        break;
    default:
        break;
    }
}

bool KySipH323VideoWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->widgetVideo && event->type() == QEvent::MouseButtonRelease && ui->widgetVideo->isFullMode()) {
        showFull(false);
        // False lets the video area still handle the release itself.
        return false;
    }
    if (watched == ui->bgWidget && event->type() == QEvent::Paint) {
        QPainter painter(ui->bgWidget);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath background;
        background.addRect(QRectF(ui->bgWidget->rect()));
        QPainterPath video;
        // The video area is not a direct child of bgWidget, so mapTo turns its origin into
        // bgWidget's coordinates before the rounded hole is cut.
        video.addRoundedRect(
            QRectF(QRect(ui->widgetVideo->mapTo(ui->bgWidget, QPoint(0, 0)), ui->widgetVideo->size())), 4, 4);
        painter.fillPath(background.subtracted(video), Theme::color(Theme::Color::Window));
        // True stops the event here, so the widget's own painting cannot fill the hole.
        return true;
    }
    return KyPageBase::eventFilter(watched, event);
}

void KySipH323VideoWidget::sendTools(const QString &type, const QString &cmd, const QJsonObject &data)
{
    // The envelope has the same three keys that slotRcvMqttMsg reads on the receiving side.
    KyController::instance()->sendMqtt(KyController::T_Tools,
        {{QStringLiteral("type"), type}, {QStringLiteral("cmd"), cmd}, {QStringLiteral("data"), data}},
        KyController::AtMostOnce);
}
