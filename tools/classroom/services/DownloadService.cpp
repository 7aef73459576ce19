#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <httplib.h>
#include <thread>

// The appliance's download port (30043): GET /download<path> serves the recording at path: the
// real file where the browsing service keeps one, otherwise a body made from the path, so two
// copies of one file are byte-identical and a test can compute what it should have got. State "files" maps a path to
// its size ("defaultBytes" otherwise); "throttleBytesPerSec" slows every body, "cut" lists paths whose connection is
// closed halfway, "missing" paths that answer 404. "gets", "active" and "maxActive" count the
// requests. Bodies stream from the server's own threads, so a 2 GiB file costs no memory.
class DownloadService : public ClassroomService
{
public:
    static constexpr quint16 port = 30043;

    explicit DownloadService(Classroom &room) : ClassroomService(room)
    {
        m_state = {{"files", QJsonObject{}}, {"defaultBytes", 256 * 1024}, {"throttleBytesPerSec", 0},
            {"cut", QJsonArray{}}, {"missing", QJsonArray{}}};
        m_options = m_state;
        // Real files are served only from the recordings' folder; the browsing service may be
        // built after this one, so its folder is read once all are up.
        QTimer::singleShot(0, this, [this, &room] {
            if (ClassroomService *browse = room.service(QStringLiteral("filebrowse"))) {
                QMutexLocker lock(&m_mutex);
                m_recordings = browse->state().value("root").toString();
            }
        });
        m_server.set_keep_alive_timeout(1);
        m_server.Get(
            R"(/download(/.*))", [this](const httplib::Request &in, httplib::Response &out) { serve(in, out); });
        if (m_server.bind_to_port(room.options().address.toStdString(), port))
            m_thread = std::thread([this] { m_server.listen_after_bind(); });
        else
            qWarning("download port %d is taken", port);
    }

    ~DownloadService() override
    {
        m_stopping = true;
        m_server.stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    QString name() const override { return QStringLiteral("download"); }
    QStringList apps() const override { return {}; }

    QJsonObject state() const override
    {
        QJsonObject s = m_state;
        s.insert("gets", m_gets.load());
        s.insert("active", m_active.load());
        s.insert("maxActive", m_maxActive.load());
        return s;
    }

    void setState(const QJsonObject &values) override
    {
        ClassroomService::setState(values);
        if (values.contains("resetCounts")) {
            m_gets = 0;
            m_maxActive = m_active.load();
        }
        QMutexLocker lock(&m_mutex);
        m_options = m_state;
    }

    // The byte at `offset` of the file at `path`.
    static char byteOf(quint32 seed, qint64 offset) { return char((seed + quint64(offset) * 31u) & 0xFF); }
    static quint32 seedOf(const QString &path)
    {
        quint32 h = 2166136261u;
        for (char c : path.toUtf8()) {
            h ^= quint8(c);
            h *= 16777619u;
        }
        return h;
    }

private:
    void serve(const httplib::Request &in, httplib::Response &out)
    {
        const QString path = QString::fromStdString(in.matches[1].str());
        QJsonObject options;
        QString recordings;
        {
            QMutexLocker lock(&m_mutex);
            options = m_options;
            recordings = m_recordings;
        }
        ++m_gets;
        if (options.value("missing").toArray().contains(path)) {
            out.status = 404;
            out.set_content("no such file", "text/plain");
            return;
        }
        auto real = std::make_shared<QFile>(path);
        const QString clean = QDir::cleanPath(path);
        const bool isReal = !recordings.isEmpty() && clean.startsWith(recordings + QLatin1Char('/'))
            && QFileInfo(clean).isFile() && real->open(QIODevice::ReadOnly);
        const qint64 size = isReal
            ? real->size()
            : qint64(options.value("files").toObject().value(path).toDouble(options.value("defaultBytes").toDouble()));
        const bool cut = options.value("cut").toArray().contains(path);
        const qint64 throttle = qint64(options.value("throttleBytesPerSec").toDouble());
        const quint32 seed = seedOf(path);
        const int now = ++m_active;
        for (int max = m_maxActive; now > max && !m_maxActive.compare_exchange_weak(max, now);) { }
        auto started = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
        out.set_content_provider(
            size_t(size), "video/mp4",
            [this, size, cut, throttle, seed, started, real, isReal](
                size_t offset, size_t length, httplib::DataSink &sink) {
                if (m_stopping)
                    return false;
                // A cut connection ends halfway through; the client sees a short body.
                if (cut && qint64(offset) >= size / 2)
                    return false;
                if (throttle > 0) {
                    const auto due = *started + std::chrono::milliseconds(qint64(offset) * 1000 / throttle);
                    // A client that hung up ends the body at once, not at its next piece.
                    while (std::chrono::steady_clock::now() < due && !m_stopping) {
                        if (sink.is_writable && !sink.is_writable())
                            return false;
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    }
                }
                size_t piece = std::min<size_t>(length, 256 * 1024);
                if (cut)
                    piece = std::min<size_t>(piece, size_t(size / 2) - offset);
                // A throttled body goes in tenths of a second's worth.
                if (throttle > 0)
                    piece = std::min<size_t>(piece, size_t(std::max<qint64>(1, throttle / 10)));
                std::string chunk(piece, '\0');
                if (isReal) {
                    if (!real->seek(qint64(offset)) || real->read(chunk.data(), qint64(piece)) != qint64(piece))
                        return false;
                } else {
                    for (size_t i = 0; i < piece; ++i)
                        chunk[i] = byteOf(seed, qint64(offset + i));
                }
                return sink.write(chunk.data(), chunk.size());
            },
            [this](bool) { --m_active; });
    }

    httplib::Server m_server;
    std::thread m_thread;
    std::atomic_bool m_stopping{false};
    QMutex m_mutex;
    QJsonObject m_options;
    QString m_recordings;
    std::atomic_int m_gets{0};
    std::atomic_int m_active{0};
    std::atomic_int m_maxActive{0};
};

KY_CLASSROOM_SERVICE(DownloadService)
