/*
 * Holds the mixer's state and is itself the task that the scheduler calls. The mutex guards
 * inputs, volumes and scaled; mixArea has one row of 960 values, 480 stereo samples, for each
 * input mixed in a tick.
 */
#pragma once

#include "KyRtspPlay/audio/CTimeTaskScheduler.h"
#include "KyRtspPlay/audio/KyAudioInputQueue.h"
#include "KyRtspPlay/audio/KyAudioProcess.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class KyAudioProcessPrivate : public CTimeTask
{
public:
    void onTimer(int id) override;
    void mix();
    void stop();

    KyAudioProcessCallback *callback = nullptr;
    std::mutex mutex;
    std::map<int, std::unique_ptr<KyAudioInputQueue>> inputs;
    std::map<int, int> volumes;
    std::atomic_int taskId{-1}; // written on start, read by the scheduler thread
    int16_t mixArea[KyAudioProcess::maxInputs][960] = {};
    int16_t out[960] = {};
    std::vector<char> scaled;
    bool started = false;
};
