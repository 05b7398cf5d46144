/*
 * Runs queued jobs one at a time on a single worker thread. One mutex guards the queue and both
 * flags; wake_ tells the worker of a job or a stop, and idle_ tells waiters that the queue has run
 * dry.
 */
#include "platform/core/TaskThread.h"

#include <exception>

#include "platform/core/Log.h"

namespace pk {

TaskThread::TaskThread(std::string name) : name_(std::move(name)), thread_([this] { Loop(); }) {}

TaskThread::~TaskThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TaskThread::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void TaskThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !busy_); });
}

void TaskThread::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping is tested before the queue, so jobs still waiting are left unrun.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        try {
            // The lock is released here, so a job may itself call Run.
            job();
        } catch (const std::exception& e) {
            log::Error("[{}] a job threw: {}", name_, e.what());
        }
    }
}

}  // namespace pk
