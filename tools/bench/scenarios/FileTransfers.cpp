/*
 * Measures the two directions of file transfer through the real file page: a 2 GiB download from a
 * simulated appliance, and 500 uploads queued and checked. The download runs in a nested event
 * loop, while a timer on the same thread samples memory and taps a button, and its speed is set
 * against a curl run made just before. The upload scenario needs no appliance, because it plays
 * the file service's answers into onMqttRecv itself. Both check the outcome, the copied size or
 * the row count, before they report a figure.
 */
#include "KyBench.h"
#include "KyJourney.h"
#include "KyPageFile.h"
#include "download/KyFileDownLoadControl.h"
#include "link/KyController.h"
#include "transfer/KyResourceListWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QListView>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The ll suffix makes the product 64-bit; 2 GiB is 2^31, one more than a 32-bit int can hold.
constexpr qint64 downloadBytes = 2ll * 1024 * 1024 * 1024;
constexpr qint64 goalExtraKiB = 50 * 1024;
constexpr qint64 goalTapMs = 100;
constexpr double goalShareOfCurl = 0.5;
constexpr int uploads = 500;
constexpr double goalQueueMs = 1000;

// Resident memory of this process in KiB, the unit the kernel prints: a line "VmRSS:   123456 kB"
// gives 123456. Returns -1 when the file cannot be opened or has no such line.
qint64 rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// curl's own speed from the same server into the same folder, in bytes a second.
double curlSpeed(const QString &url, const QString &file)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"),
        {QStringLiteral("-s"), QStringLiteral("-o"), file, QStringLiteral("-w"), QStringLiteral("%{speed_download}"),
            url});
    // Waits up to five minutes. A timeout or a failed transfer gives -1, which the caller treats
    // like a speed of zero and ends the scenario.
    if (!curl.waitForFinished(300000) || curl.exitCode() != 0)
        return -1;
    // Removed at once, so that the folder does not have to hold two copies of 2 GiB.
    QFile::remove(file);
    return curl.readAllStandardOutput().trimmed().toDouble();
}

// A 2 GiB recording copied to a folder of this computer through the file page, streamed by the
// appliance's download port, while a button on the GUI thread is tapped every 100 ms: extra memory, speed beside
// curl's, and the slowest answer to a tap.
BenchResult download2GiB()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {{}, false, QStringLiteral("needs a display")};
    KyJourney::Appliance room(QStringLiteral("D"), QStringLiteral("10.77.0.32"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    const QString path = QStringLiteral("/record/Big/class.mp4");
    // The body is made as it is sent: nothing of it is stored on either side but the copy.
    room.control().setState(
        QStringLiteral("download"), {{QStringLiteral("files"), QJsonObject{{path, double(downloadBytes)}}}});
    const QString url = QStringLiteral("http://%1:30043/download%2").arg(room.address(), path);

    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/ky-bench-XXXXXX"));
    // Runs to its end before the page exists, so the two downloads never compete for the server or
    // the disk.
    const double curlBytesPerSec = curlSpeed(url, folder.filePath(QStringLiteral("curl.mp4")));
    if (curlBytesPerSec <= 0)
        return {{}, false, QStringLiteral("curl could not download")};

    qApp->setProperty("device_ip", room.address());
    qApp->setProperty("appScale", 1.0);
    // The whole way of a copy: the copy list asks, the page hands the prepared list to its
    // download queue, and the list paints the progress.
    KyPageFile page;
    page.resize(1920, 1080);
    page.show();
    auto *copies = page.findChild<KyResourceListWidget *>(QStringLiteral("copyView"));
    auto *control = page.findChild<KyFileDownLoadControl *>();
    if (!copies || !control)
        return {{}, false, QStringLiteral("no copy list")};
    copies->setCopyList({path}, folder.path());
    QPushButton button;
    button.show();
    QElapsedTimer tapClock;
    qint64 slowestTapMs = 0;
    int taps = 0;
    // A click is reported on the release, so this is the time from posting the pair of events
    // until the event loop has handled both.
    QObject::connect(&button, &QPushButton::clicked, [&] {
        slowestTapMs = qMax(slowestTapMs, tapClock.elapsed());
        ++taps;
    });
    // Taken after the page is shown and the copy list filled, so that their memory does not count
    // as the download's.
    const qint64 before = rssKiB();
    qint64 peak = before;
    QTimer tapper;
    QObject::connect(&tapper, &QTimer::timeout, [&] {
        peak = qMax(peak, rssKiB());
        const QPointF centre = button.rect().center();
        tapClock.start();
        // Posted rather than sent, so the tap waits behind whatever the GUI thread still has to
        // do, and that wait is what gets measured. The press alone would not click; the release
        // completes it. The event queue owns and deletes both events.
        QCoreApplication::postEvent(
            &button, new QMouseEvent(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            &button, new QMouseEvent(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    });
    QEventLoop done;
    // Success, an error and the time limit all quit the same loop; this flag tells success from
    // the other two.
    bool finished = false;
    QObject::connect(control, &KyFileDownLoadControl::sigFinished, &done, [&] {
        finished = true;
        done.quit();
    });
    QObject::connect(control, &KyFileDownLoadControl::sigError, &done, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    tapper.start(100);
    const QJsonObject file{{QStringLiteral("fileName"), QStringLiteral("class.mp4")},
        {QStringLiteral("baseName"), QStringLiteral("class")}, {QStringLiteral("suffix"), QStringLiteral("mp4")},
        {QStringLiteral("name"), QStringLiteral("class.mp4")}, {QStringLiteral("byte_count"), double(downloadBytes)},
        {QStringLiteral("url"), url}};
    // Plays the file service's answer to the copy request. The clock already runs, so handling
    // this message counts towards the download time. The folder name is empty and the copy is
    // expected directly in toPath, as class.mp4.
    page.onMqttRecv(KyController::T_File,
        {{QStringLiteral("type"), QStringLiteral("file")},
            {QStringLiteral("cmd"), QStringLiteral("CheckDownloadFileResule")},
            {QStringLiteral("data"),
                QJsonObject{{QStringLiteral("folderList"),
                    QJsonArray{QJsonObject{{QStringLiteral("folderName"), QString()},
                        {QStringLiteral("toPath"), folder.path()},
                        {QStringLiteral("fileList"), QJsonArray{file}}}}}}}});
    // Ends the wait after ten minutes if neither signal comes; finished is then still false and
    // the scenario reports the bytes that arrived.
    QTimer::singleShot(600000, &done, &QEventLoop::quit);
    done.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    tapper.stop();
    // The size is read before the file is removed, and it must match to the byte: the finished
    // signal alone is not taken as proof of a complete copy.
    const qint64 copied = QFileInfo(folder.filePath(QStringLiteral("class.mp4"))).size();
    QFile::remove(folder.filePath(QStringLiteral("class.mp4")));
    if (!finished || copied != downloadBytes)
        return {{}, false, QStringLiteral("the download did not complete: %1 bytes").arg(copied)};
    // 2 GiB in 8 s is 256 MiB/s; beside a curl speed of 400 MiB/s that is 64 %, above the required
    // half.
    const double speed = downloadBytes / seconds;
    const qint64 extra = peak - before;
    return {QStringLiteral("extra memory %1 MiB, %2 MiB/s beside curl's %3 MiB/s (%4 %), slowest of %5 taps %6 ms")
                .arg(extra / 1024.0, 0, 'f', 1)
                .arg(speed / 1048576, 0, 'f', 0)
                .arg(curlBytesPerSec / 1048576, 0, 'f', 0)
                .arg(100 * speed / curlBytesPerSec, 0, 'f', 0)
                .arg(taps)
                .arg(slowestTapMs),
        extra < goalExtraKiB && speed >= goalShareOfCurl * curlBytesPerSec && slowestTapMs < goalTapMs, {}};
}

// 500 recordings put on the upload list, then the file service's 500 check results, each row
// painted: the whole queue until the list is drawn.
BenchResult uploadQueue500()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {{}, false, QStringLiteral("needs a display")};
    qApp->setProperty("appScale", 1.0);
    KyPageFile page;
    page.resize(1920, 1080);
    page.show();
    QApplication::processEvents();
    auto *list = page.findChild<KyResourceListWidget *>(QStringLiteral("uploadView"));
    if (!list)
        return {{}, false, QStringLiteral("no upload list")};
    // May be null. The row count further down then becomes -1 and the scenario fails with that
    // number instead of a time.
    auto *view = list->findChild<QListView *>(QStringLiteral("listView"));
    QStringList files;
    for (int i = 0; i < uploads; ++i)
        files << QStringLiteral("/record/Lesson%1/class.mp4").arg(i, 3, 10, QLatin1Char('0'));
    QElapsedTimer clock;
    clock.start();
    // The list must hold the paths before the answers below arrive, since each answer names one of
    // them. The clock runs on, so the total includes this step.
    list->setUploadList(files, QStringLiteral("ZYPT"));
    const double queuedMs = clock.nsecsElapsed() / 1e6;
    for (int i = 0; i < uploads; ++i) {
        page.onMqttRecv(KyController::T_File,
            {{QStringLiteral("type"), QStringLiteral("file")},
                {QStringLiteral("cmd"), QStringLiteral("checkUploadFileResult")},
                {QStringLiteral("data"),
                    QJsonObject{{QStringLiteral("path"), files[i]}, {QStringLiteral("type"), QStringLiteral("mp4")},
                        {QStringLiteral("name"), QStringLiteral("Lesson-%1").arg(i)},
                        {QStringLiteral("byte_count"), 1048576.0 * (i + 1)}, {QStringLiteral("byte_uploaded"), 0},
                        {QStringLiteral("uploadId"), QStringLiteral("up-%1").arg(i)}}}});
    }
    if (view)
        view->viewport()->repaint();
    const double totalMs = clock.nsecsElapsed() / 1e6;
    const int rows = view && view->model() ? view->model()->rowCount() : -1;
    // A time is only reported for a complete list; lost or doubled rows would make it meaningless.
    if (rows != uploads)
        return {{}, false, QStringLiteral("%1 rows instead of %2").arg(rows).arg(uploads)};
    return {QStringLiteral("%1 queued and checked in %2 (rows queued in %3)")
                .arg(uploads)
                .arg(KyBench::ms(totalMs), KyBench::ms(queuedMs)),
        totalMs < goalQueueMs, {}};
}

} // namespace

KY_BENCH_SCENARIO(download2GiB, QStringLiteral("download-2gib"), QStringLiteral("< 50 MB, >= curl/2, taps < 100 ms"),
    QStringLiteral("a 2 GiB recording copied to this computer"), download2GiB)
KY_BENCH_SCENARIO(uploadQueue500, QStringLiteral("upload-queue-500"), QStringLiteral("< 1 s"),
    QStringLiteral("500 uploads queued and checked"), uploadQueue500)
