/*
 * Checks the pure functions in NetCheck that sort incoming messages into forms, tell foreign start
 * notices from own ones, read byte counts and build outgoing commands. Apart from the last test,
 * each one is a table: the _data slot supplies rows of JSON and expected values, and the slot of
 * the same name runs once per row. Live and cached messages have separate tables because the same
 * payload can mean different things in each. No state is shared between rows.
 */
#include "NetworkCheckProtocol.h"

#include <QTest>

using NetCheck::Form;
// Lets Form be stored in a QVariant, which the test table columns and QFETCH rely on. It has to
// stand at global scope, before the first use.
Q_DECLARE_METATYPE(NetCheck::Form)

namespace {
// Text that does not parse, or is not an object, yields an empty object without any error, so a
// typo in a row shows up as a wrong form and not as a parse failure.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

class TestKyNetworkCheckProtocol : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void liveForms_data();
    void liveForms();
    void cacheForms_data();
    void cacheForms();
    void startNotices_data();
    void startNotices();
    void byteCounts_data();
    void byteCounts();
    void commandShapes();
};

// The form follows from cmd together with the keys present, so the rows concentrate on payloads
// that differ by one key or value.
void TestKyNetworkCheckProtocol::liveForms_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<Form>("form");
    QTest::newRow("connect start") << "connect_server_info" << obj(R"({"status":"start","appid":"x"})")
                                   << Form::StartNotice;
    QTest::newRow("connect other status") << "connect_server_info" << obj(R"({"status":"stop"})") << Form::Ignored;
    QTest::newRow("connect result") << "connect_server_info" << obj(R"({"ping_type":4,"active":true})")
                                    << Form::ProbeResult;
    // A "stop" key turns a stability message into a report about stopping, even though it carries
    // a ping_type like a sample does.
    QTest::newRow("stability stop report")
        << "network_stabilize_info" << obj(R"({"stop":true,"ping_type":2})") << Form::StopReport;
    QTest::newRow("stability sample") << "network_stabilize_info" << obj(R"({"seq":3,"ping_type":1})")
                                      << Form::ProbeResult;
    QTest::newRow("flow") << "get_network_flow" << obj(R"({"recv":"1","send":"2"})") << Form::Flow;
    // The trace ends only when the text is empty and "finished" is set. Empty text alone is still
    // text, and so is a last chunk that arrives with "finished".
    QTest::newRow("trace end") << "check_trace_route" << obj(R"({"info":"","finished":true})") << Form::End;
    QTest::newRow("trace emptied") << "check_trace_route" << obj(R"({"info":""})") << Form::TraceText;
    QTest::newRow("trace text") << "check_trace_route" << obj(R"({"info":"1 hop","finished":true})") << Form::TraceText;
    QTest::newRow("card result") << "check_card" << obj(R"({"info":"eth0"})") << Form::ProbeResult;
    QTest::newRow("upload end") << "network_upload" << obj(R"({"status":"end"})") << Form::End;
    QTest::newRow("upload progress") << "network_upload" << obj(R"({"transfered":"10"})") << Form::ProbeResult;
    // The payload fits two forms; the file answer must win, or the page would take it for a mere
    // start notice.
    QTest::newRow("download answer wins over status")
        << "network_download" << obj(R"({"fileisExist":true,"status":"start"})") << Form::FileAnswer;
    QTest::newRow("download end") << "network_download" << obj(R"({"status":"end"})") << Form::End;
    // A live channel start is marked by "check_status", where the other checks use "status".
    QTest::newRow("channel start") << "network_channel" << obj(R"({"check_status":"start","appid":"x"})")
                                   << Form::StartNotice;
    // The presence of "channel_finished" decides, not its value: false is still the result of a
    // switch, one that did not succeed.
    QTest::newRow("channel switch") << "network_channel" << obj(R"({"channel_finished":false,"rate":5180})")
                                    << Form::SwitchResult;
    QTest::newRow("channel scan") << "network_channel" << obj(R"({"info":{"status":true}})") << Form::ScanResult;
    QTest::newRow("run start") << "networkCheck_start_all" << obj(R"({"status":"start"})") << Form::StartNotice;
    QTest::newRow("unknown cmd") << "reboot" << obj(R"({"status":"start"})") << Form::Ignored;
}

void TestKyNetworkCheckProtocol::liveForms()
{
    QFETCH(QString, cmd);
    QFETCH(QJsonObject, data);
    QFETCH(Form, form);
    QCOMPARE(NetCheck::classify(cmd, data), form);
}

// Cached entries follow rules of their own: a start becomes CacheStart and not StartNotice, so
// restoring old state is not mistaken for a check beginning now.
void TestKyNetworkCheckProtocol::cacheForms_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<Form>("form");
    QTest::newRow("connect") << "connect_server_info" << obj(R"({"ping_type":0})") << Form::ProbeResult;
    QTest::newRow("stability start") << "network_stabilize_info" << obj(R"({"status":"start"})") << Form::CacheStart;
    // In the live table the same key gives StopReport; in the cache it has no special meaning and
    // the entry counts as a sample.
    QTest::newRow("stability stop is a sample")
        << "network_stabilize_info" << obj(R"({"stop":true})") << Form::ProbeResult;
    QTest::newRow("upload end") << "network_upload" << obj(R"({"status":"end"})") << Form::End;
    QTest::newRow("trace start") << "check_trace_route" << obj(R"({"status":"start"})") << Form::CacheStart;
    QTest::newRow("card end") << "check_card" << obj(R"({"status":"end"})") << Form::End;
    // Cached channel starts use "status" like the other checks, unlike the live "check_status".
    QTest::newRow("channel start uses status") << "network_channel" << obj(R"({"status":"start"})") << Form::CacheStart;
    QTest::newRow("channel switch") << "network_channel" << obj(R"({"channel_finished":true})") << Form::SwitchResult;
    QTest::newRow("channel scan") << "network_channel" << obj(R"({"info":{}})") << Form::ScanResult;
    // This row appears in the cache table alone; it restores whether a full run was in progress.
    QTest::newRow("run status") << "networkCheck_status" << obj(R"({"isAutoChecking":true})") << Form::RunStatus;
}

void TestKyNetworkCheckProtocol::cacheForms()
{
    QFETCH(QString, cmd);
    QFETCH(QJsonObject, data);
    QFETCH(Form, form);
    QCOMPARE(NetCheck::classifyCache(cmd, data), form);
}

// A start is foreign only if it names an id and that id differs from ours. An empty or missing id
// counts as our own, so such a notice does not switch the page to following.
void TestKyNetworkCheckProtocol::startNotices_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<bool>("foreign");
    QTest::newRow("own") << obj(R"({"data":{"status":"start","appid":"me"}})") << false;
    QTest::newRow("empty") << obj(R"({"data":{"status":"start","appid":""}})") << false;
    QTest::newRow("missing") << obj(R"({"data":{"status":"start"}})") << false;
    QTest::newRow("other") << obj(R"({"data":{"status":"start","appid":"them"}})") << true;
    // The id may also stand beside data instead of inside it, as it does in the message that
    // starts a full run.
    QTest::newRow("other at top level") << obj(R"({"appid":"them","data":{"status":"start"}})") << true;
}

void TestKyNetworkCheckProtocol::startNotices()
{
    QFETCH(QJsonObject, message);
    QFETCH(bool, foreign);
    QCOMPARE(NetCheck::isForeignStart(message, QStringLiteral("me")), foreign);
}

void TestKyNetworkCheckProtocol::byteCounts_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<quint64>("bytes");
    QTest::newRow("decimal") << QJsonValue("64000") << quint64(64000);
    // 8589934592 is 2^33, whose low 32 bits are all zero, so a conversion through a 32-bit type
    // would return 0 here.
    QTest::newRow("beyond 32 bits") << QJsonValue("8589934592") << quint64(8589934592ULL);
    // Counts are accepted as strings alone; a JSON number gives 0, the same as a missing value.
    QTest::newRow("number reads 0") << QJsonValue(64000) << quint64(0);
    // The whole string must be a number: "12ab" gives 0 and not the leading 12.
    QTest::newRow("garbage") << QJsonValue("12ab") << quint64(0);
    QTest::newRow("missing") << QJsonValue() << quint64(0);
}

void TestKyNetworkCheckProtocol::byteCounts()
{
    QFETCH(QJsonValue, value);
    QFETCH(quint64, bytes);
    QCOMPARE(NetCheck::bytes(value), bytes);
}

// Compares whole objects, so an extra or missing key fails as surely as a wrong value, while key
// order is irrelevant. The id sits at the top level for run commands but inside data for a ping
// start, and stop, quit and channel switch carry none.
void TestKyNetworkCheckProtocol::commandShapes()
{
    const QJsonObject all = NetCheck::topLevel(QStringLiteral("networkCheck_start_all"), QStringLiteral("me"));
    QCOMPARE(all, obj(R"({"type":"network_check","cmd":"networkCheck_start_all","appid":"me"})"));
    QCOMPARE(NetCheck::quit(), obj(R"({"type":"network_check","cmd":"quit_networkCheck"})"));
    QCOMPARE(NetCheck::startPing(QStringLiteral("ping_connect_server"), 3, QStringLiteral("me")),
        obj(R"({"type":"network_check","cmd":"ping_connect_server","data":{"ping_type":3,"status":"start","appid":"me"}})"));
    QCOMPARE(NetCheck::stop(QStringLiteral("network_upload")),
        obj(R"({"type":"network_check","cmd":"network_upload","data":{"status":"stop"}})"));
    QCOMPARE(NetCheck::switchChannel(5745),
        obj(R"({"type":"network_check","cmd":"check_Channel","data":{"setChannel_rate":true,"rate":5745}})"));
}

// No widgets are involved, so this runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestKyNetworkCheckProtocol)
#include "tst_kynetworkcheckprotocol.moc"
