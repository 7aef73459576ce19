/*
 * Tests KyBridgeSocket through an MQTT broker that the test starts, with a hand-written peer on
 * the same topic at the other end. For incoming traffic the peer publishes envelopes and the test
 * spies on the bridge's signals; for outgoing traffic the test calls the bridge and reads what the
 * peer collected. One bridge and one peer are shared by the slots, so initTestCase has to connect
 * both first. That a message has no effect is shown with a marker, a numbered user count sent
 * last, whose return means the earlier ones were handled. The last two slots restart the broker
 * and then move the bridge to another one.
 */
#include "KyTestBroker.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"
#include "mqtt/KyMqttConnection.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using BridgeCall = std::function<void(KyBridgeSocket *)>;
// Lets a std::function travel as a column of a Qt Test data table, which stores its cells by meta
// type.
Q_DECLARE_METATYPE(BridgeCall)

namespace {

const QString Topic = QStringLiteral("/ky/remote/ipc");
const QString Peer = QStringLiteral("peer-surface");

// Text that is no JSON, or whose top level is not an object, gives an empty object, so lookups on
// the result yield defaults instead of failing.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

QStringList capturedLog;
QtMessageHandler previousHandler = nullptr;

// Passes each message on after storing it, so the normal test output and the checks on expected
// messages still work.
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLog.append(message);
    previousHandler(type, context, message);
}

} // namespace

// Another control surface on the same topic, speaking the envelope by hand.
struct PeerSurface
{
    KyMqttConnection connection;
    QList<QJsonObject> envelopes; // only those of the bridge

    // The data field is itself a JSON text, so it is parsed a second time to reach the uuid
    // inside. The peer hears its own publications on the shared topic; they carry Peer as uuid and
    // are left out, while anything with another uuid is kept. The lambda captures this, so the
    // object must stay at its address.
    PeerSurface()
    {
        QObject::connect(
            &connection, &KyMqttConnection::messageReceived, [this](const QString &topic, const QByteArray &payload) {
                const QJsonObject envelope = parse(payload);
                if (topic == Topic
                    && parse(envelope.value("data").toString().toUtf8()).value("uuid").toString() != Peer)
                    envelopes.append(envelope);
            });
    }
    // Subscribes only once the connection is up; if that never happens the result is false and no
    // subscription is tried. It may be called again on the same peer, as after the broker restart.
    bool connectTo(quint16 port)
    {
        KyMqttConnection::Options options;
        options.host = QStringLiteral("127.0.0.1");
        options.port = port;
        connection.connectToHost(options);
        return KyTest::waitFor([&] { return connection.state() == KyMqttConnection::Connected; })
            && connection.subscribe(Topic, 1);
    }
    // The payload goes into the envelope as text, not as a nested object: {"nums":1001} travels as
    // the string {"nums":1001,"uuid":"peer-surface"} under data. The payload is a copy, and a uuid
    // already in it is overwritten.
    void send(const QString &type, QJsonObject payload, const QString &uuid = Peer)
    {
        payload.insert("uuid", uuid);
        sendRaw(QJsonDocument(
            QJsonObject{{"id", "1"}, {"platform", "android"}, {"source", "box"}, {"type", type}, {"action", ""},
                {"sender", ""}, {"data", QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact))}})
                    .toJson(QJsonDocument::Compact));
    }
    void sendRaw(const QByteArray &message) { connection.publish(Topic, message, 2); }
};

class TestKyBridgeSocket : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void receives_data();
    void receives();
    void ignores_data();
    void ignores();
    void sends_data();
    void sends();
    void roomSyncSplitsIntoCommandsInOrder();
    void syncOfMembersAndRoom();
    void logHoldsNoSecrets();
    void resubscribesAfterBrokerRestart();
    void movesToAnotherBrokerAtOnce();

private:
    // A user count sent after the messages under test: once it is back, they have been handled.
    bool marker();
    // Sends user counts until the bridge hears one, i.e. until it is subscribed on that broker.
    bool subscribed(PeerSurface &peer, int timeoutMs);

    KyBridgeSocket *m_bridge = nullptr;
    KyTestBroker m_broker;
    PeerSurface m_peer;
    // Raised before use, so the first marker is 1001. The values stay clear of the 77 that
    // subscribed() sends and of the 3 in the member synchronisation.
    int m_marker = 1000;
};

// Looks for its own number rather than for any count, because a 77 left over from subscribed() may
// still arrive. The spy exists before the message is sent, so a quick answer is not missed. The
// marker takes the same connection and topic as the peer's earlier messages and therefore comes
// after them.
bool TestKyBridgeSocket::marker()
{
    QSignalSpy counts(m_bridge, &KyBridgeSocket::userNums);
    const int value = ++m_marker;
    m_peer.send("101", {{"nums", value}});
    return KyTest::waitFor([&] {
        for (const auto &args : counts)
            if (args.at(0).toInt() == value)
                return true;
        return false;
    });
}

// A count published before the bridge has subscribed is lost, so a new one goes out in each round
// of up to 100 ms. More than one 77 can be under way when this returns.
bool TestKyBridgeSocket::subscribed(PeerSurface &peer, int timeoutMs)
{
    QSignalSpy counts(m_bridge, &KyBridgeSocket::userNums);
    return KyTest::waitFor(
        [&] {
            peer.send("101", {{"nums", 77}});
            return counts.wait(100);
        },
        timeoutMs);
}

void TestKyBridgeSocket::initTestCase()
{
    previousHandler = qInstallMessageHandler(captureLog);
    QVERIFY(m_broker.start());
    QVERIFY(m_peer.connectTo(m_broker.port()));
    // The bridge takes its broker from these application properties, so they have to be in place
    // before startClient().
    QCoreApplication::instance()->setProperty("device_mqtt_host", "127.0.0.1");
    QCoreApplication::instance()->setProperty("device_mqtt_port", int(m_broker.port()));
    m_bridge = KyBridgeSocket::getInstance();
    QCOMPARE(KyBridgeSocket::getInstance(), m_bridge);
    // This is the text form of a QUuid with its braces: 8-4-4-4-12 lower-case hex digits. The
    // endpoint name is the client name with this text directly after it.
    QVERIFY(QRegularExpression("^\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}$")
                .match(m_bridge->instanceUuid())
                .hasMatch());
    m_bridge->startClient("kyclient");
    QCOMPARE(m_bridge->endpointName(), "kyclient" + m_bridge->instanceUuid());
    QVERIFY(subscribed(m_peer, 5000));
}

// Each row gives a type code, the payload the peer sends, the signature of the signal it must
// cause and that signal's full argument list. The payloads leave out the uuid because send() adds
// it; rows whose signal hands on the whole payload therefore expect Peer in the result.
void TestKyBridgeSocket::receives_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonObject>("payload");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("expected");

    const QVariantMap member{{"userId", "u1"}, {"name", "Ann"}};
    QVariantMap memberWithUuid = member;
    memberWithUuid.insert("uuid", Peer);

    // A missing result reads as false and a missing data field as an empty map.
    QTest::newRow("4 without result is a failed join") << "4" << QJsonObject{{"roomId", "r1"}, {"error", "busy"}}
                                                       << QByteArray("joinRoomRS(QString,bool,QString,QVariantMap)")
                                                       << QVariantList{"r1", false, "busy", QVariantMap()};
    QTest::newRow("3 carries its data map")
        << "3" << QJsonObject{{"roomId", "r2"}, {"data", QJsonObject{{"k", 1}}}}
        << QByteArray("joinRoomRQ(QString,QVariantMap)") << QVariantList{"r2", QVariantMap{{"k", 1}}};
    QTest::newRow("102 is the whole payload, uuid included")
        << "102" << QJsonObject::fromVariantMap(member) << QByteArray("userAdd(QVariantMap)")
        << QVariantList{memberWithUuid};
    // The same signal carries true when the list comes in a 314 answer, as syncOfMembersAndRoom
    // shows.
    QTest::newRow("204 is not a synchronisation")
        << "204" << QJsonObject{{"data", QJsonArray{1, 2}}} << QByteArray("videoList(QVariantList,bool)")
        << QVariantList{QVariantList{1, 2}, false};
    // A JSON text is not converted to a boolean, so even "true" counts as false.
    QTest::newRow("110 with a text stage is false")
        << "110" << QJsonObject{{"stage", "true"}} << QByteArray("sigUserStage(bool)") << QVariantList{false};
    // The payload has a type field of its own: its 1 becomes the first argument, while the
    // envelope's type 209 selects the signal.
    QTest::newRow("209") << "209" << QJsonObject{{"type", 1}, {"userId", "u"}, {"name", "n"}}
                         << QByteArray("videoSecond(int,QString,QString,bool)") << QVariantList{1, "u", "n", false};
    QTest::newRow("311") << "311" << QJsonObject{{"roomId", "r"}, {"data", QJsonObject{{"a", true}}}, {"sender", "s"}}
                         << QByteArray("commandRQ(QString,QVariantMap,QString)")
                         << QVariantList{"r", QVariantMap{{"a", true}}, "s"};
    // The sender "other" is not this bridge's uuid, so the answer passes and is flagged true. With
    // the bridge's own uuid the same type is dropped, see ignores_data.
    QTest::newRow("312 from another surface is a synchronised answer")
        << "312" << QJsonObject{{"roomId", "r"}, {"data", QJsonObject{{"a", 2}}}, {"sender", "other"}}
        << QByteArray("commandRS(QString,QVariantMap,bool)") << QVariantList{"r", QVariantMap{{"a", 2}}, true};
    QTest::newRow("317 is the whole payload")
        << "317" << QJsonObject{{"lostCount", 1}, {"lost", 2}, {"rtt", 30}}
        << QByteArray("sigNetworkStatus(QVariantMap)")
        << QVariantList{QVariantMap{{"lostCount", 1}, {"lost", 2}, {"rtt", 30}, {"uuid", Peer}}};
    QTest::newRow("319 body as compact json")
        << "319"
        << QJsonObject{{"url", "http://p/x"}, {"header", QJsonObject{{"h", "v"}}}, {"body", QJsonObject{{"a", 1}}},
               {"headerType", 1}, {"method", 1}, {"extend", 6}}
        << QByteArray("httpRQ(QString,QVariantMap,QByteArray,int,int,int)")
        << QVariantList{"http://p/x", QVariantMap{{"h", "v"}}, QByteArray(R"({"a":1})"), 1, 1, 6};
    QTest::newRow("320 object") << "320" << QJsonObject{{"url", "u"}, {"extend", 2}, {"data", QJsonObject{{"code", 1}}}}
                                << QByteArray("httpRS(QString,QByteArray,int)")
                                << QVariantList{"u", QByteArray(R"({"code":1})"), 2};
    // A text in data is taken as base64 and its bytes are handed on, so e30= gives {}. An object,
    // as in the row before, is handed on as compact JSON.
    QTest::newRow("320 empty object as base64")
        << "320" << QJsonObject{{"url", "u"}, {"extend", 3}, {"data", "e30="}}
        << QByteArray("httpRS(QString,QByteArray,int)") << QVariantList{"u", QByteArray("{}"), 3};
    QTest::newRow("320 array as base64") << "320"
                                         << QJsonObject{{"url", "u"}, {"extend", 4},
                                                {"data", QString(QByteArray("[1,2]").toBase64())}}
                                         << QByteArray("httpRS(QString,QByteArray,int)")
                                         << QVariantList{"u", QByteArray("[1,2]"), 4};
}

void TestKyBridgeSocket::receives()
{
    QFETCH(QString, type);
    QFETCH(QJsonObject, payload);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, expected);
    // The SIGNAL() macro puts a "2" before a signature. Here the signature comes from the data row
    // at run time, so the prefix is added by hand; isValid() then catches a signature that the
    // bridge does not have.
    QSignalSpy spy(m_bridge, QByteArray("2" + signal).constData());
    QVERIFY(spy.isValid());
    m_peer.send(type, payload);
    QVERIFY(spy.wait(5000));
    // Gives a second emission time to show up before the count is compared with 1.
    QVERIFY(marker());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), expected);
}

void TestKyBridgeSocket::ignores_data()
{
    QTest::addColumn<BridgeCall>("send");
    QTest::addColumn<QByteArray>("signal");
    // The sender is read when the row runs and equals the bridge's own uuid, which marks the
    // answer as its own.
    QTest::newRow("312 from this bridge") << BridgeCall([this](KyBridgeSocket *b) {
        m_peer.send("312", {{"roomId", "r"}, {"sender", b->instanceUuid()}});
    }) << QByteArray("commandRS(QString,QVariantMap,bool)");
    // A 314 answers one particular request, so only a requestId equal to the bridge's uuid lets it
    // through.
    QTest::newRow("314 answering another surface") << BridgeCall([this](KyBridgeSocket *) {
        m_peer.send("314", {{"requestId", "{other}"}, {"type", 9}});
    }) << QByteArray("roomSyncRS(int,QVariantMap)");
    // The third argument replaces Peer as uuid, so the message looks as if the bridge had sent it.
    QTest::newRow("this bridge's own endpoint name") << BridgeCall([this](KyBridgeSocket *b) {
        m_peer.send("103", {{"userId", "u"}}, b->endpointName());
    }) << QByteArray("userRemove(QString)");
    // Here the bridge really publishes, and the broker returns the message because the bridge
    // subscribes to the topic it sends on.
    QTest::newRow("this bridge's own publication echoed back")
        << BridgeCall([](KyBridgeSocket *b) { b->sendUserRemove("me"); }) << QByteArray("userRemove(QString)");
    // Unreadable payloads read as empty ones; nothing here may crash or yield a room command.
    QTest::newRow("messages of any shape") << BridgeCall([this](KyBridgeSocket *) {
        // In turn: no JSON, an array at the top, data as an object instead of a text, data holding
        // an array, a negative type and an empty message.
        for (const QByteArray &raw : {QByteArray("not json"), QByteArray("[1,2]"),
                 QByteArray(R"({"type":"103","data":{"userId":1}})"), QByteArray(R"({"type":"103","data":"[\"x\"]"})"),
                 QByteArray(R"({"type":"-1","data":"{}"})"), QByteArray()})
            m_peer.sendRaw(raw);
        m_peer.send("303", {{"ack", 1}});
        // This type does not fit into a 32-bit int.
        m_peer.send("99999999999", {{"userId", "u"}});
        // The requestId matches and type 3 is the room state, but data is a text where an object
        // is expected, so there are no commands to split off.
        m_peer.send("314", {{"requestId", m_bridge->instanceUuid()}, {"type", 3}, {"data", "text"}});
    }) << QByteArray("commandRS(QString,QVariantMap,bool)");
}

void TestKyBridgeSocket::ignores()
{
    QFETCH(BridgeCall, send);
    QFETCH(QByteArray, signal);
    QSignalSpy spy(m_bridge, QByteArray("2" + signal).constData());
    QVERIFY(spy.isValid());
    send(m_bridge);
    // A count of 0 would also hold before anything had arrived, so the marker has to be back
    // first.
    QVERIFY(marker());
    QCOMPARE(spy.count(), 0);
}

void TestKyBridgeSocket::sends_data()
{
    QTest::addColumn<BridgeCall>("call");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonObject>("payload"); // "uuid" and "sender"/"requestId" placeholders are filled in

    // The caller's "fake" must not go out. The expected payload names no uuid because sends() adds
    // the endpoint name to each row.
    QTest::newRow("102 replaces a caller's uuid") << BridgeCall([](KyBridgeSocket *b) {
        b->sendUserAdd({{"uuid", "fake"}, {"name", "A"}});
    }) << "102" << QJsonObject{{"name", "A"}};
    QTest::newRow("4") << BridgeCall([](KyBridgeSocket *b) {
        b->sendJoinRoomRS("r", true, "e", {{"k", 1}});
    }) << "4" << QJsonObject{{"roomId", "r"}, {"result", true}, {"error", "e"}, {"data", QJsonObject{{"k", 1}}}};
    QTest::newRow("204") << BridgeCall([](KyBridgeSocket *b) {
        b->sendVideoList({1, "x"});
    }) << "204" << QJsonObject{{"data", QJsonArray{1, "x"}}};
    // sends() puts the bridge's uuid in place of "<instance>" before it compares.
    QTest::newRow("311 names the instance") << BridgeCall([](KyBridgeSocket *b) {
        b->sendCommandRQ("r", {{"k", 1}});
    }) << "311" << QJsonObject{{"roomId", "r"}, {"data", QJsonObject{{"k", 1}}}, {"sender", "<instance>"}};
    QTest::newRow("313 names the instance") << BridgeCall([](KyBridgeSocket *b) { b->sendSyncRequest(); }) << "313"
                                            << QJsonObject{{"requestId", "<instance>"}};
    QTest::newRow("317") << BridgeCall([](KyBridgeSocket *b) { b->sendNetworkStatus(1, 2, 3); }) << "317"
                         << QJsonObject{{"lostCount", 1}, {"lost", 2}, {"rtt", 3}};
    // The body [1] is valid JSON but no object, so an empty object is sent in its place.
    QTest::newRow("319 with a body that is no object")
        << BridgeCall([](KyBridgeSocket *b) {
               b->sendHttpRQ("http://p/a", {{"Content-Type", "json"}}, "[1]", 1, 0, 6);
           })
        << "319"
        << QJsonObject{{"url", "http://p/a"}, {"header", QJsonObject{{"Content-Type", "json"}}},
               {"body", QJsonObject()}, {"headerType", 1}, {"method", 0}, {"extend", 6}};
    QTest::newRow("320 object") << BridgeCall([](KyBridgeSocket *b) { b->sendHttpRS("u", R"({"a":1})", 2); }) << "320"
                                << QJsonObject{{"url", "u"}, {"extend", 2}, {"data", QJsonObject{{"a", 1}}}};
    // An empty object travels as the base64 text e30=, a filled one as an object. The receiving
    // side undoes both, see the 320 rows of receives_data.
    QTest::newRow("320 empty object as base64") << BridgeCall([](KyBridgeSocket *b) { b->sendHttpRS("u", "{}", 2); })
                                                << "320" << QJsonObject{{"url", "u"}, {"extend", 2}, {"data", "e30="}};
}

void TestKyBridgeSocket::sends()
{
    QFETCH(BridgeCall, call);
    QFETCH(QString, type);
    QFETCH(QJsonObject, payload);
    m_peer.envelopes.clear();
    call(m_bridge);
    // A late message of an earlier case may still arrive: take the first one of this type.
    QJsonObject envelope;
    QVERIFY(KyTest::waitFor([&] {
        for (const QJsonObject &e : m_peer.envelopes)
            if (e.value("type").toString() == type) {
                envelope = e;
                return true;
            }
        return false;
    }));
    QCOMPARE(envelope.value("platform").toString(), QStringLiteral("windows"));
    QCOMPARE(envelope.value("source").toString(), QStringLiteral("pc"));
    QCOMPARE(envelope.value("sender").toString(), QString());
    QJsonObject expected = payload;
    for (const char *key : {"sender", "requestId"})
        if (expected.value(key) == "<instance>")
            expected.insert(key, m_bridge->instanceUuid());
    // The payload is marked with the full endpoint name, whereas sender and requestId hold the
    // bare instance uuid.
    expected.insert("uuid", m_bridge->endpointName());
    // Whole objects are compared, so a surplus field fails just as a missing one does, whatever
    // the order of the keys.
    QCOMPARE(parse(envelope.value("data").toString().toUtf8()), expected);
}

// A 314 of type 3 holds the room state as one object with an entry per command, which the bridge
// splits into single signals. The expected order is hide, layout, second, max, then the remaining
// names sorted, and fullscreen last. QJsonObject keeps its keys sorted, which would put fullscreen
// before hide, so the order can't simply be that of the message.
void TestKyBridgeSocket::roomSyncSplitsIntoCommandsInOrder()
{
    QStringList order;
    auto tag = [&](const QVariantMap &map) { order.append(map.value("tag").toString()); };
    // Both handlers append to the same list, which records the order across the two signals;
    // separate spies would lose it.
    QMetaObject::Connection a = connect(
        m_bridge, &KyBridgeSocket::commandRS, this, [&](const QString &roomId, const QVariantMap &map, bool sync) {
            QCOMPARE(roomId, QStringLiteral("room9"));
            QVERIFY(sync);
            tag(map);
        });
    // The entry "second" has a signal of its own instead of commandRS. It has no type here, which
    // arrives as 0.
    QMetaObject::Connection b = connect(
        m_bridge, &KyBridgeSocket::videoSecond, this, [&](int type, const QString &userId, const QString &, bool sync) {
            QCOMPARE(type, 0);
            QVERIFY(sync);
            order.append("second:" + userId);
        });
    const QJsonObject data{{"syncRoomId", "room9"}, {"zeta", QJsonObject{{"tag", "zeta"}}},
        {"fullscreen", QJsonObject{{"tag", "fullscreen"}}}, {"max", QJsonObject{{"tag", "max"}}},
        {"second", QJsonObject{{"userId", "u7"}, {"name", "N"}}}, {"alpha", QJsonObject{{"tag", "alpha"}}},
        {"layout", QJsonObject{{"tag", "layout"}}}, {"hide", QJsonObject{{"tag", "hide"}}}};
    m_peer.send("314", {{"requestId", m_bridge->instanceUuid()}, {"type", 3}, {"data", data}});
    // Seven of the eight keys become signals; syncRoomId only supplies the room id for the
    // commands.
    QVERIFY(KyTest::waitFor([&] { return order.size() == 7; }));
    // The handlers refer to local variables, while the bridge lives on and serves the later slots.
    disconnect(a);
    disconnect(b);
    QCOMPARE(order, (QStringList{"hide", "layout", "second:u7", "max", "alpha", "zeta", "fullscreen"}));
}

// The type inside a 314 selects the signal. Type 1 gives the user list and also a user count taken
// from its length, 3 for [1,2,3]; type 0 reports a successful join of syncRoomId; type 2 gives the
// video list flagged as a synchronisation; type 8 is handed on with its number and data through
// roomSyncRS.
void TestKyBridgeSocket::syncOfMembersAndRoom()
{
    QSignalSpy lists(m_bridge, &KyBridgeSocket::userList);
    QSignalSpy counts(m_bridge, &KyBridgeSocket::userNums);
    QSignalSpy joins(m_bridge, &KyBridgeSocket::joinRoomRS);
    QSignalSpy videos(m_bridge, &KyBridgeSocket::videoList);
    QSignalSpy others(m_bridge, &KyBridgeSocket::roomSyncRS);
    const QString me = m_bridge->instanceUuid();
    m_peer.send("314", {{"requestId", me}, {"type", 1}, {"data", QJsonObject{{"user", QJsonArray{1, 2, 3}}}}});
    m_peer.send("314", {{"requestId", me}, {"type", 0}, {"data", QJsonObject{{"syncRoomId", "r5"}}}});
    m_peer.send("314", {{"requestId", me}, {"type", 2}, {"data", QJsonObject{{"video", QJsonArray{"v"}}}}});
    m_peer.send("314", {{"requestId", me}, {"type", 8}, {"data", QJsonObject{{"k", 1}}}});
    QVERIFY(marker());
    QCOMPARE(lists.count(), 1);
    QCOMPARE(lists.first().at(0).toList().size(), 3);
    // The marker is a user count too, but it was sent last, so the first entry is the one from the
    // list.
    QCOMPARE(counts.first().at(0).toInt(), 3);
    QCOMPARE(joins.count(), 1);
    QCOMPARE(joins.first().at(0).toString(), QStringLiteral("r5"));
    QCOMPARE(joins.first().at(1).toBool(), true);
    QCOMPARE(videos.first(), (QVariantList{QVariantList{"v"}, true}));
    QCOMPARE(others.first(), (QVariantList{8, QVariantMap{{"k", 1}}}));
}

void TestKyBridgeSocket::logHoldsNoSecrets()
{
    capturedLog.clear();
    // The secrets sit at different depths and go both ways: A to D are received, E and F are sent
    // by the bridge.
    m_peer.send(
        "3", {{"roomId", "r"}, {"data", QJsonObject{{"devToken", "SECRET-A"}, {"coursePassword", "SECRET-B"}}}});
    m_peer.send("319", {{"url", "u"}, {"header", QJsonObject{{"Authorization", "SECRET-C"}}}});
    m_peer.send("314",
        {{"requestId", m_bridge->instanceUuid()}, {"type", 3},
            {"data", QJsonObject{{"k", QJsonObject{{"password", "SECRET-D"}}}}}});
    m_bridge->sendJoinRoomRQ("r", {{"devToken", "SECRET-E"}});
    m_bridge->sendUserUpdate({{"password", "SECRET-F"}});
    QVERIFY(marker());
    // Proves that the messages were logged and captured at all; with an empty log the next check
    // would pass without meaning anything.
    QVERIFY(capturedLog.join('\n').contains("recive join room"));
    QVERIFY2(!capturedLog.join('\n').contains("SECRET"), qPrintable(capturedLog.join('\n')));
}

void TestKyBridgeSocket::resubscribesAfterBrokerRestart()
{
    const quint16 port = m_broker.port();
    m_broker.kill();
    KyTestBroker::Config config;
    // The bridge is told of no new address, so the broker must come back on the port it had.
    config.port = port;
    QVERIFY(m_broker.start(config));
    QVERIFY(m_peer.connectTo(port));
    // The first retry comes 5 s after the drop.
    QVERIFY(subscribed(m_peer, 12000));
}

void TestKyBridgeSocket::movesToAnotherBrokerAtOnce()
{
    // This broker ends with the function and leaves the bridge without one, so a slot that needs
    // the connection can't follow.
    KyTestBroker other;
    QVERIFY(other.start());
    PeerSurface otherPeer;
    QVERIFY(otherPeer.connectTo(other.port()));
    QCoreApplication::instance()->setProperty("device_mqtt_port", int(other.port()));
    QElapsedTimer clock;
    clock.start();
    m_bridge->startClient("kyclient");
    QVERIFY(subscribed(otherPeer, 5000));
    // The limit lies below the 5 s of the first retry, so the move must come from startClient()
    // itself and not from the reconnect timer.
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    // Starting again keeps the instance uuid, so other surfaces still know the bridge by the same
    // name.
    QCOMPARE(m_bridge->endpointName(), "kyclient" + m_bridge->instanceUuid());
}

// Creates a QCoreApplication without a display; the slots need it for the event loop and for the
// properties that name the broker.
QTEST_GUILESS_MAIN(TestKyBridgeSocket)
#include "tst_kybridgesocket.moc"
