#include "KyJourney.h"
#include "KyTestSupport.h"

#include <QtTest>

// Creating a course on the running program: the activity page's Create, a private course, the
// platform's time-conflict question answered with Continue, and the course in the list.
class TestJourneyCourseCreate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void privateCourseThroughAConflict();

private:
    QJsonObject remoteState() { return m_room->control().state(QStringLiteral("remote")); }
    QList<QJsonObject> requests(const QString &path)
    {
        QList<QJsonObject> found;
        for (const QJsonValue &r : remoteState().value("requests").toArray())
            if (r.toObject().value("url").toString().endsWith(path))
                found.append(r.toObject());
        return found;
    }

    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
};

void TestJourneyCourseCreate::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    QVERIFY(m_program.joinFirstDevice());
    QVERIFY(m_program.waitVisible("KyPageMain", true, 10000));
}

void TestJourneyCourseCreate::privateCourseThroughAConflict()
{
    QVERIFY(m_program.tap("pbActivity"));
    QVERIFY(m_program.waitVisible("btnRemoteCreate", true, 5000));
    QVERIFY(m_program.tap("btnRemoteCreate"));
    QVERIFY(m_program.waitVisible("KyCourseAdd", true, 5000));
    // The form starts now in the appliance's zone, which need not be this machine's, and lasts
    // 40 minutes: it must not pass midnight.
    const QString day = m_program.text("KyCourseAdd/leOpenDate");
    const QString begin = m_program.text("KyCourseAdd/cbBegin");
    if (QTime::fromString(begin, "hh:mm") > QTime(23, 15))
        QSKIP("the default course would pass midnight");
    const QString title = m_program.text("KyCourseAdd/leTitle");
    // The default title names the building and room that the appliance reports, then the time.
    QVERIFY2(title.startsWith("Science Building-Room A-"), qPrintable(title));
    // Nobody is logged in: the appliance's own name lectures.
    QCOMPARE(m_program.text("KyCourseAdd/leUserName"), QString("Recorder A"));
    QVERIFY(m_program.tap("KyCourseAdd/cbMeetingMode"));
    QVERIFY(m_program.waitVisible("KyCourseAdd/lePassword", true, 5000));
    QCOMPARE(m_program.text("KyCourseAdd/lePassword"), QString("8907"));
    m_program.screenshot("journey-coursecreate-create");

    // The platform finds a conflict; Continue sends the course again, now forced.
    QVERIFY(m_room->control().setState("remote", {{"answer", "2005"}, {"answerCount", 1}, {"requests", QJsonArray{}}}));
    QVERIFY(m_program.tap("KyCourseAdd/pbSubmit"));
    const bool sent = KyTest::waitFor([&] { return requests("/class/client/operate").size() == 1; }, 10000);
    m_program.screenshot("journey-coursecreate-submitted");
    QVERIFY2(sent,
        qPrintable(QJsonDocument(remoteState().value("requests").toArray()).toJson(QJsonDocument::Compact).left(600)));
    const bool asked = m_program.waitVisible("KyMessageDialog", true, 10000);
    m_program.screenshot("journey-coursecreate-conflict");
    QVERIFY2(asked, qPrintable(QJsonDocument(m_program.find("KyMessageDialog")).toJson()));
    QVERIFY(m_program.tap("KyMessageDialog/okButton"));
    QVERIFY(m_program.waitVisible("KyCourseAdd", false, 10000));
    const QList<QJsonObject> adds = requests("/class/client/operate");
    QCOMPARE(adds.size(), 2);
    QCOMPARE(adds.at(0).value("body").toObject().value("violenceType").toInt(), 0);
    QCOMPARE(adds.at(1).value("body").toObject().value("violenceType").toInt(), 1);
    QCOMPARE(adds.at(1).value("body").toObject().value("passwordFlag").toInt(), 1);

    // The list, under the form's day and at the form's time: the platform keeps the times in the
    // zone that the request names.
    QJsonObject created;
    for (const QJsonValue &c : remoteState().value("courses").toArray())
        if (c.toObject().value("courseName").toString() == title)
            created = c.toObject();
    QCOMPARE(created.value("startDate").toString(), day);
    QCOMPARE(created.value("startTime").toString(), begin);
    QVERIFY(m_program.tap("btnRemoteList"));
    QVERIFY(m_program.waitVisible("courseListView", true, 5000));
    // Rows: the permanent header and its two rooms, today's header and the new course.
    QVERIFY(KyTest::waitFor([&] { return m_program.text("courseListView").count('\n') == 4; }, 10000));
    m_program.screenshot("journey-coursecreate-listed");
}

QTEST_MAIN(TestJourneyCourseCreate)
#include "tst_journey_coursecreate.moc"
