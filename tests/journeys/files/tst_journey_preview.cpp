/*
 * Plays one recording through the preview pane and judges it by the time labels and by screenshots
 * of the video area. The slots share one running player and depend on their order: the set-up
 * joins the appliance and opens the lesson folder, the first test starts playback, the next ones
 * seek, pause and enlarge it, and the last lets it run out. Since the recording is short, tests
 * move the slider to a known place before they rely on the time left.
 */
#include "KyJourney.h"
#include "KyTestSupport.h"

#include <QtTest>

// The preview pane of the file page on the running program: the appliance's recording plays
// in the pane, seeks, pauses, changes volume, goes full screen and comes back at its end.
class TestJourneyPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void playsWithMovingPictureAndTime();
    void seekPauseAndVolume();
    void fullScreenShowsTheVideo();
    void endOfFileReturnsToThePane();
    void cleanupTestCase() { m_program.stop(); }

private:
    KyClassroomClient &control() { return m_room->control(); }
    // fx and fy are fractions of the widget's size: 0.6 on a slider 500 px wide clicks 300 px from
    // its left edge. A hidden widget gives false without a click.
    bool clickAt(const QString &name, double fx, double fy)
    {
        const QJsonObject w = m_program.find(name);
        if (!w.value("visible").toBool())
            return false;
        const int x = w.value("x").toInt() + int(w.value("w").toInt() * fx);
        const int y = w.value("y").toInt() + int(w.value("h").toInt() * fy);
        return QProcess::execute(
                   "xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"})
            == 0;
    }
    // A second tap on the same spot needs the pointer to have moved first.
    static void away() { QProcess::execute("xdotool", {"mousemove", "5", "5"}); }
    // "00:01:05" gives 65; a text that is no valid time gives 0.
    static int seconds(const QString &hms) { return QTime::fromString(hms, "hh:mm:ss").msecsSinceStartOfDay() / 1000; }
    // Fields that are missing read as 0, which makes an empty rectangle; callers check for that
    // before they compare pixels.
    QRect rectOf(const QString &name)
    {
        const QJsonObject w = m_program.find(name);
        return {w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt()};
    }
    // The screen's pixels over an area, as the teacher sees them.
    QImage shot(const QString &name, const QRect &area) { return QImage(m_program.screenshot(name)).copy(area); }
    // Looks at every eighth pixel in both directions, and one that is brighter than 64 is enough.
    // A black area or an empty image gives false.
    static bool hasPicture(const QImage &image)
    {
        for (int y = 0; y < image.height(); y += 8) {
            for (int x = 0; x < image.width(); x += 8) {
                if (qGray(image.pixel(x, y)) > 64)
                    return true;
            }
        }
        return false;
    }
    // The video shows and moves: something bright, then a different picture.
    bool pictureMoves(const QString &name, const QRect &area)
    {
        // Filled inside the wait, so it ends up holding the very frame that passed as bright, and
        // later shots are compared with that one.
        QImage first;
        if (!KyTest::waitFor([&] { return hasPicture(first = shot(name, area)); }, 10000))
            return false;
        return KyTest::waitFor([&] { return shot(name, area) != first; }, 10000);
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyPreview::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    // Set before the program starts, so its first listing already has this content.
    QVERIFY(control().setState("filebrowse", {{"folders", 1}}));
    m_language = qEnvironmentVariable("KY_JOURNEY_LANGUAGE", "en_US");
    KyJourney::Program::Options options;
    options.language = m_language;
    QVERIFY2(m_program.start(options), qPrintable(m_program.output()));
    QVERIFY(m_program.waitVisible("searchView", true, 10000));
    QVERIFY(m_program.waitVisible("autoSearchButton", true, 10000));
    const QJsonObject cards = m_program.find("searchView/iconView");
    // The card is not looked up by a name of its own; the sums put the click 476 px right of and
    // 260 px below the corner of the icon view.
    const int x = cards.value("x").toInt() + 20 + 526 - 20 - 50, y = cards.value("y").toInt() + 20 + 282 - 20 - 22;
    QCOMPARE(
        QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"}), 0);
    // The click's exit code says nothing about joining; this command reaching the appliance does.
    QTRY_VERIFY_WITH_TIMEOUT(!control().received({{"cmd", "gui_online"}}).isEmpty(), 20000);
    QVERIFY(control().setState("manager", {{"page", QJsonObject{{"type", 8}, {"last_type", 0}}}}));
    QVERIFY(m_program.waitVisible("fileView", true, 15000));
    QTest::qWait(500);
    // Dividing by the height cancels the multiplication in clickAt, so the click lands about 42 px
    // down whatever the height of the view.
    QVERIFY(clickAt("fileView", 0.2, 42.0 / m_program.find("fileView").value("h").toInt())); // into Lesson001
    QVERIFY(m_program.waitVisible("playerWidget", true, 10000));
}

void TestJourneyPreview::playsWithMovingPictureAndTime()
{
    QVERIFY(m_program.tap("playBtn"));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.text("totalSecLbl") != "00:00:00", 15000);
    // A known length does not prove playback; the running time has to advance as well.
    QTRY_VERIFY_WITH_TIMEOUT(seconds(m_program.text("currSecLbl")) >= 1, 15000);
    const QRect video = rectOf("playerWidget/videoWidget");
    QVERIFY(!video.isEmpty());
    QVERIFY(pictureMoves("journey-preview-playing-" + m_language, video));
}

void TestJourneyPreview::seekPauseAndVolume()
{
    const int before = seconds(m_program.text("currSecLbl"));
    QVERIFY(clickAt("slider", 0.6, 0.5));
    // With a start at 1 s, the label has to reach at least 3 s.
    QTRY_VERIFY_WITH_TIMEOUT(seconds(m_program.text("currSecLbl")) > before + 1, 10000);
    away();
    QVERIFY(m_program.tap("playBtn")); // pause
    // Lets the pause take hold before the time is read. The wait after that is longer than a
    // second, so a clock still running would change the label.
    QTest::qWait(400);
    const QString paused = m_program.text("currSecLbl");
    QTest::qWait(1500);
    QCOMPARE(m_program.text("currSecLbl"), paused);
    m_program.screenshot("journey-preview-paused-" + m_language);
    away();
    QVERIFY(m_program.tap("playBtn")); // on again
    QTRY_VERIFY_WITH_TIMEOUT(m_program.text("currSecLbl") != paused, 10000);

    // Commands from before the volume click must not satisfy the check below, which accepts either
    // of two forms.
    QVERIFY(control().clear("received"));
    QVERIFY(m_program.tap("volumeBtn"));
    QVERIFY(m_program.waitVisible("volumeSlider", true, 5000));
    QVERIFY(clickAt("volumeSlider", 0.5, 0.3));
    QTRY_VERIFY_WITH_TIMEOUT(!control().received({{"api", "/action/setaudiooutputvolume"}}).isEmpty()
            || !control().received({{"cmd", "post"}}).isEmpty(),
        5000);
    QVERIFY(m_program.key("Escape"));
}

void TestJourneyPreview::fullScreenShowsTheVideo()
{
    // The recording is ten seconds long: start again near its beginning.
    QVERIFY(clickAt("slider", 0.02, 0.5));
    // 0.02 of ten seconds is 0.2 s, which leaves nearly the whole recording for the full screen
    // checks.
    QTRY_VERIFY_WITH_TIMEOUT(seconds(m_program.text("currSecLbl")) <= 2, 5000);
    away();
    QVERIFY(m_program.tap("maxBtn"));
    QVERIFY(m_program.waitVisible("KyFullScreenPlayer", true, 5000));
    QVERIFY(m_program.waitVisible("fileView", false, 5000)); // the page stack is hidden
    // The whole screen but the control bar at its foot.
    QRect video = rectOf("KyFullScreenPlayer");
    // The bar is cut off because its own changes would count as a moving picture. QRect's bottom
    // is inclusive, so a bar starting at y = 1000 leaves 999 as the last row.
    video.setBottom(rectOf("KyFullScreenPlayer/ctrlWidget").top() - 1);
    QVERIFY(!video.isEmpty());
    QVERIFY(pictureMoves("journey-preview-fullscreen-" + m_language, video));
    away();
    QVERIFY(m_program.tap("normalBtn"));
    QVERIFY(m_program.waitVisible("KyFullScreenPlayer", false, 5000));
    QVERIFY(m_program.waitVisible("fileView", true, 5000));
}

void TestJourneyPreview::endOfFileReturnsToThePane()
{
    // About 9.7 s into the recording, so the end comes by itself shortly after.
    QVERIFY(clickAt("slider", 0.97, 0.5));
    // The total time going back to zero is the sign that playback has ended.
    QVERIFY(m_program.waitText("totalSecLbl", "00:00:00", 20000));
    QCOMPARE(m_program.text("currSecLbl"), QStringLiteral("00:00:00"));
    QVERIFY(m_program.isVisible("playerWidget"));
    m_program.screenshot("journey-preview-ended-" + m_language);
}

QTEST_GUILESS_MAIN(TestJourneyPreview)
#include "tst_journey_preview.moc"
