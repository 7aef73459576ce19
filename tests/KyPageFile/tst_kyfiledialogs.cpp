/*
 * Shows the rename, upload target and question dialogs, works them with clicks and typed text, and
 * checks button states, error texts and emitted signals. What the dialogs depend on sits in
 * singletons: the folder names are delivered once at the start, and the FTP settings are set
 * before each upload dialog is built. Qt Test runs the slots in the order they are declared, which
 * matters here: the last one changes the language, while earlier ones compare English texts. That
 * last test also saves pictures of the dialogs and checks that no text is cut off.
 */
#include "core/KyCoreIPC.h"
#include "dialogs/KyAskDialog.h"
#include "dialogs/KyRenameDlg.h"
#include "dialogs/KyUploadSelectedDlg.h"
#include "link/KyController.h"
#include "link/KyMqttClient.h"
#include "settings/KyConfigManager.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {
// Global because a Qt message handler is a plain function and cannot carry state of its own.
QStringList logLines;
void keepLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    logLines.append(text);
}

// Finds a widget by its object name and type. The result is null if either differs, so the names
// used here must follow those in the dialogs.
template<typename T> T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}
} // namespace

class TestKyFileDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void renamePresetAndDuplicate();
    void renameNameRule_data();
    void renameNameRule();
    void renameEmitsNewPath();
    void uploadTarget_data();
    void uploadTarget();
    void uploadChooserLogsNoPassword();
    void screenshots();

private:
    // Holds the configuration file of the run and is deleted together with the test object.
    QTemporaryDir m_dir;
};

void TestKyFileDialogs::initTestCase()
{
    QVERIFY(KyTest::useLanguage("en_US"));
    // Set before the controller is initialised, so the run works with a file of its own in the
    // temporary folder.
    KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
    KyController::instance()->init();
    // The manager's list of folder names, as it arrives from the bus.
    const QJsonObject names{{"type", "filesystem"}, {"cmd", "all_dir_names"}, {"data", QJsonArray{"Lesson", "Music"}}};
    // Emits the client's signal directly, so no broker is needed. The names are known as soon as
    // this returns, which the next line confirms.
    Q_EMIT KyController::instance()->mqttClient()->dataRecv("manager", names);
    QVERIFY(KyController::instance()->recordDirExists("Lesson"));
}

void TestKyFileDialogs::renamePresetAndDuplicate()
{
    KyRenameDlg dialog;
    QSignalSpy renamed(&dialog, &KyRenameDlg::sigNewName);
    dialog.setFilePath("/mnt/rec/Lesson");
    dialog.show();
    // Only the last part of the path is offered for editing.
    QCOMPARE(child<QLineEdit>(&dialog, "lineEdit")->text(), QString("Lesson"));
    QVERIFY(child<QPushButton>(&dialog, "clearBtn")->isVisibleTo(&dialog));
    auto *ok = child<QPushButton>(&dialog, "okBtn");
    QVERIFY(ok->isEnabled());
    // The unchanged name is itself in the list of known folders, so confirming it counts as a
    // duplicate: the dialog stays open and emits nothing.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(child<QLabel>(&dialog, "errLabel")->text(), QString("Duplicate folder names"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(renamed.count(), 0);
    // Emptying the field has three effects checked below: OK is disabled, the clear button hides
    // and the old error text goes.
    QTest::mouseClick(child<QPushButton>(&dialog, "clearBtn"), Qt::LeftButton);
    QVERIFY(!ok->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "clearBtn")->isVisibleTo(&dialog));
    QVERIFY(child<QLabel>(&dialog, "errLabel")->text().isEmpty());
}

// The typed text is added to the end of the preset, so "A" with "Lesson_2" gives "ALesson_2". The
// modify column says whether the OK button must end up enabled and a new name be emitted.
void TestKyFileDialogs::renameNameRule_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("modify");
    QTest::newRow("letters, digits, underscore") << "A"
                                                 << "Lesson_2" << true;
    QTest::newRow("ideographs") << "A"
                                << "物理课" << true;
    QTest::newRow("space refused") << "A"
                                   << " x" << true; // the space is not typed: "Ax"
    // A preset the rule refuses lets anything be typed: Modify still follows the rule.
    QTest::newRow("preset with a space") << "Lesson 1"
                                         << "" << false;
    // The hyphen makes this preset one the rule refuses, so the path is let into the field. The
    // result, "my-class/../x", would lead to another folder, which is why OK must stay disabled.
    QTest::newRow("preset, path typed") << "my-class"
                                        << "/../x" << false;
}

void TestKyFileDialogs::renameNameRule()
{
    QFETCH(QString, preset);
    QFETCH(QString, typed);
    QFETCH(bool, modify);
    KyRenameDlg dialog;
    QSignalSpy renamed(&dialog, &KyRenameDlg::sigNewName);
    dialog.setFilePath("/mnt/rec/" + preset);
    dialog.show();
    auto *edit = child<QLineEdit>(&dialog, "lineEdit");
    edit->setFocus();
    // Moves the cursor to the end and drops any selection. Otherwise insert() would replace a
    // selected preset instead of adding to it.
    edit->end(false);
    edit->insert(typed); // typed text passes the validator as keys would
    auto *ok = child<QPushButton>(&dialog, "okBtn");
    QCOMPARE(ok->isEnabled(), modify);
    // Spaces are ruled out only where a rename is expected. A preset that already has one keeps
    // it.
    QVERIFY(!edit->text().contains(' ') || !modify);
    // Clicked in every row: a disabled button ignores the click, which gives the count of 0.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(renamed.count(), modify ? 1 : 0);
}

void TestKyFileDialogs::renameEmitsNewPath()
{
    KyRenameDlg dialog;
    QSignalSpy renamed(&dialog, &KyRenameDlg::sigNewName);
    dialog.setFilePath("/mnt/rec/Old");
    dialog.show();
    auto *edit = child<QLineEdit>(&dialog, "lineEdit");
    edit->clear();
    QTest::keyClicks(edit, "New_1");
    QTest::mouseClick(child<QPushButton>(&dialog, "okBtn"), Qt::LeftButton);
    QCOMPARE(renamed.count(), 1);
    // The signal carries a whole path: the folder /mnt/rec is kept and only the last part, "Old",
    // is replaced.
    QCOMPARE(renamed.first().at(0).toString(), QString("/mnt/rec/New_1"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The columns are the FTP settings, the button to press (empty for none), the target the signal
// must carry and the page shown on opening.
void TestKyFileDialogs::uploadTarget_data()
{
    QTest::addColumn<QJsonObject>("ftp");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("page");
    QTest::newRow("no FTP known") << QJsonObject{} << ""
                                  << "ZYPT"
                                  << "tipWgt";
    // Naming thirdBtn here shows that FTP cannot become the target while it is switched off.
    QTest::newRow("FTP off") << QJsonObject{{"turnon", false}} << "thirdBtn"
                             << "ZYPT"
                             << "tipWgt";
    QTest::newRow("FTP chosen") << QJsonObject{{"turnon", true}} << "thirdBtn"
                                << "FTP"
                                << "selectWgt";
    QTest::newRow("platform pressed twice") << QJsonObject{{"turnon", true}} << "platformBtn"
                                            << "ZYPT"
                                            << "selectWgt";
}

void TestKyFileDialogs::uploadTarget()
{
    QFETCH(QJsonObject, ftp);
    QFETCH(QString, press);
    QFETCH(QString, target);
    QFETCH(QString, page);
    // Must come before the dialog is built, since the page is compared without any further update.
    KyCoreIPC::instance()->setFtpParam(ftp);
    KyUploadSelectedDlg dialog;
    dialog.show();
    QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentWidget()->objectName(), page);
    QSignalSpy chosen(&dialog, &KyUploadSelectedDlg::sigOkBtnClicked);
    if (!press.isEmpty()) {
        auto *b = dialog.findChild<QPushButton *>(press);
        // A button that is not on show is left alone, as a user could not press it.
        if (b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            // A second press must not undo the choice: with thirdBtn pressed twice the target is
            // still "FTP".
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    QTest::mouseClick(child<QPushButton>(&dialog, "okBtn"), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).toString(), target);
}

void TestKyFileDialogs::uploadChooserLogsNoPassword()
{
    KyCoreIPC::instance()->setFtpParam({{"turnon", true}, {"user", "teacher"}, {"password", "s3cret-ftp"}});
    logLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    {
        // The inner block destroys the dialog while keepLog is still installed, so messages from
        // its destructor are caught too.
        KyUploadSelectedDlg dialog;
    }
    // Restored before the checks, because a failing QVERIFY returns at once and would leave
    // keepLog in place for the following tests.
    qInstallMessageHandler(previous);
    const QString log = logLines.join('\n');
    // This check and the next prove that the settings really were logged and caught. Without them,
    // an empty log would pass the last check.
    QVERIFY(log.contains("isSupportFTP"));
    QVERIFY(log.contains("teacher"));
    QVERIFY(!log.contains("s3cret-ftp"));
}

void TestKyFileDialogs::screenshots()
{
    for (const QString &language : KyTest::languages()) {
        // Switched before the dialogs of this round are built, so that their texts are in the
        // language under test.
        QVERIFY(KyTest::useLanguage(language));
        KyAskDialog ask;
        ask.setRecycleQuestion();
        ask.show();
        KyTest::screenshot(&ask, "file_ask_" + language);
        QVERIFY2(KyTest::clippedTexts(&ask).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&ask)));
        KyFileAskDlg restore;
        // The message is rich text because of the line break, so the folder name is escaped to
        // keep its characters from being read as markup.
        restore.setMessage(QCoreApplication::translate("QObject", "Duplicate folders renamed automatically") + "<br/>"
            + QString("Lesson_1").toHtmlEscaped());
        restore.show();
        KyTest::screenshot(&restore, "file_restore_ask_" + language);
        QVERIFY2(
            KyTest::clippedTexts(&restore).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&restore)));
        KyRenameDlg rename;
        rename.setFilePath("/mnt/rec/Lesson");
        rename.show();
        // Confirming the unchanged name brings up the duplicate error, so that text is in the
        // picture and in the clipping check as well.
        QTest::mouseClick(rename.findChild<QPushButton *>("okBtn"), Qt::LeftButton);
        KyTest::screenshot(&rename, "file_rename_" + language);
        QVERIFY2(KyTest::clippedTexts(&rename).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&rename)));
        // With FTP on, the dialog opens on the page that offers the choice of target instead of
        // the plain tip.
        KyCoreIPC::instance()->setFtpParam({{"turnon", true}});
        KyUploadSelectedDlg upload;
        upload.show();
        KyTest::screenshot(&upload, "file_upload_target_" + language);
        QVERIFY2(KyTest::clippedTexts(&upload).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&upload)));
    }
}

QTEST_MAIN(TestKyFileDialogs)
#include "tst_kyfiledialogs.moc"
