/*
 * Runs the countdown, number entry and frameless dialogs, and a QFileDialog that
 * KyFilePicker::dress has restyled. A dialog opened with exec() blocks, so a queued call or a
 * polling timer plays the user inside its event loop; the others are shown and, where their looks
 * matter, awaited until exposed. The picker tests fill a temporary folder with known entries and
 * reach into Qt's dialog by the object names Qt gives its parts, so they depend on those names.
 * The language is shared by the process, and the slots that change it end in English.
 */
#include "dialogs/KyCountdownDialog.h"
#include "dialogs/KyCustomValueDialog.h"
#include "dialogs/KyFilePicker.h"
#include "dialogs/KyPageBlockDialog.h"
#include "theme/KyTheme.h"

#include "KyTestSupport.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

class TestKyDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void countdown_data();
    void countdown();
    void countdownCancel();
    void customValue_data();
    void customValue();
    void customValueKeepsDigits();
    void dialogsDrawTheirOwnFrame();
    void filePickerIsDarkAndTouchSized();
    void filePickerSpeaksTheLanguage();
    void filePickerDrawsTheProgramsPictures();
    void screenshots();
};

void TestKyDialogs::countdown_data()
{
    QTest::addColumn<int>("seconds");
    // The texts that follow the starting one. The start itself is checked separately, before the
    // count begins.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("five") << 5 << QStringList{"4", "3", "2", "1", "0"};
    // A request without a time must not count down for ever.
    QTest::newRow("zero") << 0 << QStringList{};
    // The text begins as "-3" and goes straight to "0", where the dialog times out instead of
    // counting further down.
    QTest::newRow("negative") << -3 << QStringList{"0"};
}

void TestKyDialogs::countdown()
{
    QFETCH(int, seconds);
    QFETCH(QStringList, shown);
    KyCountdownDialog dialog;
    dialog.setInfo("Restart", "The device restarts", seconds);
    auto *time = dialog.findChild<QLabel *>("lbTime");
    QCOMPARE(time->text(), QString::number(seconds));
    QStringList seen;
    QString last = time->text();
    QTimer probe;
    // Polls the label and keeps only changes, so the 20 ms period must stay well below one
    // counting step or a number would be missed.
    connect(&probe, &QTimer::timeout, [&] {
        if (time->text() != last)
            seen << (last = time->text());
    });
    probe.start(20);
    // Started before exec(), whose event loop then delivers the ticks.
    dialog.start();
    // Running out has a result of its own, which lets the caller tell it from a press on Cancel.
    QCOMPARE(dialog.exec(), int(KyCountdownDialog::TimedOut));
    // The last text may be set just as the dialog closes, after the final poll, so it is picked up
    // here. In the zero row nothing changed and the list stays empty.
    if (time->text() != last)
        seen << time->text();
    QCOMPARE(seen, shown);
}

void TestKyDialogs::countdownCancel()
{
    KyCountdownDialog dialog;
    dialog.setInfo("Shut down", "", 5);
    dialog.setCancelText("Cancel");
    dialog.start();
    // Queued, because exec() below does not return until the dialog is closed.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(KyTest::waitFor([&] { return dialog.isVisible(); }));
        QTest::mouseClick(dialog.findChild<QPushButton *>("pbCancel"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestKyDialogs::customValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("start value") << "45" << true;
    QTest::newRow("below") << "5" << false;
    QTest::newRow("above") << "3000" << false;
    // Both ends of the range count as valid: 2880 and 10 enable the button, while 3000 and 5 do
    // not.
    QTest::newRow("top") << "2880" << true;
    QTest::newRow("bottom") << "10" << true;
    QTest::newRow("empty") << "" << false;
}

void TestKyDialogs::customValue()
{
    QFETCH(QString, typed);
    QFETCH(bool, okEnabled);
    KyCustomValueDialog dialog;
    dialog.setRange(10, 2880, 45);
    auto *edit = dialog.findChild<QLineEdit *>("lineEdit");
    QCOMPARE(edit->text(), QString("45"));
    // Only the end of the tip is compared, as the words before the range depend on the language.
    QVERIFY(dialog.findChild<QLabel *>("lbTip")->text().endsWith(": 10-2880"));
    // setText() accepts text that typing might not, so values outside the range reach the dialog's
    // own check.
    edit->setText(typed);
    QCOMPARE(dialog.findChild<QPushButton *>("pbYes")->isEnabled(), okEnabled);
    // value() returns the number as typed, even outside the range: "5" gives 5 and an empty field
    // gives 0. The disabled button is what keeps such a value from being confirmed.
    QCOMPARE(dialog.value(), typed.toInt());
}

void TestKyDialogs::customValueKeepsDigits()
{
    KyCustomValueDialog dialog;
    dialog.setRange(10, 2880, 45);
    dialog.show();
    auto *edit = dialog.findChild<QLineEdit *>("lineEdit");
    // Removes the starting 45, which would otherwise stay in front of the typed digits.
    edit->clear();
    edit->setFocus();
    // Typed key by key, so letters are refused one at a time and the digits around them remain:
    // "1a2b0" leaves 120.
    QTest::keyClicks(edit, "1a2b0");
    QCOMPARE(edit->text(), QString("120"));
}

void TestKyDialogs::dialogsDrawTheirOwnFrame()
{
    // Under a window manager a dialog without the hint gets a title bar reading "Dialog".
    KyCountdownDialog countdown;
    KyCustomValueDialog value;
    KyPageBlockDialog block;
    // The casts give the list a single element type, which it needs to be deduced.
    for (QDialog *dialog :
        {static_cast<QDialog *>(&countdown), static_cast<QDialog *>(&value), static_cast<QDialog *>(&block)})
        QVERIFY2(dialog->windowFlags().testFlag(Qt::FramelessWindowHint), dialog->metaObject()->className());
}

void TestKyDialogs::filePickerIsDarkAndTouchSized()
{
    // Declared before the dialog, so the dialog is destroyed first and the folder is removed after
    // it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char *name : {"lessons", "exports"})
        QVERIFY(QDir(folder.path()).mkdir(name));
    QFileDialog dialog(nullptr, QString(), folder.path());
    const QString title = QStringLiteral("Please select the download directory");
    // Dressed before it is shown. The native dialog has to be off, since a platform's own picker
    // has none of the inner widgets examined below.
    KyFilePicker::dress(&dialog, title);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(KyFilePicker::isDressed(&dialog));
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Qt wraps a widget's style in this class once a style sheet applies to it, so the name proves
    // that the sheet took effect.
    QCOMPARE(dialog.style()->metaObject()->className(), "QStyleSheetStyle");

    // Its own title, inside the dialog, above Qt's controls.
    auto *label = dialog.findChild<QLabel *>("filePickerTitle");
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->text(), title);
    QVERIFY(dialog.rect().contains(label->geometry()));
    auto *lookIn = dialog.findChild<QWidget *>("lookInCombo");
    // The combo box may sit in a nested widget, so its position is mapped to the dialog before it
    // is compared with the title's.
    QVERIFY(lookIn && label->geometry().bottom() < lookIn->mapTo(&dialog, QPoint(0, 0)).y());

    // A finger's size: rows, buttons and tool buttons; text the size of the program's.
    auto *view = dialog.findChild<QTreeView *>("treeView");
    QVERIFY(view && view->isVisible());
    // The file system model reads folders in the background, so the rows arrive some time after
    // the dialog is shown.
    QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) >= 2);
    QVERIFY2(view->visualRect(view->model()->index(0, 0, view->rootIndex())).height() >= 56,
        qPrintable(QString::number(view->visualRect(view->model()->index(0, 0, view->rootIndex())).height())));
    QCOMPARE(QFontInfo(view->font()).pixelSize(), 20);
    // Hidden buttons are skipped, as the layout gives them no meaningful size.
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->isVisible())
            QVERIFY2(button->height() >= 60, qPrintable(button->text()));
    }
    // The tool bar stands in one line with the folder box beside it.
    const int lookInTop = lookIn->mapTo(&dialog, QPoint(0, 0)).y();
    for (QToolButton *button : dialog.findChildren<QToolButton *>()) {
        if (!button->isVisible())
            continue;
        QVERIFY2(button->width() >= 56 && button->height() >= 56, qPrintable(button->objectName()));
        QVERIFY2(button->mapTo(&dialog, QPoint(0, 0)).y() == lookInTop, qPrintable(button->objectName()));
    }

    // Dark: the panel colour around the controls and in the list, not the native light grey.
    const QImage shot = dialog.grab().toImage();
    // Samples the left margin at half height, where no control stands.
    QCOMPARE(shot.pixelColor(10, dialog.height() / 2), Theme::color(Theme::Color::Panel));
    // The lower right corner of the list lies beneath the two rows, so the pixel shows the list's
    // background and not text.
    const QPoint inList
        = view->viewport()->mapTo(&dialog, QPoint(view->viewport()->width() - 10, view->viewport()->height() - 10));
    QCOMPARE(shot.pixelColor(inList), Theme::color(Theme::Color::Window));
    KyTest::screenshot(&dialog, "KyFilePicker_en_US");
}

namespace {
// What the picker says in words, each under the place it is said: labels, buttons, the tool
// buttons' tips, the list's column heads, the texts of its one folder and one file, and the
// first place beside the list (the others are folders' own names).
QMap<QString, QString> pickerTexts(QFileDialog &dialog)
{
    // A key names the place and not the words, so the maps of two languages can be compared key by
    // key.
    QMap<QString, QString> texts;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty() && label->objectName() != "filePickerTitle")
            texts.insert("label " + label->objectName(), label->text());
    }
    if (auto *box = dialog.findChild<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            // The key uses the button's role, because its text changes with the language.
            if (button->isVisible())
                texts.insert(QStringLiteral("button %1").arg(box->buttonRole(button)), button->text());
        }
    }
    for (QToolButton *button : dialog.findChildren<QToolButton *>()) {
        if (button->isVisible())
            texts.insert("tip " + button->objectName(), button->toolTip());
    }
    auto *view = dialog.findChild<QTreeView *>("treeView");
    const QAbstractItemModel *model = view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        texts.insert(QStringLiteral("head %1").arg(column), model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex cell = model->index(row, column, view->rootIndex());
            // Rows are keyed by file name rather than number, so the order of sorting does not
            // matter. The name column itself is not recorded, as file names are not translated.
            const QString name = model->index(row, 0, view->rootIndex()).data().toString();
            if (column > 0)
                texts.insert(QStringLiteral("%1 %2").arg(name).arg(column), cell.data().toString());
        }
    }
    if (auto *sidebar = dialog.findChild<QAbstractItemView *>("sidebar"))
        texts.insert("place", sidebar->model()->index(0, 0).data().toString());
    return texts;
}
} // namespace

// Qt's own words in the picker (labels, buttons, tips, column heads, types) follow the
// program's language, from Qt's catalogues; sizes and dates are written as the program's own
// lists write them, not in the machine's locale.
void TestKyDialogs::filePickerSpeaksTheLanguage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir("lessons"));
    QFile file(folder.filePath("settings.tar.gz"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 1536 bytes are 1.5 times 1024, which the list must write as "1.50 KB".
    file.write(QByteArray(1536, 'x'));
    // Closing flushes the bytes, so the model finds the full size on disk.
    file.close();
    // The result goes out through a parameter because the check macros contain a bare return,
    // which needs a function returning void.
    const auto pickerIn = [&](const QString &language, QMap<QString, QString> &texts) {
        QVERIFY(KyTest::useLanguage(language));
        // The filter applies to files and leaves folders in the list, so both entries are
        // expected.
        QFileDialog dialog(nullptr, QString(), folder.path(), QStringLiteral("*.tar.gz"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Titled as the export of the settings page titles it.
        KyFilePicker::dress(
            &dialog, QCoreApplication::translate("KySysSetting", "Please select the download directory"));
        dialog.setViewMode(QFileDialog::Detail);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *view = dialog.findChild<QTreeView *>("treeView");
        // Waits for both rows to be loaded, since the texts are read right after.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        texts = pickerTexts(dialog);
        // A column's words end short of the next column's, as the heads do.
        const QModelIndex size = view->model()->index(1, 1, view->rootIndex());
        // The column must hold the size text and 24 px more, or it would run into the next column.
        QVERIFY2(view->header()->sectionSize(1) >= view->fontMetrics().horizontalAdvance(size.data().toString()) + 24,
            qPrintable(QString::number(view->header()->sectionSize(1))));
        KyTest::screenshot(&dialog, "file-picker-" + language);
    };
    QMap<QString, QString> english;
    pickerIn(QStringLiteral("en_US"), english);
    QCOMPARE(english.value("label lookInLabel"), QStringLiteral("Look in:"));
    QCOMPARE(english.value("settings.tar.gz 1"), QStringLiteral("1.50 KB"));
    // A folder shows no size, and that must stay so in the other languages too.
    QCOMPARE(english.value("lessons 1"), QString());
    // The form is year-month-day and hours:minutes, such as 2020-01-31 09:05. The pattern checks
    // the form alone, as the time is that of the test run.
    const QRegularExpression programDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$"));
    QVERIFY2(programDate.match(english.value("lessons 3")).hasMatch(), qPrintable(english.value("lessons 3")));
    // Written alike in English and Italian.
    const QSet<QString> sameInItalian{"Computer"};
    // Sizes, dates and the filter are the same in every language.
    const QStringList anyLanguage{"settings.tar.gz 1", "lessons 3", "settings.tar.gz 3", "lessons 1"};
    for (const QString &language :
        {QStringLiteral("zh_CN"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"), QStringLiteral("ko_KR")}) {
        QMap<QString, QString> shown;
        pickerIn(language, shown);
        // The same places must speak in both languages; a label that vanished or appeared would
        // otherwise go unnoticed in the loop.
        QCOMPARE(shown.keys(), english.keys());
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString text = shown.value(it.key());
            // Language-neutral texts must equal the English ones. The others must be filled and
            // differ from English, since an equal text means that a translation is missing.
            if (anyLanguage.contains(it.key())) {
                QCOMPARE(text, it.value());
            } else if (!(language == "it_IT" && sameInItalian.contains(text))) {
                QVERIFY2(
                    !text.isEmpty() && text != it.value(), qPrintable(language + ' ' + it.key() + ": \"" + text + '"'));
            }
        }
    }
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

namespace {
// Icons cannot be compared directly, so they are rendered at one fixed size and compared pixel by
// pixel.
QImage drawn(const QIcon &icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(28, 28), mode).toImage();
}

// Renders the program's own drawing through the same path as the icon under test, so that equal
// pictures give equal pixels.
QImage picture(const char *name)
{
    return drawn(QIcon(QStringLiteral(":/KyUiFrameworks/icons/%1.svg").arg(QLatin1String(name))));
}
} // namespace

// The tool buttons, the list's rows and the places show the program's drawings, not the
// platform style's coloured arrows and folders.
void TestKyDialogs::filePickerDrawsTheProgramsPictures()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir("lessons"));
    QFile file(folder.filePath("settings.tar.gz"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFileDialog dialog(nullptr, QString(), folder.path());
    KyFilePicker::dress(&dialog, QStringLiteral("export"));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Ties Qt's button name to the expected drawing and to the style's standard icon that must no
    // longer appear.
    const struct
    {
        const char *button;
        const char *picture;
        QStyle::StandardPixmap styles;
    } tools[] = {
        {"backButton", "pickerBack", QStyle::SP_ArrowBack},
        {"forwardButton", "pickerForward", QStyle::SP_ArrowForward},
        {"toParentButton", "pickerParent", QStyle::SP_FileDialogToParent},
        {"newFolderButton", "pickerNewFolder", QStyle::SP_FileDialogNewFolder},
        {"listModeButton", "pickerList", QStyle::SP_FileDialogListView},
        {"detailModeButton", "pickerDetail", QStyle::SP_FileDialogDetailedView},
    };
    for (const auto &tool : tools) {
        auto *button = dialog.findChild<QToolButton *>(tool.button);
        QVERIFY2(button && button->isVisible(), tool.button);
        // A disabled button paints its icon's disabled variant, so that is the one to compare.
        const QImage shown = drawn(button->icon(), button->isEnabled() ? QIcon::Normal : QIcon::Disabled);
        QVERIFY2(shown != drawn(dialog.style()->standardIcon(tool.styles, nullptr, &dialog)), tool.button);
        // The exact match is asked of enabled buttons only, because a disabled one shows a dimmed
        // drawing. The back button's is checked below.
        if (button->isEnabled())
            QVERIFY2(shown == picture(tool.picture), tool.button);
    }
    // Where there is nowhere to go yet, the arrow is dimmed, not drawn as if it could be pressed.
    auto *back = dialog.findChild<QToolButton *>("backButton");
    // A dialog just opened has no history, so going back is disabled.
    QVERIFY(!back->isEnabled());
    QVERIFY(drawn(back->icon(), QIcon::Disabled) == picture("pickerBackDisabled"));

    auto *view = dialog.findChild<QTreeView *>("treeView");
    const QAbstractItemModel *model = view->model();
    QTRY_COMPARE(model->rowCount(view->rootIndex()), 2);
    // Collected by name, so the checks do not rely on the order of the rows.
    QMap<QString, QImage> rows;
    for (int row = 0; row < 2; ++row) {
        const QModelIndex name = model->index(row, 0, view->rootIndex());
        rows.insert(name.data().toString(), drawn(name.data(Qt::DecorationRole).value<QIcon>()));
    }
    QVERIFY(rows.value("lessons") == picture("pickerFolder"));
    QVERIFY(rows.value("settings.tar.gz") == picture("pickerFile"));
    auto *places = dialog.findChild<QAbstractItemView *>("sidebar");
    QVERIFY(places);
    // The first place in the side bar, which must carry the drive drawing rather than the folder
    // one.
    const QModelIndex computer = places->model()->index(0, 0);
    QVERIFY(drawn(computer.data(Qt::DecorationRole).value<QIcon>()) == picture("pickerDrive"));
    auto *lookIn = dialog.findChild<QComboBox *>("lookInCombo");
    QVERIFY(lookIn);
    // The box above the list shows the current folder, and must use the same folder drawing as the
    // rows.
    QVERIFY(drawn(lookIn->itemIcon(lookIn->currentIndex())) == picture("pickerFolder"));
}

void TestKyDialogs::screenshots()
{
    // Ends with English, so no later slot starts in Chinese.
    for (const QString &language : {QStringLiteral("zh_CN"), QStringLiteral("en_US")}) {
        QVERIFY(KyTest::useLanguage(language));
        KyCountdownDialog countdown;
        // The caller supplies these texts and the dialog shows them as given, so they are chosen
        // here by language.
        countdown.setInfo(language == "en_US" ? "Remote restart" : "远程重启",
            language == "en_US" ? "The device restarts when the count ends" : "倒计时结束后设备将重启", 30);
        countdown.setCancelText(language == "en_US" ? "Cancel" : "取消");
        // Shown without start(), so the count stands at 30 and the picture is the same on each
        // run.
        countdown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&countdown));
        KyTest::screenshot(&countdown, "KyCountdownDialog_" + language);

        KyCustomValueDialog value;
        // The title too comes from the caller, while the range tip is the dialog's own text in the
        // current language.
        value.setTitle(language == "en_US" ? "Single file duration (min)" : "单个文件时长（分钟）");
        value.setRange(10, 2880, 45);
        value.show();
        QVERIFY(QTest::qWaitForWindowExposed(&value));
        KyTest::screenshot(&value, "KyCustomValueDialog_" + language);
    }
}

QTEST_MAIN(TestKyDialogs)
#include "tst_kydialogs.moc"
