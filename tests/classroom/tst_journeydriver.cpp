/*
 * Runs the test driver against two kinds of target: a window built in the test process, reached
 * over a local socket, and the real program started as its own process. In the first case each
 * check has two sides, since the test owns the widgets and can compare the driver's answer with
 * the widget itself. The second case only shows that the program starts, can be captured and
 * measured, and stops again.
 */
#include "KyJourney.h"
#include "KyTestPort.h"

#include <QtTest>

// The driver's two halves: the test port answering by object name, real clicks through the
// X server, and the program started as a process of its own.
class tst_JourneyDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot before the others, so the folder is set before a screenshot is taken.
    void initTestCase() { qputenv("KY_TEST_SHOTS", QByteArray(KY_BINARY_DIR "/screenshots")); }

    void drivesWidgetsByObjectName()
    {
        QTemporaryDir dir;
        const QString socketPath = dir.filePath(QStringLiteral("port.sock"));
        KyTestPort port;
        QVERIFY(port.listen(socketPath));

        QWidget window;
        window.setWindowTitle(QStringLiteral("driver"));
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel(QStringLiteral("waiting"), &window);
        label->setObjectName(QStringLiteral("tipLabel"));
        auto *button = new QPushButton(QStringLiteral("ok"), &window);
        button->setObjectName(QStringLiteral("okBtn"));
        auto *edit = new QLineEdit(&window);
        edit->setObjectName(QStringLiteral("ipEdit"));
        layout->addWidget(label);
        layout->addWidget(button);
        layout->addWidget(edit);
        // Two "confirmBtn" under different parents: a path picks one.
        for (const char *name : {"panelA", "panelB"}) {
            auto *panel = new QWidget(&window);
            panel->setObjectName(QLatin1String(name));
            auto *confirm = new QPushButton(QLatin1String(name), panel);
            confirm->setObjectName(QStringLiteral("confirmBtn"));
            (new QVBoxLayout(panel))->addWidget(confirm);
            layout->addWidget(panel);
        }
        int clicks = 0;
        // The label changes 100 ms after the click, so the driver has to wait for a text that
        // comes later. With the label as context, the timer is dropped if the label is destroyed
        // first.
        connect(button, &QPushButton::clicked, this, [&] {
            ++clicks;
            QTimer::singleShot(100, label, [label] { label->setText(QStringLiteral("done")); });
        });
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        KyJourney::Program driver;
        QVERIFY(driver.attach(socketPath));
        QVERIFY(driver.isVisible(QStringLiteral("okBtn")));
        QVERIFY(!driver.isVisible(QStringLiteral("noSuchWidget")));
        QCOMPARE(driver.text(QStringLiteral("tipLabel")), QStringLiteral("waiting"));
        const QJsonObject found = driver.find(QStringLiteral("okBtn"));
        QCOMPARE(found.value(QStringLiteral("class")).toString(), QStringLiteral("QPushButton"));
        QCOMPARE(found.value(QStringLiteral("w")).toInt(), button->width());

        QCOMPARE(driver.text(QStringLiteral("panelA/confirmBtn")), QStringLiteral("panelA"));
        QCOMPARE(driver.text(QStringLiteral("panelB/confirmBtn")), QStringLiteral("panelB"));
        QVERIFY(driver.tap(QStringLiteral("okBtn")));
        QTRY_COMPARE(clicks, 1);
        QVERIFY(driver.type(QStringLiteral("ipEdit"), QStringLiteral("10.77.0.21")));
        QTRY_COMPARE(edit->text(), QStringLiteral("10.77.0.21"));
        QVERIFY(driver.waitText(QStringLiteral("tipLabel"), QStringLiteral("done"), 3000));
        // The opposite case: a text that does not come must end in false once the 100 ms are over.
        QVERIFY(!driver.waitText(QStringLiteral("tipLabel"), QStringLiteral("never"), 100));

        // A held event loop shows as its longest pause.
        driver.longestPauseMs(true);
        // The timer fires only when the event loop next turns, which is inside the driver call
        // below. The 150 ms sleep then holds the loop. Passing true clears the record after
        // reading it: the first two reads still see the long pause, the third starts afresh and
        // stays under 100.
        QTimer::singleShot(0, this, [] { QThread::msleep(150); });
        QVERIFY(driver.longestPauseMs() >= 100);
        QVERIFY(driver.longestPauseMs(true) >= 100);
        QVERIFY(driver.longestPauseMs() < 100);

        const QImage shot(driver.screenshot(QStringLiteral("journey-driver-window")));
        // The picture is indexed by screen position, hence mapToGlobal. The point (5, 5) lies in
        // the layout's margin, where no child widget covers the window's background.
        QCOMPARE(shot.pixelColor(window.mapToGlobal(QPoint(5, 5))), window.palette().color(QPalette::Window));

        // Only a plain name is taken for a screenshot file.
        QVERIFY(driver
                    .request({{QStringLiteral("cmd"), QStringLiteral("screenshot")},
                        {QStringLiteral("file"), QStringLiteral("../escape")}})
                    .value(QStringLiteral("error"))
                    .isString());
    }

    void startsTheProgramAndTakesAScreenshot()
    {
        KyJourney::Program program;
        QVERIFY2(program.start(), qPrintable(program.output()));
        // The program starts on the device browser.
        QVERIFY(program.waitVisible(QStringLiteral("devicesPage"), true, 10000));
        const QString path = program.screenshot(QStringLiteral("journey-program-started"));
        QVERIFY(!path.isEmpty());
        const QImage shot(path);
        // The screenshot covers the whole primary screen, not only the program's window.
        QCOMPARE(shot.size(), QGuiApplication::primaryScreen()->size());
        // Read while the process still runs; after stop() there would be no process to measure.
        const KyJourney::ProcessStats stats = KyJourney::processStats(program.pid());
        QVERIFY(stats.rssKiB > 0);
        QVERIFY(stats.threads > 0);
        QVERIFY(stats.descriptors > 0);
        program.stop();
        QVERIFY(!program.isRunning());
    }
};

QTEST_MAIN(tst_JourneyDriver)
#include "tst_journeydriver.moc"
