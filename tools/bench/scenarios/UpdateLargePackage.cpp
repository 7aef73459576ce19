/*
 * Measures what a 200 MiB self-update costs the process in memory and in GUI pauses. A package of
 * random bytes is built and hashed first, outside the measurement, and an appliance is told to
 * offer it. The update controller then works on its own thread while this one runs an event loop,
 * whose 10 ms timer records resident memory and late beats. A signal from the controller or a
 * five-minute limit ends the loop.
 */
#include "KyBench.h"
#include "KyJourney.h"
#include "update/KyZKController.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <zip.h>

namespace {

constexpr qint64 packageBytes = 200ll * 1024 * 1024;
constexpr qint64 goalExtraKiB = 30 * 1024;
constexpr int goalPauseMs = 50;

// The current resident size, not a peak, which is why the timer has to poll it; -1 when it cannot
// be read.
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

// Packs one random file as the only entry and removes the plain copy. On success zipPath names the
// finished archive; on failure it may already be set, so the result has to be checked first.
bool makePackage(const QString &dir, QString *zipPath)
{
    const QString program = dir + QStringLiteral("/KyControlGui");
    QFile file(program);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The file is written in 200 blocks of 1 MiB, each refilled with 262144 random 32-bit values,
    // so the whole package is never held in memory.
    QByteArray block(1 << 20, '\0');
    for (qint64 written = 0; written < packageBytes; written += block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        file.write(block);
    }
    file.close();
    *zipPath = dir + QStringLiteral("/zizovedur.zip");
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(*zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    // libzip reads the source file only during zip_close(), so the program file must stay on disk
    // until that call returns.
    zip_source_t *source = zip_source_file(zip, QFile::encodeName(program).constData(), 0, -1);
    const zip_int64_t index = zip_file_add(zip, "KyControlGui", source, 0);
    // Stored, not deflated: random bytes would not shrink, and compressing them would only take
    // time.
    zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    // The Unix mode belongs in the upper 16 bits: 0100755 is a regular file with rwxr-xr-x, which
    // lets an unpacker that honours it restore the execute permission.
    zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, 0100755u << 16);
    const bool ok = zip_close(zip) == 0;
    QFile::remove(program);
    return ok;
}

// A 200 MB package fetched from an appliance, checked and unpacked by the self-update worker
// while the GUI thread keeps a 10 ms beat: extra memory and the longest beat gap.
BenchResult updateLargePackage()
{
    QTemporaryDir work;
    QString zipPath;
    if (!makePackage(work.path(), &zipPath))
        return {{}, false, QStringLiteral("cannot make the package")};
    QFile zip(zipPath);
    zip.open(QIODevice::ReadOnly);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Reads the device piece by piece, so hashing does not raise memory by the size of the package
    // before the first reading.
    hash.addData(&zip);
    const QString md5 = QString::fromLatin1(hash.result().toHex());

    KyJourney::Appliance room(QStringLiteral("U"), QStringLiteral("10.77.0.31"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    room.control().post(QStringLiteral("/state/update"), {{QStringLiteral("package"), zipPath}});

    QTemporaryDir root;
    QThread worker;
    auto *controller = new KyZKController(nullptr, root.path());
    controller->moveToThread(&worker);
    // The controller belongs to the worker's thread and so must not be deleted from this one; the
    // deferred delete is carried out as that thread finishes.
    QObject::connect(&worker, &QThread::finished, controller, &QObject::deleteLater);
    worker.start();

    const qint64 before = rssKiB();
    qint64 peak = before;
    qint64 longestGap = 0;
    QElapsedTimer beat;
    beat.start();
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        // Only the lateness counts: a beat 35 ms after the previous one is a gap of 25. The timer
        // shares the GUI thread, so anything that blocks this thread shows up here.
        longestGap = qMax(longestGap, beat.restart() - 10);
        peak = qMax(peak, rssKiB());
    });
    sampler.start(10);
    QString result;
    QEventLoop done;
    // `done` is the context object and lives on this thread, so signals from the worker are queued
    // to it. Both handlers write `result` here and need no lock.
    QObject::connect(controller, &KyZKController::sigChangeVersion, &done, [&] {
        result = QStringLiteral("ready");
        done.quit();
    });
    QObject::connect(controller, &KyZKController::sigCheckFinished, &done, [&](const QString &r) {
        result = r;
        done.quit();
    });
    QElapsedTimer clock;
    clock.start();
    // Queued, so that the check runs on the controller's thread; a direct call would run it here
    // and stop the beat.
    QMetaObject::invokeMethod(controller, "checkVersion", Qt::QueuedConnection,
        Q_ARG(QJsonObject,
            QJsonObject({{QStringLiteral("version"), QStringLiteral("1.1.2.29991231")},
                {QStringLiteral("winPath"), QStringLiteral("/update/zizovedur.zip")},
                {QStringLiteral("winMd5"), md5}})),
        Q_ARG(QString, room.address()));
    // When the limit ends the loop, `result` is still empty and the scenario reports failure.
    QTimer::singleShot(300000, &done, &QEventLoop::quit);
    done.exec();
    const qint64 elapsed = clock.elapsed();
    // The thread must have ended before `worker` leaves scope, since destroying a running QThread
    // aborts the program.
    worker.quit();
    worker.wait();
    if (result != QLatin1String("ready"))
        return {{}, false, QStringLiteral("the update did not complete: ") + result};
    const qint64 extra = peak - before;
    return {QStringLiteral("extra memory %1 MiB, longest GUI pause %2 ms, %3 s for 200 MB")
                .arg(extra / 1024.0, 0, 'f', 1)
                .arg(longestGap)
                .arg(elapsed / 1000.0, 0, 'f', 1),
        extra < goalExtraKiB && longestGap < goalPauseMs, {}};
}

} // namespace

KY_BENCH_SCENARIO(updateLargePackage, QStringLiteral("update-200mb"), QStringLiteral("< 30 MiB, no pause"),
    QStringLiteral("a 200 MB update downloaded, checked and unpacked"), updateLargePackage)
