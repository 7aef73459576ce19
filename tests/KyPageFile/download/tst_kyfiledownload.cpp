/*
 * Tests a download queue end to end against a small HTTP server that runs in the test process.
 * Requests are built as JSON by two helpers and handed to the control, and the results are read
 * from its signals, its running and waiting counts, the files on disk and the list of paths the
 * server was asked for. The server picks its behaviour from the URL path, so each test chooses
 * success, failure or delay by the URL it queues. Server and control share one event loop, so
 * anything that depends on traffic is awaited with QTRY_COMPARE, while naming and queueing are
 * checked directly after the call.
 */
#include "download/KyFileDownLoadControl.h"
#include "download/KyFileDownLoadThread.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// A download service: /ok/N sends N bytes, /cut/N promises N and closes halfway, /hold/N
// sends nothing until released, /stall/N promises N, sends half and then nothing while it
// keeps the connection open, anything else is 404.
class FakeDownloads : public QTcpServer
{
public:
    FakeDownloads()
    {
        // No port is given, so the system picks a free one. url() reads it back through
        // serverPort() and therefore works only once this has succeeded.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several pending sockets, so the queue is
            // drained. The socket is also the context of the inner connection, which ends with it.
            while (QTcpSocket *s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { serve(s); });
        });
    }
    // The repeating alphabet makes lost or reordered bytes visible: body(10) is "abcdefghij", and
    // body(40) starts again at "a" after 26 bytes.
    static QByteArray body(int n)
    {
        QByteArray b(n, Qt::Uninitialized);
        for (int i = 0; i < n; ++i)
            b[i] = char('a' + i % 26);
        return b;
    }
    QString url(const QString &path) const { return QStringLiteral("http://ip:%1%2").arg(serverPort()).arg(path); }
    // Answers the sockets parked by /hold. The list is emptied first, so a later wait for
    // held.size() to be 1 sees a new request and not an old one. The size asked for travels with
    // each socket in its "n" property.
    void release()
    {
        for (QTcpSocket *s : std::exchange(held, {}))
            send(s, 200, body(s->property("n").toInt()), -1);
    }

    // Request paths in order of arrival. A path that is absent here shows that its file was never
    // asked for.
    QStringList requests;
    // Sockets still waiting for an answer. The pointers do not own them: QTcpServer is the parent
    // of the sockets it hands out.
    QList<QTcpSocket *> held;

private:
    void serve(QTcpSocket *s)
    {
        // For "GET /ok/5 HTTP/1.1" the second word is "/ok/5", which splits into "", "ok" and "5",
        // so the command is part 1 and the size part 2. value() gives an empty item where a part
        // is missing, so a malformed request ends in the 404 branch.
        const QList<QByteArray> line = s->readAll().split('\n').value(0).split(' ');
        const QString path = QString::fromLatin1(line.value(1));
        requests << path;
        const QStringList parts = path.split('/');
        const int n = parts.value(2).toInt();
        if (parts.value(1) == "ok")
            send(s, 200, body(n), n);
        else if (parts.value(1) == "cut")
            send(s, 200, body(n / 2), n);
        else if (parts.value(1) == "hold")
            s->setProperty("n", n), held << s;
        else if (parts.value(1) == "stall")
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(n) + "\r\n\r\n" + body(n / 2));
        else
            send(s, 404, "no", 2);
    }
    // The length is passed apart from the content so that /cut can announce more than it sends. A
    // negative length means the real size.
    static void send(QTcpSocket *s, int status, const QByteArray &content, int length)
    {
        if (length < 0)
            length = content.size();
        s->write(QByteArray("HTTP/1.1 ") + QByteArray::number(status)
            + " X\r\nContent-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n" + content);
        // disconnectFromHost() first writes out what is still buffered, so the whole content
        // leaves before the connection closes.
        s->disconnectFromHost();
    }
};

static QJsonObject file(const QString &name, const QString &url)
{
    // The last dot decides: "a.mp4" gives baseName "a" and suffix "mp4". Without a dot, as in "b",
    // the whole name is the base and the suffix key is left out.
    const int dot = name.lastIndexOf('.');
    QJsonObject f{{"fileName", name}, {"url", url}, {"baseName", dot < 0 ? name : name.left(dot)}};
    if (dot >= 0)
        f.insert("suffix", name.mid(dot + 1));
    return f;
}

// Wraps the files in a folderList with a single folder. Here toPath is the target directory, and
// an empty folderName puts the files straight into it.
static QJsonObject prepared(const QString &toPath, const QString &folderName, const QJsonArray &files)
{
    return {
        {"folderList", QJsonArray{QJsonObject{{"folderName", folderName}, {"toPath", toPath}, {"fileList", files}}}}};
}

// QtTest runs each private slot as a test, except initTestCase, which runs once before them, and
// the _data slots, which supply rows to the test of the same name.
class TestKyFileDownload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // urlsPointToTheAppliance expects this address as the replaced host. It is also the address on
    // which FakeDownloads listens.
    void initTestCase() { QCoreApplication::instance()->setProperty("device_ip", "127.0.0.1"); }
    void freeNames();
    void unsafeNamesAndFoldersAreSkipped_data();
    void unsafeNamesAndFoldersAreSkipped();
    void urlsPointToTheAppliance();
    void oneAtATimeWithStops();
    void failuresEndTheTaskAndStartTheNext_data();
    void failuresEndTheTaskAndStartTheNext();
    void writeErrorIsAFailure();
};

void TestKyFileDownload::freeNames()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Lesson");
    QDir(dir.path()).mkpath("Lesson_1");
    QFile(dir.filePath("a.mp4")).open(QIODevice::WriteOnly);
    FakeDownloads server;
    KyFileDownLoadControl control;
    control.expectDestination(dir.path() + "/"); // compared cleaned
    QSignalSpy checked(&control, &KyFileDownLoadControl::sigCheckDownloadResule);

    // Lesson and Lesson_1 exist, so the next free folder is Lesson_2. The held request keeps the
    // single running slot busy, so the files queued after it are not yet on disk and their names
    // must be kept apart by the queue itself.
    control.downloadFile(prepared(dir.path(), "Lesson", {file("x.mp4", server.url("/hold/4"))}));
    // Two queued files of one name, and one without a suffix, next to an existing a.mp4.
    control.downloadFile(prepared(dir.path(), "",
        {file("a.mp4", server.url("/ok/1")), file("a.mp4", server.url("/ok/1")), file("b", server.url("/ok/1"))}));
    // "b" now exists on disk as well as in the queue. The next file of that name becomes "b_1.",
    // with the dot kept although the suffix is empty.
    QFile(dir.filePath("b")).open(QIODevice::WriteOnly);
    control.downloadFile(prepared(dir.path(), "", {file("b", server.url("/ok/1"))}));

    QStringList destinations;
    // In the signal toPath is the full path of the file, not the directory as in the request. The
    // extra 1 skips the slash after the directory.
    for (const QList<QVariant> &args : checked)
        destinations << args.at(0).toJsonObject().value("toPath").toString().mid(dir.path().size() + 1);
    QCOMPARE(destinations, (QStringList{"Lesson_2/x.mp4", "a_1.mp4", "a_2.mp4", "b", "b_1."}));
    QCOMPARE(checked.at(0).at(0).toJsonObject().value("folderName").toString(), QStringLiteral("Lesson_2"));
    QCOMPARE(checked.at(1).at(0).toJsonObject().value("fileName").toString(), QStringLiteral("a_1.mp4"));
    QCOMPARE(checked.at(1).at(0).toJsonObject().value("path"), checked.at(1).at(0).toJsonObject().value("toPath"));
    QVERIFY(QFileInfo(dir.filePath("Lesson_2")).isDir());
    QCOMPARE(control.runningCount() + control.waitingCount(), 5);
}

void TestKyFileDownload::unsafeNamesAndFoldersAreSkipped_data()
{
    // When expected is false, the test does not announce the destination with expectDestination(),
    // so even plain names must be refused.
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("baseName");

    QTest::newRow("plain names") << true << "Lesson"
                                 << "a.mp4"
                                 << "a";
    QTest::newRow("folder not asked for") << false << ""
                                          << "a.mp4"
                                          << "a";
    QTest::newRow("folder climbs") << true << "../x"
                                   << "a.mp4"
                                   << "a";
    QTest::newRow("folder is two names") << true << "a/b"
                                         << "a.mp4"
                                         << "a";
    QTest::newRow("folder dot-dot") << true << ".."
                                    << "a.mp4"
                                    << "a";
    QTest::newRow("file climbs") << true << ""
                                 << "../../.bashrc"
                                 << "x";
    QTest::newRow("file absolute") << true << ""
                                   << "/etc/x"
                                   << "x";
    QTest::newRow("file dot") << true << ""
                              << "."
                              << "x";
    // taken.mp4 already exists, so a new name has to be built from baseName. With "../taken" that
    // name would lie outside the directory, although fileName itself is plain.
    QTest::newRow("rename climbs") << true << ""
                                   << "taken.mp4"
                                   << "../taken";
}

void TestKyFileDownload::unsafeNamesAndFoldersAreSkipped()
{
    QFETCH(bool, expected);
    QFETCH(QString, folderName);
    QFETCH(QString, fileName);
    QFETCH(QString, baseName);
    QTemporaryDir dir;
    QFile(dir.filePath("taken.mp4")).open(QIODevice::WriteOnly);
    KyFileDownLoadControl control;
    if (expected)
        control.expectDestination(dir.path());
    QSignalSpy checked(&control, &KyFileDownLoadControl::sigCheckDownloadResule);
    QJsonObject f{{"fileName", fileName}, {"url", "http://ip:1/x"}, {"baseName", baseName}, {"suffix", "mp4"}};
    control.downloadFile(prepared(dir.path(), folderName, {f}));
    // The row is recognised by its tag, so renaming "plain names" would turn its expectation
    // round.
    const bool accepted = QTest::currentDataTag() == QByteArray("plain names");
    QCOMPARE(checked.count(), accepted ? 1 : 0);
    QCOMPARE(control.runningCount(), accepted ? 1 : 0);
    // A refused entry must leave nothing behind, not even its folder. The listing covers the
    // inside of the directory; the check after it looks beside it, where "../x" would land.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(left, accepted ? (QStringList{"Lesson", "taken.mp4"}) : QStringList{"taken.mp4"});
    QVERIFY(!QFileInfo::exists(dir.filePath("../x")));
}

void TestKyFileDownload::urlsPointToTheAppliance()
{
    QTemporaryDir dir;
    KyFileDownLoadControl control;
    control.expectDestination(dir.path());
    QSignalSpy checked(&control, &KyFileDownLoadControl::sigCheckDownloadResule);
    control.downloadFile(prepared(dir.path(), "",
        {file("a.mp4", "http://192.168.9.9:30043/d/a.mp4"), file("b.mp4", "http://elsewhere:8080/b.mp4")}));
    // The host changes to device_ip while port and path stay. The second URL, with another host
    // and port, passes through untouched.
    QCOMPARE(
        checked.at(0).at(0).toJsonObject().value("url").toString(), QStringLiteral("http://127.0.0.1:30043/d/a.mp4"));
    QCOMPARE(checked.at(1).at(0).toJsonObject().value("url").toString(), QStringLiteral("http://elsewhere:8080/b.mp4"));
}

void TestKyFileDownload::oneAtATimeWithStops()
{
    QTemporaryDir dir;
    FakeDownloads server;
    KyFileDownLoadControl control;
    control.expectDestination(dir.path());
    QSignalSpy finished(&control, &KyFileDownLoadControl::sigFinished);
    QSignalSpy progress(&control, &KyFileDownLoadControl::sigProgressChange);
    control.downloadFile(prepared(dir.path(), "",
        {file("1.mp4", server.url("/hold/10")), file("2.mp4", server.url("/hold/20")),
            file("3.mp4", server.url("/ok/30")), file("4.mp4", server.url("/ok/40"))}));
    QCOMPARE(control.runningCount(), 1);
    QCOMPARE(control.waitingCount(), 3);
    // The counts change before the request reaches the server. Without this wait release() could
    // find an empty list and the first download would never be answered.
    QTRY_COMPARE(server.held.size(), 1);

    control.slotStopDownload(dir.filePath("3.mp4")); // waiting: dropped, nothing starts
    QCOMPARE(control.runningCount(), 1);
    QCOMPARE(control.waitingCount(), 2);

    server.release();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), dir.filePath("1.mp4"));
    QTRY_COMPARE(server.held.size(), 1); // the second started only now

    // The third file is already gone from the queue, so stopping the second brings up the fourth.
    // The stopped file sends no sigFinished, which is why the second signal belongs to 4.mp4.
    control.slotStopDownload(dir.filePath("2.mp4")); // running: stopped, the fourth starts
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toString(), dir.filePath("4.mp4"));
    QCOMPARE(server.requests, (QStringList{"/hold/10", "/hold/20", "/ok/40"}));

    QFile one(dir.filePath("1.mp4")), four(dir.filePath("4.mp4"));
    QVERIFY(one.open(QIODevice::ReadOnly) && four.open(QIODevice::ReadOnly));
    QCOMPARE(one.readAll(), FakeDownloads::body(10));
    QCOMPARE(four.readAll(), FakeDownloads::body(40));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(control.runningCount() + control.waitingCount(), 0);
}

void TestKyFileDownload::failuresEndTheTaskAndStartTheNext_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("not found") << "/missing";
    QTest::newRow("cut short") << "/cut/100000";
    QTest::newRow("stalls mid-body") << "/stall/100000";
    // The server would answer this path normally, so the failure comes from the folder alone.
    QTest::newRow("folder cannot be made") << "/ok/5";
}

void TestKyFileDownload::failuresEndTheTaskAndStartTheNext()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    FakeDownloads server;
    KyFileDownLoadControl control;
    // Must stay well below the five seconds that QTRY_COMPARE waits by default, since the good
    // file starts only after the stalled one has failed.
    control.setIdleTimeoutMs(1000); // the stalled transfer fails without the full wait
    QSignalSpy finished(&control, &KyFileDownLoadControl::sigFinished);
    QSignalSpy errors(&control, &KyFileDownLoadControl::sigError);
    // A folder under a plain file cannot be made, so its file cannot be opened.
    const bool blockFolder = QTest::currentDataTag() == QByteArray("folder cannot be made");
    const QString badTo = blockFolder ? dir.filePath("plain") : dir.path();
    QFile(dir.filePath("plain")).open(QIODevice::WriteOnly);
    control.expectDestination(badTo);
    control.expectDestination(dir.path());
    // Takes the one folder entry out of each prepared() result so that both can go into a single
    // request. The bad one comes first, so the good file can finish only if the queue moves on
    // after a failure.
    const QJsonValue bad = prepared(badTo, blockFolder ? "L" : "", {file("bad.mp4", server.url(path))})
                               .value("folderList")
                               .toArray()
                               .at(0);
    const QJsonValue good
        = prepared(dir.path(), "", {file("good.mp4", server.url("/ok/7"))}).value("folderList").toArray().at(0);
    control.downloadFile({{"folderList", QJsonArray{bad, good}}});
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(0).toString().endsWith("bad.mp4"));
    QCOMPARE(finished.at(0).at(0).toString(), dir.filePath("good.mp4"));
    // /stall/100000 sends half of what it promises, hence 50000 bytes.
    if (path.startsWith("/stall")) // what came before the stall stays, as after any failure
        QCOMPARE(QFileInfo(dir.filePath("bad.mp4")).size(), 50000);
}

void TestKyFileDownload::writeErrorIsAFailure()
{
    FakeDownloads server;
    KyFileDownLoadThread task;
    QSignalSpy finished(&task, &KyFileDownLoadThread::sigFinished);
    QSignalSpy errors(&task, &KyFileDownLoadThread::sigError);
    // A full disk: every write fails.
    task.setTask({{"toPath", "/dev/full"}, {"url", server.url("/ok/300000")}});
    // Opening the device succeeds and so does the start. The failure has to arrive later through
    // sigError, with no sigFinished beside it.
    QVERIFY(task.startDownLoadTask());
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(finished.count(), 0);
}

// Creates a QCoreApplication without a GUI, which the device_ip property and the event loop need.
// The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestKyFileDownload)
#include "tst_kyfiledownload.moc"
