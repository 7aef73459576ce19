/*
 * Exercises the room's user list from the incoming records to the drawn pixels. Records go into
 * the base model; `KyUserRemoteModel` is then read row by row in display order, and avatars arrive
 * through the download signal of the session singleton, matched by address. The delegate sizes the
 * rows, turns taps in its areas into `updateUserStatus` requests and supplies the tips. The
 * download count is taken from captured log messages, so `init()` has to clear that log before
 * each test.
 */
#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyTestSupport.h"
#include "OnlineUser/KyUserBaseModel.h"
#include "OnlineUser/KyUserListDelegate.h"
#include "OnlineUser/KyUserRemoteModel.h"

#include <QBuffer>
#include <QImage>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

namespace {
QStringList capturedLog;
QtMessageHandler previousHandler = nullptr;
void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLog.append(message);
    // Passed on to the handler that was there before, so messages still reach the test output.
    previousHandler(type, context, message);
}

// A user with microphone and camera on and neither muted; tests change single fields from there.
// Role 1 is the lecturer in the rows below.
QVariantMap user(const QString &id, int role, bool stage = false, const QString &headImg = {})
{
    return {{"userId", id}, {"name", "Classroom " + id}, {"role", role}, {"stage", stage}, {"audio", true},
        {"video", true}, {"muteAudio", false}, {"muteVideo", false}, {"headImg", headImg}, {"deviceType", 0}};
}

QByteArray png(const QColor &color)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Reads through the model it is given, so for the remote model this is the order on screen, not
// the order of arrival.
QStringList order(const QAbstractItemModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, 0).data(KyUserBaseModel::UserIdRole).toString();
    return ids;
}

int downloads()
{
    // Depends on the wording of the program's own log: each download has to log one line
    // containing this name, and no other message may contain it.
    return capturedLog.filter("slotDownloadPic").size();
}
} // namespace

using Users = QList<QVariantMap>;
Q_DECLARE_METATYPE(Users)

class TestKyUserList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Installed once for the whole run; the handler it replaces is kept for forwarding.
        previousHandler = qInstallMessageHandler(captureLog);
        KyTest::useLanguage("en_US");
    }
    void init() { capturedLog.clear(); }

    void listOrder_data();
    void listOrder();
    void listAndUpdatesKeepWhatIsThere();
    void oneAvatarReachesEveryUserWaitingOnIt();
    void rowSizeAndAreasFollowTheScale();
    void tapsBecomeRequests_data();
    void tapsBecomeRequests();
    void tips_data();
    void tips();
    void nameTakesTheFreeRoom();
    void screenshots();

private:
    // A model, list and delegate wired together as one unit. The model is declared before the list
    // and so outlives it: members are destroyed in reverse order, and the list never refers to a
    // model that is gone.
    struct View
    {
        KyUserRemoteModel model;
        QListView list;
        KyUserListDelegate *delegate;
        // The list is the delegate's parent and deletes it; `setItemDelegate()` alone would not
        // take ownership.
        View() : delegate(new KyUserListDelegate(&list))
        {
            list.setModel(&model);
            list.setItemDelegate(delegate);
            list.resize(466, 500);
        }
    };
};

void TestKyUserList::listOrder_data()
{
    QTest::addColumn<Users>("arrivals");
    QTest::addColumn<QStringList>("order");
    // Three ranks, arriving in reverse: C has role 1 and leads, B is on stage and comes next, A is
    // neither.
    QTest::newRow("lecturer, then stage, then the rest")
        << Users{user("A", 0), user("B", 0, true), user("C", 1)} << QStringList{"C", "B", "A"};
    // Roles 0 and 2 rank alike; only role 1 and the stage move a user up.
    QTest::newRow("off stage keep arrival order")
        << Users{user("A", 0), user("B", 0), user("D", 2)} << QStringList{"A", "B", "D"};
    // The role may arrive as the text "1" and has to count like the number. This record also lacks
    // the other fields, which must not keep it out.
    QTest::newRow("role as text") << Users{user("A", 2), {{"userId", "T"}, {"role", "1"}}} << QStringList{"T", "A"};
    // The second A is dropped by its id. Had it got in, the list would have three rows.
    QTest::newRow("duplicate ignored") << Users{user("A", 2), user("B", 2), user("A", 1)} << QStringList{"A", "B"};
}

void TestKyUserList::listOrder()
{
    QFETCH(Users, arrivals);
    KyUserRemoteModel model;
    // Users go in one at a time, so each has to be put in its place among those already there.
    for (const QVariantMap &entry : arrivals)
        model.baseModel()->addUser(entry);
    QTEST(order(model), "order");
}

void TestKyUserList::listAndUpdatesKeepWhatIsThere()
{
    KyUserRemoteModel model;
    model.baseModel()->addUser(user("A", 2, false, "http://pics.example.org/a.png"));
    const QByteArray picture = png(Qt::red);
    // Stands in for the finished download. The address is what ties the picture to A.
    Q_EMIT KyClassRecordHttpSession::getInstance()->signalDownloadPic("http://pics.example.org/a.png", picture);
    // A second list adds only the new one and drops nobody.
    model.baseModel()->userList({user("A", 2), user("B", 2)});
    QCOMPARE(order(model), (QStringList{"A", "B"}));
    // An update replaces the record, keeps the picture, and moves B on stage.
    QVariantMap b = user("B", 2, true);
    model.baseModel()->updateUser(b);
    // This record has no `headImg` either, yet A's picture has to survive the replacement, as the
    // check of `HeadImgRole` below shows.
    QVariantMap a = user("A", 2);
    a.insert("name", "Renamed");
    model.baseModel()->updateUser(a);
    // B, now on stage, has passed A without being removed and added again, so a changed record has
    // to sort the list anew.
    QCOMPARE(order(model), (QStringList{"B", "A"}));
    QCOMPARE(model.index(1, 0).data(KyUserBaseModel::NameRole).toString(), QString("Renamed"));
    QCOMPARE(model.index(1, 0).data(KyUserBaseModel::HeadImgRole).toByteArray(), picture);
    // The row in words, as a screen reader (and the test port) reads it.
    QCOMPARE(model.index(0, 0).data(Qt::AccessibleTextRole).toString(),
        QString("Classroom B, on stage, microphone on, camera on"));
    // Unknown users change nothing; a removal takes the row wherever it is.
    model.baseModel()->updateUser(user("X", 1));
    model.baseModel()->removeUser("X");
    model.baseModel()->removeUser("B");
    QCOMPARE(order(model), QStringList{"A"});
    // A removed user may return under the same id and queues up as a newcomer, behind A.
    model.baseModel()->addUser(user("B", 2));
    QCOMPARE(order(model), (QStringList{"A", "B"}));
    model.clearUsers();
    QCOMPARE(model.rowCount(), 0);
}

void TestKyUserList::oneAvatarReachesEveryUserWaitingOnIt()
{
    KyUserRemoteModel model;
    const QString shared = "http://pics.example.org/school.png";
    model.baseModel()->addUser(user("A", 2, false, shared));
    // A came through `addUser()` and B through `userList()`, so both ways in have to share one
    // record of downloads under way.
    model.baseModel()->userList({user("B", 2, false, shared), user("C", 2, false, "http://pics.example.org/c.png")});
    // One download serves both users of the same picture.
    QCOMPARE(downloads(), 2);
    QCOMPARE(model.baseModel()->pendingAvatars(), 2);
    // Created after the users are in, so only changes caused by pictures are counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A picture nobody waits for (the QR code) changes nothing.
    Q_EMIT KyClassRecordHttpSession::getInstance()->signalDownloadPic("http://x/qr.png", png(Qt::black));
    QCOMPARE(changed.size(), 0);
    const QByteArray picture = png(Qt::green);
    Q_EMIT KyClassRecordHttpSession::getInstance()->signalDownloadPic(shared, picture);
    for (const char *id : {"A", "B"}) {
        // Rows are looked up by id, so the check does not depend on how the list is sorted.
        const QModelIndex index = model.index(order(model).indexOf(id), 0);
        QCOMPARE(index.data(KyUserBaseModel::HeadImgRole).toByteArray(), picture);
    }
    QVERIFY(model.index(order(model).indexOf("C"), 0).data(KyUserBaseModel::HeadImgRole).toByteArray().isEmpty());
    // Waiting is counted by address, not by user: the shared one is settled for A and B together,
    // which leaves C's.
    QCOMPARE(model.baseModel()->pendingAvatars(), 1);
    // Answered once: a repeat is no longer pending.
    changed.clear();
    Q_EMIT KyClassRecordHttpSession::getInstance()->signalDownloadPic(shared, png(Qt::blue));
    QCOMPARE(changed.size(), 0);
}

void TestKyUserList::rowSizeAndAreasFollowTheScale()
{
    View view;
    view.model.baseModel()->addUser(user("A", 2));
    const QModelIndex index = view.model.index(0, 0);
    QCOMPARE(view.delegate->sizeHint({}, index), QSize(446, 84));
    // An invalid index has no row behind it and takes up no room.
    QCOMPARE(view.delegate->sizeHint({}, QModelIndex()), QSize(0, 0));
    view.delegate->setScale(2.0);
    QCOMPARE(view.delegate->sizeHint({}, index), QSize(892, 168));
    // The offsets 110, 60 and 10 from the right edge stay design pixels; the widths scale.
    const QRect row(0, 0, 892, 168);
    using Area = KyUserListDelegate::Area;
    // A row 892 wide ends at pixel 891. Stage therefore starts at 891 - 110 - 80 - 14 = 687 and is
    // 80 wide, twice the 40 of scale 1. The areas take the full row height, so a tap above or
    // below an icon counts as well.
    QCOMPARE(view.delegate->hitArea(Area::Stage, row), QRect(891 - 110 - 80 - 14, 0, 80, 168));
    QCOMPARE(view.delegate->hitArea(Area::Mic, row), QRect(891 - 60 - 80 - 14, 0, 80, 168));
    QCOMPARE(view.delegate->hitArea(Area::Camera, row), QRect(891 - 10 - 80 - 14, 0, 80, 168));
    QCOMPARE(view.delegate->hitArea(Area::Remove, row), QRect(891 - 10 - 80 - 4, 0, 80, 168));
}

void TestKyUserList::tapsBecomeRequests_data()
{
    QTest::addColumn<int>("myRole");
    QTest::addColumn<QString>("rowId"); // "me" is the classroom's own row
    QTest::addColumn<bool>("manage");
    QTest::addColumn<int>("area");
    // As the rows show, 0 is the microphone, 1 the camera, 2 the stage and 4 removal.
    QTest::addColumn<int>("type"); // -1: no request
    // The meaning depends on the row tapped. On a guest's microphone or camera it is the new mute
    // state, so muting sends true; on one's own it is the new device state, so switching off sends
    // false.
    QTest::addColumn<bool>("enabled");
    using Area = KyUserListDelegate::Area;
    // guest: on stage, microphone on and not muted, camera muted by the lecturer.
    QTest::newRow("lecturer takes a guest off stage") << 1 << "guest" << false << int(Area::Stage) << 2 << false;
    QTest::newRow("lecturer mutes a guest") << 1 << "guest" << false << int(Area::Mic) << 0 << true;
    // The guest's camera starts out muted, so the tap lifts that and sends false.
    QTest::newRow("lecturer allows a guest's camera") << 1 << "guest" << false << int(Area::Camera) << 1 << false;
    QTest::newRow("lecturer's own stage area") << 1 << "me" << false << int(Area::Stage) << -1 << false;
    QTest::newRow("lecturer's own microphone off") << 1 << "me" << false << int(Area::Mic) << 0 << false;
    QTest::newRow("member's own microphone off") << 2 << "me" << false << int(Area::Mic) << 0 << false;
    QTest::newRow("member's own camera on") << 2 << "me" << false << int(Area::Camera) << 1 << true;
    QTest::newRow("member on a guest's microphone") << 2 << "guest" << false << int(Area::Mic) << -1 << false;
    QTest::newRow("member on a guest's stage") << 2 << "guest" << false << int(Area::Stage) << -1 << false;
    QTest::newRow("lecturer removes a guest") << 1 << "guest" << true << int(Area::Remove) << 4 << true;
    // Even the lecturer, who may remove guests, gets no request from the own row.
    QTest::newRow("no removal of oneself") << 1 << "me" << true << int(Area::Remove) << -1 << false;
    QTest::newRow("member cannot remove") << 2 << "guest" << true << int(Area::Remove) << -1 << false;
    // The tap lands where the microphone would be. Manage mode has to swallow it, not act on an
    // icon that is not drawn.
    QTest::newRow("manage mode hides the microphone") << 1 << "guest" << true << int(Area::Mic) << -1 << false;
}

void TestKyUserList::tapsBecomeRequests()
{
    QFETCH(int, myRole);
    QFETCH(QString, rowId);
    QFETCH(bool, manage);
    QFETCH(int, area);
    View view;
    QVariantMap me = user("me", myRole, myRole == 1);
    // The own camera starts switched off, so a tap on it has to ask for true, while the
    // microphone, which is on, asks for false.
    me.insert("video", false);
    QVariantMap guest = user("guest", 2, true);
    guest.insert("muteVideo", true);
    view.model.baseModel()->addUser(me);
    view.model.baseModel()->addUser(guest);
    // The delegate compares each row with this user to tell the own row from a guest's, and takes
    // the right to manage others from its role.
    view.delegate->setCurrentUserInfo(me);
    view.delegate->setManageMode(manage);
    view.list.show();
    // `visualRect()` needs a list that has been laid out, so the window has to be up before the
    // target is worked out.
    QVERIFY(QTest::qWaitForWindowExposed(&view.list));
    const QModelIndex index = view.model.index(order(view.model).indexOf(rowId), 0);
    const QRect target = view.delegate->hitArea(KyUserListDelegate::Area(area), view.list.visualRect(index));
    // The signal is overloaded, so the four-argument form has to be named.
    QSignalSpy requests(view.delegate, qOverload<int, bool, QString, QString>(&KyUserListDelegate::updateUserStatus));
    // Mouse events go to the viewport, whose coordinates `visualRect()` uses. The press and the
    // release hit the same spot, which makes them one tap.
    QTest::mousePress(view.list.viewport(), Qt::LeftButton, {}, target.center());
    QTest::mouseRelease(view.list.viewport(), Qt::LeftButton, {}, target.center());
    QFETCH(int, type);
    // Exactly one request per tap: acting on both the press and the release would give two.
    QCOMPARE(requests.size(), type < 0 ? 0 : 1);
    if (type < 0)
        return;
    QCOMPARE(requests.at(0).at(0).toInt(), type);
    QTEST(requests.at(0).at(1).toBool(), "enabled");
    QCOMPARE(requests.at(0).at(2).toString(), rowId);
    // The last argument stays empty for each kind of request here.
    QCOMPARE(requests.at(0).at(3).toString(), QString());
}

void TestKyUserList::tips_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("manage");
    QTest::addColumn<QString>("tip");
    using Area = KyUserListDelegate::Area;
    QVariantMap muted = user("guest", 2);
    muted.insert("muteAudio", true);
    // Once muted, the tip names the state; the next row, not yet muted, names what a tap would do.
    QTest::newRow("a muted guest") << muted << int(Area::Mic) << false << "Muted";
    QTest::newRow("a guest to mute") << user("guest", 2) << int(Area::Mic) << false << "Mute";
    // The row's id equals that of the current user set in `tips()`, so the tip tells the state of
    // the own microphone instead of offering to mute it.
    QTest::newRow("own microphone") << user("me", 1) << int(Area::Mic) << false << "On";
    QTest::newRow("a guest's camera") << user("guest", 2) << int(Area::Camera) << false << "Disable camera";
    QTest::newRow("a guest off stage") << user("guest", 2) << int(Area::Stage) << false << "Invite to stage";
    // No tip here, matching the tap test, where the own stage area sends nothing.
    QTest::newRow("own stage area") << user("me", 1) << int(Area::Stage) << false << "";
    QTest::newRow("remove") << user("guest", 2) << int(Area::Remove) << true << "Remove";
}

void TestKyUserList::tips()
{
    QFETCH(QVariantMap, row);
    QFETCH(int, area);
    QFETCH(bool, manage);
    View view;
    view.model.baseModel()->addUser(row);
    view.delegate->setCurrentUserInfo(user("me", 1));
    view.delegate->setManageMode(manage);
    // Only the rectangle is filled in, at the row size of scale 1, so tips are found without
    // showing the list.
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 446, 84);
    const QPoint at = view.delegate->hitArea(KyUserListDelegate::Area(area), option.rect).center();
    QTEST(view.delegate->tipAt(at, option, view.model.index(0, 0)), "tip");
}

// The own name runs up to the icons and the tag follows it after a gap, in the pixels drawn.
void TestKyUserList::nameTakesTheFreeRoom()
{
    for (const QString &language : {QString("zh_CN"), QString("en_US")}) {
        KyTest::useLanguage(language);
        View view;
        view.list.setStyleSheet("background:#242424;border:0px;");
        QVariantMap me = user("me", 1, true);
        // Longer than the free room, so the name has to be cut and its right end shows where the
        // layout stops it.
        me.insert("name", "Classroom 101 with a very long name");
        view.model.baseModel()->addUser(me);
        view.delegate->setCurrentUserInfo(me);
        view.list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view.list));
        const QRect row = view.list.visualRect(view.model.index(0, 0));
        // Only this row is grabbed, so x and y below count from its own corner.
        const QImage image = view.list.viewport()->grab(row).toImage();
        // Columns right of the avatar ring with white (name, icons) or blue (tag) text pixels.
        QList<int> white, blue;
        for (int x = 80; x < image.width(); ++x) {
            // A band of 23 lines around the middle; in a row 84 high that is 31 to 53. It is tall
            // enough for the text and leaves out the row's edges.
            for (int y = image.height() / 2 - 11; y <= image.height() / 2 + 11; ++y) {
                const QColor c = image.pixelColor(x, y);
                // Background and white text are grey, with red and blue about equal, so a blue
                // lead of more than 80 can only come from the tag.
                if (c.blue() > c.red() + 80) {
                    blue << x;
                    // One hit settles the column, so each x is listed at most once and both lists
                    // run from left to right. The first and last entries are therefore the edges.
                    break;
                }
                if (c.red() > 160 && qAbs(c.red() - c.blue()) < 30) {
                    white << x;
                    break;
                }
            }
        }
        // Has to come before `first()` and `last()`, which need a non-empty list.
        QVERIFY2(!blue.isEmpty(), qPrintable(language));
        const int tagLeft = blue.first();
        const int tagRight = blue.last();
        // The last white column left of the tag is the end of the name; white columns right of the
        // tag belong to the icons.
        int nameRight = 0;
        for (int x : white) {
            if (x < tagLeft)
                nameRight = x;
        }
        int iconLeft = image.width();
        for (int x : white) {
            // The first white column past the tag is the left edge of the nearest icon.
            if (x > tagRight) {
                iconLeft = x;
                break;
            }
        }
        QVERIFY2(tagLeft - nameRight >= 6, qPrintable(language));  // a gap before the tag
        QVERIFY2(iconLeft - tagRight >= 12, qPrintable(language)); // and before the microphone
        // The name has to reach beyond column 295. The gaps alone would also hold for a name cut
        // far too short.
        QVERIFY2(nameRight > 95 + 200, qPrintable(QString("%1: name ends at %2").arg(language).arg(nameRight)));
    }
    // The language outlasts this test, and other tests compare English words.
    KyTest::useLanguage("en_US");
}

void TestKyUserList::screenshots()
{
    for (const QString &language : {QString("zh_CN"), QString("en_US")}) {
        KyTest::useLanguage(language);
        View view;
        view.list.setStyleSheet("background:#242424;border:0px;");
        QVariantMap me = user("me", 1, true);
        me.insert("name", "Classroom 101 with a very long name");
        // The rows are chosen to differ: a muted user on stage, one off stage with both devices
        // off and an avatar, and a plain one, with several `deviceType` values among them.
        QVariantMap muted = user("m", 2, true);
        muted.insert("muteAudio", true);
        muted.insert("deviceType", 1);
        QVariantMap off = user("o", 2);
        off.insert("audio", false);
        off.insert("video", false);
        off.insert("deviceType", 6);
        off.insert("headImg", "http://pics.example.org/o.png");
        for (const QVariantMap &entry : {me, muted, off, user("p", 2)})
            view.model.baseModel()->addUser(entry);
        // Sent after the users are in, because a picture reaches only those already waiting for
        // its address.
        Q_EMIT KyClassRecordHttpSession::getInstance()->signalDownloadPic(
            "http://pics.example.org/o.png", png(QColor("#E8B500")));
        view.delegate->setCurrentUserInfo(me);
        view.list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view.list));
        KyTest::screenshot(&view.list, "room_user_list_" + language);
        // The same list again, so the two pictures differ only in the mode.
        view.delegate->setManageMode(true);
        KyTest::screenshot(&view.list, "room_user_list_manage_" + language);
    }
}

QTEST_MAIN(TestKyUserList)
#include "tst_kyuserlist.moc"
