#pragma once
// The one way the game reports an analytics event. A caller passes the event's name and a flat
// list of alternating names and values; on the wire every '-' becomes '_', the parameters are named
// Para_1, Para_2, ... by the position of their pair, and the pair names are not sent. Events sent
// before the analytics client is ready wait for it, each in a routine of its own. Main thread only;
// a platform thread posts its send to the main thread first.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/SceneSingleton.h"
#include "platform/async/Task.h"

namespace pk {

// An enumeration value, sent as its member name.
struct EnumName {
    std::string name;
};

class EventValue {
  public:
    EventValue(const char* text) : text_(text) {}
    EventValue(std::string text) : text_(std::move(text)) {}
    EventValue(int value) : text_(std::to_string(value)) {}
    EventValue(long value) : text_(std::to_string(value)) {}
    EventValue(long long value) : text_(std::to_string(value)) {}
    EventValue(float value);
    EventValue(EnumName value) : text_(std::move(value.name)) {}
    // The value's text in the device's culture.
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

class AnalyticsReporter : public SceneSingleton<AnalyticsReporter> {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void SendEvent(const std::string& key, const std::vector<EventValue>& parameters = {});
    bool HasInit() const {
        const auto app = app_->load(std::memory_order_acquire);
        return app != 0 && app != kFailed;
    }
    // The client is missing or its check failed: events are logged and dropped, never queued.
    bool HasFailed() const { return app_->load(std::memory_order_acquire) == kFailed; }

    // The wire form; false (and an error in the log) for a list of odd length.
    static bool WireForm(const std::string& key, const std::vector<EventValue>& parameters, std::string& name,
                         Parameters& table);
    static std::string LogLine(const std::string& name, const Parameters& table);

    // Sends through the reporter when there is one; logged and dropped otherwise.
    static void Send(const std::string& key, const std::vector<EventValue>& parameters = {});

  protected:
    void OnCreate() override;
    void Init();

  private:
    static Task InternalSend(AnalyticsReporter* self, std::string name, Parameters table);
    static void LogSend(const std::string& name, const Parameters& table);

    static constexpr std::uintptr_t kFailed = ~std::uintptr_t{0};
    // Written once by the client's thread; shared so that a late answer never outlives it.
    std::shared_ptr<std::atomic<std::uintptr_t>> app_ = std::make_shared<std::atomic<std::uintptr_t>>(0);
};

}  // namespace pk
