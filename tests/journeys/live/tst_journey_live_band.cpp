#include "LiveJourney.h"

#include <QDir>
#include <QtTest>

using namespace LiveJourney;

// The live tiles in their own window above the page, on the running program: what the page
// draws over them reaches the screen while every stream stands still, the tiles leave the
// screen with the page. Screenshots are
// taken as the screen stands, without a repaint first.
class TestJourneyLiveBand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void overlaysShowOverStalledPictures();
    void dragAndToastShowOverStalledPictures();
    void tilesLeaveWithThePage();

private:
    KyClassroomClient &control() { return m_room->control(); }
    QImage screen(const QString &name) { return QImage(m_program.screenshot(name + "-" + m_language, false)); }
    QRect rectOf(const QString &name)
    {
        const QJsonObject w = m_program.find(name);
        return {w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt()};
    }
    bool stallAll(bool stalled);
    // Stalled once the programme and the sources stand still from one screenshot to the next.
    bool stillOnScreen();
    // The programme's own colour in the simulated media server covers most of its frame.
    bool programmeShown(const QImage &image);

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

namespace {
const char *const streams[] = {"mix_live", "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l"};
// The programme's colour in the simulated media server, as the shader draws it.
const QColor programmeColour("#c0392b");

} // namespace

void TestJourneyLiveBand::initTestCase()
{
    const QString failed = start(m_room, m_program, m_language);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(m_program.waitVisible("preview2", true, 8000));
    QVERIFY(QTest::qWaitFor([&] { return programmeShown(screen("journey-live-band-playing")); }, 15000));
}

void TestJourneyLiveBand::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-live-band-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyLiveBand::stallAll(bool stalled)
{
    QJsonObject state;
    for (const char *name : streams)
        state.insert(QLatin1String(name), QJsonObject{{"stalled", stalled}});
    return control().setState("mediaserver", {{"streams", state}});
}

bool TestJourneyLiveBand::stillOnScreen()
{
    const QRect area = rectOf("liveCanvas") | rectOf("sourceGrid");
    QImage before = screen("journey-live-band-stalling").copy(area);
    return QTest::qWaitFor(
        [&] {
            const QImage now = screen("journey-live-band-stalling").copy(area);
            const bool still = !now.isNull() && now == before;
            before = now;
            return still;
        },
        15000);
}

bool TestJourneyLiveBand::programmeShown(const QImage &image)
{
    const QRect r = rectOf("liveCanvas");
    return !image.isNull() && !r.isEmpty() && count(image, r, programmeColour, 60) * 2 > r.width() * r.height();
}

void TestJourneyLiveBand::overlaysShowOverStalledPictures()
{
    QVERIFY(stallAll(true));
    QVERIFY(stillOnScreen());
    const QRect tile = rectOf("preview2");
    // The frame runs down the tile's left edge, over the picture.
    const QRect edge(tile.x() + 1, tile.y() + tile.height() / 4, 1, tile.height() / 2);
    QCOMPARE(count(screen("journey-live-band-unselected"), edge, QColor("#2174FF"), 30), 0);
    QVERIFY(tapAt(m_program, "preview2", 0.5, 0.6));
    QImage shown;
    const bool framed = QTest::qWaitFor(
        [&] {
            shown = screen("journey-live-band-selected");
            return count(shown, edge, QColor("#2174FF"), 30) > edge.height() * 3 / 4;
        },
        3000);
    QVERIFY2(framed, "the selection frame did not reach the screen over the stalled picture");

    const QRect canvas = rectOf("liveCanvas");
    // The create-live dialog under its mask, both widgets of the window over the tiles.
    QVERIFY(tapAt(m_program, "btnLive", 0.5, 0.5));
    QVERIFY(m_program.waitVisible("KyCreateLiveDialog", true, 5000));
    const QRect dialog = rectOf("KyCreateLiveDialog") & canvas;
    QVERIFY(!dialog.isEmpty());
    // The dialog's own dark body, where the picture was.
    const bool covered = QTest::qWaitFor(
        [&] {
            return count(screen("journey-live-band-dialog"), dialog, programmeColour, 60) * 20
                < dialog.width() * dialog.height();
        },
        3000);
    QVERIFY(m_program.tap("KyCreateLiveDialog/btnCancel"));
    QVERIFY(m_program.waitVisible("KyCreateLiveDialog", false, 5000));
    QVERIFY2(covered, "the dialog did not reach the screen over the stalled picture");
    QVERIFY(stallAll(false));
}

// A user layout's windows can be dragged on the programme, and its sources cannot be dropped
// there: the page's rectangle and the refusal's toast, both over stalled pictures.
void TestJourneyLiveBand::dragAndToastShowOverStalledPictures()
{
    QVERIFY(corePost(control(), "/action/setlayout", "layout=user1&mode=record"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_program.find("layout1").value("checked").toBool(), 5000);
    QVERIFY(stallAll(true));
    QVERIFY(stillOnScreen());

    // The layout's first window fills the programme's top left third; pressed clear of the
    // logo and the subtitle on it and dragged by its own size, its rectangle's left edge runs
    // down the programme's middle.
    const QRect canvas = rectOf("liveCanvas");
    const QPoint press = canvas.topLeft() + QPoint(canvas.width() * 2 / 7, canvas.height() * 2 / 7);
    const QPoint moved = press + QPoint(canvas.width() / 3, canvas.height() / 3);
    const QRect edge(
        canvas.x() + canvas.width() / 3 - 1, canvas.y() + canvas.height() * 5 / 12, 5, canvas.height() / 6);
    const QColor blue("#2174FF");
    QCOMPARE(count(screen("journey-live-band-undragged"), edge, blue, 30), 0);
    QVERIFY(xdotool({"mousemove", "--sync", px(press.x()), px(press.y()), "mousedown", "1"}));
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = press + (moved - press) * i / steps;
        QVERIFY(xdotool({"mousemove", "--sync", px(at.x()), px(at.y())}));
    }
    const bool dragged = QTest::qWaitFor(
        [&] { return count(screen("journey-live-band-dragged"), edge, blue, 30) > edge.height() * 3 / 4; }, 3000);
    // Back where it was before the release: the window stays, nothing is sent.
    QVERIFY(xdotool({"mousemove", "--sync", px(press.x()), px(press.y()), "mouseup", "1"}));
    QVERIFY2(dragged, "the drag rectangle did not reach the screen over the stalled picture");

    // A source pressed and moved under this layout: refused with a toast above the tiles.
    const QJsonObject tile = m_program.find("preview3");
    const QPoint start(tile.value("cx").toInt(), tile.value("cy").toInt());
    QVERIFY(xdotool({"mousemove", "--sync", px(start.x()), px(start.y()), "mousedown", "1"}));
    for (int i = 1; i <= steps; ++i)
        QVERIFY(xdotool({"mousemove", "--sync", px(start.x() - 10 * i), px(start.y())}));
    QVERIFY(xdotool({"mouseup", "1"}));
    QVERIFY(m_program.waitVisible("KyToast", true, 3000));
    const QRect over = rectOf("KyToast") & (canvas | rectOf("sourceGrid"));
    QVERIFY(!over.isEmpty());
    const QColor error("#E75454");
    const bool toasted = QTest::qWaitFor(
        [&] { return count(screen("journey-live-band-toast"), over, error, 30) * 2 > over.width() * over.height(); },
        3000);
    QVERIFY2(toasted, "the toast did not reach the screen over the stalled pictures");
    QVERIFY(stallAll(false));
    QVERIFY(corePost(control(), "/action/setlayout", "layout=mux&mode=record"));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.find("layout1").value("checked").toBool(), 5000);
}

void TestJourneyLiveBand::tilesLeaveWithThePage()
{
    QVERIFY(QTest::qWaitFor([&] { return programmeShown(screen("journey-live-band-before-leaving")); }, 10000));
    QVERIFY(m_program.tap("KyPageLive/btnBack"));
    QVERIFY(m_program.waitVisible("pbFile", true, 5000));
    QVERIFY(m_program.tap("pbFile"));
    QVERIFY(m_program.waitVisible("KyPageFile", true, 5000));
    QVERIFY(m_program.waitVisible("tileBand", false, 3000));
    // Nothing of the programme where it was, on the screen as it stands.
    QVERIFY(QTest::qWaitFor([&] { return !programmeShown(screen("journey-live-band-file-page")); }, 3000));
    QVERIFY(m_program.tap("KyPageFile/closeBtn"));
    QVERIFY(m_program.waitVisible("pbLive", true, 5000));
    QVERIFY(m_program.tap("pbLive"));
    QVERIFY(m_program.waitVisible("KyPageLive", true, 5000));
    QVERIFY(QTest::qWaitFor([&] { return programmeShown(screen("journey-live-band-back")); }, 5000));
}

QTEST_GUILESS_MAIN(TestJourneyLiveBand)
#include "tst_journey_live_band.moc"
