/*
 * Plays through the audio tests, the wireless pairing, the AI form and the directing panels with
 * real input, and checks the program's text and pictures against the requests and subscriptions
 * the appliance logs. The setup step gives the appliance known AI and loop settings before the
 * program starts, and later tests rely on those values. The tests run in declared order in one
 * session, and some begin on the tab the previous one left open. Small helpers read the logs, pick
 * list entries, retype fields and scroll, so each test is mostly a sequence of action, wait and
 * comparison.
 */
#include "KyJourney.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QUrlQuery>
#include <QtTest>

// The running program's audio tests, wireless pairing, AI and directing forms against a
// simulated appliance that shows the settings page, with real taps.
class TestJourneySettingsMedia : public QObject
{
    Q_OBJECT
    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    // Set from the environment in initTestCase(); it selects the program's language, the expected
    // texts and the names of the screenshots.
    QString m_language;

    // The connection log is searched for this topic to tell whether the input test is listening.
    static constexpr const char *pcmTopic = "kynvr/3588/notify/audio/pcm";

    KyClassroomClient &control() { return m_room->control(); }
    // Anything other than "zh_CN" expects the English text, so a third language would need its own
    // branch here.
    QString tr2(const char *en, const char *zh) const { return QString::fromUtf8(m_language == "zh_CN" ? zh : en); }
    // The language is part of the name, so runs in two languages keep separate pictures. The
    // returned value is what picture() loads the image from.
    QString shot(const QString &name) { return m_program.screenshot("journey-media-" + name + "-" + m_language); }

    // The media core's posts of one path, as their queries.
    QList<QUrlQuery> posts(const QString &api)
    {
        QList<QUrlQuery> out;
        for (const QJsonValue &v : control().received({{"to", "zududo"}, {"type", "http"}, {"cmd", "post"}})) {
            const QJsonObject data
                = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
            if (data.value("api").toString() == api)
                out << QUrlQuery(data.value("query").toString());
        }
        return out;
    }
    // Looks for a "subscribed" or "unsubscribed" entry since the log was last cleared. It reports
    // that the event happened, not whether the topic is held at this moment.
    bool subscription(const char *event)
    {
        return !control().entries("connections", {{"event", event}, {"topic", pcmTopic}}).isEmpty();
    }
    // What the screen shows inside a widget, scrolled into view first.
    QImage picture(const QString &name, const QString &shotName)
    {
        m_program.request({{"cmd", "reveal"}, {"name", name}});
        // Read after the reveal, because scrolling moves the widget and an earlier position would
        // cut out the wrong part of the screen.
        const QJsonObject w = m_program.find(name);
        return QImage(shot(shotName))
            .copy(w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt());
    }

    // Another item of a list box: one below, or above when the last one is chosen.
    bool chooseOther(const QString &combo)
    {
        // The text before the change is the only reference, so this works whatever the list holds.
        // It returns false if the popup does not open or if neither direction leads to another
        // text, as with a single entry.
        const QString before = m_program.text(combo);
        for (const char *step : {"Down", "Up"}) {
            if (!m_program.tap(combo) || !m_program.waitVisible("comboPopup", true, 5000))
                return false;
            // Sent only after the popup is visible, so that the arrow moves within the open list.
            m_program.key(step);
            m_program.key("Return");
            m_program.waitVisible("comboPopup", false, 5000);
            // On the last entry "Down" leaves the text as it was; after four seconds without a
            // change the loop goes on to "Up".
            if (QTest::qWaitFor([&] { return m_program.text(combo) != before; }, 4000))
                return true;
        }
        return false;
    }
    // Empties the field first, since typing alone could add to the old text. Reading it back
    // catches a field that drops or alters characters, so success means that the field holds
    // exactly this text, not that the program accepts the value.
    bool retype(const QString &field, const QString &text)
    {
        return m_program.tap(field) && m_program.key("ctrl+a") && m_program.key("BackSpace")
            && m_program.type(field, text) && m_program.text(field) == text;
    }
    // Real drags on a list until the widget lies inside its visible part.
    bool dragTo(const QString &area, const QString &name)
    {
        // Positions are measured again before each drag, because the previous one moved the rows.
        // After 20 drags it gives up and returns false.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QJsonObject a = m_program.find(area);
            const QJsonObject w = m_program.find(name);
            const int top = a.value("y").toInt();
            const int bottom = top + a.value("h").toInt();
            // The whole height must fit: in an area from 200 to 700, a row at 680 with height 40
            // ends at 720 and needs another drag.
            if (w.value("visible").toBool() && w.value("y").toInt() >= top
                && w.value("y").toInt() + w.value("h").toInt() <= bottom)
                return true;
            const int x = a.value("x").toInt() + 60;
            const int from = bottom - 60;
            // A widget below the area needs the finger to move up, and any other position needs it
            // to move down.
            const int down = w.value("y").toInt() > bottom ? -1 : 1;
            const int to = down < 0 ? top + 60 : from;
            // Both ends stay 60 pixels inside the area. With top 200 and bottom 700, an upward
            // drag goes from 640 to 260 and a downward one from 260 to 640.
            const int start = down < 0 ? from : top + 60;
            // One xdotool call carries the whole gesture, so the button stays down from the first
            // move to the last.
            QStringList args{"mousemove", QString::number(x), QString::number(start), "mousedown", "1"};
            // Eight small moves with pauses make a drag instead of a jump. From 640 to 260 the
            // first stop is 640 - 380 / 8, which integer division makes 593, and the eighth is
            // exactly 260.
            for (int step = 1; step <= 8; ++step)
                args << "mousemove" << QString::number(x) << QString::number(start + (to - start) * step / 8) << "sleep"
                     << "0.03";
            args << "mouseup"
                 << "1";
            QProcess::execute("xdotool", args);
            // The list glides on and bounces after the finger lifts; a tap meanwhile only
            // stops it. It rests once its rows stay put for a while.
            int lastY = m_program.find(name).value("y").toInt();
            // Restarted whenever the position changes, so reaching 500 ms means that no poll saw
            // movement for that long. The wait ends after five seconds in any case, and its result
            // is ignored because the outer loop measures again.
            QElapsedTimer still;
            still.start();
            (void)QTest::qWaitFor(
                [&] {
                    const int y = m_program.find(name).value("y").toInt();
                    if (y != lastY) {
                        lastY = y;
                        still.restart();
                    }
                    return still.elapsed() >= 500;
                },
                5000);
        }
        return false;
    }
    // Counts commands since the "received" log was last cleared, so callers must clear it before
    // the action they want to count.
    int managerCommands(const char *type, const char *cmd)
    {
        return control().received({{"to", "manager"}, {"type", type}, {"cmd", cmd}}).size();
    }

private slots:
    // The appliance's settings are written before the program starts, so the forms find them on
    // their first read. The tests below expect exactly these values.
    void initTestCase()
    {
        m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
        m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
        QVERIFY2(m_room->start(), qPrintable(m_room->output()));
        // The appliance shows the settings page; a joining program follows it.
        QVERIFY(control().setState("manager", {{"page", QJsonObject{{"type", 9}, {"last_type", 0}}}}));
        QVERIFY(control().setState("zududo", {{"page", 9}}));
        // What the AI and directing forms read once the program is linked.
        const QJsonArray mode1{QJsonObject{{"name", "teacher"}, {"enable", true}, {"source", "View1"}},
            QJsonObject{{"name", "student"}, {"enable", true}, {"source", "View1"}}};
        const QJsonArray mode0{QJsonObject{{"name", "teacher"}, {"enable", true}, {"source", "View0"}},
            QJsonObject{{"name", "student"}, {"enable", true}, {"source", "View2"}, {"campos", 2}}};
        // All six views get 10 seconds, and view0, view2 and view4 are switched on.
        // directingPanels() waits for that 10 before it edits anything.
        QJsonArray loop;
        for (int k = 0; k < 6; ++k)
            loop.append(QJsonObject{{"name", QStringLiteral("view%1").arg(k)}, {"enable", k % 2 == 0}, {"secs", 10}});
        // curmode 0 makes the AI form open with the first model. In the data of mode 1 teacher and
        // student share View1, which is the clash that aiModeTwoWithTwoSources() expects to be
        // refused.
        QVERIFY(control().setState("zududo",
            {{"ai",
                 QJsonObject{{"curmode", 0},
                     {"data",
                         QJsonArray{
                             QJsonObject{{"mode", 0}, {"data", mode0}}, QJsonObject{{"mode", 1}, {"data", mode1}}}}}},
                {"loopsw", QJsonObject{{"pptenable", false}, {"pptsecs", 10}, {"data", loop}}},
                {"autosw",
                    QJsonObject{{"record_mode", "manual"}, {"cross_mode", "manual"}, {"pptmaxsecs", 30},
                        {"pptmaxtoview", "view1"}}}}));
        KyJourney::Program::Options options;
        options.language = m_language;
        QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
        // The appliance shows the settings page, which the joining program follows.
        QVERIFY2(m_program.joinFirstDevice(45000, {"pbSAdvanced"}), qPrintable(m_program.output()));
        QVERIFY(m_program.tap("pbSAdvanced"));
        // The audio tab button appearing after the sixth digit shows that the code was accepted.
        for (const char *digit : {"pbN7", "pbN3", "pbN9", "pbN1", "pbN5", "pbN8"})
            QVERIFY(m_program.tap(digit));
        QVERIFY(m_program.waitVisible("pbAAudio", true, 10000));
    }

    // With a tone on the PCM topic the level bar and the waveform move; another tab ends both
    // tests: the stop request names the port that was started, and the topic is let go.
    void audioTestsStopWithTheTab()
    {
        QVERIFY(m_program.tap("pbAAudio"));
        QVERIFY(m_program.waitVisible("pageAAudio", true, 5000));
        QVERIFY(m_program.waitVisible("pbTestIn", true, 8000));
        QVERIFY(control().setState("audio_hardware", {{"tone", true}}));
        // Two logs are cleared because two are read: "connections" for the subscription and
        // "received" for the play requests.
        QVERIFY(control().clear("connections"));
        QVERIFY(control().clear("received"));

        QVERIFY(m_program.tap("pbTestIn"));
        QVERIFY(m_program.waitText("pbTestIn", tr2("Stop", "停止检测"), 5000));
        QVERIFY(QTest::qWaitFor([&] { return subscription("subscribed"); }, 8000));
        // Gathers the different readings of the bar. "0%" is the idle value and is taken out, so
        // two remaining entries prove movement: 0%, 35%, 35%, 41% leaves 35% and 41% and passes.
        QSet<QString> levels;
        QVERIFY(QTest::qWaitFor(
            [&] {
                levels << m_program.text("barDB");
                levels.remove("0%");
                return levels.size() >= 2;
            },
            10000));
        const QImage before = picture("wdWave", "input-test");
        // A null picture would differ from any real one and let the next check pass without a
        // moving waveform.
        QVERIFY(!before.isNull());
        // Each poll takes a new picture of the same widget; a single difference is enough.
        QVERIFY(QTest::qWaitFor([&] { return picture("wdWave", "input-test") != before; }, 8000));

        QVERIFY(m_program.tap("pbTestOut"));
        QVERIFY(m_program.waitText("pbTestOut", tr2("Stop", "停止检测"), 5000));
        // The output choice must be locked while its test runs.
        QVERIFY(!m_program.find("cbOutCheck").value("enabled").toBool());
        QVERIFY(QTest::qWaitFor([&] { return !posts("/action/actaudioplaydemo").isEmpty(); }, 8000));
        const QUrlQuery started = posts("/action/actaudioplaydemo").first();
        QCOMPARE(started.queryItemValue("act"), QString("start"));
        // Remembered so that the stop request can be compared with it after the tab has changed.
        const QString port = started.queryItemValue("name");
        QVERIFY2(port.startsWith("AO_"), qPrintable(port));
        shot("audio-tests");

        // Neither test is stopped by its own button; leaving the tab alone has to end both.
        QVERIFY(m_program.tap("pbAVideo"));
        QVERIFY(QTest::qWaitFor([&] { return posts("/action/actaudioplaydemo").size() >= 2; }, 8000));
        // The log was not cleared after the start, so entry 0 is the start request and entry 1 has
        // to be the stop.
        const QUrlQuery stopped = posts("/action/actaudioplaydemo").at(1);
        QCOMPARE(stopped.queryItemValue("act"), QString("stop"));
        QCOMPARE(stopped.queryItemValue("name"), port);
        QVERIFY(QTest::qWaitFor([&] { return subscription("unsubscribed"); }, 8000));
        // Ends the tone, so that the appliance does not go on playing it during the later tests.
        QVERIFY(control().setState("audio_hardware", {{"tone", false}}));

        // Back on the tab, both tests are idle.
        QVERIFY(m_program.tap("pbAAudio"));
        QVERIFY(m_program.waitText("pbTestIn", tr2("Start", "开始检测"), 5000));
        QCOMPARE(m_program.text("pbTestOut"), tr2("Start", "开始检测"));
        QVERIFY(m_program.find("cbOutCheck").value("enabled").toBool());
        QCOMPARE(m_program.text("barDB"), QString("0%"));
    }

    // Pairing: the button waits disabled, then the toast and "pair" again.
    void pairingWaitsForTheModule()
    {
        // Three seconds of pairing leave time to observe the disabled button; with a very short
        // time the polls could miss that state.
        QVERIFY(control().setState("tools", {{"pair_ms", 3000}, {"pair_result", "succeed"}}));
        QVERIFY(control().clear("received"));
        // The audio tab is still open from audioTestsStopWithTheTab(), and this test does not open
        // it itself.
        QVERIFY(m_program.tap("pbWirelessPair"));
        // Both values come from one find(), so the button must be disabled and show the pairing
        // text at the same moment.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QJsonObject b = m_program.find("pbWirelessPair");
                return !b.value("enabled").toBool() && b.value("text").toString() == tr2("pairing", "配对中");
            },
            5000));
        shot("pairing");
        QVERIFY(m_program.waitText("toastLabel", tr2("Pairing successful", "配对成功"), 8000));
        QVERIFY(m_program.waitText("pbWirelessPair", tr2("pair", "配对"), 5000));
        QVERIFY(m_program.find("pbWirelessPair").value("enabled").toBool());
        shot("paired");
        // Exactly one request may go out, so a button that sent the command twice would fail here.
        QCOMPARE(control().received({{"to", "tools"}, {"type", "ym_audio"}, {"cmd", "pair"}}).size(), 1);
    }

    // The same source for both views is refused before anything goes out; two sources in
    // mode II give one post a view and the manager's commands, and the form reads mode II back.
    void aiModeTwoWithTwoSources()
    {
        QVERIFY(m_program.tap("pbAOther"));
        QVERIFY(m_program.tap("pbAI"));
        QVERIFY(m_program.waitText("pageAI/comboBox", tr2("AI Analysis Model I", "AI分析模式一"), 8000));
        QVERIFY(m_program.waitVisible("aiCamPosLRb", true, 5000));
        // Belongs to mode 0, the one initTestCase() stored as current.
        QVERIFY(m_program.find("aiCamPosLRb").value("checked").toBool());
        shot("ai-mode-one");

        QVERIFY(chooseOther("pageAI/comboBox"));
        QVERIFY(m_program.waitText("pageAI/comboBox", tr2("AI Analysis Model II", "AI分析模式二"), 5000));
        QVERIFY(m_program.waitVisible("comboBoxStudent_2", true, 5000));
        // Makes sure that the clash really exists; with different sources the save below would be
        // accepted and the test would prove nothing.
        QCOMPARE(m_program.text("comboBoxStudent_2"), m_program.text("comboBoxTeacher_2"));
        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("pageAISaveBtn"));
        QVERIFY(m_program.waitText(
            "toastLabel", tr2("Behavioral analysis video sources cannot be the same", "行为分析视频源不能相同"), 5000));
        shot("ai-same-source");
        // Checked after the toast, when the program has already decided to refuse.
        QVERIFY(posts("/action/setai_new").isEmpty());
        QCOMPARE(managerCommands("asr", "set_type_offline"), 0);
        // The old toast has to be gone before the test goes on to the save that must succeed.
        QVERIFY(m_program.waitVisible("KyToast", false, 10000));

        QVERIFY(chooseOther("comboBoxStudent_2"));
        // Kept as the displayed text, to be compared with the form once it has been reopened.
        const QString student = m_program.text("comboBoxStudent_2");
        QVERIFY(m_program.tap("pageAISaveBtn"));
        QVERIFY(QTest::qWaitFor([&] { return posts("/action/setai_new").size() >= 2; }, 8000));
        // Each of the three commands must come exactly once. Waiting for them also gives a surplus
        // setai_new post time to arrive before the count below.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return managerCommands("asr", "set_type_offline") == 1 && managerCommands("asr", "set_role_enable") == 1
                    && managerCommands("ai_report", "set_state") == 1;
            },
            8000));
        const QList<QUrlQuery> sent = posts("/action/setai_new");
        QCOMPARE(sent.size(), 2);
        QStringList views;
        for (const QUrlQuery &q : sent) {
            // Modes are counted from zero in the request, so model II is sent as 1.
            QCOMPARE(q.queryItemValue("mode"), QString("1"));
            views << q.queryItemValue("name") + "=" + q.queryItemValue("source");
        }
        // The teacher's post must come first. Its source was never changed, so it is still the
        // View1 from initTestCase().
        QCOMPARE(views.first(), QString("teacher=View1"));
        QVERIFY2(views.last().startsWith("student=View") && views.last() != "student=View1", qPrintable(views.last()));
        QCOMPARE(control().state("zududo").value("ai").toObject().value("curmode").toInt(), 1);

        // Reopened, the form reads the mode and the sources the appliance holds.
        QVERIFY(m_program.tap("pbAVideo"));
        // pbAI is not tapped this time; the AI form is expected to be there as soon as this tab
        // opens.
        QVERIFY(m_program.tap("pbAOther"));
        QVERIFY(m_program.waitText("pageAI/comboBox", tr2("AI Analysis Model II", "AI分析模式二"), 8000));
        QVERIFY(m_program.waitVisible("comboBoxStudent_2", true, 5000));
        QCOMPARE(m_program.text("comboBoxStudent_2"), student);
        shot("ai-mode-two");
    }

    // A loop time of 0 is refused; valid ones are saved and come back. A meeting row far down
    // the list sends its post the moment it is switched on. A renamed channel shows in all
    // three panels, each keeping what it had chosen.
    void directingPanels()
    {
        QVERIFY(m_program.tap("pbADirect"));
        QVERIFY(m_program.waitVisible("pageLoop", true, 5000));
        QVERIFY(m_program.waitText("leView0", "10", 5000));
        QVERIFY(control().clear("received"));
        // The field itself takes the 0. The range is judged only when the form is saved, which is
        // why the refusal is looked for after pbSave.
        QVERIFY(retype("leView0", "0"));
        QVERIFY(m_program.tap("pageLoop/pbSave"));
        QVERIFY(m_program.waitText("toastLabel",
            tr2("Please check the time setting as it is out of range", "时间设置超出范围，请检查"), 5000));
        shot("loop-refused");
        QVERIFY(posts("/action/setloopsw").isEmpty());
        QVERIFY(m_program.waitVisible("KyToast", false, 10000));

        QVERIFY(retype("leView0", "15"));
        // View 3 was set up as switched off, yet its time must be saved too.
        QVERIFY(retype("leView3", "360"));
        QVERIFY(m_program.tap("pageLoop/pbSave"));
        // One post carries the times of the views together, so the size must be exactly 1.
        QVERIFY(QTest::qWaitFor([&] { return posts("/action/setloopsw").size() == 1; }, 8000));
        const QUrlQuery loop = posts("/action/setloopsw").first();
        QCOMPARE(loop.queryItemValue("view0secs"), QString("15"));
        QCOMPARE(loop.queryItemValue("view3secs"), QString("360"));
        // Leaves the tab and returns, so the values are shown afresh and not just left over from
        // typing.
        QVERIFY(m_program.tap("pbAVideo"));
        QVERIFY(m_program.tap("pbADirect"));
        QVERIFY(m_program.waitText("leView0", "15", 8000));
        QCOMPARE(m_program.text("leView3"), QString("360"));

        // Meeting mode: dragged down to ID40, whose switch sends one post at once.
        QVERIFY(m_program.tap("pbMeeting"));
        QVERIFY(m_program.waitVisible("pageMeeting", true, 5000));
        // Row 40 lies outside the visible part at first, and a tap needs it on screen and at rest.
        QVERIFY(dragTo("pageMeeting/scrollArea", "switch40"));
        shot("meeting-row-40");
        QVERIFY(control().clear("received"));
        // The tap below toggles, so the row must start switched off for the tap to switch it on.
        QVERIFY(!m_program.find("switch40").value("checked").toBool());
        QVERIFY(m_program.tap("switch40"));
        QVERIFY(QTest::qWaitFor([&] { return !posts("/action/setvoicesw").isEmpty(); }, 5000));
        QVERIFY(m_program.find("switch40").value("checked").toBool());
        const QList<QUrlQuery> row = posts("/action/setvoicesw");
        QCOMPARE(row.size(), 1);
        // Rows are numbered from 1 on screen and from 0 in the request, so row 40 is sent as 39.
        QCOMPARE(row.first().queryItemValue("index0"), QString("39"));
        QCOMPARE(row.first().queryItemValue("camno0"), QString("0"));
        QCOMPARE(row.first().queryItemValue("max"), QString("1"));
        QVERIFY(chooseOther("camera40"));
        // Kept for the end of the test, where the row must show either this name or the new one.
        const QString camera = m_program.text("camera40");

        // A renamed channel: the loop's box, the meeting row and the retention target follow.
        QVERIFY(m_program.tap("pbAutoFull"));
        QVERIFY(m_program.waitVisible("cbCh", true, 5000));
        const QString target = m_program.text("cbCh");
        // Takes a copy of all the names, so the others are written back unchanged together with
        // the new one.
        QJsonObject names = control().state("manager").value("channel").toObject();
        QString renamed;
        // Finds the key from the name shown in cbCh. If two channels had the same name, the last
        // match would win.
        for (auto it = names.begin(); it != names.end(); ++it) {
            if (it.value().toString() == target)
                renamed = it.key();
        }
        // Must come before renamed.back(), which needs a string that is not empty.
        QVERIFY2(!renamed.isEmpty(), qPrintable(target));
        // The last character of the key picks the box in the loop panel, so a key ending in 3
        // leads to cbView3. The state is read now because the rename must not change it.
        const bool loopOn = m_program.find(QStringLiteral("cbView%1").arg(renamed.back())).value("checked").toBool();
        // Inserting under an existing key replaces its value, so the number of channels stays the
        // same.
        names.insert(renamed, "Podium");
        QVERIFY(control().setState("manager", {{"channel", names}}));
        // This panel is open during the change and has to update without being reopened.
        QVERIFY(m_program.waitText("cbCh", "Podium", 8000));
        shot("autofull-renamed");
        QVERIFY(m_program.tap("pbLoop"));
        QVERIFY(m_program.waitText(QStringLiteral("cbView%1").arg(renamed.back()), "Podium", 5000));
        QCOMPARE(m_program.find(QStringLiteral("cbView%1").arg(renamed.back())).value("checked").toBool(), loopOn);
        QVERIFY(m_program.tap("pbMeeting"));
        QVERIFY(m_program.waitVisible("camera40", true, 5000));
        // The meeting row changes its text only if it had chosen the renamed channel; otherwise it
        // must keep the camera picked above.
        const QString expected = camera == target ? QString("Podium") : camera;
        QCOMPARE(m_program.text("camera40"), expected);
        QVERIFY(m_program.find("switch40").value("checked").toBool());
    }

    void cleanupTestCase() { m_program.stop(); }
};

QTEST_MAIN(TestJourneySettingsMedia)
#include "tst_journey_settings_media.moc"
