#include "KyRtspPlay/KyRtspPlayerWidget.h"
#include "KyRtspPlay/libmpv/KyMpvPlayer.h"
#include "KyRtspPlay/libmpv/MpvLibrary.h"
#include "KyRtspPlay/libmpv/MpvWidget.h"
#include "KyTestMedia.h"

#include <QOpenGLWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <mpv/client.h>

using KyRtspPlay::KyRtspPlayerWidget;

// The file-preview back end: libmpv's events become states, positions and durations in
// milliseconds, each also named after its file.
class TestMpvPlayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void ordersBeforeTheLibraryWait();
    void libraryFailures_data();
    void libraryFailures();
    void events_data();
    void events();
    void playPauseStop();
    void pauseThenAnotherFilePlays();
    void secondFileNamesItsReports();
    void pictureMovesOnScreen();

private:
    QTemporaryDir dir;
    QString first;
    QString second;
};

namespace {
// One event as libmpv would deliver it: "time-pos" or "duration", with or without a value.
void sendProperty(MpvWidget &view, const char *name, const double *value)
{
    mpv_event_property p{name, value ? MPV_FORMAT_DOUBLE : MPV_FORMAT_NONE, const_cast<double *>(value)};
    mpv_event event{MPV_EVENT_PROPERTY_CHANGE, 0, 0, &p};
    view.handleEvent(&event);
}

void endFile(MpvWidget &view, qint64 entry)
{
    mpv_event_end_file end{};
    end.playlist_entry_id = entry;
    mpv_event event{MPV_EVENT_END_FILE, 0, 0, &end};
    view.handleEvent(&event);
}

void startFile(MpvWidget &view, qint64 entry)
{
    mpv_event_start_file start{entry};
    mpv_event event{MPV_EVENT_START_FILE, 0, 0, &start};
    view.handleEvent(&event);
}
} // namespace

void TestMpvPlayer::initTestCase()
{
    QVERIFY(dir.isValid());
    first = dir.filePath("first.mp4");
    second = dir.filePath("second.mp4");
    QVERIFY(KyTestMedia::makeRecording(first, 3, true));
    QVERIFY(KyTestMedia::makeRecording(second, 3, false));
}

// The first player of the process is made while libmpv still loads in the background: what it
// is told meanwhile is carried out once the library is there. Its OpenGL surface waits for
// the first file, so a window that only shows the player is not composed through OpenGL.
void TestMpvPlayer::ordersBeforeTheLibraryWait()
{
    KyRtspPlayerWidget tile(1, 0);
    tile.resize(320, 240);
    tile.show();
    auto *view = static_cast<KyMpvPlayer *>(tile.player())->mpvView();
    QVERIFY(!view->isReady());
    tile.setVolume(30);
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    QVERIFY(!view->hasVideoSurface());
    QVERIFY(tile.findChildren<QOpenGLWidget *>().isEmpty());
    tile.play(first);
    QVERIFY(view->hasVideoSurface());
    QTRY_VERIFY_WITH_TIMEOUT(view->isReady(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(tile.state(), 1, 10000);
    QCOMPARE(tile.volume(), 30);
    tile.stop();
}

void TestMpvPlayer::libraryFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("named"); // what the error must name
    QTest::newRow("missing") << "libky-no-such-mpv.so.2"
                             << "libky-no-such-mpv";
    // A real library that is not libmpv: the first function it lacks is named.
    QTest::newRow("not libmpv") << "libQt5Core.so.5"
                                << "mpv_create";
}

void TestMpvPlayer::libraryFailures()
{
    QFETCH(QString, file);
    QFETCH(QString, named);
    MpvLibrary library(file);
    QVERIFY(!library.load());
    QVERIFY(!library.api());
    QVERIFY2(library.errorString().contains(named), qPrintable(library.errorString()));

    MpvLibrary real;
    QVERIFY2(real.load(), qPrintable(real.errorString()));
    QVERIFY(real.api() && real.api()->create && real.api()->renderContextFree);
}

void TestMpvPlayer::events_data()
{
    QTest::addColumn<QString>("steps"); // t: time-pos without value, T: with 12.9 s, d: duration 3.5 s, e: end
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<qlonglong>("position");
    // libmpv sends "time-pos" without a value at start and after each end of file.
    QTest::newRow("empty position at start") << "t" << 0 << QList<int>{} << -1LL;
    QTest::newRow("end then empty position") << "Tet" << 0 << QList<int>{1, 0} << 12900LL;
    QTest::newRow("position plays") << "T" << 1 << QList<int>{1} << 12900LL;
    QTest::newRow("duration plays silently") << "d" << 1 << QList<int>{} << -1LL;
}

void TestMpvPlayer::events()
{
    QFETCH(QString, steps);
    QFETCH(int, state);
    QFETCH(QList<int>, states);
    QFETCH(qlonglong, position);
    MpvWidget view;
    view.setPlayFile("/recordings/a.mp4");
    startFile(view, 1);
    QSignalSpy stateSpy(&view, &MpvWidget::stateChanged);
    QSignalSpy positionSpy(&view, &MpvWidget::positionFileChanged);
    QSignalSpy durationSpy(&view, &MpvWidget::durationFileChanged);
    const double pos = 12.9;
    const double length = 3.5;
    for (const QChar step : steps) {
        if (step == 't')
            sendProperty(view, "time-pos", nullptr);
        else if (step == 'T')
            sendProperty(view, "time-pos", &pos);
        else if (step == 'd')
            sendProperty(view, "duration", &length);
        else if (step == 'e')
            endFile(view, 1);
    }
    QCOMPARE(view.state(), state);
    QList<int> seen;
    for (const auto &args : stateSpy)
        seen.append(args.first().toInt());
    QCOMPARE(seen, states);
    if (position >= 0) {
        QCOMPARE(positionSpy.count(), 1);
        QCOMPARE(positionSpy.first().at(0).toLongLong(), position);
        QCOMPARE(positionSpy.first().at(1).toString(), QStringLiteral("/recordings/a.mp4"));
    } else {
        QCOMPARE(positionSpy.count(), 0);
    }
    if (steps.contains('d'))
        QCOMPARE(durationSpy.first().at(0).toLongLong(), 3500LL);
}

void TestMpvPlayer::playPauseStop()
{
    KyRtspPlayerWidget tile(1, 0);
    tile.resize(320, 240);
    tile.show();
    QSignalSpy durations(&tile, &KyRtspPlayerWidget::durationChanged);
    tile.play(first);
    QTRY_COMPARE_WITH_TIMEOUT(tile.state(), 1, 10000);
    QVERIFY(tile.isPlaying());
    QTRY_VERIFY(!durations.isEmpty());
    QVERIFY(qAbs(durations.last().first().toLongLong() - 3000) < 200);
    QVERIFY(qAbs(tile.duration() - 3000) < 200);
    QTRY_VERIFY(tile.position() > 0);
    tile.pause();
    QCOMPARE(tile.state(), 2);
    QVERIFY(!tile.isPlaying());
    tile.play(); // resumes
    QCOMPARE(tile.state(), 1);
    tile.seek(500);
    tile.setVolume(40);
    QCOMPARE(tile.volume(), 40);
    tile.setMute(true);
    QVERIFY(tile.isMute());
    tile.stop();
    QCOMPARE(tile.state(), 0);
}

void TestMpvPlayer::pauseThenAnotherFilePlays()
{
    KyRtspPlayerWidget tile(1, 0);
    tile.resize(320, 240);
    tile.show();
    auto *view = static_cast<KyMpvPlayer *>(tile.player())->mpvView();
    tile.play(first);
    QTRY_COMPARE_WITH_TIMEOUT(tile.state(), 1, 10000);
    tile.pause();
    tile.stop();
    tile.play(second);
    // The pause left from the first file is cleared without a state report of its own.
    QCOMPARE(view->getMpvProperty("pause").toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(tile.state(), 1, 10000);
    const qlonglong at = tile.position();
    QTRY_VERIFY(tile.position() > at + 200);
}

void TestMpvPlayer::secondFileNamesItsReports()
{
    KyRtspPlayerWidget tile(1, 0);
    tile.resize(320, 240);
    tile.show();
    QSignalSpy fileStates(&tile, &KyRtspPlayerWidget::stateFileChanged);
    tile.play(first);
    QTRY_COMPARE_WITH_TIMEOUT(tile.state(), 1, 10000);
    QSignalSpy positions(&tile, &KyRtspPlayerWidget::positionFileChanged);
    tile.play(second);
    QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty() && positions.last().at(1).toString() == second, 10000);
    bool firstEnded = false;
    for (const auto &args : fileStates)
        firstEnded = firstEnded || (args.at(0).toInt() == 0 && args.at(1).toString() == first);
    QVERIFY(firstEnded);
    tile.stop();
}

namespace {
// What the X server shows of a widget, as a viewer would see it.
QImage onScreen(QWidget &w)
{
    const QPoint at = w.mapToGlobal(QPoint(0, 0));
    return w.screen()->grabWindow(0, at.x(), at.y(), w.width(), w.height()).toImage();
}

bool hasPicture(const QImage &image)
{
    for (int y = 0; y < image.height(); y += 8) {
        for (int x = 0; x < image.width(); x += 8) {
            if (qGray(image.pixel(x, y)) > 64)
                return true;
        }
    }
    return false;
}
} // namespace

void TestMpvPlayer::pictureMovesOnScreen()
{
    KyRtspPlayerWidget tile(1, 0);
    tile.resize(320, 240);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    tile.play(first);
    QTRY_COMPARE_WITH_TIMEOUT(tile.state(), 1, 10000);
    QImage before;
    QTRY_VERIFY_WITH_TIMEOUT((before = onScreen(tile), hasPicture(before)), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(onScreen(tile) != before, 10000);
    tile.stop();
}

QTEST_MAIN(TestMpvPlayer)
#include "tst_mpvplayer.moc"
