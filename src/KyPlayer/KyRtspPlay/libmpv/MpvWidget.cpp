#include "KyRtspPlay/libmpv/MpvWidget.h"

#include "KyRtspPlay/libmpv/MpvNode.h"

#include <QDebug>
#include <QOpenGLContext>
#include <clocale>
#include <mpv/client.h>
#include <mpv/render_gl.h>

namespace {
void *lookupGlFunction(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}
} // namespace

MpvWidget::MpvWidget(QWidget *parent, Qt::WindowFlags flags) : QOpenGLWidget(parent, flags)
{
    std::setlocale(LC_NUMERIC, "C");
    mpv = mpv_create();
    if (!mpv) {
        // A classroom keeps running without file preview rather than crash.
        qCritical() << "could not create mpv context";
        return;
    }
    mpv_set_option_string(mpv, "no-terminal", "yes");
    mpv_set_option_string(mpv, "msg-level", "all=v");
    mpv_set_option_string(mpv, "vo", "libmpv");
    if (mpv_initialize(mpv) < 0) {
        qCritical() << "could not initialize mpv context";
        mpv_terminate_destroy(mpv);
        mpv = nullptr;
        return;
    }
    mpv_set_option_string(mpv, "hwdec", "no");
    mpv_observe_property(mpv, 0, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_set_wakeup_callback(mpv, &MpvWidget::onMpvWakeup, this);
}

MpvWidget::~MpvWidget()
{
    makeCurrent();
    if (renderContext)
        mpv_render_context_free(renderContext);
    doneCurrent();
    if (mpv)
        mpv_terminate_destroy(mpv);
}

void MpvWidget::setPlayFile(const QString &path)
{
    fileName = path;
    qDebug() << "MpvWidget::setPlayFile" << path;
}

void MpvWidget::command(const QVariant &args)
{
    qDebug() << "MpvWidget::command" << args;
    if (!mpv)
        return;
    mpv_node node;
    MpvNode::toNode(args, &node);
    mpv_node result;
    if (mpv_command_node(mpv, &node, &result) >= 0)
        mpv_free_node_contents(&result);
    MpvNode::freeNode(&node);
}

void MpvWidget::setMpvProperty(const QString &name, const QVariant &value)
{
    if (!mpv)
        return;
    mpv_node node;
    MpvNode::toNode(value, &node);
    mpv_set_property(mpv, name.toUtf8().constData(), MPV_FORMAT_NODE, &node);
    MpvNode::freeNode(&node);
}

QVariant MpvWidget::getMpvProperty(const QString &name) const
{
    if (!mpv)
        return {};
    mpv_node node;
    if (mpv_get_property(mpv, name.toUtf8().constData(), MPV_FORMAT_NODE, &node) < 0)
        return {};
    const QVariant value = MpvNode::fromNode(&node);
    mpv_free_node_contents(&node);
    return value;
}

void MpvWidget::setPause(bool paused)
{
    playState = paused ? 2 : 1;
    setMpvProperty(QStringLiteral("pause"), paused ? QStringLiteral("yes") : QStringLiteral("no"));
    emit stateChanged(playState);
    emit stateFileChanged(playState, currentName());
}

void MpvWidget::initializeGL()
{
    if (!mpv)
        return;
    mpv_opengl_init_params glParams{&lookupGlFunction, nullptr};
    const char *api = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(api)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glParams}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_create(&renderContext, mpv, params) < 0) {
        qCritical() << "failed to initialize mpv GL context";
        renderContext = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(renderContext, &MpvWidget::onRenderUpdate, this);
}

void MpvWidget::render()
{
    if (!renderContext)
        return;
    mpv_opengl_fbo fbo{
        int(defaultFramebufferObject()), int(width() * devicePixelRatioF()), int(height() * devicePixelRatioF()), 0};
    int flipY = 1;
    mpv_render_param params[]
        = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo}, {MPV_RENDER_PARAM_FLIP_Y, &flipY}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_render(renderContext, params);
}

void MpvWidget::paintGL()
{
    render();
}

void MpvWidget::onMpvWakeup(void *context)
{
    QMetaObject::invokeMethod(static_cast<MpvWidget *>(context), "on_mpv_events", Qt::QueuedConnection);
}

void MpvWidget::onRenderUpdate(void *context)
{
    QMetaObject::invokeMethod(static_cast<MpvWidget *>(context), "maybeUpdate");
}

void MpvWidget::maybeUpdate()
{
    // A minimised window gets no paint events; render anyway so mpv's queue keeps moving.
    if (window()->isMinimized()) {
        makeCurrent();
        render();
        context()->swapBuffers(context()->surface());
        doneCurrent();
    } else {
        update();
    }
}

void MpvWidget::on_mpv_events()
{
    while (mpv) {
        mpv_event *event = mpv_wait_event(mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(event);
    }
}

void MpvWidget::handleEvent(const mpv_event *event)
{
    switch (event->event_id) {
    case MPV_EVENT_SHUTDOWN:
        playState = 0;
        emit stateChanged(0);
        qDebug() << "----------mpv shutdown---------";
        break;
    case MPV_EVENT_START_FILE:
        qDebug() << "----------mpv loading---------" << fileName;
        setProperty("file", fileName);
        if (event->data) {
            const auto *start = static_cast<const mpv_event_start_file *>(event->data);
            qDebug() << "playlist entry" << start->playlist_entry_id;
            currentEntryId = start->playlist_entry_id;
            entries[currentEntryId] = fileName;
        }
        break;
    case MPV_EVENT_END_FILE:
        playState = 0;
        qDebug() << "----------mpv ended---------";
        if (event->data) {
            const auto *end = static_cast<const mpv_event_end_file *>(event->data);
            emit stateFileChanged(0, entries.value(end->playlist_entry_id));
            entries.remove(end->playlist_entry_id);
        }
        emit stateChanged(0);
        break;
    case MPV_EVENT_FILE_LOADED:
        qDebug() << "----------mpv loaded---------";
        break;
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto *property = static_cast<const mpv_event_property *>(event->data);
        const bool isDouble = property->format == MPV_FORMAT_DOUBLE && property->data;
        const double value = isDouble ? *static_cast<const double *>(property->data) : 0;
        if (qstrcmp(property->name, "time-pos") == 0) {
            // libmpv also reports "time-pos" without a value at start and after each end of
            // file; only a real position means playback.
            if (!isDouble)
                break;
            if (playState == 0) {
                playState = 1;
                emit stateChanged(1);
                emit stateFileChanged(1, currentName());
            }
            const auto ms = qlonglong(value * 1000);
            emit positionChanged(ms);
            emit positionFileChanged(ms, currentName());
        } else if (qstrcmp(property->name, "duration") == 0 && isDouble) {
            playState = 1;
            const auto ms = qlonglong(value * 1000);
            emit durationChanged(ms);
            emit durationFileChanged(ms, currentName());
        }
        break;
    }
    default:
        break;
    }
}
