/*
 * Plays the mixed sound on the default output device. setUp() creates the output and the mixer
 * once and joins them; onAudioData() then measures each block, appends it to pending and queues
 * drain(), which writes to the device on the output's own thread. The mutex guards the buffer, the
 * drain flag and the byte count between those threads, while the level values are atomics.
 */
#include "KyRtspPlay/RtspPlay/KyAudioOutput.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QDebug>

namespace {
KyAudioProcess *theMixer = nullptr;
KyAudioOutput *theOutput = nullptr;

QAudioFormat outputFormat()
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}
} // namespace

KyAudioProcess *KyAudioOutput::mixer()
{
    return theMixer;
}

KyAudioOutput *KyAudioOutput::instance()
{
    return theOutput;
}

bool KyAudioOutput::setUp()
{
    if (theMixer)
        return true;
    const QAudioDeviceInfo info = QAudioDeviceInfo::defaultOutputDevice();
    // A refusal leaves both pointers null, so a later call asks the device again.
    if (info.isNull() || !info.isFormatSupported(outputFormat())) {
        qWarning() << "Raw audio format not supported by backend, cannot play audio.";
        return false;
    }
    theOutput = new KyAudioOutput;
    theMixer = new KyAudioProcess;
    theMixer->setCallback(theOutput);
    theMixer->start();
    return true;
}

KyAudioOutput::KyAudioOutput()
{
    thread.setObjectName(QStringLiteral("KyAudioOutput"));
    moveToThread(&thread);
    thread.start();
    // Queued so that it runs on the new thread: the QAudioOutput becomes a child of this object
    // and must be created on the thread this object lives on.
    QMetaObject::invokeMethod(this, &KyAudioOutput::openDevice, Qt::QueuedConnection);
}

void KyAudioOutput::openDevice()
{
    output = new QAudioOutput(outputFormat(), this);
    output->setNotifyInterval(10);
    device = output->start();
}

void KyAudioOutput::closeDevice()
{
    std::lock_guard lock(mutex);
    if (output)
        output->stop();
    delete output;
    output = nullptr;
    device = nullptr;
    pending.clear();
}

void KyAudioOutput::shutDown()
{
    if (!thread.isRunning())
        return;
    // Needs the event loop, so it comes before quit(). Calling shutDown() from the output's own
    // thread would deadlock here.
    QMetaObject::invokeMethod(this, &KyAudioOutput::closeDevice, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

void KyAudioOutput::onAudioData(const char *data, int size, int, int, int)
{
    const auto *samples = reinterpret_cast<const int16_t *>(data);
    int loudest = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (int i = 0; i < size / 2; ++i)
        loudest = qMax(loudest, qAbs(int(samples[i])));
    lastPeak = loudest;
    if (loudest > 0)
        ++sounding;
    std::lock_guard lock(mutex);
    // Keep only the newest 300 ms when the device falls behind.
    if (pending.size() + size > maxBufferedBytes)
        pending.remove(0, pending.size() + size - maxBufferedBytes);
    // Example: with 57000 bytes waiting and a block of 1920, the oldest 1320 have just gone, which
    // fills the buffer exactly to its 57600.
    pending.append(data, size);
    // At most one drain() is queued at a time, however many blocks arrive before it runs.
    if (!drainQueued) {
        drainQueued = true;
        QMetaObject::invokeMethod(this, &KyAudioOutput::drain, Qt::QueuedConnection);
    }
}

void KyAudioOutput::drain()
{
    std::lock_guard lock(mutex);
    drainQueued = false;
    if (!device || !output) {
        pending.clear();
        return;
    }
    const qint64 room = output->bytesFree();
    const qint64 count = qMin<qint64>(room > 0 ? room : pending.size(), pending.size());
    // The device may take less than offered; the rest stays in pending until a later block queues
    // another drain().
    const qint64 n = device->write(pending.constData(), count);
    if (n > 0) {
        pending.remove(0, int(n));
        written += n;
    }
}

qint64 KyAudioOutput::writtenBytes() const
{
    std::lock_guard lock(mutex);
    return written;
}
