#include "theme/KyElide.h"

#include <QApplication>
#include <QtTest>

class TestKyElide : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bounded_data();
    void bounded();
    void measuresOnlyTheBoundedText();
};

namespace {
const QChar ellipsis(0x2026);
// Five megabytes whose start, middle and end can be told apart.
QString huge()
{
    return QStringLiteral("Start") + QString(5 * 1024 * 1024, QLatin1Char('m')) + QStringLiteral("End");
}
} // namespace

void TestKyElide::bounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("ends");
    const QString big = huge();
    QTest::newRow("short, unchanged") << QStringLiteral("Room 301") << int(Qt::ElideRight) << "Room 301"
                                      << "Room 301";
    QTest::newRow("exactly the bound") << QString(KyElide::MaxChars, 'x') << int(Qt::ElideRight) << "xxx"
                                       << "xxx";
    QTest::newRow("right") << big << int(Qt::ElideRight) << "Startmm" << QString("mm") + ellipsis;
    QTest::newRow("left") << big << int(Qt::ElideLeft) << QString(ellipsis) + "mm"
                          << "mmEnd";
    QTest::newRow("middle") << big << int(Qt::ElideMiddle) << "Startmm"
                            << "mmEnd";
    // A character outside the basic plane is two code units; the cut never splits it.
    QString pairs;
    for (int i = 0; i < KyElide::MaxChars; ++i)
        pairs += QString::fromUcs4(U"\U0001F600");
    QTest::newRow("surrogate pairs") << pairs << int(Qt::ElideRight) << pairs.left(4) << QString(ellipsis);
}

void TestKyElide::bounded()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(QString, starts);
    QFETCH(QString, ends);
    const QString out = KyElide::bounded(text, Qt::TextElideMode(mode));
    QVERIFY(out.size() <= KyElide::MaxChars);
    QVERIFY(out.startsWith(starts));
    QVERIFY(out.endsWith(ends));
    if (text.size() <= KyElide::MaxChars)
        QCOMPARE(out, text);
    else
        QCOMPARE(out.count(ellipsis), 1);
    for (int i = 0; i < out.size(); ++i) {
        if (out.at(i).isHighSurrogate())
            QVERIFY(++i < out.size() && out.at(i).isLowSurrogate());
        else
            QVERIFY(!out.at(i).isLowSurrogate());
    }
}

void TestKyElide::measuresOnlyTheBoundedText()
{
    // What is elided for five megabytes is what is elided for a thousand characters of it:
    // the rest is never measured.
    const QFontMetrics metrics(QApplication::font());
    const QString big = huge();
    const QString window = big.left(KyElide::MaxChars) + big.right(KyElide::MaxChars);
    for (Qt::TextElideMode mode : {Qt::ElideRight, Qt::ElideMiddle}) {
        const QString out = KyElide::text(metrics, big, mode, 400);
        QCOMPARE(out, KyElide::text(metrics, window, mode, 400));
        QVERIFY(metrics.horizontalAdvance(out) <= 400);
        QVERIFY(out.contains(ellipsis));
    }
    // A short text that fits is left as it is.
    QCOMPARE(KyElide::text(metrics, QStringLiteral("Room 301"), Qt::ElideMiddle, 400), QStringLiteral("Room 301"));
}

QTEST_MAIN(TestKyElide)
#include "tst_kyelide.moc"
