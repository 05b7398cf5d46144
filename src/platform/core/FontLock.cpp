#include "platform/core/FontLock.h"

#include <condition_variable>
#include <mutex>

#include "platform/core/MainThread.h"

namespace pk {
namespace {

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool held = false;
    int mainWaiting = 0;
};

// Never destroyed: a thread's fonts are let go at its exit, which may come after the statics'.
Gate& TheGate() {
    static Gate* const gate = new Gate;
    return *gate;
}

}  // namespace

FontsLock::FontsLock() {
    const bool main = MainThread::IsCurrent();
    Gate& gate = TheGate();
    std::unique_lock lock(gate.mutex);
    if (main) {
        ++gate.mainWaiting;
        gate.opened.wait(lock, [&] { return !gate.held; });
        --gate.mainWaiting;
    } else {
        gate.opened.wait(lock, [&] { return !gate.held && gate.mainWaiting == 0; });
    }
    gate.held = true;
}

FontsLock::~FontsLock() {
    Gate& gate = TheGate();
    {
        std::lock_guard lock(gate.mutex);
        gate.held = false;
    }
    gate.opened.notify_all();
}

}  // namespace pk
