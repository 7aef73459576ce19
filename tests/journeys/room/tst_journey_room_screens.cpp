#include "KyJourney.h"
#include "KyJourneyAudit.h"
#include "KyJourneyQr.h"
#include "KyJourneyRoom.h"
#include "services/StreamLook.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The room as its lecturer sees it, in each language on a full-HD screen and in English on any
// other: the room, its member management, its layout and director popups, the end question,
// the shared QR code, the lesson's end question and the lesson-over notice, a shot apiece with
// the program's audit beside each (clipped texts, Chinese on a screen of another language,
// widgets that the platform's style draws). The room's dialogs stand at the room's centre, and
// the online-user panel and the tool bar lie clear of the host's floating return group.
class TestJourneyRoomScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyScreen_data();
    void everyScreen();

private:
    // The room service has this classroom (the lecturer) in room S1001 with four others, and
    // tells the program so, as after a join; `extra` adds to the room's map. Five rows reach
    // the height where the floating return group rests.
    bool enterRoom(const QJsonObject &extra = {});
    bool push(const QJsonArray &pushes) { return m_appliance->control().setState("room", {{"push", pushes}}); }
    void shot(const QString &name);
    // The window's centre lies on the room window's, to the pixel.
    bool centredOnRoom(const QString &window, QString *why);
    // The widget lies wholly outside what the floating return group shows of itself.
    bool clearOfReturnGroup(const QString &widget, QString *why);

    std::unique_ptr<KyJourney::Appliance> m_appliance;
    std::unique_ptr<KyJourney::Program> m_program;
    QString m_prefix;
    QString m_language;
    QMap<QString, QStringList> m_unfinished; // finding -> shots
};

namespace {

QRect rectOf(const QJsonObject &w)
{
    return {w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt()};
}
} // namespace

void TestJourneyRoomScreens::initTestCase()
{
    m_appliance = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_appliance->start(), qPrintable(m_appliance->output()));
}

bool TestJourneyRoomScreens::enterRoom(const QJsonObject &extra)
{
    using namespace KyJourney;
    const QJsonArray users{roomUser("self-1", "Room A", 1, true), roomUser("g2", "Room B", 2, true),
        roomUser("g3", "Room C", 2, false), roomUser("g4", "Room D", 2, false), roomUser("g5", "Room E", 2, false)};
    QJsonArray videos;
    for (const QJsonValue &u : users) {
        if (u.toObject().value("stage").toBool())
            videos.append(roomVideo(u.toObject()));
    }
    QJsonObject map = roomDetails(users.first().toObject());
    map.insert("courseid", RoomId);
    map.insert("duration", 45);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        map.insert(it.key(), it.value());
    if (!joinRoom(*m_appliance, map, users, videos, "self-1"))
        return false;
    if (!m_program->waitVisible("KyRoomMainWidget", true, 10000)
        || !QTest::qWaitFor(
            [&] { return m_program->text("onlineUserList").split('\n', Qt::SkipEmptyParts).size() == 5; }, 5000)
        || !QTest::qWaitFor([&] { return m_program->text("onlineCountLabel").contains('5'); }, 5000))
        return false;
    // The room's pictures, so that the shots show the tiles as a member sees them: the room asks
    // for its placements once the video area has settled, and the service then paints each
    // member on the stage in the member's colour.
    if (!KyJourney::roomVideoAreaSettled(*m_program) || !push({QJsonObject{{"type", 206}, {"data", QJsonObject{}}}}))
        return false;
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) < 48 && qAbs(a.green() - b.green()) < 48 && qAbs(a.blue() - b.blue()) < 48;
    };
    return QTest::qWaitFor(
        [&] {
            const QImage shot(m_program->screenshot(m_prefix + "room"));
            for (int i = 0; i < videos.size(); ++i) {
                const QRect tile = rectOf(m_program->find(QString("videoTile%1").arg(i)));
                const QString id = videos.at(i).toObject().value("userId").toString();
                if (tile.isEmpty() || !near(shot.pixelColor(tile.center()), StreamLook::participantColour(id)))
                    return false;
            }
            return true;
        },
        10000);
}

void TestJourneyRoomScreens::shot(const QString &name)
{
    QVERIFY2(!m_program->screenshot(m_prefix + name).isEmpty(), qPrintable(name));
    for (const QString &finding : KyJourney::unfinished(*m_program, m_language)) {
        if (!m_unfinished.contains(finding))
            qWarning("%s: %s", qPrintable(name), qPrintable(finding));
        m_unfinished[finding] << name;
    }
}

bool TestJourneyRoomScreens::centredOnRoom(const QString &window, QString *why)
{
    const QRect room = rectOf(m_program->find("KyRoomMainWidget"));
    const QRect box = rectOf(m_program->find(window));
    // Twice the centres, so that an odd size is no half pixel off.
    const QPoint off = (box.topLeft() * 2 + QPoint(box.width(), box.height()))
        - (room.topLeft() * 2 + QPoint(room.width(), room.height()));
    *why = QStringLiteral("%1 at %2,%3 %4x%5 over the room at %6,%7 %8x%9")
               .arg(window)
               .arg(box.x())
               .arg(box.y())
               .arg(box.width())
               .arg(box.height())
               .arg(room.x())
               .arg(room.y())
               .arg(room.width())
               .arg(room.height());
    return !box.isEmpty() && qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2;
}

bool TestJourneyRoomScreens::clearOfReturnGroup(const QString &widget, QString *why)
{
    // The group's box is mostly transparent; it shows the buttons of one of its pages.
    QRect group;
    for (const char *part : {"bcakWidget", "openButton", "showButton", "returnButton", "hideButton"}) {
        const QJsonObject found = m_program->find(QStringLiteral("KyZKToolButtonWidget/") + QLatin1String(part));
        if (found.value("visible").toBool())
            group |= rectOf(found);
    }
    const QRect box = rectOf(m_program->find(widget));
    *why = QStringLiteral("%1 at %2,%3 %4x%5 under the return group at %6,%7 %8x%9")
               .arg(widget)
               .arg(box.x())
               .arg(box.y())
               .arg(box.width())
               .arg(box.height())
               .arg(group.x())
               .arg(group.y())
               .arg(group.width())
               .arg(group.height());
    return !group.isEmpty() && !box.isEmpty() && !box.intersects(group);
}

void TestJourneyRoomScreens::everyScreen_data()
{
    KyJourney::addLanguageRows();
}

void TestJourneyRoomScreens::everyScreen()
{
    QFETCH(QString, language);
    m_prefix = QStringLiteral("room-screens-%1-%2-").arg(language, KyJourney::screenSize());
    m_language = language;
    m_unfinished.clear();
    m_program = std::make_unique<KyJourney::Program>();
    // The previous language left the appliance on the page the room returned to, which a
    // joining program would follow.
    QVERIFY(m_appliance->control().setState("manager", {{"page", QJsonObject{{"type", 0}, {"last_type", 0}}}}));
    KyJourney::Program::Options options;
    options.language = language;
    QVERIFY2(m_program->start(options), qPrintable(m_program->output()));
    // A room that an earlier language left open opens again on joining; it is left first.
    QVERIFY2(m_program->joinFirstDevice(30000, {"pbLive", "KyRoomMainWidget"}), qPrintable(m_program->output()));
    if (m_program->isVisible("KyRoomMainWidget")) {
        push({QJsonObject{{"type", 7}, {"data", QJsonObject{{"code", 0}}}}});
        QVERIFY(m_program->waitVisible("KyRoomMainWidget", false, 10000));
    }

    QVERIFY(enterRoom());
    shot("room");
    QString why;
    QVERIFY2(clearOfReturnGroup("onlineUserWidget", &why), qPrintable(why));
    QVERIFY(m_program->tap("manageButton"));
    QVERIFY(QTest::qWaitFor([&] { return m_program->text("onlineUserList").contains("Room B"); }, 2000));
    shot("room-manage");
    QVERIFY(m_program->tap("manageButton"));
    QVERIFY(m_program->tapUntil("layoutButton", "layout1"));
    shot("room-layout");
    QVERIFY(m_program->tap("layoutButton"));
    QVERIFY(m_program->waitVisible("layout1", false, 5000) || m_program->tap("layoutButton"));
    QVERIFY(m_program->waitVisible("layout1", false, 5000));
    QVERIFY(m_program->tapUntil("quitButton", "toolBarEndDialog"));
    shot("room-end");
    QVERIFY2(centredOnRoom("toolBarEndDialog", &why), qPrintable(why));
    QVERIFY(m_program->answer("toolBarEndDialog", "toolBarEndDialog/cancelButton"));
    QVERIFY(m_program->tapUntil("qrCodeButton", "qrCodeDialog"));
    // The code reads back from the screen at every size, before its shot is taken.
    const QString link = "https://live.example.com/room/" + KyJourney::RoomId;
    QImage code;
    const bool read = QTest::qWaitFor(
        [&] {
            const QRect label = rectOf(m_program->find("qrCodeDialog/qrCodeLabel"));
            code = QImage(m_program->screenshot(m_prefix + "room-qr")).copy(label);
            return KyJourney::showsQrCodeOf(code, link, 0, QR_ECLEVEL_M);
        },
        8000);
    QVERIFY2(read, qPrintable(m_program->output().right(3000)));
    // Where the screen enlarges the served picture (about 300 pixels) the modules keep sharp
    // edges: no grey between black and white.
    if (code.width() > 400) {
        int grey = 0;
        for (int y = 0; y < code.height(); ++y)
            for (int x = 0; x < code.width(); ++x)
                grey += qGray(code.pixel(x, y)) > 40 && qGray(code.pixel(x, y)) < 215;
        QVERIFY2(grey * 100 < code.width() * code.height(), qPrintable(QString("%1 grey pixels").arg(grey)));
    }
    shot("room-qr");
    QVERIFY(m_program->tap("qrCodeOkButton"));
    QVERIFY(m_program->waitVisible("qrCodeDialog", false, 5000));
    push({QJsonObject{{"type", 7}, {"data", QJsonObject{{"code", 0}}}}});
    QVERIFY(m_program->waitVisible("KyRoomMainWidget", false, 10000));

    // A scheduled lesson that has just ended asks whether to go on; going on, it is ended by
    // the room service a while later.
    QVERIFY(enterRoom(
        {{"isForever", false}, {"duration", 45}, {"begintime", QDateTime::currentMSecsSinceEpoch() - 45 * 60000}}));
    QVERIFY(m_program->waitVisible("KyCourseEndDialog", true, 10000));
    shot("room-lesson-end");
    QVERIFY2(centredOnRoom("KyCourseEndDialog", &why), qPrintable(why));
    QVERIFY(m_program->answer("KyCourseEndDialog", "continueButton"));
    QVERIFY(m_program->waitVisible("KyCourseEndDialog", false, 5000));
    push({QJsonObject{{"type", 7}, {"data", QJsonObject{{"code", -3}}}}});
    QVERIFY(m_program->waitVisible("KyMessageDialog", true, 5000));
    shot("room-lesson-over");
    QVERIFY2(centredOnRoom("KyMessageDialog", &why), qPrintable(why));
    QVERIFY(m_program->answer("KyMessageDialog", "KyMessageDialog/cancelButton"));
    QVERIFY(m_program->waitVisible("KyRoomMainWidget", false, 10000));
    m_program->stop();

    QStringList lines;
    for (auto it = m_unfinished.cbegin(); it != m_unfinished.cend(); ++it)
        lines << it.key() + QStringLiteral("  [") + it.value().join(' ') + ']';
    QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("\n") + lines.join('\n')));
}

QTEST_GUILESS_MAIN(TestJourneyRoomScreens)
#include "tst_journey_room_screens.moc"
