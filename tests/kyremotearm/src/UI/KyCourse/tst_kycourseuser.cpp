/*
 * Checks the JSON text that KyCourseUser writes for a member: its compact form, the type of each
 * value and the exact set of keys.
 */
#include "KyCourseUser.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestKyCourseUser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void joinUserJson()
    {
        KyCourseUser member("u7", 2, "Room 7", true, false, false, true, false, true, false);
        const QString text = member.toJson();
        // Compact output has neither line breaks nor a space after a key's colon.
        QVERIFY(!text.contains('\n') && !text.contains("\": "));
        const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
        // The role goes in as the number 2 and comes out as text. QJsonValue compares types too,
        // so a number would fail here.
        QCOMPARE(o.value("role"), QJsonValue("2"));
        QCOMPARE(o.value("headImg"), QJsonValue(""));
        QCOMPARE(o.value("userId").toString(), QString("u7"));
        QCOMPARE(o.value("name").toString(), QString("Room 7"));
        const QJsonObject flags{{"video", true}, {"audio", false}, {"muteVideo", false}, {"muteAudio", true},
            {"privilege", false}, {"hand", true}, {"stage", false}};
        for (auto it = flags.begin(); it != flags.end(); ++it)
            QCOMPARE(o.value(it.key()), it.value());
        // Four text fields and seven flags, so an extra key fails the test.
        QCOMPARE(o.size(), 11);

        member.headImg = "http://pictures/7.png";
        QCOMPARE(QJsonDocument::fromJson(member.toJson().toUtf8()).object().value("headImg").toString(),
            QString("http://pictures/7.png"));
    }
};

QTEST_GUILESS_MAIN(TestKyCourseUser)
#include "tst_kycourseuser.moc"
