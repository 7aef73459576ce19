#include "KySafePath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestKySafePath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void names_data();
    void names();
    void plainNames_data();
    void plainNames();
    void isInside_data();
    void isInside();
    void links();
};

void TestKySafePath::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // relative to the folder; empty: refused
    QTest::newRow("file") << "a.mp4"
                          << "a.mp4";
    QTest::newRow("sub folder") << "2024/05/a.mp4"
                                << "2024/05/a.mp4";
    QTest::newRow("dots inside a name") << "a..b.mp4"
                                        << "a..b.mp4";
    QTest::newRow("colon later in a name") << "10:30 class.mp4"
                                           << "10:30 class.mp4";
    const char *refused[] = {"", "..", "../x", "a/../../x", "a/../b", "/etc/passwd", ".", "./a", "a/./b", "a//b", "a/",
        "..\\x", "a\\b", "C:x", "c:/x", "\\\\srv\\s"};
    for (const char *name : refused)
        QTest::newRow(qPrintable(QStringLiteral("refused %1").arg(name))) << QString::fromLatin1(name) << QString();
    QTest::newRow("refused NUL") << QStringLiteral("a%1/../../x").arg(QChar(0)) << QString();
}

void TestKySafePath::names()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString folder = QStringLiteral("/data/kynvr/download");
    const auto path = KySafePath::inside(folder, name);
    if (expected.isEmpty()) {
        QVERIFY2(!path, qPrintable(path.value_or(QString())));
    } else {
        QVERIFY(path);
        QCOMPARE(*path, folder + QLatin1Char('/') + expected);
    }
    QVERIFY(!KySafePath::inside(QString(), QStringLiteral("a")));
}

void TestKySafePath::plainNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("name") << "a.jpg" << true;
    QTest::newRow("sub folder") << "a/b.jpg" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("backslash") << "a\\b" << false;
}

void TestKySafePath::plainNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(KySafePath::isPlainName(name), plain);
}

void TestKySafePath::isInside_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");
    QTest::newRow("child") << "/d/f"
                           << "/d/f/x" << true;
    QTest::newRow("folder with slash") << "/d/f/"
                                       << "/d/f/x" << true;
    QTest::newRow("folder itself") << "/d/f"
                                   << "/d/f" << false;
    QTest::newRow("sibling with the same prefix") << "/d/f"
                                                  << "/d/fx/y" << false;
    QTest::newRow("climbs out") << "/d/f"
                                << "/d/f/../g" << false;
    QTest::newRow("relative path") << "/d/f"
                                   << "f/x" << false;
    QTest::newRow("root folder") << "/"
                                 << "/x" << true;
}

void TestKySafePath::isInside()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(bool, inside);
    QCOMPARE(KySafePath::isInside(folder, path), inside);
}

void TestKySafePath::links()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());
    QVERIFY(dir.mkpath("folder/sub"));
    QVERIFY(dir.mkpath("outside"));
    const QString folder = root.filePath("folder");
    QVERIFY(QFile::link(root.filePath("outside"), root.filePath("folder/out")));
    QVERIFY(QFile::link(root.filePath("folder/sub"), root.filePath("folder/in")));
    QVERIFY(QFile::link(root.filePath("outside/missing"), root.filePath("folder/dangling")));
    QVERIFY(QFile::link(root.filePath("folder/loop2"), root.filePath("folder/loop1")));
    QVERIFY(QFile::link(root.filePath("folder/loop1"), root.filePath("folder/loop2")));

    QVERIFY(!KySafePath::inside(folder, "out"));
    QVERIFY(!KySafePath::inside(folder, "out/new.mp4"));
    QVERIFY(!KySafePath::inside(folder, "dangling"));
    QVERIFY(!KySafePath::inside(folder, "loop1/x"));
    QCOMPARE(KySafePath::inside(folder, "in/new.mp4").value_or(QString()), folder + "/in/new.mp4");
    QCOMPARE(KySafePath::inside(folder, "sub/a/b.mp4").value_or(QString()), folder + "/sub/a/b.mp4");

    // The folder itself reached through a link is fine.
    QVERIFY(QFile::link(folder, root.filePath("alias")));
    QCOMPARE(KySafePath::inside(root.filePath("alias"), "sub/x").value_or(QString()), root.filePath("alias/sub/x"));
}

QTEST_GUILESS_MAIN(TestKySafePath)
#include "tst_kysafepath.moc"
