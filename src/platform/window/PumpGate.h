#pragma once
// When the window's event pump may be left out. An empty pump of SDL's reads the display's
// connection several times to find nothing; a look at the connection that finds nothing to read and
// nothing queued costs one poll. The pump still runs at least every kAtLeastEvery, and on every
// frame for kAfterInput after one that took an event, for what SDL produces from other sources or
// later (input methods, deferred focus changes).

#include <cstdint>

namespace pk {

class PumpGate {
  public:
    static constexpr std::uint64_t kAtLeastEvery = 100;  // ms
    static constexpr std::uint64_t kAfterInput = 500;    // ms

    // Whether this frame pumps even when the connection has nothing for it.
    bool MustPump(std::uint64_t nowMs) const {
        return !pumped_ || nowMs - lastPump_ >= kAtLeastEvery || nowMs < busyUntil_;
    }
    void Pumped(std::uint64_t nowMs) {
        pumped_ = true;
        lastPump_ = nowMs;
    }
    void TookEvents(std::uint64_t nowMs) { busyUntil_ = nowMs + kAfterInput; }

  private:
    bool pumped_ = false;
    std::uint64_t lastPump_ = 0;
    std::uint64_t busyUntil_ = 0;
};

}  // namespace pk
