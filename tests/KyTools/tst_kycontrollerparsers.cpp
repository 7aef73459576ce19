/*
 * Plays the appliance's part against the one KyController of the process: messages are emitted
 * from its MQTT client's own signals, and the tests check what comes out as getter values, spied
 * signals, application properties and calls recorded by a fake user interface. The settings file
 * and resource folder lie in a temporary directory set up before the controller starts. The fake
 * interface is reset before each test and data row, but the controller, KyCoreIPC and the
 * application properties carry their state on. Qt Test runs the slots in the order they are
 * declared, and some tests build on what earlier ones left behind.
 */
#include "FakeControllerUi.h"
#include "KyBuildSettings.h"
#include "KyTestSupport.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "link/KyMqttClient.h"
#include "settings/KyConfigManager.h"

#include <QBuffer>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KyCoreIPCDef;

namespace {

// The controller is a singleton, so a test that needs a known state has to send the message that
// sets it, as liveAndRecord() does with its two "stop" states.
KyController *ctl()
{
    return KyController::instance();
}

// Emits the client's receive signal directly, so no broker is needed. The tests read results on
// the next line, which works because the handlers run inside the emit. The sender name picks the
// group of handlers: the same type from "tools" and from "nobody" ends differently in
// fanIsStoredNotPassedOn().
void inject(const QString &from, const QJsonObject &message)
{
    emit ctl()->mqttClient()->dataRecv(from, message);
}

// Side topics come through a second signal that carries an enum value instead of a sender name,
// and their fields sit at the top level of the message, without type, cmd or data.
void side(KyMqttClient::SideTopic topic, const QJsonObject &message)
{
    emit ctl()->mqttClient()->sideMessage(topic, message);
}

// Builds the usual envelope. The data is a QJsonValue because some messages carry a plain number,
// text or array there. Messages with fields beside "data", such as "state", "appid" or "current",
// are written out by hand in the tests.
QJsonObject msg(const QString &type, const QString &cmd, const QJsonValue &data = QJsonObject{})
{
    return {{"type", type}, {"cmd", cmd}, {"data", data}};
}

// A status report has no cmd. Each key of its data is a section of its own, and a section left out
// leaves its state alone: the "live start" row below sends no record section and the record state
// stays at 4.
QJsonObject status(const QJsonObject &data)
{
    return {{"type", "status"}, {"data", data}};
}

// The id this program puts into its messages. A message that comes back with it is an echo and is
// ignored, so tests that want a reaction send "other" instead.
QString appId()
{
    return qApp->property("appgui_id").toString();
}

// The picture is 4 by 4 so that a decoded avatar can be told by its size from the 96 by 96 neutral
// one. PNG keeps colours exactly, which lets logo() compare a pixel with the colour given here.
// QImage::save() opens the closed buffer by itself.
QByteArray pngBase64(const QColor &color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

} // namespace

// A new slot that sends a "setup" report must not be placed before setupFields(), and one that
// leaves another device type, time zone or page behind can change the results of the slots after
// it.
class TstKyControllerParsers : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The controller is given this object's address once, so the object has to stay in place for
    // the whole run; a reset must assign to it, not replace it.
    FakeControllerUi m_ui;

private slots:
    // Runs once. The paths are set before ctl()->init() so that the controller starts on the
    // temporary files. The alternative table holds a different name for Src_View0 on purpose:
    // "Teach" against "Teacher" shows deviceTypes() which table was used.
    void initTestCase()
    {
        KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
        qApp->setProperty("p_path_resource", m_dir.filePath("resource"));
        ctl()->init();
        ctl()->setUi(&m_ui);
        ctl()->setTrSourceNames({{Src_View0, "Teacher close-up"}, {Src_View1, "Teacher Panorama"}});
        ctl()->setTrSourceNamesAlt({{Src_View0, "Teach close-up"}});
    }
    // Called before each test function and each data row, which is why tests can expect exactly
    // one toast without clearing the list. It also clears flags such as wifiWidget, so a test that
    // needs one sets it itself.
    void init() { m_ui = FakeControllerUi{}; }

    // ---- status report ----
    void setupFields_data()
    {
        QTest::addColumn<QJsonObject>("setup");
        QTest::addColumn<QString>("admin");
        QTest::addColumn<bool>("publicLive");
        QTest::addColumn<bool>("asr");
        // An empty password counts as none given. The expected text is the value of
        // KyBuild::adminPassword, so a change of the build's password has to be followed here and
        // in joinResetsState().
        QTest::newRow("empty admin password: built-in default")
            << QJsonObject{{"adminPass", ""}, {"publicLive", 1}, {"aiStatus", true}} << "739158" << true << true;
        // The text "1" is read like the number 1, and the number 0 is read as false for aiStatus.
        QTest::newRow("text one counts as one")
            << QJsonObject{{"adminPass", "123456"}, {"publicLive", "1"}, {"aiStatus", 0}} << "123456" << true << false;
        // publicLive is compared with one, not tested for non-zero, unlike "alt" in
        // cameraControlAlt(), where two is true. This report also lacks adminPass, and the
        // password of the row before must give way to the default again.
        QTest::newRow("two is not one") << QJsonObject{{"publicLive", 2}} << "739158" << false << false;
    }
    void setupFields()
    {
        QFETCH(QJsonObject, setup);
        inject("manager", status({{"setup", setup}}));
        QTEST(ctl()->adminPasswd(), "admin");
        QTEST(ctl()->publicLive(), "publicLive");
        QTEST(ctl()->asrEnable(), "asr");
    }
    // The administrator password in force without one from the appliance: the settings file's,
    // else the build's; the build's is never written into the file, and neither reaches the log.
    void adminPasswordFromTheSettingsFile()
    {
        const QString path = KyConfigManager::instance()->configFile();
        // Static because a message handler is a plain function pointer: the lambda may not
        // capture, so it can reach neither locals nor members. Being static, the list has to be
        // emptied by hand.
        static QStringList log;
        log.clear();
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            log.append(text);
            // Passing the text on keeps Qt Test's own output working while the handler is in
            // place.
            if (previous)
                previous(type, context, text);
        });
        // A failed QCOMPARE returns from the function at once, so the handler and the settings
        // file are restored by a guard. If the "Defaults" group stayed behind, later tests that
        // expect the build's password would fail.
        const auto restore = qScopeGuard([path] {
            qInstallMessageHandler(previous);
            QSettings(path, QSettings::IniFormat).remove("Defaults");
        });
        // The same report is sent again after each change of the file, so the test also shows that
        // the file's value is looked up when a report arrives and not just at start.
        const QJsonObject noPassword{{"adminPass", ""}};
        inject("manager", status({{"setup", noPassword}}));
        QCOMPARE(ctl()->adminPasswd(), QString::fromUtf8(KyBuild::adminPassword));
        // The temporary QSettings writes its change to disk when it is destroyed at the end of
        // this statement, so the file is up to date before the next report.
        QSettings(path, QSettings::IniFormat).setValue("Defaults/AdminPassword", "246813");
        inject("manager", status({{"setup", noPassword}}));
        QCOMPARE(ctl()->adminPasswd(), QString("246813"));
        inject("manager", status({{"setup", QJsonObject{{"adminPass", "112233"}}}}));
        QCOMPARE(ctl()->adminPasswd(), QString("112233")); // the appliance's own still wins
        // An empty entry in the file counts as no entry, and the search goes on to the build's
        // password.
        QSettings(path, QSettings::IniFormat).setValue("Defaults/AdminPassword", "");
        inject("manager", status({{"setup", noPassword}}));
        QCOMPARE(ctl()->adminPasswd(), QString::fromUtf8(KyBuild::adminPassword));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(KyBuild::adminPassword));
        const QString text = log.join('\n');
        QVERIFY(!text.contains("246813"));
        QVERIFY(!text.contains(QString::fromUtf8(KyBuild::adminPassword)));
    }
    void lockPasswordAnnouncedOncePerRun()
    {
        // The first report with "setup" came in setupFields.
        QSignalSpy spy(ctl(), &KyController::sgnlLockPasswdChanged);
        // The signal is tied to the first report that has a setup section, while the value is
        // taken from later ones as well. Run alone, this test would itself send that first report.
        inject("manager", status({{"setup", QJsonObject{{"lockPass", "654321"}}}}));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(ctl()->lockPasswd(), QString("654321"));
    }
    void recordSourceList()
    {
        QSignalSpy spy(ctl(), &KyController::sgnlDefaultRecordSourceChanged);
        // The list is split at "|" and keeps its order. The four parts here are "view1",
        // "viewpvs", an empty one and "viewX"; the empty and the unknown part are dropped, which
        // leaves two sources.
        inject("manager", status({{"setup", QJsonObject{{"rec_list", "view1|viewpvs||viewX"}}}}));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QList<SourceType>>(), (QList<SourceType>{Src_View1, Src_Pvs}));
    }
    void liveAndRecord_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("live");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("asks");
        // The expected numbers are enum values: for live 0 is started and 1 stopped; for record 3
        // is "willstop" and 4 stopped. "startTime" is given as text here.
        QTest::newRow("live start") << QJsonObject{{"live", QJsonObject{{"state", "start"}, {"startTime", "12"}}}} << 0
                                    << 4 << 0;
        QTest::newRow("unknown live state stops")
            << QJsonObject{{"live", QJsonObject{{"state", "bogus"}}}} << 1 << 4 << 0;
        // An "ask" takes precedence over the state beside it. Had "start" been applied, live would
        // be 0; it stays at 1 and one ask signal comes instead.
        QTest::newRow("ask leaves the state")
            << QJsonObject{{"live", QJsonObject{{"ask", "hide"}, {"state", "start"}}}} << 1 << 4 << 1;
        QTest::newRow("willstop") << QJsonObject{{"record", QJsonObject{{"state", "willstop"}}}} << 1 << 3 << 0;
    }
    void liveAndRecord()
    {
        QFETCH(QJsonObject, data);
        // Both states are put to "stop" first because the controller keeps them from row to row.
        // This happens before the spy exists, so it counts no signal from the preparation.
        inject(
            "manager", status({{"live", QJsonObject{{"state", "stop"}}}, {"record", QJsonObject{{"state", "stop"}}}}));
        QSignalSpy asks(ctl(), &KyController::sgnlLiveDelayAsk);
        inject("manager", status(data));
        QTEST(int(ctl()->liveState()), "live");
        QTEST(int(ctl()->recordState()), "record");
        QTEST(int(asks.count()), "asks");
        // Reached by the "hide" row alone. Argument 1 is false for "hide", and argument 2 is 0
        // because the message gives no number for it.
        if (asks.count()) {
            QCOMPARE(asks.at(0).at(1).toBool(), false);
            QCOMPARE(asks.at(0).at(2).toLongLong(), 0);
        }
    }
    void deviceTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("audioIn");
        QTest::addColumn<int>("audio");
        // audioIn is the value sent and audio the one audioType() must return. It comes through
        // for "q52" and "morvel"; for the empty type and "tolmera" the sent 7 and 0 both turn into
        // -1.
        QTest::newRow("q52") << "q52" << 5 << 2 << 2;
        QTest::newRow("empty") << "" << 1 << 7 << -1;
        QTest::newRow("morvel") << "morvel" << 3 << 3 << 3;
        QTest::newRow("tolmera") << "tolmera" << 0 << 0 << -1;
    }
    void deviceTypes()
    {
        QFETCH(QString, type);
        QFETCH(int, audioIn);
        QSignalSpy spy(ctl(), &KyController::sgnlDeviceTypeChanged);
        inject("manager", status({{"device", QJsonObject{{"type", type}, {"audioType", audioIn}}}}));
        QTEST(int(ctl()->deviceType()), "deviceType");
        QTEST(ctl()->audioType(), "audio");
        // Each row names another type than the row before it, so each report is a real change and
        // must be announced once.
        QCOMPARE(spy.count(), 1);
        // Model 3 takes the alternative default names.
        QCOMPARE(
            ctl()->channelNames().value(Src_View0), QString(type == "morvel" ? "Teach close-up" : "Teacher close-up"));
        // init() has just reset the fake interface, so these flags show what this one report
        // switched on.
        QCOMPARE(m_ui.wifiWidget, type == "morvel" || type == "tolmera");
        QCOMPARE(m_ui.simPopup, type == "tolmera");
    }
    void userLogin()
    {
        QSignalSpy spy(ctl(), &KyController::loginStateChanged);
        // The picture comes as base64 text in "icon", so an avatar of 4 by 4 pixels proves that it
        // was decoded from the message.
        inject("manager",
            status({{"user",
                QJsonObject{{"login", true}, {"token", "tok"}, {"name", "Ann"},
                    {"icon", QString::fromLatin1(pngBase64(Qt::red))}, {"info", QJsonObject{{"avatar", "a.png"}}}}}}));
        // takeLast() reads the newest emission and removes it, so the check after the logout
        // cannot be met by the login's signal.
        QCOMPARE(spy.takeLast().at(0).toBool(), true);
        QPixmap avatar;
        QString name;
        ctl()->userInfo(avatar, name);
        QCOMPARE(name, QString("Ann"));
        QCOMPARE(avatar.size(), QSize(4, 4));
        QCOMPARE(ctl()->loginUserName(), QString("Ann"));
        QCOMPARE(qApp->property("api_token_user").toString(), QString("tok"));

        // The text "false" has to be read as false here; a test for non-empty text would take it
        // for a login. The token property must be emptied with the logout.
        inject("manager", status({{"user", QJsonObject{{"login", "false"}}}}));
        QCOMPARE(spy.takeLast().at(0).toBool(), false);
        QCOMPARE(qApp->property("api_token_user").toString(), QString());
        // The name stays for the getter, but no longer counts as the user's.
        ctl()->userInfo(avatar, name);
        QCOMPARE(name, QString("Ann"));
        QCOMPARE(ctl()->loginUserName(), QString());

        // Without an avatar of its own the user gets the neutral one.
        inject("manager",
            status(
                {{"user", QJsonObject{{"login", true}, {"token", "tok"}, {"name", "Bo"}, {"info", QJsonObject{}}}}}));
        ctl()->userInfo(avatar, name);
        QCOMPARE(name, QString("Bo"));
        // No icon was sent, so the size must be that of the neutral picture. 4 by 4 would mean
        // that the former user's avatar was still in use.
        QCOMPARE(avatar.size(), QSize(96, 96));
        // Logs out again so that the following tests start without a user.
        inject("manager", status({{"user", QJsonObject{{"login", false}}}}));
    }
    void pageReport()
    {
        // The table of page names has to arrive before the page report that uses it. Its keys are
        // page types as text: "1" here answers the type 1 below.
        inject("manager", msg("page_name", "update", QJsonObject{{"1", "Live"}}));
        QSignalSpy current(ctl(), &KyController::sgnlCurrentPageChanged);
        QSignalSpy changed(ctl(), &KyController::sgnlPageChanged);
        QSignalSpy name(ctl(), &KyController::sgnlCurPageName);
        for (int i = 0; i < 2; ++i)
            inject("manager", status({{"page", QJsonObject{{"type", 1}, {"last_type", 0}}}}));
        // The same report is sent twice. The current page and its name are announced each time,
        // the page change just once, because the second report brings no new page.
        QCOMPARE(current.count(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(name.count(), 2);
        QCOMPARE(name.at(1).at(0).toString(), QString("Live"));
        QCOMPARE(KyCoreIPC::instance()->curPageType(), Page_Live);
    }
    void tabEcho_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("app");
        QTest::addColumn<int>("emitted"); // -1: nothing
        // With this program's own id the message is an echo of a tab change made here, and
        // reacting to it would repeat the change.
        QTest::newRow("own echo") << int(Page_Live) << appId() << -1;
        QTest::newRow("other surface") << int(Page_Live) << "other" << 3;
        // On the keying page the index is not used as it stands: index 3 becomes parameter 8,
        // while on the live page 3 stays 3.
        QTest::newRow("keying page, no app") << int(Page_VK) << "" << 8;
    }
    void tabEcho()
    {
        QFETCH(int, page);
        // The page is set before the spy is created, because the meaning of the tab index depends
        // on it and signals from this call should not be counted.
        KyCoreIPC::instance()->setCurPageType(PageType(page));
        QSignalSpy spy(KyCoreIPC::instance(), &KyCoreIPC::sgnlParamTabChanged);
        QFETCH(QString, app);
        inject("manager", status({{"tab", QJsonObject{{"index", 3}, {"app", app}}}}));
        QFETCH(int, emitted);
        QCOMPARE(spy.count(), emitted < 0 ? 0 : 1);
        if (emitted >= 0)
            QCOMPARE(int(spy.at(0).at(1).value<Param>()), emitted);
    }
    void activityProperties()
    {
        // Each activity report replaces the one before. When RoomName is missing the second time,
        // its property is removed, not left at "R". A user id that was not sent is expected as an
        // empty text instead.
        inject("manager", status({{"activity", QJsonObject{{"UserName", "U"}, {"RoomName", "R"}}}}));
        QCOMPARE(qApp->property("info_room_name").toString(), QString("R"));
        inject("manager", status({{"activity", QJsonObject{{"UserName", "U"}}}}));
        QVERIFY(!qApp->property("info_room_name").isValid());
        QCOMPARE(qApp->property("info_user_id"), QVariant(QString()));
    }

    // ---- manager notifications ----
    void managerToasts_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        // Code 35 has a text in the controller's table, which is shown in place of the message's
        // own "x". The error flag is still taken from the message.
        QTest::newRow("table wins over msg")
            << QJsonObject{{"code", 35}, {"error", true}, {"msg", "x"}} << "password error" << true;
        QTest::newRow("unknown code: own msg") << QJsonObject{{"code", 999}, {"msg", "own"}} << "own" << false;
        QTest::newRow("unknown code, empty msg") << QJsonObject{{"code", 999}} << "" << false;
        // Code 17 is suppressed altogether: unlike the unknown code 999, it shows nothing even
        // though a msg is present.
        QTest::newRow("silent code") << QJsonObject{{"code", 17}, {"msg", "x"}} << "" << false;
    }
    void managerToasts()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QString, text);
        QFETCH(bool, error);
        inject("manager", msg("toast", "", data));
        // An empty text in the table stands for no toast at all, not for a toast without words.
        if (text.isEmpty()) {
            QVERIFY(m_ui.toasts.isEmpty());
            return;
        }
        QCOMPARE(m_ui.toasts.size(), 1);
        QCOMPARE(m_ui.toasts.at(0).text, text);
        QCOMPARE(m_ui.toasts.at(0).error, error);
    }
    void toast200ClosesMask()
    {
        // The mask is switched on by hand so that its closing can be seen. Code 200 must both end
        // the waiting dialog and show its toast.
        m_ui.maskVisible = true;
        inject("manager", msg("toast", "", QJsonObject{{"code", 200}}));
        QVERIFY(!m_ui.maskVisible);
        QCOMPARE(m_ui.dialogsEnded, 1);
        QCOMPARE(m_ui.toasts.size(), 1);
    }
    void debugToast()
    {
        // The data is a bare text, not an object, and it is shown under a first line "error".
        inject("manager", msg("debug", "", "disk"));
        QCOMPARE(m_ui.toasts.at(0).text, QString("error\ndisk"));
    }
    void liveMode_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<int>("mode");
        // "enable" decides first: with it off the result is 1 even though the cloud flag is set.
        // With it on, the cloud flag chooses between 2 and 3.
        QTest::newRow("off") << false << true << 1;
        QTest::newRow("local only") << true << false << 2;
        QTest::newRow("both") << true << true << 3;
    }
    void liveMode()
    {
        QFETCH(bool, enable);
        QFETCH(bool, cloud);
        QSignalSpy spy(KyCoreIPC::instance(), &KyCoreIPC::sgnlLiveModeChanged);
        inject("manager", msg("local_live", "", QJsonObject{{"enable", enable}, {"enable_cloud", cloud}}));
        QTEST(ctl()->liveMode(), "mode");
        QCOMPARE(spy.count(), 1);
    }
    void managerLists()
    {
        // The messages of this test differ in what "data" holds: an array, a number, a text and an
        // object. Folder names are compared with case, so "A" exists and "a" does not.
        inject("manager", msg("filesystem", "all_dir_names", QJsonArray{"A", "b"}));
        QVERIFY(ctl()->recordDirExists("A"));
        QVERIFY(!ctl()->recordDirExists("a"));
        inject("manager", msg("recycle_bin", "auto_trash_time", 30));
        QCOMPARE(ctl()->autoTrashTime(), 30);
        inject("manager", msg("asr", "type_offline", "false"));
        QVERIFY(!ctl()->asrOffline());
        inject("manager", msg("ai_report", "state", QJsonObject{{"enable", true}, {"type", "record"}}));
        // Both variables start with the opposite of the expected result, so a call that writes
        // nothing would fail. The type "record" means that live comes back false.
        bool enable = false, live = true;
        ctl()->aiReportConfig(enable, live);
        QVERIFY(enable && !live);
        QJsonObject zone{{"type", "timezone"}, {"cmd", "update"}, {"current", "Europe/Rome"}};
        inject("manager", zone);
        QCOMPARE(qApp->property("app_timezone").toString(), QString("Europe/Rome"));
        // The application property outlives this test, so a known zone is put back.
        qApp->setProperty("app_timezone", "Asia/Shanghai");
    }
    void importSuccessAnnouncesReboot()
    {
        QSignalSpy import(ctl(), &KyController::sgnlImportProgress);
        QSignalSpy reboot(ctl(), &KyController::sgnlAboutToReboot);
        inject("manager", QJsonObject{{"type", "config"}, {"cmd", "import_progress"}, {"state", "success"}});
        QCOMPARE(import.count(), 1);
        // The reboot must not be announced together with the success; it follows later from the
        // event loop. The wait ends with the signal, and ten seconds is just the upper limit.
        QCOMPARE(reboot.count(), 0);
        QVERIFY(reboot.count() == 1 || reboot.wait(10000));
    }
    void exportProgress()
    {
        QSignalSpy spy(ctl(), &KyController::sgnlExportProgress);
        inject("manager", QJsonObject{{"type", "log"}, {"cmd", "export_usb_progress"}, {"state", "42"}});
        QCOMPARE(spy.takeLast().at(0).toString(), QString("42"));
        // "other" is not a progress command, so its state must not be passed on. The first
        // emission was removed by takeLast(), which makes zero the right count.
        inject("manager", QJsonObject{{"type", "config"}, {"cmd", "other"}, {"state", "x"}});
        QCOMPARE(spy.count(), 0);
    }
    // The file path in a success message comes from outside. Without an export that this program
    // started itself, the message must cause no signal, must not write to the named file and must
    // not create folders on the way to it.
    void exportSuccessForAPathNobodyAskedTouchesNothing()
    {
        const QString victim = m_dir.filePath("victim/keep.txt");
        QDir().mkpath(QFileInfo(victim).path());
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
        file.close();
        QSignalSpy spy(ctl(), &KyController::sgnlExportProgress);
        inject("manager",
            QJsonObject{{"type", "config"}, {"cmd", "export_http_progress"}, {"state", "success"}, {"filePath", victim},
                {"fileName", "x.tar.gz"}});
        // The folders of this path do not exist. The last check of the test makes sure that they
        // were not even created.
        inject("manager",
            QJsonObject{{"type", "log"}, {"cmd", "export_http_progress"}, {"state", "success"},
                {"filePath", m_dir.filePath("new/dir/file")}});
        QCOMPARE(spy.count(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("precious"));
        QVERIFY(!QDir(m_dir.filePath("new")).exists());
    }

    // ---- tools notifications ----
    void cameraControlAlt_data()
    {
        QTest::addColumn<QJsonValue>("alt");
        QTest::addColumn<bool>("expected");
        QTest::newRow("bool true") << QJsonValue(true) << true;
        QTest::newRow("bool false") << QJsonValue(false) << false;
        // Any number other than zero is true here, so two gives true where publicLive would give
        // false.
        QTest::newRow("one") << QJsonValue(1) << true;
        QTest::newRow("two") << QJsonValue(2) << true;
        QTest::newRow("zero") << QJsonValue(0) << false;
        QTest::newRow("missing") << QJsonValue() << false;
    }
    void cameraControlAlt()
    {
        QFETCH(QJsonValue, alt);
        QSignalSpy spy(ctl(), &KyController::sigCameraControlChanged);
        // The message needs a foreign id, because one with the own id or with none is dropped.
        // Argument 0 of the signal is "sensitive" and argument 3 is "alt".
        inject("tools", msg("cameraControl", "set", QJsonObject{{"id", "other"}, {"sensitive", 5}, {"alt", alt}}));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 5);
        QTEST(spy.at(0).at(3).toBool(), "expected");
    }
    void ownEchoesIgnored()
    {
        QSignalSpy camera(ctl(), &KyController::sigCameraControlChanged);
        QSignalSpy source(ctl(), &KyController::sigSelectSourceTypeChanged);
        QSignalSpy lock(ctl(), &KyController::sgnlScreenLockChanged);
        QSignalSpy reboot(ctl(), &KyController::sgnlAboutToReboot);
        // The sender's id has a different key in each kind of message: "id" for the camera and the
        // source, "appid" for the screen and "app" for the mcu.
        inject("tools", msg("cameraControl", "set", QJsonObject{{"id", appId()}, {"alt", 1}}));
        inject("tools", msg("cameraControl", "set", QJsonObject{}));
        inject("tools", msg("sourceType", "set", QJsonObject{{"id", appId()}, {"sourceType", 1}}));
        inject("tools", QJsonObject{{"type", "screen"}, {"cmd", "lock"}, {"appid", appId()}});
        inject("tools", msg("mcu", "reboot", QJsonObject{{"app", appId()}}));
        QCOMPARE(camera.count() + source.count() + lock.count() + reboot.count(), 0);
        // The same lock message with a foreign id gets through, which shows that the silence
        // before came from the id and not from a wrong message.
        inject("tools", QJsonObject{{"type", "screen"}, {"cmd", "lock"}, {"appid", "other"}});
        QCOMPARE(lock.count(), 1);
    }
    void mcuFromAnotherSurfaceGoesOfflineFirst()
    {
        // Two spies could not tell which signal came first. The lambda therefore reads isOnline()
        // while the reboot signal is being emitted, when the controller must already count as
        // offline.
        bool offlineBeforeReboot = false;
        auto c
            = connect(ctl(), &KyController::sgnlAboutToReboot, this, [&] { offlineBeforeReboot = !ctl()->isOnline(); });
        QSignalSpy online(ctl(), &KyController::sgnlDeviceOnlineChanged);
        inject("tools", msg("mcu", "reboot", QJsonObject{{"app", "other"}}));
        // Disconnected before the checks, since a failed check leaves the function and the lambda
        // refers to a local variable.
        disconnect(c);
        QVERIFY(offlineBeforeReboot);
        QCOMPARE(online.takeLast().at(0).toBool(), false);
        QSignalSpy key(ctl(), &KyController::sgnlPowerKeyPressed);
        inject("tools", msg("mcu", "key", QJsonObject{{"msg", "long"}}));
        QCOMPARE(key.takeLast().at(0).toBool(), false);
    }
    void fanIsStoredNotPassedOn()
    {
        QSignalSpy passed(ctl(), &KyController::sgnlMqttDataRecv);
        // The value of "get" is kept and that of "set" is not, so the state is 3 and not 4.
        // Neither of them reaches the general signal.
        inject("tools", msg("fan", "get", 3));
        inject("tools", msg("fan", "set", 4));
        QCOMPARE(ctl()->fanState(), 3);
        QCOMPARE(passed.count(), 0);
        // A type without a handler of its own is passed on together with its sender as a target.
        // The same message from an unknown sender is dropped, so two messages give one signal.
        inject("tools", msg("network", "x"));
        inject("nobody", msg("network", "x"));
        QCOMPARE(passed.count(), 1);
        QCOMPARE(passed.at(0).at(0).value<KyController::MqttTarget>(), KyController::T_Tools);
    }
    void externOnlyLiveStartAsk()
    {
        QSignalSpy ask(ctl(), &KyController::sgnlAskExternLive);
        QSignalSpy passed(ctl(), &KyController::sgnlMqttDataRecv);
        // The unknown command has to vanish without trace: it raises no ask, and it is not handed
        // to the general signal either, as an unknown type from "tools" would be.
        inject("zududo", msg("extern", "other"));
        inject("zududo", msg("extern", "live_start_ask", QJsonObject{{"a", 1}}));
        QCOMPARE(ask.count(), 1);
        QCOMPARE(passed.count(), 0);
    }
    void logo()
    {
        QSignalSpy spy(ctl(), &KyController::sgnlLogoChanged);
        inject("tools", msg("logo", "get", QString::fromLatin1(pngBase64(Qt::green))));
        QCOMPARE(spy.count(), 1);
        const QString path = spy.at(0).at(0).toString();
        QCOMPARE(QColor(QImage(path).pixel(0, 0)), QColor(Qt::green));
        // Saved among the program's own pictures, not under a name any user of the machine can plant.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(m_dir.filePath("resource")).absoluteFilePath());
        // Without that folder, a folder of this process that no one else may enter.
        const QVariant resources = qApp->property("p_path_resource");
        // An empty resource path forces the fallback folder. The old value is put back before the
        // checks, so a failure here cannot mislead the later tests that use the folder.
        qApp->setProperty("p_path_resource", QString());
        const QFileInfo own(QFileInfo(KyController::logoPath()).absolutePath());
        qApp->setProperty("p_path_resource", resources);
        QVERIFY(own.isDir());
        QVERIFY(own.absoluteFilePath() != QFileInfo(QDir::tempPath()).absoluteFilePath());
        // Masks out the owner's rights and expects nothing to be left, that is, no right for the
        // group or for others.
        QCOMPARE(own.permissions()
                & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                    | QFile::ExeOther),
            QFile::Permissions());
        // A logo that does not decode must not leave the earlier one in its place.
        inject("tools", msg("logo", "get", "not a picture"));
        // The failed picture is announced as well, so that listeners do not go on showing the old
        // one.
        QCOMPARE(spy.count(), 2);
        QVERIFY(!QFile::exists(path));
    }
    void wifiList()
    {
        m_ui.wifiWidget = true;
        // Five entries leave two. The second "a" is a duplicate and the first one wins, with -40
        // and not -10; the entry with a MESH flag and the one with an empty name are dropped.
        const QJsonArray list{
            QJsonObject{{"ssid", "a"}, {"signal", "-40"}, {"flags", "[wpa2-psk]"}},
            QJsonObject{{"ssid", "a"}, {"signal", "-10"}},
            QJsonObject{{"ssid", "m"}, {"flags", "[WPA][MESH]"}},
            QJsonObject{{"ssid", ""}},
            QJsonObject{{"ssid", "n"}, {"signal", -50}, {"saved", true}},
        };
        inject("tools", msg("wifi", "list", QJsonObject{{"list", list}}));
        QCOMPARE(m_ui.wifiList.size(), 2);
        QCOMPARE(m_ui.wifiList.at(0).signal, -40);
        QVERIFY(m_ui.wifiList.at(0).encrypted);
        // The strength is read from text: "-40" above gives -40, while the number -50 of this
        // entry gives 0. Without flags the network counts as open.
        QCOMPARE(m_ui.wifiList.at(1).signal, 0);
        QVERIFY(m_ui.wifiList.at(1).saved && !m_ui.wifiList.at(1).encrypted);

        inject("tools", msg("wifi", "onoff", QJsonObject{{"enable", true}}));
        // This switch goes by the text "true" as well: the JSON value true leaves Wi-Fi at 0, and
        // the quoted one sets it to 1. The reading differs from that of most flags in these tests.
        QCOMPARE(m_ui.wifiEnabled, 0);
        inject("tools", msg("wifi", "onoff", QJsonObject{{"enable", "true"}}));
        QCOMPARE(m_ui.wifiEnabled, 1);

        QSignalSpy level(ctl(), &KyController::sgnlWlanSignalLevel);
        inject("tools", msg("wifi", "status", QJsonObject{{"type", "signalLevel"}}));
        // The message has no level, so the weakest default, -90, is reported.
        QCOMPARE(level.takeLast().at(0).toInt(), -90);

        // Both messages concern the same network, and together they may open one password dialog,
        // not two. The dialog is closed when that network reports itself as connected.
        inject("tools", msg("wifi", "requirePassword", QJsonObject{{"ssid", "a"}}));
        inject("tools", msg("wifi", "error", QJsonObject{{"type", "passwd"}, {"ssid", "a"}}));
        QCOMPARE(m_ui.passwordDialogs, QStringList{"a"});
        inject("tools", msg("wifi", "status", QJsonObject{{"type", "connected"}, {"ssid", "a"}}));
        QVERIFY(!m_ui.passwordDialogOpen);
        QCOMPARE(m_ui.connectedSsid, QString("a"));
        inject("tools", msg("wifi", "error", QJsonObject{{"type", "reject"}, {"ssid", "a"}}));
        QCOMPARE(m_ui.toasts.last().text, QString("connect\"a\"wifi failed"));
    }
    void simStates()
    {
        m_ui.simPopup = true;
        QSignalSpy ready(ctl(), &KyController::sigSimCardReady);
        inject("tools", msg("sim", "state", QJsonObject{{"value", 0}}));
        // Value 0 means not ready and shows nothing. Value 3 is ready with the mobile data state
        // at -1, and value 4 sets that state to 1.
        QCOMPARE(ready.takeLast().at(0).toBool(), false);
        QVERIFY(!m_ui.simShown);
        inject("tools", msg("sim", "state", QJsonObject{{"value", 3}}));
        QCOMPARE(ready.takeLast().at(0).toBool(), true);
        QCOMPARE(m_ui.simMobileData, -1);
        inject("tools", msg("sim", "state", QJsonObject{{"value", 4}}));
        QCOMPARE(m_ui.simMobileData, 1);
    }
    void resourceNamesStayInTheirFolder()
    {
        const QString outside = m_dir.filePath("outside.png");
        // The names come from outside and are used as paths below the resource folder. One that
        // climbs out with "..", an absolute one and an empty one must start no download; the two
        // folders are created all the same.
        inject("file",
            QJsonObject{{"type", "resource"},
                {"user", QJsonArray{QJsonObject{{"path", "../outside.png"}}, QJsonObject{{"path", "/etc/passwd"}}}},
                {"default", QJsonArray{QJsonObject{{"path", ""}}}}});
        QCOMPARE(ctl()->resourceDownloadsRunning(), 0);
        QVERIFY(!QFile::exists(outside));
        QVERIFY(QDir(m_dir.filePath("resource/user")).exists());
        QVERIFY(QDir(m_dir.filePath("resource/default")).exists());

        // The material picker loads only from inside the folder too.
        m_ui.picked = "../outside.png";
        QString path;
        QPixmap pixmap;
        // m_ui.picked is what the fake dialog answers. A choice outside the folder is treated like
        // no choice, so the path stays empty.
        ctl()->showMaterialDialog({}, path, pixmap);
        QVERIFY(path.isEmpty());
    }

    void resourceDownloadsRunSevenAtOnce()
    {
        qApp->setProperty("device_ip", "127.0.0.1"); // nothing listens: every download fails
        QJsonArray user;
        for (int i = 0; i < 10; ++i)
            user.append(QJsonObject{{"path", QString("user/%1.png").arg(i)}});
        inject("file", {{"type", "resource"}, {"user", user}});
        // Read before the event loop runs again, so no download can have ended yet. Of the ten
        // files seven are running and three are waiting.
        QCOMPARE(ctl()->resourceDownloadsRunning(), 7);
        // Failures are skipped, and each one lets the next file start.
        QVERIFY(KyTest::waitFor([] { return ctl()->resourceDownloadsRunning() == 0; }, 20000));
        QVERIFY(!QFile::exists(m_dir.filePath("resource/user/0.png")));
    }
    void resourceDownloadsOfALeftApplianceAreAborted()
    {
        qApp->setProperty("device_ip", "127.0.0.1");
        QJsonArray user;
        for (int i = 0; i < 10; ++i)
            user.append(QJsonObject{{"path", QString("user/%1.png").arg(i)}});
        inject("file", {{"type", "resource"}, {"user", user}});
        // Counts the log line written for each download that ends after its join is over. It is
        // static for the same reason as in adminPasswordFromTheSettingsFile(): the handler cannot
        // capture.
        static int ignored = 0;
        ignored = 0;
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains("former join ignored"))
                ++ignored;
            if (previous)
                previous(type, context, text);
        });
        ctl()->disconnectDevice();
        QCOMPARE(ctl()->resourceDownloadsRunning(), 0);
        // Aborted at once, before the event loop could see the refused connections, and
        // ended without pulling the count below zero or starting more.
        QCOMPARE(ignored, 7);
        // Gives late events of the aborted replies a chance to arrive; the count has to be zero
        // after them too.
        QCoreApplication::processEvents();
        qInstallMessageHandler(previous);
        QCOMPARE(ctl()->resourceDownloadsRunning(), 0);
    }
    void importOfAMissingFile()
    {
        QSignalSpy progress(ctl(), &KyController::sgnlImportProgress);
        ctl()->doImport(KyController::Config_FromHttp, m_dir.filePath("no-such.tar.gz"));
        // The file is opened before anything is announced, so a missing one gives a toast and no
        // progress signal that a dialog would have to wait on.
        QCOMPARE(progress.count(), 0);
        QCOMPARE(m_ui.toasts.size(), 1);
        QCOMPARE(m_ui.toasts.at(0).text, QString("Failed to open the local file"));
    }

    // ---- side topics ----
    void sysInfo_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("mem");
        QTest::addColumn<QList<int>>("diskUse");
        QTest::addColumn<int>("memSignals");
        // Sizes may come as text or as numbers. 10737418240 bytes are 10 GiB and 2147483648 are 2
        // GiB, so the signal gives 10 in total, 10 - 2 = 8 used and 0 in the trash. From
        // "512:2048" the second number is taken.
        QTest::newRow("whole GiB") << R"({"totalbytes":"10737418240","freebytes":2147483648,"trashbytes":0})"
                                   << "512:2048" << QList<int>{10, 8, 0} << 1;
        // 1073741823 is one byte less than 1 GiB. In whole GiB that is 0, which is reported as
        // unknown with -1. A memory text with three parts is rejected, so no memory signal comes.
        QTest::newRow("just under 1 GiB") << R"({"totalbytes":1073741823})"
                                          << "1:2:3" << QList<int>{-1, -1, 0} << 0;
        QTest::newRow("not JSON") << "garbage"
                                  << "" << QList<int>{-1, -1, 0} << 0;
    }
    void sysInfo()
    {
        QFETCH(QString, disk);
        QFETCH(QString, mem);
        QSignalSpy use(ctl(), &KyController::sgnlDiskUse);
        QSignalSpy memory(ctl(), &KyController::sgnlMemLoad);
        QSignalSpy battery(ctl(), &KyController::sgnlChanelBatteryInfo);
        // "disk" is JSON packed into a text and "mem" a text with a colon, so each needs a second
        // step of parsing that can fail by itself. The disk signal is still sent once in each
        // case.
        side(KyMqttClient::Topic_SysInfo, {{"battery", 0}, {"cpu", 12}, {"disk", disk}, {"mem", mem}});
        QFETCH(QList<int>, diskUse);
        QCOMPARE(use.count(), 1);
        QCOMPARE((QList<int>{use.at(0).at(0).toInt(), use.at(0).at(1).toInt(), use.at(0).at(2).toInt()}), diskUse);
        QTEST(int(memory.count()), "memSignals");
        if (memory.count())
            QCOMPARE(memory.at(0).at(0).toInt(), 2048);
        // A battery value of 0 is not passed on as an empty battery but as -1.
        QCOMPARE(battery.at(0).at(1).toInt(), -1);
        QCOMPARE(battery.at(0).at(2).toBool(), false);
    }
    void cameraInfo()
    {
        QSignalSpy spy(KyCoreIPC::instance(), &KyCoreIPC::sourceInfoUpdate);
        side(KyMqttClient::Topic_CameraInfo, {{"index", 1}, {"imageconf", 3}, {"isonline", true}});
        side(KyMqttClient::Topic_CameraInfo, {{"index", 1}, {"imageconf", 15}});
        QCOMPARE(spy.count(), 2);
        // The imageconf value 3 is not accepted and becomes -1, while 15 goes through unchanged.
        // The update is sent in both cases.
        QCOMPARE(spy.at(0).at(1).value<SourceDeviceInfo>().imageConf, -1);
        QCOMPARE(spy.at(1).at(1).value<SourceDeviceInfo>().imageConf, 15);
    }
    void speechTiming()
    {
        QSignalSpy spy(ctl(), &KyController::sigAiAudioData);
        // Speech segments are dropped until enableAiAudio(true) has been called.
        side(KyMqttClient::Topic_Asr, {{"time_start", 1000}});
        QCOMPARE(spy.count(), 0);
        ctl()->enableAiAudio(true);
        side(KyMqttClient::Topic_Asr, {{"time_start", 1000}, {"time_end", 1800}, {"role", 1}});
        QCOMPARE(spy.count(), 1);
        const QJsonObject segment = spy.at(0).at(1).toJsonObject();
        const int start = segment.value("time_start").toInt();
        // The times are moved to another starting point, so the exact start is not known to the
        // test. It checks a plausible range and that the length survives: 1800 - 1000 = 800.
        QVERIFY(start >= 0 && start < 5000);
        QCOMPARE(segment.value("time_end").toInt() - start, 800);
        // Times at the ends of the range: the end lands at the top, not wrapped below the start.
        side(KyMqttClient::Topic_Asr, {{"time_start", INT_MIN}, {"time_end", INT_MAX}});
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(1).toJsonObject().value("time_end").toInt(), INT_MAX);
        ctl()->enableAiAudio(false);
    }

    // ---- cloud ----
    void cloudReplies_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("emitted");
        // The empty reply is meaningful for "check_host" and is handed on; for "live_add" it is
        // dropped.
        QTest::newRow("empty check_host passes") << "check_host" << QJsonObject{} << true;
        QTest::newRow("empty live_add dropped") << "live_add" << QJsonObject{} << false;
        QTest::newRow("live_add") << "live_add" << QJsonObject{{"code", 1}} << true;
        QTest::newRow("grade list kept") << "grade_list" << QJsonObject{{"code", 1}, {"data", QJsonArray{1}}} << false;
        // This row relies on the one before it: the refused reply has an empty list, and the [1]
        // stored earlier must survive. Grade lists are kept for the getter and not emitted.
        QTest::newRow("grade list refused")
            << "grade_list" << QJsonObject{{"code", 0}, {"data", QJsonArray{}}} << false;
    }
    void cloudReplies()
    {
        QFETCH(QString, id);
        QFETCH(QJsonObject, reply);
        QSignalSpy spy(ctl(), &KyController::sgnlCloudHttpReply);
        QJsonObject message = msg("http", "reply", QJsonObject{{"reply", reply}});
        // The request id stands beside type and cmd, while the reply itself is nested one level
        // down in data.
        message.insert("id", id);
        inject("cloud", message);
        QTEST(spy.count() == 1, "emitted");
        if (id == "grade_list")
            QCOMPARE(ctl()->gradeList(), (QJsonArray{1}));
    }
    void thirdServiceMerge()
    {
        inject("cloud", msg("third_service_data", "", QJsonObject{{"service", 2}, {"a", 1}, {"b", 1}}));
        inject("cloud", msg("third_service_data", "", QJsonObject{{"service", 2}, {"b", 2}, {"c", 3}}));
        // Later data for the same service is merged by key: a stays, b is overwritten with 2 and c
        // is added. The "service" key picks the store and is not part of it.
        QCOMPARE(ctl()->thirdServiceData(2), (QJsonObject{{"a", 1}, {"b", 2}, {"c", 3}}));
        // A tenant id that comes as a number is not converted to text; the property is left empty.
        inject("cloud", msg("tenant_id", "", 5));
        QCOMPARE(qApp->property("api_tenantid").toString(), QString());
    }
    void livePushToasts_data()
    {
        QTest::addColumn<QString>("cmd");
        QTest::addColumn<QStringList>("views");
        QTest::addColumn<QStringList>("texts");
        // The channels share one toast, with their names joined in the order given.
        QTest::newRow("two channels") << "connect" << QStringList{"view0", "view1"}
                                      << QStringList{
                                             "Teacher close-up Teacher Panorama Third-party live streaming connected"};
        // The walk over the list ends at "cloud", so "view1" behind it gets no toast.
        QTest::newRow("cloud ends the walk")
            << "disconnect" << QStringList{"cloud", "view1"} << QStringList{"Platform live streaming disconnected"};
        // "view1" comes before "cloud" and is still reported, but the platform's toast is shown
        // first, against the order of the list.
        QTest::newRow("channel then cloud")
            << "connect_error" << QStringList{"view1", "cloud"}
            << QStringList{"Platform live streaming failed. Please check your network. Retrying",
                   "Teacher Panorama Third-party streaming failed. Check address or network. Retrying"};
    }
    void livePushToasts()
    {
        // The texts contain channel names, and those depend on the device type. After "morvel" the
        // first row would read "Teach close-up", so a type with the usual names is set.
        inject("manager", status({{"device", QJsonObject{{"type", ""}}}}));
        QFETCH(QString, cmd);
        QFETCH(QStringList, views);
        inject("zududo", msg("live_push_state", cmd, QJsonArray::fromStringList(views)));
        QStringList texts;
        for (const auto &toast : m_ui.toasts)
            texts << toast.text;
        QTEST(texts, "texts");
    }

    // ---- lenient reading ----
    void anyMemberOfAnyType()
    {
        // One message address: the sender, the type and the command that together select a
        // handler.
        struct Route
        {
            const char *from, *type, *cmd;
        };
        static constexpr Route routes[] = {
            {"manager", "status", "update"},
            {"manager", "local_live", "get"},
            {"manager", "private_host", "get"},
            {"manager", "debug", ""},
            {"manager", "page_name", "update"},
            {"manager", "toast", ""},
            {"manager", "filesystem", "all_dir_names"},
            {"manager", "recycle_bin", "auto_trash_time"},
            {"manager", "ai_report", "state"},
            {"manager", "asr", "type_offline"},
            {"manager", "timezone", "update"},
            {"manager", "log", "export_usb_progress"},
            {"manager", "config", "import_progress"},
            {"cloud", "http", "reply"},
            {"cloud", "bind_info", "get"},
            {"cloud", "user", "login"},
            {"cloud", "token", "get"},
            {"cloud", "public_live_args", "get"},
            {"cloud", "third_service_data", "get"},
            {"file", "resource", "get"},
            {"tools", "wifi", "list"},
            {"tools", "wifi", "status"},
            {"tools", "sim", "state"},
            {"tools", "ym_audio", "get"},
            {"tools", "mcu", "get_wol"},
            {"tools", "screen", "lock"},
            {"tools", "device", "guitools_online"},
            {"tools", "cameraControl", "response"},
            {"tools", "sourceType", "response"},
            {"tools", "fan", "get"},
            {"tools", "logo", "get"},
            {"zududo", "extern", "live_start_ask"},
            {"zududo", "live_push_state", "connect"},
        };
        // 1 << 20 is 1048576 characters, a text far longer than any real field.
        const QString huge(1 << 20, QChar('x'));
        // One value of each JSON kind: null, a boolean, a number far outside the range of int, a
        // text, a mixed array and an object with an array inside.
        const QList<QJsonValue> values{QJsonValue(), QJsonValue(true), QJsonValue(-1e300), QJsonValue(huge),
            QJsonArray{1, "a", QJsonObject{}}, QJsonObject{{"x", QJsonArray{}}}};
        const QStringList statusMembers{"device", "device_network", "cloud_host", "room", "setup", "user", "page",
            "tab", "class", "live", "record", "channel", "activity"};
        // Set by hand so that the Wi-Fi and SIM messages find their parts of the interface
        // present.
        m_ui.wifiWidget = m_ui.simPopup = true;
        for (const Route &route : routes) {
            // Each value is sent twice per route: once as the whole data and once inside it, under
            // the known member names. That makes 33 routes x 6 values x 2 = 396 messages. There is
            // nothing to compare on the way; the test is that the process survives.
            for (const QJsonValue &value : values) {
                QJsonObject data;
                for (const QString &member : statusMembers)
                    data.insert(member, value);
                for (const char *key : {"list", "type", "value", "state", "code", "msg", "enable", "on", "app", "reply",
                         "service", "ssid", "level", "config", "data"})
                    data.insert(QLatin1String(key), value);
                inject(route.from, {{"type", route.type}, {"cmd", route.cmd}, {"data", value}});
                inject(route.from,
                    {{"type", route.type}, {"cmd", route.cmd}, {"data", data}, {"user", value}, {"default", value},
                        {"id", value}, {"current", value}, {"state", value}});
            }
        }
        for (KyMqttClient::SideTopic topic : {KyMqttClient::Topic_SysInfo, KyMqttClient::Topic_CameraInfo,
                 KyMqttClient::Topic_Asr, KyMqttClient::Topic_AudioDb, KyMqttClient::Topic_Detect}) {
            for (const QJsonValue &value : values)
                side(topic, {{"disk", value}, {"mem", value}, {"index", value}, {"time_start", value}, {"db", value}});
        }
        // The controller still answers sensibly afterwards.
        inject("manager", status({{"record", QJsonObject{{"state", "pause"}}}}));
        // 1 is the value of "pause". It shows that the garbage has left the status parser working.
        QCOMPARE(int(ctl()->recordState()), 1);
        // Clears what the garbage may have left in the controller before the next tests read its
        // defaults.
        ctl()->disconnectDevice();
    }

    // ---- getters and clock ----
    void getters()
    {
        // No usable list has been sent in this run, so the single built-in entry must be returned.
        QCOMPARE(ctl()->publicLiveArgs().size(), 1);
        QCOMPARE(ctl()->publicLiveArgs().at(0).toObject(),
            (QJsonObject{{"defaultState", 1}, {"id", 2}, {"resolutionInfo", "1920*1080,2M"}}));
        QCOMPARE(ctl()->channelNameList().size(), 6);
        QSignalSpy ip(ctl(), &KyController::sigIpChanged);
        // The wired card wins although it comes second in the list, so the address is "2" and is
        // announced once.
        ctl()->setNetworkCardInfo(
            {QJsonObject{{"name", "wlan0"}, {"ip", "1"}}, QJsonObject{{"name", "eth0"}, {"ip", "2"}}});
        QCOMPARE(ip.count(), 1);
        QCOMPARE(ip.at(0).at(0).toString(), QString("2"));
        inject("cloud",
            msg("bind_info", "",
                QJsonObject{{"room", QJsonObject{{"roomId", 12}}}, {"school", QJsonObject{{"name", "S"}}}}));
        // The room id arrives as the number 12 and is returned as text. The school object has no
        // type, and schoolType() is then 1.
        QCOMPARE(ctl()->roomId(), QString("12"));
        QCOMPARE(ctl()->schoolType(), 1);
        QCOMPARE(KyController::autoOffScreenTimeList(), (QVector<int>{1, 5, 10, 15, 35, 45, 60, 120, -1}));
        QCOMPARE(ctl()->brightnessMax(), 255);
    }
    void deviceClock()
    {
        QSignalSpy spy(ctl(), &KyController::sgnlDatetimeUpdate);
        // Zero is a valid time, the start of 1970, and must not be taken for "not set". The new
        // time is announced at once.
        ctl()->setDeviceDateTime(0);
        QCOMPARE(spy.takeLast().at(0).toLongLong(), 0);
        qApp->setProperty("app_timezone", "Asia/Shanghai");
        // Shanghai is eight hours ahead of UTC, so midnight becomes 08. Minutes and seconds are
        // left out because the clock may move on in between.
        QCOMPARE(ctl()->currentDateTime().toString("yyyy-MM-dd HH"), QString("1970-01-01 08"));
        qApp->setProperty("app_timezone", "Nowhere/Special");
        // An unknown zone may change how the time is displayed but not the moment it stands for.
        QCOMPARE(ctl()->currentDateTime().toSecsSinceEpoch(), ctl()->currentSecsSinceEpoch());
        qApp->setProperty("app_timezone", "Asia/Shanghai");
        ctl()->setDeviceDateTime(1000);
        // wait() needs a new emission after this point, so it proves that the clock goes on
        // ticking by itself after it was set.
        QVERIFY(spy.wait(10000));
        QVERIFY(spy.last().at(0).toLongLong() >= 1000);
    }
    void autoOffScreen()
    {
        ctl()->setAutoOffScreenTime(5);
        QCOMPARE(KyConfigManager::instance()->value(KyConfig::AutoOffScreen).toInt(), 5);
        QCOMPARE(ctl()->autoOffScreenTime(), 5);
    }
    void autoOffScreenCheck()
    {
        ctl()->setAutoOffScreenTime(5);
        QTimer *timer = nullptr;
        for (QTimer *t : ctl()->findChildren<QTimer *>()) {
            // The timer is not accessible from outside, so it is looked up among the controller's
            // children by its interval: 5 minutes x 60 x 1000 = 300000 ms. Another single-shot
            // child with the same interval would make this choice ambiguous.
            if (t->isSingleShot() && t->interval() == 300000)
                timer = t;
        }
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        // Shortens the timer to one millisecond and lets the event loop run until it has expired,
        // so the controller's real timeout code runs without a wait of five minutes.
        auto fire = [timer] {
            timer->setInterval(1);
            timer->start();
            QVERIFY(KyTest::waitFor([timer] { return !timer->isActive(); }));
        };
        QSignalSpy display(ctl(), &KyController::sigScreenDisplayChanged);
        QSignalSpy lock(ctl(), &KyController::sgnlScreenLockChanged);
        // While a recording is running the expired timer must neither darken nor lock the screen.
        inject("manager",
            status({{"device", QJsonObject{{"type", "general"}}}, {"record", QJsonObject{{"state", "start"}}}}));
        fire();
        QCOMPARE(display.count() + lock.count(), 0);

        // Both live and record have to be stopped, and the live page is made current, before the
        // timer is let run out again.
        inject(
            "manager", status({{"record", QJsonObject{{"state", "stop"}}}, {"live", QJsonObject{{"state", "stop"}}}}));
        KyCoreIPC::instance()->setCurPageType(Page_Live);
        fire();
        QCOMPARE(display.count(), 1);
        QCOMPARE(display.at(0).at(0).toBool(), false);
        QCOMPARE(lock.count(), 1);
        QVERIFY(KyController::isScreenOff());
        // The screen is already off, so another expiry must not announce it a second time.
        fire();
        QCOMPARE(display.count(), 1);
        // isScreenOff() is static state, so the display is switched on again for the tests that
        // follow.
        ctl()->setScreenDisplay(true, true);
    }
    void screenLockWithoutSending()
    {
        QSignalSpy spy(ctl(), &KyController::sgnlScreenLockChanged);
        // Both calls pass false for the first argument, yet each one must still raise the signal,
        // first with true and then with false.
        ctl()->screenLock(false);
        ctl()->screenUnlock(false, true);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }
    void joinResetsState()
    {
        // The clock is put to 1970 and a recording is started so that the reset by
        // disconnectDevice() has something visible to undo.
        ctl()->setDeviceDateTime(0);
        inject("manager", status({{"record", QJsonObject{{"state", "start"}}}}));
        inject("manager", status({{"channel", QJsonObject{{"Ch2", "Board"}}}}));
        QSignalSpy clock(ctl(), &KyController::sgnlDatetimeUpdate);
        ctl()->disconnectDevice();
        QCOMPARE(qApp->property("device_ip").toString(), QString("127.0.0.1"));
        QVERIFY(!ctl()->isOnline());
        QCOMPARE(ctl()->adminPasswd(), QString("739158"));
        // 4 and 1 are the stopped states, the same numbers as in liveAndRecord_data().
        QCOMPARE(int(ctl()->recordState()), 4);
        QCOMPARE(int(ctl()->liveState()), 1);
        // Channel names are an exception to the reset: "Ch2" was mapped to Src_View2 and keeps its
        // name after the appliance is left.
        QCOMPARE(ctl()->channelNames().value(Src_View2), QString("Board"));
        // The clock restarts from the PC's time, not from 1970.
        QVERIFY(qAbs(ctl()->currentSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch()) < 5);
    }
};

// Supplies main() with the application object that qApp and QPixmap need. The include below it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstKyControllerParsers)
#include "tst_kycontrollerparsers.moc"
