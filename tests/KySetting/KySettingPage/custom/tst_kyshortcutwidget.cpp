/*
 * Tests the shortcut page against a settings file in a temporary directory. Pages are built,
 * operated and rebuilt, and the file is read back separately to see what was really written. The
 * tests share that file and rely on their order: the defaults written by the first are the
 * starting point of the second. The remaining tests check the column of fields and take pictures
 * in both languages.
 */
#include "KyTestSupport.h"
#include "custom/ShortCutWidget.h"
#include "settings/KyConfigManager.h"

#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestShortCutWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void firstStartWritesDefaults();
    void storesOnlyOnConfirmOrClear();
    void greenScreenAddressVerbatim();
    void fieldsInOneColumn();
    void screenshots();

private:
    // Opens the file itself instead of asking the page. A missing key and a cleared one both read
    // as an empty string.
    QString stored(const QString &key)
    {
        return QSettings(m_dir.filePath("guiconfig.ini"), QSettings::IniFormat).value("ShortCut/" + key).toString();
    }

    QTemporaryDir m_dir;
};

void TestShortCutWidget::initTestCase()
{
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
    // Has to happen before the first page is built, because building one writes defaults to the
    // configured file.
    KyConfigManager::instance()->setConfigFile(m_dir.filePath("guiconfig.ini"));
}

void TestShortCutWidget::firstStartWritesDefaults()
{
    ShortCutWidget page;
    QCOMPARE(stored("beginRecord"), QStringLiteral("ctrl+g"));
    QCOMPARE(stored("pauseRecord"), QStringLiteral("ctrl+f"));
    for (const char *key : {"personCut", "lastPageCut", "nextPageCut", "lastVideoCut", "nextVideoCut"})
        QCOMPARE(stored(key), QStringLiteral("ctrl+y"));
    // The file has ctrl+g in lower case; QKeySequence ignores case when parsing, so the field
    // shows Ctrl+G.
    QCOMPARE(page.findChild<QKeySequenceEdit *>("beginEdit")->keySequence(), QKeySequence("Ctrl+G"));
    QCOMPARE(page.pendingText(0), QStringLiteral("Ctrl+G"));
}

void TestShortCutWidget::storesOnlyOnConfirmOrClear()
{
    auto page = std::make_unique<ShortCutWidget>();
    auto *edit = page->findChild<QKeySequenceEdit *>("pauseEdit");
    auto *modify = page->findChild<QPushButton *>("pauseBtn");
    edit->setKeySequence(QKeySequence("Ctrl+K"));
    QCOMPARE(stored("pauseRecord"), QStringLiteral("ctrl+f")); // typed, not confirmed
    // The old page is destroyed here together with its widgets, so the pointers to its field and
    // button must be fetched again below.
    page = std::make_unique<ShortCutWidget>();
    QCOMPARE(page->findChild<QKeySequenceEdit *>("pauseEdit")->keySequence(), QKeySequence("Ctrl+F"));

    edit = page->findChild<QKeySequenceEdit *>("pauseEdit");
    modify = page->findChild<QPushButton *>("pauseBtn");
    // The same button works in two steps: the first click starts editing and changes the caption
    // to determine, the second stores the sequence and changes it back.
    modify->click();
    QCOMPARE(modify->text(), QStringLiteral("determine"));
    edit->setKeySequence(QKeySequence("Ctrl+K"));
    modify->click();
    QCOMPARE(modify->text(), QStringLiteral("modify"));
    QCOMPARE(stored("pauseRecord"), QStringLiteral("Ctrl+K"));

    // Clear stores an empty value at once; it loads back empty.
    page->findChild<QPushButton *>("lastClearBtn")->click();
    QCOMPARE(stored("lastPageCut"), QString());
    page = std::make_unique<ShortCutWidget>();
    QVERIFY(page->findChild<QKeySequenceEdit *>("lastEdit")->keySequence().isEmpty());
}

void TestShortCutWidget::greenScreenAddressVerbatim()
{
    ShortCutWidget page;
    // The blanks at both ends would expose any trimming, and the text any check of the address
    // format.
    page.findChild<QLineEdit *>("lineEdit")->setText(" not an address ");
    page.findChild<QPushButton *>("connectBtn")->click();
    QCOMPARE(stored("greenScreenIP"), QStringLiteral(" not an address "));
}

// Chinese captions are as wide as their texts, English ones have a design width: in both the
// fields start on one line, the address field one row margin left of the shortcut fields.
void TestShortCutWidget::fieldsInOneColumn()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        QLocale::setDefault(QLocale(language));
        ShortCutWidget page;
        page.resize(1600, 900);
        page.show();
        // Positions are meaningful only once the window is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto lefts = [&page] {
            // Adds the row margin of 20 to the address field's position: at x 180 it counts as 200
            // and matches shortcut fields starting at 200.
            QList<int> x{page.findChild<QLineEdit *>("lineEdit")->mapTo(&page, QPoint()).x() + 20};
            for (const QKeySequenceEdit *edit : page.findChildren<QKeySequenceEdit *>())
                x << edit->mapTo(&page, QPoint()).x();
            return x;
        };
        // One address field and seven shortcut fields; without this count a missing field would go
        // unnoticed as a mere misalignment.
        QCOMPARE(lefts().size(), 8);
        // Calls lefts again on each try, so a layout that settles late still passes.
        QTRY_VERIFY2(lefts().count(lefts().first()) == 8, qPrintable(language));
        QCOMPARE(KyTest::clippedTexts(&page), QString());
    }
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void TestShortCutWidget::screenshots()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        QLocale::setDefault(QLocale(language));
        ShortCutWidget page;
        page.resize(1600, 900);
        page.show();
        KyTest::screenshot(&page, "setting-smartpen-" + language);
    }
    // The default locale applies to the whole process, so the last loop value must not stay in
    // force.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

QTEST_MAIN(TestShortCutWidget)
#include "tst_kyshortcutwidget.moc"
