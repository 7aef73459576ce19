/*
 * Drives the process-wide MqttSession against a broker that the test starts and later kills, and
 * checks the states and signals it reports. Qt Test runs the slots in the order they are declared,
 * and each starts from the connection state the one before it left behind. A lambda connected in
 * the first slot copies stateChanged values into lastState, which waitForState polls in the later
 * ones.
 */
#include "KyTestBroker.h"
#include "KyTestSupport.h"
#include "MqttSession.h"

#include <QSignalSpy>
#include <QTest>

// The session is one per process, so the cases run in order on the same instance.
class TestMqttSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void publishBeforeConnectingIsDropped();
    void connectsAndRoundTrips();
    void secondConnectChangesNothing();
    void requestedDisconnectIsNoBreak();
    void lostBrokerIsABreak();

private:
    static bool waitForState(int state)
    {
        return KyTest::waitFor([&] { return lastState == state; });
    }
    KyTestBroker m_broker;
    static inline int lastState = -1;
};

void TestMqttSession::publishBeforeConnectingIsDropped()
{
    MqttSession *session = MqttSession::getInstance();
    connect(session, &MqttSession::stateChanged, this, [](int state) { lastState = state; });
    QVERIFY(!session->isConnected());
    // An expected message that never comes fails the slot, so the dropped publish and the refused
    // subscription must both be logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("publish error:"));
    session->pushMessage(QStringLiteral("/t"), "x", MqttSession::QOS_HIGH, false);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not subscribe"));
    session->subscribeTopic(QStringLiteral("/t"));
}

void TestMqttSession::connectsAndRoundTrips()
{
    QVERIFY(m_broker.start());
    MqttSession *session = MqttSession::getInstance();
    session->connectMqtt(QStringLiteral("127.0.0.1"), m_broker.port(), QString(), QString(), QString());
    QVERIFY(session->isConnected()); // before the broker has answered
    // isConnected() is already true here, so only the state shows that the broker has answered.
    QVERIFY(waitForState(2));

    QSignalSpy received(session, &MqttSession::receiveMsg);
    session->subscribeTopic(QStringLiteral("/ky/remote/ipc"));
    // The subscription has QoS 0 whatever the publisher asks; the message still arrives.
    QVERIFY(KyTest::waitFor([&] {
        // A message published before the subscription is in force does not come back, so each
        // round publishes again.
        session->pushMessage(QStringLiteral("/ky/remote/ipc"), "hello", MqttSession::QOS_HIGH, false);
        return received.wait(200);
    }));
    QCOMPARE(received.first().at(0).toString(), QStringLiteral("/ky/remote/ipc"));
    QCOMPARE(received.first().at(1).toByteArray(), QByteArray("hello"));
}

void TestMqttSession::secondConnectChangesNothing()
{
    MqttSession *session = MqttSession::getInstance();
    QSignalSpy states(session, &MqttSession::stateChanged);
    // Address and port both differ from the current ones, so acting on them would show as a state
    // change.
    session->connectMqtt(QStringLiteral("10.77.0.99"), 1, QString(), QString(), QString());
    QTest::qWait(100);
    QCOMPARE(states.count(), 0);
    QVERIFY(session->isConnected());
}

void TestMqttSession::requestedDisconnectIsNoBreak()
{
    MqttSession *session = MqttSession::getInstance();
    QSignalSpy breaks(session, &MqttSession::connectBreak);
    session->disconnectMqtt();
    QVERIFY(!session->isConnected());
    QVERIFY(waitForState(0));
    // Leaves time for a connectBreak that comes after the state change.
    QTest::qWait(50);
    QCOMPARE(breaks.count(), 0);
}

void TestMqttSession::lostBrokerIsABreak()
{
    MqttSession *session = MqttSession::getInstance();
    session->connectMqtt(QStringLiteral("127.0.0.1"), m_broker.port(), QString(), QString(), QString());
    QVERIFY(waitForState(2));
    // The spy serves both breaks: wait() needs a new emission, so the first cannot satisfy the
    // second wait.
    QSignalSpy breaks(session, &MqttSession::connectBreak);
    m_broker.kill();
    QVERIFY(breaks.wait(10000));
    QVERIFY(!session->isConnected());
    QCOMPARE(lastState, 0);

    // A failed attempt is a break too, and the session does not retry by itself.
    session->connectMqtt(QStringLiteral("127.0.0.1"), KyTestBroker::unusedPort(), QString(), QString(), QString());
    QVERIFY(breaks.wait(10000));
    QVERIFY(!session->isConnected());
}

QTEST_GUILESS_MAIN(TestMqttSession)
#include "tst_mqttsession.moc"
