/*
 * Tests what the application object does to widgets across the program: scrolling texts that are
 * too long, dimming placeholder hints, drawing scroll bars and choosing the font face. The marquee
 * tests share a window with a label, a button and a check box, rebuilt around each test function,
 * and step the scrolling either by calling onTextTimeout() or by letting the timer run. The
 * remaining tests build their own widgets and compare palettes, rendered pixels or resolved fonts.
 * All of them need a KyApp as the running application, so main() is written out at the end.
 */
#include "KyApp/KyApp.h"
#include "theme/KyTheme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// The application object's marquee: which widgets it reaches and how switching it works. The
// step of one widget has its own test; this is the wiring around it.
class TestKyApp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function, and for data-driven ones
    // around each row, so no row sees the widgets of another.
    void init();
    void cleanup();
    void switchingOnScrollsTheActiveWindowOnly();
    void timerKeepsScrollingAndOffRestores();
    void buttonRoomForIcons_data();
    void buttonRoomForIcons();
    void noActiveWindow();
    void hintsDimmerThanText_data();
    void hintsDimmerThanText();
    void scrollBarsWearTheTheme();
    void sheetFacesAreTheProgramsFace_data();
    void sheetFacesAreTheProgramsFace();

private:
    // The cast is unchecked and holds only because main() creates a KyApp. Under a plain
    // QApplication it would be undefined behaviour.
    static KyApp *app() { return static_cast<KyApp *>(qApp); }
    void activate(QWidget *window);
    // Owns the three widgets below through its layout. Their pointers dangle between cleanup() and
    // the next init().
    std::unique_ptr<QWidget> m_window;
    QLabel *m_label = nullptr;
    QPushButton *m_button = nullptr;
    QCheckBox *m_check = nullptr;
};

namespace {
const QString Long = QStringLiteral("A text far too long for its narrow widget");
} // namespace

// Shows a window and waits until Qt reports it active, which the marquee depends on. A failed
// check returns from this helper only: the test is marked as failed, but its remaining lines still
// run.
void TestKyApp::activate(QWidget *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void TestKyApp::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_label = new QLabel(Long);
    m_button = new QPushButton(Long);
    m_check = new QCheckBox(Long);
    for (QWidget *w :
        {static_cast<QWidget *>(m_label), static_cast<QWidget *>(m_button), static_cast<QWidget *>(m_check)}) {
        // Far narrower than the text, so that each of the three has something to scroll.
        w->setFixedWidth(80);
        layout->addWidget(w);
    }
}

void TestKyApp::cleanup()
{
    // Switched off while the widgets still exist, so their texts can be restored. It also resets
    // the switch when a test has returned early on a failed check; otherwise the next test would
    // start with scrolling on.
    app()->setFontScroll(false);
    m_window.reset();
}

void TestKyApp::switchingOnScrollsTheActiveWindowOnly()
{
    // Visible with an equally long text, but not active, because m_window is activated after it.
    // Being visible alone must not make a label scroll.
    QWidget other;
    auto *otherLabel = new QLabel(Long, &other);
    otherLabel->setFixedWidth(80);
    other.show();
    activate(m_window.get());

    // Switching on performs the first step itself. No event loop runs up to the comparisons, so
    // the timer adds none and the single onTextTimeout() below is the second step.
    app()->setFontScroll(true);
    QVERIFY(app()->fontScroll());
    // The first step shows the whole text and takes the widget up; the next one cuts the first
    // character off.
    app()->onTextTimeout();
    // The character cut from the front is made up for by a space at the end, so the length stays
    // the same: "A text ... widget" becomes " text ... widget ".
    const QString shifted = Long.mid(1) + QLatin1Char(' ');
    QCOMPARE(m_label->text(), shifted);
    QCOMPARE(m_button->text(), shifted);
    QCOMPARE(m_check->text(), shifted);
    QCOMPARE(otherLabel->text(), Long);
}

void TestKyApp::timerKeepsScrollingAndOffRestores()
{
    activate(m_window.get());
    // Taken before switching on, to prove that scrolling leaves no changed size limit behind. The
    // width in it is the 80 pixels from init().
    const QSize before = m_label->maximumSize();
    app()->setFontScroll(true);
    // Nothing calls onTextTimeout() here. The wait runs the event loop, so the application's own
    // timer has to make the steps until two characters are gone and two spaces added.
    QTRY_COMPARE_WITH_TIMEOUT(m_label->text(), Long.mid(2) + QStringLiteral("  "), 5000);

    app()->setFontScroll(false);
    QVERIFY(!app()->fontScroll());
    QCOMPARE(m_label->text(), Long);
    QCOMPARE(m_button->text(), Long);
    QCOMPARE(m_label->maximumSize(), before);
    // Stopped, so no later tick takes the text again.
    const auto timers = app()->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    // Recognises the marquee's timer by its interval among the direct children of the application.
    // This needs the timer to remain a child after stopping, and no other direct child timer to
    // share that interval, as the first match is taken.
    const auto scroll = std::find_if(
        timers.cbegin(), timers.cend(), [](const QTimer *t) { return t->interval() == KyApp::ScrollIntervalMs; });
    QVERIFY(scroll != timers.cend());
    QVERIFY(!(*scroll)->isActive());
}

// Each row states how much room is taken from the button's spare 30 pixels. A parent named
// buttonWidget takes 72 and an offsetW of 60 takes 60, so both scroll; 10 leaves 20 to spare and
// the text stays still.
void TestKyApp::buttonRoomForIcons_data()
{
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<int>("offsetW");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("plain button, text fits") << QString() << 0 << false;
    QTest::newRow("inside buttonWidget") << QStringLiteral("buttonWidget") << 0 << true;
    QTest::newRow("offsetW") << QString() << 60 << true;
    QTest::newRow("small offsetW still fits") << QString() << 10 << false;
}

void TestKyApp::buttonRoomForIcons()
{
    QFETCH(QString, parentName);
    QFETCH(int, offsetW);
    QFETCH(bool, scrolls);
    QWidget window;
    auto *holder = new QWidget(&window);
    holder->setObjectName(parentName);
    const QString text = QStringLiteral("Record");
    auto *button = new QPushButton(text, holder);
    // Set only when it is not zero, so the rows with 0 cover a button that lacks the property
    // altogether.
    if (offsetW)
        button->setProperty("offsetW", offsetW);
    // 30 pixels more than the text needs: fits alone, not with 72 or 60 more.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(text) + 30);
    activate(&window);
    app()->setFontScroll(true);
    app()->onTextTimeout();
    // After two steps a scrolling text has lost its first character, "Record" having become "ecord
    // ", so any difference means that it scrolls.
    QCOMPARE(button->text() != text, scrolls);
}

void TestKyApp::noActiveWindow()
{
    // With no active window there is nothing to scroll. Both the switch and the step must cope
    // with a null active window and leave the visible label alone.
    QApplication::setActiveWindow(nullptr);
    QTRY_VERIFY(!QApplication::activeWindow());
    m_window->show();
    app()->setFontScroll(true);
    app()->onTextTimeout();
    QCOMPARE(m_label->text(), Long);
}

void TestKyApp::hintsDimmerThanText_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"line edit", "plain text edit", "combo box"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// A sheet that colours a field's text colours its hint alike; the hint follows the text at half
// opacity, in every state and through a later sheet. A text already dimmed while the field is
// empty, and a hint coloured on purpose, stay as they are.
void TestKyApp::hintsDimmerThanText()
{
    QFETCH(QString, kind);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QWidget *field = nullptr;
    // Each class has its own setPlaceholderText(), so the field is built by kind and then handled
    // as a plain QWidget through its palette.
    if (kind == QLatin1String("line edit")) {
        auto *edit = new QLineEdit;
        edit->setPlaceholderText(QStringLiteral("hint"));
        field = edit;
    } else if (kind == QLatin1String("plain text edit")) {
        auto *edit = new QPlainTextEdit;
        edit->setPlaceholderText(QStringLiteral("hint"));
        field = edit;
    } else {
        auto *box = new QComboBox;
        box->setPlaceholderText(QStringLiteral("hint"));
        field = box;
    }
    layout->addWidget(field);
    field->setStyleSheet(QStringLiteral("*{color:#FFFFFF;background:#3E3E3E;}"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // rgb() ignores the alpha, so colour and opacity are checked apart. The opacity has a
        // tolerance because an 8-bit alpha cannot hold one half exactly: 128 / 255 is about 0.502.
        const QColor hint = field->palette().color(group, QPalette::PlaceholderText);
        QCOMPARE(hint.rgb(), QColor(Qt::white).rgb());
        QVERIFY2(qAbs(hint.alphaF() - 0.5) < 0.01, qPrintable(QString::number(hint.alphaF())));
    }

    // Replaces the first sheet on a field already shown. The hint must be worked out again for
    // each state: red while active, grey while disabled.
    field->setStyleSheet(QStringLiteral("*{color:#FF0000;}*:disabled{color:#808080;}"));
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::PlaceholderText).rgb(), QColor(Qt::red).rgb());
    QVERIFY(field->palette().color(QPalette::Active, QPalette::PlaceholderText).alphaF() < 0.51);
    QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::PlaceholderText).rgb(), QColor(0x808080).rgb());
    QVERIFY(field->palette().color(QPalette::Disabled, QPalette::PlaceholderText).alphaF() < 0.51);

    // The text is already at alpha 128 and the field is empty, so the hint must keep 128 and not
    // be halved again to 64.
    field->setStyleSheet(QStringLiteral("*{color:rgba(255,255,255,128);}"));
    QCOMPARE(field->palette().color(QPalette::PlaceholderText).rgba(), qRgba(255, 255, 255, 128));

    // A hint colour set through the palette differs from the text colour and must survive at full
    // opacity; comparing whole QColor values covers the alpha too.
    QPalette own = field->palette();
    own.setColor(QPalette::PlaceholderText, QColor(0x00FF00));
    field->setPalette(own);
    QCOMPARE(field->palette().color(QPalette::PlaceholderText), QColor(0x00FF00));
}

namespace {
// The sheet that the whole application carried before: the bars must look as it drew them.
const char *formerSheet = "QScrollBar:vertical{background:transparent;width:8px;margin:0px;border:none;}"
                          "QScrollBar:horizontal{background:transparent;height:8px;margin:0px;border:none;}"
                          "QScrollBar::handle:vertical{background:#6B6B6B;border-radius:4px;min-height:60px;}"
                          "QScrollBar::handle:horizontal{background:#6B6B6B;border-radius:4px;min-width:60px;}"
                          "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;border:none;"
                          "background:transparent;}"
                          "QScrollBar::add-page,QScrollBar::sub-page{background:transparent;}"
                          "QAbstractScrollArea::corner{background:transparent;border:none;}";

// A scroll area of any form, over a content of `size`, scrolled to `at` of its range.
std::unique_ptr<QScrollArea> area(const QString &sheet, QSize size, double at)
{
    // The caller owns the returned view, and the view owns its content through setWidget().
    auto view = std::make_unique<QScrollArea>();
    view->setStyleSheet(sheet);
    auto *content = new QWidget;
    content->setFixedSize(size);
    view->setWidget(content);
    view->resize(400, 300);
    // Shown before the bars are moved, since their ranges depend on the laid-out viewport. The
    // position is cut to a whole number: a maximum of 121 at 0.5 gives 60.
    view->show();
    for (QScrollBar *bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
        bar->setValue(int(bar->maximum() * at));
    return view;
}
} // namespace

void TestKyApp::scrollBarsWearTheTheme()
{
    // Long and short handles, at the start, inside and at the end; a form's own sheet that
    // names no bar (drawn through the sheet engine) and no sheet at all.
    for (const QString &own : {QString(), QStringLiteral("QScrollArea{background:#242424;}")}) {
        // Each size exceeds the 400 x 300 view both ways, so both bars are needed. 520 x 420 gives
        // long handles, while 40000 x 40000 would give tiny ones and so brings the minimum handle
        // length into play.
        for (const QSize content : {QSize(2000, 2000), QSize(520, 420), QSize(40000, 40000)}) {
            for (const double at : {0.0, 0.5, 1.0}) {
                const auto ours = area(own, content, at);
                // The reference area differs only in carrying the former sheet after its own, so
                // any difference comes from how the bars are drawn.
                const auto former = area(own + QLatin1String(formerSheet), content, at);
                QVERIFY(QTest::qWaitForWindowExposed(ours.get()));
                QVERIFY(QTest::qWaitForWindowExposed(former.get()));
                const QString where = QStringLiteral("%1 over %2x%3 at %4")
                                          .arg(own.isEmpty() ? QStringLiteral("no sheet") : own)
                                          .arg(content.width())
                                          .arg(content.height())
                                          .arg(at);
                // Equal viewports show that the bars take the same room from the content.
                QCOMPARE(ours->viewport()->size(), former->viewport()->size());
                for (const bool vertical : {true, false}) {
                    QScrollBar *bar = vertical ? ours->verticalScrollBar() : ours->horizontalScrollBar();
                    QScrollBar *was = vertical ? former->verticalScrollBar() : former->horizontalScrollBar();
                    QVERIFY2(bar->isVisible(), qPrintable(where));
                    QCOMPARE(vertical ? bar->width() : bar->height(), 8);
                    // Where each bar lies in its area, and what the area shows there.
                    const QRect place(bar->mapTo(ours.get(), QPoint()), bar->size());
                    QCOMPARE(place, QRect(was->mapTo(former.get(), QPoint()), was->size()));
                    // Grabs from the area and not from the bar, so that what shows through a
                    // transparent groove is compared as well.
                    const QImage drawn = ours->grab(place).toImage();
                    const QImage expected = former->grab(place).toImage();
                    // The rounded ends may differ in their edge pixels' blending, not in place.
                    int differing = 0;
                    for (int y = 0; y < drawn.height(); ++y) {
                        for (int x = 0; x < drawn.width(); ++x) {
                            const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
                            // Takes the largest difference of the three channels and counts the
                            // pixel when it exceeds 48. Handle #6B6B6B against background #242424
                            // is 107 - 36 = 71 and counts, while a slightly different blend of an
                            // edge does not.
                            const int delta = qMax(
                                qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
                            differing += delta > 48;
                        }
                    }
                    QVERIFY2(differing <= 4,
                        qPrintable(QStringLiteral("%1, %2 bar: %3 pixels differ")
                                       .arg(where, vertical ? "vertical" : "horizontal")
                                       .arg(differing)));
                }
            }
        }
    }
}

void TestKyApp::sheetFacesAreTheProgramsFace_data()
{
    // The rows name one family in two spellings that differ in case, and by its Chinese name.
    QTest::addColumn<QString>("sheet");
    QTest::newRow("English name") << QStringLiteral("QLabel{font-family: \"Microsoft YaHei\";font-size:20px;}");
    QTest::newRow("other case") << QStringLiteral("QLabel{font-family: \"Microsoft Yahei\";font-size:20px;}");
    QTest::newRow("Chinese name") << QStringLiteral("QLabel{font-family:'微软雅黑';font-size:20px;}");
}

void TestKyApp::sheetFacesAreTheProgramsFace()
{
    QFETCH(QString, sheet);
    // The face the label is drawn in, whatever the sheet names.
    QLabel label(QStringLiteral("Cancel 0123"));
    label.setStyleSheet(sheet);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // QFontInfo gives the face actually used, whereas QFont::family() would only repeat the name
    // that was asked for.
    QCOMPARE(QFontInfo(label.font()).family(), QFontInfo(QApplication::font()).family());
}

// Written by hand because app() needs a KyApp, which QTEST_MAIN would not create. The test object
// is declared after the application and so is destroyed first, taking any leftover widgets with it
// while the application still exists.
int main(int argc, char **argv)
{
    KyApp app(argc, argv);
    TestKyApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kyapp.moc"
