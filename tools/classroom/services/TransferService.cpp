/*
 * Answers file transfer requests from a mix of real files on disk and listings kept in the state.
 * Downloads are only prepared: the request is turned into folders of entries with addresses, from
 * which the panel fetches for itself. Uploads are simulated by a queue that checkUpload() fills
 * and one shared timer works off, an unpaused entry at a time, until the queue is empty. Disc
 * cancelling is split in two, so that its end can be held back and released by a later state
 * change. Pictures posted over HTTP are not stored; their parts are described in the state, where
 * a test can read them.
 */
#include "frame/Classroom.h"
#include "frame/ClassroomService.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTimer>

// The transfer side of the "file" application: prepared downloads to a panel's folder,
// uploads to the cloud platform (checked, then advanced step by step, pausable), uploads left
// over from an earlier run, picture import from the appliance's drives, disc cancel, and the
// picture upload endpoint (POST /file on 30041).
//
// State: "library" maps a recording folder to its files ({"name", "size"}); a folder not in it
// holds "defaultFiles". "copyFailedCode" >= 0 answers a download check with "CheckCopyFailed".
// "uploadStepMs" and "uploadStepBytes" pace uploads. "pendingPT"/"pendingFTP" are the uploads
// left over. "drives" maps a folder of an appliance drive to its listing. "burning" is the path
// of the disc task that a cancel ends; while "holdCancel" is true the "cancelEnd" waits until it
// is set false again, as a drive takes its time to stop. "uploads" lists the parts of each
// picture upload, "imported" the pictures that "importToResources" named, in order.
class TransferService : public ClassroomService
{
public:
    // The timer belongs to this object as its parent and starts only when uploads are checked.
    explicit TransferService(Classroom &room) : ClassroomService(room), m_timer(new QTimer(this))
    {
        m_state = {
            {"library",
                QJsonObject{{"/record/Lesson",
                    QJsonArray{QJsonObject{{"name", "part1.mp4"}, {"size", 300000}},
                        QJsonObject{{"name", "part2.mp4"}, {"size", 200000}}}}}},
            {"defaultFiles", QJsonArray{QJsonObject{{"name", "class.mp4"}, {"size", 262144}}}},
            {"copyFailedCode", -1},
            {"uploadStepMs", 200},
            {"uploadStepBytes", 4 * 1048576},
            {"pendingPT", QJsonArray{}},
            {"pendingFTP", QJsonArray{}},
            {"drives", defaultDrives()},
            {"burning", "/dev/sr0"},
            {"uploads", QJsonArray{}},
            {"holdCancel", false},
            {"imported", QJsonArray{}},
        };
        // The timer repeats, and each tick moves a single upload forward by one step.
        connect(m_timer, &QTimer::timeout, this, &TransferService::advanceUpload);

        on("file", "checkDownloadFile", [this](const QJsonObject &cmd) { checkDownload(cmd); });
        on("file", "checkUploadFile", [this](const QJsonObject &cmd) { checkUpload(cmd); });
        on("file", "uploadReset", [this](const QJsonObject &cmd) { resetUpload(cmd.value("data").toObject()); });
        on("file", "uploadStop", [this](const QJsonObject &cmd) {
            const QString path = cmd.value("data").toObject().value("path").toString();
            // Removes every entry with this path, whether paused or not, and sends no answer. The
            // timer needs no care here: it stops itself at the first tick that finds the queue
            // empty.
            m_uploads.erase(
                std::remove_if(m_uploads.begin(), m_uploads.end(), [&](const Upload &u) { return u.path == path; }),
                m_uploads.end());
        });
        // One request brings two answers, one for each kind of leftover upload.
        on("file", "loadHandPTUploadByUI", [this](const QJsonObject &) {
            reply("file", "loadLocalUploadFileInfo_PT", QJsonObject{{"PT", m_state.value("pendingPT")}});
            reply("file", "loadLocalUploadFileInfo_FTP", QJsonObject{{"FTP", m_state.value("pendingFTP")}});
        });
        on("file", "importPicture", [this](const QJsonObject &cmd) {
            const QString path = cmd.value("data").toObject().value("path").toString();
            // The path bar asks for a folder with a trailing separator.
            notify({{"type", "file"}, {"cmd", "importPicture"}, {"path", path},
                {"data", m_state.value("drives").toObject().value(QDir::cleanPath(path)).toArray()}});
        });
        on("file", "importToResources", [this](const QJsonObject &cmd) {
            QJsonArray imported = m_state.value("imported").toArray();
            // Paths are added behind those of earlier imports, so the order over several messages
            // is kept.
            for (const QJsonValue &v : cmd.value("data").toArray())
                imported.append(v.toObject().value("path"));
            m_state.insert("imported", imported);
        });
        // handFtpUpload and copyFileFailed are only recorded (the journal).
        on("dvd", "cancel", [this](const QJsonObject &) {
            // Noted first, because with "holdCancel" set nothing is sent now and setState() has to
            // know that an end is still due.
            m_cancelPending = true;
            if (!m_state.value("holdCancel").toBool())
                endCancel();
        });

        http(30041).post("/file", [this](const ClassroomHttpRequest &request) {
            QJsonArray parts, stored;
            // Every part is described, with or without a file name, so a test sees plain form
            // fields as well.
            for (auto it = request.files.begin(); it != request.files.end(); ++it) {
                const QByteArray &content = it.value().second;
                // Size and hash identify any content; the text itself is kept only up to 64 bytes,
                // so that a picture does not fill the state.
                parts.append(QJsonObject{{"field", it.key()}, {"filename", it.value().first}, {"size", content.size()},
                    {"sha1", QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex())},
                    {"text", content.size() <= 64 ? QString::fromUtf8(content) : QString()}});
                // Only parts with a file name get an address in the reply, since plain fields are
                // no files.
                if (!it.value().first.isEmpty())
                    stored.append(QJsonObject{{"filename", it.value().first},
                        {"url", QStringLiteral("/www/files/user/%1").arg(it.value().first)}});
            }
            // One entry per request, so the parts of different uploads stay apart.
            QJsonArray uploads = m_state.value("uploads").toArray();
            uploads.append(QJsonObject{{"parts", parts}});
            m_state.insert("uploads", uploads);
            return ClassroomHttpReply::json({{"code", 0}, {"data", stored}});
        });
    }

    QString name() const override { return QStringLiteral("transfer"); }

    void setState(const QJsonObject &values) override
    {
        // The base class goes first, so that the test below sees the new "holdCancel". Any state
        // change made while the hold is off releases a waiting end.
        ClassroomService::setState(values);
        if (m_cancelPending && !m_state.value("holdCancel").toBool())
            endCancel();
    }
    QStringList apps() const override { return {QStringLiteral("file")}; }

private:
    // One queued upload. done grows from 0 up to total, and path serves as the key by which pause,
    // stop and progress messages find it.
    struct Upload
    {
        QString path;
        qint64 total = 0;
        qint64 done = 0;
        bool paused = false;
    };

    static QJsonObject defaultDrives()
    {
        // QFileInfo only takes the path apart here, so the files need not exist:
        // "/mnt/usb1/Pictures/class.JPG" gives the name "class.JPG" and the base name "class".
        // What is a folder has to be said by the caller.
        auto entry = [](const QString &path, bool dir) {
            const QFileInfo info(path);
            return QJsonObject{{"fileName", info.fileName()}, {"absoluteFilePath", path},
                {"baseName", info.completeBaseName()}, {"isDir", dir}};
        };
        return {
            {"/mnt/usb1",
                QJsonArray{entry("/mnt/usb1/Pictures", true), entry("/mnt/usb1/Slides", true),
                    entry("/mnt/usb1/cover.PNG", false), entry("/mnt/usb1/notes.txt", false)}},
            {"/mnt/usb1/Pictures",
                QJsonArray{entry("/mnt/usb1/Pictures/board.jpg", false), entry("/mnt/usb1/Pictures/class.JPG", false)}},
            {"/mnt/usb1/Slides", QJsonArray{entry("/mnt/usb1/Slides/title.png", false)}},
        };
    }

    // Used for downloads and by sizeOf(), so a file has the same size in both directions.
    QJsonArray filesOf(const QString &folder) const
    {
        // The recordings' real folder (browsing service) first, then the staged library.
        if (QFileInfo(folder).isDir()) {
            QJsonArray files;
            // Files only, sorted by name; folders inside this one are left out.
            for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
                files.append(QJsonObject{{"name", f.fileName()}, {"size", double(f.size())}});
            return files;
        }
        const QJsonObject library = m_state.value("library").toObject();
        // Testing with contains() keeps a folder listed as empty apart from an unknown one: the
        // first gives no files, the second the default ones.
        return library.contains(folder) ? library.value(folder).toArray() : m_state.value("defaultFiles").toArray();
    }

    // Takes the size of a real file, then that of its entry in the folder's listing, then a fixed
    // value, so each path gets some size. With no such folder on disk, "/record/Lesson/part2.mp4"
    // gives 200000 from the library.
    qint64 sizeOf(const QString &path) const
    {
        const QFileInfo info(path);
        if (info.isFile())
            return info.size();
        for (const QJsonValue &f : filesOf(info.path())) {
            if (f.toObject().value("name").toString() == info.fileName())
                return qint64(f.toObject().value("size").toDouble());
        }
        return 262144;
    }

    QJsonObject fileEntry(const QString &path, qint64 size)
    {
        const QFileInfo info(path);
        // The path follows "download" without a separator, so it has to begin with a slash. Both
        // values go into one arg() call, which leaves a percent sign with a digit in the path
        // untouched.
        return {{"fileName", info.fileName()}, {"baseName", info.completeBaseName()}, {"suffix", info.suffix()},
            {"type", info.suffix()}, {"name", info.fileName()}, {"byte_count", double(size)}, {"byte_uploaded", 0},
            {"uploadId", ""},
            {"url", QStringLiteral("http://%1:30043/download%2").arg(room().options().address, path)}};
    }

    // Each selected item becomes a folder with its files or a loose file, and one answer carries
    // them all together with the target path the panel sent.
    void checkDownload(const QJsonObject &cmd)
    {
        const QString appid = cmd.value("appid").toString();
        const int failed = m_state.value("copyFailedCode").toInt(-1);
        // A code of 0 already counts as a failure; only a negative one lets the check go on. The
        // failure replaces the whole answer and goes to the asking panel alone.
        if (failed >= 0) {
            notify(
                {{"type", "file"}, {"cmd", "CheckCopyFailed"}, {"data", QJsonObject{{"code", failed}, {"name", ""}}}},
                "file", appid);
            return;
        }
        const QString toPath = cmd.value("toPath").toString();
        QJsonArray folders, loose;
        for (const QJsonValue &v : cmd.value("data").toArray()) {
            const QString path = v.toObject().value("absoluteFilePath").toString();
            // What is not on disk is judged by its name: "/record/Lesson" has no suffix and is
            // taken as a folder, "/record/Lesson/part1.mp4" as a file. A real file without a
            // suffix remains a file.
            if (QFileInfo(path).isDir() || (!QFileInfo(path).isFile() && QFileInfo(path).suffix().isEmpty())) {
                QJsonArray files;
                for (const QJsonValue &f : filesOf(path)) {
                    const QString file = path + "/" + f.toObject().value("name").toString();
                    files.append(fileEntry(file, qint64(f.toObject().value("size").toDouble())));
                }
                folders.append(
                    QJsonObject{{"folderName", QFileInfo(path).fileName()}, {"toPath", toPath}, {"fileList", files}});
            } else {
                loose.append(fileEntry(path, sizeOf(path)));
            }
        }
        // Loose files travel as one more folder with an empty name, added last and only if there
        // are any.
        if (!loose.isEmpty())
            folders.append(QJsonObject{{"folderName", ""}, {"toPath", toPath}, {"fileList", loose}});
        // To the asking panel only: another panel would otherwise download it too.
        notify({{"type", "file"}, {"cmd", "CheckDownloadFileResule"}, {"data", QJsonObject{{"folderList", folders}}}},
            "file", appid);
    }

    void checkUpload(const QJsonObject &cmd)
    {
        for (const QJsonValue &v : cmd.value("data").toArray()) {
            const QString path = v.toObject().value("absoluteFilePath").toString();
            const qint64 size = sizeOf(path);
            const QFileInfo info(path);
            // The answer comes for each file by itself, before any progress on it. Its name joins
            // folder and file, so "/record/Lesson/part1.mp4" becomes "Lesson-part1.mp4".
            reply("file", "checkUploadFileResult",
                QJsonObject{{"path", path}, {"type", info.suffix()},
                    {"name", QStringLiteral("%1-%2").arg(QFileInfo(info.path()).fileName(), info.fileName())},
                    {"byte_count", double(size)}, {"byte_uploaded", 0}, {"index", 0}, {"md5", ""},
                    {"uploadId", QStringLiteral("up-%1").arg(++m_nextId)}});
            if (m_uploads.size() < 10000)
                m_uploads.push_back({path, size, 0, false});
        }
        // Starting a running timer begins its interval anew and picks up a changed "uploadStepMs".
        // If nothing was queued, the first tick stops it again.
        m_timer->start(m_state.value("uploadStepMs").toInt(200));
    }

    void resetUpload(const QJsonObject &data)
    {
        const QString path = data.value("path").toString();
        for (Upload &u : m_uploads) {
            // Only the first entry with this path is changed and answered; a path not in the queue
            // gets no answer.
            if (u.path != path)
                continue;
            // State 0 pauses, and so does a missing one; any other number lets the upload go on
            // from the bytes it has.
            u.paused = data.value("uploadState").toInt() == 0;
            reply("file", "uploadResetResult",
                QJsonObject{{"sTaskId", path}, {"bUploading", !u.paused}, {"bytesTotal", double(u.total)},
                    {"bytesReceived", double(u.done)}});
            return;
        }
    }

    void advanceUpload()
    {
        // The first unpaused entry gets the whole step, so uploads finish one after the other in
        // queue order, and pausing the first lets the next one move up.
        auto it = std::find_if(m_uploads.begin(), m_uploads.end(), [](const Upload &u) { return !u.paused; });
        if (it == m_uploads.end()) {
            // With only paused uploads left the timer goes on ticking, so resetUpload() can resume
            // one without starting it.
            if (m_uploads.empty())
                m_timer->stop();
            return;
        }
        // The last step is cut to what remains. With steps of 4 MiB, 10 MiB report 4, 8 and 10 MiB
        // over three ticks, while a file of 300000 bytes is complete after the first.
        it->done = std::min(it->total, it->done + qint64(m_state.value("uploadStepBytes").toDouble()));
        reply("file", "uploadProgress",
            QJsonObject{{"sTaskId", it->path}, {"bytesTotal", double(it->total)}, {"bytesReceived", double(it->done)}});
        if (it->done < it->total)
            return;
        // The path is copied because erasing the entry makes the iterator invalid.
        const QString path = it->path;
        m_uploads.erase(it);
        // Sent after the entry is gone, so "isAllFinished" is true exactly when no other upload,
        // paused ones included, is left.
        reply("file", "Finished",
            QJsonObject{{"name", path}, {"taskType", "upload"}, {"isAllFinished", m_uploads.empty()}});
    }

    void endCancel()
    {
        // Cleared before sending, so that one cancel gives one "cancelEnd" and later state changes
        // do not repeat it.
        m_cancelPending = false;
        notify({{"type", "dvd"}, {"cmd", "cancelEnd"}, {"data", QJsonObject{{"path", m_state.value("burning")}}}},
            QStringLiteral("file"));
    }

    QTimer *m_timer;
    // True between a disc cancel and its "cancelEnd".
    bool m_cancelPending = false;
    std::vector<Upload> m_uploads;
    // Counts over the whole run and is raised before use, so the first upload is "up-1" and no id
    // comes twice, even for the same path.
    int m_nextId = 0;
};

KY_CLASSROOM_SERVICE(TransferService)
