/*
 * Plays the platform for tests: calls are written down as text and answered from a table the test
 * fills. Static and object calls meet in Respond, while New and GetStatic do their own recording.
 * One mutex guards the records, answers and proxies, and answers run after it is released. Work
 * passed to the activity's runOnUiThread runs on a real thread.
 */
#include "platform/host/RecordingHost.h"

#include <chrono>
#include <condition_variable>

#include "platform/host/Proxy.h"

namespace pk::host {

namespace {

// Sends its calls back to the host that made it, by reference, so it must not be called once that
// host is gone.
class RecordedObject : public Object {
  public:
    RecordedObject(RecordingHost& host, std::string className) : Object(std::move(className)), host_(host) {}
    Value Call(const std::string& method, const Args& args) override {
        return host_.ObjectCall(*this, method, args);
    }

  private:
    RecordingHost& host_;
};

}  // namespace

RecordingHost::RecordingHost() : ui_("recorded UI thread") {
    activity_ = std::make_shared<RecordedObject>(*this, kActivityClass);
    // An ordinary entry in the answer table, so a test may replace it through Answer.
    Answer(std::string(kActivityClass) + ".runOnUiThread", [this](const Args& args) {
        ui_.Post(args.at(0).AsRunnable());
        return Value();
    });
}

RecordingHost::~RecordingHost() {
    Shutdown();
    if (Host::Current() == this) Host::SetCurrent(nullptr);
}

void RecordingHost::Shutdown() {
    ui_.Stop();
}

// The caller holds mutex_, which is not recursive, so this must not lock it again.
void RecordingHost::Keep(const Args& args) {
    for (const Value& v : args)
        if (auto proxy = v.AsProxyIfAny(); proxy) proxies_.push_back(proxy);
}

Value RecordingHost::Respond(const std::string& entry, const std::string& member, const Args& args) {
    Answerer answerer;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(entry);
        Keep(args);
        auto it = answers_.find(member);
        if (it != answers_.end()) answerer = it->second;
    }
    // Runs unlocked, because an answerer may call the host again. When it throws, as those of Fail
    // do, the call has already been recorded.
    return answerer ? answerer(args) : Value();
}

Value RecordingHost::CallStatic(const std::string& className, const std::string& method, const Args& args) {
    // The entry carries the arguments but the lookup key does not: "C.m(1)" and "C.m(2)" are both
    // answered by "C.m".
    return Respond(className + "." + method + "(" + DescribeArgs(args) + ")", className + "." + method, args);
}

Value RecordingHost::ObjectCall(const Object& target, const std::string& method, const Args& args) {
    const std::string member = target.ClassName() + "." + method;
    return Respond(member + "(" + DescribeArgs(args) + ")", member, args);
}

ObjectRef RecordingHost::New(const std::string& className, const Args& args) {
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back("new " + className + "(" + DescribeArgs(args) + ")");
        Keep(args);
        auto it = failedNews_.find(className);
        if (it != failedNews_.end()) failure = it->second;
    }
    // Thrown after recording, so a failed construction still shows among the calls. An empty
    // message counts as no failure.
    if (!failure.empty()) throw HostError(failure);
    return std::make_shared<RecordedObject>(*this, className);
}

Value RecordingHost::GetStatic(const std::string& className, const std::string& field) {
    {
        std::lock_guard lock(mutex_);
        calls_.push_back("get " + className + "." + field);
    }
    // Answered before the table is consulted, so an Answer for this field has no effect.
    if (className == Bridge::kPlayerClass && field == Bridge::kCurrentActivity) return activity_;
    Answerer answerer;
    {
        std::lock_guard lock(mutex_);
        auto it = answers_.find(className + "." + field);
        if (it != answers_.end()) answerer = it->second;
    }
    return answerer ? answerer({}) : Value();
}

void RecordingHost::Answer(const std::string& member, Value value) {
    Answer(member, [value](const Args&) { return value; });
}

void RecordingHost::Answer(const std::string& member, Answerer answerer) {
    std::lock_guard lock(mutex_);
    answers_[member] = std::move(answerer);
}

void RecordingHost::Fail(const std::string& member, const std::string& message) {
    Answer(member, [message](const Args&) -> Value { throw HostError(message); });
}

void RecordingHost::FailNew(const std::string& className, const std::string& message) {
    std::lock_guard lock(mutex_);
    failedNews_[className] = message;
}

std::vector<std::string> RecordingHost::AllCalls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> RecordingHost::Calls() const {
    std::vector<std::string> out;
    for (auto& c : AllCalls())
        if (!c.starts_with("get ")) out.push_back(c);
    return out;
}

std::vector<std::string> RecordingHost::CallsWith(const std::string& part) const {
    std::vector<std::string> out;
    for (auto& c : AllCalls())
        if (c.find(part) != std::string::npos) out.push_back(c);
    return out;
}

void RecordingHost::ClearCalls() {
    std::lock_guard lock(mutex_);
    // Answers and kept proxies stay; only the record starts afresh.
    calls_.clear();
}

ProxyRef RecordingHost::FindProxy(const std::string& interfaceName) const {
    std::lock_guard lock(mutex_);
    // Newest first, so a proxy handed over later hides an earlier one of the same interface.
    for (auto it = proxies_.rbegin(); it != proxies_.rend(); ++it)
        if ((*it)->InterfaceName() == interfaceName) return *it;
    return nullptr;
}

bool RecordingHost::SettleUi(int ms) {
    // Shared with the runnable, which may run after the wait has timed out and this frame is gone.
    // A stopped or stalled thread never sets the flag in time, so the answer is then false after
    // `ms`.
    auto state = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    auto done = std::make_shared<bool>(false);
    ui_.Post([state, done] {
        std::lock_guard lock(state->first);
        *done = true;
        state->second.notify_all();
    });
    std::unique_lock lock(state->first);
    return state->second.wait_for(lock, std::chrono::milliseconds(ms), [&] { return *done; });
}

}  // namespace pk::host
