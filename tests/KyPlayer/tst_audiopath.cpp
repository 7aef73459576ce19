#include "KyRtspPlay/RtspPlay/KyAudioOutput.h"
#include "KyRtspPlay/RtspPlay/KyFFmpegPlayer.h"
#include "KyTestMedia.h"
#include "KyTestRtspServer.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Sound from a live stream through the mixer into a real output: a PulseAudio null sink
// that this test starts in its own namespace and ends again.
class TestAudioPath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void soundReachesTheOutput();
    void twoStreamsMixAndMuteDropsSound();
    void recordingHandsOnEveryBlock();

private:
    QTemporaryDir dir;
    QProcess pulse;
    std::unique_ptr<KyTestRtspServer> server;
};

void TestAudioPath::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString socket = dir.filePath("native");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir.path());
    env.insert("XDG_RUNTIME_DIR", dir.path());
    pulse.setProcessEnvironment(env);
    pulse.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pulse.start("pulseaudio",
        {"--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no", "--disable-shm=yes", "-L",
            "module-null-sink sink_name=ky", "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    QVERIFY(pulse.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    server = std::make_unique<KyTestRtspServer>();
    server->addStream("mix", QColor(30, 30, 200), QSize(320, 180), true);
    server->addStream("other", QColor(30, 200, 30), QSize(320, 180), true);
}

void TestAudioPath::cleanupTestCase()
{
    server.reset();
    if (KyAudioOutput::instance())
        KyAudioOutput::instance()->shutDown();
    pulse.terminate();
    if (!pulse.waitForFinished(3000))
        pulse.kill();
    pulse.waitForFinished(3000);
}

void TestAudioPath::soundReachesTheOutput()
{
    KyFFmpegPlayer player;
    QVERIFY2(KyAudioOutput::mixer(), "the null sink takes 48 kHz stereo S16");
    player.setMute(false);
    player.play(server->url("mix"));
    QTRY_VERIFY_WITH_TIMEOUT(KyAudioOutput::instance()->peak() > 1000, 10000);
    // A second of sound has gone to the device, so the output keeps up with the mixer.
    const qint64 before = KyAudioOutput::instance()->writtenBytes();
    QTRY_VERIFY_WITH_TIMEOUT(KyAudioOutput::instance()->writtenBytes() - before >= 48000 * 4, 5000);
    player.stop();
    QTRY_COMPARE(KyAudioOutput::instance()->peak(), 0);
}

void TestAudioPath::twoStreamsMixAndMuteDropsSound()
{
    KyFFmpegPlayer first;
    KyFFmpegPlayer second;
    QVERIFY(first.instanceId() != second.instanceId());
    first.setMute(false);
    second.setMute(true);
    first.play(server->url("mix"));
    second.play(server->url("other"));
    QTRY_VERIFY_WITH_TIMEOUT(KyAudioOutput::instance()->peak() > 1000, 10000);
    // Muting drops the audio packets undecoded: silence once the queued blocks are out.
    first.setMute(true);
    QTRY_COMPARE_WITH_TIMEOUT(KyAudioOutput::instance()->peak(), 0, 5000);
    second.setMute(false);
    QTRY_VERIFY_WITH_TIMEOUT(KyAudioOutput::instance()->peak() > 1000, 5000);
    first.stop();
    second.stop();
}

void TestAudioPath::recordingHandsOnEveryBlock()
{
    const QString path = dir.filePath("lesson.mp4");
    QVERIFY(KyTestMedia::makeRecording(path, 3, true));
    KyFFmpegPlayer player;
    player.setMute(false);
    QSignalSpy finished(&player, &KyFFmpegPlayer::stopfinished);
    const int before = KyAudioOutput::instance()->soundingBlocks();
    player.play(path);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    // Three seconds of continuous sound are about 300 mixed blocks, paced by their stamps;
    // handing on only every half second would give a few dozen at most.
    const int sounding = KyAudioOutput::instance()->soundingBlocks() - before;
    QVERIFY2(sounding >= 250 && sounding <= 330, qPrintable(QString::number(sounding)));
}

QTEST_MAIN(TestAudioPath)
#include "tst_audiopath.moc"
