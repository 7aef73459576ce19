/*
 * Feeds the chart overlay with analysis results and reads back the texts it would show. Behaviour
 * counts and speech results go straight into its handlers, while the AI state arrives through the
 * signal of the shared KyCoreIPC object. The expected texts are English, so the language is set
 * once before the tests.
 */
#include "core/KyCoreIPC.h"
#include "shell/KyAIChartWidget.h"

#include "KyTestSupport.h"

#include <QJsonArray>
#include <QTest>

class TestKyAIChartWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(KyTest::useLanguage("en_US")); }
    void counts();
    void subtitles();
    void aiState_data();
    void aiState();
};

void TestKyAIChartWidget::counts()
{
    KyAIChartWidget overlay;
    // The person count is a number and the raised hands are a string; both must come out as
    // counts.
    overlay.onBehaviorData({{"personcount_", 31}, {"handraise_", "4"}, {"activity_", "0.5"}});
    QVERIFY(overlay.countText(0).contains(": 31"));
    QVERIFY(overlay.countText(3).contains(": 4"));
    QVERIFY(overlay.countText(6).contains(": 0")); // no "stand_"
    // Index 7 gives an empty text, unlike a count without data, which reads 0.
    QVERIFY(overlay.countText(7).isEmpty());
}

void TestKyAIChartWidget::subtitles()
{
    KyAIChartWidget overlay;
    overlay.setAIVisible(1, true);
    overlay.onAiAudioData({{"isfinal", 0}, {"text", "Good"}});
    overlay.onAiAudioData({{"isfinal", 0}, {"text", " morning"}});
    // Times are in milliseconds: 3723000 is 3723 s, or 1 h, 2 min and 3 s, hence 01:02:03.
    overlay.onAiAudioData({{"isfinal", 1}, {"text", "Good morning class"}, {"role", 1}, {"time_start", 3723000},
        {"time_end", 3725000}, {"speed", 120}, {"avgSpeed", 110},
        {"hotwords", QJsonArray{QJsonObject{{"name", "light"}}, QJsonObject{{"name", "lens"}}}}});
    // The partial text made way for the one final line.
    QCOMPARE(overlay.subtitles().trimmed(), QString("Teacher: 01:02:03-01:02:05 Good morning class"));
    QCOMPARE(overlay.hotWords(), QString("light lens "));
    // Without times the line shows zeros, and role 3 puts no speaker before it. The empty hot word
    // array replaces the earlier words instead of keeping them.
    overlay.onAiAudioData({{"isfinal", 1}, {"text", "Yes"}, {"role", 3}, {"hotwords", QJsonArray{}}});
    QVERIFY(overlay.subtitles().trimmed().endsWith("\n00:00:00-00:00:00 Yes"));
    QVERIFY(overlay.hotWords().isEmpty());
    // Switching the subtitles off also drops the lines collected so far.
    overlay.setAIVisible(1, false);
    QVERIFY(overlay.subtitles().isEmpty());
}

void TestKyAIChartWidget::aiState_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("tip");
    // An empty tip stands for the data page; the other rows each turn one flag off and name the
    // tip it leads to.
    QTest::newRow("all") << true << true << true << "";
    QTest::newRow("off") << false << true << true << "Behavioral analysis has been turned off";
    QTest::newRow("no source") << true << false << true << "Video source is not enabled";
    QTest::newRow("no feed") << true << true << false << "No video feed";
}

void TestKyAIChartWidget::aiState()
{
    QFETCH(bool, enable);
    QFETCH(bool, video);
    QFETCH(bool, available);
    QFETCH(QString, tip);
    KyAIChartWidget overlay;
    // The overlay must exist before the signal goes out, as the state is read back right after it.
    Q_EMIT KyCoreIPC::instance()->sgnlAIStateChanged(enable, video, available);
    QCOMPARE(overlay.isDataPage(), tip.isEmpty());
    if (!tip.isEmpty())
        QCOMPARE(overlay.tipText(), tip);
}

QTEST_MAIN(TestKyAIChartWidget)
#include "tst_kyaichartwidget.moc"
