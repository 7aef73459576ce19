#include "KyBuildSettings.h"
#include "KyJourney.h"
#include "KyTestSupport.h"
#include "core/KyCoreHttp.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "mqtt/KyMqttConnection.h"
#include "settings/KyConfigManager.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KyCoreIPCDef;
using Command = std::function<void()>;
using Check = std::function<bool()>;
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Check)

namespace {

QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    logLines().append(text);
    if (previousHandler)
        previousHandler(type, context, text);
}

KyCoreIPC *ipc()
{
    return KyCoreIPC::instance();
}

KyCoreHttp *mirror()
{
    return KyCoreHttp::instance();
}

// The tunnelled requests the appliance received for one path, oldest first.
QList<QUrlQuery> requests(KyClassroomClient &control, const QString &api)
{
    QList<QUrlQuery> list;
    for (const QJsonValue &v : control.received({{"to", "zududo"}, {"type", "http"}})) {
        const QJsonObject data
            = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
        if (data.value("api").toString() == api)
            list.append(QUrlQuery(data.value("query").toString()));
    }
    return list;
}

QString item(const QUrlQuery &query, const char *key)
{
    return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

// Another control surface on the same appliance, speaking the bus directly.
struct OtherPanel
{
    KyMqttConnection mqtt;
    explicit OtherPanel(const QString &address)
    {
        KyMqttConnection::Options o;
        o.host = address;
        o.user = QString::fromUtf8(KyBuild::classroomMqttUser);
        o.password = QString::fromUtf8(KyBuild::classroomMqttPassword);
        o.clientId = QStringLiteral("KyControlGui_other");
        mqtt.connectToHost(o);
    }
    bool waitConnected()
    {
        return KyTest::waitFor([&] { return mqtt.state() == KyMqttConnection::Connected; });
    }
    void send(const QJsonObject &data)
    {
        const QJsonObject envelope{{"from", "gui"}, {"to", "zududo"}, {"data", data}};
        mqtt.publish("kynvr/3588/invoke", QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    }
};

// The received commands after `since` that match `filter`.
QJsonArray receivedSince(KyClassroomClient &control, const QJsonObject &filter, qint64 since)
{
    return control.entries("received", filter, since);
}

qint64 lastSeq(KyClassroomClient &control)
{
    const QJsonArray all = control.entries("received");
    return all.isEmpty() ? 0 : all.last().toObject().value("seq").toVariant().toLongLong();
}

// A second program in a process of its own: joins, then reports what reaches its mirror.
int runPeer(const QString &address)
{
    QTemporaryDir dir;
    KyConfigManager::instance()->setConfigFile(dir.filePath("guiconfig.ini"));
    qApp->setProperty("p_path_resource", dir.filePath("resource"));
    KyController::instance()->init();
    QTextStream out(stdout);
    auto say = [&out](const QString &line) { out << line << Qt::endl; };
    QObject::connect(KyController::instance(), &KyController::sgnlDeviceOnlineChanged, [say](bool on) {
        if (on)
            say("online");
    });
    QObject::connect(KyController::instance(), &KyController::sgnlPageChanged,
        [say](PageType page) { say(QString("page %1").arg(int(page))); });
    QObject::connect(ipc(), &KyCoreIPC::sgnlParamChanged, [say](PageType, Param param) {
        if (param == Param_SoundIn)
            say(QString("volume %1").arg(ipc()->soundInVolume()));
        else if (param == Param_Layout)
            say(QString("layout %1").arg(int(ipc()->getMixLayout())));
        else if (param == Param_Call)
            say("contacts " + QString::fromUtf8(QJsonDocument(ipc()->h323Contacts()).toJson(QJsonDocument::Compact)));
    });
    KyController::instance()->setDeviceIP(address);
    return qApp->exec();
}

} // namespace

// The mirror joined to a simulated appliance: the full state, commands and their replies,
// the keying throttle, and a second control surface on the same appliance.
class TstKyCoreAppliance : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<KyJourney::Appliance> m_room;

    KyClassroomClient &control() { return m_room->control(); }

    bool join()
    {
        KyController::instance()->setDeviceIP(m_room->address());
        return KyTest::waitFor([] { return KyController::instance()->isOnline(); }, 15000);
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(captureLog);
        KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
        qApp->setProperty("p_path_resource", m_dir.filePath("resource"));
        KyController::instance()->init();
        m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.31");
        QVERIFY2(m_room->start(), qPrintable(m_room->output()));
        QVERIFY(join());
    }

    void init() { QVERIFY(control().clearFaults()); }

    void fullStateFillsTheMirror()
    {
        // The burst of the online handshake: every get once, then the pictures.
        QVERIFY(KyTest::waitFor([&] { return !requests(control(), "/action/getmattingbackgroundalpha").isEmpty(); }));
        QCOMPARE(control().received({{"to", "zududo"}, {"type", "http"}, {"cmd", "get"}}).size(), 27);
        mirror()->setCurPageType(Page_Live);
        QVERIFY(KyTest::waitFor([] { return mirror()->soundInVolume() == 45; }));
        QVERIFY(KyTest::waitFor([] { return !mirror()->getLogoPixmap(Logo_0).isNull(); }));
        QVERIFY(KyTest::waitFor([] { return !mirror()->getHTPixmap(true, 2).isNull(); }));
        QCOMPARE(mirror()->getRecordSourceList(), (QList<SourceType>{Src_Pvs, Src_View0}));
        QCOMPARE(mirror()->getMixLayout(), Mix_1);
        QCOMPARE(mirror()->mdSensitivity(), 100);
        QCOMPARE(mirror()->getAIStudentList(), (QList<SourceType>{Src_View0, Src_View2}));
        QCOMPARE(mirror()->getEffectData().type, 5);
        QVERIFY(mirror()->ftpParam().contains("turnon"));
        QVERIFY(mirror()->sourceState(Src_View1, State_Controllable));
        QCOMPARE(mirror()->getSubtitles().size(), 9);
        QCOMPARE(mirror()->getSubtitles().at(1).text, QString("custom content 1"));
        mirror()->setCurPageType(Page_ActivityConf);
        QCOMPARE(mirror()->getMixLayout(), Mix_22);
    }

    // What a command sets is what the appliance reports back into the mirror.
    void commandsRoundTrip_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Check>("reported");
        QTest::newRow("input volume in halves")
            << Command([] { ipc()->setSoundInVolume(45); }) << Check([] { return ipc()->soundInVolume() == 45; });
        QTest::newRow("odd motion sensitivity")
            << Command([] { ipc()->setMdSensitivity(97); }) << Check([] { return ipc()->mdSensitivity() == 97; });
        QTest::newRow("layout") << Command([] { ipc()->setMixLayout(Mix_10); })
                                << Check([] { return ipc()->getMixLayout() == Mix_10; });
        QTest::newRow("output volume") << Command([] { ipc()->setSoundOutVolume(33); })
                                       << Check([] { return ipc()->soundOutVolume() == 33; });
        QTest::newRow("opening clip") << Command([] { ipc()->setCurrentHT(true, 3); })
                                      << Check([] { return ipc()->getCurHTIndex(true) == 3; });
        QTest::newRow("effect") << Command([] {
            ipc()->setEffect({2, 4});
        }) << Check([] { return ipc()->getEffectData().type == 2; });
        QTest::newRow("tracking") << Command([] { ipc()->setSourceTraceEnable(Src_View1, true); })
                                  << Check([] { return ipc()->sourceTraceInfo(Src_View1).enable; });
    }
    void commandsRoundTrip()
    {
        QFETCH(Command, command);
        QFETCH(Check, reported);
        ipc()->setCurPageType(Page_Live);
        command();
        QVERIFY(KyTest::waitFor(reported));
    }

    // User text reaches the core as typed: "%41" is not an escape, "&" and "+" stay.
    void captionTextTravelsAsTyped()
    {
        ipc()->setCurPageType(Page_Live);
        Subtitle caption = mirror()->getSubtitles().value(1);
        caption.text = QStringLiteral("5%41 & a=b +1");
        ipc()->setSubtitle(caption);
        QVERIFY(
            KyTest::waitFor([] { return mirror()->getSubtitles().value(1).text == QStringLiteral("5%41 & a=b +1"); }));
        const QJsonObject fonts = control().state("zududo").value("fonts").toObject();
        QCOMPARE(fonts.value("text0").toObject().value("text").toString(), QStringLiteral("5%41 & a=b +1"));
    }

    void recordingIsReportedThroughTheStatus()
    {
        ipc()->setCurPageType(Page_VK);
        QSignalSpy record(KyController::instance(), &KyController::sgnlRecordStateChanged);
        ipc()->startRecord(QJsonObject{{"title", "t"}}, ipc()->recordDirName(QJsonObject{{"liveName", "a/b"}}));
        QVERIFY(KyTest::waitFor([&] { return !record.isEmpty(); }));
        QCOMPARE(record.first().at(0).value<PageType>(), Page_VK);
        QCOMPARE(record.first().at(1).value<RecordState>(), Record_Start);
        QVERIFY(control().state("zududo").value("record_dir").toString().startsWith("a_b_"));
        ipc()->stopRecord(false);
        QVERIFY(KyTest::waitFor([&] { return record.last().at(1).value<RecordState>() == Record_Stop; }));

        QSignalSpy live(KyController::instance(), &KyController::sgnlLiveStateChanged);
        ipc()->startLive(QJsonObject{{"password", "stream-secret"}}, "rtmp://10.77.0.31/live/a", QString());
        QVERIFY(KyTest::waitFor([&] { return !live.isEmpty(); }));
        QCOMPARE(live.first().at(0).value<PageType>(), Page_VK);
        QCOMPARE(live.first().at(1).value<LiveState>(), Live_Start);
        ipc()->stopLive();
        QVERIFY(KyTest::waitFor([&] { return live.last().at(1).value<LiveState>() == Live_Stop; }));
        // The live's password is in the command, never in the log.
        QVERIFY(logLines().filter("KyCoreHttp::startLive").size() == 1);
        QVERIFY(logLines().filter("stream-secret").isEmpty());
    }

    void parameterTabReachesTheManager()
    {
        ipc()->changeParamTab(3);
        QVERIFY(KyTest::waitFor([&] {
            for (const QJsonValue &v :
                control().received({{"to", "manager"}, {"type", "status"}, {"cmd", "set_tab"}})) {
                const QJsonObject data
                    = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
                if (data.value("index").toInt() == 3
                    && data.value("app").toString() == qApp->property("appgui_id").toString())
                    return true;
            }
            return false;
        }));
    }

    // Many keying changes while the answer is slow: one request outstanding, the last carries
    // the final value; and a reply lost with the broker does not stop keying for good.
    void keyingThrottle()
    {
        ipc()->setCurPageType(Page_VK);
        QVERIFY(KyTest::waitFor([] { return !mirror()->mattingSending(); }));
        const int before = requests(control(), "/action/setmattingparam").size();
        KyClassroomClient::Fault slow;
        slow.name = "slow-core";
        slow.app = "zududo";
        slow.type = "http";
        slow.cmd = "post";
        slow.action = "delay";
        slow.delayMs = 800;
        QVERIFY(control().addFault(slow));
        VKMattingParam p = ipc()->mattingParam(false);
        for (int noise = 1; noise <= 10; ++noise) {
            p.noise = noise;
            ipc()->setMattingParam(p, false);
        }
        QVERIFY(KyTest::waitFor([&] { return requests(control(), "/action/setmattingparam").size() == before + 2; }));
        QVERIFY(KyTest::waitFor([] { return !mirror()->mattingSending(); }));
        const QList<QUrlQuery> sent = requests(control(), "/action/setmattingparam");
        QCOMPARE(sent.size(), before + 2);
        QCOMPARE(item(sent.at(before), "fCleanRange"), QString("0.01"));
        QCOMPARE(item(sent.last(), "fCleanRange"), QString("0.1"));
        // The stored form follows each request.
        QVERIFY(KyTest::waitFor(
            [] { return qAbs(mirror()->matting(KyCoreHttp::Matting).chromaUser.fCleanRange - 0.1f) < 1e-6f; }));

        // The next answer never comes; a change waits; the broker goes and comes back.
        QVERIFY(control().removeFault("slow-core"));
        KyClassroomClient::Fault lost = slow;
        lost.name = "lost-reply";
        lost.action = "drop";
        lost.count = 1;
        QVERIFY(control().addFault(lost));
        p.noise = 20;
        ipc()->setMattingParam(p, false);
        QVERIFY(KyTest::waitFor([&] { return requests(control(), "/action/setmattingparam").size() == before + 3; }));
        p.noise = 30;
        ipc()->setMattingParam(p, false);
        QVERIFY(mirror()->mattingSending());
        QVERIFY(mirror()->mattingUpdated());
        QVERIFY(control().broker("restart"));
        QVERIFY(KyTest::waitFor(
            [&] {
                const QList<QUrlQuery> all = requests(control(), "/action/setmattingparam");
                return all.size() == before + 4 && item(all.last(), "fCleanRange") == QString("0.3");
            },
            20000));
        QVERIFY(KyTest::waitFor([] { return KyController::instance()->isOnline() && !mirror()->mattingSending(); }));
        p.noise = 40;
        ipc()->setMattingParam(p, false);
        QVERIFY(KyTest::waitFor([&] { return requests(control(), "/action/setmattingparam").size() == before + 5; }));
    }

    // Camera starts closer than 100 ms apart: only the first goes; the stop follows it.
    void cameraThrottle()
    {
        ipc()->setCurPageType(Page_Live);
        ipc()->setSensitive(20);
        const int before = requests(control(), "/action/actcamera").size();
        ipc()->sourceMove(true, Src_View1, 45, 100);
        ipc()->sourceMove(true, Src_View1, 45, 100);
        ipc()->sourceMove(false, Src_View1, 0, 0);
        QVERIFY(KyTest::waitFor([&] { return requests(control(), "/action/actcamera").size() == before + 2; }));
        const QList<QUrlQuery> sent = requests(control(), "/action/actcamera").mid(before);
        QCOMPARE(item(sent.at(0), "cmd"), QString("rightup"));
        QCOMPARE(item(sent.at(0), "para1"), QString("14"));
        QCOMPARE(item(sent.at(0), "para2"), QString("14"));
        QCOMPARE(item(sent.at(1), "cmd"), QString("ptzstop"));
    }

    // Back from a keying mode to a composition without stored positions: the layers return
    // where they were, not hidden at 0x0.
    void keyingModeRestoresLayers()
    {
        ipc()->setCurPageType(Page_VK);
        mirror()->parse("/action/getmattingallinfo",
            QJsonDocument::fromJson(R"({"mode":"matting","current":"none","curdata":[
            {"name":"figure","show":true,"x":100,"y":50,"w":640,"h":360},
            {"name":"foreground","show":false,"x":10,"y":20,"w":320,"h":180}]})")
                .object());
        const int before = requests(control(), "/action/setmattingrect").size();
        ipc()->setVKMode(VKMode_PPT);
        ipc()->setVKMode(VKMode_Normal);
        QVERIFY(KyTest::waitFor([&] { return requests(control(), "/action/setmattingrect").size() == before + 2; }));
        const QList<QUrlQuery> rects = requests(control(), "/action/setmattingrect").mid(before);
        QCOMPARE(item(rects.at(0), "name"), QString("figure"));
        QCOMPARE(item(rects.at(0), "w"), QString("640"));
        QCOMPARE(item(rects.at(1), "name"), QString("foreground"));
        QCOMPARE(item(rects.at(1), "x"), QString("10"));
        const QList<QUrlQuery> shows = requests(control(), "/action/setmattingshow");
        QCOMPARE(item(shows.at(shows.size() - 2), "show"), QString("true"));
    }

    // Two control surfaces on one appliance: what the other sets reaches us; our own echo
    // changes nothing here.
    void otherPanelsChangesReachUs()
    {
        OtherPanel other(m_room->address());
        QVERIFY(other.waitConnected());
        ipc()->setCurPageType(Page_Setting);
        const int poe = ipc()->poeState();
        mirror()->enablePOE(poe + 7, false); // sent, not stored: the echo must not store it either
        other.send({{"type", "param"}, {"cmd", "set"},
            {"data",
                QJsonObject{{"app", "panel-other"}, {"param", "ai_number"}, {"data", !ipc()->aiNumberVisible()}}}});
        const bool wanted = !ipc()->aiNumberVisible();
        QVERIFY(KyTest::waitFor([&] { return ipc()->aiNumberVisible() == wanted; }));
        QCOMPARE(ipc()->poeState(), poe);

        other.send({{"type", "contacts"}, {"cmd", "set"},
            {"data",
                QJsonObject{{"appid", "panel-other"}, {"protocol", "sip"}, {"data", QJsonObject{{"book", "B"}}}}}});
        QVERIFY(KyTest::waitFor([] { return ipc()->h323Contacts().value("book").toString() == "B"; }));
        // A layout set by the other surface is reported to everyone.
        ipc()->setCurPageType(Page_Live);
        other.send({{"type", "page"}, {"cmd", "set"}, {"data", QJsonObject{{"type", 1}}}});
        other.send({{"type", "http"}, {"cmd", "post"},
            {"data", QJsonObject{{"api", "/action/setlayout"}, {"query", "layout=four"}, {"appid", "panel-other"}}}});
        QVERIFY(KyTest::waitFor([] { return ipc()->getMixLayout() == Mix_22; }));
    }

    // Two programs on one appliance: the page, a volume, a layout and a call book set by one
    // reach the other, which sends nothing back.
    void twoPrograms()
    {
        QProcess peer;
        QStringList lines;
        connect(&peer, &QProcess::readyReadStandardOutput, this, [&] {
            while (peer.canReadLine())
                lines.append(QString::fromUtf8(peer.readLine()).trimmed());
        });
        peer.setProcessChannelMode(QProcess::SeparateChannels);
        peer.start(QCoreApplication::applicationFilePath(), {"--peer", m_room->address()});
        auto heard = [&](const QString &line) { return KyTest::waitFor([&] { return lines.contains(line); }, 15000); };
        QVERIFY2(heard("online"), qPrintable(lines.join('\n')));
        const qint64 since = lastSeq(control());

        KyController::instance()->changePage(Page_Live);
        QVERIFY(heard("page 1"));
        ipc()->setSoundInVolume(60);
        QVERIFY(heard("volume 60"));
        ipc()->setMixLayout(Mix_11);
        QVERIFY(heard("layout 2"));
        ipc()->h323SaveContacts(QJsonObject{{"book", "ours"}});
        QVERIFY(heard(R"(contacts {"book":"ours"})"));

        // A last request of ours: by the time it is in, an answer of the peer would be too.
        ipc()->getUsbDiskInfo();
        QVERIFY(KyTest::waitFor([&] { return !requests(control(), "/action/getusbdiskinfo").isEmpty(); }));
        QCOMPARE(receivedSince(control(), {{"to", "zududo"}, {"type", "page"}, {"cmd", "set"}}, since).size(), 1);
        QCOMPARE(receivedSince(control(), {{"to", "zududo"}, {"type", "http"}, {"cmd", "post"}}, since).size(), 2);
        QCOMPARE(receivedSince(control(), {{"to", "zududo"}, {"type", "contacts"}, {"cmd", "set"}}, since).size(), 1);
        peer.kill();
        peer.waitForFinished(5000);
    }

    // Leaving the appliance: its pictures go with it, and late ones are dropped.
    void pictureCachesGoWithTheAppliance()
    {
        QVERIFY(!mirror()->getLogoPixmap(Logo_0).isNull());
        KyController::instance()->disconnectDevice();
        KyController::instance()->setDeviceIP("10.77.0.99");
        QVERIFY(mirror()->getLogoPixmap(Logo_0).isNull());
        QVERIFY(mirror()->getHTPixmap(true, 2).isNull());
        KyController::instance()->disconnectDevice();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--peer")
        return runPeer(QString::fromLatin1(argv[2]));
    TstKyCoreAppliance test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_kycoreappliance.moc"
