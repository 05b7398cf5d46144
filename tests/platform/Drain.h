#pragma once
// Runs the main-thread queue, as frames would, until a condition holds or time runs out.

#include <chrono>
#include <thread>

#include "platform/core/MainThread.h"

namespace pk::test {

template <class Condition>
bool DrainUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace pk::test
