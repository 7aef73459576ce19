#include <QtTest>

// A short, fixed-seed run of the hostile-input bench: damaged appliance messages on the bus,
// the bridge, discovery and HTTP to the running program on every page. It must stay alive and answering, leave no
// sanitizer report and no file outside its folders, and come back to its home page.
class TestJourneyHostile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void damagedMessagesLeaveTheProgramWorking();
};

void TestJourneyHostile::damagedMessagesLeaveTheProgramWorking()
{
    QProcess bench;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KY_HOSTILE_SEED", "20261229");
    env.insert("KY_HOSTILE_COUNT", "2000");
    bench.setProcessEnvironment(env);
    bench.setProcessChannelMode(QProcess::MergedChannels);
    bench.start(KY_BINARY_DIR "/bin/KyBench", {"run", "hostile-input"});
    QVERIFY(bench.waitForStarted());
    QVERIFY2(bench.waitForFinished(360000), "the bench did not finish");
    const QString output = QString::fromUtf8(bench.readAll());
    qInfo().noquote() << output;
    QCOMPARE(bench.exitStatus(), QProcess::NormalExit);
    QVERIFY2(bench.exitCode() == 0, qPrintable(output.right(8000)));
    QVERIFY2(output.contains("hostile-input: seed 20261229"), qPrintable(output));
    // Every channel the program hears the appliance on got its share of damaged messages.
    for (const char *channel : {"bus", "side", "bridge", "pcm", "udp", "damaged HTTP"}) {
        const QRegularExpressionMatch m
            = QRegularExpression(QStringLiteral("[(, ](\\d+) %1[, )]").arg(QLatin1String(channel))).match(output);
        QVERIFY2(m.hasMatch() && m.captured(1).toInt() > 0, channel);
    }
}

QTEST_GUILESS_MAIN(TestJourneyHostile)
#include "tst_journey_hostile.moc"
