/*
 * Works the PIN pad, the battery warning, the rate chart and the QR dialog as a user or caller
 * would, and compares what they signal, show and measure. Inner buttons and labels are found by
 * object name and mostly used without a null check, so a renamed object crashes the test that
 * wants it. The language and the application's appScale property are shared by the whole process:
 * they are set before a widget is built, and put back or left at English afterwards. The
 * screenshots slot walks the same widgets through typical states to produce pictures.
 */
#include "charts/KyAIChartView.h"
#include "dialogs/KyDeviceBatteryTip.h"
#include "dialogs/KyPageQRDiaog.h"
#include "dialogs/KyScreenLockLayer.h"
#include "link/KyController.h"

#include "KyTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <limits>

class TestKyDeviceWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pinDigits();
    void pinShowToggle();
    void pinScreenOffAndTip();
    void pinKeypadEvenlySpaced();
    void batteryPresentations_data();
    void batteryPresentations();
    void batteryCountdownEndsOnce();
    void batteryCornerLetsTapsThrough();
    void batteryNoticesFitTheirPanel();
    void chartKeepsTen();
    void chartBoundsDamagedRates();
    void chartGeometry();
    void chartNoOvershoot();
    void chartTimeAxis_data();
    void chartTimeAxis();
    // The legend runs over the same screen sizes as the time axis; the row's now column is simply
    // not fetched there.
    void chartLegend_data() { chartTimeAxis_data(); }
    void chartLegend();
    void qrDialog();
    void screenshots();
};

void TestKyDeviceWidgets::pinDigits()
{
    KyScreenLockLayer pad;
    QSignalSpy check(&pad, &KyScreenLockLayer::sigCheckPassword);
    for (const char *key : {"pbN1", "pbN2", "pbN3"})
        pad.findChild<QPushButton *>(key)->click();
    // Each digit sends the whole PIN typed so far, here "1", "12" and "123", so the receiver can
    // compare after any key without a confirm button.
    QCOMPARE(check.count(), 3);
    QCOMPARE(check.at(0).at(0).toString(), QString("1"));
    QCOMPARE(check.at(2).at(0).toString(), QString("123"));
    pad.findChild<QPushButton *>("pbBackspace")->click();
    // Backspace shortens the PIN to "12" without a signal. The next digit then sends "127", which
    // also proves that the 3 is gone.
    QCOMPARE(check.count(), 3);
    pad.findChild<QPushButton *>("pbN7")->click();
    QCOMPARE(check.last().at(0).toString(), QString("127"));
    // These three zeros bring the PIN to six digits, the most the pad takes. The 9 that follows is
    // dropped, so neither the PIN nor the last signal changes.
    for (const char *key : {"pbN0", "pbN0", "pbN0"})
        pad.findChild<QPushButton *>(key)->click();
    QCOMPARE(pad.pin(), QString("127000"));
    pad.findChild<QPushButton *>("pbN9")->click();
    QCOMPARE(pad.pin(), QString("127000"));
    QCOMPARE(check.last().at(0).toString(), QString("127000"));
    // Digits are masked unless the show toggle is on, one asterisk per cell.
    QCOMPARE(pad.cells(), (QStringList{"*", "*", "*", "*", "*", "*"}));
}

void TestKyDeviceWidgets::pinShowToggle()
{
    KyScreenLockLayer pad;
    pad.findChild<QPushButton *>("pbN4")->click();
    auto *toggle = pad.findChild<QPushButton *>("pushButton");
    toggle->click();
    // The toggle reveals digits typed before it was pressed, and the next check shows that it
    // holds for later ones too.
    QCOMPARE(pad.cells().first(), QString("4"));
    pad.findChild<QPushButton *>("pbN5")->click();
    QCOMPARE(pad.cells().mid(0, 2), (QStringList{"4", "5"}));
    toggle->click();
    // Masking again covers the filled cells only. An unused cell stays empty, so the number of
    // digits typed can still be seen.
    QCOMPARE(pad.cells().mid(0, 3), (QStringList{"*", "*", ""}));
}

void TestKyDeviceWidgets::pinScreenOffAndTip()
{
    KyScreenLockLayer pad;
    QVERIFY(pad.tip().isEmpty());
    pad.findChild<QPushButton *>("pbN4")->click();
    pad.clearInput();
    // Despite its name, this call puts a tip on the pad: the tip was empty at the start and has
    // text afterwards.
    pad.resetTip();
    QVERIFY(!pad.tip().isEmpty());
    // Sets up a revealed digit, so that the checks after screen-off prove that both the PIN and
    // the toggle are put back.
    pad.findChild<QPushButton *>("pushButton")->click();
    pad.findChild<QPushButton *>("pbN4")->click();
    QSignalSpy off(&pad, &KyScreenLockLayer::sigScreenOff);
    pad.findChild<QPushButton *>("pbScreenOff")->click();
    QCOMPARE(off.count(), 1);
    // Switching the screen off leaves nothing of the entry behind for whoever wakes it: PIN, tip
    // and revealed state are all cleared.
    QVERIFY(pad.pin().isEmpty() && pad.tip().isEmpty());
    QVERIFY(!pad.findChild<QPushButton *>("pushButton")->isChecked());
}

// In every language the keys stand in even columns, whatever the screen-off caption's length.
void TestKyDeviceWidgets::pinKeypadEvenlySpaced()
{
    for (const QString &language : KyTest::languages()) {
        // The language goes first, so that the pad is built with its texts already translated.
        QVERIFY(KyTest::useLanguage(language));
        KyScreenLockLayer pad;
        pad.resize(1920, 1080);
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        // Keys may sit in nested containers, so their centres are mapped to the pad before they
        // are compared.
        const auto centre = [&](const char *name) {
            QWidget *key = pad.findChild<QWidget *>(name);
            return key->mapTo(&pad, key->rect().center()).x();
        };
        for (const auto &row : {std::array{"pbN1", "pbN2", "pbN3"}, std::array{"pbN7", "pbN8", "pbN9"},
                 std::array{"pbScreenOff", "pbN0", "pbBackspace"}}) {
            // Compares the two gaps between neighbouring centres. Centres at 800, 960 and 1121
            // give 160 and 161, which passes; one pixel is allowed for rounding.
            const int left = centre(row[1]) - centre(row[0]), right = centre(row[2]) - centre(row[1]);
            QVERIFY2(qAbs(left - right) <= 1,
                qPrintable(QStringLiteral("%1 %2: %3 px, then %4 px")
                               .arg(language, QLatin1String(row[0]))
                               .arg(left)
                               .arg(right)));
        }
        KyTest::screenshot(&pad, "KyScreenLockLayer_keys_" + language);
        const QString why = KyTest::clippedTexts(&pad);
        // The helper returns an empty string when no text is cut, and otherwise the words for the
        // failure message.
        QVERIFY2(why.isEmpty(), qPrintable(language + ": " + why));
    }
    QVERIFY(KyTest::useLanguage("en_US"));
}

void TestKyDeviceWidgets::batteryPresentations_data()
{
    using P = KyDeviceBatteryTip;
    // A row is a history rather than one reading, because what is shown depends on what was
    // dismissed earlier.
    QTest::addColumn<QList<int>>("levels"); // negative: press OK
    QTest::addColumn<int>("presentation");
    QTest::addColumn<bool>("counting");
    QTest::newRow("20") << QList<int>{20} << int(P::Hidden) << false;
    QTest::newRow("15") << QList<int>{15} << int(P::LowNotice) << false;
    // OK at 15 silences the low notice, so a further drop to 12 brings nothing up.
    QTest::newRow("15 ok 12") << QList<int>{15, -1, 12} << int(P::Hidden) << false;
    // Rising to 25 arms the low notice again, so the second fall to 15 shows it although it was
    // dismissed before.
    QTest::newRow("15 ok 25 15") << QList<int>{15, -1, 25, 15} << int(P::LowNotice) << false;
    QTest::newRow("10") << QList<int>{10} << int(P::CriticalNotice) << true;
    // OK on the critical notice does not cancel the countdown; it only moves it to the corner,
    // where it keeps counting.
    QTest::newRow("10 ok") << QList<int>{10, -1} << int(P::CornerCountdown) << true;
    QTest::newRow("10 ok 9") << QList<int>{10, -1, 9} << int(P::CornerCountdown) << true;
    // At 12 the critical range is left and the countdown ends. The low notice appears, since the
    // OK given at 10 did not dismiss it.
    QTest::newRow("10 ok 12") << QList<int>{10, -1, 12} << int(P::LowNotice) << false;
    // Passing through 12 also arms the critical notice again, so 8 opens it in full rather than in
    // the corner.
    QTest::newRow("10 ok 12 8") << QList<int>{10, -1, 12, 8} << int(P::CriticalNotice) << true;
}

void TestKyDeviceWidgets::batteryPresentations()
{
    QFETCH(QList<int>, levels);
    QFETCH(int, presentation);
    QFETCH(bool, counting);
    QWidget main;
    main.resize(1200, 700);
    auto *tip = new KyDeviceBatteryTip(&main, false);
    tip->resize(main.size());
    tip->init();
    main.show();
    for (int level : levels) {
        if (level < 0)
            tip->findChild<QPushButton *>("pushButton")->click();
        else
            tip->setBatteryState(level, false);
    }
    QCOMPARE(int(tip->presentation()), presentation);
    QCOMPARE(tip->isCounting(), counting);
    // Level 5 would be critical on battery power, so it is the second argument that hides the tip
    // here.
    tip->setBatteryState(5, true); // the adapter ends every warning
    QCOMPARE(int(tip->presentation()), int(KyDeviceBatteryTip::Hidden));
    // The count is back at its full 120 seconds, ready for the next warning.
    QCOMPARE(tip->secondsLeft(), 120);
}

void TestKyDeviceWidgets::batteryCountdownEndsOnce()
{
    QWidget main;
    auto *tip = new KyDeviceBatteryTip(&main, true);
    tip->init();
    // A counted second lasts 5 ms here, so 120 of them pass in roughly 0.6 s, well within the time
    // the retrying checks wait.
    tip->setSecondIntervalMs(5);
    main.show();
    QSignalSpy shutdown(tip, &KyDeviceBatteryTip::sgnlShutdown);
    tip->setBatteryState(10, false);
    QTRY_VERIFY(tip->secondsLeft() < 110);
    const int left = tip->secondsLeft();
    // A lower reading inside the critical range must not wind the count back to 120, or a steadily
    // draining battery would keep putting off the shutdown.
    tip->setBatteryState(9, false); // no restart
    QVERIFY(tip->secondsLeft() <= left);
    // The retry ends as soon as one signal has come. The tip must then be hidden and no longer
    // counting, so no tick is left to send another.
    QTRY_COMPARE(shutdown.count(), 1);
    QVERIFY(tip->isHidden());
    QVERIFY(!tip->isCounting());
}

void TestKyDeviceWidgets::batteryCornerLetsTapsThrough()
{
    QWidget main;
    main.resize(1000, 600);
    auto *below = new QPushButton("below", &main);
    below->setGeometry(100, 300, 200, 60);
    auto *tip = new KyDeviceBatteryTip(&main, false);
    // The tip covers the whole window, including the button below, so a tap can reach that button
    // only if the tip lets it pass.
    tip->resize(main.size());
    tip->init();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    tip->setBatteryState(10, false);
    tip->raise();
    const QPoint at = below->geometry().center();
    tip->findChild<QPushButton *>("pushButton")->click();
    QCOMPARE(int(tip->presentation()), int(KyDeviceBatteryTip::CornerCountdown));
    QVERIFY(tip->testAttribute(Qt::WA_TransparentForMouseEvents));
    // widgetAt() skips widgets that are transparent for mouse events, so it finds the button
    // although the tip lies on top.
    QCOMPARE(QApplication::widgetAt(main.mapToGlobal(at)), below);
    auto *strip = tip->findChild<QWidget *>("toast");
    // The strip keeps 40 px from the right edge and 80 px from the top: at a width of 300 it would
    // start at x = 660.
    QCOMPARE(strip->geometry().topLeft(), QPoint(1000 - strip->width() - 40, 80));
    QVERIFY(strip->width() >= 300);
}

void TestKyDeviceWidgets::chartKeepsTen()
{
    KyAIChartView chart;
    chart.resize(800, 400);
    // Eleven entries, one more than a series holds. The newest stands first, so 1.0 leads and 0.0
    // from the first round is gone.
    for (int i = 0; i < 11; ++i)
        chart.appendValues({0.1 * i, 0.5});
    for (const auto &series : chart.values())
        QCOMPARE(series.size(), 10);
    QCOMPARE(chart.values()[0].first(), 1.0);
    QCOMPARE(chart.values()[0].last(), 0.1); // the oldest dropped off
    // The calls above pass two values, and the third series is filled with 0 so that the series
    // keep equal lengths.
    QCOMPARE(chart.values()[2].first(), 0.0);
}

void TestKyDeviceWidgets::chartBoundsDamagedRates()
{
    KyAIChartView chart;
    chart.resize(800, 400);
    const double inf = std::numeric_limits<double>::infinity();
    // Finite values are held within 0 to 1, while NaN and both infinities become 0.
    chart.appendValues({-2147483648.0, 1e300, std::nan("")});
    chart.appendValues({-inf, inf, 0.25});
    QCOMPARE(chart.values()[0], (QList<double>{0.0, 0.0}));
    // Newest first: the infinity of the second call gives 0.0, and 1e300 of the first call gives
    // 1.0.
    QCOMPARE(chart.values()[1], (QList<double>{0.0, 1.0}));
    QCOMPARE(chart.values()[2], (QList<double>{0.25, 0.0}));
    // The paths must stay on the widget even for such input. The extra pixel allows for rounding
    // outwards.
    for (const QPainterPath &path : chart.paths())
        QVERIFY(chart.rect().adjusted(-1, -1, 1, 1).contains(path.boundingRect().toAlignedRect()));
}

void TestKyDeviceWidgets::chartGeometry()
{
    KyAIChartView chart;
    chart.resize(800, 400);
    const QRect p = chart.plotRect();
    // The value axis runs upwards: 1.0 lies on the plot's top edge, and 0.0 at top + height, which
    // is one past QRect::bottom().
    QCOMPARE(chart.mapToPlot(0, 0.5).y(), p.top() + p.height() / 2.0);
    QCOMPARE(chart.mapToPlot(0, 0.0).y(), double(p.top() + p.height()));
    QCOMPARE(chart.mapToPlot(0, 1.0).y(), double(p.top()));
    // A value stands in the middle of its slot, so index 9 of ten lies 9.5 tenths across the plot.
    QCOMPARE(chart.mapToPlot(9, 0).x(), p.left() + 9.5 * p.width() / 10);
}

void TestKyDeviceWidgets::chartNoOvershoot()
{
    QPainterPath path;
    KyAIChartView::buildSmoothPath({QPointF(10, 300), QPointF(100, 50), QPointF(190, 280)}, path);
    // Y grows downwards, so the peak is the smallest y. A curve that swings past its points would
    // rise above 50 and show a rate that was never measured.
    QVERIFY(path.boundingRect().top() >= 50 - 0.5);
    // The other half of the rule: the curve must also reach the peak instead of flattening it.
    QVERIFY(path.contains(QPointF(100, 51)) || path.boundingRect().top() == 50);
}

void TestKyDeviceWidgets::chartTimeAxis_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size"); // the chart on the home page at that screen's scale
    QTest::addColumn<QTime>("now");
    QTest::newRow("1366x768") << 0.7115 << QSize(401, 213) << QTime(15, 24, 12, 700);
    QTest::newRow("1920x1080") << 1.0 << QSize(564, 300) << QTime(9, 5, 0, 100);
    QTest::newRow("3840x2160") << 2.0 << QSize(1128, 600) << QTime(23, 27, 59, 400);
    // Counting back from 00:00:02 crosses midnight, so the labels go on with 23:59:59 and
    // 23:59:58.
    QTest::newRow("past midnight") << 1.0 << QSize(564, 300) << QTime(0, 0, 2, 0);
}

void TestKyDeviceWidgets::chartTimeAxis()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(QTime, now);
    const QVariant oldScale = qApp->property("appScale");
    qApp->setProperty("appScale", scale);
    // The check macros return from the slot on failure, so a guard restores the scale on every way
    // out.
    const auto restore = qScopeGuard([&] { qApp->setProperty("appScale", oldScale); });
    KyAIChartView chart;
    chart.resize(size);
    const QDateTime at(QDate(2026, 12, 31), now);
    const QStringList labels = KyAIChartView::timeLabels(at);
    // The list has one entry per value slot, and slots without a label hold an empty string.
    QCOMPARE(labels.size(), int(KyAIChartView::MaxValues));
    const QFontMetrics metrics(chart.axisFont());
    QStringList shown;
    QTime previous;
    for (int k = 0; k < labels.size(); ++k) {
        if (labels[k].isEmpty())
            continue;
        // A time of day, one second before the label to its left, and wide enough for its box.
        const QTime t = QTime::fromString(labels[k], "hh:mm:ss");
        QVERIFY2(t.isValid(), qPrintable(labels[k]));
        // addSecs() wraps at midnight, so 23:59:59 plus one second compares equal to 00:00:00.
        if (previous.isValid())
            QCOMPARE(t.addSecs(1), previous);
        previous = t;
        const QRect box = chart.timeLabelRect(k);
        QVERIFY2(metrics.horizontalAdvance(labels[k]) <= box.width(), qPrintable(labels[k]));
        QVERIFY(chart.rect().contains(box));
        // Labels stand on every other slot, so the one to the left is k - 2. With a label already
        // shown, that index cannot be negative.
        if (!shown.isEmpty())
            QVERIFY(chart.timeLabelRect(k - 2).right() < box.left());
        shown << labels[k];
    }
    // The newest label is the current time with its milliseconds cut off, not rounded:
    // 15:24:12.700 reads 15:24:12.
    QCOMPARE(shown.first(), at.toString("hh:mm:ss"));
    QCOMPARE(shown.size(), 5);
    // removeDuplicates() returns how many entries it removed, so 0 means that the labels all
    // differ.
    QCOMPARE(shown.removeDuplicates(), 0);
}

void TestKyDeviceWidgets::chartLegend()
{
    QFETCH(double, scale);
    QFETCH(QSize, size);
    const QVariant oldScale = qApp->property("appScale");
    qApp->setProperty("appScale", scale);
    const auto restore = qScopeGuard([&] {
        qApp->setProperty("appScale", oldScale);
        KyTest::useLanguage("en_US");
    });
    // English names are the longest; Italian and Korean have a long one too.
    for (const char *language : {"en_US", "it_IT", "ko_KR"}) {
        QVERIFY(KyTest::useLanguage(language));
        KyAIChartView chart;
        chart.resize(size);
        const QFontMetrics metrics(chart.axisFont());
        // Width of the line drawn before a name: 36 px at scale 1 and 25 at 0.7115, cut to a whole
        // pixel.
        const int line = int(36 * scale);
        // The order must match the indexes of legendNameRect(), and the names are translated in
        // the chart's own context.
        const QStringList names{
            KyAIChartView::tr("Participation"), KyAIChartView::tr("ActivityRate"), KyAIChartView::tr("HeadupRate")};
        for (int i = 0; i < names.size(); ++i) {
            const QRect box = chart.legendNameRect(i);
            // Each name in the legend's type, whole, its line before it, clear of the item before.
            QVERIFY2(metrics.horizontalAdvance(names[i]) <= box.width(), qPrintable(names[i]));
            QVERIFY(chart.rect().contains(box));
            QVERIFY(box.left() - line >= chart.plotRect().left());
            if (i > 0)
                QVERIFY2(chart.legendNameRect(i - 1).right() < box.left() - line, qPrintable(names[i]));
        }
    }
}

void TestKyDeviceWidgets::qrDialog()
{
    KyPageQRDiaog dialog;
    QPixmap code(512, 512);
    code.fill(Qt::black);
    dialog.setQRCodePixmap(code);
    // A larger code is scaled down to the dialog's 270 px square.
    QCOMPARE(dialog.shownPixmap().size(), QSize(270, 270));
    // exec() blocks in its own event loop, so the click is queued beforehand and runs inside that
    // loop.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(KyTest::waitFor([&] { return dialog.isVisible(); }));
        dialog.findChild<QPushButton *>("okBtn")->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

// Every notice whole in every language: wrapped inside the panel, never cut at both ends.
void TestKyDeviceWidgets::batteryNoticesFitTheirPanel()
{
    for (const QString &language : KyTest::languages()) {
        QVERIFY(KyTest::useLanguage(language));
        QWidget main;
        main.resize(1920, 1080);
        auto *tip = new KyDeviceBatteryTip(&main, false);
        tip->resize(main.size());
        tip->init();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Pairs a battery level with the labels its notice shows. Both levels go to the same tip,
        // so the change from low to critical is covered as well.
        const struct
        {
            int level;
            QStringList labels;
        } notices[] = {{15, {"text_20"}}, {8, {"text_5_1", "text_5_2", "text_5_3"}}};
        for (const auto &notice : notices) {
            tip->setBatteryState(notice.level, false);
            QWidget *panel = tip->findChild<QWidget *>("backWidget");
            QVERIFY(panel->isVisible());
            for (const QString &name : notice.labels) {
                auto *label = tip->findChild<QLabel *>(name);
                QTRY_VERIFY(label->isVisible());
                const QString why = KyTest::clipped(label);
                QVERIFY2(why.isEmpty(), qPrintable(language + ": " + why));
                // The label may be nested deeper, so its rectangle is moved into the panel's
                // coordinates before the containment check.
                const QRect inPanel(label->mapTo(panel, QPoint(0, 0)), label->size());
                QVERIFY2(panel->rect().contains(inPanel), qPrintable(language + ": " + name));
            }
        }
    }
    QVERIFY(KyTest::useLanguage("en_US"));
}

void TestKyDeviceWidgets::screenshots()
{
    // English comes last, so the language needs no restoring after the loop.
    for (const QString &language : {QStringLiteral("zh_CN"), QStringLiteral("en_US")}) {
        QVERIFY(KyTest::useLanguage(language));
        KyScreenLockLayer pad;
        pad.resize(1233, 1013);
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        for (const char *key : {"pbN1", "pbN2", "pbN3"})
            pad.findChild<QPushButton *>(key)->click();
        pad.resetTip();
        KyTest::screenshot(&pad, "KyScreenLockLayer_" + language);

        QWidget main;
        main.resize(1280, 720);
        main.setObjectName("main");
        // The selector limits the background to this widget. A bare rule would also apply to its
        // children, the tip among them.
        main.setStyleSheet("#main{background:#181818;}");
        auto *tip = new KyDeviceBatteryTip(&main, false);
        tip->resize(main.size());
        tip->init();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // One tip is taken through its three looks in order: low at 15, critical at 8, then the
        // corner after OK.
        tip->setBatteryState(15, false);
        KyTest::screenshot(&main, "KyDeviceBatteryTip_low_" + language);
        tip->setBatteryState(8, false);
        KyTest::screenshot(&main, "KyDeviceBatteryTip_critical_" + language);
        tip->findChild<QPushButton *>("pushButton")->click();
        KyTest::screenshot(&main, "KyDeviceBatteryTip_corner_" + language);

        KyAIChartView chart;
        chart.resize(900, 400);
        chart.setStyleSheet("background:#242424;");
        // A plain QWidget subclass does not paint a style sheet background without this attribute.
        chart.setAttribute(Qt::WA_StyledBackground);
        // Ten rounds fill the chart, and the waves stay between 0.2 and 0.8, so nothing is clamped
        // in the picture.
        for (int i = 0; i < 10; ++i)
            chart.appendValues({0.5 + 0.3 * std::sin(i), 0.4 + 0.2 * std::cos(i), 0.7 + 0.1 * std::sin(2 * i)});
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        KyTest::screenshot(&chart, "KyAIChartView_" + language);

        KyPageQRDiaog qr;
        // A code as the live page draws it, by the program's own writer.
        qr.setQRCodePixmap(QPixmap::fromImage(
            KyController::makeQRCode(QStringLiteral("http://10.77.0.2/live/join"), QSize(512, 512), Qt::black)));
        qr.show();
        QVERIFY(QTest::qWaitForWindowExposed(&qr));
        KyTest::screenshot(&qr, "KyPageQRDiaog_" + language);
    }
}

QTEST_MAIN(TestKyDeviceWidgets)
#include "tst_kydevicewidgets.moc"
