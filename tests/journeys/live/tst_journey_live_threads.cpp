/*
 * Each data row starts a program of its own against one shared appliance, brings it to the live
 * page so that it has something to draw, and counts its rasterizer threads from outside through
 * /proc. The row gives the value for the environment and the range the count must fall in.
 */
#include "KyJourney.h"

#include <QDir>
#include <QThread>
#include <QtTest>

// The running program under Xvfb renders OpenGL in software: it caps the rasterizer's threads,
// unless the environment names a count, which then stands.
class TestJourneyLiveThreads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rasterizerThreads_data();
    void rasterizerThreads();

private:
    std::unique_ptr<KyJourney::Appliance> m_room;
};

namespace {
// Every thread has a directory under task whose comm file holds its name. A thread that ends
// between the listing and the open is left out, and a process that is gone gives 0.
int llvmpipeThreads(qint64 pid)
{
    int n = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + '/' + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("llvmpipe-"))
            ++n;
    }
    return n;
}

// Joins all log files of the program's folder, as the caller only searches for a line and not for
// the file it is in.
QByteArray logsOf(const KyJourney::Program &program)
{
    QByteArray log;
    const QDir logs(program.folder() + "/logs");
    for (const QString &name : logs.entryList({"*.log"}, QDir::Files)) {
        QFile file(logs.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            log += file.readAll();
    }
    return log;
}
} // namespace

void TestJourneyLiveThreads::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
}

void TestJourneyLiveThreads::rasterizerThreads_data()
{
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    // An empty value leaves the variable unset, and 1 to 4 threads pass; with "6" set, exactly 6
    // do.
    QTest::newRow("capped") << QByteArray() << 1 << 4;
    QTest::newRow("named by the environment") << QByteArray("6") << 6 << 6;
}

void TestJourneyLiveThreads::rasterizerThreads()
{
    QFETCH(QByteArray, named);
    QFETCH(int, least);
    QFETCH(int, most);
    KyJourney::Program program;
    KyJourney::Program::Options options;
    if (!named.isEmpty())
        options.environment.insert("LP_NUM_THREADS", QString::fromLatin1(named));
    QVERIFY2(program.start(options), qPrintable(program.output()));
    // The appliance may be on its live page already from the row before, and the program follows it.
    QVERIFY2(program.joinFirstDevice(20000, {"pbLive", "KyPageLive"}), qPrintable(program.output()));
    if (!program.isVisible("KyPageLive"))
        QVERIFY(program.tap("pbLive"));
    QVERIFY(program.waitVisible("preview2", true, 8000));
    // The renderer's threads run once the tiles draw.
    QVERIFY(QTest::qWaitFor([&] { return llvmpipeThreads(program.pid()) >= least; }, 10000));
    // Counted again because the wait proves only the lower bound; the upper one needs the number
    // itself.
    const int threads = llvmpipeThreads(program.pid());
    QVERIFY2(threads >= least && threads <= most, qPrintable(QString::number(threads)));
    // The log line is expected only on a machine with more than 4 ideal threads, where the cap
    // really lowers the count.
    if (named.isEmpty() && QThread::idealThreadCount() > 4)
        QVERIFY(logsOf(program).contains("rasterizer threads capped at 4"));
    program.stop();
}

QTEST_GUILESS_MAIN(TestJourneyLiveThreads)
#include "tst_journey_live_threads.moc"
