#pragma once
// The platform side of the game: the classes that the bridge reaches by name. A device's host
// would forward to the device; the desktop host answers itself, and the recording host of the
// tests writes down every call. One host is current at a time; calls without one fail.

#include <atomic>
#include <string>

#include "platform/host/HostValue.h"

namespace pk::host {

class Host {
  public:
    virtual ~Host() = default;

    virtual Value CallStatic(const std::string& className, const std::string& method, const Args& args) = 0;
    virtual ObjectRef New(const std::string& className, const Args& args) = 0;
    virtual Value GetStatic(const std::string& className, const std::string& field) = 0;

    // Ends the platform threads; runnables not yet begun are dropped. Called before the host goes.
    virtual void Shutdown() {}

    static Host* Current() { return current_.load(std::memory_order_acquire); }
    static void SetCurrent(Host* host) { current_.store(host, std::memory_order_release); }

  private:
    static inline std::atomic<Host*> current_{nullptr};
};

// The game's way to the platform side.
class Bridge {
  public:
    // The engine's player activity class and its static field holding the current activity.
    static constexpr const char* kPlayerClass = "pikora.engine.PlayerActivity";
    static constexpr const char* kCurrentActivity = "currentActivity";

    static Value CallStatic(const std::string& className, const std::string& method, const Args& args = {});
    static ObjectRef New(const std::string& className, const Args& args = {});
    // A call on a missing object fails as a call on a null reference does.
    static Value Call(const ObjectRef& target, const std::string& method, const Args& args = {});
    static Value GetStatic(const std::string& className, const std::string& field);

    // Read afresh on every call.
    static ObjectRef CurrentActivity();
    // The activity's "runOnUiThread"; returns at once.
    static void RunOnUiThread(Runnable runnable);

    // Diagnostic logging of every call (off by default).
    static void SetDiagnostics(bool on) { diagnostics_.store(on); }

  private:
    static Host& Require();
    static inline std::atomic<bool> diagnostics_{false};
};

}  // namespace pk::host
