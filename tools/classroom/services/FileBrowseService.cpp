/*
 * Serves a folder of recordings over the bus from a temporary directory, listing, deleting,
 * renaming and restoring real files. The disk tree decides what exists, while m_state holds one
 * entry per deleted item, tied by its id to a subfolder of the bin. A worker thread encodes one
 * sample video; until it is done the recordings stay empty, and a timer then fills them. Changes
 * to the folders end in announceDirNames(), which tells the manager, and the bin's own requests
 * are answered with the whole bin list.
 */
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <gst/gst.h>
#include <thread>
#include <unistd.h>

// The file service's browsing side: a real two-level folder of recordings in the appliance's
// own temporary folder, deletion into a recycle bin, rename, and restore with a question when
// the name is taken. Paths on the bus are the real paths of that folder.
//
// State: "folders" (number of recording folders; setting it rebuilds them and empties the bin), "mkdir" (adds one root
// folder by that name), "root" and "bin" (read only).
class FileBrowseService : public ClassroomService
{
public:
    explicit FileBrowseService(Classroom &room) : ClassroomService(room)
    {
        // The paths must be set before build() and the worker thread, which both use them. The
        // sample sits beside the record folder, so no listing shows it, yet in the same temporary
        // directory, so that hard links to it can work.
        m_root = m_dir.filePath(QStringLiteral("record"));
        m_binDir = m_dir.filePath(QStringLiteral("bin"));
        m_samplePath = m_dir.filePath(QStringLiteral("sample.mp4"));
        QDir().mkpath(m_binDir);
        build(3);
        // Encoding takes a while, so it runs on its own thread. The flag is set after makeSample()
        // has returned, so whoever reads true finds a finished file. After a failed encoding it
        // stays false and the recordings stay empty.
        m_sampler = std::thread([this] { m_sampleReady = makeSample(m_samplePath); });
        m_fill.setInterval(100);
        QObject::connect(&m_fill, &QTimer::timeout, this, [this] {
            // The manager may be built after this service: its folder names are set once all run.
            if (!m_announced) {
                // The build() in the constructor may have found no manager, so the first tick
                // announces the names again. The flag keeps later ticks from repeating it.
                m_announced = true;
                announceDirNames();
            }
            if (!m_sampleReady)
                return;
            // One pass is enough: from here on makeFolder() sees the ready flag and fills new
            // files itself.
            m_fill.stop();
            fillEmptyFiles();
        });
        m_fill.start();

        on("file", "pathChange", [this](const QJsonObject &cmd) {
            const QString path = cmd.value("data").toObject().value("path").toString();
            notify({{"type", "file"}, {"cmd", "pathChange"}, {"path", path}, {"data", listing(path)}});
        });
        on("file", "deleteFile", [this](const QJsonObject &cmd) {
            // Paths that moveToBin() refuses are skipped, and the answer echoes the request's own
            // data.
            for (const QJsonValue &v : cmd.value("data").toArray())
                moveToBin(v.toObject().value("absoluteFilePath").toString());
            announceDirNames();
            notify({{"type", "file"}, {"cmd", "deleteFile"}, {"data", cmd.value("data")}, {"total", cmd.value("total")},
                {"pageNum", cmd.value("pageNum")}});
        });
        on("file", "slotRenameDir", [this](const QJsonObject &cmd) {
            const QJsonObject data = cmd.value("data").toObject();
            const QString from = data.value("srcPath").toString();
            const QString to = data.value("path").toString();
            // The target must sit directly in m_root: record/Lesson001 may become record/Optics,
            // but not record/Lesson002/Optics. A taken name is refused here rather than left to
            // rename(). The checks run left to right, so the disk changes only when all of them
            // hold.
            const bool ok = inside(from) && inside(to) && QFileInfo(to).absolutePath() == m_root
                && QFileInfo::exists(from) && !QFileInfo::exists(to) && QDir().rename(from, to);
            if (ok)
                announceDirNames();
            notify({{"type", "file"}, {"cmd", "slotRenameDirReply"}, {"result", ok}});
        });
        on("recycle_bin", "get_file_list", [this](const QJsonObject &) { sendBin(); });
        on("recycle_bin", "del", [this](const QJsonObject &cmd) {
            // Going through QVariant accepts an id sent as a number or as a string, so 101 and
            // "101" name the same entry.
            for (const QJsonValue &v : cmd.value("data").toArray())
                purge(v.toObject().value("id").toVariant().toString());
            sendBin();
        });
        on("recycle_bin", "clear", [this](const QJsonObject &) {
            // The loop walks its own copy, because each purge() replaces the array in m_state.
            const QJsonArray bin = m_state.value("bin").toArray();
            for (const QJsonValue &v : bin)
                purge(v.toObject().value("id").toString());
            sendBin();
        });
        on("recycle_bin", "move_out", [this](const QJsonObject &cmd) { moveOut(cmd.value("data").toArray()); });
    }

    ~FileBrowseService() override
    {
        // A std::thread destroyed while joinable ends the program. Joining here also keeps m_dir,
        // and the sample being written into it, alive until the worker is done; that can take as
        // long as makeSample() waits.
        if (m_sampler.joinable())
            m_sampler.join();
    }

    QString name() const override { return QStringLiteral("filebrowse"); }
    QStringList apps() const override { return {QStringLiteral("file")}; }

    QJsonObject state() const override
    {
        // The root is added to a copy at each call and is not kept in m_state, so it cannot be
        // changed through the state.
        QJsonObject s = m_state;
        s.insert("root", m_root);
        return s;
    }

    void setState(const QJsonObject &values) override
    {
        // Handled before "mkdir", so a call with both gets fresh folders plus the named one. The
        // bin is emptied on disk and in m_state together, since each entry needs its subfolder. A
        // value that is no number counts as 0 and leaves no folders.
        if (values.contains("folders")) {
            QDir(m_binDir).removeRecursively();
            QDir().mkpath(m_binDir);
            m_state.insert("bin", QJsonArray());
            build(values.value("folders").toInt());
        }
        if (values.contains("mkdir")) {
            const QString name = values.value("mkdir").toString();
            // These tests keep the new folder directly under m_root: a slash, "." or ".." would
            // lead elsewhere. A refused name makes nothing, but the names are still announced.
            if (!name.isEmpty() && !name.contains('/') && name != "." && name != "..")
                makeFolder(name, 1);
            announceDirNames();
        }
    }

private:
    // True for paths strictly below m_root; the root itself fails, because the prefix includes the
    // slash. The path is cleaned first, so record/../bin becomes bin and no longer matches. The
    // slash also keeps a sibling such as record2 out.
    bool inside(const QString &path) const
    {
        const QString clean = QDir::cleanPath(path);
        return clean.startsWith(m_root + '/') && !clean.contains("/../");
    }

    void build(int folders)
    {
        // The old tree has to go before the files are made again: opening an old recording for
        // writing would truncate it, and it may be a hard link to the sample.
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
        // Numbers are padded to three digits, so Lesson002 sorts before Lesson010. The first
        // folder gets all three files, the others only the two recordings.
        for (int i = 1; i <= folders; ++i)
            makeFolder(QStringLiteral("Lesson%1").arg(i, 3, 10, QLatin1Char('0')), i == 1 ? 3 : 2);
        if (m_sampleReady)
            fillEmptyFiles();
        announceDirNames();
    }

    // Makes the first so many of the three fixed files, so 1 gives just teacher.mp4. A count above
    // 3 is cut to the length of the table.
    void makeFolder(const QString &name, int files)
    {
        const QString folder = m_root + '/' + name;
        QDir().mkpath(folder);
        const char *const names[] = {"teacher.mp4", "class.mp4", "notes.txt"};
        for (int i = 0; i < files && i < 3; ++i) {
            QFile f(folder + '/' + QLatin1String(names[i]));
            // Opening alone creates the file. Only notes.txt, at index 2, gets text; the
            // recordings are left at zero bytes, which is how fillEmptyFiles() recognises them.
            if (f.open(QIODevice::WriteOnly) && i == 2)
                f.write("Lesson notes\n");
        }
        if (m_sampleReady)
            fillEmptyFiles();
    }

    // Every empty recording becomes the sample, by a hard link (a copy where that fails).
    void fillEmptyFiles()
    {
        for (const QString &folder : QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir dir(m_root + '/' + folder);
            for (const QFileInfo &f : dir.entryInfoList({"*.mp4"}, QDir::Files)) {
                // A file with content has been filled already, which makes repeated passes
                // harmless.
                if (f.size() > 0)
                    continue;
                // link() fails when the target name exists, and QFile::copy() does not overwrite,
                // so the empty file has to go first.
                QFile::remove(f.filePath());
                if (::link(QFile::encodeName(m_samplePath).constData(), QFile::encodeName(f.filePath()).constData())
                    != 0)
                    QFile::copy(m_samplePath, f.filePath());
            }
        }
    }

    // Describes one file or folder as the bus sends it. "createTime" is really the time of the
    // last change, in seconds. Times and sizes are passed as double, the number type of JSON. The
    // base name drops only the last suffix, so a.b.mp4 gives a.b.
    static QJsonObject entry(const QFileInfo &f)
    {
        QJsonObject e{{"fileName", f.fileName()}, {"absoluteFilePath", f.filePath()},
            {"baseName", f.completeBaseName()}, {"isDir", f.isDir()},
            {"createTime", double(f.lastModified().toSecsSinceEpoch())},
            {"suffix", f.isDir() ? QString() : f.suffix()}};
        qint64 size = f.size();
        if (f.isDir()) {
            QJsonArray files;
            // A folder's own size says nothing about its recordings, so it is replaced by the sum
            // of the files directly inside; deeper levels are not counted.
            size = 0;
            for (const QFileInfo &inner : QDir(f.filePath()).entryInfoList(QDir::Files, QDir::Name)) {
                files.append(inner.filePath());
                size += inner.size();
            }
            e.insert("files", files);
        }
        e.insert("size", double(size));
        return e;
    }

    // The word "root" stands for the top folder and lists folders only; a folder below it lists
    // files only. Any other path, such as one outside m_root or a plain file, gives an empty
    // array.
    QJsonArray listing(const QString &path) const
    {
        QJsonArray data;
        if (path == QLatin1String("root")) {
            for (const QFileInfo &f : QDir(m_root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                data.append(entry(f));
        } else if (inside(path) && QFileInfo(path).isDir()) {
            for (const QFileInfo &f : QDir(path).entryInfoList(QDir::Files, QDir::Name))
                data.append(entry(f));
        }
        return data;
    }

    void announceDirNames()
    {
        QJsonArray names;
        for (const QString &n : QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            names.append(n);
        // The manager keeps the names to answer later requests for them. They are not among its
        // status members, so storing them publishes nothing, and the message below has to be sent
        // separately.
        if (ClassroomService *manager = room().service("manager"))
            manager->setState({{"all_dir_names", names}});
        notify({{"type", "filesystem"}, {"cmd", "all_dir_names"}, {"data", names}}, "manager");
    }

    // Moves a file or folder into a bin subfolder of its own, named by a new id, so two deleted
    // teacher.mp4 files never collide. The entry in m_state is added only after the move has
    // worked.
    void moveToBin(const QString &path)
    {
        if (!inside(path) || !QFileInfo::exists(path))
            return;
        const QFileInfo f(path);
        const QString id = QString::number(++m_nextId);
        QDir().mkpath(m_binDir + '/' + id);
        // Taken before the move, since the sizes and the file list are read from the old path.
        const QJsonObject e = entry(f);
        if (!QDir().rename(path, m_binDir + '/' + id + '/' + f.fileName()))
            return;
        QJsonArray bin = m_state.value("bin").toArray();
        // "dirName" is the folder the item came from; restore() needs it to put the item back.
        bin.append(QJsonObject{{"id", id}, {"name", f.fileName()}, {"suffix", f.isDir() ? "dir" : "file"},
            {"size", e.value("size")}, {"createTime", e.value("createTime")},
            {"delTime", double(QDateTime::currentSecsSinceEpoch())}, {"dirName", f.absolutePath()}});
        m_state.insert("bin", bin);
    }

    // An unknown id gives an empty object, which callers test with isEmpty().
    QJsonObject binEntry(const QString &id) const
    {
        for (const QJsonValue &v : m_state.value("bin").toArray()) {
            if (v.toObject().value("id").toString() == id)
                return v.toObject();
        }
        return {};
    }

    void forget(const QString &id)
    {
        QJsonArray kept;
        for (const QJsonValue &v : m_state.value("bin").toArray()) {
            if (v.toObject().value("id").toString() != id)
                kept.append(v);
        }
        m_state.insert("bin", kept);
    }

    void purge(const QString &id)
    {
        const QJsonObject e = binEntry(id);
        // Only ids with an entry get to the removal. Without this check an empty id would form the
        // path of the bin folder itself and delete everything in it.
        if (e.isEmpty())
            return;
        QDir(m_binDir + '/' + id).removeRecursively();
        forget(id);
    }

    // Counts up from 1 until a name is free in the folder: teacher.mp4 becomes teacher_1.mp4, or
    // teacher_2.mp4 if that is taken too. A name without a suffix, like Lesson001, becomes
    // Lesson001_1.
    QString freeName(const QString &dir, const QString &name) const
    {
        const QFileInfo f(name);
        for (int i = 1;; ++i) {
            const QString candidate = f.suffix().isEmpty()
                ? QStringLiteral("%1_%2").arg(name).arg(i)
                : QStringLiteral("%1_%2.%3").arg(f.completeBaseName()).arg(i).arg(f.suffix());
            if (!QFileInfo::exists(dir + '/' + candidate))
                return candidate;
        }
    }

    bool restore(const QJsonObject &e, const QString &name)
    {
        const QString id = e.value("id").toString();
        const QString dir = e.value("dirName").toString();
        // The original folder may have been deleted since. If teacher.mp4 and then its folder
        // Lesson001 went to the bin, restoring the file creates Lesson001 again, and restoring the
        // folder afterwards is a name clash.
        QDir().mkpath(dir);
        // When the move fails the entry and its subfolder stay, so the item can be tried again.
        if (!QDir().rename(m_binDir + '/' + id + '/' + e.value("name").toString(), dir + '/' + name))
            return false;
        QDir(m_binDir + '/' + id).removeRecursively();
        forget(id);
        return true;
    }

    // Restores what it can; the first name clash of an entry still asked about becomes a question.
    void moveOut(const QJsonArray &items)
    {
        QJsonArray clashes;
        for (const QJsonValue &v : items) {
            const QJsonObject item = v.toObject();
            // The field "path" carries the bin id here, not a file path; the question below sends
            // the id back under the same key.
            const QJsonObject e = binEntry(item.value("path").toVariant().toString());
            if (e.isEmpty())
                continue;
            const QString dir = e.value("dirName").toString();
            const QString name = e.value("name").toString();
            // The disk is checked afresh for each item, so an item restored earlier in this call
            // can cause a clash for a later one.
            if (!QFileInfo::exists(dir + '/' + name))
                restore(e, name);
            else if (item.value("action").toString() == QLatin1String("rename"))
                restore(e, freeName(dir, name));
            else
                clashes.append(QJsonObject{
                    {"action", "ask"}, {"path", e.value("id")}, {"name", name}, {"suffix", e.value("suffix")}});
        }
        announceDirNames();
        sendBin();
        if (clashes.isEmpty())
            return;
        // All clashes go out in one question, but the suggested name is worked out for the first
        // only. The asker repeats the request with the action "rename", and a free name is then
        // looked up again.
        const QJsonObject first = binEntry(clashes.first().toObject().value("path").toString());
        notify({{"type", "recycle_bin"}, {"cmd", "move_out_ask"},
            {"data",
                QJsonObject{{"paths", clashes},
                    {"newName", freeName(first.value("dirName").toString(), first.value("name").toString())}}}});
    }

    void sendBin()
    {
        notify({{"type", "recycle_bin"}, {"cmd", "file_list"}, {"data", m_state.value("bin").toArray()}});
    }

    // Two seconds of a moving ball with a tone, as H.264 and AAC in MP4.
    static bool makeSample(const QString &path)
    {
        // Both streams last about two seconds: 60 frames at 30 a second, and 94 buffers of 1024
        // samples at 48000 a second, which is 2.005 seconds.
        gst_init(nullptr, nullptr);
        const QString launch
            = QStringLiteral("videotestsrc num-buffers=60 pattern=ball ! video/x-raw,format=I420,width=320,height=180,"
                             "framerate=30/1 ! x264enc speed-preset=ultrafast key-int-max=30 ! h264parse ! mp4mux "
                             "name=mux ! filesink location=\"%1\" audiotestsrc num-buffers=94 samplesperbuffer=1024 "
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
        // The muxer completes the MP4 at end of stream, so the file is usable only after EOS. The
        // wait ends after 60 seconds at the latest; a timeout gives a null message and counts as
        // failure, as an error does.
        GstMessage *message
            = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
        if (message)
            gst_message_unref(message);
        gst_object_unref(bus);
        // GStreamer wants an element back in the NULL state before its last reference is dropped.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        return ok;
    }

    // Removes the whole tree when destroyed. Being declared first, it goes last, after the other
    // members.
    QTemporaryDir m_dir{QDir::temp().filePath(QStringLiteral("ky-classroom-files-XXXXXX"))};
    QString m_root;
    QString m_binDir;
    QString m_samplePath;
    std::atomic<bool> m_sampleReady{false};
    std::thread m_sampler;
    QTimer m_fill;
    // Raised before use, so the first id is 101. It is not reset when the bin is emptied, so an
    // old id never points to a newer item.
    int m_nextId = 100;
    bool m_announced = false;
};

KY_CLASSROOM_SERVICE(FileBrowseService)
