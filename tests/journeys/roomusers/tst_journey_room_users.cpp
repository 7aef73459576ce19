#include "KyJourney.h"
#include "KyJourneyRoom.h"

#include "KyJourneyQr.h"
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The room's participants, its QR code and the end of a lesson on the running program: the
// list changes only when the room answers, the served code reads back from the screen, and
// the lecturer's lesson asks at its end, extends on the wire and ends with 8, then 6.
class TestJourneyRoomUsers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void membersFollowTheAnswers();
    void sharedQrCodeReadsBack();
    void lessonEndExtendsThenEnds();

private:
    // The room service has this classroom (the lecturer) in room S1001 with two others off
    // stage, and tells the program so, as after a join; `room` adds to the room's map.
    bool enterRoom(const QJsonObject &extra = {});
    bool leaveRoom();
    // Taps through the lesson-end question until it closes: a freshly shown window may lose
    // the first taps to the window manager, so the port's click follows.
    bool answerQuestion(const QStringList &buttons)
    {
        for (const QString &button : buttons)
            m_program->tap(button);
        if (m_program->waitVisible("KyCourseEndDialog", false, 2000))
            return true;
        for (const QString &button : buttons)
            m_program->request({{"cmd", "click"}, {"name", button}});
        return m_program->waitVisible("KyCourseEndDialog", false, 5000);
    }
    QJsonObject room() { return m_appliance->control().state("room"); }
    QJsonArray received(int type);
    bool push(const QJsonArray &pushes) { return m_appliance->control().setState("room", {{"push", pushes}}); }
    // The list's rows in words, top first.
    QStringList rows() { return m_program->text("onlineUserList").split('\n', Qt::SkipEmptyParts); }
    int rowOf(const QString &name);
    // A real tap on one of a row's icons, at the same design offsets the list uses.
    enum class Area { Stage, Mic, Remove };
    bool tapRow(int row, Area area);
    bool tapAt(int x, int y)
    {
        return QProcess::execute("xdotool",
                   {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "--delay", "80", "1"})
            == 0;
    }

    std::unique_ptr<KyJourney::Appliance> m_appliance;
    std::unique_ptr<KyJourney::Program> m_program = std::make_unique<KyJourney::Program>();
};

void TestJourneyRoomUsers::initTestCase()
{
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
    QVERIFY2(m_program->start(), qPrintable(m_program->output()));
    QVERIFY2(m_program->joinFirstDevice(), qPrintable(m_program->output()));
}

void TestJourneyRoomUsers::cleanup()
{
    leaveRoom();
}

QJsonArray TestJourneyRoomUsers::received(int type)
{
    QJsonArray out;
    for (const QJsonValue &entry : room().value("received").toArray())
        if (entry.toObject().value("type").toInt() == type)
            out.append(entry.toObject().value("data"));
    return out;
}

bool TestJourneyRoomUsers::enterRoom(const QJsonObject &extra)
{
    using namespace KyJourney;
    const QJsonArray users{
        roomUser("self-1", "Room A", 1, true), roomUser("g2", "Room B", 2, false), roomUser("g3", "Room C", 2, false)};
    const QJsonArray videos{roomVideo(users.first().toObject())};
    QJsonObject map = roomDetails(users.first().toObject());
    map.insert("courseid", RoomId);
    map.insert("duration", 45);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        map.insert(it.key(), it.value());
    if (!joinRoom(*m_appliance, map, users, videos, "self-1"))
        return false;
    return m_program->waitVisible("KyRoomMainWidget", true, 10000)
        && QTest::qWaitFor([&] { return rows().size() == 3; }, 5000);
}

bool TestJourneyRoomUsers::leaveRoom()
{
    if (!m_program->isVisible("KyRoomMainWidget"))
        return true;
    push({QJsonObject{{"type", 7}, {"data", QJsonObject{{"code", 0}}}}});
    return m_program->waitVisible("KyRoomMainWidget", false, 10000);
}

int TestJourneyRoomUsers::rowOf(const QString &name)
{
    const QStringList all = rows();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).startsWith(name + ","))
            return i;
    return -1;
}

bool TestJourneyRoomUsers::tapRow(int row, Area area)
{
    const QJsonObject list = m_program->find("onlineUserList");
    if (!list.value("found").toBool() || row < 0)
        return false;
    // The list spans the panel, whose width sets the rows' scale.
    const double s = list.value("w").toInt() / 466.0;
    const int right = list.value("x").toInt() + list.value("w").toInt() - 1;
    const int rowHeight = int(84 * s);
    const int y = list.value("y").toInt() + row * rowHeight + rowHeight / 2;
    const int width = int(40 * s);
    int left = 0;
    switch (area) {
    case Area::Stage:
        left = int(right - 110 - 40 * s - 7 * s);
        break;
    case Area::Mic:
        left = int(right - 60 - 40 * s - 7 * s);
        break;
    case Area::Remove:
        left = int(right - 10 - 40 * s - 2 * s);
        break;
    }
    return tapAt(left + width / 2, y);
}

void TestJourneyRoomUsers::membersFollowTheAnswers()
{
    QVERIFY(enterRoom());
    QVERIFY(m_program->waitText("onlineCountLabel", "Online (3)", 5000));
    QCOMPARE(rowOf("Room A"), 0);
    QCOMPARE(rowOf("Room B"), 1);
    QCOMPARE(rowOf("Room C"), 2);
    m_program->screenshot("journey_room_users_en_US");

    // Mute Room B: the icon follows the room's answer.
    QVERIFY(tapRow(1, Area::Mic));
    QVERIFY2(QTest::qWaitFor([&] { return rows().value(1).contains("microphone muted"); }, 5000),
        qPrintable(rows().join(" | ") + " / 109: " + QJsonDocument(received(109)).toJson(QJsonDocument::Compact)));
    // Room C on stage: it moves up under the lecturer.
    QVERIFY(tapRow(2, Area::Stage));
    QVERIFY(QTest::qWaitFor([&] { return rowOf("Room C") == 1; }, 5000));
    QVERIFY(rows().value(1).contains("on stage"));
    // Manage, remove Room B, confirm.
    QVERIFY(m_program->tap("manageButton"));
    QVERIFY(tapRow(rowOf("Room B"), Area::Remove));
    QVERIFY(m_program->waitVisible("removeUserDialog", true, 5000));
    m_program->screenshot("journey_room_users_remove_en_US");
    QVERIFY(rows().size() == 3);
    QVERIFY(m_program->tap("removeUserDialog/okButton"));
    QVERIFY(QTest::qWaitFor([&] { return rowOf("Room B") < 0; }, 5000));
    QVERIFY(m_program->waitText("onlineCountLabel", "Online (2)", 5000));
    QVERIFY(!m_program->isVisible("removeUserDialog"));

    QList<int> types;
    for (const QJsonValue &request : received(109))
        types << request.toObject().value("type").toInt();
    QCOMPARE(types, (QList<int>{0, 2, 4}));
    QCOMPARE(received(109).at(0).toObject().value("userId").toString(), QString("g2"));
    QCOMPARE(received(109).at(1).toObject().value("userId").toString(), QString("g3"));
    QCOMPARE(received(109).at(2).toObject().value("userId").toString(), QString("g2"));
    QVERIFY(m_program->tap("manageButton"));
}

void TestJourneyRoomUsers::sharedQrCodeReadsBack()
{
    QVERIFY(enterRoom());
    QVERIFY(m_program->tap("qrCodeButton"));
    QVERIFY(m_program->waitVisible("qrCodeDialog", true, 5000));
    const QString expected = "https://live.example.com/room/" + KyJourney::RoomId;
    QImage code;
    const bool read = QTest::qWaitFor(
        [&] {
            const QJsonObject label = m_program->find("qrCodeLabel");
            const QImage screen(m_program->screenshot("journey_room_qr_code_en_US"));
            code = screen.copy(
                label.value("x").toInt(), label.value("y").toInt(), label.value("w").toInt(), label.value("h").toInt());
            return KyJourney::showsQrCodeOf(code, expected, 0, QR_ECLEVEL_M);
        },
        8000);
    QVERIFY2(read, qPrintable(m_program->output().right(2000)));
    QVERIFY(m_program->tap("qrCodeOkButton"));
    QVERIFY(m_program->waitVisible("qrCodeDialog", false, 5000));
}

void TestJourneyRoomUsers::lessonEndExtendsThenEnds()
{
    // A scheduled lesson that ends five seconds from now.
    const auto endingIn = [](qint64 ms) {
        return QJsonObject{{"isForever", false}, {"duration", 45},
            {"begintime", QDateTime::currentMSecsSinceEpoch() + ms - 45 * 60000}};
    };
    m_appliance->control().post("/state/remote", {{"requests", QJsonArray{}}});
    QElapsedTimer clock;
    clock.start();
    QVERIFY(enterRoom(endingIn(5000)));
    QVERIFY(m_program->waitVisible("KyCourseEndDialog", true, 12000));
    QVERIFY(clock.elapsed() >= 4500);
    m_program->screenshot("journey_room_lesson_end_en_US");
    QVERIFY(answerQuestion({"radio30Icon", "continueButton"}));
    QJsonObject extension;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const QJsonValue &r :
                m_appliance->control().get("/state/remote").value("state").toObject().value("requests").toArray())
                if (r.toObject().value("url").toString().endsWith("/client/extend/course"))
                    extension = r.toObject().value("body").toObject();
            return !extension.isEmpty();
        },
        5000));
    QCOMPARE(extension.value("lengthTime").toInt(), 30);
    QVERIFY(m_program->isVisible("KyRoomMainWidget"));
    QVERIFY(leaveRoom());

    // Again, and End: the room hears 8, then 6, and the program leaves the room.
    QVERIFY(enterRoom(endingIn(1000)));
    QVERIFY(m_program->waitVisible("KyCourseEndDialog", true, 8000));
    QVERIFY(answerQuestion({"endButton"}));
    QVERIFY(QTest::qWaitFor([&] { return received(6).size() == 1; }, 8000));
    QList<int> order;
    for (const QJsonValue &entry : room().value("received").toArray()) {
        const int type = entry.toObject().value("type").toInt();
        if (type == 8 || type == 6)
            order << type;
    }
    QCOMPARE(order, (QList<int>{8, 6}));
    QVERIFY(m_program->waitVisible("KyRoomMainWidget", false, 10000));
}

QTEST_MAIN(TestJourneyRoomUsers)
#include "tst_journey_room_users.moc"
