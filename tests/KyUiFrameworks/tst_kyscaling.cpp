/*
 * Checks that a widget tree built for one design size is scaled by a ratio, and that the sizes
 * come from a stored baseline and not from the last result. The ratio is static in KyScaling and
 * shared by all tests, so init() sets it back to 1:1 before each of them. A test sets a ratio,
 * calls apply on a root widget and compares sizes, fonts, spacings and style sheets with truncated
 * products. The baseline is kept as a widget property holding the style sheet and a binary record,
 * whose layout and rejection rules have their own tests. The program's main() also serves as a
 * child process that runs the scaler on a full-size screen.
 */
#include "scaling/KyScaling.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtEndian>

// The design canvas: a small form with one of everything the scaler touches.
struct Form
{
    // The root is a plain member and owns the whole tree, so the pointers below are valid for the
    // life of the form and need no deletion.
    QWidget root;
    QLabel *label = nullptr;
    QPushButton *button = nullptr;
    QTableView *table = nullptr;
    QTreeView *tree = nullptr;
    QListView *list = nullptr;
    QWidget *grid = nullptr;
    QWidget *hidden = nullptr;
    QWidget *placed = nullptr;
    QHBoxLayout *row = nullptr;
    QSpacerItem *fixedWidth = nullptr;
    QSpacerItem *fixedHeight = nullptr;

    Form()
    {
        auto *column = new QVBoxLayout(&root);
        column->setContentsMargins(10, 20, 30, 1);
        column->setSpacing(6);

        label = new QLabel("text");
        label->setMinimumSize(100, 40);
        // The unlimited width must stay unlimited when scaled, while the height of 50 beside it
        // shrinks.
        label->setMaximumSize(KyScaling::Unlimited, 50);
        label->setIndent(10);
        // A QFont holds its size either in pixels or in points, and the other getter returns -1.
        // The label uses pixels and the button points, so both ways are covered.
        QFont pixels = label->font();
        pixels.setPixelSize(20);
        label->setFont(pixels);
        label->setStyleSheet("border: 1px solid; font-size: 20px; margin: 0px");
        column->addWidget(label);

        row = new QHBoxLayout;
        row->setContentsMargins(8, 4, 8, 4);
        row->setSpacing(12);
        button = new QPushButton("go");
        button->setIconSize(QSize(32, 32));
        QFont points = button->font();
        points.setPointSize(12);
        button->setFont(points);
        row->addWidget(button);
        // The two spacers are fixed in one direction each, and that is the direction the tests
        // measure.
        fixedWidth = new QSpacerItem(40, 10, QSizePolicy::Fixed, QSizePolicy::Minimum);
        row->addItem(fixedWidth);
        column->addLayout(row);
        fixedHeight = new QSpacerItem(10, 30, QSizePolicy::Minimum, QSizePolicy::Fixed);
        column->addItem(fixedHeight);

        table = new QTableView;
        table->horizontalHeader()->setDefaultSectionSize(100);
        table->verticalHeader()->setDefaultSectionSize(40);
        tree = new QTreeView;
        tree->setIndentation(20);
        list = new QListView;
        list->setSpacing(10);
        column->addWidget(table);
        column->addWidget(tree);
        column->addWidget(list);

        grid = new QWidget;
        auto *gridLayout = new QGridLayout(grid);
        gridLayout->setHorizontalSpacing(20);
        gridLayout->setVerticalSpacing(10);
        gridLayout->addWidget(new QLabel("a"), 0, 0);
        column->addWidget(grid);

        // Placed by coordinates, as Designer forms without a layout do.
        placed = new QWidget(table->viewport());
        // The viewport has no layout to move its children, so this rectangle stays until the
        // scaler changes it.
        placed->setGeometry(100, 50, 200, 100);
        hidden = new QWidget(table->viewport());
        hidden->setGeometry(100, 50, 200, 100);
        hidden->setMinimumSize(60, 30);
        // An explicit hide keeps it hidden when the root is shown; a child left alone would appear
        // with its parent.
        hidden->hide();
    }

    // Everything the scaler sets, as one comparable text.
    QString snapshot() const
    {
        // The root is added by hand because findChildren returns descendants only. Width is
        // recorded for visible widgets and "-" for others, since hidden ones keep their old
        // geometry. The sheet is the last argument, so a percent sign in it is not taken for a
        // placeholder.
        QStringList out;
        const QList<QWidget *> widgets = root.findChildren<QWidget *>();
        for (QWidget *w : widgets + QList<QWidget *>{const_cast<QWidget *>(&root)}) {
            out << QStringLiteral("%1 %2x%3 %4x%5 %6 %7 %8 [%9]")
                       .arg(w->metaObject()->className())
                       .arg(w->minimumWidth())
                       .arg(w->minimumHeight())
                       .arg(w->maximumWidth())
                       .arg(w->maximumHeight())
                       .arg(w->font().pointSize())
                       .arg(w->font().pixelSize())
                       .arg(w->isVisible() ? QString::number(w->geometry().width()) : QString("-"))
                       .arg(w->styleSheet());
        }
        out << QString::number(row->contentsMargins().left()) << QString::number(row->spacing())
            << QString::number(fixedWidth->sizeHint().width()) << QString::number(fixedHeight->sizeHint().height());
        return out.join('\n');
    }
};

class TestKyScaling : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row; without it a ratio left by one test would change
    // the next.
    void init() { KyScaling::setScaling(1, 1); }
    void ratio();
    void values_data();
    void values();
    void styleSheets_data();
    void styleSheets();
    void sheetNumberLimit();
    void scalesTheTree();
    void repeatedRatiosDoNotAccumulate();
    void oneToOneKeepsTheLastSizes();
    void record();
    void decodeRefuses_data();
    void decodeRefuses();
    void badBlobIsReplaced();
    void fullSizeScreenScalesNothing();
};

void TestKyScaling::ratio()
{
    // 1344/1920 is reduced by 192 to 7/10. The two calls with a zero or negative part are ignored,
    // so the ratio remains 7/10.
    KyScaling::setScaling(1344, 1920);
    QCOMPARE(KyScaling::numerator(), 7);
    QCOMPARE(KyScaling::denominator(), 10);
    KyScaling::setScaling(0, 1920);
    KyScaling::setScaling(1344, -1);
    QCOMPARE(KyScaling::numerator(), 7);
    QCOMPARE(KyScaling::denominator(), 10);
}

void TestKyScaling::values_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("scaled");
    // The product is truncated: 15 * 7 / 10 = 10.5 gives 10. A positive value never falls to 0, so
    // 1 stays 1 and a thin border survives, while 0 and the unset marker -1 pass unchanged.
    QTest::newRow("100") << 100 << 70;
    QTest::newRow("40") << 40 << 28;
    QTest::newRow("1 stays at least 1") << 1 << 1;
    QTest::newRow("truncates") << 15 << 10;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-1 unset") << -1 << -1;
    // scaleValue itself gives Unlimited no special treatment: 16777215 * 7 = 117440505, and a
    // tenth of that truncates to 11744050. Keeping a maximum size unlimited is up to apply.
    QTest::newRow("product beyond 32 bits") << KyScaling::Unlimited << 11744050;
}

void TestKyScaling::values()
{
    QFETCH(int, value);
    QFETCH(int, scaled);
    KyScaling::setScaling(1344, 1920);
    QCOMPARE(KyScaling::scaleValue(value), scaled);
}

void TestKyScaling::styleSheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("scaled");
    // Whole numbers directly before px or pt are scaled with the same rules as scaleValue.
    QTest::newRow("border and font") << "border: 1px solid; font-size: 20px;"
                                     << "border: 1px solid; font-size: 14px;";
    QTest::newRow("zero") << "margin: 0px"
                          << "margin: 0px";
    // Just the digits next to the unit count as the number: "1." stays and 5 becomes 3, giving
    // 1.3px.
    QTest::newRow("decimal") << "padding: 1.5px"
                             << "padding: 1.3px";
    QTest::newRow("leading zero") << "padding: 05px"
                                  << "padding: 3px";
    QTest::newRow("points") << "font: 30pt"
                            << "font: 21pt";
    QTest::newRow("bare numbers stay") << "width: 100; color: #202020; opacity: 50%"
                                       << "width: 100; color: #202020; opacity: 50%";
    // A number too large for an int is held at 2147483647 before scaling, and 7/10 of that
    // truncates to 1503238552.
    QTest::newRow("huge number") << "width: 99999999999999px"
                                 << "width: 1503238552px";
    QTest::newRow("empty") << ""
                           << "";
}

void TestKyScaling::styleSheets()
{
    QFETCH(QString, sheet);
    QFETCH(QString, scaled);
    KyScaling::setScaling(7, 10);
    QCOMPARE(KyScaling::scaleStyleSheet(sheet), scaled);
    // At 1:1 the sheet comes back character for character, even "05px" and the huge number, which
    // any other ratio would rewrite.
    KyScaling::setScaling(1, 1);
    QCOMPARE(KyScaling::scaleStyleSheet(sheet), sheet);
}

void TestKyScaling::sheetNumberLimit()
{
    KyScaling::setScaling(7, 10);
    // One call scales at most 200 numbers; the five after that keep their design size.
    QString sheet, expected;
    for (int i = 0; i < 205; ++i) {
        sheet += "10px ";
        expected += i < 200 ? "7px " : "10px ";
    }
    QCOMPARE(KyScaling::scaleStyleSheet(sheet), expected);
}

void TestKyScaling::scalesTheTree()
{
    Form form;
    form.root.show();
    // The form must be on screen before apply, because geometry is scaled for visible widgets
    // only.
    QVERIFY(QTest::qWaitForWindowExposed(&form.root));
    KyScaling::setScaling(1344, 1920);
    KyScaling::apply(&form.root);

    QCOMPARE(form.label->minimumSize(), QSize(70, 28));
    QCOMPARE(form.label->maximumSize(), QSize(KyScaling::Unlimited, 35));
    QCOMPARE(form.label->font().pixelSize(), 14);
    QCOMPARE(form.label->indent(), 7);
    QCOMPARE(form.label->styleSheet(), QString("border: 1px solid; font-size: 14px; margin: 0px"));
    // Truncation again: 12 points give 8.4 and become 8, and the icon's 32 gives 22.4 and becomes
    // 22.
    QCOMPARE(form.button->font().pointSize(), 8);
    QCOMPARE(form.button->iconSize(), QSize(22, 22));
    QCOMPARE(form.root.layout()->contentsMargins(), QMargins(7, 14, 21, 1));
    QCOMPARE(form.root.layout()->spacing(), 4);
    QCOMPARE(form.row->contentsMargins(), QMargins(5, 2, 5, 2));
    QCOMPARE(form.row->spacing(), 8);
    QCOMPARE(form.fixedWidth->sizeHint().width(), 28);
    QCOMPARE(form.fixedHeight->sizeHint().height(), 21);
    QCOMPARE(form.table->horizontalHeader()->defaultSectionSize(), 70);
    QCOMPARE(form.table->verticalHeader()->defaultSectionSize(), 28);
    QCOMPARE(form.tree->indentation(), 14);
    QCOMPARE(form.list->spacing(), 7);
    auto *grid = static_cast<QGridLayout *>(form.grid->layout());
    QCOMPARE(grid->horizontalSpacing(), 14);
    QCOMPARE(grid->verticalSpacing(), 7);
    QCOMPARE(form.placed->geometry(), QRect(70, 35, 140, 70));
    // Hidden: no geometry, the rest all the same.
    QCOMPARE(form.hidden->geometry(), QRect(100, 50, 200, 100));
    QCOMPARE(form.hidden->minimumSize(), QSize(42, 21));
    // The ratio last applied is noted on the widget itself, as numerator and denominator.
    QCOMPARE(form.label->property(KyScaling::CurrentProperty), QVariant(QVariantList{7, 10}));
}

void TestKyScaling::repeatedRatiosDoNotAccumulate()
{
    Form stepwise;
    Form direct;
    stepwise.root.show();
    direct.root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stepwise.root));
    QVERIFY(QTest::qWaitForWindowExposed(&direct.root));
    KyScaling::setScaling(7, 10);
    KyScaling::apply(&stepwise.root);
    KyScaling::setScaling(9, 10);
    KyScaling::apply(&stepwise.root);
    KyScaling::apply(&direct.root);
    // Starting from the design size, 100 * 9 / 10 is 90. Scaling the earlier 70 again would give
    // 63, and the two forms would differ.
    QCOMPARE(stepwise.snapshot(), direct.snapshot());
    QCOMPARE(stepwise.placed->geometry(), QRect(90, 45, 180, 90));

    // Back above a ratio whose sheet equals the design sheet: the design sheet returns.
    KyScaling::setScaling(11, 10);
    KyScaling::apply(&stepwise.root);
    QCOMPARE(stepwise.label->styleSheet(), QString("border: 1px solid; font-size: 22px; margin: 0px"));
    // At 11/10, 5px gives 5.5 and truncates to 5px, the same text as the design sheet. It must
    // still be written, because the widget is showing 3px at that point.
    Form fives;
    fives.label->setStyleSheet("padding: 5px");
    KyScaling::setScaling(7, 10);
    KyScaling::apply(&fives.root);
    QCOMPARE(fives.label->styleSheet(), QString("padding: 3px"));
    KyScaling::setScaling(11, 10);
    KyScaling::apply(&fives.root);
    QCOMPARE(fives.label->styleSheet(), QString("padding: 5px"));
}

void TestKyScaling::oneToOneKeepsTheLastSizes()
{
    Form form;
    KyScaling::setScaling(7, 10);
    KyScaling::apply(&form.root);
    const QString scaled = form.snapshot();
    // 1920/1920 reduces to 1:1, and apply then leaves the tree alone. It does not bring back the
    // design sizes: the label keeps 70x28 and not its original 100x40.
    KyScaling::setScaling(1920, 1920);
    KyScaling::apply(&form.root);
    QCOMPARE(form.snapshot(), scaled);
    QCOMPARE(form.label->minimumSize(), QSize(70, 28));
}

void TestKyScaling::record()
{
    KyScaling fresh;
    // A record that captured nothing encodes as the plain number 0, which decodeProperty refuses.
    // Its rectangle is empty, and an empty QRect at 0 has its right edge at 0 + 0 - 1 = -1, the
    // value at offset 16.
    QCOMPARE(fresh.encodeProperty(), QVariant(0));
    QCOMPARE(fresh.field(8), 0);
    QCOMPARE(fresh.field(16), -1);
    QCOMPARE(fresh.field(88), -1);
    QCOMPARE(fresh.field(108), 0);

    QLabel label;
    label.setGeometry(5, 6, 100, 40);
    label.setMinimumSize(11, 12);
    label.setIndent(3);
    label.setStyleSheet("color: red");
    KyScaling record;
    record.captureWidget(&label);
    // The property is a list of two: the style sheet as text, then the fixed-size record as bytes.
    const QVariantList value = record.encodeProperty().toList();
    QCOMPARE(value.size(), 2);
    QCOMPARE(value.at(0).toString(), QString("color: red"));
    const QByteArray bytes = value.at(1).toByteArray();
    QCOMPARE(bytes.size(), KyScaling::RecordSize);
    // Reads one 32-bit field at a byte offset. The record is little-endian on every machine, so
    // the bytes are converted and not cast.
    auto word = [&](int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); };
    QCOMPARE(quint32(word(0)), KyScaling::Magic);
    QCOMPARE(word(4), 1);
    QCOMPARE(word(8), 5);
    QCOMPARE(word(12), 6);
    QCOMPARE(word(16), 104); // right = left + width - 1
    // The bottom edge is inclusive as well: 6 + 40 - 1 = 45.
    QCOMPARE(word(20), 45);
    QCOMPARE(word(24), 11);
    QCOMPARE(word(28), 12);
    QCOMPARE(word(32), KyScaling::Unlimited);
    QCOMPARE(word(56), 0); // no layout
    QCOMPARE(word(88), 3);
    QCOMPARE(word(92), -1);
    QCOMPARE(word(96), -1);

    KyScaling copy;
    // Decoding and encoding again must give an equal value, so nothing is lost on the way through
    // the property.
    QVERIFY(copy.decodeProperty(record.encodeProperty()));
    QCOMPARE(copy.styleSheet(), QString("color: red"));
    QCOMPARE(copy.encodeProperty(), record.encodeProperty());
}

void TestKyScaling::decodeRefuses_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("logged");
    // A blank record with the right length and magic number is well formed; the rows below spoil
    // one thing at a time.
    QByteArray good(KyScaling::RecordSize, '\0');
    qToLittleEndian<quint32>(KyScaling::Magic, good.data());
    QByteArray badMagic = good;
    // Byte 0 is the lowest byte of the magic number. Changing it from 19 to 1 lowers the number by
    // 18, from 592908563 to 592908545, as the last row's message shows.
    badMagic[0] = 1;
    // Wrong types and a wrong list length are refused silently. A wrong record size or magic
    // number is also logged.
    QTest::newRow("missing") << QVariant() << QString();
    QTest::newRow("int") << QVariant(0) << QString();
    QTest::newRow("three items") << QVariant(QVariantList{QString(), good, 1}) << QString();
    QTest::newRow("sheet not a string") << QVariant(QVariantList{1, good}) << QString();
    QTest::newRow("record not bytes") << QVariant(QVariantList{QString(), QString()}) << QString();
    QTest::newRow("short") << QVariant(QVariantList{QString(), good.left(100)})
                           << "KyScaling::decodeProperty  size mis-match expecected: 112 , actual: 100";
    QTest::newRow("magic") << QVariant(QVariantList{QString(), badMagic})
                           << "KyScaling::decodeProperty  magic number fail. expecected: 592908563 , actual: 592908545";
}

void TestKyScaling::decodeRefuses()
{
    QFETCH(QVariant, value);
    QFETCH(QString, logged);
    // The text must match the logged line exactly, spelling included. An announced message that
    // never comes fails the test.
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logged));
    KyScaling record;
    QVERIFY(!record.decodeProperty(value));
}

// Global because a Qt message handler is a plain function and cannot capture a local counter.
static int magicFailures = 0;
static void countMagicFailures(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("magic number fail")))
        ++magicFailures;
}

void TestKyScaling::badBlobIsReplaced()
{
    QWidget widget;
    widget.setMinimumSize(50, 20);
    // Right length but wrong magic number, so it passes the size check and is refused at the next
    // one.
    QByteArray bad(KyScaling::RecordSize, '\0');
    widget.setProperty(KyScaling::BaselineProperty, QVariantList{QString(), bad});
    KyScaling::setScaling(1, 2);
    magicFailures = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countMagicFailures);
    KyScaling::apply(&widget);
    // Put back before the checks: a failing QCOMPARE returns at once and would leave the counting
    // handler installed for later tests.
    qInstallMessageHandler(previous);
    // Once, when the baseline is stored; the fresh capture of the current state then decodes.
    QCOMPARE(magicFailures, 1);
    // Half of the fresh capture's 50x20. The stored baseline keeps the unscaled 50 at offset 24,
    // the minimum width.
    QCOMPARE(widget.minimumSize(), QSize(25, 10));
    KyScaling record;
    QVERIFY(record.decodeProperty(widget.property(KyScaling::BaselineProperty)));
    QCOMPARE(record.field(24), 50);
}

void TestKyScaling::fullSizeScreenScalesNothing()
{
    // A child on the test display, which is 1920x1080 at ratio 1.
    QProcess child;
    // main() has put "offscreen" into this process's environment, and a child would inherit it.
    // Removing it lets the child open the real test display. A new process is needed because the
    // platform is fixed once QApplication exists.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--full-screen"});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
}

// Body of the child process; the exit code is its answer. 0 means nothing was scaled, 1 that
// something was, and 3 that the screen is smaller than 1920x1080, which also fails the parent's
// check.
static int fullScreenChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.width() < 1920 || screen.height() < 1080)
        return 3;
    Form form;
    // The ratio is set to 7/10, but on a screen this large it must have no effect: sizes and
    // sheets stay, and no baseline is stored.
    KyScaling::setScaling(7, 10);
    KyScaling::apply(&form.root);
    const bool untouched = form.label->minimumSize() == QSize(100, 40)
        && KyScaling::scaleStyleSheet("a: 10px") == QLatin1String("a: 10px")
        && !form.label->property(KyScaling::BaselineProperty).isValid();
    return untouched ? 0 : 1;
}

int main(int argc, char **argv)
{
    // Decided before any application object exists, so the child does not pick up the offscreen
    // platform set below.
    if (argc == 2 && qstrcmp(argv[1], "--full-screen") == 0)
        return fullScreenChild(argc, argv);
    // An 800x600 screen, where the design canvas must shrink.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication loads the platform in its constructor, so the variable has to be set by now.
    QApplication app(argc, argv);
    TestKyScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kyscaling.moc"
