/*
 * Checks the class-record session in both directions, each from a table of rows. For requests, a
 * row carries a callable that makes the session send once, and the relayed request is read back
 * from the simulated appliance's log and compared field by field. For answers nothing crosses the
 * network: the bridge's `httpRS` signal is emitted directly, and spies see which session signal
 * comes out and with what. `initTestCase()` has to set the application properties and see one
 * flush return before the request rows can work.
 */
#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyJourney.h"
#include "KyTestSupport.h"
#include "kybridgesocket.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <functional>

namespace {
const QString Platform = QStringLiteral("https://platform.example.com");
// The prefix the tests expect. The session is given only `Platform`, through `api_host`, and has
// to add the gateway path itself.
const QString Base = Platform + QStringLiteral("/gateway/device");

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

using Send = std::function<void(KyClassRecordHttpSession *)>;
// Lets a callable be a column of the data table and be fetched again by `QFETCH`.
Q_DECLARE_METATYPE(Send)

// The class-record session against a simulated appliance, which records each relayed
// request; answers are played into the bridge as the appliance would deliver them.
class TestKyClassRecordHttpSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void requests_data();
    void requests();
    void qrQueryKeepsTheIdInItsItem();
    void answers_data();
    void answers();

private:
    QJsonArray recorded()
    {
        // Asks the appliance anew on each call, so `QTRY_COMPARE` sees the log grow.
        return m_appliance->control().get("/state/remote").value("state").toObject().value("requests").toArray();
    }
    std::unique_ptr<KyJourney::Appliance> m_appliance;
    KyClassRecordHttpSession *m_session = nullptr;
};

void TestKyClassRecordHttpSession::initTestCase()
{
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.41");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    auto *app = QCoreApplication::instance();
    // In place before the bridge starts and before the first request is built.
    app->setProperty("device_mqtt_host", m_appliance->address());
    app->setProperty("device_mqtt_port", 1883);
    app->setProperty("api_host", Platform);
    app->setProperty("api_token_device", "device-token");
    app->setProperty("api_tenantid", "tenant-1");
    m_session = KyClassRecordHttpSession::getInstance();
    KyBridgeSocket::getInstance()->startClient("kyclient");
    // Until the bridge is subscribed: a flush comes back.
    QSignalSpy flush(m_session, &KyClassRecordHttpSession::signalSetFlushCourse);
    QVERIFY(KyTest::waitFor(
        [&] {
            m_session->setFlushCourse(json({{"courseSectionId", "S1"}, {"courseSourceType", 4}}), {});
            return flush.wait(300);
        },
        15000));
}

void TestKyClassRecordHttpSession::requests_data()
{
    QTest::addColumn<Send>("send");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("headerType");
    // The kind of request. The numbers 5, 6 and 7 come back in `answers_data()`, where they choose
    // the signal for a QR code, a picture and a layout.
    QTest::addColumn<int>("extend");
    QTest::addColumn<bool>("credentials");
    QTest::addColumn<QJsonObject>("body");

    const QByteArray extend = json({{"courseSectionId", "S1"}, {"courseSourceType", 4}, {"lengthTime", 30}});
    // The caller's body holds only the course id; `tokenType` 2 is added by the session. The rows
    // further down show it even where the caller passes no body.
    QTest::newRow("flush") << Send([](auto *s) {
        s->setFlushCourse(json({{"courseSectionId", "S1"}}), {});
    }) << Base + "/app/sgkt/deliver/class/flush/course"
                           << 1 << 1 << 0 << true << QJsonObject{{"courseSectionId", "S1"}, {"tokenType", 2}};
    // Captured by value: the callable runs in `requests()`, when this function and its locals are
    // gone.
    QTest::newRow("extend") << Send([extend](auto *s) { s->setExtendCourse(extend, {}); })
                            << Base + "/app/sgkt/deliver/class/client/extend/course" << 1 << 1 << 0 << true
                            << QJsonObject{{"courseSectionId", "S1"}, {"courseSourceType", 4}, {"lengthTime", 30},
                                   {"tokenType", 2}};
    QTest::newRow("qr code") << Send([](auto *s) { s->getLivingQrCodeId("S1001", {}); })
                             << Base + "/app/api/new/record/v1/get/remote/qrCode?baseApi=" + Platform
            + "&courseSectionId=S1001"
                             << 0 << 1 << 5 << true << QJsonObject{{"tokenType", 2}};
    // The id holds characters with a meaning in a URL: `&` has to become %26, `=` %3D, `#` %23 and
    // the space %20. Left as they are, they would add a second `baseApi` and cut the query off at
    // the `#`.
    QTest::newRow("qr code of an id with query characters")
        << Send([](auto *s) { s->getLivingQrCodeId("S1&baseApi=evil#x y", {}); })
        << Base + "/app/api/new/record/v1/get/remote/qrCode?baseApi=" + Platform
            + "&courseSectionId=S1%26baseApi%3Devil%23x%20y"
        << 0 << 1 << 5 << true << QJsonObject{{"tokenType", 2}};
    // Handed over as y, x, w, h but expected sorted by key: h, w, x, y. The request goes to the
    // loopback address, not to the platform, and with header type 2.
    QTest::newRow("cross layout in key order") << Send([](auto *s) {
        s->setCrossLayout({{"mainy", 20}, {"mainx", 10}, {"mainw", 1920}, {"mainh", 1080}});
    }) << "http://127.0.0.1:20000/action/setcrosslayout?mainh=1080&mainw=1920&mainx=10&mainy=20"
                                               << 0 << 2 << 7 << true << QJsonObject{{"tokenType", 2}};
    // Same host as `api_host`, so token and tenant go along, unlike in the next row.
    QTest::newRow("picture on the platform")
        << Send([](auto *s) { s->downloadPic(Platform + "/files/qr.png"); }) << Platform + "/files/qr.png" << 0 << 1
        << 6 << true << QJsonObject{{"tokenType", 2}};
    // An avatar address is chosen by another participant: no token or tenant goes there.
    QTest::newRow("picture elsewhere") << Send([](auto *s) { s->downloadPic("http://avatars.example.org/a.png"); })
                                       << "http://avatars.example.org/a.png" << 0 << 1 << 6 << false
                                       << QJsonObject{{"tokenType", 2}};
}

void TestKyClassRecordHttpSession::requests()
{
    QFETCH(Send, send);
    QFETCH(QString, url);
    // Empties the log, so the one request awaited below can only be this row's.
    QVERIFY(m_appliance->control().post("/state/remote", {{"requests", QJsonArray{}}}).value("ok").toBool());
    send(m_session);
    // The request travels through the bridge to the appliance, so it shows up some time after
    // `send()` returns.
    QTRY_COMPARE(recorded().size(), 1);
    const QJsonObject request = recorded().at(0).toObject();
    QCOMPARE(request.value("url").toString(), url);
    // `QTEST` compares with the column of that name in the current row.
    QTEST(request.value("method").toInt(), "method");
    QTEST(request.value("headerType").toInt(), "headerType");
    QTEST(request.value("extend").toInt(), "extend");
    QTEST(request.value("body").toObject(), "body");
    const QJsonObject header = request.value("header").toObject();
    QFETCH(bool, credentials);
    QCOMPARE(header.value("Authorization").toString(), credentials ? QString("device-token") : QString());
    QCOMPARE(header.value("tenant-id").toString(), credentials ? QString("tenant-1") : QString());
    // An absent header and an empty one both read as an empty string above. Only this check proves
    // that the key itself is missing when no credentials may be sent.
    QCOMPARE(header.contains("Authorization"), credentials);
}

void TestKyClassRecordHttpSession::qrQueryKeepsTheIdInItsItem()
{
    const QUrlQuery query(QUrl(m_session->qrCodeUrl("S1&baseApi=evil")));
    // All values of the item are taken, so a second `baseApi` smuggled in through the id would
    // make the list longer than one.
    QCOMPARE(query.allQueryItemValues("baseApi"), QStringList{Platform});
    QCOMPARE(query.queryItemValue("courseSectionId", QUrl::FullyDecoded), QString("S1&baseApi=evil"));
}

void TestKyClassRecordHttpSession::answers_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("extend");
    QTest::addColumn<QByteArray>("data");
    // The name of the one route in `answers()` that has to fire.
    QTest::addColumn<QString>("signal"); // empty: none
    QTest::addColumn<bool>("status");
    QTest::addColumn<QJsonObject>("object");

    const QJsonObject lesson{{"courseSectionId", "S1"}};
    // Code 1 is success and 0 a refusal. Both carry the same `data`, so the rows show that a
    // refusal hands its data on too.
    const QByteArray ok = json({{"code", 1}, {"data", lesson}});
    const QByteArray refused = json({{"code", 0}, {"msg", "no"}, {"data", lesson}});
    // With extend 0 the URL decides which signal is raised; the rows with the URL "any" are told
    // apart by their extend number alone.
    QTest::newRow("join") << Base + "/app/sgkt/deliver/class/join/course" << 0 << ok << "join" << true << lesson;
    QTest::newRow("flush") << Base + "/app/sgkt/deliver/class/flush/course" << 0 << ok << "flush" << true << lesson;
    QTest::newRow("remove") << Base + "/basic/deliverClass/remove/course" << 0 << ok << "remove" << true << lesson;
    QTest::newRow("exit") << Base + "/app/sgkt/deliver/class/exit/course" << 0 << ok << "exit" << true << lesson;
    QTest::newRow("extend refused") << Base + "/app/sgkt/deliver/class/client/extend/course" << 0 << refused << "extend"
                                    << false << lesson;
    // An answer that cannot be parsed still raises its signal, with status false and an empty
    // object, so a caller is not left waiting.
    QTest::newRow("extend not json") << Base + "/app/sgkt/deliver/class/client/extend/course" << 0
                                     << QByteArray("<html>") << "extend" << false << QJsonObject{};
    // The path is that of a flush but the base is not the current one: the whole URL has to match,
    // not just its end.
    QTest::newRow("an older base") << "https://old.example.com/gateway/device/app/sgkt/deliver/class/flush/course" << 0
                                   << ok << "" << false << QJsonObject{};
    // Here `data` is a plain string, not an object. The session wraps it under `qrCode`, so this
    // signal has the same shape as the others.
    QTest::newRow("qr code") << "any" << 5 << json({{"code", 1}, {"data", "http://x/qr.png"}}) << "qr" << true
                             << QJsonObject{{"qrCode", "http://x/qr.png"}};
    QTest::newRow("qr code refused") << "any" << 5 << json({{"code", 0}, {"data", "http://x/qr.png"}}) << "qr" << false
                                     << QJsonObject{{"qrCode", "http://x/qr.png"}};
    QTest::newRow("cross layout") << "any" << 7 << ok << "layout" << true << lesson;
    // Picture bytes go on untouched, whatever they hold.
    QTest::newRow("picture") << "http://x/qr.png" << 6 << QByteArray("\x89PNG\0raw", 9) << "picture" << true
                             << QJsonObject{};
    // The URL is that of a flush, yet extend 3 belongs to no route, so the URL alone is not enough
    // to raise a signal.
    QTest::newRow("unused extend") << Base + "/app/sgkt/deliver/class/flush/course" << 3 << ok << "" << false
                                   << QJsonObject{};
}

void TestKyClassRecordHttpSession::answers()
{
    QFETCH(QString, url);
    QFETCH(int, extend);
    QFETCH(QByteArray, data);
    QFETCH(QString, signal);
    // These signals share one signature, so a single loop can watch and check them.
    // `signalDownloadPic` has other arguments and gets its own spy.
    const std::pair<QString, void (KyClassRecordHttpSession::*)(bool, QString, QJsonObject)> routes[] = {
        {"join", &KyClassRecordHttpSession::signalSetJoinCourse},
        {"flush", &KyClassRecordHttpSession::signalSetFlushCourse},
        {"remove", &KyClassRecordHttpSession::signalSetRemoveCourse},
        {"exit", &KyClassRecordHttpSession::signalSetExitCourse},
        {"extend", &KyClassRecordHttpSession::signalSetExtendCourse},
        {"qr", &KyClassRecordHttpSession::signalLivingQrCodeId},
        {"layout", &KyClassRecordHttpSession::signalUiCrossLayout},
    };
    // Held by pointer because a `QSignalSpy` is a `QObject` and can be neither copied nor moved
    // into the vector.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (const auto &[name, member] : routes)
        spies.emplace_back(name, std::make_unique<QSignalSpy>(m_session, member));
    QSignalSpy pictures(m_session, &KyClassRecordHttpSession::signalDownloadPic);

    // The spies have to exist by now. The counts are read straight after the emit with no waiting,
    // so the session must handle the answer within this call.
    Q_EMIT KyBridgeSocket::getInstance()->httpRS(url, data, extend);

    for (const auto &[name, spy] : spies) {
        // Every route is counted, not just the expected one, so an answer that raises a second
        // signal fails too.
        QCOMPARE(spy->size(), name == signal ? 1 : 0);
        if (name != signal)
            continue;
        QTEST(spy->at(0).at(0).toBool(), "status");
        // The text argument stays empty, even for the refusal whose `msg` is "no".
        QCOMPARE(spy->at(0).at(1).toString(), QString());
        QTEST(spy->at(0).at(2).toJsonObject(), "object");
    }
    QCOMPARE(pictures.size(), signal == "picture" ? 1 : 0);
    if (signal == "picture") {
        QCOMPARE(pictures.at(0).at(0).toString(), url);
        // Compared as raw bytes, including what follows the NUL.
        QCOMPARE(pictures.at(0).at(1).toByteArray(), data);
    }
}

QTEST_GUILESS_MAIN(TestKyClassRecordHttpSession)
#include "tst_kyclassrecordhttpsession.moc"
