/*
 * Builds the room window, tells the host where the composed picture has to lie, and turns user
 * actions into commands for the appliance. getInstance makes the one window: initUI creates the
 * parts, then initConnect wires their signals to each other, to this window's slots or straight on
 * to its own signals. setRoomData spreads the room data over the parts and stores the room id
 * without which sendCommand drops commands. Geometry leaves through reportVideoArea, called on a
 * resize and from the event filter on the tiles' area. m_fullScreen ties the two sides together:
 * it selects the reported rectangle and silences the filter.
 */
#include "KyRoomMainWidget.h"

#include "Component/KyOnlineUserWidget.h"
#include "Component/KyTitleBar.h"
#include "Dialog/KyQrCodeDialog.h"
#include "KyLoadingWidget.h"
#include "KyMaskWidget.h"
#include "KyRoomModel.h"
#include "Video/KyVideoArea.h"
#include "Video/KyVideoWidget.h"
#include "kybridgesocket.h"
#include "scaling/KyScaling.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPainter>
#include <QResizeEvent>

// The build timings below are debug messages of this category, so a logging rule for
// "ky.remote.room" can switch them on or off without touching other output.
Q_LOGGING_CATEGORY(lcRoomWindow, "ky.remote.room")

void KyRoomMainWidgetForm::setupUi(QWidget *window)
{
    using namespace Layout;
    // Restarted after each part, so each message gives the time of that part alone; initUI
    // measures the whole.
    QElapsedTimer step;
    step.start();
    mainLayout = Grid{Margins{0}}.attachTo(window);

    titleBar = new KyTitleBar(window, window);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    qCDebug(lcRoomWindow) << "title bar in" << step.restart() << "ms";
    videoArea = new KyVideoArea(window);
    videoArea->setObjectName(QStringLiteral("videoArea"));
    qCDebug(lcRoomWindow) << "video area in" << step.restart() << "ms";
    onlineUserWidget = new KyOnlineUserWidget(window);
    onlineUserWidget->setObjectName(QStringLiteral("onlineUserWidget"));
    onlineUserWidget->setFixedWidth(466);
    qCDebug(lcRoomWindow) << "online-user panel in" << step.restart() << "ms";
    toolBar = new KyToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setFixedHeight(160);
    qCDebug(lcRoomWindow) << "tool bar in" << step.restart() << "ms";

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The stretch gives the video area whatever the fixed parts leave. Taking the figures
    // unscaled, a window 1920 wide leaves 1920 - 2 * 10 - 10 - 466 = 1424 for it beside the panel.
    row->addWidget(videoArea, 1);
    row->addLayout(Column{Spacing{10}, onlineUserWidget}.create());
    content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("contentColumn"));
    content->setContentsMargins(10, 10, 10, 10);
    content->setSpacing(10);
    content->addLayout(row, 1);
    content->addWidget(toolBar);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(titleBar);
    outer->addLayout(content, 1);
    mainLayout->addLayout(outer, 0, 0);

    // Above the content: the mask that blocks the whole window, then the toast 100 px down.
    commonMask = new KyMaskWidget(nullptr);
    commonMask->setObjectName(QStringLiteral("commonMask"));
    commonMask->hide();
    // Siblings that overlap are stacked in the order in which they became children of the window.
    // The mask gets its parent here, after the content, and so lies above it; moving this line up
    // would put the content on top.
    mainLayout->addWidget(commonMask, 0, 0);
    label(tipLabel, "tipLabel", Theme::None);
    // The padding of 30 px above and below leaves 80 - 60 = 20 px for the text, which matches the
    // font size in the style sheet.
    tipLabel->setFixedHeight(80);
    tipLabel->setStyleSheet(Theme::sheet(u"background: @Success;border-radius: 4px 4px 4px 4px;font-size: 20px;"
                                         "color: @Text;padding:30px 48px 30px 48px"));
    tipLabel->hide();
    // The stretch below the label takes up the remaining height, which keeps the toast near the
    // top instead of spreading the column over the window.
    mainLayout->addLayout(Column{Space{100}, Aligned{tipLabel, Qt::AlignHCenter}, Stretch{}}.create(), 0, 0);
}

KyRoomMainWidget *KyRoomMainWidget::getInstance()
{
    // Built whole before anyone can reach it; it lives until the process ends.
    static KyRoomMainWidget *const instance = [] {
        auto *window = new KyRoomMainWidget;
        window->initUI();
        // Has to follow initUI, as it dereferences the parts that setupUi creates.
        window->initConnect();
        return window;
    }();
    return instance;
}

// The parts are not there yet after construction, and the members of the form are still null;
// getInstance completes the window.
KyRoomMainWidget::KyRoomMainWidget() : KyPageBase(nullptr)
{
    setObjectName(QStringLiteral("KyRoomMainWidget"));
}

void KyRoomMainWidget::initUI()
{
    QElapsedTimer timer;
    timer.start();
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui.setupUi(this);
    // Not single-shot, unlike the toast timer: once started, it fires every 6 s until it is
    // stopped.
    m_quitTimer.setInterval(6000);
    m_toastTimer.setInterval(3000);
    m_toastTimer.setSingleShot(true);
    qCDebug(lcRoomWindow) << "room window built in" << timer.elapsed() << "ms";
}

void KyRoomMainWidget::initConnect()
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    const bool loadingConnected = bool(connect(bridge, &KyBridgeSocket::loading, this, &KyRoomMainWidget::slotLoading));
    qCInfo(lcRoomWindow) << "loading connected" << loadingConnected;
    connect(&m_quitTimer, &QTimer::timeout, this, &KyRoomMainWidget::slotQuitRoomTimeout);
    // Queued, so the toast is shown from the event loop and not in the middle of the bridge's own
    // emit.
    connect(bridge, &KyBridgeSocket::msgTips, this, &KyRoomMainWidget::onShowToast, Qt::QueuedConnection);
    connect(&m_toastTimer, &QTimer::timeout, this, &KyRoomMainWidget::slotToastTimeout);

    KyToolBar *toolBar = m_ui.toolBar;
    KyTitleBar *titleBar = m_ui.titleBar;
    KyVideoArea *videoArea = m_ui.videoArea;
    connect(toolBar, &KyToolBar::sigToolButtonClick, this, &KyRoomMainWidget::slotToolButtonClick);
    connect(toolBar, &KyToolBar::sigLayoutChecked, this, &KyRoomMainWidget::slotLayoutChecked);
    // A lambda, because a connection by member pointer ignores default arguments: the slot also
    // takes a list of clip widgets, which the signal does not supply.
    connect(toolBar, &KyToolBar::sigCommonMaskWidgetVisible, this,
        [this](bool visible) { setCommonMaskWidgetVisible(visible); });
    connect(toolBar, &KyToolBar::sigShowToast, this, &KyRoomMainWidget::showToast);
    connect(titleBar, &KyTitleBar::sigBackClick, this, &KyRoomMainWidget::slotBack);
    connect(titleBar, &KyTitleBar::sigQrCodeClicked, this, &KyRoomMainWidget::slotQrCodeClicked);
    connect(toolBar, &KyToolBar::sigQuitRoom, this, &KyRoomMainWidget::slotQuitRoom);
    connect(videoArea, &KyVideoArea::sigSecondInfo, toolBar, &KyToolBar::setSecondInfo);
    connect(videoArea, &KyVideoArea::sigMasterEnter, toolBar, &KyToolBar::setMasterEnter);
    // Opening the tile of user "7" on the second output sends "max/open" with second and userId as
    // its data; closing it sends "max/close" with the same fields.
    connect(videoArea, &KyVideoArea::sigShowMaxUser, this, [this](bool show, const QString &userId, bool second) {
        sendCommand(QStringLiteral("max"), show ? QStringLiteral("open") : QStringLiteral("close"),
            {{QStringLiteral("second"), second}, {QStringLiteral("userId"), userId}});
    });
    connect(toolBar, &KyToolBar::directorChanged, this, &KyRoomMainWidget::directorChanged);
    connect(toolBar, &KyToolBar::liveStateChanged, this, &KyRoomMainWidget::liveStateChanged);
    connect(toolBar, &KyToolBar::recordStateChanged, this, &KyRoomMainWidget::recordStateChanged);
    connect(toolBar, &KyToolBar::AiOpenChanged, this, &KyRoomMainWidget::AiOpenChanged);
    connect(toolBar, &KyToolBar::AiCheckedChanged, this, &KyRoomMainWidget::AiCheckedChanged);
    connect(toolBar, &KyToolBar::quitButtonClicked, titleBar, &KyTitleBar::updateQuitButton);
    connect(m_ui.onlineUserWidget, &KyOnlineUserWidget::speakerVolumeChanged, this,
        &KyRoomMainWidget::speakerVolumeChanged);
    // The tiles' area is laid out after the window, centred in the video widget: each of its
    // moves and sizes is reported, not only the window's.
    QWidget *tiles = videoArea->videoWidget()->availableArea();
    tiles->installEventFilter(this);
    // The area's position on the output also changes when only its parent moves, and then the area
    // itself gets no move event, so the parent is watched too.
    if (tiles->parentWidget())
        tiles->parentWidget()->installEventFilter(this);
}

// Reports only while the window is visible and not in full screen, since the full-screen rectangle
// does not depend on the tiles. The event is never consumed here; the base class decides what is
// returned.
bool KyRoomMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && isVisible() && !m_fullScreen)
        reportVideoArea();
    return KyPageBase::eventFilter(watched, event);
}

QVariantMap KyRoomMainWidget::roomCommand(
    const QString &roomId, const QString &type, const QString &action, const QVariantMap &extra)
{
    QJsonObject data = QJsonObject::fromVariantMap(extra);
    // Inserted after the extras, so a "roomid" among them is overwritten. For room "42" with
    // second true and userId "7", the data is {"roomid":"42","second":true,"userId":"7"}.
    data.insert(QStringLiteral("roomid"), roomId);
    return {{QStringLiteral("type"), type}, {QStringLiteral("action"), action},
        {QStringLiteral("data"), QJsonDocument(data).toJson(QJsonDocument::Compact)}};
}

void KyRoomMainWidget::sendCommand(const QString &type, const QString &action, const QVariantMap &extra)
{
    // Before the join's answer there is no room to address; the appliance would file it under none.
    if (m_roomId.isEmpty()) {
        qCWarning(lcRoomWindow).noquote()
            << "no room yet, the command" << type + QLatin1Char('/') + action << "is dropped";
        return;
    }
    KyBridgeSocket::getInstance()->sendCommandRQ(m_roomId, roomCommand(m_roomId, type, action, extra));
}

// The id and the map are stored first, so a command sent while the parts take over their data
// already addresses the new room.
void KyRoomMainWidget::setRoomData(const QString &roomId, const QVariantMap &map)
{
    m_roomId = roomId;
    m_roomMap = map;
    const QVariant raw = map.value(QStringLiteral("user"));
    // "user" may come as a map or as JSON text. Text that does not parse, or a missing entry, ends
    // as an empty map, which is still handed on and replaces the former user.
    const QVariantMap user = raw.type() == QVariant::Map
        ? raw.toMap()
        : QJsonDocument::fromJson(raw.toByteArray()).object().toVariantMap();
    KyRoomModel::getInstance()->setCurrentUserInfo(user);
    m_ui.onlineUserWidget->setCurrentUserInfo(user);
    m_ui.titleBar->setRoomData(map);
    m_ui.toolBar->setRoomData(roomId, map);
    m_ui.videoArea->setRoomData(roomId, map);
    m_ui.onlineUserWidget->setRoomData(roomId, map);
}

// Updates the same two receivers as setRoomData, for a change of the user within the same room.
void KyRoomMainWidget::setCurrentUserInfo(const QVariantMap &user)
{
    KyRoomModel::getInstance()->setCurrentUserInfo(user);
    m_ui.onlineUserWidget->setCurrentUserInfo(user);
}

void KyRoomMainWidget::resetRoom()
{
    qCInfo(lcRoomWindow) << "room reset";
    showLoading(false, QString());
    m_ui.titleBar->resetRoom();
    m_ui.videoArea->resetVideo();
    m_ui.onlineUserWidget->resetRoom();
    m_ui.toolBar->resetRoom();
    // The dialog is made on first use and held by a QPointer, so this is null before that and
    // again after the dialog is destroyed.
    if (m_qrCodeDialog)
        m_qrCodeDialog->hide();
    // A quit countdown still running from the room just left would otherwise fire in the next one.
    m_quitTimer.stop();
    m_fullScreen = false;
}

// Gives the place of the picture relative to the host's window, or to this window while no host is
// set. A tiles' area at (10, 90) of 1400 by 800 gives (20, 180) and 2800 by 1600; full screen over
// a host of 1920 by 1080 gives 3840 by 2160 at the origin. Without a video area the rectangle is
// empty.
QRect KyRoomMainWidget::getVideoAreaRect(bool fullScreen) const
{
    const KyVideoArea *area = m_ui.videoArea;
    if (!area)
        return {};
    // Output coordinates: twice those of the host's window.
    const QWidget *reference = m_mainWidget ? m_mainWidget : this;
    QRect rect;
    if (fullScreen) {
        rect = QRect(0, 0, 2 * reference->width(), 2 * reference->height());
    } else {
        // The room's picture fills the tiles' area that the placements are measured in, not
        // the frame around it: a narrower area leaves bands above and below the tiles.
        const QWidget *picture = area->videoWidget() ? area->videoWidget()->availableArea() : area;
        // Mapped by way of global coordinates, because the host's window and the tiles' area need
        // not be parent and child.
        const QPoint p = reference->mapFromGlobal(picture->mapToGlobal(QPoint(0, 0)));
        rect = QRect(2 * p.x(), 2 * p.y(), 2 * picture->width(), 2 * picture->height());
    }
    qCDebug(lcRoomWindow) << "video area" << area->geometry() << "on the output" << rect;
    return rect;
}

void KyRoomMainWidget::setFullScreen(bool fullScreen, bool noSend)
{
    // Set before the visibility changes, because events delivered during the change read it: the
    // filter stays quiet while it is set, and a resize reports the rectangle that it selects.
    m_fullScreen = fullScreen;
    setVisible(!fullScreen);
    // With noSend the change stays local and the appliance gets no command.
    if (!noSend)
        sendCommand(QStringLiteral("fullscreen"), fullScreen ? QStringLiteral("open") : QStringLiteral("close"));
    if (m_ui.videoArea)
        m_ui.videoArea->setFullScreen(fullScreen);
}

void KyRoomMainWidget::paintEvent(QPaintEvent *event)
{
    // Opaque everywhere but over the video area, where the output shows through.
    QPainter painter(this);
    const QColor backdrop(Theme::color(Theme::Color::Backdrop));
    painter.setPen(QPen(backdrop, 0));
    painter.setBrush(backdrop);
    // The window has a translucent background, so whatever is not painted stays see-through. The
    // video area is a direct child, so its geometry is already in the window's coordinates and
    // needs no mapping.
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(m_ui.videoArea->geometry())));
    painter.drawRect(rect());
    QWidget::paintEvent(event);
}

// Reports without the filter's conditions, so a resize in full screen also reaches the host, with
// the full-screen rectangle.
void KyRoomMainWidget::resizeEvent(QResizeEvent *event)
{
    reportVideoArea();
    QWidget::resizeEvent(event);
}

// The two receivers get different rectangles: the host the tiles' area in doubled output
// coordinates, the tool bar the whole video area in this window's own coordinates.
void KyRoomMainWidget::reportVideoArea()
{
    Q_EMIT isFullScreen(m_fullScreen, getVideoAreaRect(m_fullScreen));
    m_ui.toolBar->setVideoAreaRect(m_ui.videoArea->geometry());
}

void KyRoomMainWidget::reservedRightChanged()
{
    // The online-user panel and the tool bar end short of the host's floating control; the
    // video area gives up the width. The title bar keeps the whole width for the room's
    // details; the control rests at the middle of the edge, beside the panel.
    const int edge = KyScaling::scaleValue(10);
    QMargins margins = m_ui.content->contentsMargins();
    // With an edge of 10, a reserved strip of 60 gives a right margin of 70; without a strip the
    // margin goes back to 10.
    margins.setRight(reservedRight() > 0 ? qMax(edge, reservedRight() + edge) : edge);
    // An unchanged margin ends here, which spares a new layout pass.
    if (margins == m_ui.content->contentsMargins())
        return;
    m_ui.content->setContentsMargins(margins);
    // Laid out now; the tiles' area that moves with it is reported by the event filter.
    m_ui.mainLayout->activate();
}

// Like the setters below, this passes its arguments on unaltered and keeps no copy: the state
// belongs to the tool bar or, for the two volumes, to the online-user panel.
void KyRoomMainWidget::setAiSource(
    bool open, const QVariantMap &names, const QVariantList &enabled, const QVariantList &checked)
{
    m_ui.toolBar->setAiSource(open, names, enabled, checked);
}

void KyRoomMainWidget::setDirectorData(const QVariantMap &setting, const QVariantMap &source)
{
    m_ui.toolBar->setDirectorData(setting, source);
}

void KyRoomMainWidget::setRemoteType(int type)
{
    m_ui.toolBar->setRemoteType(type);
}

// Brings a live result in; the tool bar's own state changes go the other way, through
// liveStateChanged as connected in initConnect. setRecordResult pairs with recordStateChanged in
// the same manner.
void KyRoomMainWidget::setLiveResult(bool result, int state, int duration, QString err)
{
    if (m_ui.toolBar)
        m_ui.toolBar->setLiveResult(result, state, duration, err);
}

void KyRoomMainWidget::setRecordResult(bool result, int state, int duration, QString err)
{
    if (m_ui.toolBar)
        m_ui.toolBar->setRecordResult(result, state, duration, err);
}

void KyRoomMainWidget::setMicVolume(int value)
{
    m_ui.onlineUserWidget->setMicVolume(value);
}

// Sets the panel from outside; the panel's own speakerVolumeChanged is passed on by this window's
// signal of the same name.
void KyRoomMainWidget::setSpeakerVolume(int value)
{
    m_ui.onlineUserWidget->setSpeakerVolume(value);
}
