/*
 * Covers the transfer list from its model through the delegate that draws the rows to the widget
 * that turns presses and new jobs into commands. Model cases add tasks and read tasks() back;
 * widget cases catch the commands through setSender() and press at distances from a row's right
 * end, where the buttons stand. A row reaches the delegate as a JSON object, so its texts can also
 * be checked without a view. Two cases compare painted pixels, since a cut or overlapping text
 * shows nowhere else.
 */
#include "KyTestSupport.h"
#include "download/KyFileDownLoadControl.h"
#include "theme/KyTheme.h"
#include "transfer/KyResourceListWidget.h"
#include "transfer/KySelectedListDelegate.h"
#include "transfer/KySelectedListModel.h"

#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

// Takes the name from the last part of the path. The type and byte counts are not set here; cases
// that draw them fill them in.
static TransferFileInfo task(const QString &path, KyTransferState state = KyTransferState::Waiting,
    const QString &ctrlType = "copy", const QString &toPath = {})
{
    TransferFileInfo t;
    t.path = path;
    t.name = QFileInfo(path).fileName();
    t.state = state;
    t.ctrlType = ctrlType;
    t.toPath = toPath;
    return t;
}

// A row as the delegate receives it. Files count in bytes, with -1 for an unknown total; a disc
// gives its progress as a fraction in dVal and the writer's details in data.
static QJsonObject row(
    double total, double done, double dVal = 0, const QString &type = "mp4", const QJsonObject &data = {})
{
    return {
        {"byte_count", total}, {"byte_uploaded", done}, {"dVal", dVal}, {"type", type}, {"data", data}, {"name", "x"}};
}

class TestKyTransferList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void copyFailuresMatchTheWholeDrive_data();
    void copyFailuresMatchTheWholeDrive();
    void progressTexts_data();
    void progressTexts();
    void modelUpdatesAndRemovals();
    void uploadAndCopyRequests();
    void rowButtons();
    void failedDownloadIsMarked();
    void longStateTextIsNotCut();
    void stateWordsStayLeftOfTheButtons_data();
    void stateWordsStayLeftOfTheButtons();
    void screenshots();

private:
    QList<QJsonObject> m_sent;
};

void TestKyTransferList::initTestCase()
{
    // Expected back as the appid of a copy request.
    qApp->setProperty("appgui_id", "panel-1");
    qApp->setProperty("device_ip", "127.0.0.1");
}

void TestKyTransferList::copyFailuresMatchTheWholeDrive_data()
{
    QTest::addColumn<QString>("mountpath");
    QTest::addColumn<QList<bool>>("failed"); // for /media/usb1/a, /media/usb10/b, /media/usb1, E:/c

    QTest::newRow("no mount path names no drive") << "" << QList<bool>{false, false, false, false};
    QTest::newRow("the drive and what lies on it") << "/media/usb1" << QList<bool>{true, false, true, false};
    // The target "/media/usb1" itself does not match here, as it lacks the slash; what lies below
    // it does.
    QTest::newRow("with a closing slash") << "/media/usb1/" << QList<bool>{true, false, false, false};
    // "/media/usb1" is the beginning of "/media/usb10" as text, so a match has to end where a
    // folder name ends.
    QTest::newRow("a longer name is another drive") << "/media/usb10" << QList<bool>{false, true, false, false};
    // A root brings its own slash, and "E:/c" lies below it as it stands.
    QTest::newRow("drive root") << "E:/" << QList<bool>{false, false, false, true};
}

void TestKyTransferList::copyFailuresMatchTheWholeDrive()
{
    QFETCH(QString, mountpath);
    QFETCH(QList<bool>, failed);
    KySelectedListModel model;
    // In the order of the flags in each data row.
    const QStringList targets{"/media/usb1/a", "/media/usb10/b", "/media/usb1", "E:/c"};
    // Rows are told apart by their target, so the four tasks stay four rows.
    for (const QString &to : targets)
        model.addOrUpdateByToPath(task(to, KyTransferState::Copying, "copy", to));
    model.copyFileFailed({{"mountpath", mountpath}});
    for (int i = 0; i < targets.size(); ++i)
        QCOMPARE(model.tasks()[i].state == KyTransferState::Failed, failed[i]);
}

void TestKyTransferList::progressTexts_data()
{
    // The texts say MB but count in units of 1048576 bytes.
    const double MiB = 1048576;
    QTest::addColumn<QJsonObject>("row");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("percent");

    QTest::newRow("half of 1000 MiB") << row(1000 * MiB, 500 * MiB) << "500MB/1000MB"
                                      << "50%";
    // Without a total neither a size nor a share can be told, even though 3 MiB have arrived.
    QTest::newRow("unknown length") << row(-1, 3 * MiB) << ""
                                    << "0%";
    // 5 / 2 would be 250%; the share stops at 100% while the size text keeps the true counts.
    QTest::newRow("more than announced") << row(2 * MiB, 5 * MiB) << "5MB/2MB"
                                         << "100%";
    // A total of 0 must not be divided by.
    QTest::newRow("nothing yet") << row(0, 0) << ""
                                 << "0%";
    // Byte counts play no part for a disc: 0.256 rounds to 26%.
    QTest::newRow("disc fraction") << row(0, 0, 0.256, "dvd") << ""
                                   << "26%";
    QTest::newRow("disc beyond its end") << row(0, 0, 1.7, "dvd") << ""
                                         << "100%";
    // While a disc is written its speeds take the place of the size.
    QTest::newRow("disc writing") << row(0, 0, 0.5, "dvd", {{"step", "write"}, {"speed", 4}, {"writeSpeed", 5 * MiB}})
                                  << "4.00x  5.00MB/s"
                                  << "50%";
    // A writing speed of 0.1 hides the whole text, including the 5 MiB/s beside it.
    QTest::newRow("disc too slow to show")
        << row(0, 0, 0.5, "dvd", {{"step", "write"}, {"speed", 0.1}, {"writeSpeed", 5 * MiB}}) << ""
        << "50%";
}

void TestKyTransferList::progressTexts()
{
    // Declares a local variable row that hides the helper of the same name within this function.
    QFETCH(QJsonObject, row);
    QFETCH(QString, size);
    QFETCH(QString, percent);
    QCOMPARE(KySelectedListDelegate::sizeText(row), size);
    QCOMPARE(KySelectedListDelegate::percentText(row), percent);
    // Holds for each data row, also for a total of -1 and a dVal of 1.7.
    QVERIFY(KySelectedListModel::fraction(row) >= 0 && KySelectedListModel::fraction(row) <= 1);
}

void TestKyTransferList::modelUpdatesAndRemovals()
{
    // Types are matched in lower case only. An unknown one gets the video icon.
    QCOMPARE(KySelectedListDelegate::kindOfType("JPG"), QStringLiteral("unknow"));
    QCOMPARE(KySelectedListDelegate::iconOf("JPG"), QStringLiteral(":/icon/res/video.svg"));
    QCOMPARE(KySelectedListDelegate::iconOf("mp3"), QStringLiteral(":/icon/res/musicIcon.svg"));

    KySelectedListModel model;
    QSignalSpy done(&model, &KySelectedListModel::sigAllFileSuccess);
    // Clearing a list that is already empty must not announce finished transfers.
    model.clearTasks();
    QCOMPARE(done.count(), 0);

    TransferFileInfo a = task("/a.mp4", KyTransferState::Uploading, "upload");
    a.byte_uploaded = 500;
    model.addOrUpdateByPath(a);
    a.byte_uploaded = 100;
    a.name = "renamed";
    // The same path updates the row in place: the new name is taken, the smaller count is not.
    model.addOrUpdateByPath(a);
    QCOMPARE(model.tasks()[0].byte_uploaded, 500); // check results never lower the count
    QCOMPARE(model.tasks()[0].name, QStringLiteral("renamed"));

    // A disc task waiting for its cancel takes no progress.
    model.addOrUpdateByPath(task("/disc", KyTransferState::WaitCancel, "dvd"));
    // A progress report can still arrive after the cancel was asked for; it must not turn the row
    // back to burning.
    model.updateTask({{"path", "/disc"}, {"stateCode", int(KyTransferState::BurningProject)}, {"dVal", 0.4}});
    QCOMPARE(model.tasks()[1].state, KyTransferState::WaitCancel);
    QCOMPARE(model.data(model.index(1)).toJsonObject().value("state").toString(),
        KyTransfer::stateText(KyTransferState::WaitCancel));

    // Two tasks of one path: a finish takes the later, a removal the earlier.
    TransferFileInfo first = task("/same", KyTransferState::Copying, "copy", "/to/1");
    TransferFileInfo second = task("/same", KyTransferState::Copying, "copy", "/to/2");
    // This call tells rows apart by target. By path alone the second task would overwrite the
    // first.
    model.addOrUpdateByToPath(first);
    model.addOrUpdateByToPath(second);
    // Takes away /to/2, the later of the two.
    model.removeFinished("/same");
    QCOMPARE(model.tasks().last().toPath, QStringLiteral("/to/1"));
    // Adds /to/2 again behind /to/1, so the removal by path now takes /to/1.
    model.addOrUpdateByToPath(second);
    model.removeByPath("/same");
    QCOMPARE(model.tasks().last().toPath, QStringLiteral("/to/2"));

    model.removeByPath("/nothing");
    // Forgets the signals of the removals above; from here on three rows are left.
    done.clear();
    model.removeByPath("/a.mp4");
    model.removeByPath("/disc");
    model.removeByPath("/same");
    // One signal for each removal. The last carries true, the list being empty by then.
    QCOMPARE(done.count(), 3);
    QCOMPARE(done.last().at(0).toBool(), true);
}

void TestKyTransferList::uploadAndCopyRequests()
{
    QTemporaryDir dir;
    KyResourceListWidget list;
    QList<QJsonObject> sent;
    list.setSender([&](const QJsonObject &c) { sent << c; });
    QSignalSpy started(&list, &KyResourceListWidget::sigStartUploadFile);

    // Both files are called x.mp4, so the folder is put in front: "/rec/b/x.mp4" is listed as
    // "b-x.mp4".
    list.setUploadList({"/rec/b/x.mp4", "/rec/c/x.mp4"}, "ZYPT");
    QCOMPARE(list.model()->rowCount(), 2);
    QCOMPARE(list.model()->tasks()[0].name, QStringLiteral("b-x.mp4"));
    QCOMPARE(list.model()->tasks()[1].name, QStringLiteral("c-x.mp4"));
    QCOMPARE(started.count(), 2);
    // The start is signalled for each file, but the check goes out as one command with both paths.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].value("cmd").toString(), QStringLiteral("checkUploadFile"));
    QCOMPARE(sent[0].value("data").toArray(),
        (QJsonArray{
            QJsonObject{{"absoluteFilePath", "/rec/b/x.mp4"}}, QJsonObject{{"absoluteFilePath", "/rec/c/x.mp4"}}}));
    QVERIFY(!sent[0].contains("appid"));

    list.setUploadList({"/rec/d/y.mp4"}, "FTP");
    // An FTP upload is only asked for by command and adds no row.
    QCOMPARE(list.model()->rowCount(), 2);
    QCOMPARE(sent[1].value("type").toString(), QStringLiteral("handFtpUpload"));
    QCOMPARE(sent[1].value("cmd").toString(), QStringLiteral("handFtpUpload"));

    // The target lies on this machine, so the request says "local" and carries the free space and
    // file system found there.
    list.setCopyList({"/rec/Lesson"}, dir.path());
    const QJsonObject copy = sent[2];
    QCOMPARE(copy.value("cmd").toString(), QStringLiteral("checkDownloadFile"));
    QCOMPARE(copy.value("usbType").toString(), QStringLiteral("local"));
    QCOMPARE(copy.value("appid").toString(), QStringLiteral("panel-1"));
    QCOMPARE(copy.value("toPath").toString(), dir.path());
    // These differ from one machine to another, so only their presence is checked.
    QVERIFY(copy.value("freeBytes").toDouble() > 0);
    QVERIFY(!copy.value("fileSystem").toString().isEmpty());
    QCOMPARE(list.model()->rowCount(), 2); // rows come with the prepared downloads
}

void TestKyTransferList::rowButtons()
{
    KyResourceListWidget list;
    QList<QJsonObject> sent;
    list.setSender([&](const QJsonObject &c) { sent << c; });
    list.resize(1600, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // itemDelegate() returns the base class, which does not declare btnClicked, so the signal has
    // to be named as a string.
    QSignalSpy deleted(list.listView()->itemDelegate(), SIGNAL(btnClicked(int, QJsonObject)));
    QSignalSpy stopped(&list, &KyResourceListWidget::sigStopDownload);

    // Creates the disc's row by itself. It becomes row 0, and the upload added next is row 1.
    list.dvdWriteProgress("/disc", KyTransferState::BurningProject, 0.3, {{"step", "write"}}, "Lesson");
    list.model()->addOrUpdateByPath(task("/up.mp4", KyTransferState::Waiting, "upload"));
    QListView *view = list.listView();
    // Presses at a distance from the row's right end: 50 hits the cross, 150 the pause. The row's
    // place is read anew on each call, as rows move when one is removed.
    auto press = [&](int rowNumber, int fromRight) {
        const QRect r = view->visualRect(view->model()->index(rowNumber, 0));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(r.width() - fromRight, r.center().y()));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(r.width() - fromRight, r.center().y()));
    };

    press(1, 150); // pause area of a waiting upload: nothing
    QVERIFY(sent.isEmpty());
    press(0, 50); // burning disc: one cancel, the row stays with its progress
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0], (QJsonObject{{"type", "dvd"}, {"cmd", "cancel"}}));
    // Only the state changes: the 0.3 already burnt stays on show until the cancel is through.
    QCOMPARE(list.model()->tasks()[0].state, KyTransferState::WaitCancel);
    QCOMPARE(list.model()->tasks()[0].dVal, 0.3);
    press(0, 50); // waiting for the cancel: nothing more
    QCOMPARE(sent.size(), 1);

    // The first progress turns the waiting row into an uploading one, which is what makes its
    // pause button work.
    list.progressChangeSlot("/up.mp4", 10, 100);
    press(1, 150); // an uploading row pauses
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[1].value("cmd").toString(), QStringLiteral("uploadReset"));
    // 0 asks for the pause.
    QCOMPARE(sent[1].value("data").toObject().value("uploadState").toInt(), 0);
    press(1, 50); // delete: stop, tell the service, drop the row
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toString(), QStringLiteral("/up.mp4"));
    QCOMPARE(sent[2].value("cmd").toString(), QStringLiteral("uploadStop"));
    QCOMPARE(sent[2].value("data").toObject().value("ctrlType").toString(), QStringLiteral("upload"));
    // The disc's row is left, still waiting for its cancel.
    QCOMPARE(list.model()->rowCount(), 1);
}

void TestKyTransferList::failedDownloadIsMarked()
{
    QTemporaryDir dir;
    KyResourceListWidget list;
    list.setSender([](const QJsonObject &) {});
    KyFileDownLoadControl control;
    // The rows of a copy come from this control, so it must be connected before the download
    // starts.
    list.setDownloadControl(&control);
    list.setCopyList({"/rec/a.mp4"}, dir.path());
    // Nothing listens on port 1: the download fails at once.
    const QJsonObject file{{"fileName", "a.mp4"}, {"url", "http://127.0.0.1:1/a.mp4"}};
    const QJsonObject folder{{"folderName", ""}, {"toPath", dir.path()}, {"fileList", QJsonArray{file}}};
    control.downloadFile({{"folderList", QJsonArray{folder}}});
    // The row is there as soon as downloadFile() returns; the failure follows through the event
    // loop.
    QCOMPARE(list.model()->rowCount(), 1);
    QTRY_COMPARE(list.model()->tasks()[0].state, KyTransferState::Failed);
}

void TestKyTransferList::longStateTextIsNotCut()
{
    // Fixes the language, because the case depends on the length of this one English text.
    QVERIFY(KyTest::useLanguage("en_US"));
    KyResourceListWidget list;
    list.setSender([](const QJsonObject &) {});
    list.resize(1600, 200);
    TransferFileInfo disc = task("/disc", KyTransferState::WaitCancel, "dvd");
    // Makes the row a disc's for the delegate too, as the task's ctrlType alone does not set its
    // type.
    disc.type = "dvd";
    list.model()->addOrUpdateByPath(disc);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QListView *view = list.listView();
    const QRect r = view->visualRect(view->model()->index(0, 0));
    const QImage shot = view->viewport()->grab().toImage();
    // "Waiting for cancellation to end" is wider than its 200 px: it reaches left of them.
    int lit = 0;
    // Counts light pixels on the dark row in a field of 180 by 30. The field ends at x 1240, where
    // the words' own 200 px begin, so a text cut to its width would leave it dark.
    for (int y = r.y() + 36; y < r.y() + 66; ++y) {
        for (int x = 1060; x < 1240; ++x)
            lit += qGray(shot.pixel(x, y)) > 180;
    }
    // Asks for more than a few stray pixels, but leaves room for how a font is drawn.
    QVERIFY2(lit > 50, qPrintable(QString::number(lit)));
}

void TestKyTransferList::stateWordsStayLeftOfTheButtons_data()
{
    // The words are handed over as plain text next to the state's code, so a long translation can
    // be tried without switching the language.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("words");
    QTest::newRow("uploading") << int(KyTransferState::Uploading) << "mp4"
                               << "Uploading";
    QTest::newRow("paused") << int(KyTransferState::Paused) << "mp3"
                            << "Paused";
    QTest::newRow("failed, no pause") << int(KyTransferState::Failed) << "mp4"
                                      << "Caricamento non riuscito";
    QTest::newRow("disc, cancel only") << int(KyTransferState::WritingLeadIn) << "dvd"
                                       << "Writing Lead-In";
}

// A row as wide as the page gives it at 1920x1080, narrower than the design's: the pause glyph
// and the cross stand at its right end, and the state's words end left of them ("P▸used").
void TestKyTransferList::stateWordsStayLeftOfTheButtons()
{
    QFETCH(int, state);
    QFETCH(QString, type);
    QFETCH(QString, words);
    const QRect rect(0, 0, 1500, 100);
    KySelectedListDelegate delegate;
    // Paints one row on an image of its own, with no view. Only the text differs from call to
    // call, so any other difference between two images would be an error of the painting.
    const auto paint = [&](const QString &text) {
        QStandardItemModel model;
        auto *item = new QStandardItem;
        item->setData(QJsonObject{{"name", "Lesson001-class.mp4"}, {"type", type}, {"ctrlType", "upload"},
                          {"stateCode", state}, {"state", text}, {"byte_count", 100.0}, {"byte_uploaded", 10.0}},
            Qt::DisplayRole);
        model.appendRow(item);
        QImage image(rect.size(), QImage::Format_ARGB32);
        // A new image holds undefined pixels, and comparing two of them would find differences
        // everywhere.
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = rect;
        delegate.paint(&painter, option, model.index(0, 0));
        return image;
    };
    const QImage with = paint(words);
    // The same row with no words: where the two images differ, the words were painted.
    const QImage without = paint(QString());
    // Stays -1 when nothing differs, and the check for the right half then fails, so missing words
    // do not pass.
    int wordsRight = -1;
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                wordsRight = qMax(wordsRight, x);
        }
    }
    // A disc has only the cross, in the last 60 px; other rows keep 200 px for pause and cross. At
    // a scale of 1 the buttons begin at 1440 and 1300.
    const int buttonsLeft = rect.width() - int((type == "dvd" ? 60 : 200) * Theme::scale());
    QVERIFY2(wordsRight > rect.width() / 2 && wordsRight < buttonsLeft,
        qPrintable(QStringLiteral("words end at %1, buttons begin at %2").arg(wordsRight).arg(buttonsLeft)));
}

void TestKyTransferList::screenshots()
{
    const double MiB = 1048576;
    // A new list for each language, built after the switch so that its words are translated.
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        KyResourceListWidget list;
        list.setSender([](const QJsonObject &) {});
        list.resize(1680, 420);
        TransferFileInfo up = task("/rec/Lesson/maths.mp4", KyTransferState::Uploading, "upload");
        up.name = "Lesson-maths.mp4";
        up.type = "mp4";
        up.byte_count = qint64(812 * MiB);
        up.byte_uploaded = qint64(300 * MiB);
        list.model()->addOrUpdateByPath(up);
        TransferFileInfo paused = task("/rec/Lesson/song.mp3", KyTransferState::Paused, "upload");
        paused.type = "mp3";
        paused.byte_count = qint64(20 * MiB);
        paused.byte_uploaded = qint64(15 * MiB);
        list.model()->addOrUpdateByPath(paused);
        // A failed copy with no sizes set, to show a row without progress next to the others.
        list.model()->addOrUpdateByPath(task("/home/t/Lesson/a.mp4", KyTransferState::Failed, "copy"));
        // A disc in its writing step, so that the speeds appear in place of the size.
        list.dvdWriteProgress("/disc/1", KyTransferState::WritingLeadIn, 0.42,
            {{"step", "write"}, {"speed", 8}, {"writeSpeed", 11 * MiB}}, "Lesson 2024-05-01");
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(!KyTest::screenshot(&list, "transfer_list_" + language).isEmpty());
    }
}

QTEST_MAIN(TestKyTransferList)
#include "tst_kytransferlist.moc"
