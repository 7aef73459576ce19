#include "log/QSpdLog.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Each case runs in a child process of this program, because the message handler and the
// logger are process-wide, and the console lines can only be seen from outside.
namespace {

QString logFile(const QString &dir)
{
    return dir + QStringLiteral("/KyNvrGui_test.log");
}

int runChild(const QString &scenario, const QString &dir)
{
    const std::string file = QFile::encodeName(logFile(dir)).toStdString();
    QSpdLog *log = QSpdLog::instance();
    if (scenario == QLatin1String("before")) {
        qDebug("logged before init");
        log->init(file, QSpdLog::StderrPlain | QSpdLog::RotatingFile, 0);
        qDebug("logged after init");
    } else if (scenario == QLatin1String("console")) {
        log->init(std::string(), QSpdLog::StderrPlain, 0);
        qDebug("braces {} and {0} stay");
        qWarning() << "warning line";
    } else if (scenario == QLatin1String("levels")) {
        log->init(file, QSpdLog::StderrPlain | QSpdLog::RotatingFile, 0);
        qDebug("line debug");
        qInfo("line info");
        qWarning("line warning");
        qCritical("line critical");
    } else if (scenario == QLatin1String("unwritable")) {
        log->init(QFile::encodeName(dir + "/plain-file/x.log").toStdString(),
            QSpdLog::StderrPlain | QSpdLog::RotatingFile, 0);
        qDebug("still on the console");
    } else if (scenario == QLatin1String("daily")) {
        log->init(file, QSpdLog::DailyFile, 0);
        qDebug("daily line");
    } else if (scenario == QLatin1String("fatal")) {
        log->init(file, QSpdLog::RotatingFile, 0);
        qDebug("line before the end");
        qFatal("the reason for the end");
    } else if (scenario == QLatin1String("rotate")) {
        log->init(file, QSpdLog::RotatingFile, 0);
        const QByteArray filler(4000, 'x');
        // A little over twelve files' worth, so the oldest rotated ones must go.
        const int lines = int(12 * QSpdLog::RotateBytes / 4096) + 100;
        for (int i = 0; i < lines; ++i)
            qDebug("seq %08d %s", i, filler.constData());
    } else {
        return 2;
    }
    log->flush();
    return 0;
}

struct ChildResult
{
    bool crashed = false;
    int exitCode = -1;
    QString out;
    QString err;
};

ChildResult runScenario(const QString &scenario, const QString &dir, const QByteArray *spdlogLevel = nullptr)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("SPDLOG_LEVEL");
    if (spdlogLevel)
        env.insert("SPDLOG_LEVEL", QString::fromLatin1(*spdlogLevel));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(dir);
    child.start(QCoreApplication::applicationFilePath(), {"--child", scenario, dir});
    ChildResult result;
    if (!child.waitForFinished(60000))
        return result;
    result.crashed = child.exitStatus() == QProcess::CrashExit;
    result.exitCode = child.exitCode();
    result.out = QString::fromUtf8(child.readAllStandardOutput());
    result.err = QString::fromUtf8(child.readAllStandardError());
    return result;
}

QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestQSpdLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void beforeInitStaysOutOfTheFile();
    void consoleOnlyAndPattern();
    void environmentLevel_data();
    void environmentLevel();
    void unwritableFileKeepsTheConsole();
    void dailyFileName();
    void fatalMessageReachesTheFile();
    void rotation();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestQSpdLog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestQSpdLog::beforeInitStaysOutOfTheFile()
{
    const ChildResult r = runScenario("before", m_dir->path());
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.contains("logged before init"));
    const QString file = readFile(logFile(m_dir->path()));
    QVERIFY(file.contains("logged after init"));
    QVERIFY(!file.contains("logged before init"));
}

void TestQSpdLog::consoleOnlyAndPattern()
{
    const ChildResult r = runScenario("console", m_dir->path());
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    static const QRegularExpression line(QStringLiteral(
        R"(^\[\d{8} \d\d:\d\d:\d\d\.\d{3}\]\[TID \d+\]\[ET \d+\]\[tst_qspdlog\.cpp:\d+ .*runChild.*\]: (.*)$)"));
    const auto first = line.match(lines[0]);
    QVERIFY2(first.hasMatch(), qPrintable(lines[0]));
    QCOMPARE(first.captured(1), QString("braces {} and {0} stay"));
    QVERIFY2(line.match(lines[1]).captured(1) == "warning line", qPrintable(lines[1]));
    // Standard error only: nothing written in the working folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestQSpdLog::environmentLevel_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("unset");
    QTest::addColumn<QStringList>("shown");
    const QStringList all{"debug", "info", "warning", "critical"};
    QTest::newRow("unset") << QByteArray() << true << all;
    QTest::newRow("empty") << QByteArray("") << false << all;
    QTest::newRow("warn") << QByteArray("warn") << false << QStringList{"warning", "critical"};
    QTest::newRow("upper case") << QByteArray("WARN") << false << QStringList{"warning", "critical"};
    QTest::newRow("own logger") << QByteArray("multi_sink=error") << false << QStringList{"critical"};
    QTest::newRow("own logger beats bare") << QByteArray("info,multi_sink=err") << false << QStringList{"critical"};
    QTest::newRow("other logger") << QByteArray("other=error") << false << all;
    QTest::newRow("unknown name") << QByteArray("loud") << false << all;
    QTest::newRow("too long") << QByteArray("warn,") + QByteArray(600, ' ') << false << all;
}

void TestQSpdLog::environmentLevel()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, unset);
    QFETCH(QStringList, shown);
    const ChildResult r = runScenario("levels", m_dir->path(), unset ? nullptr : &value);
    QCOMPARE(r.exitCode, 0);
    const QString file = readFile(logFile(m_dir->path()));
    for (const QString level : {"debug", "info", "warning", "critical"}) {
        const QString text = "line " + level;
        QCOMPARE(r.err.contains(text), shown.contains(level));
        QCOMPARE(file.contains(text), shown.contains(level));
    }
}

void TestQSpdLog::unwritableFileKeepsTheConsole()
{
    QFile blocker(m_dir->filePath("plain-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ChildResult r = runScenario("unwritable", m_dir->path());
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(!r.out.trimmed().isEmpty() && r.out.endsWith('\n'), qPrintable(r.out));
    QVERIFY(r.err.contains("still on the console"));
}

void TestQSpdLog::dailyFileName()
{
    const ChildResult r = runScenario("daily", m_dir->path());
    QCOMPARE(r.exitCode, 0);
    const QString name = "KyNvrGui_test_" + QDate::currentDate().toString("yyyy-MM-dd") + ".log";
    QVERIFY2(readFile(m_dir->filePath(name)).contains("daily line"),
        qPrintable(QDir(m_dir->path()).entryList(QDir::Files).join(' ')));
}

void TestQSpdLog::fatalMessageReachesTheFile()
{
    const ChildResult r = runScenario("fatal", m_dir->path());
    QVERIFY(r.crashed);
    const QString file = readFile(logFile(m_dir->path()));
    QVERIFY(file.contains("line before the end"));
    QVERIFY(file.contains("the reason for the end"));
}

void TestQSpdLog::rotation()
{
    const ChildResult r = runScenario("rotate", m_dir->path());
    QCOMPARE(r.exitCode, 0);
    QDir dir(m_dir->path());
    QStringList expected{"KyNvrGui_test.log"};
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("KyNvrGui_test.%1.log").arg(i);
    QStringList found = dir.entryList(QDir::Files);
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    QCOMPARE(found, expected);
    for (const QString &name : found)
        QVERIFY(QFileInfo(dir.filePath(name)).size() <= qint64(QSpdLog::RotateBytes));

    // The newest rotated file is number 1: its lines come after those of number 2.
    auto firstSeq = [&](const QString &name) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = file.readLine();
        const int at = line.indexOf("seq ");
        return at < 0 ? -1 : line.mid(at + 4, 8).toInt();
    };
    QVERIFY(firstSeq("KyNvrGui_test.2.log") >= 0);
    QVERIFY(firstSeq("KyNvrGui_test.1.log") > firstSeq("KyNvrGui_test.2.log"));
    QVERIFY(firstSeq("KyNvrGui_test.log") > firstSeq("KyNvrGui_test.1.log"));
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TestQSpdLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qspdlog.moc"
