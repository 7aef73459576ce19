/*
 * Exercises the MQTT connection against a real broker: round trips, unsubscribing, logins, refused
 * publishing, receivers that end the connection from inside a message, and bulk sending. Each test
 * starts its own broker, connects and lets the event loop run until the expected messages or
 * states arrive. Where a test must show that something did not arrive, it mostly sends a later
 * message and waits for that one, relying on the order MQTT keeps within a connection.
 */
#include "KyTestBroker.h"
#include "KyTestSupport.h"
#include "mqtt/KyMqttConnection.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

KyMqttConnection::Options optionsFor(const KyTestBroker &broker, const QString &host = QStringLiteral("127.0.0.1"))
{
    KyMqttConnection::Options options;
    options.host = host;
    options.port = broker.port();
    return options;
}

// Waits for the state to leave Connecting, whichever way it goes, so a refused login returns false
// as soon as it is known and does not use up the whole waiting time.
bool connectAndWait(KyMqttConnection &connection, const KyMqttConnection::Options &options)
{
    connection.connectToHost(options);
    return KyTest::waitFor([&] { return connection.state() != KyMqttConnection::Connecting; })
        && connection.state() == KyMqttConnection::Connected;
}

// Messages of one connection, in arrival order.
struct Inbox
{
    // The lambda keeps this object's address, so an Inbox must not be copied or moved while its
    // connection can still deliver.
    explicit Inbox(KyMqttConnection &connection)
    {
        QObject::connect(
            &connection, &KyMqttConnection::messageReceived, [this](const QString &topic, const QByteArray &payload) {
                messages.append({topic, payload});
            });
    }
    bool has(const QString &topic) const
    {
        return std::any_of(messages.begin(), messages.end(), [&](const auto &m) { return m.first == topic; });
    }
    QList<QPair<QString, QByteArray>> messages;
};

// A message on a topic the connection subscribed to comes back only after everything it
// published before; so once the marker is back, anything earlier has arrived too.
bool echoed(KyMqttConnection &connection, Inbox &inbox, const QString &marker)
{
    return connection.publish(marker, "marker", 1) && KyTest::waitFor([&] { return inbox.has(marker); });
}

} // namespace

class TestKyMqttConnection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void unsubscribe();
    void credentials_data();
    void credentials();
    void publishWhileNotConnectedIsDropped();
    void receiverMayEndTheConnection_data();
    void receiverMayEndTheConnection();
    void manySmallMessagesAreNotHeldAsUnsent();
};

void TestKyMqttConnection::roundTrip_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("qos");
    QTest::addColumn<QByteArray>("payload");
    // The length is given because the data begins with a zero byte, at which a plain C string
    // would end. The nine bytes also include 0xff, which is not valid UTF-8, so any detour through
    // text would show.
    const QByteArray binary("\0\1\2\xff text", 9);
    const QByteArray large(300 * 1024, 'x'); // spans many socket reads
    // Three QoS levels with two payloads each give six rows; the two rows below make it eight.
    for (int qos = 0; qos <= 2; ++qos) {
        QTest::addRow("qos %d", qos) << "127.0.0.1" << qos << binary;
        QTest::addRow("qos %d large", qos) << "127.0.0.1" << qos << large;
    }
    // Needs a name lookup, unlike the numeric address.
    QTest::newRow("by name") << "localhost" << 1 << QByteArray("{\"a\":1}");
    QTest::newRow("empty payload") << "127.0.0.1" << 0 << QByteArray();
}

void TestKyMqttConnection::roundTrip()
{
    QFETCH(QString, host);
    QFETCH(int, qos);
    QFETCH(QByteArray, payload);
    KyTestBroker broker;
    QVERIFY(broker.start());

    KyMqttConnection connection;
    // Attached before connecting, so the change to Connecting is recorded too.
    QSignalSpy states(&connection, &KyMqttConnection::stateChanged);
    QSignalSpy connected(&connection, &KyMqttConnection::connected);
    Inbox inbox(connection);
    QVERIFY(connectAndWait(connection, optionsFor(broker, host)));
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(0).at(0).value<KyMqttConnection::State>(), KyMqttConnection::Connecting);
    QCOMPARE(states.at(1).at(0).value<KyMqttConnection::State>(), KyMqttConnection::Connected);
    QCOMPARE(connected.size(), 1);

    // Nothing waits for the broker's answer. Packets of one connection are handled in order, so
    // the subscription is in place before the first publish arrives.
    QVERIFY(connection.subscribe(QStringLiteral("room/#"), qos));
    for (int i = 0; i < 3; ++i)
        QVERIFY(connection.publish(QStringLiteral("room/%1").arg(i), payload, qos));
    QTRY_COMPARE(inbox.messages.size(), 3);
    // Same connection and same QoS, so the messages must come back in the order they were sent.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(inbox.messages.at(i).first, QStringLiteral("room/%1").arg(i));
        QCOMPARE(inbox.messages.at(i).second, payload);
    }
    QCOMPARE(connection.state(), KyMqttConnection::Connected);
}

void TestKyMqttConnection::unsubscribe()
{
    KyTestBroker broker;
    QVERIFY(broker.start());
    KyMqttConnection connection;
    Inbox inbox(connection);
    QVERIFY(connectAndWait(connection, optionsFor(broker)));
    QVERIFY(connection.subscribe(QStringLiteral("a")));
    QVERIFY(connection.subscribe(QStringLiteral("marker")));
    QVERIFY(connection.unsubscribe(QStringLiteral("a")));
    // The broker reads this after the unsubscribe, so it must not come back. The marker sent next
    // shows when it would have arrived.
    QVERIFY(connection.publish(QStringLiteral("a"), "gone"));
    QVERIFY(echoed(connection, inbox, QStringLiteral("marker")));
    QVERIFY(!inbox.has(QStringLiteral("a")));
    // An unsubscribe of a topic never subscribed is harmless.
    QVERIFY(connection.unsubscribe(QStringLiteral("never")));
    QVERIFY(echoed(connection, inbox, QStringLiteral("marker")));
}

void TestKyMqttConnection::credentials_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right password") << "panel"
                                    << "s3cret-Word" << true;
    QTest::newRow("wrong password") << "panel"
                                    << "wrong-Word" << false;
    QTest::newRow("unknown user") << "other"
                                  << "s3cret-Word" << false;
    // Empty strings stand for a login without credentials, which a broker with a password file
    // refuses.
    QTest::newRow("anonymous") << ""
                               << "" << false;
}

namespace {
// A Qt message handler is a plain function and cannot capture anything, so it finds the test's
// list through this pointer. Null means that lines are discarded.
QStringList *logLines = nullptr;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (logLines)
        logLines->append(text);
}
} // namespace

void TestKyMqttConnection::credentials()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    KyTestBroker broker;
    // The port is left at 0, so the broker picks its own.
    QVERIFY(broker.start({QStringLiteral("panel"), QStringLiteral("s3cret-Word")}));

    // Debug output is switched on so that the search for the password covers the connection's most
    // talkative logging.
    QLoggingCategory::setFilterRules(QStringLiteral("ky.mqtt.debug=true"));
    QStringList lines;
    logLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);

    KyMqttConnection connection;
    QSignalSpy disconnected(&connection, &KyMqttConnection::disconnected);
    QSignalSpy errors(&connection, &KyMqttConnection::errorOccurred);
    KyMqttConnection::Options options = optionsFor(broker);
    options.user = user;
    options.password = password;
    const bool ok = connectAndWait(connection, options);
    // The result does not matter here. Publishing and disconnecting are done while the handler is
    // installed, so that what they log is searched as well.
    connection.publish(QStringLiteral("t"), "x");
    connection.disconnectFromHost();

    // Restored before the first check, because a failing QCOMPARE returns from the function and
    // would leave logLines pointing at a list that no longer exists.
    qInstallMessageHandler(previous);
    logLines = nullptr;
    QCOMPARE(ok, accepted);
    if (!accepted) {
        // A refused login must be reported once by each signal. The disconnectFromHost() above
        // came after the failure and must not add another.
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(errors.size(), 1);
        // MQTT has a separate return code for each of these, and either one is a proper answer to
        // a refused login.
        QVERIFY2(connection.error() == KyMqttConnection::NotAuthorized
                || connection.error() == KyMqttConnection::BadUserNameOrPassword,
            qPrintable(connection.lastError()));
    } else {
        QCOMPARE(disconnected.size(), 0); // asked for: only stateChanged
    }
    // With nothing captured, the search for the password would pass without proving anything.
    QVERIFY(!lines.isEmpty());
    // Every string contains the empty string, so the anonymous row has to be left out.
    if (!password.isEmpty())
        QVERIFY2(!lines.join('\n').contains(password), qPrintable(lines.join('\n')));
}

void TestKyMqttConnection::publishWhileNotConnectedIsDropped()
{
    KyTestBroker broker;
    QVERIFY(broker.start());
    KyMqttConnection observer;
    Inbox seen(observer);
    QVERIFY(connectAndWait(observer, optionsFor(broker)));
    QVERIFY(observer.subscribe(QStringLiteral("#")));
    // Once its own marker is back, the observer's subscription to everything is known to work, and
    // a "volume" message that slips through would be seen.
    QVERIFY(echoed(observer, seen, QStringLiteral("ready")));

    KyMqttConnection connection;
    // The first of three moments at which publishing must be refused: before any connect, while
    // connecting, and after a disconnect.
    QVERIFY(!connection.publish(QStringLiteral("volume"), "0", 1)); // never connected
    QVERIFY(!connection.subscribe(QStringLiteral("x")));
    connection.connectToHost(optionsFor(broker));
    // The event loop has not run since connectToHost(), so the state is still Connecting for the
    // publishes that follow.
    QCOMPARE(connection.state(), KyMqttConnection::Connecting);
    for (int qos = 0; qos <= 2; ++qos)
        QVERIFY(!connection.publish(QStringLiteral("volume"), "0", qos)); // handle exists, not connected yet
    QTRY_COMPARE(connection.state(), KyMqttConnection::Connected);
    QVERIFY(connection.publish(QStringLiteral("after"), "1", 1));
    QTRY_VERIFY(seen.has(QStringLiteral("after")));

    connection.disconnectFromHost();
    QVERIFY(!connection.publish(QStringLiteral("volume"), "0", 1));
    QVERIFY(connectAndWait(connection, optionsFor(broker)));
    QVERIFY(connection.publish(QStringLiteral("again"), "1", 1));
    // A message held back during the gap would go out on reconnecting, ahead of "again". Once
    // "again" has been seen, a missing "volume" means it was dropped.
    QTRY_VERIFY(seen.has(QStringLiteral("again")));
    QVERIFY(!seen.has(QStringLiteral("volume")));
}

void TestKyMqttConnection::receiverMayEndTheConnection_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("delete") << "delete";
    QTest::newRow("disconnect") << "disconnect";
    QTest::newRow("reconnect") << "reconnect";
    QTest::newRow("nested event loop") << "nested";
}

// Receivers open modal dialogs and leave pages from inside a message: the connection must
// survive whatever they do, and an ended session delivers nothing more.
void TestKyMqttConnection::receiverMayEndTheConnection()
{
    QFETCH(QString, action);
    KyTestBroker broker;
    QVERIFY(broker.start());
    // Becomes null when the receiver deletes the connection, which is how the test learns of it.
    QPointer<KyMqttConnection> connection = new KyMqttConnection;
    QVERIFY(connectAndWait(*connection, optionsFor(broker)));
    QVERIFY(connection->subscribe(QStringLiteral("t")));

    int received = 0;
    int afterEnd = 0;
    bool ended = false;
    // The connection is also the context object, so Qt drops this lambda together with it.
    QObject::connect(connection, &KyMqttConnection::messageReceived, connection, [&] {
        ++received;
        if (ended)
            ++afterEnd;
        // Only the first message acts. Later ones are counted and then return, also when they
        // arrive inside the nested loop.
        if (received != 1)
            return;
        if (action == "delete") {
            ended = true;
            // Deletes the sender in the middle of its own signal. The lambda does not touch the
            // connection after this.
            delete connection.data();
        } else if (action == "disconnect") {
            // Set before the call, so that a message delivered from within it already counts as
            // too late.
            ended = true;
            connection->disconnectFromHost();
        } else if (action == "reconnect") {
            ended = true;
            connection->connectToHost(optionsFor(broker));
        } else {
            QEventLoop loop; // what a modal dialog does
            QTimer::singleShot(300, &loop, &QEventLoop::quit);
            loop.exec();
        }
    });
    // All twenty are handed over before the test waits, so nineteen are still outstanding when the
    // first one acts.
    for (int i = 0; i < 20; ++i)
        QVERIFY(connection->publish(QStringLiteral("t"), QByteArray::number(i)));

    if (action == "delete") {
        QTRY_VERIFY(connection.isNull());
        // Time for a stray message to turn up; afterEnd would count it.
        QTest::qWait(200);
    } else if (action == "disconnect") {
        QTRY_COMPARE(connection->state(), KyMqttConnection::Disconnected);
        QTest::qWait(200);
    } else if (action == "reconnect") {
        // The old session is still Connected until the first message arrives, so checking the
        // state alone could pass before the reconnect has begun.
        QTRY_VERIFY(ended);
        QTRY_COMPARE(connection->state(), KyMqttConnection::Connected);
        // The old session's subscription is not relied on; the new session asks for the topic
        // again.
        QVERIFY(connection->subscribe(QStringLiteral("t")));
        QVERIFY(connection->publish(QStringLiteral("t"), "fresh"));
        QTRY_VERIFY(received >= 2);
    } else {
        // Messages must neither be lost nor delivered twice because of the nested loop.
        QTRY_COMPARE(received, 20);
    }
    // After a reconnect "ended" stays true, so the new session's message is counted as well:
    // received is 2 and afterEnd 1. The other actions must give 0.
    QCOMPARE(afterEnd, action == "reconnect" ? received - 1 : 0);
    if (action == "reconnect")
        QCOMPARE(received, 2); // the old session's other 19 are gone
    // Does nothing after "delete", where the pointer is already null.
    delete connection.data();
}

QTEST_MAIN(TestKyMqttConnection)
#include "tst_kymqttconnection.moc"

// A QoS 0 message can be written during the publish call itself; such messages must not stay
// counted as unsent, or the bound ends all publishing after a thousand of them.
void TestKyMqttConnection::manySmallMessagesAreNotHeldAsUnsent()
{
    KyTestBroker broker;
    QVERIFY(broker.start());
    KyMqttConnection connection;
    Inbox inbox(connection);
    QVERIFY(connectAndWait(connection, optionsFor(broker)));
    QVERIFY(connection.subscribe(QStringLiteral("many/#")));
    // Six rounds of 500 make 3000 messages, three times the bound, so any that stayed counted
    // would be refused in a later round.
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 500; ++i)
            QVERIFY2(
                connection.publish(QStringLiteral("many"), QByteArray::number(i)), qPrintable(QString::number(round)));
        // Waiting for the marker lets the event loop run, so a round is fully delivered before the
        // next begins. The marker comes back because "many/#" covers it, just as it covers "many"
        // itself.
        QVERIFY(echoed(connection, inbox, QStringLiteral("many/marker/%1").arg(round)));
    }
    // The six markers are in the inbox too, so they are taken off.
    QCOMPARE(inbox.messages.size() - 6, 3000);
}
