/*
 * Runs a GStreamer RTSP server on a thread of its own, so that a test can change the streams while
 * clients play them. Methods that touch the server or a live pipeline pass a function to that
 * thread through Private::call() and wait until it has run. The two hold values are atomics
 * instead, because describe() reads them on a client's thread. A Stream outlives its mount: stop()
 * drops the factory and start() builds a new one from the name, colour, size and flags kept there.
 */
#include "KyTestRtspServer.h"

#include <QMap>
#include <atomic>
#include <functional>
#include <future>
#include <gst/rtsp-server/rtsp-server.h>
#include <thread>

// A null factory means the stream is not mounted, which stop(), start() and the destructor test.
// valve and caps are owned references to elements in the latest media's pipeline. They stay null
// until a media has been configured, so they are checked before each use.
struct Stream
{
    QString name;
    QColor colour;
    QSize size;
    bool audio = false;
    bool stalled = false;
    GstRTSPMediaFactory *factory = nullptr;
    GstElement *valve = nullptr;
    GstElement *caps = nullptr;
};

struct KyTestRtspServer::Private
{
    int port = 8554;
    GMainContext *context = nullptr;
    GMainLoop *loop = nullptr;
    GstRTSPServer *server = nullptr;
    std::thread thread;
    QMap<QString, Stream *> streams;
    std::atomic<int> held{0};
    std::atomic<int> heldLateMs{0};

    // On a client's thread.
    static GstRTSPStatusCode describe(GstRTSPClient *, GstRTSPContext *, gpointer data)
    {
        auto *self = static_cast<Private *>(data);
        // Takes one held request without letting the count fall below zero. A failed exchange
        // reloads `left`, so when two clients meet at a count of 1, one takes it and the other
        // sees 0 and is answered normally.
        int left = self->held.load();
        while (left > 0 && !self->held.compare_exchange_weak(left, left - 1)) { }
        if (left <= 0)
            return GST_RTSP_STS_OK;
        // A late answer is still a normal one: only this client's thread sleeps, then the request
        // goes on. Without a delay the returned status itself becomes the answer.
        if (const int late = self->heldLateMs.load(); late > 0) {
            g_usleep(gulong(late) * 1000);
            return GST_RTSP_STS_OK;
        }
        return GST_RTSP_STS_SERVICE_UNAVAILABLE;
    }
    // Runs the function on the server's loop and waits for it.
    void call(const std::function<void()> &function)
    {
        // The job and the promise live in this stack frame, so the wait at the end is what keeps
        // them valid while the loop uses them. A job queued before the loop has started is run
        // once it does. On the loop's own thread GLib runs the job directly, so the wait does not
        // block there.
        std::promise<void> done;
        struct Job
        {
            const std::function<void()> *function;
            std::promise<void> *done;
            // GLib hands the job over out of the thread sanitizer's sight; this flag, set
            // before and read on the loop, makes what the caller wrote visible there.
            std::atomic_bool posted;
        } job{&function, &done, {false}};
        job.posted.store(true, std::memory_order_release);
        g_main_context_invoke(
            context,
            [](gpointer data) -> gboolean {
                auto *j = static_cast<Job *>(data);
                [[maybe_unused]] const bool posted = j->posted.load(std::memory_order_acquire);
                (*j->function)();
                j->done->set_value();
                return G_SOURCE_REMOVE;
            },
            &job);
        done.get_future().wait();
    }

    // Returns a new reference, which the caller has to unref.
    GstRTSPMountPoints *mounts() { return gst_rtsp_server_get_mount_points(server); }

    void mount(Stream *stream)
    {
        // The colour is put in as hexadecimal ARGB: opaque red gives 0xffff0000. The elements
        // named "valve" and "caps" are looked up by these names once the media is built, so the
        // names must match those in the handler below.
        const QString launch
            = QStringLiteral(
                "( videotestsrc is-live=true pattern=ball background-color=0x%1 foreground-color=0xffffffff "
                "! capsfilter name=caps caps=video/x-raw,width=%2,height=%3,framerate=30/1 "
                "! valve name=valve ! videoconvert ! video/x-raw,format=I420 ! x264enc tune=zerolatency "
                "speed-preset=ultrafast threads=4 "
                "key-int-max=15 ! video/x-h264,profile=baseline ! rtph264pay name=pay0 pt=96 "
                "config-interval=-1 %4 )")
                  .arg(QString::number(stream->colour.rgba(), 16))
                  .arg(stream->size.width())
                  .arg(stream->size.height())
                  .arg(stream->audio ? QStringLiteral("audiotestsrc is-live=true wave=sine freq=440 volume=0.5 ! "
                                                      "audioconvert ! audio/x-raw,rate=48000,channels=2 ! voaacenc ! "
                                                      "rtpmp4gpay name=pay1 pt=97")
                                     : QString());
        stream->factory = gst_rtsp_media_factory_new();
        gst_rtsp_media_factory_set_launch(stream->factory, launch.toUtf8().constData());
        // All clients of a mount share one media, so a single valve and a single capsfilter act on
        // every one of them.
        gst_rtsp_media_factory_set_shared(stream->factory, TRUE);
        g_signal_connect(stream->factory, "media-configure",
            G_CALLBACK(+[](GstRTSPMediaFactory *, GstRTSPMedia *media, gpointer data) {
                auto *s = static_cast<Stream *>(data);
                GstElement *bin = gst_rtsp_media_get_element(media);
                // The factory makes a new media when a client comes after the former one has
                // ended. The references to the former media's elements are released before the new
                // ones are stored.
                if (s->valve)
                    gst_object_unref(s->valve);
                if (s->caps)
                    gst_object_unref(s->caps);
                s->valve = gst_bin_get_by_name(GST_BIN(bin), "valve");
                s->caps = gst_bin_get_by_name(GST_BIN(bin), "caps");
                gst_object_unref(bin);
                // A media that cannot preroll would block the server's loop, so
                // a stalled mount stalls once its first picture has passed.
                g_signal_connect(media, "prepared", G_CALLBACK(+[](GstRTSPMedia *, gpointer data) {
                    auto *s = static_cast<Stream *>(data);
                    if (s->valve)
                        g_object_set(s->valve, "drop", gboolean(s->stalled), nullptr);
                }),
                    s);
            }),
            stream);
        GstRTSPMountPoints *points = mounts();
        // The mount points take over the factory's reference. stream->factory is only a borrowed
        // pointer from here on, and unmount() sets it to null.
        gst_rtsp_mount_points_add_factory(points, ("/" + stream->name).toUtf8().constData(), stream->factory);
        g_object_unref(points);
    }

    void unmount(Stream *stream)
    {
        // A client's own thread may still be building a media of this factory, which the
        // mount points may hold last.
        g_signal_handlers_disconnect_by_data(stream->factory, stream);
        // The path is removed before the clients are closed, so that a client reconnecting at once
        // does not find the stream still mounted.
        GstRTSPMountPoints *points = mounts();
        gst_rtsp_mount_points_remove_factory(points, ("/" + stream->name).toUtf8().constData());
        g_object_unref(points);
        stream->factory = nullptr;
        if (stream->valve)
            g_object_set(stream->valve, "drop", TRUE, nullptr);
        // Closing every client ends the shared media with them.
        gst_rtsp_server_client_filter(
            server, [](GstRTSPServer *, GstRTSPClient *, gpointer) { return GST_RTSP_FILTER_REMOVE; }, nullptr);
        if (stream->valve)
            gst_object_unref(stream->valve);
        if (stream->caps)
            gst_object_unref(stream->caps);
        // With both null, setStalled() and resize() only record their values until the next media
        // is configured.
        stream->valve = stream->caps = nullptr;
    }
};

KyTestRtspServer::KyTestRtspServer(int port) : d(std::make_unique<Private>())
{
    gst_init(nullptr, nullptr);
    d->port = port;
    // A context of its own keeps the server's events off the default context, which the test's
    // thread may be using.
    d->context = g_main_context_new();
    d->loop = g_main_loop_new(d->context, FALSE);
    d->server = gst_rtsp_server_new();
    gst_rtsp_server_set_address(d->server, "127.0.0.1");
    gst_rtsp_server_set_service(d->server, QByteArray::number(port).constData());
    // The signal is connected for each client as it arrives, so describe() sees the DESCRIBE
    // requests of all mounts and the count is shared between them.
    g_signal_connect(d->server, "client-connected",
        G_CALLBACK(+[](GstRTSPServer *, GstRTSPClient *client, gpointer data) {
            g_signal_connect(client, "pre-describe-request", G_CALLBACK(&Private::describe), data);
        }),
        d.get());
    gst_rtsp_server_attach(d->server, d->context);
    d->thread = std::thread([this] {
        // Makes sources that are created on this thread for the default context land on this loop.
        g_main_context_push_thread_default(d->context);
        g_main_loop_run(d->loop);
        g_main_context_pop_thread_default(d->context);
    });
}

KyTestRtspServer::~KyTestRtspServer()
{
    // Unmounting needs the loop, so it comes before the quit. Streams that were already stopped
    // have no factory and are skipped.
    d->call([this] {
        for (Stream *stream : d->streams) {
            if (stream->factory)
                d->unmount(stream);
        }
    });
    // The call above has returned, so the loop is known to be running and the quit cannot come too
    // early and be lost. The thread is joined before the server, loop and context it uses are
    // released.
    g_main_loop_quit(d->loop);
    d->thread.join();
    g_object_unref(d->server);
    g_main_loop_unref(d->loop);
    g_main_context_unref(d->context);
    // The library's client threads may still reach a stream after the server is gone, so the
    // streams (a few bytes each) live as long as the process.
    d->streams.clear();
}

void KyTestRtspServer::addStream(const QString &name, QColor colour, QSize size, bool audio)
{
    auto *stream = new Stream{name, colour, size, audio};
    // The map is changed and read on the caller's thread, without a lock. The public methods are
    // therefore to be called from one thread.
    d->streams.insert(name, stream);
    d->call([this, stream] { d->mount(stream); });
}

void KyTestRtspServer::setStalled(const QString &name, bool stalled)
{
    // The name must have been given to addStream(); for another one value() returns null, and the
    // function below does not check for that.
    Stream *stream = d->streams.value(name);
    d->call([stream, stalled] {
        // Remembered even when there is no media yet, since the "prepared" handler applies it to
        // the next one.
        stream->stalled = stalled;
        if (stream->valve)
            g_object_set(stream->valve, "drop", gboolean(stalled), nullptr);
    });
}

void KyTestRtspServer::resize(const QString &name, QSize size)
{
    Stream *stream = d->streams.value(name);
    d->call([stream, size] {
        // Kept for the next mount(). A media that already exists changes through its capsfilter,
        // and as the new caps replace the old ones whole, the frame rate has to be given again.
        stream->size = size;
        if (!stream->caps)
            return;
        GstCaps *caps = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, size.width(), "height", G_TYPE_INT,
            size.height(), "framerate", GST_TYPE_FRACTION, 30, 1, nullptr);
        g_object_set(stream->caps, "caps", caps, nullptr);
        gst_caps_unref(caps);
    });
}

void KyTestRtspServer::stop(const QString &name)
{
    Stream *stream = d->streams.value(name);
    d->call([this, stream] {
        if (stream->factory)
            d->unmount(stream);
    });
}

void KyTestRtspServer::start(const QString &name)
{
    Stream *stream = d->streams.value(name);
    d->call([this, stream] {
        if (!stream->factory)
            d->mount(stream);
    });
}

void KyTestRtspServer::holdDescribes(int count, int lateMs)
{
    // The delay is stored before the count, so a request that sees the new count also sees the
    // delay that belongs to it.
    d->heldLateMs = lateMs;
    d->held = count;
}

int KyTestRtspServer::heldDescribes() const
{
    // The count falls when a request is taken, before its delay is slept, so 0 does not mean that
    // the last late answer has been sent.
    return d->held;
}

QString KyTestRtspServer::url(const QString &name) const
{
    return QStringLiteral("rtsp://127.0.0.1:%1/%2").arg(d->port).arg(name);
}

int KyTestRtspServer::clientCount() const
{
    int count = 0;
    d->call([this, &count] {
        // Without a filter function the list holds every client, each with a reference of its own,
        // so both the list and the references are released.
        GList *clients = gst_rtsp_server_client_filter(d->server, nullptr, nullptr);
        count = int(g_list_length(clients));
        g_list_free_full(clients, g_object_unref);
    });
    return count;
}
