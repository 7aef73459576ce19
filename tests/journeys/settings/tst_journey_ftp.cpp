#include "KyJourney.h"

#include <QDirIterator>
#include <QtTest>

// The FTP upload form under Other in the running program's advanced settings: a save reaches
// the appliance's file service, the form shows it again after the tab was left, and the
// password stays masked and out of every log the program writes.
class TestJourneyFtp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void savedValuesPersistAndPasswordStaysHidden();

private:
    bool openFileUpload();
    bool fill(const QString &name, const QString &text)
    {
        return m_program.tap(name) && m_program.key("ctrl+a") && m_program.key("BackSpace")
            && m_program.type(name, text) && m_program.waitText(name, text, 3000);
    }
    // Every file that the program wrote under its folder and what it printed.
    QStringList logsHolding(const QByteArray &secret)
    {
        QStringList found;
        if (m_program.output().toUtf8().contains(secret))
            found << "output";
        QDirIterator it(m_program.folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            m_logFiles += f.fileName().endsWith(".log") ? 1 : 0;
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(secret))
                found << f.fileName();
        }
        return found;
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
    int m_logFiles = 0;
};

void TestJourneyFtp::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QJsonObject setup = m_room->control().state("manager").value("setup").toObject();
    setup.insert("adminPass", "246810");
    QVERIFY(m_room->control().setState("manager", {{"setup", setup}}));
    KyJourney::Program::Options options;
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(30000), qPrintable(m_program.output()));
}

void TestJourneyFtp::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-ftp-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyFtp::openFileUpload()
{
    // Another surface opens the settings page, and this one follows the appliance's page.
    if (!m_program.followToSettings(*m_room, {"pbSAdvanced"}) || !m_program.enterAdvanced("246810"))
        return false;
    return m_program.waitVisible("pbAOther", true, 5000) && m_program.tap("pbAOther")
        && m_program.waitVisible("pageAOther/pbFile", true, 5000) && m_program.tap("pageAOther/pbFile")
        && m_program.waitVisible("addressLe", true, 5000);
}

void TestJourneyFtp::savedValuesPersistAndPasswordStaysHidden()
{
    QVERIFY2(openFileUpload(), qPrintable(m_program.screenshot("journey-ftp-opened")));
    const QString secret = "Ftp-7s3cr3t";
    QVERIFY(fill("addressLe", "ftp.example.com"));
    QVERIFY(fill("nameLe", "recorder"));
    QVERIFY(fill("passwordLe", secret));
    QVERIFY(fill("portLe", "2121"));
    QVERIFY(fill("dirLe", "lessons"));
    QVERIFY(m_program.tap("openUploadRb"));
    QVERIFY(m_program.find("passwordLe").value("masked").toBool());
    m_program.screenshot("journey-ftp-filled-" + m_language);

    // The tab is as tall as its tallest neighbour: Save lies below the fold, as for a user.
    for (int turn = 0; turn < 30 && m_program.find("saveFtpBtn").value("cy").toInt() > 1000; ++turn)
        QProcess::execute("xdotool", {"mousemove", "1200", "700", "click", "5"});
    QVERIFY(m_program.find("saveFtpBtn").value("cy").toInt() <= 1000);
    m_program.screenshot("journey-ftp-save-" + m_language);
    QVERIFY(m_program.tap("saveFtpBtn"));
    QVERIFY(m_room->control().waitFor("received", {{"type", "ftp"}, {"cmd", "save"}}, 1, 5000).size());
    QVERIFY(m_program.waitText("toastLabel", m_language == "zh_CN" ? "保存成功" : "Saved", 5000));
    const QJsonObject stored = m_room->control().state("ftp").value("ftp").toObject();
    QCOMPARE(stored.value("address").toString(), QString("ftp.example.com"));
    QCOMPARE(stored.value("password").toString(), secret);
    QCOMPARE(stored.value("port").toString(), QString("2121"));
    QCOMPARE(stored.value("turnon").toBool(), true);

    // Another tab, then back: the form shows what was saved.
    QVERIFY(m_program.tap("pbASys"));
    QVERIFY(m_program.waitVisible("addressLe", false, 5000));
    QVERIFY(m_program.tap("pbAOther"));
    QVERIFY(m_program.waitVisible("pageAOther/pbFile", true, 5000));
    QVERIFY(m_program.tap("pageAOther/pbFile"));
    QVERIFY(m_program.waitVisible("addressLe", true, 5000));
    QVERIFY(m_program.waitText("addressLe", "ftp.example.com"));
    QVERIFY(m_program.waitText("nameLe", "recorder"));
    QVERIFY(m_program.waitText("passwordLe", secret));
    QVERIFY(m_program.waitText("portLe", "2121"));
    QVERIFY(m_program.waitText("dirLe", "lessons"));
    QVERIFY(m_program.find("openUploadRb").value("checked").toBool());
    QVERIFY(m_program.find("passwordLe").value("masked").toBool());
    m_program.screenshot("journey-ftp-back-" + m_language);

    const QStringList leaks = logsHolding(secret.toUtf8());
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(", ")));
    QVERIFY(m_logFiles > 0); // the program's own log file was among them
}

QTEST_MAIN(TestJourneyFtp)
#include "tst_journey_ftp.moc"
