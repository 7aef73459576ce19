/*
 * Feeds the running program damaged, unasked and oversized input and watches whether it stays
 * alive, answers in time and writes only where it may. The main scenario records what a simulated
 * appliance sends while the program visits its pages, then sends damaged copies over MQTT, UDP,
 * HTTP and the appliance's own state, with regular pings to the program's test port. One seeded
 * mutator makes the random choices, and the seed is printed so that a run can be repeated.
 * Afterwards the appliance is restored, the program must return to its home page, and its output
 * and the file system are searched for traces. Two smaller scenarios judge the longest pause alone
 * or together with what was saved.
 */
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
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSet>
#include <QTimer>
#include <QUdpSocket>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// The program's pages as the appliance reports them; the run moves through all of them.
constexpr int pageTypes[] = {1, 8, 9, 10, 6, 5, 2, 3, 7, 4, 0};
// With the default of 100,000 messages this gives 100 pings. A smaller value set through the
// environment also turns on the longer printout after a slow answer.
constexpr int defaultPingEvery = 1000;
// Only decides what gets printed. A long stall does not fail the main scenario by itself; a ping
// beyond pingGoalMs does.
constexpr int stallReportMs = 1000;
constexpr int pingGoalMs = 2000;
// The second, longer wait after a ping has missed pingGoalMs. A program that is silent for both,
// 32 seconds together, counts as hung.
constexpr int hangMs = 30000;
constexpr quint16 discoveryPort = 13006;
// Services whose state feeds the appliance's HTTP answers and status reports; their broker
// credentials stay intact so that the program can still reach the bus.
const char *const stateServices[]
    = {"deviceinfo", "manager", "file", "filebrowse", "drives", "mediaserver", "settings", "cameras"};

const QString ipcTopic = QStringLiteral("/ky/remote/ipc");
const QString pcmTopic = QStringLiteral("kynvr/3588/notify/audio/pcm");
constexpr int httpEvery = 400; // messages between two rounds of damaged HTTP answers
// Limits the recorded answers as well as the damaged ones made from them. The limit applies before
// base64, which adds a third.
constexpr int maxHttpBody = 256 * 1024;

// The channels the program hears the appliance on, for the counts.
enum Channel { Bus, Side, Bridge, Pcm, Udp, Http, State, ChannelCount };
const char *const channelNames[ChannelCount] = {"bus", "side", "bridge", "pcm", "udp", "http", "state"};

// One recorded message to damage. It holds either an object or raw bytes, and an empty message is
// what selects the raw bytes, so an empty object cannot be recorded as such.
struct Sample
{
    QString topic;
    QJsonObject message; // empty for raw bytes
    QByteArray raw;
};

// Sorts a topic for the counts. The exact notify topic and those below notify/app/ are Bus, so
// kynvr/3588/notify/sysinfo is not. A topic that matches nothing else falls to Side.
Channel channelOf(const QString &topic)
{
    if (topic == ipcTopic)
        return Bridge;
    if (topic == pcmTopic)
        return Pcm;
    if (topic == QLatin1String("kynvr/3588/notify") || topic.startsWith(QLatin1String("kynvr/3588/notify/app/")))
        return Bus;
    return Side;
}

// The side topics carry bare objects. The simulated appliance sends only camera reports on them,
// so the others start from one message each as an appliance sends it.
const char *const sideSeeds[][2] = {
    {"kynvr/3588/notify/sysinfo",
        R"({"battery":76,"adapter":true,"cpu":31,"eth0":1,"mem":"3120:7812","temp":48,)"
        R"("disk":"{\"ready\":1,\"online\":true,\"formating\":false,\"freebytes\":412316860416,)"
        R"(\"totalbytes\":1000204886016,\"trashbytes\":1073741824}"})"},
    {"kynvr/3588/notify/audio/db", R"({"db":-32})"},
    {"kynvr/3588/notify/detect",
        R"({"participation_":"0.82","activity_":"0.41","headuprate_":"0.66","standup_":2,"handup_":5,"lookdown_":1})"},
    {"kynvr/3588/notify/asr",
        R"({"text":"今天我们讲光的折射","isfinal":1,"time_start":1200,"time_end":3400,"role":1})"},
    {"kynvr/3588/notify/asrzq", R"({"text":"请同学们翻到第三页","isfinal":0,"time_start":0,"time_end":900})"},
    {"kynvr/3588/notify/camerainfo",
        R"({"index":1,"power":80,"signal":3,"isonline":true,"imageconf":0,"wiredstatus":1})"},
};

// Platform paths the remote classroom asks for through the bridge; the appliance answers each.
const char *const platformPaths[] = {"/app/sgkt/deliver/class/client/operate", "/app/sgkt/deliver/class/v1/deleteById",
    "/app/api/new/record/v1/get/course/history", "/app/sgkt/deliver/class/exit/forever/course",
    "/app/sgkt/deliver/class/client/apply", "/app/sgkt/deliver/class/client/apply/cancel",
    "/app/sgkt/deliver/class/get/courseInfo", "/app/sgkt/deliver/class/get/course/sectionInfo",
    "/app/sgkt/deliver/class/get/simple/courseInfo", "/app/api/new/record/v1/get/remote/courseList",
    "/app/sgkt/deliver/class/client/room/modify", "/app/api/new/record/v1/valid/remote/course",
    "/app/sgkt/deliver/class/client/password/valid", "/files/qr/S1001.png"};

// The payload goes in as JSON text inside the JSON envelope, so a receiver has to parse twice. The
// type is text too: 319 becomes "319". Each envelope gets a fresh id.
QByteArray bridgeEnvelope(int type, const QJsonObject &payload)
{
    const QJsonObject envelope{{QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {QStringLiteral("platform"), QStringLiteral("linux")}, {QStringLiteral("source"), QStringLiteral("bench")},
        {QStringLiteral("type"), QString::number(type)}, {QStringLiteral("action"), QString()},
        {QStringLiteral("sender"), QString()},
        {QStringLiteral("data"), QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact))}};
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

// Has the appliance answer on the bridge: the platform requests of the remote classroom, a
// room joined, synchronised and left, and what the room pushes by itself.
void askBridge(KyJourney::Appliance &room, KyMqttConnection &mqtt)
{
    // The token and tenant id come from the appliance's own cloud state, so the requests carry the
    // values it holds itself.
    const QJsonObject cloud = room.control().state(QStringLiteral("cloud"));
    const QJsonObject header{{QStringLiteral("Authorization"),
                                 cloud.value(QStringLiteral("token")).toObject().value(QStringLiteral("device"))},
        {QStringLiteral("tenant-id"), cloud.value(QStringLiteral("tenant_id"))}};
    for (const char *path : platformPaths) {
        // The one picture path is marked by extend 6; the others carry 0.
        const bool picture = QByteArray(path).endsWith(".png");
        mqtt.publish(ipcTopic,
            bridgeEnvelope(319,
                {{QStringLiteral("url"), QStringLiteral("https://platform.example.com") + QLatin1String(path)},
                    {QStringLiteral("header"), header},
                    {QStringLiteral("body"), QJsonObject{{QStringLiteral("deliverId"), QStringLiteral("1001")}}},
                    {QStringLiteral("headerType"), 0}, {QStringLiteral("method"), 1},
                    {QStringLiteral("extend"), picture ? 6 : 0}}));
    }
    const QJsonObject user{{QStringLiteral("userId"), QStringLiteral("bench-1")},
        {QStringLiteral("name"), QStringLiteral("Bench")}, {QStringLiteral("role"), QStringLiteral("1")}};
    mqtt.publish(ipcTopic,
        bridgeEnvelope(3,
            {{QStringLiteral("roomId"), QStringLiteral("R1001")},
                {QStringLiteral("data"),
                    QJsonObject{{QStringLiteral("user"),
                        QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact))}}}}));
    mqtt.publish(ipcTopic, bridgeEnvelope(313, {{QStringLiteral("requestId"), QStringLiteral("bench")}}));
    QJsonArray pushes;
    for (int type : {102, 103, 201, 202, 209, 312})
        pushes.append(QJsonObject{{QStringLiteral("type"), type},
            {QStringLiteral("data"),
                QJsonObject{{QStringLiteral("userId"), QStringLiteral("guest-2")},
                    {QStringLiteral("name"), QStringLiteral("Classroom 2")}}}});
    // The pushes are set after the join and before the leave, and the pause between gives the
    // appliance a second to send them while the room is open. What it sends ends up in the
    // recording that hostileInput reads next.
    room.control().setState(QStringLiteral("room"), {{QStringLiteral("push"), pushes}});
    KyJourney::pause(1000);
    mqtt.publish(ipcTopic, bridgeEnvelope(6, {{QStringLiteral("roomId"), QStringLiteral("R1001")}}));
}

// One HTTP path the program asked the appliance for, with the body it got.
struct HttpSample
{
    quint16 port = 0;
    QString path;
    QByteArray body;
};

// The appliance's own answer to GET path on port, at most maxHttpBody bytes.
QByteArray fetch(QNetworkAccessManager &nam, const QString &host, quint16 port, const QString &path)
{
    QNetworkRequest req(QUrl(QStringLiteral("http://%1:%2%3").arg(host).arg(port).arg(path)));
    // Without a time limit a server that stalls would keep the loop below waiting; the timeout
    // aborts the reply, which emits finished and ends the loop.
    req.setTransferTimeout(3000);
    std::unique_ptr<QNetworkReply> reply(nam.get(req));
    QEventLoop done;
    QObject::connect(reply.get(), &QNetworkReply::finished, &done, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &done, [&] {
        if (reply->bytesAvailable() > maxHttpBody)
            reply->abort();
    });
    // The loop is entered only while the reply is still running. If it had already finished, the
    // signal would be gone and nothing would quit the loop.
    if (!reply->isFinished())
        done.exec();
    return reply->readAll().left(maxHttpBody);
}

// Every file below `root` by path, skipping `skip` (the program's own folder).
QSet<QString> snapshot(const QString &root, const QString &skip)
{
    QSet<QString> files;
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    // The cap bounds the walk in a crowded temporary folder.
    while (it.hasNext() && files.size() < 200000) {
        const QString path = it.next();
        // The slash keeps a neighbour whose name merely begins alike: with /tmp/ky to skip,
        // /tmp/ky/a is left out but /tmp/ky2/a is kept.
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
        // Other programs write to the temporary folder too, so a new path counts only when it
        // carries the mutator's marker.
        if (!before.contains(path) && path.contains(QLatin1String(HostileMutator::canary)))
            stray << path;
    }
    const QStringList allowed{QStringLiteral("config"), QStringLiteral("data"), QStringLiteral("log"),
        QStringLiteral("logs"), QStringLiteral("home")};
    const QStringList top = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : top) {
        // Inside the program's folder the rule is stricter: a new top-level name is a stray even
        // without the marker, unless it is one of the allowed folders.
        if (!folderBefore.contains(name) && !allowed.contains(name))
            stray << folder + QLatin1Char('/') + name;
    }
    // The allowed folders are searched as well, at any depth, because a marker in a file name
    // there means that text from a message was used as a path.
    QDirIterator all(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        if (path.contains(QLatin1String(HostileMutator::canary)))
            stray << path;
    }
    // These lie outside the temporary folder and no earlier snapshot covers them; they are tested
    // for existence alone, so neither may exist before the run.
    for (const char *fixed : {"/etc/kyhostile", "/kyhostile"}) {
        if (QFileInfo::exists(QLatin1String(fixed)))
            stray << QLatin1String(fixed);
    }
    return stray;
}

// Looks for the fixed phrases the sanitizers print. "runtime error:" is that of
// UndefinedBehaviorSanitizer, which by default reports and lets the program go on, so a living
// process proves nothing.
bool sanitizerReport(const QString &output)
{
    return output.contains(QLatin1String("ERROR: AddressSanitizer")) || output.contains(QLatin1String("runtime error:"))
        || output.contains(QLatin1String("ERROR: LeakSanitizer"))
        || output.contains(QLatin1String("WARNING: ThreadSanitizer"));
}

// A test-port round trip in ms; -1 when none came within `boundMs`.
int ping(KyJourney::Program &program, int boundMs)
{
    // Any answer that has the key "found" counts, whatever its value, so the ping tests that the
    // program responds and not that the widget exists.
    QElapsedTimer clock;
    clock.start();
    const QJsonObject answer = program.request(
        {{QStringLiteral("cmd"), QStringLiteral("find")}, {QStringLiteral("name"), QStringLiteral("KyMainWidget")}},
        boundMs);
    return answer.contains(QStringLiteral("found")) ? int(clock.elapsed()) : -1;
}

// The appliance reports the page and the program follows. The caller keeps the previous type and
// passes it as last, so each call must be followed by an update of that variable.
void setPage(KyJourney::Appliance &room, int type, int last)
{
    room.control().setState(QStringLiteral("manager"),
        {{QStringLiteral("page"), QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("last_type"), last}}}});
}

// Only positive whole numbers are taken. Unset, unreadable, zero and negative values give the
// fallback, so KY_HOSTILE_SEED=0 means a random seed and KY_HOSTILE_COUNT=0 the default count.
int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

BenchResult hostileInput()
{
    const int count = envInt("KY_HOSTILE_COUNT", 100000);
    // A ping after every message names the one that stalls the program.
    const int pingEvery = envInt("KY_HOSTILE_PING_EVERY", defaultPingEvery);
    // Masked to 31 bits so that the printed seed fits a positive int and can be handed back
    // through the variable.
    const quint32 seed = quint32(envInt("KY_HOSTILE_SEED", int(std::random_device()() & 0x7fffffff)));
    std::printf("hostile-input: seed %u, %d messages, a ping every %d (KY_HOSTILE_SEED, KY_HOSTILE_COUNT, "
                "KY_HOSTILE_PING_EVERY)\n",
        seed, count, pingEvery);
    // Flushed at once, so the seed is known even if the run is cut short.
    std::fflush(stdout);

    // Declared before the program and the connection, so it is destroyed after them and they never
    // outlive the appliance they talk to.
    KyJourney::Appliance room(QStringLiteral("A"), QStringLiteral("10.77.0.21"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyJourney::Program program;
    if (!program.start() || !program.joinFirstDevice(60000))
        return {{}, false, QStringLiteral("the program did not join: ") + program.output().right(2000)};
    KyMqttConnection mqtt;
    if (!KyBench::connectToBroker(mqtt, room.address()))
        return {{}, false, QStringLiteral("cannot reach the broker")};

    // The corpus: what the appliance really sends while the program visits every page, and what
    // it answers on the bridge.
    int last = 0;
    for (int type : pageTypes) {
        setPage(room, type, last);
        last = type;
        // Used as a wait: the program has to answer before the next page is set, so that the pages
        // are not skipped over in one go. The result is not needed here.
        ping(program, hangMs);
    }
    askBridge(room, mqtt);
    KyJourney::pause(500); // the last answers of the page visits
    std::vector<Sample> corpus;
    for (const QJsonValue &v : room.control().sent()) {
        const QJsonObject e = v.toObject();
        const QString topic = e.value(QStringLiteral("topic")).toString();
        if (e.contains(QStringLiteral("message")))
            corpus.push_back({topic, e.value(QStringLiteral("message")).toObject(), {}});
        else if (topic == pcmTopic)
            corpus.push_back({topic, {}, QByteArray(qBound(0, e.value(QStringLiteral("bytes")).toInt(), 65536), '\0')});
    }
    QSet<QString> sentTopics;
    for (const Sample &s : corpus)
        sentTopics.insert(s.topic);
    // A seed is added only for a topic missing from the recording; real messages take precedence.
    for (const auto &[topic, json] : sideSeeds) {
        if (!sentTopics.contains(QLatin1String(topic)))
            corpus.push_back({QLatin1String(topic), QJsonDocument::fromJson(json).object(), {}});
    }
    if (!sentTopics.contains(pcmTopic))
        corpus.push_back({pcmTopic, {}, QByteArray(3200, '\0')}); // 100 ms of 16 kHz 16-bit audio
    // The HTTP answers: every path the program asked for, as the appliance answers it now.
    QNetworkAccessManager nam;
    // The appliance has a local address, so a proxy set on this computer must not come between.
    nam.setProxy(QNetworkProxy::NoProxy);
    std::vector<HttpSample> answers;
    QSet<QString> asked;
    for (const QJsonValue &v : room.control().received()) {
        const QJsonObject e = v.toObject();
        const quint16 port = quint16(e.value(QStringLiteral("http")).toInt());
        const QString path = e.value(QStringLiteral("path")).toString();
        // Entries without an "http" port give port 0 and are skipped. Of the rest only GET
        // requests count, and each pair of port and path is fetched once.
        if (!port || e.value(QStringLiteral("method")).toString() != QLatin1String("GET")
            || asked.contains(QString::number(port) + path))
            continue;
        asked.insert(QString::number(port) + path);
        answers.push_back({port, path, fetch(nam, room.address(), port, path)});
    }
    // Kept for two uses: every damaged state is made from this copy rather than from the last
    // damaged one, and the end of the run puts it back.
    QJsonObject states;
    for (const char *s : stateServices)
        states.insert(QLatin1String(s), room.control().state(QLatin1String(s)));
    QJsonObject device = room.control().state(QStringLiteral("discovery"));
    device.remove(QStringLiteral("silent"));
    if (corpus.empty())
        return {{}, false, QStringLiteral("the appliance sent nothing to record")};

    QMap<QString, int> topics;
    for (const Sample &s : corpus)
        ++topics[s.topic.startsWith(QLatin1String("kynvr/3588/notify/app/")) ? QStringLiteral("kynvr/3588/notify/app/*")
                                                                             : s.topic];
    std::printf("  recorded %d messages on %d topics, %d HTTP paths:\n", int(corpus.size()), int(topics.size()),
        int(answers.size()));
    for (auto it = topics.cbegin(); it != topics.cend(); ++it)
        std::printf("    %-36s %d\n", qPrintable(it.key()), it.value());
    for (const HttpSample &a : answers)
        std::printf("    http %u %s (%d bytes)\n", a.port, qPrintable(a.path.left(80)), int(a.body.size()));
    std::fflush(stdout);

    const QString root = QDir::tempPath();
    const QString folder = program.folder();
    // Taken after the program has started and visited its pages, so the files it made until then
    // are not mistaken for strays.
    const QSet<QString> before = snapshot(root, folder);
    const QStringList folderList = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QSet<QString> folderBefore(folderList.begin(), folderList.end());

    QUdpSocket udp;
    const QString udpTypes[] = {QStringLiteral("info"), QStringLiteral("reOnline"), QStringLiteral("reAdd")};

    HostileMutator mutator(seed, root);
    int sent[ChannelCount] = {};
    int pageVisits = 0, worstPingMs = 0, slowPings = 0, worstPauseMs = 0;
    qint64 bytes = 0;
    QString fault;
    // Aims at three visits to each page. With 100,000 messages and 11 pages that is one every
    // 3,030 messages, 33 visits in all. The minimum of 1 keeps the modulo below valid for runs of
    // fewer than 33 messages.
    const int pageEvery = qMax(1, count / (int(std::size(pageTypes)) * 3));
    // What a slow answer followed: the largest message since the last ping, and the program's
    // longest stall of its event loop (a handler busy with one message) against the whole wait.
    QString largest, largestHead;
    int largestBytes = 0;
    struct Slow
    {
        int rttMs, pauseMs, after;
        QString largest;
        int largestBytes;
    };
    std::vector<Slow> slowest;
    // The result is dropped: this call only keeps the start and the page visits out of the first
    // reading.
    program.longestPauseMs(true);
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= count && fault.isEmpty(); ++i) {
        // Out of 1,000 rolls, 30 go to UDP, 2 to the appliance's state and 968 to recorded
        // messages. In a run of 100,000 that is about 3,000, 200 and 96,800.
        const int roll = mutator.below(1000);
        QByteArray payload;
        QString topic, what;
        if (roll < 30) {
            const QJsonObject answer{
                {QStringLiteral("type"), udpTypes[mutator.below(3)]}, {QStringLiteral("data"), device}};
            // Cut to 8 KiB, well inside what one UDP datagram can carry.
            payload = mutator.damage(answer).left(8192);
            udp.writeDatagram(payload, QHostAddress::LocalHost, discoveryPort);
            ++sent[Udp];
            what = QStringLiteral("udp ") + answer.value(QStringLiteral("type")).toString();
        } else if (roll < 32) {
            const QString service = QLatin1String(stateServices[mutator.below(int(std::size(stateServices)))]);
            QJsonObject damaged = mutator.damageObject(states.value(service).toObject());
            // The page is left out because setPage alone should move the program; a damaged page
            // would disturb the planned visits.
            for (const char *keep : {"mqttUser", "mqttPasswd", "page"})
                damaged.remove(QLatin1String(keep));
            room.control().setState(service, damaged);
            ++sent[State];
        } else {
            // Drawn evenly over samples, not topics, so a topic the appliance uses often is also
            // damaged often.
            const Sample &s = corpus[size_t(mutator.below(int(corpus.size())))];
            payload = s.message.isEmpty() ? mutator.damageBytes(s.raw) : mutator.damage(s.message);
            topic = s.topic;
            if (!mqtt.publish(s.topic, payload))
                KyJourney::pause(5); // the connection's queue is full: let it drain
            ++sent[channelOf(s.topic)];
            const QJsonObject data = s.message.value(QStringLiteral("data")).toObject();
            // A short label for the printouts: the topic, then sender, type and command as the
            // undamaged message has them. Missing fields leave blanks, which simplified() removes
            // later.
            what = s.topic + QLatin1Char(' ') + s.message.value(QStringLiteral("from")).toString() + QLatin1Char(' ')
                + data.value(QStringLiteral("type")).toString() + QLatin1Char(' ')
                + data.value(QStringLiteral("cmd")).toString() + s.message.value(QStringLiteral("type")).toString();
            if (sent[Bus] % 200 == 0)
                QCoreApplication::processEvents();
        }
        bytes += payload.size();
        // Remembers the largest payload since the last ping as the likeliest cause of a slow
        // answer. State changes have no payload here and do not take part.
        if (payload.size() > largestBytes) {
            largestBytes = int(payload.size());
            largest = what.simplified();
            largestHead = QString::fromUtf8(payload.left(pingEvery < defaultPingEvery ? 4000 : 200)).simplified();
        }
        if (i % httpEvery == 0 && !answers.empty()) {
            // Each path the program asked for answers damaged the next two times it is asked.
            room.control().del(QStringLiteral("/bodies"));
            for (const HttpSample &a : answers) {
                QJsonArray bodies;
                for (int b = 0; b < 2; ++b)
                    bodies.append(QString::fromLatin1(mutator.damageBody(a.body).left(maxHttpBody).toBase64()));
                // The bodies are base64 because damaged bytes need not be valid text for JSON. The
                // status is 500 when below(8) gives 0, one time in eight, and 200 otherwise.
                room.control().post(QStringLiteral("/bodies"),
                    {{QStringLiteral("port"), a.port}, {QStringLiteral("path"), a.path},
                        {QStringLiteral("bodies"), bodies}, {QStringLiteral("status"), mutator.below(8) ? 200 : 500}});
            }
        }
        if (i % pageEvery == 0) {
            // The first visit uses index 1, since i / pageEvery starts there; the eleventh wraps
            // round to index 0.
            const int type = pageTypes[(i / pageEvery) % int(std::size(pageTypes))];
            setPage(room, type, last);
            last = type;
            ++pageVisits;
        }
        // The last message is pinged too, so a count that is no multiple of pingEvery leaves no
        // tail unchecked.
        if (i % pingEvery == 0 || i == count) {
            int rtt = ping(program, pingGoalMs);
            // A missed goal is counted once, then the program gets the long wait. The time already
            // spent is added: an answer 500 ms into the second wait is recorded as 2,500 ms.
            if (rtt < 0) {
                ++slowPings;
                rtt = ping(program, hangMs);
                if (rtt >= 0)
                    rtt += pingGoalMs;
            }
            const int pause = program.longestPauseMs(true);
            worstPauseMs = qMax(worstPauseMs, pause);
            if (rtt < 0 || rtt > pingGoalMs || pause > stallReportMs) {
                std::printf("  slow answer (%d ms, longest stall %d ms) after %d messages; the largest since the "
                            "last: %s, %d bytes\n",
                    rtt, pause, i, qPrintable(largest.left(120)), largestBytes);
                if (pingEvery < defaultPingEvery) {
                    // What the program logged meanwhile says what it was doing.
                    const QStringList log = program.output().split(QLatin1Char('\n'));
                    std::printf("    %s\n    program log:\n      %s\n", qPrintable(largestHead),
                        qPrintable(log.mid(qMax(0, int(log.size()) - 25)).join(QStringLiteral("\n      "))));
                }
                std::fflush(stdout);
            }
            // Keeps the five slowest: the new entry is sorted in and the sixth dropped.
            slowest.push_back({rtt, pause, i, largest.left(120), largestBytes});
            std::sort(slowest.begin(), slowest.end(), [](const Slow &a, const Slow &b) { return a.rttMs > b.rttMs; });
            if (slowest.size() > 5)
                slowest.pop_back();
            // Starts a new interval, so the next slow answer is set beside the messages since this
            // ping only.
            largest.clear();
            largestBytes = 0;
            // Tested before the missing answer, because a program that has ended does not answer
            // either and would be called hung.
            if (!program.isRunning())
                fault = QStringLiteral("the program ended after %1 messages").arg(i);
            else if (rtt < 0)
                fault = QStringLiteral("the program hung after %1 messages").arg(i);
            worstPingMs = qMax(worstPingMs, rtt);
            if (i % 10000 == 0) {
                std::printf("  %d sent, worst ping %d ms, longest stall %d ms\n", i, worstPingMs, worstPauseMs);
                std::fflush(stdout);
            }
        }
    }
    const qint64 elapsedMs = clock.elapsed();
    // Counted by the appliance, since a prepared body is sent only when the program asks for its
    // path. Read before the delete below.
    sent[Http] = room.control().get(QStringLiteral("/bodies")).value(QStringLiteral("answered")).toInt();

    // Back to a working state: the appliance as it was, the program on its home page.
    room.control().del(QStringLiteral("/bodies"));
    for (auto it = states.begin(); it != states.end(); ++it)
        room.control().setState(it.key(), it.value().toObject());
    if (fault.isEmpty()) {
        // Comes after the states are put back, because the saved manager state can carry a page of
        // its own.
        setPage(room, 0, last);
        // The damaged input may have taken the program off the device, so a second join is tried.
        // Only when that fails too is it a fault.
        if (!program.waitVisible(QStringLiteral("KyPageMain"), true, 20000)
            && !program.joinFirstDevice(60000, {QStringLiteral("KyPageMain")}))
            fault = QStringLiteral("the program did not come back to its home page");
    }
    // Appended rather than assigned, here and below, so an earlier fault stays at the front and
    // several can be reported together.
    if (!room.isRunning())
        fault += QStringLiteral(" the simulated appliance ended: ") + room.output().right(3000);
    const QString output = program.output();
    if (sanitizerReport(output)) {
        const int at = output.indexOf(QLatin1String("runtime error:")) >= 0
            ? output.indexOf(QLatin1String("runtime error:"))
            : output.indexOf(QLatin1String("ERROR: "));
        // Starts 200 characters before the phrase, where the source position of an undefined
        // behaviour report stands, and takes 3,000 in all.
        fault += QStringLiteral(" sanitizer report: ") + output.mid(qMax(0, at - 200), 3000);
    }
    // Runs whatever happened before, so a crash does not hide a stray file.
    const QStringList stray = strayFiles(before, root, folder, folderBefore);
    if (!stray.isEmpty())
        fault += QStringLiteral(" files outside the program's folders: ") + stray.mid(0, 20).join(QLatin1Char(' '));
    if (!fault.isEmpty() && !program.isRunning())
        fault += QStringLiteral("\n") + output.right(6000);

    std::printf("  slowest answers:\n");
    for (const Slow &s : slowest)
        std::printf("    %d ms (longest stall %d ms) after %d messages; largest before it: %s, %d bytes\n", s.rttMs,
            s.pauseMs, s.after, qPrintable(s.largest), s.largestBytes);
    QStringList perChannel;
    int total = 0;
    for (int c = 0; c < ChannelCount; ++c) {
        // HTTP answers are fetched by the program, not sent to it, so they stay out of the message
        // total and are shown separately.
        if (c != Http) {
            perChannel << QStringLiteral("%1 %2").arg(sent[c]).arg(QLatin1String(channelNames[c]));
            total += sent[c];
        }
    }
    const QString figure = QStringLiteral("seed %1: %2 messages (%3) and %4 damaged HTTP answers, %5 MiB in %6 s "
                                          "over %7 page visits; worst ping %8 ms, %9 over %10 ms; longest stall %11 ms")
                               .arg(seed)
                               .arg(total)
                               .arg(perChannel.join(QStringLiteral(", ")))
                               .arg(sent[Http])
                               .arg(double(bytes) / (1024 * 1024), 0, 'f', 1)
                               .arg(elapsedMs / 1000)
                               .arg(pageVisits)
                               .arg(worstPingMs)
                               .arg(slowPings)
                               .arg(pingGoalMs)
                               .arg(worstPauseMs);
    // Any fault fails the run and is added to the figures. Without one, the verdict rests on
    // slowPings: a single answer later than pingGoalMs is enough to fail.
    if (!fault.isEmpty())
        return {figure, false, figure + QStringLiteral(": ") + fault.trimmed()};
    return {figure, slowPings == 0, {}};
}

} // namespace

KY_BENCH_SCENARIO(hostileInput, QStringLiteral("hostile-input"), QStringLiteral("no crash, hang, report, stray file"),
    QStringLiteral("damaged appliance messages to the running program on every page"), hostileInput)

// Two cases of their own: discovery answers nobody asked for, and a text of megabytes from the
// appliance. Each measures the program's longest pause while it takes them.
namespace {

// The first devices.json under the program's folders, read as its list of records.
int savedRecords(const KyJourney::Program &program)
{
    // The search begins one level above the program's folder. No file means nothing was saved and
    // gives 0; a file that cannot be opened gives -1, which also fails the caller's test for 0.
    QDirIterator it(QFileInfo(program.folder()).path(), {QStringLiteral("devices.json")}, QDir::Files | QDir::Hidden,
        QDirIterator::Subdirectories);
    if (!it.hasNext())
        return 0;
    QFile file(it.next());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(QJsonDocument::fromJson(file.readAll()).array().size());
}

BenchResult unaskedDiscovery()
{
    const int count = envInt("KY_UNASKED_COUNT", 5000);
    KyJourney::Program program;
    if (!program.start())
        return {{}, false, QStringLiteral("the program did not start")};
    // After the first scan window: the button reads "Searching..." and then its own text again.
    if (!program.waitText(QStringLiteral("autoSearchButton"), QStringLiteral("Searching..."), 20000)
        || !program.waitText(QStringLiteral("autoSearchButton"), QStringLiteral("Auto Search"), 20000))
        return {{}, false, QStringLiteral("the first scan did not end")};
    // Drops the pause of the start and the scan, which are not part of the measurement.
    program.longestPauseMs(true);
    QUdpSocket udp;
    int worstPauseMs = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        const QJsonObject data{{QStringLiteral("sn"), QStringLiteral("FAKE-%1").arg(i)},
            {QStringLiteral("ip"), QStringLiteral("10.%1.%2.%3").arg(100 + i / 65536).arg(i / 256 % 256).arg(i % 256)},
            {QStringLiteral("roomName"), QStringLiteral("Room %1").arg(i)},
            {QStringLiteral("modelHuman"), QStringLiteral("KY-R2")},
            {QStringLiteral("version"), QStringLiteral("2.4.1")}};
        const QJsonObject answer{{QStringLiteral("type"), i % 2 ? QStringLiteral("reOnline") : QStringLiteral("reAdd")},
            {QStringLiteral("data"), data}};
        udp.writeDatagram(QJsonDocument(answer).toJson(QJsonDocument::Compact), QHostAddress::LocalHost, discoveryPort);
        // One reading after each 250 answers, 20 for the default 5,000; the largest is kept.
        if (i % 250 == 249) {
            QCoreApplication::processEvents();
            worstPauseMs = qMax(worstPauseMs, program.longestPauseMs(true));
        }
    }
    const qint64 sentMs = clock.elapsed();
    KyJourney::pause(2000); // what is still queued, and a coalesced write
    worstPauseMs = qMax(worstPauseMs, program.longestPauseMs(true));
    const int saved = savedRecords(program);
    // Noted before stop(), after which the program would not be running in any case.
    const bool running = program.isRunning();
    program.stop();
    if (!running)
        return {{}, false, QStringLiteral("the program ended")};
    // Both conditions must hold: a short pause is no use if even one record was saved from answers
    // nobody asked for.
    return {QStringLiteral("%1 unasked reAdd and reOnline answers in %2 ms: longest pause %3 ms, %4 records in "
                           "devices.json")
                .arg(count)
                .arg(sentMs)
                .arg(worstPauseMs)
                .arg(saved),
        worstPauseMs < 200 && saved == 0, {}};
}

BenchResult longText()
{
    KyJourney::Appliance room(QStringLiteral("L"), QStringLiteral("10.77.0.21"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    KyJourney::Program program;
    if (!program.start() || !program.joinFirstDevice(60000))
        return {{}, false, QStringLiteral("the program did not join")};
    QStringList figures;
    bool met = true;
    // The last case repeats 5 MiB with the school's name as long as the room's, so that one
    // message carries both.
    const std::pair<int, bool> cases[] = {{1, false}, {5, false}, {5, true}}; // MiB, the school's name too
    for (const auto &[mebibytes, school] : cases) {
        const QString marker = QStringLiteral("Long%1").arg(mebibytes);
        // The marker stands in front, so the label can be recognised even when the program
        // shortens the text. All characters are ASCII, so the filler of a 1 MiB case is 1,048,576
        // characters and as many bytes in UTF-8.
        const QString name = marker + QString(mebibytes * 1024 * 1024, QLatin1Char('m')) + QStringLiteral("End");
        const QJsonObject info{
            {QStringLiteral("room"), QJsonObject{{QStringLiteral("roomId"), 101}, {QStringLiteral("roomName"), name}}},
            {QStringLiteral("school"),
                QJsonObject{{QStringLiteral("code"), QStringLiteral("S-0042")},
                    {QStringLiteral("name"), school ? name : marker}}}};
        program.longestPauseMs(true);
        if (!room.control().inject(QStringLiteral("cloud"),
                {{QStringLiteral("type"), QStringLiteral("bind_info")}, {QStringLiteral("cmd"), QStringLiteral("get")},
                    {QStringLiteral("data"), info}}))
            return {{}, false, QStringLiteral("the appliance did not send the bind information")};
        QElapsedTimer clock;
        clock.start();
        // Looks every 100 ms for at most 30 s. The check after the loop tells a label that
        // appeared from a wait that ran out.
        while (!program.text(QStringLiteral("lbName")).startsWith(marker) && clock.elapsed() < 30000)
            KyJourney::pause(100);
        if (!program.text(QStringLiteral("lbName")).startsWith(marker))
            return {{}, false, QStringLiteral("the home page did not show the room's name")};
        // Work that follows the first showing of the name, such as layout and painting, still
        // falls into the reading below.
        KyJourney::pause(500);
        const int pauseMs = program.longestPauseMs(true);
        // Reported for information; only the pause is judged.
        const int shown = int(program.text(QStringLiteral("lbName")).size());
        figures << QStringLiteral("%1 MiB room name%2: longest pause %3 ms, %4 characters shown")
                       .arg(mebibytes)
                       .arg(school ? QStringLiteral(" and school name") : QString())
                       .arg(pauseMs)
                       .arg(shown);
        // One slow case fails the scenario, but the remaining cases still run and add their
        // figures.
        met = met && pauseMs < 200;
    }
    program.stop();
    return {figures.join(QStringLiteral("; ")), met, {}};
}

} // namespace

KY_BENCH_SCENARIO(unaskedDiscovery, QStringLiteral("hostile-unasked-discovery"),
    QStringLiteral("longest pause < 200 ms, nothing saved"),
    QStringLiteral("5000 reAdd and reOnline answers nobody asked for, after the scan window (KY_UNASKED_COUNT)"),
    unaskedDiscovery)
KY_BENCH_SCENARIO(longText, QStringLiteral("hostile-long-text"), QStringLiteral("longest pause < 200 ms"),
    QStringLiteral("bind information whose room name is 1 and 5 MiB long, then the school's too, on the home page"),
    longText)
