/*
 * Drives the network check widgets one by one with hand-made JSON records and reads back their
 * labels, states and signals, so no real network takes part. The small builders at the top make
 * the four kinds of record, and each case feeds them to a setter and checks what the widget shows
 * or emits. Status numbers are shared by the widgets: 1 while checking, 0 for normal, 2 for
 * abnormal. Texts are compared in English, so a case that switches the language has to switch it
 * back before it ends. A collector of unknown colour names lives from the first case to the last
 * and is judged at the very end.
 */
#include "ChannelListWidget.h"
#include "ChannelStatusWidget.h"
#include "KyNetworkCheckButton.h"
#include "KyNetworkCheckCard.h"
#include "KyNetworkDetailInfoWidget.h"
#include "KyNetworkSpeedCurve.h"
#include "NetworkConnectTestWidget.h"
#include "NetworkCoordinateaxisWidget.h"
#include "NetworkStabilizeWidget.h"
#include "NetworkStatusWidget.h"
#include "NetworkUpSpeedWidget.h"

#include "KyTestSupport.h"

#include <QLabel>
#include <QPushButton>

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// The counters travel as strings, because the speed widget reads JSON numbers here as 0. The
// default total is far above what the cases transfer, so a record counts as the completing one
// only where a case passes a total equal to the transferred amount.
QJsonObject progress(quint64 transferred, quint64 total = 1000000000, quint64 increment = 1)
{
    return {{"increment", QString::number(increment)}, {"transfered", QString::number(transferred)},
        {"total", QString::number(total)}};
}
// One connectivity result. The flags isBad and active are independent, and which of them decides
// differs by probe type, so a case can set either alone.
QJsonObject probe(int type, bool bad, double delay, bool active = true)
{
    return {{"ping_type", type}, {"isBad", bad}, {"delay", delay}, {"active", active}};
}
// One stability sample. Unlike a connectivity result it carries a sequence number and no active
// flag.
QJsonObject sample(int type, int seq, bool bad = false, double delay = 10)
{
    return {{"ping_type", type}, {"seq", seq}, {"isBad", bad}, {"delay", delay}};
}
// Each pair becomes count separate entries at the same frequency, one per access point: {5180, 15}
// gives 15 entries and {5180, 0} gives none. A currentRate of 0 stands for no current channel.
QJsonObject scan(int currentRate, const QList<QPair<int, int>> &perFrequency)
{
    QJsonArray entries;
    for (const auto &[frequency, count] : perFrequency) {
        for (int i = 0; i < count; ++i)
            entries.append(QJsonObject{{"frequency", frequency}, {"signalStrength", -50}});
    }
    return {{"status", true}, {"currentRate", currentRate}, {"channelInfo", entries}};
}
// Looks the row up afresh at each call, since a new scan replaces the rows and a pointer kept from
// before would dangle. It returns null for a rate that has no row, and the callers use the result
// unchecked, so they must ask for listed rates.
ChannelStatusWidget *rowOf(ChannelListWidget &list, int rate)
{
    for (ChannelStatusWidget *row : list.rows()) {
        if (row->rate() == rate)
            return row;
    }
    return nullptr;
}
// Returns a list and not a single rate, so that a comparison also catches two rows checked at once
// or none at all.
QList<int> checkedRates(ChannelListWidget &list)
{
    QList<int> rates;
    for (ChannelStatusWidget *row : list.rows()) {
        if (row->setButton()->isChecked())
            rates << row->rate();
    }
    return rates;
}
} // namespace

// Qt Test runs the private slots in the order of declaration, with initTestCase first and
// cleanupTestCase last. A slot ending in _data fills the table for the slot of the same name,
// which then runs once per row.
class TestKyNetworkCheckWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Every widget the cases made named only colours the theme has.
    void cleanupTestCase();
    void axisLabels();
    void autoUnits_data();
    void autoUnits();
    void maximumAfterScroll();
    void speedCurve();
    void speedTexts_data();
    void speedTexts();
    void speedRecords();
    void speedOutcome_data();
    void speedOutcome();
    void statusSpin();
    void connectivityOutcome_data();
    void connectivityOutcome();
    void connectivitySequence();
    void stability();
    void channelRatings_data();
    void channelRatings();
    void channelSwitch();
    void channelRowDeletedInsideSwitch();
    void checkButton();
    void detailPanel();
    void card();
    // The state word ends well short of the check button beside it, in each language and state.
    void statusWordClearOfButton();
    // The download figures' captions keep one line each, and the two values line up.
    void speedFiguresLineUp();
    void screenshots();

private:
    // Set in initTestCase before any widget exists and dropped in cleanupTestCase, so it spans
    // every case.
    std::unique_ptr<KyTest::UnknownColours> m_unknownColours;
};

void TestKyNetworkCheckWidgets::initTestCase()
{
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
    // A sheet naming a colour the theme lacks loses that rule; none may, in any case.
    m_unknownColours = std::make_unique<KyTest::UnknownColours>();
}

void TestKyNetworkCheckWidgets::cleanupTestCase()
{
    // The names are copied out before the collector is destroyed, and the check comes last because
    // a failing QVERIFY2 returns at once and would skip the reset.
    const QStringList unknown = m_unknownColours->found();
    m_unknownColours.reset();
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join('\n')));
}

// Label i is the maximum times i divided by the tick count. An empty chart has a maximum of 1, so
// four ticks step by 0.25. One point of 42.5 becomes the maximum and therefore the top label.
void TestKyNetworkCheckWidgets::axisLabels()
{
    NetworkCoordinateaxisWidget chart;
    chart.setTickCount(4);
    chart.setUnit(QStringLiteral("ms"));
    chart.resize(500, 300);
    chart.show();
    QStringList labels;
    for (int i = 0; i <= 4; ++i)
        labels << chart.axisLabel(i);
    QCOMPARE(labels, (QStringList{"0.00ms", "0.25ms", "0.50ms", "0.75ms", "1.00ms"}));
    chart.addPoint(QStringLiteral("core"), 42.5);
    QCOMPARE(chart.axisLabel(4), QStringLiteral("42.50ms"));
    // Clearing drops the points and brings the maximum back to 1, but the unit is a setting and
    // stays.
    chart.clear();
    QCOMPARE(chart.yMaximum(), 1.0);
    QCOMPARE(chart.unit(), QStringLiteral("ms"));
}

// Automatic units follow the maximum: bytes up to 1024, kilobytes below 1048576, megabytes
// from exactly 1048576.
void TestKyNetworkCheckWidgets::autoUnits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("top");
    // Columns are the value added, the unit expected, what the value is divided by, and the top
    // label. 1025 / 1024 is 1.00098 and prints as 1.00, while 1500000 / 1048576 is 1.4305 and
    // prints as 1.43.
    QTest::newRow("800 bytes") << 800.0 << "B/s" << 1 << "800.00B/s";
    QTest::newRow("1024 bytes") << 1024.0 << "B/s" << 1 << "1024.00B/s";
    QTest::newRow("1025 bytes") << 1025.0 << "KB/s" << 1024 << "1.00KB/s";
    QTest::newRow("exactly 1 MiB") << 1048576.0 << "MB/s" << 1048576 << "1.00MB/s";
    QTest::newRow("1500000") << 1500000.0 << "MB/s" << 1048576 << "1.43MB/s";
}

void TestKyNetworkCheckWidgets::autoUnits()
{
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(int, divisor);
    QFETCH(QString, top);
    NetworkCoordinateaxisWidget chart;
    chart.setAutoUnit(true);
    chart.addPoint(QStringLiteral("up"), value);
    QCOMPARE(chart.unit(), unit);
    QCOMPARE(chart.divisor(), divisor);
    // The tick count is not set here, and label 5 is the top one, so it shows the whole maximum in
    // the chosen unit.
    QCOMPARE(chart.axisLabel(5), top);
}

// The maximum covers only the values still in view, so it has to fall again once a peak has
// scrolled out. The widget must be shown at a known size first, because the width of the plot
// decides how many values it holds.
void TestKyNetworkCheckWidgets::maximumAfterScroll()
{
    NetworkCoordinateaxisWidget chart;
    chart.resize(1000, 300); // a plot 900 pixels wide holds 30 values
    chart.show();
    QCOMPARE(chart.plotRect().width(), 900);
    chart.addPoint(QStringLiteral("a"), 100);
    // The 100 and these 29 values fill the 30 places exactly, so the peak is still in view. They
    // run from 10 to 14, and the next value pushes the 100 out, which leaves 14 as the maximum.
    for (int i = 0; i < 29; ++i)
        chart.addPoint(QStringLiteral("a"), 10 + i % 5);
    QCOMPARE(chart.yMaximum(), 100.0);
    chart.addPoint(QStringLiteral("a"), 12);
    QCOMPARE(chart.yMaximum(), 14.0);

    // The scale takes every visible curve, and never falls to zero.
    NetworkCoordinateaxisWidget two;
    two.resize(1000, 300);
    two.show();
    // Curve b gets more values than the plot holds, all 55. The peak of 100 on curve a is then
    // pushed out by 30 zeros, so the scale must come from b although a was the last to change.
    for (int i = 0; i < 40; ++i)
        two.addPoint(QStringLiteral("b"), 55);
    two.addPoint(QStringLiteral("a"), 100);
    for (int i = 0; i < 30; ++i)
        two.addPoint(QStringLiteral("a"), 0);
    QCOMPARE(two.yMaximum(), 55.0);
    NetworkCoordinateaxisWidget zero;
    zero.resize(1000, 300);
    zero.show();
    // With only zeros left in view the maximum stops at 1, which keeps the scale usable as a
    // divisor.
    zero.addPoint(QStringLiteral("a"), 100);
    for (int i = 0; i < 30; ++i)
        zero.addPoint(QStringLiteral("a"), 0);
    QCOMPARE(zero.yMaximum(), 1.0);
}

void TestKyNetworkCheckWidgets::speedCurve()
{
    KyNetworkSpeedCurve curve;
    curve.resize(300, 200);
    QSignalSpy max(&curve, &KyNetworkSpeedCurve::sigMaxValueChanged);
    curve.addSample(1500000);
    curve.addSample(500000);
    QCOMPARE(max.at(1).at(0).toLongLong(), 500000LL); // each sample, not the maximum
    // top 2097152: 1500000 stands about 28 % of the height from the top
    QCOMPARE(curve.points().at(0), QPoint(0, int((1.0f - 1500000.0f / 2097152.0f) * 200)));
    // 1500000 / 2097152 is 0.7153, which leaves 0.2847 of 200 pixels, or 56.9. The cast to int
    // cuts this to 56, hence the tolerance of one around 57.
    QVERIFY(qAbs(curve.points().at(0).y() - 57) <= 1);
    // Together with the two samples above, 402 have been added. The curve keeps the newest 300, so
    // the oldest ones are dropped and 399 is still the last.
    for (int i = 0; i < 400; ++i)
        curve.addSample(i);
    QCOMPARE(curve.samples().size(), 300);
    QCOMPARE(curve.samples().last(), 399);
}

void TestKyNetworkCheckWidgets::speedTexts_data()
{
    QTest::addColumn<qint64>("value");
    // The limits differ in kind: 1024 itself still prints in bytes and 1025 is the first value in
    // kilobytes, but 1048576 itself already prints in megabytes.
    QTest::addColumn<QString>("text");
    QTest::newRow("800") << qint64(800) << "800.00B/s";
    QTest::newRow("1024") << qint64(1024) << "1024.00B/s";
    QTest::newRow("1025") << qint64(1025) << "1.00KB/s";
    QTest::newRow("1048576") << qint64(1048576) << "1.00MB/s";
}

void TestKyNetworkCheckWidgets::speedTexts()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    // Called without a widget, as speedText is static and depends on its argument alone.
    QCOMPARE(NetworkUpSpeedWidget::speedText(value), text);
}

// A sample is the difference between two records' transferred totals, so the first record only
// gives the starting point. Totals of 1000, 3000 and 6000 yield 2000 and 3000: the average is 2500
// / 1024 = 2.44 and the latest 3000 / 1024 = 2.93.
void TestKyNetworkCheckWidgets::speedRecords()
{
    NetworkUpSpeedWidget speed;
    for (quint64 t : {1000, 3000, 6000})
        speed.setSpeedInfo(progress(t));
    QCOMPARE(speed.samples(), (QVector<qint64>{2000, 3000}));
    QCOMPARE(speed.averageText(), QStringLiteral("2.44KB/s"));
    QCOMPARE(speed.latestText(), QStringLiteral("2.93KB/s"));
    // a repeated record adds a point of 0 but no sample; a drop adds neither
    speed.setSpeedInfo(progress(6000, 1000000000, 0));
    QCOMPARE(speed.samples().size(), 2);
    // Two points come from the samples and the third is the 0 of the repeated record, so the chart
    // and the sample list may differ in length.
    QCOMPARE(speed.chart()->curves().value("up").size(), 3);
    // Measured from 6000, this adds 800. The average becomes 5800 / 3 = 1933.33 bytes, or
    // 1.89KB/s, so the zero point above did not count towards it.
    speed.setSpeedInfo(progress(6800));
    QCOMPARE(speed.latestText(), QStringLiteral("800.00B/s"));
    QCOMPARE(speed.averageText(), QStringLiteral("1.89KB/s"));
    // the completing record only starts a new starting point
    speed.setSpeedInfo(progress(9000, 9000));
    QCOMPARE(speed.samples().size(), 3);
    speed.setSpeedInfo({{"increment", 5}, {"transfered", 99999}, {"total", "1"}}); // numbers read as 0
    QCOMPARE(speed.samples().size(), 3);
}

// A test that moves nothing ends abnormal, even after a good one.
void TestKyNetworkCheckWidgets::speedOutcome_data()
{
    QTest::addColumn<QList<quint64>>("records");
    // One record gives no difference to measure, so it ends like no record at all. 100 followed by
    // 300 gives one sample of 200, which is enough for a normal end.
    QTest::addColumn<int>("status");
    QTest::newRow("moved") << QList<quint64>{100, 300} << 0;
    QTest::newRow("one record") << QList<quint64>{100} << 2;
    QTest::newRow("nothing") << QList<quint64>{} << 2;
}

void TestKyNetworkCheckWidgets::speedOutcome()
{
    QFETCH(QList<quint64>, records);
    QFETCH(int, status);
    NetworkUpSpeedWidget speed;
    // A complete good run comes first, so that samples left over from it would show up as a wrong
    // status in the second run. The spies are made after it and see the second run alone.
    speed.startCheck();
    speed.setSpeedInfo(progress(1000));
    speed.setSpeedInfo(progress(5000));
    speed.endCheck();
    QSignalSpy finished(&speed, &NetworkUpSpeedWidget::sigFinished);
    QSignalSpy started(&speed, &NetworkUpSpeedWidget::sigNetworkSpeed);
    speed.startCheck();
    QCOMPARE(started.count(), 1);
    for (quint64 t : records)
        speed.setSpeedInfo(progress(t));
    speed.endCheck();
    // Starting reports 1 and ending reports the verdict, so one run makes exactly two signals.
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QCOMPARE(finished.at(1).at(0).toInt(), status);
}

void TestKyNetworkCheckWidgets::statusSpin()
{
    NetworkStatusWidget status;
    status.resize(175, 87);
    status.show();
    // A new widget already reads as checking but does not turn. The spinning begins with the call
    // to setStatus, even though the number it passes is the same.
    QCOMPARE(status.status(), 1);
    QVERIFY(!status.isSpinning());
    QCOMPARE(status.text(), QStringLiteral("Checking"));
    status.setStatus(1);
    QVERIFY(status.isSpinning());
    QTRY_VERIFY(status.angle() > 0);
    // Setting the checking state again restarts the turn. No event loop runs between the two
    // lines, so the angle is still exactly 0 when it is read.
    status.setStatus(1);
    QCOMPARE(status.angle(), 0);
    status.hide();
    QVERIFY(!status.isSpinning()); // a hidden spinner costs nothing
    // The state survives hiding, so showing the widget again resumes the spinning without another
    // setStatus.
    status.show();
    QVERIFY(status.isSpinning());
    status.setStatus(0);
    QVERIFY(!status.isSpinning());
    QCOMPARE(status.text(), QStringLiteral("Normal"));
    // A number outside the known states leaves the last word in place.
    status.setStatus(7);
    QCOMPARE(status.text(), QStringLiteral("Normal"));
}

void TestKyNetworkCheckWidgets::connectivityOutcome_data()
{
    // The record in the first column replaces the good result of its own type; the other two
    // columns are the overall verdict and the status of that type's row. They may differ: a bad
    // live result makes the verdict 2 while its own row stays at 0.
    QTest::addColumn<QJsonObject>("odd");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("rowStatus");
    QTest::newRow("all good") << probe(0, false, 3) << 0 << 0;
    QTest::newRow("bad intranet") << probe(0, true, 3) << 2 << 2;
    QTest::newRow("bad DNS ignored") << probe(3, true, 3) << 0 << 0;
    QTest::newRow("login inactive") << probe(4, false, 3, false) << 2 << 2;
    QTest::newRow("bad live, active") << probe(5, true, 3) << 2 << 0;
}

void TestKyNetworkCheckWidgets::connectivityOutcome()
{
    QFETCH(QJsonObject, odd);
    QFETCH(int, status);
    QFETCH(int, rowStatus);
    NetworkConnectTestWidget test;
    QSignalSpy finished(&test, &NetworkConnectTestWidget::sigFinished);
    // The results are handed in directly after a reset, without startCheck, so the only signal the
    // spy can count is the final verdict. It must come once for the whole set and not once per
    // probe.
    test.resetResult();
    const int oddType = odd.value("ping_type").toInt();
    for (int type : NetworkConnectTestWidget::probeOrder)
        test.setPingInfo(type == oddType ? odd : probe(type, false, 12.345));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), status);
    // The row is looked up by probe type and not by its place in the probe order.
    QCOMPARE(test.statusWidget(oddType)->status(), rowStatus);
}

// Follows the hand-over between probes: a result first stops the probe it belongs to and, after a
// short delay, the next one is started. That is why the stop is counted at once and the start is
// waited for.
void TestKyNetworkCheckWidgets::connectivitySequence()
{
    NetworkConnectTestWidget test;
    QSignalSpy starts(&test, &NetworkConnectTestWidget::sigStartPingServer);
    QSignalSpy stops(&test, &NetworkConnectTestWidget::sigStopPingServer);
    test.startCheck();
    QCOMPARE(starts.count(), 1);
    // Starting also sends one stop, so the result that follows brings the count to two.
    QCOMPARE(stops.count(), 1);
    test.setPingInfo(probe(0, false, 12.345));
    QCOMPARE(stops.count(), 2);
    QCOMPARE(test.delayLabel(0)->text(), QStringLiteral("12.35ms"));
    QTRY_COMPARE(starts.count(), 2);
    QCOMPARE(starts.last().at(0).toInt(), 1);
    test.setPingInfo(probe(1, false, 0)); // a delay of 0 keeps the text
    QCOMPARE(test.delayLabel(1)->text(), QStringLiteral("0ms"));
    test.setPingInfo(probe(6, false, 7)); // the interaction row, though the live row stands below
    QCOMPARE(test.delayLabel(6)->text(), QStringLiteral("7.00ms"));
    QCOMPARE(test.delayLabel(5)->text(), QStringLiteral("0ms"));
    QVERIFY(test.dnsRow()->isHidden());

    // Stopped: a late result and the pending next probe start nothing.
    test.stopCheck();
    // Counted after the stop, so that only starts made later would change it. The results above
    // may have left a next probe waiting, and three times the delay gives it ample time to fire if
    // it were still armed.
    const int before = starts.count();
    test.setPingInfo(probe(3, false, 4));
    QTest::qWait(NetworkConnectTestWidget::nextProbeDelayMs * 3);
    QCOMPARE(starts.count(), before);
}

// Feeds the three kinds of sample by their type number: 1 for the public server, 0 for the private
// side and 2 for the core. 50 samples complete the private side and the core, each of which then
// asks once for its ping to stop.
void TestKyNetworkCheckWidgets::stability()
{
    NetworkStabilizeWidget sta;
    QSignalSpy finished(&sta, &NetworkStabilizeWidget::sigFinished);
    QSignalSpy stopPrivate(&sta, &NetworkStabilizeWidget::sigStopPingPrivate);
    QSignalSpy stopCore(&sta, &NetworkStabilizeWidget::sigStopPingCore);
    QSignalSpy startPublic(&sta, &NetworkStabilizeWidget::sigStartPingPublicServer);
    sta.startCheck();
    QCOMPARE(startPublic.count(), 1);
    QCOMPARE(startPublic.at(0).at(0).toInt(), 1);
    // Starting emits signals of its own, so the spies are emptied to count only what the samples
    // cause.
    finished.clear();
    stopPrivate.clear();
    stopCore.clear();
    // Sequence numbers 0, 1 and 2 are bad, so 3 of 20 are lost and the label reads 15.0%.
    for (int seq = 0; seq < 20; ++seq)
        sta.setPingInfo(sample(1, seq, seq < 3));
    QCOMPARE(sta.lossLabel(1)->text(), QStringLiteral("15.0%"));
    for (int seq = 0; seq < 50; ++seq)
        sta.setPingInfo(sample(0, seq));
    QCOMPARE(stopPrivate.count(), 1);
    // The private side is complete but the run is not over. It ends below with the fiftieth core
    // sample, although the public server still stands at 20.
    QCOMPARE(finished.count(), 0);
    for (int seq = 0; seq < 50; ++seq)
        sta.setPingInfo(sample(2, seq, true));
    QCOMPARE(stopCore.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0); // stability ends normal at any loss rate

    // A stop reported from outside ends the run as abnormal, unlike a run that merely lost
    // packets.
    sta.setStopInfo({{"stop", true}, {"ping_type", 2}});
    QCOMPARE(finished.last().at(0).toInt(), 2);

    // A cached run never asks for stops.
    sta.resetResult();
    stopCore.clear();
    for (int seq = 0; seq < 50; ++seq)
        sta.setCacheInfo(sample(2, seq));
    QCOMPARE(stopCore.count(), 0);
    // The last verdict before the reset was 2, so reading 0 here shows that the cached samples led
    // to a new one.
    QCOMPARE(finished.last().at(0).toInt(), 0);
}

void TestKyNetworkCheckWidgets::channelRatings_data()
{
    // The rating falls as access points rise: up to 14 gives 2, from 15 to 25 gives 1, and 26 or
    // more gives 0. The rows stand on both sides of each limit.
    QTest::addColumn<int>("accessPoints");
    QTest::addColumn<int>("rating");
    QTest::newRow("none") << 0 << 2;
    QTest::newRow("14") << 14 << 2;
    QTest::newRow("15") << 15 << 1;
    QTest::newRow("25") << 25 << 1;
    QTest::newRow("26") << 26 << 0;
}

void TestKyNetworkCheckWidgets::channelRatings()
{
    QFETCH(int, accessPoints);
    QFETCH(int, rating);
    ChannelListWidget list;
    QCOMPARE(list.contentHeight(), 100);
    // The 30 entries at 5190 must not spill into the neighbouring 5180, whose rating depends on
    // its own count alone. With 0 entries there it still has to be 2.
    list.setChannelInfo(scan(5745, {{5180, accessPoints}, {5190, 30}}));
    // The number of rows is fixed and does not depend on how many frequencies the scan contained.
    QCOMPARE(list.rows().size(), 19);
    QCOMPARE(list.contentHeight(), 1292);
    QCOMPARE(rowOf(list, 5180)->rating(), rating);
    QCOMPARE(rowOf(list, 5190)->rating(), 0);   // channel 38, a 40 MHz centre
    QCOMPARE(list.rows().at(13)->rate(), 5190); // listed after channel 165
    QCOMPARE(checkedRates(list), QList<int>{5745});
}

// The answer to a switch decides which row stays checked: success moves the mark to the new rate,
// failure returns it to the row that was current before.
void TestKyNetworkCheckWidgets::channelSwitch()
{
    ChannelListWidget list;
    list.setChannelInfo(scan(0, {}));
    list.setChangeChannelStatus({{"channel_finished", false}, {"rate", 5200}});
    QCOMPARE(checkedRates(list), QList<int>{}); // nothing was current: nothing stays checked
    list.setChangeChannelStatus({{"channel_finished", true}, {"rate", 5200}});
    QCOMPARE(checkedRates(list), QList<int>{5200});
    QSignalSpy asked(&list, &ChannelListWidget::sigChangeChannel);
    // A click only asks for the switch and passes on the rate. The current row stays 5200 until a
    // success is reported, which is what the failure below falls back to.
    rowOf(list, 5220)->setButton()->click();
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), 5220);
    list.setChangeChannelStatus({{"channel_finished", false}, {"rate", 5220}});
    QCOMPARE(checkedRates(list), QList<int>{5200});
    QCOMPARE(list.currentRow()->rate(), 5200);
}

// A scan that arrives while the switch is being asked for replaces every row; the row that
// asked must not be touched afterwards.
void TestKyNetworkCheckWidgets::channelRowDeletedInsideSwitch()
{
    ChannelListWidget list;
    list.setChannelInfo(scan(5180, {}));
    connect(&list, &ChannelListWidget::sigChangeChannel, &list, [&list] {
        list.setChannelInfo(scan(5180, {}));
        // Rows given up with deleteLater would normally live until control returns to the event
        // loop. Delivering the pending deletions here destroys the asking row while its own click
        // is still running, the hardest moment for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    // A QPointer turns null when its object dies, so the check after the click proves that the row
    // really was destroyed.
    QPointer<ChannelStatusWidget> asked = rowOf(list, 5220);
    asked->setButton()->click();
    QVERIFY(asked.isNull());
    // No row has the rate 1. The failure must still restore the mark from the current rate, which
    // the new scan gave as 5180.
    list.setChangeChannelStatus({{"channel_finished", false}, {"rate", 1}});
    QCOMPARE(checkedRates(list), QList<int>{5180});
}

void TestKyNetworkCheckWidgets::checkButton()
{
    KyNetworkCheckButton button;
    button.resize(510, 510);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy pressed(&button, &KyNetworkCheckButton::sigStartCheck);
    QCOMPARE(button.look(), KyNetworkCheckButton::Look::Start);
    QVERIFY(!button.isAnimating());
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    // A click only emits the request. The look changes when the owner answers with startChecking,
    // so a refused start leaves the button as it was.
    QCOMPARE(button.look(), KyNetworkCheckButton::Look::Start);
    button.startChecking();
    // The rate is cut down and not rounded: 0.999 reads 99, so 100 cannot appear before the check
    // is complete.
    button.setRate(0.999);
    QCOMPARE(button.rate(), 99);
    QCOMPARE(button.look(), KyNetworkCheckButton::Look::Checking);
    const double phase = button.phase();
    QTRY_VERIFY(button.phase() > phase + 6); // the wave moves by itself
    button.hide();
    QVERIFY(!button.isAnimating());
    button.show();
    QVERIFY(button.isAnimating());
    // One abnormal report sticks for the rest of the run, and the later good one does not undo it.
    // A rate of 1.0 then ends the run and turns the look into the verdict.
    button.setNetworkNormal(false);
    button.setNetworkNormal(true);
    button.setRate(1.0);
    QCOMPARE(button.look(), KyNetworkCheckButton::Look::Abnormal);
    QVERIFY(!button.isAnimating());
    // The reset also forgets the abnormal mark; without it the second run would end abnormal too.
    button.resetState();
    button.startChecking();
    button.setRate(1.0);
    QCOMPARE(button.look(), KyNetworkCheckButton::Look::Normal);
}

void TestKyNetworkCheckWidgets::detailPanel()
{
    KyNetworkDetailInfoWidget panel;
    auto *list = new ChannelListWidget;
    panel.setContentWidget(list);
    panel.show();
    QSignalSpy sizes(&panel, &KyNetworkDetailInfoWidget::sizeChanged);
    panel.setChecking();
    QCOMPARE(panel.property("checking_status").toInt(), 1);
    QVERIFY(!panel.checkButton()->isEnabled());
    // Waits past the delay after which a panel with other content opens by itself, so a channel
    // list that opened too early would be caught.
    QTest::qWait(KyNetworkDetailInfoWidget::openDelayMs + 100);
    QVERIFY(!panel.isDetailOpen()); // the channel list waits for its scan
    list->setChannelInfo(scan(0, {}));
    panel.showDetail();
    // The list's own height of 1292 is the part that grows with its rows; the other numbers are
    // fixed parts of the panel. The second argument of sizeChanged has to report the same sum,
    // 1469.
    QCOMPARE(panel.height(), 100 + 1292 + 45 + 12 + 20);
    QCOMPARE(sizes.last().at(1).toInt(), 1469);
    // Status 1 means still checking, so the button stays disabled; a verdict enables it and
    // changes its text.
    panel.setStatus(1);
    QVERIFY(!panel.checkButton()->isEnabled());
    panel.setStatus(2);
    QVERIFY(panel.checkButton()->isEnabled());
    QCOMPARE(panel.checkButton()->text(), QStringLiteral("Recheck"));

    KyNetworkDetailInfoWidget other;
    other.setContentWidget(new QLabel(QStringLiteral("content")));
    other.show();
    other.setChecking();
    QTRY_VERIFY(other.isDetailOpen());
    other.resetState();
    QVERIFY(!other.isDetailOpen());
    QCOMPARE(other.property("checking_status").toInt(), 1); // the page owns the reset of the mark
}

void TestKyNetworkCheckWidgets::card()
{
    KyNetworkCheckCard card;
    card.resize(545, 217);
    card.show();
    // The property does not exist until the first check, so a reader has to allow for an invalid
    // value and not only for 0.
    QVERIFY(!card.property("checking_status").isValid());
    card.setChecking();
    QCOMPARE(card.property("checking_status").toInt(), 1);
    QVERIFY(card.isInfoShown());
    const int closed = card.height();
    // Three lines of text need more room than the empty info area, and the card makes it by
    // growing.
    card.setInfo(QStringLiteral("eth0 10.77.0.2\nwlan0 off\nspeed 1000Mb/s"));
    QVERIFY(card.height() > closed);
    card.setStatus(0);
    QCOMPARE(card.checkButton()->text(), QStringLiteral("Recheck"));
    card.resetState();
    QVERIFY(card.info().isEmpty());
    QCOMPARE(card.checkButton()->text(), QStringLiteral("Check"));
}

void TestKyNetworkCheckWidgets::statusWordClearOfButton()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("it_IT"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        KyNetworkDetailInfoWidget panel;
        panel.setContentWidget(new QLabel(QStringLiteral("content")));
        panel.resize(800, 558);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setChecking();
        NetworkStatusWidget *status = panel.statusWidget();
        // The widest word differs from language to language, so all three states are tried in
        // each. The order starts with the checking state, which draws the spinner as well.
        for (int state : {1, 0, 2}) {
            panel.setStatus(state);
            // The status and the button have different parents, so both are mapped to the panel
            // before their edges are compared.
            const QRect box(status->mapTo(&panel, QPoint()), status->size());
            QVERIFY(box.right() < panel.checkButton()
                                      ->geometry()
                                      .translated(panel.checkButton()->parentWidget()->mapTo(&panel, QPoint()))
                                      .left());
            // The rightmost drawn column of the status, against the card's plain colour at its edge.
            const QImage shot = panel.grab(box).toImage();
            int inked = -1;
            for (int x = 0; x < shot.width(); ++x)
                for (int y = 0; y < shot.height(); ++y) {
                    // Each pixel is compared with the last column of its own row, so a background
                    // that changes from top to bottom does not count as ink. The columns run from
                    // left to right, so the last one found is the rightmost.
                    const QColor here = shot.pixelColor(x, y), plain = shot.pixelColor(shot.width() - 1, y);
                    if (qAbs(here.red() - plain.red()) + qAbs(here.green() - plain.green())
                            + qAbs(here.blue() - plain.blue())
                        > 90)
                        inked = x;
                }
            // A value above 0 shows that something was drawn at all; an empty picture would
            // otherwise pass. The other half keeps eight columns free at the right edge.
            QVERIFY2(inked > 0 && inked < shot.width() - 8,
                qPrintable(QStringLiteral("%1 '%2': ink to %3 of %4")
                               .arg(language, status->text())
                               .arg(inked)
                               .arg(shot.width())));
        }
    }
    // The language holds for the whole program, and later cases compare English texts.
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

void TestKyNetworkCheckWidgets::speedFiguresLineUp()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("it_IT"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        KyNetworkDetailInfoWidget panel;
        auto *speed = new NetworkUpSpeedWidget;
        speed->setType(1);
        panel.setContentWidget(speed);
        panel.resize(700, 558);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setChecking();
        // The content is laid out at its final size only once the detail is open, so measuring
        // earlier would give meaningless widths.
        QTRY_VERIFY(panel.isDetailOpen());
        // These are object names set in the widget, spelled exactly as there; a lookup under
        // another spelling returns null.
        for (const char *name : {"averLable", "realTimeLabel"}) {
            auto *caption = speed->findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(caption);
            QVERIFY2(caption->contentsRect().width() >= caption->fontMetrics().horizontalAdvance(caption->text()),
                qPrintable(language + QStringLiteral(": ") + caption->text()));
            // The width check alone would miss a caption broken by a line feed, so the height must
            // also stay under two lines.
            QVERIFY(caption->height() < 2 * caption->fontMetrics().lineSpacing());
        }
        auto *average = speed->findChild<QLabel *>(QStringLiteral("averValue"));
        auto *latest = speed->findChild<QLabel *>(QStringLiteral("realTimeValue"));
        QCOMPARE(average->mapTo(speed, QPoint()).x(), latest->mapTo(speed, QPoint()).x());
        QVERIFY(average->mapTo(speed, QPoint()).y() < latest->mapTo(speed, QPoint()).y());
    }
    QVERIFY(KyTest::useLanguage(QStringLiteral("en_US")));
}

// Puts all the widgets into one frame with lifelike data and takes a picture per language. Adding
// the nested layouts to the frame's own layout makes every widget a child of the frame, so they
// all go with it at the end of each pass.
void TestKyNetworkCheckWidgets::screenshots()
{
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        QVERIFY(KyTest::useLanguage(language));
        QWidget frame;
        frame.setObjectName(QStringLiteral("frame"));
        frame.setStyleSheet(QStringLiteral("#frame{background:#242424;}"));
        auto *column = new QVBoxLayout(&frame);
        auto *speedPanel = new KyNetworkDetailInfoWidget;
        auto *speed = new NetworkUpSpeedWidget;
        speed->setType(1);
        speedPanel->setContentWidget(speed);
        speedPanel->setName(QCoreApplication::translate("KyNetworkCheck", "downSpeed"));
        auto *staPanel = new KyNetworkDetailInfoWidget;
        auto *sta = new NetworkStabilizeWidget;
        staPanel->setContentWidget(sta);
        staPanel->setName(QCoreApplication::translate("KyNetworkCheck", "networkStabilize"));
        auto *channelPanel = new KyNetworkDetailInfoWidget;
        auto *list = new ChannelListWidget;
        channelPanel->setContentWidget(list);
        channelPanel->setName(QCoreApplication::translate("KyNetworkCheck", "channel"));
        channelPanel->setIcon(QStringLiteral(":/KySetting/images/channel.svg"));
        auto *button = new KyNetworkCheckButton;
        button->setFixedSize(510, 510);
        auto *left = new QVBoxLayout;
        left->addWidget(button);
        auto *card = new KyNetworkCheckCard;
        left->addWidget(card);
        auto *row = new QHBoxLayout;
        row->addLayout(left);
        auto *right = new QVBoxLayout;
        right->addWidget(speedPanel);
        right->addWidget(staPanel);
        right->addWidget(channelPanel);
        row->addLayout(right);
        column->addLayout(row);
        frame.resize(1400, 2700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        button->startChecking();
        button->setRate(0.42);
        speedPanel->setChecking();
        staPanel->setChecking();
        channelPanel->setChecking();
        card->setChecking();
        card->setInfo(QStringLiteral("eth0 10.77.0.2 1000Mb/s"));
        card->setStatus(0);
        quint64 moved = 0;
        // The amount is a running total that grows by 3000000 to 4600000 a step. The first record
        // is only the starting point, so 20 records draw 19 samples, and the sum stays far below
        // the default total.
        for (int i = 0; i < 20; ++i) {
            moved += 3000000 + (i % 5) * 400000;
            speed->setSpeedInfo(progress(moved));
        }
        for (int seq = 0; seq < 30; ++seq) {
            // Each type loses three of its 30 samples, type 0 at 0, 11 and 22 and the others one
            // or two later, so every loss label has something to show. The delays spread over nine
            // values, with a base 6 higher for each type.
            for (int type = 0; type < 3; ++type)
                sta->setPingInfo(sample(type, seq, seq % 11 == type, 8 + type * 6 + (seq * 7 + type) % 9));
        }
        // 30, 18 and 3 access points give the ratings 0, 1 and 2, so one picture contains all
        // three. This panel has to be opened by hand, as a channel list does not open it by
        // itself.
        list->setChannelInfo(scan(5745, {{5180, 30}, {5200, 18}, {5745, 3}}));
        channelPanel->showDetail();
        channelPanel->setStatus(0);
        QTRY_VERIFY(speedPanel->isDetailOpen());
        speedPanel->setStatus(0);
        staPanel->setStatus(0);
        // Style sheets are checked on the finished frame, when every widget has taken on its final
        // state.
        QVERIFY2(KyTest::unresolvedSheets(&frame).isEmpty(), qPrintable(KyTest::unresolvedSheets(&frame).join(", ")));
        KyTest::screenshot(&frame, QStringLiteral("networkcheck_widgets_") + language);
    }
}

// Supplies main with a QApplication. The moc output is included below because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestKyNetworkCheckWidgets)
#include "tst_kynetworkcheckwidgets.moc"
