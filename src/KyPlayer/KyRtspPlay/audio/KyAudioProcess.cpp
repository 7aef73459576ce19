/*
 * Mixes the PCM of several inputs into one 48 kHz stereo block per tick. pushAudio finds or makes
 * the input's queue, applies the volume and hands the bytes on. The 10 ms scheduler task, or
 * mixOnce, leads to mix, which takes a frame from each ready queue and gives the sum to the
 * callback. The mutex guards the queues, the volumes and the scaling buffer, and is released
 * before the callback runs.
 */
#include "KyRtspPlay/audio/KyAudioProcess.h"

#include "KyRtspPlay/audio/KyAudioProcessPrivate.h"

#include <cstring>

KyAudioProcess::KyAudioProcess() : d(std::make_unique<KyAudioProcessPrivate>()) { }

KyAudioProcess::~KyAudioProcess()
{
    d->stop();
}

void KyAudioProcess::setCallback(KyAudioProcessCallback *callback)
{
    d->callback = callback;
}

void KyAudioProcess::start()
{
    if (d->started)
        return;
    auto *scheduler = CTimeTaskScheduler::instance();
    scheduler->start();
    d->taskId = scheduler->addTask(d.get(), 10);
    d->started = true;
}

void KyAudioProcess::stop()
{
    d->stop();
}

void KyAudioProcessPrivate::stop()
{
    if (!started)
        return;
    started = false;
    // Called without the mutex held, because a tick under way takes that mutex in mix.
    CTimeTaskScheduler::instance()->removeTask(taskId);
    std::lock_guard lock(mutex);
    inputs.clear();
}

void KyAudioProcess::pushAudio(
    int id, const char *data, int size, int sampleRate, int channels, int nbSamples, int sampleFormat)
{
    if (!data || size <= 0)
        return;
    std::lock_guard lock(d->mutex);
    auto it = d->inputs.find(id);
    // A queue is set up for one source format, so a change of rate, channels or format replaces
    // it.
    if (it != d->inputs.end() && !it->second->matches(sampleRate, channels, sampleFormat)) {
        d->inputs.erase(it);
        it = d->inputs.end();
    }
    if (it == d->inputs.end()) {
        auto input = std::make_unique<KyAudioInputQueue>();
        input->setup(id, sampleRate, channels, 2, nbSamples, sampleFormat);
        it = d->inputs.emplace(id, std::move(input)).first;
        d->volumes[id] = 100;
    }
    const int volume = d->volumes[id];
    if (sampleFormat == 1 && volume != 100) {
        // The caller's buffer may be shared with others: scale a copy.
        d->scaled.assign(data, data + size);
        auto *samples = reinterpret_cast<int16_t *>(d->scaled.data());
        for (int i = 0; i < size / 2; ++i) {
            // At volume 50 a sample of 1000 becomes 500; at 200 a sample of 20000 becomes 40000
            // and is clamped to 32767.
            const int value = samples[i] * volume / 100;
            samples[i] = int16_t(value > 32767 ? 32767 : value < -32768 ? -32768 : value);
        }
        data = d->scaled.data();
    }
    it->second->push(data, size);
}

void KyAudioProcess::removeInput(int id)
{
    std::lock_guard lock(d->mutex);
    d->inputs.erase(id);
}

void KyAudioProcess::setVolume(int id, int volume)
{
    std::lock_guard lock(d->mutex);
    d->volumes[id] = volume;
}

int KyAudioProcess::volume(int id)
{
    std::lock_guard lock(d->mutex);
    const auto it = d->volumes.find(id);
    return it == d->volumes.end() ? 100 : it->second;
}

void KyAudioProcess::mixOnce()
{
    d->mix();
}

void KyAudioProcessPrivate::onTimer(int id)
{
    if (id == taskId)
        mix();
}

void KyAudioProcessPrivate::mix()
{
    std::memset(mixArea, 0, sizeof(mixArea));
    int n = 0;
    {
        std::lock_guard lock(mutex);
        for (auto &[id, input] : inputs) {
            if (n >= KyAudioProcess::maxInputs)
                break;
            // A row counts only when pop returns 0. Otherwise n stays, and the next input uses the
            // same row, which keeps the filled rows together at the front.
            if (input->pop(reinterpret_cast<char *>(mixArea[n])) == 0)
                ++n;
        }
    }
    if (!callback)
        return;
    std::memset(out, 0, sizeof(out));
    if (n > 0) {
        double gain = 1.0;
        for (int k = 0; k < 960; ++k) {
            int sum = 0;
            for (int i = 0; i < n; ++i)
                sum += mixArea[i][k];
            auto value = int(sum * gain);
            if (value > 32767) {
                // From gain 1, a sum of 40000 is cut to 32767 and the gain drops to about 0.819.
                // Each value then wins back 1/32 of the gap to 1, so the next gain is about 0.825
                // and loudness returns without a jump.
                gain = 32767.0 / value;
                value = 32767;
            } else if (value < -32768) {
                gain = -32768.0 / value;
                value = -32768;
            }
            if (gain < 1)
                gain += (1 - gain) / 32;
            out[k] = int16_t(value);
        }
    }
    // Sent even when no input had a frame; out is then all zero, so the listener gets silence and
    // not a gap.
    callback->onAudioData(reinterpret_cast<const char *>(out), 1920, 48000, 2, 2);
}
