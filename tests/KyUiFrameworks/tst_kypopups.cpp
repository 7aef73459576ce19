/*
 * Drives the popup windows through their child widgets, found by object name, and checks what they
 * show, what they signal and when they close. The update dialog is fed JSON messages through
 * parseUpdateInfo, "check_result" for release notes and "update_state" for progress, and its
 * labels, buttons and spinner are then read back. Popups are built inside the test that uses them,
 * so no widget state passes from one test to the next. The two tests that choose a language do so
 * before they build a widget. The last one also saves screenshots and fails on clipped text.
 */
#include "dialogs/KyLanInfoWidget.h"
#include "dialogs/KySimCardPopup.h"
#include "dialogs/KyUpdateDialog.h"
#include "dialogs/KyUpdateInfoDialog.h"
#include "dialogs/KyUpdateTipButton.h"

#include "KyTestSupport.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <memory>

// Qt Test runs the private slots in declaration order, and a test with a partner ending in _data
// runs once for each row the partner adds. Rename both together, or QFETCH finds no data.
class TestKyPopups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lanInfo_data();
    void lanInfo();
    void simSwitchReopensConfirmed();
    void progressText_data();
    void progressText();
    void releaseNotes();
    void releaseNoteParagraphs();
    void updateStates_data();
    void updateStates();
    void cancelOnlyWhileDownloading_data();
    void cancelOnlyWhileDownloading();
    void spinnerStopsWhenHidden();
    void updateTipDot();
    void updateTipDotBesideItsText_data();
    void updateTipDotBesideItsText();
    void updateTipGivesWayToWindowsOverIt_data();
    void updateTipGivesWayToWindowsOverIt();
    void screenshots();
};

void TestKyPopups::lanInfo_data()
{
    // The page is an index into the popup's stacked widget: 0 when there is an address to show, 1
    // when there is none.
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("page");
    QTest::newRow("address") << "10.77.0.2" << 0;
    QTest::newRow("none") << "" << 1;
}

void TestKyPopups::lanInfo()
{
    QFETCH(QString, ip);
    QFETCH(int, page);
    // The popup deletes itself on closing, so it lives on the heap and is watched through a
    // QPointer, which turns null at that moment. A popup on the stack would be deleted twice.
    QPointer<KyLanInfoWidget> popup = new KyLanInfoWidget;
    popup->setIpAddress(ip);
    QCOMPARE(popup->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), page);
    QSignalSpy config(popup.data(), &KyLanInfoWidget::sigNetworkConfig);
    popup->show();
    QTest::mouseClick(popup->findChild<QPushButton *>("btnConfig"), Qt::LeftButton);
    QCOMPARE(config.count(), 1);
    QTRY_VERIFY(!popup); // closing deletes it
}

void TestKyPopups::simSwitchReopensConfirmed()
{
    // The switch shows a request until setMobileDataEnabled reports the real state. A click emits
    // the wanted value, but hiding and showing the popup goes back to the last reported one: off
    // after the click alone, on after the report of true.
    KySimCardPopup popup;
    popup.setMobileDataEnabled(false);
    QSignalSpy spy(&popup, &KySimCardPopup::sigStateChanged);
    popup.show();
    QTest::mouseClick(popup.findChild<QPushButton *>("btnOn"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    popup.hide();
    popup.show();
    QVERIFY(!popup.isSwitchOn()); // the appliance never confirmed
    popup.setMobileDataEnabled(true);
    popup.hide();
    popup.show();
    QVERIFY(popup.isSwitchOn());
}

void TestKyPopups::progressText_data()
{
    // Progress arrives in tenths of a percent: 523 becomes 52 and 3, hence "52.3%". The value 5
    // checks that the zero before the point is kept, and 1000 that the whole part may have three
    // digits.
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("text");
    QTest::newRow("5") << 5 << "0.5%";
    QTest::newRow("0") << 0 << "0.0%";
    QTest::newRow("523") << 523 << "52.3%";
    QTest::newRow("1000") << 1000 << "100.0%";
}

void TestKyPopups::progressText()
{
    QFETCH(int, tenths);
    QFETCH(QString, text);
    QCOMPARE(KyUpdateInfoDialog::progressText(tenths), text);
}

void TestKyPopups::releaseNotes()
{
    // The first message has an empty log list, which must leave the text blank and not print a
    // heading without notes.
    KyUpdateInfoDialog dialog;
    auto *text = dialog.findChild<QTextEdit *>("textEdit");
    dialog.parseUpdateInfo({{"func", "check_result"}, {"log", QJsonArray{}}});
    QVERIFY(text->toPlainText().trimmed().isEmpty());

    // In this log \\n is a backslash and the letter n, the separator the dialog splits at, while
    // the \n before "d" is a real line break. The markup in "latest" and in the log checks the
    // escaping of both fields.
    const QJsonObject app{
        {"name", "app"}, {"version", "1.0"}, {"latest", "<b>2.0</b>"}, {"log", "a\\nb\\n\\nc<img src=x>\nd"}};
    const QJsonObject odd{{"name", "kernel"}, {"version", "4"}, {"latest", "5"}, {"log", ""}};
    // The colour string occurs once for each note paragraph, so counting it counts paragraphs. The
    // app's log splits into "a", "b", an empty piece and "c<img src=x>" with "d" on its next line,
    // which makes four; the second entry adds the fifth.
    const QString html = KyUpdateInfoDialog::releaseNotesHtml(QJsonArray{app, odd});
    // Two escapes in a row give an empty paragraph; a real line break is no separator.
    QCOMPARE(html.count("color:rgba(255,255,255,0.55);"), 5);
    QVERIFY(html.contains(";\">a</span>"));
    QVERIFY(html.contains(";\"></span>"));
    // Outside text is escaped, never markup.
    QVERIFY(html.contains("c&lt;img src=x&gt;\nd"));
    // The heading shows "app" as "App", with the installed and the latest version in brackets. The
    // arrow's own ">" is escaped as well.
    QVERIFY(html.contains("App (1.0 -&gt; &lt;b&gt;2.0&lt;/b&gt;)"));
    QVERIFY(html.contains(">&gt;") == false);
    // The name "kernel" gets no label: its heading opens directly with a space and the bracket.
    QVERIFY(html.contains("\"> (4 -&gt; 5)</span>"));
    dialog.parseUpdateInfo({{"func", "check_result"}, {"log", QJsonArray{app}}});
    QVERIFY(text->toPlainText().startsWith("App (1.0 -> <b>2.0</b>)\na\nb"));
}

// What the text edit holds: one block a paragraph, the blank one of two escapes in a row kept.
void TestKyPopups::releaseNoteParagraphs()
{
    KyUpdateInfoDialog dialog;
    auto *text = dialog.findChild<QTextEdit *>("textEdit");
    const QJsonObject app{{"name", "app"}, {"version", "1.0"}, {"latest", "2.0"}, {"log", "a\\nb\\n\\nc"}};
    // The "%2" is there because a log inserted with chained QString::arg calls could have it taken
    // for a placeholder and overwritten by the next argument. It must come out unchanged.
    const QJsonObject odd{{"name", "mcu"}, {"version", "4"}, {"latest", "5"}, {"log", "100%2 faster\\n"}};
    dialog.parseUpdateInfo({{"func", "check_result"}, {"log", QJsonArray{app, odd}}});
    QStringList blocks;
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
        blocks << b.text();
    // An entry gives its heading, its note paragraphs and one blank block. The second log ends in
    // a separator, so its last piece is empty: that is the first of the two closing blanks, and
    // the second is the blank after the entry.
    const QStringList expected{"App (1.0 -> 2.0)", "a", "b", "", "c", "", "MCU (4 -> 5)", "100%2 faster", "", ""};
    QCOMPARE(blocks, expected);
}

void TestKyPopups::updateStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("cancelEnabled");
    QTest::addColumn<bool>("closes");
    // The second message of the test brings the dialog into the row's state; "stored" is the enum
    // value expected afterwards. Of the known states here, only "error" closes the dialog, and
    // "check" and "success" lock the cancel button.
    QTest::newRow("start") << "start" << int(KyUpdateInfoDialog::Start) << true << false;
    QTest::newRow("download") << "download" << int(KyUpdateInfoDialog::Download) << true << false;
    QTest::newRow("check") << "check" << int(KyUpdateInfoDialog::Check) << false << false;
    QTest::newRow("success") << "success" << int(KyUpdateInfoDialog::Success) << false << false;
    QTest::newRow("error") << "error" << int(KyUpdateInfoDialog::Error) << true << true;
    // An unrecognised name leaves the stored state at Download, from the message before it, yet
    // still disables cancel.
    QTest::newRow("unknown keeps state") << "sleeping" << int(KyUpdateInfoDialog::Download) << false << false;
}

void TestKyPopups::updateStates()
{
    QFETCH(QString, state);
    QFETCH(int, stored);
    QFETCH(bool, cancelEnabled);
    QFETCH(bool, closes);
    KyUpdateInfoDialog dialog;
    dialog.show();
    // Start from a known download at 52.3%, step 1 of 3. Without it the unknown row would have no
    // earlier state to keep, and the reset to "0.0%" on error could not be told from a label never
    // filled.
    dialog.parseUpdateInfo(
        {{"func", "update_state"}, {"state", "download"}, {"progress", 523}, {"step", 1}, {"count", 3}});
    QCOMPARE(dialog.findChild<QLabel *>("lbProgress")->text(), QString("52.3%"));
    QCOMPARE(dialog.findChild<QLabel *>("lbCount")->text(), QString("1/3"));
    dialog.parseUpdateInfo({{"func", "update_state"}, {"state", state}, {"step", 2}, {"count", 3}});
    QCOMPARE(int(dialog.state()), stored);
    QCOMPARE(dialog.findChild<QPushButton *>("pbCancel")->isEnabled(), cancelEnabled);
    QCOMPARE(dialog.isVisible(), !closes);
    if (closes)
        QCOMPARE(dialog.findChild<QLabel *>("lbProgress")->text(), QString("0.0%"));
    if (state == "sleeping")
        QCOMPARE(dialog.findChild<QLabel *>("lbProgressTip")->text(), QString("unknown state"));
}

void TestKyPopups::cancelOnlyWhileDownloading_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("cancels");
    QTest::newRow("download") << "download" << true;
    QTest::newRow("check") << "check" << false;
    QTest::newRow("update") << "update" << false;
}

void TestKyPopups::cancelOnlyWhileDownloading()
{
    QFETCH(QString, state);
    QFETCH(bool, cancels);
    KyUpdateInfoDialog dialog;
    dialog.show();
    dialog.parseUpdateInfo({{"func", "update_state"}, {"state", state}});
    // The spy is attached after the state message, so it counts just what the click causes. During
    // a download the click emits cancel once and closes the dialog; in the other two states it
    // does neither.
    QSignalSpy cancel(&dialog, &KyUpdateInfoDialog::cancel);
    auto *button = dialog.findChild<QPushButton *>("pbCancel");
    button->setEnabled(true); // a click that reaches the handler in any state
    button->click();
    QCOMPARE(cancel.count(), cancels ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !cancels);
}

void TestKyPopups::spinnerStopsWhenHidden()
{
    KyUpdateInfoDialog dialog;
    dialog.show();
    dialog.parseUpdateInfo({{"func", "update_state"}, {"state", "start"}});
    QVERIFY(dialog.isSpinning());
    // Hiding stops the spinner, and a state message that arrives while hidden must not start it
    // again. After a check_result the same download message does start it, so the order of the
    // last two messages matters.
    dialog.hide();
    QVERIFY(!dialog.isSpinning());
    dialog.parseUpdateInfo({{"func", "update_state"}, {"state", "download"}});
    QVERIFY(!dialog.isSpinning());
    dialog.parseUpdateInfo({{"func", "check_result"}});
    dialog.parseUpdateInfo({{"func", "update_state"}, {"state", "download"}});
    QVERIFY(dialog.isSpinning());
}

void TestKyPopups::updateTipDot()
{
    KyUpdateTipButton tip;
    QSignalSpy check(&tip, &KyUpdateTipButton::check);
    tip.show();
    QVERIFY(!tip.isSeen());
    QTest::mouseClick(tip.findChild<QPushButton *>("pbTip"), Qt::LeftButton);
    QVERIFY(tip.isSeen());
    QCOMPARE(check.count(), 1);
    // A click on the text marks the notice as seen and asks for a check; clearChecked makes it
    // unseen again, as for a newly found update.
    tip.clearChecked();
    QVERIFY(!tip.isSeen());
    QTest::mouseClick(tip.findChild<QPushButton *>("pbClose"), Qt::LeftButton);
    QVERIFY(tip.isHidden());
}

void TestKyPopups::updateTipGivesWayToWindowsOverIt_data()
{
    QTest::addColumn<int>("flags");
    QTest::newRow("menu") << int(Qt::Popup | Qt::FramelessWindowHint);
    QTest::newRow("login dialog") << int(Qt::Dialog | Qt::FramelessWindowHint);
}

// A window over part of the notice leaves no fragment of it beside that window (the account
// popup and the menu opened over its left half); the notice comes back whole when it closes.
void TestKyPopups::updateTipGivesWayToWindowsOverIt()
{
    QFETCH(int, flags);
    QWidget page;
    // A black page makes the notice's pixels easy to tell from the background, which has grey
    // value 0 and stays under both thresholds used below.
    page.setAutoFillBackground(true);
    QPalette dark = page.palette();
    dark.setColor(QPalette::Window, Qt::black);
    page.setPalette(dark);
    page.setGeometry(0, 0, 1200, 300);
    // The page owns the notice and deletes it.
    auto *tip = new KyUpdateTipButton(&page);
    tip->move(800, 100);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto drawn = [&] {
        // The grab renders the page and its children alone, so a separate window lying over them
        // is not in the picture. A count of 0 therefore means that the notice stopped drawing
        // itself, not that something hid it.
        const QImage image = page.grab(tip->geometry()).toImage();
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                lit += qGray(image.pixel(x, y)) > 40 || qRed(image.pixel(x, y)) > 120 ? 1 : 0;
        return lit;
    };
    QVERIFY(drawn() > 0);
    QVERIFY(!tip->isCovered());
    // A window elsewhere changes nothing.
    QWidget away(nullptr, Qt::WindowFlags(flags));
    // This window covers page columns 10 to 209, far left of the notice at 800.
    away.setGeometry(page.mapToGlobal(QPoint(10, 10)).x(), page.mapToGlobal(QPoint(10, 10)).y(), 200, 200);
    away.show();
    QVERIFY(QTest::qWaitForWindowExposed(&away));
    // Let pending window events arrive first; a check made too early would pass even if the notice
    // were about to hide.
    QCoreApplication::processEvents();
    QVERIFY(!tip->isCovered());
    away.close();
    QWidget over(nullptr, Qt::WindowFlags(flags));
    const QPoint corner = page.mapToGlobal(tip->pos() - QPoint(200, 40));
    // The window starts 200 to the left of the notice and 40 above it. A width of 200 plus half
    // the notice ends it at the notice's middle, so the right half would remain visible if the
    // notice did not give way.
    over.setGeometry(corner.x(), corner.y(), 200 + tip->width() / 2, 240);
    over.show();
    QVERIFY(QTest::qWaitForWindowExposed(&over));
    QTRY_VERIFY(tip->isCovered());
    QCOMPARE(drawn(), 0);
    over.close();
    QTRY_VERIFY(!tip->isCovered());
    QVERIFY(tip->findChild<QPushButton *>("pbTip")->isVisible());
    QVERIFY(drawn() > 0);
}

void TestKyPopups::updateTipDotBesideItsText_data()
{
    QTest::addColumn<bool>("onAPage");
    QTest::newRow("its own window") << false;
    // As on the home page: a child, hidden until an update is found.
    QTest::newRow("on a page") << true;
}

// The unseen-update dot sits beside the text's end, in any language, not on its last letter,
// and the close cross after the dot.
void TestKyPopups::updateTipDotBesideItsText()
{
    QFETCH(bool, onAPage);
    // Its text from the catalogue, as the program builds it.
    QVERIFY(KyTest::useLanguage(QStringLiteral("it_IT")));
    QWidget page;
    page.resize(1200, 300);
    if (onAPage) {
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }
    KyUpdateTipButton *tip = onAPage ? new KyUpdateTipButton(&page) : new KyUpdateTipButton;
    // Without a parent nobody deletes the notice, so this pointer takes it; on a page it stays
    // null, because the page deletes its child.
    std::unique_ptr<KyUpdateTipButton> own(onAPage ? nullptr : tip);
    auto *text = tip->findChild<QPushButton *>("pbTip");
    auto *close = tip->findChild<QPushButton *>("pbClose");
    QCOMPARE(text->text(), QStringLiteral("Aggiornamento disponibile"));
    // Placing and hiding the child before it is shown repeats the home page's order, where the
    // layout may first be settled at show time.
    if (onAPage) {
        tip->move(100, 100);
        tip->hide();
        QCoreApplication::processEvents();
    }
    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip->window()));
    const QImage image = tip->grab().toImage();
    // The bounds start inverted, so the first red pixel sets both. If none is found, dotLeft stays
    // at the image width, which the "no dot" check catches.
    int dotLeft = image.width();
    int dotRight = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                dotLeft = std::min(dotLeft, x);
                dotRight = std::max(dotRight, x);
            }
        }
    }
    QVERIFY2(dotLeft < image.width(), "no dot");
    const QRect button = text->geometry();
    // The text is taken as centred in its button: with the centre at 100 and a text 160 wide, it
    // ends at 180. Comparing this with image columns needs a device pixel ratio of 1.
    const int textRight = button.center().x() + text->fontMetrics().horizontalAdvance(text->text()) / 2;
    QVERIFY2(dotLeft > textRight, qPrintable(QStringLiteral("dot at %1, text ends at %2").arg(dotLeft).arg(textRight)));
    // A button no wider than its text would clip it or leave no room for the dot.
    QVERIFY(button.width() > text->fontMetrics().horizontalAdvance(text->text()));
    // The icon is centred in its button, so half the spare width is added to the button's left
    // edge: a 20 wide icon in a 40 wide button starts 10 in.
    const int crossLeft = close->mapTo(tip, QPoint(0, 0)).x() + (close->width() - close->iconSize().width()) / 2;
    QVERIFY2(crossLeft > dotRight,
        qPrintable(
            QStringLiteral("cross from %1, dot to %2, tip %3 wide").arg(crossLeft).arg(dotRight).arg(tip->width())));
}

// Each popup in each language, and its texts whole.
void TestKyPopups::screenshots()
{
    // The popups are built anew in each round, after the language is set, so their texts are
    // created in that language.
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        // It deletes itself on close, and another popup closes it.
        QPointer<KyLanInfoWidget> lan = new KyLanInfoWidget;
        lan->setIpAddress("10.77.0.2");
        lan->show();
        QVERIFY(QTest::qWaitForWindowExposed(lan));
        KyTest::screenshot(lan, "KyLanInfoWidget_" + language);
        QVERIFY2(KyTest::clippedTexts(lan).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(lan)));
        // Clearing the address switches the same popup to its other page, which has texts of its
        // own to check.
        lan->setIpAddress("");
        KyTest::screenshot(lan, "KyLanInfoWidget_none_" + language);
        QVERIFY2(KyTest::clippedTexts(lan).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(lan)));
        lan->close();
        // Wait for the deletion before the next popup opens, so that the two do not meet on
        // screen.
        QTRY_VERIFY(!lan);

        KySimCardPopup sim;
        sim.setMobileDataEnabled(true);
        sim.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sim));
        KyTest::screenshot(&sim, "KySimCardPopup_" + language);
        QVERIFY2(KyTest::clippedTexts(&sim).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&sim)));

        KyUpdateInfoDialog info;
        // The release notes come from the update server, written for the appliance's language.
        const bool chinese = language == QLatin1String("zh_CN");
        const QJsonObject app{{"name", "app"}, {"version", "3.2.0"}, {"latest", "3.3.1"},
            {"log",
                chinese ? QStringLiteral("页面切换更快\\n新的课程列表\\n修正录制文件名")
                        : QStringLiteral("Faster page switch\\nNew class list\\nFixed recording names")}};
        const QJsonObject mcu{{"name", "mcu"}, {"version", "1.4"}, {"latest", "1.5"},
            {"log", chinese ? QStringLiteral("电量上报") : QStringLiteral("Battery report")}};
        // Filled before it is shown, so the screenshot has the notes in it. The later download
        // message turns the same dialog to its progress view.
        info.parseUpdateInfo({{"func", "check_result"}, {"log", QJsonArray{app, mcu}}});
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        KyTest::screenshot(&info, "KyUpdateInfoDialog_" + language);
        QVERIFY2(KyTest::clippedTexts(&info).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&info)));
        info.parseUpdateInfo(
            {{"func", "update_state"}, {"state", "download"}, {"progress", 523}, {"step", 1}, {"count", 3}});
        QCoreApplication::processEvents(); // the layout follows the hidden "update" button
        KyTest::screenshot(&info, "KyUpdateInfoDialog_progress_" + language);
        QVERIFY2(KyTest::clippedTexts(&info).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&info)));

        KyUpdateTipButton tip;
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        KyTest::screenshot(&tip, "KyUpdateTipButton_" + language);
        QVERIFY2(KyTest::clippedTexts(&tip).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&tip)));

        KyUpdateDialog update;
        update.show();
        QVERIFY(QTest::qWaitForWindowExposed(&update));
        KyTest::screenshot(&update, "KyUpdateDialog_" + language);
        QVERIFY2(KyTest::clippedTexts(&update).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&update)));
    }
}

// Supplies main() with a QApplication, which widgets need. The moc include that follows is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestKyPopups)
#include "tst_kypopups.moc"
