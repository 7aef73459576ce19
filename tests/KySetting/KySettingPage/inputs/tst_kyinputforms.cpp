/*
 * Fills in and saves the call protocol, AI analysis and directing forms and compares what the
 * simulated appliance received, then waits for its answers to come back into the caches that the
 * forms are filled from. The three forms are built once, after the first answers have arrived, and
 * are shared by the slots. The journal and the toasts are emptied before each slot, so request
 * counts belong to that slot alone. The appliance keeps its state from slot to slot: the first one
 * needs the H.323 mode set at start-up, and the cancel test builds on the switch to SIP before it.
 */
#include "KyInputsFixture.h"

#include "KyBuildSettings.h"
#include "ai/KyAISetting.h"
#include "call/KyAActivitySetting.h"
#include "core/KyCoreIPC.h"
#include "data/KySettingHTTP.h"
#include "directing/KyAutoFullSetting.h"
#include "directing/KyDirectMeeting.h"
#include "directing/KyDirectSetting.h"
#include "directing/KySourceLoop.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>

#include <algorithm>

// The call protocol, AI analysis and directing tabs against a simulated appliance.
class TstKyInputForms : public QObject
{
    Q_OBJECT
    KyInputsFixture m_room{"10.77.0.42"};
    std::unique_ptr<KyAActivitySetting> m_call;
    std::unique_ptr<KyAISetting> m_ai;
    std::unique_ptr<KyDirectSetting> m_direct;

    template<typename T> static T *in(QWidget *w, const char *name) { return w->findChild<T *>(QLatin1String(name)); }
    QComboBox *protocols() { return in<QComboBox>(m_call.get(), "protocolCmb"); }

    bool crossModeIs(const QString &mode)
    {
        // Watches the local cache and not the appliance, because initData is called straight after
        // this and must find the new mode there.
        return KyTest::waitFor(
            [&] { return KySettingHTTP::instance()->crossGlobal().value("crossmode").toString() == mode; });
    }
    // The appliance's device record with one member changed, and the page told of it.
    bool setDevice(const char *key, const QJsonValue &value)
    {
        // The whole device record is read and sent back with one member replaced, so the other
        // members keep their values.
        QJsonObject device = m_room.control().state("manager").value("device").toObject();
        device.insert(QLatin1String(key), value);
        // The spy exists before the change is sent, and success needs the signal, so the callers
        // can check the labels without a wait of their own.
        QSignalSpy typeSpy(KyController::instance(), &KyController::sgnlDeviceTypeChanged);
        return m_room.control().setState("manager", {{"device", device}})
            && KyTest::waitFor([&] { return !typeSpy.isEmpty(); });
    }
    void saveCall(const char *answer)
    {
        // The answer is arranged before the click because a modal dialog holds up the click until
        // it is closed. If no dialog comes, the poller lives on for up to 10 seconds and would
        // press the same button in a dialog opened during that time.
        KyInputsFixture::answerNextDialog(answer);
        in<QPushButton>(m_call.get(), "saveBtn")->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(KyTest::useLanguage("en_US"));
        // The mode is set on the appliance before the controller connects, so the first read
        // already returns it.
        QVERIFY2(m_room.start({{"crossmode", "H323"}}), qPrintable(m_room.output()));
        QVERIFY(crossModeIs("H323"));
        // The next slot compares the account fields and the log with the stored registration, so
        // it must have arrived before the forms are built.
        QVERIFY(KyTest::waitFor([] { return !KySettingHTTP::instance()->sipReg().isEmpty(); }));
        m_call = std::make_unique<KyAActivitySetting>();
        m_ai = std::make_unique<KyAISetting>();
        m_direct = std::make_unique<KyDirectSetting>();
        // The casts give the list a single element type, which the loop over three different
        // classes needs.
        for (QWidget *w : {static_cast<QWidget *>(m_call.get()), static_cast<QWidget *>(m_ai.get()),
                 static_cast<QWidget *>(m_direct.get())}) {
            w->resize(1720, 1011);
            w->show();
        }
    }

    // Qt Test calls this before each data row too, so the rows of one slot do not see each other's
    // requests or toasts.
    void init() { m_room.clear(); }

    // ---- call protocol ----

    void fillsFromTheAppliance()
    {
        // Before any answer the form offers the built-in account.
        KyAActivitySetting fresh;
        QCOMPARE(in<QLineEdit>(&fresh, "SPasswordLe")->text(), QString::fromUtf8(KyBuild::sipDefaultPassword));
        QCOMPARE(in<QLineEdit>(&fresh, "SPasswordLe")->echoMode(), QLineEdit::Password);
        QCOMPARE(in<QLineEdit>(&fresh, "serverLe")->text(), QString::fromUtf8(KyBuild::sipDefaultProxy));
        {
            // An installer's account in the settings file replaces the build's, and is never logged.
            const QString path = KyConfigManager::instance()->configFile();
            // Each temporary QSettings is destroyed at the end of its statement and writes its
            // value out, so the form built below finds both entries.
            QSettings(path, QSettings::IniFormat).setValue("Defaults/SipProxy", "sip.school.test");
            QSettings(path, QSettings::IniFormat).setValue("Defaults/SipPassword", "k7Qx2");
            // A message handler is a plain function pointer and its lambda cannot capture, so the
            // collected lines must be static. They are emptied because a static outlives the call.
            static QStringList built;
            built.clear();
            const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &message) { built << message; });
            KyAActivitySetting installed;
            // The handler and the settings file are put back before the first check, since a
            // failed check leaves the slot at once and would skip it.
            qInstallMessageHandler(previous);
            QSettings(path, QSettings::IniFormat).remove("Defaults");
            QCOMPARE(in<QLineEdit>(&installed, "serverLe")->text(), QString("sip.school.test"));
            QCOMPARE(in<QLineEdit>(&installed, "SPasswordLe")->text(), QString("k7Qx2"));
            QVERIFY(!built.join('\n').contains("k7Qx2"));
        }

        // Each reply is logged under its tag, the accounts' passwords left out.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
        m_call->initData();
        qInstallMessageHandler(previous);
        for (const char *tag : {"h323Json", "h323EncJson", "h323EncReg", "sipJson", "sipEncJson", "sipRegJson"})
            QVERIFY2(
                std::any_of(logged.begin(), logged.end(), [&](const QString &l) { return l.startsWith(tag); }), tag);
        for (const QJsonObject &reg : {KySettingHTTP::instance()->h323Reg(), KySettingHTTP::instance()->sipReg()}) {
            const QString password = reg.value("password").toString();
            // An empty password would be found in any text, and the next check would then fail for
            // a misleading reason.
            QVERIFY(!password.isEmpty());
            QVERIFY(!logged.join('\n').contains(password));
        }
        // The mode set at start-up selects the second protocol, and the stacked page has to follow
        // it to the same index.
        QCOMPARE(protocols()->currentIndex(), 1);
        QCOMPARE(in<QStackedWidget>(m_call.get(), "stackedWidget")->currentIndex(), 1);
        QCOMPARE(in<QLineEdit>(m_call.get(), "HPortLe")->text(), QString("1720"));
        QCOMPARE(in<QLineEdit>(m_call.get(), "SUserNameLe")->text(), QString("1001"));
        QCOMPARE(in<QComboBox>(m_call.get(), "listenerResCmb")->currentIndex(), 1);
        // The running protocol's flag: H.323 answers by itself only if its own setting says so.
        QVERIFY(!KyCoreIPC::instance()->h323AutoAnswer());
    }

    void switchToSipAsksAndReboots()
    {
        m_call->initData();
        QSignalSpy reboot(KyController::instance(), &KyController::sgnlShowRebootDialog);
        protocols()->setCurrentIndex(2);
        in<QLineEdit>(m_call.get(), "SUserNameLe")->setText("2002");
        saveCall("okBtn");
        // The mode switch is the last of the four posts, so once it has arrived the sequence can
        // be compared in full: the account settings go out before the switch to the protocol that
        // uses them.
        QVERIFY(m_room.waitRequests("/action/setcrossglobal"));
        QCOMPARE(m_room.sequence(),
            (QStringList{"/action/setsip", "/action/setsipenc", "/action/setsipreg", "/action/setcrossglobal"}));
        QCOMPARE(KyInputsFixture::item(m_room.requests("/action/setcrossglobal").last(), "crossmode"), QString("SIP"));
        QCOMPARE(KyInputsFixture::item(m_room.requests("/action/setsipreg").last(), "username"), QString("2002"));
        QCOMPARE(reboot.count(), 1);
        QCOMPARE(reboot.first(), (QList<QVariant>{false, true}));
        QVERIFY(m_room.toastTexts().contains("Saved"));
        QVERIFY(crossModeIs("SIP"));
        // The form is filled again from the cache, so the selection checked next is the one the
        // appliance confirmed and not the one clicked above.
        m_call->initData();
        QCOMPARE(protocols()->currentData().toString(), QString("SIP"));
    }

    void cancelKeepsTheProtocol()
    {
        m_call->initData();
        QSignalSpy reboot(KyController::instance(), &KyController::sgnlShowRebootDialog);
        // The appliance runs SIP since the previous slot, so choosing H.323 is a real change and
        // brings up the question.
        protocols()->setCurrentIndex(1);
        saveCall("cancelBtn");
        // Cancelling stops the switch of protocol and the reboot only; the H.323 account on the
        // page is still saved.
        QVERIFY(m_room.waitRequests("/action/seth323reg"));
        // A request that must not come cannot be waited for, so a short pause gives it the chance
        // to show up.
        QTest::qWait(300);
        QVERIFY(m_room.requests("/action/setcrossglobal").isEmpty());
        QCOMPARE(reboot.count(), 0);
    }

    // An unknown mode selects nothing, and nothing selected switches nothing.
    void unknownModeSwitchesNothing()
    {
        QVERIFY(m_room.control().setState("zududo", {{"crossmode", "WebRTC"}}));
        // The mode was changed on the appliance directly, so the cache is told to read it again.
        KySettingHTTP::instance()->getCrossGlobal();
        QVERIFY(crossModeIs("WebRTC"));
        m_call->initData();
        QCOMPARE(protocols()->currentIndex(), -1);
        saveCall("okBtn");
        // The page on show is posted; a dialog, had one come, would have been accepted by now.
        QVERIFY(KyTest::waitFor([&] { return m_room.sequence().size() >= 3; }));
        QTest::qWait(300);
        QVERIFY(m_room.requests("/action/setcrossglobal").isEmpty());
    }

    // The first item reads "WebRTC" only while the appliance's bit says so, and travels as "KY".
    void firstItemFollowsTheCustomBit()
    {
        // Another item is selected while the first is renamed, which shows that the rename leaves
        // the selection alone.
        protocols()->setCurrentIndex(2);
        QVERIFY(setDevice("customModel", 1));
        QCOMPARE(protocols()->itemText(0), QString("WebRTC"));
        QCOMPARE(protocols()->currentIndex(), 2);
        QCOMPARE(protocols()->itemData(0).toString(), QString("KY"));
        // Setting the bit back checks the other direction and leaves the device record as the
        // later slots expect it.
        QVERIFY(setDevice("customModel", 0));
        QCOMPARE(protocols()->itemText(0), QString("KY"));
    }

    // ---- AI analysis ----

    void sameSourceForBothViewsIsRefused()
    {
        m_ai->initData();
        // The first mode uses the widgets without a suffix, the second those ending in _2. Both
        // views are given the same source here, which is the case to be refused.
        in<QComboBox>(m_ai.get(), "comboBox")->setCurrentIndex(0);
        in<QComboBox>(m_ai.get(), "comboBoxTeacher")->setCurrentIndex(1);
        in<QComboBox>(m_ai.get(), "comboBoxStudent")->setCurrentIndex(1);
        in<QPushButton>(m_ai.get(), "pageAISaveBtn")->click();
        QVERIFY(m_room.lastToastIsError());
        QCOMPARE(m_room.toastTexts().last(), QString("Behavioral analysis video sources cannot be the same"));
        QTest::qWait(300);
        // Saving uses two routes, the tunnelled posts and the commands to the manager, and the
        // refusal must hold back both.
        QVERIFY(m_room.requests("/action/setai_new").isEmpty());
        QVERIFY(m_room.commands("manager", "asr").isEmpty());
    }

    void modeTwoIsSavedAndComesBack()
    {
        m_ai->initData();
        QSignalSpy aiState(KyCoreIPC::instance(), &KyCoreIPC::sgnlAIStateChanged);
        in<QComboBox>(m_ai.get(), "comboBox")->setCurrentIndex(1);
        in<QComboBox>(m_ai.get(), "comboBoxTeacher_2")->setCurrentIndex(0);
        in<QComboBox>(m_ai.get(), "comboBoxStudent_2")->setCurrentIndex(2);
        // The two modes get opposite student switches, so the false expected below can only come
        // from the second mode, which is the one being saved.
        in<QRadioButton>(m_ai.get(), "openStudentAIRb")->setChecked(true);
        in<QRadioButton>(m_ai.get(), "closeStudentAIRb_2")->setChecked(true);
        in<QPushButton>(m_ai.get(), "pageAISaveBtn")->click();
        // One post goes out per view, the teacher's first, so views[0] and views[1] can be read by
        // position.
        QVERIFY(m_room.waitRequests("/action/setai_new", 2));
        const QList<QUrlQuery> views = m_room.requests("/action/setai_new");
        QCOMPARE(KyInputsFixture::item(views[0], "name"), QString("teacher"));
        // Row 2 of the student's list travels as View2, and the second mode travels as 1 because
        // modes count from zero.
        QCOMPARE(KyInputsFixture::item(views[1], "source"), QString("View2"));
        QCOMPARE(KyInputsFixture::item(views[1], "mode"), QString("1"));
        QCOMPARE(KyInputsFixture::item(views[1], "campos"), QString("1"));
        QVERIFY(KyTest::waitFor([&] { return m_room.commands("manager", "asr").size() >= 2; }));
        QVERIFY(KyTest::waitFor([&] { return !m_room.commands("manager", "ai_report").isEmpty(); }));
        // The home page hears the switch of the mode that was saved.
        QVERIFY(!aiState.isEmpty());
        QCOMPARE(aiState.last().at(0).toBool(), false);

        // This form never shared widgets with the one that saved, so its selections have to come
        // from the stored settings.
        KyAISetting reopened;
        QSignalSpy reply(KySettingHTTP::instance(), &KySettingHTTP::sigGetAI);
        reopened.initData();
        KySettingHTTP::instance()->getAiAllInfoNew();
        QVERIFY(KyTest::waitFor([&] { return !reply.isEmpty(); }));
        QCOMPARE(in<QComboBox>(&reopened, "comboBox")->currentIndex(), 1);
        QCOMPARE(in<QComboBox>(&reopened, "comboBoxStudent_2")->currentIndex(), 2);
    }

    void cameraPositionComesFromTheStudent_data()
    {
        QTest::addColumn<QJsonArray>("views");
        QTest::addColumn<QString>("checked");
        // Only the student's view carries campos. A form that took the value from whichever view
        // came last would lose it when the teacher follows, so both orders are tried.
        const QJsonObject student2{{"name", "student"}, {"source", "View1"}, {"campos", 2}};
        const QJsonObject teacher{{"name", "teacher"}, {"source", "View0"}};
        QTest::newRow("teacher after student") << QJsonArray{student2, teacher} << "aiCamPosLRb";
        QTest::newRow("student after teacher") << QJsonArray{teacher, student2} << "aiCamPosLRb";
        // The position must be taken although this source is not one of the View names.
        QTest::newRow("left button") << QJsonArray{QJsonObject{{"name", "student"}, {"source", "xx3"}, {"campos", 1}},
            teacher} << "aiCamPosRRb";
    }
    void cameraPositionComesFromTheStudent()
    {
        QFETCH(QJsonArray, views);
        QFETCH(QString, checked);
        m_ai->initData();
        // The reply is handed straight to the slot. Its outer list holds one entry per mode,
        // curmode picks the entry, and the views sit one level deeper.
        m_ai->slotGetAI({{"curmode", 0}, {"data", QJsonArray{QJsonObject{{"mode", 0}, {"data", views}}}}});
        QVERIFY(in<QRadioButton>(m_ai.get(), qPrintable(checked))->isChecked());
    }

    // ---- directing ----

    void loopTimesAreChecked_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("sent");
        // Zero and an empty field are refused, while 1 is accepted as the smallest time tried.
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one") << "1" << true;
        QTest::newRow("360") << "360" << true;
    }
    void loopTimesAreChecked()
    {
        QFETCH(QString, time);
        QFETCH(bool, sent);
        KySourceLoop *loop = m_direct->loop();
        // The other fields get valid times first, so a refusal can only be due to the time under
        // test in leView3.
        for (int k = 0; k < 6; ++k)
            in<QLineEdit>(loop, qPrintable(QString("leView%1").arg(k)))->setText("30");
        in<QLineEdit>(loop, "lePPT")->setText("20");
        in<QLineEdit>(loop, "leView3")->setText(time);
        in<QPushButton>(loop, "pbSave")->click();
        if (!sent) {
            QVERIFY(m_room.lastToastIsError());
            QTest::qWait(200);
            QVERIFY(m_room.requests("/action/setloopsw").isEmpty());
            return;
        }
        QVERIFY(m_room.waitRequests("/action/setloopsw"));
        // The value is compared as text, so "360" must arrive just as it was typed.
        QCOMPARE(KyInputsFixture::item(m_room.requests("/action/setloopsw").last(), "view3secs"), time);
        QVERIFY(
            KyTest::waitFor([&] { return KyCoreIPC::instance()->sourceLoop().value("data").toArray().size() == 6; }));
    }

    void meetingRowGoesOutAtOnce()
    {
        m_direct->updateData();
        KyDirectMeeting *meeting = m_direct->meeting();
        auto *sw = in<QPushButton>(meeting, "switch40");
        // Signals are blocked so that choosing the camera cannot send the row by itself; the
        // single request counted below then belongs to the switch.
        in<QComboBox>(meeting, "camera40")->blockSignals(true);
        in<QComboBox>(meeting, "camera40")->setCurrentIndex(2);
        in<QComboBox>(meeting, "camera40")->blockSignals(false);
        sw->click();
        QVERIFY(m_room.waitRequests("/action/setvoicesw"));
        // The pause gives a second request time to arrive, without which the count of one would
        // prove little.
        QTest::qWait(200);
        QCOMPARE(m_room.requests("/action/setvoicesw").size(), 1);
        const QUrlQuery q = m_room.requests("/action/setvoicesw").last();
        // The row's widgets count from one and the request from zero, so row 40 is sent as index
        // 39. The 0 at the end of index0 and camno0 is the place within the request, not the row.
        QCOMPARE(KyInputsFixture::item(q, "index0"), QString("39"));
        QCOMPARE(KyInputsFixture::item(q, "camno0"), QString("2"));
        QCOMPARE(KyInputsFixture::item(q, "campos0"), QString("-1"));
    }

    // A status report with new names relabels all three panels and keeps every choice.
    void renameKeepsTheChoices()
    {
        KyAutoFullSetting *full = m_direct->autoFull();
        auto *target = in<QComboBox>(full, "cbCh");
        // The target is chosen by its data and not by its row or label, as the label is about to
        // change.
        target->setCurrentIndex(target->findData("view3"));
        auto *camera = in<QComboBox>(m_direct->meeting(), "camera5");
        // Row 4 is selected while row 3 is renamed, so the checks below can tell a kept choice
        // from a changed label.
        camera->setCurrentIndex(4);
        QSignalSpy names(KyController::instance(), &KyController::sgnlChannelNameChanged);
        KySettingHTTP::instance()->changeChannelName(KyCoreIPCDef::SourceType(3), "Lab");
        // The row is looked up again on each poll, since it may move while the labels are being
        // renewed. Only this panel is waited for; the other two must have been relabelled by the
        // same report.
        QVERIFY(KyTest::waitFor([&] { return target->itemText(target->findData("view3")) == "Lab"; }));
        QCOMPARE(target->currentData().toString(), QString("view3"));
        QCOMPARE(camera->currentIndex(), 4);
        QCOMPARE(camera->itemText(3), QString("Lab"));
        QCOMPARE(in<QCheckBox>(m_direct->loop(), "cbView3")->text(), QString("Lab"));
    }

    void fullAutoNeedsFiveSeconds()
    {
        KyAutoFullSetting *full = m_direct->autoFull();
        // This entry makes the time typed in leTime count; the last check expects it to be
        // selected again after a refill.
        in<QComboBox>(full, "cbTime")->setCurrentIndex(1);
        // 4 and 5 lie on either side of the limit.
        in<QLineEdit>(full, "leTime")->setText("4");
        in<QPushButton>(full, "pbSave")->click();
        QVERIFY(m_room.lastToastIsError());
        in<QLineEdit>(full, "leTime")->setText("5");
        in<QPushButton>(full, "pbSave")->click();
        QVERIFY(m_room.waitRequests("/action/setautosw"));
        // Also covers the refused save: had the 4 gone out, there would be two requests here.
        QCOMPARE(m_room.requests("/action/setautosw").size(), 1);
        QCOMPARE(KyInputsFixture::item(m_room.requests("/action/setautosw").last(), "pptmaxsecs"), QString("5"));
        // updateData fills the panel from this cache, so the saved time must have arrived before
        // it is called.
        QVERIFY(KyTest::waitFor([] { return KyCoreIPC::instance()->autoFull().value("pptmaxsecs").toInt() == 5; }));
        m_direct->updateData();
        QCOMPARE(in<QComboBox>(full, "cbTime")->currentIndex(), 1);
    }

    void screenshots()
    {
        m_call->initData();
        m_direct->updateData();
        m_ai->initData();
        for (const QString &language : {QString("en_US"), QString("zh_CN")}) {
            QVERIFY(KyTest::useLanguage(language));
            // Each form is handed over to its host, whose layout becomes its owner, so the plain
            // pointers need no delete.
            auto *call = new KyAActivitySetting;
            auto *ai = new KyAISetting;
            auto *direct = new KyDirectSetting;
            const auto callHost = KyInputsFixture::host(call);
            const auto aiHost = KyInputsFixture::host(ai);
            const auto directHost = KyInputsFixture::host(direct);
            call->initData();
            ai->initData();
            direct->updateData();
            QVERIFY(QTest::qWaitForWindowExposed(directHost.get()));
            KyTest::screenshot(callHost.get(), "settings_call_" + language);
            KyTest::screenshot(aiHost.get(), "settings_ai_" + language);
            KyTest::screenshot(directHost.get(), "settings_directing_loop_" + language);
            // The three directing panels share one host, and these buttons bring the next panel to
            // the front before it is captured.
            in<QPushButton>(direct, "pbMeeting")->click();
            KyTest::screenshot(directHost.get(), "settings_directing_meeting_" + language);
            in<QPushButton>(direct, "pbAutoFull")->click();
            KyTest::screenshot(directHost.get(), "settings_directing_auto_" + language);
        }
        // A slot placed after this one may compare English texts again.
        QVERIFY(KyTest::useLanguage("en_US"));
    }

    void cleanupTestCase()
    {
        // The forms go while the application and the fixture they are connected to are still
        // alive.
        m_call.reset();
        m_ai.reset();
        m_direct.reset();
    }
};

QTEST_MAIN(TstKyInputForms)
#include "tst_kyinputforms.moc"
