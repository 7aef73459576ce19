/*
 * Drives the live dialogs and lists as a user would, with synthetic mouse and key events, and
 * checks the signals, texts and painted pixels that come back. Child widgets are found by object
 * name, so renaming one in a dialog breaks the lookup here. The time zone property and the device
 * clock are set once for the whole process, before the other slots run; apart from that each slot
 * builds its own widgets and needs no result of another. The slot that switches languages is
 * declared last, so the earlier ones run before any switch.
 */
#include "calendar/KyCalendarWidget.h"
#include "live/KyBrightnessSlider.h"
#include "live/KyCamCtrlPopup.h"
#include "live/KyCameraPane.h"
#include "live/KyCreateLiveDialog.h"
#include "live/KyLiveInfoTopWidget.h"
#include "live/KyLiveMaskLayer.h"
#include "live/KyPageLiveDurationDialog.h"
#include "live/KyPageLiveListInfo.h"
#include "live/KyPageVKListWidget.h"
#include "live/KyQRCodeWidget.h"
#include "theme/KyTheme.h"

#include "link/KyController.h"

#include "KyTestSupport.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {
// Builds one record as the list widget takes it. The last three arguments are plain ints, so their
// order matters: live("R", "2024-03-02", 1, 0, 1) means liveStatus 1, startLive 0 and
// courseLiveStatus 1. The hours are fixed, and the list test relies on them for its text "03-01
// 09:30 - 03-01 11:00".
QJsonObject live(const QString &name, const QString &date, int status = 0, int startLive = 0, int running = 0)
{
    return {{"liveName", name}, {"startDate", date}, {"liveStatus", status}, {"startLive", startLive},
        {"courseLiveStatus", running}, {"startTime", date + " 09:30:00"}, {"endTime", date + " 11:00:00"},
        {"teacher", "Li"}, {"subjectName", "数学"}};
}

// Sends a release with no press before it. That is enough for the start and end rows of the
// dialog, which are expected to open their picker on it.
void release(QWidget *w, const QPoint &p)
{
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// Pixels of the error red that a label draws.
int redPixels(QLabel *label)
{
    // grab() paints the label with its style sheet applied, so the count shows what is really
    // drawn and not what the sheet asks for.
    const QImage drawn = label->grab().toImage();
    int n = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            // The condition adds 1 or 0. A pixel of 231, 84, 84 counts, as it leads green and blue
            // by 147; white has a lead of 0 and does not, nor do pale edges of letters whose lead
            // is 60 or less.
            n += c.red() > 160 && c.red() - c.green() > 60 && c.red() - c.blue() > 60;
        }
    return n;
}
} // namespace

// Qt Test runs the private slots in the order they are declared. initTestCase comes once before
// them, and a slot ending in _data fills the table for the slot of the same name instead of being
// a test itself.
class TestKyLiveDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void shortTime_data();
    void shortTime();
    void liveInfoKeys();
    void createChecks();
    void createErrorsGoWhenFieldsFilled();
    void createPicksTimes();
    void createCollapseAndCancel();
    void liveListFiltersAndGroups();
    void liveListClicks();
    void sheetsNameKnownColours();
    void screenshots();
};

void TestKyLiveDialogs::initTestCase()
{
    // The appliance's zone differs from this computer's, as in a classroom abroad.
    qApp->setProperty("app_timezone", QStringLiteral("Asia/Tokyo"));
    // Seconds since the epoch carry no zone, so the device gets the same instant as this computer
    // and only the wall clock time differs.
    KyController::instance()->setDeviceDateTime(QDateTime::currentSecsSinceEpoch());
}

// Each row gives an input and the text expected from it; shortTime() runs once per row.
void TestKyLiveDialogs::shortTime_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // Both the year and the seconds go.
    QTest::newRow("date and time") << "2024-03-05 08:00:00"
                                   << "03-05 08:00";
    // With no date and no seconds there is nothing to cut, so the text must come back whole.
    QTest::newRow("time without seconds") << "08:00"
                                          << "08:00";
    QTest::newRow("date only") << "2024-03-05"
                               << "03-05";
    QTest::newRow("empty") << ""
                           << "";
}

void TestKyLiveDialogs::shortTime()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(KyLiveInfoTopWidget::shortTime(in), out);
}

// The second argument of setTitleInfo picks the set of keys that is read: true takes courseName,
// lecturerName, teachStime and teachEtime, false takes the names that a live record uses.
void TestKyLiveDialogs::liveInfoKeys()
{
    KyLiveInfoTopWidget popup;
    const QJsonObject course{{"courseName", "Physics"}, {"lecturerName", ""}, {"teachStime", "2024-03-05 08:00:00"},
        {"teachEtime", "2024-03-05 09:30:00"}};
    popup.setTitleInfo(course, true);
    QCOMPARE(popup.titleText(), QStringLiteral("Physics"));
    // An empty lecturer is shown as a placeholder, so the line is never blank.
    QCOMPARE(popup.speakerText(), QStringLiteral("--"));
    QCOMPARE(popup.timeText(), QStringLiteral("03-05 08:00 - 03-05 09:30"));
    // The same object read with the other keys yields nothing: the title is empty and the time is
    // just the separator between two empty ends.
    popup.setTitleInfo(course, false);
    QCOMPARE(popup.titleText(), QString());
    QCOMPARE(popup.timeText(), QStringLiteral(" - "));
    QSignalSpy hidden(&popup, &KyLiveInfoTopWidget::hideWidget);
    // Shown first, so that hide() is a real change of visibility; one hide must give exactly one
    // signal.
    popup.show();
    popup.hide();
    QCOMPARE(hidden.count(), 1);
}

// Takes one dialog through two refusals, first for the name and then for the password, and on to
// an accepted live whose values are checked field by field.
void TestKyLiveDialogs::createChecks()
{
    // On the heap because this dialog deletes itself when it closes; a stack object would be
    // destroyed twice.
    auto *dialog = new KyCreateLiveDialog;
    QSignalSpy finished(dialog, &KyCreateLiveDialog::sigCreateLiveFinished);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *create = dialog->findChild<QPushButton *>(QStringLiteral("btnCreate"));
    auto *nameError = dialog->findChild<QLabel *>(QStringLiteral("label_4"));
    auto *pwdError = dialog->findChild<QLabel *>(QStringLiteral("label_11"));
    dialog->show();
    name->clear();
    QTest::mouseClick(create, Qt::LeftButton);
    QVERIFY(!nameError->text().isEmpty());
    QCOMPARE(finished.count(), 0);
    name->setText(QStringLiteral("Physics"));
    // This button stands for visibility 2, the choice that needs a password.
    QTest::mouseClick(dialog->findChild<QRadioButton *>(QStringLiteral("radioButton_5")), Qt::LeftButton);
    auto *pwd = dialog->findChild<QLineEdit *>(QStringLiteral("lineEditPwd"));
    // Typed key by key, because setText() would pass by a line edit's validator. Dropping the
    // letter leaves five digits, one short of what Create accepts.
    QTest::keyClicks(pwd, QStringLiteral("12a345"));
    QCOMPARE(pwd->text(), QStringLiteral("12345")); // letters cannot be typed
    QTest::mouseClick(create, Qt::LeftButton);
    QVERIFY(nameError->text().isEmpty());
    // The refusal repeats the field's own hint, so the test needs no wording of its own and holds
    // in any language.
    QCOMPARE(pwdError->text(), pwd->placeholderText());
    QTest::keyClicks(pwd, QStringLiteral("6"));
    // Must be taken before the click that succeeds, as that click closes the dialog. It turns null
    // once the dialog is gone; from here on neither the dialog nor its children may be touched.
    QPointer<KyCreateLiveDialog> alive(dialog);
    QTest::mouseClick(create, Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.first().at(0).toBool());
    // The first argument says whether the live was created, the second holds its values. The spy
    // keeps its own copy, so it can be read while the dialog goes away.
    const auto info = finished.first().at(1).value<KyLiveInfo>();
    QCOMPARE(info.liveName, QStringLiteral("Physics"));
    QCOMPARE(info.visibility, 2);
    QCOMPARE(info.password, QStringLiteral("123456"));
    // With no time picked the live lasts 5400 s, that is 90 minutes.
    QCOMPARE(info.endTime, info.startTime.addSecs(5400));
    QVERIFY(info.gradeId.isEmpty() && info.subjectName.isEmpty());
    const QJsonObject data = KyLive::liveAddData(info);
    // The data built for adding a live carries the start to the minute, without seconds.
    QCOMPARE(data.value("startTime").toString(), info.startTime.toString("yyyy-MM-dd hh:mm"));
    QCOMPARE(data.value("visibility").toInt(), 2);
    // Deletion on close waits for the event loop, so the check has to keep processing events until
    // it happens.
    QTRY_VERIFY(alive.isNull()); // closing deletes it
}

void TestKyLiveDialogs::createErrorsGoWhenFieldsFilled()
{
    KyCreateLiveDialog dialog;
    // The dialog is on the stack here, so deletion on close must be off.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *create = dialog.findChild<QPushButton *>(QStringLiteral("btnCreate"));
    auto *nameError = dialog.findChild<QLabel *>(QStringLiteral("label_4"));
    auto *pwdError = dialog.findChild<QLabel *>(QStringLiteral("label_11"));
    name->clear();
    QTest::mouseClick(create, Qt::LeftButton);
    // The pixels are counted as well as the text, since a message without its red would pass a
    // check of the text alone.
    QVERIFY(redPixels(nameError) > 0);
    // The name typed after the refusal takes the error away at once, before the next Create.
    QTest::keyClicks(name, QStringLiteral("Optics"));
    QCOMPARE(nameError->text(), QString());
    QCOMPARE(redPixels(nameError), 0);

    QTest::mouseClick(dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_5")), Qt::LeftButton);
    auto *pwd = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditPwd"));
    QTest::keyClicks(pwd, QStringLiteral("12345"));
    QTest::mouseClick(create, Qt::LeftButton);
    QVERIFY(redPixels(pwdError) > 0);
    // The password error asks for six digits: it stays until there are six.
    pwd->setText(QStringLiteral("1234"));
    // setText() has just replaced five digits by four, so the field did change; a change alone
    // must not clear the message.
    QCOMPARE(pwdError->text(), pwd->placeholderText());
    // "1234" and "56" make six digits, and the message goes without another click on Create.
    QTest::keyClicks(pwd, QStringLiteral("56"));
    QCOMPARE(pwdError->text(), QString());
    QCOMPARE(redPixels(pwdError), 0);
}

void TestKyLiveDialogs::createPicksTimes()
{
    KyCreateLiveDialog dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    auto *startRow = dialog.findChild<QWidget *>(QStringLiteral("widget_2"));
    auto *startError = dialog.findChild<QLabel *>(QStringLiteral("label_5"));
    auto *endError = dialog.findChild<QLabel *>(QStringLiteral("label_6"));
    release(startRow, QPoint(10, 10));
    QVERIFY(dialog.picker());
    // The same zone that initTestCase sets for the application.
    const QTimeZone tokyo("Asia/Tokyo");
    // Three days ahead leaves room for the computer's date and Tokyo's differing by a day: the
    // start is in the future either way.
    const QDateTime chosen(QDate::currentDate().addDays(3), QTime(9, 0), tokyo);
    // Emitting the picker's signal stands in for choosing a day and time by hand.
    Q_EMIT dialog.picker()->sigDateTimeSelected(chosen);
    QCOMPARE(dialog.startTime(), chosen);
    // Picking a start moves the end along: 09:00 gives 10:30.
    QCOMPARE(dialog.endTime(), chosen.addSecs(5400));
    QVERIFY(startError->text().isEmpty());
    // A start in the past changes nothing and says why.
    release(startRow, QPoint(10, 10));
    Q_EMIT dialog.picker()->sigDateTimeSelected(QDateTime(QDate(2000, 1, 1), QTime(9, 0), tokyo));
    QCOMPARE(dialog.startTime(), chosen);
    QVERIFY(!startError->text().isEmpty());
    // An end equal to the start is refused when creating.
    release(dialog.findChild<QWidget *>(QStringLiteral("widget_6")), QPoint(10, 10));
    Q_EMIT dialog.picker()->sigDateTimeSelected(chosen);
    // The picker's choice is taken as it is, unlike a start in the past; only Create refuses it.
    QCOMPARE(dialog.endTime(), chosen);
    QSignalSpy finished(&dialog, &KyCreateLiveDialog::sigCreateLiveFinished);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnCreate")), Qt::LeftButton);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!endError->text().isEmpty());
}

void TestKyLiveDialogs::createCollapseAndCancel()
{
    KyCreateLiveDialog dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setGradeSubjectList({QJsonObject{{"gradeName", "G1"}, {"gradeId", 7}}}, {});
    // The list is given twice on purpose. The second call must replace the first, so the box holds
    // the one grade and one entry of its own, and not the grade twice.
    dialog.setGradeSubjectList({QJsonObject{{"gradeName", "G1"}, {"gradeId", 7}}}, {});
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->count(), 2);
    dialog.show();
    auto *more = dialog.findChild<QPushButton *>(QStringLiteral("btnMore"));
    QTest::mouseClick(more, Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_5")), Qt::LeftButton);
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lineEditPwd")), QStringLiteral("654321"));
    QTest::mouseClick(more, Qt::LeftButton); // folding makes the live private
    QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("widget_7"))->isVisible());
    QSignalSpy finished(&dialog, &KyCreateLiveDialog::sigCreateLiveFinished);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    // Cancel reports through the same signal as Create, with false first but with the values still
    // filled in.
    QVERIFY(!finished.first().at(0).toBool());
    const auto info = finished.first().at(1).value<KyLiveInfo>();
    // Folding overrides the radio button: 2 was chosen, 3 is reported. The password typed before
    // is still passed on.
    QCOMPARE(info.visibility, 3);
    QCOMPARE(info.password, QStringLiteral("654321"));
    QCOMPARE(info.liveType, 1); // not on the live page: the type row is hidden
}

void TestKyLiveDialogs::liveListFiltersAndGroups()
{
    KyPageVKListWidget list;
    list.showLoadingPage();
    QVERIFY(list.isLoading());
    // Neither record may be listed: the first has status 2 with startLive 1, the second has status
    // 3. An empty result must still end the loading state.
    list.setLiveList({live("x", "2024-03-01", 2, 1), live("y", "2024-03-01", 3)});
    QVERIFY(!list.isLoading());
    QVERIFY(list.isEmptyShown());
    QCOMPARE(list.days().size(), 0);

    // Two days in mixed order. C has status 2 like the dropped record above, but startLive 0 keeps
    // it, and it is the only live of its day.
    list.setLiveList(
        {live("A", "2024-03-01"), live("C", "2024-03-02", 2, 0), live("B", "2024-03-01", 1), live("D", "2024-03-01")});
    QVERIFY(!list.isEmptyShown());
    QCOMPARE(list.days().size(), 2);
    // The first day holds three lives, so its height is 3 * 150 + 71 = 521.
    QCOMPARE(list.list()->item(0)->sizeHint(), QSize(526, 3 * 150 + 71));
    QListView *view = list.days().first()->listView;
    QStringList order;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        // The model hands out the address of the item as a number, so it has to be cast back and
        // is good only as long as that item exists.
        auto *item = reinterpret_cast<KyLiveListItem *>(quintptr(view->model()->index(row, 0).data().toLongLong()));
        order << item->liveName;
        QCOMPARE(item->timeText, QStringLiteral("03-01 09:30 - 03-01 11:00"));
    }
    // All three start at the same time; given as A, B, D, they are shown in the reverse order.
    QCOMPARE(order, (QStringList{"D", "B", "A"}));
    QCOMPARE(list.days().first()->label->text(), QStringLiteral("2024-03-01"));
    // A subject is cut only where its column ends, at every item scale (1366, 1920 and 3840 wide).
    KyPageLiveListInfoDelegate delegate;
    // The scales are 102 / 144 = 0.708, 1 and 2. The card is then 373, 526 or 1052 wide, and the
    // font 12, 18 or 36 pixels, as 12.75 is cut to 12.
    for (const int height : {102, 144, 288}) {
        delegate.setItemSize(QSize(562, height));
        const double s = height / 144.0;
        const QRect card(0, 0, qRound(526 * s), qRound(144 * s));
        const KyPageLiveListInfoDelegate::Rects r = delegate.itemRects(card);
        QVERIFY(r.subject.right() < r.teacher.left());
        QFont font = QApplication::font();
        font.setPixelSize(int(18 * s));
        const QFontMetrics metrics(font);
        const int width = r.subject.width();
        QCOMPARE(KyPageLiveListInfoDelegate::subjectText(metrics, {}, width), QStringLiteral("--"));
        // Latin letters, digits and Chinese must all come back uncut; the names are UTF-8 bytes
        // and need fromUtf8().
        for (const char *name : {"English", "Chinese", "12345", "英语"})
            QCOMPARE(KyPageLiveListInfoDelegate::subjectText(metrics, QString::fromUtf8(name), width),
                QString::fromUtf8(name));
        // A name too long for the column ends in an ellipsis, and the ellipsis must fit in the
        // column as well.
        const QString longer
            = KyPageLiveListInfoDelegate::subjectText(metrics, QStringLiteral("Physical Education"), width);
        QVERIFY(longer.endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(longer) <= width);
    }
    QCOMPARE(
        KyPageVKInfoWidget::subjectImage(QStringLiteral("美术")), QStringLiteral(":/KyLive/subjects/class-meishu.svg"));
    // A name with no picture of its own gets the general one.
    QCOMPARE(KyPageVKInfoWidget::subjectImage(QStringLiteral("music")),
        QStringLiteral(":/KyLive/subjects/class-tongyong.svg"));
}

void TestKyLiveDialogs::liveListClicks()
{
    KyPageVKListWidget list;
    list.setLiveList({live("A", "2024-03-01"), live("R", "2024-03-02", 1, 0, 1)});
    list.show();
    // The views need their final geometry before visualRect() is asked where a card lies.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy begin(&list, &KyPageVKListWidget::sigBeginLive);
    QListView *view = list.days().first()->listView;
    const QRect card = view->visualRect(view->model()->index(0, 0));
    // An item view gets its mouse events through the viewport, and visualRect() uses the
    // viewport's coordinates.
    QWidget *port = view->viewport();
    // A scroll is no tap.
    QTest::mousePress(port, Qt::LeftButton, {}, card.center());
    // Built by hand so that it carries the held left button. Five pixels down are enough to turn
    // the press into a scroll, so the release must start nothing.
    QMouseEvent move(QEvent::MouseMove, card.center() + QPoint(0, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, {}, card.center() + QPoint(0, 5));
    QCOMPARE(begin.count(), 0);
    // A running live takes no taps, its button included.
    QListView *running = list.days().last()->listView;
    const QRect runningCard = running->visualRect(running->model()->index(0, 0));
    QTest::mouseClick(running->viewport(), Qt::LeftButton, {}, runningCard.center());
    QCOMPARE(begin.count(), 0);
    KyPageLiveListInfoDelegate delegate;
    // The button is painted by the delegate and is no widget, so its place is worked out from the
    // card's rectangle.
    const QPoint button = delegate.itemRects(card).button.center();
    QSignalSpy hidden(&list, &KyPageVKListWidget::hideWidget);
    // One tap on the button gives one start signal with the record as JSON, and hides the list.
    QTest::mouseClick(port, Qt::LeftButton, {}, button);
    QCOMPARE(begin.count(), 1);
    QVERIFY(begin.first().at(0).toBool());
    QCOMPARE(begin.first().at(1).toJsonObject().value("liveName").toString(), QStringLiteral("A"));
    QVERIFY(!list.isVisible());
    QCOMPARE(hidden.count(), 1);
}

// A colour name that the theme lacks stays in the sheet as "@Name", and Qt then drops the whole
// rule: the widget falls back to the platform's look without any other sign.
void TestKyLiveDialogs::sheetsNameKnownColours()
{
    KyCreateLiveDialog create;
    create.setAttribute(Qt::WA_DeleteOnClose, false);
    create.show();
    // Typing into and clearing a field sets its sheet again, for the hint and the typed text.
    auto *name = create.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QTest::keyClicks(name, QStringLiteral("Physics"));
    name->clear();
    // The widgets from here on are checked without being shown; only the dialog above is visible.
    KyPageVKListWidget list;
    KyLiveInfoTopWidget info;
    KyQRCodeWidget qr;
    KyPageLiveDurationDialog duration;
    KyCamCtrlPopup camera;
    KyCameraPane pane;
    pane.init();
    KyLiveMaskLayer mask;
    mask.setCornerRadius(4, 0, 4, 0);
    KyBrightnessSlider brightness;
    for (QWidget *top :
        std::initializer_list<QWidget *>{&create, &list, &info, &qr, &duration, &camera, &pane, &mask, &brightness}) {
        const QStringList unresolved = KyTest::unresolvedSheets(top);
        // On failure this names the widget and the colour names left in its sheets.
        QVERIFY2(unresolved.isEmpty(), qPrintable(top->objectName() + QStringLiteral(": ") + unresolved.join(", ")));
    }
    // The same blue as before the sheet named it.
    auto *button = create.findChild<QPushButton *>(QStringLiteral("btnCreate"));
    QVERIFY(QTest::qWaitForWindowExposed(&create));
    const QImage drawn = button->grab().toImage();
    // Taken at half the width and close to the top edge, away from the corners and above the
    // caption.
    QCOMPARE(drawn.pixelColor(drawn.width() / 2, 3), Theme::color(Theme::Color::Action));
}

// Saves pictures of the dialog, the list and the info popup in each language, and fails if a text
// is cut off in one of them.
void TestKyLiveDialogs::screenshots()
{
    for (const QString &lang : KyTest::languages()) {
        // Set before the widgets are built, so that they take their texts in this language. They
        // are made anew on each round for the same reason.
        KyTest::useLanguage(lang);
        KyCreateLiveDialog create;
        create.setAttribute(Qt::WA_DeleteOnClose, false);
        create.show();
        // Clicked before it was shown, the dialog once kept its narrow form in the shot.
        QVERIFY(QTest::qWaitForWindowExposed(&create));
        QTest::mouseClick(create.findChild<QPushButton *>(QStringLiteral("btnMore")), Qt::LeftButton);
        QTest::mouseClick(create.findChild<QRadioButton *>(QStringLiteral("radioButton_5")), Qt::LeftButton);
        KyTest::screenshot(&create, QStringLiteral("live_create_%1").arg(lang));
        QVERIFY2(KyTest::clippedTexts(&create).isEmpty(), qPrintable(lang + ": " + KyTest::clippedTexts(&create)));

        KyPageVKListWidget list;
        // One day with two lives and one with a running live, so the shot shows grouping and both
        // states.
        list.setLiveList({live("Algebra revision", "2024-03-01"), live("Geometry", "2024-03-01"),
            live("Chemistry lab", "2024-03-02", 1, 0, 1)});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        KyTest::screenshot(&list, QStringLiteral("live_list_%1").arg(lang));
        QVERIFY2(KyTest::clippedTexts(&list).isEmpty(), qPrintable(lang + ": " + KyTest::clippedTexts(&list)));

        KyLiveInfoTopWidget info;
        info.setTitleInfo({{"liveName", "Algebra revision"}, {"teacher", "Li"}, {"startTime", "2024-03-05 08:00:00"},
                              {"endTime", "2024-03-05 09:30:00"}},
            false);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        KyTest::screenshot(&info, QStringLiteral("live_info_%1").arg(lang));
        QVERIFY2(KyTest::clippedTexts(&info).isEmpty(), qPrintable(lang + ": " + KyTest::clippedTexts(&info)));
    }
}

// QTEST_MAIN supplies main() with the application object that widgets need. As the Q_OBJECT class
// is declared in a .cpp, its moc output has to be included after it.
QTEST_MAIN(TestKyLiveDialogs)
#include "tst_kylivedialogs.moc"
