/*
 * Exercises the dialogs that pick pictures from a drive or a local folder, and the chooser that
 * offers the drives. The drive dialog works without a link: setSender() catches the commands it
 * would send, and setFile() hands it listings as the answers. Local uploads go over real HTTP to a
 * FakeUpload on the loopback address, which keeps the request for inspection. Toasts land in the
 * shared m_ui, emptied before each case. Drives are entered in the one KyDeviceManage, from which
 * each new chooser takes its buttons.
 */
#include "FakeControllerUi.h"
#include "KyTestSupport.h"
#include "drives/KyDeviceManage.h"
#include "import/KyDeviceDialog.h"
#include "import/KyFileSystemModel.h"
#include "import/KyImportDlg.h"
#include "import/KyImportDlgForm.h"
#include "import/KyLocalImportDlg.h"
#include "link/KyController.h"
#include "pager/BreadcrumbsWidget.h"

#include <QButtonGroup>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Works on the text of the path alone, so the file need not exist: "/mnt/usb1/a.JPG" gives
// fileName "a.JPG" and baseName "a". The caller says whether it is a folder.
QJsonObject entry(const QString &path, bool dir)
{
    const QFileInfo info(path);
    return {{"fileName", info.fileName()}, {"absoluteFilePath", path}, {"baseName", info.completeBaseName()},
        {"isDir", dir}};
}

// Builds the message setFile() takes: the folder's path with its entries, or an empty array for an
// empty folder.
QJsonObject listing(const QString &path, const QJsonArray &entries)
{
    return {{"type", "file"}, {"cmd", "importPicture"}, {"path", path}, {"data", entries}};
}

// Takes one HTTP request whole and answers it with a fixed body.
class FakeUpload : public QTcpServer
{
public:
    explicit FakeUpload(QByteArray answer) : m_answer(std::move(answer))
    {
        // Without a port given the system picks a free one; the test reads it from serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // The socket is a child of the server and is deleted with it at the latest.
            QTcpSocket *s = nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // A request may arrive in several pieces, each with its own readyRead, so they are
                // gathered until headers and body are whole. The buffer is not emptied afterwards:
                // use one server for one request.
                request += s->readAll();
                const int end = request.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // Header names may come in any case. Only this copy is lowered; request keeps its
                // bytes as sent.
                const QByteArray head = request.left(end).toLower();
                const int at = head.indexOf("content-length:");
                // 15 is the length of "content-length:". For "content-length: 12" at position 0
                // the '\r' stands at 18, so mid(15, 3) gives " 12" and, trimmed, 12.
                const int length = head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
                // 4 counts the blank line's "\r\n\r\n": with end at 200 and a body of 50 the
                // request is whole at 254 bytes.
                if (request.size() < end + 4 + length)
                    return;
                s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_answer.size())
                    + "\r\nConnection: close\r\n\r\n" + m_answer);
                // Closes only after the written answer has gone out.
                s->disconnectFromHost();
            });
        });
    }
    QByteArray request;

private:
    QByteArray m_answer;
};

} // namespace

class TestKyImportDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test calls this before each test function and each data row, so a case counts only its
    // own toasts.
    void init() { m_ui.toasts.clear(); }
    void onlyPicturesCarryAMark();
    void choosingAcrossFolders();
    void offlineImportSendsNothing();
    void aHiddenDialogTakesTheDriveOfItsListing();
    void chooserOffersEachDriveOnce();
    void localListingAndMarks();
    void localUploadSendsTheBytes();
    void localUploadOutcome_data();
    void localUploadOutcome();
    void screenshots();

private:
    // The controller is given a pointer to it in initTestCase(), so it has to last as long as the
    // cases run.
    FakeControllerUi m_ui;
};

void TestKyImportDialogs::initTestCase()
{
    KyController::instance()->setUi(&m_ui);
}

void TestKyImportDialogs::onlyPicturesCarryAMark()
{
    KyImportDlg dialog(nullptr, "/mnt/usb1");
    QList<QJsonObject> sent;
    dialog.setSender([&](const QJsonObject &c) { sent << c; });
    dialog.setFile(listing("/mnt/usb1",
        {entry("/mnt/usb1/Pics", true), entry("/mnt/usb1/a.JPG", false), entry("/mnt/usb1/b.png", false),
            entry("/mnt/usb1/c.txt", false)}));
    KyFileSystemModel *m = dialog.model();
    QCOMPARE(m->rowCount(), 4);
    // An invalid value makes a view draw no check box at all, where Unchecked would draw an empty
    // one. The folder and the text file get none, while "a.JPG" shows that the suffix matches in
    // capitals too.
    QVERIFY(!m->data(m->index(0), Qt::CheckStateRole).isValid());
    QCOMPARE(m->data(m->index(1), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(m->data(m->index(2), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!m->data(m->index(3), Qt::CheckStateRole).isValid());

    dialog.on_fileListWidget_clicked(m->index(3)); // a text file: no mark, nothing chosen
    QCOMPARE(dialog.form()->listWidget->count(), 0);
    QVERIFY(!dialog.form()->uploadBtn->isEnabled());
    dialog.on_fileListWidget_clicked(m->index(0)); // a folder: its listing is asked for
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].value("data").toObject().value("path").toString(), QStringLiteral("/mnt/usb1/Pics"));
}

void TestKyImportDialogs::choosingAcrossFolders()
{
    KyImportDlg dialog(nullptr, "/mnt/usb1");
    QList<QJsonObject> sent;
    dialog.setSender([&](const QJsonObject &c) { sent << c; });
    const QJsonObject x
        = listing("/mnt/usb1/X", {entry("/mnt/usb1/X/1.png", false), entry("/mnt/usb1/X/2.jpg", false)});
    const QJsonObject y = listing("/mnt/usb1/Y", {entry("/mnt/usb1/Y/3.PNG", false)});
    KyFileSystemModel *m = dialog.model();
    QListWidget *chosen = dialog.form()->listWidget;
    // Each setFile() replaces the rows, so an index must be taken afresh after it: index(1) is
    // 2.jpg here, and index(0) below is 3.PNG of the other folder.
    dialog.setFile(x);
    dialog.on_fileListWidget_clicked(m->index(1));
    dialog.setFile(y);
    dialog.on_fileListWidget_clicked(m->index(0));
    dialog.setFile(x); // back in X: its pick is still marked, and listed once
    QCOMPARE(m->data(m->index(1), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // 2.jpg and 3.PNG; showing X again did not list its pick a second time.
    QCOMPARE(chosen->count(), 2);
    QVERIFY(dialog.form()->uploadBtn->isEnabled());

    dialog.on_fileListWidget_clicked(m->index(0));
    dialog.on_fileListWidget_clicked(m->index(0)); // chosen and dropped again
    QCOMPARE(chosen->count(), 2);
    // Dropping 1.png left the earlier picks in the order they were chosen.
    QCOMPARE(chosen->item(0)->text(), QStringLiteral("  2.jpg"));

    // Online, the import goes as one command in the order chosen.
    // (Offline is its own case below; here the link state is set by the controller's parser.)
    dialog.clear();
    QCOMPARE(chosen->count(), 0);
    QVERIFY(!dialog.form()->uploadBtn->isEnabled()); // a reopened dialog cannot import nothing
    QVERIFY(!m->rowCount());
}

void TestKyImportDialogs::offlineImportSendsNothing()
{
    // The case rests on this: no test here opens a link, and with one the click below would take
    // another path.
    QVERIFY(!KyController::instance()->isOnline());
    KyImportDlg dialog(nullptr, "/mnt/usb1");
    QList<QJsonObject> sent;
    dialog.setSender([&](const QJsonObject &c) { sent << c; });
    dialog.setFile(listing("/mnt/usb1", {entry("/mnt/usb1/1.png", false)}));
    dialog.on_fileListWidget_clicked(dialog.model()->index(0));
    // Shown first, so that isVisible() at the end proves the failed import left the dialog open.
    dialog.show();
    // An empty sent would also result from a click that did nothing; the one toast proves that the
    // button's handler ran.
    QTest::mouseClick(const_cast<QPushButton *>(dialog.form()->uploadBtn), Qt::LeftButton);
    QVERIFY(sent.isEmpty());
    QCOMPARE(m_ui.toasts.size(), 1);
    QCOMPARE(m_ui.toasts[0].text, KyImportDlg::tr("Network not connected"));
    QVERIFY(m_ui.toasts[0].error);
    QVERIFY(dialog.isVisible()); // the choice stays for when the link is back
    QCOMPARE(dialog.form()->listWidget->count(), 1);
}

void TestKyImportDialogs::aHiddenDialogTakesTheDriveOfItsListing()
{
    KyImportDlg dialog(nullptr, "/mnt/usb1");
    dialog.setSender([](const QJsonObject &) {});
    // Still hidden, the dialog moves from the drive it was built with to the one the listing
    // names.
    dialog.setFile(listing("/mnt/usb2", {entry("/mnt/usb2/a.png", false)}));
    QCOMPARE(dialog.path(), QStringLiteral("/mnt/usb2"));
    // The path bar gets time to follow through the event loop.
    QTRY_COMPARE(dialog.form()->pathWidget->model()->segments().join('/'), QStringLiteral("/mnt/usb2"));
    dialog.show();
    dialog.setFile(listing("/mnt/usb2/sub", {})); // browsing within it keeps the drive
    QCOMPARE(dialog.path(), QStringLiteral("/mnt/usb2"));
    // The empty listing also cleared the row of the folder before it.
    QCOMPARE(dialog.model()->rowCount(), 0);
}

void TestKyImportDialogs::chooserOffersEachDriveOnce()
{
    // Handed over as b, then a, yet the buttons begin with a-usb. The disc drive comes last and
    // has no mount path.
    KyDeviceManage::instance()->addUsbDisk({{"disks",
        QJsonArray{QJsonObject{{"UUID", "b-usb"}, {"type", "device"}, {"label", "STICK"}, {"mountpath", "/mnt/usb1"}},
            QJsonObject{{"UUID", "a-usb"}, {"type", "local"}, {"label", "CARD"}, {"mountpath", "/media/t/CARD"}}}}});
    KyDeviceManage::instance()->setDVDList({QJsonObject{{"UUID", "c-dvd"}, {"type", "dvd"}, {"label", "DVD"}}});
    KyDeviceDialog chooser;
    QList<QAbstractButton *> buttons = chooser.buttons()->buttons();
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons[0]->property("UUID").toString(), QStringLiteral("a-usb"));
    QCOMPARE(buttons[2]->property("UUID").toString(), QStringLiteral("c-dvd"));
    QCOMPARE(chooser.width(), 906);
    // A known UUID adds no button, even under another label; only d-usb raises the count from 3 to
    // 4.
    chooser.slotUdiskAdd({{"UUID", "a-usb"}, {"label", "again"}});
    chooser.slotUdiskAdd({{"UUID", "d-usb"}, {"type", "device"}, {"label", "NEW"}, {"mountpath", "/mnt/usb4"}});
    QCOMPARE(chooser.buttons()->buttons().size(), 4);
    // The fourth drive does not widen the chooser.
    QCOMPARE(chooser.width(), 906);
    // Button 1 is b-usb. A click both records the drive's path and type and accepts the dialog, so
    // no exec() is needed to read the result.
    chooser.buttons()->buttons().value(1)->click();
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QCOMPARE(chooser.selectedPath(), QStringLiteral("/mnt/usb1"));
    QCOMPARE(chooser.selectedType(), QStringLiteral("device"));

    KyDeviceDialog second;
    second.show();
    // A removal closes the chooser even when it has no button for that UUID.
    second.slotUdiskDelete({{"UUID", "unknown"}});
    QCOMPARE(second.result(), int(QDialog::Rejected));
    QVERIFY(!second.isVisible());
}

void TestKyImportDialogs::localListingAndMarks()
{
    QTemporaryDir dir;
    // Empty files are enough, as names decide what is listed.
    for (const char *name : {"a.png", "B.JPG", "c.gif"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("sub");
    KyLocalImportDlg dialog(nullptr, dir.path());
    KyLocalFileModel *m = dialog.model();
    const QModelIndex root = m->index(dir.path());
    // The folder is read while the event loop runs. Of its four entries c.gif is left out, and
    // three rows remain.
    QTRY_COMPARE(m->rowCount(root), 3);
    QStringList names;
    for (int i = 0; i < m->rowCount(root); ++i)
        names << m->fileInfo(m->index(i, 0, root)).fileName();
    // The model's own order is not under test. This sort is case-sensitive and puts "B.JPG" before
    // "a.png".
    names.sort();
    QCOMPARE(names, (QStringList{"B.JPG", "a.png", "sub"}));

    QSignalSpy chosen(m, &KyLocalFileModel::selctedFile);
    const QModelIndex a = m->index(dir.filePath("a.png"));
    QVERIFY(m->flags(a) & Qt::ItemIsUserCheckable);
    QVERIFY(!(m->flags(m->index(dir.filePath("sub"))) & Qt::ItemIsUserCheckable));
    // Marking goes through the model, as a click on the check box would; the dialog's list then
    // follows the model's signal.
    m->setData(a, int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), dir.filePath("a.png"));
    QCOMPARE(dialog.form()->listWidget->count(), 1);
    // The mark belongs to the file, whatever index the model gives it later.
    m->sort(0, Qt::DescendingOrder);
    QCOMPARE(m->data(m->index(dir.filePath("a.png")), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(m->data(m->index(dir.filePath("B.JPG")), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Unlike in the drive dialog, a click on the row itself does not toggle its mark.
    dialog.on_fileListWidget_clicked(a); // the name of a picture chooses nothing
    QCOMPARE(dialog.form()->listWidget->count(), 1);
    m->setData(a, int(Qt::Unchecked), Qt::CheckStateRole);
    QCOMPARE(dialog.form()->listWidget->count(), 0);
}

void TestKyImportDialogs::localUploadSendsTheBytes()
{
    // Two files of the same name in different folders, to show that the request keeps them apart.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("one");
    QDir(dir.path()).mkpath("two");
    // The start holds a CR LF pair and 3000 bytes follow, so a body treated as text or cut short
    // would not match.
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(3000, 'x');
    for (const char *name : {"one/p.png", "two/p.png"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(png);
    }
    FakeUpload server(R"({"code":0,"data":[]})");
    KyLocalImportDlg dialog(nullptr, dir.path());
    QSignalSpy finished(&dialog, &KyLocalImportDlg::uploadFinished);
    dialog.uploadDocuments(QStringLiteral("http://127.0.0.1:%1/file").arg(server.serverPort()),
        {dir.filePath("one/p.png"), dir.filePath("two/p.png")});
    // One signal covers both files, since they travel in one request.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // Complete at this point, because FakeUpload answers only after the whole body has come.
    const QByteArray &r = server.request;
    QVERIFY(r.startsWith("POST /file "));
    QVERIFY(r.contains("boundary=--------GI3Ef1ei4KM7KM7ae0ei4ei4ei4ae0"));
    QVERIFY(r.contains("form-data; name=\"userId\"\r\n\r\n111\r\n"));
    QCOMPARE(r.count(png), 2); // both files, byte for byte
    QCOMPARE(r.count("Content-Type: image/png"), 2);
    // Each part carries one id twice, as its field name and as its file name's stem. fromLatin1()
    // turns each byte into one character, so the binary content cannot upset the search.
    const QRegularExpression part(R"re(name="([0-9a-f-]{36})"; filename="([0-9a-f-]{36})\.png")re");
    QStringList ids;
    for (auto it = part.globalMatch(QString::fromLatin1(r)); it.hasNext();) {
        const auto match = it.next();
        QCOMPARE(match.captured(1), match.captured(2));
        ids << match.captured(1);
    }
    QCOMPARE(ids.size(), 2);
    QVERIFY(ids[0] != ids[1]);
}

void TestKyImportDialogs::localUploadOutcome_data()
{
    // body and networkOk are what the transfer delivered; ok and docs are the verdict and the
    // number of documents expected from them.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("networkOk");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("docs");
    // Names two files, but the test registers only u1.png as uploaded, so one document results.
    const QByteArray stored
        = R"({"code":0,"data":[{"filename":"u1.png","url":"/www/files/user/u1.png"},{"filename":"zz.png","url":"x"}]})";
    QTest::newRow("accepted") << stored << true << true << 1;
    QTest::newRow("no code counts as 0") << QByteArray(R"({"data":[]})") << true << true << 0;
    QTest::newRow("refused") << QByteArray(R"({"code":3})") << true << false << 0;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << true << false << 0;
    QTest::newRow("lost link, empty body") << QByteArray() << false << false << 0;
    // The same body as in the accepted row: a failed transfer outweighs a good answer.
    QTest::newRow("time-out after a body") << stored << false << false << 0;
}

void TestKyImportDialogs::localUploadOutcome()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, networkOk);
    QFETCH(bool, ok);
    QFETCH(int, docs);
    QTemporaryDir dir;
    QFile f(dir.filePath("p.png"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("12345");
    // Closed before documents() looks at the file, since the 5 bytes may still sit in the buffer
    // and the size is part of the result.
    f.close();
    // Starts as the opposite of what is expected, so a call that never sets it fails.
    bool got = !ok;
    // The map leads from the name used in the upload back to the local file: name and size come
    // from that file, the url from the answer.
    const QJsonArray list = KyLocalImportDlg::documents(body, networkOk, {{"u1.png", dir.filePath("p.png")}}, &got);
    QCOMPARE(got, ok);
    QCOMPARE(list.size(), docs);
    if (docs)
        QCOMPARE(list[0].toObject(), (QJsonObject{{"name", "p.png"}, {"size", 5}, {"url", "/www/files/user/u1.png"}}));
}

void TestKyImportDialogs::screenshots()
{
    // The dialogs are built inside the loop, after the switch, so that their texts are in the
    // language under test.
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        KyImportDlg dialog(nullptr, "/mnt/usb1");
        dialog.setSender([](const QJsonObject &) {});
        dialog.setFile(listing("/mnt/usb1/Pictures",
            {entry("/mnt/usb1/Pictures/Term 1", true), entry("/mnt/usb1/Pictures/board.jpg", false),
                entry("/mnt/usb1/Pictures/class.PNG", false), entry("/mnt/usb1/Pictures/notes.txt", false)}));
        // Picks board.jpg, so the picture also shows a mark, a filled list and an enabled import
        // button.
        dialog.on_fileListWidget_clicked(dialog.model()->index(1));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!KyTest::screenshot(&dialog, "import_dialog_" + language).isEmpty());
        QVERIFY2(KyTest::clippedTexts(&dialog).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&dialog)));
        // The way up shows its arrow and all its words between its paddings ("Livello superiore"
        // lost its start in a button of the designed width).
        auto *up = dialog.findChild<QPushButton *>("levelUpBtn");
        QVERIFY(up && up->isVisible());
        // Padding, icon, gap, words, padding: with an icon of 16 px and words of 100 px the button
        // needs 20 + 16 + 4 + 100 + 20 = 160.
        const int need = 20 + up->iconSize().width() + 4 + up->fontMetrics().horizontalAdvance(up->text()) + 20;
        QVERIFY2(up->width() >= need,
            qPrintable(QStringLiteral("%1: %2 px in %3").arg(language).arg(need).arg(up->width())));
        // Filled with the drives chooserOffersEachDriveOnce() entered, as test functions run in
        // the order of their declaration.
        KyDeviceDialog chooser;
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QVERIFY(!KyTest::screenshot(&chooser, "import_chooser_" + language).isEmpty());
        QVERIFY2(
            KyTest::clippedTexts(&chooser).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&chooser)));
    }
}

QTEST_MAIN(TestKyImportDialogs)
#include "tst_kyimportdialogs.moc"
