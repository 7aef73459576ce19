#include "KyLogMask.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

class TestKyLogMask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secretKeys_data();
    void secretKeys();
    void objects_data();
    void objects();
    void freeText_data();
    void freeText();
    void urls_data();
    void urls();
    void variants();
    void debugStream();
};

void TestKyLogMask::secretKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("secret");
    const char *secret[]
        = {"password", "passwd", "coursePassword", "mqttPasswd", "adminPass", "lockPass", "token", "devToken",
            "Authorization", "pushstream", "PASSWORD", "api_token_user", "access_token", "ftpPwd", "client_secret"};
    for (const char *key : secret)
        QTest::newRow(key) << QString::fromLatin1(key) << true;
    const char *plain[] = {"user", "live_push_state", "autoAuthorizeFlag", "bypassMode", "type", "cmd", "data"};
    for (const char *key : plain)
        QTest::newRow(key) << QString::fromLatin1(key) << false;
}

void TestKyLogMask::secretKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, secret);
    QCOMPARE(KyLogMask::isSecretKey(key), secret);
}

static QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

void TestKyLogMask::objects_data()
{
    QTest::addColumn<QJsonObject>("in");
    QTest::addColumn<QJsonObject>("out");
    QTest::newRow("top level") << json(R"({"user":"ann","password":"pw1"})")
                               << json(R"({"user":"ann","password":"***"})");
    QTest::newRow("deep in objects and arrays")
        << json(R"({"data":{"list":[{"devToken":"t"},{"x":[{"lockPass":123456}]}]}})")
        << json(R"({"data":{"list":[{"devToken":"***"},{"x":[{"lockPass":"***"}]}]}})");
    QTest::newRow("a secret's whole value")
        << json(R"({"token":{"device":"d","user":"u"}})") << json(R"({"token":"***"})");
    QTest::newRow("flags, null and empty stay") << json(R"({"needPass":true,"password":"","token":null})")
                                                << json(R"({"needPass":true,"password":"","token":null})");
    QTest::newRow("JSON inside a string")
        << json(R"({"type":"http","data":"{\"path\":\"/a\",\"body\":{\"mqttPasswd\":\"m\"}}"})")
        << json(R"({"type":"http","data":"{\"body\":{\"mqttPasswd\":\"***\"},\"path\":\"/a\"}"})");
    QTest::newRow("JSON in a string in a string")
        << json(R"({"a":"{\"b\":\"{\\\"coursePassword\\\":\\\"c\\\"}\"}"})")
        << json(R"({"a":"{\"b\":\"{\\\"coursePassword\\\":\\\"***\\\"}\"}"})");
    QTest::newRow("URL user part in a value")
        << json(R"({"url":"rtsp://admin:12345@10.0.0.2/live"})") << json(R"({"url":"rtsp://10.0.0.2/live"})");
    QTest::newRow("pushstream address") << json(R"({"pushstream":"rtmp://cdn/live/key123"})")
                                        << json(R"({"pushstream":"***"})");
    QTest::newRow("nothing secret unchanged")
        << json(R"({"cmd":"get","data":"{ not json"})") << json(R"({"cmd":"get","data":"{ not json"})");
}

void TestKyLogMask::objects()
{
    QFETCH(QJsonObject, in);
    QFETCH(QJsonObject, out);
    QCOMPARE(KyLogMask::masked(in), out);
    QCOMPARE(KyLogMask::text(in), QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Compact)));
}

void TestKyLogMask::freeText_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("plain") << "KyController::setDeviceIP 10.0.0.2"
                           << "KyController::setDeviceIP 10.0.0.2";
    QTest::newRow("embedded object") << R"(reply {"code":1,"token":"abc"} done)"
                                     << R"(reply {"code":1,"token":"***"} done)";
    QTest::newRow("two objects and a stray brace") << R"(a {"x":1} b {"passwd":"p"} })"
                                                   << R"(a {"x":1} b {"passwd":"***"} })";
    QTest::newRow("brace inside a JSON string") << R"(m {"k":"}","password":"p"})"
                                                << R"(m {"k":"}","password":"***"})";
    QTest::newRow("whole array") << R"([{"token":"t"}])"
                                 << R"([{"token":"***"}])";
    QTest::newRow("query pairs") << "GET /api?user=ann&password=pw&x=1"
                                 << "GET /api?user=ann&password=***&x=1";
    QTest::newRow("header") << "Authorization: Bearer abc.def next"
                            << "Authorization: *** next";
    QTest::newRow("user part with @ in the password") << "open rtsp://admin:p@ss@10.0.0.9:554/ch1 now"
                                                      << "open rtsp://10.0.0.9:554/ch1 now";
    QTest::newRow("cut-off JSON") << R"(x {"password": "p", "lockPass": 1234)"
                                  << R"(x {"password": "***", "lockPass": ***)";
    QTest::newRow("escaped JSON") << R"(text "{\"token\":\"abc\",\"n\":1}")"
                                  << R"(text "{\"token\":\"***\",\"n\":1}")";
}

void TestKyLogMask::freeText()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(KyLogMask::freeText(in), out);
}

void TestKyLogMask::urls_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("user and password") << "http://u:p@host:30041/www/files/a.mp4"
                                       << "http://host:30041/www/files/a.mp4";
    QTest::newRow("user only") << "ftp://u@host/dir"
                               << "ftp://host/dir";
    QTest::newRow("secret query") << "http://host/api?token=abc&page=2"
                                  << "http://host/api?token=***&page=2";
    QTest::newRow("no user") << "http://host/deviceinfo"
                             << "http://host/deviceinfo";
}

void TestKyLogMask::urls()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(KyLogMask::url(QUrl(in)), out);
    QCOMPARE(KyLogMask::url(in), out);
}

void TestKyLogMask::variants()
{
    QVariantMap inner{{"adminPass", "k7-admin"}, {"n", 3}};
    QVariantMap map{{"list", QVariantList{inner}}, {"name", "room"}};
    const QString text = KyLogMask::text(map);
    QVERIFY2(!text.contains("k7-admin"), qPrintable(text));
    QVERIFY(text.contains(R"("adminPass":"***")"));
    QVERIFY(text.contains(R"("n":3)"));
    QCOMPARE(KyLogMask::text(QVariant(map)), text);
    QCOMPARE(KyLogMask::text(QVariant(QUrl("rtsp://a:b@h/x"))), QString("rtsp://h/x"));
    QCOMPARE(KyLogMask::text(QVariant(QString(R"({"token":"t"})"))), QString(R"({"token":"***"})"));
}

static QString lastMessage;
static void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    lastMessage = message;
}

void TestKyLogMask::debugStream()
{
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    qDebug() << "send" << KyLogMask::safe(json(R"({"password":"pw"})"));
    QCOMPARE(lastMessage, QString(R"(send {"password":"***"})"));
    qDebug() << KyLogMask::safe(QByteArray(R"({"mqttPasswd":"m","host":"10.77.0.2"})"));
    qInstallMessageHandler(previous);
    QCOMPARE(lastMessage, QString(R"({"host":"10.77.0.2","mqttPasswd":"***"})"));
}

QTEST_GUILESS_MAIN(TestKyLogMask)
#include "tst_kylogmask.moc"
