/*
 * Checks the step from colour names to colours: Theme::sheet() replaces names such as @Text in a
 * style sheet, Qt paints the result, and painting code can turn the same values into a QColor. The
 * expected numbers are written out here, so a changed theme value or a changed way of reading it
 * makes a row fail.
 */
#include "theme/KyTheme.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QtTest>

class TestKyTheme : public QObject
{
    Q_OBJECT
private slots:
    void namesBecomeValues_data();
    void namesBecomeValues();
    void namedSheetPaints();
    void paintedValuesParse();
    void alphaColoursKeepTheirNumbers_data();
    void alphaColoursKeepTheirNumbers();
};

void TestKyTheme::namesBecomeValues_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in a rule") << "#a{color:@Text;background:@Panel}"
                               << "#a{color:#FFFFFF;background:#242424}";
    QTest::newRow("at the end") << "color:@Action"
                                << "color:#1F74FB";
    // The %1 has to come through unchanged, so that the caller can still fill it in with arg().
    QTest::newRow("next to a placeholder") << "border:%1px solid @PanelBorder;"
                                           << "border:%1px solid #505050;";
    // An unknown name is left as written and does not stop the work: the @Text behind it is still
    // replaced.
    QTest::newRow("unknown stays") << "color:@NoSuchRole;x:@Text"
                                   << "color:@NoSuchRole;x:#FFFFFF";
    QTest::newRow("a bare @") << "a@ b@"
                              << "a@ b@";
    QTest::newRow("no names") << "QLabel{font-size:20px}"
                              << "QLabel{font-size:20px}";
}

void TestKyTheme::namesBecomeValues()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    QCOMPARE(Theme::sheet(sheet), expected);
}

// What the user sees: Qt paints the named colour, not a fallback.
void TestKyTheme::namedSheetPaints()
{
    QWidget widget;
    widget.setObjectName(QStringLiteral("box"));
    widget.setAttribute(Qt::WA_StyledBackground);
    widget.setStyleSheet(Theme::sheet(u"#box{background:@Action;border:none;}"));
    widget.resize(40, 20);
    const QImage shot = widget.grab().toImage();
    // The middle of the 40x20 widget, well away from the edges.
    QCOMPARE(shot.pixelColor(20, 10), QColor(QLatin1String(Theme::Color::Action)));
    QCOMPARE(QByteArray(Theme::colorNamed(u"Panel")), QByteArray(Theme::Color::Panel));
    // "Panels" begins with a known name, so matching by prefix would find Panel; the lookup has to
    // compare whole names and give null here.
    QVERIFY(!Theme::colorNamed(u"Panels"));
}

// Painting code reads the values through QColor, which knows no rgba() text: only the names
// meant for style sheets may be written that way.
void TestKyTheme::paintedValuesParse()
{
// The included list calls this macro once per colour, which turns each entry into a check with the
// colour's name as its message. A colour added to the list is therefore covered without a change
// here.
#define KY_THEME_COLOR(name, value)                                                                                    \
    QVERIFY2(QByteArray(value).startsWith("rgb") || Theme::color(Theme::Color::name).isValid(), #name);
#include "theme/KyThemeColors.inc"
#undef KY_THEME_COLOR
}

// Colours that painting code once built from numbers, alpha first in the theme's #AARRGGBB.
void TestKyTheme::alphaColoursKeepTheirNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("expected");
    // QColor takes red, green, blue, alpha, while the theme text puts alpha first: this white with
    // alpha 0x66 is #66FFFFFF there. Swapping the two orders would still give a valid but
    // different colour.
    QTest::newRow("other month") << "OtherMonth" << QColor(0xFF, 0xFF, 0xFF, 0x66);
    QTest::newRow("dimmed text") << "TextDimmed" << QColor(255, 255, 255, 125);
    QTest::newRow("selected tile") << "FileSelected" << QColor(0x61, 0x9E, 0xFF, 0x33);
    QTest::newRow("tile caption") << "FileCaption" << QColor(0xFF, 0xFF, 0xFF, 0x80);
    QTest::newRow("hit area") << "HitArea" << QColor(0, 0, 0, 1);
    QTest::newRow("ring background") << "RingBackground" << QColor(0, 0, 0, 30);
    QTest::newRow("ring track") << "RingTrack" << QColor(0, 0, 0, 50);
    // 31, 116, 251 is 1F74FB in hex, the same blue as Action, and alpha 102 is 0x66.
    QTest::newRow("chart guide") << "ChartGrid" << QColor(31, 116, 251, 102);
    QTest::newRow("closed item text") << "SwitchOffText" << QColor(0x33, 0x33, 0x33, 0x88);
    // Fully transparent, yet the 0x24 parts matter: a fade towards it keeps the Panel grey instead
    // of passing through another tint.
    QTest::newRow("list fade end") << "PanelClear" << QColor(0x24, 0x24, 0x24, 0);
}

void TestKyTheme::alphaColoursKeepTheirNumbers()
{
    QFETCH(QString, name);
    QFETCH(QColor, expected);
    const char *value = Theme::colorNamed(name);
    // An unknown name gives null, which must stop the test before the value is read.
    QVERIFY(value);
    // Compares the packed channels, since QColor's own comparison also looks at how the colour is
    // specified.
    QCOMPARE(Theme::color(value).rgba(), expected.rgba());
}

QTEST_MAIN(TestKyTheme)
#include "tst_kytheme.moc"
