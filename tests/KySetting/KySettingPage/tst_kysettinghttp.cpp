#include "FakeControllerUi.h"
#include "data/KySettingHTTP.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
KySettingHTTP *http()
{
    return KySettingHTTP::instance();
}
// The paths of the requests sent since the spy was made, as "get:/action/..." or "post:...".
QStringList sent(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &args : spy) {
        const QJsonObject c = args.at(0).toJsonObject();
        list << c.value("cmd").toString() + ":" + c.value("data").toObject().value("api").toString();
    }
    return list;
}
QJsonObject reply(const QString &api, const QJsonObject &answer)
{
    return {{"type", "http"}, {"data", QJsonObject{{"api", api}, {"reply", answer}}}};
}
void receive(const QString &api, const QJsonObject &answer)
{
    Q_EMIT KyController::instance()->sgnlMqttDataRecv(KyController::T_ZUDudo, reply(api, answer));
}
} // namespace

// The settings data layer: query encoding, the reply table, the connection refill and the
// caches across a change of appliance.
class TstKySettingHttp : public QObject
{
    Q_OBJECT
    FakeControllerUi m_ui;

private Q_SLOTS:
    void initTestCase() { KyController::instance()->setUi(&m_ui); }
    void init()
    {
        m_ui.toasts.clear();
        Q_EMIT KyController::instance()->sgnlChangeMqtt();
    }

    void queryEncoding_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QString>("query");
        QTest::newRow("key order, space") << QJsonObject{{"b", 2}, {"a", "x y"}} << "a=x%20y&b=2";
        QTest::newRow("boolean is empty") << QJsonObject{{"on", true}} << "on=";
        QTest::newRow("fraction is 0") << QJsonObject{{"rate", 12.5}} << "rate=0";
        // A "%" in a value is the character itself, not the start of an escape.
        QTest::newRow("percent in a password") << QJsonObject{{"password", "100%41"}} << "password=100%2541";
        QTest::newRow("at sign in a url") << QJsonObject{{"url", "rtsp://u:p%40x@h/1"}} << "url=rtsp://u:p%2540x@h/1";
        QTest::newRow("plus travels as it is") << QJsonObject{{"name", "a+b"}} << "name=a+b";
        QTest::newRow("empty object") << QJsonObject{} << "";
    }
    void queryEncoding()
    {
        QFETCH(QJsonObject, object);
        QFETCH(QString, query);
        QUrlQuery q;
        KySettingHTTP::setUrlQuery(object, q);
        QCOMPARE(q.toString(QUrl::FullyEncoded), query);
        // What the peer decodes is what the form held.
        for (const QString &key : object.keys()) {
            if (object.value(key).isString())
                QCOMPARE(QUrlQuery(query).queryItemValue(key, QUrl::FullyDecoded), object.value(key).toString());
        }
    }

    void logsHideSecrets()
    {
        QStringList lines;
        static QStringList *captured = nullptr;
        captured = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { captured->append(text); });
        QUrlQuery q;
        KySettingHTTP::setUrlQuery({{"password", "hunter2"}, {"url", "rtsp://admin:secret99@10.0.0.5/live"}}, q);
        receive("/action/getvideodevicelist",
            {{"code", 0},
                {"list",
                    QJsonArray{QJsonObject{{"url", "rtsp://admin:secret99@10.0.0.5/a"}, {"password", "hunter2"}}}}});
        qInstallMessageHandler(previous);
        const QString all = lines.join('\n');
        QVERIFY(!all.isEmpty());
        QVERIFY2(!all.contains("hunter2"), qPrintable(all));
        QVERIFY2(!all.contains("secret99"), qPrintable(all));
        QVERIFY(all.contains("10.0.0.5"));
    }

    void replyTable_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("accepted set reads back") << "/action/seth323" << 0 << QStringList{"get:/action/geth323"};
        QTest::newRow("refused set reads nothing") << "/action/seth323" << 3 << QStringList{};
        QTest::newRow("device added, list read")
            << "/action/addvideodevice" << 0 << QStringList{"get:/action/getvideodevicelist"};
        QTest::newRow("device refused") << "/action/addvideodevice" << 1 << QStringList{};
        QTest::newRow("unknown path") << "/action/getvimuxallinfo" << 0 << QStringList{};
    }
    void replyTable()
    {
        QFETCH(QString, api);
        QFETCH(int, code);
        QFETCH(QStringList, requests);
        QSignalSpy spy(http(), &KySettingHTTP::requestSent);
        QSignalSpy added(http(), &KySettingHTTP::sigAddVideoDevice);
        receive(api, {{"code", code}});
        QCOMPARE(sent(spy), requests);
        const bool addRefused = api == "/action/addvideodevice" && code != 0;
        QCOMPARE(m_ui.toasts.size(), addRefused ? 1 : 0);
        if (addRefused)
            QVERIFY(m_ui.toasts.first().error);
        QCOMPARE(added.size(), api == "/action/addvideodevice" && code == 0 ? 1 : 0);
    }

    void connectionRefillsInOrder()
    {
        QSignalSpy spy(http(), &KySettingHTTP::requestSent);
        Q_EMIT KyController::instance()->sgnlMqttStateChanged(false);
        QCOMPARE(spy.size(), 0);
        Q_EMIT KyController::instance()->sgnlMqttStateChanged(true);
        QCOMPARE(sent(spy),
            (QStringList{"get:/action/getvideodevicelist", "get:/action/getvimuxallinfo", "get:/action/getcrossvenc",
                "get:/action/getcrossglobal", "get:/action/geth323", "get:/action/geth323enc", "get:/action/geth323reg",
                "get:/action/getsip", "get:/action/getsipenc", "get:/action/getsipreg", "get:/action/gettracerurl",
                "get:/action/gethdmiglobal"}));
    }

    // Leaving an appliance empties what it answered; a mere link drop keeps it.
    void cachesFollowTheAppliance()
    {
        receive("/action/getsip", {{"code", 0}, {"account", "1001"}});
        receive("/action/gethdmiglobal", {{"code", 0}, {"hdmisrc", "view1"}, {"hdmisize", "1080p"}});
        receive("/action/getvideodevicelist", {{"code", 0}, {"list", QJsonArray{1}}});
        QCOMPARE(http()->sip().value("account").toString(), QString("1001"));
        Q_EMIT KyController::instance()->sgnlMqttStateChanged(false);
        QCOMPARE(http()->sip().value("account").toString(), QString("1001"));
        Q_EMIT KyController::instance()->sgnlChangeMqtt();
        QVERIFY(http()->sip().isEmpty());
        QVERIFY(http()->getLocalVideoDeviceList().isEmpty());
        QString src, size;
        http()->getHdmiInfo(src, size);
        QVERIFY(src.isEmpty() && size.isEmpty());
    }

    void channelParameters()
    {
        // One record per channel: a newer reply replaces its channel's.
        for (int i = 0; i < 7; ++i)
            receive("/action/getvideochanpara", {{"code", 0}, {"index", i % 6}});
        QCOMPARE(http()->videoChanParaList().size(), 6);
        QCOMPARE(http()->videoChanParaList().last().value("index").toInt(), 0);
        Q_EMIT KyController::instance()->sgnlChangeMqtt();
        receive("/action/getvideochanpara", {{"code", 0}, {"index", 2}, {"uuid", "u2"}});
        receive("/action/getvideochanpara", {{"code", 0}, {"index", 3}});
        QSignalSpy selected(http(), &KySettingHTTP::sigSelectVideoDevice);
        receive("/action/selectvideodevice", {{"code", 0}, {"index", 4}});
        QCOMPARE(selected.size(), 1);
        QCOMPARE(http()->videoChanParaList().size(), 2);
        QSignalSpy spy(http(), &KySettingHTTP::requestSent);
        http()->clearVideoDevice({{"index", 2}});
        QCOMPARE(
            spy.first().at(0).toJsonObject().value("data").toObject().value("query").toString(), QString("index=2"));
        const QJsonObject last = http()->videoChanParaList().last();
        QCOMPARE(last, (QJsonObject{{"index", 2}, {"uuid", ""}, {"url", ""}}));
    }

    void formatIsAct()
    {
        QSignalSpy spy(http(), &KySettingHTTP::requestSent);
        http()->actHardDisk();
        const QJsonObject data = spy.first().at(0).toJsonObject().value("data").toObject();
        QCOMPARE(data.value("api").toString(), QString("/action/actharddisk"));
        QCOMPARE(data.value("query").toString(), QString("format=act"));
    }
};

QTEST_MAIN(TstKySettingHttp)
#include "tst_kysettinghttp.moc"
