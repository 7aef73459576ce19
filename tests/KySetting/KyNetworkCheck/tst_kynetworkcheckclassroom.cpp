/*
 * Sends JSON commands over MQTT to a simulated appliance and checks what comes back, and to which
 * panel. A Panel publishes each command in an envelope on the invoke topic and gathers the answers
 * from the notify topic in a list, which of() filters and waitFor() polls. Answers arrive only
 * while the event loop runs, that is, during a wait. waitConnected() has to come before the first
 * send(), since it also subscribes. One appliance serves all the tests, and init() resets its
 * switches before each.
 */
#include "KyJourney.h"
#include "mqtt/KyMqttConnection.h"

#include <QtTest>

// The simulated appliance's network checks, spoken to as two panels would.
class TestKyNetworkCheckClassroom : public QObject
{
    Q_OBJECT

    static constexpr const char *address = "10.77.0.31";
    std::unique_ptr<KyJourney::Appliance> room;

    // The message handler captures this, so a Panel has to stay where it was built.
    struct Panel
    {
        KyMqttConnection mqtt;
        QList<QJsonObject> messages; // the "data" of each tools message

        Panel()
        {
            // Connected before connectToHost(), so the handler is in place for the first message.
            QObject::connect(
                &mqtt, &KyMqttConnection::messageReceived, &mqtt, [this](const QString &, const QByteArray &payload) {
                    // A payload that is not a JSON object becomes an empty one, has no sender and
                    // is dropped by the next check.
                    const QJsonObject m = QJsonDocument::fromJson(payload).object();
                    if (m.value("from").toString() == QLatin1String("tools"))
                        messages.append(m.value("data").toObject());
                });
            KyMqttConnection::Options o;
            o.host = QString::fromLatin1(address);
            // A broker drops a client when another joins with the same id, so two panels at once
            // need ids that differ.
            o.clientId = QStringLiteral("KyControlGui_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
            mqtt.connectToHost(o);
        }
        bool waitConnected()
        {
            // Waits for the end of Connecting rather than for Connected, so a refused connection
            // fails at once instead of after five seconds.
            if (!QTest::qWaitFor([&] { return mqtt.state() != KyMqttConnection::Connecting; }, 5000))
                return false;
            return mqtt.state() == KyMqttConnection::Connected
                && mqtt.subscribe(QStringLiteral("kynvr/3588/notify"), 0);
        }
        // Fields in top stand beside type and cmd, those in data one level deeper. With only top
        // {appid: A} the command is {appid, type, cmd} and has no data key. type and cmd are
        // inserted last and win over equal names in top.
        void send(const QString &cmd, const QJsonObject &data = {}, const QJsonObject &top = {})
        {
            QJsonObject command = top;
            command.insert("type", "network_check");
            command.insert("cmd", cmd);
            if (!data.isEmpty())
                command.insert("data", data);
            const QJsonObject envelope{{"from", "gui"}, {"to", "tools"}, {"data", command}};
            mqtt.publish(QStringLiteral("kynvr/3588/invoke"), QJsonDocument(envelope).toJson(QJsonDocument::Compact));
        }
        // Keeps the order of arrival, so first() is the oldest answer and last() the newest. The
        // type separates live answers from cached ones that bear the same cmd.
        QList<QJsonObject> of(const QString &cmd, const QString &type = "network_check") const
        {
            QList<QJsonObject> found;
            for (const QJsonObject &m : messages) {
                if (m.value("cmd").toString() == cmd && m.value("type").toString() == type)
                    found << m.value("data").toObject();
            }
            return found;
        }
        // Searches everything gathered so far, so an answer that came between send() and this call
        // still counts.
        bool waitFor(const QString &cmd, const std::function<bool(const QJsonObject &)> &match, int timeoutMs = 5000)
        {
            return QTest::qWaitFor(
                [&] {
                    for (const QJsonObject &d : of(cmd)) {
                        if (match(d))
                            return true;
                    }
                    return false;
                },
                timeoutMs);
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        room = std::make_unique<KyJourney::Appliance>(QStringLiteral("N"), QString::fromLatin1(address));
        QVERIFY2(room->start(), qPrintable(room->output()));
    }

    void init()
    {
        // A switch set by one test would otherwise stay on for the next. -1 equals no ping type
        // used here.
        QVERIFY(room->control().setState(QStringLiteral("network_check"),
            {{"badProbe", -1}, {"noTestFile", false}, {"failSwitch", false}, {"silent", false}}));
    }

    void probesAndStarts()
    {
        Panel a, b;
        QVERIFY(a.waitConnected());
        QVERIFY(b.waitConnected());
        // Set before the ping, whose type is the same 4, so that this probe comes back inactive.
        QVERIFY(room->control().setState(QStringLiteral("network_check"), {{"badProbe", 4}}));
        a.send("ping_connect_server", {{"ping_type", 4}, {"status", "start"}, {"appid", "A"}});
        // Panel a asks and b listens: answers have to reach every panel, not just the one that
        // asked.
        QVERIFY(b.waitFor("connect_server_info", [](const QJsonObject &d) { return d.contains("ping_type"); }));
        const QJsonObject result = b.of("connect_server_info").last();
        QCOMPARE(result.value("active").toBool(), false);
        // The first message has to name the asker, the last one carries the outcome.
        QCOMPARE(b.of("connect_server_info").first().value("appid").toString(), QStringLiteral("A"));

        a.send("network_upload", {{"status", "start"}, {"appid", "A"}});
        QVERIFY(a.waitFor("network_upload", [](const QJsonObject &d) { return d.value("status") == "end"; }));
        QVERIFY(a.of("network_upload").size() >= 5); // start, three or more records, end
        // Index 1 is the first record after the start message; its amount has to be text, not a
        // number.
        QVERIFY(a.of("network_upload").at(1).value("transfered").isString());

        a.send("networkCheck_start_all", {}, {{"appid", "A"}});
        QVERIFY(b.waitFor("networkCheck_start_all", [](const QJsonObject &d) { return d.value("appid") == "A"; }));
    }

    void downloadAnswersOnce_data()
    {
        QTest::addColumn<bool>("noTestFile");
        QTest::newRow("file") << false;
        QTest::newRow("no file") << true;
    }

    void downloadAnswersOnce()
    {
        QFETCH(bool, noTestFile);
        QVERIFY(room->control().setState(QStringLiteral("network_check"), {{"noTestFile", noTestFile}}));
        Panel a;
        QVERIFY(a.waitConnected());
        a.send("network_download", {{"status", "start"}, {"appid", "A"}});
        QVERIFY(a.waitFor("network_download", [](const QJsonObject &d) { return d.contains("fileisExist"); }));
        QCOMPARE(a.of("network_download").first().value("fileisExist").toBool(), !noTestFile);
        // A second start while the first download may still run; it must not bring a second
        // fileisExist.
        a.send("network_download", {{"status", "start"}, {"appid", "A"}});
        // The count below needs a download that runs to its end, so the row without a file leaves
        // here.
        if (noTestFile) {
            QVERIFY(
                a.waitFor("network_download", [](const QJsonObject &d) { return d.value("fileisExist") == false; }));
            return;
        }
        // Counting waits for the end, when an extra answer would have had time to arrive.
        QVERIFY(a.waitFor("network_download", [](const QJsonObject &d) { return d.value("status") == "end"; }));
        int answers = 0;
        for (const QJsonObject &d : a.of("network_download"))
            answers += d.contains("fileisExist");
        QCOMPARE(answers, 1);
        a.send("network_download", {{"status", "stop"}});
    }

    void channelAndCache()
    {
        Panel a;
        QVERIFY(a.waitConnected());
        a.send("networkCheck_start_all", {}, {{"appid", "A"}});
        a.send("check_card", {{"status", "start"}, {"appid", "A"}});
        a.send("check_Channel", {{"status", "start"}, {"appid", "A"}});
        QVERIFY(a.waitFor("network_channel", [](const QJsonObject &d) { return d.contains("info"); }));
        QCOMPARE(a.of("network_channel").last().value("info").toObject().value("currentRate").toInt(), 5745);
        // Set before the switch command, so that channel_finished comes back false.
        QVERIFY(room->control().setState(QStringLiteral("network_check"), {{"failSwitch", true}}));
        a.send("check_Channel", {{"setChannel_rate", true}, {"rate", 5180}});
        QVERIFY(a.waitFor("network_channel", [](const QJsonObject &d) { return d.contains("channel_finished"); }));
        QCOMPARE(a.of("network_channel").last().value("channel_finished").toBool(), false);
        // The card's result has to exist before panel c asks for what is cached.
        QVERIFY(a.waitFor("check_card", [](const QJsonObject &d) { return d.contains("info"); }));

        // Joins late and has seen none of the answers above, so what it receives was kept by the
        // appliance.
        Panel c;
        QVERIFY(c.waitConnected());
        c.send("get_all_networkInfo", {{"appid", "C"}});
        QVERIFY(
            QTest::qWaitFor([&] { return !c.of("networkCheck_status", "cache_network_check_info").isEmpty(); }, 5000));
        QVERIFY(c.of("networkCheck_status", "cache_network_check_info").first().value("isAutoChecking").toBool());
        // Read without another wait: the cached card entries have to arrive before the status
        // does.
        const QList<QJsonObject> card = c.of("check_card", "cache_network_check_info");
        QVERIFY(!card.isEmpty());
        // The check was started by A, but the cached answer has to carry the id of the panel that
        // asked for it.
        for (const QJsonObject &d : card)
            QCOMPARE(d.value("appid").toString(), QStringLiteral("C"));
        // Ends the automatic checking, which would otherwise go on into the next test.
        a.send("networkCheck_close_all", {}, {{"appid", "A"}});
    }

    void silence()
    {
        QVERIFY(room->control().setState(QStringLiteral("network_check"), {{"silent", true}}));
        Panel a;
        QVERIFY(a.waitConnected());
        a.send("check_card", {{"status", "start"}, {"appid", "A"}});
        // A missing answer can only be shown by giving it time; the wait runs events, so one that
        // came would be gathered.
        QTest::qWait(500);
        QVERIFY(a.of("check_card").isEmpty());
    }
};

// Needs an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestKyNetworkCheckClassroom)
#include "tst_kynetworkcheckclassroom.moc"
