/*
 * Hands a real page widget the JSON messages of its file topic and checks what comes out: rows in
 * the upload and copy models, commands sent and toasts raised. A page is built before each test
 * and destroyed after it, while the controller singleton and the fake UI that collects the toasts
 * live for the whole run. Most messages find their row again by the source path, so a test first
 * makes rows with a check message and then sends progress, errors or an end for the same path. Two
 * kinds of result come late and are polled for: the failure of copies to a removed drive and that
 * of a download.
 */
#include "FakeControllerUi.h"
#include "KyPageFile.h"
#include "KyTestSupport.h"
#include "link/KyController.h"
#include "transfer/KyResourceListWidget.h"
#include "transfer/KySelectedListModel.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// The page's transfer, drive and pending-upload flows, fed the file service's messages.
class TestKyPageFileTransfers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pendingUploadsAreAskedForOnce();
    void pendingUploadsBecomeRows();
    void uploadNeedsABinding();
    void driveRemovalFailsOnlyItsCopies();
    void serviceNotificationsReachTheLists();
    void preparedDownloadsIntoAFolderNotAskedForAreSkipped();
    void driveChooserSitsInTheMainWindowsCornerWhileThePageIsHidden();

private:
    // Calls the receiving slot directly, with no broker or queue in between, so a test can compare
    // the models on the very next line.
    void feed(const QJsonObject &m) { m_page->onMqttRecv(KyController::T_File, m); }
    KyResourceListWidget *list(const char *name) { return m_page->findChild<KyResourceListWidget *>(name); }
    QStringList toasts() const
    {
        QStringList t;
        for (const auto &toast : m_ui.toasts)
            t << toast.text;
        return t;
    }

    // The controller is given this object's address, so it has to outlive the page. Being declared
    // before m_page, it is also destroyed after it.
    FakeControllerUi m_ui;
    std::unique_ptr<KyPageFile> m_page;
};

void TestKyPageFileTransfers::initTestCase()
{
    KyController::instance()->setUi(&m_ui);
    qApp->setProperty("appgui_id", "panel-1");
}

void TestKyPageFileTransfers::init()
{
    // The toasts outlive the page. Without this, tests that count a toast or compare the whole
    // list would see those of earlier tests.
    m_ui.toasts.clear();
    m_page = std::make_unique<KyPageFile>();
    m_page->resize(1920, 1000);
}

void TestKyPageFileTransfers::cleanup()
{
    m_page.reset();
}

void TestKyPageFileTransfers::pendingUploadsAreAskedForOnce()
{
    QSignalSpy sent(m_page.get(), &KyPageFile::commandSent);
    // Three signals, one command in total: going online a second time must not ask again. The spy
    // is made first because it records only what is emitted after its construction.
    emit KyController::instance()->sgnlDeviceOnlineChanged(false);
    emit KyController::instance()->sgnlDeviceOnlineChanged(true);
    emit KyController::instance()->sgnlDeviceOnlineChanged(true);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toJsonObject(), (QJsonObject{{"type", "file"}, {"cmd", "loadHandPTUploadByUI"}}));
}

void TestKyPageFileTransfers::pendingUploadsBecomeRows()
{
    feed({{"type", "file"}, {"cmd", "loadLocalUploadFileInfo_PT"},
        {"data", QJsonObject{{"PT", QJsonArray{"/rec/a/x.mp4", "/rec/b/y.mp4"}}}}});
    feed({{"type", "file"}, {"cmd", "loadLocalUploadFileInfo_FTP"},
        {"data", QJsonObject{{"FTP", QJsonArray{"/rec/c.mp4"}}}}});
    // An empty data object, with no "PT" key at all, is accepted and must not disturb the rows
    // already there.
    feed({{"type", "file"}, {"cmd", "loadLocalUploadFileInfo_PT"}, {"data", QJsonObject{}}});
    KySelectedListModel *uploads = list("uploadView")->model();
    QCOMPARE(uploads->rowCount(), 2);
    // The name joins the last folder and the file name with a dash: /rec/a/x.mp4 becomes a-x.mp4,
    // which tells apart equal file names from different folders.
    QCOMPARE(uploads->tasks()[0].name, QStringLiteral("a-x.mp4"));
    QCOMPARE(m_page->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
}

void TestKyPageFileTransfers::uploadNeedsABinding()
{
    // A precondition rather than a result: with a room id set on the shared controller, the toast
    // below would not be the expected outcome.
    QVERIFY(KyController::instance()->roomId().isEmpty());
    QMetaObject::invokeMethod(m_page.get(), "on_uploadBtn_clicked");
    QCOMPARE(toasts(), QStringList{KyPageFile::tr("The device is unbound, please bind")});
}

void TestKyPageFileTransfers::driveRemovalFailsOnlyItsCopies()
{
    QSignalSpy sent(m_page.get(), &KyPageFile::commandSent);
    const QJsonObject usb1{{"UUID", "u1"}, {"type", "usb"}, {"mountpath", "/media/usb1"}};
    m_page->slotUdiskDelete(usb1); // nothing to copy: nothing sent
    QCOMPARE(sent.count(), 0);
    QCOMPARE(toasts().count(KyPageFile::tr("Unplug USB")), 1);

    KyResourceListWidget *copies = list("copyView");
    copies->slotCheckCopyFileResule({{"path", "/rec/a.mp4"}, {"toPath", "/media/usb1/a.mp4"}});
    // "/media/usb1" is also the start of "/media/usb10/b.mp4", so a plain prefix comparison would
    // fail this copy too. The mount path has to match as a whole folder.
    copies->slotCheckCopyFileResule({{"path", "/rec/b.mp4"}, {"toPath", "/media/usb10/b.mp4"}});
    m_page->slotUdiskDelete(usb1);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toJsonObject().value("cmd").toString(), QStringLiteral("copyFileFailed"));
    // The command carries the drive's own description back unchanged, not a list of the copies
    // concerned.
    QCOMPARE(sent.at(0).at(0).toJsonObject().value("data").toObject(), usb1);
    QCOMPARE(copies->model()->tasks()[0].state, KyTransferState::Waiting); // a second later
    QTRY_COMPARE(copies->model()->tasks()[0].state, KyTransferState::Failed);
    // Checked only after the first row has failed, so the delayed step has already run when this
    // row is found untouched.
    QCOMPARE(copies->model()->tasks()[1].state, KyTransferState::Waiting);
    // One toast for each removal, including the first one, which had no copies to fail.
    QCOMPARE(toasts().count(KyPageFile::tr("Unplug USB")), 2);
}

void TestKyPageFileTransfers::serviceNotificationsReachTheLists()
{
    KyResourceListWidget *uploads = list("uploadView");
    KyResourceListWidget *copies = list("copyView");
    feed({{"type", "file"}, {"cmd", "checkUploadFileResult"},
        {"data", QJsonObject{{"path", "/rec/a.mp4"}, {"name", "rec-a.mp4"}, {"byte_count", 1000}}}});
    // This message has neither a name nor a size, and still makes the second row.
    feed({{"type", "file"}, {"cmd", "checkUploadFileResult"}, {"data", QJsonObject{{"path", "/rec/b.mp4"}}}});
    feed({{"type", "file"}, {"cmd", "uploadProgress"},
        {"data", QJsonObject{{"sTaskId", "/rec/a.mp4"}, {"bytesTotal", 1000}, {"bytesReceived", 400.0}}}});
    QCOMPARE(uploads->model()->tasks()[0].state, KyTransferState::Uploading);
    QCOMPARE(uploads->model()->tasks()[0].byte_uploaded, 400);
    // Errors, pauses and ends give the path as "name", while progress gives it as "sTaskId". Both
    // must lead to the row made from "path".
    feed({{"type", "file"}, {"cmd", "UploadError"}, {"data", QJsonObject{{"name", "/rec/b.mp4"}}}});
    QCOMPARE(uploads->model()->tasks()[1].state, KyTransferState::Failed);
    feed({{"type", "file"}, {"cmd", "uploadAllPause"}, {"data", QJsonObject{{"bPause", true}}}});
    QCOMPARE(uploads->model()->tasks()[0].state, KyTransferState::Paused);
    // A message for a single task lifts the pause that uploadAllPause had set on it.
    feed({{"type", "file"}, {"cmd", "PauseAndResumeUpload"},
        {"data", QJsonObject{{"name", "/rec/a.mp4"}, {"isPause", false}}}});
    QCOMPARE(uploads->model()->tasks()[0].state, KyTransferState::Uploading);
    feed({{"type", "file"}, {"cmd", "Finished"},
        {"data", QJsonObject{{"name", "/rec/a.mp4"}, {"taskType", "upload"}, {"isAllFinished", true}}}});
    // The finished row leaves the list, so the one that remains is the failed /rec/b.mp4.
    QCOMPARE(uploads->model()->rowCount(), 1);
    QVERIFY(toasts().contains(KyPageFile::tr("Uploaded successfully")));
    // Sent without any "data". It removes the failed row as well, which had not finished.
    feed({{"type", "file"}, {"cmd", "clearUploadListUI"}});
    QVERIFY(uploads->isEmpty());

    feed({{"type", "file"}, {"cmd", "checkCopyFileResult"},
        {"data", QJsonObject{{"path", "/rec/c.mp4"}, {"toPath", "/u/c.mp4"}}}});
    feed({{"type", "file"}, {"cmd", "copyProgress"},
        {"data", QJsonObject{{"sTaskId", "/rec/c.mp4"}, {"bytesTotal", 10}, {"bytesReceived", 5}}}});
    QCOMPARE(copies->model()->tasks()[0].state, KyTransferState::Copying);
    feed({{"type", "file"}, {"cmd", "copyFileError"}, {"data", QJsonObject{{"name", "/rec/c.mp4"}}}});
    QCOMPARE(copies->model()->tasks()[0].state, KyTransferState::Failed);
    // Names no file: the code alone selects the toast.
    feed({{"type", "file"}, {"cmd", "CheckCopyFailed"}, {"data", QJsonObject{{"code", 1}}}});
    QVERIFY(toasts().contains(KyPageFile::tr("USB drive out of space")));

    // A disc burn: steps as codes, a cancel asked for, then its end.
    feed({{"type", "dvd"}, {"cmd", "progress"},
        {"data",
            QJsonObject{{"path", "/dev/sr0"}, {"name", "Lesson"}, {"value", 30}, {"status", 4}, {"step", "write"}}}});
    // No check message came before the burn, so the progress message itself added this row, after
    // the failed copy in row 0. Status 4 is shown as WritingLeadIn.
    QCOMPARE(copies->model()->tasks()[1].state, KyTransferState::WritingLeadIn);
    // The value arrives as a percentage and is kept as a fraction: 30 becomes 0.3.
    QCOMPARE(copies->model()->tasks()[1].dVal, 0.3);
    feed({{"type", "dvd"}, {"cmd", "cancelEnd"}, {"data", QJsonObject{{"path", "/dev/sr0"}}}});
    // The burn's row is found by its device path and removed. The failed copy stays.
    QCOMPARE(copies->model()->rowCount(), 1);
}

void TestKyPageFileTransfers::preparedDownloadsIntoAFolderNotAskedForAreSkipped()
{
    QTemporaryDir dir;
    KyResourceListWidget *copies = list("copyView");
    // The same message is fed twice, so the setCopyList call in between is the only thing that can
    // change the outcome.
    const QJsonObject prepared{{"folderList",
        QJsonArray{QJsonObject{{"folderName", ""}, {"toPath", dir.path()},
            {"fileList", QJsonArray{QJsonObject{{"fileName", "a.mp4"}, {"url", "http://127.0.0.1:1/a.mp4"}}}}}}}};
    feed({{"type", "file"}, {"cmd", "CheckDownloadFileResule"}, {"data", prepared}});
    QVERIFY(copies->isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath("a.mp4")));

    copies->setCopyList({"/rec/a.mp4"}, dir.path()); // now this program asked for it
    feed({{"type", "file"}, {"cmd", "CheckDownloadFileResule"}, {"data", prepared}});
    QCOMPARE(copies->model()->rowCount(), 1);
    QTRY_COMPARE(copies->model()->tasks()[0].state, KyTransferState::Failed); // nothing listens on port 1
}

void TestKyPageFileTransfers::driveChooserSitsInTheMainWindowsCornerWhileThePageIsHidden()
{
    QWidget main;
    main.setGeometry(100, 80, 1280, 720);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    KyController::instance()->setMainWidget(&main);
    QRect placed;
    // importPic() returns only once the chooser is closed, so the closing must be queued
    // beforehand and runs inside the chooser's own event loop. If no chooser is found, placed
    // stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        if (QWidget *chooser = main.findChild<QWidget *>("deviceDialog")) {
            placed = chooser->geometry();
            QMetaObject::invokeMethod(chooser, "reject");
        }
    });
    m_page->importPic(); // the page itself was never shown
    // main is a local widget, so the controller must let go of it before it is destroyed. This
    // comes ahead of the checks because a failing QVERIFY returns at once.
    KyController::instance()->setMainWidget(nullptr);
    QVERIFY(!placed.isEmpty());
    const QPoint corner = main.mapToGlobal(QPoint(main.width(), main.height()));
    // QRect::right() is left + width - 1, hence the + 1 to get the real edge. With the window at
    // 100,80 and 1280 x 720 in size, the corner is 1380,800 and the chooser must end at 1370,790.
    QCOMPARE(placed.right() + 1, corner.x() - 10);
    QCOMPARE(placed.bottom() + 1, corner.y() - 10);
}

QTEST_MAIN(TestKyPageFileTransfers)
#include "tst_kypagefiletransfers.moc"
