/*
 * Checks one simulated appliance from outside: its HTTP answers, its broker's logins, its replies
 * on the bus, and how faults change them. Panel is a bus client that publishes commands in an
 * envelope and collects what arrives on the notify topic, while room->control() sets state and
 * faults and reads the journals the appliance keeps. init() clears faults, replacement bodies and
 * the journals of sent and received messages before each case and data row, so exact counts refer
 * to that row alone. State set with setState() is not part of that clean-up, so a case that
 * changes what others compare has to put it back.
 */
#include "KyBuildSettings.h"
#include "KyJourney.h"
#include "mqtt/KyMqttConnection.h"

#include <QTcpSocket>
#include <QtTest>

// One appliance on its own host of the private LAN, spoken to as the panel does: its HTTP
// device information, its broker, its bus and its control channel.
class tst_Classroom : public QObject
{
    Q_OBJECT

    static constexpr const char *address = "10.77.0.21";
    // Shared by the cases; applianceComesBackAtTheSameAddress() replaces it and cleanupTestCase()
    // ends it.
    std::unique_ptr<KyJourney::Appliance> room;

    // A panel-like bus client that records what reaches it on the notify topic.
    struct Panel
    {
        KyMqttConnection mqtt;
        // In order of arrival, from any sender. waitFor() does not take out what it finds, so
        // clear this before waiting for the same cmd a second time.
        QList<QJsonObject> messages;

        // Without arguments the login is anonymous. The handler is connected before the connection
        // is opened, so nothing that arrives can be missed.
        explicit Panel(const QString &user = {}, const QString &password = {})
        {
            QObject::connect(
                &mqtt, &KyMqttConnection::messageReceived, &mqtt, [this](const QString &, const QByteArray &payload) {
                    // A payload that is not a JSON object is stored as an empty object, so it
                    // still counts in messages.size().
                    messages.append(QJsonDocument::fromJson(payload).object());
                });
            KyMqttConnection::Options o;
            o.host = QString::fromLatin1(address);
            o.user = user;
            o.password = password;
            // A broker ends an older session when a client with the same id connects, so each
            // panel needs an id of its own.
            o.clientId = QStringLiteral("KyControlGui_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
            mqtt.connectToHost(o);
        }
        // Waits for the state to leave Connecting, whichever way, so a refused login returns false
        // at once and not after 5 s. It also subscribes to the notify topic, so call it before
        // sending anything whose answer matters.
        bool waitConnected()
        {
            if (!QTest::qWaitFor([&] { return mqtt.state() != KyMqttConnection::Connecting; }, 5000))
                return false;
            return mqtt.state() == KyMqttConnection::Connected
                && mqtt.subscribe(QStringLiteral("kynvr/3588/notify"), 0);
        }
        // Commands go out on the invoke topic and answers come back on the notify topic; `to`
        // names the part of the appliance that is meant.
        void send(const QString &to, const QJsonObject &data)
        {
            const QJsonObject envelope{{QStringLiteral("from"), QStringLiteral("gui")}, {QStringLiteral("to"), to},
                {QStringLiteral("data"), data}};
            mqtt.publish(QStringLiteral("kynvr/3588/invoke"), QJsonDocument(envelope).toJson(QJsonDocument::Compact));
        }
        // The first message from `from` with this cmd, waiting for it up to `timeoutMs`.
        QJsonObject waitFor(const QString &from, const QString &cmd, int timeoutMs = 3000)
        {
            // Stays empty if the time runs out, which is how callers see that no answer came.
            QJsonObject found;
            (void)QTest::qWaitFor(
                [&] {
                    // Searches the list from its start at each poll, so a message that arrived
                    // before the call is found as well.
                    for (const QJsonObject &m : std::as_const(messages)) {
                        const QJsonObject data = m.value(QStringLiteral("data")).toObject();
                        if (m.value(QStringLiteral("from")).toString() == from
                            && data.value(QStringLiteral("cmd")).toString() == cmd) {
                            found = m;
                            return true;
                        }
                    }
                    return false;
                },
                timeoutMs);
            return found;
        }
        // Only sends. The answer is a "guitools_online" from "tools", which the caller waits for.
        void handshake(const QString &appid)
        {
            send(QStringLiteral("tools"),
                {{QStringLiteral("type"), QStringLiteral("device")},
                    {QStringLiteral("cmd"), QStringLiteral("gui_online")}, {QStringLiteral("appid"), appid}});
        }
    };

    // The outer `data` belongs to the envelope, the inner one to the command. A missing level
    // gives an empty string, as an unanswered wait does.
    static QString appidOf(const QJsonObject &message)
    {
        return message.value(QStringLiteral("data"))
            .toObject()
            .value(QStringLiteral("data"))
            .toObject()
            .value(QStringLiteral("appid"))
            .toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        room = std::make_unique<KyJourney::Appliance>(QStringLiteral("A"), QString::fromLatin1(address));
        QVERIFY2(room->start(), qPrintable(room->output()));
    }

    // Runs before each data row too, so a fault or a body left unused by one row cannot answer the
    // next.
    void init()
    {
        auto &c = room->control();
        QVERIFY(c.clearFaults());
        QVERIFY(c.del(QStringLiteral("/bodies")).value(QStringLiteral("ok")).toBool());
        QVERIFY(c.clear(QStringLiteral("received")));
        QVERIFY(c.clear(QStringLiteral("sent")));
    }

    // GET /deviceinfo as the panel sends it, with its 1000 ms time-out.
    static QNetworkReply::NetworkError getDeviceInfo(
        QJsonObject *body, int *status, qint64 *elapsedMs, QByteArray *raw = nullptr)
    {
        // A new manager for each call, so no connection kept open by an earlier request is used
        // again.
        QNetworkAccessManager nam;
        nam.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest req(QUrl(QStringLiteral("http://%1:30045/deviceinfo").arg(QLatin1String(address))));
        // When this runs out Qt aborts the request with OperationCanceledError, the value
        // deviceInfoFaults() takes as a time-out.
        req.setTransferTimeout(1000);
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QNetworkReply> reply(nam.get(req));
        // A backstop well beyond the request's own time-out. On this path the output arguments
        // keep their old values.
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 5000))
            return QNetworkReply::UnknownNetworkError;
        *elapsedMs = clock.elapsed();
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Reading empties the reply, so the bytes are kept for both uses. `raw` gets them as they
        // came; `body` is an empty object when they are not valid JSON.
        const QByteArray bytes = reply->readAll();
        if (raw)
            *raw = bytes;
        *body = QJsonDocument::fromJson(bytes).object();
        return reply->error();
    }

    void deviceInfoOffersCredentialsAndOwnVersion()
    {
        QJsonObject body;
        int status = 0;
        qint64 elapsedMs = 0;
        QCOMPARE(getDeviceInfo(&body, &status, &elapsedMs), QNetworkReply::NoError);
        // With -1 as the default, a missing code cannot pass for success.
        QCOMPARE(body.value(QStringLiteral("code")).toInt(-1), 0);
        const QJsonObject data = body.value(QStringLiteral("data")).toObject();
        QCOMPARE(data.value(QStringLiteral("mqttUser")).toString(), QString::fromUtf8(KyBuild::classroomMqttUser));
        QCOMPARE(
            data.value(QStringLiteral("mqttPasswd")).toString(), QString::fromUtf8(KyBuild::classroomMqttPassword));
        QCOMPARE(data.value(QStringLiteral("version")).toString(), QString::fromUtf8(KyBuild::version));
        // Exactly one entry: the panel's single request was journalled and nothing else asked for
        // this path.
        QCOMPARE(room->control().received({{QStringLiteral("path"), QStringLiteral("/deviceinfo")}}).size(), 1);
    }

    // A status of 0 stands for no answer at all. With the client's limit of 1000 ms, a delay of
    // 300 still brings the 200, while 1500 ends as a time-out, just like a dropped request. A
    // refusal is an answer too, a 503 that comes without waiting.
    void deviceInfoFaults_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("delay within the time-out") << "delay" << 300 << 200 << false;
        QTest::newRow("delay past the time-out") << "delay" << 1500 << 0 << true;
        QTest::newRow("drop") << "drop" << 0 << 0 << true;
        QTest::newRow("refuse") << "refuse" << 0 << 503 << false;
    }
    void deviceInfoFaults()
    {
        QFETCH(QString, action);
        QFETCH(int, delayMs);
        QFETCH(int, status);
        QFETCH(bool, timedOut);
        // The fault has a name, the place it applies to (here HTTP, port and path), an action, a
        // delay and the number of requests it is good for. The name is what the journal is
        // searched for below.
        QVERIFY(room->control().addFault({QStringLiteral("slow"), QStringLiteral("http"), QStringLiteral("30045"),
            QStringLiteral("/deviceinfo"), action, delayMs, 1}));
        QJsonObject body;
        int got = 0;
        qint64 elapsedMs = 0;
        const auto error = getDeviceInfo(&body, &got, &elapsedMs);
        // A refusal is an error as well, but a different one, so only the cancelled request counts
        // as timed out.
        QCOMPARE(error == QNetworkReply::OperationCanceledError, timedOut);
        QCOMPARE(got, status);
        // The client's own time-out timer may fire up to 5% early.
        QVERIFY(elapsedMs >= qMin(delayMs, 950));
        // The request is journalled under the fault's name in each row, even when the client never
        // got an answer.
        QCOMPARE(room->control().received({{QStringLiteral("fault"), QStringLiteral("slow")}}).size(), 1);
        // One request only: the next is answered at once.
        QCOMPARE(getDeviceInfo(&body, &got, &elapsedMs), QNetworkReply::NoError);
    }

    // Damaged answers in place of the real one, in turn and only as often as asked; a
    // malformed request is refused and changes nothing.
    void deviceInfoAnswersWithGivenBodies()
    {
        KyClassroomClient &c = room->control();
        // Ends in the middle of a name, so it can be told from the real answer but not parsed.
        const QByteArray cut("{\"code\":0,\"data\":{\"mqttUs");
        // The length is given because the bytes contain a zero, at which a plain string literal
        // would end: two raw bytes and eight characters make 10.
        const QByteArray garbage("\xff\x00<b>x</b>", 10);
        // Names neither a path nor bodies, so it must be refused, and it must not disturb the
        // request that follows.
        QVERIFY(!c.post(QStringLiteral("/bodies"), {{QStringLiteral("port"), 30045}}).value("ok").toBool());
        QVERIFY(c.post(QStringLiteral("/bodies"),
                     {{QStringLiteral("port"), 30045}, {QStringLiteral("path"), QStringLiteral("/deviceinfo")},
                         {QStringLiteral("bodies"),
                             QJsonArray{QString::fromLatin1(cut.toBase64()), QString::fromLatin1(garbage.toBase64())}},
                         {QStringLiteral("count"), 3}})
                    .value("ok")
                    .toBool());
        QJsonObject body;
        int status = 0;
        qint64 elapsedMs = 0;
        QByteArray raw;
        // Two bodies for three requests: the list starts over, so the third answer is the first
        // body again.
        for (const QByteArray &expected : {cut, garbage, cut}) {
            QCOMPARE(getDeviceInfo(&body, &status, &elapsedMs, &raw), QNetworkReply::NoError);
            // Only the body is damaged; the status is still that of a good answer.
            QCOMPARE(status, 200);
            QCOMPARE(raw, expected);
        }
        // The fourth request finds the count used up and gets the real answer.
        QCOMPARE(getDeviceInfo(&body, &status, &elapsedMs, &raw), QNetworkReply::NoError);
        QCOMPARE(body.value(QStringLiteral("code")).toInt(-1), 0);
        // Three replaced answers; the real one after them is not counted.
        QCOMPARE(c.get(QStringLiteral("/bodies")).value(QStringLiteral("answered")).toInt(), 3);
        QCOMPARE(c.received({{QStringLiteral("replaced"), true}}).size(), 3);
    }

    void handshakeEchoesTheAppid_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("panel credentials")
            << QString::fromUtf8(KyBuild::classroomMqttUser) << QString::fromUtf8(KyBuild::classroomMqttPassword);
        QTest::newRow("anonymous second session") << QString() << QString();
    }
    void handshakeEchoesTheAppid()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        Panel panel(user, password);
        QVERIFY(panel.waitConnected());
        // A fresh id for each row, so an answer can only match the handshake sent here.
        const QString appid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        panel.handshake(appid);
        const QJsonObject answer = panel.waitFor(QStringLiteral("tools"), QStringLiteral("guitools_online"));
        QCOMPARE(answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("type")).toString(),
            QStringLiteral("device"));
        QCOMPARE(appidOf(answer), appid);

        // The appliance recorded the command it was sent, with its envelope members.
        const QJsonArray got = room->control().received(
            {{QStringLiteral("to"), QStringLiteral("tools")}, {QStringLiteral("cmd"), QStringLiteral("gui_online")}});
        // One entry, so the command was neither lost nor recorded twice.
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.at(0).toObject().value(QStringLiteral("appid")).toString(), appid);
        QVERIFY(got.at(0).toObject().value(QStringLiteral("t")).toDouble() > 0);
    }

    // Each panel that announces itself gets one system report on its own topic, with the disk as
    // JSON text inside it, and the figures are those a test set.
    void aPanelComingOnlineGetsTheSystemReport()
    {
        // A value set by the test shows that the report is built from the appliance's state and is
        // not a fixed text.
        QVERIFY(room->control().setState(QStringLiteral("sysinfo"), {{QStringLiteral("cpu"), 77}}));
        Panel panel;
        QVERIFY(panel.waitConnected());
        QList<QJsonObject> reports;
        // A second listener on the panel's connection, because Panel's own handler does not look
        // at the topic. Reports therefore land in panel.messages as well.
        QObject::connect(&panel.mqtt, &KyMqttConnection::messageReceived, &panel.mqtt,
            [&](const QString &topic, const QByteArray &payload) {
                if (topic == QLatin1String("kynvr/3588/notify/sysinfo"))
                    reports.append(QJsonDocument::fromJson(payload).object());
            });
        // Before the handshake, since the report is sent when the panel announces itself.
        QVERIFY(panel.mqtt.subscribe(QStringLiteral("kynvr/3588/notify/sysinfo"), 0));
        panel.handshake(QStringLiteral("panel-1"));
        QVERIFY(QTest::qWaitFor([&] { return !reports.isEmpty(); }, 3000));
        const QJsonObject report = reports.first();
        QCOMPARE(report.value(QStringLiteral("cpu")).toInt(), 77);
        // Memory comes as one text of two figures with a colon between them.
        QCOMPARE(report.value(QStringLiteral("mem")).toString().split(QLatin1Char(':')).size(), 2);
        // `disk` is a string that holds JSON, so it has to be parsed a second time.
        const QJsonObject disk
            = QJsonDocument::fromJson(report.value(QStringLiteral("disk")).toString().toUtf8()).object();
        QVERIFY(
            disk.value(QStringLiteral("totalbytes")).toDouble() > disk.value(QStringLiteral("freebytes")).toDouble());
        QCOMPARE(disk.value(QStringLiteral("ready")).toInt(), 1);
        QCOMPARE(report.value(QStringLiteral("battery")).toInt(), 0); // no battery: no warnings
    }

    void wrongPasswordIsRefused()
    {
        // The right user with a wrong password, so it is the password alone that makes the broker
        // refuse.
        Panel panel(QString::fromUtf8(KyBuild::classroomMqttUser), QStringLiteral("not-the-password"));
        QVERIFY(!panel.waitConnected());
        // The refusal must also show on the appliance's side, in its journal of connections.
        QVERIFY(!room->control()
                     .waitFor(QStringLiteral("connections"), {{QStringLiteral("event"), QStringLiteral("refused")}})
                     .isEmpty());
    }

    void injectReachesPanels()
    {
        Panel panel;
        QVERIFY(panel.waitConnected());
        const QJsonObject message{{QStringLiteral("type"), QStringLiteral("fan")},
            {QStringLiteral("cmd"), QStringLiteral("get")}, {QStringLiteral("data"), 3}};
        QVERIFY(room->control().inject(QStringLiteral("tools"), message));
        const QJsonObject got = panel.waitFor(QStringLiteral("tools"), QStringLiteral("get"));
        // The injected object must arrive unchanged as the envelope's `data`, with `from` set to
        // the sender named above.
        QCOMPARE(got.value(QStringLiteral("data")).toObject(), message);
    }

    void burstFloodsEveryMessage()
    {
        Panel panel;
        QVERIFY(panel.waitConnected());
        constexpr int count = 5000;
        const int id = room->control().burst(QStringLiteral("manager"),
            {{QStringLiteral("type"), QStringLiteral("status")}, {QStringLiteral("cmd"), QStringLiteral("get")}},
            count);
        QVERIFY(id > 0);
        // Compares the number of all messages on the notify topic, so the panel must receive
        // nothing else meanwhile, and one lost or doubled message fails the case.
        QTRY_COMPARE_WITH_TIMEOUT(panel.messages.size(), count, 60000);
        const QJsonArray bursts = room->control().bursts();
        // Looked up by the id that burst() returned, so the check does not depend on what other
        // bursts the list holds.
        const auto it = std::find_if(bursts.begin(), bursts.end(),
            [id](const QJsonValue &b) { return b.toObject().value(QStringLiteral("id")).toInt() == id; });
        QVERIFY(it != bursts.end());
        QCOMPARE(it->toObject().value(QStringLiteral("sent")).toInt(), count);
        QVERIFY(it->toObject().value(QStringLiteral("done")).toBool());
        // A flood reports its counts, not thousands of journal entries.
        QCOMPARE(room->control().sent({{QStringLiteral("type"), QStringLiteral("status")}}).size(), 0);
    }

    void largeMessagesAreJournalledByTheirMembers()
    {
        // 102400 characters, enough for the journal to keep only the message's size and leave out
        // its text.
        const QString logo(100 * 1024, QLatin1Char('A'));
        QVERIFY(room->control().inject(QStringLiteral("tools"),
            {{QStringLiteral("type"), QStringLiteral("logo")}, {QStringLiteral("cmd"), QStringLiteral("get")},
                {QStringLiteral("data"), logo}}));
        const QJsonArray sent = room->control().sent({{QStringLiteral("type"), QStringLiteral("logo")}});
        QCOMPARE(sent.size(), 1);
        // More than the logo alone, as the members around it count too.
        QVERIFY(sent.at(0).toObject().value(QStringLiteral("bytes")).toInt() > logo.size());
        QVERIFY(!sent.at(0).toObject().contains(QStringLiteral("message")));
    }

    // "drop" and "refuse" look the same to the panel, which gets no answer. The journal of sent
    // messages tells them apart.
    void faultsShapeTheReplies_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("answered");
        QTest::newRow("drop") << "drop" << 0 << false;
        QTest::newRow("refuse") << "refuse" << 0 << false;
        QTest::newRow("delay") << "delay" << 400 << true;
    }
    void faultsShapeTheReplies()
    {
        QFETCH(QString, action);
        QFETCH(int, delayMs);
        QFETCH(bool, answered);
        Panel panel;
        QVERIFY(panel.waitConnected());
        // The same fault fields as for HTTP, with the bus address in their place: who is asked,
        // then type and cmd.
        QVERIFY(room->control().addFault({QStringLiteral("f"), QStringLiteral("tools"), QStringLiteral("device"),
            QStringLiteral("gui_online"), action, delayMs, 1}));

        // Started before the handshake, so the time measured cannot be shorter than the delay.
        QElapsedTimer clock;
        clock.start();
        panel.handshake(QStringLiteral("first"));
        // The wait grows with the delay: 1900 ms for the delayed answer, 1500 ms before the other
        // two rows are taken as unanswered.
        const QJsonObject first
            = panel.waitFor(QStringLiteral("tools"), QStringLiteral("guitools_online"), delayMs + 1500);
        QCOMPARE(!first.isEmpty(), answered);
        if (answered)
            QVERIFY(clock.elapsed() >= delayMs);
        // The command counts as received in each row; the fault acts on the reply.
        const QJsonArray hit = room->control().received(
            {{QStringLiteral("cmd"), QStringLiteral("gui_online")}, {QStringLiteral("fault"), QStringLiteral("f")}});
        QCOMPARE(hit.size(), 1);
        // A dropped reply was still made, so it is journalled as sent and marked `dropped`. A
        // refused command leaves no such entry.
        QCOMPARE(
            room->control()
                .sent({{QStringLiteral("cmd"), QStringLiteral("guitools_online")}, {QStringLiteral("dropped"), true}})
                .size(),
            action == QLatin1String("drop") ? 1 : 0);

        // The fault was for one command only: the next is answered at once.
        panel.messages.clear();
        // The list was emptied first because waitFor() searches from the start and would return
        // the answer to "first" again.
        panel.handshake(QStringLiteral("second"));
        QCOMPARE(appidOf(panel.waitFor(QStringLiteral("tools"), QStringLiteral("guitools_online"))),
            QStringLiteral("second"));
    }

    // A burst of parallel connections, each kept open after its answer as a panel's are: every
    // request is answered and recorded, and once they are closed the health report counts none
    // of them. (While open they are counted only for the server's keep-alive second, too short
    // to ask about on a loaded machine.)
    void parallelConnectionsAreServedAndCounted()
    {
        constexpr int count = 40;
        // An earlier case's dropped request may still be held open.
        auto open = [this] { return room->control().health().value(QStringLiteral("httpOpen")).toInt(-1); };
        // A baseline to compare with, as the count need not be zero here.
        const int before = open();
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        int answered = 0;
        for (int i = 0; i < count; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QTcpSocket *s = socket.get();
            // An answer may arrive in several pieces, each with its own readyRead. The property on
            // the socket makes sure that each connection is counted once.
            connect(s, &QTcpSocket::readyRead, s, [s, &answered] {
                if (!s->property("answered").toBool())
                    ++answered;
                s->setProperty("answered", true);
                s->readAll();
            });
            s->connectToHost(QString::fromLatin1(address), KyBuild::deviceInfoPort);
            // Written before the connection stands; the socket keeps the bytes and sends them once
            // it is connected. HTTP/1.1 without a "Connection: close" leaves the connection open
            // after the answer.
            s->write("GET /deviceinfo HTTP/1.1\r\nHost: a\r\n\r\n");
            sockets.push_back(std::move(socket));
        }
        QTRY_COMPARE_WITH_TIMEOUT(answered, count, 5000);
        QCOMPARE(room->control().received({{QStringLiteral("path"), QStringLiteral("/deviceinfo")}}).size(), count);
        // Destroying the sockets closes their connections, so this must come after the answers
        // have been counted.
        sockets.clear();
        // At most the baseline, not equal to it: a request held open earlier may have ended in the
        // meantime.
        QTRY_VERIFY_WITH_TIMEOUT(open() <= before, 5000);
    }

    void receivedListClears()
    {
        auto &c = room->control();
        // A command put in through the control channel is journalled as received, just like one
        // from the bus.
        QVERIFY(c.command(QStringLiteral("tools"),
            {{QStringLiteral("type"), QStringLiteral("device")},
                {QStringLiteral("cmd"), QStringLiteral("gui_online")}}));
        QCOMPARE(c.received().size(), 1);
        QVERIFY(c.clear(QStringLiteral("received")));
        QCOMPARE(c.received().size(), 0);
    }

    void busComesBackAfterBrokerRestart()
    {
        auto &c = room->control();
        QVERIFY(c.broker(QStringLiteral("restart")));
        // The appliance has to rejoin its own broker first; a handshake sent before that could go
        // unanswered.
        QVERIFY(c.waitReady(5000));
        // Made after the restart, so the panel's connection is new and the answer shows that the
        // appliance's side of the bus is back.
        Panel panel;
        QVERIFY(panel.waitConnected());
        panel.handshake(QStringLiteral("after-restart"));
        QCOMPARE(appidOf(panel.waitFor(QStringLiteral("tools"), QStringLiteral("guitools_online"))),
            QStringLiteral("after-restart"));
    }

    void twoAppliancesKeepTheirOwnState()
    {
        // Lives only for this case and ends when the function returns.
        KyJourney::Appliance b(QStringLiteral("B"), QStringLiteral("10.77.0.22"));
        QVERIFY2(b.start(), qPrintable(b.output()));
        QVERIFY(room->control().setState(
            QStringLiteral("deviceinfo"), {{QStringLiteral("version"), QStringLiteral("9.9.9.9")}}));
        // Read from the second appliance after the first was changed: it must still report the
        // built-in version.
        QCOMPARE(b.control().state(QStringLiteral("deviceinfo")).value(QStringLiteral("version")).toString(),
            QString::fromUtf8(KyBuild::version));
        QCOMPARE(room->control().state(QStringLiteral("deviceinfo")).value(QStringLiteral("version")).toString(),
            QStringLiteral("9.9.9.9"));
        QVERIFY(b.control().command(QStringLiteral("tools"),
            {{QStringLiteral("type"), QStringLiteral("device")},
                {QStringLiteral("cmd"), QStringLiteral("gui_online")}}));
        // The command went to the second appliance alone, so the first one's journal, emptied by
        // init(), must still be empty.
        QCOMPARE(b.control().received().size(), 1);
        QCOMPARE(room->control().received().size(), 0);
        // init() does not restore device information, so the built-in version is put back for
        // cases that compare it.
        QVERIFY(room->control().setState(
            QStringLiteral("deviceinfo"), {{QStringLiteral("version"), QString::fromUtf8(KyBuild::version)}}));
    }

    // A host that ends and comes back at its address is reachable at once: its old port and
    // the panel's memory of its hardware address are gone.
    void applianceComesBackAtTheSameAddress()
    {
        // The old appliance must be gone before the new one is made. Assigning the new one
        // directly would build it while the old one still held the address.
        room.reset();
        room = std::make_unique<KyJourney::Appliance>(QStringLiteral("A"), QString::fromLatin1(address));
        QVERIFY2(room->start(5000), qPrintable(room->output()));
        Panel panel;
        QVERIFY(panel.waitConnected());
        panel.handshake(QStringLiteral("again"));
        QCOMPARE(appidOf(panel.waitFor(QStringLiteral("tools"), QStringLiteral("guitools_online"))),
            QStringLiteral("again"));
    }

    // Ends the appliance as the last step of the run. On an empty pointer reset() does nothing.
    void cleanupTestCase() { room.reset(); }
};

QTEST_GUILESS_MAIN(tst_Classroom)
#include "tst_classroom.moc"
