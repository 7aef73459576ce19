/*
 * Drives the running program by taps and keys against a simulated appliance, and checks most steps
 * from three sides: what the program shows, which requests the appliance received, and what the
 * appliance now stores. The test slots share one appliance and one program and run in the order
 * they are declared, each starting from the screen and cameras the one before it left. The camera
 * added and edited in the first is bound and then deleted in the second, and the third starts in
 * the manager that the second leaves open. The received list is cleared before a press, so that
 * the counts after it belong to that press.
 */
#include "KyJourney.h"

#include <QProcess>
#include <QUrlQuery>
#include <QtTest>

// The video tab's network cameras on the running program, with real taps: the camera manager
// and its add and edit dialog, a camera bound to a card, the camera search with its address
// initialisation, and a channel renamed.
class TestJourneySettingsCameras : public QObject
{
    Q_OBJECT
    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;

    // The first two addresses are typed by hand in the manager. The third must carry the ip that
    // initTestCase gives the searchable camera, so change the two together.
    static constexpr const char *firstUrl = "rtsp://10.77.0.61:554/main";
    static constexpr const char *editedUrl = "rtsp://10.77.0.62:554/main";
    static constexpr const char *foundUrl = "rtsp://10.77.0.10:554/main";

    KyClassroomClient &control() { return m_room->control(); }
    // Any language other than zh_CN expects the English text, so a run in a third language would
    // fail on the toasts.
    QString tr2(const char *en, const char *zh) const { return QString::fromUtf8(m_language == "zh_CN" ? zh : en); }
    QString shot(const QString &name) { return m_program.screenshot("journey-cameras-" + name + "-" + m_language); }

    // The media core's requests, in order, as "path?query".
    QList<QJsonObject> requests(const QString &api)
    {
        // The api name and its query sit three objects deep in a received message. Each result
        // keeps the query and the ms stamp, which the edit test needs to measure the gap between
        // two requests.
        QList<QJsonObject> out;
        for (const QJsonValue &v : control().received({{"to", "zududo"}, {"type", "http"}})) {
            const QJsonObject data
                = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
            if (data.value("api").toString() == api)
                out << QJsonObject{{"query", data.value("query")}, {"ms", v.toObject().value("ms")}};
        }
        return out;
    }
    QString query(const QJsonObject &request, const char *key)
    {
        return QUrlQuery(request.value("query").toString()).queryItemValue(key, QUrl::FullyDecoded);
    }
    QStringList netcams()
    {
        // Reads the appliance's stored devices, not the program's list. Comparing the result with
        // a one-element list also proves that no duplicate or older camera remains.
        QStringList urls;
        for (const QJsonValue &v : control().state("video_inputs").value("devices").toArray()) {
            if (v.toObject().value("type") == "netcam")
                urls << v.toObject().value("url").toString();
        }
        return urls;
    }
    QString netcamUuid(const QString &url)
    {
        for (const QJsonValue &v : control().state("video_inputs").value("devices").toArray()) {
            if (v.toObject().value("url") == url)
                return v.toObject().value("uuid").toString();
        }
        return {};
    }
    // The manager's rows, one url a line.
    QString rows() { return m_program.text("KyManageCamerasDlg/tableWidget"); }
    bool retype(const QString &field, const QString &text)
    {
        // The old text is selected and removed first, because typing would otherwise add to it.
        // The field is read back at once, so a lost keystroke fails here and not at a later check.
        return m_program.tap(field) && m_program.key("ctrl+a") && m_program.key("BackSpace")
            && m_program.type(field, text) && m_program.text(field) == text;
    }
    bool openManager() { return m_program.tap("cameraBtn") && m_program.waitVisible("KyManageCamerasDlg", true, 5000); }

private slots:
    void initTestCase()
    {
        m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
        m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
        QVERIFY2(m_room->start(), qPrintable(m_room->output()));
        // Only the appliance's own inputs to begin with; the search finds one camera.
        QJsonArray inputs;
        // Network cameras in the starting state are dropped, so netcams() begins empty and later
        // comparisons can be exact. This has to be in place before the program starts and reads
        // the devices.
        for (const QJsonValue &v : control().state("video_inputs").value("devices").toArray()) {
            if (v.toObject().value("type") == "vi")
                inputs.append(v);
        }
        QVERIFY(control().setState("video_inputs",
            {{"devices", inputs},
                {"cameras",
                    QJsonArray{QJsonObject{{"id", "cam-a"}, {"ip", "10.77.0.10"}, {"eth", "10.77.0.21"},
                        {"rtsp", QJsonArray{foundUrl}}}}}}));
        // Both services are put on the same page before the program joins.
        QVERIFY(control().setState("manager", {{"page", QJsonObject{{"type", 9}, {"last_type", 0}}}}));
        QVERIFY(control().setState("zududo", {{"page", 9}}));
        KyJourney::Program::Options options;
        options.language = m_language;
        QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
        // The appliance shows the settings page, which the joining program follows.
        QVERIFY2(m_program.joinFirstDevice(45000, {"pbSAdvanced"}), qPrintable(m_program.output()));
        QVERIFY(m_program.tap("pbSAdvanced"));
        // The PIN is entered on the on-screen keypad, one button a digit. A failed tap ends the
        // set-up here, since QVERIFY returns from the function.
        for (const char *digit : {"pbN7", "pbN3", "pbN9", "pbN1", "pbN5", "pbN8"})
            QVERIFY(m_program.tap(digit));
        QVERIFY(m_program.waitVisible("pbAVideo", true, 10000));
        QVERIFY(m_program.tap("pbAVideo"));
        // The first card showing its input means the device list has arrived, so the tests don't
        // start on an empty tab.
        QVERIFY(m_program.waitText("channel/lbDevicePath", "HDMI-IN1", 8000));
    }

    // A refused address keeps the dialog open with the error; the corrected one is listed once.
    // An edit deletes the camera and adds the new record half a second later: still one row.
    void addAndEditInTheManager()
    {
        QVERIFY(openManager());
        QCOMPARE(rows(), QString());
        QVERIFY(m_program.tap("KyManageCamerasDlg/addBtn"));
        QVERIFY(m_program.waitVisible("KyAddDlg", true, 5000));
        QVERIFY(retype("KyAddDlg/urlLe", "http://10.77.0.61/main"));
        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("KyAddDlg/okBtn"));
        QVERIFY(m_program.waitText("toastLabel", tr2("Invalid URL", "无效的URL"), 5000));
        shot("invalid-url");
        QVERIFY(m_program.isVisible("KyAddDlg"));
        QCOMPARE(m_program.text("KyAddDlg/urlLe"), QString("http://10.77.0.61/main"));
        // One request and no stored camera together show that the bad address was sent to the
        // appliance and not accepted there.
        QCOMPARE(requests("/action/addvideodevice").size(), 1);
        QVERIFY(netcams().isEmpty());

        // OK is held for a moment after a press.
        QVERIFY(QTest::qWaitFor([&] { return m_program.find("KyAddDlg/okBtn").value("enabled").toBool(); }, 8000));
        QVERIFY(retype("KyAddDlg/urlLe", firstUrl));
        QVERIFY(m_program.tap("KyAddDlg/okBtn"));
        QVERIFY(m_program.waitVisible("KyManageCamerasDlg", true, 8000));
        QVERIFY(!m_program.isVisible("KyAddDlg"));
        QVERIFY(QTest::qWaitFor([&] { return rows() == firstUrl; }, 8000));
        QCOMPARE(netcams(), QStringList{firstUrl});
        // The device list asked for after the add changes nothing.
        QVERIFY(QTest::qWaitFor([&] { return !requests("/action/getvideodevicelist").isEmpty(); }, 8000));
        // Waiting for the toast to go also gives the answer to the list request time to arrive, so
        // a second row caused by it would show in the next check.
        QVERIFY(m_program.waitVisible("KyToast", false, 10000));
        QCOMPARE(rows(), QString(firstUrl));
        shot("manager-added");
        // Each title's bar starts where its column does: the first at the row's left, the
        // second past the first cell and its grid line.
        const QJsonObject row
            = m_program.find("KyManageCamerasDlg/tableWidget").value("rows").toArray().at(0).toObject();
        QCOMPARE(m_program.find("KyManageCamerasDlg/label_3").value("x").toInt(), row.value("x").toInt());
        // The extra 1 is the grid line. With the row at x 300 and a first cell 400 wide, the
        // second title must start at 701.
        QCOMPARE(m_program.find("KyManageCamerasDlg/label_7").value("x").toInt(),
            row.value("x").toInt() + row.value("w").toInt() + 1);

        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("KyManageCamerasDlg/editBtn"));
        QVERIFY(m_program.waitVisible("KyAddDlg", true, 5000));
        QVERIFY(m_program.waitText("KyAddDlg/urlLe", firstUrl, 5000));
        QVERIFY(retype("KyAddDlg/urlLe", editedUrl));
        QVERIFY(m_program.tap("KyAddDlg/okBtn"));
        QVERIFY(m_program.waitVisible("KyManageCamerasDlg", true, 8000));
        QVERIFY(QTest::qWaitFor([&] { return rows() == editedUrl; }, 8000));
        const auto deletes = requests("/action/deletevideodevice");
        const auto adds = requests("/action/addvideodevice");
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(adds.size(), 1);
        // The gap is add minus delete, so an add that came first gives a negative number and fails
        // too. The limit of 450 leaves 50 ms of slack under the half second: stamps 10000 and
        // 10460 pass, 10000 and 10440 don't.
        const double gapMs = adds.first().value("ms").toDouble() - deletes.first().value("ms").toDouble();
        QVERIFY2(gapMs >= 450, qPrintable(QString::number(gapMs)));
        QCOMPARE(query(adds.first(), "url"), QString(editedUrl));
        QCOMPARE(netcams(), QStringList{editedUrl});
        QVERIFY(m_program.tap("KyManageCamerasDlg/cancelBtn"));
        QVERIFY(m_program.waitVisible("KyManageCamerasDlg", false, 5000));
    }

    // Card 1 switched to the camera shows its address; the manager refuses to delete it. Once
    // unbound, Delete asks, and the camera is gone from the appliance too.
    void boundCameraIsKept()
    {
        QVERIFY(m_program.tap("channel/pbSwitch"));
        QVERIFY(m_program.waitVisible("KySwitchCHDlg", true, 5000));
        // The tick box of the first camera row, at the left of its 70 px row.
        const QJsonObject table = m_program.find("KySwitchCHDlg/tableWidget");
        const QJsonObject dialog = m_program.find("KySwitchCHDlg");
        // The offsets below are for a dialog 882 wide and grow with the dialog. At a width of 1323
        // the scale is 1.5, so 17 and 35 become 25 and 52 after truncation. 35 is the middle of
        // the 70 px row.
        const double scale = dialog.value("w").toDouble() / 882;
        // The exit code is compared with 0 because execute returns a negative value when xdotool
        // can't be started or crashes.
        QVERIFY(QProcess::execute("xdotool",
                    {"mousemove", QString::number(table.value("x").toInt() + int(17 * scale)),
                        QString::number(table.value("y").toInt() + int(35 * scale)), "click", "1"})
            == 0);
        shot("switch-camera");
        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("KySwitchCHDlg/okBtn"));
        QVERIFY(m_program.waitText("channel/lbDevicePath", editedUrl, 8000));
        // The program must send the uuid that the appliance holds for this address. value(0) gives
        // an empty object instead of asserting when no request came.
        QCOMPARE(query(requests("/action/selectvideodevice").value(0), "uuid"), netcamUuid(editedUrl));

        QVERIFY(openManager());
        QVERIFY(QTest::qWaitFor([&] { return rows() == editedUrl; }, 5000));
        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("KyManageCamerasDlg/deleteBtn"));
        QVERIFY(m_program.waitText(
            "toastLabel", tr2("The device is already in use and cannot be deleted", "设备正在使用中，无法删除"), 5000));
        shot("manager-in-use");
        // No question and no request: the program turns the deletion down by itself, before asking
        // the user or the appliance.
        QVERIFY(!m_program.isVisible("KyPageBlockDialog"));
        QVERIFY(requests("/action/deletevideodevice").isEmpty());
        QCOMPARE(rows(), QString(editedUrl));
        QVERIFY(m_program.tap("KyManageCamerasDlg/cancelBtn"));
        QVERIFY(m_program.waitVisible("KyManageCamerasDlg", false, 5000));

        QVERIFY(m_program.tap("channel/unbindingBtn"));
        QVERIFY(m_program.waitText("channel/lbDevicePath", "", 5000));
        // The list was cleared before the refused deletion, so this request can come only after
        // that point. Deleting waits for it, as a camera still bound would be refused again.
        QVERIFY(QTest::qWaitFor([&] { return !requests("/action/clearvideodevice").isEmpty(); }, 5000));
        QVERIFY(openManager());
        QVERIFY(m_program.tap("KyManageCamerasDlg/deleteBtn"));
        QVERIFY(m_program.waitVisible("KyPageBlockDialog", true, 5000));
        shot("manager-delete-ask");
        QVERIFY(m_program.answer("KyPageBlockDialog", "okBtn"));
        QVERIFY(QTest::qWaitFor([&] { return netcams().isEmpty(); }, 8000));
        QVERIFY(QTest::qWaitFor([&] { return rows().isEmpty(); }, 5000));
    }

    // The search lists the camera; Initialization gives it a free address of its network, Add
    // takes its stream, and the manager lists it.
    void discoverInitialiseAdd()
    {
        // The manager is still open from the previous test, which ends without closing it. This
        // test can't be run alone or moved without opening it first.
        QVERIFY(m_program.waitVisible("KyManageCamerasDlg", true, 5000));
        QVERIFY(control().clear("received"));
        QVERIFY(m_program.tap("KyManageCamerasDlg/searchBtn"));
        QVERIFY(m_program.waitVisible("KyCameraSearchDlg", true, 5000));
        QVERIFY(m_program.waitText("KyCameraSearchDlg/tableWidget", foundUrl, 8000));
        QVERIFY(m_program.waitVisible("KyCameraSearchDlg/initBtn", true, 5000));
        QVERIFY(m_program.tap("KyCameraSearchDlg/initBtn"));
        QVERIFY(m_program.waitText(
            "toastLabel", tr2("Camera initialized. Rebooting.", "摄像头已初始化，正在重启。"), 5000));
        const QJsonArray sets
            = control().waitFor("received", {{"to", "tools"}, {"type", "camera_search"}, {"cmd", "set"}}, 1, 5000);
        QCOMPARE(sets.size(), 1);
        const QJsonObject data = sets.first().toObject().value("message").toObject().value("data").toObject();
        const QString address = data.value("data").toObject().value("ip").toString();
        QCOMPARE(data.value("data").toObject().value("id").toString(), QString("cam-a"));
        QVERIFY2(
            address.startsWith("10.77.0.") && address != "10.77.0.10" && address != "10.77.0.21", qPrintable(address));

        QVERIFY(m_program.tap("KyCameraSearchDlg/addBtn"));
        QVERIFY(m_program.waitText("KyCameraSearchDlg/statusLbl", tr2("Added", "已添加"), 8000));
        QVERIFY(!m_program.find("KyCameraSearchDlg/addBtn").value("enabled").toBool());
        shot("search-added");
        // The stored stream still has the address found by the search, not the one just assigned.
        QCOMPARE(netcams(), QStringList{foundUrl});
        QVERIFY(m_program.tap("KyCameraSearchDlg/pbClose"));
        QVERIFY(m_program.waitVisible("KyManageCamerasDlg", true, 5000));
        QVERIFY(QTest::qWaitFor([&] { return rows() == foundUrl; }, 5000));
        QVERIFY(m_program.tap("KyManageCamerasDlg/cancelBtn"));
        QVERIFY(m_program.waitVisible("KyManageCamerasDlg", false, 5000));
    }

    // A channel's name: one that another channel has is refused; a new one goes to the
    // appliance and is then the HDMI output's first source.
    void renameChannel()
    {
        // The taken name is read from the second card, so the test doesn't depend on the default
        // names. An empty one would not test a duplicate.
        const QString taken = m_program.text("channel1/lbName");
        QVERIFY(!taken.isEmpty());
        QVERIFY(m_program.tap("channel/pbEdit"));
        QVERIFY(m_program.waitVisible("KyChannelEditDlg", true, 5000));
        QVERIFY(control().clear("received"));
        QVERIFY(retype("KyChannelEditDlg/nameLe", taken));
        QVERIFY(m_program.tap("KyChannelEditDlg/okBtn"));
        QVERIFY(m_program.waitText("toastLabel", tr2("The name already exists", "名称已存在"), 5000));
        shot("rename-taken");
        QVERIFY(m_program.isVisible("KyChannelEditDlg"));
        // The duplicate is caught in the program, so the appliance never gets a set_name for it.
        QVERIFY(control().received({{"to", "manager"}, {"type", "channel"}, {"cmd", "set_name"}}).isEmpty());

        QVERIFY(retype("KyChannelEditDlg/nameLe", "Desk"));
        QVERIFY(m_program.tap("KyChannelEditDlg/okBtn"));
        QVERIFY(m_program.waitVisible("KyChannelEditDlg", false, 5000));
        const QJsonArray sent
            = control().waitFor("received", {{"to", "manager"}, {"type", "channel"}, {"cmd", "set_name"}}, 1, 5000);
        QCOMPARE(sent.size(), 1);
        // The first card is Ch0 in the appliance's state. It is polled because receiving the
        // message and storing the name need not coincide.
        QVERIFY(QTest::qWaitFor(
            [&] { return control().state("manager").value("channel").toObject().value("Ch0").toString() == "Desk"; },
            5000));
        QVERIFY(m_program.waitText("channel/lbName", "Desk", 5000));

        // The first source of the HDMI output is channel one, under its new name.
        QVERIFY(m_program.tap("pageAVideo/cbSource"));
        QVERIFY(m_program.waitVisible("comboPopup", true, 5000));
        // Home moves to the first entry whatever was selected before, and Return takes it. The
        // popup has to be showing first, or the keys would go elsewhere.
        QVERIFY(m_program.key("Home"));
        QVERIFY(m_program.key("Return"));
        QVERIFY(m_program.waitText("pageAVideo/cbSource", "Desk", 5000));
        shot("renamed");
    }

    void cleanupTestCase()
    {
        // The output is saved before the program is stopped, so a failed run leaves its log beside
        // the test binary.
        QFile log(KyJourney::binaryDir() + "/journey-cameras-program.log");
        if (log.open(QIODevice::WriteOnly))
            log.write(m_program.output().toUtf8());
        m_program.stop();
    }
};

QTEST_MAIN(TestJourneySettingsCameras)
#include "tst_journey_settings_cameras.moc"
