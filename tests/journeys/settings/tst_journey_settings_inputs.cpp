/*
 * Drives the running program with real taps and keys, then checks three things against each other:
 * what the screen shows, which requests the appliance logged and what state it ended up with. The
 * setup step joins the appliance and passes the keypad once. The tests then share that one session
 * in the order they are declared, and each begins by tapping the tab it needs. Most of them clear
 * the "received" log just before the action they judge, so older requests cannot satisfy a later
 * check.
 */
#include "KyJourney.h"

#include <QProcess>
#include <QUrlQuery>
#include <QtTest>

// The running program's audio and video tabs against a simulated appliance that shows the
// settings page: the PIN, the audio ports across model lines, a save, and the video cards.
class TestJourneySettingsInputs : public QObject
{
    Q_OBJECT
    std::unique_ptr<KyJourney::Appliance> m_room;
    // Declared after m_room, so it is destroyed first, while the appliance object still exists.
    KyJourney::Program m_program;

    // Dereferences m_room, so it may be called only once initTestCase() has created the appliance.
    KyClassroomClient &control() { return m_room->control(); }

    // Clicks at screen coordinates. --sync holds the click back until the pointer has moved, and
    // execute() blocks until xdotool ends; a missing or failing xdotool gives false.
    bool tapAt(int x, int y)
    {
        return QProcess::execute(
                   "xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"})
            == 0;
    }
    bool join()
    {
        if (!m_program.waitVisible("searchView", true, 15000)
            || !m_program.waitText("autoSearchButton", "Auto Search", 15000))
            return false;
        // The offsets below add up to 456 right and 260 down, so a list reported at (100, 200) is
        // clicked at (556, 460).
        const QJsonObject cards = m_program.find("searchView/iconView");
        // toInt() gives 0 for a missing coordinate, so without this check a click could go to
        // (456, 260) with no list there.
        if (!cards.value("found").toBool())
            return false;
        // "Join Device" of the first card, at its lower right corner.
        tapAt(cards.value("x").toInt() + 20 + 526 - 20 - 50, cards.value("y").toInt() + 20 + 282 - 20 - 22);
        // The result of the click is not looked at; the settings button appearing is what proves
        // that the join worked.
        return m_program.waitVisible("pbSAdvanced", true, 30000);
    }
    // Changes only the appliance's state. The program follows in its own time, so callers must
    // wait on widgets afterwards.
    bool hardware(const QString &model, int audioType, int hardType)
    {
        return control().setState(
            "audio_hardware", {{"device", model}, {"audioType", audioType}, {"hardType", hardType}});
    }
    // Returns one entry for each logged post to the path, so an empty result means that no such
    // post was logged. A post without a "list" parameter still adds an empty string.
    QStringList list(const QString &api)
    {
        QStringList out;
        for (const QJsonValue &v : control().received({{"to", "zududo"}, {"type", "http"}, {"cmd", "post"}})) {
            const QJsonObject data
                = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
            // Levels missing from a message read as empty objects, so unrelated messages fail this
            // comparison instead of needing checks of their own.
            if (data.value("api").toString() == api)
                out << QUrlQuery(data.value("query").toString()).queryItemValue("list", QUrl::FullyDecoded);
        }
        return out;
    }

private slots:
    // The page is set before the program starts, so the settings page is already there to follow
    // when it joins. If a check fails here, Qt Test runs none of the tests.
    void initTestCase()
    {
        m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
        QVERIFY2(m_room->start(), qPrintable(m_room->output()));
        // The appliance shows the settings page; a joining program follows it.
        QVERIFY(control().setState("manager", {{"page", QJsonObject{{"type", 9}, {"last_type", 0}}}}));
        QVERIFY(control().setState("zududo", {{"page", 9}}));
        QVERIFY2(m_program.start(), qPrintable(m_program.output()));
        QVERIFY2(join(), qPrintable(m_program.output()));
        QVERIFY(m_program.waitVisible("pbSAdvanced", true, 10000));
        // Read before the tap, so that a failure message shows where the button was and what state
        // it had.
        const QJsonObject advanced = m_program.find("pbSAdvanced");
        QVERIFY2(m_program.tap("pbSAdvanced"), qPrintable(QJsonDocument(advanced).toJson()));
        // No confirming key follows the last digit; the audio tab button showing up is the sign
        // that the code was accepted.
        for (const char *digit : {"pbN7", "pbN3", "pbN9", "pbN1", "pbN5", "pbN8"})
            QVERIFY(m_program.tap(digit));
        QVERIFY(m_program.waitVisible("pbAAudio", true, 10000));
    }

    void audioPortsFollowTheModelLine()
    {
        QVERIFY(m_program.tap("pbAAudio"));
        QVERIFY(m_program.waitVisible("pageAAudio", true, 5000));
        // The order of the rows matters: cbVInLine2 must be hidden for "general" and then shown
        // for "varosek", and cbYMDMIC shown for "morvel" and then hidden for "dabrune". This way a
        // page that stopped following the model is caught.
        const struct
        {
            const char *model;
            int audioType;
            const char *shown;
            const char *hidden;
        } steps[] = {{"general", 1, "cbTInTypeC", "cbVInLine2"}, {"varosek", -1, "cbVInLine2", "cbYMLine1"},
            {"morvel", 3, "cbYMDMIC", "swInSetBoard"}, {"dabrune", 1, "cbDInHDMI", "cbYMDMIC"}};
        for (const auto &s : steps) {
            QVERIFY(hardware(s.model, s.audioType, 1));
            QVERIFY2(m_program.waitVisible(s.shown, true, 8000), s.model);
            QVERIFY2(m_program.waitVisible(s.hidden, false, 8000), s.model);
            m_program.screenshot(QStringLiteral("journey-settings-audio-") + s.model);
        }
        QVERIFY(control().clear("received"));
        // This box is on screen because "dabrune" was the last row above; another last row could
        // leave nothing to tap.
        QVERIFY(m_program.tap("cbDInHDMI"));
        QVERIFY(m_program.tap("pageAAudio/saveBtn"));
        QVERIFY(QTest::qWaitFor([&] { return !list("/action/setaudioinputlist").isEmpty(); }, 8000));
        const QString saved = list("/action/setaudioinputlist").last();
        // The box's state before the tap is not read, so both outcomes are valid: "AI_HDMI" if the
        // tap switched it on, "none" if it switched it off.
        QVERIFY2(saved == "AI_HDMI" || saved == "none", qPrintable(saved));
        // Reopened, the tab shows what the appliance now holds.
        const bool on = saved == "AI_HDMI";
        // Polled, because the post being logged does not yet mean that the state has changed.
        QVERIFY(QTest::qWaitFor(
            [&] { return control().state("zududo").value("inputs").toObject().value("AI_HDMI").toBool() == on; },
            8000));
        QVERIFY(m_program.tap("pbAVideo"));
        QVERIFY(m_program.tap("pbAAudio"));
        QVERIFY(m_program.waitVisible("cbDInHDMI", true, 5000));
        m_program.screenshot("journey-settings-audio-saved");
    }

    void videoCardsShowTheAppliance()
    {
        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("pbAVideo"));
        // Opening the tab must cause at least six posts; more are accepted.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return control().received({{"to", "zududo"}, {"type", "http"}, {"cmd", "post"}}).size() >= 6;
            },
            8000));
        QVERIFY(m_program.waitText("channel/lbDevicePath", "HDMI-IN1", 8000));
        QVERIFY(m_program.waitText("channel1/lbName", "Class", 8000));
        // Drops the posts made while the tab was opening, so only the tap on rbOff can satisfy the
        // search below.
        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("channel2/rbOff"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Looks through the whole log, since other requests may stand before the wanted
                // one. The card named channel2 must send index=2 with enable=false.
                for (const QJsonValue &v : control().received({{"to", "zududo"}, {"type", "http"}})) {
                    const QJsonObject data
                        = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
                    const QUrlQuery q(data.value("query").toString());
                    if (data.value("api") == "/action/setvideochanpara" && q.queryItemValue("enable") == "false"
                        && q.queryItemValue("index") == "2")
                        return true;
                }
                return false;
            },
            8000));
        m_program.screenshot("journey-settings-video");
    }

    // Another protocol: its settings, the question, the protocol, the reboot; back online the
    // tab shows the new one. Cancel asks the same and switches nothing.
    void protocolSwitchReboots()
    {
        QVERIFY(m_program.tap("pbAActivity"));
        QVERIFY(m_program.waitText("pageAActivity/protocolCmb", "SIP", 8000));
        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("pageAActivity/protocolCmb"));
        // Gives the list time to open before the key arrives.
        QTest::qWait(300);
        // H323 is expected one entry above SIP; the text check below fails if the order of the
        // list changes.
        QVERIFY(m_program.key("Up"));
        QVERIFY(m_program.key("Return"));
        QVERIFY(m_program.waitText("pageAActivity/protocolCmb", "H323", 5000));
        QVERIFY(m_program.tap("pageAActivity/saveBtn"));
        QVERIFY(m_program.waitVisible("KyPageBlockDialog/okBtn", true, 8000));
        m_program.screenshot("journey-settings-protocol-ask");
        QVERIFY(m_program.tap("KyPageBlockDialog/okBtn"));
        // The reboot is waited for first, because the list of posts is read only once and has to
        // be complete by then.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !control().received({{"to", "tools"}, {"type", "mcu"}, {"cmd", "reboot"}}).isEmpty();
            },
            8000));
        QStringList posts;
        for (const QJsonValue &v : control().received({{"to", "zududo"}, {"type", "http"}, {"cmd", "post"}}))
            posts << v.toObject()
                         .value("message")
                         .toObject()
                         .value("data")
                         .toObject()
                         .value("data")
                         .toObject()
                         .value("api")
                         .toString();
        // Compares the whole list, so a missing, additional or reordered post to the media core
        // fails the test.
        QCOMPARE(posts,
            (QStringList{"/action/seth323", "/action/seth323enc", "/action/seth323reg", "/action/setcrossglobal"}));
        QCOMPARE(control().state("zududo").value("crossmode").toString(), QString("H323"));
        // Back from the restart, the tab reads the protocol it now runs.
        QVERIFY(m_program.waitVisible("pbAActivity", true, 30000));
        // Taps the tab again at each poll, because one tap made while the program is still
        // recovering might have no effect.
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_program.tap("pbAActivity");
                return m_program.text("pageAActivity/protocolCmb") == "H323";
            },
            30000));
    }

    // POE 2 and 4 and another HDMI source, saved: the mask 10 and the source reach the appliance,
    // and the tab shows them again when it is reopened.
    void poeAndHdmiOutputSaved()
    {
        QVERIFY(m_program.tap("pbAVideo"));
        QVERIFY(m_program.waitVisible("pageAVideo/poe2Chb", true, 8000));
        auto checked = [&](int i) {
            return m_program.find(QStringLiteral("pageAVideo/poe%1Chb").arg(i)).value("checked").toBool();
        };
        // Box i stands for bit i - 1 of the mask: boxes 2 and 4 give 2 + 8 = 10, the number
        // checked after the save.
        for (int i = 1; i <= 4; ++i) {
            const bool wanted = i == 2 || i == 4;
            const QString box = QStringLiteral("pageAVideo/poe%1Chb").arg(i);
            // A box that was not found would read as unchecked and pass for 1 and 3, so its
            // "checked" field must exist.
            QVERIFY(m_program.find(box).contains("checked"));
            // Tapping toggles, so a box already in the wanted state is left alone.
            if (checked(i) != wanted)
                QVERIFY(m_program.tap(box));
            QVERIFY(QTest::qWaitFor([&] { return checked(i) == wanted; }, 3000));
        }
        // Another source from the combo's list: one below, or above when the last one is chosen.
        const QString before = m_program.text("pageAVideo/cbSource");
        for (const char *step : {"Down", "Up"}) {
            QVERIFY(m_program.tap("pageAVideo/cbSource"));
            QVERIFY(m_program.key(step));
            QVERIFY(m_program.key("Return"));
            if (QTest::qWaitFor([&] { return m_program.text("pageAVideo/cbSource") != before; }, 2000))
                break;
        }
        // Needed because the loop also ends when neither key changed the source.
        QVERIFY(m_program.text("pageAVideo/cbSource") != before);
        const QString source = m_program.text("pageAVideo/cbSource");

        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("pageAVideo/saveBtn"));
        QVERIFY(QTest::qWaitFor(
            [&] { return control().state("zududo").value("params").toObject().value("poe").toInt() == 10; }, 8000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !control().state("video_inputs").value("hdmi").toObject().value("hdmisrc").toString().isEmpty();
            },
            8000));
        // Kept in the appliance's own form, which must begin with "view"; the combo's text is
        // compared separately, with what it showed before the save.
        const QString sentSource = control().state("video_inputs").value("hdmi").toObject().value("hdmisrc").toString();
        m_program.screenshot("journey-settings-video-poe");

        QVERIFY(m_program.tap("pbAAudio"));
        QVERIFY(m_program.waitVisible("pageAAudio", true, 5000));
        QVERIFY(m_program.tap("pbAVideo"));
        QVERIFY(m_program.waitVisible("pageAVideo/poe2Chb", true, 5000));
        // Polled, since the boxes may be filled only after the tab has become visible.
        QVERIFY(QTest::qWaitFor([&] { return !checked(1) && checked(2) && !checked(3) && checked(4); }, 5000));
        QCOMPARE(m_program.text("pageAVideo/cbSource"), source);
        QVERIFY2(sentSource.startsWith("view"), qPrintable(sentSource));
    }

    // Qt Test calls this after the last test, even when tests have failed, so the program is still
    // stopped.
    void cleanupTestCase() { m_program.stop(); }
};

// The Q_OBJECT class lives in this source file, so its moc output has to be included below;
// without it the program does not link.
QTEST_MAIN(TestJourneySettingsInputs)
#include "tst_journey_settings_inputs.moc"
