#include "frame/Classroom.h"
#include "frame/ClassroomService.h"
#include "services/StreamCounter.h"
#include "services/StreamLook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSize>
#include <atomic>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
// GLib's headers use the word that Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gst/rtsp-server/rtsp-server.h>
#pragma pop_macro("signals")
#include <thread>

// The media server: the twenty streams of the appliance as real H.264 over RTSP, AAC on
// the mixes, and the recordings' preview on port 30042. Each stream has its own colour with a ball moving over it, and
// is encoded only while someone watches (one encoder a viewer). State "streams" holds, per name, "stalled"
// (buffers dropped, connection kept), "stopped" (unmounted, clients closed), "width"/"height" and "counter" (each
// picture carries the steady clock's milliseconds as blocks, see StreamCounter.h); setState applies them at once.
// "heldDescribes" is a count of DESCRIBE requests still to be held back, of any stream, as a loaded appliance
// does: answered "heldLateMs" late (the server's one client thread waits, so every viewer waits), or refused
// with 503 when that is 0.
// While a room window has placements (bridge command 208), the room's stream shows its participants where
// they were placed instead (StreamLook::roomPicture), until an empty list or the room is left.
class MediaService : public ClassroomService
{
public:
    static constexpr int rtspPort = 8554;

    explicit MediaService(Classroom &room) : ClassroomService(room)
    {
        gst_init(nullptr, nullptr);
        QJsonObject streams;
        for (int i = 0; i < int(std::size(names)); ++i) {
            const bool mix = i < 5 || i == 17;
            const bool low = i >= 11 && i <= 16;
            // Widths that decoders need not pad, so that pictures arrive as wide as they are.
            const QSize size = low ? QSize(640, 360) : QSize(1280, 720);
            streams.insert(names[i],
                QJsonObject{{"stalled", false}, {"stopped", false}, {"width", size.width()}, {"height", size.height()},
                    {"audio", mix}, {"counter", false}});
        }
        m_state = {{"streams", streams}, {"page", -1}, {"port", rtspPort}, {"heldDescribes", 0}, {"heldLateMs", 0}};

        context = g_main_context_new();
        loop = g_main_loop_new(context, FALSE);
        server = gst_rtsp_server_new();
        gst_rtsp_server_set_address(server, room.options().address.toUtf8().constData());
        gst_rtsp_server_set_service(server, QByteArray::number(rtspPort).constData());
        // A viewer's PLAY with a range makes the server seek the live pipeline; a seek that meets a
        // stalled stream blocks the server's one client thread, and then no viewer gets an answer
        // again. A live stream has no position to seek to, so the range is dropped.
        g_signal_connect(server, "client-connected",
            G_CALLBACK(+[](GstRTSPServer *, GstRTSPClient *client, gpointer self) {
                g_signal_connect(client, "pre-play-request", G_CALLBACK(&MediaService::dropRange), nullptr);
                g_signal_connect(client, "pre-describe-request", G_CALLBACK(&MediaService::holdDescribe), self);
            }),
            this);
        gst_rtsp_server_attach(server, context);
        thread = std::thread([this] {
            g_main_context_push_thread_default(context);
            g_main_loop_run(loop);
            g_main_context_pop_thread_default(context);
        });
        for (int i = 0; i < int(std::size(names)); ++i) {
            auto mount = std::make_unique<Mount>();
            mount->name = QString::fromLatin1(names[i]);
            mount->colour = colourOf(i);
            mount->label = writeLabel(mount->name);
            mounts.push_back(std::move(mount));
        }
        call([this] {
            for (auto &m : mounts)
                apply(*m, m_state.value("streams").toObject().value(m->name).toObject());
        });

        on("mediaserver", "get_source", [this](const QJsonObject &) {
            QJsonArray list;
            for (const char *name : names)
                list.append(QJsonObject{{"id", name}, {"url", QStringLiteral(":%1/%2").arg(rtspPort).arg(name)}});
            reply("mediaserver", "list", list);
        });
        // Recordings for preview: one short lesson, made once in the background, served for
        // any path (the server answers Range requests itself).
        recordingPath = QDir::temp().filePath(
            QStringLiteral("ky-classroom-%1-lesson.mp4").arg(QCoreApplication::applicationPid()));
        recorder = std::thread([this] { recordingReady = makeRecording(recordingPath); });
        http(30042).get("/www/video(/.+)", [this](const ClassroomHttpRequest &) {
            if (!recordingReady)
                return ClassroomHttpReply::error(503, "recording not ready");
            QFile file(recordingPath);
            if (!file.open(QIODevice::ReadOnly))
                return ClassroomHttpReply::error(404, "no such file");
            ClassroomHttpReply reply;
            reply.body = file.readAll();
            reply.contentType = "video/mp4";
            return reply;
        });
        on("mediaserver", "change_proxy", [this](const QJsonObject &cmd) {
            m_state.insert("page", cmd.value("data").toObject().value("page").toInt());
        });
        listen(roomTopic);
    }

    void topicMessage(const QString &topic, const QByteArray &payload) override
    {
        if (topic != roomTopic)
            return;
        const QJsonObject envelope = QJsonDocument::fromJson(payload).object();
        const int type = envelope.value("type").toString().toInt();
        if (type != 208 && type != 6)
            return;
        const QJsonObject data = QJsonDocument::fromJson(envelope.value("data").toString().toUtf8()).object();
        for (auto &m : mounts) {
            if (m->name != QLatin1String(roomStream))
                continue;
            QSize size;
            {
                std::lock_guard lock(m->mutex);
                size = m->size;
            }
            // An empty list is a room being reset or left: the stream shows its own picture again.
            const QJsonArray placements = data.value("data").toArray();
            std::shared_ptr<const QByteArray> picture;
            if (type == 208 && !placements.isEmpty())
                picture = std::make_shared<const QByteArray>(toI420(StreamLook::roomPicture(size, placements)));
            std::lock_guard lock(m->pictureMutex);
            m->picture = picture;
            m->pictureSize = size;
        }
    }

    ~MediaService() override
    {
        if (recorder.joinable())
            recorder.join();
        QFile::remove(recordingPath);
        for (const QString &label : std::as_const(labels))
            QFile::remove(label);
        call([this] {
            for (auto &m : mounts)
                unmount(*m);
        });
        g_main_loop_quit(loop);
        thread.join();
        g_object_unref(server);
        g_main_loop_unref(loop);
        g_main_context_unref(context);
    }

    QString name() const override { return QStringLiteral("mediaserver"); }
    QStringList apps() const override { return {QStringLiteral("tools")}; }

    QJsonObject state() const override
    {
        QJsonObject now = m_state;
        now.insert("heldDescribes", heldDescribes.load());
        return now;
    }

    void setState(const QJsonObject &values) override
    {
        if (values.contains("heldLateMs"))
            heldLateMs = values.value("heldLateMs").toInt();
        if (values.contains("heldDescribes"))
            heldDescribes = values.value("heldDescribes").toInt();
        QJsonObject streams = m_state.value("streams").toObject();
        const QJsonObject changes = values.value("streams").toObject();
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            QJsonObject stream = streams.value(it.key()).toObject();
            const QJsonObject change = it.value().toObject();
            for (auto c = change.begin(); c != change.end(); ++c)
                stream.insert(c.key(), c.value());
            streams.insert(it.key(), stream);
        }
        QJsonObject rest = values;
        rest.remove("streams");
        ClassroomService::setState(rest);
        m_state.insert("streams", streams);
        call([this, streams] {
            for (auto &m : mounts)
                apply(*m, streams.value(m->name).toObject());
        });
    }

private:
    static constexpr const auto &names = StreamLook::names;
    // The remote-classroom bridge, and the mix that the room window lies over.
    static inline const QString roomTopic = QStringLiteral("/ky/remote/ipc");
    static constexpr const char *roomStream = "mix_actlive";

    // GStreamer's default I420 layout: rows padded to four bytes, chroma planes at half size.
    static int lumaStride(int width) { return (width + 3) & ~3; }
    static int chromaStride(int width) { return (((width + 1) / 2) + 3) & ~3; }
    static int i420Size(int width, int height)
    {
        const int evenHeight = (height + 1) & ~1;
        return lumaStride(width) * evenHeight + 2 * chromaStride(width) * (evenHeight / 2);
    }

    static QByteArray toI420(const QImage &picture)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        const int w = rgb.width();
        const int h = rgb.height();
        const int evenHeight = (h + 1) & ~1;
        QByteArray out(i420Size(w, h), char(0));
        auto *y = reinterpret_cast<uchar *>(out.data());
        uchar *u = y + lumaStride(w) * evenHeight;
        uchar *v = u + chromaStride(w) * (evenHeight / 2);
        for (int row = 0; row < h; ++row) {
            const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(row));
            for (int col = 0; col < w; ++col) {
                const int r = qRed(line[col]), g = qGreen(line[col]), b = qBlue(line[col]);
                y[row * lumaStride(w) + col] = uchar(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
                if (row % 2 == 0 && col % 2 == 0) {
                    const int at = (row / 2) * chromaStride(w) + col / 2;
                    u[at] = uchar(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
                    v[at] = uchar(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
                }
            }
        }
        return out;
    }

    // One pipeline a viewer. A shared pipeline was cheaper, but the RTSP library aborts when a
    // viewer's PLAY meets the last other viewer's leaving on it; so each viewer has its own,
    // and the faults reach every pipeline of a stream.
    struct Pipeline
    {
        GstRTSPMedia *media = nullptr; // not held: the entry goes when the media is finalized
        GstElement *valve = nullptr;
        GstElement *caps = nullptr;
    };

    struct Mount
    {
        QString name;
        QString label;      // a picture of the name, laid over the stream
        quint32 colour = 0; // 0xAARRGGBB
        bool mounted = false;
        std::atomic<bool> stalled{false};
        bool audio = false;
        std::atomic<bool> counter{false}; // read on the streaming thread
        // The server configures and finalizes pipelines on its client threads; the faults
        // are applied on its loop.
        std::mutex mutex;
        QSize size;
        std::vector<Pipeline> pipelines;
        // The composed picture in I420, laid over every picture of the stream while set; swapped
        // on the GUI thread, read on the streaming threads.
        std::mutex pictureMutex;
        std::shared_ptr<const QByteArray> picture;
        QSize pictureSize;
    };

    static quint32 colourOf(int index) { return StreamLook::colourOf(index); }

    // On a client thread of the server.
    static GstRTSPStatusCode holdDescribe(GstRTSPClient *, GstRTSPContext *, gpointer data)
    {
        auto *self = static_cast<MediaService *>(data);
        int left = self->heldDescribes.load();
        while (left > 0 && !self->heldDescribes.compare_exchange_weak(left, left - 1)) { }
        if (left <= 0)
            return GST_RTSP_STS_OK;
        if (const int late = self->heldLateMs.load(); late > 0) {
            g_usleep(gulong(late) * 1000);
            return GST_RTSP_STS_OK;
        }
        return GST_RTSP_STS_SERVICE_UNAVAILABLE;
    }

    static GstRTSPStatusCode dropRange(GstRTSPClient *, GstRTSPContext *ctx, gpointer)
    {
        if (ctx && ctx->request)
            gst_rtsp_message_remove_header(ctx->request, GST_RTSP_HDR_RANGE, -1);
        return GST_RTSP_STS_OK;
    }

    void call(const std::function<void()> &function)
    {
        std::promise<void> done;
        struct Job
        {
            const std::function<void()> *function;
            std::promise<void> *done;
        } job{&function, &done};
        g_main_context_invoke(
            context,
            [](gpointer data) -> gboolean {
                auto *j = static_cast<Job *>(data);
                (*j->function)();
                j->done->set_value();
                return G_SOURCE_REMOVE;
            },
            &job);
        done.get_future().wait();
    }

    // On the server's loop.
    void apply(Mount &m, const QJsonObject &want)
    {
        const QSize size(want.value("width").toInt(640), want.value("height").toInt(360));
        m.audio = want.value("audio").toBool();
        m.counter = want.value("counter").toBool();
        if (want.value("stopped").toBool()) {
            unmount(m);
        } else if (!m.mounted) {
            {
                std::lock_guard lock(m.mutex);
                m.size = size;
            }
            mount(m);
        }
        m.stalled = want.value("stalled").toBool();
        std::lock_guard lock(m.mutex);
        const bool resized = size != m.size;
        m.size = size;
        for (const Pipeline &p : m.pipelines) {
            g_object_set(p.valve, "drop", gboolean(m.stalled), nullptr);
            if (resized)
                setSize(p.caps, size);
        }
    }

    void mount(Mount &m)
    {
        QSize size;
        {
            std::lock_guard lock(m.mutex);
            size = m.size;
        }
        const QString audio
            = QStringLiteral("audiotestsrc is-live=true wave=sine freq=%1 volume=0.3 ! audioconvert ! "
                             "audio/x-raw,rate=48000,channels=2 ! voaacenc ! rtpmp4gpay name=pay1 pt=97")
                  .arg(220 + int(m.colour % 400));
        const QString launch = QStringLiteral(
            "( videotestsrc is-live=true pattern=ball background-color=0x%1 foreground-color=0xffffffff "
            "! capsfilter name=caps caps=video/x-raw,format=I420,width=%2,height=%3,framerate=30/1 ! valve name=valve "
            "! videoconvert ! video/x-raw,format=I420 %5! x264enc name=enc tune=zerolatency speed-preset=ultrafast "
            "threads=1 "
            "key-int-max=30 ! video/x-h264,profile=baseline ! rtph264pay name=pay0 pt=96 "
            "config-interval=-1 %4 )")
                                   .arg(QString::number(m.colour, 16))
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(m.audio ? audio : QString())
                                   .arg(m.label.isEmpty() ? QString()
                                                          : QStringLiteral("! gdkpixbufoverlay location=\"%1\" "
                                                                           "offset-x=16 offset-y=-16 ")
                                                                .arg(m.label));
        GstRTSPMediaFactory *factory = gst_rtsp_media_factory_new();
        gst_rtsp_media_factory_set_launch(factory, launch.toUtf8().constData());
        gst_rtsp_media_factory_set_shared(factory, FALSE); // see Pipeline
        g_signal_connect(factory, "media-configure", G_CALLBACK(&MediaService::configure), &m);
        GstRTSPMountPoints *points = gst_rtsp_server_get_mount_points(server);
        gst_rtsp_mount_points_add_factory(points, ("/" + m.name).toUtf8().constData(), factory);
        g_object_unref(points);
        m.mounted = true;
    }

    // The stream's name in white on a dark band, as a picture in the temporary folder; on the
    // constructing (GUI) thread, since it draws text.
    QString writeLabel(const QString &name)
    {
        QImage image(QSize(24 * name.size() + 24, 44), QImage::Format_ARGB32);
        image.fill(QColor(0, 0, 0, 150));
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(30);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, name);
        painter.end();
        const QString path = QDir::temp().filePath(
            QStringLiteral("ky-classroom-%1-%2.png").arg(QCoreApplication::applicationPid()).arg(name));
        if (!image.save(path, "PNG"))
            return {};
        labels.append(path);
        return path;
    }

    // On the streaming thread, as the picture leaves the source: I420 in GStreamer's default layout.
    static GstPadProbeReturn stampCounter(GstPad *pad, GstPadProbeInfo *info, gpointer data)
    {
        auto *mount = static_cast<Mount *>(data);
        std::shared_ptr<const QByteArray> picture;
        QSize pictureSize;
        {
            std::lock_guard lock(mount->pictureMutex);
            picture = mount->picture;
            pictureSize = mount->pictureSize;
        }
        if (!mount->counter && !picture)
            return GST_PAD_PROBE_OK;
        GstCaps *caps = gst_pad_get_current_caps(pad);
        if (!caps)
            return GST_PAD_PROBE_OK;
        int width = 0;
        int height = 0;
        const GstStructure *structure = gst_caps_get_structure(caps, 0);
        gst_structure_get_int(structure, "width", &width);
        gst_structure_get_int(structure, "height", &height);
        gst_caps_unref(caps);
        GstBuffer *buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        GstMapInfo map;
        if (width > 0 && height > 0 && gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
            if (picture && pictureSize == QSize(width, height) && map.size >= gsize(picture->size()))
                memcpy(map.data, picture->constData(), gsize(picture->size()));
            if (mount->counter)
                StreamCounter::draw(map.data, map.size, width, height, StreamCounter::nowMs());
            gst_buffer_unmap(buffer, &map);
        }
        return GST_PAD_PROBE_OK;
    }

    static void setSize(GstElement *filter, QSize size)
    {
        if (!filter)
            return;
        GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "width", G_TYPE_INT,
            size.width(), "height", G_TYPE_INT, size.height(), "framerate", GST_TYPE_FRACTION, 30, 1, nullptr);
        g_object_set(filter, "caps", caps, nullptr);
        gst_caps_unref(caps);
    }

    // A viewer's pipeline, on one of the server's client threads.
    static void configure(GstRTSPMediaFactory *, GstRTSPMedia *media, gpointer data)
    {
        auto *mount = static_cast<Mount *>(data);
        GstElement *bin = gst_rtsp_media_get_element(media);
        Pipeline pipeline{media, gst_bin_get_by_name(GST_BIN(bin), "valve"), gst_bin_get_by_name(GST_BIN(bin), "caps")};
        if (GstElement *valve = gst_bin_get_by_name(GST_BIN(bin), "valve")) {
            GstPad *pad = gst_element_get_static_pad(valve, "src");
            gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, &MediaService::stampCounter, mount, nullptr);
            gst_object_unref(pad);
            gst_object_unref(valve);
        }
        gst_object_unref(bin);
        if (!pipeline.valve || !pipeline.caps) {
            forget(pipeline);
            return;
        }
        {
            std::lock_guard lock(mount->mutex);
            // The size may have changed since the stream was mounted.
            setSize(pipeline.caps, mount->size);
            mount->pipelines.push_back(pipeline);
        }
        g_object_weak_ref(G_OBJECT(media), &MediaService::finalized, mount);
        // A media that cannot preroll would hold up the server: a stalled stream stalls once
        // its first picture has passed.
        g_signal_connect(media, "prepared", G_CALLBACK(+[](GstRTSPMedia *prepared, gpointer data) {
            auto *m = static_cast<Mount *>(data);
            std::lock_guard lock(m->mutex);
            for (const Pipeline &p : m->pipelines) {
                if (p.media == prepared)
                    g_object_set(p.valve, "drop", gboolean(m->stalled), nullptr);
            }
        }),
            mount);
    }

    static void finalized(gpointer data, GObject *media)
    {
        auto *mount = static_cast<Mount *>(data);
        std::lock_guard lock(mount->mutex);
        auto &list = mount->pipelines;
        for (auto it = list.begin(); it != list.end();) {
            if (G_OBJECT(it->media) == media) {
                forget(*it);
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }

    static void forget(Pipeline &p)
    {
        if (p.valve)
            gst_object_unref(p.valve);
        if (p.caps)
            gst_object_unref(p.caps);
        p.valve = p.caps = nullptr;
    }

    void unmount(Mount &m)
    {
        if (!m.mounted)
            return;
        GstRTSPMountPoints *points = gst_rtsp_server_get_mount_points(server);
        gst_rtsp_mount_points_remove_factory(points, ("/" + m.name).toUtf8().constData());
        g_object_unref(points);
        m.mounted = false;
        // Close the sessions of this stream only; the other streams go on.
        const QByteArray path = ("/" + m.name).toUtf8();
        GstRTSPSessionPool *pool = gst_rtsp_server_get_session_pool(server);
        gst_rtsp_session_pool_filter(
            pool,
            [](GstRTSPSessionPool *, GstRTSPSession *session, gpointer data) {
                gint matched = 0;
                GstRTSPSessionMedia *media
                    = gst_rtsp_session_get_media(session, static_cast<const QByteArray *>(data)->constData(), &matched);
                return media ? GST_RTSP_FILTER_REMOVE : GST_RTSP_FILTER_KEEP;
            },
            const_cast<QByteArray *>(&path));
        g_object_unref(pool);
    }

    // Ten seconds of a moving ball with a tone, as H.264 and AAC in MP4.
    static bool makeRecording(const QString &path)
    {
        const QString launch
            = QStringLiteral("videotestsrc num-buffers=300 pattern=ball ! video/x-raw,format=I420,width=640,height=360,"
                             "framerate=30/1 ! x264enc speed-preset=ultrafast key-int-max=30 ! h264parse ! mp4mux "
                             "name=mux ! filesink location=\"%1\" audiotestsrc num-buffers=469 samplesperbuffer=1024 "
                             "! audio/x-raw,rate=48000,channels=2 ! audioconvert ! voaacenc ! mux.")
                  .arg(path);
        GError *error = nullptr;
        GstElement *pipeline = gst_parse_launch(launch.toUtf8().constData(), &error);
        if (!pipeline) {
            g_clear_error(&error);
            return false;
        }
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        GstBus *bus = gst_element_get_bus(pipeline);
        GstMessage *message
            = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
        if (message)
            gst_message_unref(message);
        gst_object_unref(bus);
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        return ok;
    }

    QString recordingPath;
    QStringList labels;
    std::thread recorder;
    std::atomic<bool> recordingReady{false};
    std::atomic<int> heldDescribes{0};
    std::atomic<int> heldLateMs{0};
    GMainContext *context = nullptr;
    GMainLoop *loop = nullptr;
    GstRTSPServer *server = nullptr;
    std::thread thread;
    std::vector<std::unique_ptr<Mount>> mounts;
};

KY_CLASSROOM_SERVICE(MediaService)
