#include "KyJourneyFaults.h"

#include <QtTest>

// A short round of the fault walk: a question that a "yes" would turn into an order, and a
// page with pictures, each through the four faults, and a few other questions.
class TestJourneyFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void comesBackByItself_data();
    void comesBackByItself();

private:
    std::unique_ptr<KyJourney::Appliance> m_room;
    KyJourney::Program m_program;
    std::unique_ptr<KyJourney::Faults::Walk> m_walk;
};

using KyJourney::Faults::Fault;

void TestJourneyFaults::initTestCase()
{
    m_room = std::make_unique<KyJourney::Appliance>("A", "10.77.0.21");
    QVERIFY2(m_room->start(), qPrintable(m_room->output()));
    QVERIFY2(m_program.start(), qPrintable(m_program.output()));
    m_walk = std::make_unique<KyJourney::Faults::Walk>(*m_room, m_program);
    QVERIFY2(m_walk->begin(), qPrintable(m_program.output()));
}

void TestJourneyFaults::cleanupTestCase()
{
    QFile log(KyJourney::binaryDir() + "/journey-faults-program.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(m_program.output().toUtf8());
    m_program.stop();
}

void TestJourneyFaults::comesBackByItself_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<Fault>("fault");
    for (const Fault fault : KyJourney::Faults::faults()) {
        const QByteArray name = KyJourney::Faults::name(fault).toLatin1();
        QTest::newRow("home/reboot/" + name) << "home"
                                             << "reboot" << fault;
        QTest::newRow("file/delete/" + name) << "file"
                                             << "delete" << fault;
    }
    QTest::newRow("live/pictures/video") << "live"
                                         << "pictures" << Fault::Video;
    // The platform's restart countdown, which once stayed open after the appliance was left.
    QTest::newRow("home/restart/leave") << "home"
                                        << "restart" << Fault::Leave;
    QTest::newRow("home/wifi/page") << "home"
                                    << "wifi" << Fault::Page;
    QTest::newRow("home/logout/broker") << "home"
                                        << "logout" << Fault::Broker;
    // The factory reset's question, which once stayed open over the device list.
    QTest::newRow("setting-advanced/restore/leave") << "setting-advanced"
                                                    << "restore" << Fault::Leave;
}

void TestJourneyFaults::comesBackByItself()
{
    QFETCH(QString, page);
    QFETCH(QString, dialog);
    QFETCH(Fault, fault);
    const QString error = m_walk->run({page, dialog}, fault);
    if (!error.isEmpty())
        m_program.screenshot(
            QStringLiteral("journey-faults-%1-%2-%3").arg(page, dialog, KyJourney::Faults::name(fault)));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_program.isRunning());
}

QTEST_GUILESS_MAIN(TestJourneyFaults)
#include "tst_journey_faults.moc"
