#include "KyJourney.h"

#include <QtTest>

// Uploads of appliance recordings to the cloud platform and to FTP, and a disc burn in the
// copy list, on the running program with real taps.
class TestJourneyUploads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void unboundUploadIsRefused();
    void boundUploadPausesResumesAndFinishes();
    void ftpUploadAddsNoRows();
    void burnShowsStepAndSpeedUntilCancelEnds();

private:
    KyClassroomClient &control() { return m_room->control(); }
    QString say(const QString &english, const QString &chinese) const
    {
        return m_language == "zh_CN" ? chinese : english;
    }
    QString shot(const QString &name) { return m_program.screenshot("journey-uploads-" + name + "-" + m_language); }
    bool tapAt(const QString &name, int x, int y);
    // The check column is the last 100 px of the grid; rows are 85 px high.
    bool tapCheck(int row)
    {
        return tapAt("fileView", m_program.find("fileView").value("w").toInt() - 50, row * 85 + 42);
    }
    // The buttons at the right end of a transfer row, 100 px high: cancel, then pause.
    bool tapRowButton(const QString &list, int row, int fromRight)
    {
        return tapAt(list, m_program.find(list).value("w").toInt() - fromRight, row * 100 + 50);
    }
    QStringList rows(const QString &list) { return m_program.text(list).split('\n', Qt::SkipEmptyParts); }
    bool waitRows(const QString &list, const std::function<bool(const QStringList &)> &match, int timeoutMs = 15000)
    {
        return QTest::qWaitFor([&] { return match(rows(list)); }, timeoutMs);
    }
    void bind(bool bound);
    // Checks the first folder of the root listing and starts an upload of it.
    void uploadFirstFolder();

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
    QJsonObject m_bindInfo;
};

void TestJourneyUploads::initTestCase()
{
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    const QString folder = control().state("filebrowse").value("root").toString() + "/Lesson001";
    // The recordings are made in the background; wait until they are real files.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + "/class.mp4").size() > 0, 20000);
    m_bindInfo = control().state("cloud").value("bind_info").toObject();

    KyJourney::Program::Options options;
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(20000, {"pbFile"}), qPrintable(m_program.output()));
    QVERIFY(m_program.tap("pbFile"));
    QVERIFY(m_program.waitVisible("fileView", true, 10000));
}

void TestJourneyUploads::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-uploads-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyUploads::tapAt(const QString &name, int x, int y)
{
    const QJsonObject w = m_program.find(name);
    if (!w.value("found").toBool() || !w.value("visible").toBool()) {
        qWarning() << "tap" << name << "not shown:" << w;
        return false;
    }
    return QProcess::execute("xdotool",
               {"mousemove", "--sync", QString::number(w.value("x").toInt() + x),
                   QString::number(w.value("y").toInt() + y), "click", "1"})
        == 0;
}

void TestJourneyUploads::bind(bool bound)
{
    const QJsonObject info = bound ? m_bindInfo : QJsonObject{};
    QVERIFY(control().setState("cloud", {{"bind_info", info}}));
    QVERIFY(control().inject("cloud", {{"type", "bind_info"}, {"cmd", "get"}, {"data", info}}));
}

void TestJourneyUploads::uploadFirstFolder()
{
    QVERIFY(m_program.tap("localListBtn"));
    QVERIFY(QTest::qWaitFor([&] { return m_program.text("fileView").startsWith("Lesson001"); }, 10000));
    QTest::qWait(300); // the listing is painted before it can be tapped
    QVERIFY(tapCheck(0));
    // The upload button rests for 3 s after each upload.
    QVERIFY(QTest::qWaitFor([&] { return m_program.find("uploadBtn").value("enabled").toBool(); }, 8000));
    QVERIFY(m_program.tap("uploadBtn"));
}

void TestJourneyUploads::unboundUploadIsRefused()
{
    bind(false);
    // The pending uploads asked for after joining may answer with an empty check.
    QVERIFY(control().clear("received"));
    QTest::qWait(300); // the binding reaches the program before the tap
    uploadFirstFolder();
    QVERIFY(m_program.waitText("toastLabel", say("The device is unbound, please bind", "设备未绑定，请先绑定"), 5000));
    shot("unbound");
    QVERIFY(!m_program.isVisible("uploadTargetDialog"));
    QVERIFY(control().received({{"cmd", "checkUploadFile"}}).isEmpty());
}

void TestJourneyUploads::boundUploadPausesResumesAndFinishes()
{
    const QString list = "uploadView/listView";
    bind(true);
    // Slow enough to pause the first file halfway.
    QVERIFY(control().setState("transfer", {{"uploadStepMs", 300}, {"uploadStepBytes", 1024}}));
    QTest::qWait(300);
    uploadFirstFolder();
    QVERIFY(m_program.waitVisible("uploadTargetDialog", true, 5000));
    // FTP is off: only the question, no choice.
    QVERIFY(m_program.isVisible("uploadTargetDialog/tipWgt"));
    shot("ask");
    QVERIFY(m_program.answer("uploadTargetDialog", "uploadTargetDialog/okBtn"));
    QVERIFY(!control().waitFor("received", {{"cmd", "checkUploadFile"}}, 1, 5000).isEmpty());
    QVERIFY(m_program.waitVisible(list, true, 5000));
    const QString uploading = say("Uploading", "上传中");
    QVERIFY2(waitRows(list,
                 [&](const QStringList &r) { return r.size() == 2 && r.first().contains(" | " + uploading + " | "); }),
        qPrintable(rows(list).join("; ")));
    // The notes are left out; the rows are named after folder and file.
    QVERIFY(rows(list).first().startsWith("Lesson001-"));
    QVERIFY(!rows(list).join(' ').contains("notes.txt"));
    shot("uploading");

    // Pause: the row reads Paused and its bytes stay where they are.
    QVERIFY(tapRowButton(list, 0, 150));
    QVERIFY(!control().waitFor("received", {{"cmd", "uploadReset"}}, 1, 5000).isEmpty());
    const QString paused = say("Paused", "已暂停");
    QVERIFY2(waitRows(list, [&](const QStringList &r) { return !r.isEmpty() && r.first().contains(paused); }),
        qPrintable(rows(list).join("; ")));
    const QString held = rows(list).first();
    QTest::qWait(1000);
    QCOMPARE(rows(list).first(), held);
    shot("paused");

    // Resume, then let it run at full speed to the end.
    QVERIFY(tapRowButton(list, 0, 150));
    QVERIFY(!control().waitFor("received", {{"cmd", "uploadReset"}}, 2, 5000).isEmpty());
    QVERIFY(waitRows(list, [&](const QStringList &r) { return !r.isEmpty() && !r.first().contains(paused); }));
    QVERIFY(control().setState("transfer", {{"uploadStepMs", 100}, {"uploadStepBytes", 4 * 1048576}}));
    QVERIFY(m_program.waitText("toastLabel", say("Uploaded successfully", "上传成功"), 20000));
    QVERIFY(waitRows(list, [](const QStringList &r) { return r.isEmpty(); }));
    shot("uploaded");
}

void TestJourneyUploads::ftpUploadAddsNoRows()
{
    QVERIFY(control().inject("zududo",
        {{"type", "param"}, {"cmd", "set"},
            {"data", QJsonObject{{"param", "ftp"}, {"app", "another"}, {"data", QJsonObject{{"turnon", true}}}}}}));
    QVERIFY(control().clear("received"));
    QTest::qWait(300);
    uploadFirstFolder();
    QVERIFY(m_program.waitVisible("uploadTargetDialog/selectWgt", true, 5000));
    QVERIFY(m_program.tap("uploadTargetDialog/thirdBtn"));
    QVERIFY(
        QTest::qWaitFor([&] { return m_program.find("uploadTargetDialog/thirdBtn").value("checked").toBool(); }, 5000));
    shot("ftp-choice");
    QVERIFY(m_program.answer("uploadTargetDialog", "uploadTargetDialog/okBtn"));
    const QJsonArray sent = control().waitFor("received", {{"cmd", "handFtpUpload"}}, 1, 5000);
    QCOMPARE(sent.size(), 1);
    const QJsonObject command = sent.first().toObject().value("message").toObject().value("data").toObject();
    QCOMPARE(command.value("type").toString(), QString("handFtpUpload"));
    // The lesson's notes are no recording: its two videos only.
    QCOMPARE(command.value("data").toArray().size(), 2);
    QVERIFY(m_program.waitText("toastLabel", say("Start FTP upload", "开始FTP上传"), 5000));
    QVERIFY(control().received({{"cmd", "checkUploadFile"}}).isEmpty());
    QVERIFY(m_program.tap("uploadingBtn"));
    QTest::qWait(500);
    QVERIFY(rows("uploadView/listView").isEmpty());
    QVERIFY(control().inject("zududo",
        {{"type", "param"}, {"cmd", "set"},
            {"data", QJsonObject{{"param", "ftp"}, {"app", "another"}, {"data", QJsonObject{{"turnon", false}}}}}}));
}

void TestJourneyUploads::burnShowsStepAndSpeedUntilCancelEnds()
{
    const QString list = "copyView/listView";
    const QString disc = control().state("transfer").value("burning").toString();
    QVERIFY(control().setState("transfer", {{"holdCancel", true}}));
    auto progress = [&](double value) {
        return control().inject("file",
            {{"type", "dvd"}, {"cmd", "progress"},
                {"data",
                    QJsonObject{{"path", disc}, {"name", "Lesson001.iso"}, {"value", value}, {"status", 3},
                        {"step", "write"}, {"speed", 4}, {"writeSpeed", 5 * 1048576}}}});
    };
    QVERIFY(progress(30));
    QVERIFY(m_program.tap("copyingBtn"));
    QVERIFY(m_program.waitVisible(list, true, 5000));
    QVERIFY2(waitRows(list,
                 [&](const QStringList &r) {
                     return r.size() == 1
                         && r.first()
                         == "Lesson001.iso | " + say("Burning Project", "刻录项目") + " | 30% | 4.00x  5.00MB/s";
                 }),
        qPrintable(rows(list).join("; ")));
    shot("burning");

    QVERIFY(control().clear("received"));
    QVERIFY(tapRowButton(list, 0, 50));
    QVERIFY(!control().waitFor("received", {{"type", "dvd"}, {"cmd", "cancel"}}, 1, 5000).isEmpty());
    const QString waiting = say("Waiting for cancellation to end", "等待取消结束");
    QVERIFY2(waitRows(list, [&](const QStringList &r) { return r.size() == 1 && r.first().contains(waiting); }),
        qPrintable(rows(list).join("; ")));
    // Progress that still comes in changes nothing, and a second tap sends nothing.
    QVERIFY(progress(40));
    QVERIFY(tapRowButton(list, 0, 50));
    QTest::qWait(500);
    QVERIFY(rows(list).value(0).contains(waiting));
    QVERIFY(rows(list).value(0).contains(" | 30% | "));
    QCOMPARE(control().received({{"type", "dvd"}, {"cmd", "cancel"}}).size(), 1);
    shot("cancelling");

    QVERIFY(control().setState("transfer", {{"holdCancel", false}}));
    QVERIFY(waitRows(list, [](const QStringList &r) { return r.isEmpty(); }));
}

QTEST_GUILESS_MAIN(TestJourneyUploads)
#include "tst_journey_uploads.moc"
