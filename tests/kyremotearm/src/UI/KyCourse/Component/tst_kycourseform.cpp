/*
 * Exercises the course form's widgets one by one: button, text fields, combo box, time popup and
 * title bar. Most tests build a widget on the stack, drive it through setters or simulated mouse
 * and key input, and then read back geometry, style sheet text and emitted signals. The last test
 * lays the widgets out on one page per language, saves screenshots and samples the popup buttons'
 * colours. Style checks look for colour or icon names inside the sheet, so renaming those in a
 * widget breaks them.
 */
#include "Component/KyCourseButton.h"
#include "Component/KyCourseLEComboBox.h"
#include "Component/KyCourseLineEdit.h"
#include "Component/KyCourseRollingUI.h"
#include "Component/KyCourseTitleBar.h"
#include "KyRemoteButtons.h"
#include "KyRemoteControls.h"
#include "KyTestSupport.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// There is no init() here, so a test that changes an application property has to restore it
// itself, as iconPlacementFollowsSize() does.
class TestKyCourseForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buttonTypes_data();
    void buttonTypes();
    void buttonEmitsClicked();
    void plainFieldColour();
    void clearIcon_data();
    void clearIcon();
    void iconPlacementFollowsSize();
    void comboBoxOpensAndToggles();
    void timePopupSignals_data();
    void timePopupSignals();
    void titleBarBackAndList();
    void screenshots();
};

// Each row goes from one type to another. Types 2 and 6 enable the button, 3 disables it, and 4
// changes only the look; 8 and 11 leave both the enabled state and the style sheet as they were.
void TestKyCourseForm::buttonTypes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<bool>("sheetKept");
    QTest::newRow("3 disables") << 2 << true << 3 << false << false;
    QTest::newRow("2 enables again") << 3 << false << 2 << true << false;
    QTest::newRow("4 keeps disabled") << 3 << false << 4 << false << false;
    QTest::newRow("4 keeps enabled") << 2 << true << 4 << true << false;
    QTest::newRow("6 enables") << 7 << false << 6 << true << false;
    QTest::newRow("8 keeps the look") << 2 << true << 8 << true << true;
    // Starts disabled by type 3: after setType(11), type() reads 11, but the button is still
    // disabled and still wears the sheet of type 3.
    QTest::newRow("11 keeps the look") << 3 << false << 11 << false << true;
}

void TestKyCourseForm::buttonTypes()
{
    QFETCH(int, from);
    QFETCH(bool, enabledBefore);
    QFETCH(int, to);
    QFETCH(bool, enabledAfter);
    QFETCH(bool, sheetKept);
    // The constructor applies the starting type in full, so enabledBefore is checked before any
    // setType() call.
    KyCourseButton button(nullptr, from);
    QCOMPARE(button.size(), QSize(100, 27));
    QCOMPARE(button.isEnabled(), enabledBefore);
    const QString before = button.styleSheet();
    // Without this, two empty sheets would compare equal and sheetKept would prove nothing.
    QVERIFY(!before.isEmpty());
    button.setType(to);
    QCOMPARE(button.type(), to);
    QCOMPARE(button.isEnabled(), enabledAfter);
    QCOMPARE(button.styleSheet() == before, sheetKept);
}

void TestKyCourseForm::buttonEmitsClicked()
{
    KyCourseButton button(nullptr, 2);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // Emits clicked(false) without a mouse event, so code can trigger the button's action
    // directly.
    button.slotEmitClicked();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), false);
}

void TestKyCourseForm::plainFieldColour()
{
    KyCourseLineEdit edit;
    QCOMPARE(edit.size(), QSize(390, 45));
    // The sheet follows the content: half-transparent white while the field is empty, solid white
    // once it holds text. clear() from code has to switch it back just as typing switches it on.
    QVERIFY(edit.styleSheet().contains("rgba(255,255,255,0.5)"));
    QTest::keyClicks(&edit, "ab");
    QVERIFY(edit.styleSheet().contains("#FFFFFF"));
    edit.clear();
    QVERIFY(edit.styleSheet().contains("rgba(255,255,255,0.5)"));
    QCOMPARE(edit.echoMode(), QLineEdit::Normal);
    edit.setPasswordMode();
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
}

void TestKyCourseForm::clearIcon_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("editable") << false;
    QTest::newRow("read-only") << true;
}

void TestKyCourseForm::clearIcon()
{
    QFETCH(bool, readOnly);
    KyCourseLineEditIcon edit;
    edit.setEditSize(432, 60);
    edit.setReadOnlyMode(readOnly);
    // Shown at first; the dialogs hide it until there is text.
    QVERIFY(!edit.iconButton()->isHidden());
    edit.setIconVisible(false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QVERIFY(!edit.iconButton()->isVisible());
    // Setting text brings the icon back after setIconVisible(false), in read-only mode as well.
    edit.setText("Maths");
    QVERIFY(edit.iconButton()->isVisible());
    QVERIFY(edit.styleSheet().contains("#FFFFFF"));
    QSignalSpy icon(&edit, &KyCourseLineEditIcon::signalIconClicked);
    QTest::mouseClick(edit.iconButton(), Qt::LeftButton);
    QCOMPARE(icon.size(), 1);
    // The signal comes in both modes, but only an editable field is emptied, which also hides the
    // icon. A read-only field keeps "Maths" and its icon, so the icon can serve as a button.
    QCOMPARE(edit.text(), readOnly ? QString("Maths") : QString());
    QCOMPARE(edit.iconButton()->isVisible(), readOnly);
    if (!readOnly)
        QVERIFY(edit.styleSheet().contains("rgba(255,255,255,0.5)"));
    // A press on the field itself is reported after the field has taken it.
    QSignalSpy clicked(&edit, &KyCourseLineEditIcon::signalClicked);
    // The point lies near the left end, far from the icon, so the press reaches the field and not
    // the icon button.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(clicked.size(), 1);
}

void TestKyCourseForm::iconPlacementFollowsSize()
{
    // Set before the field is built, so that both construction and later layout see the scale.
    qApp->setProperty("appScale", 1.5);
    KyCourseLineEditIcon edit;
    edit.setEditSize(422, 60);
    edit.setIconPath(QString());
    // An empty path hides the icon; the next call with a real path must show and place it again.
    QVERIFY(edit.iconButton()->isHidden());
    edit.setIconPath(":/kycourse/images/Calendar.svg");
    // 24 x 24 picture at 1.5: 36 px, 30 px from the right end.
    QCOMPARE(edit.iconButton()->size(), QSize(36, 36));
    // The 30 px gap is 20 at scale 1.5, and the icon is centred vertically: (60 - 36) / 2 = 12.
    // The right text margin is the icon plus a gap on each side, 36 + 60 = 96, so text does not
    // run under it.
    QCOMPARE(edit.iconButton()->pos(), QPoint(422 - 36 - 30, 12));
    QCOMPARE(edit.textMargins(), QMargins(30, 0, 36 + 60, 0));
    // Resizing alone must move the icon: x = 300 - 36 - 30 = 234 and y = (40 - 36) / 2 = 2.
    edit.setEditSize(300, 40);
    QCOMPARE(edit.iconButton()->pos(), QPoint(300 - 36 - 30, 2));
    // An invalid QVariant removes the dynamic property, so later tests run as if it had never been
    // set.
    qApp->setProperty("appScale", QVariant());
}

void TestKyCourseForm::comboBoxOpensAndToggles()
{
    KyCourseLEComboBox box;
    box.setBoxSize(185, 60);
    box.setUpIcon(":/kycourse/images/ComboboxUp3.svg");
    box.setDownIcon(":/kycourse/images/ComboboxDown3.svg");
    QVERIFY(box.isReadOnly());
    // Right-aligned with a 20 px gap and centred vertically: x = 185 - 24 - 20 = 141, y = (60 -
    // 24) / 2 = 18.
    QCOMPARE(box.arrowButton()->geometry(), QRect(185 - 24 - 20, 18, 24, 24));
    // A smaller screen shrinks the box afterwards: the arrow stays inside it.
    box.setFixedSize(132, 43);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The same rule at the new size: x = 88, and (43 - 24) / 2 = 9.5 is cut to 9.
    QCOMPARE(box.arrowButton()->geometry(), QRect(132 - 24 - 20, 9, 24, 24));
    QSignalSpy clicked(&box, &KyCourseLEComboBox::signalClicked);
    QSignalSpy triggered(&box, &KyCourseLEComboBox::signalTriggered);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(triggered.at(0).at(0).toBool(), true);
    QVERIFY(box.arrowButton()->styleSheet().contains("ComboboxUp3"));
    // A second press on the field opens again; the arrow itself toggles.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(30, 30));
    // The spy keeps all emissions in order, so the index follows the presses: field true, field
    // true, arrow false, arrow true.
    QCOMPARE(triggered.at(1).at(0).toBool(), true);
    QTest::mouseClick(box.arrowButton(), Qt::LeftButton);
    QCOMPARE(triggered.at(2).at(0).toBool(), false);
    QVERIFY(box.arrowButton()->styleSheet().contains("ComboboxDown3"));
    QTest::mouseClick(box.arrowButton(), Qt::LeftButton);
    QCOMPARE(triggered.at(3).at(0).toBool(), true);
    // The box is open at this point, so the reset has to change both the state and the icon.
    box.slotSetIconReset();
    QVERIFY(!box.isOpen());
    QVERIFY(box.arrowButton()->styleSheet().contains("ComboboxDown3"));
}

void TestKyCourseForm::timePopupSignals_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("expected");
    // A confirmed popup emits cancel first and submit after it, and a cancelled one emits cancel
    // twice. Receivers must therefore not treat cancel as proof that no time will follow. The
    // values are unpadded, so 09:05 reads "9:5".
    QTest::newRow("confirm") << true << QStringList{"cancel", "submit 9:5"};
    QTest::newRow("cancel") << false << QStringList{"cancel", "cancel"};
}

void TestKyCourseForm::timePopupSignals()
{
    QFETCH(bool, confirm);
    QFETCH(QStringList, expected);
    KyCourseRollingUI popup;
    QCOMPARE(popup.size(), QSize(289, 340));
    QVERIFY(popup.isHidden());
    // A fresh popup rests in the middle of its lists.
    QCOMPARE(popup.hourWheel()->currentValue(), 12);
    QCOMPARE(popup.minuteWheel()->currentValue(), 30);
    popup.setHour(9);
    popup.setMinute(5);
    // Both signals write to one list, which lets the comparison check their order as well as their
    // number.
    QStringList seen;
    connect(&popup, &KyCourseRollingUI::signalCancel, [&] { seen << "cancel"; });
    connect(&popup, &KyCourseRollingUI::signalSubmit,
        [&](int hour, int minute) { seen << QString("submit %1:%2").arg(hour).arg(minute); });
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QTest::mouseClick(confirm ? popup.submitButton() : popup.cancelButton(), Qt::LeftButton);
    QCOMPARE(seen, expected);
    QVERIFY(!popup.isVisible());
}

void TestKyCourseForm::titleBarBackAndList()
{
    QWidget page;
    page.resize(1200, 400);
    auto *bar = new KyCourseTitleBar(&page);
    bar->resize(1200, 52);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy back(bar, &KyCourseTitleBar::signalBack);
    QSignalSpy list(bar, &KyCourseTitleBar::sigRemoteListButtonClicked);
    QTest::mouseClick(bar->backButton(), Qt::LeftButton);
    QCOMPARE(back.size(), 1);
    // The back area is wider than the button: a press on the bar itself at x = 90 also goes back,
    // while one at x = 600 does not.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(90, 25));
    QCOMPARE(back.size(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(600, 40));
    QCOMPARE(back.size(), 2);
    QTest::mouseClick(bar->remoteListButton(), Qt::LeftButton);
    QCOMPARE(list.size(), 1);
    // The signal carries the button and the bar's parent page, both as QWidget pointers.
    QCOMPARE(list.at(0).at(0).value<QWidget *>(), static_cast<QWidget *>(bar->remoteListButton()));
    QCOMPARE(list.at(0).at(1).value<QWidget *>(), &page);
}

void TestKyCourseForm::screenshots()
{
    for (const QString &language : KyTest::languages()) {
        // Comes before any widget is created, so texts translated during construction use this
        // language.
        QVERIFY(KyTest::useLanguage(language));
        QWidget page;
        page.setObjectName("page");
        // The #page selector limits the background to the page; a bare rule would also reach the
        // child widgets. It matches only because of the object name set above.
        page.setStyleSheet("#page{background: #242424;}");
        page.resize(700, 420);
        auto *bar = new KyCourseTitleBar(&page);
        bar->setGeometry(0, 0, 700, 52);
        auto *edit = new KyCourseLineEditIcon(&page);
        edit->setEditSize(432, 60);
        edit->setText("Physics 2");
        edit->move(20, 70);
        auto *day = new KyCourseLineEditIcon(&page);
        day->setEditSize(432, 60);
        day->setReadOnlyMode(true);
        day->setIconPath(":/kycourse/images/Calendar.svg");
        day->setText("2026-12-29");
        day->move(20, 140);
        auto *box = new KyCourseLEComboBox(&page);
        box->setBoxSize(185, 60);
        box->setUpIcon(":/kycourse/images/ComboboxUp3.svg");
        box->setDownIcon(":/kycourse/images/ComboboxDown3.svg");
        box->setText("09:05");
        box->move(20, 210);
        auto *ok = new KyCourseButton(&page, 2);
        // Borrows the KyCourseAdd translation context, so the caption changes with the language
        // only if that context has an entry for it.
        ok->setText(QCoreApplication::translate("KyCourseAdd", "Create"));
        ok->setFixedSize(200, 60);
        ok->move(20, 290);
        auto *cancel = new KyCourseButton(&page, 4);
        cancel->setText(QCoreApplication::translate("KyCourseAdd", "Cancel"));
        cancel->setFixedSize(200, 60);
        cancel->move(240, 290);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!KyTest::screenshot(&page, "course-form-" + language).isEmpty());
        KyCourseRollingUI popup;
        popup.setHour(9);
        popup.setMinute(5);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QVERIFY(!KyTest::screenshot(&popup, "course-time-popup-" + language).isEmpty());
        // Each button wears its sheet's fill; a sheet whose colour names were never filled in is
        // dropped whole by Qt, and the button falls back to the platform's grey.
        for (const auto &[name, fill] : {std::pair{"pbCancel", "#3E3E3E"}, std::pair{"pbSubmit", "#1F74FB"}}) {
            auto *button = popup.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button);
            const QImage shot = button->grab().toImage();
            // Samples the middle column 4 px below the top edge, so the caption and border must
            // stay clear of that point.
            QCOMPARE(shot.pixelColor(shot.width() / 2, 4), QColor(QLatin1String(fill)));
        }
    }
}

QTEST_MAIN(TestKyCourseForm)
#include "tst_kycourseform.moc"
