#pragma once
// A yes-or-no question put to the platform on its UI thread. The main thread either waits a
// bounded time for the answer or looks once a frame; each query has its own completion, so a late
// answer can never release a later query. A call that throws, or a UI thread that cannot be
// reached, answers false.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/async/Task.h"
#include "platform/host/HostValue.h"

namespace pk {

class PlatformQuery {
  public:
    using Call = std::function<host::Value()>;
    using Answer = std::function<void(bool)>;

    // Posts `call` to the UI thread; `what` names it in the log when it fails.
    static std::shared_ptr<PlatformQuery> Post(Call call, const char* what);
    // Posts and waits at most `bound`; false when no answer came in time.
    static bool Ask(Call call, const char* what, std::chrono::milliseconds bound);
    // Hands the answer to `answer` on the frame it arrives. With an empty `answer` the routine
    // ends at once; the posted call still runs.
    static Task Deliver(std::shared_ptr<PlatformQuery> query, Answer answer);

    bool Finished() const { return finished_.load(); }
    bool Value() const { return answer_.load(); }

  private:
    void Set(bool value);

    std::atomic<bool> answer_{false};
    std::atomic<bool> finished_{false};
    std::mutex mutex_;
    std::condition_variable done_;
};

}  // namespace pk
