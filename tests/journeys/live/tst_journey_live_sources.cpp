#include "LiveJourney.h"

#include <QtTest>

using namespace LiveJourney;

// The source tiles of the live page on the running program: a tile dragged with a real
// finger onto the programme picture, the same drag under a user layout, a wireless camera's
// report on its tile, and the camera pane under fully automatic directing.
class TestJourneyLiveSources : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void dragTileThreeOntoTheProgramme();
    void dragIsRefusedUnderAUserLayout();
    void cameraReportShowsWeakBatteryAndSignal();
    void fullyAutomaticModeCoversTheControls();

private:
    KyClassroomClient &control() { return m_room->control(); }
    QString shot(const QString &name) { return m_program.screenshot(name + "-" + m_language); }
    // Press on a tile and move the finger onto the programme picture in steps; the button
    // stays down.
    bool pressAndMove(const QString &tile, QPoint &pointer);
    // The drag's picture under the finger: its blue frame on both sides of the pointer, as
    // wide and as high as the thumbnail asked for.
    bool framedPictureUnder(const QImage &screen, QPoint pointer, QSize thumbnail);
    QString currentMixWindowSource();
    // The program's requests reach the appliance in order: once the live list's request is
    // in, anything sent before it is in too.
    bool everythingBeforeArrived();

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyLiveSources::initTestCase()
{
    Start how;
    // The first three channels are wireless cameras that report their battery and signal.
    how.prepare = [](KyClassroomClient &control) {
        QJsonArray views;
        for (int i = -1; i <= 5; ++i)
            views.append(QJsonObject{{"index", i}, {"enable", true}, {"stat", "ok"}, {"ctrlenable", i >= 0 && i <= 2},
                {"hasctrl", i >= 0 && i <= 2}, {"extinfo", i >= 0 && i <= 2}});
        return control.setState("zududo", {{"views", views}});
    };
    const QString failed = start(m_room, m_program, m_language, how);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QVERIFY(m_program.waitVisible("preview3", true, 8000));
    // The single-picture layout of the appliance is shown as chosen.
    QTRY_VERIFY_WITH_TIMEOUT(m_program.find("layout1").value("checked").toBool(), 8000);
}

void TestJourneyLiveSources::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-live-sources-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

bool TestJourneyLiveSources::pressAndMove(const QString &tile, QPoint &pointer)
{
    const QJsonObject from = m_program.find(tile);
    const QJsonObject to = m_program.find("liveCanvas");
    if (!from.value("visible").toBool() || !to.value("visible").toBool())
        return false;
    const QPoint start(from.value("cx").toInt(), from.value("cy").toInt());
    const QPoint end(to.value("cx").toInt(), to.value("cy").toInt());
    if (!xdotool({"mousemove", "--sync", px(start.x()), px(start.y()), "mousedown", "1"}))
        return false;
    constexpr int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        pointer = start + (end - start) * i / steps;
        if (!xdotool({"mousemove", "--sync", px(pointer.x()), px(pointer.y())}))
            return false;
    }
    return true;
}

bool TestJourneyLiveSources::framedPictureUnder(const QImage &screen, QPoint pointer, QSize thumbnail)
{
    const QColor frame("#1F74FB");
    const int y = pointer.y();
    int left = -1, right = -1;
    for (int x = pointer.x(); x > pointer.x() - thumbnail.width() && left < 0; --x)
        left = near(screen.pixel(x, y), frame) ? x : -1;
    for (int x = pointer.x(); x < pointer.x() + thumbnail.width() && right < 0; ++x)
        right = near(screen.pixel(x, y), frame) ? x : -1;
    const int x = pointer.x();
    int top = -1, bottom = -1;
    for (int yy = pointer.y(); yy > pointer.y() - thumbnail.height() && top < 0; --yy)
        top = near(screen.pixel(x, yy), frame) ? yy : -1;
    for (int yy = pointer.y(); yy < pointer.y() + thumbnail.height() && bottom < 0; ++yy)
        bottom = near(screen.pixel(x, yy), frame) ? yy : -1;
    if (left < 0 || right < 0 || top < 0 || bottom < 0)
        return false;
    // The hot spot is the picture's centre; the frame's outer edges are the picture's edges.
    const int width = right - left + 4;
    const int height = bottom - top + 4;
    return qAbs(width - thumbnail.width()) <= 4 && qAbs(height - thumbnail.height()) <= 4;
}

QString TestJourneyLiveSources::currentMixWindowSource()
{
    const QJsonObject record = control().state("zududo").value("layouts").toObject().value("record").toObject();
    for (const QJsonValue &v : record.value("data").toArray()) {
        const QJsonObject layout = v.toObject();
        if (layout.value("name").toString() == record.value("current").toString())
            return layout.value("layout").toArray().at(0).toObject().value("obj").toString();
    }
    return {};
}

bool TestJourneyLiveSources::everythingBeforeArrived()
{
    const int before = control().received({{"to", "cloud"}, {"type", "http"}, {"cmd", "request"}}).size();
    if (!m_program.tap("btnLiveList"))
        return false;
    const bool arrived
        = control()
              .waitFor("received", {{"to", "cloud"}, {"type", "http"}, {"cmd", "request"}}, before + 1, 5000)
              .size()
        > before;
    return m_program.key("Escape") && m_program.waitVisible("KyPageVKListWidget", false, 3000) && arrived;
}

void TestJourneyLiveSources::dragTileThreeOntoTheProgramme()
{
    QVERIFY(control().clear("received"));
    const QJsonObject tile = m_program.find("preview3");
    // The page asks for a picture half the tile's size.
    const QSize thumbnail(tile.value("w").toInt() / 2, tile.value("h").toInt() / 2);
    QPoint pointer;
    QVERIFY(pressAndMove("preview3", pointer));
    QTRY_COMPARE_WITH_TIMEOUT(coreRequests(control(), "/action/getuithumbnail").size(), 1, 5000);
    QCOMPARE(coreRequests(control(), "/action/getuithumbnail").at(0).queryItemValue("index"), QStringLiteral("3"));
    // Once the thumbnail is in, the next move starts the drag and its picture follows the finger.
    QImage screen;
    bool framed = false;
    for (int attempt = 0; attempt < 40 && !framed; ++attempt) {
        pointer += QPoint(attempt % 2 ? 4 : -4, 0);
        QVERIFY(xdotool({"mousemove", "--sync", px(pointer.x()), px(pointer.y())}));
        screen = QImage(shot("journey-live-drag"));
        framed = !screen.isNull() && framedPictureUnder(screen, pointer, thumbnail);
    }
    QVERIFY2(framed, "no framed thumbnail under the finger");
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_COMPARE_WITH_TIMEOUT(coreRequests(control(), "/action/setlayoutchanobj").size(), 1, 5000);
    QCOMPARE(coreRequests(control(), "/action/setlayoutchanobj").at(0).queryItemValue("index"), QStringLiteral("3"));
    QTRY_COMPARE_WITH_TIMEOUT(currentMixWindowSource(), QStringLiteral("view3"), 5000);
}

void TestJourneyLiveSources::dragIsRefusedUnderAUserLayout()
{
    QVERIFY(corePost(control(), "/action/setlayout", "layout=user1&mode=record"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_program.find("layout1").value("checked").toBool(), 5000);
    QVERIFY(control().clear("received"));
    QPoint pointer;
    QVERIFY(pressAndMove("preview3", pointer));
    QVERIFY(m_program.waitVisible("KyToast", true, 3000));
    if (m_language == QLatin1String("en_US"))
        QCOMPARE(m_program.text("toastLabel"), QStringLiteral("Sources cannot be placed in this layout"));
    shot("journey-live-drag-refused");
    QVERIFY(xdotool({"mouseup", "1"}));
    // Nothing was prepared and nothing dropped.
    QVERIFY(everythingBeforeArrived());
    QVERIFY(coreRequests(control(), "/action/getuithumbnail").isEmpty());
    QVERIFY(coreRequests(control(), "/action/setlayoutchanobj").isEmpty());
    QVERIFY(corePost(control(), "/action/setlayout", "layout=mux&mode=record"));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.find("layout1").value("checked").toBool(), 5000);
}

void TestJourneyLiveSources::cameraReportShowsWeakBatteryAndSignal()
{
    const QColor yellow("#E8B500");
    const QJsonObject tile = m_program.find("preview0");
    // The indicators sit in the tile's top right corner.
    const QRect corner(tile.value("x").toInt() + tile.value("w").toInt() - 90, tile.value("y").toInt(), 90, 40);
    QVERIFY(control().setState(
        "cameras", {{"cameras", QJsonArray{QJsonObject{{"index", 0}, {"power", 80}}}}, {"report", true}}));
    // A screenshot takes a while: wait by the clock, not by the number of tries.
    QVERIFY(QTest::qWaitFor(
        [&] { return count(QImage(shot("journey-live-camera-report-full")), corner, Qt::white, 30) > 20; }, 8000));
    QCOMPARE(count(QImage(shot("journey-live-camera-report-full")), corner, yellow, 30), 0);

    QVERIFY(control().setState("cameras",
        {{"cameras", QJsonArray{QJsonObject{{"index", 0}, {"power", 15}, {"signal", 2}}}}, {"report", true}}));
    // Two signal bars and a fifth of the battery turn yellow.
    QImage screen;
    QVERIFY(QTest::qWaitFor(
        [&] { return count(screen = QImage(shot("journey-live-camera-report-weak")), corner, yellow, 30) >= 20; },
        8000));
    // Only the tile that reported changes.
    const QJsonObject other = m_program.find("preview1");
    const QRect otherCorner(other.value("x").toInt() + other.value("w").toInt() - 90, other.value("y").toInt(), 90, 40);
    QCOMPARE(count(screen, otherCorner, yellow, 30), 0);
}

void TestJourneyLiveSources::fullyAutomaticModeCoversTheControls()
{
    // The teacher's camera is among the sources that the appliance directs by itself.
    QVERIFY(m_program.tap("btnTeacher1"));
    QVERIFY(m_program.waitVisible("widgetCtrlPane", true, 3000));
    QVERIFY(!m_program.isVisible("ctrlPaneMask"));
    QVERIFY(corePost(control(), "/action/setautosw", "swmode=allauto&mode=record"));
    QVERIFY(m_program.waitVisible("ctrlPaneMask", true, 5000));
    // The mask lies over the whole control area: the rocker under it takes no taps.
    const QJsonObject mask = m_program.find("ctrlPaneMask");
    const QJsonObject rocker = m_program.find("widgetCtrlPane");
    QVERIFY(QRect(mask.value("x").toInt(), mask.value("y").toInt(), mask.value("w").toInt(), mask.value("h").toInt())
                .contains(QRect(rocker.value("x").toInt(), rocker.value("y").toInt(), rocker.value("w").toInt(),
                    rocker.value("h").toInt())));
    shot("journey-live-fully-automatic");
    QVERIFY(control().clear("received"));
    QVERIFY(tapAt(m_program, "widgetCtrlPane", 0.5, 0.2));
    QVERIFY(everythingBeforeArrived());
    QVERIFY(m_program.isVisible("ctrlPaneMask"));
    QVERIFY(coreRequests(control(), "/action/actcamera").isEmpty());
    QVERIFY(corePost(control(), "/action/setautosw", "swmode=manual&mode=record"));
    QVERIFY(m_program.waitVisible("ctrlPaneMask", false, 5000));
}

QTEST_GUILESS_MAIN(TestJourneyLiveSources)
#include "tst_journey_live_sources.moc"
