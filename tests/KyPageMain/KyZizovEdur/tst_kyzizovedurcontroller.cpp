/*
 * Checks the browser's controller together with the real KyController: joining and leaving a
 * device, the version question and the window's size rule. The tests share one controller, built
 * on first use, and act on it by emitting the signals that a tap or a device would cause. Results
 * are read from the browser widget and from application properties such as device_ip and appScale,
 * which stay set between tests.
 */
#include "KyZizovEdur/KyZKDevicesMainWidget.h"
#include "KyZizovEdur/KyZKToolButtonWidget.h"
#include "KyZizovEdur/KyZKToolButtonWidgetForm.h"
#include "KyZizovEdur/KyZizovEdurController.h"
#include "KyZizovEdur/KyZizovEdurDevicesListWidget.h"
#include "dialogs/KyPageBlockDialog.h"
#include "link/KyController.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The browser's controller wired to the real appliance link and self-update worker.
class TestBrowserController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void joinAndLeaveReachTheLink();
    void deviceInformationStartsTheVersionCheck();
    void showRuleFollowsTheScreen();

private:
    KyZizovEdurController *controller()
    {
        // Built once and kept until the process ends. The appScale property is set before the
        // controller is constructed.
        static KyZizovEdurController *c = [] {
            qApp->setProperty("appScale", 1);
            auto *made = new KyZizovEdurController;
            made->setMainWindow(new QWidget);
            return made;
        }();
        return c;
    }
};

void TestBrowserController::joinAndLeaveReachTheLink()
{
    KyZKDevicesMainWidget *browser = controller()->widget();
    Q_EMIT browser->devicesPage()->sigJoinDevice("SN", "10.77.0.99");
    QVERIFY(browser->hostShown());
    // Joining stores the device's address for the whole application; the home button puts the
    // local address back.
    QCOMPARE(qApp->property("device_ip").toString(), QStringLiteral("10.77.0.99"));
    browser->floatingButton()->form().homeButton->click();
    QVERIFY(!browser->hostShown());
    QCOMPARE(qApp->property("device_ip").toString(), QStringLiteral("127.0.0.1"));
}

void TestBrowserController::deviceInformationStartsTheVersionCheck()
{
    // Makes sure that the controller exists and is connected before the signal is emitted, also
    // when this test is run alone.
    controller();
    QString shown;
    QTimer answer;
    // Polls every 20 ms for a visible dialog, notes its text and presses OK. A timer goes on
    // firing inside a dialog's own event loop, so the dialog cannot hold up the test.
    answer.callOnTimeout([&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<KyPageBlockDialog *>(w);
            if (dialog && dialog->isVisible()) {
                shown = dialog->findChild<QLabel *>("label")->text();
                dialog->findChild<QPushButton *>("okBtn")->click();
            }
        }
    });
    answer.start(20);
    // An older offer: the worker answers "too old" and the question comes up.
    Q_EMIT KyController::instance()->sgnlCheckVersion(QJsonObject{{"version", "0.0.1.1"}}, "10.77.0.99");
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("The recording version is too old, please upgrade."), 5000);
}

void TestBrowserController::showRuleFollowsTheScreen()
{
    KyZKDevicesMainWidget *browser = controller()->widget();
    controller()->showWidget();
    QVERIFY(QTest::qWaitForWindowExposed(browser));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The limit is exclusive: a screen exactly 1920 wide takes the other branch, where the browser
    // fills the screen.
    if (screen.width() > 1920) {
        // A wide screen at ratio 1: a fixed frameless window of the design size, not scaled.
        QVERIFY(browser->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!browser->isFullScreen());
        QCOMPARE(browser->size(), QSize(1920, 1080));
        QCOMPARE(qApp->property("appScale").toDouble(), 1.0);
    } else {
        QTRY_COMPARE(browser->size(), screen);
    }
}

QTEST_MAIN(TestBrowserController)
#include "tst_kyzizovedurcontroller.moc"
