/*
 * Runs the launcher executable against small installs built in temporary folders. install() copies
 * the launcher, fakeProgram() puts shell scripts where programs would lie, and run() starts the
 * copy with a chosen environment. The script that gets started prints one line with its own path,
 * the install root and the scale factor, and the tests judge the launcher by that line.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The launcher picks the program that the version file names, in a copy of the install, and
// never lets that file point outside it.
class TestKyZKLancher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choice_data();
    void choice();
    void installRootFromTheEnvironment();
    void nothingToStart();

private:
    // A stand-in program that prints who it is and what it was given.
    static bool fakeProgram(const QString &path);
    static QString install(QTemporaryDir &dir);
    static QProcess *run(QProcess &process, const QString &launcher, const QProcessEnvironment &env);
};

bool TestKyZKLancher::fakeProgram(const QString &path)
{
    // The program may lie in a versioned folder that does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // $0 tells which copy was started. ${QT_SCALE_FACTOR-unset} prints "unset" when the variable
    // is missing but nothing when it is set to an empty value, so the two cases stay apart.
    file.write("#!/bin/sh\necho \"$0|$KY_INSTALL_ROOT|${QT_SCALE_FACTOR-unset}\"\n");
    // Closed before it is run, as Linux refuses to execute a file that is still open for writing.
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The launcher copied into `dir`, as an installed one lies beside its programs.
QString TestKyZKLancher::install(QTemporaryDir &dir)
{
    const QString launcher = dir.filePath(QStringLiteral("KyZKLancher"));
    // KY_LAUNCHER has to expand to a string literal. A failed copy gives an empty string, which
    // callers check before they start anything.
    return QFile::copy(QStringLiteral(KY_LAUNCHER), launcher) ? launcher : QString();
}

QProcess *TestKyZKLancher::run(QProcess &process, const QString &launcher, const QProcessEnvironment &env)
{
    process.setProcessEnvironment(env);
    process.start(launcher, QStringList());
    process.waitForFinished(20000);
    // Hands back the caller's own object; nothing is allocated here.
    return &process;
}

void TestKyZKLancher::choice_data()
{
    QTest::addColumn<QByteArray>("versionFile");
    QTest::addColumn<QString>("installed"); // a versioned folder with a program, "" for none
    QTest::addColumn<QString>("expected");  // relative to the install root
    // The line break after the version is part of the case: it must not end up in the folder name.
    QTest::newRow("installed version") << QByteArray("1.1.2.20250228\n") << "1.1.2.20250228"
                                       << "1.1.2.20250228/KyControlGui";
    QTest::newRow("version not installed") << QByteArray("1.1.3.1") << ""
                                           << "KyControlGui";
    // A null array means that no file is written at all. A versioned folder is present, but
    // without the file it is not picked.
    QTest::newRow("no version file") << QByteArray() << "1.1.2.1"
                                     << "KyControlGui";
    // A program really is placed at ../outside, so a launcher that followed the path would start
    // it and fail the comparison.
    QTest::newRow("climbs out") << QByteArray("../outside") << "../outside"
                                << "KyControlGui";
    QTest::newRow("absolute") << QByteArray("/tmp") << ""
                              << "KyControlGui";
    // The folder exists and has a program, so the refusal comes from the name not looking like a
    // version.
    QTest::newRow("not a version") << QByteArray("beta") << "beta"
                                   << "KyControlGui";
    // Starts with a valid version and then climbs out to the same outside folder; checking just
    // the beginning of the text would let it through.
    QTest::newRow("version then path") << QByteArray("1.1.2.1/../../outside") << "../outside"
                                       << "KyControlGui";
}

void TestKyZKLancher::choice()
{
    QFETCH(QByteArray, versionFile);
    QFETCH(QString, installed);
    QFETCH(QString, expected);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    QVERIFY(QDir(top.path()).mkpath("root"));
    // The install lies one level down, in top/root/ plus a random name. "../outside" therefore
    // lands in top/root/outside, still within the temporary folder, and is removed along with it.
    QTemporaryDir root(top.filePath("root/XXXXXX"));
    const QString launcher = install(root);
    QVERIFY(!launcher.isEmpty());
    QVERIFY(fakeProgram(root.filePath("KyControlGui")));
    if (!installed.isEmpty())
        QVERIFY(fakeProgram(root.filePath(installed + "/KyControlGui")));
    if (!versionFile.isNull()) {
        // The file object ends with this block, which flushes and closes it before the launcher
        // reads it.
        QFile file(root.filePath("version"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(versionFile);
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A root inherited from the shell running the tests would send the launcher to another
    // install.
    env.remove("KY_INSTALL_ROOT");
    // Set on purpose, so that "unset" in the output shows that the launcher removed it.
    env.insert("QT_SCALE_FACTOR", "2");
    QProcess process;
    run(process, launcher, env);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QStringList seen = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split('|');
    QCOMPARE(seen.size(), 3);
    // Both paths are cleaned first, so a different spelling of the same path does not count as a
    // failure.
    QCOMPARE(QDir::cleanPath(seen[0]), QDir::cleanPath(root.filePath(expected)));
    // Every version shares the one install; the scale is worked out again by the program.
    QCOMPARE(seen[1], QDir(root.path()).absolutePath());
    QCOMPARE(seen[2], QString("unset"));
}

void TestKyZKLancher::installRootFromTheEnvironment()
{
    QTemporaryDir here, elsewhere;
    const QString launcher = install(here);
    QVERIFY(!launcher.isEmpty());
    // Both folders get a program, so the printed path tells which root was used.
    QVERIFY(fakeProgram(here.filePath("KyControlGui")));
    QVERIFY(fakeProgram(elsewhere.filePath("KyControlGui")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    env.insert("KY_INSTALL_ROOT", elsewhere.path());
    QProcess chosen;
    run(chosen, launcher, env);
    // The first field of the script's output is $0, the path of the program that ran.
    QCOMPARE(QString::fromUtf8(chosen.readAllStandardOutput()).section('|', 0, 0), elsewhere.filePath("KyControlGui"));

    // A root that does not exist falls back to the launcher's own folder.
    env.insert("KY_INSTALL_ROOT", elsewhere.filePath("missing"));
    QProcess fallback;
    run(fallback, launcher, env);
    QCOMPARE(QString::fromUtf8(fallback.readAllStandardOutput()).section('|', 0, 0), here.filePath("KyControlGui"));
}

// With no program in the root the launcher has to end by itself with code 1 and a message on the
// error output, rather than crash or report success.
void TestKyZKLancher::nothingToStart()
{
    QTemporaryDir root;
    const QString launcher = install(root);
    QVERIFY(!launcher.isEmpty());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("KY_INSTALL_ROOT");
    QProcess process;
    run(process, launcher, env);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardError().contains("launch failed"));
}

// Runs with a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestKyZKLancher)
#include "tst_kyzklancher.moc"
