/*
 * Tests the Wi-Fi panel, its list and the password dialog from the outside: networks are put in as
 * data, rows and buttons are pressed, and signals, row order and texts are read back. The panel
 * reports its state as a number, where 1 is connected, 0 connecting and 2 neither. KyOverlayHost
 * joins the parts in one test, where the dialog lies over a mask and has to take the mask with it
 * however it ends. The last test looks for cut texts in each language.
 */
#include "overlays/KyOverlayHost.h"
#include "wifi/KyWifiConnectDialog.h"
#include "wifi/KyWifiCtrlWidget.h"
#include "wifi/KyWifiList.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// Unless told otherwise a network is encrypted and not saved, the kind that needs a password.
WifiData net(const QString &ssid, int signal, bool saved = false, bool encrypted = true)
{
    WifiData w;
    w.ssid = ssid;
    w.signal = signal;
    w.saved = saved;
    w.encrypted = encrypted;
    return w;
}

// Reads through the proxy and not the model, so the result is the order the user sees.
QStringList order(KyWifiListView *view)
{
    QStringList names;
    for (int row = 0; row < view->proxy()->rowCount(); ++row)
        names << view->proxy()->index(row, 0).data().value<WifiData>().ssid;
    return names;
}

// Presses a row of the list at a horizontal position measured from its right edge.
void pressRow(KyWifiListView *view, int row, int fromRight)
{
    // visualRect() answers in viewport coordinates, so the mouse events have to go to the
    // viewport, not to the view around it.
    const QRect r = view->visualRect(view->proxy()->index(row, 0));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(r.right() - fromRight, r.center().y()));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(r.right() - fromRight, r.center().y()));
}

// True when a picture of the list's viewport has anything but its background in its outer
// columns: a centred text wider than the list is cut there at both ends.
bool drawsOnSides(QWidget *viewport)
{
    const QImage image = viewport->grab().toImage();
    // Taken near the top in the middle, above a vertically centred text, so that it is background
    // and not part of a letter.
    const QRgb background = image.pixel(image.width() / 2, 2);
    for (int x : {0, 1, image.width() - 2, image.width() - 1})
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}
} // namespace

class TestKyWifi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sorting();
    void signalPicture_data();
    void signalPicture();
    void rowPresses();
    void switchOff();
    void password_data();
    void password();
    void dialogUnderMask_data();
    void dialogUnderMask();
    void screenshots();
};

void TestKyWifi::sorting()
{
    KyWifiCtrlWidget panel;
    KyWifiListView *view = panel.listView();
    // "mine" has the weakest signal on purpose: when it later comes first, the connection alone
    // can be the reason.
    panel.setWifiList({net("weak", -80), net("strong", -40), net("mine", -90)});
    QCOMPARE(order(view), (QStringList{"strong", "weak", "mine"}));
    // Created after the list is filled, so it records just the state changes caused below.
    QSignalSpy state(&panel, &KyWifiCtrlWidget::stateChanged);
    panel.setConnectedSsid("mine");
    QCOMPARE(state.last().at(0).toInt(), 1);
    QCOMPARE(order(view), (QStringList{"mine", "strong", "weak"}));
    // From -80 to -20 "weak" passes "strong" at -40, but the connected network stays on top
    // whatever its signal.
    panel.setSignalLevel("weak", -20);
    QCOMPARE(order(view), (QStringList{"mine", "weak", "strong"}));
    // A level for a network that is not in the list must neither add a row nor move one, even with
    // a value as strong as -1.
    panel.setSignalLevel("absent", -1);
    QCOMPARE(order(view), (QStringList{"mine", "weak", "strong"}));
    // The connection is cleared first, so that the state that follows comes from the connecting
    // network; clearing that one too leaves 2.
    panel.setConnectedSsid("");
    panel.setConnectingSsid("weak");
    QCOMPARE(state.last().at(0).toInt(), 0);
    panel.setConnectingSsid("");
    QCOMPARE(state.last().at(0).toInt(), 2);
}

void TestKyWifi::signalPicture_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("level");
    // Values next to zero get the lowest picture, the same as -75, and not the full one that -30
    // gets. A simple "higher is better" rule would fail the first two rows.
    QTest::newRow("0") << 0 << "33";
    QTest::newRow("-5") << -5 << "33";
    QTest::newRow("-75") << -75 << "33";
    QTest::newRow("-60") << -60 << "66";
    QTest::newRow("-30") << -30 << "100";
}

void TestKyWifi::signalPicture()
{
    QFETCH(int, signal);
    QFETCH(QString, level);
    // Just the end of the name is compared, which leaves the folder open; the second argument
    // chooses the picture with the lock.
    QVERIFY(KyWifiItemDelegate::iconName(signal, false).endsWith("wifi" + level + ".svg"));
    QVERIFY(KyWifiItemDelegate::iconName(signal, true).endsWith("wifi-lock-" + level + ".svg"));
}

void TestKyWifi::rowPresses()
{
    KyWifiCtrlWidget panel;
    KyWifiListView *view = panel.listView();
    panel.setWifiList({net("linked", -30, true), net("fresh", -50), net("known", -60, true)});
    // Puts "linked" in row 0; "fresh" at -50 and "known" at -60 follow, and the presses below rely
    // on these positions.
    panel.setConnectedSsid("linked");
    panel.show();
    // The presses are aimed at row rectangles, so the list has to be laid out on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy connectTo(&panel, &KyWifiCtrlWidget::connectTo);
    QSignalSpy disconnectFrom(&panel, &KyWifiCtrlWidget::disconnectFrom);
    // Neither saved nor connected: the main action, even where "ignore" would be.
    pressRow(view, 1, 2);
    QCOMPARE(connectTo.count(), 1);
    QCOMPARE(connectTo.at(0).at(0).toString(), QString("fresh"));
    // No password is known at this point, so the request goes out with an empty one.
    QCOMPARE(connectTo.at(0).at(1).toString(), QString());
    QCOMPARE(view->connectingSsid(), QString("fresh"));
    // The connecting row asks to disconnect and stops connecting.
    pressRow(view, 1, 200);
    QCOMPARE(disconnectFrom.count(), 1);
    QCOMPARE(view->connectingSsid(), QString());
    // The connected row, outside "ignore", asks to disconnect.
    pressRow(view, 0, 360);
    QCOMPARE(disconnectFrom.count(), 2);
    // Index 1, because the spy already holds the request from the connecting row.
    QCOMPARE(disconnectFrom.at(1).at(0).toString(), QString("linked"));
}

void TestKyWifi::switchOff()
{
    KyWifiCtrlWidget panel;
    panel.setWifiList({net("a", -30)});
    panel.setConnectedSsid("a");
    QSignalSpy enable(&panel, &KyWifiCtrlWidget::sigWifiEnableChanged);
    QSignalSpy state(&panel, &KyWifiCtrlWidget::stateChanged);
    panel.show();
    // The click goes the user's way: it has to announce false, report state 2, empty the list and
    // forget the connection. The text in the empty list then tells the user to switch Wi-Fi on.
    panel.switchButton()->click();
    QCOMPARE(enable.last().at(0).toBool(), false);
    QCOMPARE(state.last().at(0).toInt(), 2);
    QCOMPARE(panel.listView()->wifiModel()->rowCount(), 0);
    QCOMPARE(panel.listView()->connectedSsid(), QString());
    QCOMPARE(panel.listView()->emptyText(), QString("Enable Wifi to find available Wifi networks nearby."));
    // A list that arrives while Wi-Fi is off is still stored in the model, but the view has no
    // item delegate during that time.
    panel.setWifiList({net("b", -30)});
    QCOMPARE(panel.listView()->wifiModel()->rowCount(), 1);
    QVERIFY(!panel.listView()->itemDelegate());
    QSignalSpy refresh(&panel, &KyWifiCtrlWidget::sigRefreshWifiList);
    // Switching on puts the delegate back and asks for a new list exactly once.
    panel.setWifiEnabled(true);
    QVERIFY(panel.listView()->itemDelegate());
    QCOMPARE(refresh.count(), 1);
    // The list is empty again but Wi-Fi is on, so the text is a different one: it depends on the
    // switch as well as on the rows.
    panel.setWifiList({});
    QCOMPARE(panel.listView()->emptyText(), QString("No available Wifi signal was found."));
}

void TestKyWifi::password_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    // The two rows stand on either side of the limit of 8 characters.
    QTest::newRow("7") << "1234567" << false;
    QTest::newRow("8") << "12345678" << true;
}

void TestKyWifi::password()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    // The dialog deletes itself after a successful connect; the QPointer then turns null, which
    // the test can wait for without touching a freed object.
    QPointer<KyWifiConnectDialog> dialog = new KyWifiConnectDialog;
    dialog->setSSID("<b>Lab</b>");
    // The network name comes from outside, so tags in it have to be shown as text and not
    // interpreted.
    QCOMPARE(dialog->findChild<QLabel *>("ssidLabel")->textFormat(), Qt::PlainText);
    dialog->show();
    auto *edit = dialog->findChild<QLineEdit *>("passwordEdit");
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(dialog->findChild<QPushButton *>("connectBtn")->isEnabled(), enabled);
    QSignalSpy connectSpy(dialog.data(), &KyWifiConnectDialog::sigConnect);
    // Return is pressed in both rows, since it does not depend on the button being enabled: a
    // short password has to be refused here as well.
    QTest::keyClick(edit, Qt::Key_Return);
    if (enabled) {
        QCOMPARE(connectSpy.count(), 1);
        QCOMPARE(connectSpy.at(0).at(1).toString(), typed);
        // Deletion happens later, from the event loop, hence the retry.
        QTRY_VERIFY(!dialog);
    } else {
        QVERIFY(dialog->isErrVisible());
        QCOMPARE(dialog->findChild<QLabel *>("errorLabel")->text(), QString("at least 8 characters"));
        // After a refusal the dialog stays open with its error text, so the test has to delete it.
        delete dialog;
    }
}

// The four ways in which the dialog can end; just the first may ask for a connection.
void TestKyWifi::dialogUnderMask_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("connects");
    QTest::newRow("connect") << "connect" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("forced") << "forced" << false;
}

void TestKyWifi::dialogUnderMask()
{
    QFETCH(QString, how);
    QFETCH(bool, connects);
    // A main window away from the screen's origin, as when the program runs as a window.
    QWidget top;
    top.setGeometry(200, 150, 1200, 800);
    auto *main = new QWidget(&top);
    // The main widget is offset inside its window, so taking its local position for a screen
    // position would put the dialog in the wrong place.
    main->setGeometry(10, 20, 1100, 700);
    // Declared after the window, so it is destroyed first, while the main widget it was given
    // still exists.
    KyOverlayHost host;
    host.setMainWidget(main);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    host.createWifiWidget();
    // Marks "Lab" as connecting, so that the ways without a connection have something to clear at
    // the end.
    host.wifiWidget()->setConnectingSsid("Lab");
    QSignalSpy connectTo(&host, &KyOverlayHost::wifiConnectTo);
    host.showWifiConnectDialog("Lab", true);
    host.showWifiConnectDialog("Other", false); // the first one stays
    QPointer<KyWifiConnectDialog> dialog = host.wifiConnectDialog();
    QVERIFY(dialog && dialog->ssid() == "Lab" && dialog->isErrVisible());
    QVERIFY(host.isMaskLayerVisible());
    const QRect mainOnScreen(main->mapToGlobal(QPoint(0, 0)), main->size());
    // With the window exactly at 200,150 the main widget starts at 210,170: the dialog's top is
    // then 170 + 82 = 252. Its right edge is 1309 - 12 = 1297, as QRect::right() is left + width -
    // 1.
    QCOMPARE(dialog->frameGeometry().top(), mainOnScreen.top() + 82);
    QCOMPARE(dialog->frameGeometry().right(), mainOnScreen.right() - 12);

    if (how == "connect") {
        dialog->findChild<QLineEdit *>("passwordEdit")->setText("secret-pass");
        dialog->findChild<QPushButton *>("connectBtn")->click();
    } else if (how == "cancel") {
        dialog->findChild<QPushButton *>("cancelBtn")->click();
    } else if (how == "escape") {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        // Closes the mask from the host's side, without any action in the dialog; the dialog has
        // to go with it.
        host.closeMaskLayer(true);
    }
    QTRY_VERIFY(!dialog);
    QVERIFY(!host.isWifiConnectDialogOpen());
    QVERIFY(!host.isMaskLayerVisible()); // never an invisible mask left over the window
    // Without a connection the request must not be sent, and the connecting mark in the list has
    // to be cleared too, or the row would go on waiting.
    QCOMPARE(connectTo.count(), connects ? 1 : 0);
    if (connects)
        QCOMPARE(connectTo.at(0).at(1).toString(), QString("secret-pass"));
    else
        QCOMPARE(host.wifiWidget()->listView()->connectingSsid(), QString());
}

void TestKyWifi::screenshots()
{
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        KyWifiCtrlWidget panel;
        // Mixes saved, unsaved, encrypted and open networks, so that one picture shows the
        // different kinds of row.
        panel.setWifiList({net("Classroom 301", -45, true), net("Teachers", -62),
            net("Library guest", -78, false, false), net("Physics lab", -30, true)});
        panel.setConnectedSsid("Classroom 301");
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        KyTest::screenshot(&panel, "KyWifiCtrlWidget_" + language);
        QVERIFY2(KyTest::clippedTexts(&panel).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&panel)));
        // Switching off empties the list and brings up its long hint, which has to fit the width
        // in each language.
        panel.switchButton()->click();
        KyTest::screenshot(&panel, "KyWifiCtrlWidget_off_" + language);
        QVERIFY2(!drawsOnSides(panel.listView()->viewport()), qPrintable(language + ": the text is cut at the sides"));
        // On again with no networks gives the second text for an empty list, which is checked in
        // the same way.
        panel.setWifiEnabled(true);
        panel.setWifiList({});
        QVERIFY2(!drawsOnSides(panel.listView()->viewport()), qPrintable(language + ": the empty list's text is cut"));
        QVERIFY2(KyTest::clippedTexts(&panel).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(&panel)));

        auto *dialog = new KyWifiConnectDialog;
        dialog->setSSID("Teachers");
        // The error line is turned on so that its text is part of the search for cut texts.
        dialog->setErrVisible(true);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        KyTest::screenshot(dialog, "KyWifiConnectDialog_" + language);
        QVERIFY2(KyTest::clippedTexts(dialog).isEmpty(), qPrintable(language + ": " + KyTest::clippedTexts(dialog)));
        // The dialog has no parent and is not closed by a connect here, so it is deleted by hand.
        delete dialog;
    }
}

QTEST_MAIN(TestKyWifi)
#include "tst_kywifi.moc"
