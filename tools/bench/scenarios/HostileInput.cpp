#include "HostileMutator.h"
#include "KyBench.h"
#include "KyJourney.h"
#include "mqtt/KyMqttConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTimer>
#include <QUdpSocket>
#include <QUuid>
#include <cstdio>
#include <random>

namespace {

// The program's pages as the appliance reports them; the run moves through all of them.
constexpr int pageTypes[] = {1, 8, 9, 10, 6, 5, 2, 3, 7, 4, 0};
constexpr int pingEvery = 1000;
constexpr int pingGoalMs = 2000;
constexpr int hangMs = 30000;
constexpr quint16 discoveryPort = 13006;
// Services whose state feeds the appliance's HTTP answers and status reports; their broker
// credentials stay intact so that the program can still reach the bus.
const char *const stateServices[]
    = {"deviceinfo", "manager", "file", "filebrowse", "drives", "mediaserver", "settings", "cameras"};

struct Sample
{
    QString topic;
    QJsonObject message;
};

// Every file below `root` by path, skipping `skip` (the program's own folder).
QSet<QString> snapshot(const QString &root, const QString &skip)
{
    QSet<QString> files;
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext() && files.size() < 200000) {
        const QString path = it.next();
        if (!path.startsWith(skip + QLatin1Char('/')))
            files.insert(path);
    }
    return files;
}

// Files the run left where the program has no business: outside its folder, and inside it
// anywhere but its config, data, log and home folders.
QStringList strayFiles(
    const QSet<QString> &before, const QString &root, const QString &folder, const QSet<QString> &folderBefore)
{
    QStringList stray;
    const QSet<QString> after = snapshot(root, folder);
    for (const QString &path : after) {
        if (!before.contains(path) && path.contains(QLatin1String(HostileMutator::canary)))
            stray << path;
    }
    const QStringList allowed{QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("log"),
        QStringLiteral("logs"), QStringLiteral("home")};
    const QStringList top = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : top) {
        if (!folderBefore.contains(name) && !allowed.contains(name))
            stray << folder + QLatin1Char('/') + name;
    }
    QDirIterator all(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        if (path.contains(QLatin1String(HostileMutator::canary)))
            stray << path;
    }
    for (const char *fixed : {"/etc/kyhostile", "/kyhostile"}) {
        if (QFileInfo::exists(QLatin1String(fixed)))
            stray << QLatin1String(fixed);
    }
    return stray;
}

bool sanitizerReport(const QString &output)
{
    return output.contains(QLatin1String("ERROR: AddressSanitizer")) || output.contains(QLatin1String("runtime error:"))
        || output.contains(QLatin1String("ERROR: LeakSanitizer"))
        || output.contains(QLatin1String("WARNING: ThreadSanitizer"));
}

// A test-port round trip in ms; -1 when none came within `boundMs`.
int ping(KyJourney::Program &program, int boundMs)
{
    QElapsedTimer clock;
    clock.start();
    const QJsonObject answer = program.request(
        {{QStringLiteral("cmd"), QStringLiteral("find")}, {QStringLiteral("name"), QStringLiteral("KyMainWidget")}},
        boundMs);
    return answer.contains(QStringLiteral("found")) ? int(clock.elapsed()) : -1;
}

void setPage(KyJourney::Appliance &room, int type, int last)
{
    room.control().setState(QStringLiteral("manager"),
        {{QStringLiteral("page"), QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("last_type"), last}}}});
}

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

BenchResult hostileInput()
{
    const int count = envInt("KY_HOSTILE_COUNT", 100000);
    const quint32 seed = quint32(envInt("KY_HOSTILE_SEED", int(std::random_device()() & 0x7fffffff)));
    std::printf("hostile-input: seed %u, %d messages (KY_HOSTILE_SEED, KY_HOSTILE_COUNT)\n", seed, count);
    std::fflush(stdout);

    KyJourney::Appliance room(QStringLiteral("A"), QStringLiteral("10.77.0.21"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyJourney::Program program;
    if (!program.start() || !program.joinFirstDevice(60000))
        return {{}, false, QStringLiteral("the program did not join: ") + program.output().right(2000)};

    // The corpus: what the appliance really sends while the program visits every page.
    int last = 0;
    for (int type : pageTypes) {
        setPage(room, type, last);
        last = type;
        ping(program, hangMs);
    }
    KyJourney::pause(500); // the last answers of the page visits
    std::vector<Sample> corpus;
    for (const QJsonValue &v : room.control().sent()) {
        const QJsonObject e = v.toObject();
        if (e.contains(QStringLiteral("message")))
            corpus.push_back(
                {e.value(QStringLiteral("topic")).toString(), e.value(QStringLiteral("message")).toObject()});
    }
    QJsonObject states;
    for (const char *s : stateServices)
        states.insert(QLatin1String(s), room.control().state(QLatin1String(s)));
    const QJsonObject device = room.control().state(QStringLiteral("discovery"));
    if (corpus.empty())
        return {{}, false, QStringLiteral("the appliance sent nothing to record")};

    QSet<QString> topics;
    for (const Sample &s : corpus)
        topics.insert(s.topic);
    std::printf("  recorded %d messages on %d topics\n", int(corpus.size()), int(topics.size()));
    std::fflush(stdout);

    const QString root = QDir::tempPath();
    const QString folder = program.folder();
    const QSet<QString> before = snapshot(root, folder);
    const QStringList folderList = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QSet<QString> folderBefore(folderList.begin(), folderList.end());

    KyMqttConnection mqtt;
    if (!KyBench::connectToBroker(mqtt, room.address()))
        return {{}, false, QStringLiteral("cannot reach the broker")};
    QUdpSocket udp;

    HostileMutator mutator(seed, root);
    int bus = 0, datagrams = 0, stateChanges = 0, pageVisits = 0, worstPingMs = 0, slowPings = 0;
    qint64 bytes = 0;
    QString fault;
    const int pageEvery = qMax(1, count / (int(std::size(pageTypes)) * 3));
    // The largest message since the last ping, to name what a slow answer followed.
    QString largest;
    int largestBytes = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= count && fault.isEmpty(); ++i) {
        const int roll = mutator.below(1000);
        if (roll < 15) {
            QJsonObject info{{QStringLiteral("type"), QStringLiteral("info")}, {QStringLiteral("data"), device}};
            const QByteArray d = mutator.damage(info).left(8192);
            udp.writeDatagram(d, QHostAddress::LocalHost, discoveryPort);
            bytes += d.size();
            ++datagrams;
        } else if (roll < 17) {
            const QString service = QLatin1String(stateServices[mutator.below(int(std::size(stateServices)))]);
            QJsonObject damaged = mutator.damageObject(states.value(service).toObject());
            for (const char *keep : {"mqttUser", "mqttPasswd", "page"})
                damaged.remove(QLatin1String(keep));
            room.control().setState(service, damaged);
            ++stateChanges;
        } else {
            const Sample &s = corpus[size_t(mutator.below(int(corpus.size())))];
            const QByteArray payload = mutator.damage(s.message);
            if (!mqtt.publish(s.topic, payload))
                KyJourney::pause(5); // the connection's queue is full: let it drain
            bytes += payload.size();
            ++bus;
            if (payload.size() > largestBytes) {
                largestBytes = payload.size();
                const QJsonObject data = s.message.value(QStringLiteral("data")).toObject();
                largest = s.message.value(QStringLiteral("from")).toString() + QLatin1Char(' ')
                    + data.value(QStringLiteral("type")).toString() + QLatin1Char(' ')
                    + data.value(QStringLiteral("cmd")).toString();
            }
            if (bus % 200 == 0)
                QCoreApplication::processEvents();
        }
        if (i % pageEvery == 0) {
            const int type = pageTypes[(i / pageEvery) % int(std::size(pageTypes))];
            setPage(room, type, last);
            last = type;
            ++pageVisits;
        }
        if (i % pingEvery == 0 || i == count) {
            int rtt = ping(program, pingGoalMs);
            if (rtt < 0) {
                ++slowPings;
                rtt = ping(program, hangMs);
                if (rtt >= 0)
                    rtt += pingGoalMs;
                std::printf("  slow answer (%d ms) after %d messages; the largest since the last: %s, %d bytes\n", rtt,
                    i, qPrintable(largest), largestBytes);
                std::fflush(stdout);
            }
            largest.clear();
            largestBytes = 0;
            if (!program.isRunning())
                fault = QStringLiteral("the program ended after %1 messages").arg(i);
            else if (rtt < 0)
                fault = QStringLiteral("the program hung after %1 messages").arg(i);
            worstPingMs = qMax(worstPingMs, rtt);
            if (i % (pingEvery * 10) == 0) {
                std::printf("  %d sent, worst ping %d ms\n", i, worstPingMs);
                std::fflush(stdout);
            }
        }
    }
    const qint64 elapsedMs = clock.elapsed();

    // Back to a working state: the appliance as it was, the program on its home page.
    for (auto it = states.begin(); it != states.end(); ++it)
        room.control().setState(it.key(), it.value().toObject());
    if (fault.isEmpty()) {
        setPage(room, 0, last);
        if (!program.waitVisible(QStringLiteral("KyPageMain"), true, 20000)
            && !program.joinFirstDevice(60000, {QStringLiteral("KyPageMain")}))
            fault = QStringLiteral("the program did not come back to its home page");
    }
    if (!room.isRunning())
        fault += QStringLiteral(" the simulated appliance ended: ") + room.output().right(3000);
    const QString output = program.output();
    if (sanitizerReport(output)) {
        const int at = output.indexOf(QLatin1String("runtime error:")) >= 0
            ? output.indexOf(QLatin1String("runtime error:"))
            : output.indexOf(QLatin1String("ERROR: "));
        fault += QStringLiteral(" sanitizer report: ") + output.mid(qMax(0, at - 200), 3000);
    }
    const QStringList stray = strayFiles(before, root, folder, folderBefore);
    if (!stray.isEmpty())
        fault += QStringLiteral(" files outside the program's folders: ") + stray.mid(0, 20).join(QLatin1Char(' '));
    if (!fault.isEmpty() && !program.isRunning())
        fault += QStringLiteral("\n") + output.right(6000);

    const QString figure = QStringLiteral("seed %1: %2 messages (%3 bus, %4 discovery, %5 state) of %6 MiB in %7 s "
                                          "over %8 page visits; worst ping %9 ms, %10 over %11 ms")
                               .arg(seed)
                               .arg(bus + datagrams + stateChanges)
                               .arg(bus)
                               .arg(datagrams)
                               .arg(stateChanges)
                               .arg(double(bytes) / (1024 * 1024), 0, 'f', 1)
                               .arg(elapsedMs / 1000)
                               .arg(pageVisits)
                               .arg(worstPingMs)
                               .arg(slowPings)
                               .arg(pingGoalMs);
    if (!fault.isEmpty())
        return {figure, false, figure + QStringLiteral(": ") + fault.trimmed()};
    return {figure, slowPings == 0, {}};
}

} // namespace

KY_BENCH_SCENARIO(hostileInput, QStringLiteral("hostile-input"), QStringLiteral("no crash, hang, report, stray file"),
    QStringLiteral("damaged appliance messages to the running program on every page"), hostileInput)
