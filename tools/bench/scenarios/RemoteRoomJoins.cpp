/*
 * Checks that entering remote rooms over and over neither grows memory nor multiplies commands.
 * The remote module runs inside the bench process, with its room window in a host widget, and
 * talks to an appliance started for the scenario. After warm-up rounds, resident memory is
 * compared before and after a hundred joins and leaves; then one more join and a single layout tap
 * show how many commands reach the appliance. The answers arrive as signals while spinUntil() runs
 * the event loop.
 */
#include "KyBench.h"
#include "KyGuiLib.h"
#include "KyJourney.h"
#include "KyRoomMainWidget.h"
#include "kybridgesocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>

namespace {

// Resident memory of this very process, so the module under test must run inside it. The kernel
// writes the value in kB after the label; 0 means it could not be read.
qint64 rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

// Tests the condition first, so one already true returns without handling an event. A condition
// that is never true turns the call into a wait of timeoutMs that keeps events running.
bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QVariantMap joinRequest(const QString &roomId)
{
    const QJsonObject self{{"userId", "self-1"}, {"name", "Classroom A"}, {"role", "1"}, {"stage", true},
        {"audio", true}, {"video", true}, {"muteAudio", false}, {"muteVideo", false}};
    return {{"courseid", roomId}, {"roomname", "Physics"}, {"lecturer", true}, {"coursestatus", 1}, {"isForever", true},
        {"user", QString::fromUtf8(QJsonDocument(self).toJson(QJsonDocument::Compact))}};
}

// Layout choices among the room commands the appliance received.
int layoutCommands(KyJourney::Appliance &room)
{
    int count = 0;
    // Counts entries of type 311 whose data.data.type is layout. A missing key reads as a default
    // value, so other commands add nothing.
    for (const QJsonValue &entry : room.control().state(QStringLiteral("room")).value("received").toArray()) {
        const QJsonObject e = entry.toObject();
        count += e.value("type").toInt() == 311
                && e.value("data").toObject().value("data").toObject().value("type").toString()
                    == QLatin1String("layout")
            ? 1
            : 0;
    }
    return count;
}

// One join and one leave through the facade, each waited for; false when one went unanswered.
bool joinAndLeave(KyGuiLib &lib, const QString &roomId)
{
    bool joined = false;
    bool left = false;
    const auto joinConnection
        = QObject::connect(&lib, qOverload<bool, QString, QVariantMap>(&KyGuiLib::joinRemoteRoomResult),
            [&](bool ok, const QString &, const QVariantMap &) { joined = ok; });
    const auto leaveConnection = QObject::connect(&lib, &KyGuiLib::leaveRemoteRoom, [&] { left = true; });
    KyBridgeSocket::getInstance()->sendJoinRoomRQ(roomId, joinRequest(roomId));
    // A refused join leaves the flag false, so it waits out the five seconds like one without a
    // reply. The leave is sent in either case.
    const bool answered = spinUntil([&] { return joined; }, 5000);
    KyBridgeSocket::getInstance()->sendLeaveRoomRQ();
    const bool gone = spinUntil([&] { return left; }, 5000);
    // The lambdas write to this call's locals, so both connections must be gone before it returns.
    QObject::disconnect(joinConnection);
    QObject::disconnect(leaveConnection);
    return answered && gone;
}

BenchResult roomJoins()
{
    KyJourney::Appliance room(QStringLiteral("A"), QStringLiteral("10.77.0.34"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    qApp->setProperty("appScale", 1);
    qApp->setProperty("device_mqtt_host", room.address());
    qApp->setProperty("device_mqtt_port", 1883);
    KyGuiLib lib;
    QWidget host;
    host.resize(1920, 1080);
    lib.initRemote(&host);
    QWidget *window = lib.getMainVideoWidget();
    window->setParent(&host);
    // The room window is the process's own; it outlives the host borrowed here.
    struct Release
    {
        QWidget *window;
        // Runs before host is destroyed, being declared later, on every way out; a window still
        // parented would be deleted with host.
        ~Release() { window->setParent(nullptr); }
    } release{window};
    window->setGeometry(host.rect());
    host.show();
    // Until the bridge is subscribed.
    bool ready = false;
    for (int i = 0; i < 50 && !ready; ++i)
        ready = joinAndLeave(lib, QStringLiteral("warm-up"));
    if (!ready)
        return {{}, false, QStringLiteral("the room did not answer")};
    // Further rounds before the first reading, so memory taken once on early joins is not counted
    // as growth.
    for (int i = 0; i < 5; ++i)
        joinAndLeave(lib, QStringLiteral("warm-up"));

    const qint64 before = rssKiB();
    for (int i = 0; i < 100; ++i) {
        // Two rooms in turn, so that every join is a change of room.
        if (!joinAndLeave(lib, QStringLiteral("S%1").arg(1000 + i % 2)))
            return {{}, false, QStringLiteral("join %1 went unanswered").arg(i)};
    }
    const qint64 after = rssKiB();

    // In the room again, one layout tap is one room command, however often the room was entered.
    room.control().setState(QStringLiteral("room"), {{"received", QJsonArray{}}});
    bool joined = false;
    const auto connection
        = QObject::connect(&lib, qOverload<bool, QString, QVariantMap>(&KyGuiLib::joinRemoteRoomResult),
            [&](bool ok, const QString &, const QVariantMap &) { joined = ok; });
    KyBridgeSocket::getInstance()->sendJoinRoomRQ(QStringLiteral("S1000"), joinRequest(QStringLiteral("S1000")));
    spinUntil([&] { return joined; }, 5000);
    QObject::disconnect(connection);
    // The slot is called by name, so its name and argument types are matched only at run time; a
    // mismatch sends no command and fails the verdict.
    QMetaObject::invokeMethod(
        KyRoomMainWidget::getInstance(), "slotLayoutChecked", Q_ARG(int, 2), Q_ARG(bool, true), Q_ARG(bool, false));
    spinUntil([&] { return layoutCommands(room) > 0; }, 3000);
    // Waits half a second more after the first command, so that a duplicate following it is
    // counted too.
    spinUntil([] { return false; }, 500);
    const int commands = layoutCommands(room);

    // The readings are in KiB: 5120 more is 5.0 MiB.
    const double addedMiB = (after - before) / 1024.0;
    BenchResult result;
    result.figure
        = QStringLiteral("RSS %1 -> %2 MiB (+%3) over 100 joins and leaves; one layout tap sent %4 command(s)")
              .arg(before / 1024.0, 0, 'f', 1)
              .arg(after / 1024.0, 0, 'f', 1)
              .arg(addedMiB, 0, 'f', 1)
              .arg(commands);
    // No command fails the scenario just as two do: the tap must get through exactly once.
    result.met = addedMiB < 10 && commands == 1;
    return result;
}

} // namespace

KY_BENCH_SCENARIO(remoteRoomJoins, QStringLiteral("remote-room-joins"),
    QStringLiteral("RSS +< 10 MiB, one tap one command"),
    QStringLiteral("100 joins and leaves of remote rooms through the module facade, then a layout tap"), roomJoins)
