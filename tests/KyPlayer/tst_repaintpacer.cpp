#include "KyRtspPlay/videodisplay/KyRepaintPacer.h"

#include <QElapsedTimer>
#include <QWidget>
#include <QtTest>
#include <memory>

// The pacer holds a channel's picture for the programme's next one, but never so long
// that the channel's following picture replaces it unseen.
class TestRepaintPacer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void channelWaitsForProgrammeButLosesNoPicture();
    void heldChannelAlwaysWaitsForProgramme();

private:
    // A programme picture, shown; `sinceLead` then counts from it.
    void programmeShown();

    KyRepaintPacer *pacer = KyRepaintPacer::instance();
    std::unique_ptr<QWidget> window;
    QWidget *programme = nullptr;
    QWidget *channel = nullptr;
    QElapsedTimer sinceLead;
};

void TestRepaintPacer::init()
{
    window = std::make_unique<QWidget>();
    window->resize(200, 100);
    programme = new QWidget(window.get());
    channel = new QWidget(window.get());
    channel->move(100, 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    pacer->add(programme);
    pacer->add(channel);
    pacer->setLead(programme);
}

void TestRepaintPacer::cleanup()
{
    pacer->remove(programme);
    pacer->remove(channel);
    window.reset();
}

void TestRepaintPacer::programmeShown()
{
    const int before = pacer->flushes();
    sinceLead.start();
    pacer->frameArrived(programme);
    QTRY_COMPARE(pacer->flushes(), before + 1);
}

void TestRepaintPacer::channelWaitsForProgrammeButLosesNoPicture()
{
    programmeShown();
    const int before = pacer->flushes();
    // A fresh programme picture holds the channel's first picture back...
    pacer->frameArrived(channel);
    QCoreApplication::processEvents();
    if (sinceLead.elapsed() < 80)
        QCOMPARE(pacer->flushes(), before);
    // ...but its second one may not replace the first unseen.
    pacer->frameArrived(channel);
    QTRY_VERIFY(pacer->flushes() > before);

    // Once shown, the channel waits again; the programme's next picture takes it along.
    programmeShown();
    const int shown = pacer->flushes();
    pacer->frameArrived(channel);
    QCoreApplication::processEvents();
    if (sinceLead.elapsed() < 80)
        QCOMPARE(pacer->flushes(), shown);
}

// A channel that holds its unshown pictures loses none by waiting, so even a second one
// waits for the programme; once the programme stalls, it repaints at once.
void TestRepaintPacer::heldChannelAlwaysWaitsForProgramme()
{
    programmeShown();
    const int before = pacer->flushes();
    pacer->frameHeld(channel);
    pacer->frameHeld(channel);
    QCoreApplication::processEvents();
    if (sinceLead.elapsed() < 80)
        QCOMPARE(pacer->flushes(), before);

    // The programme has stalled: the channel's pictures show by themselves.
    QTest::qWait(150);
    pacer->frameHeld(channel);
    QTRY_COMPARE(pacer->flushes(), before + 1);
}

QTEST_MAIN(TestRepaintPacer)
#include "tst_repaintpacer.moc"
