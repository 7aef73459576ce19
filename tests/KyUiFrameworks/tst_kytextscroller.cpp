/*
 * Calls KyTextScroller::step() by hand, one call per tick, and checks the label's text and size
 * limits afterwards, so no timer is involved. A step with true takes a label up, pins its size and
 * moves its text when it is too wide; a step with false gives back the full text and the saved
 * limits. access() supplies the reading and writing of the text, and narrowLabel() makes a label
 * whose text does not fit.
 */
#include "KyApp/KyTextScroller.h"

#include <QLabel>
#include <QTest>

namespace {
// Both functions hold the bare pointer, so the label has to outlive every call made through them.
KyTextScroller::TextAccess access(QLabel *l)
{
    return {[l] { return l->text(); }, [l](const QString &t) { l->setText(t); }};
}

QLabel *narrowLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setMinimumSize(2, 10);
    label->setMaximumSize(500, 40);
    // Half the measured width makes the text too wide in whatever font the machine uses.
    label->resize(label->fontMetrics().horizontalAdvance(text) / 2, 30);
    return label;
}
} // namespace

class TestKyTextScroller : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void marqueeCycle();
    void fittingTextUntouched();
    void optOut();
    void outsideChanges_data();
    void outsideChanges();
    void sizesSavedOnce();
};

void TestKyTextScroller::marqueeCycle()
{
    QWidget window;
    QLabel *label = narrowLabel(&window, "Hello");
    window.show();
    QStringList seen;
    for (int tick = 0; tick < 10; ++tick) {
        KyTextScroller::step(label, access(label), true, 0);
        seen << label->text();
    }
    // A tick drops the first character and adds a space at the end, so the length stays 5. After
    // the blank text the whole word returns and stands for three ticks before it moves again.
    QCOMPARE(
        seen, (QStringList{"Hello", "ello ", "llo  ", "lo   ", "o    ", "     ", "Hello", "Hello", "Hello", "ello "}));
    // Off: the whole text at once and the sizes given back.
    KyTextScroller::step(label, access(label), false, 0);
    QCOMPARE(label->text(), QString("Hello"));
    QCOMPARE(label->minimumSize(), QSize(2, 10));
    QCOMPARE(label->maximumSize(), QSize(500, 40));
}

void TestKyTextScroller::fittingTextUntouched()
{
    QWidget window;
    auto *label = new QLabel("Hi", &window);
    label->resize(300, 30);
    window.show();
    KyTextScroller::step(label, access(label), true, 0);
    QCOMPARE(label->text(), QString("Hi"));
    QCOMPARE(label->minimumSize(), QSize(300, 30)); // taken up: pinned to its size
}

void TestKyTextScroller::optOut()
{
    QWidget window;
    QLabel *label = narrowLabel(&window, "Hello");
    // With this property false the label is not taken up at all: the text stays and the size is
    // not pinned either.
    label->setProperty("textScroll", false);
    window.show();
    const QSize before = label->minimumSize();
    KyTextScroller::step(label, access(label), true, 0);
    QCOMPARE(label->text(), QString("Hello"));
    QCOMPARE(label->minimumSize(), before);
}

void TestKyTextScroller::outsideChanges_data()
{
    QTest::addColumn<bool>("scrolledBefore");
    QTest::newRow("while scrolling") << true;
    // A widget that was taken up but never scrolled: its new text must survive switching off.
    QTest::newRow("never scrolled") << false;
}

void TestKyTextScroller::outsideChanges()
{
    QFETCH(bool, scrolledBefore);
    QWidget window;
    QLabel *label = narrowLabel(&window, "Hello");
    // At 300 pixels "Hello" fits, so the label is pinned but its text is not moved.
    if (!scrolledBefore)
        label->resize(300, 30);
    window.show();
    // The first step still shows "Hello" and the second "ello ", so the text set next replaces one
    // that is already shifted.
    KyTextScroller::step(label, access(label), true, 0);
    KyTextScroller::step(label, access(label), true, 0);
    label->setText(scrolledBefore ? "Goodbye" : "New");
    KyTextScroller::step(label, access(label), true, 0);
    if (scrolledBefore)
        QCOMPARE(label->text(), QString("Goodbye")); // restarts from the new text's start
    // Switching off has to keep the text set from outside; writing back the saved "Hello" would
    // lose it.
    KyTextScroller::step(label, access(label), false, 0);
    QCOMPARE(label->text(), QString(scrolledBefore ? "Goodbye" : "New"));
}

void TestKyTextScroller::sizesSavedOnce()
{
    QWidget window;
    auto *label = new QLabel(QString(), &window);
    label->setMinimumSize(5, 5);
    label->setMaximumSize(400, 40);
    // 120x30 differs from both limits, so a pinned size wrongly taken for a saved one would show
    // up in the comparisons below.
    label->resize(120, 30);
    window.show();
    for (int tick = 0; tick < 3; ++tick)
        KyTextScroller::step(label, access(label), true, 0);
    KyTextScroller::step(label, access(label), false, 0);
    // An empty text is taken up once; its pinned size never overwrites what was saved.
    QCOMPARE(label->minimumSize(), QSize(5, 5));
    QCOMPARE(label->maximumSize(), QSize(400, 40));
}

QTEST_MAIN(TestKyTextScroller)
#include "tst_kytextscroller.moc"
