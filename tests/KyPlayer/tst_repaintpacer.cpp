#include "KyRtspPlay/videodisplay/KyRepaintPacer.h"

#include <QElapsedTimer>
#include <QWidget>
#include <QtTest>

// The pacer holds a channel's picture for the programme's next one, but never so long
// that the channel's following picture replaces it unseen.
class TestRepaintPacer : public QObject
{
    Q_OBJECT
private slots:
    void channelWaitsForProgrammeButLosesNoPicture();
    void heldChannelAlwaysWaitsForProgramme();
};

void TestRepaintPacer::channelWaitsForProgrammeButLosesNoPicture()
{
    QWidget window;
    window.resize(200, 100);
    auto *programme = new QWidget(&window);
    auto *channel = new QWidget(&window);
    channel->move(100, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KyRepaintPacer *pacer = KyRepaintPacer::instance();
    pacer->add(programme);
    pacer->add(channel);
    pacer->setLead(programme);

    const int before = pacer->flushes();
    QElapsedTimer sinceLead;
    sinceLead.start();
    pacer->frameArrived(programme);
    QTRY_COMPARE(pacer->flushes(), before + 1);

    // A fresh programme picture holds the channel's first picture back...
    pacer->frameArrived(channel);
    QCoreApplication::processEvents();
    if (sinceLead.elapsed() < 80)
        QCOMPARE(pacer->flushes(), before + 1);
    // ...but its second one may not replace the first unseen.
    pacer->frameArrived(channel);
    QTRY_VERIFY(pacer->flushes() > before + 1);

    // Once shown, the channel waits again; the programme's next picture takes it along.
    const int shown = pacer->flushes();
    sinceLead.restart();
    pacer->frameArrived(programme);
    QTRY_COMPARE(pacer->flushes(), shown + 1);
    pacer->frameArrived(channel);
    QCoreApplication::processEvents();
    if (sinceLead.elapsed() < 80)
        QCOMPARE(pacer->flushes(), shown + 1);

    pacer->remove(programme);
    pacer->remove(channel);
}

// A channel that holds its unshown pictures loses none by waiting, so even a second one
// waits for the programme; once the programme stalls, it repaints at once.
void TestRepaintPacer::heldChannelAlwaysWaitsForProgramme()
{
    QWidget window;
    window.resize(200, 100);
    auto *programme = new QWidget(&window);
    auto *channel = new QWidget(&window);
    channel->move(100, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KyRepaintPacer *pacer = KyRepaintPacer::instance();
    pacer->add(programme);
    pacer->add(channel);
    pacer->setLead(programme);

    const int before = pacer->flushes();
    QElapsedTimer sinceLead;
    sinceLead.start();
    pacer->frameArrived(programme);
    QTRY_COMPARE(pacer->flushes(), before + 1);
    pacer->frameHeld(channel);
    pacer->frameHeld(channel);
    QCoreApplication::processEvents();
    if (sinceLead.elapsed() < 80)
        QCOMPARE(pacer->flushes(), before + 1);

    // The programme has stalled: the channel's pictures show by themselves.
    QTest::qWait(150);
    pacer->frameHeld(channel);
    QTRY_COMPARE(pacer->flushes(), before + 2);

    pacer->remove(programme);
    pacer->remove(channel);
}

QTEST_MAIN(TestRepaintPacer)
#include "tst_repaintpacer.moc"
