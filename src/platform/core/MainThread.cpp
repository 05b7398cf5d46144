#include "platform/core/MainThread.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace pk {
namespace {

std::mutex queueMutex;
std::vector<MainThread::Task> queue;
std::thread::id mainId;
bool bound = false;
std::function<void()> wakeUp;

void RunGuarded(MainThread::Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        log::Error("[MainThread] a posted task threw: {}", e.what());
    } catch (...) {
        log::Error("[MainThread] a posted task threw");
    }
}

}  // namespace

void MainThread::Post(Task task) {
    if (!task) return;
    std::function<void()> wake;
    {
        std::lock_guard lock(queueMutex);
        queue.push_back(std::move(task));
        wake = wakeUp;
    }
    if (wake) wake();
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
    std::vector<Task> due;
    {
        std::lock_guard lock(queueMutex);
        if (!bound) {
            mainId = std::this_thread::get_id();
            bound = true;
        }
        due.swap(queue);
    }
    for (Task& task : due) RunGuarded(task);
    return due.size();
}

void MainThread::BindToCurrentThread() {
    std::lock_guard lock(queueMutex);
    mainId = std::this_thread::get_id();
    bound = true;
}

bool MainThread::IsCurrent() {
    std::lock_guard lock(queueMutex);
    return bound && mainId == std::this_thread::get_id();
}

void MainThread::Clear() {
    std::vector<Task> dropped;  // destroyed outside the lock: a task's captures may post
    std::lock_guard lock(queueMutex);
    dropped.swap(queue);
}

}  // namespace pk
