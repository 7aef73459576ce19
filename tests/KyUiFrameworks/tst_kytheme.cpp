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
};

void TestKyTheme::namesBecomeValues_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in a rule") << "#a{color:@Text;background:@Panel}"
                               << "#a{color:#FFFFFF;background:#242424}";
    QTest::newRow("at the end") << "color:@Action"
                                << "color:#1F74FB";
    QTest::newRow("next to a placeholder") << "border:%1px solid @PanelBorder;"
                                           << "border:%1px solid #505050;";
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
    QCOMPARE(shot.pixelColor(20, 10), QColor(QLatin1String(Theme::Color::Action)));
    QCOMPARE(QByteArray(Theme::colorNamed(u"Panel")), QByteArray(Theme::Color::Panel));
    QVERIFY(!Theme::colorNamed(u"Panels"));
}

QTEST_MAIN(TestKyTheme)
#include "tst_kytheme.moc"
