/*
 * Exercises a set of small widgets one by one: dialogs, toast, mask, popup, buttons, switch,
 * scroll bar, flow layout, slider and rolling picker. Most tests build a widget, send it mouse or
 * key events and compare geometry, signals or the exact style sheet text. They share a temporary
 * folder of generated pictures and the application's appScale property, which is set to 1 before
 * the first test. The last test places nearly all the widgets on one dark board and takes pictures
 * of it in two languages, with the separate windows pictured by themselves.
 */
#include "CFloatTipsWidget.h"
#include "KyBaseStyleWidget.h"
#include "KyLoadingWidget.h"
#include "KyMaskWidget.h"
#include "KyMessageDialog.h"
#include "KyPopupWidget.h"
#include "KyRemoteButtons.h"
#include "KyRemoteControls.h"
#include "KyTestSupport.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QDateTime>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Writes a picture of one flat colour. Its 40 by 30 size is what later tests expect a label or a
// button to take on. A failed open is recorded as a test failure, but it ends just this helper and
// not its caller.
void writeSvg(const QString &path, const char *colour)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QByteArray(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill=")")
        + colour + "\"/></svg>");
}
// A move with the left button held, delivered at once (a synthetic cursor move carries no button).
void drag(QWidget *widget, const QPoint &pos)
{
    // The move itself names no button and reports the left one as held, which is how Qt describes
    // a drag.
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

class TestKyRemoteKit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void baseWidgetMouseAndEscape();
    void imageLabelStyle();
    void helpers();
    void toastFadesAndGoes();
    void maskClipRegion();
    void messageDialogResults_data();
    void messageDialogResults();
    void messageDialogHasAnEdge();
    void popupClosedElsewhere();
    void colourButtons();
    void imageButtonFallbacks();
    void superButtonScale();
    void switchGeometry();
    void radioLabelToggles();
    void scrollBarFollowsRangeAndFinger();
    void flowLayoutWraps();
    void sliderJumps();
    void rollingPicker();
    void screenshots();

private:
    // Holds the generated pictures for the whole run. The folder and its files are removed
    // together with this object.
    QTemporaryDir m_dir;
};

void TestKyRemoteKit::initTestCase()
{
    // The pixel sizes expected below assume a scale of 1. A test that changes the property has to
    // put it back.
    qApp->setProperty("appScale", 1.0);
    // "only" has no companion pictures, while "fam" has a normal and a pressed one. The button
    // tests use the two to see what stands in for a missing state.
    writeSvg(m_dir.filePath("only.svg"), "#1F74FB");
    writeSvg(m_dir.filePath("fam.svg"), "#1F74FB");
    writeSvg(m_dir.filePath("fam_press.svg"), "#0045B4");
}

void TestKyRemoteKit::baseWidgetMouseAndEscape()
{
    QWidget host;
    host.resize(300, 300);
    auto *w = new KyBaseStyleWidget(&host);
    w->setGeometry(10, 10, 100, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicks(w, &KyBaseStyleWidget::mouseClickSignal);
    QSignalSpy presses(w, &KyBaseStyleWidget::pressSignal);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicks.size(), 1);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(50, 50));
    // The widget is 100 by 100, so this release lands outside it and must not complete a click.
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(150, 150)); // outside
    QCOMPARE(clicks.size(), 1);
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(50, 50));
    // The left click and the left press make two. The right click adds neither a press nor a
    // click.
    QCOMPARE(presses.size(), 2);
    w->setEnabled(false);
    // A disabled widget does not report clicks, so the count stays at 1.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicks.size(), 1);

    KyBaseStyleWidget dialog;
    dialog.show();
    // A plain QDialog closes on Escape. Both the base widget and the message dialog must ignore
    // the key and stay open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    KyMessageDialog message;
    message.show();
    QTest::keyClick(&message, Qt::Key_Escape);
    QVERIFY(message.isVisible());
}

void TestKyRemoteKit::messageDialogHasAnEdge()
{
    // Over a dark video tile the panel showed no edge of its own: a thin frame draws it.
    KyMessageDialog message;
    message.show();
    QVERIFY(QTest::qWaitForWindowExposed(&message));
    const QImage image = message.grab().toImage();
    const QColor edge(Theme::color(Theme::Color::PanelBorder));
    // Samples the middle of the left, right and bottom sides and leaves out the corners, where the
    // frame may not be a straight line.
    for (const QPoint at : {QPoint(0, image.height() / 2), QPoint(image.width() - 1, image.height() / 2),
             QPoint(image.width() / 2, image.height() - 1)})
        QCOMPARE(image.pixelColor(at).name(), edge.name());
    // Three pixels below the top the panel colour has already begun, which keeps the frame thin.
    QCOMPARE(image.pixelColor(image.width() / 2, 3).name(), Theme::color(Theme::Color::Panel).name());
}

void TestKyRemoteKit::imageLabelStyle()
{
    // With an empty path and true the label gets no style at all. The call below with false writes
    // the rule even for an empty path.
    KyImageLabel empty(QString(), true);
    QVERIFY(empty.styleSheet().isEmpty());
    empty.setImage(QString(), false);
    QCOMPARE(empty.styleSheet(), ".KyImageLabel{background:transparent;image: url('')}");
    // A label built from a real picture takes the picture's own size.
    KyImageLabel sized(m_dir.filePath("only.svg"), true);
    QCOMPARE(sized.size(), QSize(40, 30));
}

void TestKyRemoteKit::helpers()
{
    // Read once, so that both dates below are built from the same day. The edge lies at midnight:
    // 00:00 today is not before today, 23:59 yesterday is.
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(!isBeforeToday(QDateTime(now.date(), QTime(0, 0))));
    QVERIFY(isBeforeToday(QDateTime(now.date().addDays(-1), QTime(23, 59))));
    // The alpha is written as 0 to 255, not as a fraction.
    QCOMPARE(colorToRgba(QColor(1, 2, 3, 4)), "rgba(1,2,3,4)");
    QFont font;
    const QString fits = QStringLiteral("Lesson");
    QString text = fits;
    // The text is changed in place. A width equal to the text's own must leave it whole, and five
    // pixels less must shorten it.
    elideText(text, font, QFontMetrics(font).horizontalAdvance(fits), Qt::ElideRight);
    QCOMPARE(text, fits);
    elideText(text, font, QFontMetrics(font).horizontalAdvance(fits) - 5, Qt::ElideRight);
    QVERIFY(text != fits);
}

void TestKyRemoteKit::toastFadesAndGoes()
{
    QWidget host;
    host.resize(600, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    showFloatTips("Saved", &host, false, 600);
    // The toast is created inside the call and is reachable just as a child of its host. The
    // guarded pointer turns null when the toast is deleted, which the last check waits for.
    QPointer<CFloatTipsWidget> tips = host.findChild<CFloatTipsWidget *>();
    QVERIFY(tips);
    QCOMPARE(tips->parentWidget(), &host);
    QCOMPARE(tips->geometry().center(), host.rect().center());
    // Read before the event loop runs again, while the toast has not yet begun to fade.
    QCOMPARE(tips->opacity(), 1.0);
    // The pointer is tested first in each poll, since the toast may already be gone.
    QTRY_VERIFY(tips && tips->opacity() < 1.0);
    QTRY_VERIFY(!tips);
}

void TestKyRemoteKit::maskClipRegion()
{
    QWidget window;
    window.setGeometry(0, 0, 400, 300);
    auto *button = new QWidget(&window);
    button->setGeometry(10, 10, 50, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *mask = new KyMaskWidget(&window);
    // With no widgets to leave out, the mask fills the window and covers the button's place too.
    mask->updateClipRegion({});
    QCOMPARE(mask->geometry(), window.rect());
    QVERIFY(mask->mask().contains(QPoint(20, 20)));
    mask->updateClipRegion({button});
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    // The hole lies at the button's screen position, offset by the window's own.
    QVERIFY(!mask->mask().contains(button->mapToGlobal(QPoint(5, 5))));
    // A point away from the button stays covered, so just the hole is cut and not the whole mask.
    QVERIFY(mask->mask().contains(QPoint(200, 200)));
    Q_UNUSED(origin)
}

void TestKyRemoteKit::messageDialogResults_data()
{
    // Holds object names, which findChild() looks up in the dialog. Renaming a button there breaks
    // its row here.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << "okButton" << 1;
    QTest::newRow("cancel") << "cancelButton" << 0;
    QTest::newRow("close") << "closeBtn" << 0;
}

void TestKyRemoteKit::messageDialogResults()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QWidget window;
    window.resize(800, 600);
    KyMaskMessageDialog mask(&window);
    mask.setFixedSize(window.size());
    mask.setText("End the lesson?");
    window.show();
    // Returns at once and does not wait for an answer, so the test can go on to click. The answer
    // comes through the signal.
    mask.showDialog();
    QSignalSpy finished(&mask, &KyMaskMessageDialog::sigMsgBoxFinished);
    auto *target = mask.dialog()->findChild<QPushButton *>(button);
    // A button counts as visible only if all its parents are shown too, so this also proves that
    // the dialog is up.
    QVERIFY(target && target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), result);
    // Any answer must take the mask away as well, or it would go on covering the window.
    QVERIFY(mask.isHidden());
}

void TestKyRemoteKit::popupClosedElsewhere()
{
    QWidget window;
    window.resize(600, 400);
    auto *trigger = new QPushButton("open", &window);
    trigger->setGeometry(10, 10, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KyPopupWidget popup;
    popup.setTriggerWidget(trigger);
    // The popup has no parent, so its position is in screen coordinates and is worked out from a
    // point inside the window.
    popup.setGeometry(window.mapToGlobal(QPoint(100, 100)).x(), window.mapToGlobal(QPoint(100, 100)).y(), 100, 100);
    popup.show();
    QSignalSpy hidden(&popup, &KyPopupWidget::hidePopupWidget);
    QSignalSpy elsewhere(&popup, &KyPopupWidget::hideByClickedOtherArea);
    // Hidden by code while the cursor is over the trigger: no "elsewhere".
    QCursor::setPos(trigger->mapToGlobal(trigger->rect().center()));
    // A press inside the popup is no click elsewhere, so it must not count as one when the popup
    // is hidden afterwards.
    QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(10, 10));
    popup.hide();
    // Hiding is reported however it comes about. The second signal is kept for a click outside the
    // popup.
    QCOMPARE(hidden.size(), 1);
    QCOMPARE(elsewhere.size(), 0);
}

void TestKyRemoteKit::colourButtons()
{
    KyPushButton button;
    button.setColorType(9);
    // Kept so that the unknown type below can be compared with the whole sheet.
    const QString nine = button.styleSheet();
    QVERIFY(nine.contains("QPushButton{background:rgba(31,116,251,255)"));
    // A disabled button keeps its background and shows its text at half opacity, 128 of 255. When
    // it is checked as well, the text stays fully white. The comparisons take in spaces and
    // punctuation, so a change of layout in the sheet fails them.
    QVERIFY(nine.contains("QPushButton:!enabled{background:rgba(31,116,251,255);border-radius:4px 4px 4px 4px;color: "
                          "rgba(255,255,255,128)"));
    QVERIFY(nine.contains(
        "QPushButton:checked:!enabled{background:rgba(31,116,251,255);border-radius:4px 4px 4px 4px;color: #FFFFFF"));
    button.setColorType(4); // not a type: nothing changes
    QCOMPARE(button.styleSheet(), nine);
    // Has no style until a type is chosen.
    KyBackgroundButton plain;
    QVERIFY(plain.styleSheet().isEmpty());
    plain.setColorType(3);
    // Tests the start of the sheet, which also fixes the order: the normal rule first, then the
    // pressed one.
    QVERIFY(plain.styleSheet().startsWith("QPushButton{background:rgba(62,62,62,255);border-radius:4px;outline: "
                                          "none}QPushButton:pressed{background:rgba(31,116,251,255)"));
    KyBorderButton border;
    border.updateStyleSheet();
    QVERIFY(border.styleSheet().startsWith("QPushButton{background:transparent;border: 1px solid #000000;"));
    QVERIFY(border.styleSheet().contains("QPushButton:hover{background:transparent;border: 1px solid #de6f6f;"));
}

void TestKyRemoteKit::imageButtonFallbacks()
{
    KyImageButton none;
    QVERIFY(none.styleSheet().isEmpty());
    // The name is given without an extension and the button finds the .svg file itself. It then
    // takes the picture's size.
    KyImageButton only(m_dir.filePath("only"));
    QCOMPARE(only.size(), QSize(40, 30));
    // A lone picture serves for all the button's states, so its path turns up eight times in the
    // sheet.
    QCOMPARE(only.styleSheet().count(m_dir.filePath("only.svg")), 8);
    // This family has a normal and a pressed picture. Hover falls back to the normal one, the
    // checked state to the pressed one.
    KyImageButton family(m_dir.filePath("fam"));
    const QString sheet = family.styleSheet();
    // No check picture: the checked states show the pressed one.
    QVERIFY(sheet.contains("QPushButton:checked{background:transparent;border:0px;border-radius:0px;image:url(\""
        + m_dir.filePath("fam_press.svg")));
    QVERIFY(sheet.contains("QPushButton:hover{background:transparent;border:0px;border-radius:0px;image:url(\""
        + m_dir.filePath("fam.svg")));
}

void TestKyRemoteKit::superButtonScale()
{
    // Restores the scale on each way out, including a failed comparison, which returns early.
    // Otherwise the later tests would measure at the wrong scale.
    const auto restore = qScopeGuard([] { qApp->setProperty("appScale", 1.0); });
    KySuperButton button(m_dir.filePath("fam"));
    // At 1366x768 the size is 14.2 px: a fractional size in the sheet would be dropped.
    qApp->setProperty("appScale", 768 / 1080.0);
    button.setFontSize(20);
    // The button is not shown, so its style sheet has to be applied by hand before the label's
    // font can be read.
    button.textLabel()->ensurePolished();
    QCOMPARE(QFontInfo(button.textLabel()->font()).pixelSize(), 14);
    qApp->setProperty("appScale", 1.5);
    // The size is given unscaled and again after the change of scale: 20 times 1.5 makes 30
    // pixels.
    button.setFontSize(20);
    QCOMPARE(button.textLabel()->styleSheet(), "font-size: 30px;color:#FFFFFF;");
    // Disabling changes the colour and must keep the scaled size.
    button.setButtonEnabled(false);
    QCOMPARE(button.textLabel()->styleSheet(), "font-size: 30px;color: #8C8C8C;");
    qApp->setProperty("appScale", 1.0);
    button.setButtonEnabled(true);
    QSignalSpy pressed(&button, &QPushButton::pressed);
    // The icon changes to the pressed picture while the button is down and goes back on release.
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.iconLabel()->imagePath(), m_dir.filePath("fam_press.svg"));
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(button.iconLabel()->imagePath(), m_dir.filePath("fam.svg"));
}

void TestKyRemoteKit::switchGeometry()
{
    KySwitchBtn button;
    button.setCheckable(true);
    button.resize(80, 40);
    // The knob keeps 6 pixels from the edges, so a height of 40 gives 28. When checked it sits at
    // the right end, at x 80 - 6 - 28 = 46.
    QCOMPARE(button.knobRect(), QRect(6, 6, 28, 28));
    button.setChecked(true);
    QCOMPARE(button.knobRect(), QRect(46, 6, 28, 28));
}

void TestKyRemoteKit::radioLabelToggles()
{
    KyRadioButton radio;
    radio.setText("15 minutes");
    // Only a checkable button can toggle, and the widget leaves this to its user.
    radio.imageButton()->setCheckable(true);
    radio.show();
    QSignalSpy clicked(&radio, &KyRadioButton::sigButtonClicked);
    // The click goes to the text and not to the picture, yet it must toggle the button and be
    // reported once.
    QTest::mouseClick(radio.label(), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QVERIFY(radio.imageButton()->isChecked());
}

void TestKyRemoteKit::scrollBarFollowsRangeAndFinger()
{
    QListWidget list;
    list.resize(200, 200);
    auto *bar = new KyHoverScrollBar(Qt::Vertical, &list);
    bar->setScrollArea(&list);
    list.addItem("one");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(bar->isHidden()); // the content fits
    for (int i = 0; i < 100; ++i)
        list.addItem(QString("row %1").arg(i));
    // In this mode the scroll value counts pixels and not rows, so a finger's distance can be
    // compared with it directly.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The range grows when the list lays out its new rows, which happens later in the event loop.
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->width(), 6);
    // The bar lies over the right edge of the list, at x 194. The list's own bar is switched off,
    // so two are not shown at once.
    QCOMPARE(bar->x(), list.width() - 6);
    QCOMPARE(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A drag of 20 pixels scrolls and the release still reaches the item; 30 pixels is swallowed.
    QWidget *viewport = list.viewport();
    // Starts away from the top so that both directions have room. A finger going down 20 takes the
    // value to 80, then one going up 30 takes it to 110.
    list.verticalScrollBar()->setValue(100);
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(50, 100));
    drag(viewport, QPoint(50, 120));
    QCOMPARE(list.verticalScrollBar()->value(), 80);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(50, 120));
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(50, 100));
    drag(viewport, QPoint(50, 70));
    QCOMPARE(list.verticalScrollBar()->value(), 110);
    // Created just before the second release, so a click from the first, short drag is not
    // counted.
    QSignalSpy clicked(&list, &QListWidget::itemClicked);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(50, 70));
    QCOMPARE(clicked.size(), 0);
}

void TestKyRemoteKit::flowLayoutWraps()
{
    QWidget area;
    auto *flow = new KyRemoteFlowLayout(&area, 0, 10, 10);
    QSignalSpy heights(flow, &KyRemoteFlowLayout::sglHeightChange);
    QSignalSpy passes(flow, &KyRemoteFlowLayout::sigRectUpdateFinished);
    QList<QWidget *> widgets;
    for (int i = 0; i < 4; ++i) {
        // Made without a parent, as adding it to the layout gives it to the area.
        auto *w = new QWidget;
        w->setFixedSize(100, 40);
        flow->addWidget(w);
        widgets.append(w);
    }
    widgets[1]->hide(); // takes no place
    // Two visible widgets need 100 + 10 + 100 = 210 of the 250 pixels, and a third would need 320.
    // It wraps to y 40 + 10 = 50, which makes the total height 90.
    flow->setGeometry(QRect(0, 0, 250, 200));
    QCOMPARE(widgets[0]->geometry(), QRect(0, 0, 100, 40));
    QCOMPARE(widgets[2]->geometry(), QRect(110, 0, 100, 40));
    QCOMPARE(widgets[3]->geometry(), QRect(0, 50, 100, 40));
    QCOMPARE(flow->heightForWidth(250), 90);
    // The same geometry again: the height is reported only when it changes, the end of a pass each
    // time. Asking for heightForWidth() in between counts as neither.
    flow->setGeometry(QRect(0, 0, 250, 200));
    QCOMPARE(heights.size(), 1);
    QCOMPARE(passes.size(), 2);
}

void TestKyRemoteKit::sliderJumps()
{
    KyRemoteSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    // x 99 is the middle of the 200 pixels, so the value is rounded to 50.
    QCOMPARE(slider.valueAt(QPoint(99, 10)), 50);
    slider.setOrientation(Qt::Vertical);
    slider.resize(20, 200);
    // A vertical slider has its largest value at the top. Point 150 of 200 is a quarter of the way
    // up, hence 25 below.
    QCOMPARE(slider.valueAt(QPoint(10, 0)), 100);
    QSignalSpy released(&slider, &KyRemoteSlider::sigSliderReleased);
    slider.show();
    // A click on the groove jumps straight to the value under it, where a plain slider would move
    // by a page.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(10, 150));
    QCOMPARE(released.size(), 1);
    QCOMPARE(released.at(0).at(0).toInt(), 25);
}

void TestKyRemoteKit::rollingPicker()
{
    KyRemoteRollingUI picker;
    QList<int> hours;
    for (int i = 0; i < 24; ++i)
        hours.append(i);
    picker.setValueList(hours);
    picker.setViewOptions(7, QString(), 2);
    picker.resize(80, 320); // cell 40
    picker.show();
    // A new list starts at its middle: 24 values give index 12.
    QCOMPARE(picker.currentIndex(), 12);
    QSignalSpy changed(&picker, &KyRemoteRollingUI::sigValueChanged);
    // Two cells down: two values back.
    QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(40, 100));
    // Each of the two moves goes 41 pixels, just over one cell of 40, so the picker advances one
    // value at a time.
    drag(&picker, QPoint(40, 141));
    drag(&picker, QPoint(40, 182));
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, QPoint(40, 182));
    // Polled, because the new value is reported some time after the release.
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 10);
    // Past the first value nothing moves.
    picker.setCurrentIndex(0);
    QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(40, 100));
    // The list does not wrap round. A drag of 100 pixels toward earlier values neither changes the
    // index nor leaves the cells shifted.
    drag(&picker, QPoint(40, 200));
    QCOMPARE(picker.currentIndex(), 0);
    QCOMPARE(picker.moveDist(), 0);
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, QPoint(40, 200));
    // The count goes up by one although the drag moved nothing, so a receiver must accept a value
    // it already has.
    QTRY_COMPARE(changed.size(), 2);
    QCOMPARE(picker.currentValue(), 0);
}

void TestKyRemoteKit::screenshots()
{
    for (const QString language : {"en_US", "zh_CN"}) {
        QVERIFY(KyTest::useLanguage(language));
        // Built anew for each language, after the switch, so that texts set in the constructors
        // are in that language. The widgets made with new belong to the board and go with it.
        QWidget board;
        board.setObjectName("board");
        // The selector names the board alone, so its dark background is not passed on to the
        // children.
        board.setStyleSheet("#board{background:#181818;}");
        board.resize(1200, 700);
        // On the stack but with the board as parent. It is declared later and so destroyed first,
        // which takes it off the board before the board deletes its children.
        KyMessageDialog message(&board);
        message.setText(language == "zh_CN" ? "确定要结束课程吗？" : "Do you want to end the lesson?");
        message.setCloseButtonVisible(true);
        message.move(20, 20);
        auto *loading = new KyLoadingWithTextDialog(&board);
        loading->setText(language == "zh_CN" ? "加载中" : "Loading");
        loading->move(560, 20);
        auto *push = new KyPushButton(&board);
        push->setColorType(9);
        push->setText("OK");
        push->setGeometry(560, 220, 160, 50);
        auto *disabled = new KyPushButton(&board);
        disabled->setColorType(5);
        disabled->setText("Cancel");
        disabled->setEnabled(false);
        disabled->setGeometry(740, 220, 160, 50);
        auto *text = new KyTextButton(&board);
        text->setText("15 min");
        text->setGeometry(560, 290, 120, 44);
        auto *off = new KySwitchBtn(&board);
        off->setCheckable(true);
        off->setGeometry(700, 290, 80, 40);
        auto *on = new KySwitchBtn(&board);
        on->setCheckable(true);
        on->setChecked(true);
        on->setGeometry(800, 290, 80, 40);
        auto *volume = new KyRemoteVolumeCtrl(&board);
        volume->setLevel(6);
        volume->setGeometry(560, 350, 180, 40);
        auto *picker = new KyRemoteRollingUI(&board);
        QList<int> minutes;
        for (int i = 0; i < 60; ++i)
            minutes.append(i);
        picker->setValueList(minutes);
        picker->setViewOptions(7, QString(), 2);
        picker->setFontPixelSizes(20, 14);
        picker->setGeometry(920, 20, 100, 320);
        // The same picture family twice, unchecked and checked, so the picture shows the fallback
        // for the missing check image.
        auto *image = new KyImageButton(m_dir.filePath("fam"), &board);
        image->setCheckable(true);
        image->move(20, 380);
        auto *imageChecked = new KyImageButton(m_dir.filePath("fam"), &board);
        imageChecked->setCheckable(true);
        imageChecked->setChecked(true);
        imageChecked->move(80, 380);
        auto *super = new KySuperButton(m_dir.filePath("only"), &board);
        super->setText(language == "zh_CN" ? "导播" : "Director");
        super->move(140, 380);
        auto *radio = new KyRadioButton(&board);
        radio->setIconName(m_dir.filePath("fam"));
        radio->setText(language == "zh_CN" ? "15分钟" : "15 minutes");
        radio->setTextStyle(16, Qt::white);
        radio->move(20, 440);
        auto *border = new KyBorderButton(&board);
        border->setText("Border");
        border->setCheckable(true);
        border->setChecked(true);
        // Called after the checked state is set, and the test above also needs this call before it
        // reads the sheet.
        border->updateStyleSheet();
        border->setGeometry(20, 500, 120, 40);
        auto *list = new QListWidget(&board);
        list->setGeometry(300, 380, 200, 200);
        list->setStyleSheet("QListWidget{background:#242424;color:white;border:none;}");
        auto *bar = new KyHoverScrollBar(Qt::Vertical, list);
        bar->setScrollArea(list);
        for (int i = 0; i < 40; ++i)
            list->addItem(QString("Course %1").arg(i));
        auto *mask = new KyMaskWidget(&board);
        mask->setGeometry(560, 460, 300, 200);
        mask->setStyleSheet("#KyMaskWidgetObj{background-color:rgba(0, 0, 0, 160);}");
        // A host of its own gives the toast a small area to be centred in, clear of the other
        // widgets.
        auto *tipsHost = new QWidget(&board);
        tipsHost->setGeometry(880, 460, 300, 200);
        auto *tips = new CFloatTipsWidget(tipsHost);
        // These flags name no window type, so the toast becomes an ordinary child and is drawn in
        // the board's picture.
        tips->setWindowFlags(Qt::FramelessWindowHint);
        // The long time keeps the toast from fading before the pictures are taken.
        tips->showTips(language == "zh_CN" ? "保存成功" : "Saved", 60000);
        auto *slider = new KyRemoteSlider(&board);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(60);
        slider->setGeometry(560, 410, 200, 30);
        // Its one user, the room's volume, dresses it so; bare, the platform drew a light groove.
        slider->setStyleSheet(Theme::sheet(u"QSlider::groove:horizontal{height:10px;border-radius:5px;}"
                                           "QSlider::handle:horizontal{width:20px;margin:-5px 0px;border-radius:10px;"
                                           "background:@Text;}"
                                           "QSlider::sub-page:horizontal{background:@VolumeFilled;border-radius:5px;}"
                                           "QSlider::add-page:horizontal{background:@TrackEmpty;border-radius:5px;}"));
        board.show();
        // A dialog with a parent is still a separate window, so showing the board does not show
        // it.
        message.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QVERIFY(!KyTest::screenshot(&board, "kyremotekit_" + language).isEmpty());
        // The dialogs are windows of their own.
        loading->show();
        QVERIFY(!KyTest::screenshot(&message, "kyremotekit_message_" + language).isEmpty());
        QVERIFY(!KyTest::screenshot(loading, "kyremotekit_loading_" + language).isEmpty());
        // Has no parent and is pictured by itself. It is made once per language, like the board.
        KyPopupWidget popup;
        popup.setStyleSheet("KyPopupWidget{background:#242424;border-radius:4px;}");
        auto *inside = new QLabel(language == "zh_CN" ? "网络良好" : "Network good", &popup);
        inside->setStyleSheet("color:white;font-size:16px;");
        inside->move(20, 20);
        popup.resize(200, 70);
        popup.show();
        QVERIFY(!KyTest::screenshot(&popup, "kyremotekit_popup_" + language).isEmpty());
        popup.hide();
    }
}

QTEST_MAIN(TestKyRemoteKit)
#include "tst_kyremotekit.moc"
