/*
 * Tests KyPageBlockDialog by itself, without a host or a mask. The children are looked up by
 * object name, so "okBtn", "cancelBtn", "label" and "label_2" have to keep their names. Some tests
 * set texts and read back captions, visibility and size; result() clicks a button while exec() is
 * running. The last two go through the test languages, switching the language before they build a
 * dialog.
 */
#include "dialogs/KyPageBlockDialog.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestKyPageBlockDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttons_data();
    void buttons();
    void result_data();
    void result();
    void texts();
    void longQuestionsFit();
    void screenshots();
};

void TestKyPageBlockDialog::buttons_data()
{
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<bool>("cancelShown");
    QTest::addColumn<bool>("okShown");
    QTest::newRow("both") << "No"
                          << "Yes" << true << true;
    QTest::newRow("ok alone") << ""
                              << "Yes" << false << true;
    QTest::newRow("cancel alone") << "No"
                                  << "" << true << false;
}

void TestKyPageBlockDialog::buttons()
{
    QFETCH(QString, cancel);
    QFETCH(QString, ok);
    KyPageBlockDialog dialog;
    dialog.setButtonText(cancel, ok);
    // Child widgets report isVisible() as true only once their window is shown, so this has to
    // come before the checks.
    dialog.show();
    auto *cancelBtn = dialog.findChild<QPushButton *>("cancelBtn");
    auto *okBtn = dialog.findChild<QPushButton *>("okBtn");
    QVERIFY(cancelBtn && okBtn);
    QFETCH(bool, cancelShown);
    QFETCH(bool, okShown);
    QCOMPARE(cancelBtn->isVisible(), cancelShown);
    QCOMPARE(okBtn->isVisible(), okShown);
    // An empty text leaves the old caption in place.
    if (!okShown)
        QVERIFY(!okBtn->text().isEmpty());
    if (cancelShown)
        QCOMPARE(cancelBtn->text(), cancel);
}

void TestKyPageBlockDialog::result_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << "okBtn" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "cancelBtn" << int(QDialog::Rejected);
}

void TestKyPageBlockDialog::result()
{
    QFETCH(QString, button);
    QFETCH(int, expected);
    KyPageBlockDialog dialog;
    // exec() blocks, so the click is queued beforehand and runs inside its event loop, once the
    // dialog is visible.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(KyTest::waitFor([&] { return dialog.isVisible(); }));
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), expected);
}

void TestKyPageBlockDialog::texts()
{
    KyPageBlockDialog dialog;
    dialog.setText("Delete the file?", "It cannot be restored.");
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QString("Delete the file?"));
    QCOMPARE(dialog.findChild<QLabel *>("label_2")->text(), QString("It cannot be restored."));
    // The size must stay the same after the texts are set.
    QCOMPARE(dialog.size(), QSize(505, 386));
}

// The longest questions asked with it, in each language: whole, and clear of the panel's edges.
void TestKyPageBlockDialog::longQuestionsFit()
{
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        for (const char *question : {"The recording version is too old, please upgrade.",
                 "Do you want to switch to the new central control version?",
                 "Do you want to update to the new central control version via USB flash drive?"}) {
            KyPageBlockDialog dialog;
            // Looked up at run time under another class's translation context, so the language
            // must already be set. Where a catalogue has no entry, translate() returns the English
            // source, and that is measured instead.
            const QString text = QCoreApplication::translate("KyZKUpdatePrompt", question);
            dialog.setText(text, QString());
            dialog.show();
            // Clipping and positions are read after the window is exposed, when its layout has
            // been applied.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QString why = KyTest::clippedTexts(&dialog);
            QVERIFY2(why.isEmpty(), qPrintable(language + ": " + why));
            auto *label = dialog.findChild<QLabel *>("label");
            // Mapped to the dialog, because the label's own x is relative to its parent, which
            // need not be the dialog.
            const int left = label->mapTo(&dialog, QPoint(0, 0)).x();
            // At least 20 pixels must stay free on both sides: in a dialog 505 wide, a label
            // starting at 20 may be at most 465 wide.
            QVERIFY2(left >= 20 && dialog.width() - left - label->width() >= 20, qPrintable(language + ": " + text));
        }
    }
    // The language outlasts this test, so it is set back from the last one in the list.
    QVERIFY(KyTest::useLanguage("en_US"));
}

void TestKyPageBlockDialog::screenshots()
{
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        // Built anew for each language, after the switch, so that its default captions are made in
        // that language.
        KyPageBlockDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *ok = dialog.findChild<QPushButton *>("okBtn");
        // The default caption comes from the catalogue and fits its button.
        QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) < ok->width());
        // The exact wording is checked for English alone; the other languages are checked for
        // width.
        if (language == "en_US")
            QCOMPARE(ok->text(), QString("Stop Live Stream"));
        KyTest::screenshot(&dialog, "KyPageBlockDialog_" + language);
    }
}

QTEST_MAIN(TestKyPageBlockDialog)
#include "tst_kypageblockdialog.moc"
