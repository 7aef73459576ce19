/*
 * Sends file commands to one appliance, checks the answers in its journal of sent messages, and
 * fetches and posts files over its HTTP ports. send() puts a command in through the control
 * channel, sent() waits until the journal holds enough entries with a given cmd, and message()
 * unwraps one of them. init() empties that journal before each case, so entry 0 is the first
 * answer of the case itself.
 */
#include "KyJourney.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

// The appliance's transfer side driven as a panel drives it: prepared downloads and the
// download port, uploads step by step, leftovers, picture listings and the picture upload.
class tst_ClassroomTransfers : public QObject
{
    Q_OBJECT

    std::unique_ptr<KyJourney::Appliance> room;
    // Refers into `room`, so it is usable only once initTestCase() has made the appliance, and the
    // reference must not outlive it.
    KyClassroomClient &control() { return room->control(); }
    QNetworkAccessManager net;

    // A QVERIFY that fails in here marks the test as failed but returns from send() alone; the
    // calling case runs on.
    void send(const QString &to, const QJsonObject &command) { QVERIFY(control().command(to, command)); }
    // Reads the journal again on each poll, for up to 5 s. `count` is a minimum: more entries may
    // come back, and after the time-out fewer or none.
    QJsonArray sent(const QString &cmd, int count = 1)
    {
        QJsonArray found;
        (void)QTest::qWaitFor(
            [&] {
                found = control().sent({{"cmd", cmd}});
                return found.size() >= count;
            },
            5000);
        return found;
    }
    // The bus envelope's `data`, which is the whole command. The command's payload is a further
    // `data` inside it, hence the second value("data") in most callers. A missing level gives an
    // empty object.
    static QJsonObject message(const QJsonValue &entry)
    {
        return entry.toObject().value("message").toObject().value("data").toObject();
    }
    // Waits up to 10 s for the reply. The body is empty on any network error, a 404 included, and
    // `status` is 0 when no HTTP answer came.
    QByteArray get(const QString &url, int *status)
    {
        QNetworkReply *reply = net.get(QNetworkRequest(QUrl(url)));
        (void)QTest::qWaitFor([&] { return reply->isFinished(); }, 10000);
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        reply->deleteLater();
        return body;
    }

private Q_SLOTS:
    void initTestCase()
    {
        room = std::make_unique<KyJourney::Appliance>("T", "10.77.0.43");
        QVERIFY2(room->start(), qPrintable(room->output()));
    }

    void init() { QVERIFY(control().clear("sent")); }

    void preparedDownloadServesTheRealFiles()
    {
        const QString root = control().state("filebrowse").value("root").toString();
        QVERIFY(!root.isEmpty());
        // The first folder by name. In an empty root value(0) gives a default entry with an empty
        // path, which the next check catches.
        const QString folder
            = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name).value(0).filePath();
        QVERIFY(!folder.isEmpty());
        send("file",
            {{"type", "file"}, {"cmd", "checkDownloadFile"}, {"toPath", "/home/t/Desktop"}, {"appid", "panel-7"},
                {"data", QJsonArray{QJsonObject{{"absoluteFilePath", folder}}}}});
        // The cmd is matched as exact text, so its spelling here has to stay as it is.
        const QJsonArray replies = sent("CheckDownloadFileResule");
        QCOMPARE(replies.size(), 1);
        QVERIFY(replies[0].toObject().value("topic").toString().endsWith("/app/panel-7")); // the asker only
        const QJsonObject group
            = message(replies[0]).value("data").toObject().value("folderList").toArray()[0].toObject();
        QCOMPARE(group.value("folderName").toString(), QFileInfo(folder).fileName());
        QCOMPARE(group.value("toPath").toString(), QStringLiteral("/home/t/Desktop"));
        const QJsonArray files = group.value("fileList").toArray();
        // Counts the files directly in the folder, not those in folders below it.
        QCOMPARE(files.size(), QDir(folder).entryList(QDir::Files).size());
        QVERIFY(!files.isEmpty());
        const QJsonObject first = files[0].toObject();
        // The test opens the file on disk itself and compares it with what the offered URL
        // delivers, so the appliance's root must be readable from here.
        QFile real(folder + "/" + first.value("fileName").toString());
        QTRY_VERIFY(real.size() > 0); // the samples are made in the background
        QVERIFY(real.open(QIODevice::ReadOnly));
        int status = 0;
        QCOMPARE(get(first.value("url").toString(), &status), real.readAll());
        QCOMPARE(status, 200);
    }

    void downloadPortFaults()
    {
        // Gives one path a size of its own, has one cut off and one missing. A path in none of the
        // lists, such as "/x/other.mp4", is served with `defaultBytes`, here 1000.
        QVERIFY(control().setState("download",
            {{"files", QJsonObject{{"/x/big.mp4", 300000}}}, {"cut", QJsonArray{"/x/cut.mp4"}},
                {"missing", QJsonArray{"/x/gone.mp4"}}, {"defaultBytes", 1000}}));
        const QString base = "http://10.77.0.43:30043/download";
        int status = 0;
        QCOMPARE(get(base + "/x/big.mp4", &status).size(), 300000);
        QCOMPARE(get(base + "/x/other.mp4", &status).size(), 1000);
        QCOMPARE(get(base + "/x/gone.mp4", &status), QByteArray());
        QCOMPARE(status, 404);
        // Not through get(), which would hide whether the reply failed or was merely short. Either
        // counts as a cut download.
        QNetworkReply *cut = net.get(QNetworkRequest(QUrl(base + "/x/cut.mp4")));
        QTRY_VERIFY(cut->isFinished());
        QVERIFY(cut->error() != QNetworkReply::NoError || cut->readAll().size() < 1000);
        cut->deleteLater();
        // This case makes four requests itself; the preparedDownload case may have added to the
        // count, hence "at least".
        QVERIFY(control().state("download").value("gets").toInt() >= 4);
        // Each request was waited for before the next, so no two were ever active together.
        QCOMPARE(control().state("download").value("maxActive").toInt(), 1);
    }

    void uploadsRunPauseAndFinish()
    {
        // At 100000 bytes a step, the 300000 bytes reported below take three steps, which is where
        // the three progress messages at the end come from.
        QVERIFY(control().setState("transfer", {{"uploadStepMs", 20}, {"uploadStepBytes", 100000}}));
        send("file",
            {{"type", "file"}, {"cmd", "checkUploadFile"},
                {"data", QJsonArray{QJsonObject{{"absoluteFilePath", "/record/Lesson/part1.mp4"}}}}});
        const QJsonObject check = message(sent("checkUploadFileResult")[0]).value("data").toObject();
        QCOMPARE(check.value("path").toString(), QStringLiteral("/record/Lesson/part1.mp4"));
        // The short name joins folder and file, while "Finished" below gives the full path as its
        // name.
        QCOMPARE(check.value("name").toString(), QStringLiteral("Lesson-part1.mp4"));
        QCOMPARE(check.value("byte_count").toInt(), 300000);
        // State 0 must leave the upload stopped; the same command with state 1 then runs it to its
        // end.
        send("file",
            {{"type", "file"}, {"cmd", "uploadReset"},
                {"data", QJsonObject{{"path", "/record/Lesson/part1.mp4"}, {"uploadState", 0}}}});
        QCOMPARE(message(sent("uploadResetResult")[0]).value("data").toObject().value("bUploading").toBool(), false);
        send("file",
            {{"type", "file"}, {"cmd", "uploadReset"},
                {"data", QJsonObject{{"path", "/record/Lesson/part1.mp4"}, {"uploadState", 1}}}});
        const QJsonObject done = message(sent("Finished")[0]).value("data").toObject();
        QCOMPARE(done.value("name").toString(), QStringLiteral("/record/Lesson/part1.mp4"));
        QCOMPARE(done.value("isAllFinished").toBool(), true);
        // sent() returns as soon as it finds one entry. Asking for three works because "Finished"
        // has already been seen, so the progress messages are in the journal.
        QVERIFY(sent("uploadProgress").size() >= 3);
    }

    void leftoversListingsAndDisc()
    {
        QVERIFY(control().setState("transfer", {{"pendingPT", QJsonArray{"/record/a.mp4"}}}));
        // One command, two answers: the leftovers come separately for PT and for FTP.
        send("file", {{"type", "file"}, {"cmd", "loadHandPTUploadByUI"}});
        QCOMPARE(message(sent("loadLocalUploadFileInfo_PT")[0]).value("data").toObject().value("PT").toArray(),
            QJsonArray{"/record/a.mp4"});
        QCOMPARE(sent("loadLocalUploadFileInfo_FTP").size(), 1);

        send("file", {{"type", "file"}, {"cmd", "importPicture"}, {"data", QJsonObject{{"path", "/mnt/usb1"}}}});
        // Here the payload is the list itself and the path stands beside it, so the path is read
        // one level higher than in the other answers.
        const QJsonObject listing = message(sent("importPicture")[0]);
        QCOMPARE(listing.value("path").toString(), QStringLiteral("/mnt/usb1"));
        QVERIFY(listing.value("data").toArray().size() >= 3);

        send("file", {{"type", "dvd"}, {"cmd", "cancel"}});
        QCOMPARE(message(sent("cancelEnd")[0]).value("data").toObject().value("path").toString(),
            QStringLiteral("/dev/sr0"));
    }

    void pictureUploadRecordsTheParts()
    {
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart user;
        user.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"userId\"");
        user.setBody("111");
        form->append(user);
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"k1\"; filename=\"k1.png\"");
        file.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
        file.setBody("PNGDATA");
        form->append(file);
        QNetworkReply *reply = net.post(QNetworkRequest(QUrl("http://10.77.0.43:30041/file")), form);
        // The form must live until the request has been sent. As a child of the reply it does, and
        // it is deleted together with it.
        form->setParent(reply);
        QTRY_VERIFY(reply->isFinished());
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        // The default of -1 keeps an answer without a code from passing as 0.
        QCOMPARE(answer.value("code").toInt(-1), 0);
        QCOMPARE(answer.value("data").toArray()[0].toObject().value("filename").toString(), QStringLiteral("k1.png"));
        // The newest entry is the upload just made. It must hold both parts, the plain field and
        // the file; the order of their texts is left open.
        const QJsonArray parts
            = control().state("transfer").value("uploads").toArray().last().toObject().value("parts").toArray();
        QCOMPARE(parts.size(), 2);
        QStringList texts;
        for (const QJsonValue &p : parts)
            texts << p.toObject().value("text").toString();
        QVERIFY(texts.contains("111") && texts.contains("PNGDATA"));
    }
};

QTEST_GUILESS_MAIN(tst_ClassroomTransfers)
#include "tst_classroomtransfers.moc"
