/*
 * Plays a file through libmpv and draws it on an OpenGL surface inside the widget. The library
 * arrives through attach and the surface's context through surfaceInitialized, in either order,
 * and the later of the two makes the render context. Commands and property writes pass through
 * whenReady, which runs them at once or queues them until what they need exists. libmpv's
 * callbacks hand over to the widget's thread, where on_mpv_events drains the events into
 * handleEvent, the source of most signals, and maybeUpdate asks for a new picture.
 */
#include "KyRtspPlay/libmpv/MpvWidget.h"

#include "KyRtspPlay/libmpv/MpvLibrary.h"
#include "KyRtspPlay/libmpv/MpvNode.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <clocale>

namespace {
// Given to libmpv for finding OpenGL functions. It depends on the calling thread's current
// context, so the surface's context must be current while the render context is made.
void *lookupGlFunction(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}

// Orders are small and come from taps; a bound keeps a stuck load from growing the queue.
constexpr std::size_t maxWaitingOrders = 64;
} // namespace

// The video's OpenGL surface; made only when a file is first loaded.
class MpvVideoSurface : public QOpenGLWidget
{
public:
    explicit MpvVideoSurface(MpvWidget *owner) : QOpenGLWidget(owner), owner(owner) { }

protected:
    void initializeGL() override { owner->surfaceInitialized(); }
    void paintGL() override
    {
        if (owner->renderContext) {
            owner->render();
            return;
        }
        // Without a render context, because it is not made yet or could not be made, the surface
        // shows plain black.
        QOpenGLFunctions *gl = context()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }

private:
    MpvWidget *owner;
};

MpvWidget::MpvWidget(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // If the shared library is loaded already, attach runs inside this constructor. Otherwise it
    // runs later on the application's thread, or not at all if the widget is destroyed first.
    MpvLibrary::whenLoaded(this, [this](const MpvApi *loaded) { attach(loaded); });
}

void MpvWidget::attach(const MpvApi *loaded)
{
    if (!loaded) {
        // From here on whenReady drops orders. Those already waiting can never run, so they go
        // too.
        library = Library::Missing;
        waiting.clear();
        return;
    }
    api = loaded;
    library = Library::Ready;
    // mpv_create fails unless LC_NUMERIC is "C", and Qt takes the locale from the environment when
    // the application starts. The setting holds for the whole process.
    std::setlocale(LC_NUMERIC, "C");
    mpv = api->create();
    if (!mpv) {
        // A classroom keeps running without file preview rather than crash.
        qCritical() << "could not create mpv context";
        // library stays Ready while mpv is null; whenReady reads that pair as a lasting failure
        // and drops new orders.
        waiting.clear();
        return;
    }
    api->setOptionString(mpv, "no-terminal", "yes");
    api->setOptionString(mpv, "msg-level", "all=v");
    // Makes libmpv draw through the render context and not open a window of its own. It has to be
    // in place before a file starts.
    api->setOptionString(mpv, "vo", "libmpv");
    if (api->initialize(mpv) < 0) {
        qCritical() << "could not initialize mpv context";
        api->terminateDestroy(mpv);
        mpv = nullptr;
        waiting.clear();
        return;
    }
    api->setOptionString(mpv, "hwdec", "no");
    // The reply id 0 carries no meaning here, as handleEvent tells the properties apart by name.
    api->observeProperty(mpv, 0, "duration", MPV_FORMAT_DOUBLE);
    api->observeProperty(mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    api->setWakeupCallback(mpv, &MpvWidget::onMpvWakeup, this);
    // The surface came first and found no mpv handle, so the render context is made now. This is
    // not a paint or initialisation call of the surface, so its context must be made current by
    // hand.
    if (glReady) {
        surface->makeCurrent();
        createRenderContext();
        surface->doneCurrent();
    }
    runWaiting();
}

void MpvWidget::surfaceInitialized()
{
    glReady = true;
    // The library came first. Qt has the surface's context current during initializeGL, as
    // createRenderContext needs. If the handle is still missing, attach makes the render context
    // later.
    if (mpv)
        createRenderContext();
    // Outside the surface's own initialisation, which is still under way.
    QMetaObject::invokeMethod(
        this, [this] { runWaiting(); }, Qt::QueuedConnection);
}

bool MpvWidget::canRun(bool needsSurface) const
{
    // libmpv's video output needs the render context before a file starts, or the file plays
    // without a picture.
    return mpv && (!needsSurface || renderContext || renderFailed);
}

void MpvWidget::runWaiting()
{
    // Stops at the first order that must still wait, so that orders keep their sequence.
    std::size_t done = 0;
    // With the handle ready but no render context, a queue of property, loadfile, property gives
    // done = 1: the first order runs, and the last waits behind the loadfile although it needs no
    // surface itself.
    while (done < waiting.size() && canRun(waiting[done].needsSurface))
        ++done;
    // Taken out of the queue before they run, so that a call coming back into whenReady cannot
    // change the vector being walked.
    std::vector<Order> ready(std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.begin() + done));
    waiting.erase(waiting.begin(), waiting.begin() + done);
    for (Order &order : ready)
        order.run();
}

void MpvWidget::whenReady(std::function<void()> order, bool needsSurface)
{
    // Neither state can end any more, so an order would wait for ever.
    if (library == Library::Missing || (library == Library::Ready && !mpv))
        return;
    // The first file load makes the surface. Showing it leads to initializeGL and
    // surfaceInitialized, which then lets the waiting load go.
    if (needsSurface && !surface) {
        surface = new MpvVideoSurface(this);
        surface->setGeometry(rect());
        surface->show();
    }
    // An order may run at once only when none waits before it; otherwise a pause sent after a
    // waiting loadfile would overtake it.
    if (waiting.empty() && canRun(needsSurface)) {
        order();
        return;
    }
    if (waiting.size() < maxWaitingOrders)
        waiting.push_back({std::move(order), needsSurface});
    else
        qWarning() << "MpvWidget: order dropped while libmpv or its surface is made";
}

void MpvWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (surface)
        surface->setGeometry(rect());
}

void MpvWidget::paintEvent(QPaintEvent *)
{
    // What the video area shows before its first file.
    if (!surface)
        QPainter(this).fillRect(rect(), Qt::black);
}

MpvWidget::~MpvWidget()
{
    // The render context has to go before the mpv handle, and with its OpenGL context current. The
    // surface still exists here, because child widgets are deleted later, by the QWidget
    // destructor.
    if (renderContext) {
        surface->makeCurrent();
        api->renderContextFree(renderContext);
        surface->doneCurrent();
    }
    if (mpv)
        api->terminateDestroy(mpv);
}

void MpvWidget::setPlayFile(const QString &path)
{
    // Kept until the start event, which brings an entry id but no name.
    fileName = path;
    qDebug() << "MpvWidget::setPlayFile" << path;
}

void MpvWidget::command(const QVariant &args)
{
    qDebug() << "MpvWidget::command" << args;
    // Only loading a file waits for the surface; stop or seek needs just the mpv handle. An empty
    // list gives an empty text here and so counts as no load.
    const bool loadsFile = args.toList().value(0).toString() == QLatin1String("loadfile");
    whenReady(
        [this, args] {
            mpv_node node;
            MpvNode::toNode(args, &node);
            mpv_node result;
            // The result is filled in only on success and belongs to libmpv, so it goes back
            // through libmpv's function. The argument node was built by toNode and goes to
            // freeNode.
            if (api->commandNode(mpv, &node, &result) >= 0)
                api->freeNodeContents(&result);
            MpvNode::freeNode(&node);
        },
        loadsFile);
}

void MpvWidget::setMpvProperty(const QString &name, const QVariant &value)
{
    // Name and value are captured by copy, because the order may run long after this call has
    // returned.
    whenReady([this, name, value] {
        mpv_node node;
        MpvNode::toNode(value, &node);
        api->setProperty(mpv, name.toUtf8().constData(), MPV_FORMAT_NODE, &node);
        MpvNode::freeNode(&node);
    });
}

QVariant MpvWidget::getMpvProperty(const QString &name) const
{
    // Reads are never queued. Before the handle exists, or when libmpv has no value, the caller
    // gets an invalid QVariant.
    if (!mpv)
        return {};
    mpv_node node;
    if (api->getProperty(mpv, name.toUtf8().constData(), MPV_FORMAT_NODE, &node) < 0)
        return {};
    const QVariant value = MpvNode::fromNode(&node);
    api->freeNodeContents(&node);
    return value;
}

void MpvWidget::setPause(bool paused)
{
    // State 2 is paused and 1 is playing. The state and both signals change at once, even if the
    // property write still waits in the queue.
    playState = paused ? 2 : 1;
    setMpvProperty(QStringLiteral("pause"), paused ? QStringLiteral("yes") : QStringLiteral("no"));
    emit stateChanged(playState);
    emit stateFileChanged(playState, currentName());
}

// With this widget's context current.
void MpvWidget::createRenderContext()
{
    mpv_opengl_init_params glParams{&lookupGlFunction, nullptr};
    const char *apiType = MPV_RENDER_API_TYPE_OPENGL;
    // libmpv reads the array up to the MPV_RENDER_PARAM_INVALID entry, so that entry must stay
    // last.
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(apiType)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glParams}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (api->renderContextCreate(&renderContext, mpv, params) < 0) {
        qCritical() << "failed to initialize mpv GL context";
        renderContext = nullptr;
        // Lets canRun pass file loads from now on; they would otherwise wait for a render context
        // that never comes.
        renderFailed = true;
        return;
    }
    api->renderContextSetUpdateCallback(renderContext, &MpvWidget::onRenderUpdate, this);
}

void MpvWidget::render()
{
    if (!renderContext)
        return;
    // libmpv wants the size in device pixels: a surface of 800 x 450 at a ratio of 1.5 is 1200 x
    // 675. The last 0 leaves the framebuffer's internal format unspecified.
    mpv_opengl_fbo fbo{int(surface->defaultFramebufferObject()), int(surface->width() * devicePixelRatioF()),
        int(surface->height() * devicePixelRatioF()), 0};
    // OpenGL counts rows from the bottom, so without the flip the picture would stand on its head.
    int flipY = 1;
    mpv_render_param params[]
        = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo}, {MPV_RENDER_PARAM_FLIP_Y, &flipY}, {MPV_RENDER_PARAM_INVALID, nullptr}};
    api->renderContextRender(renderContext, params);
}

void MpvWidget::onMpvWakeup(void *context)
{
    // libmpv may call this on any thread and forbids calls to its API from inside it, so it only
    // posts. Queued delivery makes on_mpv_events run later on the widget's thread.
    QMetaObject::invokeMethod(static_cast<MpvWidget *>(context), "on_mpv_events", Qt::QueuedConnection);
}

void MpvWidget::onRenderUpdate(void *context)
{
    // A call from another thread is posted to the widget's thread, the one that may touch the
    // surface.
    QMetaObject::invokeMethod(static_cast<MpvWidget *>(context), "maybeUpdate");
}

void MpvWidget::maybeUpdate()
{
    // A minimised window gets no paint events; render anyway so mpv's queue keeps moving.
    if (!surface)
        return;
    if (window()->isMinimized()) {
        // This is not a paint call, so the context is made current and the buffers are swapped by
        // hand.
        surface->makeCurrent();
        render();
        surface->context()->swapBuffers(surface->context()->surface());
        surface->doneCurrent();
    } else {
        // Only asks for a repaint; Qt merges several requests into one paintGL, which calls
        // render.
        surface->update();
    }
}

void MpvWidget::on_mpv_events()
{
    while (mpv) {
        // One wakeup can stand for several events, so the loop goes on until libmpv has none left.
        // The timeout of 0 keeps the thread from blocking. The event stays valid only until the
        // next waitEvent, so handleEvent must not keep the pointer.
        mpv_event *event = api->waitEvent(mpv, 0);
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
            // Ties the name to the playlist entry. If file B is loaded while A plays, fileName is
            // already B when the end of A is reported, and the id still finds A.
            entries[currentEntryId] = fileName;
        }
        break;
    case MPV_EVENT_END_FILE:
        playState = 0;
        qDebug() << "----------mpv ended---------";
        if (event->data) {
            const auto *end = static_cast<const mpv_event_end_file *>(event->data);
            // Looked up before the entry is removed. An id that is not known gives an empty name.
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
        // A property without a value comes with another format, and its data must not be read as a
        // double.
        const bool isDouble = property->format == MPV_FORMAT_DOUBLE && property->data;
        const double value = isDouble ? *static_cast<const double *>(property->data) : 0;
        if (qstrcmp(property->name, "time-pos") == 0) {
            // libmpv also reports "time-pos" without a value at start and after each end of
            // file; only a real position means playback.
            if (!isDouble)
                break;
            // The first real position after a stop announces playback, before the position itself
            // is sent. State 2 is left alone, so a position that arrives during a pause, after a
            // seek for example, does not report playing.
            if (playState == 0) {
                playState = 1;
                emit stateChanged(1);
                emit stateFileChanged(1, currentName());
            }
            // Seconds become whole milliseconds: 2.5 gives 2500.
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
