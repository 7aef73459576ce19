/*
 * Drives the system settings page against one simulated appliance: a test sets the appliance's
 * state, clicks a button, then looks in the journal for what arrived and at the page, toasts and
 * mask for what came back. The appliance is joined once and keeps its state from test to test,
 * while init() builds a new page for each test and data row. Journal checks take mark() before the
 * click so that older entries do not count. A click may block in a modal dialog, so the answer to
 * it is prepared with onNextModal() beforehand.
 */
#include "KyJoinedAppliance.h"
#include "controls/KyRingLoadingWgt.h"
#include "dialogs/KyFilePicker.h"
#include "system/KySysSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// Acts on the next modal dialog once its event loop runs (the page's exec() does not return
// until then).
void onNextModal(const std::function<void(QWidget *)> &act)
{
    // Started before the click, the timer fires inside the dialog's nested event loop and looks
    // for an active modal widget every 20 ms. The callback has to end the dialog, or the page's
    // exec() goes on waiting.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before act(), so that an event loop running in there cannot trigger it a second
        // time; deleteLater() because the timer is still emitting its own signal.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}
void clickIn(QWidget *dialog, const char *button)
{
    dialog->findChild<QPushButton *>(QLatin1String(button))->click();
}
void chooseFile(QWidget *dialog, const QString &path)
{
    auto *files = qobject_cast<QFileDialog *>(dialog);
    if (!files) {
        // QFAIL returns from this helper only, so the dialog is ended first.
        dialog->close();
        QFAIL("not a file dialog");
    }
    // The program's own picker: dark, touch-sized, under the mask.
    if (!KyFilePicker::isDressed(files)) {
        static_cast<QDialog *>(files)->reject();
        QFAIL("a file dialog of Qt's own look");
    }
    // The whole path in the name field, as a user may type it; the folder need not be listed.
    auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name)
        name->setText(path);
    else
        files->selectFile(path);
    // QFileDialog::accept() is protected but QDialog's is public; the virtual call through the
    // base still runs the file dialog's own checks. These may refuse the name and leave the dialog
    // open, hence the look at isVisible().
    static_cast<QDialog *>(files)->accept();
    if (files->isVisible())
        static_cast<QDialog *>(files)->reject(); // never leave the page's exec() waiting
}
} // namespace

class TestKySysSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void names_data();
    void names();
    void format_data();
    void format();
    void onlineUpdateNeedsBinding();
    void onlineUpdateCheckTimesOut();
    void exportLogBringsTheAppliancesBytes();
    void importUploadsTheFile();
    void factoryResetRingsUntilTheApplianceIsBack();
    void actionsLeaveRoomAroundTheirWords();
    void screenshots();

private:
    QPushButton *button(const char *name) { return m_page->findChild<QPushButton *>(QLatin1String(name)); }

    KyJoinedAppliance m_room{QStringLiteral("10.77.0.42")};
    std::unique_ptr<KySysSetting> m_page;
};

void TestKySysSetting::initTestCase()
{
    // The tests compare English captions and toasts, so the language is set before init() builds
    // the first page.
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
    QVERIFY(m_room.join());
}

void TestKySysSetting::init()
{
    // Runs before each data row too, so a test that waits for a toast or compares the whole list
    // does not see those of an earlier row.
    m_room.ui.toasts.clear();
    m_page = std::make_unique<KySysSetting>();
    m_page->resize(1650, 1008);
    m_page->show();
    m_page->initData();
}

void TestKySysSetting::cleanup()
{
    m_page.reset();
}

void TestKySysSetting::names_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("config");
    QTest::newRow("plain") << "KY-R"
                           << "/desk/config_20260101120000.KY-R.bin";
    // Slash and backslash each become an underscore, so the model cannot add a folder to the path.
    // In the next row the dots stay: the one before the model and the model's own two make three
    // in a row.
    QTest::newRow("separators replaced") << "KY/R\\2"
                                         << "/desk/config_20260101120000.KY_R_2.bin";
    QTest::newRow("climbing out stays in the folder") << "../../etc"
                                                      << "/desk/config_20260101120000..._.._etc.bin";
}

void TestKySysSetting::names()
{
    QFETCH(QString, model);
    QFETCH(QString, config);
    QCOMPARE(KySysSetting::configExportPath("/desk", "20260101120000", model), config);
    QCOMPARE(KySysSetting::logExportPath("/desk", "20260101120000"), QStringLiteral("/desk/log_20260101120000.tar.gz"));
    // The format error's low 16 bits name it; none below 1.
    QCOMPARE(KySysSetting::diskErrorCode(0x10011), 17);
    // The low 16 bits of -3 are 65533, so a mask alone would not do: a negative value has to give
    // 0.
    QCOMPARE(KySysSetting::diskErrorCode(-3), 0);
}

void TestKySysSetting::format_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("failed");
    QTest::newRow("ends well") << 0 << "Formatting complete" << false;
    // The low 16 bits of 0x30011 are 0x0011, that is 17, which the page must report as
    // "Recording".
    QTest::newRow("recording, high bits set") << 0x30011 << "Recording" << true;
    QTest::newRow("no disk") << 3 << "No Harddisk found" << true;
}

void TestKySysSetting::format()
{
    QFETCH(int, error);
    QFETCH(QString, toast);
    QFETCH(bool, failed);
    QVERIFY(m_room.control().setState("encoder", {{"format_ms", 600}, {"format_error", error}}));
    const qint64 since = m_room.mark();
    // Prepared before the click, which returns only once the confirmation is answered; the busy
    // button is checked right after that.
    onNextModal([](QWidget *dialog) { clickIn(dialog, "okBtn"); });
    button("formatBtn")->click();
    QVERIFY(!button("formatBtn")->isEnabled());
    QCOMPARE(button("formatBtn")->text(), QStringLiteral("Formatting"));
    QVERIFY(m_room.waitRequests("/action/actharddisk", since));
    QCOMPARE(
        m_room.requests("/action/actharddisk", since).first().value("query").toString(), QStringLiteral("format=act"));
    QVERIFY(m_room.waitToast(toast));
    QCOMPARE(m_room.ui.toasts.last().error, failed);
    QVERIFY(button("formatBtn")->isEnabled());
    QCOMPARE(button("formatBtn")->text(), QStringLiteral("Format"));
}

void TestKySysSetting::onlineUpdateNeedsBinding()
{
    // A school without a room is not bound for an update.
    QVERIFY(m_room.control().setState(
        "cloud", {{"bind_info", QJsonObject{{"school", QJsonObject{{"id", 7}}}, {"room", QJsonObject{}}}}}));
    // The new state is followed by a bind_info request, and the test waits until the controller's
    // own copy has changed, so that the click does not come too early.
    QVERIFY(m_room.control().command("cloud", {{"type", "bind_info"}, {"cmd", "get"}}));
    QTRY_VERIFY(!KyController::instance()->bindInfo().value("school").toObject().isEmpty());
    button("pbOnlineUpdate")->click();
    QCOMPARE(m_room.toastTexts(), QStringList{"Please bind and then check for updates"});

    QVERIFY(m_room.control().setState("cloud",
        {{"bind_info",
            QJsonObject{{"school", QJsonObject{{"id", 7}, {"name", "Sunrise School"}}},
                {"room", QJsonObject{{"roomId", 101}}}}}}));
    QVERIFY(m_room.control().command("cloud", {{"type", "bind_info"}, {"cmd", "get"}}));
    // The school is already filled from the first half, so only the room shows that the new
    // binding has arrived.
    QTRY_VERIFY(!KyController::instance()->bindInfo().value("room").toObject().isEmpty());
    const qint64 since = m_room.mark();
    button("pbOnlineUpdate")->click();
    QCOMPARE(button("pbOnlineUpdate")->text(), QStringLiteral("Checking"));
    QVERIFY(!button("pbLocalUpdate")->isEnabled());
    QVERIFY(m_room.waitCommands("update", "online", since));
    QTRY_VERIFY(button("pbOnlineUpdate")->isEnabled());
    QCOMPARE(button("pbOnlineUpdate")->text(), QStringLiteral("Online Update"));
    QVERIFY(button("pbLocalUpdate")->isEnabled());
}

void TestKySysSetting::onlineUpdateCheckTimesOut()
{
    QVERIFY(m_room.control().setState("cloud",
        {{"bind_info", QJsonObject{{"school", QJsonObject{{"id", 7}}}, {"room", QJsonObject{{"roomId", 101}}}}}}));
    QVERIFY(m_room.control().command("cloud", {{"type", "bind_info"}, {"cmd", "get"}}));
    QTRY_VERIFY(!KyController::instance()->bindInfo().value("room").toObject().isEmpty());
    // The cloud never answers the check.
    QVERIFY(m_room.control().addFault({"silent-update", "cloud", "update", "online", "drop", 0, -1}));
    struct Seen
    {
        bool shown = false;
        qint64 atMs = 0;
        QString text, caption;
        bool secondButton = true, mask = false, onlineEnabled = false, localEnabled = false;
        QString onlineText, localText;
    };
    // The callback holds this by value, since a failed wait leaves this function while the timer
    // may still be polling. The QPointer likewise tells it whether the page is gone.
    auto seen = std::make_shared<Seen>();
    QElapsedTimer clock;
    clock.start();
    QPointer<KySysSetting> page = m_page.get();
    // Collects values instead of checking them: a failed check would return from the callback
    // before clickIn() and leave the dialog open. The button states have to be read here, while
    // the dialog is still up.
    onNextModal([seen, clock, page, this](QWidget *dialog) {
        seen->shown = true;
        seen->atMs = clock.elapsed();
        seen->text = dialog->findChild<QLabel *>("label")->text();
        seen->caption = dialog->findChild<QPushButton *>("cancelBtn")->text();
        seen->secondButton = dialog->findChild<QPushButton *>("okBtn")->isVisibleTo(dialog);
        seen->mask = m_room.ui.maskVisible;
        if (page) {
            seen->onlineEnabled = button("pbOnlineUpdate")->isEnabled();
            seen->onlineText = button("pbOnlineUpdate")->text();
            seen->localEnabled = button("pbLocalUpdate")->isEnabled();
            seen->localText = button("pbLocalUpdate")->text();
        }
        clickIn(dialog, "cancelBtn");
    });
    button("pbOnlineUpdate")->click();
    QVERIFY(!button("pbOnlineUpdate")->isEnabled());
    QVERIFY(!button("pbLocalUpdate")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(seen->shown, 22000);
    // The clock starts before the click: the dialog may come no sooner than 15.5 s after that, and
    // the wait above gives it 22 s.
    QVERIFY2(seen->atMs >= 15500, qPrintable(QString::number(seen->atMs)));
    QCOMPARE(seen->text, QStringLiteral("Check failed, try again later"));
    QCOMPARE(seen->caption, QStringLiteral("OK"));
    QVERIFY(!seen->secondButton);
    QVERIFY(seen->mask);
    // The buttons are usable again while the dialog is still up.
    QVERIFY(seen->onlineEnabled);
    QVERIFY(seen->localEnabled);
    QCOMPARE(seen->onlineText, QStringLiteral("Online Update"));
    QCOMPARE(seen->localText, QStringLiteral("Local Update"));
    QTRY_VERIFY(!m_room.ui.maskVisible);
    // Later tests use the same appliance, so the fault is taken off again.
    QVERIFY(m_room.control().clearFaults());
}

void TestKySysSetting::exportLogBringsTheAppliancesBytes()
{
    const QString path = m_room.folder() + "/exported-log.tar.gz";
    onNextModal([path](QWidget *dialog) { chooseFile(dialog, path); });
    button("pbExportLog")->click();
    // The size of a file that does not exist is 0, so polling can begin before the export has
    // created it; each try reads the size through a new QFileInfo.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() >= KyController::exportMinBytes, 10000);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("0 1 2 3 "));
}

void TestKySysSetting::importUploadsTheFile()
{
    const QString path = m_room.folder() + "/saved.KY-R.bin";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'c'));
    file.close();
    const qint64 since = m_room.mark();
    onNextModal([path](QWidget *dialog) { chooseFile(dialog, path); });
    button("pbImportConf")->click();
    QVERIFY(m_room.waitCommands("config", "import_http", since, 1, 10000));
    // Checked without a wait: the upload must already be in the journal when the import command
    // is.
    QVERIFY(!m_room.control().entries("received", {{"path", "/uploadTemp"}}, since).isEmpty());
}

void TestKySysSetting::factoryResetRingsUntilTheApplianceIsBack()
{
    QVERIFY(m_room.control().setState("system", {{"restart_ms", 1500}}));
    const qint64 since = m_room.mark();
    const int ended = m_room.ui.dialogsEnded;
    // No binding is set in this test; the last one set in slot order is school 7 with room 101, in
    // onlineUpdateCheckTimesOut(). cbUnbind stays unticked, which the command must carry as false.
    onNextModal([](QWidget *dialog) {
        QVERIFY(dialog->findChild<QCheckBox *>("cbUnbind")->isVisibleTo(dialog)); // bound: the option is offered
        dialog->findChild<QCheckBox *>("cbFormatDisk")->setChecked(true);
        clickIn(dialog, "pbOk");
    });
    button("pbRestoreDefault")->click();
    QVERIFY(m_room.waitCommands("restore_default_config", {}, since));
    QCOMPARE(m_room.commands("restore_default_config", {}, since).first().value("data").toObject(),
        (QJsonObject{{"format_disk", true}, {"unbind", false}}));
    QVERIFY(m_room.ui.maskVisible);
    // The ring is a window of its own, so it is looked up by name among the application's
    // top-level widgets. Mask and ring are checked at once, since both are due to end when the
    // appliance is back.
    bool ringShown = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        ringShown = ringShown || (w->objectName() == "restoreRing" && w->isVisible());
    QVERIFY(ringShown);
    // The appliance's "guitools_online" ends the mask and what is on it.
    QTRY_COMPARE_WITH_TIMEOUT(m_room.ui.dialogsEnded, ended + 1, 10000);
    QVERIFY(!m_room.ui.maskVisible);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "restoreRing")
            w->close();
    }
}

// The action buttons keep their common width, and a longer translation ("Esporta
// configurazione") widens its button instead of running from edge to edge.
void TestKySysSetting::actionsLeaveRoomAroundTheirWords()
{
    QVERIFY(KyTest::useLanguage(QStringLiteral("it_IT")));
    // On the heap because the host's layout makes the page a child of the host, which deletes it.
    auto *page = new KySysSetting;
    KyFormHost host(page);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    for (const char *name : {"formatBtn", "pbOnlineUpdate", "pbLocalUpdate", "pbExportLog", "pbExportConf",
             "pbImportConf", "pbRestoreDefault"}) {
        auto *button = page->findChild<QPushButton *>(name);
        QVERIFY2(button, name);
        // At least 16 px are required on either side of the words: 188 px of text just fit the
        // common 220 px, while 200 px need a button of 232.
        const int words = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(button->width() >= 220 && button->width() >= words + 2 * 16,
            qPrintable(QStringLiteral("%1 \"%2\": %3 px for %4 px of words")
                           .arg(name, button->text())
                           .arg(button->width())
                           .arg(words)));
        QCOMPARE(button->height(), 60);
    }
    const auto *exportConf = page->findChild<QPushButton *>("pbExportConf");
    QVERIFY2(exportConf->width() > 220, "the longest Italian action kept the common width");
    // The longest Italian caption ("Accensione automatica all'alimentazione") moves every row's
    // buttons and switches with it, so that they still start on one line.
    const int fieldsAt = page->findChild<QPushButton *>("formatBtn")->mapTo(page, QPoint()).x();
    for (const char *name : {"pbOnlineUpdate", "pbExportLog", "pbExportConf", "pbStartOnPower", "pbWOL"})
        QCOMPARE(page->findChild<QPushButton *>(name)->mapTo(page, QPoint()).x(), fieldsAt);
    QCOMPARE(page->findChild<QComboBox *>("cbAutoOffScreen")->mapTo(page, QPoint()).x(), fieldsAt);
    KyTest::screenshot(&host, "setting-system-it_IT");
    // Put back for the next test, whose init() builds its page without choosing a language.
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

void TestKySysSetting::screenshots()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        // Built anew after each change of language, so that its captions are made in that
        // language.
        auto *page = new KySysSetting;
        KyFormHost host(page);
        host.show();
        page->initData();
        KyTest::screenshot(&host, "setting-system-" + language);
    }
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

QTEST_MAIN(TestKySysSetting)
#include "tst_kysyssetting.moc"
