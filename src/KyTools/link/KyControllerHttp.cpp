/*
 * Moves files between the panel and the appliance over HTTP, while the commands around them travel
 * over MQTT. Resources come from a queue with a limit on parallel downloads, and each finished one
 * starts the next. An HTTP export is requested on the bus, remembered in pendingExports and
 * fetched by startExportDownload() once the manager reports success. Downloads go to a ".part"
 * file first, and the target is touched only when the data is complete. Generation numbers tell
 * answers for the present appliance from those of one already left.
 */
#include "KyLogMask.h"
#include "KySafePath.h"
#include "link/KyControllerPrivate.h"
#include "link/KyMqttClient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

QString resourceFolder()
{
    return qApp->property("p_path_resource").toString();
}

// Puts a finished ".part" file in place. No sync to disk: the GUI thread does not wait for it.
bool replaceWith(const QString &part, const QString &path)
{
    // QFile::rename() does not overwrite, so an existing target has to go first. With no target
    // there, remove() just returns false, which is ignored.
    QFile::remove(path);
    return QFile::rename(part, path);
}

// Serves the log lines. E has to be known to the meta-object system, and a value without a key
// gives a null pointer.
template<typename E> const char *enumName(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(int(value));
}

} // namespace

// The caller owns the reply and has to deleteLater() it. The manager is made for this one request,
// has no parent, and is deleted once the reply is destroyed; without that both would stay in
// memory.
QNetworkReply *KyController::httpGet(const QNetworkRequest &request)
{
    auto *manager = new QNetworkAccessManager;
    manager->setTransferTimeout(httpTimeoutMs);
    QNetworkReply *reply = manager->get(request);
    connect(reply, &QObject::destroyed, manager, &QObject::deleteLater);
    return reply;
}

int KyController::resourceDownloadsRunning() const
{
    return d->transfer.resourceDownloading;
}

// Calls itself until the queue is empty or the limit is reached. With a limit of 3 and five names
// queued, three start at once and the other two follow as slots become free.
void KyController::downloadResource()
{
    auto &transfer = d->transfer;
    if (transfer.resourceQueue.isEmpty() || transfer.resourceDownloading >= maxResourceDownloads)
        return;
    qDebug() << "KyController::downloadResource" << transfer.resourceDownloading << maxResourceDownloads - 1
             << transfer.resourceQueue.size();
    const QString name = transfer.resourceQueue.takeFirst();
    const QUrl url(QStringLiteral("http://%1:30041/www/files/%2").arg(qApp->property("device_ip").toString(), name));
    QNetworkReply *reply = httpGet(QNetworkRequest(url));
    const quint64 generation = transfer.resourceGeneration;
    transfer.resourceReplies.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, name, generation] {
        reply->deleteLater();
        d->transfer.resourceReplies.removeOne(reply);
        // Begun before a reset: the list it belonged to is gone, and so is its appliance.
        if (generation != d->transfer.resourceGeneration) {
            // Returning here also skips the decrement below: the counter stands for downloads of
            // the current generation, and lowering it for an old one would let too many run.
            qDebug() << "KyController: resource download of a former join ignored:" << name;
            return;
        }
        --d->transfer.resourceDownloading;
        // The name left the queue when its download started, so a failed one is not tried again. A
        // name for which KySafePath::inside() gives no path is not written.
        if (reply->error() != QNetworkReply::NoError) {
            qWarning() << "KyController: resource download failed" << reply->error() << reply->errorString();
        } else if (const auto path = KySafePath::inside(resourceFolder(), name)) {
            const QByteArray body = reply->readAll();
            QFile file(*path + QStringLiteral(".part"));
            // The flush belongs to the test because QFile buffers: write() can accept all bytes
            // before the disk turns out to be full. An empty body passes, 0 bytes written being
            // equal to its size.
            const bool written = file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.flush();
            file.close();
            if (written && replaceWith(file.fileName(), *path)) {
                qDebug() << "save done." << *path;
            } else {
                qWarning() << "KyController: resource not saved" << *path << file.errorString();
                file.remove();
            }
        }
        // Reached after a failure as well, so one bad file does not stop the queue.
        downloadResource();
    });
    // Has to come before the call below, whose limit check reads this counter; the other way round
    // the whole queue would start at once.
    ++transfer.resourceDownloading;
    downloadResource();
}

// Looks up the type in a table and publishes the matching pair to the manager: Config_ToHttp
// becomes type "config" with cmd "export_http". The file path travels along, and for an HTTP
// export it comes back in the success message.
void KyController::doExport(const Export &type, const QString &filePath)
{
    qDebug() << "KyController::doExport" << enumName(type) << filePath;
    struct Row
    {
        Export type;
        const char *subject;
        const char *cmd;
    };
    static constexpr Row rows[] = {
        {Log_ToUsb, "log", "export_usb"},
        {Log_ToHttp, "log", "export_http"},
        {Config_ToUsb, "config", "export_usb"},
        {Config_ToHttp, "config", "export_http"},
    };
    for (const Row &row : rows) {
        if (row.type != type)
            continue;
        // Noted before the command goes out, because startExportDownload() refuses a path that is
        // not in the set.
        if (type == Log_ToHttp || type == Config_ToHttp)
            d->transfer.pendingExports.insert(filePath);
        publishTo(T_Manager,
            QJsonObject{{"appid", appId()}, {"type", QLatin1String(row.subject)}, {"cmd", QLatin1String(row.cmd)},
                {"filePath", filePath}});
    }
}

QStringList KyController::pendingExports() const
{
    return QStringList(d->transfer.pendingExports.cbegin(), d->transfer.pendingExports.cend());
}

// Taking the path out of the set makes it good for one download: a repeated success message for it
// is ignored, without a signal. Once the path is accepted, each way out of the method reports
// "success" or "failed".
void KyController::startExportDownload(const QString &filePath, const QString &fileName)
{
    // Only a path this instance asked for is written; the bus reaches every control surface.
    if (!d->transfer.pendingExports.remove(filePath)) {
        qWarning() << "KyController: export for a path nobody here asked for ignored:" << filePath;
        return;
    }
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) {
        emit sgnlExportProgress(QStringLiteral("failed"));
        return;
    }
    // Written beside the target and put in place only when complete, so a failure keeps the
    // file that was there.
    auto *file = new QFile(filePath + QStringLiteral(".part"), this);
    if (!file->open(QIODevice::WriteOnly)) {
        qWarning() << "KyController: export target not writable" << filePath << file->errorString();
        delete file;
        emit sgnlExportProgress(QStringLiteral("failed"));
        return;
    }
    const QString host = d->mqttClient->hostName();
    QUrl url(QStringLiteral("http://%1:30048/temp/").arg(host));
    // The name is encoded first and set in StrictMode, so its percent signs are not encoded a
    // second time. "a#1.log" becomes "a%231.log", and the "#" cannot begin a fragment.
    url.setPath(url.path() + QString::fromLatin1(QUrl::toPercentEncoding(fileName)), QUrl::StrictMode);
    QNetworkReply *reply = httpGet(QNetworkRequest(url));
    // Read as it comes: the export may be far larger than what memory should hold.
    reply->setReadBufferSize(1 << 20);
    // Shared, because each connection holds its own copy of the lambda, yet the finished handler
    // must see a write error noted by any of them.
    auto failed = std::make_shared<bool>(false);
    auto lastStep = std::make_shared<int>(-1);
    auto drain = [reply, file, failed] {
        const QByteArray chunk = reply->readAll();
        if (!chunk.isEmpty() && file->write(chunk) != chunk.size())
            *failed = true;
    };
    connect(reply, &QNetworkReply::readyRead, file, drain);
    connect(reply, &QNetworkReply::downloadProgress, file, [lastStep](qint64 received, qint64 total) {
        if (total <= 0)
            return;
        // Counts in tenths, so the log gets a line per step and not per chunk: 3500000 of 10000000
        // bytes gives step 3, "30%". An unknown total arrives as -1 and was turned away above.
        const int step = int(received * 10 / total);
        if (step != *lastStep) {
            *lastStep = step;
            qDebug() << "KyController: export download" << step * 10 << "%";
        }
    });
    connect(reply, &QNetworkReply::errorOccurred, file, [reply](QNetworkReply::NetworkError code) {
        qWarning() << "KyController: export download" << code << reply->errorString();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, failed, drain, filePath] {
        // Data may still sit in the reply after the last readyRead, so it is fetched before the
        // result is judged.
        drain();
        // A full disk shows in a write or only in the last flush; the file that was there is kept then.
        const bool flushed = file->flush();
        if (*failed || !flushed)
            qWarning() << "KyController: export not saved" << filePath << file->errorString();
        // A download of exportMinBytes or less counts as failed even if the request and the writes
        // went well.
        const bool ok
            = reply->error() == QNetworkReply::NoError && !*failed && flushed && file->size() > exportMinBytes;
        file->close();
        const bool committed = ok && replaceWith(file->fileName(), filePath);
        if (!committed)
            file->remove();
        file->deleteLater();
        reply->deleteLater();
        emit sgnlExportProgress(committed ? QStringLiteral("success") : QStringLiteral("failed"));
    });
}

// An import from USB is a single command to the manager. The other kind uploads the local file
// first and sends its command after the upload has succeeded; the later progress then comes over
// the bus.
void KyController::doImport(const Import &type, const QString &filePath)
{
    qDebug() << "KyController::doImport" << enumName(type) << filePath;
    if (type == Config_FromUsb) {
        publishTo(T_Manager,
            QJsonObject{{"appid", appId()}, {"type", "config"}, {"cmd", "import_usb"}, {"filePath", filePath}});
        return;
    }
    auto *file = new QFile(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning() << "file open failed." << filePath;
        delete file;
        showToast(tr("Failed to open the local file"), true);
        return;
    }
    emit sgnlImportProgress(QStringLiteral("start"));
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    // The upload bears a fixed name, not that of the local file. The import_http command below
    // repeats it, so the two must stay equal.
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"file\"; filename=\"import_http_config.tar.gz\""));
    part.setBodyDevice(file);
    multiPart->append(part);

    auto *manager = new QNetworkAccessManager;
    manager->setTransferTimeout(httpTimeoutMs);
    const QUrl url(QStringLiteral("http://%1:30048/uploadTemp").arg(d->mqttClient->hostName()));
    QNetworkReply *reply = manager->post(QNetworkRequest(url), multiPart);
    connect(reply, &QObject::destroyed, manager, &QObject::deleteLater);
    // Builds one chain of ownership: deleting the reply deletes the multipart and with it the
    // file, which has to stay open while the upload reads from it.
    multiPart->setParent(reply);
    file->setParent(multiPart);
    const quint64 generation = d->link.generation;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        reply->deleteLater();
        qDebug() << "KyController::doImport upload" << reply->error() << reply->readAll().left(512);
        if (reply->error() != QNetworkReply::NoError) {
            emit sgnlImportProgress(QStringLiteral("failed"));
            return;
        }
        // The appliance was left during the upload; the command would now reach a different one.
        if (generation != d->link.generation)
            return;
        publishTo(T_Manager,
            QJsonObject{{"appid", appId()}, {"type", "config"}, {"cmd", "import_http"},
                {"fileName", "import_http_config.tar.gz"}});
    });
}

// Makes no HTTP request itself but wraps id and data in a command for the cloud target. It is sent
// at most once, so a lost one is not repeated. noAppId leaves out the panel's id.
void KyController::cloudHttpRequest(const QString &id, const QJsonObject &data, bool noAppId)
{
    qDebug() << "KyController::cloudHttpRequest" << id << KyLogMask::text(data) << noAppId << appId();
    QJsonObject command{{"type", "http"}, {"cmd", "request"}, {"id", id}, {"data", data}};
    if (!noAppId)
        command.insert("appid", appId());
    sendMqtt(T_Cloud, command, AtMostOnce);
}
