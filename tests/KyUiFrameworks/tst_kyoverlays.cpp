/*
 * Drives the toast, the mask layer and masked dialogs through a KyOverlayHost that is tied to a
 * real window. The Window fixture puts a main widget with two buttons inside an offset top-level
 * widget and hands it to the host. The toast tests look at size, place, colour and timing, the
 * mask tests at holes and at the registered dialog. KyMasked::exec() and confirmed() block, so
 * those tests queue a zero timer first, and its lambda answers the dialog from inside the nested
 * event loop.
 */
#include "dialogs/KyPageBlockDialog.h"
#include "overlays/KyMaskLayer.h"
#include "overlays/KyOverlayHost.h"
#include "overlays/KyToast.h"

#include "KyTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// A main window placed away from the screen's origin, as when the program runs as a window.
struct Window
{
    QWidget top;
    // The members depend on their order: top has to exist before main, and main before the
    // buttons. They are children of top, which deletes them. The host is declared last and so is
    // destroyed before the widgets it works on.
    QWidget *main = new QWidget(&top);
    QPushButton *open = new QPushButton("open", main);
    QPushButton *closed = new QPushButton("closed", main);
    KyOverlayHost host;

    Window()
    {
        top.setGeometry(120, 90, 1000, 700);
        // The offsets make main, top and screen coordinates differ: the open button is at (100,
        // 100) in main but at (130, 120) in top. A hole worked out in the wrong coordinates would
        // miss it.
        main->setGeometry(30, 20, 900, 600);
        open->setGeometry(100, 100, 80, 40);
        closed->setGeometry(300, 100, 80, 40);
        host.setMainWidget(main);
        top.show();
    }
};

class TestKyOverlays : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toast();
    void toastReplaces();
    void toastFontOnFractionalScales_data();
    void toastFontOnFractionalScales();
    void maskHolesFollowTheWidgets();
    void maskReplacesRegistration();
    void forcedClose_data();
    void forcedClose();
    void maskedDialogResult_data();
    void maskedDialogResult();
    void heldDialogWaitsForItsAnswer();
};

void TestKyOverlays::toast()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    KyToast *toast = w.host.toast();
    // A null text must not bring up a toast.
    w.host.showToast(QString(), true);
    QVERIFY(toast->isHidden());

    const QString text = "<b>Device 5</b> is offline";
    w.host.showToast(text, false);
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->height(), 80);
    QFont font = QApplication::font();
    font.setPixelSize(20);
    // The tags count towards the width, because the text is measured as it is shown, character by
    // character.
    QCOMPARE(toast->width(), QFontMetrics(font).horizontalAdvance(text) + 96);
    QCOMPARE(toast->y(), 100);
    // One pixel of slack for the rounding when widths are halved.
    QVERIFY(qAbs(toast->geometry().center().x() - w.main->rect().center().x()) <= 1);
    // Outside text is plain text.
    QCOMPARE(toast->findChild<QLabel *>()->textFormat(), Qt::PlainText);
    QVERIFY(toast->findChild<QLabel *>()->styleSheet().contains("#07A872", Qt::CaseInsensitive));
    w.host.showToast("failed", true);
    QVERIFY(toast->findChild<QLabel *>()->styleSheet().contains("#E75454", Qt::CaseInsensitive));
    w.host.closeToast();
    QVERIFY(toast->isHidden());
    // Closing a hidden toast again must do no harm.
    w.host.closeToast();
    QVERIFY(toast->isHidden());
}

void TestKyOverlays::toastReplaces()
{
    Window w;
    KyToast *toast = w.host.toast();
    toast->showMessage("first", "#07A872", "#FFFFFF", 300);
    // The second message comes at about 200 ms and is checked at about 400 ms. By then the first
    // one's 300 ms are over, while the second lasts until about 500 ms. A timer left over from the
    // first message would have hidden the toast too early.
    QTest::qWait(200);
    toast->showMessage("second", "#07A872", "#FFFFFF", 300);
    QCOMPARE(toast->text(), QString("second"));
    QTest::qWait(200);
    QVERIFY(toast->isVisible()); // the second message runs its own full time
    QTRY_VERIFY(toast->isHidden());
}

void TestKyOverlays::toastFontOnFractionalScales_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("fontPx");
    // The device browser's scale of each screen: 20 x scale is 14.22 and 13.33.
    QTest::newRow("1366x768") << 768 / 1080.0 << 14;
    QTest::newRow("1280x720") << 1280 / 1920.0 << 13;
    QTest::newRow("1440x810") << 0.75 << 15;
}

void TestKyOverlays::toastFontOnFractionalScales()
{
    QFETCH(double, scale);
    QFETCH(int, fontPx);
    const QFont appFont = QApplication::font();
    // As the device browser sets them for a smaller screen.
    qApp->setProperty("appScale", scale);
    QFont small = appFont;
    // Differs from the expected toast size on purpose of the check: at 768 / 1080 this is 18 x
    // 0.711 = 12.8, cut to 12, while the toast should draw at 14. A label that fell back to the
    // application font would fail.
    small.setPixelSize(int(18 * scale));
    QApplication::setFont(small);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    const QString text = "Recording started";
    w.host.showToast(text, false);
    auto *label = w.host.toast()->findChild<QLabel *>();
    // Applies any pending style first, so that the font read next is the one used for drawing.
    label->ensurePolished();
    const int drawnPx = QFontInfo(label->font()).pixelSize();
    // The strip is measured in the font the label draws with.
    const int measured = int(label->fontMetrics().horizontalAdvance(text) + 96 * scale);
    // The property and the font belong to the whole application. They are put back before the
    // comparisons, because a failing QCOMPARE leaves the function at once and later tests would
    // run scaled.
    qApp->setProperty("appScale", 1.0);
    QApplication::setFont(appFont);
    QCOMPARE(drawnPx, fontPx);
    QCOMPARE(w.host.toast()->width(), measured);
}

void TestKyOverlays::maskHolesFollowTheWidgets()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    w.host.showMaskLayer({w.open}, nullptr, false);
    KyMaskLayer *mask = w.host.maskLayer();
    QVERIFY(w.host.isMaskLayerVisible());
    // The layer covers main exactly, so button geometry in main can be used unchanged as a
    // position in the layer's mask.
    QCOMPARE(mask->geometry(), w.main->rect());
    // The hole lies over the open button in the layer's own coordinates.
    QVERIFY(!mask->mask().contains(w.open->geometry().center()));
    QVERIFY(mask->mask().contains(w.closed->geometry().center()));
    QVERIFY(!mask->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A point outside the mask region doesn't belong to the layer, so the button beneath is found
    // there and gets the clicks. Over the closed button the layer itself is found.
    QCOMPARE(QApplication::widgetAt(w.main->mapToGlobal(w.open->geometry().center())), w.open);
    QCOMPARE(QApplication::widgetAt(w.main->mapToGlobal(w.closed->geometry().center())), mask);

    // A hidden main widget still counts its mask as shown.
    w.main->hide();
    // QWidget::isVisible() turns false under a hidden ancestor, so the host's answer can't simply
    // be that.
    QVERIFY(w.host.isMaskLayerVisible());
    w.host.closeMaskLayer(false);
    QVERIFY(!w.host.isMaskLayerVisible());
    w.host.closeMaskLayer(true); // hidden: nothing happens
}

void TestKyOverlays::maskReplacesRegistration()
{
    Window w;
    auto *first = new QDialog(w.main);
    auto *second = new QDialog(w.main);
    first->show();
    // The last argument lets mouse events through the layer; the test above passes false and finds
    // the attribute off.
    w.host.showMaskLayer({}, first, true);
    QVERIFY(w.host.maskLayer()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A new call takes over the registration but leaves the earlier dialog open.
    w.host.showMaskLayer({}, second, false);
    QCOMPARE(w.host.maskDialog(), second);
    QVERIFY(first->isVisible());
    // The host must forget a dialog that is destroyed while registered, or maskDialog() would
    // return a dangling pointer.
    delete second;
    QCOMPARE(w.host.maskDialog(), nullptr);
    QVERIFY(w.host.isMaskLayerVisible()); // stays until closeMaskLayer
}

void TestKyOverlays::forcedClose_data()
{
    QTest::addColumn<bool>("closeDialog");
    QTest::newRow("with the dialog") << true;
    QTest::newRow("mask only") << false;
}

void TestKyOverlays::forcedClose()
{
    QFETCH(bool, closeDialog);
    Window w;
    KyPageBlockDialog dialog(w.main);
    // Keeps this value if finished is not emitted, which is what the mask-only row expects.
    int result = 12345;
    connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
    w.host.showMaskLayer({}, &dialog, false);
    dialog.show();
    w.host.closeMaskLayer(closeDialog);
    QVERIFY(!w.host.isMaskLayerVisible());
    QCOMPARE(dialog.isVisible(), !closeDialog);
    QCOMPARE(result, closeDialog ? KyOverlayHost::ForcedClose : 12345);
}

void TestKyOverlays::maskedDialogResult_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("yes");
    QTest::newRow("ok") << "okBtn" << int(QDialog::Accepted) << true;
    QTest::newRow("cancel") << "cancelBtn" << int(QDialog::Rejected) << false;
    QTest::newRow("forced") << "force" << KyOverlayHost::ForcedClose << false;
    QTest::newRow("escape") << "escape" << int(QDialog::Rejected) << false;
}

void TestKyOverlays::maskedDialogResult()
{
    QFETCH(QString, action);
    QFETCH(int, code);
    QFETCH(bool, yes);
    Window w;
    // Both entry points get the same action: exec() has to return the code, confirmed() just
    // whether it was accepted.
    for (bool asConfirm : {false, true}) {
        KyPageBlockDialog dialog(w.main);
        // Queued before the blocking call below and run by its event loop. It then waits until
        // dialog and mask are both up, since acting sooner could miss either.
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(KyTest::waitFor([&] { return dialog.isVisible() && w.host.isMaskLayerVisible(); }));
            // "force" and "escape" are handled here; other actions are object names of buttons.
            if (action == "force")
                w.host.closeMaskLayer(true);
            else if (action == "escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.findChild<QPushButton *>(action), Qt::LeftButton);
        });
        if (asConfirm)
            QCOMPARE(KyMasked::confirmed(&dialog), yes);
        else
            QCOMPARE(KyMasked::exec(&dialog), code);
        QVERIFY(!w.host.isMaskLayerVisible());
    }
}

void TestKyOverlays::heldDialogWaitsForItsAnswer()
{
    Window w;
    KyPageBlockDialog question(w.main);
    bool stayed = false;
    QTimer::singleShot(0, &question, [&] {
        // The outcome is stored and checked after exec() returns. A failing QVERIFY here would
        // leave the lambda before the click on cancel, and the dialog would stay open.
        stayed = KyTest::waitFor([&] { return question.isVisible() && w.host.isMaskLayerVisible(); });
        // What ends a page's dialog (a page switch, the appliance online) leaves this one up.
        for (int i = 0; i < 2; ++i) {
            // Tried twice, so that a hold which is used up by the first refused close is noticed.
            w.host.closeMaskLayer(true);
            stayed = stayed && question.isVisible() && w.host.isMaskLayerVisible();
        }
        QTest::mouseClick(question.findChild<QPushButton *>("cancelBtn"), Qt::LeftButton);
    });
    QCOMPARE(KyMasked::exec(&question, {}, KyMasked::EndedBy::UserOnly), int(QDialog::Rejected));
    QVERIFY(stayed);
    QVERIFY(!w.host.isMaskLayerVisible());

    // The hold went with the question: the next dialog ends with the mask again.
    KyPageBlockDialog next(w.main);
    QTimer::singleShot(0, &next, [&] {
        QVERIFY(KyTest::waitFor([&] { return next.isVisible(); }));
        w.host.closeMaskLayer(true);
    });
    // Run without EndedBy::UserOnly on the same host, so a hold left behind by the question would
    // keep this dialog open.
    QCOMPARE(KyMasked::exec(&next), KyOverlayHost::ForcedClose);
    QVERIFY(!w.host.isMaskLayerVisible());
}

QTEST_MAIN(TestKyOverlays)
#include "tst_kyoverlays.moc"
