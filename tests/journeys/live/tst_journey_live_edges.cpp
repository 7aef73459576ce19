#include "LiveJourney.h"

#include <QtTest>

using namespace LiveJourney;

// The live page's pictures as the player draws them under the page: the programme picture and
// the source pictures reach the edges of their frames, with no column or row of the page
// showing between a picture and its frame.
class TestJourneyLiveEdges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void picturesReachTheirFrames_data();
    void picturesReachTheirFrames();

private:
    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    QString m_language;
};

void TestJourneyLiveEdges::initTestCase()
{
    const QString failed = start(m_room, m_program, m_language);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void TestJourneyLiveEdges::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-live-edges-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

void TestJourneyLiveEdges::picturesReachTheirFrames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::newRow("programme") << "liveCanvas";
    QTest::newRow("source 1") << "preview1";
    QTest::newRow("source 4") << "preview4";
}

void TestJourneyLiveEdges::picturesReachTheirFrames()
{
    QFETCH(QString, frame);
    const QJsonObject w = m_program.find(frame);
    const QRect r(w.value("x").toInt(), w.value("y").toInt(), w.value("w").toInt(), w.value("h").toInt());
    QVERIFY(!r.isEmpty());
    const QColor page("#242424");
    // Inside each edge the picture, just outside it the page; the picture is one colour with a
    // moving ball and band, so most rows and columns count, not all.
    const auto edgesClean = [&](const QImage &screen, QString *why) {
        struct Edge
        {
            const char *name;
            QPoint inside, outside, step;
            int length;
        };
        const Edge edges[] = {
            {"left", r.topLeft(), r.topLeft() - QPoint(1, 0), {0, 1}, r.height()},
            {"right", r.topRight(), r.topRight() + QPoint(1, 0), {0, 1}, r.height()},
            {"top", r.topLeft(), r.topLeft() - QPoint(0, 1), {1, 0}, r.width()},
            {"bottom", r.bottomLeft(), r.bottomLeft() + QPoint(0, 1), {1, 0}, r.width()},
        };
        for (const Edge &e : edges) {
            int bad = 0, counted = 0;
            // Away from the corners, where titles and badges are drawn.
            for (int i = e.length / 4; i < e.length * 3 / 4; i += 3) {
                const QPoint in = e.inside + e.step * i;
                const QPoint deeper = in + (e.inside - e.outside) * 6;
                ++counted;
                // Black is a picture not yet playing.
                if (near(screen.pixel(in), page, 6) || near(screen.pixel(in), Qt::black, 12)
                    || !near(screen.pixel(in), screen.pixel(deeper), 48))
                    ++bad;
            }
            if (bad * 10 > counted) {
                *why = QStringLiteral("%1 edge of %2: %3 of %4 pixels are not the picture")
                           .arg(QLatin1String(e.name), frame)
                           .arg(bad)
                           .arg(counted);
                return false;
            }
        }
        return true;
    };
    QString why;
    QImage screen;
    // Until the streams play; a clean picture then stays clean.
    const bool clean = QTest::qWaitFor(
        [&] {
            screen = QImage(m_program.screenshot("journey-live-edges-" + m_language));
            return !screen.isNull() && edgesClean(screen, &why);
        },
        15000);
    QVERIFY2(clean, qPrintable(why));
}

QTEST_GUILESS_MAIN(TestJourneyLiveEdges)
#include "tst_journey_live_edges.moc"
