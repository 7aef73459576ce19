/*
 * Drives the updater from a version offer to the switch to the new version, against a small HTTP
 * server in the same process and a temporary install root. A test builds a zip, registers it with
 * the server and passes checkVersion() an offer with its path and MD5, then waits for the signal
 * that ends the check. Switching is a second step, changeVersionAndRun(), which runs the package's
 * script, writes the version file and starts the launcher. Starting and quitting are replaced by
 * hooks that record the calls. The extractor and the real launcher program are tested directly.
 */
#include "KyFullDisk.h"
#include "KyLogCapture.h"
#include "update/KyZKController.h"
#include "update/KyZipExtract.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <zip.h>

namespace {

// One zip member. The mode includes the Unix file type: 0100644 is a regular file, 0120777 a
// symbolic link whose content is its target.
struct Entry
{
    QByteArray name;
    QByteArray content;
    quint32 mode = 0100644;
};

// Writes the archive to path and returns its bytes, so that a test can serve them and compute
// their digest from the same data.
QByteArray makeZip(const QString &path, const QList<Entry> &entries)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const Entry &e : entries) {
        auto *data = new QByteArray(e.content); // libzip reads it at close
        zip_source_t *source = zip_source_buffer(zip, data->constData(), zip_uint64_t(data->size()), 0);
        const zip_int64_t index = zip_file_add(zip, e.name.constData(), source, ZIP_FL_OVERWRITE);
        // Zip keeps the Unix mode in the upper 16 bits of the external attributes: 0100755 is
        // 0x81ED and is stored as 0x81ED0000.
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, e.mode << 16);
    }
    // The archive reaches the disk only here, so it must be closed before it is read back.
    zip_close(zip);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The appliance's package port: serves set paths, counts requests, can hold answers back.
class PackageServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location;
    };
    QHash<QString, Answer> answers;
    // Counts connections whose request line has arrived, whether or not they were answered.
    int requests = 0;
    bool hold = false;
    // Sockets whose request has been read but whose answer waits for release().
    QList<QTcpSocket *> held;

    // The address must belong to a local interface, otherwise listening fails and init() stops the
    // test.
    bool listen() { return m_server.listen(QHostAddress(QStringLiteral("10.77.0.10")), 30045); }
    PackageServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes connections until none is pending, as several may be waiting when the signal
            // is handled.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRequest(socket); });
        });
    }
    // Answers the held requests and returns to immediate answers. The reply is looked up now, not
    // when the request came in.
    void release()
    {
        hold = false;
        for (QTcpSocket *socket : std::as_const(held))
            answer(socket);
        held.clear();
    }

private:
    void onRequest(QTcpSocket *socket)
    {
        // readyRead can fire several times for one request. Nothing happens until the first line
        // is complete, and "seen" keeps later header data from being counted as another request.
        if (!socket->canReadLine() || socket->property("seen").toBool())
            return;
        socket->setProperty("seen", true);
        // "GET /pkg.zip HTTP/1.1" split at spaces gives "/pkg.zip" at index 1.
        socket->setProperty("path", QString::fromLatin1(socket->readLine().split(' ').value(1)));
        ++requests;
        if (hold)
            held << socket;
        else
            answer(socket);
    }
    void answer(QTcpSocket *socket)
    {
        // A path without a registered answer gets a 404.
        const Answer a = answers.value(socket->property("path").toString(), Answer{404, "missing", {}});
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status)
            + " X\r\nConnection: close\r\nContent-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        if (!a.location.isEmpty())
            head += "Location: " + a.location + "\r\n";
        socket->write(head + "\r\n" + a.body);
        // Qt sends the data still waiting in the socket before it closes the connection.
        socket->disconnectFromHost();
    }
    QTcpServer m_server;
};

// Each offer carries a password so that downloadInstallsWithoutRunningScript() can check that it
// stays out of the log.
QJsonObject offer(const QString &version, const QString &path, const QString &md5)
{
    return {{"version", version}, {"winPath", path}, {"winMd5", md5}, {"mqttPasswd", "s3cret-pass"}};
}

// toHex() gives lower-case digits, the form the updater accepts. badPackages() relies on this when
// it turns the digest to upper case.
QString md5Of(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// Global because a Qt message handler is a plain function and can't carry a reference to the test
// object.
QStringList g_log;
void capture(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_log << text;
}

} // namespace

class TestUpdate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void isNewer_data();
    void isNewer();
    void decisions_data();
    void decisions();
    void downloadInstallsWithoutRunningScript();
    void badPackages_data();
    void badPackages();
    void oneDownloadAtATime();
    void switchRunsScriptThenLauncher();
    void failedSwitchKeepsRunning_data();
    void failedSwitchKeepsRunning();
    void fullDiskKeepsVersionFile();
    void extractRefusesEscapes_data();
    void extractRefusesEscapes();
    void launcherRunsChosenVersion();

private:
    // root empty: the test's own folder.
    std::unique_ptr<KyZKController> make(const QString &root = {});
    QByteArray goodPackage(const QByteArray &script = "exit 0\n");

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<PackageServer> m_server;
    // The program followed by its environment entries, as handed to startLauncher. Stays empty if
    // the controller never gets that far.
    QStringList m_launched;
    int m_quits = 0;
};

void TestUpdate::initTestCase()
{
    // Replaces a value inherited from the calling shell, which would otherwise be visible to the
    // whole test process.
    qputenv("KY_INSTALL_ROOT", "");
}

// Qt Test runs this before every test function and every data row, so no row sees files or
// requests of another. Assigning the new server destroys the previous one, which frees the fixed
// port before listen() is called.
void TestUpdate::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<PackageServer>();
    QVERIFY(m_server->listen());
    m_launched.clear();
    m_quits = 0;
}

// Builds a controller whose two outside effects, starting the launcher and quitting, only leave a
// trace in m_launched and m_quits.
std::unique_ptr<KyZKController> TestUpdate::make(const QString &root)
{
    auto controller = std::make_unique<KyZKController>(nullptr, root.isEmpty() ? m_root->path() : root);
    controller->startLauncher = [this](const QString &program, const QStringList &environment) {
        m_launched = QStringList{program} + environment;
        // Stands for the result of the start: a missing or non-executable launcher reports failure
        // without a process being run.
        return QFileInfo(program).isExecutable();
    };
    controller->quitApplication = [this] { ++m_quits; };
    return controller;
}

// The script leaves ran.txt before the caller's lines run, so a script that ends with "exit 3" has
// still left its mark. The relative path puts the file in the script's working directory, which
// switchRunsScriptThenLauncher() expects to be the version folder.
QByteArray TestUpdate::goodPackage(const QByteArray &script)
{
    return makeZip(m_root->filePath("made.zip"),
        {{"KyControlGui", "#!/bin/sh\n", 0100755}, {"install.sh", "echo ran > ran.txt\n" + script, 0100644},
            {"lib/data.txt", "x"}});
}

void TestUpdate::isNewer_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("local");
    QTest::addColumn<bool>("newer");
    QTest::newRow("build number") << "1.1.2.20250301"
                                  << "1.1.2.20250228" << true;
    // The last part is higher, but 0 against 1 in the second part has already decided.
    QTest::newRow("first part decides") << "1.0.9.20250401"
                                        << "1.1.2.20250228" << false;
    QTest::newRow("minor") << "1.2.0.20250101"
                           << "1.1.2.20250228" << true;
    QTest::newRow("equal") << "1.1.2.20250228"
                           << "1.1.2.20250228" << false;
    // A version needs four parts. 2.0.0 is refused although 2 is greater than 1.
    QTest::newRow("three parts") << "2.0.0"
                                 << "1.1.2.20250228" << false;
    // Compared as text, "10" would sort before "9".
    QTest::newRow("numeric not text") << "1.10.0.1"
                                      << "1.9.0.1" << true;
}

void TestUpdate::isNewer()
{
    QFETCH(QString, offered);
    QFETCH(QString, local);
    // Compares with the "newer" column of the current row.
    QTEST(KyZKController::isNewerVersion(offered, local), "newer");
}

void TestUpdate::decisions_data()
{
    QTest::addColumn<QString>("local"); // version file content
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("installed"); // the offered version's program exists
    QTest::addColumn<QString>("expect"); // change, old or finish:<result>
    // Both versions share the base 1.1.2 and the program is already there, so the check ends
    // without a question. The line break in the version file must not disturb the comparison.
    QTest::newRow("same base installed") << "1.1.2.20250228\n"
                                         << "1.1.2.20250301" << true << "finish:installed";
    // The base changes from 1.1.2 to 1.2.0, so the user is asked, and nothing is downloaded
    // because the program exists.
    QTest::newRow("newer installed asks at once") << "1.1.2.20250228"
                                                  << "1.2.0.20250101" << true << "change";
    QTest::newRow("older") << "1.1.2.20250228"
                           << "1.0.9.20250401" << false << "old";
    // The version becomes a folder name below the root, so text that could lead out of it is
    // turned down like an old version.
    QTest::newRow("path in version") << "1.1.2.20250228"
                                     << "../../etc" << false << "old";
    QTest::newRow("version with a slash") << "1.1.2.20250228"
                                          << "1.1.2.20250301/x" << false << "old";
    QTest::newRow("no version") << "1.1.2.20250228"
                                << "" << false << "old";
}

void TestUpdate::decisions()
{
    QFETCH(QString, local);
    QFETCH(QString, offered);
    QFETCH(bool, installed);
    QFETCH(QString, expect);
    QFile version(m_root->filePath("version"));
    QVERIFY(version.open(QIODevice::WriteOnly));
    version.write(local.toUtf8());
    version.close();
    // An empty file without execute permission is enough for the version to count as installed.
    if (installed) {
        QDir().mkpath(m_root->filePath(offered));
        QFile program(m_root->filePath(offered + "/KyControlGui"));
        QVERIFY(program.open(QIODevice::WriteOnly));
    }
    // Taken after the setup, so that any later difference comes from the controller.
    const QStringList before = QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    auto controller = make();
    QSignalSpy change(controller.get(), &KyZKController::sigChangeVersion);
    QSignalSpy old(controller.get(), &KyZKController::sigOldVersion);
    QSignalSpy finished(controller.get(), &KyZKController::sigCheckFinished);
    // These decisions need no network, so the signals are checked right after the call, without
    // waiting. The digest "0" is never compared.
    controller->checkVersion(offer(offered, "/p.zip", "0"), "10.77.0.10");
    if (expect == "change") {
        QCOMPARE(change.size(), 1);
        QCOMPARE(controller->chosenVersion(), offered);
    } else if (expect == "old") {
        QCOMPARE(old.size(), 1);
        // An unusable offer touches no file at all.
        QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    } else {
        QCOMPARE(finished.size(), 1);
        // Cuts off the 7 characters of "finish:", which leaves "installed".
        QCOMPARE(finished.at(0).at(0).toString(), expect.mid(7));
    }
    // Holds for every row: neither an installed nor a refused version is fetched.
    QCOMPARE(m_server->requests, 0);
}

void TestUpdate::downloadInstallsWithoutRunningScript()
{
    const QByteArray package = goodPackage();
    m_server->answers.insert("/pkg/zizovedur.zip", {200, package, {}});
    auto controller = make();
    QSignalSpy change(controller.get(), &KyZKController::sigChangeVersion);
    g_log.clear();
    // Captures log output during the check and the download, where the offer's password could slip
    // into a message.
    const auto previous = qInstallMessageHandler(capture);
    // No version file: the built-in version, whose base the offer shares.
    controller->checkVersion(offer("1.1.2.20250301", "/pkg/zizovedur.zip", md5Of(package)), "10.77.0.10");
    // The server runs in this thread too, so the event loop must turn for the download to
    // progress. QTRY_COMPARE does that while it waits.
    QTRY_COMPARE(change.size(), 1);
    qInstallMessageHandler(previous);
    const QFileInfo program(m_root->filePath("1.1.2.20250301/KyControlGui"));
    // The execute permission has to come from the mode stored in the zip.
    QVERIFY(program.isExecutable());
    QVERIFY(QFileInfo::exists(m_root->filePath("1.1.2.20250301/lib/data.txt")));
    // The .part name belongs to an unfinished installation and must be gone after success.
    QVERIFY(!QFileInfo::exists(m_root->filePath("1.1.2.20250301.part")));
    QVERIFY(!QFileInfo::exists(m_root->filePath("1.1.2.20250301/ran.txt"))); // no script before the question
    QVERIFY(!g_log.join('\n').contains("s3cret-pass"));
}

void TestUpdate::badPackages_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("digest"); // "good", "upper" or a literal
    QTest::addColumn<bool>("program");   // the package holds the program
    QTest::addColumn<QString>("result");
    QTest::newRow("not found") << 404 << "/pkg.zip"
                               << "good" << true << "download failed";
    // The digest is right apart from its case, so this row pins down a case-sensitive comparison.
    QTest::newRow("upper-case digest") << 200 << "/pkg.zip"
                                       << "upper" << true << "check md5 failed";
    // A missing digest fails the check, it doesn't switch it off.
    QTest::newRow("empty digest") << 200 << "/pkg.zip"
                                  << "" << true << "check md5 failed";
    QTest::newRow("no program for this system") << 200 << "/pkg.zip"
                                                << "good" << false << "package holds no program for this system";
    QTest::newRow("path changes the host") << 200 << "@10.77.0.99/pkg.zip"
                                           << "good" << true << "no package address";
    // A path that starts with two slashes names a host of its own when it is resolved as a
    // relative URL.
    QTest::newRow("scheme-relative path") << 200 << "//10.77.0.99/pkg.zip"
                                          << "good" << true << "no package address";
    // The redirect must count as a failure, not be followed.
    QTest::newRow("redirect elsewhere") << 302 << "/pkg.zip"
                                        << "good" << true << "download failed";
}

void TestUpdate::badPackages()
{
    QFETCH(int, status);
    QFETCH(QString, path);
    QFETCH(QString, digest);
    QFETCH(bool, program);
    QFETCH(QString, result);
    const QByteArray package
        = program ? goodPackage() : makeZip(m_root->filePath("made.zip"), {{"KyControlGui.exe", "MZ"}});
    // The body is a valid package even for 404 and 302, so those rows can fail only because of the
    // status.
    PackageServer::Answer answer{status, package, {}};
    if (status == 302)
        answer.location = "http://10.77.0.99:30045/pkg.zip";
    m_server->answers.insert("/pkg.zip", answer);
    if (digest == "good")
        digest = md5Of(package);
    else if (digest == "upper")
        digest = md5Of(package).toUpper();
    auto controller = make();
    QSignalSpy change(controller.get(), &KyZKController::sigChangeVersion);
    QSignalSpy finished(controller.get(), &KyZKController::sigCheckFinished);
    controller->checkVersion(offer("1.1.2.20250301", path, digest), "10.77.0.10");
    QTRY_COMPARE(finished.size(), 1);
    // Only the start is compared, as the message may go on with details.
    QVERIFY2(finished.at(0).at(0).toString().startsWith(result), qPrintable(finished.at(0).at(0).toString()));
    QCOMPARE(change.size(), 0);
    // After a failure neither the version folder nor the .part name may remain, or a later check
    // could take the version for installed.
    QVERIFY(!QFileInfo::exists(m_root->filePath("1.1.2.20250301")));
    QVERIFY(!QFileInfo::exists(m_root->filePath("1.1.2.20250301.part")));
}

void TestUpdate::oneDownloadAtATime()
{
    const QByteArray package = goodPackage();
    m_server->answers.insert("/pkg.zip", {200, package, {}});
    // Keeps the first download open while the second offer comes in.
    m_server->hold = true;
    auto controller = make();
    QSignalSpy change(controller.get(), &KyZKController::sigChangeVersion);
    QSignalSpy finished(controller.get(), &KyZKController::sigCheckFinished);
    controller->checkVersion(offer("1.1.2.20250301", "/pkg.zip", md5Of(package)), "10.77.0.10");
    // Waits until the first request has reached the server, so the second call surely meets a
    // running download.
    QTRY_COMPARE(m_server->requests, 1);
    controller->checkVersion(offer("1.1.2.20250301", "/pkg.zip", md5Of(package)), "10.77.0.10");
    // The second offer is turned down within the call itself, so no waiting is needed.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("download in progress"));
    m_server->release();
    // The refusal must not disturb the first download, which still completes with a single
    // request.
    QTRY_COMPARE(change.size(), 1);
    QCOMPARE(m_server->requests, 1);
}

void TestUpdate::switchRunsScriptThenLauncher()
{
    const QByteArray package = goodPackage();
    m_server->answers.insert("/pkg.zip", {200, package, {}});
    QFile launcher(m_root->filePath("KyZKLancher"));
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    // An empty file with the execute bit satisfies the startLauncher hook, which never runs it.
    launcher.setPermissions(launcher.permissions() | QFileDevice::ExeOwner);
    launcher.close();
    // Set here so that the checks below can show its removal, both from the launcher's environment
    // and from this process.
    qputenv("QT_SCALE_FACTOR", "1.5");
    auto controller = make();
    QSignalSpy change(controller.get(), &KyZKController::sigChangeVersion);
    controller->checkVersion(offer("1.1.2.20250301", "/pkg.zip", md5Of(package)), "10.77.0.10");
    QTRY_COMPARE(change.size(), 1);
    // Runs the script, writes the version file and starts the launcher before it returns, so the
    // results can be checked at once.
    controller->changeVersionAndRun();
    QVERIFY(QFileInfo::exists(m_root->filePath("1.1.2.20250301/ran.txt")));
    QFile version(m_root->filePath("version"));
    QVERIFY(version.open(QIODevice::ReadOnly));
    // The file holds the bare version, without a line break.
    QCOMPARE(version.readAll(), QByteArray("1.1.2.20250301"));
    QCOMPARE(m_launched.value(0), m_root->filePath("KyZKLancher"));
    QVERIFY(m_launched.contains("KY_INSTALL_ROOT=" + m_root->path()));
    QVERIFY(!m_launched.join('\n').contains("QT_SCALE_FACTOR"));
    QVERIFY(qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"));
    QCOMPARE(m_quits, 1);
}

void TestUpdate::failedSwitchKeepsRunning_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("launcher");
    // The launcher is there, so only the script's exit code can stop the switch. The next row
    // reverses this: the script succeeds and the launcher is missing.
    QTest::newRow("script fails") << QByteArray("exit 3\n") << true;
    QTest::newRow("launcher missing") << QByteArray("exit 0\n") << false;
}

void TestUpdate::failedSwitchKeepsRunning()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, launcher);
    const QByteArray package = goodPackage(script);
    m_server->answers.insert("/pkg.zip", {200, package, {}});
    if (launcher) {
        QFile file(m_root->filePath("KyZKLancher"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    QFile version(m_root->filePath("version"));
    QVERIFY(version.open(QIODevice::WriteOnly));
    version.write("1.1.2.20250228");
    version.close();
    auto controller = make();
    QSignalSpy change(controller.get(), &KyZKController::sigChangeVersion);
    controller->checkVersion(offer("1.1.2.20250301", "/pkg.zip", md5Of(package)), "10.77.0.10");
    QTRY_COMPARE(change.size(), 1);
    // Whichever step fails, the application must not quit, and the version file must hold the old
    // version afterwards.
    controller->changeVersionAndRun();
    QCOMPARE(m_quits, 0);
    QVERIFY(version.open(QIODevice::ReadOnly));
    QCOMPARE(version.readAll(), QByteArray("1.1.2.20250228")); // the old version stays the one to start
}

void TestUpdate::fullDiskKeepsVersionFile()
{
    KyTest::FullDisk disk;
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    const QByteArray package = goodPackage();
    m_server->answers.insert("/pkg.zip", {200, package, {}});
    QFile launcher(disk.filePath("KyZKLancher"));
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    launcher.setPermissions(launcher.permissions() | QFileDevice::ExeOwner);
    launcher.close();
    QFile version(disk.filePath("version"));
    QVERIFY(version.open(QIODevice::WriteOnly));
    version.write("1.1.2.20250228");
    version.close();
    // The install root lies on the disk that gets filled, so the version file is written there
    // too.
    auto controller = make(disk.path());
    QSignalSpy change(controller.get(), &KyZKController::sigChangeVersion);
    controller->checkVersion(offer("1.1.2.20250301", "/pkg.zip", md5Of(package)), "10.77.0.10");
    QTRY_COMPARE(change.size(), 1);
    // Comes after the download because unpacking needs space itself. Filled earlier, the disk
    // would make the download fail and the switch would never be reached.
    QVERIFY(disk.fill());
    KyLogCapture log;
    log.install();
    controller->changeVersionAndRun();
    // The failed write must be logged exactly once, found by the file's path and the system's
    // error text.
    QCOMPARE(log.matching({disk.filePath("version"), "No space left on device"}).size(), 1);
    // The launcher exists and is executable, so an empty list shows that the version file is
    // written before the launcher is started.
    QVERIFY(m_launched.isEmpty());
    QCOMPARE(m_quits, 0);
    QVERIFY(version.open(QIODevice::ReadOnly));
    QCOMPARE(version.readAll(), QByteArray("1.1.2.20250228")); // the old version stays the one to start
}

void TestUpdate::extractRefusesEscapes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<bool>("ok");
    QTest::newRow("plain") << QByteArray("a/b.txt") << QByteArray("x") << quint32(0100644) << true;
    QTest::newRow("parent") << QByteArray("../evil.txt") << QByteArray("x") << quint32(0100644) << false;
    // From deep/out, "a/.." leads back to out and the second ".." to deep, so the file would land
    // at deep/evil.txt.
    QTest::newRow("deep parent") << QByteArray("a/../../evil.txt") << QByteArray("x") << quint32(0100644) << false;
    QTest::newRow("absolute") << QByteArray("/tmp/evil.txt") << QByteArray("x") << quint32(0100644) << false;
    // The link would sit in deep/out, from where "../../etc" points to etc in the test's root,
    // outside the target folder.
    QTest::newRow("link out") << QByteArray("lib") << QByteArray("../../etc") << quint32(0120777) << false;
    QTest::newRow("absolute link") << QByteArray("lib") << QByteArray("/etc") << quint32(0120777) << false;
    // The target counts from the link's own folder: "../b" seen from a is b inside the target
    // folder, so ".." alone is no reason to refuse.
    QTest::newRow("link inside") << QByteArray("a/lib") << QByteArray("../b") << quint32(0120777) << true;
}

void TestUpdate::extractRefusesEscapes()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, content);
    QFETCH(quint32, mode);
    QFETCH(bool, ok);
    const QString zip = m_root->filePath("t.zip");
    makeZip(zip, {{name, content, mode}});
    // Two levels below the root, so that a file escaping by one or two levels still lands in the
    // temporary folder, where the checks below look for it.
    const QString folder = m_root->filePath("deep/out");
    QString error;
    QCOMPARE(KyZipExtract::extract(zip, folder, &error), ok);
    QVERIFY(!QFileInfo::exists(m_root->filePath("deep/evil.txt")));
    QVERIFY(!QFileInfo::exists(m_root->filePath("evil.txt")));
}

void TestUpdate::launcherRunsChosenVersion()
{
    // A version folder whose program records how it was started.
    const QString root = m_root->path();
    QDir().mkpath(root + "/1.1.2.20250301");
    // Writes a shell script in place of the program. It records its tag, the install root and the
    // scale factor in the file "started".
    auto program = [](const QString &path, const QByteArray &tag) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "#!/bin/sh\necho " + tag + " \"$KY_INSTALL_ROOT\" \"$QT_SCALE_FACTOR\" > \"$KY_INSTALL_ROOT/started\"\n");
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    program(root + "/1.1.2.20250301/KyControlGui", "new");
    program(root + "/KyControlGui", "base");
    // Sets the version file, runs the launcher and returns what the started program recorded.
    auto run = [&](const QByteArray &version) -> QByteArray {
        QFile file(root + "/version");
        file.open(QIODevice::WriteOnly);
        file.write(version);
        file.close();
        // Without this, a run that starts nothing would return the record of the previous one.
        QFile::remove(root + "/started");
        QProcess launcher;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KY_INSTALL_ROOT", root);
        // Given to the launcher so that a value passed on to the program would show up as a
        // trailing "2" in the record.
        env.insert("QT_SCALE_FACTOR", "2");
        launcher.setProcessEnvironment(env);
        // This is the real launcher from the build folder, so it has to be built before the test
        // runs.
        launcher.start(QStringLiteral(KY_BINARY_DIR "/bin/KyZKLancher"), QStringList());
        launcher.waitForFinished(10000);
        QFile started(root + "/started");
        started.open(QIODevice::ReadOnly);
        return started.readAll().trimmed();
    };
    // With the scale factor cleared, the record ends in a space, which trimming removes on both
    // sides.
    QCOMPARE(run("1.1.2.20250301"), ("new " + root + " ").toUtf8().trimmed());
    QCOMPARE(run("1.1.2.20250302"), ("base " + root).toUtf8()); // not installed: the base program
    QCOMPARE(run("../1.1.2.20250301"), ("base " + root).toUtf8());
}

QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_kyzkcontroller.moc"
