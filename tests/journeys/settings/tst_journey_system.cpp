/*
 * Takes the advanced System tab through its slow operations and checks both the program's display
 * and what the appliance received. The appliance is prepared with a known password and a
 * measurable format time before the program joins. Formatting and reset come first and normally
 * leave the System tab open for the log export and configuration import, which can also open it
 * themselves. File transfers are verified byte for byte by fetching the appliance's copy
 * separately over HTTP.
 */
#include "KyJourney.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

// The advanced System tab of the running program against a simulated appliance: a disk
// format holds its button until the appliance reports the end, and a factory reset rings
// until the appliance announces itself again.
class TestJourneySystem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void formatThenFactoryReset();
    void exportLogThenImport();

private:
    bool openSystem();
    // Waits for the dialog first, since an answer needs it to be on screen.
    bool confirm(const QString &dialog, const QString &button)
    {
        return m_program.waitVisible(dialog, true, 5000) && m_program.answer(dialog, button);
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneySystem::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    // Reads the whole setup object, changes one field and writes it back, so the other setup
    // values are kept. The password must match the one openSystem() enters.
    QJsonObject setup = m_room->control().state("manager").value("setup").toObject();
    setup.insert("adminPass", "246810");
    QVERIFY(m_room->control().setState("manager", {{"setup", setup}}));
    // Keeps a format running for 2.5 seconds, long enough for the test to see the button disabled.
    QVERIFY(m_room->control().setState("encoder", {{"format_ms", 2500}}));
    KyJourney::Program::Options options;
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(30000), qPrintable(m_program.output()));
}

void TestJourneySystem::cleanupTestCase()
{
    // The program's output is saved before the program is stopped. If the log cannot be opened,
    // the test run just goes on without it.
    QFile log(KyJourney::binaryDir() + "/journey-system-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneySystem::openSystem()
{
    // Another surface opens the settings page, and this one follows the appliance's page.
    if (!m_program.followToSettings(*m_room, {"pbSAdvanced"}) || !m_program.enterAdvanced("246810"))
        return false;
    // The conditions stop at the first failure, so the tab is tapped only once it is visible, and
    // formatBtn showing confirms that its page is open.
    return m_program.waitVisible("pbASys", true, 5000) && m_program.tap("pbASys")
        && m_program.waitVisible("formatBtn", true, 5000);
}

void TestJourneySystem::formatThenFactoryReset()
{
    const bool zh = m_language == "zh_CN";
    QVERIFY2(openSystem(), qPrintable(m_program.screenshot("journey-system-opened")));
    m_program.screenshot("journey-system-" + m_language);
    QVERIFY(m_program.tap("formatBtn"));
    QVERIFY2(
        confirm("KyPageBlockDialog", "okBtn"), qPrintable(m_program.screenshot("journey-system-format-confirmed")));
    // waitFor() returns the matching entries; a size of 0 makes the check fail.
    QVERIFY(m_room->control().waitFor("received", {{"type", "http"}, {"to", "zududo"}}, 1, 5000).size());
    QVERIFY(m_program.waitText("formatBtn", zh ? "格式化中" : "Formatting", 3000));
    QVERIFY(!m_program.find("formatBtn").value("enabled").toBool());
    m_program.screenshot("journey-system-formatting-" + m_language);
    // The ten seconds cover the 2.5 seconds set in initTestCase() with room to spare.
    QVERIFY(m_program.waitText("formatBtn", zh ? "格式化" : "Format", 10000));
    QVERIFY(m_program.find("formatBtn").value("enabled").toBool());

    QVERIFY(m_program.tap("pbRestoreDefault"));
    QVERIFY(confirm("KyRestoreDefaultDialog", "pbOk"));
    QVERIFY(m_room->control().waitFor("received", {{"type", "restore_default_config"}}, 1, 5000).size());
    QVERIFY(m_program.waitVisible("restoreRing", true, 3000));
    m_program.screenshot("journey-system-reset-" + m_language);
    // The appliance comes back ("guitools_online"): the ring goes.
    QVERIFY(m_program.waitVisible("restoreRing", false, 10000));
    // After the reset the program must still be on the System tab, not thrown back to another
    // page.
    QVERIFY(m_program.isVisible("formatBtn"));
}

// What the appliance holds under a name in its transfer folder (an upload lands there too).
static QByteArray applianceFile(const QString &address, const QString &name)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl("http://" + address + ":30048/temp/" + name)));
    // Turns the asynchronous request into a blocking call: the loop ends when the reply has
    // finished or after five seconds, whichever comes first.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    // A network error gives an empty array, which the callers' size check or comparison then
    // rejects.
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    reply->deleteLater();
    return body;
}

// The log export writes the appliance's bytes to the chosen file; the import uploads the
// chosen file and asks the appliance to take it.
void TestJourneySystem::exportLogThenImport()
{
    // The tab is opened only if formatThenFactoryReset() has not left it open, so this test can
    // also run alone.
    QVERIFY(m_program.isVisible("pbExportLog") || openSystem());
    const QString target = m_program.folder() + "/exported-log.tar.gz";
    // Removes the result of an earlier run; otherwise the check that the file exists could pass at
    // once on old data.
    QFile::remove(target);
    QVERIFY(m_program.tap("pbExportLog"));
    QVERIFY(m_program.waitVisible("fileNameEdit", true, 8000));
    m_program.screenshot("journey-system-export-" + m_language);
    QVERIFY(m_program.tap("fileNameEdit"));
    QVERIFY(m_program.key("ctrl+a"));
    QVERIFY(m_program.key("BackSpace"));
    QVERIFY(m_program.type("fileNameEdit", target));
    QVERIFY(m_program.key("Return"));
    QVERIFY(m_program.waitVisible("fileNameEdit", false, 8000));
    const QJsonArray asked = m_room->control().waitFor("received", {{"type", "log"}, {"cmd", "export_http"}}, 1, 5000);
    QVERIFY(asked.size());
    QCOMPARE(asked.last().toObject().value("message").toObject().value("data").toObject().value("filePath").toString(),
        target);
    // Fetched independently of the program, as the reference for the exported file.
    const QByteArray served = applianceFile(m_room->address(), "log_export.tar.gz");
    // Rules out an empty or tiny answer, which could otherwise equal an equally empty export.
    QVERIFY(served.size() >= 4096);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 10000);
    QFile exported(target);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), served);
    // No partial file may stay beside the finished one.
    QVERIFY(!QFile::exists(target + ".part"));

    // The import offers files of this model's configuration.
    const QString source = m_program.folder() + "/room.KY-R.bin";
    QByteArray config;
    for (int i = 0; config.size() < 3000; ++i)
        config += "config line " + QByteArray::number(i) + "\n";
    {
        // The inner block closes the file at its end, so all bytes are written out before the
        // program reads it.
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(config);
    }
    QVERIFY(m_program.waitVisible("KyToast", false, 10000));
    QVERIFY(m_program.tap("pbImportConf"));
    QVERIFY(m_program.waitVisible("fileNameEdit", true, 8000));
    QVERIFY(m_program.tap("fileNameEdit"));
    QVERIFY(m_program.key("ctrl+a"));
    QVERIFY(m_program.key("BackSpace"));
    QVERIFY(m_program.type("fileNameEdit", source));
    QVERIFY(m_program.key("Return"));
    const QJsonArray taken
        = m_room->control().waitFor("received", {{"type", "config"}, {"cmd", "import_http"}}, 1, 10000);
    QVERIFY(taken.size());
    // The upload goes under this fixed name, not under the name of the chosen file.
    QCOMPARE(taken.last().toObject().value("message").toObject().value("data").toObject().value("fileName").toString(),
        QString("import_http_config.tar.gz"));
    // The appliance's copy must equal the generated bytes, which proves the upload itself and not
    // just the request to import.
    QCOMPARE(applianceFile(m_room->address(), "import_http_config.tar.gz"), config);
    m_program.screenshot("journey-system-imported-" + m_language);
}

QTEST_MAIN(TestJourneySystem)
#include "tst_journey_system.moc"
