#include "KyJourney.h"

#include "KyJourneyQr.h"
#include <QtTest>

// The day's classes on the home page: a drag scrolls the list and starts nothing, a class's QR
// icon shows its link, and Start opens the live page with the class as the media core's live
// information.
class TestJourneyClasses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void dragQrCodeAndStart_data();
    void dragQrCodeAndStart();

private:
    QJsonArray rows() { return m_program->find("InfoListView").value("rows").toArray(); }
    bool tapAt(int x, int y)
    {
        return QProcess::execute(
                   "xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"})
            == 0;
    }
    QJsonArray received(const QString &type) { return m_room->control().received({{"type", type}}); }

    std::unique_ptr<KyJourney::Appliance> m_room;
    std::unique_ptr<KyJourney::Program> m_program;
    QList<QJsonObject> m_cards; // the classes still to come, as the list shows them
};

namespace {
// Where a card's parts lie, from its rectangle (the home page is at scale 1 on this screen).
QPoint startButton(const QJsonObject &card)
{
    const int right = card.value("x").toInt() + card.value("w").toInt() - 1;
    const int bottom = card.value("y").toInt() + card.value("h").toInt() - 1;
    return {right - 17 - 50, bottom - 17 - 20};
}

QPoint qrIcon(const QJsonObject &card)
{
    const int right = card.value("x").toInt() + card.value("w").toInt() - 1;
    return {right - 90, card.value("y").toInt() + 24};
}

// True when the picture is the QR code of `text` as the program encodes it (level H, bytes),
} // namespace

void TestJourneyClasses::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    // A full day: more classes than the panel holds, so the list has to be dragged.
    QJsonObject today = m_room->control().state("lessons").value("today_list").toObject();
    QJsonObject data = today.value("data").toObject();
    QJsonArray open = data.value("noEndList").toArray();
    const QJsonObject model = open.first().toObject();
    for (int hour = 16; hour <= 20; ++hour) {
        QJsonObject extra = model;
        extra.insert("liveName", QString("Evening talk %1").arg(hour));
        extra.insert("courseName", QString("Evening talk %1").arg(hour));
        extra.insert("startTime", QDate::currentDate().toString("yyyy-MM-dd") + QString(" %1:00").arg(hour));
        extra.insert("endTime", QDate::currentDate().toString("yyyy-MM-dd") + QString(" %1:45").arg(hour));
        extra.insert("liveLink", QString("https://live.classroom.invalid/watch/%1").arg(hour));
        extra.insert("liveId", QString("live-%1").arg(hour));
        open.append(extra);
    }
    // The cards in their order: the shared lab is not listed while the appliance has a call
    // protocol on.
    for (const QJsonValue &lesson : std::as_const(open)) {
        if (lesson.toObject().value("type").toInt() != 3)
            m_cards.append(lesson.toObject());
    }
    data.insert("noEndList", open);
    today.insert("data", data);
    QVERIFY(m_room->control().setState("lessons", {{"today_list", today}}));
}

void TestJourneyClasses::dragQrCodeAndStart_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("zh_CN") << "zh_CN";
}

void TestJourneyClasses::dragQrCodeAndStart()
{
    QFETCH(QString, language);
    // The appliance is back on the home page, and a program of its own for each language: a
    // restarted one keeps the language it saved.
    QVERIFY(m_room->control().setState("manager", {{"page", QJsonObject{{"type", 0}, {"last_type", 0}}}}));
    m_program = std::make_unique<KyJourney::Program>();
    KyJourney::Program::Options options;
    options.language = language;
    QVERIFY2(m_program->start(options), qPrintable(m_program->output()));
    QVERIFY2(m_program->joinFirstDevice(), qPrintable(m_program->output()));
    QTRY_COMPARE_WITH_TIMEOUT(m_program->text("lbCount"), QString("8"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(rows().at(0).toObject().value("h").toInt() > 0, 5000);
    m_program->screenshot("journey-classes-" + language);

    // A drag that begins on the first card's Start: the list follows the finger, no class opens.
    m_room->control().clear("received");
    const QJsonObject view = m_program->find("InfoListView");
    const int topBefore = rows().at(0).toObject().value("y").toInt();
    const QPoint from = startButton(rows().at(0).toObject());
    QCOMPARE(QProcess::execute("xdotool",
                 {"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"}),
        0);
    for (int dy = 20; dy <= 200; dy += 20)
        QCOMPARE(
            QProcess::execute("xdotool", {"mousemove", QString::number(from.x()), QString::number(from.y() - dy)}), 0);
    // The finger rests before it lifts, so the list stops where it was let go instead of flying on.
    QCOMPARE(QProcess::execute("xdotool", {"sleep", "0.3", "mouseup", "1"}), 0);
    // Settled: moved with the finger, then in the same place for a third of a second.
    int last = topBefore;
    QElapsedTimer still;
    still.start();
    QVERIFY(QTest::qWaitFor(
        [&] {
            const int now = rows().at(0).toObject().value("y").toInt();
            if (now != last)
                still.restart();
            last = now;
            return now < topBefore - 100 && still.elapsed() >= 300;
        },
        8000));
    QVERIFY(m_program->isVisible("KyPageMain"));
    QCOMPARE(received("page").size(), 0);
    QCOMPARE(received("live_info").size(), 0);
    m_program->screenshot("journey-classes-dragged-" + language);

    // The QR icon of a live class in view shows its viewing link.
    int row = -1;
    QJsonObject card;
    const int viewTop = view.value("y").toInt(), viewBottom = viewTop + view.value("h").toInt();
    for (int i = 0; i < m_cards.size() && row < 0; ++i) {
        card = rows().at(i).toObject();
        if (m_cards.at(i).value("type").toInt() == 1 && card.value("y").toInt() >= viewTop
            && card.value("y").toInt() + card.value("h").toInt() <= viewBottom)
            row = i;
    }
    QVERIFY(row >= 0);
    const QJsonObject target = m_cards.at(row);
    const QPoint qr = qrIcon(card);
    QVERIFY(tapAt(qr.x(), qr.y()));
    QVERIFY(m_program->waitVisible("KyPageQRDiaog", true, 5000));
    const QString link = target.value("liveLink").toString();
    const bool read = QTest::qWaitFor(
        [&] {
            const QJsonObject label = m_program->find("KyPageQRDiaog/qrLabel");
            const QImage screen(m_program->screenshot("journey-classes-qr-" + language));
            return KyJourney::showsQrCodeOf(screen.copy(label.value("x").toInt(), label.value("y").toInt(),
                                                label.value("w").toInt(), label.value("h").toInt()),
                link, 1, QR_ECLEVEL_H);
        },
        8000);
    QVERIFY2(read, qPrintable(link));
    QVERIFY(m_program->tap("KyPageQRDiaog/okBtn"));
    QVERIFY(m_program->waitVisible("KyPageQRDiaog", false, 5000));
    QCOMPARE(received("page").size(), 0);

    // Start: the live page, reported to the appliance, with the whole class as live information.
    const QPoint start = startButton(rows().at(row).toObject());
    QVERIFY(tapAt(start.x(), start.y()));
    QVERIFY(m_program->waitVisible("KyPageLive", true, 8000));
    const QJsonArray pages = m_room->control().waitFor("received", {{"type", "page"}, {"cmd", "set"}}, 1, 5000);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first()
                 .toObject()
                 .value("message")
                 .toObject()
                 .value("data")
                 .toObject()
                 .value("data")
                 .toObject()
                 .value("type")
                 .toInt(-1),
        1);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QJsonArray infos = received("live_info");
            return !infos.isEmpty()
                && infos.last().toObject().value("message").toObject().value("data").toObject().value("data").toObject()
                == target;
        }(),
        5000);
    m_program->screenshot("journey-classes-started-" + language);
    m_program->stop();
}

QTEST_GUILESS_MAIN(TestJourneyClasses)
#include "tst_journey_classes.moc"
