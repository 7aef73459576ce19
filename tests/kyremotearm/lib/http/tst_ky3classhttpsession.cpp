/*
 * Tests Ky3ClassHttpSession and KyHttpSessionBase along two routes. Relayed calls go through
 * KyBridgeSocket to a simulated appliance, and their answers come back as signals; the appliance's
 * control interface can force an answer and lists the requests it saw. Direct calls go over plain
 * HTTP to a small server inside the test. Platform address, tokens and tenant are application
 * properties, which init() resets before each slot together with the appliance's request list.
 * Before that, initTestCase has to start the appliance and the bridge and see one request
 * answered.
 */
#include "CTokenManager.h"
#include "Ky3ClassHttpSession.h"
#include "KyJourney.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {
// Not cleared between slots, so logHoldsNoSecrets searches what has been logged since
// initTestCase.
QStringList capturedLog;
QtMessageHandler previousHandler = nullptr;
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLog.append(message);
    previousHandler(type, context, message);
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

const QString Platform = QStringLiteral("https://platform.example.com");
} // namespace

// The course session against a simulated appliance that relays its requests to a small
// course platform of its own.
class TestKy3ClassHttpSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void refusesWithoutTokenOrTenant_data();
    void refusesWithoutTokenOrTenant();
    void stampsTokenTypeAndCredentials();
    void createsFindsAndDeletesCourses();
    void forcedAnswers_data();
    void forcedAnswers();
    void encodesTheDeleteId();
    void picturesCarryCredentialsOnlyToThePlatform();
    void answersOfAnotherHostAreIgnored();
    void logHoldsNoSecrets();
    void directRequests();

private:
    // Asks the appliance anew on each call, so the result is a snapshot; code that waits for a
    // change has to call it again.
    QJsonObject remoteState() { return m_appliance->control().get("/state/remote").value("state").toObject(); }
    QJsonArray requests() { return remoteState().value("requests").toArray(); }
    // A failing QVERIFY marks the slot as failed but returns only from this helper, so the caller
    // carries on.
    void setRemote(const QJsonObject &values)
    {
        QVERIFY(m_appliance->control().post("/state/remote", values).value("ok").toBool());
    }
    // Until the bridge is subscribed: a course-list request comes back.
    bool bridgeReady();

    std::unique_ptr<KyJourney::Appliance> m_appliance;
    Ky3ClassHttpSession *m_session = nullptr;
};

// An answer proves the whole way through bridge, appliance and platform and back. Rounds are
// repeated because a request sent before the subscription is lost. Once the bridge is subscribed a
// single round is enough, which refusesWithoutTokenOrTenant relies on when it counts requests.
bool TestKy3ClassHttpSession::bridgeReady()
{
    QSignalSpy list(m_session, &Ky3ClassHttpSession::signalRemoteCourseList);
    return KyTest::waitFor(
        [&] {
            m_session->getRemoteCourseList(json({{"pageNum", 1}, {"pageSize", 10}}), {});
            return list.wait(300);
        },
        15000);
}

void TestKy3ClassHttpSession::initTestCase()
{
    previousHandler = qInstallMessageHandler(captureLog);
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.31");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    // Broker address and port have to be set before startClient() below. 1883 is the standard MQTT
    // port.
    QCoreApplication::instance()->setProperty("device_mqtt_host", m_appliance->address());
    QCoreApplication::instance()->setProperty("device_mqtt_port", 1883);
    QCoreApplication::instance()->setProperty("api_host", Platform);
    m_session = Ky3ClassHttpSession::getInstance();
    KyBridgeSocket::getInstance()->startClient("kyclient");
    // Qt Test calls init() by itself only after this slot, but bridgeReady() already needs a token
    // and a tenant, without which the session refuses to send.
    init();
    QVERIFY(bridgeReady());
}

void TestKy3ClassHttpSession::init()
{
    QCoreApplication::instance()->setProperty("api_token_device", "device-token");
    // With no user token the requests carry the device token. stampsTokenTypeAndCredentials sets
    // one, and this takes it back.
    QCoreApplication::instance()->setProperty("api_token_user", QString());
    QCoreApplication::instance()->setProperty("api_tenantid", "tenant-1");
    QCoreApplication::instance()->setProperty("api_host", Platform);
    // Takes back a forced answer that the last slot or data row may have left, and empties the
    // request list, so that sizes and indices in requests() start from zero each time.
    if (m_appliance)
        setRemote({{"answer", "normal"}, {"answerCount", -1}, {"requests", QJsonArray{}}});
}

void TestKy3ClassHttpSession::refusesWithoutTokenOrTenant_data()
{
    QTest::addColumn<QString>("deviceToken");
    QTest::addColumn<QString>("tenant");
    QTest::addColumn<QString>("error");
    QTest::newRow("no token") << ""
                              << "tenant-1"
                              << "3class basic error,token is empty.";
    QTest::newRow("no tenant") << "device-token"
                               << ""
                               << "3class basic error,tenantid is empty.";
}

void TestKy3ClassHttpSession::refusesWithoutTokenOrTenant()
{
    QFETCH(QString, deviceToken);
    QFETCH(QString, tenant);
    QFETCH(QString, error);
    QCoreApplication::instance()->setProperty("api_token_device", deviceToken);
    QCoreApplication::instance()->setProperty("api_tenantid", tenant);
    QSignalSpy errors(m_session, &Ky3ClassHttpSession::errorOccured);
    m_session->getJoinSearch(json({{"courseNumber", "200300400"}}), {});
    // Checked without waiting: the refusal is emitted inside the call.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), error);
    // Nothing reached the appliance: a later request is the only one it saw.
    init();
    QVERIFY(bridgeReady());
    QCOMPARE(requests().size(), 1);
}

void TestKy3ClassHttpSession::stampsTokenTypeAndCredentials()
{
    QSignalSpy list(m_session, &Ky3ClassHttpSession::signalRemoteCourseList);
    // Both values of the caller are there to be replaced: tokenType 7 must go out as 2, and the
    // Authorization header as the device token.
    m_session->getRemoteCourseList(
        json({{"pageNum", 1}, {"pageSize", 10}, {"tokenType", 7}}), {{"Authorization", "caller's own"}});
    QVERIFY(list.wait());
    QVERIFY(list.at(0).at(0).toBool());
    // Relies on the platform listing two courses at this point. The slot that adds a course runs
    // later and deletes it again.
    QCOMPARE(list.at(0).at(2).toJsonObject().value("list").toArray().size(), 2);
    QJsonObject sent = requests().last().toObject();
    QCOMPARE(sent.value("header").toObject().value("Authorization").toString(), "device-token");
    QCOMPARE(sent.value("header").toObject().value("tenant-id").toString(), "tenant-1");
    QCOMPARE(sent.value("body").toObject().value("tokenType").toInt(), 2);
    QCOMPARE(sent.value("url").toString(), Platform + "/gateway/device/app/api/new/record/v1/get/remote/courseList");

    // Once a user is logged in, the next request carries the user's token.
    m_appliance->control().post(
        "/state/cloud", {{"token", QJsonObject{{"device", "device-token"}, {"user", "user-token"}}}});
    // The appliance's cloud state has just been given the same token; this property is where the
    // session takes it from.
    QCoreApplication::instance()->setProperty("api_token_user", "user-token");
    QSignalSpy history(m_session, &Ky3ClassHttpSession::signalCourseHistory);
    m_session->getCourseHistory({}, {});
    QVERIFY(history.wait());
    sent = requests().last().toObject();
    QCOMPARE(sent.value("header").toObject().value("Authorization").toString(), "user-token");
    // The user token changes tokenType from 2 to 1. The body passed in was empty, so the stamp is
    // all it holds, and for this GET the value is repeated in the query.
    QCOMPARE(sent.value("body").toObject(), (QJsonObject{{"tokenType", 1}}));
    QVERIFY(sent.value("url").toString().endsWith("/get/course/history?tokenType=1"));
    QCOMPARE(sent.value("method").toInt(), int(KyHttpSessionBase::Get));
}

void TestKy3ClassHttpSession::createsFindsAndDeletesCourses()
{
    QSignalSpy added(m_session, &Ky3ClassHttpSession::signalCourseAdd);
    m_session->courseAdd(json({{"courseName", "Biology"}, {"coursePassword", "1234"}, {"passwordFlag", 1}}), {});
    QVERIFY(added.wait());
    QCOMPARE(added.at(0).at(0).toBool(), true);
    QCOMPARE(added.at(0).at(1).toString(), "create room success");
    const QJsonObject created = added.at(0).at(2).toJsonObject();
    const QString id = created.value("deliverId").toString();
    // The id is the key for the password checks and the deletion below, so going on without one
    // would be pointless.
    QVERIFY(!id.isEmpty());

    QSignalSpy found(m_session, &Ky3ClassHttpSession::signalJoinSearch);
    m_session->getJoinSearch(json({{"courseNumber", created.value("courseNumber")}}), {});
    QVERIFY(found.wait());
    QCOMPARE(found.at(0).at(2).toJsonObject().value("courseName").toString(), "Biology");

    QSignalSpy password(m_session, &Ky3ClassHttpSession::signalValidCoursePasswrod);
    // Both requests are under way at once, and the checks tell the answers apart by order alone:
    // the wrong password first, giving false, then the right one, giving true with code 1.
    m_session->validCoursePasswrod(json({{"deliverId", id}, {"password", "0000"}}), {});
    m_session->validCoursePasswrod(json({{"deliverId", id}, {"password", "1234"}}), {});
    QTRY_COMPARE(password.size(), 2);
    QCOMPARE(password.at(0).at(0).toBool(), false);
    QCOMPARE(password.at(1).at(0).toBool(), true);
    QCOMPARE(password.at(1).at(2).toJsonObject().value("code").toInt(), 1);

    QSignalSpy deleted(m_session, &Ky3ClassHttpSession::signalCourseDelete);
    m_session->getCourseDelete(json({{"deliverId", id}}), {});
    QVERIFY(deleted.wait());
    QCOMPARE(deleted.at(0).at(0).toBool(), true);
    // Drops the earlier hit, so that at(0) below is the answer given after the deletion.
    found.clear();
    m_session->getJoinSearch(json({{"courseNumber", created.value("courseNumber")}}), {});
    QVERIFY(found.wait());
    QCOMPARE(found.at(0).at(0).toBool(), false);
    QCOMPARE(found.at(0).at(1).toString(), "no content");
}

using Call = std::function<void(Ky3ClassHttpSession *)>;
Q_DECLARE_METATYPE(Call)

void TestKy3ClassHttpSession::forcedAnswers_data()
{
    // The answer is the one the appliance is told to give to the next request. The signal text
    // comes from SIGNAL() and thus already has the leading "2", so forcedAnswers can hand it to
    // the spy unchanged.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("expected"); // leading arguments

    const QByteArray body = json({{"deliverId", "1001"}, {"userSourceType", 1}});
    QTest::newRow("403 is only a logout") << "403" << Call([body](auto *s) { s->getCourseApply(body, {}); })
                                          << QByteArray(SIGNAL(signalDeviceLogout())) << QVariantList{};
    // This code counts as success, with an empty text.
    QTest::newRow("2004 applies") << "2004" << Call([body](auto *s) { s->getCourseApply(body, {}); })
                                  << QByteArray(SIGNAL(signalCourseApply(bool, QString, QJsonObject)))
                                  << QVariantList{true, QString()};
    // This code gets its own signal instead of the usual one for adding a course, and passes on
    // the platform's text.
    QTest::newRow("2005 asks to confirm") << "2005" << Call([](auto *s) {
        s->courseAdd(json({{"courseName", "x"}}), {});
    }) << QByteArray(SIGNAL(signalCourseAddNeedConfirm(bool, QString, QJsonObject)))
                                          << QVariantList{false, "time conflict"};
    QTest::newRow("a failed delete is reported") << "7001" << Call([](auto *s) {
        s->getCourseDelete(json({{"deliverId", "1001"}}), {});
    }) << QByteArray(SIGNAL(signalCourseDelete(bool, QString, QJsonObject)))
                                                 << QVariantList{false, "refused (7001)"};
    // Other failures pass on the platform's text, such as "refused (7001)"; a cancel replaces it
    // with a fixed sentence.
    QTest::newRow("a failed cancel has its own text")
        << "8002" << Call([body](auto *s) { s->getCourseApplyCancel(body, {}); })
        << QByteArray(SIGNAL(signalCourseApplyCancel(bool, QString, QJsonObject)))
        << QVariantList{false, "Sorry! Failed to cancel registration"};
    // The comparison is made on text, and QVariant turns a registered enum into the name of its
    // key, so the value 99 is expected as UnknownNetworkError.
    QTest::newRow("the appliance could not reach the platform")
        << "http-error" << Call([body](auto *s) { s->setCourseMute(body, {}); })
        << QByteArray(SIGNAL(signalNetworkError(QNetworkReply::NetworkError)))
        << QVariantList{"UnknownNetworkError"}; // 99
    // The third argument is the answer's code as a number, where the other operations hand on an
    // object.
    QTest::newRow("a course check gives its code") << "7001" << Call([](auto *s) {
        s->validCourse(json({{"courseSectionId", "S1001"}}), {});
    }) << QByteArray(SIGNAL(signalValidCourse(bool, QString, int)))
                                                   << QVariantList{false, "refused (7001)", 7001};
}

void TestKy3ClassHttpSession::forcedAnswers()
{
    QFETCH(QString, answer);
    QFETCH(Call, call);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, expected);
    // With answerCount 1 the forced answer is used for one request; the count goes down to 0 once
    // it has been given.
    setRemote({{"answer", answer}, {"answerCount", 1}});
    QSignalSpy spy(m_session, signal.constData());
    QSignalSpy logout(m_session, &Ky3ClassHttpSession::signalDeviceLogout);
    QSignalSpy apply(m_session, &Ky3ClassHttpSession::signalCourseApply);
    call(m_session);
    QVERIFY(spy.wait());
    QCOMPARE(spy.size(), 1);
    // Only the arguments a row lists are compared, so the empty list of the 403 row checks just
    // the emission. Comparing as text lets bool, int and enum go through one loop.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(spy.at(0).at(i).toString(), expected.at(i).toString());
    // A 403 must replace the operation's own signal, not come on top of it; that row calls
    // getCourseApply, hence the apply spy. The other answers must not log the device out.
    if (answer == "403")
        QCOMPARE(apply.size(), 0);
    else
        QCOMPARE(logout.size(), 0);
}

void TestKy3ClassHttpSession::encodesTheDeleteId()
{
    const QByteArray body = json({{"deliverId", "10#01?x=1/2"}});
    // These characters have a meaning in a URL: # becomes %23, ? %3F, = %3D and / %2F. Left as it
    // is, the # would end the query after "10".
    QCOMPARE(m_session->url(Ky3ClassHttpSession::Operation::CourseDelete, body),
        Platform + "/gateway/device/app/sgkt/deliver/class/v1/deleteById?deliverId=10%2301%3Fx%3D1%2F2");
    QCOMPARE(m_session->url(Ky3ClassHttpSession::Operation::CourseDelete, json({{"deliverId", "1001"}})),
        Platform + "/gateway/device/app/sgkt/deliver/class/v1/deleteById?deliverId=1001");
    // A numeric id leaves the query value empty.
    QVERIFY(m_session->url(Ky3ClassHttpSession::Operation::CourseDelete, json({{"deliverId", 1001}}))
                .endsWith("?deliverId="));
}

void TestKy3ClassHttpSession::picturesCarryCredentialsOnlyToThePlatform()
{
    KyHttpSessionBase pictures(this);
    QSignalSpy answers(&pictures, &KyHttpSessionBase::sigReciveHttpData);
    // The two requests differ only in their URL, so the host alone decides whether credentials go
    // along. Both are relayed, which lets the appliance's list show the headers really sent.
    pictures.sendHttpData("http://avatars.example.org/a.png", {}, {}, KyHttpSessionBase::PictureExtend,
        KyHttpSessionBase::Json, KyHttpSessionBase::Get, true);
    pictures.sendHttpData(Platform + "/files/b.png", {}, {}, KyHttpSessionBase::PictureExtend, KyHttpSessionBase::Json,
        KyHttpSessionBase::Get, true);
    QTRY_COMPARE(requests().size(), 2);
    const QJsonObject foreign = requests().at(0).toObject().value("header").toObject();
    const QJsonObject own = requests().at(1).toObject().value("header").toObject();
    // Looks for the header names themselves, so a header sent with an empty value would fail too.
    QVERIFY(!foreign.contains("Authorization") && !foreign.contains("tenant-id"));
    QCOMPARE(own.value("Authorization").toString(), "device-token");
    QCOMPARE(own.value("tenant-id").toString(), "tenant-1");
}

void TestKy3ClassHttpSession::answersOfAnotherHostAreIgnored()
{
    // Holding the answer back for 300 ms leaves time to change api_host while the request is still
    // under way.
    setRemote({{"answer", "late"}, {"answerCount", 1}, {"lateMs", 300}});
    QSignalSpy list(m_session, &Ky3ClassHttpSession::signalRemoteCourseList);
    m_session->getRemoteCourseList(json({{"pageNum", 1}}), {});
    // Bound to another platform before the answer arrives: it no longer matches.
    QCoreApplication::instance()->setProperty("api_host", "https://other.example.com");
    // A count of 0 shows that the request arrived and used the forced answer, so the silence below
    // can't come from a lost request.
    QVERIFY(KyTest::waitFor([&] { return remoteState().value("answerCount").toInt() == 0; }));
    // One second is well beyond the 300 ms delay, so the answer has had time to arrive and be
    // dropped.
    QVERIFY(!list.wait(1000));
}

void TestKy3ClassHttpSession::logHoldsNoSecrets()
{
    QSignalSpy password(m_session, &Ky3ClassHttpSession::signalValidCoursePasswrod);
    m_session->validCoursePasswrod(json({{"deliverId", "1002"}, {"password", "8907"}}), {});
    QVERIFY(password.wait());
    const QString log = capturedLog.join('\n');
    // The password is sought with its quotes, since the bare digits could turn up inside an
    // unrelated number.
    for (const char *secret : {"device-token", "user-token", "\"8907\"", "coursePassword\":\"8907"})
        QVERIFY2(!log.contains(QLatin1String(secret)), secret);
}

// The session's own direct requests: the same credentials as relayed ones, the caller's
// headers and the stamped body on a post, and a failed reply reported once and let go.
void TestKy3ClassHttpSession::directRequests()
{
    // The server runs in the test's own thread and moves only while an event loop runs, here
    // inside qWaitFor. A wait that blocks the thread would never get an answer.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QByteArray seen;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        // A request can arrive in several pieces, so they are gathered per connection. The buffer
        // has to outlive this handler and is therefore on the heap, freed together with its
        // socket.
        auto *buffer = new QByteArray;
        connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        connect(socket, &QTcpSocket::readyRead, socket, [&, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Header names ignore case, so the search is done on a lower-case copy, whose
            // positions also hold for the original. The 15 skips "content-length:", and the rest
            // of the line is the number. Without the header, as a GET may be, the length is 0.
            const int length = [&] {
                const int at = buffer->toLower().indexOf("content-length:");
                return at < 0 ? 0 : buffer->mid(at + 15, buffer->indexOf("\r\n", at) - at - 15).trimmed().toInt();
            }();
            // The 4 stands for the blank line that ends the header. With the header ending at 180
            // and a body of 12 bytes, nothing is answered before 196 bytes are in.
            if (buffer->size() < end + 4 + length)
                return;
            // Each complete request overwrites the last one, so it must be checked before the next
            // is sent.
            seen = *buffer;
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
            socket->disconnectFromHost();
        });
    });
    KyHttpSessionBase session(nullptr);
    QSignalSpy errors(&session, &KyHttpSessionBase::signalNetworkError);
    const QString url = QStringLiteral("http://127.0.0.1:%1/direct").arg(server.serverPort());

    // A QPointer becomes null when the reply is deleted, which the waits further down use to see
    // that it is gone.
    QPointer<QNetworkReply> got = session.get(url);
    QVERIFY(QTest::qWaitFor([&] { return got && got->isFinished(); }, 5000));
    QVERIFY(!session.isNetworkError(got));
    QCOMPARE(got->readAll(), QByteArray("{}"));
    QVERIFY(seen.startsWith("GET /direct "));
    for (const char *header : {"Authorization: device-token", "tenant-id: tenant-1", "Content-Type: application/json"})
        QVERIFY2(seen.contains(header), header);
    // The wait that follows runs the event loop, so a deletion put off until then is seen as well.
    session.deleteReply(got);
    QVERIFY(QTest::qWaitFor([&] { return got.isNull(); }, 5000));

    QPointer<QNetworkReply> posted
        = session.post(url, json({{"name", "x"}}), {{QStringLiteral("X-Extra"), QStringLiteral("1")}});
    QVERIFY(QTest::qWaitFor([&] { return posted && posted->isFinished(); }, 5000));
    QVERIFY(!session.isNetworkError(posted));
    QVERIFY(seen.startsWith("POST /direct "));
    QVERIFY(seen.contains("X-Extra: 1"));
    QVERIFY(seen.contains("Authorization: device-token"));
    // The body starts 4 bytes after the start of the blank line. It must hold the caller's name
    // field and the tokenType added by the session.
    const QJsonObject body = QJsonDocument::fromJson(seen.mid(seen.indexOf("\r\n\r\n") + 4)).object();
    QCOMPARE(body.value("name").toString(), QStringLiteral("x"));
    QVERIFY(body.contains("tokenType"));
    QCOMPARE(errors.count(), 0);
    // A reply without an error stays with the caller, who lets it go through deleteReply() as
    // above or deletes it directly.
    delete posted;

    // The port is read first because a closed server reports 0. With nobody listening on it any
    // more, the connection is refused.
    const quint16 port = server.serverPort();
    server.close();
    QPointer<QNetworkReply> refused = session.get(QStringLiteral("http://127.0.0.1:%1/direct").arg(port));
    QVERIFY(QTest::qWaitFor([&] { return refused && refused->isFinished(); }, 5000));
    QVERIFY(session.isNetworkError(refused));
    QCOMPARE(errors.count(), 1);
    // Nothing here deletes the failed reply, yet it must go away, so callers can't keep using one
    // after isNetworkError() has returned true.
    QVERIFY(QTest::qWaitFor([&] { return refused.isNull(); }, 5000));
}

QTEST_GUILESS_MAIN(TestKy3ClassHttpSession)
#include "tst_ky3classhttpsession.moc"
