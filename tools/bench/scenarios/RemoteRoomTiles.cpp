/*
 * Measures how long 200 room members and their videos take to reach the video tiles. The remote
 * module runs in the bench process against a started appliance, with its window in a host widget,
 * and must have joined a room before a list is sent. The lists then go the long way once, pushed
 * by the appliance, and once more straight from the bridge's signals in reverse order. Both waits
 * end by looking at the tiles themselves.
 */
#include "KyBench.h"
#include "KyGuiLib.h"
#include "KyJourney.h"
#include "KyRoomMainWidget.h"
#include "Video/KyVideoArea.h"
#include "Video/KyVideoItemWidget.h"
#include "Video/KyVideoWidget.h"
#include "kybridgesocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>

namespace {

constexpr int Users = 200;

bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Member 0 is the one the bench joins as and has role 1; the others have role 2. The join request
// and the pushed list are both built here, so the joined user appears in the list with the same
// data.
QJsonObject member(int i)
{
    return {{"userId", QStringLiteral("u%1").arg(i)}, {"name", QStringLiteral("Classroom %1").arg(i)},
        {"role", i == 0 ? 1 : 2}, {"stage", true}, {"audio", true}, {"video", true}, {"muteAudio", false},
        {"muteVideo", false}, {"headImg", ""}, {"platform", "box"}};
}

// The fourth tile shows the fourth of the listed videos: the list reached the tiles.
bool tilesFilled(const QString &fourth)
{
    const KyVideoWidget *video = KyRoomMainWidget::getInstance()->form().videoArea->videoWidget();
    // Index 3 needs at least four tiles. The size is checked too, so a list only partly taken over
    // does not pass.
    return video->tiles().at(3)->userId() == fourth && video->videoList().size() == Users;
}

BenchResult roomTiles()
{
    KyJourney::Appliance room(QStringLiteral("A"), QStringLiteral("10.77.0.36"));
    if (!room.start())
        return {{}, false, QStringLiteral("the appliance did not start")};
    qApp->setProperty("appScale", 1);
    qApp->setProperty("device_mqtt_host", room.address());
    qApp->setProperty("device_mqtt_port", 1883);
    KyGuiLib lib;
    QWidget host;
    host.resize(1920, 1080);
    lib.initRemote(&host);
    QWidget *window = lib.getMainVideoWidget();
    window->setParent(&host);
    // The room window is the process's own; it outlives the host borrowed here.
    struct Release
    {
        QWidget *window;
        // Runs before host is destroyed, as it is declared later; otherwise host would delete the
        // window as its child.
        ~Release() { window->setParent(nullptr); }
    } release{window};
    window->setGeometry(host.rect());
    host.show();

    // Joined once the bridge is subscribed and the room answered.
    bool joined = false;
    const auto connection
        = QObject::connect(&lib, qOverload<bool, QString, QVariantMap>(&KyGuiLib::joinRemoteRoomResult),
            [&](bool ok, const QString &, const QVariantMap &) { joined = ok; });
    const QJsonObject self = member(0);
    const QVariantMap request{{"courseid", "S1000"}, {"roomname", "Physics"}, {"lecturer", true}, {"coursestatus", 1},
        {"isForever", true}, {"user", QString::fromUtf8(QJsonDocument(self).toJson(QJsonDocument::Compact))}};
    // Repeated up to 50 times with a wait of 200 ms, about ten seconds in all, because a request
    // sent before the bridge is subscribed may get no answer.
    for (int i = 0; i < 50 && !joined; ++i) {
        KyBridgeSocket::getInstance()->sendJoinRoomRQ(QStringLiteral("S1000"), request);
        spinUntil([&] { return joined; }, 200);
    }
    QObject::disconnect(connection);
    if (!joined)
        return {{}, false, QStringLiteral("the room did not answer")};

    QJsonArray users;
    QJsonArray videos;
    for (int i = 0; i < Users; ++i) {
        users.append(member(i));
        const QJsonObject &m = users.last().toObject();
        videos.append(QJsonObject{{"userId", m.value("userId")}, {"name", m.value("name")}, {"muteVideo", false},
            {"video", true}, {"role", m.value("role")}});
    }

    // From the room service's push to the tiles, through the broker and the bridge.
    QElapsedTimer wire;
    wire.start();
    // Users go as type 105 and videos as type 204 in one push, users first. The clock already
    // runs, so the control request itself is part of the figure.
    room.control().setState(QStringLiteral("room"),
        {{"push",
            QJsonArray{QJsonObject{{"type", 105}, {"data", QJsonObject{{"data", users}}}},
                QJsonObject{{"type", 204}, {"data", QJsonObject{{"data", videos}}}}}}});
    const bool arrived = spinUntil([] { return tilesFilled(QStringLiteral("u3")); }, 5000);
    const qint64 wireMs = wire.elapsed();
    if (!arrived)
        return {{}, false, QStringLiteral("the lists did not reach the tiles")};

    // The program's own part: the bridge's signals to the filled tiles, the panel's queued
    // model included.
    QVariantList userList;
    QVariantList videoList;
    // Reversed, the fourth video is u196 instead of u3, so the tiles filled by the first push
    // cannot satisfy the second wait.
    for (int i = Users - 1; i >= 0; --i) {
        userList.append(users.at(i).toObject().toVariantMap());
        videoList.append(videos.at(i).toObject().toVariantMap());
    }
    QElapsedTimer own;
    own.start();
    Q_EMIT KyBridgeSocket::getInstance()->userList(userList);
    Q_EMIT KyBridgeSocket::getInstance()->videoList(videoList);
    spinUntil([] { return tilesFilled(QStringLiteral("u196")); }, 5000);
    // If the tiles were filled within the signal calls, the wait above returned without handling
    // events; this runs what is still queued while the clock is on.
    QCoreApplication::processEvents();
    const qint64 ownMs = own.elapsed();

    BenchResult result;
    result.figure = QStringLiteral("%1 users and videos on the tiles in %2 from the room service's push, %3 of it in "
                                   "the program")
                        .arg(Users)
                        .arg(KyBench::ms(wireMs), KyBench::ms(ownMs));
    // Only the full way from the appliance is judged; the program's own time is reported beside
    // it.
    result.met = wireMs < 300;
    return result;
}

} // namespace

KY_BENCH_SCENARIO(remoteRoomTiles, QStringLiteral("remote-room-tiles"), QStringLiteral("< 300 ms"),
    QStringLiteral("200 users and videos of a remote room reach the video tiles"), roomTiles)
