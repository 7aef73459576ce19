/*
 * Drives the running program with real pointer clicks, then judges the copies by the files on disk
 * and by the request counters the simulated appliance keeps in its "download" state. initTestCase
 * gives the appliance one recording folder, joins it and opens the file page; the three tests then
 * start their copies through copyFirstRow. The tests share one downloads folder and run in
 * declaration order, so the folder names they expect (Lesson001, _1, _2, _3) follow from the
 * copies made before them. A new test that copies, or a changed order, shifts those names.
 */
#include "KyJourney.h"

#include <QImage>
#include <QtTest>

// Copies of appliance recordings to a folder of this computer, on the running program.
class TestJourneyCopies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void copyAFolderTwice();
    void cancellingOneStartsTheNext();
    void aCutDownloadReadsFailed();
    void cleanupTestCase() { m_program.stop(); }

private:
    KyClassroomClient &control() { return m_room->control(); }
    // Takes screen coordinates. With --sync, xdotool waits until the pointer has moved before it
    // clicks, so the click lands on the new spot.
    bool click(int x, int y)
    {
        return QProcess::execute(
                   "xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"})
            == 0;
    }
    // Checks the first row of the grid and copies it into the downloads folder.
    void copyFirstRow();
    QString recording() const { return m_recordings + "/Lesson001"; }
    // False while a file is missing or differs, so it can be polled during a copy. An empty list
    // of names gives true, so callers must be sure the list holds something.
    static bool sameFiles(const QString &a, const QString &b, const QStringList &names);

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    // The appliance's own folder, readable from here, so that copies can be compared with their
    // source byte by byte. Set in initTestCase once the folder count is known to the appliance.
    QString m_recordings;
    QString m_downloads;
};

void TestJourneyCopies::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY(control().setState("filebrowse", {{"folders", 1}}));
    m_recordings = control().state("filebrowse").value("root").toString();
    // The recordings are made in the background; wait until they are real files.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recording() + "/class.mp4").size() > 0, 20000);

    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    m_downloads = m_program.folder() + "/downloads";
    QVERIFY(QDir().mkpath(m_downloads));
    QVERIFY(m_program.waitVisible("searchView", true, 10000));
    QVERIFY(m_program.waitText("autoSearchButton", "Auto Search", 10000));
    const QJsonObject cards = m_program.find("searchView/iconView");
    QVERIFY(cards.value("found").toBool());
    // The join button of the first card, counted from the view's corner: 20 + 526 - 20 - 50 = 476
    // px to the right and 20 + 282 - 20 - 22 = 260 px down.
    QVERIFY(click(cards.value("x").toInt() + 20 + 526 - 20 - 50, cards.value("y").toInt() + 20 + 282 - 20 - 22));
    // Joined: the appliance reports the file page, and the program follows it.
    QTRY_VERIFY_WITH_TIMEOUT(!control().received({{"cmd", "gui_online"}}).isEmpty(), 20000);
    QVERIFY(control().setState("manager", {{"page", QJsonObject{{"type", 8}, {"last_type", 0}}}}));
    QVERIFY(m_program.waitVisible("fileView", true, 15000));
}

void TestJourneyCopies::copyFirstRow()
{
    // The copy list may still be showing from the copy before, so go back to the listing first.
    QVERIFY(m_program.tap("localListBtn"));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.isVisible("fileView"), 10000);
    const QJsonObject grid = m_program.find("fileView");
    // The check column is the last one, 100 px wide; rows are 85 px high.
    QTest::qWait(500); // the listing is painted before it can be tapped
    // Half of the column's 100 px in from the right edge, and half of a row down, is the middle of
    // the first row's check mark.
    QVERIFY(click(grid.value("x").toInt() + grid.value("w").toInt() - 50, grid.value("y").toInt() + 42));
    QVERIFY(m_program.tap("copyBtn"));
    QVERIFY(m_program.waitVisible("downloadFolderDialog", true, 10000));
    m_program.screenshot("journey-copies-folder");
    QVERIFY(m_program.type("downloadFolderDialog/fileNameEdit", m_downloads));
    QVERIFY(m_program.key("Return"));
    QVERIFY(m_program.waitVisible("downloadFolderDialog", false, 10000));
}

bool TestJourneyCopies::sameFiles(const QString &a, const QString &b, const QStringList &names)
{
    for (const QString &name : names) {
        QFile x(a + "/" + name), y(b + "/" + name);
        if (!x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly) || x.readAll() != y.readAll())
            return false;
    }
    return true;
}

void TestJourneyCopies::copyAFolderTwice()
{
    const QStringList names = QDir(recording()).entryList(QDir::Files);
    // Fixes the number the tests count on: three files make three requests a copy. It also keeps
    // sameFiles from passing on an empty list.
    QCOMPARE(names.size(), 3);
    QVERIFY(control().setState("download", {{"resetCounts", true}}));
    copyFirstRow();
    // The first copy must be complete before the second starts, so that its folder name is taken
    // and the second goes to Lesson001_1.
    QTRY_VERIFY_WITH_TIMEOUT(sameFiles(recording(), m_downloads + "/Lesson001", names), 30000);
    m_program.screenshot("journey-copies-first");
    copyFirstRow();
    QTRY_VERIFY_WITH_TIMEOUT(sameFiles(recording(), m_downloads + "/Lesson001_1", names), 30000);
    const QJsonObject counts = control().state("download");
    // Two copies of three files, counted since the reset above.
    QCOMPARE(counts.value("gets").toInt(), 6);
    QCOMPARE(counts.value("maxActive").toInt(), 1); // one GET at a time
}

void TestJourneyCopies::cancellingOneStartsTheNext()
{
    // At 3000 bytes a second the first file is still under way while the test finds its row and
    // cancels it; the other two wait, so the count stands at 1.
    QVERIFY(control().setState("download", {{"resetCounts", true}, {"throttleBytesPerSec", 3000}}));
    copyFirstRow();
    QTRY_COMPARE_WITH_TIMEOUT(control().state("download").value("gets").toInt(), 1, 10000);
    QVERIFY(m_program.waitVisible("copyView", true, 5000));
    const QJsonObject list = m_program.find("copyView/listView");
    m_program.screenshot("journey-copies-throttled");
    QVERIFY(control().setState("download", {{"throttleBytesPerSec", 0}}));
    // The cancel mark at the right end of the first row.
    QVERIFY(click(list.value("x").toInt() + list.value("w").toInt() - 50, list.value("y").toInt() + 50));
    // The cancelled request counts too: 1 + 2 = 3 means that both waiting files were asked for.
    QTRY_COMPARE_WITH_TIMEOUT(control().state("download").value("gets").toInt(), 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(control().state("download").value("active").toInt() == 0, 20000);
    const QString folder = m_downloads + "/Lesson001_2";
    const QStringList names = QDir(recording()).entryList(QDir::Files);
    // QDir lists by name, so names[0] is taken to be the file that was copied first and cancelled;
    // the rest must be whole.
    QTRY_VERIFY_WITH_TIMEOUT(sameFiles(recording(), folder, names.mid(1)), 20000);
    // The cancelled file stays as far as it came.
    QVERIFY(QFileInfo(folder + "/" + names[0]).size() < QFileInfo(recording() + "/" + names[0]).size());
}

void TestJourneyCopies::aCutDownloadReadsFailed()
{
    const QString cut = recording() + "/class.mp4";
    // Names the file by its path on the appliance; the other two files are served in full, and
    // reaching three requests shows that the queue goes on after a failure.
    QVERIFY(control().setState("download", {{"resetCounts", true}, {"cut", QJsonArray{cut}}}));
    copyFirstRow();
    QTRY_COMPARE_WITH_TIMEOUT(control().state("download").value("gets").toInt(), 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(control().state("download").value("active").toInt() == 0, 20000);
    QTest::qWait(500);
    // The failed row stays, its state painted in the error colour.
    const QJsonObject list = m_program.find("copyView/listView");
    const QImage shot(m_program.screenshot("journey-copies-cut"));
    QVERIFY(!shot.isNull());
    int red = 0;
    const QRect area(list.value("x").toInt(), list.value("y").toInt(), list.value("w").toInt(), 100);
    for (int y = area.top(); y < area.bottom() && y < shot.height(); ++y) {
        for (int x = area.left(); x < area.right() && x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Counts a pixel when all three channels lie within 23 of the colour: red 208 to 254,
            // green and blue 61 to 107. The margin lets the smoothed edges of the letters vary a
            // little.
            red += (qAbs(c.red() - 0xE7) < 24 && qAbs(c.green() - 0x54) < 24 && qAbs(c.blue() - 0x54) < 24);
        }
    }
    QVERIFY2(red > 20, qPrintable(QString::number(red)));
    QVERIFY(QFileInfo(m_downloads + "/Lesson001_3/class.mp4").size() < QFileInfo(cut).size());
    // The appliance keeps its state between tests, so the cut is taken back.
    QVERIFY(control().setState("download", {{"cut", QJsonArray{}}}));
}

QTEST_GUILESS_MAIN(TestJourneyCopies)
#include "tst_journey_copies.moc"
