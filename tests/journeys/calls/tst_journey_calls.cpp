/*
 * Each test scripts the simulated appliance through its control, acts on the program with taps and
 * typed text, and then checks both ends: the widgets on the screen and the messages the appliance
 * logged. A sequence number taken before an action limits most log searches to what came after it,
 * so an earlier call cannot satisfy a later check. The slots share one appliance and one program
 * and run in the order declared. Later slots build on the page, the call book, the layout and the
 * dialled address that earlier ones left, so moving or skipping one can break those after it.
 */
#include "KyJourney.h"

#include <QImage>
#include <QUrlQuery>
#include <QtTest>

// Calls on the running program against a simulated appliance whose far end is scripted:
// the call book, dialling, answering, hanging up, refusals, the in-call view and sharing.
class TestJourneyCalls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void bookIsKeptOnTheAppliance();
    void dialAnswerHangUp();
    void cancelAndOnTheLine();
    void incomingCalls();
    void inCallView();
    void bookPerProtocolAfterRestart();
    void directorDuringACall();
    void secondSurfaceFollowsTheSwap();

private:
    bool joinAndDial();
    bool tapAt(int x, int y, int clicks = 1);
    // The call commands ("act") the appliance got since `since`.
    QStringList acts(qint64 since);
    qint64 mark();
    bool waitHttp(const QString &api, const QString &key, const QString &value, qint64 since);
    bool waitAct(const QString &act, qint64 since, QUrlQuery *query = nullptr, int timeoutMs = 8000);
    // Asks the appliance anew at each use, so it can stand inside a polling check.
    QJsonObject call() { return m_room->control().state("call"); }
    // Walks contacts, then the protocol, then the list, as in stored("sip", "book"). A missing
    // level gives an empty array, so a check on it fails by size or value and does not crash.
    QJsonArray stored(const char *protocol, const char *list)
    {
        return m_room->control()
            .state("zududo")
            .value("contacts")
            .toObject()
            .value(protocol)
            .toObject()
            .value(list)
            .toArray();
    }
    // Taps a button of a window once the window manager has placed it.
    bool tapPlaced(const QString &name)
    {
        // Starts empty, so the first look cannot match: two looks in a row, about 100 ms apart,
        // must find the visible widget at the same place before it is tapped. A window still being
        // moved into place would otherwise take the click somewhere else.
        QJsonObject last;
        const bool settled = QTest::qWaitFor(
            [&] {
                const QJsonObject now = m_program.find(name);
                const bool same = now.value("found").toBool() && now.value("visible").toBool()
                    && now.value("x") == last.value("x") && now.value("y") == last.value("y");
                last = now;
                QTest::qWait(100);
                return same;
            },
            5000);
        return settled && m_program.tap(name);
    }
    // Taps the call column of a row of the call book (sorted by name).
    bool tapBookRow(int row, int columnX);
    // A length of the 1920x1080 design in the screen's pixels, which the port reports.
    static int design(double length)
    {
        const QStringList screen = qEnvironmentVariable("KY_ISOLATE_SCREEN", QStringLiteral("1920x1080")).split('x');
        const double w = screen.value(0).toDouble(), h = screen.value(1).toDouble();
        // The tighter side of the screen sets the scale, and it never goes below 1. A 3840x2160
        // screen gives 2, so design(10) is 20. 5120x1440 is wider than 16:9, so the height
        // decides: 1440 / 1080 turns 30 into 40. 1280x720 would give 0.67 and is held at 1.
        return qRound(length * qMax(1.0, w * 9 > h * 16 ? h / 1080 : w / 1920));
    }

    // Declared before the program and so destroyed after it: the program goes away while its
    // appliance still exists.
    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
};

void TestJourneyCalls::initTestCase()
{
    // The appliance comes up first, so that there is a device to find when the program begins its
    // search.
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY2(joinAndDial(), qPrintable(m_program.output()));
}

bool TestJourneyCalls::tapAt(int x, int y, int clicks)
{
    // Clicks at a screen position through the X server, whatever window is on top there. --sync
    // waits for the pointer to arrive before the click, and 80 ms between clicks lets two of them
    // count as a double click. A missing xdotool or a non-zero exit gives false.
    return QProcess::execute("xdotool",
               {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "--repeat",
                   QString::number(clicks), "--delay", "80", "1"})
        == 0;
}

bool TestJourneyCalls::joinAndDial()
{
    // The button reading "Auto Search" again is taken as the sign that the search is over and the
    // cards can be tapped.
    if (!m_program.waitVisible("searchView", true, 15000)
        || !m_program.waitText("autoSearchButton", "Auto Search", 15000))
        return false;
    // The view's corner is the origin for the tap on the card. At scale 1 the offsets add up to
    // 476 to the right and 260 down. The result of that tap is not checked; if it misses, the wait
    // below runs out and returns false.
    const QJsonObject cards = m_program.find("searchView/iconView");
    if (!cards.value("found").toBool())
        return false;
    // "Join Device" of the first card, at its lower right corner.
    tapAt(cards.value("x").toInt() + design(20 + 526 - 20 - 50), cards.value("y").toInt() + design(20 + 282 - 20 - 22));
    // Home, the activity tile, the live page's call button; the appliance may instead still
    // show the dial page, which a joining program follows by itself.
    return QTest::qWaitFor(
        [&] {
            // One step per pass, with the goal tested first. Whatever page is showing decides the
            // next tap, so the loop works from the home page, the live page or the dial page, and
            // a tap that had no effect is simply repeated on a later pass.
            if (m_program.isVisible("KySipH323CallWidget"))
                return true;
            if (m_program.isVisible("KyLiveTitleBar/btnCall"))
                m_program.tap("KyLiveTitleBar/btnCall");
            else if (m_program.isVisible("pbActivity"))
                m_program.tap("pbActivity");
            // Gives the page time to change before the next look, so the same button is less
            // likely to be tapped twice.
            QTest::qWait(500);
            return false;
        },
        30000);
}

qint64 TestJourneyCalls::mark()
{
    const QJsonArray all = m_room->control().entries("received");
    // The sequence number of the newest logged message, or 0 for an empty log. Take it before the
    // action under test: taken afterwards, it could already lie past the message that is being
    // waited for.
    return all.isEmpty() ? 0 : all.last().toObject().value("seq").toVariant().toLongLong();
}

QStringList TestJourneyCalls::acts(qint64 since)
{
    QStringList out;
    // A single look at the log without waiting, so it suits checks that something was not sent.
    // The request sits two "data" levels inside the logged message, as a path in "api" and its
    // parameters in "query".
    const QJsonArray got = m_room->control().entries("received", {{"to", "zududo"}, {"type", "http"}}, since);
    for (const QJsonValue &v : got) {
        const QJsonObject data
            = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
        const QString api = data.value("api").toString();
        if (api == "/action/actsip" || api == "/action/acth323")
            out << QUrlQuery(data.value("query").toString()).queryItemValue("act");
    }
    return out;
}

bool TestJourneyCalls::waitAct(const QString &act, qint64 since, QUrlQuery *query, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            // Reads the log again on each pass, and the oldest match after the mark wins. The
            // prefix "/action/act" fits both the SIP and the H.323 path, so callers need not know
            // which protocol is in use.
            const QJsonArray got = m_room->control().entries("received", {{"to", "zududo"}, {"type", "http"}}, since);
            for (const QJsonValue &v : got) {
                const QJsonObject data
                    = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
                const QUrlQuery q(data.value("query").toString());
                if (data.value("api").toString().startsWith("/action/act") && q.queryItemValue("act") == act) {
                    // Filled only on a match; after a timeout the caller's query keeps its old
                    // content.
                    if (query)
                        *query = q;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
}

bool TestJourneyCalls::tapBookRow(int row, int columnX)
{
    // The column decides what the tap does: 1300 dials, 1100 opens the editor and 35 picks the row
    // for deletion. Rows are 71 design units high and hit near the middle, so row 1 is tapped at
    // 71 + 35 = 106 below the top of the list. Nothing is scrolled, so the row must already be in
    // view.
    const QJsonObject list = m_program.find("listView_2");
    if (!list.value("found").toBool())
        return false;
    return tapAt(list.value("x").toInt() + design(columnX), list.value("y").toInt() + design(71 * row + 35));
}

void TestJourneyCalls::bookIsKeptOnTheAppliance()
{
    // With a silent far end nobody answers, so the calling dialog stays up until the test cancels
    // it.
    QVERIFY(m_room->control().setState("call", {{"farEnd", "silent"}}));
    // The names mix cases on purpose of the sort check below: capitals come before small letters,
    // so "alice" is added second but shown last.
    for (const auto &[name, address] :
        {std::pair{"Bob", "10.77.0.51"}, {"alice", "10.77.0.52"}, {"Carl", "10.77.0.53"}}) {
        QVERIFY(m_program.tap("btnAddCall"));
        QVERIFY(m_program.waitVisible("KyCallAddWidget", true, 5000));
        QVERIFY(m_program.type("KyCallAddWidget/lineEdit", name));
        QVERIFY(m_program.type("KyCallAddWidget/lineEdit_2", address));
        QVERIFY(tapPlaced("KyCallAddWidget/pushButton_2"));
        // The dialog must be gone before the next round, which starts with a button on the page
        // behind it.
        QVERIFY(m_program.waitVisible("KyCallAddWidget", false, 5000));
    }
    // Stored in the order added, after the entry the appliance already had.
    QTRY_COMPARE_WITH_TIMEOUT(stored("sip", "book").size(), 4, 5000);
    // Index 0 is the entry that was there before, so Bob is at 1, alice at 2 and Carl at 3.
    QCOMPARE(stored("sip", "book").at(1).toObject().value("name").toString(), QString("Bob"));
    QCOMPARE(stored("sip", "book").at(2).toObject().value("name").toString(), QString("alice"));
    m_program.screenshot("journey-calls-book");
    // Shown by name: Bob, Carl, Room 2, alice. The second row's call column dials Carl.
    const qint64 since = mark();
    // Carl is row 1 on the screen but index 3 in the stored book. The address in the dial command
    // therefore shows that the tap is resolved by the sorted view and not by the stored order.
    QVERIFY(tapBookRow(1, 1300));
    QUrlQuery dialled;
    QVERIFY(waitAct("sendcall", since, &dialled));
    QCOMPARE(dialled.queryItemValue("url"), QString("10.77.0.53"));
    QVERIFY(m_program.waitVisible("KyH323CallingDialog", true, 5000));
    QVERIFY(tapPlaced("KyH323CallingDialog/btnCancel"));
    // The mark from before the dial still serves here, because the two commands have different
    // names.
    QVERIFY(waitAct("cancelcall", since));

    // Edit Bob (first row) into Bobby; delete alice (fourth row).
    QVERIFY(tapBookRow(0, 1100));
    QVERIFY(m_program.waitVisible("KyCallAddWidget", true, 5000));
    QCOMPARE(m_program.text("KyCallAddWidget/lineEdit"), QString("Bob"));
    // A tap in the middle of the field puts the cursor after the name.
    QVERIFY(m_program.type("KyCallAddWidget/lineEdit", "by"));
    QVERIFY(m_program.waitText("KyCallAddWidget/lineEdit", "Bobby", 3000));
    QVERIFY(tapPlaced("KyCallAddWidget/pushButton_2"));
    QVERIFY(m_program.waitVisible("KyCallAddWidget", false, 5000));
    // The entry is changed in place: it keeps index 1 and is not added anew at the end.
    QTRY_COMPARE_WITH_TIMEOUT(stored("sip", "book").at(1).toObject().value("name").toString(), QString("Bobby"), 5000);
    // Bobby sorts where Bob did, so alice is still the fourth row.
    QVERIFY(tapBookRow(3, 35));
    QVERIFY(m_program.tap("btnDeleteCall"));
    QVERIFY(m_program.waitVisible("KyDeleteSelectCallBookWidget", true, 5000));
    QVERIFY(tapPlaced("KyDeleteSelectCallBookWidget/pushButton_2"));
    QTRY_COMPARE_WITH_TIMEOUT(stored("sip", "book").size(), 3, 5000);
    // The size alone would also fit if the wrong entry had been deleted.
    for (const QJsonValue &v : stored("sip", "book"))
        QVERIFY(v.toObject().value("name").toString() != "alice");
}

void TestJourneyCalls::dialAnswerHangUp()
{
    QVERIFY(m_room->control().setState("call", {{"farEnd", "answer"}}));
    const qint64 since = mark();
    QVERIFY(m_program.type("KySipH323CallWidget/lineEdit", "10.77.0.88"));
    QVERIFY(m_program.tap("KySipH323CallWidget/btnCall"));
    QVERIFY(waitAct("sendcall", since));
    QVERIFY(m_program.waitVisible("KySipH323VideoWidget", true, 10000));
    QVERIFY(m_program.waitText("labelIp_2", "10.77.0.88", 5000));
    // The duration runs, and the pictures move.
    QVERIFY(m_program.waitText("labelTime_2", "00:00:02", 6000));
    // The port reports screen pixels, so these numbers can index the screenshots directly.
    const QJsonObject area = m_program.find("widgetVideo");
    QVERIFY(area.value("found").toBool());
    QTest::qWait(1500); // let the first pictures arrive before comparing two of them
    const QImage first(m_program.screenshot("journey-calls-incall-1"));
    QTest::qWait(700);
    const QImage second(m_program.screenshot("journey-calls-incall-2"));
    QVERIFY(!first.isNull() && !second.isNull());
    // The large tile sits 10 design units inside the area, is as high as the area allows and 16:9
    // wide. At scale 1 an area 920 high gives a tile of 1600 by 900.
    const int x0 = area.value("x").toInt() + design(10), y0 = area.value("y").toInt() + design(10);
    const int h = area.value("h").toInt() - design(20), w = h * 16 / 9;
    // Counts differing pixels on a grid of every fourth column and row. A tile of 1600 by 900
    // gives 400 x 225 = 90000 samples, of which more than 20 must have changed.
    auto changed = [&](const QRect &r) {
        int n = 0;
        for (int y = r.top(); y < r.bottom(); y += 4)
            for (int x = r.left(); x < r.right(); x += 4)
                n += first.pixel(x, y) != second.pixel(x, y);
        return n;
    };
    QVERIFY2(changed(QRect(x0, y0, w, h)) > 20, "the remote picture does not move");
    // The small tile takes the rest of the width, with a gap of 10 on both sides. For an area at x
    // 0 that is 1900 wide and 920 high, the large tile ends at 1610, so the small one starts at
    // 1620 and is 270 wide.
    const int sx = x0 + w + design(10), sw = area.value("x").toInt() + area.value("w").toInt() - design(10) - sx;
    QVERIFY2(changed(QRect(sx, y0, sw, sw * 9 / 16)) > 5, "the local picture does not move");

    const qint64 hang = mark();
    QVERIFY(m_program.tap("btnOver"));
    QVERIFY(waitAct("stopcall", hang));
    QVERIFY(m_program.waitVisible("KySipH323CallWidget", true, 8000));
    // The recent list has the newest call first, hence index 0.
    QTRY_COMPARE_WITH_TIMEOUT(
        stored("sip", "recent").at(0).toObject().value("num").toString(), QString("10.77.0.88"), 5000);

    // The recent list's "call" link, at its right end, dials that address again.
    QVERIFY(m_room->control().setState("call", {{"farEnd", "silent"}}));
    // A new mark is needed, as the log already holds the "sendcall" of the first dial.
    const qint64 again = mark();
    const QJsonObject recent = m_program.find("listView");
    QVERIFY(recent.value("visible").toBool());
    // At scale 1 this is 29 in from the right edge and 20 + 29 = 49 below the top of the list, on
    // the first entry.
    QVERIFY(tapAt(recent.value("x").toInt() + recent.value("w").toInt() - design(17 + 12),
        recent.value("y").toInt() + design(20 + (79 - 20) / 2)));
    QUrlQuery redialled;
    QVERIFY(waitAct("sendcall", again, &redialled));
    QCOMPARE(redialled.queryItemValue("url"), QString("10.77.0.88"));
    QVERIFY(tapPlaced("KyH323CallingDialog/btnCancel"));
    QVERIFY(waitAct("cancelcall", again));
    QVERIFY(m_program.waitVisible("KyH323CallingDialog", false, 5000));
}

void TestJourneyCalls::cancelAndOnTheLine()
{
    QVERIFY(m_room->control().setState("call", {{"farEnd", "silent"}}));
    qint64 since = mark();
    // Nothing is typed here, so the dial relies on the address already in the field.
    QVERIFY(m_program.tap("KySipH323CallWidget/btnCall"));
    QVERIFY(m_program.waitVisible("KyH323CallingDialog", true, 5000));
    QVERIFY(m_program.waitText("KyH323CallingDialog/label", "Calling..", 4000));
    QVERIFY(tapPlaced("KyH323CallingDialog/btnCancel"));
    QVERIFY(waitAct("cancelcall", since));
    QVERIFY(m_program.waitVisible("KyH323CallingDialog", false, 5000));

    QVERIFY(m_room->control().setState("call", {{"farEnd", "online"}}));
    // Marked again, because the first half of this test did log a "cancelcall", which the last
    // check must not see.
    since = mark();
    QVERIFY(m_program.tap("KySipH323CallWidget/btnCall"));
    QVERIFY(m_program.waitText("toastLabel", "The opposite party is on the line, please try again later", 8000));
    QVERIFY(m_program.waitVisible("KyH323CallingDialog", false, 5000));
    m_program.screenshot("journey-calls-on-the-line");
    // Read only after the dialog has closed: the dialog must go away by itself when the other side
    // is busy, without the program cancelling the call.
    QVERIFY(!acts(since).contains("cancelcall"));
}

void TestJourneyCalls::incomingCalls()
{
    // On the home page: the question and the ring; OK answers and opens the call.
    QVERIFY(m_program.tap("KySipH323CallWidget/btnBack"));
    QVERIFY(m_program.waitVisible("KyLiveTitleBar/btnBack", true, 8000));
    QVERIFY(m_program.tap("KyLiveTitleBar/btnBack"));
    QVERIFY(m_program.waitVisible("pbActivity", true, 8000));
    // Marked before the call comes in, so the answer is looked for only among messages that follow
    // it.
    qint64 since = mark();
    QVERIFY(m_room->control().setState("call", {{"remote", "10.77.0.70"}, {"act", "incoming"}}));
    QVERIFY(m_program.waitVisible("KyCallRequestWidget", true, 8000));
    QCOMPARE(m_program.text("KyCallRequestWidget/label_2"), QString("10.77.0.70"));
    QTRY_VERIFY_WITH_TIMEOUT(call().value("ring").toObject().value("on").toBool(), 5000);
    m_program.screenshot("journey-calls-incoming");
    QVERIFY(tapPlaced("KyCallRequestWidget/pushButton_2"));
    QVERIFY(waitAct("acceptcall", since));
    // Answering must also stop the ring, which the appliance keeps as a state of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!call().value("ring").toObject().value("on").toBool(), 5000);
    QVERIFY(m_program.waitVisible("KySipH323VideoWidget", true, 8000));
    QVERIFY(m_program.waitText("labelIp_2", "10.77.0.70", 5000));
    QVERIFY(m_program.tap("btnOver"));
    QVERIFY(m_program.waitVisible("KySipH323CallWidget", true, 8000));

    // During a recording: refused with a toast, and the page stays.
    QVERIFY(m_room->control().setState(
        "manager", {{"record", QJsonObject{{"page", 1}, {"state", "start"}, {"startTime", 0}, {"duration", 0}}}}));
    QTest::qWait(300); // the status report travels before the call does
    since = mark();
    QVERIFY(m_room->control().setState("call", {{"remote", "10.77.0.71"}, {"act", "incoming"}}));
    // No tap leads to this: the program refuses by itself while a recording runs.
    QVERIFY(waitAct("rejectcall", since));
    QVERIFY(m_program.waitText("toastLabel", "The call has been rejected. Please end the live or recording", 5000));
    QVERIFY(m_program.isVisible("KySipH323CallWidget"));
    QVERIFY(!m_program.isVisible("KyCallRequestWidget"));
    // The appliance is shared by the slots, so a recording left on would go on affecting the calls
    // that follow.
    QVERIFY(m_room->control().setState(
        "manager", {{"record", QJsonObject{{"page", 1}, {"state", "stop"}, {"startTime", 0}, {"duration", 0}}}}));
}

namespace {
// A tile's stream colour, read along its top edge, away from the stream's name at the lower left:
// the colour that two of three points agree on, since the moving ball may cover one of them.
QColor tileColour(const QImage &shot, int right, int top, int width, int inset)
{
    // The points lie near the right end, a quarter and half of the width in from it, half an inset
    // below the top. For a right edge of 1610, a width of 1600, a top of 10 and an inset of 12
    // they are x 1598, 1210 and 810 at y 16.
    const QColor points[] = {QColor(shot.pixel(right - inset, top + inset / 2)),
        QColor(shot.pixel(right - width / 4, top + inset / 2)), QColor(shot.pixel(right - width / 2, top + inset / 2))};
    // Each channel may differ by up to 15: 100 and 115 are near, 100 and 116 are not.
    auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 && qAbs(a.blue() - b.blue()) < 16;
    };
    // If the first point agrees with either other one, it is the stream's colour. If not, it is
    // the odd one out and the second point is taken.
    return near(points[0], points[1]) || near(points[0], points[2]) ? points[0] : points[1];
}
} // namespace

void TestJourneyCalls::inCallView()
{
    QVERIFY(m_room->control().setState("call", {{"farEnd", "answer"}}));
    // The toast of the refused call may still be showing from the test before.
    QVERIFY(m_program.waitVisible("KyToast", false, 8000));
    const qint64 dialled = mark();
    QVERIFY(m_program.tap("KySipH323CallWidget/btnCall"));
    QVERIFY2(waitAct("sendcall", dialled), qPrintable(m_program.screenshot("journey-calls-no-dial")));
    QVERIFY(m_program.waitVisible("KySipH323VideoWidget", true, 10000));
    const QJsonObject area = m_program.find("widgetVideo");
    const int x0 = area.value("x").toInt() + design(10), y0 = area.value("y").toInt() + design(10);
    const int h = area.value("h").toInt() - design(20), w = h * 16 / 9;
    const int sx = x0 + w + design(10), sw = area.value("x").toInt() + area.value("w").toInt() - design(10) - sx,
              sh = sw * 9 / 16;
    QTest::qWait(1500);
    // The stream colours along the top of each tile.
    auto colour = [&](const QImage &shot, int right, int y) {
        return tileColour(shot, right, y, right == x0 + w ? w : sw, design(12));
    };
    // Encoded pictures: the same stream is the same colour give or take a few steps.
    auto same = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 && qAbs(a.blue() - b.blue()) < 16;
    };
    // Until both pictures have arrived: two streams, two colours.
    QColor bigBefore, smallBefore;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Each pass takes a new screenshot, and the two colours keep the values of the last
            // pass. They are the reference for the swap below.
            const QImage before(m_program.screenshot("journey-calls-before-swap"));
            bigBefore = colour(before, x0 + w, y0);
            smallBefore = colour(before, sx + sw, y0);
            return !same(bigBefore, smallBefore);
        },
        10000));

    qint64 since = mark();
    // A double click in the middle of the small tile asks for the swap.
    QVERIFY(tapAt(sx + sw / 2, y0 + sh / 2, 2));
    QVERIFY(!m_room->control()
                 .waitFor("received", {{"to", "tools"}, {"type", "h323sip"}, {"cmd", "switchvideo"}}, 1, 5000)
                 .isEmpty());
    // The pictures follow once the player has the swapped streams: wait for them.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage after(m_program.screenshot("journey-calls-after-swap"));
            // Compared crosswise: the large tile must now have the small one's old colour and the
            // other way round. One half alone would also fit if both tiles showed the same stream.
            return same(colour(after, x0 + w, y0), smallBefore) && same(colour(after, sx + sw, y0), bigBefore);
        },
        10000));

    // Full screen fills the screen; a tap returns.
    QVERIFY(m_program.tap("btnFullScreen"));
    // This widget is hidden in full screen and comes back afterwards, so its visibility tells
    // which of the two modes is on.
    QVERIFY(m_program.waitVisible("widget_18", false, 5000));
    QVERIFY(!m_room->control()
                 .waitFor("received", {{"to", "tools"}, {"type", "h323sip"}, {"cmd", "showfull"}}, 1, 5000)
                 .isEmpty());
    QTest::qWait(600);
    m_program.screenshot("journey-calls-full");
    QVERIFY(m_program.tap("widgetVideo"));
    QVERIFY(m_program.waitVisible("widget_18", true, 5000));

    // The far end shares: a third picture, and this side cannot share meanwhile.
    QVERIFY(m_room->control().setState("call", {{"act", "share"}}));
    QTRY_VERIFY_WITH_TIMEOUT(!m_program.find("btnDoubleStream").value("enabled").toBool(), 5000);
    QTest::qWait(1000);
    const QImage shared(m_program.screenshot("journey-calls-shared"));
    // The third tile is read directly below the first small one, past a gap of 10. Differing from
    // both other tiles shows that it is a stream of its own.
    const QColor third = colour(shared, sx + sw, y0 + sh + design(10));
    QVERIFY(!same(third, colour(shared, x0 + w, y0)) && !same(third, colour(shared, sx + sw, y0)));
    // The far end has to stop first, since the share button stays disabled as long as it shares.
    QVERIFY(m_room->control().setState("call", {{"act", "unshare"}}));
    QTRY_VERIFY_WITH_TIMEOUT(m_program.find("btnDoubleStream").value("enabled").toBool(), 5000);
    since = mark();
    QVERIFY(m_program.tap("btnDoubleStream"));
    QVERIFY(waitAct("startbfcp", since));
    // Either sign is enough: the button shown as checked, or the appliance noting that this side
    // shares.
    QTRY_VERIFY_WITH_TIMEOUT(m_program.find("btnDoubleStream").value("checked").toBool()
            || call().value("bfcp").toObject().value("self").toBool(),
        5000);

    QVERIFY(m_program.tap("btnOver"));
    QVERIFY(m_program.waitVisible("KySipH323CallWidget", true, 8000));
}

void TestJourneyCalls::bookPerProtocolAfterRestart()
{
    // The appliance now calls over H.323: after a restart the other book is shown.
    m_program.stop();
    // Both states are set while the program is stopped, so it meets them when it joins again.
    QVERIFY(m_room->control().setState("zududo", {{"crossmode", "H323"}}));
    QVERIFY(m_room->control().setState("call", {{"farEnd", "silent"}}));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY2(joinAndDial(), qPrintable(m_program.screenshot("journey-calls-rejoin")));
    qint64 since = mark();
    QVERIFY(tapBookRow(0, 1300));
    QUrlQuery dialled;
    QVERIFY(waitAct("sendcall", since, &dialled));
    QCOMPARE(dialled.queryItemValue("url"), QString("10.77.0.60"));
    QVERIFY(tapPlaced("KyH323CallingDialog/btnCancel"));
    // Back to SIP: the book edited before the restart comes back. The conference now shows
    // one picture, so that directing can be steered during the next call.
    m_program.stop();
    // Qt's JSON objects are values, so a change to the inner one has to be inserted back at each
    // level. Starting from the current state keeps the other layouts as they are.
    QJsonObject layouts = m_room->control().state("zududo").value("layouts").toObject();
    QJsonObject cross = layouts.value("cross").toObject();
    cross.insert("current", "mux");
    layouts.insert("cross", cross);
    QVERIFY(m_room->control().setState("zududo", {{"crossmode", "SIP"}, {"layouts", layouts}}));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY2(joinAndDial(), qPrintable(m_program.screenshot("journey-calls-rejoin-sip")));
    since = mark();
    QVERIFY(tapBookRow(0, 1300));
    QVERIFY(waitAct("sendcall", since, &dialled));
    // The first row dials Bob's old address, so the renamed entry kept its number and outlived
    // both restarts.
    QCOMPARE(dialled.queryItemValue("url"), QString("10.77.0.51")); // Bobby
    m_program.screenshot("journey-calls-book-after-restart");
    QVERIFY(tapPlaced("KyH323CallingDialog/btnCancel"));
}

bool TestJourneyCalls::waitHttp(const QString &api, const QString &key, const QString &value, qint64 since)
{
    return QTest::qWaitFor(
        [&] {
            // Works like waitAct, but for an exact path and any one parameter, which the director
            // commands need.
            const QJsonArray got = m_room->control().entries("received", {{"to", "zududo"}, {"type", "http"}}, since);
            for (const QJsonValue &v : got) {
                const QJsonObject data
                    = v.toObject().value("message").toObject().value("data").toObject().value("data").toObject();
                if (data.value("api").toString() == api
                    && QUrlQuery(data.value("query").toString()).queryItemValue(key) == value)
                    return true;
            }
            return false;
        },
        8000);
}

void TestJourneyCalls::directorDuringACall()
{
    QVERIFY(m_room->control().setState("call", {{"farEnd", "answer"}}));
    QVERIFY(m_program.type("KySipH323CallWidget/lineEdit", "10.77.0.89"));
    QVERIFY(m_program.tap("KySipH323CallWidget/btnCall"));
    QVERIFY(m_program.waitVisible("KySipH323VideoWidget", true, 10000));
    // The button is waited for because it may be enabled only some time after the page appears.
    // Steering also rests on the one-picture layout that the previous slot set.
    QTRY_VERIFY_WITH_TIMEOUT(m_program.find("btnGuide").value("enabled").toBool(), 5000);
    QVERIFY(m_program.tap("btnGuide"));
    QVERIFY(m_program.waitVisible("KyGuideSetPopup", true, 5000));
    m_program.screenshot("journey-calls-director");
    const qint64 since = mark();
    QVERIFY(tapPlaced("KyGuideSetPopup/pushButton"));
    // Manual mode must have reached the appliance before a channel is picked by hand.
    QVERIFY(waitHttp("/action/setautosw", "swmode", "manual", since));
    QVERIFY(tapPlaced("KyGuideSetPopup/radioButton_5"));
    // The widget's number is one above the channel it sends: radioButton_5 asks for channel 4.
    QVERIFY(waitHttp("/action/swchan", "chan", "4", since));
    QVERIFY(m_program.key("Escape"));
    QVERIFY(m_program.waitVisible("KyGuideSetPopup", false, 5000));
    QVERIFY(m_program.tap("btnOver"));
    QVERIFY(m_program.waitVisible("KySipH323CallWidget", true, 8000));
}

namespace {
// The stream colours at the corners of the large and the first small tile of a screenshot.
struct Tiles
{
    QColor big, small;
};
bool same(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 && qAbs(a.blue() - b.blue()) < 16;
}
} // namespace

void TestJourneyCalls::secondSurfaceFollowsTheSwap()
{
    QVERIFY(m_room->control().setState("call", {{"farEnd", "answer"}}));
    // Typing adds to the text already in a field, as the edit of Bob into Bobby shows, so an
    // address is typed only into an empty one.
    if (m_program.text("KySipH323CallWidget/lineEdit").isEmpty())
        QVERIFY(m_program.type("KySipH323CallWidget/lineEdit", "10.77.0.90"));
    QVERIFY(m_program.tap("KySipH323CallWidget/btnCall"));
    QVERIFY(m_program.waitVisible("KySipH323VideoWidget", true, 10000));
    const QJsonObject area = m_program.find("widgetVideo");
    // The geometry is taken once from the first surface and used for both, so it holds only while
    // the two windows lay out the page at the same place.
    const int x0 = area.value("x").toInt() + design(10), y0 = area.value("y").toInt() + design(10);
    const int w = (area.value("h").toInt() - design(20)) * 16 / 9;
    const int sx = x0 + w + design(10), sw = area.value("x").toInt() + area.value("w").toInt() - design(10) - sx;
    auto tiles = [&](KyJourney::Program &program, const QString &name) {
        const QImage shot(program.screenshot(name));
        return Tiles{tileColour(shot, x0 + w, y0, w, design(12)), tileColour(shot, sx + sw, y0, sw, design(12))};
    };
    Tiles first;
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Sampled before the second surface starts. Both later comparisons are made against
            // these colours from before the swap.
            first = tiles(m_program, "journey-calls-first-surface");
            return !same(first.big, first.small);
        },
        10000));

    // A second surface joins during the call: it follows to the in-call page without having
    // laid out any streams of its own, and its window lies on top.
    KyJourney::Program second;
    QVERIFY2(second.start(), qPrintable(second.output()));
    QVERIFY(second.waitText("autoSearchButton", "Auto Search", 15000));
    QVERIFY(second.joinFirstDevice(35000, {"KySipH323VideoWidget"}));
    QTest::qWait(2000);
    const qint64 since = mark();
    // The click lands on the topmost window at that point, which is the second surface. The height
    // of the small tile is sw * 9 / 16, so sw * 9 / 32 is its middle: 75 down for a width of 270.
    QVERIFY(tapAt(sx + sw / 2, y0 + sw * 9 / 32, 2));
    // The log is first searched from the mark on; the second half then waits up to 5 seconds for a
    // message that has not arrived yet.
    QVERIFY(!m_room->control()
                 .entries("received", {{"to", "tools"}, {"type", "h323sip"}, {"cmd", "switchvideo"}}, since)
                 .isEmpty()
        || !m_room->control()
                .waitFor("received", {{"to", "tools"}, {"type", "h323sip"}, {"cmd", "switchvideo"}}, 1, 5000)
                .isEmpty());
    QVERIFY(QTest::qWaitFor(
        [&] {
            const Tiles swapped = tiles(second, "journey-calls-second-surface");
            return same(swapped.big, first.small) && same(swapped.small, first.big);
        },
        30000)); // a second player under the sanitizers takes its time to show new pictures
    // With the second surface gone, the first one shows: the same swap.
    second.stop();
    // A screenshot shows only what is on top, so the first surface can be judged only now. It got
    // no tap itself, so its swapped tiles show that it followed the other one.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const Tiles followed = tiles(m_program, "journey-calls-first-surface-followed");
            return same(followed.big, first.small) && same(followed.small, first.big);
        },
        10000));
    QVERIFY(m_program.tap("btnOver"));
    QVERIFY(m_program.waitVisible("KySipH323CallWidget", true, 8000));
}

QTEST_MAIN(TestJourneyCalls)
#include "tst_journey_calls.moc"
