/*
 * Drives the client program against a test appliance and compares what the program shows, by
 * widget geometry and by pixel colour, with what the room service received. One appliance and one
 * program serve the tests in turn: each test enters the room through enterRoom, and cleanup leaves
 * it. Tests push events into the room service, tap widgets by name, and read back numbered
 * messages, 208 for placements and 311 for room commands. An answer is told from older messages by
 * count, so a test notes the number of messages before it acts and then looks past that number.
 */
#include "KyJourney.h"
#include "KyJourneyRoom.h"
#include "services/StreamLook.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The room's video area on the running program: the tiles of each layout and the placements
// the room service receives for them, the listener's waiting page, maximising, another
// classroom's shared content, and full screen.
class TestJourneyRoomVideo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the tests and skips them if a check here fails.
    void initTestCase();
    void cleanup();
    void layoutsMatchThePlacements();
    void maximiseAndSharedContent();
    void fullScreenAndBack();
    void listenerWaitsForTheLecturer();
    // Slots run in the order of declaration. This one replaces m_program with a Chinese one and
    // leaves it in place, so a test declared after it would meet Chinese texts.
    void chineseScreens();

private:
    struct Member
    {
        QString id;
        QString name;
        // Role 1 is the lecturer: the listener test stays on the waiting page until a member with
        // role 1 arrives. The other members have role 2.
        int role;
        // A member on stage gets a video from enterRoom even with role 2.
        bool stage;
    };
    // The room service has this classroom in room S1001 with these members (the first is this
    // classroom) and tells the program so, as after a join.
    bool enterRoom(const QList<Member> &members);
    bool leaveRoom();
    // Fetches the state anew on each call, which is what lets the waiting loops notice messages
    // that came in meanwhile. It needs m_appliance, which is null until initTestCase.
    QJsonObject room() { return m_appliance->control().state("room"); }
    // Commands of one number that the room service got, oldest first.
    QJsonArray received(int type);
    // Each entry is an object with a type and its data. The program reacts in its own time, so
    // tests follow a push with a wait for a widget or a message.
    bool push(const QJsonArray &pushes) { return m_appliance->control().setState("room", {{"push", pushes}}); }
    // The next placements (208) after `count` of them, and whether they match the shown tiles.
    bool placementsMatchTiles(int count, const QStringList &ids, QString *why);
    // The screen, saved as `name`, shows each placed participant's picture inside that
    // participant's tile, and black at `outside` (in the video area, unless null), where no
    // tile lies.
    bool pictureMatchesTiles(const QStringList &ids, QPoint outside, const QString &name, QString *why);
    // The 311 of `type` after `count` of them.
    QJsonObject commandAfter(int count, const QString &type);

    // Declared before m_program, so it is destroyed after it: the program goes away while its
    // appliance still exists.
    std::unique_ptr<KyJourney::Appliance> m_appliance;
    std::unique_ptr<KyJourney::Program> m_program = std::make_unique<KyJourney::Program>();
    // Placements the room service had before it asked for them after the join.
    int m_entryPlacements = 0;
};

void TestJourneyRoomVideo::initTestCase()
{
    // The appliance has to run before the program starts, since joinFirstDevice needs a device to
    // join.
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    QVERIFY2(m_program->start(), qPrintable(m_program->output()));
    QVERIFY2(m_program->joinFirstDevice(), qPrintable(m_program->output()));
}

void TestJourneyRoomVideo::cleanup()
{
    // The result is dropped, so a room that fails to close shows up as a failure of a later test,
    // not of this one.
    leaveRoom();
}

QJsonArray TestJourneyRoomVideo::received(int type)
{
    // Keeps just the data part of each matching entry. The position in this list is what the
    // callers' counts refer to.
    QJsonArray out;
    for (const QJsonValue &entry : room().value("received").toArray()) {
        if (entry.toObject().value("type").toInt() == type)
            out.append(entry.toObject().value("data"));
    }
    return out;
}

bool TestJourneyRoomVideo::enterRoom(const QList<Member> &members)
{
    using namespace KyJourney;
    QJsonArray users;
    QJsonArray videos;
    for (const Member &m : members) {
        users.append(roomUser(m.id, m.name, m.role, m.stage));
        // A lecturer has a video even off stage. With the listener test's members, self-1 (role 2,
        // off stage) gets none and guest-2 (role 2, on stage) gets one.
        if (m.role == 1 || m.stage)
            videos.append(roomVideo(users.last().toObject()));
    }
    // The first member supplies both the room details and the identity of this classroom, so the
    // list must not be empty.
    if (!joinRoom(*m_appliance, roomDetails(users.first().toObject()), users, videos, members.first().id))
        return false;
    if (!m_program->waitVisible("KyRoomMainWidget", true, 10000))
        return false;
    if (!roomVideoAreaSettled(*m_program))
        return false;
    // Counted before the request below, so that its answer is number m_entryPlacements + 1 at the
    // earliest. Counted afterwards, a quick answer would be taken for an old one and
    // placementsMatchTiles would time out.
    m_entryPlacements = received(208).size();
    return push({QJsonObject{{"type", 206}, {"data", QJsonObject{}}}});
}

bool TestJourneyRoomVideo::leaveRoom()
{
    // With no room showing there is nothing to leave, so a test that failed before entering passes
    // through cleanup without a push or a wait.
    if (!m_program->isVisible("KyRoomMainWidget"))
        return true;
    push({QJsonObject{{"type", 7}, {"data", QJsonObject{{"code", 0}}}}});
    return m_program->waitVisible("KyRoomMainWidget", false, 10000);
}

bool TestJourneyRoomVideo::placementsMatchTiles(int count, const QStringList &ids, QString *why)
{
    QJsonArray list;
    // Polls until more than `count` placements have come, then keeps the newest one, not
    // necessarily the first after `count`. The comparisons below run once on that list, without
    // another try.
    const bool sent = QTest::qWaitFor(
        [&] {
            const QJsonArray all = received(208);
            if (all.size() <= count)
                return false;
            // The message's data is an object that holds the list under a second "data" key.
            list = all.last().toObject().value("data").toArray();
            return true;
        },
        8000);
    if (!sent) {
        *why = "no placements";
        return false;
    }
    QStringList got;
    for (const QJsonValue &entry : list)
        got << entry.toObject().value("id").toString();
    // The order counts as well as the members, because the loop below pairs entry i with the
    // widget videoTile<i>: for self-1, guest-2, the second entry is checked against videoTile1.
    if (got != ids) {
        *why = "placed " + got.join(',') + ", expected " + ids.join(',');
        return false;
    }
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject entry = list.at(i).toObject();
        const QJsonObject tile = m_program->find(QString("videoTile%1").arg(i));
        // Placements can carry fractions while widgets lie on whole pixels, so both become whole
        // before the exact comparison: a placed x of 639.6 matches a tile at 640, and not one at
        // 639.
        const QRect placed(qRound(entry.value("x").toDouble()), qRound(entry.value("y").toDouble()),
            qRound(entry.value("w").toDouble()), qRound(entry.value("h").toDouble()));
        const QRect shown(
            tile.value("x").toInt(), tile.value("y").toInt(), tile.value("w").toInt(), tile.value("h").toInt());
        // A tile without a "visible" value reads as false, so a missing tile fails here just like
        // a hidden one.
        if (!tile.value("visible").toBool() || placed != shown) {
            *why = QString("tile %1 shown at %2,%3 %4x%5, placed at %6,%7 %8x%9")
                       .arg(i)
                       .arg(shown.x())
                       .arg(shown.y())
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(placed.x())
                       .arg(placed.y())
                       .arg(placed.width())
                       .arg(placed.height());
            return false;
        }
    }
    return true;
}

bool TestJourneyRoomVideo::pictureMatchesTiles(
    const QStringList &ids, QPoint outside, const QString &name, QString *why)
{
    // The stream is compressed on the way: a colour is matched within a margin.
    const auto near = [](const QColor &a, const QColor &b) {
        // A difference of 47 in a channel still matches and 48 does not; all three channels must
        // be within the margin.
        return qAbs(a.red() - b.red()) < 48 && qAbs(a.green() - b.green()) < 48 && qAbs(a.blue() - b.blue()) < 48;
    };
    const QJsonObject area = m_program->find("WidgetAvailableArea");
    // Every attempt takes a new screenshot and reads the tiles again, so a stream that starts late
    // or a layout still moving gets up to ten seconds. `why` holds the reason of the last failed
    // attempt.
    return QTest::qWaitFor(
        [&] {
            const QImage shot(m_program->screenshot(name));
            if (shot.isNull()) {
                *why = "no screenshot";
                return false;
            }
            for (int i = 0; i < ids.size(); ++i) {
                const QJsonObject tile = m_program->find(QString("videoTile%1").arg(i));
                const QPoint centre(tile.value("x").toInt() + tile.value("w").toInt() / 2,
                    tile.value("y").toInt() + tile.value("h").toInt() / 2);
                // Near its top and bottom edges too: a picture stretched over more than the
                // tiles' area, or shifted, runs past a tile's edge while its centre still fits.
                const int top = tile.value("y").toInt() + 6;
                // Together with `top`, a point six rows inside each edge: a tile at y 100 with
                // height 200 covers rows 100 to 299 and is sampled at 106 and 293.
                const int bottom = tile.value("y").toInt() + tile.value("h").toInt() - 7;
                for (const QPoint at : {centre, QPoint(centre.x(), top), QPoint(centre.x(), bottom)}) {
                    // Tile positions are used directly as pixel positions, so they must be in
                    // screen coordinates, at the scale of the screenshot.
                    const QColor seen = shot.pixelColor(at);
                    if (!near(seen, StreamLook::participantColour(ids[i]))) {
                        *why = QString("tile %1 (%2) shows %3 at %4,%5")
                                   .arg(i)
                                   .arg(ids[i], seen.name())
                                   .arg(at.x())
                                   .arg(at.y());
                        return false;
                    }
                }
            }
            if (!outside.isNull()) {
                // `outside` is relative to the video area's corner, unlike the tile positions. A
                // null point, which is 0,0, skips this check.
                const QPoint at = QPoint(area.value("x").toInt(), area.value("y").toInt()) + outside;
                if (!near(shot.pixelColor(at), Qt::black)) {
                    *why = QString("outside the tiles: %1").arg(shot.pixelColor(at).name());
                    return false;
                }
            }
            return true;
        },
        10000);
}

QJsonObject TestJourneyRoomVideo::commandAfter(int count, const QString &type)
{
    QJsonObject found;
    // Starts at index `count`, so earlier commands of the same type are passed over, and commands
    // of other types that arrive in between do not end the wait.
    const bool seen = QTest::qWaitFor(
        [&] {
            const QJsonArray all = received(311);
            for (int i = count; i < all.size(); ++i) {
                const QJsonObject command = all.at(i).toObject().value("data").toObject();
                if (command.value("type").toString() == type) {
                    found = command;
                    return true;
                }
            }
            return false;
        },
        8000);
    // On a timeout the empty object makes the caller's comparison of "action" fail with an empty
    // string.
    return seen ? found : QJsonObject();
}

void TestJourneyRoomVideo::layoutsMatchThePlacements()
{
    QVERIFY2(enterRoom({{"self-1", "Classroom 1", 1, true}, {"guest-2", "Classroom 2", 2, true},
                 {"guest-3", "Classroom 3", 2, true}}),
        qPrintable(m_program->output()));
    QString why;
    QVERIFY2(placementsMatchTiles(m_entryPlacements, {"self-1", "guest-2", "guest-3"}, &why), qPrintable(why));
    QVERIFY2(
        pictureMatchesTiles({"self-1", "guest-2", "guest-3"}, {}, "journey_room_layout3_en_US", &why), qPrintable(why));

    const struct
    {
        int order;
        QStringList placed;
    } choices[] = {{1, {"self-1"}}, {2, {"self-1", "guest-2"}}, {4, {"self-1", "guest-2", "guest-3"}},
        {3, {"self-1", "guest-2", "guest-3"}}};
    for (const auto &choice : choices) {
        // Both counts are taken before the taps. A command or placement that arrived before a
        // later count would be passed over, and the waits below would run out.
        const int commands = received(311).size();
        const int placements = received(208).size();
        QVERIFY(m_program->tap("layoutButton"));
        QVERIFY(m_program->waitVisible(QString("layout%1").arg(choice.order)));
        QVERIFY(m_program->tap(QString("layout%1").arg(choice.order)));
        const QJsonObject command = commandAfter(commands, "layout");
        QCOMPARE(command.value("action").toString(), "select");
        // The command's own data is JSON packed in a string, so it is parsed a second time to
        // reach the chosen layout's number.
        QCOMPARE(QJsonDocument::fromJson(command.value("data").toString().toUtf8()).object().value("type").toInt(),
            choice.order);
        QVERIFY2(placementsMatchTiles(placements, choice.placed, &why), qPrintable(why));
        // Layouts 1 and 2 show as many tiles as their number, and tiles count from 0, so the
        // number is also the index of the first tile that must be hidden: videoTile1 for layout 1,
        // videoTile2 for layout 2.
        if (choice.order <= 2)
            QVERIFY(!m_program->isVisible(QString("videoTile%1").arg(choice.order)));
        // Where the layout leaves the area empty: above the pair, above the large picture.
        const QJsonObject area = m_program->find("WidgetAvailableArea");
        const int w = area.value("w").toInt();
        const int h = area.value("h").toInt();
        // For an area of 1600 by 800 this gives 800,100 for layout 2 and 533,66 for layout 4.
        // Layouts 1 and 3 get a null point, which turns the check for black off.
        const QPoint outside = choice.order == 2 ? QPoint(w / 2, h / 8)
            : choice.order == 4                  ? QPoint(w / 3, h / 12)
                                                 : QPoint();
        QVERIFY2(
            pictureMatchesTiles(choice.placed, outside, QString("journey_room_layout%1_en_US").arg(choice.order), &why),
            qPrintable(why));
    }
}

void TestJourneyRoomVideo::listenerWaitsForTheLecturer()
{
    // guest-2 is on stage and has a video, yet the waiting page must show: what counts is that
    // nobody has role 1.
    QVERIFY(enterRoom({{"self-1", "Classroom 1", 2, false}, {"guest-2", "Classroom 2", 2, true}}));
    QVERIFY(m_program->waitVisible("WidgetNotStart"));
    QVERIFY(!m_program->isVisible("liveButton"));
    QVERIFY(!m_program->isVisible("recordButton"));
    QVERIFY(!m_program->isVisible("muteButton"));
    m_program->screenshot("journey_room_waiting_en_US");

    const QJsonObject lecturer = KyJourney::roomUser("teacher-9", "Lecturer", 1, true);
    // The member (102) comes first and its video (201) after it, both built from the same record
    // so that their user ids agree.
    QVERIFY(push({QJsonObject{{"type", 102}, {"data", lecturer}},
        QJsonObject{{"type", 201}, {"data", KyJourney::roomVideo(lecturer)}}}));
    QVERIFY(m_program->waitVisible("WidgetAvailableArea"));
    QVERIFY(m_program->waitVisible("WidgetNotStart", false));
    QVERIFY(m_program->waitVisible("videoTile0"));

    // The reverse of the arrival: 103 takes the member away and 202 its video, by user id alone.
    // guest-2 remains, and the waiting page must still return.
    QVERIFY(push({QJsonObject{{"type", 103}, {"data", QJsonObject{{"userId", "teacher-9"}}}},
        QJsonObject{{"type", 202}, {"data", QJsonObject{{"userId", "teacher-9"}}}}}));
    QVERIFY(m_program->waitVisible("WidgetNotStart"));
}

void TestJourneyRoomVideo::maximiseAndSharedContent()
{
    QVERIFY(enterRoom({{"self-1", "Classroom 1", 1, true}, {"guest-2", "Classroom 2", 2, true},
        {"guest-3", "Classroom 3", 2, true}}));
    QString why;
    QVERIFY2(placementsMatchTiles(m_entryPlacements, {"self-1", "guest-2", "guest-3"}, &why), qPrintable(why));
    // Read once here and used until the end of the test, for the full width of the maximised tile
    // and the half width of the grid.
    const QJsonObject area = m_program->find("WidgetAvailableArea");

    // Tile 1 over the whole area; the room hears "max" for guest-2.
    int commands = received(311).size();
    int placements = received(208).size();
    QVERIFY(m_program->tap("videoTile1/fullScreenButton"));
    QJsonObject max = commandAfter(commands, "max");
    QCOMPARE(max.value("action").toString(), "open");
    QCOMPARE(
        QJsonDocument::fromJson(max.value("data").toString().toUtf8()).object().value("userId").toString(), "guest-2");
    // The tile grows some time after the command is sent, so its width is polled instead of read
    // once.
    QTRY_COMPARE(m_program->find("videoTile1").value("w").toInt(), area.value("w").toInt());
    QVERIFY(!m_program->isVisible("videoTile0"));
    QTRY_VERIFY(received(208).size() > placements);
    // While a tile is maximised, the room service is to place that one participant and drop the
    // other two.
    QCOMPARE(received(208).last().toObject().value("data").toArray().size(), 1);
    m_program->screenshot("journey_room_maximised_en_US");

    commands = received(311).size();
    // The same button closes what it opened; the new count above keeps the earlier "open" command
    // from being found again.
    QVERIFY(m_program->tap("videoTile1/fullScreenButton"));
    QCOMPARE(commandAfter(commands, "max").value("action").toString(), "close");
    QVERIFY(m_program->waitVisible("videoTile0"));

    // Another classroom shares its content: layout 5, the layout choice is off, the double
    // stream names the sharer; when it ends the grid of four returns.
    placements = received(208).size();
    QVERIFY(push({QJsonObject{
        {"type", 209}, {"data", QJsonObject{{"type", 0}, {"userId", "guest-3"}, {"name", "Classroom 3"}}}}}));
    QVERIFY(m_program->waitVisible("videoTileSecond"));
    QTRY_VERIFY(!m_program->find("layoutButton").value("enabled").toBool());
    const QJsonObject second = m_program->find("videoTileSecond");
    // The shared content gets the larger tile, beside smaller participants' tiles.
    QVERIFY(second.value("w").toInt() > m_program->find("videoTile0").value("w").toInt());
    QTRY_VERIFY(received(208).size() > placements);
    const QJsonArray withSecond = received(208).last().toObject().value("data").toArray();
    // The shared content comes last in the list, under the sharer's own user id, and index 1 marks
    // it as that user's second stream.
    QCOMPARE(withSecond.last().toObject().value("index").toInt(), 1);
    QCOMPARE(withSecond.last().toObject().value("id").toString(), "guest-3");
    m_program->screenshot("journey_room_shared_en_US");
    // During the sharing this control brings up a dialog that names the sharer. It is cancelled
    // here; what ends the sharing is the push of 209 with type 1 below.
    QVERIFY(m_program->tap("4"));
    QVERIFY(m_program->waitVisible("toolBarShareDialog"));
    QVERIFY(m_program->text("toolBarShareDialog/label").contains("Classroom 3"));
    QVERIFY(m_program->tap("toolBarShareDialog/cancelButton"));

    QVERIFY(push({QJsonObject{
        {"type", 209}, {"data", QJsonObject{{"type", 1}, {"userId", "guest-3"}, {"name", "Classroom 3"}}}}}));
    QVERIFY(m_program->waitVisible("videoTileSecond", false));
    QTRY_VERIFY(m_program->find("layoutButton").value("enabled").toBool());
    // The grid has four cells even with three members, so its fourth tile proves the layout: in an
    // area 1600 wide it must be 800 wide.
    QTRY_COMPARE(m_program->find("videoTile3").value("w").toInt(), area.value("w").toInt() / 2);
}

void TestJourneyRoomVideo::fullScreenAndBack()
{
    const QStringList ids = {"self-1", "guest-2"};
    QVERIFY(enterRoom({{"self-1", "Classroom 1", 1, true}, {"guest-2", "Classroom 2", 2, true}}));
    // Full screen soon after the join, before the room has told the host where its area lies.
    const QJsonObject area = m_program->find("WidgetAvailableArea");
    // Area and tiles are recorded now because full screen hides the room window, and the expected
    // places on the screen are worked out from them.
    const QRect areaRect(
        area.value("x").toInt(), area.value("y").toInt(), area.value("w").toInt(), area.value("h").toInt());
    QList<QRect> tiles;
    for (int i = 0; i < ids.size(); ++i) {
        const QJsonObject tile = m_program->find(QString("videoTile%1").arg(i));
        tiles << QRect(
            tile.value("x").toInt(), tile.value("y").toInt(), tile.value("w").toInt(), tile.value("h").toInt());
    }

    int commands = received(311).size();
    QVERIFY(m_program->tap("7"));
    QCOMPARE(commandAfter(commands, "fullscreen").value("action").toString(), "open");
    QVERIFY(m_program->waitVisible("KyRoomMainWidget", false));
    // The room's picture over the whole screen: each participant where its tile lay in the
    // area, stretched from the area to the screen, up to the screen's edges; in two shots in a
    // row, so that a picture pulled back into the area after the first fails.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) < 48 && qAbs(a.green() - b.green()) < 48 && qAbs(a.blue() - b.blue()) < 48;
    };
    QString why;
    const auto fills = [&] {
        const QImage shot(m_program->screenshot("journey_room_fullscreen_en_US"));
        if (shot.isNull()) {
            why = "no screenshot";
            return false;
        }
        // The two directions scale separately, since the area need not have the proportions of the
        // screen. An area of 1600 by 900 on a screen of 1920 by 1080 gives 1.2 for both.
        const double sx = double(shot.width()) / areaRect.width();
        const double sy = double(shot.height()) / areaRect.height();
        for (int i = 0; i < ids.size(); ++i) {
            // Positions are made relative to the area before scaling; otherwise the area's own
            // offset would be stretched too. At a scale of 1.2, a tile 800,225 into the area and
            // 800 by 450 in size is expected at 960,270 with 960 by 540.
            const QRect r = tiles[i].translated(-areaRect.topLeft());
            const QRect full(qRound(r.x() * sx), qRound(r.y() * sy), qRound(r.width() * sx), qRound(r.height() * sy));
            const QPoint c = full.center();
            for (const QPoint at :
                {c, QPoint(c.x(), full.top() + 8), QPoint(full.left() + 8, c.y()), QPoint(full.right() - 8, c.y())}) {
                // The points lie eight pixels inside the edges, so a picture that still fills just
                // the old area misses some of them, while slight rounding or blur at a border does
                // no harm.
                const QColor seen = shot.pixelColor(at);
                if (!near(seen, StreamLook::participantColour(ids[i]))) {
                    why = QString("%1 shows %2 at %3,%4").arg(ids[i], seen.name()).arg(at.x()).arg(at.y());
                    return false;
                }
            }
        }
        return true;
    };
    int inARow = 0;
    const bool filled = QTest::qWaitFor(
        [&] {
            // A failed shot sets the count back to zero: good, bad, good, good counts 1, 0, 1, 2
            // and passes at the fourth.
            inARow = fills() ? inARow + 1 : 0;
            return inARow == 2;
        },
        10000);
    QVERIFY2(filled, qPrintable(why));

    // A tap anywhere on the full-screen picture brings the room back, its picture in the tiles.
    commands = received(311).size();
    // The click goes to a point of the screen, not to a named widget, so whatever window is on top
    // there takes it. "--sync" waits for the pointer to arrive before clicking, and a result other
    // than 0 also covers xdotool failing to start.
    QVERIFY(QProcess::execute("xdotool", {"mousemove", "--sync", "960", "540", "click", "1"}) == 0);
    QVERIFY(m_program->waitVisible("KyRoomMainWidget"));
    // The count was taken again after full screen opened; with the older one, the "open" command
    // would be found first.
    QCOMPARE(commandAfter(commands, "fullscreen").value("action").toString(), "close");
    QVERIFY2(pictureMatchesTiles(ids, {}, "journey_room_fullscreen_back_en_US", &why), qPrintable(why));
}

void TestJourneyRoomVideo::chineseScreens()
{
    // A fresh program folder: the first one keeps the language it saved.
    m_program->stop();
    m_program = std::make_unique<KyJourney::Program>();
    KyJourney::Program::Options options;
    options.language = "zh_CN";
    // The same appliance keeps running, so the new program has to be started and joined before
    // enterRoom can work.
    QVERIFY2(m_program->start(options), qPrintable(m_program->output()));
    // The appliance still shows the page the first program left it on, which a joining program
    // follows: the home page need not come.
    m_program->joinFirstDevice();
    QVERIFY(enterRoom({{"self-1", "一号教室", 2, false}, {"guest-2", "二号教室", 2, true}}));
    QVERIFY(m_program->waitVisible("WidgetNotStart"));
    m_program->screenshot("journey_room_waiting_zh_CN");
    // Without leaving first, enterRoom would find the room window already visible and go on with
    // the old room, where this classroom is still a listener.
    QVERIFY(leaveRoom());
    QVERIFY(enterRoom({{"self-1", "一号教室", 1, true}, {"guest-2", "二号教室", 2, true}}));
    QString why;
    // Waiting for matching placements first means that the screenshot shows tiles already in their
    // places.
    QVERIFY2(placementsMatchTiles(m_entryPlacements, {"self-1", "guest-2"}, &why), qPrintable(why));
    m_program->screenshot("journey_room_tiles_zh_CN");
}

QTEST_MAIN(TestJourneyRoomVideo)
#include "tst_journey_room_video.moc"
