/*
 * Checks the start-up helpers by calling them directly: the screen factor, the language taken from
 * a locale setting, the build line, the pruning of old logs and the choice of folders. Each _data
 * function supplies rows, and Qt Test runs the test of the same name once per row. The log and
 * folder tests work in temporary directories, and the folder test passes its input through the
 * process environment.
 */
#include "startup/KyStartup.h"
#include "startup/KyStartupFolders.h"

#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <utime.h>

class TestKyStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void screenScale_data();
    void screenScale();
    void language_data();
    void language();
    void buildLine();
    void clearLog_data();
    void clearLog();
    void installRootFromLauncher();
};

void TestKyStartup::screenScale_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("factor");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << "1";
    QTest::newRow("1280x720") << QSize(1280, 720) << "1";
    QTest::newRow("1366x768") << QSize(1366, 768) << "1";
    // The rows fit the smaller of width/1920 and height/1080, but not less than 1. For 2560x1600
    // that is min(1.333, 1.481), for 2560x1080 it is min(1.333, 1), and 1366x768 is held at 1.
    QTest::newRow("2560x1440") << QSize(2560, 1440) << "1.33333";
    QTest::newRow("3840x2160") << QSize(3840, 2160) << "2";
    QTest::newRow("2560x1600") << QSize(2560, 1600) << "1.33333";
    QTest::newRow("2560x1080") << QSize(2560, 1080) << "1";
}

void TestKyStartup::screenScale()
{
    QFETCH(QSize, screen);
    QFETCH(QString, factor);
    // Comparing six significant digits as text lets a factor of 4/3 match "1.33333" without an
    // exact floating-point value.
    QCOMPARE(QString::number(KyStartup::screenScale(screen), 'g', 6), factor);
}

void TestKyStartup::language_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("language");
    QTest::newRow("zh_CN") << "zh_CN" << int(QLocale::Chinese);
    // The one row whose result is not the language of the setting: Italian is expected to come out
    // as English.
    QTest::newRow("it_IT") << "it_IT" << int(QLocale::English);
    QTest::newRow("ja_JP") << "ja_JP" << int(QLocale::Japanese);
    QTest::newRow("ko_KR") << "ko_KR" << int(QLocale::Korean);
    QTest::newRow("en_US") << "en_US" << int(QLocale::English);
}

void TestKyStartup::language()
{
    QFETCH(QString, setting);
    QFETCH(int, language);
    QCOMPARE(int(KyStartup::localeLanguage(setting)), language);
}

void TestKyStartup::buildLine()
{
    const QString line = KyStartup::buildLine();
    // Only the shape is checked, since the time itself differs from build to build.
    QVERIFY(QRegularExpression("^build time:\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$").match(line).hasMatch());
}

void TestKyStartup::clearLog_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("removed");
    // Three matching logs are kept, so removed is files minus 3: six files lose three.
    QTest::newRow("three") << 3 << 0;
    QTest::newRow("four") << 4 << 1;
    QTest::newRow("six") << 6 << 3;
}

void TestKyStartup::clearLog()
{
    QFETCH(int, files);
    QFETCH(int, removed);
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < files; ++i) {
        // The index is the last digit of the date, 20260300 to 20260305 for six files, so the
        // names sort in the order of creation.
        const QString path = dir.filePath(QString("KyNvrGui_2026030%1_080000.log").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Older files first. Where the file system keeps birth times they tie or follow this
        // order, and a tie falls back on the name, which holds the start time.
        const utimbuf times{time_t(1700000000 + i * 100), time_t(1700000000 + i * 100)};
        QCOMPARE(utime(QFile::encodeName(path).constData(), &times), 0);
        names << path;
    }
    // Lacks the KyNvrGui_ prefix, so it must neither be deleted nor count towards the three that
    // are kept.
    QFile other(dir.filePath("other.log"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    const QStringList gone = KyStartup::clearLog(dir.path());
    QCOMPARE(gone.size(), removed);
    for (int i = 0; i < removed; ++i)
        QVERIFY(gone.contains(names[i])); // the oldest go
    QVERIFY(QFile::exists(dir.filePath("other.log")));
    QCOMPARE(QDir(dir.path()).entryList({"KyNvrGui_*"}, QDir::Files).size(), qMin(files, 3));
}

void TestKyStartup::installRootFromLauncher()
{
    // A version started by the launcher keeps the install root's settings and logs.
    QTemporaryDir root;
    qputenv("KY_INSTALL_ROOT", root.path().toUtf8());
    const KyStartup::Folders folders = KyStartup::chooseFolders();
    // Removed before the checks, because a failing QCOMPARE returns at once and would leave the
    // variable set for whatever runs later in this process.
    qunsetenv("KY_INSTALL_ROOT");
    QCOMPARE(folders.config, root.path() + "/config");
    QCOMPARE(folders.logs, root.path() + "/logs");
    QCOMPARE(qEnvironmentVariable("PATH_KY_CONF"), root.path() + "/config");
}

QTEST_MAIN(TestKyStartup)
#include "tst_kystartup.moc"
