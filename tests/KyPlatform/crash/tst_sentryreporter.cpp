/*
 * Takes the process-wide reporter through its life: configuration, traces, scope and session
 * files, a crash, and a full disk. The cases build on each other, because the reporter and its db
 * folder carry over from one to the next: the school code set in one case is looked for in later
 * ones, and so is the last device model. Most checks read back the files the reporter wrote.
 * Adding, removing or reordering a case can therefore change what the following ones find.
 */
#include "KyFullDisk.h"
#include "KyLogCapture.h"
#include "crash/SentryReporter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    // A missing, unreadable or malformed file gives an empty object, so a lookup in it yields an
    // empty string and the caller's comparison fails instead of the test crashing.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}
} // namespace

// One reporter per process, so the cases run in order on one instance.
class TestSentryReporter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initNeedsAddressAndRelease();
    void tracesByName();
    void sessionAndScope();
    void sameDeviceInfoIsNotRewritten();
    void crashRecord();
    void fullDiskKeepsRecordsUntilWritten();

private:
    // The database folder is a file system of its own, so that it can be filled.
    KyTest::FullDisk m_dir;
};

void TestSentryReporter::initNeedsAddressAndRelease()
{
    // Stops here with the reason if the separate file system could not be set up.
    QVERIFY2(m_dir.error().isEmpty(), qPrintable(m_dir.error()));
    SentryReporter *r = SentryReporter::instance();
    r->setDatabasePath(QFile::encodeName(m_dir.filePath("db")));
    r->setRelease("kycontrolgui-win@1.0");
    // The release is already set at this point, so the missing address alone has to make init()
    // refuse.
    QVERIFY(!r->init()); // no address
    QVERIFY(!r->isStarted());
    r->setDsn("https://a0b9c8d7e6f5a4b3c2d1e0f9a8b7c6d5@crashes.example.invalid/2");
    r->setEnvironment("production");
    QVERIFY(r->init());
    QVERIFY(!r->init()); // once
    r->startSession();
}

void TestSentryReporter::tracesByName()
{
    SentryReporter *r = SentryReporter::instance();
    // No transaction of this name was started, so there is nothing to attach a child to or to
    // finish.
    QVERIFY(!r->startChild("never", "op", "nothing"));
    QVERIFY(!r->finishSpan("never", "op"));
    r->startTransaction("appstart", "perform");
    QVERIFY(r->startChild("appstart", "online", "connect to tools"));
    QVERIFY(r->finishSpan("appstart", "online"));
    // A span can be finished once, and the same holds for the transaction below.
    QVERIFY(!r->finishSpan("appstart", "online"));
    QVERIFY(r->finishTransaction("appstart"));
    QVERIFY(!r->finishTransaction("appstart"));
    // The file holds one JSON object per line. This is the first transaction any case finishes, so
    // its record is the first line.
    QFile traces(m_dir.filePath("db/traces.jsonl"));
    QVERIFY(traces.open(QIODevice::ReadOnly));
    const QJsonObject trace = QJsonDocument::fromJson(traces.readLine()).object();
    QCOMPARE(trace.value("name").toString(), QString("appstart"));
    QCOMPARE(trace.value("spans").toArray().first().toObject().value("op").toString(), QString("online"));
}

void TestSentryReporter::sessionAndScope()
{
    SentryReporter *r = SentryReporter::instance();
    r->setTag("ky.schoolCode", "S-42");
    // The name is empty here and must be left out of the file altogether, which the check for
    // "name" below confirms.
    r->setUser("SN123", "", "{{auto}}");
    r->setContext("bindInfo", {{"roomName", "Room 301"}});
    r->flush();
    const QJsonObject scope = readJson(m_dir.filePath("db/scope.json"));
    QCOMPARE(scope.value("tags").toObject().value("ky.schoolCode").toString(), QString("S-42"));
    QCOMPARE(scope.value("user").toObject().value("id").toString(), QString("SN123"));
    QVERIFY(!scope.value("user").toObject().contains("name"));
    QCOMPARE(scope.value("contexts").toObject().value("bindInfo").toObject().value("roomName").toString(),
        QString("Room 301"));
    // The session was begun in the first case; ending it must leave the status "exited" on disk,
    // and the full-disk case starts from that.
    r->endSession();
    const QJsonObject session = readJson(m_dir.filePath("db/session.json"));
    QCOMPARE(session.value("status").toString(), QString("exited"));
    // The key part of the address is a credential: not kept in the clear.
    QVERIFY(!session.value("dsn").toString().contains("a0b9c8d7e6f5a4b3c2d1e0f9a8b7c6d5"));
}

// The appliance repeats its device information: what changes nothing writes nothing.
void TestSentryReporter::sameDeviceInfoIsNotRewritten()
{
    SentryReporter *r = SentryReporter::instance();
    // The calls of one device-information message.
    const auto deviceInfo = [r](const QString &model) {
        r->setUser("SN123", model, "{{auto}}");
        r->setTag("ky.type", "KY-R");
        r->setTag("ky.modelHuman", model);
        r->setContext("deviceInfo", {{"sn", "SN123"}, {"modelHuman", model}});
    };
    const QString path = m_dir.filePath("db/scope.json");
    deviceInfo("KY-R2");
    r->flush();
    QCOMPARE(readJson(path).value("tags").toObject().value("ky.modelHuman").toString(), QString("KY-R2"));
    // Identical content could not be told from an untouched file. With the file removed, any
    // rewrite makes it appear again.
    QVERIFY(QFile::remove(path));
    for (int i = 0; i < 5; ++i)
        deviceInfo("KY-R2");
    r->flush();
    QVERIFY(!QFile::exists(path));
    // One changed value must bring back the complete file, including the school code that an
    // earlier case set and this message does not repeat.
    deviceInfo("KY-R3");
    r->flush();
    const QJsonObject scope = readJson(path);
    QCOMPARE(scope.value("tags").toObject().value("ky.modelHuman").toString(), QString("KY-R3"));
    QCOMPARE(scope.value("user").toObject().value("name").toString(), QString("KY-R3"));
    QCOMPARE(scope.value("contexts").toObject().value("deviceInfo").toObject().value("modelHuman").toString(),
        QString("KY-R3"));
    // The rest of the scope is kept.
    QCOMPARE(scope.value("tags").toObject().value("ky.schoolCode").toString(), QString("S-42"));
}

void TestSentryReporter::crashRecord()
{
    // The crash happens in a forked child, which inherits the reporter's state and signal
    // handlers, so the test process survives to read the record.
    const pid_t child = fork();
    if (child == 0) {
        raise(SIGSEGV);
        // Reached only if the signal did not end the child. It then leaves with a normal exit
        // status, which the WIFSIGNALED check rejects, instead of running on as a second copy of
        // the test.
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    // After the record is written the child must still die of the original signal, so that its
    // parent sees a real crash and not an ordinary exit.
    QCOMPARE(WTERMSIG(status), SIGSEGV);
    QFile record(m_dir.filePath("db/crash.txt"));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QByteArray text = record.readAll();
    // SIGSEGV is number 11 on Linux.
    QVERIFY(text.contains("signal 11"));
    QVERIFY(text.contains("backtrace"));
    QVERIFY(text.contains("S-42"));  // the tags at that moment
    QVERIFY(text.contains("KY-R3")); // the newest device information
}

void TestSentryReporter::fullDiskKeepsRecordsUntilWritten()
{
    SentryReporter *r = SentryReporter::instance();
    const QString scopePath = m_dir.filePath("db/scope.json");
    const QString sessionPath = m_dir.filePath("db/session.json");
    // Reads the file again on each call, so it tells what is on disk and not what the reporter
    // holds in memory.
    const auto model = [&] { return readJson(scopePath).value("tags").toObject().value("ky.modelHuman").toString(); };
    // These two values are the starting point: both must still be on disk after the failed writes.
    QCOMPARE(model(), QString("KY-R3"));
    QCOMPARE(readJson(sessionPath).value("status").toString(), QString("exited"));
    QVERIFY(m_dir.fill());
    KyLogCapture log;
    log.install();
    r->startSession();
    r->setTag("ky.modelHuman", "KY-R4");
    r->flush();
    r->setTag("ky.modelHuman", "KY-R4"); // the appliance repeats itself while the disk is full
    r->flush();
    // One failure per flush. The second setTag() repeats a value the reporter already holds, yet
    // the flush must try again, because that value never reached the disk.
    QCOMPARE(log.matching({scopePath, "No space left on device"}).size(), 2);
    QVERIFY(log.matching({sessionPath, "No space left on device"}).size() >= 1);
    // A failed write must leave the previous file whole, neither emptied nor cut short.
    QCOMPARE(model(), QString("KY-R3"));
    QCOMPARE(readJson(sessionPath).value("status").toString(), QString("exited"));
    m_dir.free();
    r->setTag("ky.modelHuman", "KY-R4");
    r->flush();
    // The tag is the same as before the space was freed, so this passes only if the failed write
    // was not taken for a finished one.
    QCOMPARE(model(), QString("KY-R4"));
    // startSession() was not called again; the session record from the time of the full disk has
    // to be written late.
    QCOMPARE(readJson(sessionPath).value("status").toString(), QString("ok"));
}

QTEST_GUILESS_MAIN(TestSentryReporter)
#include "tst_sentryreporter.moc"
