/*
 * Taps through the file page and checks each step twice where it can: by the text the grid shows,
 * and by the bin and the folders the appliance holds. initTestCase makes a hundred folders, starts
 * the program in the chosen language and joins; small helpers turn a row number into a point and
 * poll the grid's text until it fits. The tests run in declaration order on one program and one
 * set of folders, and lean on where the one before stopped: the first ends on the page with
 * pbFile, which the second taps, and the second ends in the bin, which the third leaves.
 */
#include "KyJourney.h"

#include <QtTest>

// The file page of the running program against a simulated appliance with a hundred
// recording folders: paging, opening a folder, delete into the bin and back, rename.
class TestJourneyFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void browseHundredFolders();
    void deleteFromTwoPagesAndRestore();
    void renameOnPageTwo();

private:
    bool join();
    // A tap at a point of a widget, in its own coordinates.
    bool tapAt(const QString &name, int x, int y);
    // The grid's rows: the check column is the last one at the root.
    bool tapCheck(int row);
    // Rows are 85 px high and 42 is the middle of one, so row 1 is tapped at 85 + 42 = 127. The
    // 300 px keep the tap left of the check column, so it opens the row instead of checking it.
    bool tapRow(int row) { return tapAt("fileView", 300, row * 85 + 42); }
    // One line of text a row. Empty parts are dropped so that an empty grid gives an empty list,
    // not a list with one empty name.
    QStringList rows() { return m_program.text("fileView").split('\n', Qt::SkipEmptyParts); }
    // Reads the grid anew at each poll. The grid can be empty while a listing is on its way, so a
    // match must test for that before it calls first().
    bool waitRows(const std::function<bool(const QStringList &)> &match, int timeoutMs = 8000)
    {
        return QTest::qWaitFor([&] { return match(rows()); }, timeoutMs);
    }
    // What the appliance holds, whatever the screen shows at that moment.
    QJsonArray bin() { return m_room->control().state("filebrowse").value("bin").toArray(); }
    QString root() { return m_room->control().state("filebrowse").value("root").toString(); }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyFiles::initTestCase()
{
    // Texts are checked in Chinese for zh_CN and in English for any other value. The language is
    // also part of the screenshots' names, so runs in two languages keep separate pictures.
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY(m_room->control().setState("filebrowse", {{"folders", 100}}));
    KyJourney::Program::Options options;
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(join(), qPrintable(m_program.output()));
}

void TestJourneyFiles::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-files-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

// Looks the widget up at each tap, since its place may have changed, and refuses one that is
// hidden, where the click would land on whatever lies there instead. A failure leaves the widget's
// state in the log, and a hidden widget a screenshot too.
bool TestJourneyFiles::tapAt(const QString &name, int x, int y)
{
    const QJsonObject w = m_program.find(name);
    if (!w.value("found").toBool() || !w.value("visible").toBool()) {
        qWarning() << "tap" << name << "not shown:" << w;
        m_program.screenshot("journey-files-failed-tap");
        return false;
    }
    const QString px = QString::number(w.value("x").toInt() + x);
    const QString py = QString::number(w.value("y").toInt() + y);
    const int rc = QProcess::execute("xdotool", {"mousemove", "--sync", px, py, "click", "1"});
    // Covers a failed click as well as an xdotool that could not be started, for which execute
    // gives -2.
    if (rc != 0)
        qWarning() << "tap" << name << px << py << "failed:" << rc << w;
    return rc == 0;
}

bool TestJourneyFiles::tapCheck(int row)
{
    // Only the width is needed here; tapAt finds the position itself. When the grid is not found
    // the width reads 0, and tapAt then refuses the tap.
    const QJsonObject w = m_program.find("fileView");
    return tapAt("fileView", w.value("w").toInt() - 90, row * 85 + 42);
}

bool TestJourneyFiles::join()
{
    if (!m_program.waitVisible("searchView", true, 10000))
        return false;
    // "Join Device" of the first card: its lower right corner.
    const QJsonObject cards = m_program.find("searchView/iconView");
    if (!cards.value("found").toBool())
        return false;
    // 476 px right and 260 px down from the view's corner.
    const int x = cards.value("x").toInt() + 20 + 526 - 20 - 50;
    const int y = cards.value("y").toInt() + 20 + 282 - 20 - 22;
    // The view is found before a card need be in it, so a click may hit nothing and is repeated,
    // with up to a second's wait after each. The loop ends as soon as pbFile shows, so that no
    // further click falls on the page behind it.
    for (int attempt = 0; attempt < 20 && !m_program.isVisible("pbFile"); ++attempt) {
        QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"});
        m_program.waitVisible("pbFile", true, 1000);
    }
    return m_program.waitVisible("pbFile", true, 10000);
}

// With nine rows a page, page n begins at folder 9 × (n - 1) + 1, and a hundred folders fill
// eleven pages and put one on a twelfth. The names expected below follow from this: page 6 begins
// with Lesson046, page 11 with Lesson091, and page 12 holds Lesson100 alone. Changing the rows a
// page or the folder count changes them all.
void TestJourneyFiles::browseHundredFolders()
{
    QVERIFY(m_program.tap("pbFile"));
    QVERIFY(m_program.waitVisible("KyPageFile", true, 5000));
    // On a failure, whether the listing was asked for and answered, and what the grid reads.
    QVERIFY2(waitRows([](const QStringList &r) { return r.size() == 9 && r.first() == "Lesson001"; }),
        qPrintable(
            QStringLiteral("asked %1, answered %2, grid text %3")
                .arg(m_room->control().received({{"cmd", "pathChange"}}).size())
                .arg(m_room->control().sent({{"cmd", "pathChange"}}).size())
                .arg(QString::fromUtf8(QJsonDocument(m_program.find("fileView")).toJson(QJsonDocument::Compact)))));
    QVERIFY(m_program.waitText("pageCtrlWidget/pageCountLabel", m_language == "zh_CN" ? "/12页" : "/12Page"));
    QVERIFY(m_program.isVisible("pageCtrlWidget/rightMoreButton"));
    m_program.screenshot("journey-files-root-" + m_language);

    // "...": two pages past the third button.
    QVERIFY(m_program.tap("pageCtrlWidget/rightMoreButton"));
    QVERIFY(waitRows([](const QStringList &r) { return !r.isEmpty() && r.first() == "Lesson046"; }));
    // Go to page 11, then the last page.
    QVERIFY(m_program.type("pageCtrlWidget/goToEdit", "11"));
    QVERIFY(m_program.key("Return"));
    QVERIFY(waitRows([](const QStringList &r) { return !r.isEmpty() && r.first() == "Lesson091"; }));
    QVERIFY(m_program.tap("pageCtrlWidget/lastPageButton"));
    QVERIFY(waitRows([](const QStringList &r) { return r == QStringList{"Lesson100"}; }));
    // The page buttons have moved along with the page: the first of them now reads 8.
    QVERIFY(m_program.waitText("pageCtrlWidget/pageButton0", "8"));
    m_program.screenshot("journey-files-last-page-" + m_language);

    // Open a folder: its files with sizes and icons, and the title button leads up.
    QVERIFY(tapRow(0));
    // The grid shows the names without their .mp4 ending.
    QVERIFY(waitRows([](const QStringList &r) { return r == QStringList{"class", "teacher"}; }));
    QVERIFY(m_program.waitText("KyPageFile/closeBtn", m_language == "zh_CN" ? "上一级" : "Level Up"));
    QVERIFY(!m_program.isVisible("buttonWidget"));
    m_program.screenshot("journey-files-folder-" + m_language);
    // The same button leads up inside a folder and leaves the page at the root, so its text is
    // checked before each tap. Going up shows the first page again, not the last one, from which
    // the folder was opened.
    QVERIFY(m_program.tap("KyPageFile/closeBtn"));
    QVERIFY(waitRows([](const QStringList &r) { return !r.isEmpty() && r.first() == "Lesson001"; }));
    QVERIFY(m_program.waitText("KyPageFile/closeBtn", m_language == "zh_CN" ? "返回" : "Back"));
    // Off the spot of the last tap: a pointer that does not move is not reported.
    QVERIFY(tapAt("KyPageFile/closeBtn", 70, 30));
    QVERIFY(m_program.waitVisible("KyPageFile", false, 5000));
    QVERIFY(m_program.waitVisible("pbFile", true, 5000));
}

// Checks a folder on each of two pages, deletes both at once and brings them back, which shows
// that a check outlives a change of page.
void TestJourneyFiles::deleteFromTwoPagesAndRestore()
{
    QVERIFY(m_program.tap("pbFile"));
    QVERIFY(waitRows([](const QStringList &r) { return r.size() == 9 && r.first() == "Lesson001"; }));
    QVERIFY(tapCheck(0));
    QVERIFY(m_program.tap("pageCtrlWidget/pageButton0")); // page 2
    QVERIFY(waitRows([](const QStringList &r) { return !r.isEmpty() && r.first() == "Lesson010"; }));
    // Page 2 begins with Lesson010, so its row 1 is Lesson011.
    QVERIFY(tapCheck(1));
    QVERIFY(m_program.tap("deleteBtn"));
    QVERIFY(m_program.waitVisible("KyAskDialog", true, 5000));
    m_program.screenshot("journey-files-delete-ask-" + m_language);
    QVERIFY(m_program.tap("KyAskDialog/deleteBtn"));
    // Two in the bin: the one checked on page 1 went along, though page 2 was showing.
    QTRY_COMPARE_WITH_TIMEOUT(bin().size(), 2, 5000);
    QVERIFY(waitRows([](const QStringList &r) { return !r.contains("Lesson011"); }));

    // Both are in the bin; one of them comes back into a name that is taken again.
    QVERIFY(m_room->control().setState("filebrowse", {{"mkdir", "Lesson001"}}));
    QVERIFY(m_program.tap("recycleBinTabBtn"));
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Looks for both names without relying on their order in the bin.
            const QStringList shown = m_program.text("KyRecycleBinWgt").split('\n');
            return shown.contains("Lesson001") && shown.contains("Lesson011");
        },
        8000));
    m_program.screenshot("journey-files-bin-" + m_language);
    QVERIFY(m_program.tap("allBtn"));
    QVERIFY(m_program.tap("restoreBtn"));
    QVERIFY(m_program.waitVisible("KyFileAskDlg", true, 8000));
    // The question names the folder it will restore to, here with _1 added because Lesson001
    // exists again.
    QVERIFY(m_program.text("KyFileAskDlg/msgLabel").endsWith("Lesson001_1"));
    m_program.screenshot("journey-files-restore-ask-" + m_language);
    QVERIFY(m_program.tap("KyFileAskDlg/okBtn"));
    QTRY_VERIFY_WITH_TIMEOUT(bin().isEmpty(), 5000);
    // The files must have come back with their folders, under the new name and under the old one.
    QVERIFY(QFileInfo::exists(root() + "/Lesson001_1/teacher.mp4"));
    QVERIFY(QFileInfo::exists(root() + "/Lesson011/teacher.mp4"));
    QVERIFY(m_program.waitVisible("label", true, 5000)); // "No Content"

    // Two more go in: one is purged, then the bin is emptied.
    QVERIFY(m_program.tap("localListBtn"));
    QVERIFY(waitRows([](const QStringList &r) { return r.size() == 9 && r.contains("Lesson001_1"); }));
    // Rows below the window's floating tab, which lies over the middle of the right edge.
    QVERIFY(tapCheck(6));
    QVERIFY(tapCheck(7));
    QVERIFY(m_program.tap("deleteBtn"));
    QVERIFY(m_program.waitVisible("KyAskDialog", true, 5000));
    QVERIFY(m_program.tap("KyAskDialog/deleteBtn"));
    QTRY_COMPARE_WITH_TIMEOUT(bin().size(), 2, 5000);
    QVERIFY(m_program.tap("recycleBinTabBtn"));
    QVERIFY(QTest::qWaitFor([&] { return m_program.text("KyRecycleBinWgt").split('\n').size() == 2; }, 8000));
    // Checks the first row, so that the next button purges one folder and leaves the other for
    // emptying the bin.
    QVERIFY(tapAt("KyRecycleBinWgt", 300, 42));
    QVERIFY(m_program.tap("deleteBtn_2"));
    QVERIFY(m_program.waitVisible("KyPageBlockDialog", true, 5000));
    QVERIFY(m_program.tap("KyPageBlockDialog/okBtn"));
    // Purging and emptying ask through the same dialog, so the first must be seen to have worked
    // before the second is started.
    QTRY_COMPARE_WITH_TIMEOUT(bin().size(), 1, 5000);
    QVERIFY(QTest::qWaitFor([&] { return m_program.text("KyRecycleBinWgt").split('\n').size() == 1; }, 8000));
    QVERIFY(m_program.tap("clearAllBtn"));
    QVERIFY(m_program.waitVisible("KyPageBlockDialog", true, 5000));
    m_program.screenshot("journey-files-empty-ask-" + m_language);
    QVERIFY(m_program.tap("KyPageBlockDialog/okBtn"));
    QTRY_VERIFY_WITH_TIMEOUT(bin().isEmpty(), 5000);
    QVERIFY(m_program.waitVisible("label", true, 5000));
    m_program.screenshot("journey-files-bin-empty-" + m_language);
}

void TestJourneyFiles::renameOnPageTwo()
{
    QVERIFY(m_program.tap("localListBtn"));
    QVERIFY(waitRows([](const QStringList &r) { return r.size() == 9; }));
    QVERIFY(m_program.tap("pageCtrlWidget/pageButton0")); // page 2
    QVERIFY(waitRows([](const QStringList &r) { return !r.isEmpty() && r.first() != "Lesson001"; }));
    // Read from the grid instead of written here, because the deletions and the restore above have
    // moved the folders along the pages.
    const QString old = rows().at(1);
    QVERIFY(tapCheck(1));
    QVERIFY(m_program.tap("renameBtn"));
    QVERIFY(m_program.waitVisible("KyRenameDlg", true, 5000));
    // The dialog opens with the present name filled in, which is why it is cleared before a new
    // one is typed.
    QCOMPARE(m_program.text("KyRenameDlg/lineEdit"), old);
    // A name the appliance lists is refused in place.
    QVERIFY(m_program.tap("KyRenameDlg/clearBtn"));
    // Lesson001 is on page 1 while page 2 is showing, so the refusal must come from more than the
    // rows in sight.
    QVERIFY(m_program.type("KyRenameDlg/lineEdit", "Lesson001"));
    // Waits for the whole name, so that the button does not act on a part of it.
    QVERIFY(m_program.waitText("KyRenameDlg/lineEdit", "Lesson001"));
    QVERIFY(m_program.tap("KyRenameDlg/okBtn"));
    QVERIFY(m_program.waitText("KyRenameDlg/errLabel",
        m_language == "zh_CN" ? QStringLiteral("文件夹名称重复") : QStringLiteral("Duplicate folder names")));
    m_program.screenshot("journey-files-rename-taken-" + m_language);
    QVERIFY(m_program.tap("KyRenameDlg/clearBtn"));
    QVERIFY(m_program.type("KyRenameDlg/lineEdit", "Optics_2"));
    QVERIFY(m_program.waitText("KyRenameDlg/lineEdit", "Optics_2"));
    QVERIFY(m_program.tap("KyRenameDlg/okBtn"));
    QVERIFY(m_program.waitVisible("KyRenameDlg", false, 5000));
    // Back on page 2, where the new name now sorts after every "Lesson".
    QVERIFY(
        waitRows([&](const QStringList &r) { return !r.isEmpty() && !r.contains(old) && r.first() != "Lesson001"; }));
    QVERIFY(QFileInfo::exists(root() + "/Optics_2/teacher.mp4"));
    QVERIFY(m_program.waitText("pageCtrlWidget/pageButton0", "2"));
    // Nothing is checked after the rename, so there is nothing for the button to act on.
    QVERIFY(!m_program.find("renameBtn").value("enabled").toBool());
    m_program.screenshot("journey-files-renamed-" + m_language);
}

// The test needs no window of its own, since the taps go to the program's process; a plain
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestJourneyFiles)
#include "tst_journey_files.moc"
