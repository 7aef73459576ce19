/*
 * Drives the FTP settings page against a joined test appliance and checks three things: which
 * saves go out, what KyCoreIPC holds afterwards and what the log reveals. Each test gets a new
 * page from init, types into it through fill, clicks save and waits for a toast or a recorded
 * command. The appliance and the KyCoreIPC store outlive the single test, so stored values carry
 * over while faults, the ftp state and toasts are reset. A message handler installed at the start
 * records log lines for the password check.
 */
#include "KyJoinedAppliance.h"
#include "cloud/KyFileSetting.h"
#include "core/KyCoreIPC.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
QStringList &logLines()
{
    static QStringList lines;
    return lines;
}
QtMessageHandler previous = nullptr;
// Passes each message on after recording it, so warnings still reach the test output.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    logLines().append(text);
    if (previous)
        previous(type, context, text);
}
// Percent-decoding would turn %41 into A, so the exact comparison after a save notices a value
// decoded on the way. The part before the percent sign stays the same either way, and the log
// search uses that part.
const QString secret = QStringLiteral("s3cr%41t-ftp");
} // namespace

class TestKyFileSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void emptyAddressSendsNothing();
    void savedValuesComeBackMasked();
    void storesWhatWasSentNotWhatWasTypedSince();
    void anotherSurfacesAnswerStoresNothing();
    void refusedSaveKeepsTheStoredValues();
    void screenshots();

private:
    // Finds fields by object name and returns null for an unknown one, which callers don't check.
    // Renaming a widget in the page means changing the name here too.
    QLineEdit *edit(const char *name) { return m_page->findChild<QLineEdit *>(QLatin1String(name)); }
    void fill(const QString &address, const QString &password);
    void save() { m_page->findChild<QPushButton *>("saveFtpBtn")->click(); }

    KyJoinedAppliance m_room{QStringLiteral("10.77.0.44")};
    std::unique_ptr<KyFileSetting> m_page;
};

// English must be active before the first page is built, because the tests compare toasts by their
// English text.
void TestKyFileSetting::initTestCase()
{
    previous = qInstallMessageHandler(capture);
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
    QVERIFY(m_room.join());
}

// Runs before each test function. With accept on and confirm off, a save succeeds and the answer
// carries no values, so the page has to store what it sent. Old toasts must go because
// emptyAddressSendsNothing compares the whole list.
void TestKyFileSetting::init()
{
    QVERIFY(m_room.control().clearFaults());
    QVERIFY(m_room.control().setState("ftp", {{"accept", true}, {"confirm", false}}));
    m_room.ui.toasts.clear();
    m_page = std::make_unique<KyFileSetting>();
    m_page->show();
    m_page->initData();
}

void TestKyFileSetting::cleanup()
{
    m_page.reset();
}

// Only address and password vary; the other fields get fixed values. The checked openUploadRb is
// what later reads back as turnon true.
void TestKyFileSetting::fill(const QString &address, const QString &password)
{
    edit("addressLe")->setText(address);
    edit("nameLe")->setText("teacher");
    edit("passwordLe")->setText(password);
    edit("portLe")->setText("21");
    edit("dirLe")->setText("lessons");
    m_page->findChild<QRadioButton *>("openUploadRb")->setChecked(true);
}

void TestKyFileSetting::emptyAddressSendsNothing()
{
    // Taken before both clicks, so the final count of one command also proves that the save with
    // the empty address sent nothing.
    const qint64 since = m_room.mark();
    fill(QString(), secret);
    save();
    QCOMPARE(m_room.toastTexts(), QStringList{"The address cannot be empty"});
    // The port takes digits only.
    QTest::keyClicks(edit("portLe"), "2a1-");
    // Key clicks pass through the field's input checks, which setText in fill bypasses. The next
    // fill puts 21 back whatever was typed.
    QVERIFY(!edit("portLe")->text().contains('a'));
    fill("10.77.0.60", secret);
    save();
    QVERIFY(m_room.waitCommands("ftp", "save", since));
    QCOMPARE(m_room.commands("ftp", "save", since).size(), 1);
}

void TestKyFileSetting::savedValuesComeBackMasked()
{
    logLines().clear();
    fill("10.77.0.61", secret);
    save();
    // The store is read right after this without polling, so the page must have stored the values
    // by the time the toast is seen.
    QVERIFY(m_room.waitToast("Saved"));
    const QJsonObject stored = KyCoreIPC::instance()->ftpParam();
    QCOMPARE(stored.value("address").toString(), QStringLiteral("10.77.0.61"));
    QCOMPARE(stored.value("password").toString(), secret);
    QCOMPARE(stored.value("turnon").toBool(), true);

    // Leave the tab and come back: the values stand, the password masked.
    m_page = std::make_unique<KyFileSetting>();
    m_page->show();
    m_page->initData();
    QCOMPARE(edit("addressLe")->text(), QStringLiteral("10.77.0.61"));
    QCOMPARE(edit("portLe")->text(), QStringLiteral("21"));
    QCOMPARE(edit("passwordLe")->text(), secret);
    // The echo mode changes only what is drawn; text() still returns the real password, which is
    // why both checks hold together.
    QCOMPARE(edit("passwordLe")->echoMode(), QLineEdit::Password);
    QVERIFY2(logLines().filter("s3cr").isEmpty(), qPrintable(logLines().filter("s3cr").join('\n')));
}

void TestKyFileSetting::storesWhatWasSentNotWhatWasTypedSince()
{
    // Holds the answer back so that the edits below happen while the save is still under way.
    QVERIFY(m_room.control().addFault({"slow", "file", "ftp", "save", "delay", 600, 1}));
    fill("10.77.0.62", "first");
    save();
    edit("addressLe")->setText("typed.after.save");
    edit("passwordLe")->setText("second");
    QVERIFY(m_room.waitToast("Saved"));
    const QJsonObject stored = KyCoreIPC::instance()->ftpParam();
    QCOMPARE(stored.value("address").toString(), QStringLiteral("10.77.0.62"));
    QCOMPARE(stored.value("password").toString(), QStringLiteral("first"));

    // An answer that carries the service's values stores those.
    QVERIFY(m_room.control().setState("ftp", {{"confirm", true}}));
    m_room.ui.toasts.clear();
    fill("10.77.0.63", "third");
    save();
    QVERIFY(m_room.waitToast("Saved"));
    QCOMPARE(KyCoreIPC::instance()->ftpParam().value("address").toString(), QStringLiteral("10.77.0.63"));
}

void TestKyFileSetting::anotherSurfacesAnswerStoresNothing()
{
    fill("10.77.0.64", "mine");
    save();
    QVERIFY(m_room.waitToast("Saved"));
    // Another panel saved; its answer without values reaches this one too.
    m_room.ui.toasts.clear();
    QVERIFY(m_room.control().inject("file", {{"type", "ftp"}, {"cmd", "save"}, {"result", true}}));
    QVERIFY(m_room.waitToast("Saved"));
    QCOMPARE(KyCoreIPC::instance()->ftpParam().value("address").toString(), QStringLiteral("10.77.0.64"));
    // With values, they are the appliance's now.
    QVERIFY(m_room.control().inject("file",
        {{"type", "ftp"}, {"cmd", "save"}, {"result", true},
            {"ftpConfig", QJsonObject{{"address", "10.77.0.65"}, {"turnon", false}}}}));
    // Polls the store, since the toast list still holds the previous "Saved" and could not tell
    // when this answer arrives.
    QTRY_COMPARE(KyCoreIPC::instance()->ftpParam().value("address").toString(), QStringLiteral("10.77.0.65"));
    // The stored object is replaced, not merged: fill had entered teacher, the injected values
    // have no name, so it reads back empty.
    QCOMPARE(KyCoreIPC::instance()->ftpParam().value("name").toString(), QString());
}

void TestKyFileSetting::refusedSaveKeepsTheStoredValues()
{
    // Whatever the earlier tests left is the reference; comparing whole objects catches a change
    // in any key.
    const QJsonObject before = KyCoreIPC::instance()->ftpParam();
    QVERIFY(m_room.control().setState("ftp", {{"accept", false}}));
    fill("10.77.0.66", "refused");
    save();
    QVERIFY(m_room.waitToast("The FTP information is incorrect"));
    QCOMPARE(KyCoreIPC::instance()->ftpParam(), before);
}

void TestKyFileSetting::screenshots()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        auto *page = new KyFileSetting;
        KyFormHost host(page, {1650, 900});
        host.show();
        page->initData();
        KyTest::screenshot(&host, "setting-ftp-" + language);
    }
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

QTEST_MAIN(TestKyFileSetting)
#include "tst_kyfilesetting.moc"
