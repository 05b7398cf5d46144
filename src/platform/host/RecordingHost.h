#pragma once
// The host of the tests: it writes down every call that reaches the platform side, in order, and
// answers what the test told it to (null otherwise). It has a real UI thread, which a test may
// stall to play a platform that never answers, and it keeps every proxy handed to it, so that a
// test can call back as the platform would, from a thread of its own.
//
// Entries read:  com.utility.ad.AdManager.showReward()            a static call
//                new com.utility.plugin.AdViewClient("banner", <android.app.Activity>, 2)
//                com.utility.plugin.AdViewClient.load(<proxy ...>)  a call on an object
//                get pikora.engine.PlayerActivity.currentActivity  a static field read

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/UiThread.h"

namespace pk::host {

class RecordingHost : public Host {
  public:
    using Answerer = std::function<Value(const Args&)>;
    static constexpr const char* kActivityClass = "android.app.Activity";

    RecordingHost();
    ~RecordingHost() override;

    Value CallStatic(const std::string& className, const std::string& method, const Args& args) override;
    ObjectRef New(const std::string& className, const Args& args) override;
    Value GetStatic(const std::string& className, const std::string& field) override;
    void Shutdown() override;

    // `member` is "Class.method" for static and object calls alike, "Class.field" for fields.
    void Answer(const std::string& member, Value value);
    void Answer(const std::string& member, Answerer answerer);
    // The call throws HostError with `message`.
    void Fail(const std::string& member, const std::string& message);
    // `new Class(...)` fails.
    void FailNew(const std::string& className, const std::string& message);

    // The calls so far, field reads left out; AllCalls keeps them.
    std::vector<std::string> Calls() const;
    std::vector<std::string> AllCalls() const;
    // The calls whose entry contains `part`.
    std::vector<std::string> CallsWith(const std::string& part) const;
    void ClearCalls();

    // The last proxy handed over that implements the interface, or null.
    ProxyRef FindProxy(const std::string& interfaceName) const;

    UiThread& Ui() { return ui_; }
    // Waits until the UI thread has run everything posted before this call (false after `ms`).
    bool SettleUi(int ms = 2000);

    // Answers a call on an object of a recorded class (used by the recorded objects).
    Value ObjectCall(const Object& target, const std::string& method, const Args& args);

  private:
    Value Respond(const std::string& entry, const std::string& member, const Args& args);
    void Keep(const Args& args);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::map<std::string, Answerer> answers_;
    std::map<std::string, std::string> failedNews_;
    std::vector<ProxyRef> proxies_;
    ObjectRef activity_;
    UiThread ui_;
};

}  // namespace pk::host
