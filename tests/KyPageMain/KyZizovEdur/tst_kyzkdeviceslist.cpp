/*
 * Drives the devices list page through its slots, buttons and modal dialogs, then checks the saved
 * model, the found model and devices.json against each other. Each test starts with a fresh
 * directory from init(), puts any saved list into the file first and only then builds the page on
 * m_path. Reading with onDisk() flushes pending writes, while onDiskNow() shows what the page has
 * written by itself. Dialog handlers have to be armed before the call that opens the dialog,
 * because that call does not return until the dialog is closed.
 */
#include "KyFullDisk.h"
#include "KyLogCapture.h"
#include "KyTestSupport.h"
#include "KyZizovEdur/KyZKDeviceAddDialog.h"
#include "KyZizovEdur/KyZKDeviceAddDialogForm.h"
#include "KyZizovEdur/KyZKDevicesModel.h"
#include "KyZizovEdur/KyZKDevicesView.h"
#include "KyZizovEdur/KyZizovEdurDevicesListWidget.h"
#include "KyZizovEdur/KyZizovEdurDevicesListWidgetForm.h"
#include "devices/KyZKDevicesFile.h"
#include "dialogs/KyPageBlockDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// An empty room falls back to "Room " + sn, so record("B", ip) carries "Room B", the name the full
// disk test looks for.
QByteArray record(const QString &sn, const QString &ip, const QString &version = "2.4.1", const QString &room = {})
{
    return QJsonDocument(
        QJsonObject{{"sn", sn}, {"ip", ip}, {"version", version}, {"roomName", room.isEmpty() ? "Room " + sn : room},
            {"modelHuman", "KY-R2"}, {"deviceType", 0}, {"type", "nvr"}})
        .toJson(QJsonDocument::Compact);
}
QStringList sns(const QList<KyZKDeviceItem> &devices)
{
    QStringList out;
    for (const auto &d : devices)
        out << d.sn;
    return out;
}
// devices.json once the page has written what it holds.
QList<KyZKDeviceItem> onDisk(KyZizovEdurDevicesListWidget &list)
{
    list.flushSave();
    return KyZKDevicesFile::read(list.devicesPath());
}
// devices.json as it is now: what the user did is there without a flush.
QList<KyZKDeviceItem> onDiskNow(KyZizovEdurDevicesListWidget &list)
{
    return KyZKDevicesFile::read(list.devicesPath());
}
// The slot is found by name at run time, so a renamed slot or a changed signature fails here and
// not in the build. QVERIFY returns from this helper only; the calling test runs on, already
// marked as failed.
void report(QObject *page, const char *slot, const QByteArray &data)
{
    QVERIFY(QMetaObject::invokeMethod(page, slot, Q_ARG(QString, QString()), Q_ARG(QByteArray, data)));
}
// Answers the next modal dialog of type T once it is up.
template<typename T> void whenModal(const std::function<void(T *)> &act)
{
    // Allocated on the heap because whenModal() returns before the dialog exists. The timer polls
    // every 20 ms and deletes itself once a T has been seen.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // A modal dialog of another type gives a null cast and polling goes on, so handlers for
        // two nested dialogs can wait side by side.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before act() runs, since act() may open a nested event loop in which a
            // running timer would fire again and answer twice.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(20);
}
} // namespace

class TestDevicesList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void loadWritesOnceAndDropsDuplicates();
    void earlyAddKeepsSavedList();
    void savedFieldChangeIsWritten();
    void burstIsWrittenOnce();
    void fullDiskKeepsSavedListUntilWritten();
    void addByAddress();
    void placeholderReplacedByOnlineAnswer();
    void existingAddressRefused();
    void saveAndUnsaveFromFound();
    void statusAndSearch();
    void searchButtonState();

private:
    // The default of 60 s keeps the delayed start out of a test's way; tests that need the file
    // loaded or the scan started pass 0.
    std::unique_ptr<KyZizovEdurDevicesListWidget> page(int initDelayMs = 60000);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// Qt Test runs this before each test function. Replacing m_dir deletes the previous directory, and
// setting m_path again undoes the redirection made by the full disk test.
void TestDevicesList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath("config/devices.json");
}

std::unique_ptr<KyZizovEdurDevicesListWidget> TestDevicesList::page(int initDelayMs)
{
    return std::make_unique<KyZizovEdurDevicesListWidget>(nullptr, m_path, initDelayMs);
}

void TestDevicesList::loadWritesOnceAndDropsDuplicates()
{
    QDir().mkpath(m_dir->filePath("config"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written by hand so that the duplicate and the record without an address reach the loader. Of
    // the four records two remain: the second A replaces the address of the first, and B is
    // dropped for its empty address.
    file.write("[" + record("A", "10.77.0.21") + "," + record("A", "10.77.0.22") + "," + record("B", "") + ","
        + record("C", "10.77.0.23") + "]");
    file.close();
    auto list = page(0);
    QTRY_COMPARE(list->savedModel()->rowCount(), 2);
    QCOMPARE(sns(onDisk(*list)), (QStringList{"A", "C"}));
    QCOMPARE(list->savedModel()->deviceBySn("A").ip, QStringLiteral("10.77.0.22"));
}

// An add that arrives before the delayed load must not produce a file holding N alone. The order
// A, B, N shows that the saved entries are taken in ahead of the new one.
void TestDevicesList::earlyAddKeepsSavedList()
{
    QVERIFY(KyZKDevicesFile::write(
        m_path, {KyZKDeviceItem(record("A", "10.77.0.21")), KyZKDeviceItem(record("B", "10.77.0.22"))}));
    auto list = page(); // the file is not read for a while yet
    report(list.get(), "onAddDeviceInfo", record("N", "10.77.0.30"));
    QCOMPARE(sns(onDisk(*list)), (QStringList{"A", "B", "N"}));
}

void TestDevicesList::savedFieldChangeIsWritten()
{
    QVERIFY(KyZKDevicesFile::write(m_path, {KyZKDeviceItem(record("A", "10.77.0.21"))}));
    auto list = page(0);
    QTRY_COMPARE(list->savedModel()->rowCount(), 1);
    // Gets any write left over from loading out of the way, so that the modification time taken
    // next can only move because of the status change.
    list->flushSave();
    const QDateTime before = QFileInfo(m_path).lastModified();
    QVERIFY(QMetaObject::invokeMethod(
        list.get(), "onDeviceStatusChanged", Q_ARG(QString, "10.77.0.21"), Q_ARG(QString, "A"), Q_ARG(bool, false)));
    QCOMPARE(list->savedModel()->deviceBySn("A").isOnline, false);
    list->flushSave();
    QCOMPARE(QFileInfo(m_path).lastModified(), before); // the online flag is not stored
    // Same sn with a new address and a new version: the saved entry is updated in place, and both
    // fields must reach the file.
    QVERIFY(QMetaObject::invokeMethod(
        list.get(), "onDeviceInfo", Q_ARG(QString, "A"), Q_ARG(QByteArray, record("A", "10.77.0.44", "2.5.0"))));
    const QList<KyZKDeviceItem> saved = onDisk(*list);
    QCOMPARE(saved.value(0).ip, QStringLiteral("10.77.0.44"));
    QCOMPARE(saved.value(0).version, QStringLiteral("2.5.0"));
}

void TestDevicesList::burstIsWrittenOnce()
{
    auto list = page();
    QStringList added;
    for (int i = 0; i < 300; ++i) {
        added << QStringLiteral("N%1").arg(i);
        // The modulo keeps the last octet within 0 to 249, so N0 and N250 share 10.77.1.0. All 300
        // are still expected, because entries are told apart by sn and not by address.
        report(list.get(), "onAddDeviceInfo", record(added.last(), QStringLiteral("10.77.1.%1").arg(i % 250)));
    }
    // The wait runs the event loop until the delayed write happens. The flush inside onDisk() then
    // finds nothing left to write, which is why the counter is still 1 afterwards.
    QTRY_COMPARE(list->fileWrites(), 1);
    QCOMPARE(sns(onDisk(*list)), added);
    QCOMPARE(list->fileWrites(), 1);
}

// A full disk must neither empty devices.json nor lose the change, nor stall the screen.
void TestDevicesList::fullDiskKeepsSavedListUntilWritten()
{
    KyTest::FullDisk disk;
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    // Redirected before page() is called, as the page takes its path on construction. The first
    // list is written while there is still room.
    m_path = disk.filePath("config/devices.json");
    QVERIFY(KyZKDevicesFile::write(m_path,
        {KyZKDeviceItem(record("A", "10.77.0.21")), KyZKDeviceItem(record("B", "10.77.0.22")),
            KyZKDeviceItem(record("C", "10.77.0.23"))}));
    auto list = page(0);
    // A short retry interval lets the second failed attempt show up in the log before the wait
    // below times out.
    list->setSaveRetryInterval(100);
    QTRY_COMPARE(list->savedModel()->rowCount(), 3);
    list->flushSave();
    // Gives a null string when B is not in the file, so comparing the room name also catches a
    // list that was emptied or cut short.
    const auto roomOfB = [&list] {
        for (const KyZKDeviceItem &item : onDiskNow(*list))
            if (item.sn == "B")
                return item.roomName;
        return QString();
    };
    // The GUI thread's longest pause from the change on the full disk until it is on disk.
    qint64 longestPauseMs = 0;
    // Restarted on each tick, so it holds the time since the last one. With a 10 ms ticker, a GUI
    // thread blocked for 300 ms shows up as one gap of about 300 ms.
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(10);
    connect(&ticker, &QTimer::timeout, [&] { longestPauseMs = std::max(longestPauseMs, sinceTick.restart()); });
    KyLogCapture log;
    log.install();
    QVERIFY(disk.fill());
    sinceTick.start();
    ticker.start();
    const auto answer = [&list] {
        QVERIFY(QMetaObject::invokeMethod(list.get(), "onDeviceInfo", Q_ARG(QString, "B"),
            Q_ARG(QByteArray, record("B", "10.77.0.22", "2.4.1", "Renamed"))));
    };
    answer();
    const QStringList noSpace{"file not saved", m_path, "No space left on device"};
    // Two matches prove a retry and not just one failed write; only then is the old content of the
    // file checked.
    QTRY_VERIFY(log.matching(noSpace).size() >= 2); // written, and tried again
    QCOMPARE(onDiskNow(*list).size(), 3);
    QCOMPARE(roomOfB(), QStringLiteral("Room B"));
    disk.free();
    answer(); // the same answer again: the change that did not land is written now
    QTRY_COMPARE(roomOfB(), QStringLiteral("Renamed"));
    QCOMPARE(onDiskNow(*list).size(), 3);
    QTRY_COMPARE(log.matching({"saved after an earlier failure", m_path}).size(), 1);
    ticker.stop();
    qInfo() << "longest pause of the screen:" << longestPauseMs << "ms";
    QVERIFY2(longestPauseMs < 200, qPrintable(QString("the screen stood still for %1 ms").arg(longestPauseMs)));
}

void TestDevicesList::addByAddress()
{
    auto list = page();
    whenModal<KyZKDeviceAddDialog>([](KyZKDeviceAddDialog *dialog) {
        QTest::keyClicks(dialog->form().ipEdit, "10.77.0.31");
        dialog->form().okButton->click();
    });
    QVERIFY(QMetaObject::invokeMethod(list.get(), "on_addButton_clicked"));
    // Until the appliance answers, its address serves as the sn, so the placeholder is looked up
    // by address.
    const KyZKDeviceItem placeholder = list->savedModel()->deviceBySn("10.77.0.31");
    QCOMPARE(placeholder.ip, QStringLiteral("10.77.0.31"));
    QCOMPARE(placeholder.version, QStringLiteral("1.0.6"));
    QCOMPARE(sns(onDiskNow(*list)), QStringList{"10.77.0.31"});
    // The answer has a different sn, so the placeholder can only be matched by its address. It
    // must be replaced, not joined by a second entry.
    report(list.get(), "onAddDeviceInfo", record("REAL", "10.77.0.31"));
    QCOMPARE(sns(list->savedModel()->devices()), QStringList{"REAL"});
    QCOMPARE(sns(onDisk(*list)), QStringList{"REAL"});
}

void TestDevicesList::placeholderReplacedByOnlineAnswer()
{
    auto list = page();
    whenModal<KyZKDeviceAddDialog>([](KyZKDeviceAddDialog *dialog) {
        QTest::keyClicks(dialog->form().ipEdit, "10.77.0.32");
        dialog->form().okButton->click();
    });
    QVERIFY(QMetaObject::invokeMethod(list.get(), "on_addButton_clicked"));
    // The same replacement by the other route: an online answer through onDeviceInfo, not an add
    // answer.
    QVERIFY(QMetaObject::invokeMethod(
        list.get(), "onDeviceInfo", Q_ARG(QString, "REAL2"), Q_ARG(QByteArray, record("REAL2", "10.77.0.32"))));
    QCOMPARE(sns(list->savedModel()->devices()), QStringList{"REAL2"});
}

void TestDevicesList::existingAddressRefused()
{
    QVERIFY(KyZKDevicesFile::write(m_path, {KyZKDeviceItem(record("A", "10.77.0.21"))}));
    auto list = page();
    QString shown;
    whenModal<KyZKDeviceAddDialog>([&shown](KyZKDeviceAddDialog *dialog) {
        QTest::keyClicks(dialog->form().ipEdit, "10.77.0.21");
        // Armed before OK is clicked, because the click opens the message and returns only after
        // it is closed.
        whenModal<KyPageBlockDialog>([&shown](KyPageBlockDialog *message) {
            shown = message->findChild<QLabel *>("label")->text();
            message->findChild<QPushButton *>("cancelBtn")->click();
        });
        dialog->form().okButton->click();
    });
    // The file is read first, so the saved address is known before the file's time.
    QVERIFY(QMetaObject::invokeMethod(list.get(), "on_addButton_clicked"));
    QCOMPARE(shown, QStringLiteral("The device already exists"));
    QCOMPARE(sns(list->savedModel()->devices()), QStringList{"A"});
}

void TestDevicesList::saveAndUnsaveFromFound()
{
    auto list = page(0);
    report(list.get(), "onScanDeviceInfo", record("F", "10.77.0.40"));
    QCOMPARE(list->foundModel()->rowCount(), 1);
    // Emits the view's signal in place of a click on an item. The found entry's flag, the saved
    // list and the file must all follow, the file without a flush.
    Q_EMIT list->form().searchView->sigAddChanged("F", true);
    QVERIFY(list->foundModel()->deviceBySn("F").isAdd);
    QCOMPARE(sns(onDiskNow(*list)), QStringList{"F"});
    Q_EMIT list->form().saveView->sigAddChanged("F", false);
    QVERIFY(!list->foundModel()->deviceBySn("F").isAdd);
    QCOMPARE(list->savedModel()->rowCount(), 0);
    QVERIFY(onDiskNow(*list).isEmpty());
}

void TestDevicesList::statusAndSearch()
{
    auto list = page(0);
    report(list.get(), "onScanDeviceInfo", record("X", "192.168.0.4"));
    report(list.get(), "onScanDeviceInfo", record("Y", "10.0.0.2"));
    // The address is empty, so Y has to be found by its sn alone.
    QVERIFY(QMetaObject::invokeMethod(
        list.get(), "onDeviceStatusChanged", Q_ARG(QString, ""), Q_ARG(QString, "Y"), Q_ARG(bool, false)));
    QCOMPARE(list->foundModel()->deviceBySn("Y").isOnline, false);
    const auto &ui = list->form();
    // QLineEdit does not emit textEdited for setText() or clear(), only for editing by the user.
    // The key presses further down are therefore needed to stand for a user emptying the field.
    ui.searchEdit->setText("192.168");
    QVERIFY(QMetaObject::invokeMethod(list.get(), "on_searchButton_clicked"));
    auto *foundProxy = ui.searchView->findChild<QAbstractItemView *>("iconView")->model();
    QCOMPARE(foundProxy->rowCount(), 1);
    ui.saveDevicesButton->click(); // the saved page keeps its own search
    ui.searchEdit->clear();
    QTest::keyClick(ui.searchEdit, Qt::Key_A);
    QTest::keyClick(ui.searchEdit, Qt::Key_Backspace); // emptied by the user: the saved page resets
    // Still one row: the saved page was in front, so emptying the field left the found page's
    // filter alone. Repeated with the found page in front, it brings back both rows.
    QCOMPARE(foundProxy->rowCount(), 1);
    ui.deviceButton->click();
    QTest::keyClick(ui.searchEdit, Qt::Key_A);
    QTest::keyClick(ui.searchEdit, Qt::Key_Backspace);
    QCOMPARE(foundProxy->rowCount(), 2);
}

void TestDevicesList::searchButtonState()
{
    auto list = page(0);
    const auto &ui = list->form();
    // No button is clicked here: the page starts a scan by itself, and the button stays disabled
    // until onScanEnd.
    QTRY_VERIFY(!ui.autoSearchButton->isEnabled());
    QCOMPARE(ui.autoSearchButton->text(), QStringLiteral("Searching..."));
    QVERIFY(QMetaObject::invokeMethod(list.get(), "onScanEnd"));
    QVERIFY(ui.autoSearchButton->isEnabled());
    QCOMPARE(ui.autoSearchButton->text(), QStringLiteral("Auto Search"));
}

QTEST_MAIN(TestDevicesList)
#include "tst_kyzkdeviceslist.moc"
