/*
 * Calls registered tasks periodically from a single worker thread. The worker holds the mutex
 * while it goes through the tasks and gives it up while waiting, which is when tasks can be added
 * or removed. Tasks are not owned: the caller keeps them alive until removeTask() has returned,
 * after which the worker no longer calls them.
 */
#include "KyRtspPlay/audio/CTimeTaskScheduler.h"

CTimeTaskScheduler *CTimeTaskScheduler::instance()
{
    static CTimeTaskScheduler scheduler;
    return &scheduler;
}

CTimeTaskScheduler::~CTimeTaskScheduler()
{
    stop();
}

void CTimeTaskScheduler::start()
{
    std::lock_guard lock(mutex);
    if (running)
        return;
    running = true;
    worker = std::thread([this] { run(); });
}

void CTimeTaskScheduler::stop()
{
    {
        std::lock_guard lock(mutex);
        if (!running)
            return;
        running = false;
        woken = true;
    }
    // Notifying and joining happen outside the lock, because the worker must take the mutex again
    // to leave its wait and see running false.
    wake.notify_all();
    if (worker.joinable()) {
        if (worker.get_id() == std::this_thread::get_id())
            worker.detach();
        else
            worker.join();
    }
}

int CTimeTaskScheduler::addTask(CTimeTask *task, int periodMs)
{
    int id = 0;
    {
        std::lock_guard lock(mutex);
        // Ids start at 0, so 0 is a valid id. The first call comes one full period after adding.
        id = nextId++;
        if (!tasks.count(id))
            tasks[id] = Record{
                task, id, Clock::now() + std::chrono::milliseconds(periodMs), std::chrono::milliseconds(periodMs)};
        woken = true;
    }
    wake.notify_all();
    return id;
}

int CTimeTaskScheduler::removeTask(int id)
{
    std::lock_guard lock(mutex);
    tasks.erase(id);
    return 0;
}

void CTimeTaskScheduler::run()
{
    std::unique_lock lock(mutex);
    while (running) {
        const auto now = Clock::now();
        std::chrono::microseconds wait = std::chrono::milliseconds(5);
        for (auto &[id, record] : tasks) {
            if (now >= record.due) {
                record.task->onTimer(id);
                // Counting from the due time instead of now avoids drift: with a period of 10 ms,
                // a task due at 100 but called at 103 is next due at 110.
                record.due += record.period;
            }
            // A task that is behind does not shorten the wait: it fires once a pass.
            if (record.due > now) {
                const auto remaining = std::chrono::duration_cast<std::chrono::microseconds>(record.due - now);
                if (remaining < wait)
                    wait = remaining;
            }
        }
        if (wait.count() > 0) {
            wake.wait_for(lock, wait, [this] { return woken; });
            // Reset under the lock; left set, it would make each later wait return at once.
            woken = false;
        }
    }
}
