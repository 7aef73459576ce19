/*
 * Runs the sign-in, request, settings-file and room-control classes against a small HTTP server
 * inside the test process. The server keeps each complete request and answers with what the
 * current test put in `answer`, so a test can check both the bytes sent and the signals that come
 * back. NetworkBase and CLoginObject are shared through instance(), so an answer still under way
 * can reach a later test. init() therefore swaps in a fresh store and clears the server's records,
 * and tests sign out first or wait for a condition where older state could disturb them. The
 * control-message tests build their own InteractionManager and need no server.
 */
#include "CLoginObject.h"
#include "COption.h"
#include "InteractionManager.h"
#include "KyCredentialStore.h"
#include "KyTestSupport.h"
#include "NetworkBase.h"
#include "RoomModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
// Grows over the whole run. A test that searches it clears it first, so that only its own messages
// count.
QStringList capturedLog;
// Messages are passed on to this handler, so the normal test output still shows them.
QtMessageHandler previousHandler = nullptr;
// Keeps only the text of a message. Type and context go on to the previous handler unchanged.
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLog.append(message);
    previousHandler(type, context, message);
}
} // namespace

// The interactive platform on 127.0.0.1: answers each request with what `answer` returns for
// its method and path, and keeps the requests.
class FakePlatform : public QObject
{
public:
    // One parsed request. Header names are stored in lower case, so look them up that way. The
    // path is the raw request target, with query string and percent escapes left in, because the
    // escaping itself is under test.
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };
    // Called once per complete request, from the event loop. It stays set until the next init(),
    // so a lambda stored here must capture by value whatever belongs to the test function. When it
    // is empty, the server answers {"code":200}.
    std::function<QJsonObject(const Request &)> answer;
    // In order of completion. Tests index into it, so an additional request inside a test shifts
    // the later positions.
    QList<Request> requests;

    // Listening without a port number lets the system choose a free one, so url() is only
    // meaningful once this has run.
    FakePlatform()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, hence the loop until
            // none is left.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Each socket has its own buffer, because a request may arrive in several pieces
                // and two connections may be open at once. It lives on the heap to outlast this
                // lambda and is freed when the socket disconnects.
                auto *buffer = new QByteArray;
                connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                    delete buffer;
                    socket->deleteLater();
                });
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    const int end = buffer->indexOf("\r\n\r\n");
                    // The blank line that ends the headers has not arrived. The bytes stay in the
                    // buffer and the next readyRead tries again from the start.
                    if (end < 0)
                        return;
                    Request request;
                    // Splitting at the line feed leaves a carriage return on the lines; the
                    // trimmed() calls below remove it.
                    const QList<QByteArray> lines = buffer->left(end).split('\n');
                    // "POST /login HTTP/1.1" gives "POST" and "/login". value() yields an empty
                    // array instead of failing on a short line.
                    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                    request.method = first.value(0);
                    request.path = first.value(1);
                    for (int i = 1; i < lines.size(); ++i) {
                        const int colon = lines[i].indexOf(':');
                        request.headers.insert(
                            lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
                    }
                    // Without the header this is 0, so a GET is complete as soon as its blank line
                    // is in.
                    const int length = request.headers.value("content-length").toInt();
                    // The 4 is the length of the blank-line marker. With end at 100 and a body of
                    // 20 bytes, the request is complete at 124 bytes, and the body starts at 104.
                    if (buffer->size() < end + 4 + length)
                        return;
                    request.body = buffer->mid(end + 4, length);
                    buffer->clear();
                    // Stored before `answer` runs, so the callback would already find the current
                    // request at the end of the list.
                    requests.append(request);
                    const QByteArray body = QJsonDocument(answer
                            ? answer(request)
                            : QJsonObject{
                                {"code", 200}}).toJson(QJsonDocument::Compact);
                    // The HTTP status is 200 for failures too; a platform error travels in the
                    // JSON "code". The length counts the UTF-8 bytes of the body, not characters.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // Closes only after the pending bytes are written, and the disconnected
                    // handler then frees buffer and socket. Each connection thus serves one
                    // request, as the Connection header announces.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

// QtTest runs the slots in the order declared here, initTestCase() once and init() before each
// test function, or before each row of a function that has a _data partner.
class TestKyRemotePlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void query_data();
    void query();
    void parse_data();
    void parse();
    void requestShapes();
    void signInKeepsTheTokenOutOfTheLog();
    void disabledAccountIsNotSignedIn();
    void rememberedPassword();
    void signOutDropsTheToken();
    void roomLists();
    void settingsFileSeedAndUtf8();
    void olderFilePasswordMovesToTheStore();
    void controlMessages_data();
    void controlMessages();
    void controlStateAndSetters();

private:
    FakePlatform m_platform;
    QTemporaryDir m_dir;
    // Not owned: init() moves the store into CLoginObject and keeps this pointer to look inside.
    // It must be renewed whenever another store is set.
    KyCredentialStore *m_store = nullptr;
};

// Sets up what holds for the whole run. The base URL has to be in place before the first request,
// and the server already has its port because it is a member.
void TestKyRemotePlatform::initTestCase()
{
    previousHandler = qInstallMessageHandler(captureLog);
    // Makes QStandardPaths return separate test folders, so code that asks it for a location does
    // not get the user's real one.
    QStandardPaths::setTestModeEnabled(true);
    NetworkBase::instance()->setBaseUrl(m_platform.url());
    NetworkBase::instance()->setWhiteboardConfigPath(m_dir.filePath("whiteboard.json"));
}

// Gives each test an empty request list, the default answer and a new memory store. The
// setting.ini in m_dir is not deleted, so values saved by an earlier test are read again by
// reload().
void TestKyRemotePlatform::init()
{
    m_platform.requests.clear();
    m_platform.answer = nullptr;
    auto store = KyCredentialStore::memory();
    // Taken before the move, which leaves the local smart pointer empty.
    m_store = store.get();
    CLoginObject::instance()->setCredentialStore(std::move(store));
    CLoginObject::instance()->reload(m_dir.filePath("setting.ini"));
}

void TestKyRemotePlatform::query_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QByteArray>("expected");
    // Keys come out in sorted order whatever order they went in, and the comma inside a value
    // becomes %2C.
    QTest::newRow("sorted, last without &") << QVariantMap{{"role", "owner,lecture"}, {"pageSize", "4"},
        {"pageNum", "1"}} << QByteArray("pageNum=1&pageSize=4&role=owner%2Clecture");
    // The Chinese character is three UTF-8 bytes, each escaped by itself. A space becomes %20
    // rather than a plus sign, while ~ _ . and - stay as they are. An unescaped & or = would split
    // the value into another field.
    QTest::newRow("utf-8 and reserved") << QVariantMap{{"queryName", "Lin 班~a_b.c-d&e=f"}}
                                        << QByteArray("queryName=Lin%20%E7%8F%AD~a_b.c-d%26e%3Df");
}

void TestKyRemotePlatform::query()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QByteArray, expected);
    QMap<QString, QString> map;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        map.insert(it.key(), it.value().toString());
    QCOMPARE(NetworkBase::query(map), expected);
}

// Success needs an explicit code of 200; data may be absent. An error without "msg" gets a fixed
// text.
void TestKyRemotePlatform::parse_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::newRow("success without data") << QByteArray(R"({"code":200})") << true << "";
    QTest::newRow("platform error") << QByteArray(R"({"code":500,"msg":"room full"})") << false << "room full";
    QTest::newRow("error without text") << QByteArray(R"({"code":500})") << false << "Connect to the server failed";
    // Valid JSON without a code fails with an empty text, unlike a body that is not JSON at all,
    // which gets the fixed connection text.
    QTest::newRow("no code") << QByteArray(R"({"data":{}})") << false << "";
    QTest::newRow("not json") << QByteArray("<html>") << false << "Connect to the server failed";
}

void TestKyRemotePlatform::parse()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    const NetworkBase::Parsed parsed = NetworkBase::parse(body);
    QCOMPARE(parsed.result.result, ok);
    QCOMPARE(parsed.result.error, error);
}

// Checks the exact form of four kinds of request: values in the path, in a query string, in a form
// body and in multipart. The requests are picked by position, so the order of the calls matters.
void TestKyRemotePlatform::requestShapes()
{
    NetworkBase *net = NetworkBase::instance();
    QSignalSpy pass(net, &NetworkBase::changePassResult);
    // Each value becomes one path segment. Without escaping, the slash would start a new segment,
    // the question mark the query and the hash a fragment.
    net->changePass("ann/x", "p#1?2", "12 3");
    QVERIFY(pass.wait());
    QCOMPARE(
        m_platform.requests.last().path, QByteArray("/gateway/user/user/forgetPassUpdate/ann%2Fx/p%231%3F2/12%203"));

    QSignalSpy join(net, &NetworkBase::joinRoomResult);
    // An empty password is left out of the query, and a room number that is not numeric, such as
    // "abc", is sent as id=0.
    net->joinRoom("12", QString());
    net->joinRoom("abc", "pw");
    QTRY_COMPARE(join.size(), 2);
    QCOMPARE(m_platform.requests.at(1).path, QByteArray("/gateway/interactive/kyapi/joinRoom?id=12"));
    QCOMPARE(m_platform.requests.at(2).path, QByteArray("/gateway/interactive/kyapi/joinRoom?id=0&password=pw"));

    QSignalSpy list(net, &NetworkBase::roomListResult);
    // With -1 as the last argument the body carries no role field at all.
    net->getRoomList(1, 4, "abc", -1);
    QVERIFY(list.wait());
    QCOMPARE(m_platform.requests.last().body, QByteArray("pageNum=1&pageSize=4&queryName=abc"));
    QCOMPARE(m_platform.requests.last().headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));

    QSignalSpy created(net, &NetworkBase::createRoomResult);
    m_platform.answer = [](const FakePlatform::Request &) {
        return QJsonObject{{"code", 200}, {"data", QJsonObject{{"roomId", 77}}}};
    };
    // The lecturer field is still expected in the body here; only the empty password is left out.
    net->createRoom("Maths", QString(), 2, QString());
    QVERIFY(created.wait());
    // The platform sent the number 77, and the signal hands it on as text.
    QCOMPARE(created.at(0).at(1).toString(), "77");
    const QByteArray body = m_platform.requests.last().body;
    QVERIFY(m_platform.requests.last()
                .headers.value("content-type")
                .contains("boundary=--------GI3Ef1ei4KM7KM7ae0ei4ei4ei4ae0"));
    QVERIFY(body.indexOf("name=\"roomName\"") < body.indexOf("name=\"lecturer\""));
    QVERIFY(body.indexOf("name=\"lecturer\"") < body.indexOf("name=\"rooMode\""));
    QVERIFY(!body.contains("name=\"password\""));
}

// The markers are unique strings, so finding one in the log means that the token or the password
// was printed. The search comes after the follow-up request, which also carries the token.
void TestKyRemotePlatform::signInKeepsTheTokenOutOfTheLog()
{
    // Tells the sign-in apart by the end of its path. Everything after it gets an empty room list.
    m_platform.answer = [](const FakePlatform::Request &r) {
        if (r.path.endsWith("/login"))
            return QJsonObject{{"code", 200},
                {"data",
                    QJsonObject{{"token", "tok-MARKER"},
                        {"user", QJsonObject{{"uuid", "u1"}, {"status", 1}, {"username", "ann"}}}}}};
        return QJsonObject{{"code", 200}, {"data", QJsonObject{{"list", QJsonArray{}}}}};
    };
    capturedLog.clear();
    CLoginObject *login = CLoginObject::instance();
    QSignalSpy result(login, &CLoginObject::loginResult);
    login->login("ann", "pw-MARKER");
    QVERIFY(result.wait());
    QCOMPARE(result.at(0).at(0).toBool(), true);
    QVERIFY(login->isLogin());
    QCOMPARE(login->userNickName(), "ann"); // the user name stands in for an empty nickname
    QVERIFY(NetworkBase::instance()->refreshing());
    // The owner list follows the sign-in, with the token.
    QTRY_COMPARE(m_platform.requests.size(), 2);
    QCOMPARE(m_platform.requests.at(1).headers.value("access_token"), QByteArray("tok-MARKER"));
    const QString log = capturedLog.join('\n');
    QVERIFY(!log.contains("tok-MARKER"));
    QVERIFY(!log.contains("pw-MARKER"));
}

// The platform answers with code 200 and even a token; it is the user's status 0 that must turn
// the sign-in into a failure, with no token kept.
void TestKyRemotePlatform::disabledAccountIsNotSignedIn()
{
    // The login object is shared, so a sign-in left from an earlier test would spoil the checks at
    // the end.
    CLoginObject::instance()->logoutUser();
    m_platform.answer = [](const FakePlatform::Request &) {
        return QJsonObject{{"code", 200},
            {"data", QJsonObject{{"token", "tok-disabled"}, {"user", QJsonObject{{"uuid", "u2"}, {"status", 0}}}}}};
    };
    QSignalSpy result(CLoginObject::instance(), &CLoginObject::loginResult);
    CLoginObject::instance()->login("bob", "pw");
    QVERIFY(result.wait());
    QCOMPARE(result.at(0).at(0).toBool(), false);
    QVERIFY(!result.at(0).at(1).toString().isEmpty());
    QVERIFY(!CLoginObject::instance()->isLogin());
    QVERIFY(!NetworkBase::instance()->hasToken());
    QVERIFY(!NetworkBase::instance()->refreshing());
}

// Follows a password through the store: absent while the answer is pending, present after success,
// gone once remembering is switched off.
void TestKyRemotePlatform::rememberedPassword()
{
    m_platform.answer = [](const FakePlatform::Request &) {
        return QJsonObject{
            {"code", 200}, {"data", QJsonObject{{"token", "t"}, {"user", QJsonObject{{"uuid", "u"}, {"status", 1}}}}}};
    };
    CLoginObject *login = CLoginObject::instance();
    QString stored;
    const auto read = [&] {
        // A value no test stores, so a callback that never ran cannot pass for an empty password.
        // Reading the result straight away relies on the memory store answering within the call.
        stored = QStringLiteral("unset");
        m_store->read("carl", [&](const QString &p) { stored = p; });
        return stored;
    };
    login->setIsRem(true);
    QSignalSpy result(login, &CLoginObject::loginResult);
    login->login("carl", "secret-1");
    // Remembered only once the platform accepted it.
    QCOMPARE(read(), QString());
    QVERIFY(result.wait());
    QCOMPARE(read(), "secret-1");
    QCOMPARE(login->passwd(), "secret-1");
    // Turning remembering off forgets at once.
    login->setIsRem(false);
    QCOMPARE(read(), QString());
    QCOMPARE(login->passwd(), QString());
    // Opened anew to look at the file itself. The account name outlives the switch, the password
    // does not appear.
    COption file(m_dir.filePath("setting.ini"), nullptr);
    QCOMPARE(file.value("UserInfo", "account").toString(), "carl");
    QCOMPARE(file.value("UserInfo", "rem").toBool(), false);
    QCOMPARE(file.value("UserInfo", "passwd").toString(), QString());
}

void TestKyRemotePlatform::signOutDropsTheToken()
{
    m_platform.answer = [](const FakePlatform::Request &) {
        return QJsonObject{
            {"code", 200}, {"data", QJsonObject{{"token", "t2"}, {"user", QJsonObject{{"uuid", "u"}, {"status", 1}}}}}};
    };
    QSignalSpy result(CLoginObject::instance(), &CLoginObject::loginResult);
    CLoginObject::instance()->login("dan", "pw");
    QVERIFY(result.wait());
    // Confirms that there is a token to lose; without this the checks after logoutUser() would
    // prove nothing.
    QVERIFY(NetworkBase::instance()->hasToken());
    CLoginObject::instance()->logoutUser();
    QVERIFY(!CLoginObject::instance()->isLogin());
    QVERIFY(!NetworkBase::instance()->hasToken());
    QVERIFY(!NetworkBase::instance()->refreshing());
}

// Loads both lists, the owner's with success and the joined one with an error, then enters a room
// from the first.
void TestKyRemotePlatform::roomLists()
{
    // The third entry repeats roomId "r1", so three entries make two rooms. "needPass" and
    // "NeedPass" differ only in case, and only the first counts as needing a password.
    const QJsonArray list{QJsonObject{{"roomName", "A"}, {"roomId", "r1"}, {"id", 5}, {"rooMode", 2},
                              {"role", "owner,lecture"}, {"isNeedPass", "needPass"}, {"lecturer", "Lin"}},
        QJsonObject{{"roomName", "B"}, {"roomId", "r2"}, {"id", 6}, {"role", "joiner"}, {"isNeedPass", "NeedPass"}},
        QJsonObject{{"roomName", "A again"}, {"roomId", "r1"}, {"id", 5}, {"lecturer", "Lin"}}};
    // Captures the list by value because the lambda stays in m_platform after this function
    // returns. Only the request for joined rooms, known by its role field, fails.
    m_platform.answer = [list](const FakePlatform::Request &r) {
        if (r.body.contains("role=joiner"))
            return QJsonObject{{"code", 500}, {"msg", "down"}};
        return QJsonObject{{"code", 200},
            {"data", QJsonObject{{"pageNum", 1}, {"pageSize", 4}, {"pages", 3}, {"total", 9}, {"list", list}}}};
    };
    CLoginObject *login = CLoginObject::instance();
    QSignalSpy owner(login, &CLoginObject::roomResult);
    QSignalSpy joined(login, &CLoginObject::roomSResult);
    login->getRoomList();
    RoomModel *rooms = login->ownerRooms();
    // Answers of earlier sign-ins may still arrive first.
    QTRY_VERIFY(rooms->count() == 2 && !joined.isEmpty());
    // Page number and page count from the answer; the total of 9 is not part of the signal.
    QCOMPARE(owner.last(), (QVariantList{1, 3}));
    QCOMPARE(joined.last(), (QVariantList{1, 1})); // a failure empties the list
    // "owner,lecture" gives role 1 and marks the owner; "joiner" gives role 2 and does not.
    QCOMPARE(rooms->at(0).role, 1);
    QVERIFY(rooms->at(0).owner && rooms->at(0).needPassword);
    QCOMPARE(rooms->at(0).mode, 2);
    QCOMPARE(rooms->at(1).role, 2);
    QVERIFY(!rooms->at(1).owner && !rooms->at(1).needPassword);
    QCOMPARE(login->joinedRooms()->count(), 0);

    // Entering room 5 hands its lecturer from the list to the platform's client.
    m_platform.answer = [](const FakePlatform::Request &) {
        return QJsonObject{{"code", 200},
            {"data",
                QJsonObject{{"id", 5}, {"roomName", "A"}, {"roomId", "r1"}, {"lecturerName", "Other"}, {"rooMode", 1},
                    {"role", "a lecturer"}}}};
    };
    QSignalSpy entered(login, &CLoginObject::joinRoomResult);
    login->enterRoom("5");
    QVERIFY(entered.wait());
    QCOMPARE(entered.at(0), (QVariantList{true, true, QString()}));
    QCOMPARE(login->lecturerName(), "Lin");
    // The text roomId, not the number 5 that was used to enter.
    QCOMPARE(login->roomDisId(), "r1");
}

// A missing user file is filled from the seed next to the program, and an existing one is left
// alone. The name in Chinese characters also has to survive the trip through the file.
void TestKyRemotePlatform::settingsFileSeedAndUtf8()
{
    const QString seedFolder = QCoreApplication::applicationDirPath() + "/config";
    // Someone may have a real file in that folder. The test writes a seed, and removes it at the
    // end, only if there was none.
    const bool seedExisted = QFile::exists(seedFolder + "/setting.ini");
    QDir().mkpath(seedFolder);
    if (!seedExisted) {
        COption seed(seedFolder + "/setting.ini", nullptr);
        seed.setValue("UserInfo", "account", "seeded");
    }
    const QString path = COption::settingsFilePath(QString());
    // An earlier run may have left a file here, which would keep the seed from being used. The
    // next call has to create it afresh at the same path.
    QFile::remove(path);
    QCOMPARE(COption::settingsFilePath(QString()), path);
    QVERIFY(path.endsWith("/config/setting.ini"));
    {
        COption first(path, nullptr);
        if (!seedExisted)
            QCOMPARE(first.value("UserInfo", "account").toString(), "seeded");
        // The enclosing block ends right after this, so the object is gone before the file is
        // looked at again.
        first.setValue("UserInfo", "account", "李老师");
    }
    // A second start keeps the user's file.
    COption::settingsFilePath(QString());
    COption second(path, nullptr);
    QCOMPARE(second.value("UserInfo", "account").toString(), "李老师");
    if (!seedExisted)
        QFile::remove(seedFolder + "/setting.ini");
}

// A password found in the settings file is moved on reload(): the store receives it under the
// file's account name, the entry in the file is emptied, and passwd() still returns it for this
// session.
void TestKyRemotePlatform::olderFilePasswordMovesToTheStore()
{
    // A file of its own, so that the old-style entry does not reach the setting.ini the other
    // tests share.
    const QString path = m_dir.filePath("old.ini");
    {
        COption old(path, nullptr);
        old.setValue("UserInfo", "account", "eve");
        old.setValue("UserInfo", "passwd", "old-secret");
    }
    CLoginObject::instance()->reload(path);
    QString stored;
    m_store->read("eve", [&](const QString &p) { stored = p; });
    QCOMPARE(stored, "old-secret");
    QCOMPARE(CLoginObject::instance()->passwd(), "old-secret");
    COption reread(path, nullptr);
    QCOMPARE(reread.value("UserInfo", "passwd").toString(), QString());
}

// Rows with http set wrap their fields in "data"; the others carry them next to "type". The
// expected list is compared in order.
void TestKyRemotePlatform::controlMessages_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<bool>("http");
    QTest::addColumn<QStringList>("expected");
    // One message leads to two signals: the step first ends the automatic loop, then jumps.
    QTest::newRow("loop step") << QJsonObject{{"type", 5}, {"isLeft", true}} << false
                               << QStringList{"autoLoop(false)", "loopJump(true)"};
    QTest::newRow("nested mute") << QJsonObject{{"type", 3}, {"data", QJsonObject{{"muteAll", true}}}} << true
                                 << QStringList{"muteAll(true)"};
    QTest::newRow("nested 15 quits") << QJsonObject{{"type", 15}, {"data", QJsonObject{}}} << true
                                     << QStringList{"quitRoom()"};
    // The same type as the row before, but flat: here it means being put out of the room instead
    // of leaving it.
    QTest::newRow("flat 15 kicks out") << QJsonObject{{"type", 15}} << false << QStringList{"kickOut()"};
    QTest::newRow("volume") << QJsonObject{{"type", 13}, {"micVol", 40}} << false
                            << QStringList{"micVolumeChanged(40)"};
    // The "recorde" field is absent, and that counts as false.
    QTest::newRow("recording stops") << QJsonObject{{"type", 1}} << false << QStringList{"stopRecorde()"};
    // The additional field shows that these types stay silent even when they carry content.
    for (int type : {0, 6, 8, 22})
        QTest::newRow(qPrintable(QString("type %1 ignored").arg(type)))
            << QJsonObject{{"type", type}, {"isCanLeft", true}} << false << QStringList{};
}

// Writes each signal down as text, so that one comparison covers which signals came, their values
// and their order.
void TestKyRemotePlatform::controlMessages()
{
    QFETCH(QJsonObject, message);
    QFETCH(bool, http);
    QFETCH(QStringList, expected);
    InteractionManager manager;
    QStringList seen;
    const auto record = [&](const QString &text) { seen.append(text); };
    connect(&manager, &InteractionManager::autoLoop, this,
        [&](bool v) { record(QString("autoLoop(%1)").arg(v ? "true" : "false")); });
    connect(&manager, &InteractionManager::loopJump, this,
        [&](bool v) { record(QString("loopJump(%1)").arg(v ? "true" : "false")); });
    connect(&manager, &InteractionManager::muteAll, this,
        [&](bool v) { record(QString("muteAll(%1)").arg(v ? "true" : "false")); });
    connect(&manager, &InteractionManager::quitRoom, this, [&] { record("quitRoom()"); });
    connect(&manager, &InteractionManager::kickOut, this, [&] { record("kickOut()"); });
    connect(&manager, &InteractionManager::micVolumeChanged, this,
        [&](int v) { record(QString("micVolumeChanged(%1)").arg(v)); });
    connect(&manager, &InteractionManager::stopRecorde, this, [&] { record("stopRecorde()"); });
    manager.controlJson(message, http);
    QCoreApplication::processEvents(); // type 15 arrives after the current event
    QCOMPARE(seen, expected);
}

// Sends nothing over a network: lastComposed() shows what the latest call produced, and it is
// empty when that call produced no message.
void TestKyRemotePlatform::controlStateAndSetters()
{
    InteractionManager manager;
    const QJsonArray state = manager.getControlJson();
    QCOMPARE(state.size(), 19);
    QList<int> types;
    for (const QJsonValue &v : state)
        types.append(v.toObject().value("type").toInt());
    // The order is part of the check, with 8 and 6 after 12. Types 15 and 18 do not occur.
    QCOMPARE(types, (QList<int>{1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 8, 6, 13, 14, 16, 17, 19, 20, 21}));

    manager.setMuteAll(true);
    QCOMPARE(manager.lastComposed(), (QJsonObject{{"type", 3}, {"muteAll", true}}));
    manager.setMuteAll(true);
    QVERIFY(manager.lastComposed().isEmpty()); // only on change
    manager.setShowChat(false);
    QCOMPARE(manager.lastComposed(), (QJsonObject{{"type", 7}, {"chat", false}})); // on every call
    manager.setAutoLoop(true);
    manager.setLoopCan(true, false);
    QVERIFY(manager.lastComposed().isEmpty()); // ignored while looping
    manager.setStartRecorde();
    QCOMPARE(manager.lastComposed(), (QJsonObject{{"type", 1}, {"recorde", true}}));
    // The status uses the key mute_all, the composed message muteAll. Mute was on from the calls
    // above, so false is a change and gives a message.
    manager.onRoomStatus({{"mute_all", false}});
    QCOMPARE(manager.lastComposed(), (QJsonObject{{"type", 3}, {"muteAll", false}}));

    RoomModel model;
    QSignalSpy count(&model, &RoomModel::countChanged);
    model.addRoom(RoomItem::fromEntry({{"roomId", "x"}}));
    // The same roomId again: the model keeps one room and does not announce a second change of
    // count.
    model.addRoom(RoomItem::fromEntry({{"roomId", "x"}}));
    QCOMPARE(model.count(), 1);
    QCOMPARE(count.size(), 1);
}

QTEST_GUILESS_MAIN(TestKyRemotePlatform)
#include "tst_kyremoteplatform.moc"
