/*
 * Checks the video area from its plain geometry up to the messages it sends. Room events are
 * emitted on the shared bridge, the widget updates its stored list and its tiles, and the
 * resulting placements go out as command 208, which the test peer records. m_seen counts the 208
 * commands already dealt with, so a test has to read them one by one with nextPlacements() or look
 * at the peer's record directly. The layout tests need no widget of their own, while the others
 * work on the fresh 1600 x 1000 one that init() puts into room-1 as lecturer.
 */
#include "../KyRoomTestPeer.h"
#include "KyRemoteButtons.h"
#include "KyRoomModel.h"
#include "Video/KyVideoArea.h"
#include "Video/KyVideoItemWidget.h"
#include "Video/KyVideoLayouts.h"
#include "Video/KyVideoWidget.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace {
// The defaults give a member whose picture is visible; role 1 makes a lecturer, and camera false
// keeps the entry but without a picture.
QVariantMap video(const QString &id, int role = 2, bool camera = true)
{
    return {{"userId", id}, {"name", "name of " + id}, {"muteVideo", false}, {"video", camera}, {"role", role}};
}
// Keeps the order of the message, which the tests compare as well. A message without a data array
// gives an empty list.
QStringList ids(const QJsonObject &placements)
{
    QStringList list;
    for (const QJsonValue &entry : placements.value("data").toArray())
        list.append(entry.toObject().value("id").toString());
    return list;
}
// Gives one entry for each tile, with "" for an empty one, so it also shows where a video sits;
// the placements name just the ones that are shown.
QStringList tileIds(KyVideoWidget &widget)
{
    QStringList list;
    for (KyVideoItemWidget *tile : widget.tiles())
        list.append(tile->userId());
    return list;
}
// The room's "max" command carries its details as JSON text, so the result is a string to be put
// into the command's data. It always addresses an ordinary tile, not the second stream.
QString maxCommand(const QString &userId, const QString &roomId)
{
    return QString::fromUtf8(QJsonDocument(
        QJsonObject{{"roomid", roomId}, {"second", false},
            {"userId", userId}}).toJson(QJsonDocument::Compact));
}
} // namespace

class TestKyVideoArea : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layouts_data();
    void layouts();
    void placementMapping_data();
    void placementMapping();
    void areaIsCentredSixteenNine();

    void tileShowsWhatItHas_data();
    void tileShowsWhatItHas();
    void tileToggleReportsChangesOnly();

    void placementsFollowVideos();
    void removalRefillsFromStoredList();
    void updateIsKeptForLaterRefills();
    void maximiseFromRoom();
    void secondStreamTakesLayoutFive();
    void hiddenLecturerLeavesPlacements();
    void listenerWaitsForLecturer();
    void resetSendsEmptyAndShowsTiles();
    void fullScreenTellsLocalLayout();
    void manyUsersAreQuick();
    void screenshots();

private:
    // The placements that the next action sends: waits for one more command 208.
    QJsonObject nextPlacements();
    KyRoomTestPeer m_peer;
    // The number of 208 commands already accounted for. It starts from the peer's count in init(),
    // because the peer lives through the whole run and its record keeps growing.
    int m_seen = 0;
    std::unique_ptr<KyVideoWidget> m_widget;
};

void TestKyVideoArea::initTestCase()
{
    // Fixes the scale, so that the pixel values expected below hold on any screen.
    qApp->setProperty("appScale", 1.0);
    QVERIFY(m_peer.start());
}

void TestKyVideoArea::init()
{
    // Set before the widget gets its room: a lecturer never waits for the lecturer, so the tiles
    // are in use at once. It also undoes the member role that some tests leave behind in the
    // shared model.
    KyRoomModel::getInstance()->setCurrentUserInfo({{"userId", "me"}, {"role", 1}});
    m_widget = std::make_unique<KyVideoWidget>();
    m_widget->resize(1600, 1000);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    m_widget->setRoomData("room-1", {});
    QVERIFY(m_peer.settle());
    // Read after the peer has settled, so commands caused by the setup are not taken for answers
    // to the test's first action.
    m_seen = m_peer.count(208);
}

void TestKyVideoArea::cleanup()
{
    // Runs after failed tests too, so an old widget cannot go on reacting to bridge signals and
    // add commands to the next test.
    m_widget.reset();
}

// Steps the counter first and then waits for that many commands. Each command a test causes needs
// one call, even if its content does not matter; with one left out, the next call would be met by
// an older command.
QJsonObject TestKyVideoArea::nextPlacements()
{
    return m_peer.waitFor(208, ++m_seen);
}

void TestKyVideoArea::layouts_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<QRect>("second");

    QTest::newRow("1 one picture") << 1 << QSize(1600, 900) << 1 << QList<QRect>{{0, 0, 1600, 900}} << QRect();
    // Two pictures of 800 pixels are 450 high at 16:9, which leaves 450 of the 900 free: 225 above
    // and 225 below.
    QTest::newRow("2 side by side") << 2 << QSize(1600, 900) << 2
                                    << QList<QRect>{{0, 225, 800, 450}, {800, 225, 800, 450}} << QRect();
    QTest::newRow("3 grid") << 3 << QSize(1600, 900) << 4
                            << QList<QRect>{{0, 0, 800, 450}, {800, 0, 800, 450}, {0, 450, 800, 450},
                                   {800, 450, 800, 450}}
                            << QRect();
    // The large picture takes two thirds and the small ones a third, rounded down: 1000 gives 666
    // and 333, and one column stays free. The large one is 400 high and centred, (600 - 400) / 2 =
    // 100.
    QTest::newRow("4 one large, truncated")
        << 4 << QSize(1000, 600) << 4
        << QList<QRect>{{0, 100, 666, 400}, {666, 0, 333, 200}, {666, 200, 333, 200}, {666, 400, 333, 200}} << QRect();
    // The tiles form a right-hand column a quarter wide, four times 225 high. The second stream
    // gets the other 1200 x 675, and its top is (900 - 675) / 2 = 112.5, cut to 112.
    QTest::newRow("5 second stream") << 5 << QSize(1600, 900) << 4
                                     << QList<QRect>{{1200, 0, 400, 225}, {1200, 225, 400, 225}, {1200, 450, 400, 225},
                                            {1200, 675, 400, 225}}
                                     << QRect(0, 112, 1200, 675);
    // An order without a layout gives no rectangles but still names four tiles, so code that pairs
    // the two must not assume equal lengths.
    QTest::newRow("unknown order") << 7 << QSize(1600, 900) << 4 << QList<QRect>{} << QRect();
}

void TestKyVideoArea::layouts()
{
    QFETCH(int, order);
    QFETCH(QSize, area);
    const KyVideoLayouts::Layout layout = KyVideoLayouts::compute(order, area.width(), area.height());
    QTEST(layout.tiles, "tiles");
    QTEST(layout.rects, "rects");
    QTEST(layout.second, "second");
}

void TestKyVideoArea::placementMapping_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QVariantMap>("expected");
    // The area starts at (20, 120) and the tile at (800, 0) inside it, so x is 820 and y is 120.
    // The scale maps the area to 3840 x 2160: 3840 / 1600 = 2.4.
    QTest::newRow("ratio 1") << 1.0
                             << QVariantMap{{"scaleX", 2.4}, {"scaleY", 2.4}, {"offsetX", 20.0}, {"offsetY", 120.0},
                                    {"x", 820.0}, {"y", 120.0}, {"w", 800.0}, {"h", 450.0}, {"index", 0}, {"id", "u1"}};
    // Positions and sizes are multiplied by the ratio, 820 * 1.5 = 1230, while the scale is
    // divided by it, 2.4 / 1.5 = 1.6, so that the two together still reach the same full size.
    QTest::newRow("ratio 1.5") << 1.5
                               << QVariantMap{{"scaleX", 1.6}, {"scaleY", 1.6}, {"offsetX", 30.0}, {"offsetY", 180.0},
                                      {"x", 1230.0}, {"y", 180.0}, {"w", 1200.0}, {"h", 675.0}, {"index", 0},
                                      {"id", "u1"}};
}

void TestKyVideoArea::placementMapping()
{
    QFETCH(qreal, ratio);
    QFETCH(QVariantMap, expected);
    const QVariantMap entry
        = KyVideoLayouts::placement(QPoint(20, 120), QSize(1600, 900), QRect(800, 0, 800, 450), ratio, 0, "u1");
    // Comparing the keys first catches an extra entry as well, which the loop over the expected
    // ones would miss.
    QCOMPARE(entry.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // Computed doubles are compared with a relative tolerance. That fails near zero, which is
        // why the expected doubles are all non-zero; the message names the key that differs.
        if (it.value().type() == QVariant::Double)
            QVERIFY2(qFuzzyCompare(entry.value(it.key()).toDouble(), it.value().toDouble()), qPrintable(it.key()));
        else
            QCOMPARE(entry.value(it.key()), it.value());
    }
    // An area not laid out yet gives no infinite scale.
    QCOMPARE(KyVideoLayouts::placement({}, {}, {}, 1.0, 0, "u1").value("scaleX").toDouble(), 0.0);
}

// A width of 1600 allows a height of 900 at 16:9. The widget is 1000 high, so 50 pixels stay free
// above and below; tile 3 is the lower right quarter of the default grid.
void TestKyVideoArea::areaIsCentredSixteenNine()
{
    QCOMPARE(m_widget->availableArea()->size(), QSize(1600, 900));
    QCOMPARE(m_widget->availableArea()->mapTo(m_widget.get(), QPoint(0, 0)), QPoint(0, 50));
    QCOMPARE(m_widget->tiles().at(3)->geometry(), QRect(800, 450, 800, 450));
}

// Two covers are told apart: "noPicture" for an entry that shows no camera picture, and "noSignal"
// for a tile that has no video at all.
void TestKyVideoArea::tileShowsWhatItHas_data()
{
    QTest::addColumn<QVariantMap>("entry");
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<bool>("noPicture");
    QTest::addColumn<bool>("noSignal");
    QTest::addColumn<QString>("name");
    QTest::newRow("picture") << video("a") << true << false << false << "name of a";
    QTest::newRow("camera off") << video("a", 2, false) << true << true << false << "name of a";
    QVariantMap muted = video("a");
    muted["muteVideo"] = true;
    // The mute hides the picture even though the camera is reported as on.
    QTest::newRow("muted, video on") << muted << true << true << false << "name of a";
    QTest::newRow("empty entry") << QVariantMap() << true << true << false << "";
    // Without video the no-signal cover replaces the other one, but the name from the entry stays.
    QTest::newRow("no video whatever the entry") << video("a") << false << false << true << "name of a";
}

void TestKyVideoArea::tileShowsWhatItHas()
{
    QFETCH(QVariantMap, entry);
    QFETCH(bool, hasVideo);
    QWidget host;
    host.resize(400, 300);
    // Created before the host is shown, so it is shown along with it. isVisible() needs shown
    // parents, and the host frees the tile at the end.
    auto *tile = new KyVideoItemWidget(&host);
    tile->setGeometry(0, 0, 400, 300);
    host.show();
    tile->setData(entry);
    tile->setHasVideo(hasVideo);
    QTEST(tile->form().pageStack->isVisible(), "noPicture");
    QTEST(tile->form().noSignalLabel->isVisible(), "noSignal");
    QTEST(tile->form().nameLabel->text(), "name");
}

// The toggle can be set by a click, by a room command or by the video area, so a repeated state
// must stay silent or the report would go round again.
void TestKyVideoArea::tileToggleReportsChangesOnly()
{
    KyVideoItemWidget tile;
    tile.setFixedSize(400, 225);
    tile.setData(video("a"));
    QSignalSpy reports(&tile, &KyVideoItemWidget::sigIsFullScreenShow);
    tile.setMaximised(true);
    QCOMPARE(reports.size(), 1);
    // The first values are the new state, the user and whether the tile holds the second stream,
    // as the click on the second tile below confirms.
    QCOMPARE(reports.at(0), (QVariantList{true, "a", false, false}));
    tile.setMaximised(true);
    QCOMPARE(reports.size(), 1);
    // Leaving restores the size it had before the video area enlarged it.
    tile.setFixedSize(1600, 900);
    tile.setMaximised(false);
    QCOMPARE(tile.size(), QSize(400, 225));
    QCOMPARE(reports.last(), (QVariantList{false, "a", false, false}));

    KyVideoItemWidget second;
    second.setSecond(true);
    QSignalSpy secondReports(&second, &KyVideoItemWidget::sigIsFullScreenShow);
    second.form().fullScreenButton->click();
    QCOMPARE(secondReports.last().at(2).toBool(), true);
}

void TestKyVideoArea::placementsFollowVideos()
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    m_widget->setLayoutOrder(2);
    // A change of layout sends its placements even when there is nothing to place, which gives an
    // empty list.
    QCOMPARE(ids(nextPlacements()), QStringList());
    for (const char *id : {"a", "b", "c"})
        Q_EMIT bridge->videoAdd(video(id));
    // Each added video sends its own command; the two for a and for a with b are passed over to
    // reach the one for c.
    nextPlacements();
    nextPlacements();
    // Three videos in layout 2: only the two shown ones are placed.
    QJsonObject sent = nextPlacements();
    QCOMPARE(ids(sent), (QStringList{"a", "b"}));
    // Entry 1 belongs to b, whose rectangle in layout 2 is (800, 225, 800, 450); this is where the
    // 800 and 225 below come from.
    const QJsonObject first = sent.value("data").toArray().at(1).toObject();
    const QPoint origin = m_widget->availableArea()->mapToGlobal(QPoint(0, 0));
    // Placements are in physical pixels on the screen, so the origin and the size are multiplied
    // by the device pixel ratio.
    const qreal r = qApp->devicePixelRatio();
    QCOMPARE(first.value("x").toDouble(), (origin.x() + 800) * r);
    QCOMPARE(first.value("y").toDouble(), (origin.y() + 225) * r);
    QCOMPARE(first.value("w").toDouble(), 800 * r);

    // A duplicate changes nothing; a resize lays out again but sends nothing; the next update
    // carries the new rectangles.
    Q_EMIT bridge->videoAdd(video("a"));
    m_widget->resize(800, 600);
    // The 800 x 600 widget now holds an area of 800 x 450, so a grid tile is 400 wide in the next
    // command.
    QTRY_COMPARE(m_widget->availableArea()->size(), QSize(800, 450));
    m_widget->setLayoutOrder(3);
    sent = nextPlacements();
    QCOMPARE(ids(sent), (QStringList{"a", "b", "c"}));
    QCOMPARE(sent.value("data").toArray().at(1).toObject().value("w").toDouble(), 400 * r);

    // Empties the tiles and tells the peer, but the widget stays usable: the next video starts
    // again at tile 0.
    m_widget->clearVideo();
    QCOMPARE(ids(nextPlacements()), QStringList());
    QCOMPARE(tileIds(*m_widget), (QStringList{"", "", "", ""}));
    Q_EMIT bridge->videoAdd(video("d"));
    QCOMPARE(ids(nextPlacements()), QStringList{"d"});
    QCOMPARE(m_widget->tiles().at(0)->userId(), "d");
}

void TestKyVideoArea::removalRefillsFromStoredList()
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    Q_EMIT bridge->videoList({video("a"), video("b"), video("c"), video("d")});
    // A whole list gives one command, not one for each video in it.
    nextPlacements();
    // A fifth waits: stored, not shown, nothing sent.
    Q_EMIT bridge->videoAdd(video("e"));
    QCOMPARE(m_widget->videoList().size(), 5);
    QCOMPARE(tileIds(*m_widget), (QStringList{"a", "b", "c", "d"}));

    // The waiting one leaves and comes back: it is stored again, not refused as a duplicate.
    Q_EMIT bridge->videoRemove("e");
    // A command goes out even though the shown four are the same, so it has to be read here to
    // keep the counter right.
    QCOMPARE(ids(nextPlacements()), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(m_widget->videoList().size(), 4);
    // Stored without a command again; the next one to read belongs to the removal of b.
    Q_EMIT bridge->videoAdd(video("e"));
    QCOMPARE(m_widget->videoList().size(), 5);

    // A shown one leaves: the waiting fifth moves up to tile 3.
    Q_EMIT bridge->videoRemove("b");
    QCOMPARE(ids(nextPlacements()), (QStringList{"a", "c", "d", "e"}));
    QCOMPARE(tileIds(*m_widget), (QStringList{"a", "c", "d", "e"}));

    // Down to two: the tiles behind them are empty and cover themselves.
    Q_EMIT bridge->videoRemove("a");
    nextPlacements();
    Q_EMIT bridge->videoRemove("d");
    QCOMPARE(ids(nextPlacements()), (QStringList{"c", "e"}));
    QCOMPARE(tileIds(*m_widget), (QStringList{"c", "e", "", ""}));
    // isVisibleTo() asks whether the cover would show with the widget on screen, so it does not
    // depend on the window's own state.
    QVERIFY(m_widget->tiles().at(2)->form().noSignalLabel->isVisibleTo(m_widget.get()));
    QVERIFY(m_widget->tiles().at(3)->form().noSignalLabel->isVisibleTo(m_widget.get()));
}

void TestKyVideoArea::updateIsKeptForLaterRefills()
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    Q_EMIT bridge->videoList({video("a"), video("b"), video("c")});
    nextPlacements();
    // Both the name and the camera state change, because a refill from the first version of the
    // entry would lose either of them.
    QVariantMap renamed = video("c", 2, false);
    renamed["name"] = "Carol";
    Q_EMIT bridge->videoUpdate(renamed);
    QCOMPARE(m_widget->tiles().at(2)->form().nameLabel->text(), "Carol");
    // c moves up to tile 1 and keeps its new name and its camera state.
    Q_EMIT bridge->videoRemove("a");
    nextPlacements();
    KyVideoItemWidget *tile = m_widget->tiles().at(1);
    QCOMPARE(tile->userId(), "c");
    QCOMPARE(tile->form().nameLabel->text(), "Carol");
    // The cover for a missing picture shows that the switched-off camera moved along with the
    // entry.
    QVERIFY(tile->form().pageStack->isVisibleTo(m_widget.get()));
}

void TestKyVideoArea::maximiseFromRoom()
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    // Watches what the area tells the rest of the room: the new state, the user and whether it is
    // the second stream.
    QSignalSpy maxSent(m_widget.get(), &KyVideoWidget::sigShowMaxUser);
    Q_EMIT bridge->videoList({video("a"), video("b"), video("c")});
    nextPlacements();
    auto command = [](const QString &action, const QString &id, const QString &room) {
        return QVariantMap{{"type", "max"}, {"action", action}, {"data", maxCommand(id, room)}};
    };

    // Another room's "max", and a "max" for nobody on a tile, change nothing and send nothing.
    Q_EMIT bridge->commandRS("room-2", command("open", "b", "room-2"), true);
    Q_EMIT bridge->commandRS("room-1", command("open", "nobody", "room-1"), true);
    // Asks for the second stream while none is being shared, so there is no tile to enlarge.
    Q_EMIT bridge->commandRS("room-1",
        {{"type", "max"}, {"action", "open"}, {"data", R"({"roomid":"room-1","second":true,"userId":""})"}}, true);
    QVERIFY(!m_widget->isMaximised());
    for (int i = 0; i < 4; ++i)
        QVERIFY(m_widget->tiles().at(i)->isVisibleTo(m_widget.get()));
    QCOMPARE(maxSent.size(), 0);

    // Our room's: b covers the area, the others hide, the toggle follows and reports once.
    Q_EMIT bridge->commandRS("room-1", command("open", "b", "room-1"), true);
    QVERIFY(m_widget->isMaximised());
    KyVideoItemWidget *b = m_widget->tiles().at(1);
    QVERIFY(b->isMaximised());
    QCOMPARE(b->geometry(), QRect(QPoint(0, 0), m_widget->availableArea()->size()));
    QVERIFY(!m_widget->tiles().at(0)->isVisibleTo(m_widget.get()));
    QCOMPARE(maxSent.size(), 1);
    QCOMPARE(maxSent.at(0), (QVariantList{true, "b", false}));
    // Applied once for the command and once for the toggle's own report.
    QTRY_COMPARE(m_peer.count(208), m_seen + 2);
    // Two commands went out and m_seen was not stepped for them, so from here on the test looks at
    // the last recorded command and does not use nextPlacements().
    const QJsonObject sent = m_peer.all(208).last();
    QCOMPARE(ids(sent), QStringList{"b"});
    // A maximised picture is placed alone and across the full width of the area.
    QCOMPARE(sent.value("data").toArray().at(0).toObject().value("w").toDouble(),
        m_widget->availableArea()->width() * qApp->devicePixelRatio());

    // The maximised one leaves: the others come back and the room hears "close".
    Q_EMIT bridge->videoRemove("b");
    // Removing the enlarged video must end the maximised state by itself, since the tile's own
    // button can no longer be meant for b.
    QVERIFY(!m_widget->isMaximised());
    QCOMPARE(maxSent.last(), (QVariantList{false, "b", false}));
    QTRY_COMPARE(ids(m_peer.all(208).last()), (QStringList{"a", "c"}));
    QVERIFY(m_widget->tiles().at(0)->isVisibleTo(m_widget.get()));
    // Tile 1 now holds c and must be back at its place in the grid, not at the full size it had
    // for b.
    QCOMPARE(m_widget->tiles().at(1)->geometry(), m_widget->rects().at(1));
}

void TestKyVideoArea::secondStreamTakesLayoutFive()
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    QSignalSpy info(m_widget.get(), &KyVideoWidget::sigSecondInfo);
    m_widget->setLayoutOrder(2);
    nextPlacements();
    Q_EMIT bridge->videoList({video("a"), video("b"), video("c")});
    nextPlacements();
    // The first value tells start from end: 0 begins the share and 1 ends it.
    Q_EMIT bridge->videoSecond(0, "peer", "Room B", false);
    // The second stream forces layout 5, whatever was chosen before; the chosen 2 has to be
    // remembered for the end of the share.
    QCOMPARE(m_widget->layoutOrder(), 5);
    QCOMPARE(m_widget->tilesInLayout(), 4);
    QVERIFY(m_widget->secondTile()->isVisibleTo(m_widget.get()));
    QCOMPARE(m_widget->secondTile()->geometry(), m_widget->secondRect());
    QCOMPARE(info.last(), (QVariantList{true, "Room B"}));
    // The three videos come first and the second stream last. Its index is 1 although it is the
    // fourth entry, so the index is not a position in the list.
    const QJsonArray sent = nextPlacements().value("data").toArray();
    QCOMPARE(sent.size(), 4);
    QCOMPARE(sent.last().toObject().value("index").toInt(), 1);
    QCOMPARE(sent.last().toObject().value("id").toString(), "peer");

    // Maximised when the share ends: its toggle does not come back on with the next share.
    m_widget->secondTile()->form().fullScreenButton->click();
    QVERIFY(m_widget->isMaximised());
    // The click sends a command of its own, which must be read before the one for the end of the
    // share.
    nextPlacements();
    Q_EMIT bridge->videoSecond(1, "peer", "Room B", false);
    QVERIFY(!m_widget->isMaximised());
    QVERIFY(!m_widget->secondTile()->isMaximised());
    QCOMPARE(m_widget->layoutOrder(), 2);
    QVERIFY(!m_widget->secondTile()->isVisibleTo(m_widget.get()));
    // Tile 2 held c in layout 5, but layout 2 has room for two, so it is hidden again and c is
    // stored without being placed.
    QVERIFY(!m_widget->tiles().at(2)->isVisibleTo(m_widget.get()));
    QCOMPARE(info.last(), (QVariantList{false, "Room B"}));
    QCOMPARE(ids(nextPlacements()), (QStringList{"a", "b"}));
}

void TestKyVideoArea::hiddenLecturerLeavesPlacements()
{
    Q_EMIT KyBridgeSocket::getInstance()->videoList({video("t", 1), video("b")});
    nextPlacements();
    // The second value holds the relayout back when true; with false, as in the call further down,
    // the new placements go out at once.
    m_widget->setTeacherVideoVisible(false, true);
    // No relayout asked: the next update applies it.
    m_widget->slotRectUpdateFinished();
    QCOMPARE(ids(nextPlacements()), QStringList{"b"});
    // The lecturer's tile is covered and not taken away, so the picture can return to it.
    QVERIFY(m_widget->tiles().at(0)->form().noSignalLabel->isVisibleTo(m_widget.get()));
    m_widget->setTeacherVideoVisible(true, false);
    QCOMPARE(ids(nextPlacements()), (QStringList{"t", "b"}));
    QVERIFY(!m_widget->tiles().at(0)->form().noSignalLabel->isVisibleTo(m_widget.get()));
}

void TestKyVideoArea::listenerWaitsForLecturer()
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    // Must come before setRoomData(), where a member starts to wait for the lecturer.
    KyRoomModel::getInstance()->setCurrentUserInfo({{"userId", "me"}, {"role", 2}});
    QSignalSpy present(m_widget.get(), &KyVideoWidget::sigMasterEnter);
    m_widget->setRoomData("room-1", {});
    QVERIFY(m_widget->isWaiting());
    Q_EMIT bridge->userAdd({{"userId", "m2"}, {"role", 2}});
    QVERIFY(m_widget->isWaiting());
    Q_EMIT bridge->userAdd({{"userId", "t"}, {"role", 1}});
    QVERIFY(!m_widget->isWaiting());
    QCOMPARE(present.last().at(0).toBool(), true);
    // The signal carries just an id, so the widget has to know from earlier which user is the
    // lecturer.
    Q_EMIT bridge->userRemove("t");
    QVERIFY(m_widget->isWaiting());
    QCOMPARE(present.last().at(0).toBool(), false);
    // The role arrives as text here and as a number above; both must count as the lecturer.
    Q_EMIT bridge->userList({QVariantMap{{"userId", "m2"}, {"role", 2}}, QVariantMap{{"userId", "t"}, {"role", "1"}}});
    QVERIFY(!m_widget->isWaiting());

    // The lecturer never waits.
    KyRoomModel::getInstance()->setCurrentUserInfo({{"userId", "me"}, {"role", 1}});
    // Even a direct report that no lecturer is present must not bring the waiting state to a user
    // who is the lecturer.
    m_widget->setMasterEnter(false);
    QVERIFY(!m_widget->isWaiting());
}

void TestKyVideoArea::resetSendsEmptyAndShowsTiles()
{
    KyBridgeSocket *bridge = KyBridgeSocket::getInstance();
    Q_EMIT bridge->videoList({video("a"), video("b")});
    nextPlacements();
    Q_EMIT bridge->videoSecond(0, "peer", "Room B", false);
    nextPlacements();
    m_widget->resetVideo();
    // The reset brings one more command than the two already read. It is checked through the
    // record, as nothing later in this test reads by number.
    QTRY_COMPARE(m_peer.count(208), m_seen + 3);
    QCOMPARE(ids(m_peer.all(208).last()), QStringList());
    // Goes back to the default grid, and not to a layout kept from before the second stream.
    QCOMPARE(m_widget->layoutOrder(), 3);
    QCOMPARE(m_widget->videoCount(), 0);
    QVERIFY(!m_widget->secondTile()->isVisibleTo(m_widget.get()));
    QCOMPARE(tileIds(*m_widget), (QStringList{"", "", "", ""}));
    // The old room's commands no longer apply once another room is set.
    m_widget->setRoomData("room-2", {});
    // Puts a on a tile first, so the command below fails because of its room and not for want of
    // the user.
    Q_EMIT bridge->videoList({video("a")});
    Q_EMIT bridge->commandRS(
        "room-1", {{"type", "max"}, {"action", "open"}, {"data", maxCommand("a", "room-1")}}, true);
    QVERIFY(!m_widget->isMaximised());
}

void TestKyVideoArea::fullScreenTellsLocalLayout()
{
    // The layout address travels as command 319, which m_seen does not count, so this test keeps
    // its own starting number.
    const int before = m_peer.count(319);
    m_widget->setVideoFullScreen(true);
    const QString full = m_peer.waitFor(319, before + 1).value("url").toString();
    // Compares just the end of the address, so the host does not matter. Full screen covers 3840 x
    // 2160 from the corner.
    QVERIFY2(full.endsWith("/action/setcrosslayout?mainh=2160&mainw=3840&mainx=0&mainy=0"), qPrintable(full));
    m_widget->setVideoFullScreen(false);
    const QPoint p = m_widget->availableArea()->mapToGlobal(QPoint(0, 0));
    const QString normal = m_peer.waitFor(319, before + 2).value("url").toString();
    // Outside full screen the 1600 x 900 area is reported at twice its size, 3200 x 1800, and its
    // origin is doubled in the same way.
    QVERIFY2(normal.endsWith(QString("?mainh=1800&mainw=3200&mainx=%1&mainy=%2").arg(2 * p.x()).arg(2 * p.y())),
        qPrintable(normal));
}

void TestKyVideoArea::manyUsersAreQuick()
{
    QVariantList users;
    // The lecturer is the last of the 200, so a search for one has to pass all the others.
    for (int i = 0; i < 200; ++i)
        users.append(QVariantMap{{"userId", QString("u%1").arg(i)}, {"role", i == 199 ? 1 : 2}});
    QVariantList videos;
    for (int i = 0; i < 200; ++i)
        videos.append(video(QString("u%1").arg(i)));
    QElapsedTimer timer;
    timer.start();
    Q_EMIT KyBridgeSocket::getInstance()->userList(users);
    Q_EMIT KyBridgeSocket::getInstance()->videoList(videos);
    // Handles posted events inside the measured time, so work that was merely put off counts too.
    QCoreApplication::processEvents();
    const qint64 elapsedMs = timer.elapsed();
    qInfo() << "200 users and videos on the tiles in" << elapsedMs << "ms";
    QVERIFY(elapsedMs < 300);
    // The first command after the list already names four users, so the tiles were filled in one
    // go and not video by video.
    QCOMPARE(ids(nextPlacements()), (QStringList{"u0", "u1", "u2", "u3"}));
}

void TestKyVideoArea::screenshots()
{
    // Takes two pictures for each language: a member waiting for the lecturer, then the lecturer's
    // tiles. The area is built inside the loop, after the language is set, so that its texts
    // match.
    for (const QString language : {"en_US", "zh_CN"}) {
        QVERIFY(KyTest::useLanguage(language));
        KyRoomModel::getInstance()->setCurrentUserInfo({{"userId", "me"}, {"role", 2}});
        QWidget board;
        board.setObjectName("board");
        // A coloured background makes the edges and any see-through parts of the area stand out in
        // the picture.
        board.setStyleSheet("#board{background:#3060A0;}");
        board.resize(1640, 960);
        auto *area = new KyVideoArea(&board);
        area->setGeometry(0, 0, 1640, 940);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        area->setRoomData("room-1", {});
        QVERIFY(!KyTest::screenshot(&board, "kyvideoarea_waiting_" + language).isEmpty());

        // As the room window does between two rooms.
        area->resetVideo();
        // The role has to change before the room is set again, or the area would go on waiting
        // instead of showing tiles.
        KyRoomModel::getInstance()->setCurrentUserInfo({{"userId", "me"}, {"role", 1}});
        area->setRoomData("room-1", {});
        QVariantMap muted = video("b");
        muted["muteVideo"] = true;
        muted["name"] = language == "zh_CN" ? "第二教室" : "Classroom two";
        // Shows the different states side by side: the lecturer's picture, a muted video, a camera
        // that is off, and a fourth tile left empty.
        Q_EMIT KyBridgeSocket::getInstance()->videoList({video("a", 1), muted, video("c", 2, false)});
        QVERIFY(!KyTest::screenshot(&board, "kyvideoarea_tiles_" + language).isEmpty());
        area->resetVideo();
    }
}

QTEST_MAIN(TestKyVideoArea)
#include "tst_kyvideoarea.moc"
