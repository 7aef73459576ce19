/*
 * Three scenarios check that the program gets over failures around it. faultWalk() starts the
 * program beside an appliance and takes it through combinations of page, dialog and fault with
 * Walk, gathering an Outcome for each one run; an empty error means it passed. deviceInfoStall()
 * and downloadStall() instead use KyController and KyFileDownLoadControl in the bench process
 * against StallingServer. That server answers on the event loop of the bench itself, so the
 * waiting has to keep that loop running.
 */
#include "KyBench.h"
#include "KyBuildSettings.h"
#include "KyJourneyFaults.h"
#include "download/KyFileDownLoadControl.h"
#include "download/KyFileDownLoadThread.h"
#include "link/KyController.h"
#include "settings/KyConfigManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

// On each page, and with each of its questions open, the broker killed, the video stalled, the
// page switched from a second panel and the appliance left, and on the live page the streams'
// first answers late: the program must come back by itself, leave no mask over a closed
// question, and answer no question "yes" unasked.
namespace {

using namespace KyJourney::Faults;

// KY_FAULTS_CASES picks cases, e.g. "live/-/broker,home/*/leave" (page/dialog/fault, "-" for
// no dialog, "*" for any); KY_FAULTS_ROUNDS repeats them, to catch a fault that comes rarely.
QList<QRegularExpression> patterns()
{
    // An unset or empty variable gives an empty list, which chosen() takes as every case.
    QList<QRegularExpression> all;
    const QStringList given = qEnvironmentVariable("KY_FAULTS_CASES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &p : given)
        all.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(p.trimmed())));
    return all;
}

bool chosen(const QList<QRegularExpression> &patterns, const Case &at, Fault fault)
{
    // A page live without a dialog and a fault named broker give live/-/broker; the dash keeps the
    // key in three parts for the patterns.
    const QString key
        = QStringLiteral("%1/%2/%3").arg(at.page, at.dialog.isEmpty() ? QStringLiteral("-") : at.dialog, name(fault));
    return patterns.isEmpty() || std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression &p) {
        return p.match(key).hasMatch();
    });
}

BenchResult faultWalk()
{
    KyJourney::Appliance room(QStringLiteral("F"), QStringLiteral("10.77.0.28"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyJourney::Program program;
    if (!program.start())
        return {{}, false, QStringLiteral("the program did not start")};
    Walk walk(room, program);
    if (!walk.begin())
        return {{}, false, QStringLiteral("the program did not join")};
    QList<Outcome> outcomes;
    QElapsedTimer clock;
    clock.start();
    int failed = 0;
    const QList<QRegularExpression> picked = patterns();
    // An unset variable, or one that is no number, reads as 0, which qMax turns into one round.
    const int rounds = qMax(1, qEnvironmentVariableIntValue("KY_FAULTS_ROUNDS"));
    for (int round = 0; round < rounds; ++round) {
        for (const Case &at : cases()) {
            for (const Fault fault : faultsFor(at)) {
                if (!chosen(picked, at, fault))
                    continue;
                Outcome o{at, fault, walk.run(at, fault)};
                // A program that has ended is started and joined again, as the cases after it need
                // one running. The added text makes the error non-empty, so the case fails even if
                // run() found nothing wrong.
                if (!program.isRunning()) {
                    o.error += QStringLiteral(" (the program ended)");
                    if (!program.start() || !walk.begin())
                        return {{}, false, QStringLiteral("the program did not come back after a crash")};
                }
                if (!o.error.isEmpty()) {
                    ++failed;
                    program.screenshot(QStringLiteral("bench-faults-%1-%2-%3").arg(at.page, at.dialog, name(fault)));
                }
                // section() drops the first line of the table made for this one outcome, and the
                // flush shows the rest as soon as the case is done.
                std::printf("%s", qPrintable(table({o}).section(QLatin1Char('\n'), 1)));
                std::fflush(stdout);
                outcomes.append(o);
            }
        }
    }
    // An announcement left unanswered (lost on a broker just restarted) is repeated.
    const int announcedAgain = program.output().count(QStringLiteral("no answer yet, announcing again"));
    QFile log(KyJourney::binaryDir() + QStringLiteral("/bench-faults-program.log"));
    if (log.open(QIODevice::WriteOnly))
        log.write(program.output().toUtf8());
    program.stop();
    std::printf("\n%s\nannounced again after an unanswered announcement: %d times\n", qPrintable(table(outcomes)),
        announcedAgain);
    return {QStringLiteral("%1 of %2 page × dialog × fault cases ok in %3 s")
                .arg(outcomes.size() - failed)
                .arg(outcomes.size())
                .arg(clock.elapsed() / 1000),
        failed == 0, {}};
}

} // namespace

KY_BENCH_SCENARIO(faults, QStringLiteral("faults"), QStringLiteral("every case ok"),
    QStringLiteral("broker, video, page switch and leave on every page and question, late stream answers on the "
                   "live page (KY_FAULTS_CASES, KY_FAULTS_ROUNDS)"),
    faultWalk)

// Two faults of a server that stops short, each against the program's own classes in this
// process: a device-information answer that drips or is far too long, and a download that
// stalls mid-body with another queued behind it.
namespace {

// On 127.0.0.1: the device information one byte each half second for good, or ten megabytes;
// the downloads /stall (half the body, then nothing) and /ok (the whole body).
class StallingServer : public QTcpServer
{
public:
    enum Mode { Drip, Huge, Downloads };
    StallingServer(Mode mode, quint16 port)
    {
        // Port 0 lets the system pick a free one, read back with serverPort(). A port already
        // taken leaves the server not listening, which the caller can test.
        listen(QHostAddress::LocalHost, port);
        connect(this, &QTcpServer::newConnection, this, [this, mode] {
            // One newConnection can stand for several waiting clients, so the queue is emptied.
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [socket, mode] { answer(socket, mode); });
        });
    }

private:
    static void answer(QTcpSocket *socket, Mode mode)
    {
        const QByteArray request = socket->readAll();
        if (mode == Drip) {
            // The length promises 100,000 bytes, but one comes now and one each half second, about
            // 14 hours in all. The text stays a valid beginning of JSON, and since data keeps
            // coming, a limit on silence alone would not end the wait.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n{");
            // A child of the socket, so the dripping ends when the socket is deleted.
            auto *drip = new QTimer(socket);
            QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
            drip->start(500);
            return;
        }
        QByteArray body;
        // The answer is well-formed JSON with a success-like shape, so that its size is what the
        // reader has to deal with.
        if (mode == Huge)
            body = R"({"code":0,"data":{"pad":")" + QByteArray(10 * 1024 * 1024, 'a') + R"("}})";
        else
            body = QByteArray(1024 * 1024, 'd');
        // The header still gives the full 1,048,576 bytes while 524,288 are sent, and the socket
        // stays open, so the client sees neither the end of the body nor a closed connection.
        const bool stall = mode == Downloads && request.startsWith("GET /stall");
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
            + (stall ? body.left(body.size() / 2) : body));
        // disconnectFromHost() closes once the written data has gone out, so the body is not cut
        // short.
        if (!stall)
            socket->disconnectFromHost();
    }
};

BenchResult deviceInfoStall()
{
    QTemporaryDir dir;
    KyConfigManager::instance()->setConfigFile(dir.filePath(QStringLiteral("guiconfig.ini")));
    qApp->setProperty("p_path_resource", dir.filePath(QStringLiteral("resource")));
    KyController *controller = KyController::instance();
    controller->init();
    QStringList figures;
    bool met = true;
    for (const auto mode : {StallingServer::Drip, StallingServer::Huge}) {
        // Made anew for each mode and gone at the end of the pass, which frees the fixed port for
        // the next one.
        StallingServer server(mode, quint16(KyBuild::deviceInfoPort));
        if (!server.isListening())
            return {{}, false, QStringLiteral("port %1 is taken").arg(KyBuild::deviceInfoPort)};
        bool changed = false;
        const auto connection
            = QObject::connect(controller, &KyController::sgnlChangeMqtt, [&changed] { changed = true; });
        QElapsedTimer clock;
        clock.start();
        controller->setDeviceIP(QStringLiteral("127.0.0.1"));
        const bool went = KyBench::waitUntil([&changed] { return changed; }, 30000);
        const qint64 ms = clock.elapsed();
        // changed belongs to this pass while the controller lives on, so the connection must be
        // cut before the next.
        QObject::disconnect(connection);
        controller->disconnectDevice();
        figures << QStringLiteral("%1: the join goes on after %2")
                       .arg(mode == StallingServer::Drip ? QStringLiteral("an answer that drips")
                                                         : QStringLiteral("a 10 MiB answer"),
                           went ? KyBench::ms(ms) : QStringLiteral("never (30 s)"));
        // A failed mode keeps met false, but the other mode still runs and reports. The 500 ms are
        // slack on top of the controller's own deadline.
        met = met && went && ms <= KyController::deviceInfoDeadlineMs + 500;
    }
    return {figures.join(QStringLiteral("; ")), met, {}};
}

BenchResult downloadStall()
{
    QTemporaryDir dir;
    StallingServer server(StallingServer::Downloads, 0);
    // The urls below carry the bare word ip as host; the address itself is given here.
    qApp->setProperty("device_ip", QStringLiteral("127.0.0.1"));
    KyFileDownLoadControl control;
    control.expectDestination(dir.path());
    QString failed, finished;
    qint64 failedMs = -1, finishedMs = -1;
    QElapsedTimer clock;
    QObject::connect(&control, &KyFileDownLoadControl::sigError, [&](const QString &id) {
        failed = id;
        failedMs = clock.elapsed();
    });
    QObject::connect(&control, &KyFileDownLoadControl::sigFinished, [&](const QString &id) {
        finished = id;
        finishedMs = clock.elapsed();
    });
    auto file = [&server](const char *name, const char *path) {
        return QJsonObject{{QStringLiteral("fileName"), QLatin1String(name)},
            {QStringLiteral("url"), QStringLiteral("http://ip:%1%2").arg(server.serverPort()).arg(QLatin1String(path))},
            {QStringLiteral("baseName"), QLatin1String(name)}};
    };
    // Both times count from here, so the second file's includes its wait behind the stalled one,
    // which is put first in the list.
    clock.start();
    control.downloadFile({{QStringLiteral("folderList"),
        QJsonArray{QJsonObject{{QStringLiteral("folderName"), QString()}, {QStringLiteral("toPath"), dir.path()},
            {QStringLiteral("fileList"), QJsonArray{file("stalled", "/stall"), file("next", "/ok")}}}}}});
    // The stalled file may use up the whole idle timeout; the 30 s on top are for the rest.
    const int boundMs = KyFileDownLoadThread::IdleTimeoutMs + 30000;
    KyBench::waitUntil([&finished] { return !finished.isEmpty(); }, boundMs);
    const bool met = failed.endsWith(QLatin1String("stalled")) && finished.endsWith(QLatin1String("next"));
    // size() is 0 for a file that does not exist, while a kept first half would show 524288.
    return {QStringLiteral("the stalled download fails after %1, the one queued behind it ends after %2 (partial "
                           "file %3 bytes)")
                .arg(failedMs < 0 ? QStringLiteral("never") : KyBench::ms(failedMs),
                    finishedMs < 0 ? QStringLiteral("never") : KyBench::ms(finishedMs))
                .arg(QFileInfo(dir.filePath(QStringLiteral("stalled"))).size()),
        met, {}};
}

} // namespace

KY_BENCH_SCENARIO(deviceInfoStall, QStringLiteral("fault-deviceinfo-stall"),
    QStringLiteral("the join goes on within the deadline"),
    QStringLiteral("a device-information answer that drips one byte a half second, and one of 10 MiB"), deviceInfoStall)
KY_BENCH_SCENARIO(downloadStall, QStringLiteral("fault-download-stall"),
    QStringLiteral("the stalled download fails, the next one ends"),
    QStringLiteral("a download whose server stalls mid-body, with another queued behind it"), downloadStall)
