/*
 * Tests the whole file page against its messages: a click or signal goes in, a spy catches the
 * JSON command the page sends, and a made-up reply is fed back. The replies go straight into
 * onMqttRecv(), so no connection is needed. Every test gets a fresh page and spy, while the
 * language, the application properties and the fake UI are set once. A test that raises a question
 * has to create its Answer beforehand, because the dialog holds the caller until it closes. The
 * last tests build pages of their own, to measure captions and lines and to take pictures.
 */
#include "FakeControllerUi.h"
#include "KyApp/KyApp.h"
#include "KyPageFile.h"
#include "grid/FileSystemModel.h"
#include "grid/KyFileTableWidget.h"
#include "link/KyController.h"
#include "pager/KyPageControl.h"
#include "recycle/KyRecycleBinWgt.h"
#include "theme/KyTheme.h"
#include "transfer/KyResourceListWidget.h"

#include "KyTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTest>
#include <QTimer>

namespace {
// Indexes into stackedWidget, as content() returns them; they have to match the order of its
// pages. Index 2 has no name here because no test asks for it.
enum ContentPage { GridPage = 0, UploadPage = 1, EmptyPage = 3, RecyclePage = 4 };

// The number is padded to three digits, so folder 1 is Lesson001, and each folder is created a
// minute after the one before. The size is computed as a double: as an int, 5000000 * i would
// overflow from i = 430.
QJsonObject folderEntry(int i)
{
    const QString name = QStringLiteral("Lesson%1").arg(i, 3, 10, QLatin1Char('0'));
    return {{"fileName", name}, {"absoluteFilePath", "/rec/" + name}, {"baseName", name}, {"isDir", true},
        {"size", 5000000.0 * i}, {"createTime", 1700000000 + i * 60}, {"files", QJsonArray{"/rec/" + name + "/a.mp4"}}};
}

QJsonObject rootListing(int count)
{
    QJsonArray data;
    for (int i = 1; i <= count; ++i)
        data.append(folderEntry(i));
    return {{"type", "file"}, {"cmd", "pathChange"}, {"path", "root"}, {"data", data}};
}

QJsonObject folderListing(const QString &folder, const QStringList &names)
{
    QJsonArray data;
    for (const QString &n : names)
        data.append(QJsonObject{{"fileName", n}, {"absoluteFilePath", folder + "/" + n},
            {"baseName", n.section('.', 0, 0)}, {"isDir", false}, {"size", 2048000}, {"suffix", n.section('.', -1)}});
    return {{"type", "file"}, {"cmd", "pathChange"}, {"path", folder}, {"data", data}};
}

// The result has one entry more than folders, as talk.mp4 is added at the end: binListing(12)
// holds 13. Deletion times rise with i, so the folder built last is the most recent and leads the
// page.
QJsonObject binListing(int folders)
{
    QJsonArray data;
    for (int i = 0; i < folders; ++i)
        data.append(QJsonObject{{"id", 100 + i}, {"name", QStringLiteral("Old%1").arg(i)}, {"suffix", "dir"},
            {"size", 4096 * (i + 1)}, {"delTime", 1700000000 + i}, {"dirName", "/rec"}});
    data.append(QJsonObject{{"id", 900}, {"name", "talk.mp4"}, {"suffix", "file"}, {"size", 1048576},
        {"delTime", 1700000500}, {"dirName", "/rec/Lesson001"}});
    return {{"type", "recycle_bin"}, {"cmd", "file_list"}, {"data", data}};
}

// Answers the next modal dialog: presses a button by object name, or ends it with a code.
class Answer : public QObject
{
public:
    explicit Answer(QString button, int code = 0) : m_button(std::move(button)), m_code(code)
    {
        // The question runs its own event loop while the test waits inside the click, and this
        // timer fires in that loop. It looks every 20 ms until a modal dialog is up, so the Answer
        // can exist well before the question appears.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before answering, so that one Answer serves one dialog. The text is read now
            // because the label may be gone once the dialog has closed.
            m_timer.stop();
            shown = dialog->findChild<QLabel *>(QStringLiteral("msgLabel"))
                ? dialog->findChild<QLabel *>(QStringLiteral("msgLabel"))->text()
                : QString();
            // The code counts only when no button is named; done() then ends the dialog without
            // any button press.
            if (m_button.isEmpty())
                dialog->done(m_code);
            else
                QTest::mouseClick(dialog->findChild<QPushButton *>(m_button), Qt::LeftButton);
        });
        m_timer.start(20);
    }
    // Stays empty until a dialog has been answered, and also if that dialog has no msgLabel.
    QString shown;

private:
    QString m_button;
    int m_code;
    QTimer m_timer;
};

// Keeps the sending order and leaves nothing out, so comparing the list also catches a command too
// many.
QStringList commands(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &args : spy)
        list.append(args.at(0).toJsonObject().value("cmd").toString());
    return list;
}
} // namespace

class TestKyPageFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rootAndFolder();
    void titleButton();
    void deleteSendsPageAndTotal();
    void deleteQuestionGoesOnOnlyWhenAccepted_data();
    void deleteQuestionGoesOnOnlyWhenAccepted();
    void deleteReplyPage_data();
    void deleteReplyPage();
    void deleteReplyEmpty();
    void renameButtonFollowsChecks();
    void renameReturnsToPage();
    void placeholderOnlyForListOnShow();
    void recycleListing();
    void recycleQuestionsGoOnOnlyWhenAccepted_data();
    void recycleQuestionsGoOnOnlyWhenAccepted();
    void restoreQuestion_data();
    void restoreQuestion();
    void discCheck_data();
    void discCheck();
    void sideTabsShowTheirCaptions();
    void toolBarWordsKeepClearOfTheirEdges();
    void recycleBarHasOneLineUnderIt();
    void screenshots();

private:
    // The reply is handled within this call, so a test can compare straight afterwards. If the
    // reply opens a question, the call returns only once the question is closed.
    void feed(const QJsonObject &message) { m_page->onMqttRecv(KyController::T_File, message); }
    // Finds a widget by its object name and gives null if there is none, so the tests depend on
    // these names staying as they are.
    template<typename T> T *child(const char *name) { return m_page->findChild<T *>(QLatin1String(name)); }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    int content() { return child<QStackedWidget>("stackedWidget")->currentIndex(); }
    KyFileTableWidget *grid() { return child<KyFileTableWidget>("fileView"); }
    KyPageControl *pager() { return child<KyPageControl>("pageCtrlWidget"); }
    // The row counts within the page the grid shows, so marking entries on several pages takes a
    // page change between the calls.
    void checkRow(int row)
    {
        FileSystemModel *m = grid()->fileModel();
        m->setData(m->index(row, m->columns().check), true, FileSystemModel::CheckRole);
    }

    // The controller gets a pointer to this object in initTestCase(), and the toasts the page
    // raises are read from its list.
    FakeControllerUi m_ui;
    KyPageFile *m_page = nullptr;
    // Catches commandSent of m_page. Both are made in init() and deleted in cleanup(), the spy
    // first.
    QSignalSpy *m_sent = nullptr;
};

void TestKyPageFile::initTestCase()
{
    // Captions and toasts are compared word for word in English, so en_US has to be in force for
    // the tests that read them.
    QVERIFY(KyTest::useLanguage("en_US"));
    qApp->setProperty("appScale", 1);
    // Comes back as appid in the request for the recycle bin's list.
    qApp->setProperty("appgui_id", "gui-1");
    KyController::instance()->setUi(&m_ui);
}

void TestKyPageFile::init()
{
    m_page = new KyPageFile;
    m_page->resize(1920, 1000);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
    // Created after the page is shown, so that commands sent while it was being built are not
    // counted.
    m_sent = new QSignalSpy(m_page, &KyPageFile::commandSent);
    m_ui.toasts.clear();
}

void TestKyPageFile::cleanup()
{
    delete m_sent;
    delete m_page;
    // The fake UI outlives the page, so its state has to be reset here or it would carry over into
    // the next test.
    m_ui.maskVisible = false;
}

// Twenty folders make three pages. Opening a folder sends the request and already changes
// currentPath() before any reply arrives. After the reply the tool bar stack stands at index 1
// instead of the root's 0, and the title button reads Level Up instead of Back.
void TestKyPageFile::rootAndFolder()
{
    m_page->resetData(false);
    QCOMPARE(m_sent->last().at(0).toJsonObject(),
        (QJsonObject{{"type", "file"}, {"cmd", "pathChange"}, {"data", QJsonObject{{"path", "root"}}}}));
    feed(rootListing(20));
    QCOMPARE(grid()->model()->rowCount(), 9);
    // What screen readers and scripts read: the names on show.
    QCOMPARE(grid()->property("text").toString().section('\n', 0, 0), QString("Lesson001"));
    QCOMPARE(pager()->pageCount(), 3);
    QVERIFY(pager()->isVisible());
    QCOMPARE(child<QPushButton>("closeBtn")->text(), QString("Back"));
    QCOMPARE(child<QStackedWidget>("ctrlStackedWidget")->currentIndex(), 0);
    QVERIFY(child<QWidget>("buttonWidget")->isVisible());

    Q_EMIT grid()->pathChanged("/rec/Lesson001");
    QCOMPARE(m_sent->last().at(0).toJsonObject().value("data").toObject().value("path").toString(),
        QString("/rec/Lesson001"));
    QCOMPARE(m_page->currentPath(), QString("/rec/Lesson001"));
    feed(folderListing("/rec/Lesson001", {"a.mp4", "b.srt"}));
    QCOMPARE(child<QStackedWidget>("ctrlStackedWidget")->currentIndex(), 1);
    QVERIFY(!child<QWidget>("buttonWidget")->isVisible());
    QCOMPARE(child<QPushButton>("closeBtn")->text(), QString("Level Up"));
    QCOMPARE(content(), int(GridPage));

    // An empty folder: the placeholder, and the tool bars stay.
    feed(folderListing("/rec/Lesson002", {}));
    QCOMPARE(content(), int(EmptyPage));
    QCOMPARE(child<QStackedWidget>("ctrlStackedWidget")->currentIndex(), 1);
    QVERIFY(child<QPushButton>("oneLevelUpBtn")->isEnabled());
}

// In a folder the title button asks for the root list and stays on the page; at the root it emits
// backHome and sends nothing.
void TestKyPageFile::titleButton()
{
    QSignalSpy home(m_page, &KyPageBase::backHome);
    feed(folderListing("/rec/Lesson001", {"a.mp4"}));
    m_sent->clear();
    click("closeBtn");
    QCOMPARE(home.count(), 0);
    QCOMPARE(m_sent->last().at(0).toJsonObject().value("data").toObject().value("path").toString(), QString("root"));
    feed(rootListing(3));
    m_sent->clear();
    click("closeBtn");
    QCOMPARE(home.count(), 1);
    QCOMPARE(m_sent->count(), 0);
    // The meaning does not hang on the caption.
    feed(folderListing("/rec/Lesson001", {"a.mp4"}));
    // The caption is overwritten, yet the click must still go up a level, so the count of backHome
    // stays at one.
    child<QPushButton>("closeBtn")->setText(tr("back"));
    click("closeBtn");
    QCOMPARE(home.count(), 1);
}

void TestKyPageFile::deleteSendsPageAndTotal()
{
    feed(rootListing(19));
    // The signal goes to the pager's listeners, which turns the grid's page; setCurrentPage() sets
    // the pager's own number. The test does both to keep the two in step.
    Q_EMIT pager()->pageChanged(3);
    pager()->setCurrentPage(3);
    checkRow(0);
    Q_EMIT pager()->pageChanged(1);
    pager()->setCurrentPage(1);
    checkRow(0);
    checkRow(1);
    // The pager stands on 3 when delete is pressed, and that is the pageNum sent. The total sent
    // is what will be left: 19 entries less the three marked on pages 1 and 3 make 16.
    pager()->setCurrentPage(3);
    // The page and its question both have a button of this name: the Answer looks inside the
    // dialog, the click below inside the page.
    Answer answer("deleteBtn");
    click("deleteBtn");
    const QJsonObject sent = m_sent->last().at(0).toJsonObject();
    QCOMPARE(sent.value("cmd").toString(), QString("deleteFile"));
    QCOMPARE(sent.value("pageNum").toInt(), 3);
    QCOMPARE(sent.value("total").toInt(), 16);
    QCOMPARE(sent.value("data").toArray().size(), 3);
}

void TestKyPageFile::deleteQuestionGoesOnOnlyWhenAccepted_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    QTest::newRow("cancelled") << "cancelBtn" << 0;
    // With no button named, the dialog ends with code -100. Neither this nor a cancel may count as
    // consent, so the page has to test for acceptance and not for one particular refusal.
    QTest::newRow("closed by a reconnect") << "" << -100;
}

void TestKyPageFile::deleteQuestionGoesOnOnlyWhenAccepted()
{
    QFETCH(QString, button);
    QFETCH(int, code);
    feed(rootListing(5));
    checkRow(0);
    m_sent->clear();
    Answer answer(button, code);
    click("deleteBtn");
    QCOMPARE(m_sent->count(), 0);
}

void TestKyPageFile::deleteReplyPage_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QJsonValue>("pageNum");
    QTest::addColumn<int>("shown");
    // Sixteen entries left make two pages, so page 3 falls back to 2.
    QTest::newRow("one page less") << 16 << QJsonValue(3) << 2;
    // Checks from several pages: the named page may lie beyond the last one by more than one.
    QTest::newRow("three pages less") << 5 << QJsonValue(4) << 1;
    // A null or zero page number leads to page 1, although 30 entries fill four pages.
    QTest::newRow("no page named") << 30 << QJsonValue() << 1;
    QTest::newRow("page 0") << 30 << QJsonValue(0) << 1;
    QTest::newRow("page kept") << 30 << QJsonValue(2) << 2;
}

void TestKyPageFile::deleteReplyPage()
{
    QFETCH(int, total);
    QFETCH(QJsonValue, pageNum);
    QFETCH(int, shown);
    feed(rootListing(40));
    // The list of deleted entries is empty, so the pager's figures can come only from total and
    // pageNum.
    QJsonObject reply{{"type", "file"}, {"cmd", "deleteFile"}, {"total", total}, {"data", QJsonArray{}}};
    if (!pageNum.isUndefined())
        reply.insert("pageNum", pageNum);
    feed(reply);
    QCOMPARE(pager()->curPage(), shown);
    // Rounds up in whole numbers: 16 gives 24 / 9 = 2, 5 gives 13 / 9 = 1, and 30 gives 38 / 9 =
    // 4.
    QCOMPARE(pager()->pageCount(), (total + 8) / 9);
    QVERIFY(grid()->model()->rowCount() > 0);
}

// When its last entry goes, a folder is left by asking for the root list; an emptied root has no
// level above it and shows the placeholder. The second reply carries neither pageNum nor data, and
// the page has to cope with that.
void TestKyPageFile::deleteReplyEmpty()
{
    feed(folderListing("/rec/Lesson001", {"a.mp4"}));
    checkRow(0);
    m_sent->clear();
    feed({{"type", "file"}, {"cmd", "deleteFile"}, {"total", 0}, {"pageNum", 1},
        {"data", QJsonArray{QJsonObject{{"absoluteFilePath", "/rec/Lesson001/a.mp4"}}}}});
    QCOMPARE(m_sent->last().at(0).toJsonObject().value("data").toObject().value("path").toString(), QString("root"));
    feed(rootListing(1));
    feed({{"type", "file"}, {"cmd", "deleteFile"}, {"total", 0}});
    QCOMPARE(content(), int(EmptyPage));
}

// Rename needs exactly one mark: the button is off at none, two and nine, and on again with a
// single mark on page 2. Marks change here by row, by Select All and by uncheckAll(), and the
// button has to follow each way.
void TestKyPageFile::renameButtonFollowsChecks()
{
    feed(rootListing(12));
    auto *rename = child<QPushButton>("renameBtn");
    QVERIFY(!rename->isEnabled());
    checkRow(0);
    QVERIFY(rename->isEnabled());
    checkRow(1);
    QVERIFY(!rename->isEnabled());
    click("selectAllBtn"); // all nine of the page
    QCOMPARE(grid()->checkedPaths().size(), 9);
    QVERIFY(!rename->isEnabled());
    click("selectAllBtn");
    QVERIFY(!rename->isEnabled());
    Q_EMIT pager()->pageChanged(2);
    checkRow(0);
    QVERIFY(rename->isEnabled());
    grid()->uncheckAll();
    QVERIFY(!rename->isEnabled());
}

void TestKyPageFile::renameReturnsToPage()
{
    feed(rootListing(20));
    Q_EMIT pager()->pageChanged(2);
    pager()->setCurrentPage(2);
    checkRow(0); // Lesson010
    // Two timers work on the same dialog: edit looks every 5 ms and types the name, this one looks
    // every 20 ms and presses OK. The shorter interval is what gets the name in before the press.
    Answer answer("okBtn");
    QTimer::singleShot(0, this, [] {}); // the dialog opens on the next loop
    auto edit = std::make_unique<QTimer>();
    connect(edit.get(), &QTimer::timeout, this, [&edit] {
        auto *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        edit->stop();
        auto *line = dialog->findChild<QLineEdit *>("lineEdit");
        line->clear();
        QTest::keyClicks(line, "Optics");
    });
    edit->start(5);
    click("renameBtn");
    const QJsonObject sent = m_sent->last().at(0).toJsonObject();
    QCOMPARE(sent.value("cmd").toString(), QString("slotRenameDir"));
    // Only the last part of the path changes and the folder around it is kept: /rec/Lesson010
    // becomes /rec/Optics.
    QCOMPARE(sent.value("data").toObject(), (QJsonObject{{"srcPath", "/rec/Lesson010"}, {"path", "/rec/Optics"}}));
    feed({{"type", "file"}, {"cmd", "slotRenameDirReply"}, {"result", true}});
    QCOMPARE(m_ui.toasts.last().text, QString("Rename successful"));
    QCOMPARE(m_sent->last().at(0).toJsonObject().value("cmd").toString(), QString("pathChange"));
    // A good reply makes the page ask for the list again, and this listing has to bring back page
    // 2, not page 1. The old names are fed once more, so the first row of page 2 is still
    // Lesson010.
    feed(rootListing(20));
    QCOMPARE(pager()->curPage(), 2);
    QCOMPARE(grid()->model()->index(0, 1).data(FileSystemModel::NameRole).toString(), QString("Lesson010"));
    QVERIFY(!child<QPushButton>("renameBtn")->isEnabled());
    // A reply without a result counts as a failure.
    feed({{"type", "file"}, {"cmd", "slotRenameDirReply"}});
    QCOMPARE(m_ui.toasts.last().text, QString("Rename failed"));
}

void TestKyPageFile::placeholderOnlyForListOnShow()
{
    auto *uploads = child<KyResourceListWidget>("uploadView");
    // A new upload list brings its page to the front, further down even from the recycle bin. An
    // emptied list may put up the placeholder only while it is the one on show: emptied behind the
    // recycle bin, it changes nothing.
    uploads->setUploadList({"/rec/L/a.mp4"}, "ZYPT");
    QCOMPARE(content(), int(UploadPage));
    click("recycleBinTabBtn");
    feed(binListing(2));
    QCOMPARE(content(), int(RecyclePage));
    uploads->removeByPath("/rec/L/a.mp4");
    QCOMPARE(content(), int(RecyclePage));
    uploads->setUploadList({"/rec/L/b.mp4"}, "ZYPT");
    QCOMPARE(content(), int(UploadPage));
    // The copy list is not on show, so a change to it must not cover the uploads with the
    // placeholder.
    child<KyResourceListWidget>("copyView")->removeByPath("/nowhere");
    QCOMPARE(content(), int(UploadPage));
    uploads->removeByPath("/rec/L/b.mp4");
    QCOMPARE(content(), int(EmptyPage));
}

void TestKyPageFile::recycleListing()
{
    feed(binListing(3)); // not on the tab: ignored
    QCOMPARE(content(), int(EmptyPage));
    click("recycleBinTabBtn");
    // Opening the tab is what requests the listing; before that, a listing that arrives is
    // dropped.
    const QJsonObject ask = m_sent->last().at(0).toJsonObject();
    QCOMPARE(ask, (QJsonObject{{"type", "recycle_bin"}, {"cmd", "get_file_list"}, {"appid", "gui-1"}}));
    feed(binListing(12));
    QCOMPARE(content(), int(RecyclePage));
    auto *binPager = child<KyPageControl>("recyclePageWgt");
    QVERIFY(binPager->isVisible());
    QCOMPARE(binPager->totalCount(), 13);
    QVERIFY(!child<QPushButton>("restoreBtn")->isEnabled());
    // Marks the page on show only, so nine of the 13 entries are sent for restoring.
    click("allBtn");
    QVERIFY(child<QPushButton>("restoreBtn")->isEnabled());
    m_sent->clear();
    click("restoreBtn");
    const QJsonArray restore = m_sent->last().at(0).toJsonObject().value("data").toArray();
    QCOMPARE(restore.size(), 9);
    // Here path carries the entry's id as a string and not a file path: Old11 was built with id
    // 100 + 11, and as the folder deleted last it comes first.
    QCOMPARE(restore.first().toObject(),
        (QJsonObject{{"action", "ask"}, {"path", "111"}, {"name", "Old11"}, {"suffix", "dir"}}));
    feed({{"type", "recycle_bin"}, {"cmd", "file_list"}, {"data", QJsonArray{}}});
    QCOMPARE(content(), int(EmptyPage));
    QVERIFY(!binPager->isVisible());
}

void TestKyPageFile::recycleQuestionsGoOnOnlyWhenAccepted_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sent");
    // Only okBtn leads to a command; the last column is empty where nothing may be sent.
    QTest::newRow("purge, yes") << "deleteBtn_2"
                                << "okBtn" << 0 << "del";
    QTest::newRow("purge, cancel") << "deleteBtn_2"
                                   << "cancelBtn" << 0 << "";
    QTest::newRow("purge, reconnect") << "deleteBtn_2"
                                      << "" << -100 << "";
    QTest::newRow("empty, yes") << "clearAllBtn"
                                << "okBtn" << 0 << "clear";
    QTest::newRow("empty, reconnect") << "clearAllBtn"
                                      << "" << -100 << "";
}

void TestKyPageFile::recycleQuestionsGoOnOnlyWhenAccepted()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, answer);
    QFETCH(int, code);
    QFETCH(QString, sent);
    click("recycleBinTabBtn");
    feed(binListing(2));
    click("allBtn");
    m_sent->clear();
    Answer reply(answer, code);
    click(buttonName.toLatin1().constData());
    // The whole list is compared, so a yes must send exactly one command and anything else none.
    QCOMPARE(commands(*m_sent), sent.isEmpty() ? QStringList() : QStringList{sent});
    if (sent == "del")
        QCOMPARE(m_sent->last().at(0).toJsonObject().value("data").toArray().size(), 3);
}

void TestKyPageFile::restoreQuestion_data()
{
    QTest::addColumn<QJsonArray>("paths");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QJsonArray>("answer");
    const QJsonObject a{{"path", "A"}, {"name", "Lesson"}};
    const QJsonObject b{{"path", "B"}, {"name", "Music"}};
    QJsonObject renamed = a;
    renamed.insert("action", "rename");
    // The question is about the first path only. OK sends that path back with the action rename,
    // cancel leaves it out, and the paths after it go unchanged either way. Cancelling the only
    // path still sends a reply, with an empty array.
    QTest::newRow("restore") << QJsonArray{a, b} << "okBtn" << QJsonArray{renamed, b};
    QTest::newRow("cancel") << QJsonArray{a, b} << "cancelBtn" << QJsonArray{b};
    QTest::newRow("cancel the only one") << QJsonArray{a} << "cancelBtn" << QJsonArray{};
}

void TestKyPageFile::restoreQuestion()
{
    QFETCH(QJsonArray, paths);
    QFETCH(QString, button);
    QFETCH(QJsonArray, answer);
    const QJsonObject ask{{"type", "recycle_bin"}, {"cmd", "move_out_ask"},
        {"data", QJsonObject{{"paths", paths}, {"newName", "<b>Lesson_1</b>"}}}};
    feed(ask); // not on the tab: ignored
    QCOMPARE(m_sent->count(), 0);
    click("recycleBinTabBtn");
    m_sent->clear();
    // Has to exist before feed(), because the question opens inside that call.
    Answer reply(button);
    feed(ask);
    QCOMPARE(m_sent->count(), 1);
    const QJsonObject sent = m_sent->last().at(0).toJsonObject();
    QCOMPARE(sent.value("cmd").toString(), QString("move_out"));
    QCOMPARE(sent.value("data").toArray(), answer);
    // The appliance's name is text, not markup.
    QVERIFY(reply.shown.endsWith("<br/>&lt;b&gt;Lesson_1&lt;/b&gt;"));
}

void TestKyPageFile::discCheck_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("toast");
    QTest::newRow("full") << 3 << "Disc space is full";
    QTest::newRow("read-only") << 4 << "The disc is read-only";
    QTest::newRow("unknown code: no text") << 9 << "";
}

void TestKyPageFile::discCheck()
{
    QFETCH(int, code);
    QFETCH(QString, toast);
    // Starts on the copy tab so that the return to the local files can be seen; what this click
    // sends is cleared before the reply.
    click("copyingBtn");
    m_sent->clear();
    feed({{"type", "dvd"}, {"cmd", "check"}, {"data", QJsonObject{{"code", code}, {"path", "/dev/sr0"}}}});
    // Back on the local files, whatever the code.
    QVERIFY(child<QPushButton>("localListBtn")->isChecked());
    QCOMPARE(commands(*m_sent), QStringList{"pathChange"});
    QCOMPARE(m_ui.toasts.isEmpty() ? QString() : m_ui.toasts.last().text, toast);
    m_sent->clear();
    // Code 0 reports no error, so the page sends nothing.
    feed({{"type", "dvd"}, {"cmd", "check"}, {"data", QJsonObject{{"code", 0}}}});
    QCOMPARE(m_sent->count(), 0);
}

// Each side tab's caption, as its style lays it out beside the icon, lies inside the tab in every
// language: smaller or on two lines where a translation is long, never cut at or run up to the right edge.
void TestKyPageFile::sideTabsShowTheirCaptions()
{
    const QFont before = QApplication::font();
    QFont font(KyApp::fontFamily());
    font.setPixelSize(18);
    // Set before the pages are built, so that their captions are measured in the program's own
    // font at 18 pixels.
    QApplication::setFont(font);
    // A failed QVERIFY returns at once, so a guard restores the font and language on every way
    // out; lines at the end would be skipped.
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(before);
        KyTest::useLanguage("en_US");
    });
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        KyPageFile page;
        page.resize(1920, 1000);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const char *name : {"localListBtn", "uploadingBtn", "copyingBtn", "recycleBinTabBtn"}) {
            auto *tab = page.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(tab);
            // Applies the style, and with it the font, before anything is measured.
            tab->ensurePolished();
            // Filled by hand because the button's own initStyleOption() is protected. From it the
            // style works out the rectangle left for icon and words.
            QStyleOptionButton option;
            option.initFrom(tab);
            option.text = tab->text();
            option.icon = tab->icon();
            option.iconSize = tab->iconSize();
            const QRect box = tab->style()->subElementRect(QStyle::SE_PushButtonContents, &option, tab);
            const QStringList lines = tab->text().split('\n');
            QVERIFY(lines.size() <= 2);
            for (const QString &line : lines) {
                // Four pixels stand between icon and words. A 24 pixel icon with 80 pixels of
                // words would need 108, so the box would have to be at least 116 wide.
                const int need = tab->iconSize().width() + 4 + tab->fontMetrics().horizontalAdvance(line);
                // A margin stays free before the right edge.
                QVERIFY2(need + 8 <= box.width(),
                    qPrintable(QStringLiteral("%1 %2: %3 needs %4 px in %5")
                                   .arg(language, name, line)
                                   .arg(need)
                                   .arg(box.width())));
            }
            QVERIFY(tab->fontMetrics().height() * lines.size() <= box.height());
        }
    }
}

// A tool bar button widened by a long translation ("Seleziona tutto") keeps room on both sides
// of its words; the last one's words ran up to the bar's right end.
void TestKyPageFile::toolBarWordsKeepClearOfTheirEdges()
{
    const auto restore = qScopeGuard([] { KyTest::useLanguage("en_US"); });
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        KyPageFile page;
        page.resize(1920, 1000);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const char *name : {"renameBtn", "uploadBtn", "copyBtn", "deleteBtn", "selectAllBtn"}) {
            auto *button = page.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button);
            const int words = button->fontMetrics().horizontalAdvance(button->text());
            // Twelve pixels on each side: words 100 pixels wide need a button of at least 124.
            QVERIFY2(button->width() >= words + 2 * 12,
                qPrintable(
                    QStringLiteral("%1 %2: %3 px of words in %4").arg(language, name).arg(words).arg(button->width())));
        }
        // In a folder, "Select All" has its box before its words: both fit ("Seleziona tutto"
        // lost its end, the box's icon being left out of the width).
        page.resetData(false);
        page.onMqttRecv(KyController::T_File, folderListing("/rec/Lesson001", {"a.mp4"}));
        auto *all = page.findChild<QPushButton *>("selectAllFileBtn");
        QTRY_VERIFY(all->isVisible());
        QVERIFY(!all->icon().isNull());
        const int need = all->iconSize().width() + 4 + all->fontMetrics().horizontalAdvance(all->text()) + 2 * 12;
        QVERIFY2(all->width() >= need,
            qPrintable(QStringLiteral("%1: %2 px needed in %3").arg(language).arg(need).arg(all->width())));
    }
}

// The recycle bin's buttons are shorter than their bar: only the bar draws the line under it
// (theirs stood a few pixels above it, under the buttons only).
void TestKyPageFile::recycleBarHasOneLineUnderIt()
{
    KyPageFile page;
    page.resize(1920, 1000);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.findChild<QPushButton *>("recycleBinTabBtn"), Qt::LeftButton);
    page.onMqttRecv(KyController::T_File, binListing(3));
    auto *bar = page.findChild<QWidget *>("recycleBinCtr");
    QTRY_VERIFY(bar->isVisible());
    // Widget coordinates are used as pixel positions in this picture, which fits at a device pixel
    // ratio of 1.
    const QImage shot = bar->grab().toImage();
    for (const char *name : {"clearAllBtn", "restoreBtn", "deleteBtn_2", "allBtn"}) {
        auto *button = page.findChild<QPushButton *>(QLatin1String(name));
        // Beside its words, in its padding.
        const int x = button->mapTo(bar, QPoint(3, 0)).x();
        // The colour at row 2 of this column is taken as the ground, and every row that differs
        // from it counts as a line. Only the bar's bottom row may differ; a line drawn by the
        // button would add a second entry and fail the comparison.
        const QColor ground = shot.pixelColor(x, 2);
        QList<int> lines;
        for (int y = 0; y < shot.height(); ++y) {
            if (shot.pixelColor(x, y) != ground)
                lines << y;
        }
        QCOMPARE(lines, QList<int>{shot.height() - 1});
    }
}

// Takes one page per language through the root, a folder, the recycle bin and the empty upload
// list, with a picture of each. The replies are fed by hand between the clicks, as nothing else
// answers the page's requests.
void TestKyPageFile::screenshots()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        // Over the player's container, as the program lays its pages: its panel colour shows
        // through the preview until a picture arrives.
        QWidget container;
        KyTest::asPlayerContainer(&container, 1920, 1080);
        KyPageFile page(&container);
        page.resize(container.size());
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        page.resetData(false);
        page.onMqttRecv(KyController::T_File, rootListing(100));
        auto *pagerWidget = page.findChild<KyPageControl *>("pageCtrlWidget");
        // A hundred folders make twelve pages, so this is a full page from the middle.
        Q_EMIT pagerWidget->pageChanged(5);
        pagerWidget->setCurrentPage(5);
        QApplication::processEvents(); // pending layouts
        KyTest::screenshot(&container, "file_page_root_" + language);
        page.onMqttRecv(KyController::T_File,
            folderListing(
                "/rec/Lesson001", {"teacher.mp4", "class.mp4", "voice.wav", "lesson.srt", "notes.txt", "report.pdf"}));
        QApplication::processEvents(); // pending layouts
        KyTest::screenshot(&container, "file_page_folder_" + language);
        // The preview, with no picture yet, in the container's colour.
        QCOMPARE(container.grab().toImage().pixelColor(1300, 500).name(), Theme::color(Theme::Color::Panel).name());
        QTest::mouseClick(page.findChild<QPushButton *>("closeBtn"), Qt::LeftButton);
        page.onMqttRecv(KyController::T_File, rootListing(3));
        QTest::mouseClick(page.findChild<QPushButton *>("recycleBinTabBtn"), Qt::LeftButton);
        page.onMqttRecv(KyController::T_File, binListing(12));
        QApplication::processEvents(); // pending layouts
        KyTest::screenshot(&container, "file_page_bin_" + language);
        // No uploads were added to this page, so the tab shows the placeholder.
        QTest::mouseClick(page.findChild<QPushButton *>("uploadingBtn"), Qt::LeftButton);
        QApplication::processEvents(); // pending layouts
        KyTest::screenshot(&container, "file_page_empty_" + language);
    }
}

QTEST_MAIN(TestKyPageFile)
#include "tst_kypagefile.moc"
