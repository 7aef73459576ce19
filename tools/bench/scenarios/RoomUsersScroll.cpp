/*
 * Measures how long the room's user panel takes to fill with 200 participants and how quickly its
 * list repaints while scrolling. The list goes straight into the panel's model, and the avatars
 * are emitted from the shared HTTP session as if they had been downloaded. The panel is shown and
 * pending events are processed before the first clock starts, so window set-up stays out of the
 * figures. The repaint times are then sorted and judged against the two goals.
 */
#include "Component/KyOnlineUserContentWidget.h"
#include "Component/KyOnlineUserWidget.h"
#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyBench.h"
#include "OnlineUser/KyUserBaseModel.h"
#include "OnlineUser/KyUserRemoteModel.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int users = 200;
constexpr double showGoalMs = 300;
constexpr double frameGoalMs = 16;

// A PNG of one flat colour whose hue steps by 37 degrees: user 10 gets 370 % 360 = 10. As 37 and
// 360 share no factor, the 200 hues all differ.
QByteArray avatar(int i)
{
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i * 37 % 360, 160, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The room's online-user panel given 200 participants at once, as the room's list arrives,
// then given their avatars and scrolled top to bottom and back, one repaint a step.
BenchResult roomUsersScroll()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {{}, false, QStringLiteral("needs a display")};
    qApp->setProperty("appScale", 1.0);
    QWidget room;
    room.resize(1920, 1080);
    auto *panel = new KyOnlineUserWidget(&room);
    panel->setGeometry(1430, 20, 466, 1040);
    panel->setCurrentUserInfo({{"userId", "u0"}, {"role", 1}});
    room.show();
    QApplication::processEvents();
    QVariantList list;
    for (int i = 0; i < users; ++i)
        list << QVariantMap{{"userId", QStringLiteral("u%1").arg(i)}, {"name", QStringLiteral("Classroom %1").arg(i)},
            {"role", i == 0 ? 1 : 2}, {"stage", i % 5 == 0}, {"audio", i % 2 == 0}, {"video", i % 3 != 0},
            {"muteAudio", i % 7 == 0}, {"muteVideo", false}, {"deviceType", i % 9},
            {"headImg", QStringLiteral("http://avatars.example.org/%1.png").arg(i)}};
    QListView *view = panel->content()->listView();

    QElapsedTimer shown;
    shown.start();
    panel->content()->model()->baseModel()->userList(list);
    // repaint() paints before it returns, so showMs covers the model's update and the first paint.
    view->viewport()->repaint();
    const double showMs = shown.nsecsElapsed() / 1e6;

    KyClassRecordHttpSession *session = KyClassRecordHttpSession::getInstance();
    // Each URL repeats the headImg given to the same user above; change both together, or the
    // pictures no longer belong to a listed user.
    for (int i = 0; i < users; ++i)
        Q_EMIT session->signalDownloadPic(QStringLiteral("http://avatars.example.org/%1.png").arg(i), avatar(i));
    QApplication::processEvents();

    QScrollBar *bar = view->verticalScrollBar();
    std::vector<double> frames;
    for (int pass = 0; pass < 2; ++pass) {
        // With a maximum of 100 the first pass visits 0, 24, 48, 72 and 96, and the second 100,
        // 76, 52, 28 and 4. The clock starts after setValue(), so a frame is the repaint alone.
        for (int value = 0; value <= bar->maximum(); value += 24) {
            bar->setValue(pass == 0 ? value : bar->maximum() - value);
            QElapsedTimer clock;
            clock.start();
            view->viewport()->repaint();
            frames.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    // A bar with maximum 0 still gives one frame a pass, so it is the row count that catches an
    // unfilled list. The empty test protects the indexing below.
    if (frames.empty() || view->model()->rowCount() != users)
        return {{}, false, QStringLiteral("the list did not fill")};
    std::sort(frames.begin(), frames.end());
    // The index is cut to a whole number: 100 frames give 95, the 96th smallest.
    const double p95 = frames[size_t(frames.size() * 0.95)];
    return {QStringLiteral("shown in %1; frames median %2, p95 %3, worst %4 over %5")
                .arg(KyBench::ms(showMs), KyBench::ms(frames[frames.size() / 2]), KyBench::ms(p95),
                    KyBench::ms(frames.back()))
                .arg(frames.size()),
        showMs < showGoalMs && p95 < frameGoalMs, {}};
}

} // namespace

KY_BENCH_SCENARIO(roomUsersScroll, QStringLiteral("room-users-scroll"), QStringLiteral("shown < 300 ms, p95 < 16 ms"),
    QStringLiteral("200 room participants listed at once, then scrolled with their avatars"), roomUsersScroll)
