/*
 * Feeds JSON listings to the file grid and the recycle bin and compares what their models, signals
 * and painted pixels give back. Small helpers build the entries and mark or read rows through the
 * model's roles. Some tests drive FileSystemModel directly; those about clicks, painting or Select
 * All go through the widgets. The numbers expected rest on nine rows to a page, while marks and
 * file counts reach over all pages. Each signal spy is created after the first listing is loaded,
 * so what loading emits is not counted.
 */
#include "grid/FileItemDelegate.h"
#include "grid/FileSystemModel.h"
#include "grid/KyFileTableWidget.h"
#include "recycle/KyRecycleBinWgt.h"

#include "KyTestSupport.h"

#include <QListView>
#include <QSignalSpy>
#include <QTest>

namespace {
// A folder ignores the suffix argument and gets a "files" list, with the number 7 between two
// paths so that readers of the list meet an element of the wrong type. For "/rec/L/a.mp4" the name
// is a.mp4, and baseName, cut at the first dot, is a.
QJsonObject entry(const QString &path, bool isDir = false, const QString &suffix = "mp4", qint64 size = 1024)
{
    const QString name = path.section('/', -1);
    QJsonObject e{{"fileName", name}, {"absoluteFilePath", path}, {"baseName", name.section('.', 0, 0)},
        {"isDir", isDir}, {"size", double(size)}, {"createTime", 1700000000}, {"suffix", isDir ? "" : suffix}};
    if (isDir)
        e.insert("files", QJsonArray{path + "/a.mp4", 7, path + "/b.mp4"});
    return e;
}

// Numbering starts at 1, so listing(20) puts f1 to f9 on page 1, f10 to f18 on page 2, and f19 and
// f20 on page 3.
QJsonObject listing(int files, const QString &folder = "/rec/L")
{
    QJsonArray data;
    for (int i = 1; i <= files; ++i)
        data.append(entry(QStringLiteral("%1/f%2.mp4").arg(folder).arg(i)));
    return {{"path", folder}, {"data", data}};
}

QStringList pageNames(FileSystemModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data(FileSystemModel::NameRole).toString());
    return names;
}

// The row counts within the page on show. A failed QVERIFY in here marks the test as failed but
// returns only from this helper, so the caller runs on.
void check(FileSystemModel *model, int row, bool on = true)
{
    QVERIFY(model->setData(model->index(row, model->columns().check), on, FileSystemModel::CheckRole));
}
} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is no test of
// its own: it fills the table whose rows the slot of the same name then reads with QFETCH.
class TestKyFileGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pagingKeepsMarks();
    void titleButtons_data();
    void titleButtons();
    void actionClickChecksOnlyThatRow();
    void uncheckAllClearsEveryPage();
    void previewMarksOneEntry();
    void folderOpensFromAnyColumnButCheck();
    void deleteReplyDropsCheckedPaths();
    void checkFileExpandsFolders();
    void sizeText_data();
    void sizeText();
    void creationTimeInApplianceZone_data();
    void creationTimeInApplianceZone();
    void recycleOrderAndPages();
    void selectedRowShowsTheWholeTime();
    void recycleIconsAndChecks();
};

void TestKyFileGrid::pagingKeepsMarks()
{
    FileSystemModel model;
    model.setFileList(listing(20), false);
    QCOMPARE(model.rowCount(), 9);
    check(&model, 0);
    model.slotPageChanged(3);
    QCOMPARE(pageNames(&model), (QStringList{"f19", "f20"}));
    model.slotPageChanged(1);
    QVERIFY(model.index(0, model.columns().check).data(FileSystemModel::CheckRole).toBool());
    QCOMPARE(model.fileCount(), 20);
}

void TestKyFileGrid::titleButtons_data()
{
    QTest::addColumn<QJsonArray>("entries");
    QTest::addColumn<QList<bool>>("expected"); // copy, upload, delete
    const QJsonArray docs{entry("/rec/L/a.srt", false, "srt"), entry("/rec/L/b.pdf", false, "pdf")};
    QTest::newRow("documents only") << docs << QList<bool>{true, false, true};
    QJsonArray mixed = docs;
    mixed.append(entry("/rec/L/c.mp4"));
    QTest::newRow("a video among them") << mixed << QList<bool>{true, true, true};
    // A folder whose name ends in the letters of a document suffix is no document.
    QTest::newRow("folder lesson_pdf") << QJsonArray{entry("/rec/lesson_pdf", true)} << QList<bool>{true, true, true};
    QTest::newRow("file named ..._txt.mp4")
        << QJsonArray{entry("/rec/L/notes_txt", false, "mp4")} << QList<bool>{true, true, true};
}

// Rows are marked one at a time, so only the last emission describes the full set. In the mixed
// case upload turns true only once the mp4 has joined the two documents.
void TestKyFileGrid::titleButtons()
{
    QFETCH(QJsonArray, entries);
    QFETCH(QList<bool>, expected);
    FileSystemModel model;
    model.setFileList({{"path", "/rec/L"}, {"data", entries}}, false);
    QSignalSpy spy(&model, &FileSystemModel::sigFileTitleBtnStatus);
    for (int row = 0; row < entries.size(); ++row)
        check(&model, row);
    QCOMPARE(spy.last().at(0).toBool(), expected.at(0));
    QCOMPARE(spy.last().at(1).toBool(), expected.at(1));
    QCOMPARE(spy.last().at(2).toBool(), expected.at(2));
    for (int row = 0; row < entries.size(); ++row)
        check(&model, row, false);
    QCOMPARE(spy.last(), (QList<QVariant>{false, false, false}));
}

// A click in a row's copy column replaces the whole selection: the mark on f19, two pages away,
// goes, and f2, row 1 of page 1, is the only one left. Otherwise one row's button would also copy
// files marked out of sight.
void TestKyFileGrid::actionClickChecksOnlyThatRow()
{
    FileSystemModel model;
    model.setFileList(listing(20), false);
    model.slotPageChanged(3);
    check(&model, 0); // f19, page 3
    model.slotPageChanged(1);
    QSignalSpy copy(&model, &FileSystemModel::sigCopyFile);
    model.onItemClicked(1, model.columns().copy);
    QCOMPARE(copy.count(), 1);
    QCOMPARE(model.checkedPaths(), QStringList{"/rec/L/f2.mp4"});
}

// Nine marks on page 1 and nine on page 2 make 18. Clearing the page on show takes off nine, and
// uncheckAll() the other nine.
void TestKyFileGrid::uncheckAllClearsEveryPage()
{
    KyFileTableWidget grid;
    grid.setFileList(listing(20), false);
    grid.setAllChecked(true);
    Q_EMIT grid.pageChanged(2);
    grid.setAllChecked(true);
    QCOMPARE(grid.checkedPaths().size(), 18);
    // Select All works on the page on show; the step after a copy or upload on all pages.
    grid.setAllChecked(false);
    QCOMPARE(grid.checkedPaths().size(), 9);
    QSignalSpy title(&grid, &KyFileTableWidget::sigFileTitleBtnStatus);
    grid.uncheckAll();
    QVERIFY(grid.checkedPaths().isEmpty());
    QCOMPARE(title.last(), (QList<QVariant>{false, false, false}));
}

void TestKyFileGrid::previewMarksOneEntry()
{
    QJsonArray data{entry("/rec/L/a.mp4"), entry("/rec/L/b.mp4"), entry("/rec/L/c.wav", false, "wav"),
        entry("/rec/L/d.txt", false, "txt")};
    FileSystemModel model;
    model.setFileList({{"path", "/rec/L"}, {"data", data}}, false);
    QSignalSpy spy(&model, &FileSystemModel::sigVideoPreview);
    const int play = model.columns().play;
    // The order matters: the play role is flipped first, and onItemClicked() then reports the new
    // state, on for the first click on a.mp4 and off for the second.
    auto click = [&](int row) {
        model.setData(model.index(row, play), !model.index(row, play).data(FileSystemModel::PlayRole).toBool(),
            FileSystemModel::PlayRole);
        model.onItemClicked(row, play);
    };
    click(0);
    click(0);
    click(0);
    click(1);
    click(2);
    click(3); // a document is never previewed
    // Six clicks give five signals: a on, a off, a on, b on, c on. Going from a to b sends no
    // separate off for a, so a receiver has to take a new path as the end of the old preview. The
    // third argument is true for the mp4 files and false for the wav.
    QCOMPARE(spy.count(), 5);
    QCOMPARE(spy.at(0), (QList<QVariant>{"/rec/L/a.mp4", true, true}));
    QCOMPARE(spy.at(1), (QList<QVariant>{"/rec/L/a.mp4", false, true}));
    QCOMPARE(spy.at(3), (QList<QVariant>{"/rec/L/b.mp4", true, true}));
    QCOMPARE(spy.at(4), (QList<QVariant>{"/rec/L/c.wav", true, false}));
    QVERIFY(!model.index(1, play).data(FileSystemModel::PlayRole).toBool());
}

// Clicks need real geometry, so the grid is shown and exposed before visualRect() is asked. The
// rectangles are in viewport coordinates, which is why the clicks go to viewport() and not to the
// grid itself.
void TestKyFileGrid::folderOpensFromAnyColumnButCheck()
{
    KyFileTableWidget grid;
    grid.resize(1200, 800);
    grid.setFileList({{"path", "root"}, {"data", QJsonArray{entry("/rec/A", true)}}}, true);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy opened(&grid, &KyFileTableWidget::pathChanged);
    const FileColumns c = grid.fileModel()->columns();
    for (int column : {c.icon, c.name, c.play, c.remove}) {
        const QRect r = grid.visualRect(grid.model()->index(0, column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, r.center());
    }
    QCOMPARE(opened.count(), 4);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, c.check)).center());
    QCOMPARE(opened.count(), 4);
    QCOMPARE(grid.checkedPaths(), QStringList{"/rec/A"});
}

// The reply decides what goes, not the marks: f1 is named and leaves, f2 is marked but not named
// and stays, and a path that matches no entry is ignored. That takes 12 entries to 11;
// slotDelete() then drops the marked f2, which leaves 10.
void TestKyFileGrid::deleteReplyDropsCheckedPaths()
{
    FileSystemModel model;
    model.setFileList(listing(12), false);
    check(&model, 0);
    check(&model, 1);
    QSignalSpy buttons(&model, &FileSystemModel::sigButtonStatus);
    model.slotDeleteByPath({{"data",
        QJsonArray{
            QJsonObject{{"absoluteFilePath", "/rec/L/f1.mp4"}}, QJsonObject{{"absoluteFilePath", "/rec/L/nowhere"}}}}});
    QCOMPARE(model.fileCount(), 11);
    QCOMPARE(model.rowCount(), 8); // the page shrinks; it is not refilled
    QCOMPARE(buttons.last().at(0).toBool(), false);
    model.slotDelete(); // the remaining mark (f2)
    QCOMPARE(model.fileCount(), 10);
}

// checkedPaths() names the marked folder itself, while getCheckFile() puts the paths from its
// "files" list in its place. B is not marked and adds nothing.
void TestKyFileGrid::checkFileExpandsFolders()
{
    FileSystemModel model;
    model.setFileList({{"path", "root"}, {"data", QJsonArray{entry("/rec/A", true), entry("/rec/B", true)}}}, true);
    check(&model, 0);
    QCOMPARE(model.checkedPaths(), QStringList{"/rec/A"});
    // A non-string element of "files" is skipped.
    QCOMPARE(model.getCheckFile(), (QStringList{"/rec/A/a.mp4", "/rec/A/b.mp4"}));
}

// The unit is chosen from the byte count before rounding: 1048575 is below 1024 * 1024, so it
// stays in KB, where 1023.999 rounds to 1024.00.
void TestKyFileGrid::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << "0.00 KB";
    QTest::newRow("1536") << qint64(1536) << "1.50 KB";
    QTest::newRow("just under a MB") << qint64(1048575) << "1024.00 KB";
    QTest::newRow("1 MB") << qint64(1048576) << "1.00 MB";
    QTest::newRow("1 GB") << qint64(1073741824) << "1.00 GB";
}

void TestKyFileGrid::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FileItemDelegate::sizeText(bytes), text);
}

void TestKyFileGrid::creationTimeInApplianceZone_data()
{
    // 1700000000 is 2023-11-14 22:13:20 UTC; the status bar's clock reads in the same zone.
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("text");
    QTest::newRow("Shanghai") << "Asia/Shanghai"
                              << "2023-11-15 06:13";
    QTest::newRow("Rome") << "Europe/Rome"
                          << "2023-11-14 23:13";
    QTest::newRow("unknown name: the PC's zone")
        << "Nowhere/Atlantis" << QDateTime::fromSecsSinceEpoch(1700000000).toString("yyyy-MM-dd hh:mm");
}

void TestKyFileGrid::creationTimeInApplianceZone()
{
    QFETCH(QString, zone);
    QFETCH(QString, text);
    // The zone belongs to the whole application, so the earlier value is kept for putting back. If
    // none was set, this is an invalid QVariant, and setting that removes the property again.
    const QVariant before = qApp->property("app_timezone");
    qApp->setProperty("app_timezone", zone);
    FileSystemModel model;
    model.setFileList({{"path", "/rec"}, {"data", QJsonArray{entry("/rec/L", true)}}}, false);
    QCOMPARE(model.index(0, 0).data(FileSystemModel::TimeRole).toString(), text);
    qApp->setProperty("app_timezone", before);
}

void TestKyFileGrid::recycleOrderAndPages()
{
    // The files carry later deletion times (500 to 504) than the folders (100 to 109), so a sort
    // by time alone would put them first.
    QJsonArray data;
    for (int i = 0; i < 10; ++i)
        data.append(
            QJsonObject{{"id", i}, {"name", QStringLiteral("D%1").arg(i)}, {"suffix", "dir"}, {"delTime", 100 + i}});
    for (int i = 0; i < 5; ++i)
        data.append(QJsonObject{{"id", QStringLiteral("f%1").arg(i)}, {"name", QStringLiteral("F%1.mp4").arg(i)},
            {"suffix", "file"}, {"delTime", 500 + i}});
    KyRecycleBinWgt bin;
    bin.setFileList({{"data", data}});
    QSignalSpy pages(&bin, &KyRecycleBinWgt::sigUpdatePageIndex);
    bin.setPage(1, true);
    auto names = [&bin] {
        QStringList n;
        auto *m = bin.listView()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            n.append(m->index(r, 0).data(KyRecycleBinWgt::InfoRole).value<RecycleFileInfo>().name);
        return n;
    };
    QCOMPARE(names().first(), QString("D9")); // folders first, the most recent first
    QCOMPARE(names().size(), 9);
    bin.setPage(7, true); // clamped to the last page
    QCOMPARE(bin.currentPage(), 2);
    QCOMPARE(names(), (QStringList{"D0", "F4.mp4", "F3.mp4", "F2.mp4", "F1.mp4", "F0.mp4"}));
    // The signal gives the page after clamping and the number of entries on all pages: 15 entries
    // make two pages, so 7 became 2.
    QCOMPARE(pages.last(), (QList<QVariant>{2, 15}));
    bin.setPage(0, false);
    QCOMPARE(bin.currentPage(), 1);
    // An empty bin: page 1, no report.
    bin.clear();
    pages.clear();
    bin.setPage(3, true);
    QCOMPARE(bin.currentPage(), 1);
    QCOMPARE(pages.count(), 0);
    // With no entries there is none unmarked, so this is true; it does not mean that something is
    // selected.
    QVERIFY(bin.isAllChecked());
}

void TestKyFileGrid::recycleIconsAndChecks()
{
    QCOMPARE(
        KyRecycleBinWgt::parseEntry({{"name", "x.mp4"}, {"suffix", "dir"}}).icon, QString(":/icon/res/folder.svg"));
    QCOMPARE(KyRecycleBinWgt::parseEntry({{"name", "x.MP4"}, {"suffix", "file"}}).icon, QString(":/icon/res/txt.svg"));
    QCOMPARE(KyRecycleBinWgt::parseEntry({{"name", "x.wav"}}).icon, QString(":/icon/res/musicIcon.svg"));
    QCOMPARE(KyRecycleBinWgt::parseEntry({{"size", 1048576}}).sizeText, QString("1.00 MB"));

    KyRecycleBinWgt bin;
    bin.resize(1200, 900);
    bin.setFileList({{"data",
        QJsonArray{QJsonObject{{"id", 42}, {"name", "A"}, {"suffix", "dir"}, {"size", 5}},
            QJsonObject{{"id", "b"}, {"name", "b.mp4"}, {"suffix", "file"}}}}});
    bin.setPage(1, true);
    bin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bin));
    QSignalSpy pressed(&bin, &KyRecycleBinWgt::sigItemPressed);
    QListView *view = bin.listView();
    const QPoint first = view->visualRect(view->model()->index(0, 0)).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(pressed.count(), 1);
    const QJsonArray items = bin.checkedItems();
    QCOMPARE(items.size(), 1);
    // The numeric id 42 comes out as the string "42", and the two times missing from the input
    // come out as 0.
    QCOMPARE(items.first().toObject(),
        (QJsonObject{{"id", "42"}, {"name", "A"}, {"suffix", "dir"}, {"size", 5}, {"delTime", 0}, {"createTime", 0}}));
    QVERIFY(!bin.isAllChecked());
    bin.setAllChecked(true);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(bin.checkedItems().size(), 2);
    bin.setPage(1, false); // a refresh drops the marks
    QVERIFY(bin.checkedItems().isEmpty());
}

void TestKyFileGrid::selectedRowShowsTheWholeTime()
{
    KyFileTableWidget grid;
    grid.resize(1700, 400);
    grid.setFileList({{"path", "root"}, {"data", QJsonArray{entry("/rec/A", true), entry("/rec/B", true)}}}, true);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.selectRow(0);
    const QImage shot = grid.viewport()->grab().toImage();
    // The rightmost lit pixel of each row's time: both rows read the same time.
    auto rightEdge = [&](int row) {
        const QRect r = grid.visualRect(grid.model()->index(row, 0))
                            .united(grid.visualRect(grid.model()->index(row, grid.model()->columnCount() - 1)));
        // -1 means that no lit pixel was found. The scan covers the right half of the row less its
        // last 150 pixels, in a band from 20 to 64 pixels below the row's top.
        int edge = -1;
        for (int y = r.top() + 20; y < r.top() + 65; ++y) {
            for (int x = r.left() + r.width() / 2; x < r.right() - 150; ++x) {
                if (qGray(shot.pixel(x, y)) > 110)
                    edge = qMax(edge, x);
            }
        }
        return edge;
    };
    // Needed before the comparison: with nothing lit in either row both edges would be -1, and
    // their difference of 0 would pass.
    QVERIFY(rightEdge(1) > 0);
    // Antialiased edges differ by a pixel on the two backgrounds.
    QVERIFY2(qAbs(rightEdge(0) - rightEdge(1)) <= 2,
        qPrintable(QStringLiteral("%1 against %2").arg(rightEdge(0)).arg(rightEdge(1))));
}

QTEST_MAIN(TestKyFileGrid)
#include "tst_kyfilegrid.moc"
