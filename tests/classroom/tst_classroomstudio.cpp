#include "KyJourney.h"

#include <QtTest>

// The appliance's recording, live streaming, live platform and cameras, driven as a panel
// drives them and read back from what it published and what it holds.
class tst_ClassroomStudio : public QObject
{
    Q_OBJECT

    std::unique_ptr<KyJourney::Appliance> room;
    KyClassroomClient &control() { return room->control(); }

    // The manager's status reports of `member` published so far, oldest first.
    QList<QJsonObject> reports(const QString &member)
    {
        QList<QJsonObject> found;
        for (const QJsonValue &v : control().sent({{"from", "manager"}, {"type", "status"}})) {
            const QJsonObject data = v.toObject().value("message").toObject().value("data").toObject();
            if (data.value("data").toObject().contains(member))
                found << data.value("data").toObject().value(member).toObject();
        }
        return found;
    }
    QStringList states(const QString &member)
    {
        QStringList list;
        for (const QJsonObject &r : reports(member))
            list << (r.contains("ask") ? "ask:" + r.value("ask").toString() : r.value("state").toString());
        return list;
    }
    void cloudRequest(const QString &id, const QJsonObject &data = {})
    {
        QVERIFY(control().command("cloud", {{"type", "http"}, {"cmd", "request"}, {"id", id}, {"data", data}}));
    }
    QJsonObject cloudReply(const QString &id)
    {
        const QJsonArray replies = control().waitFor("sent", {{"from", "cloud"}, {"type", "http"}, {"cmd", "reply"}});
        for (const QJsonValue &v : replies) {
            const QJsonObject message = v.toObject().value("message").toObject().value("data").toObject();
            if (message.value("id").toString() == id)
                return message.value("data").toObject().value("reply").toObject();
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
        QVERIFY2(room->start(), qPrintable(room->output()));
    }

    void init()
    {
        QVERIFY(control().clear("sent"));
        QVERIFY(control().clear("received"));
    }

    void recordingSavesThenJoinsTheFiles()
    {
        QVERIFY(control().setState("studio", {{"save_ms", 300}}));
        QVERIFY(control().command("zududo",
            {{"type", "record"}, {"cmd", "start"}, {"data", QJsonObject{{"page", 2}, {"dirName", "lesson_1"}}}}));
        QVERIFY(control().command("zududo", {{"type", "record"}, {"cmd", "pause"}}));
        // Pausing twice or resuming what runs reports nothing new.
        QVERIFY(control().command("zududo", {{"type", "record"}, {"cmd", "unpause"}}));
        QVERIFY(control().command("zududo", {{"type", "record"}, {"cmd", "stop"}}));
        QTRY_COMPARE_WITH_TIMEOUT(
            states("record"), (QStringList{"start", "pause", "unpause", "willstop", "stop"}), 5000);
        QCOMPARE(reports("record").first().value("page").toInt(), 2);
        const QString root = control().state("filebrowse").value("root").toString();
        QVERIFY(!root.isEmpty());
        QVERIFY(QFileInfo(root + "/lesson_1").isDir());
        QCOMPARE(control().state("studio").value("recordings").toArray().size(), 1);
        QCOMPARE(control().state("zududo").value("record_dir").toString(), QStringLiteral("lesson_1"));
        // A stop while idle only repeats the idle state.
        QVERIFY(control().command("zududo", {{"type", "record"}, {"cmd", "stop"}}));
        QTRY_COMPARE(states("record").size(), 6);
        QCOMPARE(states("record").last(), QStringLiteral("stop"));
        QCOMPARE(control().state("studio").value("recordings").toArray().size(), 1);
    }

    void liveIsCreatedListedAndExtended()
    {
        cloudRequest(
            "live_add", {{"liveName", "Physics"}, {"startTime", "2030-01-01 08:00"}, {"endTime", "2030-01-01 09:00"}});
        const QJsonObject created = cloudReply("live_add");
        QCOMPARE(created.value("code").toInt(), 1);
        const QJsonObject live = created.value("data").toObject();
        QCOMPARE(live.value("liveName").toString(), QStringLiteral("Physics"));
        QVERIFY(live.value("pushUrl").toString().startsWith("rtmp://10.77.0.21/"));
        cloudRequest("live_list");
        const QJsonArray list = cloudReply("live_list").value("data").toObject().value("list").toArray();
        QVERIFY(list.size() > 3);
        QCOMPARE(list.first().toObject().value("liveId"), live.value("liveId"));
        // Only the studio answered.
        QTRY_COMPARE(control().sent({{"from", "cloud"}, {"type", "http"}}).size(), 2);

        QVERIFY(control().setState("studio", {{"ask_answer_sec", 1}}));
        QVERIFY(control().command("zududo",
            {{"type", "live"}, {"cmd", "start"},
                {"data", QJsonObject{{"info", live}, {"urlMain", live.value("pushUrl")}, {"page", 1}}}}));
        QVERIFY(control().setState("studio", {{"ask", true}}));
        QTRY_COMPARE(states("live"), (QStringList{"start", "ask:show"}));
        const QJsonObject asked = reports("live").last();
        QCOMPARE(asked.value("askDuration").toInt(), 1);
        QVERIFY(control().command("cloud",
            {{"type", "live"}, {"cmd", "delay"},
                {"data", QJsonObject{{"duration", 30}, {"liveId", live.value("liveId")}}}}));
        QTRY_COMPARE(states("live"), (QStringList{"start", "ask:show", "ask:hide", "start"}));
        // Unanswered, the question ends the live.
        QVERIFY(control().setState("studio", {{"ask", true}}));
        QTRY_COMPARE_WITH_TIMEOUT(states("live").mid(4), (QStringList{"ask:show", "ask:hide", "stop"}), 5000);
    }

    void refusedCreationCarriesTheMessage()
    {
        QVERIFY(control().setState("studio", {{"live_add_code", 0}, {"live_add_msg", "no quota"}}));
        cloudRequest("live_add", {{"liveName", "x"}});
        const QJsonObject reply = cloudReply("live_add");
        QCOMPARE(reply.value("code").toInt(), 0);
        QCOMPARE(reply.value("msg").toString(), QStringLiteral("no quota"));
        QVERIFY(control().setState("studio", {{"live_add_code", 1}}));
    }

    void presetRecallsWhereTheCameraWas()
    {
        auto act = [&](const QString &cmd, int para1 = 0) {
            const QString query = QStringLiteral("index=2&cmd=%1&para1=%2").arg(cmd).arg(para1);
            QVERIFY(control().command("zududo",
                {{"type", "http"}, {"cmd", "post"},
                    {"data", QJsonObject{{"api", "/action/actcamera"}, {"query", query}}}}));
        };
        auto camera = [&] { return control().state("cameras").value("cameras").toArray().at(2).toObject(); };
        act("up");
        QTRY_VERIFY(camera().value("tilt").toDouble() > 2);
        act("ptzstop");
        QTRY_COMPARE(camera().value("moving").toString(), QString());
        act("setpos", 3);
        QTRY_VERIFY(camera().value("presets").toObject().contains("3"));
        const double saved = camera().value("tilt").toDouble();
        act("zoomin");
        QTRY_VERIFY(camera().value("zoom").toDouble() > 1.5);
        act("zoomstop");
        act("down");
        QTRY_VERIFY(camera().value("tilt").toDouble() < saved - 2);
        act("callpos", 3);
        QTRY_COMPARE(camera().value("moving").toString(), QString());
        QCOMPARE(camera().value("tilt").toDouble(), saved);
        QCOMPARE(camera().value("zoom").toDouble(), 1.0);
    }

    void cameraReportFollowsTheState()
    {
        QVERIFY(control().setState("cameras",
            {{"cameras", QJsonArray{QJsonObject{{"index", 1}, {"power", 15}, {"signal", 2}}}}, {"report", true}}));
        const QJsonArray sent = control().waitFor("sent", {{"topic", "kynvr/3588/notify/camerainfo"}}, 6);
        QVERIFY(sent.size() >= 6);
        // The report of camera 1 (a periodic one may have come as well).
        QJsonObject second;
        for (const QJsonValue &v : sent)
            if (v.toObject().value("message").toObject().value("index").toInt() == 1)
                second = v.toObject().value("message").toObject();
        QCOMPARE(second.value("power").toInt(), 15);
        QCOMPARE(second.value("signal").toInt(), 2);
    }

    void thumbnailIsTheSourcesPicture()
    {
        QVERIFY(control().command("zududo",
            {{"type", "http"}, {"cmd", "post"},
                {"data", QJsonObject{{"api", "/action/getuithumbnail"}, {"query", "index=3&w=320&h=180"}}}}));
        const QJsonArray sent = control().waitFor("sent", {{"from", "zududo"}, {"type", "http"}});
        QVERIFY(!sent.isEmpty());
        // Too large to be journalled whole: its size shows a real picture.
        QVERIFY(sent.at(0).toObject().value("bytes").toInt() > 2000);
    }

    void cleanupTestCase() { room.reset(); }
};

QTEST_GUILESS_MAIN(tst_ClassroomStudio)
#include "tst_classroomstudio.moc"
