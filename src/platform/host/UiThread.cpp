/*
 * Runs posted work in order on one thread. Post, Stop and SetStalled change the state under the
 * mutex and wake Loop, which takes one runnable at a time and runs it unlocked, so that it may
 * post more.
 */
#include "platform/host/UiThread.h"

#include <chrono>

#include "platform/core/Guard.h"

namespace pk::host {

// thread_ is declared last, so the mutex, queue and flags exist before Loop first uses them.
UiThread::UiThread(std::string name) : name_(std::move(name)), thread_([this] { Loop(); }) {}

UiThread::~UiThread() {
    Stop();
}

void UiThread::Post(std::function<void()> runnable) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(runnable));
    }
    wake_.notify_one();
}

bool UiThread::IsCurrent() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void UiThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && !thread_.joinable()) return;
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // A runnable may call Stop, but a thread cannot join itself; Loop then ends once that runnable
    // returns.
    if (thread_.joinable() && !IsCurrent()) thread_.join();
}

void UiThread::Start() {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) return;
    }
    if (thread_.joinable()) {
        if (IsCurrent()) return;
        // Joined before stopping_ is cleared, or the old Loop could miss the stop and run beside
        // the new one.
        thread_.join();
    }
    std::lock_guard lock(mutex_);
    stopping_ = false;
    stalled_ = false;
    thread_ = std::thread([this] { Loop(); });
}

void UiThread::SetStalled(bool stalled) {
    {
        std::lock_guard lock(mutex_);
        stalled_ = stalled;
    }
    wake_.notify_all();
}

bool UiThread::WaitIdle(int ms) {
    // The calling runnable counts as running, so waiting here could never succeed.
    if (IsCurrent()) return false;
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(ms),
                          [this] { return stopping_ || stalled_ || (queue_.empty() && !running_); });
}

void UiThread::Loop() {
    for (;;) {
        std::function<void()> runnable;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || (!stalled_ && !queue_.empty()); });
            if (stopping_) return;
            runnable = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so WaitIdle cannot take an empty queue for
            // idleness.
            running_ = true;
        }
        RunGuarded(runnable, [this] { return "a runnable on " + name_; });
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        idle_.notify_all();
    }
}

}  // namespace pk::host
