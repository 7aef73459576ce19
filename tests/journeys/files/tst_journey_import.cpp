/*
 * Drives the running program with pointer clicks and checks both what its widgets show and what
 * the appliance received. One appliance and one program serve the whole run, so the order of the
 * slots matters: the first test plugs in disk U1, the next two browse it, and the third unplugs
 * it. The last test brings its own disk, L1, and removes it again. Disks come and go through the
 * appliance's state, and the program's lists are read back as text, one line per row.
 */
#include "KyJourney.h"

#include <QCryptographicHash>
#include <QImage>
#include <QtTest>

// Picture import from a USB disk, on the running program with real taps: a disk of the
// appliance browsed through its file service, and a disk of this computer uploaded over HTTP.
class TestJourneyImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pluggingShowsTheUsbButton();
    void picturesOfTwoFoldersGoInOneImport();
    void unpluggingWhileBrowsingClosesTheDialog();
    void aLocalDiskPostsTheExactBytes();

private:
    KyClassroomClient &control() { return m_room->control(); }
    // Expected texts follow the language the program was started in; any value but zh_CN gets the
    // English one.
    QString say(const QString &english, const QString &chinese) const
    {
        return m_language == "zh_CN" ? chinese : english;
    }
    QString shot(const QString &name) { return m_program.screenshot("journey-import-" + name + "-" + m_language); }
    bool tapAt(const QString &name, int x, int y);
    // Rows of the import lists are 78 px high.
    bool tapRow(const QString &list, int row, int x = 300) { return tapAt(list, x, row * 78 + 39); }
    // Empty lines are dropped, so an empty list widget gives no rows instead of one empty row.
    QStringList rows(const QString &list) { return m_program.text(list).split('\n', Qt::SkipEmptyParts); }
    bool waitRows(const QString &list, const QStringList &expected, int timeoutMs = 8000)
    {
        return QTest::qWaitFor([&] { return rows(list) == expected; }, timeoutMs);
    }
    // The USB button, the chooser, and the disk's button in it.
    bool openDisk(const QString &uuid);
    // The type decides which dialog follows in these tests: "device" leads to importDialog, "usb"
    // to localImportDialog.
    static QJsonObject disk(const QString &uuid, const QString &type, const QString &mountPath)
    {
        return {{"UUID", uuid}, {"label", "KINGSTON"}, {"type", type}, {"mountpath", mountPath}};
    }

    // Null until initTestCase fills it; control() dereferences it without a check.
    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyImport::initTestCase()
{
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    KyJourney::Program::Options options;
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY2(m_program.joinFirstDevice(), qPrintable(m_program.output()));
}

void TestJourneyImport::cleanupTestCase()
{
    // The output is saved before the program is stopped. If the log cannot be opened, the stop
    // still runs.
    QFile log(KyJourney::binaryDir() + "/journey-import-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

// x and y are pixels from the widget's top left corner: row 3 of an import list is tapped at y = 3
// * 78 + 39 = 273. True means only that xdotool succeeded, so callers wait for the effect
// themselves.
bool TestJourneyImport::tapAt(const QString &name, int x, int y)
{
    const QJsonObject w = m_program.find(name);
    if (!w.value("found").toBool() || !w.value("visible").toBool()) {
        qWarning() << "tap" << name << "not shown:" << w;
        return false;
    }
    return QProcess::execute("xdotool",
               {"mousemove", "--sync", QString::number(w.value("x").toInt() + x),
                   QString::number(w.value("y").toInt() + y), "click", "1"})
        == 0;
}

// Needs the disk plugged in already, as the USB button is hidden otherwise. For "U1" the button
// looked up is deviceDialog/device_U1.
bool TestJourneyImport::openDisk(const QString &uuid)
{
    if (!m_program.tap("pbUDisk") || !m_program.waitVisible("deviceDialog", true, 5000))
        return false;
    return m_program.waitVisible("deviceDialog/device_" + uuid, true, 5000)
        && m_program.answer("deviceDialog", "deviceDialog/device_" + uuid);
}

void TestJourneyImport::pluggingShowsTheUsbButton()
{
    // Without this check the wait below would also pass for a button that is shown all the time.
    QVERIFY(!m_program.isVisible("pbUDisk"));
    QVERIFY(control().setState("drives", {{"plug", disk("U1", "device", "/mnt/usb1")}}));
    QVERIFY(m_program.waitVisible("pbUDisk", true, 8000));
    shot("button");
}

void TestJourneyImport::picturesOfTwoFoldersGoInOneImport()
{
    const QString list = "importDialog/fileListWidget";
    const QString chosen = "importDialog/listWidget";
    QVERIFY(openDisk("U1"));
    QVERIFY(!control().waitFor("received", {{"cmd", "importPicture"}}, 1, 5000).isEmpty());
    QVERIFY(m_program.waitVisible("importDialog", true, 5000));
    QVERIFY2(waitRows(list, {"Pictures", "Slides", "cover.PNG", "notes.txt"}), qPrintable(rows(list).join("; ")));
    // Nothing chosen yet: nothing to import.
    QVERIFY(!m_program.find("importDialog/uploadBtn").value("enabled").toBool());

    // Row 0 is the folder Pictures here and board.jpg after it opens, so each listing must have
    // arrived before the next tap.
    QVERIFY(tapRow(list, 0));
    QVERIFY2(waitRows(list, {"board.jpg", "class.JPG"}), qPrintable(rows(list).join("; ")));
    QVERIFY(tapRow(list, 0));
    QVERIFY(waitRows(chosen, {"  board.jpg"}));
    QVERIFY(m_program.tap("importDialog/levelUpBtn"));
    QVERIFY(waitRows(list, {"Pictures", "Slides", "cover.PNG", "notes.txt"}));
    // The notes are no picture: a tap on them chooses nothing.
    QVERIFY(tapRow(list, 3));
    // Still row 1 of the root, Slides: the tap on the notes must not have changed the listing. Had
    // it chosen something, the exact comparison of the chosen rows below would fail.
    QVERIFY(tapRow(list, 1));
    QVERIFY(waitRows(list, {"title.png"}));
    QVERIFY(tapRow(list, 0));
    QVERIFY(waitRows(chosen, {"  board.jpg", "  title.png"}));
    shot("chosen");

    // Forgets earlier commands, so the import counted below belongs to this tap.
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("importDialog/uploadBtn"));
    QVERIFY(m_program.waitText("toastLabel", say("The import was successful", "导入成功"), 5000));
    QVERIFY(m_program.waitVisible("importDialog", false, 5000));
    const QJsonArray imports = control().waitFor("received", {{"cmd", "importToResources"}}, 1, 5000);
    QCOMPARE(imports.size(), 1);
    // Full paths under U1's mount path, from both folders and in the order they were chosen.
    QCOMPARE(control().state("transfer").value("imported").toArray(),
        (QJsonArray{"/mnt/usb1/Pictures/board.jpg", "/mnt/usb1/Slides/title.png"}));
    shot("imported");
}

void TestJourneyImport::unpluggingWhileBrowsingClosesTheDialog()
{
    // U1 is still plugged in from the first test.
    QVERIFY(openDisk("U1"));
    QVERIFY(m_program.waitVisible("importDialog", true, 5000));
    // Reopened empty: nothing chosen from the last import.
    QVERIFY(rows("importDialog/listWidget").isEmpty());
    // Unplugging takes the UUID alone, where plugging takes the whole disk object.
    QVERIFY(control().setState("drives", {{"unplug", "U1"}}));
    QVERIFY(m_program.waitVisible("importDialog", false, 5000));
    QVERIFY(m_program.waitText("toastLabel", say("USB unplugged", "U盘已拔出"), 5000));
    QVERIFY(m_program.waitVisible("pbUDisk", false, 5000));
    shot("unplugged");
}

void TestJourneyImport::aLocalDiskPostsTheExactBytes()
{
    // The folder is deleted when this function returns, so it has to outlast the upload.
    QTemporaryDir stick;
    QVERIFY(stick.isValid());
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 220));
    QVERIFY(picture.save(stick.filePath("a.png")));
    QVERIFY(picture.save(stick.filePath("B.JPG"), "JPG"));
    // PNG data under a .gif name: the dialog leaves it out although the content is a picture it
    // would otherwise list.
    QVERIFY(picture.save(stick.filePath("c.gif"), "PNG"));
    QVERIFY(QDir(stick.path()).mkdir("sub"));
    QFile png(stick.filePath("a.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray bytes = png.readAll();

    QVERIFY(control().setState("drives", {{"plug", disk("L1", "usb", stick.path())}}));
    QVERIFY(m_program.waitVisible("pbUDisk", true, 8000));
    QVERIFY(openDisk("L1"));
    QVERIFY(m_program.waitVisible("localImportDialog", true, 5000));
    const QString list = "localImportDialog/fileListWidget";
    // The folder and the pictures; the GIF is hidden.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     // Sorted here so that the check does not depend on the order in which the
                     // dialog lists folders and files.
                     QStringList r = rows(list);
                     r.sort(Qt::CaseInsensitive);
                     return r == QStringList{"a.png", "B.JPG", "sub"};
                 },
                 8000),
        qPrintable(rows(list).join("; ")));
    // Taken from the unsorted rows, because the tap needs the place on the screen.
    const int row = int(rows(list).indexOf("a.png"));

    // Only the check box chooses; find it from the left edge of the row.
    const QString chosen = "localImportDialog/listWidget";
    QVERIFY(tapRow(list, row, 300));
    // Gives a wrong choice time to appear before the list is checked for being empty.
    QTest::qWait(300);
    QVERIFY(rows(chosen).isEmpty());
    // Tries x = 24, 32 and so on up to 72, waiting up to half a second after each tap. It stops at
    // the first choice, since another tap on the box could undo it; if none hits, the comparison
    // below fails.
    for (int x = 24; x < 80 && rows(chosen).isEmpty(); x += 8) {
        QVERIFY(tapRow(list, row, x));
        (void)QTest::qWaitFor([&] { return !rows(chosen).isEmpty(); }, 500);
    }
    QCOMPARE(rows(chosen), QStringList{"  a.png"});
    shot("local");

    // Emptied first, so the first upload found below is the one from this tap.
    QVERIFY(control().setState("transfer", {{"uploads", QJsonArray{}}}));
    QVERIFY(m_program.tap("localImportDialog/uploadBtn"));
    QVERIFY(QTest::qWaitFor([&] { return !control().state("transfer").value("uploads").toArray().isEmpty(); }, 10000));
    const QJsonArray parts
        = control().state("transfer").value("uploads").toArray().first().toObject().value("parts").toArray();
    QCOMPARE(parts.size(), 2);
    QJsonObject user, file;
    // The parts may come in either order; the one without a file name is the user field. Two parts
    // of the same kind would leave the other object empty and fail the checks below.
    for (const QJsonValue &p : parts)
        (p.toObject().value("filename").toString().isEmpty() ? user : file) = p.toObject();
    QCOMPARE(user.value("field").toString(), QString("userId"));
    QCOMPARE(user.value("text").toString(), QString("111"));
    QVERIFY(file.value("filename").toString().endsWith(".png"));
    // The file is sent under its form field's name plus the extension, so a field "abc" would
    // carry "abc.png".
    QCOMPARE(file.value("filename").toString(), file.value("field").toString() + ".png");
    QCOMPARE(file.value("size").toInt(), bytes.size());
    // Compared with the bytes read from the disk, so a picture encoded anew on the way would fail.
    QCOMPARE(file.value("sha1").toString(),
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));

    // The upload leaves the dialog open; Cancel closes it.
    QVERIFY(m_program.isVisible("localImportDialog"));
    QVERIFY(m_program.tap("localImportDialog/cancelBtn"));
    QVERIFY(m_program.waitVisible("localImportDialog", false, 5000));
    QVERIFY(control().setState("drives", {{"unplug", "L1"}}));
}

QTEST_GUILESS_MAIN(TestJourneyImport)
#include "tst_journey_import.moc"
