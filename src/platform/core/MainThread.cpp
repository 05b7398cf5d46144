/*
 * Carries tasks from any thread to the one that drains, through a queue under a single mutex.
 * Tasks, their destructors and the wake-up call run outside that mutex, so they may post in turn.
 * Each entry carries the number of the first drain that may run it, which is how a task is held
 * over to the next frame.
 */
#include "platform/core/MainThread.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"

namespace pk {
namespace {

std::mutex queueMutex;
struct Entry {
    MainThread::Task task;
    std::uint64_t due = 0;  // the first drain that may run it
};
std::deque<Entry> queue;
std::uint64_t drains = 0;
std::thread::id mainId;
bool bound = false;
std::function<void()> wakeUp;

bool TakeFirst(MainThread::Task& task) {
    std::lock_guard lock(queueMutex);
    // Looks at the front only: an entry not yet due ends the drain and holds back those behind it,
    // which keeps the order.
    if (queue.empty() || queue.front().due > drains) return false;
    task = std::move(queue.front().task);
    queue.pop_front();
    return true;
}

void Append(MainThread::Task task, bool nextFrame) {
    // Calling an empty function would throw and end the drain.
    if (!task) return;
    std::function<void()> wake;
    {
        std::lock_guard lock(queueMutex);
        // During drain 5 a next-frame task gets 6, so that drain leaves it; 0 is due at once.
        queue.push_back({std::move(task), nextFrame ? drains + 1 : 0});
        wake = wakeUp;
    }
    if (wake) wake();
}

}  // namespace

void MainThread::Post(Task task) {
    Append(std::move(task), false);
}

void MainThread::PostNextFrame(Task task) {
    Append(std::move(task), true);
}

void MainThread::SetWakeUp(std::function<void()> wake) {
    std::lock_guard lock(queueMutex);
    wakeUp = std::move(wake);
}

std::size_t MainThread::Pending() {
    std::lock_guard lock(queueMutex);
    return queue.size();
}

std::size_t MainThread::Drain() {
    {
        std::lock_guard lock(queueMutex);
        if (!bound) {
            mainId = std::this_thread::get_id();
            bound = true;
        }
        // Counted up before any task runs, so entries held over from the last drain are now due.
        ++drains;
    }
    std::size_t ran = 0;
    // Each task ends with its iteration, outside the lock: its captures may post as they go.
    for (Task task; TakeFirst(task); task = nullptr) {
        ++ran;
        try {
            task();
        } catch (const std::exception& e) {
            log::Error("[MainThread] a posted task threw: {}", e.what());
            break;
        } catch (...) {
            log::Error("[MainThread] a posted task threw");
            break;
        }
    }
    return ran;
}

void MainThread::BindToCurrentThread() {
    std::lock_guard lock(queueMutex);
    mainId = std::this_thread::get_id();
    bound = true;
}

bool MainThread::IsCurrent() {
    std::lock_guard lock(queueMutex);
    // Until a thread is bound, the answer is false on every thread.
    return bound && mainId == std::this_thread::get_id();
}

void MainThread::Clear() {
    // Declared before the guard because locals are destroyed in reverse order: the mutex is
    // released first.
    std::deque<Entry> dropped;  // destroyed outside the lock: a task's captures may post
    std::lock_guard lock(queueMutex);
    dropped.swap(queue);
}

}  // namespace pk
