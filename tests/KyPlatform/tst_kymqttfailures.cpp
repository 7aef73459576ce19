/*
 * Checks how the MQTT connection fails: ports that refuse, peers that stay silent, a broker killed
 * or frozen, and a disconnect at awkward moments. The common rule is that an attempt ends exactly
 * once, by one disconnected and one errorOccurred signal, while a disconnect the owner asked for
 * shows only as a state change. Signal spies count those reports, and elapsed-time checks make
 * sure that nothing blocks the event loop or gives up too early. Afterwards several tests reuse
 * the same connection object to show that nothing of the failed attempt lingers.
 */
#include "KyTestBroker.h"
#include "KyTestSupport.h"
#include "mqtt/KyMqttConnection.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

// The defaults are long enough not to interfere; cases that wait for a deadline or for the
// keep-alive pass shorter values.
KyMqttConnection::Options optionsFor(quint16 port, int connectTimeoutMs = 5000, int keepAliveSec = 30)
{
    KyMqttConnection::Options options;
    options.host = QStringLiteral("127.0.0.1");
    options.port = port;
    options.connectTimeoutMs = connectTimeoutMs;
    options.keepAliveSec = keepAliveSec;
    return options;
}

// Everything one attempt reported, so each case can check that it ended exactly once.
struct Record
{
    // Has to be created before connectToHost(), or the first state change is missed.
    explicit Record(KyMqttConnection &connection)
        : disconnected(&connection, &KyMqttConnection::disconnected),
          errors(&connection, &KyMqttConnection::errorOccurred),
          states(&connection, &KyMqttConnection::stateChanged)
    { }
    QSignalSpy disconnected;
    QSignalSpy errors;
    QSignalSpy states;
};

// The longest time the event loop went without running a short timer.
struct PauseProbe
{
    PauseProbe()
    {
        clock.start();
        // restart() returns the time since the previous tick. If something blocks the thread for
        // 300 ms, the next tick comes that much late and longestMs records it.
        QObject::connect(&timer, &QTimer::timeout, [this] { longestMs = qMax(longestMs, clock.restart()); });
        timer.start(2);
    }
    QTimer timer;
    QElapsedTimer clock;
    qint64 longestMs = 0;
};

// Accepts TCP connections and never says a word.
struct SilentListener
{
    // No port is given, so the system picks a free one. The kernel completes the TCP handshake, so
    // the connection gets as far as waiting for an MQTT answer that does not come.
    SilentListener() { server.listen(QHostAddress::LocalHost); }
    QTcpServer server;
};

} // namespace

class TestKyMqttFailures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void attemptFails_data();
    void attemptFails();
    void retryFromInsideTheFailure_data();
    void retryFromInsideTheFailure();
    void brokerKilled();
    void brokerFrozen();
    void disconnectIsSynchronous_data();
    void disconnectIsSynchronous();
};

void TestKyMqttFailures::attemptFails_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("expectedError");
    QTest::addColumn<int>("withinMs");
    const QString local = QStringLiteral("127.0.0.1");
    // The refusal has to be reported within 2 seconds, well before the 5-second deadline, so it
    // cannot be mistaken for a timeout.
    QTest::newRow("closed port") << local << false << 5000 << int(KyMqttConnection::TransportError) << 2000;
    QTest::newRow("listener that never answers") << local << true << 600 << int(KyMqttConnection::TimedOut) << 3000;
    // An address on the private network where no host answers.
    QTest::newRow("dead host") << "10.77.0.99" << false << 800 << int(KyMqttConnection::TimedOut) << 3000;
    QTest::newRow("no address") << QString() << false << 5000 << int(KyMqttConnection::HostNotFound) << 2000;
    // TCP refuses a broadcast address at once, before any packet leaves.
    QTest::newRow("refused at once") << "255.255.255.255" << false << 5000 << int(KyMqttConnection::TransportError)
                                     << 2000;
}

void TestKyMqttFailures::attemptFails()
{
    QFETCH(QString, host);
    QFETCH(bool, listening);
    QFETCH(int, timeoutMs);
    QFETCH(int, expectedError);
    QFETCH(int, withinMs);
    SilentListener silent;
    // Rows without a listener get an unused port, so in the "closed port" row the local machine
    // refuses the connection.
    KyMqttConnection::Options options
        = optionsFor(listening ? silent.server.serverPort() : KyTestBroker::unusedPort(), timeoutMs);
    options.host = host;

    KyMqttConnection connection;
    Record record(connection);
    PauseProbe probe;
    QElapsedTimer clock;
    clock.start();
    connection.connectToHost(options);
    // Taken on its own, because the call must return at once even if the attempt later takes
    // seconds.
    const qint64 callMs = clock.elapsed();
    QCOMPARE(connection.state(), KyMqttConnection::Connecting);
    QCOMPARE(record.disconnected.size(), 0); // never from inside connectToHost
    // A plain event loop, so that the probe measures the connection and not the test's waiting.
    QEventLoop loop;
    QObject::connect(&connection, &KyMqttConnection::disconnected, &loop, &QEventLoop::quit);
    // The way out if the failure is never reported; the check after the loop then finds no signal.
    QTimer::singleShot(withinMs, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(record.disconnected.size(), 1);
    qInfo("connectToHost took %lld ms; longest event-loop pause until the failure %lld ms", callMs, probe.longestMs);
    // Generous for a busy machine, far below what any blocking connect or lookup would take.
    QVERIFY(callMs < 250 && probe.longestMs < 400);
    // Ending too early would be wrong as well. With a deadline of 600 ms the failure may come no
    // sooner than 550 ms, the 50 ms allowing for timer inaccuracy.
    if (expectedError == KyMqttConnection::TimedOut)
        QVERIFY(clock.elapsed() >= timeoutMs - 50);
    QCOMPARE(int(connection.error()), expectedError);
    QCOMPARE(connection.state(), KyMqttConnection::Disconnected);
    QCOMPARE(record.errors.size(), 1);
    // Connecting and Disconnected, with nothing repeated.
    QCOMPARE(record.states.size(), 2);
    QVERIFY(!connection.publish(QStringLiteral("t"), "x"));

    // A later attempt starts afresh.
    KyTestBroker broker;
    QVERIFY(broker.start());
    // The same object is used again: the old error must be cleared, and the count of disconnected
    // signals must stay at one.
    connection.connectToHost(optionsFor(broker.port()));
    QTRY_COMPARE(connection.state(), KyMqttConnection::Connected);
    QCOMPARE(connection.error(), KyMqttConnection::NoError);
    QCOMPARE(record.disconnected.size(), 1);
}

void TestKyMqttFailures::retryFromInsideTheFailure_data()
{
    QTest::addColumn<QString>("signal");
    QTest::newRow("errorOccurred") << "errorOccurred";
    QTest::newRow("stateChanged") << "stateChanged";
    QTest::newRow("disconnected") << "disconnected";
}

// An owner that tries again straight from the failure's signal gets the new attempt, with
// nothing of the old one mixed into it.
void TestKyMqttFailures::retryFromInsideTheFailure()
{
    QFETCH(QString, signal);
    KyTestBroker broker;
    QVERIFY(broker.start());
    KyMqttConnection connection;
    QList<KyMqttConnection::State> states;
    bool retried = false;
    const auto retry = [&] {
        // stateChanged also fires for Connecting, so the state is checked to make sure the attempt
        // has really failed.
        if (retried || connection.state() != KyMqttConnection::Disconnected)
            return;
        // Set before connectToHost(), which changes the state and can call this lambda again from
        // within.
        retried = true;
        connection.connectToHost(optionsFor(broker.port()));
    };
    QObject::connect(&connection, &KyMqttConnection::stateChanged, [&](KyMqttConnection::State state) {
        // Recorded before retrying, since the retry reports its own Connecting from inside this
        // call. The other way round, the list would show Connecting ahead of the Disconnected that
        // led to it.
        states.append(state);
        if (signal == "stateChanged")
            retry();
    });
    if (signal == "errorOccurred")
        QObject::connect(&connection, &KyMqttConnection::errorOccurred, retry);
    if (signal == "disconnected")
        QObject::connect(&connection, &KyMqttConnection::disconnected, retry);

    connection.connectToHost(optionsFor(KyTestBroker::unusedPort()));
    QTRY_COMPARE(connection.state(), KyMqttConnection::Connected);
    QVERIFY(retried);
    using S = KyMqttConnection::State;
    // Exactly these four: a leftover signal of the first attempt would add an entry or break the
    // order.
    QCOMPARE(states, (QList<S>{S::Connecting, S::Disconnected, S::Connecting, S::Connected}));
}

void TestKyMqttFailures::brokerKilled()
{
    KyTestBroker broker;
    QVERIFY(broker.start());
    KyMqttConnection connection;
    Record record(connection);
    connection.connectToHost(optionsFor(broker.port()));
    QTRY_COMPARE(connection.state(), KyMqttConnection::Connected);

    broker.kill();
    // The system closes a killed process's sockets, so the loss shows within 2 seconds, long
    // before the 30-second keep-alive could notice.
    QTRY_COMPARE_WITH_TIMEOUT(record.disconnected.size(), 1, 2000);
    QCOMPARE(connection.state(), KyMqttConnection::Disconnected);
    QCOMPARE(connection.error(), KyMqttConnection::TransportError);
    QVERIFY(!connection.publish(QStringLiteral("t"), "x"));
}

// The socket stays open but nothing answers: only the keep-alive can tell.
void TestKyMqttFailures::brokerFrozen()
{
    KyTestBroker broker;
    QVERIFY(broker.start());
    KyMqttConnection connection;
    Record record(connection);
    QSignalSpy pings(&connection, &KyMqttConnection::pingResponse);
    // A keep-alive of 5 seconds keeps the wait for the frozen broker short.
    KyMqttConnection::Options withWill = optionsFor(broker.port(), 5000, 5);
    withWill.willTopic = QStringLiteral("will/panel");
    withWill.willPayload = "gone";
    withWill.willQos = 2;
    withWill.willRetain = true;
    connection.connectToHost(withWill);
    QTRY_COMPARE(connection.state(), KyMqttConnection::Connected);
    // One answered ping shows that the keep-alive works with a healthy broker, so the later
    // timeout is due to the freeze.
    QTRY_COMPARE_WITH_TIMEOUT(pings.size(), 1, 10000);

    broker.freeze();
    // What the broker does not take stays bounded, and the rest is refused.
    int accepted = 0;
    // Ends when publish() refuses. The limit of 100000 only keeps the loop from running forever if
    // that never happens.
    while (accepted < 100000 && connection.publish(QStringLiteral("t"), QByteArray(100, 'x'), 1))
        ++accepted;
    QVERIFY2(accepted >= 100 && accepted <= 1000, qPrintable(QString::number(accepted)));
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(record.disconnected.size(), 1, 15000);
    // A stalled broker must be given time: the connection may not be dropped just because messages
    // were refused.
    QVERIFY(clock.elapsed() >= 4000);
    QCOMPARE(connection.error(), KyMqttConnection::TimedOut);

    // A frozen broker also fails a new attempt, by the deadline.
    connection.connectToHost(optionsFor(broker.port(), 800, 5));
    QTRY_COMPARE_WITH_TIMEOUT(record.disconnected.size(), 2, 3000);
    QCOMPARE(connection.error(), KyMqttConnection::TimedOut);

    broker.thaw();
    connection.connectToHost(optionsFor(broker.port()));
    QTRY_COMPARE(connection.state(), KyMqttConnection::Connected);
    QCOMPARE(record.disconnected.size(), 2);
    // The lost session said no goodbye, so the broker published its (retained) will.
    QSignalSpy messages(&connection, &KyMqttConnection::messageReceived);
    // A retained message is sent to each new subscriber, so the will arrives even if it was
    // published before this subscription.
    QVERIFY(connection.subscribe(QStringLiteral("will/#")));
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(1).toByteArray(), QByteArray("gone"));
}

void TestKyMqttFailures::disconnectIsSynchronous_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("while connecting") << "connecting";
    QTest::newRow("while connected") << "connected";
    QTest::newRow("while frozen") << "frozen";
}

void TestKyMqttFailures::disconnectIsSynchronous()
{
    QFETCH(QString, when);
    KyTestBroker broker;
    QVERIFY(broker.start());
    SilentListener silent;
    KyMqttConnection connection;
    Record record(connection);
    if (when == "connecting") {
        // The 200 ms deadline is short on purpose, so that the wait further down runs well past
        // it.
        connection.connectToHost(optionsFor(silent.server.serverPort(), 200));
    } else {
        connection.connectToHost(optionsFor(broker.port(), 200, 5));
        QTRY_COMPARE(connection.state(), KyMqttConnection::Connected);
        if (when == "frozen")
            broker.freeze();
    }
    // One state so far while connecting, two once connected; the disconnect must add exactly one
    // to either.
    const int statesBefore = record.states.size();
    QElapsedTimer clock;
    clock.start();
    connection.disconnectFromHost();
    // Holds for the frozen broker too, so the call cannot be waiting for an answer from the other
    // side.
    QVERIFY(clock.elapsed() < 500);
    QCOMPARE(connection.state(), KyMqttConnection::Disconnected);
    QCOMPARE(record.states.size(), statesBefore + 1);

    // Past the old attempt's deadline: it must stay silent.
    QTest::qWait(500);
    QCOMPARE(record.states.size(), statesBefore + 1);
    // The owner asked for this end, so it must not be reported as a loss or an error.
    QCOMPARE(record.disconnected.size(), 0);
    QCOMPARE(record.errors.size(), 0);
    connection.disconnectFromHost(); // twice is harmless
    QCOMPARE(record.states.size(), statesBefore + 1);
    broker.thaw();
}

QTEST_MAIN(TestKyMqttFailures)
#include "tst_kymqttfailures.moc"
