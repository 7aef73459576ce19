/*
 * Drives the audio mixer by hand: push() queues samples for an input, mixOnce() mixes one tick,
 * and the Receiver keeps the block that comes out for the test to compare. A tick is 10 ms, which
 * is 480 stereo frames or 960 samples. init() runs before each test function and makes a new
 * mixer, so inputs and volumes do not carry over, while the Receiver stays the same. resampler()
 * tests NRPcmResample alone, and blockRate() is the one test that lets start() drive the ticks.
 */
#include "KyRtspPlay/audio/KyAudioProcess.h"
#include "KyRtspPlay/audio/NRPcmResample.h"

#include <QMutex>
#include <QTest>
#include <atomic>
#include <chrono>
#include <vector>

namespace {

// The mutex and the atomic counter let the callback run on another thread than the test. take()
// copies the last block and leaves it in place, so two calls between ticks give the same samples.
struct Receiver : KyAudioProcessCallback
{
    void onAudioData(const char *data, int size, int rate, int channels, int bytes) override
    {
        QMutexLocker lock(&mutex);
        // size is in bytes and a sample takes two, so 1920 bytes become 960 samples.
        last.assign(reinterpret_cast<const int16_t *>(data), reinterpret_cast<const int16_t *>(data) + size / 2);
        ++blocks;
    }
    std::vector<int16_t> take()
    {
        QMutexLocker lock(&mutex);
        return last;
    }
    QMutex mutex;
    std::vector<int16_t> last;
    std::atomic<int> blocks{0};
};

// Interleaved stereo S16 at 48 kHz: frames × 2 samples of one value.
std::vector<int16_t> tone(int frames, int16_t value)
{
    return std::vector<int16_t>(size_t(frames) * 2, value);
}

void push(KyAudioProcess &mixer, int id, const std::vector<int16_t> &pcm, int rate = 48000, int channels = 2)
{
    // The mixer wants the size in bytes and the samples per channel: 960 stereo values are 1920
    // bytes and 480 samples.
    mixer.pushAudio(id, reinterpret_cast<const char *>(pcm.data()), int(pcm.size() * 2), rate, channels,
        int(pcm.size()) / channels, 1);
}

} // namespace

class TestAudioMixer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void passThrough();
    void clippingGain();
    void oneBlockPerTick();
    void fullQueueKeepsNewest();
    void volume();
    void formatChangeRecreatesInput();
    void moreInputsThanTheArea();
    void lowRateBlocksFit();
    void resampler_data();
    void resampler();
    void blockRate();

private:
    std::unique_ptr<KyAudioProcess> mixer;
    Receiver receiver;
};

void TestAudioMixer::init()
{
    mixer = std::make_unique<KyAudioProcess>();
    mixer->setCallback(&receiver);
}

void TestAudioMixer::passThrough()
{
    // A ramp from -14000 to 14770 stays within range, so a single input at volume 100 must come
    // out unchanged. Its values all differ, so lost, swapped or shifted samples would show.
    std::vector<int16_t> in(960);
    for (int i = 0; i < 960; ++i)
        in[i] = int16_t(i * 30 - 14000);
    push(*mixer, 1, in);
    mixer->mixOnce();
    QVERIFY(receiver.take() == in);
}

void TestAudioMixer::clippingGain()
{
    // Only the first frame is too loud: 30000 + 30000 = 60000 has to be held at 32767. The rest
    // adds up to 20000, so a lower value there shows the reduced gain; above 16000 means a gain of
    // more than 0.8.
    auto block = tone(480, 10000);
    block[0] = block[1] = 30000;
    push(*mixer, 1, block);
    push(*mixer, 2, block);
    mixer->mixOnce();
    const auto out = receiver.take();
    QCOMPARE(out[0], int16_t(32767));
    QCOMPARE(out[1], int16_t(32767));
    // The gain stays below 1 and eases back by 1/32 a sample.
    QVERIFY(out[2] < 20000 && out[2] > 16000);
    QVERIFY(out[3] > out[2]);
    QVERIFY(out[959] >= 19990 && out[959] <= 20000);
    // The next tick starts again at gain 1.
    push(*mixer, 1, tone(480, 10000));
    push(*mixer, 2, tone(480, 10000));
    mixer->mixOnce();
    QCOMPARE(receiver.take()[0], int16_t(20000));
}

void TestAudioMixer::oneBlockPerTick()
{
    // 4800 frames make exactly ten blocks. The eleventh tick finds the queue empty and still
    // delivers a block, of silence.
    push(*mixer, 1, tone(4800, 500)); // 100 ms at once
    for (int i = 0; i < 10; ++i) {
        mixer->mixOnce();
        QCOMPARE(receiver.take()[7], int16_t(500));
    }
    mixer->mixOnce();
    QCOMPARE(receiver.take()[7], int16_t(0));
}

void TestAudioMixer::fullQueueKeepsNewest()
{
    // Each block carries its own number as its sample value, starting at 1 because 0 marks silence
    // below.
    for (int i = 1; i <= 70; ++i)
        push(*mixer, 1, tone(480, int16_t(i)));
    // At the 62nd block the queue was cut to its newest 20; blocks 42 to 70 remain.
    std::vector<int16_t> seen;
    // 35 ticks are more than the 29 blocks left (20 kept, 42 to 61, and 9 pushed after the cut),
    // so the queue is surely drained.
    for (int i = 0; i < 35; ++i) {
        mixer->mixOnce();
        if (receiver.take()[0] != 0)
            seen.push_back(receiver.take()[0]);
    }
    QCOMPARE(int(seen.size()), 29);
    QCOMPARE(seen.front(), int16_t(42));
    QCOMPARE(seen.back(), int16_t(70));
}

void TestAudioMixer::volume()
{
    QCOMPARE(mixer->volume(7), 100);
    // Input 1 does not exist yet, so this 30 has no effect on the input that the first push
    // creates.
    mixer->setVolume(1, 30);
    auto block = tone(480, 10000);
    push(*mixer, 1, block);
    QCOMPARE(mixer->volume(1), 100); // the new input starts at 100
    // The volume is applied when a block is pushed, not when it is mixed: the block already queued
    // still comes out at 10000, and the next one at 5000.
    mixer->setVolume(1, 50);
    push(*mixer, 1, block);
    // The caller's buffer may be shared: it is left as it was.
    QVERIFY(block == tone(480, 10000));
    mixer->mixOnce();
    QCOMPARE(receiver.take()[0], int16_t(10000));
    mixer->mixOnce();
    QCOMPARE(receiver.take()[0], int16_t(5000));
    // Four times 10000 is 40000, which must stop at 32767 and not wrap round to a negative value.
    mixer->setVolume(1, 400);
    push(*mixer, 1, block);
    mixer->mixOnce();
    QCOMPARE(receiver.take()[0], int16_t(32767));
}

void TestAudioMixer::formatChangeRecreatesInput()
{
    // 960 frames are two queued blocks. Had they survived the change, more than one of the three
    // ticks below would sound, as the mono push adds 10 ms at most.
    push(*mixer, 1, tone(960, 1000));
    mixer->setVolume(1, 50);
    // Mono now: the queued blocks go and the volume returns to 100.
    std::vector<int16_t> mono(480, 1000);
    push(*mixer, 1, mono, 48000, 1);
    QCOMPARE(mixer->volume(1), 100);
    int sounding = 0;
    for (int i = 0; i < 3; ++i) {
        mixer->mixOnce();
        sounding += receiver.take()[100] != 0 ? 1 : 0;
    }
    QVERIFY(sounding <= 1);
}

void TestAudioMixer::moreInputsThanTheArea()
{
    for (int id = 1; id <= 12; ++id)
        push(*mixer, id, tone(480, 1000));
    // The inputs beyond maxInputs are left out of this tick, but their blocks stay queued.
    mixer->mixOnce();
    QCOMPARE(receiver.take()[0], int16_t(KyAudioProcess::maxInputs * 1000));
    mixer->removeInput(1);
    // The inputs mixed before have used up their only block, so just the two that waited are
    // heard, with 1000 each.
    mixer->mixOnce();
    QCOMPARE(receiver.take()[0], int16_t(2000)); // inputs 11 and 12 had waited
}

void TestAudioMixer::lowRateBlocksFit()
{
    // 1024 samples at 16 kHz become 12288 bytes, more than a 10000-byte buffer holds.
    std::vector<int16_t> block(1024, 8000);
    for (int i = 0; i < 4; ++i)
        push(*mixer, 1, block, 16000, 1);
    // Four blocks of 3072 frames make 12288 frames, or 25.6 ticks. Asking for 20 leaves room for
    // what the resampler holds back, yet fails if blocks are dropped.
    int sounding = 0;
    for (int i = 0; i < 30; ++i) {
        mixer->mixOnce();
        sounding += receiver.take()[500] != 0 ? 1 : 0;
    }
    QVERIFY2(sounding >= 20, qPrintable(QString::number(sounding)));
}

void TestAudioMixer::resampler_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("expectedSamples");
    // The expected count is samples × 48000 / rate: 1024 × 48000 / 44100 = 1114.6, rounded to
    // 1115, and 1024 × 3 = 3072 from 16 kHz.
    QTest::newRow("44.1 kHz stereo float planar") << 2 << 44100 << int(8) << 1024 << 1115;
    QTest::newRow("44.1 kHz stereo float") << 2 << 44100 << int(3) << 1024 << 1115;
    QTest::newRow("16 kHz mono s16") << 1 << 16000 << 1 << 1024 << 3072;
    QTest::newRow("48 kHz 5.1 s16") << 6 << 48000 << 1 << 480 << 480;
}

void TestAudioMixer::resampler()
{
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, format);
    QFETCH(int, samples);
    QFETCH(int, expectedSamples);
    NRPcmResample resample;
    QCOMPARE(resample.init(channels, rate, samples, format, 2, 48000, 1), 0);
    const int bytes = (format == 1 ? 2 : 4);
    // The input is silence, since only sizes and return values are checked.
    QByteArray in(samples * channels * bytes, 0);
    std::vector<char> out(resample.maxOutputBytes());
    // Starts at -1 so that the 0 expected after the refusal proves that convert() set it.
    int outSize = -1;
    // A block of another size is refused and nothing is written.
    QCOMPARE(resample.convert(in.constData(), int(in.size()) - bytes, out.data(), int(out.size()), &outSize), -1);
    QCOMPARE(outSize, 0);
    int total = 0;
    for (int i = 0; i < 4; ++i) {
        out.resize(resample.maxOutputBytes());
        const int n = resample.convert(in.constData(), int(in.size()), out.data(), int(out.size()), &outSize);
        QVERIFY(n > 0);
        QCOMPARE(n, outSize);
        // The output is stereo S16, four bytes a frame, so a result must hold whole frames.
        QCOMPARE(n % 4, 0);
        total += n / 4;
    }
    // The buffered delay moves a few samples between blocks; over four they add up.
    QVERIFY2(qAbs(total - 4 * expectedSamples) <= 64, qPrintable(QString::number(total)));
    // A destination that is too small is refused rather than overrun.
    QCOMPARE(resample.convert(in.constData(), int(in.size()), out.data(), 16, &outSize), -1);
}

void TestAudioMixer::blockRate()
{
    mixer->start();
    const auto start = std::chrono::steady_clock::now();
    // The counter is not reset between tests, so only the difference from here on counts.
    const int first = receiver.blocks;
    // 100 blocks of 10 ms take about one second; the limit of five only ends a mixer that has
    // stalled.
    QTRY_VERIFY_WITH_TIMEOUT(receiver.blocks - first >= 100, 5000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rate = (receiver.blocks - first) / seconds;
    // 10 ms blocks; a late tick catches up, so the rate follows the clock.
    QVERIFY2(rate > 70 && rate < 130, qPrintable(QString::number(rate)));
    mixer->stop();
    // The 50 ms that follow would hold about five ticks, so a mixer still running after stop()
    // would change the count.
    const int stopped = receiver.blocks;
    QTest::qWait(50);
    QCOMPARE(receiver.blocks.load(), stopped);
}

QTEST_APPLESS_MAIN(TestAudioMixer)
#include "tst_audiomixer.moc"
