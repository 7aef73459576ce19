/*
 * Decides which stream is in which tile and tells the core where the tiles are. m_streams holds
 * one entry per tile, large one first, and a swap exchanges the types while the rectangles stay.
 * The core's layout call takes global coordinates, while the published source rectangles are
 * relative to the main window. Actions taken here are also announced over MQTT, and slotRcvMqttMsg
 * applies those of others without announcing them again.
 */
#include "KySipH323VideoWidget.h"

#include "core/KyCoreIPC.h"
#include "scaling/KyScaling.h"
#include "video/KySipH323VideoAreaWidget.h"
#include "video/KySipH323VideoWidgetForm.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

using namespace KyCoreIPCDef;

namespace {
int tileOf(int stream)
{
    switch (stream) {
    case KySipH323VideoWidget::Remote:
        return KySipH323VideoWidget::remoteTile;
    case KySipH323VideoWidget::Local:
        return KySipH323VideoWidget::localTile;
    case KySipH323VideoWidget::Content:
        return KySipH323VideoWidget::contentTile;
    default:
        // Zero marks an unknown stream, and publishRectsByStream leaves such entries out.
        return 0;
    }
}
} // namespace

QRect KySipH323VideoWidget::toGlobal(const QRect &r) const
{
    // Only the corner is mapped; the size is kept.
    return QRect(ui->widgetVideo->mapToGlobal(r.topLeft()), r.size());
}

QRect KySipH323VideoWidget::toMainWindow(const QRect &r) const
{
    const QRect global = toGlobal(r);
    QWidget *main = KyController::instance()->mainWidget();
    // Without a main window the global rectangle is used as it is.
    return main ? QRect(main->mapFromGlobal(global.topLeft()), global.size()) : global;
}

void KySipH323VideoWidget::ensureStreams()
{
    // The first entry may come with sync off (another surface opened the page): the order
    // starts as remote, local, content, and nothing is sent for it.
    if (m_streams.size() == 3)
        return;
    const QList<QRect> rects = ui->widgetVideo->videoRects();
    const int order[] = {Remote, Local, Content};
    m_streams.clear();
    // Before the first resize value(i) gives an empty rectangle instead of reading past the end.
    for (int i = 0; i < 3; ++i)
        m_streams.append({order[i], toGlobal(rects.value(i))});
}

void KySipH323VideoWidget::exchange(int layout)
{
    if (layout != 0 && layout != 2)
        return;
    ensureStreams();
    const int other = layout == 0 ? 1 : 2;
    // Starting from remote, local, content, layout 0 gives local, remote, content, and layout 2
    // after that gives content, remote, local.
    std::swap(m_streams[0].type, m_streams[other].type);
}

void KySipH323VideoWidget::swapStreams(int layout)
{
    exchange(layout);
    KyCoreIPC::instance()->setH323Layout(m_streams);
    // The id lets this instance recognise its own message in slotRcvMqttMsg. Applying it there as
    // well would swap the streams back.
    sendTools(QStringLiteral("h323sip"), QStringLiteral("switchvideo"),
        {{QStringLiteral("layout"), layout}, {QStringLiteral("id"), qApp->property("appgui_id").toString()}});
    publishRectsByStream();
}

void KySipH323VideoWidget::setMargins(bool full)
{
    const int margin = full ? 0 : 10;
    // Beside its bars the area's right edge gives way to the host's floating control, so the
    // small tiles and the hang-up button are not under it; full screen is the picture alone.
    const int right = full || reservedRight() <= 0 ? margin : qMax(margin, reservedRight() + KyScaling::scaleValue(10));
    ui->fullScreenLayout->setContentsMargins(margin, margin, right, margin);
}

void KySipH323VideoWidget::reservedRightChanged()
{
    // Full screen ignores the reserved strip, and leaving it calls setMargins again with the value
    // valid then.
    if (ui->widgetVideo->isFullMode())
        return;
    setMargins(false);
    // A hidden page only stores the margins; resetData publishes the rectangles when the page is
    // prepared again.
    if (!isVisible())
        return;
    if (layout())
        layout()->activate();
    publishRectsByStream();
}

void KySipH323VideoWidget::showFull(bool full, bool announce)
{
    ui->widget_12->setVisible(!full);
    ui->widget_18->setVisible(!full);
    setMargins(full);
    ui->widgetVideo->setFullMode(full);
    // Hiding the bars resizes the video area only once the layout has run, so the rectangles are
    // read after a delay. Passing this as context drops the call if the page is destroyed first.
    QTimer::singleShot(layoutDelayMs, this, [this, full, announce] {
        if (announce) {
            ensureStreams();
            // In full screen the core gets a single entry: the stream of the large tile, spread
            // over the whole area.
            if (full)
                KyCoreIPC::instance()->setH323Layout({{m_streams[0].type, toGlobal(ui->widgetVideo->rect())}});
            else
                KyCoreIPC::instance()->setH323Layout(m_streams);
        }
        publishRectsByPosition();
    });
    if (announce)
        sendTools(QStringLiteral("h323sip"), QStringLiteral("showfull"), {{QStringLiteral("full"), full}});
}

void KySipH323VideoWidget::publishRectsByPosition()
{
    const QList<QRect> rects = ui->widgetVideo->videoRects();
    if (rects.size() < 3)
        return;
    QList<SourceRect> list;
    if (ui->widgetVideo->isFullMode()) {
        // The tiles are tied to fixed places here, whatever the order in m_streams; full screen
        // publishes the remote tile alone.
        list.append({SourceType(remoteTile), toMainWindow(ui->widgetVideo->rect())});
    } else {
        list.append({SourceType(remoteTile), toMainWindow(rects[0])});
        list.append({SourceType(localTile), toMainWindow(rects[1])});
        if (ui->widgetVideo->isDualMode())
            list.append({SourceType(contentTile), toMainWindow(rects[2])});
    }
    Q_EMIT KyCoreIPC::instance()->sgnlSourceRectChanged(list);
}

void KySipH323VideoWidget::publishRectsByStream()
{
    const QList<QRect> rects = ui->widgetVideo->videoRects();
    if (rects.size() < 3)
        return;
    ensureStreams();
    QList<SourceRect> list;
    const int shown = ui->widgetVideo->isDualMode() ? 3 : 2;
    for (int i = 0; i < shown; ++i) {
        // Each stream's tile gets the rectangle of its place in m_streams. After a swap with
        // layout 0 the local tile has the large rectangle and the remote tile the first small one.
        const int tile = tileOf(m_streams[i].type);
        if (tile != 0)
            list.append({SourceType(tile), toMainWindow(rects[i])});
    }
    Q_EMIT KyCoreIPC::instance()->sgnlSourceRectChanged(list);
}

void KySipH323VideoWidget::slotRcvMqttMsg(KyController::MqttTarget target, QJsonObject json)
{
    if (target != KyController::T_Tools)
        return;
    qDebug() << "KySipH323VideoWidget::slotRcvMqttMsg" << json;
    const QString type = json.value(QLatin1String("type")).toString();
    const QString cmd = json.value(QLatin1String("cmd")).toString();
    const QJsonObject data = json.value(QLatin1String("data")).toObject();
    if (type == QLatin1String("h323BFCP") && cmd == QLatin1String("response")) {
        setBfcpState(data.value(QLatin1String("on")).toBool(), data.value(QLatin1String("self")).toBool());
    } else if (type == QLatin1String("h323sip") && cmd == QLatin1String("showfull")) {
        // False keeps a received change from being announced again, which would pass it back and
        // forth between instances.
        showFull(data.value(QLatin1String("full")).toBool(), false);
    } else if (type == QLatin1String("h323sip") && cmd == QLatin1String("switchvideo")) {
        if (data.value(QLatin1String("id")).toString() == qApp->property("appgui_id").toString())
            return;
        exchange(data.value(QLatin1String("layout")).toInt());
        publishRectsByStream();
    }
}
