/*
 * Checks KyFitText in two ways. staysInItsBox() paints white text on a transparent image and looks
 * at which pixels got ink, so it judges the drawing itself. captionFits() paints nothing: it takes
 * the caption that fitCaption() returns, with its size and line breaks, and measures the lines
 * again with font metrics.
 */
#include "theme/KyFitText.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

class TestKyFitText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void staysInItsBox_data();
    void staysInItsBox();
    void captionFits_data();
    void captionFits();
};

namespace {
// The box of the painted ink of `image` (white on transparent).
QRect ink(const QImage &image)
{
    // Starts as a null rectangle, which |= replaces with the first inked pixel. An image without
    // ink thus returns an empty rectangle, and the caller tests for that. Pixels with alpha 40 or
    // less are passed over, so a faint antialiased fringe doesn't count as ink.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40)
                r |= QRect(x, y, 1, 1);
    return r;
}
} // namespace

void TestKyFitText::staysInItsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("width");
    const int wrap = Qt::AlignCenter | Qt::TextWordWrap;
    const int line = Qt::AlignLeft | Qt::AlignVCenter;
    // A class tag at 1366x768, and a chart legend slot.
    QTest::newRow("tag, one long word") << "Microlezione" << wrap << 28;
    QTest::newRow("tag, two words wrap") << "Micro Lesson" << wrap << 28;
    QTest::newRow("tag, fits") << "live" << wrap << 28;
    QTest::newRow("legend, long name") << "Partecipazione" << line << 50;
    QTest::newRow("legend, Chinese") << QString::fromUtf8("参与度参与度参与度") << line << 30;
}

// The ink never leaves the box, whatever the text, and a text that fits is drawn at its size.
void TestKyFitText::staysInItsBox()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(int, width);
    // Larger than the box on all sides, so that ink outside the box lands on the image and is
    // seen. At width 28 the box covers x 40 to 67 of 200 and y 5 to 54 of 60.
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRect box(40, 5, width, 50);
    {
        // The inner block ends the painter before ink() reads the image.
        QPainter painter(&image);
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(Qt::white);
        KyFitText::draw(painter, box, flags, text, 7);
    }
    const QRect drawn = ink(image);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(box.contains(drawn),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
    QFont font;
    font.setPixelSize(11);
    if (QFontMetrics(font).horizontalAdvance(text) <= width)
        QVERIFY(drawn.height() >= 7); // not shrunk to nothing
}

void TestKyFitText::captionFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("fits");
    QTest::newRow("fits as it is") << "Base" << 132 << 1 << true;
    QTest::newRow("a little long shrinks") << "Diretta/Reg" << 120 << 1 << true;
    QTest::newRow("two words wrap") << "Remote Collaboration" << 132 << 2 << true;
    QTest::newRow("slash breaks") << "Diretta/Registrazione" << 160 << 2 << true;
    QTest::newRow("no break") << QString::fromUtf8("远程互动远程互动远程互动") << 132 << 1 << false;
}

// A caption is cut only where no size and no break fits it, and then at the smallest size.
void TestKyFitText::captionFits()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, lines);
    QFETCH(bool, fits);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(24);
    const KyFitText::Caption caption = KyFitText::fitCaption(font, text, width, 18);
    QCOMPARE(caption.fits, fits);
    QCOMPARE(caption.text.count('\n') + 1, lines);
    // A break may replace a space or be added after a slash, so both sides are compared without
    // spaces: "Remote\nCollaboration" and "Remote Collaboration" both become
    // "RemoteCollaboration". No character may be lost, even where the caption doesn't fit.
    QCOMPARE(QString(caption.text).replace('\n', ' ').remove(' '), QString(text).remove(' '));
    QVERIFY(caption.pixelSize >= 18 && caption.pixelSize <= 24);
    if (!fits)
        QCOMPARE(caption.pixelSize, 18);
    // The lines are measured at the size that was returned, not at the 24 pixels asked for.
    font.setPixelSize(caption.pixelSize);
    for (const QString &line : caption.text.split('\n'))
        QVERIFY2(!fits || QFontMetrics(font).horizontalAdvance(line) <= width, qPrintable(line));
}

QTEST_MAIN(TestKyFitText)
#include "tst_kyfittext.moc"
