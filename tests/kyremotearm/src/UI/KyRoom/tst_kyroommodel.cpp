/*
 * Checks that the shared room model takes the lecturer flag and the user id from the latest user
 * map alone. Each row first stores a lecturer and then its own map, so anything kept from the
 * earlier user would show.
 */
#include "KyRoomModel.h"

#include <QTest>

class TestKyRoomModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lecturerFollowsRole_data()
    {
        QTest::addColumn<QVariantMap>("user");
        QTest::addColumn<bool>("teacher");
        QTest::addColumn<QString>("userId");
        QTest::newRow("lecturer") << QVariantMap{{"role", 1}, {"userId", "u1"}} << true << "u1";
        // The role may come as text: "1" must count the same as the number 1.
        QTest::newRow("role as text") << QVariantMap{{"role", "1"}, {"userId", "u2"}} << true << "u2";
        QTest::newRow("member") << QVariantMap{{"role", 2}, {"userId", "u3"}} << false << "u3";
        // A missing role must not make a lecturer, nor leave the previous role in force.
        QTest::newRow("no role") << QVariantMap{{"userId", "u4"}} << false << "u4";
        QTest::newRow("empty") << QVariantMap{} << false << "";
    }
    void lecturerFollowsRole()
    {
        QFETCH(QVariantMap, user);
        // The previous row was a lecturer in some cases: every call replaces the whole user.
        KyRoomModel::getInstance()->setCurrentUserInfo({{"role", 1}, {"userId", "before"}});
        KyRoomModel::getInstance()->setCurrentUserInfo(user);
        QFETCH(bool, teacher);
        QFETCH(QString, userId);
        QCOMPARE(KyRoomModel::getInstance()->isTeacher(), teacher);
        QCOMPARE(KyRoomModel::getInstance()->userId(), userId);
    }
};

QTEST_GUILESS_MAIN(TestKyRoomModel)
#include "tst_kyroommodel.moc"
