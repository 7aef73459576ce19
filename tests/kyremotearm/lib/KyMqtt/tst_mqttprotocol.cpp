/*
 * Checks that the message envelope and the sender record come through being written as JSON and
 * read back, and that malformed or partial text gives default or empty values instead of an error.
 * It works on values in memory, with no broker or window.
 */
#include "KyMqttSender.h"
#include "MqttProtocol.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestMqttProtocol : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void readsOtherShapes_data();
    void readsOtherShapes();
    void value();
    void sender();
};

// An empty payload is written as a JSON null, not as an empty string, and must still read back as
// empty.
void TestMqttProtocol::roundTrip_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("dataIsNull");
    QTest::newRow("json payload") << QByteArray(R"({"uuid":"kyclient","roomId":"7"})") << false;
    QTest::newRow("utf-8 text") << QByteArray("教室 ✓") << false;
    QTest::newRow("empty payload") << QByteArray() << true;
}

void TestMqttProtocol::roundTrip()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, dataIsNull);
    // The id is compared as a number of milliseconds, so the clock is read before the envelope is
    // built to give a lower bound.
    const qint64 beforeMs = QDateTime::currentMSecsSinceEpoch();
    const MqttProtocol sent(QStringLiteral("311"), QString(), QString(), payload);
    QVERIFY(sent.id().toLongLong() >= beforeMs);
    QCOMPARE(sent.platform(), QStringLiteral("windows"));
    QCOMPARE(sent.source(), QStringLiteral("pc"));

    const QByteArray wire = sent.toString();
    // Just the UTF-8 row has a space in its payload, so in the other two a space could come only
    // from the formatting.
    QVERIFY(!wire.contains(' ') || payload.contains(' ')); // compact
    const QJsonObject object = QJsonDocument::fromJson(wire).object();
    QCOMPARE(object.value("data").isNull(), dataIsNull);
    QCOMPARE(object.value("type").toString(), QStringLiteral("311"));
    QCOMPARE(object.value("action").toString(), QString());

    const MqttProtocol read = MqttProtocol::fromJson(QString::fromUtf8(wire));
    QCOMPARE(read.id(), sent.id());
    QCOMPARE(read.type(), sent.type());
    QCOMPARE(read.data(), payload);
    QCOMPARE(read.platform(), QStringLiteral("windows"));
}

// Text that does not parse gives a default envelope with platform windows, while a valid object
// without a platform gives an empty one, so a reader can tell that the sender did not name it.
void TestMqttProtocol::readsOtherShapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("not json: a default envelope") << "{nope"
                                                  << ""
                                                  << "windows" << QByteArray();
    QTest::newRow("data as an object gives no payload") << R"({"type":"4","platform":"android","data":{"a":1}})"
                                                        << "4"
                                                        << "android" << QByteArray();
    QTest::newRow("missing members are empty, not the local default") << R"({"type":"101","data":"{\"nums\":2}"})"
                                                                      << "101"
                                                                      << "" << QByteArray(R"({"nums":2})");
}

void TestMqttProtocol::readsOtherShapes()
{
    QFETCH(QString, text);
    const MqttProtocol read = MqttProtocol::fromJson(text);
    QTEST(read.type(), "type");
    QTEST(read.platform(), "platform");
    QTEST(read.data(), "data");
}

// Lookups go into the payload, not the envelope's own members: "data" here finds the inner object.
// A missing key, or a payload that is an array, gives an invalid value.
void TestMqttProtocol::value()
{
    const MqttProtocol envelope(QStringLiteral("3"), {}, {}, R"({"roomId":"12","data":{"k":true}})");
    QCOMPARE(envelope.value("roomId").toString(), QStringLiteral("12"));
    QCOMPARE(envelope.value("data").toMap().value("k").toBool(), true);
    QVERIFY(!envelope.value("absent").isValid());
    QVERIFY(!MqttProtocol({}, {}, {}, "[1,2]").value("roomId").isValid());
}

void TestMqttProtocol::sender()
{
    const KyMqtt::Sender a(QStringLiteral("u1"), 2, QStringLiteral("Ann"), QStringLiteral("http://h/a.png"));
    // Equality goes by the uuid alone: another role, name and picture under u1 still compare
    // equal.
    QVERIFY(a == KyMqtt::Sender(QStringLiteral("u1"), 0, QStringLiteral("Bob"), QString()));
    QVERIFY(a != KyMqtt::Sender(QStringLiteral("u2"), 2, QStringLiteral("Ann"), QString()));

    const KyMqtt::Sender back = KyMqtt::Sender::fromJson(a.toJson());
    QCOMPARE(back.name(), a.name());
    QCOMPARE(back.role(), 2);
    QCOMPARE(back.viaUrl(), a.viaUrl());
    // The picture address is written under the key avatar, not under the accessor's name.
    QCOMPARE(QJsonDocument::fromJson(a.toJson().toUtf8()).object().value("avatar").toString(), a.viaUrl());
    // A role that is not a number reads as 0, and text that is not JSON gives an empty uuid.
    QCOMPARE(KyMqtt::Sender::fromJson(std::string(R"({"uuid":"x","role":"admin"})")).role(), 0);
    QCOMPARE(KyMqtt::Sender::fromJson(QStringLiteral("garbage")).uuid(), QString());
}

QTEST_GUILESS_MAIN(TestMqttProtocol)
#include "tst_mqttprotocol.moc"
