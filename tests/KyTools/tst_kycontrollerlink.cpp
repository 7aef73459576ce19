/*
 * Drives the program's one KyController against two test appliances, A and B, and compares both
 * ends: the signals and getters of the controller, and the log each appliance keeps of messages
 * and connections. The usual pattern is to note the last sequence number in that log, act, then
 * look only at entries after it. The tests share the controller and run in order, so some of them
 * need the connection an earlier one left open. Started with --peer, the same executable runs no
 * tests but acts as a second control surface for twoProgramsOnOneAppliance().
 */
#include "KyFullDisk.h"
#include "KyJourney.h"
#include "KyLogCapture.h"
#include "KyTestSupport.h"
#include "link/KyController.h"
#include "link/KyMqttClient.h"
#include "settings/KyConfigManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using KyJourney::Appliance;
using Call = std::function<void()>;
// Lets a std::function travel in a QVariant, which the "call" column of commands_data() needs.
Q_DECLARE_METATYPE(Call)

namespace {

KyController *ctl()
{
    return KyController::instance();
}

// A function-local static is built on first use, so the list exists whenever the message handler
// first runs.
QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

// Null until initTestCase() installs captureLog(); afterwards it holds the handler that was active
// before.
QtMessageHandler previousHandler = nullptr;

// Keeps a copy of each message for the credential check in joinWithPassword(), then passes it on
// so it still shows in the test output.
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    logLines().append(text);
    if (previousHandler)
        previousHandler(type, context, text);
}

// Tests that depend on a repeated announcement or a late appliance pass 20 s instead of the
// default.
bool waitOnline(int timeoutMs = 15000)
{
    return KyTest::waitFor([] { return ctl()->isOnline(); }, timeoutMs);
}

// A marker in the appliance's log: take it before an action and hand it back as `since` to see
// only what came later. An empty log gives 0. The value goes through QVariant because
// QJsonValue::toInt() would limit it to an int.
qint64 lastSeq(KyClassroomClient &control, const QString &kind)
{
    const QJsonArray entries = control.entries(kind);
    return entries.isEmpty() ? 0 : entries.last().toObject().value("seq").toVariant().toLongLong();
}

// Connections the program made (the appliance's own bus client connects too).
int programConnections(KyClassroomClient &control, qint64 since)
{
    // The program's client ids start with the application name and an underscore; connections with
    // other ids are not counted.
    int count = 0;
    for (const QJsonValue &entry : control.entries("connections", {{"event", "connected"}}, since))
        count += entry.toObject().value("clientId").toString().startsWith(qAppName() + "_") ? 1 : 0;
    return count;
}

// An empty result proves that something was not sent only if a later message is known to have
// arrived, which is why several tests send a status request as a marker.
QJsonArray receivedSince(KyClassroomClient &control, const QJsonObject &filter, qint64 since)
{
    return control.entries("received", filter, since);
}

// A second control surface in a process of its own: joins, then reports what reaches it.
int runPeer(const QString &address, const QString &folder)
{
    // The folder belongs to the test, which ends this process by killing it.
    KyConfigManager::instance()->setConfigFile(folder + "/guiconfig.ini");
    // As in initTestCase(), the settings file and resource folder are set before init(). They lie
    // in the peer's own folder, so the two processes don't write to the same files.
    qApp->setProperty("p_path_resource", folder + "/resource");
    ctl()->init();
    QTextStream out(stdout);
    // Qt::endl also flushes. Standard output is a pipe here, and without the flush a line could
    // sit in the buffer while the parent waits for it.
    auto say = [&out](const QString &line) { out << line << Qt::endl; };
    // The bool is formatted as a number, so going online prints "online 1", the exact text the
    // parent waits for.
    QObject::connect(
        ctl(), &KyController::sgnlDeviceOnlineChanged, [say](bool on) { say(QString("online %1").arg(on)); });
    QObject::connect(ctl(), &KyController::sgnlScreenLockChanged, [say](bool on) { say(QString("lock %1").arg(on)); });
    QObject::connect(
        ctl(), &KyController::sgnlPageChanged, [say](PageType page) { say(QString("page %1").arg(page)); });
    // The alt flag comes out as 1 or 0: setCameraControl(3, 1, 2, true) in the parent appears here
    // as "camera 3 1 2 1".
    QObject::connect(ctl(), &KyController::sigCameraControlChanged, [say](int sens, int set, int call, bool alt) {
        say(QString("camera %1 %2 %3 %4").arg(sens).arg(set).arg(call).arg(alt));
    });
    // Comes after the connections above, so that no signal of the join is missed.
    ctl()->setDeviceIP(address);
    return qApp->exec();
}

// Answers every request on 127.0.0.1:30045 as the appliance's device information service
// would not: with a body that is not JSON, with one byte every half second for good, or with
// ten megabytes of valid JSON.
class DeviceInfoServer : public QTcpServer
{
public:
    enum Answer { NotJson, Drip, Huge };
    explicit DeviceInfoServer(Answer answer)
    {
        // One newConnection signal may stand for several waiting sockets, so the loop takes them
        // until nextPendingConnection() returns null.
        connect(this, &QTcpServer::newConnection, this, [this, answer] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                // Counts a close from either end. It tells something about the program only for
                // Drip, where the server itself never hangs up.
                connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed; });
                // The request is thrown away unread: whatever is asked, the first bytes to arrive
                // trigger the answer.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, answer] {
                    socket->readAll();
                    if (answer == NotJson) {
                        // A well-formed HTTP reply whose length, 8, matches "not json", so only
                        // the parsing of the body can fail.
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\nConnection: close\r\n\r\nnot json");
                        socket->disconnectFromHost();
                    } else if (answer == Drip) {
                        // Promises 100000 bytes and sends one. At one more every half second the
                        // rest would take almost 14 hours, and because data keeps coming, a
                        // timeout on silence would not end it; only a limit on the whole request
                        // does.
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n{");
                        // The socket owns the timer, so the dripping ends when the socket is
                        // destroyed.
                        auto *drip = new QTimer(socket);
                        connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
                        drip->start(500);
                    } else {
                        // Valid JSON with a user and a password, padded with 10485760 letters.
                        // Nothing but its size gives a reason to refuse it.
                        const QByteArray body = R"({"code":0,"data":{"mqttUser":"u","mqttPasswd":"p","pad":")"
                            + QByteArray(10 * 1024 * 1024, 'a') + R"("}})";
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                            + "\r\nConnection: close\r\n\r\n" + body);
                        // Closes only after the queued data has been written, so the large body is
                        // not cut short from this side.
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }
    int closed = 0;
};

} // namespace

// Qt Test runs the slots in the order they are declared, and that order matters. The tests before
// joinWithPassword() each disconnect at the end; it stays online, and the tests after it use that
// connection until leaveUnreachableAJoinB() moves to B and leaves. A test moved or run alone may
// find the wrong connection state.
class TstKyControllerLink : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<Appliance> m_a;
    std::unique_ptr<Appliance> m_b;

private slots:
    void initTestCase()
    {
        // Installed before init() and the first join, so their messages are searched for
        // credentials too.
        previousHandler = qInstallMessageHandler(captureLog);
        KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
        qApp->setProperty("p_path_resource", m_dir.filePath("resource"));
        ctl()->init();
        // The appliances have different users and passwords, so a broker's log shows whose
        // credentials the program used.
        m_a = std::make_unique<Appliance>(
            "A", "10.77.0.11", QStringList{"--mqtt-user", "panelA", "--mqtt-password", "s3cret-A"});
        m_b = std::make_unique<Appliance>(
            "B", "10.77.0.12", QStringList{"--mqtt-user", "panelB", "--mqtt-password", "s3cret-B"});
        QVERIFY2(m_a->start(), qPrintable(m_a->output()));
        QVERIFY2(m_b->start(), qPrintable(m_b->output()));
    }

    void deviceInformationThatFails_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("not JSON") << int(DeviceInfoServer::NotJson);
        QTest::newRow("drips without end") << int(DeviceInfoServer::Drip);
        QTest::newRow("ten megabytes") << int(DeviceInfoServer::Huge);
    }

    void deviceInformationThatFails()
    {
        QFETCH(int, answer);
        // The column holds the enum as an int, since plain int needs no metatype declaration; it
        // is cast back here.
        DeviceInfoServer server{DeviceInfoServer::Answer(answer)};
        // Must listen before setDeviceIP(), which makes the program ask this address for the
        // device information.
        QVERIFY(server.listen(QHostAddress::LocalHost, 30045));
        QSignalSpy version(ctl(), &KyController::sgnlCheckVersion);
        QSignalSpy changed(ctl(), &KyController::sgnlChangeMqtt);
        ctl()->setDeviceIP("127.0.0.1");
        // wait() sees only signals emitted from now on, so the count is checked first. The limit
        // lies 10 s above the program's own deadline, because the dripping server makes it use
        // that deadline up.
        QVERIFY(changed.count() == 1 || changed.wait(KyController::deviceInfoDeadlineMs + 10000));
        // Treated as a failure: no version check, but the broker is tried all the same.
        QCOMPARE(version.count(), 0);
        QCOMPARE(ctl()->mqttClient()->hostName(), QString("127.0.0.1"));
        if (answer == DeviceInfoServer::Drip) // the program hung up, not the server
            QTRY_COMPARE(server.closed, 1);
        ctl()->disconnectDevice();
    }

    void onlineOnlyAfterTheAnswer()
    {
        KyClassroomClient &a = m_a->control();
        KyClassroomClient::Fault fault;
        fault.name = "no-online";
        fault.app = "tools";
        fault.type = "device";
        fault.cmd = "gui_online";
        fault.action = "drop";
        // The appliance still logs the announcement but drops it, so it is never answered.
        QVERIFY(a.addFault(fault));
        QSignalSpy state(ctl(), &KyController::sgnlMqttStateChanged);
        const qint64 since = lastSeq(a, "received");
        ctl()->setDeviceIP(m_a->address());
        // Waits until the broker connection stands and the announcement has arrived. Without both,
        // the checks below would pass simply because nothing had happened yet.
        QVERIFY(KyTest::waitFor([&] {
            return ctl()->mqttClient()->isConnected()
                && !receivedSince(a, {{"type", "device"}, {"cmd", "gui_online"}}, since).isEmpty();
        }));
        // A connection to the broker alone must not count as online, neither in the signal nor in
        // isOnline().
        QCOMPARE(state.count(), 0);
        QVERIFY(!ctl()->isOnline());
        // Faults stay in place until removed; this one would keep the later tests from coming
        // online.
        QVERIFY(a.removeFault("no-online"));
        ctl()->disconnectDevice();
    }

    void lostAnswerIsAskedAgain()
    {
        // The first answer is lost, as when the panel is back on a restarted broker before the
        // appliance's services are: it announces itself again and comes online.
        KyClassroomClient &a = m_a->control();
        KyClassroomClient::Fault fault;
        fault.name = "first-online-lost";
        fault.app = "tools";
        fault.type = "device";
        fault.cmd = "gui_online";
        fault.action = "drop";
        // Only the first announcement is lost; the second gets through.
        fault.count = 1;
        QVERIFY(a.addFault(fault));
        const qint64 since = lastSeq(a, "received");
        ctl()->setDeviceIP(m_a->address());
        QVERIFY(waitOnline(20000));
        // Exactly two: the lost announcement and the one that was answered. More would mean that
        // it repeats faster than the answer comes.
        QCOMPARE(receivedSince(a, {{"type", "device"}, {"cmd", "gui_online"}}, since).size(), 2);
        // Answered, it stops.
        const qint64 online = lastSeq(a, "received");
        // A wait that is meant to fail: for 7 s after coming online, no further announcement may
        // arrive.
        QVERIFY(!KyTest::waitFor(
            [&] {
                return !receivedSince(a, {{"type", "device"}, {"cmd", "gui_online"}}, online).isEmpty();
            },
            7000));
        a.removeFault(fault.name);
        ctl()->disconnectDevice();
    }

    void backOnTheBrokerBeforeTheAppliance()
    {
        // The broker restarted, and this panel back on it before the appliance's own services:
        // nobody hears its first announcement.
        KyClassroomClient &a = m_a->control();
        ctl()->setDeviceIP(m_a->address());
        QVERIFY(waitOnline());
        QSignalSpy online(ctl(), &KyController::sgnlDeviceOnlineChanged);
        QVERIFY(a.broker("stop"));
        // The controller was online, so the first change seen here is the loss of the connection.
        QVERIFY(KyTest::waitFor([&] { return !online.isEmpty(); }));
        // Taken while the broker is down, so the first connection after it is the first one on the
        // restarted broker.
        const qint64 since = lastSeq(a, "connections");
        QVERIFY(a.broker("start_late"));
        QVERIFY(waitOnline(20000));
        const QJsonArray connected = a.entries("connections", {{"event", "connected"}}, since);
        QVERIFY(!connected.isEmpty());
        // Proves the order the test is about: the program, not the appliance's own client, was
        // first on the new broker.
        QVERIFY(connected.first().toObject().value("clientId").toString().startsWith(qAppName() + "_"));
        ctl()->disconnectDevice();
    }

    void joinWithPassword()
    {
        KyClassroomClient &a = m_a->control();
        QSignalSpy state(ctl(), &KyController::sgnlMqttStateChanged);
        QSignalSpy online(ctl(), &KyController::sgnlDeviceOnlineChanged);
        bool onlineWhenAnnounced = false;
        // The slot runs while the signal is being emitted, so it records whether isOnline() was
        // already true at that moment. A listener that asks the controller from its slot depends
        // on this.
        auto c = connect(ctl(), &KyController::sgnlMqttStateChanged, this, [&](bool up) {
            if (up)
                onlineWhenAnnounced = ctl()->isOnline();
        });
        ctl()->setDeviceIP(m_a->address());
        QVERIFY(waitOnline());
        // The lambda refers to local variables and must not outlive this function.
        disconnect(c);
        QVERIFY(onlineWhenAnnounced);
        // One join gives one signal of each kind, with no brief drop or repeat in between.
        QCOMPARE(state.count(), 1);
        QCOMPARE(online.count(), 1);

        // The broker took the credentials that /deviceinfo handed out.
        QVERIFY(!a.waitFor("connections", {{"event", "connected"}, {"user", "panelA"}}).isEmpty());

        // The whole burst of state requests.
        struct Row
        {
            const char *to, *type, *cmd;
        };
        // Recipient, type and command of each request. They are looked up one by one, so their
        // order on the wire is not checked.
        static constexpr Row burst[] = {
            {"manager", "status", "get"},
            {"file", "resource", "get"},
            {"tools", "datetime", "get"},
            {"cloud", "bind_info", "get"},
            {"cloud", "school_info", "get"},
            {"manager", "local_live", "get"},
            {"manager", "private_host", "get"},
            {"cloud", "token", "get"},
            {"cloud", "tenant_id", "get"},
            {"cloud", "public_live_args", "get"},
            {"manager", "filesystem", "get_all_dir_names"},
            {"cloud", "third_service_data", "get"},
            {"manager", "recycle_bin", "get_auto_trash_time"},
            {"file", "dvd", "getDevices"},
            {"manager", "asr", "get_type"},
            {"manager", "asr", "get_role"},
            {"manager", "ai_report", "get_state"},
            {"tools", "logo", "get"},
            {"manager", "timezone", "get"},
            {"tools", "fan", "get"},
            {"tools", "mcu", "get_on_power"},
            {"tools", "mcu", "get_wol"},
            {"cloud", "update", "online"},
        };
        // The type is the failure message, so a missing request is named in the output.
        for (const Row &row : burst) {
            const QJsonObject filter{{"to", row.to}, {"type", row.type}, {"cmd", row.cmd}};
            QVERIFY2(!a.waitFor("received", filter).isEmpty(), row.type);
        }

        // State filled from the answers.
        QVERIFY(KyTest::waitFor([] { return ctl()->fanState() == 2 && ctl()->roomId() == "101"; }));
        QVERIFY(KyTest::waitFor([] { return ctl()->deviceInfo().value("sn").toString() == "SN-A"; }));
        // The appliance names its real recording folders.
        QStringList dirNames;
        // The expected names come from the appliance's own state, not from a fixed list, so the
        // test follows whatever the appliance has.
        for (const QJsonValue &name : a.state("manager").value("all_dir_names").toArray())
            dirNames << name.toString();
        QVERIFY(!dirNames.isEmpty());
        // QStringList comparison includes the order, so the names must come back in the order the
        // appliance gives them.
        QVERIFY(KyTest::waitFor([&] { return ctl()->allDirNames() == dirNames; }));
        QCOMPARE(ctl()->schoolType(), 2);
        // The pictures are fetched after the join and land below the folder set as
        // p_path_resource, so the files are polled for.
        QVERIFY(KyTest::waitFor([this] {
            return QFile::exists(m_dir.filePath("resource/user/u1.png"))
                && QFile::exists(m_dir.filePath("resource/default/d3.png"));
        }));

        // No credential anywhere on disk or in the log.
        QFile ini(m_dir.filePath("guiconfig.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray settings = ini.readAll();
        // The address has to be there: it shows that the file was really written, so the missing
        // credentials below mean something.
        QVERIFY(settings.contains("10.77.0.11"));
        QVERIFY(!settings.contains("s3cret-A"));
        QVERIFY(!settings.contains("panelA"));
        QVERIFY(!settings.contains("739158"));
        // The list goes back to initTestCase(), so earlier joins to A are covered as well.
        for (const QString &line : logLines())
            QVERIFY2(!line.contains("s3cret-A"), qPrintable(line));
    }

    void sameAddressWhileConnectedChangesNothing()
    {
        KyClassroomClient &a = m_a->control();
        // The controller is still online from joinWithPassword(), which does not disconnect.
        const qint64 since = lastSeq(a, "received");
        ctl()->setDeviceIP(m_a->address());
        ctl()->getStatus(); // a marker: everything sent before it has arrived once it has
        QVERIFY(!a.waitFor("received", {{"type", "status"}, {"cmd", "get"}}, 1).isEmpty());
        // Looks only after `since`. The join has already logged a status request, and that one
        // must not pass for the marker.
        QVERIFY(KyTest::waitFor([&] {
            return !receivedSince(a, {{"type", "status"}, {"cmd", "get"}}, since).isEmpty();
        }));
        QVERIFY(!a.received({{"path", "/deviceinfo"}}).isEmpty()); // the join's own fetch is recorded
        // A repeated address must lead neither to another fetch of the device information nor,
        // below, to a second announcement.
        QVERIFY(receivedSince(a, {{"path", "/deviceinfo"}}, since).isEmpty());
        QVERIFY(receivedSince(a, {{"type", "device"}, {"cmd", "gui_online"}}, since).isEmpty());
        QVERIFY(ctl()->isOnline());
    }

    // Each row pairs a controller call with the recipient and the complete JSON object it must
    // produce. Whether "appid" is listed matters: the comparison is exact, so rows without it
    // require that it is not sent.
    void commands_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QJsonObject>("expected");
        // The id belongs to this process, so it is read at run time and not written into the
        // table.
        const QString id = qApp->property("appgui_id").toString();
        auto row = [](const char *name, Call call, const char *to, const QJsonObject &expected) {
            QTest::newRow(name) << call << QString(to) << expected;
        };
        // The arguments differ, true and false, so swapping the two flags would be noticed.
        row("restore default config", [] { ctl()->restoreDefaultConfig(true, false); }, "tools",
            {{"type", "restore_default_config"}, {"data", QJsonObject{{"format_disk", true}, {"unbind", false}}}});
        row("ASR offline, bare bool", [] { ctl()->setASROffline(true); }, "manager",
            {{"type", "asr"}, {"cmd", "set_type_offline"}, {"data", true}, {"appid", id}});
        row("trash time, bare int", [] { ctl()->setAutoTrashTime(30); }, "manager",
            {{"type", "recycle_bin"}, {"cmd", "set_auto_trash_time"}, {"data", 30}, {"appid", id}});
        row("language, bare text", [] { ctl()->setDeviceLanguage("en_US"); }, "manager",
            {{"type", "language"}, {"cmd", "set"}, {"data", "en_US"}});
        row("time zone at top level", [] { ctl()->setTimeZone("Asia/Shanghai"); }, "manager",
            {{"type", "timezone"}, {"cmd", "set"}, {"current", "Asia/Shanghai"}, {"appid", id}});
        // The bool picks the command: false gives "local" here, while true gives "online" in the
        // next row. The action itself is in "func".
        row("local update check", [] { ctl()->checkUpdate(false); }, "cloud",
            {{"type", "update"}, {"cmd", "local"}, {"data", QJsonObject{{"func", "check"}}}, {"appid", id}});
        row("update start", [] { ctl()->startUpdate(true); }, "cloud",
            {{"type", "update"}, {"cmd", "online"}, {"data", QJsonObject{{"func", "start"}}}, {"appid", id}});
        row("update cancel", [] { ctl()->cancelUpdate(); }, "cloud",
            {{"type", "update"}, {"cmd", "online"}, {"data", QJsonObject{{"func", "cancel"}}}});
        // The second argument selects the report type; false stands for "record".
        row("AI report", [] { ctl()->setAIReportConfig(true, false); }, "manager",
            {{"type", "ai_report"}, {"cmd", "set_state"}, {"data", QJsonObject{{"enable", true}, {"type", "record"}}},
                {"appid", id}});
        row("wifi list", [] { ctl()->getWifiList(); }, "tools",
            {{"type", "wifi"}, {"cmd", "list"}, {"data", QJsonObject{}}});
        // The flag is a number on the wire (1 or 0), never a JSON bool.
        row("camera control, alt on", [] { ctl()->setCameraControl(3, 1, 2, true); }, "tools",
            {{"type", "cameraControl"}, {"cmd", "set"},
                {"data", QJsonObject{{"id", id}, {"sensitive", 3}, {"setIndex", 1}, {"callIndex", 2}, {"alt", 1}}}});
        // Zeros are sent as members like other values, not left out.
        row("camera control, alt off", [] { ctl()->setCameraControl(0, 0, 0, false); }, "tools",
            {{"type", "cameraControl"}, {"cmd", "set"},
                {"data", QJsonObject{{"id", id}, {"sensitive", 0}, {"setIndex", 0}, {"callIndex", 0}, {"alt", 0}}}});
        // This command carries the id as "app" inside "data", not as "appid" beside it.
        row("wake on LAN", [] { ctl()->enableMCUWOL(true); }, "tools",
            {{"type", "mcu"}, {"cmd", "set_wol"}, {"data", QJsonObject{{"app", id}, {"on", true}}}});
        // The enum value becomes a channel name on the wire: Src_View2 is sent as "Ch2".
        row("channel name", [] { ctl()->changeChannelName(KyCoreIPCDef::Src_View2, "Board"); }, "manager",
            {{"type", "channel"}, {"cmd", "set_name"}, {"data", QJsonObject{{"ch", "Ch2"}, {"name", "Board"}}}});
        row("remote control cancel", [] { ctl()->cancelDeviceRemoteCtrl("reboot"); }, "cloud",
            {{"type", "device_remote_ctrl"}, {"cmd", "cancel"}, {"data", "reboot"}});
        row("brightness", [] { ctl()->setBrightness(128); }, "tools",
            {{"type", "screen"}, {"cmd", "brightness"}, {"data", QJsonObject{{"value", 128}}}});
        row("screen lock", [] { ctl()->screenLock(true); }, "tools",
            {{"type", "screen"}, {"cmd", "lock"}, {"appid", id}});
        // The "id" in this message is the name of the request, not the id of the program, and no
        // "appid" goes with it.
        row("cloud request without id",
            [] {
                ctl()->cloudHttpRequest("today_list", {{"a", 1}}, true);
            },
            "cloud", {{"type", "http"}, {"cmd", "request"}, {"id", "today_list"}, {"data", QJsonObject{{"a", 1}}}});
        row("config export", [] { ctl()->doExport(KyController::Config_ToUsb, "/media/usb"); }, "manager",
            {{"type", "config"}, {"cmd", "export_usb"}, {"filePath", "/media/usb"}, {"appid", id}});
        // An empty password is still sent as a member, as for an open network.
        row("wifi connect", [] { ctl()->wifiConnectTo("guest", ""); }, "tools",
            {{"type", "wifi"}, {"cmd", "connect"}, {"data", QJsonObject{{"ssid", "guest"}, {"password", ""}}}});
    }
    void commands()
    {
        QFETCH(Call, call);
        QFETCH(QString, to);
        QFETCH(QJsonObject, expected);
        KyClassroomClient &a = m_a->control();
        // Fails at once if an earlier test lost the connection, instead of letting each row run
        // into its timeout.
        QVERIFY(ctl()->isOnline());
        const qint64 since = lastSeq(a, "received");
        call();
        QJsonArray got;
        QVERIFY(KyTest::waitFor([&] {
            // Filters by recipient and type only, not by "cmd". A message with a wrong command is
            // then still found, and the comparison below shows the difference instead of a bare
            // timeout.
            got = receivedSince(a, {{"to", to}, {"type", expected.value("type")}}, since);
            return !got.isEmpty();
        }));
        // Exactly the expected members: no stray "appid", "cmd" or "data".
        QCOMPARE(got.at(0).toObject().value("message").toObject().value("data").toObject(), expected);
    }

    void logoutOnlyWithToken()
    {
        KyClassroomClient &a = m_a->control();
        // With an empty user token there is no session to end, so logout() must send nothing.
        qApp->setProperty("api_token_user", QString());
        const qint64 since = lastSeq(a, "received");
        ctl()->logout();
        ctl()->getStatus();
        QVERIFY(!a.waitFor("received", {{"type", "status"}}, 1).isEmpty());
        QVERIFY(receivedSince(a, {{"type", "user"}, {"cmd", "logout"}}, since).isEmpty());
    }

    void exportConfiguration()
    {
        // The folders "exports/sub" do not exist yet, so the export has to create them.
        const QString target = m_dir.filePath("exports/sub/config.tar.gz");
        QSignalSpy progress(ctl(), &KyController::sgnlExportProgress);
        ctl()->doExport(KyController::Config_ToHttp, target);
        // The first argument of the newest signal is the state; earlier signals may only report
        // progress.
        QVERIFY(KyTest::waitFor([&] { return !progress.isEmpty() && progress.last().at(0).toString() == "success"; }));
        QNetworkAccessManager nam;
        // Fetches the same archive directly from the appliance, as a reference that owes nothing
        // to the controller's own download.
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl("http://10.77.0.11:30048/temp/config_export.tar.gz")));
        QVERIFY(KyTest::waitFor([reply] { return reply->isFinished(); }));
        const QByteArray expected = reply->readAll();
        reply->deleteLater();
        // Guards the comparison below: an empty or very short reply would be a poor reference.
        QVERIFY(expected.size() > 2048);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
        file.close();
        QVERIFY(ctl()->pendingExports().isEmpty());

        // Too small to be an export: reported as failed, and the earlier file stays.
        QVERIFY(m_a->control().setState("manager", {{"export_bytes", 100}}));
        // Removes the earlier "success", which would otherwise satisfy the wait below at once.
        progress.clear();
        ctl()->doExport(KyController::Config_ToHttp, target);
        // "50" is a report from halfway, so the wait goes on until a different state arrives,
        // which must then be the failure.
        QVERIFY(KyTest::waitFor([&] { return !progress.isEmpty() && progress.last().at(0).toString() != "50"; }));
        QCOMPARE(progress.last().at(0).toString(), QString("failed"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The target still holds the first export, so a download that is refused must not have
        // overwritten it.
        QCOMPARE(file.readAll(), expected);
        file.close();
        // Sets a normal size again. Otherwise the next export would fail for being too small and
        // not because of the full disk.
        QVERIFY(m_a->control().setState("manager", {{"export_bytes", 4096}}));

        // A full disk: reported as failed and logged, and the earlier export stays whole.
        KyTest::FullDisk disk;
        QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
        const QString onFullDisk = disk.filePath("config.tar.gz");
        // The earlier export is copied before the disk is filled, so that there is a good file to
        // lose.
        QVERIFY(QFile::copy(target, onFullDisk));
        QVERIFY(disk.fill());
        KyLogCapture log;
        log.install();
        progress.clear();
        ctl()->doExport(KyController::Config_ToHttp, onFullDisk);
        QVERIFY(KyTest::waitFor([&] { return !progress.isEmpty() && progress.last().at(0).toString() != "50"; }));
        QCOMPARE(progress.last().at(0).toString(), QString("failed"));
        // One line has to name the failure, the target and the system's reason, so that the cause
        // can be found from the log alone.
        QCOMPARE(log.matching({"export not saved", onFullDisk, "No space left on device"}).size(), 1);
        QFile kept(onFullDisk);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), expected);
        // Apart from the old export, the listing must show no file, so a partial download left
        // under another visible name would be caught.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{"config.tar.gz"});
    }

    void importConfiguration()
    {
        const QString archive = m_dir.filePath("my-settings.tgz");
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is arbitrary: this test follows the transfer and its messages, not what the
        // archive holds.
        file.write(QByteArray(5000, 'c'));
        file.close();
        QSignalSpy progress(ctl(), &KyController::sgnlImportProgress);
        QSignalSpy reboot(ctl(), &KyController::sgnlAboutToReboot);
        ctl()->doImport(KyController::Config_FromHttp, archive);
        // Checked without a return to the event loop, so "start" has to be emitted before
        // doImport() returns.
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toString(), QString("start"));
        // Whatever its local name, the archive arrives under the one name the manager imports.
        QVERIFY(!m_a->control().waitFor("received", {{"type", "config"}, {"cmd", "import_http"}}).isEmpty());
        QJsonArray asked = m_a->control().received({{"type", "config"}, {"cmd", "import_http"}});
        QCOMPARE(
            asked.last().toObject().value("message").toObject().value("data").toObject().value("fileName").toString(),
            QString("import_http_config.tar.gz"));
        // Exactly two signals are expected, "start" and "success", with nothing between them.
        QVERIFY(KyTest::waitFor([&] { return progress.count() == 2; }));
        QCOMPARE(progress.at(1).at(0).toString(), QString("success"));
        // The reboot notice may come together with the success or later, so the count is looked at
        // before waiting.
        QVERIFY(reboot.count() == 1 || reboot.wait(10000));
    }

    void twoProgramsOnOneAppliance()
    {
        KyClassroomClient &a = m_a->control();
        const qint64 peerStart = lastSeq(a, "received");
        QProcess peer;
        // The peer's messages go to this test's error output, while its standard output stays free
        // for the lines that are parsed here.
        peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable. With the program name these make four arguments, which is
        // what main() checks for.
        peer.start(QCoreApplication::applicationFilePath(), {"--peer", m_a->address(), m_dir.filePath("peer")});
        QStringList lines;
        // Collects complete lines and searches all of those heard so far, so a line that came in
        // during an earlier wait still counts.
        auto heard = [&](const QString &line, int timeoutMs = 15000) {
            return KyTest::waitFor(
                [&] {
                    while (peer.canReadLine())
                        lines << QString::fromUtf8(peer.readLine()).trimmed();
                    return lines.contains(line);
                },
                timeoutMs);
        };
        // A second process under the sanitizers, beside a full suite, takes long to start and join.
        QVERIFY2(heard("online 1", 60000), qPrintable(lines.join(" | ")));
        // The peer's state requests are answered to every surface; the day's live list that
        // each then asks for is the last echo of its join.
        QVERIFY(KyTest::waitFor([&] {
            // At least two, one from each surface, because both react to the answers that the
            // peer's join brings.
            return receivedSince(a, {{"type", "http"}, {"cmd", "request"}}, peerStart).size() >= 2;
        }));
        // Both joins' bursts are over once the appliance has heard nothing new for a while.
        qint64 since = lastSeq(a, "received");
        // Counts polls in a row without a new entry and starts again at 0 when one arrives. After
        // 25 quiet polls `since` stands at the last entry of the joins, and it serves as the
        // marker for the message count further down.
        int quiet = 0;
        QVERIFY(KyTest::waitFor(
            [&] {
                const qint64 now = lastSeq(a, "received");
                quiet = now == since ? quiet + 1 : 0;
                since = now;
                return quiet >= 25;
            },
            20000));

        // Created only after the joins have settled, so that signals from the burst are not
        // counted.
        QSignalSpy ownCamera(ctl(), &KyController::sigCameraControlChanged);
        QSignalSpy ownLock(ctl(), &KyController::sgnlScreenLockChanged);
        ctl()->setCameraControl(3, 1, 2, true);
        QVERIFY(heard("camera 3 1 2 1"));
        ctl()->screenLock(true);
        QVERIFY(heard("lock 1"));
        // Our own echoes change nothing here.
        QCOMPARE(ownCamera.count(), 0);
        // One lock gives one signal, not one for the call and another when its echo returns.
        QCOMPARE(ownLock.count(), 1);

        // A page change on the appliance reaches both, and neither answers it.
        QSignalSpy page(ctl(), &KyController::sgnlPageChanged);
        QVERIFY(a.setState("manager", {{"page", QJsonObject{{"type", 2}, {"last_type", 0}}}}));
        QVERIFY(heard("page 2"));
        QVERIFY(page.count() == 1 || page.wait(5000));
        const QJsonArray after = receivedSince(a, {{"topic", "kynvr/3588/invoke"}}, since);
        // Only for the failure message: one readable entry for each message, so an unexpected one
        // can be recognised.
        QStringList seen;
        for (const QJsonValue &entry : after) {
            const QJsonObject e = entry.toObject();
            seen << e.value("topic").toString() + ":" + e.value("to").toString() + "/" + e.value("type").toString()
                    + "/" + e.value("cmd").toString() + "/"
                    + e.value("message")
                          .toObject()
                          .value("data")
                          .toObject()
                          .value("data")
                          .toObject()
                          .value("api")
                          .toString();
        }
        // The two are the camera control and the screen lock sent above. A third would mean that a
        // surface answered the page change with a message of its own.
        QVERIFY2(after.size() == 2, qPrintable(seen.join(", ")));
        // Puts the page back for the tests that follow.
        QVERIFY(a.setState("manager", {{"page", QJsonObject{{"type", 0}, {"last_type", 2}}}}));
        // The peer's event loop has no end of its own, so the process is killed.
        peer.kill();
        peer.waitForFinished();
    }

    void brokerDropReconnectsWithNewIds()
    {
        KyClassroomClient &a = m_a->control();
        const qint64 since = lastSeq(a, "received");
        QSignalSpy online(ctl(), &KyController::sgnlDeviceOnlineChanged);
        QVERIFY(a.broker("stop"));
        QVERIFY(KyTest::waitFor([&] { return !online.isEmpty(); }));
        // Taking the signal out empties the spy, so the later check for 0 covers only the time of
        // the failed attempts.
        QCOMPARE(online.takeFirst().at(0).toBool(), false);

        // An attempt every 2 s, each with a client id of its own.
        QStringList ids{ctl()->mqttClient()->clientId()};
        QElapsedTimer clock;
        clock.start();
        QList<qint64> times;
        QVERIFY(KyTest::waitFor(
            [&] {
                const QString id = ctl()->mqttClient()->clientId();
                // The id is polled, and a value not seen before marks a new attempt together with
                // its time.
                if (!ids.contains(id)) {
                    ids << id;
                    times << clock.elapsed();
                }
                // The first id plus three new ones give three times, and so two gaps to measure.
                return ids.size() >= 4;
            },
            15000));
        // The part after the underscore must be a UUID in lower case without braces: groups of 8,
        // 4, 4, 4 and 12 hexadecimal digits.
        for (const QString &id : ids)
            QVERIFY(QRegularExpression("^" + qAppName() + "_[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}$")
                        .match(id)
                        .hasMatch());
        // The interval is 2 s; anything between 1.5 s and 3.5 s passes, which allows for polling
        // and a busy machine.
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times[i] - times[i - 1] > 1500 && times[i] - times[i - 1] < 3500,
                qPrintable(QString::number(times[i] - times[i - 1])));
        // Failed attempts must stay silent: the loss was announced once, and the next signal
        // belongs to the return.
        QCOMPARE(online.count(), 0);

        QVERIFY(a.broker("start"));
        QVERIFY(waitOnline());
        // A second burst.
        QVERIFY(!a.waitFor("received", {{"type", "status"}, {"cmd", "get"}}).isEmpty());
        // Looks only after `since`, because the first join left a status request in the log too.
        QVERIFY(!receivedSince(a, {{"type", "status"}, {"cmd", "get"}}, since).isEmpty());
    }

    void leaveUnreachableAJoinB()
    {
        // Traps for anything that would still dial the "not joined" address.
        QTcpServer brokerTrap, infoTrap;
        // With a listener on the port, a connection attempt would show up as pending instead of
        // just being refused.
        QVERIFY(brokerTrap.listen(QHostAddress::LocalHost, 1883));
        QVERIFY(infoTrap.listen(QHostAddress::LocalHost, 30045));

        KyClassroomClient &a = m_a->control();
        KyClassroomClient &b = m_b->control();
        QVERIFY(a.broker("stop"));
        // Waits until the program is busy retrying, so that the change to B has to interrupt
        // attempts that are really under way.
        QVERIFY(KyTest::waitFor([] { return !ctl()->isOnline() && ctl()->mqttClient()->isReconnecting(); }));

        ctl()->setDeviceIP(m_b->address());
        QVERIFY(waitOnline());
        QCOMPARE(ctl()->mqttClient()->hostName(), m_b->address());
        QVERIFY(KyTest::waitFor([] { return ctl()->deviceInfo().value("sn").toString() == "SN-B"; }));
        QVERIFY(!b.waitFor("connections", {{"event", "connected"}, {"user", "panelB"}}).isEmpty());
        // The credentials of A must not be offered to B, not even on a first attempt.
        QVERIFY(b.entries("connections", {{"user", "panelA"}}).isEmpty());

        // A comes back: nothing reaches it any more.
        const qint64 sinceA = lastSeq(a, "connections");
        QVERIFY(a.broker("start"));
        ctl()->getStatus();
        // Asks for two: the first status request belongs to the join, and the second is the one
        // just sent.
        QVERIFY(!b.waitFor("received", {{"type", "status"}, {"cmd", "get"}}, 2).isEmpty());
        QVERIFY(!ctl()->mqttClient()->isReconnecting());
        // The appliance's own client also connects when the broker starts, so only the program's
        // connections are counted.
        QCOMPARE(programConnections(a, sinceA), 0);

        // Leave B: idle, nothing dialled, not even 127.0.0.1.
        ctl()->disconnectDevice();
        // This address stands for "not joined". It must not be dialled, although it looks like any
        // other.
        QCOMPARE(qApp->property("device_ip").toString(), QString("127.0.0.1"));
        QVERIFY(!ctl()->isOnline());
        QVERIFY(!ctl()->mqttClient()->isReconnecting());
        QVERIFY(!ctl()->mqttClient()->hasCredentials());
        QVERIFY(ctl()->mqttClient()->hostName().isEmpty());
        QVERIFY(!brokerTrap.hasPendingConnections());
        QVERIFY(!infoTrap.hasPendingConnections());
    }

    void emptyPasswordLeavesNoCredentials()
    {
        KyClassroomClient &b = m_b->control();
        // Only the password is emptied; the appliance still names its user, and that user must not
        // be sent alone.
        QVERIFY(b.setState("deviceinfo", {{"mqttPasswd", ""}}));
        const qint64 since = lastSeq(b, "connections");
        ctl()->setDeviceIP(m_b->address());
        QVERIFY(waitOnline());
        // Not B's user without a password, and nothing left from an earlier appliance.
        QVERIFY(!ctl()->mqttClient()->hasCredentials());
        for (const QJsonValue &entry : b.entries("connections", {{"event", "connected"}}, since)) {
            const QJsonObject e = entry.toObject();
            // The appliance's own client is in the same log and may have a user, so it is skipped.
            if (e.value("clientId").toString().startsWith(qAppName() + "_"))
                QVERIFY2(e.value("user").toString().isEmpty(), qPrintable(e.value("user").toString()));
        }
        // The next test joins B again and expects its normal credentials.
        QVERIFY(b.setState("deviceinfo", {{"mqttPasswd", "s3cret-B"}}));
        ctl()->disconnectDevice();
    }

    void rapidRejoinAppliesOnlyTheLast()
    {
        KyClassroomClient &a = m_a->control();
        const qint64 sinceA = lastSeq(a, "connections");
        // A's answer is superseded before it can arrive.
        ctl()->setDeviceIP(m_a->address());
        // Follows without a return to the event loop, so A's answer cannot be handled between the
        // two calls.
        ctl()->setDeviceIP(m_b->address());
        QVERIFY(waitOnline());
        QCOMPARE(ctl()->mqttClient()->hostName(), m_b->address());
        // The late answer from A must be ignored and not lead to a connection there.
        QCOMPARE(programConnections(a, sinceA), 0);
        QVERIFY(!m_b->control().waitFor("connections", {{"event", "connected"}, {"user", "panelB"}}).isEmpty());
        ctl()->disconnectDevice();
    }
};

// Written out instead of QTEST_MAIN because the executable has two roles. The QApplication comes
// first, since both the tests and the peer use qApp.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Exactly the form used by twoProgramsOnOneAppliance(): program, "--peer", address, folder.
    // Other command lines go on to Qt Test, so its own options still work.
    if (argc == 4 && QByteArray(argv[1]) == "--peer")
        return runPeer(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TstKyControllerLink test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_kycontrollerlink.moc"
