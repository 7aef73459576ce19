#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

class CTimeTask
{
public:
    virtual ~CTimeTask() = default;
    // Runs on the scheduler's worker with the scheduler's lock held: it must not add or
    // remove tasks.
    virtual void onTimer(int taskId) = 0;
};

// A small periodic task runner. A condition variable on the steady clock wakes the worker
// every 5 ms, so setting the system clock back never stalls a task.
class CTimeTaskScheduler
{
public:
    static CTimeTaskScheduler *instance();
    ~CTimeTaskScheduler();

    void start();
    void stop();
    int addTask(CTimeTask *task, int periodMs);
    int removeTask(int id);

private:
    using Clock = std::chrono::steady_clock;
    struct Record
    {
        CTimeTask *task = nullptr;
        int id = 0;
        Clock::time_point due;
        std::chrono::milliseconds period{0};
    };

    void run();

    bool running = false;
    int nextId = 0;
    std::map<int, Record> tasks;
    std::thread worker;
    std::mutex mutex;
    std::condition_variable wake;
    bool woken = false;
};
